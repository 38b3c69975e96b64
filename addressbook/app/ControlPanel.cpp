/*
 * Turns rows of text into child widgets of an owner and into plain text items. BuildPanel reads
 * each row, resolves its place against the client rectangle and stores the result in one of two
 * lists; FindControl then searches the widgets by the id kept on them, and DrawTexts is for the
 * owner to call when it paints. BuildPanel adds to both lists without clearing them, so a second
 * call extends the panel.
 */
#include "addressbook/app/ControlPanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace addressbook {

namespace {

// The longest row read; the rest of a longer one is ignored.
constexpr int kMaxRowLength = 255;
// Fields from this index on read as empty.
constexpr int kMaxFields = 10;

// Gives null for plain text and unknown types; the caller must test for it.
QWidget* createControl(int type, const QString& text, QWidget* owner)
{
    switch (type) {
        case ControlPanel::kPushButton:
            return new QPushButton(text, owner);
        case ControlPanel::kCheckBox:
            return new QCheckBox(text, owner);
        case ControlPanel::kRadioButton: {
            auto* b = new QRadioButton(text, owner);
            // The owner sets the state; one click does not clear the others.
            b->setAutoExclusive(false);
            return b;
        }
        case ControlPanel::kComboBox: {
            auto* c = new QComboBox(owner);
            c->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return c;
        }
        case ControlPanel::kGroupBox:
            return new QGroupBox(text, owner);
        default:
            return nullptr;
    }
}

}  // namespace

ControlPanel::~ControlPanel()
{
    // A QPointer turns null when the owner has already deleted its child, and deleting null does
    // nothing, so either may be destroyed first.
    for (const QPointer<QWidget>& w : m_controls) delete w.data();
}

void ControlPanel::BuildPanel(QWidget* owner, const QStringList& strings,
                              const FrameDrawing::Rect& client)
{
    if (strings.isEmpty()) return;
    bool ok = false;
    const int count = strings.front().trimmed().toInt(&ok);
    if (!ok || count <= 0) return;
    // The smaller of the announced count and the rows present wins: a new row is ignored unless
    // the first string is raised too.
    for (int i = 1; i <= count && i < strings.size(); ++i) {
        const QStringList f = strings[i].left(kMaxRowLength).split(QLatin1Char(';'));
        // Missing fields give an empty string, which toInt reads as 0, so short rows need no
        // special case.
        auto field = [&f](int n) { return n < f.size() && n < kMaxFields ? f[n] : QString(); };
        const int type = field(0).toInt();
        const int id = field(1).toInt();
        int x = field(2).toInt();
        int y = field(3).toInt();
        int w = field(4).toInt();
        int h = field(5).toInt();
        const QString text = field(6);
        // Edges are resolved before negative sizes. With client.right 300, x -10 and w -60 give x
        // 290, then 230, with width 60.
        if (x < 0) x = client.right + x;
        if (y < 0) y = client.bottom + y;
        if (w < 0) {
            x -= -w;
            w = -w;
        }
        if (h < 0) {
            y -= -h;
            h = -h;
        }
        if (type == kText) {
            m_texts.push_back({text, x, y});
            continue;
        }
        QWidget* c = createControl(type, text, owner);
        if (!c) continue;
        // This property is what FindControl compares.
        c->setProperty("controlId", id);
        // A combo box's height is that of its opened list; the box itself keeps its own.
        if (type == kComboBox) h = c->sizeHint().height();
        c->setGeometry(x, y, w, h);
        // A child added to an owner that is already visible stays hidden until it is shown.
        c->show();
        m_controls.push_back(c);
    }
}

QWidget* ControlPanel::FindControl(int id) const
{
    for (const QPointer<QWidget>& w : m_controls)
        if (w && w->property("controlId").toInt() == id) return w.data();
    return nullptr;
}

void ControlPanel::DrawTexts(QPainter& painter) const
{
    // drawText takes the baseline, so the ascent moves the text down from its top.
    const int ascent = painter.fontMetrics().ascent();
    // A text item's place is the top left of its text.
    for (const Text& t : m_texts) painter.drawText(t.x, t.y + ascent, t.text);
}

const QStringList& ControlPanel::ExtractionRows()
{
    // Built at the first call and shared afterwards. The leading 6 must match the number of rows
    // that follow.
    static const QStringList rows{QStringLiteral("6"),
                                  QStringLiteral("0;0;19;12;0;0;抽出"),
                                  QStringLiteral("13;1216;52;12;200;80;"),
                                  QStringLiteral("10;1218;52;39;60;20;解除"),
                                  QStringLiteral("10;1217;122;39;60;20;条件内容"),
                                  QStringLiteral("10;1219;192;39;60;20;新規条件"),
                                  QStringLiteral("14;1220;12;-2;244;65;")};
    return rows;
}

}  // namespace addressbook
