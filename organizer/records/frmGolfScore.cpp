#include "organizer/records/frmGolfScore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/SeiriState.h"
#include "organizer/records/GolfScorePrint.h"
#include "organizer/records/KirokuMessages.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"

namespace organizer::records {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

namespace {

constexpr int kTwipsGS = 15;
const QColor kYellow(255, 255, 128);
const QColor kCyan(128, 255, 255);

QRect twipsGS(int left, int top, int width, int height)
{
    return {left / kTwipsGS, top / kTwipsGS, width / kTwipsGS, height / kTwipsGS};
}

// The whole number of a cell as the suite's number reader reads it (blanks count 0; a cell is
// left only holding a number).
int cellValue(const FlexGrid* grid, int row, int col)
{
    const platform::text::NumberReading r =
        platform::text::readNumber(grid->TextMatrix(row, col), platform::text::NumberKind::Whole);
    return r.status == platform::text::NumberReading::Number ? int(r.value) : 0;
}

// Rows of grdScore2 (0-8 holes 1-9, 10-18 holes 10-18) and of grdScore (one further down).
int holeRow2(int hole) { return hole <= 9 ? hole - 1 : hole; }

// The heading band of the window, a rounded rectangle behind the labels.
class Band : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 128, 0), 3));
        p.setBrush(QColor(171, 241, 199));
        p.drawRoundedRect(rect().adjusted(2, 2, -2, -2), 10, 10);
    }
};

}  // namespace

frmGolfScore::frmGolfScore(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGolfScore"));
    setWindowTitle(QStringLiteral("ゴルフのスコアシート"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setFixedSize(8625 / kTwipsGS, 5910 / kTwipsGS);
    // The sheet is used as a dialog: the other windows wait until it is closed.
    setWindowModality(Qt::ApplicationModal);
    auto* band = new Band(this);
    band->setGeometry(twipsGS(90, 90, 8430, 1005));
    // The heading labels stand on the band, so they are placed within it.
    auto label = [band](const char* name, const QString& text, int left, int top, bool bold) {
        auto* l = new QLabel(text, band);
        if (name) l->setObjectName(QString::fromLatin1(name));
        QFont f = l->font();
        f.setBold(bold);
        l->setFont(f);
        l->setGeometry(twipsGS(left - 90, top - 90, 4000, 300));
        return l;
    };
    lbl_hi = label("lbl_hi", QString(), 390, 210, true);
    label(nullptr, QStringLiteral("天  気："), 5340, 210, true)->setFixedWidth(800 / kTwipsGS);
    lbl_tenki = label("lbl_tenki", QString(), 6165, 210, false);
    label(nullptr, QStringLiteral("ｺｰｽ名 ："), 390, 630, true)->setFixedWidth(800 / kTwipsGS);
    lbl_course = label("lbl_course", QString(), 1215, 630, false);
    label(nullptr, QStringLiteral("ｺﾝﾍﾟ名："), 5340, 630, true)->setFixedWidth(800 / kTwipsGS);
    lbl_compe = label("lbl_compe", QString(), 6165, 630, false);
    lbl_tenki->setFixedWidth(2200 / kTwipsGS);
    lbl_compe->setFixedWidth(2200 / kTwipsGS);
    buildGrids();
    cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(twipsGS(5655, 5415, 1200, 370));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsGS(7065, 5415, 1200, 370));
    connect(cmdPrint, &QPushButton::clicked, this, &frmGolfScore::SubPrint);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    cc::cardForms().Dialogs.Add(this);
}

frmGolfScore::~frmGolfScore() { unload(); }

QString frmGolfScore::FncRightAlign(int64_t value, int width)
{
    const QString text = QString::number(value);
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

void frmGolfScore::buildGrids()
{
    auto make = [this](const char* name, int rows, int cols, QRect place) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setRows(rows);
        g->setCols(cols);
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setGeometry(place);
        for (int c = 0; c < cols; ++c)
            g->setColAlignment(c, platform::flexgrid::flexAlignRightCenter);
        return g;
    };
    grdScore = make("grdScore", 21, 3, twipsGS(120, 1185, 7275, 3135));
    grdScore->setFixedRows(1);
    grdScore->setFixedCols(1);
    const int widths[3] = {645, 555, 420};
    for (int c = 0; c < 3; ++c) grdScore->setColWidth(c, widths[c]);
    grdScore->setRowHeight(0, 500);
    for (int r = 1; r <= 20; ++r) grdScore->setRowHeight(r, 250);
    // The heading and the OUT holes with their sum in view, the IN holes below them scrolled
    // to: at 3135 twips the first IN hole showed a strip between OUT and TOTAL.
    grdScore->resize(grdScore->width(), grdScore->rowViewportPosition(10) +
                                            grdScore->rowHeight(10) + 2 * grdScore->frameWidth());
    const char* heads[3] = {" HOLE ", "YARD", "PAR"};
    for (int c = 0; c < 3; ++c) {
        grdScore->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        grdScore->setCellAlignment(0, c, platform::flexgrid::flexAlignCenterCenter);
    }
    for (int r = 1; r <= 19; ++r)
        if (r != 10) grdScore->setTextMatrix(r, 0, QString::number(r <= 9 ? r : r - 1));
    grdScore->setTextMatrix(10, 0, QStringLiteral("OUT"));
    grdScore->setTextMatrix(20, 0, QStringLiteral("IN"));

    // The members' grids lie over the right part of grdScore.
    grdPlayer = make("grdPlayer", 2, 4, twipsGS(1740, 1185, 6465, 550));
    grdPlayer->setFixedRows(1);
    for (int c = 0; c < 4; ++c) {
        grdPlayer->setColWidth(c, 1610);
        grdPlayer->setTextMatrix(0, c, QStringLiteral("メンバー%1").arg(c + 1));
        // The names stand right like every value of the sheet; the headings stay on the left.
        grdPlayer->setCellAlignment(0, c, platform::flexgrid::flexAlignLeftCenter);
    }
    grdPlayer->setRowHeight(0, 225);
    grdPlayer->setRowHeight(1, 250);
    // Moved 50 down from its place at 1635 to stand beside the hole rows, it keeps its bottom
    // on the top of grdTotal, so its last row and scroll bar stay in view.
    grdScore2 = make("grdScore2", 20, 8, twipsGS(1740, 1185 + 500, 6765, 2685 - 50));
    for (int c = 0; c < 8; ++c) grdScore2->setColWidth(c, c % 2 == 0 ? 1100 : 510);
    for (int r = 0; r < 20; ++r) grdScore2->setRowHeight(r, 250);
    // Beside the hole grid's heading and OUT holes, the scores show holes 1 to 9 and OUT and
    // no strip of the 10th hole, with their sideways scroll bar under them while it is shown.
    const auto fitScores = [this] {
        const QScrollBar* bar = grdScore2->horizontalScrollBar();
        const int barHeight = bar->maximum() > 0 ? bar->sizeHint().height() : 0;
        grdScore2->resize(grdScore2->width(), grdScore2->rowViewportPosition(10) +
                                                  2 * grdScore2->frameWidth() + barHeight);
    };
    fitScores();
    connect(grdScore2->horizontalScrollBar(), &QScrollBar::rangeChanged, this, fitScores);
    grdTotal = make("grdTotal", 3, 9, twipsGS(120, 4320, 8130, 855));
    grdTotal->setFixedCols(1);
    grdTotal->setColWidth(0, 1635);
    for (int c = 1; c < 9; ++c) grdTotal->setColWidth(c, c % 2 == 1 ? 1100 : 510);
    for (int r = 0; r < 3; ++r) grdTotal->setRowHeight(r, 250);
    grdTotal->setTextMatrix(1, 0, QStringLiteral("HANDICAP"));
    grdTotal->setTextMatrix(2, 0, QStringLiteral("NETSCORE"));
    grdGross = make("grdGross", 1, 3, twipsGS(132, 4332, 1632, 264));
    for (int c = 0; c < 3; ++c) grdGross->setColWidth(c, widths[c]);
    grdGross->setRowHeight(0, 250);
    // One row laid over the totals' first cells: nothing in it scrolls.
    grdGross->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdGross->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdGross->setTextMatrix(0, 0, QStringLiteral("TOTAL"));
    grdGross->raise();

    for (int c = 1; c <= 2; ++c)
        for (int r : {10, 20}) {
            grdScore->setCellBackColor(r, c, kYellow);
            grdScore->setCellFontBold(r, c, true);
        }
    for (int c = 0; c < 8; ++c)
        for (int r : {9, 19}) {
            grdScore2->setCellBackColor(r, c, kYellow);
            grdScore2->setCellFontBold(r, c, true);
        }
    for (int c = 1; c <= 2; ++c) {
        grdGross->setCellBackColor(0, c, kCyan);
        grdGross->setCellFontBold(0, c, true);
    }
    for (int c = 1; c <= 8; ++c) {
        for (int r : {0, 2}) {
            grdTotal->setCellBackColor(r, c, kCyan);
            grdTotal->setCellFontBold(r, c, true);
        }
        if (c % 2 == 0) grdTotal->setCellBackColor(1, c, kCyan);
    }

    for (FlexGrid* g : {grdScore, grdPlayer, grdScore2, grdTotal}) {
        g->setEditable(platform::flexgrid::flexEDKbdMouse);
        g->setAttribute(Qt::WA_InputMethodEnabled, g == grdPlayer);
        connect(g, &FlexGrid::BeforeEdit, this, [this, g](int row, int col, bool& cancel) {
            cancel = !editable(g, row, col);
            // A number opens without its alignment blanks.
            if (!cancel && g != grdPlayer) {
                QString t = g->TextMatrix(row, col);
                while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
                g->setTextMatrix(row, col, t);
            }
        });
        // Tab does nothing on the sheet, also in an open editor: the digits typed stay in it.
        connect(g, &FlexGrid::KeyDownEdit, this, [](int, int, int& key, int) {
            if (key == 9) key = 0;
        });
        connect(g, &FlexGrid::KeyPressEdit, this,
                [this, g](int row, int col, int& key) { filterKey(g, row, col, key); });
        // The editor has the focus while a cell is typed: the names take the input method,
        // the figures start in Latin.
        connect(g, &FlexGrid::StartEdit, this, [this, g] {
            if (QWidget* editor = g->EditWindow())
                common::basApi::SubImeMode(editor, g == grdPlayer ? 1 : 0);
        });
        // The figures read through the suite's number reader, in the places of their column.
        if (g != grdPlayer) {
            connect(g, &FlexGrid::StartEdit, this, [this, g](int, int col) {
                QWidget* editor = g->EditWindow();
                common::numberbox::SubNumberEditor(editor, FncCellName(g, col),
                                                   common::numberbox::NumberKind::Whole);
                if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                    common::numberbox::SubNumberBoxLength(line, FncPlaces(g, col));
                    // The figures count from 0: a minus is told naming the column and kept
                    // for correcting, so a handicap of -5 never raises the net score.
                    common::numberbox::SubNumberBoxNoMinus(line);
                }
            });
            connect(g, &FlexGrid::ValidateEdit, this, [g](int, int, bool& cancel) {
                if (common::numberbox::FncEditorRefused(g->EditWindow())) cancel = true;
            });
        }
        connect(g, &FlexGrid::AfterEdit, this,
                [this, g](int row, int col) { afterEdit(g, row, col); });
        connect(g, &FlexGrid::KeyDown, this, [this, g](int& key, int) { keyMove(g, key); });
        connect(g, &FlexGrid::Click, this, [this, g] {
            if (g == grdScore2) {
                m_score2Row = g->Row();
                m_score2Col = g->Col();
            }
            openEditor(g);
        });
        // Moving to a cell by key, Enter or another grid opens its editor at once, so the
        // next digits typed land in the cell the person sees as current.
        connect(g, &FlexGrid::RowColChange, this, [this, g] {
            QTimer::singleShot(0, g, [this, g] {
                if (g->hasFocus()) openEditor(g);
            });
        });
    }
    grdGross->setEditable(platform::flexgrid::flexEDNone);
    grdGross->setFocusPolicy(Qt::NoFocus);
    // A key let go counts in the grid and in its open editor alike.
    for (FlexGrid* g : {grdScore, grdScore2}) {
        g->installEventFilter(this);
        connect(g, &FlexGrid::StartEdit, this, [this, g] {
            if (QWidget* editor = g->EditWindow()) editor->installEventFilter(this);
        });
    }
    couple();
}

// The grids show the same holes and members side by side: scrolling one moves the others.
void frmGolfScore::couple()
{
    auto guarded = [this](auto&& step) {
        return [this, step] {
            if (m_syncing) return;
            m_syncing = true;
            step();
            m_syncing = false;
        };
    };
    // Rows: the holes of grdScore2 stand beside grdScore's, which has one heading row more and
    // rows of the same height.
    auto sync = [this](QScrollBar* from, QScrollBar* to) {
        connect(from, &QScrollBar::valueChanged, this, [this, to](int value) {
            if (m_syncing) return;
            m_syncing = true;
            to->setValue(value);
            m_syncing = false;
        });
    };
    sync(grdScore2->verticalScrollBar(), grdScore->verticalScrollBar());
    sync(grdScore->verticalScrollBar(), grdScore2->verticalScrollBar());
    // Columns: grdPlayer column m, grdScore2 columns 2m and 2m+1 and grdTotal columns 2m+1
    // and 2m+2 are member m's.
    connect(grdPlayer, &FlexGrid::RowColChange, this, guarded([this] { followPlayer(); }));
    connect(grdScore2, &FlexGrid::RowColChange, this, guarded([this] { followScore2(); }));
    connect(grdTotal, &FlexGrid::RowColChange, this, guarded([this] { snapTotal(); }));
    connect(grdTotal->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            guarded([this] { snapTotal(); }));
    // A sideways scroll of the other two moves grdTotal, which puts all three on a member.
    connect(grdPlayer->horizontalScrollBar(), &QScrollBar::valueChanged, this, guarded([this] {
                grdTotal->setLeftCol(2 * grdPlayer->LeftCol() + 1);
                snapTotal();
            }));
    connect(grdScore2->horizontalScrollBar(), &QScrollBar::valueChanged, this, guarded([this] {
                grdTotal->setLeftCol(grdScore2->LeftCol() + 1);
                snapTotal();
            }));
}

namespace {

// Half of a column number, a half rounded to the even neighbour.
int halfEven(int col)
{
    const int half = col / 2;
    return col % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

bool fullyShown(const FlexGrid* g, int col)
{
    const int left = g->columnViewportPosition(col);
    return left >= 0 && left + g->columnWidth(col) <= g->viewport()->width();
}

}  // namespace

void frmGolfScore::snapTotal()
{
    // An even left column shows a member's putts first: one further on, in the way it moved.
    int left = grdTotal->LeftCol();
    if (left % 2 == 0) {
        if (left < m_totalLeft)
            --left;
        else if (left > m_totalLeft)
            ++left;
    }
    grdTotal->setLeftCol(left);
    // At the far end the scroll may stop short of a score column: the member before it.
    if (grdTotal->LeftCol() % 2 == 0) grdTotal->setLeftCol(grdTotal->LeftCol() - 1);
    m_totalLeft = grdTotal->LeftCol();
    grdScore2->setLeftCol(m_totalLeft - 1);
    grdPlayer->setLeftCol(halfEven(m_totalLeft - 1));
}

void frmGolfScore::followPlayer()
{
    // From the member the grids stood on, one member toward a name not fully in view.
    const int col = grdPlayer->Col();
    int left = halfEven(grdTotal->LeftCol() - 1);
    grdPlayer->setLeftCol(left);
    if (!fullyShown(grdPlayer, col)) {
        left = col < left ? left - 1 : left + 1;
        grdPlayer->setLeftCol(std::max(0, left));
    }
    left = grdPlayer->LeftCol();
    grdScore2->setLeftCol(2 * left);
    grdTotal->setLeftCol(2 * left + 1);
    snapTotal();
}

void frmGolfScore::followScore2()
{
    // From the member the grids stood on, one member (two columns) toward a cell not fully in
    // view.
    const int col = grdScore2->Col();
    grdPlayer->setLeftCol(halfEven(grdTotal->LeftCol() - 1));
    grdScore2->setLeftCol(grdTotal->LeftCol() - 1);
    if (!fullyShown(grdScore2, col)) {
        const int left = grdScore2->LeftCol();
        grdScore2->setLeftCol(std::max(0, col < left ? left - 2 : left + 2));
        grdPlayer->setLeftCol(halfEven(grdScore2->LeftCol()));
        grdTotal->setLeftCol(grdScore2->LeftCol() + 1);
        snapTotal();
    }
}

void frmGolfScore::openEditor(FlexGrid* g)
{
    if (!g->isEditing() && editable(g, g->Row(), g->Col())) g->EditCell();
}

bool frmGolfScore::editable(const FlexGrid* g, int row, int col) const
{
    if (g == grdScore) return row >= 1 && row != 10 && row != 20 && col >= 1;
    if (g == grdScore2) return row != 9 && row != 19;
    if (g == grdTotal) return row == 1 && col % 2 == 1;
    if (g == grdPlayer) return row == 1;
    return false;
}

void frmGolfScore::filterKey(const FlexGrid* g, int row, int col, int& key)
{
    if (key == 9) {
        key = 0;
        return;
    }
    if (!editable(g, row, col)) {
        key = 0;
        return;
    }
    auto k = int16_t(key);
    const QString text = g == grdPlayer ? grdPlayer->EditText() : g->EditText();
    if (g == grdPlayer) {
        common::basMoji::SubKeyLenLimit(text, k, 20);
        key = k;
        return;
    }
    // Every other key goes to the number editor, which reads what the cell holds and tells what
    // is no number naming it: a key dropped would let the keys after it make another figure.
    (void)text;
    key = k;
}

int frmGolfScore::FncPlaces(const FlexGrid* g, int col) const
{
    if (g == grdScore) return col == 1 ? 3 : 2;
    if (g == grdScore2) return col % 2 == 0 ? 3 : 2;
    return 3;
}

QString frmGolfScore::FncCellName(const FlexGrid* g, int col) const
{
    if (g == grdScore) return col == 1 ? QStringLiteral("ヤード") : QStringLiteral("パー");
    if (g == grdScore2) return col % 2 == 0 ? QStringLiteral("スコア") : QStringLiteral("パット");
    return QStringLiteral("ハンディキャップ");
}

void frmGolfScore::afterEdit(FlexGrid* g, int row, int col)
{
    if (g == grdPlayer) return;
    const int value = cellValue(g, row, col);
    if (g == grdScore) {
        SubCourseTotals();
        g->setTextMatrix(row, col, FncRightAlign(value, col == 1 ? 4 : 3));
    } else if (g == grdScore2) {
        SubMemberTotals(col);
        if (col % 2 == 0) SubNetScore(col + 1);
        g->setTextMatrix(row, col, FncRightAlign(value, col % 2 == 0 ? 4 : 3));
    } else if (g == grdTotal) {
        SubNetScore(col);
        g->setTextMatrix(row, col, FncRightAlign(value, col % 2 == 1 ? 4 : 3));
    }
}

void frmGolfScore::keyMove(FlexGrid* g, int& key)
{
    // Key codes as the grid hands them over: Tab 9, the arrows 37-40.
    enum { kTab = 9, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };
    if (key == kTab) {
        key = 0;
        return;
    }
    // The cell arrived at opens for typing, also when it was already that grid's current one.
    auto go = [this, &key](FlexGrid* to, int row, int col) {
        to->setFocus();
        to->Select(row, col);
        key = 0;
        QTimer::singleShot(0, to, [this, to] {
            if (to->hasFocus()) openEditor(to);
        });
    };
    // grdScore and grdScore2 cross from the cell where the last key was let go (or grdScore2
    // was last clicked): a key held down stops at the grid's edge instead of running on into
    // the next grid.
    if (g == grdScore && key == kRight && m_scoreCol == 2)
        go(grdScore2, std::max(0, g->Row() - 1), 0);
    else if (g == grdScore2 && key == kLeft && m_score2Col == 0)
        go(grdScore, g->Row() + 1, 2);
    else if (g == grdScore2 && key == kUp && m_score2Row == 0)
        go(grdPlayer, 1, g->Col() / 2);
    else if (g == grdScore2 && key == kDown && m_score2Row == 19)
        go(grdTotal, 0, g->Col() + 1);
    else if (g == grdPlayer && key == kDown && g->Row() == 1)
        go(grdScore2, 0, 2 * g->Col());
    else if (g == grdTotal && key == kUp && g->Row() == 0)
        go(grdScore2, grdScore2->Rows() - 1, std::max(0, g->Col() - 1));
}

bool frmGolfScore::eventFilter(QObject* watched, QEvent* event)
{
    // A held key repeats its presses, not its release: only the key let go counts.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        auto within = [watched](const FlexGrid* g) {
            return watched == g ||
                   (watched->isWidgetType() && g->isAncestorOf(static_cast<QWidget*>(watched)));
        };
        if (within(grdScore)) {
            m_scoreCol = grdScore->Col();
        } else if (within(grdScore2)) {
            m_score2Row = grdScore2->Row();
            m_score2Col = grdScore2->Col();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmGolfScore::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) SubLoad();
}

void frmGolfScore::SubLoad()
{
    m_loaded = true;
    using common::basMoji::FncCutByte;
    auto cut = [](const QString& text, int bytes) {
        const QString t = FncCutByte(text, bytes);
        return t.trimmed().isEmpty() ? QString() : t;
    };
    lbl_hi->setText(m_koyomi + (QStringLiteral("    ") + m_nen).right(4) + QStringLiteral("年") +
                    (QStringLiteral("  ") + m_tuki).right(2) + QStringLiteral("月") +
                    (QStringLiteral("  ") + m_hi).right(2) + QStringLiteral("日にﾌﾟﾚｰ"));
    lbl_course->setText(cut(m_course, 40));
    lbl_compe->setText(cut(m_compe, 20));
    lbl_tenki->setText(cut(m_weather, 20));
    grdScore2->setTopRow(0);
    SubScoresToGrid();
    SubCourseTotals();
    for (int c = 0; c < 8; ++c) {
        SubMemberTotals(c);
        SubNetScore(c);
    }
}

void frmGolfScore::SubScoresToGrid()
{
    const SeiriState& s = seiri();
    const GolfScoreRowRecord& course = s.GolfScoreWork[1];
    for (int h = 1; h <= 18; ++h) {
        const int r = holeRow2(h) + 1;
        grdScore->setTextMatrix(r, 1, FncRightAlign(course.Score[size_t(h)], 4));
        grdScore->setTextMatrix(r, 2, FncRightAlign(course.ScorePutt[size_t(h)], 3));
    }
    for (int m = 1; m <= 4; ++m) {
        const GolfScoreRowRecord& w = s.GolfScoreWork[size_t(m + 1)];
        grdPlayer->setTextMatrix(1, m - 1, w.PlayerNm);
        grdTotal->setTextMatrix(1, 2 * m - 1, FncRightAlign(w.Handicap, 4));
        for (int h = 1; h <= 18; ++h) {
            grdScore2->setTextMatrix(holeRow2(h), 2 * m - 2, FncRightAlign(w.Score[size_t(h)], 4));
            grdScore2->setTextMatrix(holeRow2(h), 2 * m - 1,
                                     FncRightAlign(w.ScorePutt[size_t(h)], 3));
        }
    }
}

void frmGolfScore::SubCourseTotals()
{
    for (int c = 1; c <= 2; ++c) {
        int64_t out = 0, in = 0;
        for (int r = 1; r <= 9; ++r) out += cellValue(grdScore, r, c);
        for (int r = 11; r <= 19; ++r) in += cellValue(grdScore, r, c);
        const int width = c == 1 ? 4 : 3;
        grdScore->setTextMatrix(10, c, FncRightAlign(out, width));
        grdScore->setTextMatrix(20, c, FncRightAlign(in, width));
        grdGross->setTextMatrix(
            0, c, FncRightAlign(cellValue(grdScore, 10, c) + cellValue(grdScore, 20, c), width));
    }
}

void frmGolfScore::SubMemberTotals(int col)
{
    int64_t out = 0, in = 0;
    for (int r = 0; r <= 8; ++r) out += cellValue(grdScore2, r, col);
    for (int r = 10; r <= 18; ++r) in += cellValue(grdScore2, r, col);
    const int width = col % 2 == 1 ? 3 : 4;
    grdScore2->setTextMatrix(9, col, FncRightAlign(out, width));
    grdScore2->setTextMatrix(19, col, FncRightAlign(in, width));
    grdTotal->setTextMatrix(
        0, col + 1,
        FncRightAlign(cellValue(grdScore2, 9, col) + cellValue(grdScore2, 19, col), width));
}

void frmGolfScore::SubNetScore(int col)
{
    if (col % 2 == 0) return;
    grdTotal->setTextMatrix(
        2, col, FncRightAlign(cellValue(grdTotal, 0, col) - cellValue(grdTotal, 1, col), 4));
}

void frmGolfScore::SubGridToScores()
{
    SeiriState& s = seiri();
    const auto before = s.GolfScoreWork;
    GolfScoreRowRecord& course = s.GolfScoreWork[1];
    course.PlayerNm.clear();
    course.Handicap = 0;
    for (int h = 1; h <= 18; ++h) {
        const int r = holeRow2(h) + 1;
        course.Score[size_t(h)] = int16_t(cellValue(grdScore, r, 1));
        course.ScorePutt[size_t(h)] = int16_t(cellValue(grdScore, r, 2));
    }
    for (int m = 1; m <= 4; ++m) {
        GolfScoreRowRecord& w = s.GolfScoreWork[size_t(m + 1)];
        w.PlayerNm = grdPlayer->TextMatrix(1, m - 1);
        w.Handicap = int16_t(cellValue(grdTotal, 1, 2 * m - 1));
        for (int h = 1; h <= 18; ++h) {
            w.Score[size_t(h)] = int16_t(cellValue(grdScore2, holeRow2(h), 2 * m - 2));
            w.ScorePutt[size_t(h)] = int16_t(cellValue(grdScore2, holeRow2(h), 2 * m - 1));
        }
    }
    // An edited sheet makes the card changed, so leaving the card asks before the edits go.
    bool changed = false;
    for (size_t n = 1; n <= 5; ++n) {
        const GolfScoreRowRecord &a = before[n], &b = s.GolfScoreWork[n];
        changed = changed || a.PlayerNm != b.PlayerNm || a.Handicap != b.Handicap ||
                  a.Score != b.Score || a.ScorePutt != b.ScorePutt;
    }
    cc::CardState& card = cc::cardState();
    if (changed && card.ChgFlg != 999) card.ChgFlg = int16_t(card.ChgFlg / 10 * 10 + 1);
}

void frmGolfScore::SubPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (cc::cardState().RecSeqCd == 0) {
        ms::FncMsgBox(msg::kSaveFirst, ms::vbOKOnly);
        return;
    }
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmPrint"), this);
    auto* dialog = qobject_cast<cc::frmPrint*>(w);
    if (!dialog) {
        delete w;
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ProTitle(QStringLiteral("ゴルフのスコアシートを印刷します"));
    dialog->ProPrintMukiFlg(0);
    dialog->SubSetForm(this);
    dialog->show();
}

bool frmGolfScore::FncPrStart(int16_t /*pShoriNo*/)
{
    // The hourglass while the page is made, whichever way this returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The page shows the stored card and its stored rows, not the edits of this sheet.
    cc::CardData& data = cc::cards().Data;
    const int32_t code = cc::cardState().RecSeqCd;
    if (code == 0 || !data.ReadCard || !data.ReadCard(401, code)) {
        // The message is answered with the ordinary pointer.
        restore.dismiss();
        QApplication::restoreOverrideCursor();
        ms::FncMsgBox(msg::kReadFailed, ms::vbOKOnly);
        return false;
    }
    QString memo, photo;
    if (data.ReadMemoPhoto) data.ReadMemoPhoto(401, code, memo, photo);
    m_print = std::make_unique<common::clsPrint>();
    m_print->SubSetObj(common::currentPrintTarget());
    m_print->SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    m_print->SubPrNew();
    m_print->DrawStyle(0);
    auto cancelled = [] {
        QCoreApplication::processEvents();
        return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
    };
    golfprint::SubPrintPage(*m_print, memo, cancelled);
    if (cancelled()) {
        m_print->KillDoc();
        m_print->EndDoc();
        return false;
    }
    m_print->EndDoc();
    return true;
}

void frmGolfScore::closeEvent(QCloseEvent* event)
{
    unload();
    QDialog::closeEvent(event);
}

void frmGolfScore::unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    if (m_loaded) SubGridToScores();
    m_totalLeft = m_scoreCol = m_score2Row = m_score2Col = 0;
    cc::cardForms().Dialogs.Remove(objectName());
}

}  // namespace organizer::records
