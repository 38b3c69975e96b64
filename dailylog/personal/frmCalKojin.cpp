/*
 * Shows one member's month in two grids, the schedule on the left and the diary on the right, and
 * lets a day be edited in a text box laid over its cells. A click stores what the two editors
 * hold, then opens the clicked day; changing the month, closing and the tool commands store first
 * too, and stop if that fails. The member and month must be set before the window is shown, since
 * showEvent opens the diary and draws from them. The diary grid leads the scrolling, and the
 * schedule grid and open editors follow it.
 */
#include "dailylog/personal/frmCalKojin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/SubToolButton.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/personal/CalDecor.h"
#include "dailylog/personal/FillParent.h"
#include "dailylog/personal/basCalFamily.h"
#include "dailylog/personal/basCalKojin.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace dailylog::personal {

using platform::flexgrid::FlexGrid;

namespace {
constexpr int kKojinTwips = 15;
// Height of one day: a diary row equals three schedule rows of 285 twips, which keeps both grids
// level. An editor has the same height, 57 pixels.
constexpr int kDayTwips = 855;
const QString kYoteiFailed = QStringLiteral("予定を保存できませんでした。");
const QString kNikkiFailed = QStringLiteral("日記を保存できませんでした。");
}  // namespace

// Builds the grids, the two editors and the connections. No data is read here, because the member
// is not known until the properties are set.
frmCalKojin::frmCalKojin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCalKojin"));
    setWindowTitle(QStringLiteral("個人カレンダー"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    // The menus run the tool strip's commands (print, schedule list, notices, help, end).
    SubAddCalMenus(this, root, imgToolIcon);

    auto* strip = FncCalToolStrip(this, imgToolIcon);
    for (int i = 0; i < 5; ++i)
        connect(imgToolIcon[size_t(i)], &QToolButton::clicked, this, [this, i] { toolClicked(i); });
    root->addWidget(strip);

    QHBoxLayout* nav =
        FncMonthRow(this, cmdChgDate, lblDate, [this](int button) { moveMonth(button); });
    // The member's icon and name box at their designed places right of the month row (twips):
    // the icon at 2490, 315 square, the name's box at 2835, 3225 x 270.
    nav->setSpacing(0);
    // Comes to 166 - 158 = 8 pixels between the month row and the icon.
    nav->addSpacing(2490 / kKojinTwips - (2130 + 250) / kKojinTwips);
    imgFamily = new QLabel(this);
    imgFamily->setObjectName(QStringLiteral("imgFamily"));
    imgFamily->setFixedSize(315 / kKojinTwips, 315 / kKojinTwips);
    imgFamily->setFrameShape(QFrame::Box);
    imgFamily->setScaledContents(true);
    nav->addWidget(imgFamily);
    nav->addSpacing(2835 / kKojinTwips - 2490 / kKojinTwips - 315 / kKojinTwips);
    lblKazokuNm = new QLabel(this);
    lblKazokuNm->setObjectName(QStringLiteral("lblKazokuNm"));
    lblKazokuNm->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    lblKazokuNm->setFixedSize(3225 / kKojinTwips, 270 / kKojinTwips);
    lblKazokuNm->setStyleSheet(
        QStringLiteral("background: rgb(253,217,250); border: 2px solid red; padding-left: 1px;"));
    nav->addWidget(lblKazokuNm);
    // The sub-tool area at 7980 twips, where the design puts it, whatever the width.
    nav->addSpacing(7980 / kKojinTwips - (2835 + 3225) / kKojinTwips);
    std::array<common::ui::SubToolButton*, 2> subTools{};
    nav->addWidget(FncSubToolArea(
        this, {QStringLiteral("imgSubToolIconT_0"), QStringLiteral("imgSubToolIconT_1")},
        subTools));
    imgSubToolIconT = {subTools[0], subTools[1]};
    nav->addStretch();
    // close returns false when closeEvent refuses because a text could not be stored; the member's
    // calendar then stays and no other view is brought up.
    connect(imgSubToolIconT[0], &QPushButton::clicked, this, [this] {
        if (!close()) return;
        if (QWidget* cal = NikkaWindows().Item(QStringLiteral("frmCalender"))) cal->show();
    });
    connect(imgSubToolIconT[1], &QPushButton::clicked, this, [this] {
        if (!close()) return;
        if (QWidget* w =
                common::WindowRegistry::Create(QStringLiteral("frmCalFamily"), parentWidget()))
            w->show();
    });
    root->addLayout(nav);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    // The grids keep 200 twips from the window's foot and right edge.
    body->setContentsMargins(0, 0, 200 / kKojinTwips, 200 / kKojinTwips);
    grdYotei = new FlexGrid(this);
    grdYotei->setObjectName(QStringLiteral("grdYotei"));
    // As wide as its day and schedule columns inside its frame: no sideways scroll bar.
    grdYotei->setFixedWidth((500 + 3765) / kKojinTwips + 2 * grdYotei->frameWidth());
    grdYotei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Under the editor that opens over a day.
    SubAttachDayRules(grdYotei, 1, 3, true);
    grdNikki = new FlexGrid(this);
    grdNikki->setObjectName(QStringLiteral("grdNikki"));
    body->addWidget(grdYotei);
    body->addWidget(grdNikki, 1);
    root->addLayout(body, 1);

    const QFont editFont = FncYoteiFont();
    // The editors are children of the viewports, so the row and column positions of the grids
    // serve directly as their coordinates.
    txtYotei = new QPlainTextEdit(grdYotei->viewport());
    txtYotei->setObjectName(QStringLiteral("txtYotei"));
    txtNikki = new QPlainTextEdit(grdNikki->viewport());
    txtNikki->setObjectName(QStringLiteral("txtNikki"));
    for (QPlainTextEdit* e : {txtYotei, txtNikki}) {
        e->setFont(editFont);
        e->setStyleSheet(QStringLiteral("background: rgb(255,224,192);"));
        e->setFixedHeight(kDayTwips / kKojinTwips);
        e->hide();
    }
    // Schedules and diary pages are written in Japanese: the input method comes on with the
    // editor's focus.
    for (QPlainTextEdit* e : {txtYotei, txtNikki}) basApi2::SubImeOnFocus(e, -1);
    common::basApi::SubLimitText(txtYotei, 120);
    common::basApi::SubLimitText(txtNikki, 7000);
    // m_filling is set while a click handler loads an editor, so that loading a text does not
    // count as the user's change and cause a needless save.
    connect(txtYotei, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling) m_yoteiChg = true;
    });
    connect(txtNikki, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling) m_nikkiChg = true;
    });
    connect(grdYotei, &FlexGrid::Click, this, &frmCalKojin::yoteiClicked);
    connect(grdNikki, &FlexGrid::Click, this, &frmCalKojin::nikkiClicked);
    // The diary has one row per day and the schedule three: diary row 5 on top puts schedule row
    // 13 on top. The lower bound of 1 keeps a top row of 0 from giving -2. Open editors are moved
    // too, or they would stay behind over another day.
    connect(grdNikki->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        grdYotei->setTopRowNow(qMax(1, 3 * grdNikki->TopRow() - 2));
        placeEditors();
    });
    resize(10500 / kKojinTwips, 6800 / kKojinTwips);
    // Opened inside the main window, the view follows its area; alone, it keeps this size.
    new FillParent(this);
}

// Unregisters a window destroyed without a close; the comparison with this protects another window
// listed under the same name.
frmCalKojin::~frmCalKojin()
{
    if (!m_closed && NikkaDialogs().Item(objectName()) == this) NikkaDialogs().Remove(objectName());
}

// Searches the application's widgets by type, hidden ones included, and uses the parent only if
// none is found.
frmCalKojin* frmCalKojin::instance(QWidget* parent)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<frmCalKojin*>(w)) return found;
    return new frmCalKojin(parent);
}

// Runs its loading part once per opening, until closeEvent clears m_opened. Name, icon, member
// code and year are read here, so properties set after show do not reach the heading or the opened
// diary.
void frmCalKojin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_opened) return;
    m_opened = true;
    m_closed = false;
    NikkaDialogs().Add(this);
    lblKazokuNm->setText(m_kazokuNm + QStringLiteral("　さんの予定"));
    const QPixmap icon(
        m_iconCd > 0 ? basMDBFamily::FncSealPicturePath(nikka().ComFolder(), m_iconCd) : QString());
    imgFamily->setPixmap(icon);
    // Has to come before SubDispMonth, which reads the member's schedules and diary pages.
    FncOpenMemberDiary(m_kazokuCd, m_year);
    SubDispMonth();
    // Row numbers of the diary grid are days. Today's day is limited to the month's length: on the
    // 31st, a month of 30 days starts from row 30.
    grdNikki->setTopRowNow(qMin(QDate::currentDate().day(), m_monthDays));
    // Set explicitly because the scroll bar sends valueChanged only when its value changes; if the
    // diary was already at that place, the schedule would not be aligned.
    grdYotei->setTopRowNow(qMax(1, 3 * grdNikki->TopRow() - 2));
    if (auto* main = qobject_cast<frmNikka*>(window()))
        main->ProDispKojinCalender(m_kazokuCd, this);
}

// Stores the open editors first and refuses to close if that fails. The database is closed only
// afterwards, since saving needs it, and the main window is told with -1 that no member calendar
// is shown any more.
void frmCalKojin::closeEvent(QCloseEvent* event)
{
    if (!SubWriteData()) {
        // What could not be stored stays on screen rather than being dropped.
        event->ignore();
        return;
    }
    hideEditors();
    basMDBIoOrb::FncDBClose(206);
    if (auto* main = qobject_cast<frmNikka*>(window())) main->ProDispKojinCalender(-1, nullptr);
    if (!m_closed) NikkaDialogs().Remove(objectName());
    m_closed = true;
    m_opened = false;
    QWidget::closeEvent(event);
}

// Both results are taken before they are combined, so a failed schedule does not keep the diary
// page from being stored. The cells are not rewritten, as the callers are leaving the month or the
// window.
bool frmCalKojin::SubWriteData()
{
    const bool yotei = SubWriteYotei(false);
    const bool nikki = SubWriteNikki(false);
    return yotei && nikki;
}

// Stores the open schedule text, and reports true when there was nothing to store. On failure the
// editor, its day and the change mark stay as they are, so the text is not lost and the next
// attempt can store it. On success the editor remains visible; hiding or refilling it is up to the
// caller.
bool frmCalKojin::SubWriteYotei(bool redraw)
{
    // isHidden tells whether the editor itself was hidden; isVisible would also be false whenever
    // the window around it is not on screen, and a changed text would be skipped.
    if (!m_yoteiChg || m_yoteiEditDay < 1 || m_yoteiEditDay > m_monthDays || txtYotei->isHidden()) {
        m_yoteiChg = false;
        m_yoteiEditDay = 0;
        txtYotei->hide();
        return true;
    }
    const QString text = txtYotei->toPlainText();
    if (!FncSaveYotei(m_year, m_month, m_yoteiEditDay, text)) {
        common::basModalShow::FncMsgBox(kYoteiFailed);
        return false;
    }
    // Uses the text just stored, so the cells under the editor are right once it is hidden.
    if (redraw) SubDispYotei(m_yoteiEditDay, text);
    m_yoteiChg = false;
    m_yoteiEditDay = 0;
    return true;
}

// Follows the same rules as SubWriteYotei: the day and the change mark are reset only when nothing
// was pending or the page was stored.
bool frmCalKojin::SubWriteNikki(bool redraw)
{
    if (!m_nikkiChg || m_nikkiEditDay < 1 || m_nikkiEditDay > m_monthDays || txtNikki->isHidden()) {
        m_nikkiChg = false;
        m_nikkiEditDay = 0;
        txtNikki->hide();
        return true;
    }
    const QString text = txtNikki->toPlainText();
    if (!FncSaveNikki(m_year, m_month, m_nikkiEditDay, text)) {
        common::basModalShow::FncMsgBox(kNikkiFailed);
        return false;
    }
    if (redraw) SubDispNikki(m_nikkiEditDay, text);
    m_nikkiChg = false;
    m_nikkiEditDay = 0;
    return true;
}

// Draws the month from the stored data. SubSetGrid must run first: it clears the cells and sets
// m_monthDays, by which the filling is bounded.
void frmCalKojin::SubDispMonth()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grdYotei->setRedraw(false);
    grdNikki->setRedraw(false);
    SubShowMonthCaptions(lblDate, m_year, m_month);
    SubSetGrid();
    SubDispYotei(0, QString());
    SubDispNikki(0, QString());
    grdYotei->setRedraw(true);
    grdNikki->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

// Sizes both grids: a month of 31 days gives 94 schedule rows and 32 diary rows. Both headings are
// 500 twips high, and three rows of 285 equal one of 855, so a day stands at the same height on
// both sides.
void frmCalKojin::SubSetGrid()
{
    m_monthDays = FncMonthDays(m_year, m_month);
    const int days = m_monthDays;
    grdYotei->Clear();
    grdYotei->setCols(2);
    grdYotei->setRows(3 * days + 1);
    grdYotei->setFixedRows(1);
    grdYotei->setFixedCols(1);
    grdYotei->setColWidth(0, 500);
    grdYotei->setColWidth(1, 3765);
    grdYotei->setRowHeight(0, 500);
    for (int r = 1; r < grdYotei->Rows(); ++r) grdYotei->setRowHeight(r, 285);
    grdYotei->setColAlignment(1, int(Qt::AlignLeft | Qt::AlignVCenter));
    grdYotei->setTextMatrix(0, 1, QStringLiteral("　予　定"));
    grdYotei->setCellFontBold(0, 1, true);
    grdYotei->setMergeCells(1);
    grdYotei->setMergeCol(0, true);
    SubFillDayColumn(grdYotei, m_year, m_month, days, false);
    grdNikki->Clear();
    grdNikki->setCols(1);
    grdNikki->setRows(days + 1);
    grdNikki->setFixedRows(1);
    grdNikki->setFixedCols(0);
    // The diary column takes the width visible at this moment, but at least 1000 twips in a very
    // narrow window.
    grdNikki->setColWidth(0, qMax(1000, grdNikki->viewport()->width() * kKojinTwips));
    grdNikki->setRowHeight(0, 500);
    for (int r = 1; r <= days; ++r) grdNikki->setRowHeight(r, kDayTwips);
    grdNikki->setColAlignment(0, int(Qt::AlignLeft | Qt::AlignTop));
    grdNikki->setTextMatrix(0, 0, QStringLiteral("　　　　　日　記"));
    grdNikki->setCellFontBold(0, 0, true);
    grdNikki->setCellAlignment(0, 0, int(Qt::AlignLeft | Qt::AlignVCenter));
}

// Day 0 fills the whole month from the store, another value writes the given text into that day.
// Day 5 takes rows 13 to 15; lines after the third are not shown.
void frmCalKojin::SubDispYotei(int day, const QString& text)
{
    auto show = [this](int d, const QString& t) {
        const QStringList lines =
            t.isEmpty() ? QStringList() : FncWrapLines(t, FncYoteiFont(), 3765 / kKojinTwips);
        // Lines without text are written as empty, so shortening or deleting a schedule removes
        // what the cells showed before.
        for (int i = 0; i < 3; ++i)
            grdYotei->setTextMatrix(3 * d - 2 + i, 1, i < lines.size() ? lines[i] : QString());
    };
    if (day > 0) {
        show(day, text);
        return;
    }
    const QStringList month = FncMonthYotei(m_year, m_month);
    // Empty days can be skipped here because SubSetGrid has just cleared the grid.
    for (int d = 1; d <= month.size() && d <= m_monthDays; ++d)
        if (!month[d - 1].isEmpty()) show(d, month[d - 1]);
}

// Day 0 fills the pages of the month, whose map keys are day numbers and so also row numbers. The
// tail is added for display only: it is in the cells and in printData, but not in the text that is
// saved.
void frmCalKojin::SubDispNikki(int day, const QString& text)
{
    const QString tail = QStringLiteral("　\r\n");
    if (day > 0) {
        grdNikki->setTextMatrix(day, 0, text + tail);
        return;
    }
    const QMap<int, QString> pages = FncMonthNikki(m_year, m_month);
    for (auto it = pages.begin(); it != pages.end(); ++it)
        grdNikki->setTextMatrix(it.key(), 0, it.value() + tail);
}

// Puts the open editors over their days again: day 5 lies at schedule row 13 and diary row 5. A
// day of 0 means that the editor is not in use, and it is left alone.
void frmCalKojin::placeEditors()
{
    if (m_yoteiEditDay > 0) {
        const int r = 3 * m_yoteiEditDay - 2;
        txtYotei->setGeometry(grdYotei->columnViewportPosition(1), grdYotei->rowViewportPosition(r),
                              3705 / kKojinTwips, kDayTwips / kKojinTwips);
    }
    if (m_nikkiEditDay > 0) {
        txtNikki->setGeometry(0, grdNikki->rowViewportPosition(m_nikkiEditDay),
                              grdNikki->viewport()->width(), kDayTwips / kKojinTwips);
    }
}

// Stores the diary editor, then the schedule editor, before opening the clicked day. Each failed
// save returns at once, leaving the unsaved text in its box instead of loading another over it.
void frmCalKojin::yoteiClicked()
{
    if (!SubWriteNikki(true)) return;
    txtNikki->hide();
    if (!SubWriteYotei(true)) return;
    const int r = grdYotei->Row();
    m_filling = true;
    txtYotei->clear();
    if (r > 0) {
        // The three rows of a day lead to the same number: rows 13, 14 and 15 give (r - 1) / 3 + 1
        // = 5.
        const int day = (r - 1) / 3 + 1;
        // The text is read from the store, because the cells hold only its first three lines,
        // already broken to the column width.
        txtYotei->setPlainText(FncGetYotei(m_year, m_month, day));
        m_yoteiEditDay = day;
        placeEditors();
        txtYotei->show();
        txtYotei->setFocus();
    } else {
        // A click on the heading just closes the editor; its day was already reset to 0 by the
        // save above.
        txtYotei->hide();
    }
    m_filling = false;
    // The text now equals what is stored, so nothing is written unless the user types.
    m_yoteiChg = false;
}

// The counterpart of yoteiClicked, with the schedule stored first. Here the row is the day itself.
void frmCalKojin::nikkiClicked()
{
    if (!SubWriteYotei(true)) return;
    txtYotei->hide();
    if (!SubWriteNikki(true)) return;
    const int r = grdNikki->Row();
    m_filling = true;
    txtNikki->clear();
    if (r > 0 && r <= m_monthDays) {
        // Taken from the store and not from the cell, whose text carries the display tail. A day
        // without a page gives an empty text.
        txtNikki->setPlainText(FncMonthNikki(m_year, m_month).value(r));
        m_nikkiEditDay = r;
        placeEditors();
        txtNikki->show();
        txtNikki->setFocus();
    } else {
        txtNikki->hide();
    }
    m_filling = false;
    m_nikkiChg = false;
}

// Drops whatever the editors hold, so it may be called only once SubWriteData has succeeded, as
// closeEvent and moveMonth do.
void frmCalKojin::hideEditors()
{
    txtYotei->hide();
    txtNikki->hide();
    m_yoteiEditDay = 0;
    m_nikkiEditDay = 0;
    m_yoteiChg = false;
    m_nikkiChg = false;
}

void frmCalKojin::moveMonth(int button)
{
    // Must come before the move: the saves use m_year and m_month, which FncMoveMonth changes, and
    // a late save would put the text in the wrong month.
    if (!SubWriteData()) return;
    QString refusal;
    const int oldYear = m_year;
    if (!FncMoveMonth(button, m_year, m_month, refusal)) {
        hideEditors();
        common::basModalShow::FncMsgBox(refusal);
        return;
    }
    m_monthDays = FncMonthDays(m_year, m_month);
    // The diary is opened for a member and a year, so going from December to January needs it
    // opened again before the new month is read.
    if (m_year != oldYear) FncOpenMemberDiary(m_kazokuCd, m_year);
    hideEditors();
    SubDispMonth();
}

// Stores both editors before the command runs and gives the command up if one fails. The cells are
// rewritten as well, because the print takes its text from them.
void frmCalKojin::toolClicked(int index)
{
    if (!SubWriteYotei(true)) return;
    txtYotei->hide();
    if (!SubWriteNikki(true)) return;
    txtNikki->hide();
    switch (index) {
        case 0: {
            if (!common::basPrint3::FncPrinterCheck(false)) return;
            auto* dlg = new common::cards::frmPrint(this);
            dlg->setObjectName(QStringLiteral("frmPrint"));
            dlg->setAttribute(Qt::WA_DeleteOnClose);
            dlg->ProTitle(m_kazokuNm + QStringLiteral("　さんの予定を印刷します。"));
            dlg->ProPrintMukiFlg(1);
            dlg->SubSetForm(this);
            dlg->show();
            return;
        }
        case 1:
            if (QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmYotei"), window()))
                w->show();
            return;
        case 2:
            if (QWidget* w =
                    common::WindowRegistry::Create(QStringLiteral("frmAddTopics"), window())) {
                // The first of the month as days from 30 December 1899, the form the notices
                // window expects: January 2024 gives 45292.
                w->setProperty("SyokiDate", QDate(1899, 12, 30).daysTo(QDate(m_year, m_month, 1)));
                w->show();
            }
            return;
        case 3:
            common::basApiOld::SubShowHelp(this);
            return;
        case 4:
            // When the view stands alone, window() is the view itself, and only the close below
            // applies.
            if (QWidget* main = window(); main && main != this) main->close();
            close();
            return;
        default:
            return;
    }
}

// Takes the cell texts below the headings. yoteiLines holds three entries per day, day 5 being
// entries 12 to 14, and nikki holds one. A schedule is therefore printed as far as its three lines
// on screen.
KojinPrintData frmCalKojin::printData() const
{
    KojinPrintData d;
    d.year = m_year;
    d.month = m_month;
    d.yearCaption = lblDate[0]->text();
    d.monthCaption = lblDate[1]->text();
    d.nameCaption = lblKazokuNm->text();
    for (int r = 1; r < grdYotei->Rows(); ++r) d.yoteiLines << grdYotei->TextMatrix(r, 1);
    for (int r = 1; r < grdNikki->Rows(); ++r) d.nikki << grdNikki->TextMatrix(r, 0);
    return d;
}

// Printing works on a copy made beforehand, so later edits or a change of month do not reach it.
// The callback borrows the copy, which ends with this call.
bool frmCalKojin::FncPrStart(int16_t /*pShoriNo*/)
{
    const auto data = printData();
    return FncPrintOnTarget([&data](common::clsPrint& pr, const PrintCancelled& cancelled) {
        return FncPrintKojin(pr, data, cancelled);
    });
}

}  // namespace dailylog::personal
