/*
 * Lets the user define a label sheet and adds it to the application's list. Typing keeps the OK
 * button in step with the name and the label counts, and moving through the margin edits changes
 * the explanatory drawing. OK leads through done() to accepted(), which builds the sheet, tests it
 * and stores it, or keeps the dialog open with a message.
 */
#include "postcardprint/dialogs/CSealSheetDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CImeEdit.h"
#include "postcardprint/dialogs/DialogMessages.h"

namespace postcardprint {

namespace {

// A whole number at the start of the text, 0 for none.
int number(const QLineEdit* edit)
{
    const QString t = edit->text().trimmed();
    qsizetype n = 0;
    // One sign is allowed, then digits up to the first other character: "12mm" gives 12, "-3"
    // gives -3, and "abc" or a lone "+" gives 0. A number too large for int also gives 0.
    if (n < t.size() && (t[n] == u'-' || t[n] == u'+')) ++n;
    while (n < t.size() && t[n].isDigit()) ++n;
    return t.left(n).toInt();
}

}  // namespace

CSealSheetDialog::CSealSheetDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CSealSheetDialog"));
    setWindowTitle(QStringLiteral("ユーザ定義"));
    auto* grid = new QGridLayout(this);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    // The name is Japanese text: the input method opens while it has the focus.
    m_name = new CImeEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("cboPaper"));
    m_rows = edit("txtRows");
    m_cols = edit("txtCols");
    m_top = edit("txtTop");
    m_left = edit("txtLeft");
    m_vGap = edit("txtVGap");
    m_hGap = edit("txtHGap");
    // This is a hint to input methods and does not stop other characters, which is why the values
    // are read through number().
    for (QLineEdit* e : {m_rows, m_cols, m_top, m_left, m_vGap, m_hGap})
        e->setInputMethodHints(Qt::ImhDigitsOnly);
    grid->addWidget(new QLabel(QStringLiteral("名前"), this), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("用紙サイズ"), this), 1, 0);
    grid->addWidget(m_paper, 1, 1, 1, 3);
    auto* layoutBox = new QGroupBox(QStringLiteral("レイアウト数"), this);
    auto* layoutGrid = new QGridLayout(layoutBox);
    layoutGrid->addWidget(new QLabel(QStringLiteral("たて"), layoutBox), 0, 0);
    layoutGrid->addWidget(m_rows, 0, 1);
    layoutGrid->addWidget(new QLabel(QStringLiteral("よこ"), layoutBox), 0, 2);
    layoutGrid->addWidget(m_cols, 0, 3);
    grid->addWidget(layoutBox, 2, 0, 1, 4);
    auto* marginBox = new QGroupBox(QStringLiteral("余白 (mm)"), this);
    auto* marginGrid = new QGridLayout(marginBox);
    marginGrid->addWidget(new QLabel(QStringLiteral("上"), marginBox), 0, 0);
    marginGrid->addWidget(m_top, 0, 1);
    marginGrid->addWidget(new QLabel(QStringLiteral("左"), marginBox), 0, 2);
    marginGrid->addWidget(m_left, 0, 3);
    marginGrid->addWidget(new QLabel(QStringLiteral("縦"), marginBox), 1, 0);
    marginGrid->addWidget(m_vGap, 1, 1);
    marginGrid->addWidget(new QLabel(QStringLiteral("横"), marginBox), 1, 2);
    marginGrid->addWidget(m_hGap, 1, 3);
    grid->addWidget(marginBox, 3, 0, 1, 4);
    m_drawing = new QLabel(this);
    m_drawing->setObjectName(QStringLiteral("picExplain"));
    grid->addWidget(m_drawing, 0, 4, 4, 1);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    // OK starts disabled because the name and both counts are empty; updateOk enables it.
    m_ok->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(buttons, 4, 0, 1, 5);
    // accept() calls the virtual done(), so the tests in accepted() run before the dialog closes.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The papers from the first standard size on, each name once, then the postcard.
    CLane2App& app = CLane2App::instance();
    // Each item carries its paper index as data, since skipping repeated names makes the row
    // differ from the index. Of several papers with one name, the first is kept.
    for (int i = 17; i < app.paperCount(); ++i) {
        const QString name = platform::text::fromCp932(app.GetPaperName(i));
        if (m_paper->findText(name, Qt::MatchExactly) < 0) m_paper->addItem(name, i);
    }
    m_paper->addItem(platform::text::fromCp932(app.GetPaperName(0)), 0);
    m_paper->setCurrentIndex(1);

    for (QLineEdit* e : {m_name, m_rows, m_cols})
        connect(e, &QLineEdit::textChanged, this, &CSealSheetDialog::updateOk);
    for (QLineEdit* e : {m_top, m_left, m_vGap, m_hGap}) e->installEventFilter(this);
    showDrawing(0);
}

bool CSealSheetDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter looks at the focus and passes the event on, so the edits behave as usual.
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_top) showDrawing(0);
        if (watched == m_left) showDrawing(1);
        if (watched == m_vGap) showDrawing(2);
        if (watched == m_hGap) showDrawing(3);
    }
    return QDialog::eventFilter(watched, event);
}

void CSealSheetDialog::updateOk()
{
    QString name = m_name->text();
    while (!name.isEmpty() && (name[0] == u' ' || name[0] == QChar(0x3000))) name.remove(0, 1);
    // Leading spaces, both ordinary and full-width, are dropped for this test, so a name of spaces
    // alone does not enable OK. The name stored later is the text as typed. Empty margins are
    // allowed and count as 0.
    m_ok->setEnabled(number(m_rows) > 0 && number(m_cols) > 0 && !name.isEmpty());
}

void CSealSheetDialog::showDrawing(int measure)
{
    // A sheet of 2 × 3 labels with the measure being edited in red.
    QPixmap picture(120, 160);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 119, 159);
    const int left = 14, top = 18, w = 42, h = 38, gapX = 8, gapY = 6;
    // The labels step by their size plus the gap: the second column starts at 14 + 42 + 8 = 64 and
    // the third row at 18 + 2 × (38 + 6) = 106, so the last label ends at 106 × 144, inside the
    // sheet.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) p.drawRect(left + c * (w + gapX), top + r * (h + gapY), w, h);
    p.setPen(QPen(Qt::red, 2));
    // 0 marks the top margin, 1 the left margin, 2 the gap between rows, and the remaining value
    // the gap between columns.
    switch (measure) {
        case 0:
            p.drawLine(30, 0, 30, top);
            break;
        case 1:
            p.drawLine(0, 40, left, 40);
            break;
        case 2:
            p.drawLine(30, top + h, 30, top + h + gapY);
            break;
        default:
            p.drawLine(left + w, 40, left + w + gapX, 40);
            break;
    }
    // Painting ends before the picture is handed to the label, so the label receives the finished
    // drawing.
    p.end();
    m_drawing->setPixmap(picture);
    m_drawing->setProperty("measure", measure);
}

// Builds the sheet from the edits and stores it if it passes both tests. Nothing outside the
// dialog changes before that, so a refused sheet can be corrected and tried again.
bool CSealSheetDialog::accepted()
{
    CLane2App& app = CLane2App::instance();
    CSealSheet s;
    s.maker = platform::text::toCp932(QStringLiteral("その他"));
    s.product = platform::text::toCp932(m_name->text());
    // The name has to be new among the sheets of this maker; another maker may have a product of
    // the same name. Both sides are compared in CP932, the form in which they are stored.
    for (const CSealSheet& other : app.labelSheets)
        if (other.maker == s.maker && other.product == s.product) {
            app.showMessage(QString::fromUtf16(DialogMessages::kSameLabelName));
            // Clearing the text runs updateOk, which disables OK until a new name is typed.
            m_name->clear();
            m_name->setFocus();
            return false;
        }
    s.Row = number(m_rows);
    s.Col = number(m_cols);
    // The edits hold whole millimetres and the sheet tenths, so "5" is stored as 50.
    s.VCardMargin = number(m_vGap) * 10;
    s.HCardMargin = number(m_hGap) * 10;
    // The form asks for two margins; the bottom one is taken equal to the top and the right one
    // equal to the left.
    s.TopMargin = s.BottomMargin = number(m_top) * 10;
    s.LeftMargin = s.RightMargin = number(m_left) * 10;
    s.PaperSize = app.GetPaperSize(m_paper->currentData().toInt());
    // The label size follows from the paper, counts and margins, so it is asked for after those
    // are set. In tenths of a millimetre, 9 is refused and 10 passes.
    const QSize label = s.GetLabelSize();
    // A label must be at least a millimetre wide and high.
    if (label.width() < 10 || label.height() < 10) {
        app.showMessage(QString::fromUtf16(DialogMessages::kLabelImpossible));
        return false;
    }
    m_sheet = s;
    app.labelSheets.push_back(s);
    // Saving follows the insertion, so the new sheet is already in the list.
    app.SaveProfileSettings();
    return true;
}

void CSealSheetDialog::done(int result)
{
    // A refused sheet leaves the dialog open; Cancel skips the tests and adds nothing.
    if (result == QDialog::Accepted && !accepted()) return;
    QDialog::done(result);
}

}  // namespace postcardprint
