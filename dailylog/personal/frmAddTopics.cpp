/*
 * Lists the notices of one to seven months from the address books that m_books supplies, sorts
 * them by a chosen column and prints them. The buttons and the period list change m_nen, m_tuki
 * and m_kikanIdx and then call SubTopicsMake, which refills the grid and ends in SubGridSort.
 * FncPrStart prints from the grid itself, so paper and screen have the same order. m_rowCnt, the
 * row after the last notice, ties filling, sorting and printing together. The first show loads the
 * settings, and closing resets the state for the next show.
 */
#include "dailylog/personal/frmAddTopics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <climits>
#include <vector>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::topics {

using platform::flexgrid::FlexGrid;

namespace {
// Day numbers count from this date, so 45292 is 1 January 2024. setSyokiDate and syokiDate both
// convert through it.
const QDate kDayZero(1899, 12, 30);
// The column order here is also that of kWidths, of the cells written in SubTopicsMake and of the
// printed columns; a change must be made in all of them.
const char* const kTitles[] = {"項目", "日にち", "名前", "家族の名前", "続柄"};
const int kWidths[] = {2170, 1400, 1870, 1870, 1500};

QFont fixedFont()
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(9.75);
    return f;
}

// Twips of the window's design to pixels.
QRect twipsRect(int left, int top, int width, int height)
{
    // Fifteen twips make one pixel, and the division drops any remainder: 370 twips become 24
    // pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A control at its design place, with the longest text it will show (empty: its own text) and
// the least size it needs besides (a frame round other controls).
struct Slot
{
    QWidget* control;
    QRect twips;
    QString longest;
    QSize least;
};

// The room a control's text needs: its letters whole, inside the frame or button round them.
QSize FncNeeded(const Slot& slot)
{
    // A group box is measured by its least size alone, so the caller must work that out from the
    // controls inside. For a label whose text changes, the longest text is measured, which lets
    // the layout be done once.
    QSize need = slot.least;
    if (auto* label = qobject_cast<QLabel*>(slot.control)) {
        const QFontMetrics fm(label->font());
        const QString text = slot.longest.isEmpty() ? label->text() : slot.longest;
        const int frame = 2 * label->frameWidth();
        need = need.expandedTo(QSize(fm.horizontalAdvance(text) + frame + 2, fm.height() + frame));
    } else if (auto* button = qobject_cast<QPushButton*>(slot.control)) {
        const QFontMetrics fm(button->font());
        need = need.expandedTo(QSize(fm.horizontalAdvance(button->text()) + 6, fm.height() + 2));
    } else if (!qobject_cast<QGroupBox*>(slot.control)) {
        need = need.expandedTo(slot.control->sizeHint());
    }
    return need;
}

// Places a row of controls at their design places, left to right. Where the design lets a
// control run under the next one's edge, it ends where the next begins; where its text needs
// more than the design gives, it grows and pushes the next one right, which gives back what
// room it has to spare. Gives how far the row reaches past its design's right end, in pixels
// (0 when it ends there).
int SubPlaceRow(const std::vector<Slot>& row)
{
    int previousRight = 0;
    int designRight = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        const QRect t = row[i].twips;
        const QRect design = twipsRect(t.x(), t.y(), t.width(), t.height());
        // The last control has no neighbour, so the limit is set out of reach and its own design
        // edge decides.
        const int nextLeft = i + 1 < row.size() ? row[i + 1].twips.x() / 15 : INT_MAX;
        const int left = std::max(design.x(), previousRight);
        const QSize need = FncNeeded(row[i]);
        // A label runs under the next control in the design; here it ends where that begins.
        const int bound = qobject_cast<QLabel*>(row[i].control)
                              ? std::min(design.right() + 1, nextLeft)
                              : design.right() + 1;
        // A control pushed right keeps its design end as long as its text fits. Designed for 100
        // to 200, pushed to 120 and needing 60, it becomes 80 wide and the shift stops there.
        const int width = std::max(need.width(), bound - left);
        row[i].control->setGeometry(left, design.y(), width,
                                    std::max(need.height(), design.height()));
        previousRight = left + width;
        designRight = design.right() + 1;
    }
    return std::max(0, previousRight - designRight);
}

}  // namespace

// Takes ownership of the books but reads nothing from them yet; it only builds, places and
// connects the controls. The list is filled in showEvent, so a start month can still be set in
// between.
frmAddTopics::frmAddTopics(std::unique_ptr<TopicsBooks> books, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_books(std::move(books))
{
    setObjectName(QStringLiteral("frmAddTopics"));
    setWindowTitle(QStringLiteral("rorovのお知らせ"));
    setFont(fixedFont());
    const char* const arrows[] = {"<", ">", "<", ">"};
    for (int i = 0; i < 4; ++i) {
        btn[size_t(i)] = new QPushButton(QString::fromLatin1(arrows[i]), this);
        btn[size_t(i)]->setObjectName(QStringLiteral("btn_%1").arg(i));
    }
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 2; ++i) {
        lblDate[size_t(i)] = new QLabel(this);
        lblDate[size_t(i)]->setObjectName(QStringLiteral("lblDate_%1").arg(i));
        lblDate[size_t(i)]->setFrameShape(QFrame::Box);
        lblDate[size_t(i)]->setAlignment(Qt::AlignCenter);
        lblDate[size_t(i)]->setFont(bold);
        lblDate[size_t(i)]->setAutoFillBackground(true);
        lblDate[size_t(i)]->setPalette(QPalette(Qt::black, Qt::white));
    }
    lblKikan = new QLabel(this);
    lblKikan->setObjectName(QStringLiteral("lblKikan"));
    auto* kikanCaption = new QLabel(QStringLiteral("表示期間"), this);
    kikanCaption->setObjectName(QStringLiteral("lbl_1"));
    cmbKikan = new QComboBox(this);
    cmbKikan->setObjectName(QStringLiteral("Cmb_1"));
    // The index is one less than the number of months, and both the fill loop and the period text
    // count on that: index 5 is the half year.
    cmbKikan->addItems({QStringLiteral(" 1ヶ月分"), QStringLiteral(" 2ヶ月分"),
                        QStringLiteral(" 3ヶ月分"), QStringLiteral(" 4ヶ月分"),
                        QStringLiteral(" 5ヶ月分"), QStringLiteral("  半年分"),
                        QStringLiteral(" 7ヶ月分")});
    auto* fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("fra"));
    optSort[0] = new QRadioButton(QStringLiteral("昇順"), fra);
    optSort[1] = new QRadioButton(QStringLiteral("降順"), fra);
    for (int i = 0; i < 2; ++i) {
        optSort[size_t(i)]->setObjectName(QStringLiteral("OptSort_%1").arg(i));
        // clicked comes only from the user and not from setChecked, so code that switches the
        // option must call the sort itself and never causes a second one.
        connect(optSort[size_t(i)], &QRadioButton::clicked, this,
                [this] { SubGridSort(m_sortCol < 0 ? 0 : m_sortCol); });
    }
    optSort[0]->setChecked(true);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    auto* note = new QLabel(QStringLiteral("住所録の「家族の登録」の登録内容から表示します"), this);
    note->setObjectName(QStringLiteral("lbl_0"));
    gobutton = new QPushButton(QStringLiteral("印刷"), this);
    gobutton->setObjectName(QStringLiteral("gobutton"));
    cmd = new QPushButton(QStringLiteral("閉じる"), this);
    cmd->setObjectName(QStringLiteral("Cmd"));

    // The design's places in twips. A control whose text needs more room than its design gives
    // (the period list: " 1ヶ月分" beside its arrow) grows and pushes the rest of its row right
    // until a control with room to spare takes it up; only what is left widens the window.
    // Inside the frame first, which then holds its two options whole; their width is not
    // designed, each is as wide as its mark and name.
    SubPlaceRow({{optSort[0], {45, 180, 0, 255}, QString(), {}},
                 {optSort[1], {1035, 180, 0, 255}, QString(), {}}});
    // The frame's least size comes from where the options ended up after placing, so they must be
    // placed before this line; a few pixels are added for the border.
    const QSize frameLeast(
        optSort[1]->geometry().right() + 4,
        std::max(optSort[0]->geometry().bottom(), optSort[1]->geometry().bottom()) + 3);
    const int topGrowth = SubPlaceRow(
        {{btn[0], {135, 135, 270, 270}, QString(), {}},
         {lblDate[0], {360, 135, 945, 255}, QStringLiteral("9999年"), {}},
         {btn[1], {1215, 135, 270, 270}, QString(), {}},
         {btn[2], {1545, 135, 270, 270}, QString(), {}},
         {lblDate[1], {1800, 135, 600, 255}, QStringLiteral("12月"), {}},
         {btn[3], {2355, 135, 270, 270}, QString(), {}},
         {lblKikan, {2760, 180, 2505, 285}, QStringLiteral("9999年12月～9999年12月"), {}},
         {kikanCaption, {5250, 150, 915, 195}, QString(), {}},
         {cmbKikan, {6165, 90, 960, 315}, QString(), {}},
         {fra, {7200, 0, 2100, 465}, QString(), frameLeast}});
    grid->setGeometry(twipsRect(135, 540, 9165, 3630));
    // The two rows are placed apart and may grow by different amounts. The window takes the larger
    // growth, and its height follows the lowest control of the bottom row.
    const int bottomGrowth = SubPlaceRow({{note, {765, 4500, 5415, 195}, QString(), {}},
                                          {gobutton, {6825, 4320, 1185, 370}, QString(), {}},
                                          {cmd, {8130, 4320, 1185, 370}, QString(), {}}});
    const QRect design = twipsRect(0, 0, 9390, 4785);
    const int grow = std::max(topGrowth, bottomGrowth);
    if (grow > 0) {
        // The grid and the bottom row keep their places from the window's right edge.
        grid->resize(grid->width() + grow, grid->height());
        // The row has already grown by its own amount, so it moves only by the difference: with 20
        // pixels above and 5 here, each control goes 15 further.
        for (QWidget* w : {static_cast<QWidget*>(note), static_cast<QWidget*>(gobutton),
                           static_cast<QWidget*>(cmd)})
            w->move(w->x() + grow - bottomGrowth, w->y());
    }
    int bottom = design.height();
    for (QWidget* w :
         {static_cast<QWidget*>(note), static_cast<QWidget*>(gobutton), static_cast<QWidget*>(cmd)})
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    setFixedSize(design.width() + grow, bottom);

    // Buttons 0 and 1 step the year and stop at 1 and 9999; buttons 2 and 3 step the month and
    // carry into the year, so one step back from January 2024 is December 2023. The list is made
    // again after every click.
    auto step = [this](int i) {
        switch (i) {
            case 0:
                if (m_nen > 1) --m_nen;
                break;
            case 1:
                if (m_nen < 9999) ++m_nen;
                break;
            case 2:
                if (--m_tuki < 1) {
                    m_tuki = 12;
                    --m_nen;
                }
                break;
            default:
                // The period stays within the calendar's last year.
                if (m_nen == 9999 && m_tuki == 12) break;
                if (++m_tuki > 12) {
                    m_tuki = 1;
                    ++m_nen;
                }
                break;
        }
        SubTopicsMake();
    };
    for (int i = 0; i < 4; ++i)
        connect(btn[size_t(i)], &QPushButton::clicked, this, [step, i] { step(i); });
    // activated is sent only for the user's choice, so setting the index in showEvent does not
    // fill the grid a second time.
    connect(cmbKikan, &QComboBox::activated, this, [this](int i) {
        m_kikanIdx = i;
        SubTopicsMake();
    });
    connect(grid, &FlexGrid::Click, this, &frmAddTopics::headingClicked);
    connect(gobutton, &QPushButton::clicked, this, [this] {
        if (!common::basPrint3::FncPrinterCheck(false)) return;
        // The dialog is shown without waiting for it, so it has to outlive this handler; it
        // deletes itself when closed.
        auto* dlg = new common::cards::frmPrint(this);
        dlg->setObjectName(QStringLiteral("frmPrint"));
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->ProTitle(QStringLiteral("rorovのお知らせを印刷します"));
        dlg->ProPrintMukiFlg(0);
        dlg->SubSetForm(this);
        dlg->show();
    });
    connect(cmd, &QPushButton::clicked, this, [this] {
        // The period must be written before close(), because closeEvent sets m_kikanIdx back to 0.
        // Closing the window in another way saves its position but not the period.
        common::basApi::SubWriteIni(QStringLiteral("Topic"), QStringLiteral("表示期間"),
                                    QString::number(m_kikanIdx), m_books->iniPath());
        close();
    });
}

// closeEvent clears m_loaded, so after a normal close nothing is enabled a second time here.
frmAddTopics::~frmAddTopics()
{
    // Destroyed without closing: the other windows take input again all the same.
    if (m_loaded) common::basUniChgAnsi::SubFormEnable(objectName(), true);
}

QPixmap frmAddTopics::FncSortMark(int descending)
{
    // A small triangle, 180 twips square: pointing up for ascending, down for descending.
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Pixel rows count downward, so the tip at 2 and the base at 10 make a triangle that points
    // up.
    const QPolygonF up({QPointF(6, 2), QPointF(11, 10), QPointF(1, 10)});
    const QPolygonF down({QPointF(1, 2), QPointF(11, 2), QPointF(6, 10)});
    p.drawPolygon(descending ? down : up);
    return pm;
}

// Runs at each activation, so the other windows are held back again whenever the user returns
// here. closeEvent or the destructor releases them.
void frmAddTopics::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window behaves as a modal one: while it is active the other windows wait.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// Keeps only the year and month of the day. Call it before the window is shown; otherwise
// showEvent takes the current month.
void frmAddTopics::setSyokiDate(qlonglong dayNumber)
{
    const QDate d = kDayZero.addDays(dayNumber);
    m_nen = d.year();
    m_tuki = d.month();
}

// Gives the first day of the month, not the day once set: after 45306, which is 15 January 2024,
// it returns 45292. 0 means that no month is set.
qlonglong frmAddTopics::syokiDate() const
{
    return m_nen == 0 ? 0 : kDayZero.daysTo(QDate(m_nen, m_tuki, 1));
}

QString frmAddTopics::FncKikanStr() const
{
    auto text = [](int y, int m) { return QStringLiteral("%1年%2月").arg(y).arg(m); };
    QString out = text(m_nen, m_tuki);
    if (m_kikanIdx > 0) {
        // The month is counted from zero here so that division and remainder carry the year.
        // November 2024 with index 2 gives 12, hence year + 1 and month 1: 2025年1月.
        const int last = (m_tuki - 1) + m_kikanIdx;
        out += QStringLiteral("～") + text(m_nen + last / 12, last % 12 + 1);
    }
    return out;
}

void frmAddTopics::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event can come again for a window already loaded; the flag keeps the chosen month,
    // period and sorting from being reset then.
    if (m_loaded) return;
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("Gyoji"), 1200, 100, 4785, 9390,
                                          m_books->iniPath());
    if (m_nen == 0) setSyokiDate(kDayZero.daysTo(QDate::currentDate()));
    grid->setRows(20);
    SubGridInit();
    int idx = common::basApi::FncGetIniInt(QStringLiteral("Topic"), QStringLiteral("表示期間"), 1,
                                           m_books->iniPath());
    // The stored index may be anything, and only 0 to 6 have an entry in the list; other values
    // fall back to one month.
    if (idx < 0 || idx > 6) idx = 0;
    m_kikanIdx = idx;
    cmbKikan->setCurrentIndex(idx);
    SubTopicsMake();
}

// Besides saving the position and releasing the other windows, this puts the state back to its
// starting values. Since m_nen becomes 0, the next show begins at the current month unless a new
// date is set first.
void frmAddTopics::closeEvent(QCloseEvent* event)
{
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("Gyoji"), m_books->iniPath());
    if (m_loaded) common::basUniChgAnsi::SubFormEnable(objectName(), true);
    m_loaded = false;
    m_sortCol = -1;
    m_nen = m_tuki = m_kikanIdx = 0;
    m_rowCnt = 1;
    QWidget::closeEvent(event);
}

void frmAddTopics::SubDispKikan()
{
    lblKikan->setText(FncKikanStr());
    lblDate[0]->setText(QString::number(m_nen) + QStringLiteral("年"));
    lblDate[1]->setText(QString::number(m_tuki) + QStringLiteral("月"));
}

// Called once more after every Clear, which wipes the headings along with the rows.
void frmAddTopics::SubGridInit()
{
    grid->setCols(5);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setRowHeight(0, 300);
    for (int c = 0; c < 5; ++c) {
        grid->setColWidth(c, kWidths[c]);
        grid->setColAlignment(c, int(Qt::AlignLeft | Qt::AlignVCenter));
        grid->setTextMatrix(0, c, QString::fromUtf8(kTitles[c]));
    }
}

// Rebuilds the whole list for the current month and period. Row 0 holds the headings, so the
// notices start at row 1 and m_rowCnt always names the next free row.
void frmAddTopics::SubTopicsMake()
{
    SubDispKikan();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid->setRedraw(false);
    m_rowCnt = 1;
    grid->Clear();
    SubGridInit();
    if (m_sortCol >= 0)
        grid->setTextMatrix(0, m_sortCol,
                            QStringLiteral(" ") + QString::fromUtf8(kTitles[m_sortCol]));
    for (int32_t book : m_books->books()) {
        if (book < 1) continue;
        // A book that cannot be opened is skipped and the others are still listed. Each opened one
        // is closed before the next, so only one is in use at a time.
        common::clsDBIO* db = m_books->openBook(book);
        if (!db) continue;
        // The months start over for each book, so the rows arrive book by book and only the sort
        // at the end mixes them.
        int y = m_nen;
        int m = m_tuki;
        // The period ends with the year 9999 even when more months are chosen: from December 9999
        // only that month is read.
        for (int i = 0; i <= m_kikanIdx && y <= 9999; ++i) {
            for (const Notice& n : FncMonthNotices(*db, y, m)) {
                const QString cells[] = {n.text, n.date, n.name, n.familyName, n.zokugara};
                for (int c = 0; c < 5; ++c) grid->setTextMatrix(m_rowCnt, c, cells[c]);
                // Adds a row as soon as the last one is used, so an empty row always follows the
                // notices. With 20 rows, writing row 19 makes it 21.
                if (grid->Rows() - 1 < m_rowCnt + 1) grid->setRows(grid->Rows() + 1);
                ++m_rowCnt;
            }
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        m_books->closeBook();
    }
    grid->setTopRow(1);
    // The first fill after loading has no sort column yet and starts with the first one,
    // ascending. Later fills keep the user's choice.
    if (m_sortCol == -1) {
        optSort[0]->setChecked(true);
        m_sortCol = 0;
    }
    SubGridSort(m_sortCol);
    // SubGridSort returns early with fewer than two notices and then does not turn drawing on
    // again, so it is done here in any case.
    grid->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

// Marks the heading of the new column, takes the mark and its leading blank from the former one,
// then sorts. The direction is read from the option buttons, so they must be set before the call.
void frmAddTopics::SubGridSort(int col)
{
    if (col < 0 || col > 4) return;
    if (m_sortCol >= 0 && m_sortCol != col) {
        grid->setCell(platform::flexgrid::flexcpPicture, 0, m_sortCol, 0, m_sortCol, QPixmap());
        grid->setTextMatrix(0, m_sortCol, QString::fromUtf8(kTitles[m_sortCol]));
    }
    m_sortCol = col;
    grid->setCell(platform::flexgrid::flexcpPicture, 0, col, 0, col,
                  FncSortMark(optSort[0]->isChecked() ? 0 : 1));
    grid->setTextMatrix(0, col, QStringLiteral(" ") + QString::fromUtf8(kTitles[col]));
    if (m_rowCnt - 1 < 2) return;
    grid->setRedraw(false);
    // Only the notices are sorted; the empty rows after them stay at the end.
    const int rows = grid->Rows();
    // Cutting the grid to m_rowCnt rows leaves only headings and notices: three notices make four
    // rows, and rows 1 to 3 are sorted. The former row count is then restored.
    grid->setRows(m_rowCnt);
    grid->Select(1, col, m_rowCnt - 1, col);
    grid->Sort(col, optSort[0]->isChecked() ? 5 : 6);
    grid->setRows(rows);
    grid->setRedraw(true);
}

// A click on the sorted column turns the direction round, and a click on another column sorts by
// that one in the present direction. Clicks below the headings do nothing.
void frmAddTopics::headingClicked()
{
    if (grid->MouseRow() != 0) return;
    const int col = grid->MouseCol();
    if (col == m_sortCol) {
        const int other = optSort[0]->isChecked() ? 1 : 0;
        optSort[size_t(other)]->setChecked(true);
        SubGridSort(col);
    } else {
        SubGridSort(col);
    }
}

// Draws the empty form of one page, and must run again after each page change. The left edge and
// column positions are repeated in FncPrStart, and the two sets must agree or the text leaves its
// columns.
void frmAddTopics::SubPrintWaku(common::clsPrint& pr)
{
    const float L = 12;
    const float T = 10;
    const float X[] = {0, 44, 64, 106, 143, 180};
    pr.ScaleMode(6);
    pr.FontName(QStringLiteral("ＭＳ 明朝"));
    pr.ForeColor(0);
    pr.DrawWidth(3);
    pr.LineB(L, T + 13, L + 180, T + 260);
    pr.LineA(L, T + 20, L + 180, T + 20);
    pr.DrawWidth(1);
    // The rows begin at 30 and are 5 high, so 48 of them end at 270, the lower edge of the frame.
    // The page break in FncPrStart relies on the same 48.
    for (int i = 0; i < 48; ++i) pr.LineA(L, 30 + 5 * i, L + 180, 30 + 5 * i);
    for (int i = 1; i <= 4; ++i) pr.LineA(L + X[i], T + 13, L + X[i], T + 260);
    pr.FontSize(6);
    pr.SubPrStrInrectLeft(L - 1, T - 2, T + 2, QStringLiteral("Lumora"));
    pr.FontSize(15);
    pr.FontUnderline(true);
    pr.SubPrStrInrectLeft(L + 64, T, T + 13, QStringLiteral("お 知 ら せ"));
    pr.FontUnderline(false);
    pr.FontSize(12);
    pr.SubPrStrInrectLeft(L + 106, T, T + 13, FncKikanStr());
    for (int c = 0; c < 5; ++c)
        pr.SubPrStrInrectLeft(L + X[c], T + 13, T + 20, QString::fromUtf8(kTitles[c]));
}

// Prints the notices in the order the grid shows. False means that there was nothing to print or
// that the user cancelled.
bool frmAddTopics::FncPrStart(int16_t /*pShoriNo*/)
{
    if (m_rowCnt <= 1) {
        common::basModalShow::FncMsgBox(QStringLiteral("印刷するデータがありません"));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.SubPrNew();
    SubPrintWaku(pr);
    const float L = 12;
    const float X[] = {0, 44, 64, 106, 143, 180};
    bool cancelled = false;
    int k = 0;
    // The first row without text in column 0 ends the list; the spare empty row kept by
    // SubTopicsMake lies there.
    for (int r = 1; r < grid->Rows() && !grid->TextMatrix(r, 0).trimmed().isEmpty(); ++r) {
        // Lets waiting clicks be handled during the loop; without it a press on the cancel window
        // would not be noticed until printing was over.
        QCoreApplication::processEvents();
        if (common::frmPrCancel::Instance()->ProFlgCancel() == -1) {
            cancelled = true;
            break;
        }
        // Tested before a row is printed, not after, so exactly 48 notices stay on one page and
        // only the 49th opens another.
        if (k == 48) {
            pr.NewPage();
            pr.SubPrNew();
            SubPrintWaku(pr);
            k = 0;
        }
        pr.FontSize(10);
        for (int c = 0; c < 5; ++c) {
            QString text = grid->TextMatrix(r, c);
            if (c == 3) text = common::basMoji::FncLeftB(text, 20);
            // The row counter gives the place on the page: row 0 lies between 30 and 35, row 47
            // between 265 and 270.
            pr.SubPrStrInrectLeft(L + X[c] - 0.5f, 30 + 5 * k, 35 + 5 * k, text);
        }
        ++k;
    }
    // A cancelled job is dropped first, but EndDoc and the cursor's return run on both paths, so
    // the wait cursor set above never stays behind.
    if (cancelled) pr.KillDoc();
    pr.EndDoc();
    QApplication::restoreOverrideCursor();
    return !cancelled;
}

}  // namespace dailylog::topics
