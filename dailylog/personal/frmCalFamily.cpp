/*
 * Shows one month of schedules, a column per family member, beside a column with the shared
 * calendar's memos, stickers and weather. SubDispMonth drives the drawing: SubSetGrid sizes both
 * grids and loads the members, SubDispSeal and SubDispYotei fill them, and SubSetScroll sets the
 * scroll range. Both grids give a day three rows, but grdYotei has one more heading row, so day d
 * starts at row 3d-2 in grdCal and 3d-1 in grdYotei. Hovering over a member column places the
 * input button and remembers that member, whom openMember opens in frmCalKojin after the password
 * check. Printing works from the copy printData makes.
 */
#include "dailylog/personal/frmCalFamily.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/cards/frmPassword.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/ui/SubToolButton.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/personal/CalDecor.h"
#include "dailylog/personal/FillParent.h"
#include "dailylog/personal/basCalFamily.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::personal {

using platform::flexgrid::FlexGrid;

namespace {
constexpr int kTwips = 15;  // twips per pixel

// An empty path or a picture that does not load leaves the white square with its black frame, so
// the heading still gets a box of the usual size.
QPixmap framedIcon(const QString& path)
{
    QPixmap box(21, 21);
    box.fill(Qt::white);
    QPainter p(&box);
    QPixmap icon(path);
    if (!path.isEmpty() && !icon.isNull()) p.drawPixmap(box.rect(), icon);
    p.setPen(Qt::black);
    // Qt's outline reaches one pixel past the given width and height, so 20 by 20 puts the frame
    // on the outermost pixels of the 21 pixel box.
    p.drawRect(0, 0, box.width() - 1, box.height() - 1);
    return box;
}
// The floating input button: a pencil and "入力" on a raised orange plate, or the plate sunk
// one pixel while it is pressed.
QPixmap FncInputPicture(const QSize& size, bool pressed)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the one pixel pen on whole pixels. Taking 1.5 off the size leaves room
    // for the shift of the pressed state: at 62 pixels the plate spans 0.5 to 61, and 1.5 to 62
    // when sunk.
    const QRectF plate = QRectF(0.5, 0.5, size.width() - 1.5, size.height() - 1.5)
                             .translated(pressed ? 1 : 0, pressed ? 1 : 0);
    p.setPen(QPen(pressed ? QColor(140, 70, 0) : QColor(190, 100, 10), 1));
    p.setBrush(pressed ? QColor(240, 150, 50) : QColor(255, 190, 90));
    p.drawRoundedRect(plate, 3, 3);
    if (!pressed) {
        p.setPen(QColor(255, 235, 200));
        p.drawLine(plate.topLeft() + QPointF(3, 1), plate.topRight() + QPointF(-3, 1));
    }
    // The pencil.
    const double h = plate.height();
    // The pencil's corners are multiples of the plate height from this tip, so the drawing scales
    // with the button.
    const QPointF tip(plate.left() + 4, plate.bottom() - 3);
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(250, 220, 80));
    p.drawPolygon(QPolygonF({tip, tip + QPointF(h * 0.55, -h * 0.55),
                             tip + QPointF(h * 0.75, -h * 0.38), tip + QPointF(h * 0.2, h * 0.1)}));
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    // The letters follow the plate height but never fall below 8 pixels: a button 17 pixels high
    // has a plate of 15.5, which gives 15 - 5 = 10.
    f.setPixelSize(std::max(8, int(h) - 5));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(60, 30, 0));
    // The text is centred in what is left beside the pencil: with a plate height of 15.5 the first
    // 12.4 pixels are kept free.
    p.drawText(plate.adjusted(h * 0.8, 0, 0, 0), Qt::AlignCenter, QStringLiteral("入力"));
    return pm;
}

}  // namespace

// Builds the widgets and wires the signals, but reads no schedule yet: the month is loaded by the
// first showEvent, so a caller can still set ProYear and ProMonth between construction and show.
frmCalFamily::frmCalFamily(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCalFamily"));
    setWindowTitle(QStringLiteral("個人の予定"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    // The menus run the tool strip's commands (print, schedule list, notices, help, end).
    SubAddCalMenus(this, root, imgToolIcon);

    // The connections below dereference the five buttons, so the strip has to exist before them.
    auto* strip = FncCalToolStrip(this, imgToolIcon);
    root->addWidget(strip);
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmCalFamily::SubPrintShow);
    connect(imgToolIcon[1], &QToolButton::clicked, this,
            [this] { openByName(QStringLiteral("frmYotei")); });
    connect(imgToolIcon[2], &QToolButton::clicked, this, [this] {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmAddTopics"), window());
        if (!w) return;
        // The notices start at the month shown here.
        w->setProperty("SyokiDate", QDate(1899, 12, 30).daysTo(QDate(m_year, m_month, 1)));
        w->show();
    });
    connect(imgToolIcon[3], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[4], &QToolButton::clicked, this, [this] {
        // Inside the main window, window() is that window and the command ends it as well;
        // standing alone, window() is this view itself and the test avoids closing it twice.
        if (QWidget* main = window(); main && main != this) main->close();
        close();
    });

    QHBoxLayout* nav =
        FncMonthRow(this, cmdChgDate, lblDate, [this](int button) { moveMonth(button); });
    // The sub-tool area stands at 7980 twips, where the design puts it, whatever the width.
    nav->setSpacing(0);
    // In pixels this is 532 - 158 = 374; the part subtracted is the width already taken up to the
    // end of the month row.
    nav->addSpacing(7980 / kTwips - (2130 + 250) / kTwips);
    std::array<common::ui::SubToolButton*, 2> subTools{};
    nav->addWidget(FncSubToolArea(
        this, {QStringLiteral("imgSubToolIconT_0"), QStringLiteral("imgSubToolIconF_1")},
        subTools));
    imgSubToolIconT = subTools[0];
    imgSubToolIconF = subTools[1];
    // This view's own button stands pressed and does nothing.
    subTools[1]->setFixedDown(true);
    nav->addStretch();
    root->addLayout(nav);
    connect(imgSubToolIconT, &QPushButton::clicked, this, [this] {
        // The family calendar comes back as it was left.
        if (QWidget* cal = NikkaWindows().Item(QStringLiteral("frmCalender"))) cal->show();
        close();
    });

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    // The grids keep 200 twips from the window's foot and right edge.
    body->setContentsMargins(0, 0, 200 / kTwips, 200 / kTwips);
    grdCal = new FlexGrid(this);
    grdCal->setObjectName(QStringLiteral("grdCal"));
    grdCal->setFixedWidth(1740 / kTwips);
    // This grid has no scroll bars and takes no focus because its top row is set from scrVer and
    // from grdYotei; scrolled by itself it would show other days than the schedules beside it.
    grdCal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCal->setFocusPolicy(Qt::NoFocus);
    grdYotei = new FlexGrid(this);
    grdYotei->setObjectName(QStringLiteral("grdYotei"));
    grdYotei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, Qt reports mouse moves only while a button is held, and the input button
    // would not follow the pointer.
    grdYotei->viewport()->setMouseTracking(true);
    scrVer = new QScrollBar(Qt::Vertical, this);
    scrVer->setObjectName(QStringLiteral("scrVer"));
    body->addWidget(grdCal);
    body->addWidget(grdYotei, 1);
    body->addWidget(scrVer);
    root->addLayout(body, 1);

    // The numbers match the layout made in SubSetGrid: day rows begin at 1 here and at 2 in
    // grdYotei, with three rows to a day. They must change together with it.
    SubAttachDayRules(grdCal, 1, 3, false);
    SubAttachDayRules(grdYotei, 2, 3, false);

    // As a child of the viewport the button takes the grid's own column positions as its
    // coordinates, which placeInput relies on.
    imgCmdInput = new QPushButton(grdYotei->viewport());
    imgCmdInput->setObjectName(QStringLiteral("imgCmdInput_0"));
    imgCmdInput->setFixedSize(930 / kTwips, 255 / kTwips);
    imgCmdInput->setToolTip(QStringLiteral("入力"));
    imgCmdInput->setAccessibleName(QStringLiteral("入力"));
    // The button is its picture: raised while up, sunk while pressed.
    imgCmdInput->setFlat(true);
    imgCmdInput->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    imgCmdInput->setIconSize(imgCmdInput->size());
    imgCmdInput->setIcon(QIcon(FncInputPicture(imgCmdInput->size(), false)));
    connect(imgCmdInput, &QPushButton::pressed, this,
            [this] { imgCmdInput->setIcon(QIcon(FncInputPicture(imgCmdInput->size(), true))); });
    connect(imgCmdInput, &QPushButton::released, this,
            [this] { imgCmdInput->setIcon(QIcon(FncInputPicture(imgCmdInput->size(), false))); });
    imgCmdInput->hide();
    connect(imgCmdInput, &QPushButton::clicked, this, &frmCalFamily::openMember);

    // The bar counts days from zero. Value 4 puts day 5 on top: row 14 in grdYotei, below two
    // heading rows, and row 13 in grdCal, below one.
    connect(scrVer, &QScrollBar::valueChanged, this, [this](int v) {
        grdYotei->setTopRowNow(v * 3 + 2);
        grdCal->setTopRowNow(v * 3 + 1);
    });
    // Covers scrolling that starts in the schedule grid itself. The calendar column follows one
    // row behind because it has one heading row fewer; the button is hidden until the next mouse
    // move places it again.
    connect(grdYotei->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        grdCal->setTopRow(grdYotei->TopRow() - 1);
        imgCmdInput->hide();
    });
    connect(grdYotei, &FlexGrid::MouseMove, this,
            [this](int, int, double, double) { placeInput(grdYotei->MouseCol()); });
    // Keeps a dragged column between 1000 twips and the visible width, then wraps that member's
    // texts anew, since the line breaks depend on the width. A column dragged to 600 twips springs
    // back to 1000. Row resizes and columns without a member are ignored.
    connect(grdYotei, &FlexGrid::AfterUserResize, this, [this](int row, int col) {
        if (row != -1 || col < 1 || col > m_members.size()) return;
        const int gridTwips = grdYotei->viewport()->width() * kTwips;
        const int w = grdYotei->ColWidth(col);
        if (w < 1000) grdYotei->setColWidth(col, 1000);
        if (w > gridTwips) grdYotei->setColWidth(col, gridTwips);
        SubDispYotei(col);
    });
    // A sideways scroll moves the columns away from under the button, so it is hidden rather than
    // left over another member.
    connect(grdYotei->horizontalScrollBar(), &QScrollBar::valueChanged, imgCmdInput,
            &QWidget::hide);

    const QDate today = QDate::currentDate();
    m_year = today.year();
    m_month = today.month();
    m_monthDays = FncMonthDays(m_year, m_month);
    resize(10500 / kTwips, 6800 / kTwips);
    // Opened inside the main window, the view follows its area; alone, it keeps this size.
    new FillParent(this);
}

// Takes the view out of the dialog list if it is destroyed without having been closed. The
// comparison with this keeps it from removing another window registered under the same name.
frmCalFamily::~frmCalFamily()
{
    if (!m_closed && NikkaDialogs().Item(objectName()) == this) NikkaDialogs().Remove(objectName());
}

// Looks through the application's widgets for one of this type, including hidden ones. The parent
// counts only when a new view has to be made; a view that is found keeps its old parent.
frmCalFamily* frmCalFamily::instance(QWidget* parent)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<frmCalFamily*>(w)) return found;
    return new frmCalFamily(parent);
}

// Loads the month once per opening. Being hidden and shown again leaves m_opened set and skips the
// reload; closeEvent clears it, so the next opening reads the data afresh.
void frmCalFamily::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_opened) return;
    m_opened = true;
    m_closed = false;
    NikkaDialogs().Add(this);
    SubDispMonth();
    // Starts at today's day of the month, whichever month is shown: on the 20th the value is 19,
    // or the maximum if that is lower. SubDispMonth must run first, as it sets the maximum.
    scrVer->setValue(qMin(QDate::currentDate().day() - 1, scrVer->maximum()));
}

// Drops the schedule texts and leaves the dialog list. m_closed keeps a second close, or the
// destructor, from removing the name again.
void frmCalFamily::closeEvent(QCloseEvent* event)
{
    m_yoteiText.clear();
    if (!m_closed) NikkaDialogs().Remove(objectName());
    m_closed = true;
    m_opened = false;
    QWidget::closeEvent(event);
}

// A new height changes how many whole days fit, so the range of scrVer is worked out again.
void frmCalFamily::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SubSetScroll();
}

void frmCalFamily::openByName(const QString& form)
{
    if (QWidget* w = common::WindowRegistry::Create(form, window())) w->show();
}

// The order matters. SubSetGrid clears both grids and sets m_members and m_monthDays, which the
// two filling steps use, and SubSetScroll needs the day count of the new month. Redrawing is off
// meanwhile so that half-filled grids are not painted.
void frmCalFamily::SubDispMonth()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grdCal->setRedraw(false);
    grdYotei->setRedraw(false);
    SubShowMonthCaptions(lblDate, m_year, m_month);
    SubSetGrid();
    SubDispSeal();
    SubDispYotei(0);
    grdCal->setRedraw(true);
    grdYotei->setRedraw(true);
    SubSetScroll();
    QApplication::restoreOverrideCursor();
}

// Shares the visible width among up to six members; with more, the columns keep the width for six
// and the grid scrolls sideways. At 600 pixels, or 9000 twips, three members get 3000 - 15 = 2985
// twips and eight get 1500 - 15 = 1485. No members gives 0, which also avoids dividing by zero.
int frmCalFamily::memberColumnWidth() const
{
    const int count = int(m_members.size());
    if (count == 0) return 0;
    const int gridTwips = grdYotei->viewport()->width() * kTwips;
    const int w = gridTwips / (count > 6 ? 6 : count);
    return qMax(kTwips, w - kTwips);
}

// Lays out both grids for the month and reloads the members. A month of 31 days needs 94 rows in
// grdCal and 95 in grdYotei. The one heading of 700 twips equals the two of 350, and day rows are
// 300 in both, which keeps the days level side by side.
void frmCalFamily::SubSetGrid()
{
    m_monthDays = FncMonthDays(m_year, m_month);
    const int days = m_monthDays;

    grdCal->Clear();
    grdCal->setCols(7);
    grdCal->setRows(3 * days + 1);
    grdCal->setFixedRows(1);
    grdCal->setFixedCols(1);
    const int widths[] = {500, 90, 315, 90, 315, 90, 315};
    for (int c = 0; c < 7; ++c) grdCal->setColWidth(c, widths[c]);
    grdCal->setRowHeight(0, 700);
    for (int r = 1; r < grdCal->Rows(); ++r) grdCal->setRowHeight(r, 300);
    // Pictures are taken out cell by cell, so that a sticker of the month shown before cannot
    // remain on a day that has none.
    for (int r = 0; r < grdCal->Rows(); ++r)
        for (int c = 0; c < 7; ++c)
            grdCal->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, QVariant());
    grdCal->setMergeCells(1);
    grdCal->setMergeCol(0, true);
    SubFillDayColumn(grdCal, m_year, m_month, days, true);
    // The same text goes into six neighbouring cells because merging joins cells with equal
    // contents; the row then reads as one heading.
    for (int c = 1; c < 7; ++c) grdCal->setTextMatrix(0, c, QStringLiteral("みんなの予定"));
    grdCal->setMergeRow(0, true);
    QFont heading(QStringLiteral("ＭＳ Ｐゴシック"));
    heading.setPointSizeF(9);
    heading.setBold(true);
    for (int c = 1; c < 7; ++c) grdCal->setCellFont(0, c, heading);

    // The list is emptied first, so a missing hook or a failed read leaves no members instead of
    // old ones. grdYotei then has just its hidden column, and SubDispYotei stops early.
    m_members.clear();
    QList<KazokuMember> all;
    if (nikkaHooks().familyRead && nikkaHooks().familyRead(nikka().ComFolder(), all) > 0)
        m_members = all;
    const int count = int(m_members.size());
    grdYotei->Clear();
    // The hidden column 0 makes the numbering match: member k stands in column k and in m_members
    // at k - 1.
    grdYotei->setCols(count + 1);
    grdYotei->setRows(3 * days + 2);
    grdYotei->setFixedRows(2);
    grdYotei->setFixedCols(0);
    grdYotei->setColWidth(0, 0);
    grdYotei->setColHidden(0, true);
    const int colWidth = memberColumnWidth();
    QFont bold = font();
    bold.setBold(true);
    for (int k = 1; k <= count; ++k) {
        const KazokuMember& m = m_members[k - 1];
        grdYotei->setColWidth(k, colWidth);
        // The name alone: with the line break after it the one-line heading would show it
        // shortened, as if the name went on.
        grdYotei->setTextMatrix(0, k, m.KazokuNm);
        grdYotei->setCellFont(0, k, bold);
        grdYotei->setCellAlignment(0, k, int(Qt::AlignLeft | Qt::AlignBottom));
        grdYotei->setCellAlignment(1, k, int(Qt::AlignHCenter | Qt::AlignBottom));
        grdYotei->setCell(platform::flexgrid::flexcpPicture, 0, k, 0, k,
                          m.IconCd > 0 ? QVariant(framedIcon(basMDBFamily::FncSealPicturePath(
                                             nikka().ComFolder(), m.IconCd)))
                                       : QVariant());
    }
    grdYotei->setRowHeight(0, 350);
    grdYotei->setRowHeight(1, 350);
    for (int r = 2; r < grdYotei->Rows(); ++r) grdYotei->setRowHeight(r, 300);
    for (int k = 1; k <= count; ++k)
        grdYotei->setColAlignment(k, int(Qt::AlignLeft | Qt::AlignVCenter));
}

// Writes a memo into the first row of a day when row is 1, otherwise into the third: for day 5
// these are rows 13 and 15, while row 14 between them holds the stickers. Columns 1 to 4 get the
// same text, and printData reads it back from column 1.
void frmCalFamily::SubDrawMemo(const QString& text, int day, int row)
{
    const QString cut = basCalMonth::FncFitMemo(text, 0);
    const int r = 3 * day - (row == 1 ? 2 : 0);
    for (int c = 1; c <= 4; ++c) grdCal->setTextMatrix(r, c, cut);
}

// Fills the shared calendar column and collects in m_printDays the picture paths for the print.
// Without an open calendar database it returns before drawing.
void frmCalFamily::SubDispSeal()
{
    const NikkaState& s = nikka();
    if (!s.DbCalender) return;
    const basCalMonth::CalMonthData month = basCalMonth::FncReadMonth(m_year, m_month);
    m_printDays.clear();
    // One blank record per day has to exist before put runs, because put writes by index.
    for (int d = 0; d < m_monthDays; ++d) m_printDays << FamilyPrintDay();
    // Shows a picture and notes its path for the print. The day comes from the row: 14 and 15 both
    // give index 4, day 5. Column 6 of a day's third row is the weather; otherwise columns 2, 4
    // and 6 are stickers 0, 1 and 2. The path is noted after the picture has loaded, so the print
    // names the same pictures as the screen.
    auto put = [this](int row, int col, const QString& path) {
        if (path.trimmed().isEmpty()) return;
        const QPixmap pic(path);
        if (pic.isNull()) return;  // a picture that cannot be shown leaves its cell empty
        FamilyPrintDay& day = m_printDays[(row - 1) / 3];
        if (col == 6 && row % 3 == 0)
            day.weather = path;
        else
            day.stickers[size_t(col / 2 - 1)] = path;
        grdCal->setCell(
            platform::flexgrid::flexcpPicture, row, col, row, col,
            pic.scaled(315 / kTwips, 300 / kTwips, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    for (int d = 1; d <= m_monthDays; ++d) {
        const basCalMonth::CalDay& day = month.days[size_t(d)];
        // Slot 1 is looked up in the weather lists, slots 2 to 4 below in the sticker lists. A
        // code of 0 means that nothing was set.
        if (day.seal[1] != 0)
            put(3 * d, 6,
                basMDBCalender::FncGetSealNm(s.TenkiCdList, s.TenkiPathList, day.seal[1]));
        SubDrawMemo(day.memo[1], d, 1);
        for (int slot = 2; slot <= 4; ++slot) {
            if (day.seal[size_t(slot)] == 0) continue;
            put(3 * d - 1, 2 * (slot - 1),
                basMDBCalender::FncGetSealNm(s.SealCdList, s.SealPathList, day.seal[size_t(slot)]));
        }
        bool red = false;
        const QString third = basCalMonth::FncThirdLine(month, d, s.CalDispKoumoku, red);
        SubDrawMemo(third, d, 3);
        // Black is set explicitly as well, so a day that is not red cannot keep the colour of an
        // earlier month.
        for (int c = 1; c <= 4; ++c)
            grdCal->setCellForeColor(3 * d, c, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
}

// Column 0 reads every member and rebuilds m_yoteiText; a member's column number refreshes that
// column alone, as after a resize, and leaves the other texts as they are.
void frmCalFamily::SubDispYotei(int column)
{
    const int count = int(m_members.size());
    if (column == 0) {
        // An empty string for each day and member comes first, because the loop below assigns by
        // index.
        m_yoteiText.clear();
        for (int d = 0; d < m_monthDays; ++d) {
            QStringList row;
            for (int k = 0; k < count; ++k) row << QString();
            m_yoteiText << row;
        }
    }
    if (count == 0) return;
    const QFont font = FncYoteiFont();
    for (int k = 1; k <= count; ++k) {
        if (column != 0 && k != column) continue;
        for (int d = 0; d < m_monthDays && d < m_yoteiText.size(); ++d)
            m_yoteiText[d][k - 1].clear();
        for (int r = 2; r < grdYotei->Rows(); ++r) grdYotei->setTextMatrix(r, k, QString());
        const QStringList texts = FncReadMemberYotei(m_members[k - 1].KazokuCd, m_year, m_month);
        const int widthPx = grdYotei->ColWidth(k) / kTwips;
        for (int d = 1; d <= texts.size() && d <= m_monthDays; ++d) {
            const QString& text = texts[d - 1];
            if (text.isEmpty()) continue;
            const QStringList lines = FncWrapLines(text, font, widthPx);
            // The cells show at most three wrapped lines: a text of five lines on day 5 puts the
            // first three in rows 14 to 16. The whole text goes into m_yoteiText, from which the
            // print takes it.
            for (int i = 0; i < 3; ++i)
                grdYotei->setTextMatrix(3 * d - 1 + i, k, i < lines.size() ? lines[i] : QString());
            m_yoteiText[d - 1][k - 1] = text;
        }
    }
}

// Sets the last day that can stand on top. A viewport of 400 pixels is 6000 twips; less the 700 of
// headings, 5300 / 900 leaves five whole days, so a month of 30 gets the maximum 25 and ends with
// days 26 to 30. A day cut off at the foot is not counted.
void frmCalFamily::SubSetScroll()
{
    // resizeEvent also leads here, and the grid pointer is null until the constructor has made the
    // grid.
    if (!grdYotei) return;
    const int visibleTwips = (grdYotei->viewport()->height()) * kTwips - 700;
    const int wholeDays = qMax(0, visibleTwips / 900);
    scrVer->setMaximum(qMax(0, m_monthDays - wholeDays));
}

// Centres the button in the column's second heading row and makes that member the chosen one. A
// column at 200, 150 wide, puts the 62 pixel button at 200 + 44 = 244. openMember and FncPassCheck
// use the values stored here, not the pointer's position.
void frmCalFamily::placeInput(int col)
{
    if (m_members.isEmpty() || col < 1 || col > m_members.size()) return;
    const int x = grdYotei->columnViewportPosition(col);
    const int w = grdYotei->columnWidth(col);
    imgCmdInput->move(x + (w - imgCmdInput->width()) / 2, 390 / kTwips);
    imgCmdInput->show();
    imgCmdInput->raise();
    const KazokuMember& m = m_members[col - 1];
    m_selKazokuCd = m.KazokuCd;
    m_selKazokuNm = m.KazokuNm;
    m_selIconCd = m.IconCd;
}

// A flag other than 1 means no password is asked. Otherwise the modal dialog gets the stored
// entry, and a result other than 1, such as a cancel, refuses. SubUpgradeNikkiPass runs after an
// accepted password only.
bool frmCalFamily::FncPassCheck()
{
    const basNikkaNikki::NikkiPass pass = basNikkaNikki::SubGetNikkiPass(3, m_selKazokuCd);
    if (pass.PassWordFlg != 1) return true;
    common::cards::frmPassword dlg(this);
    dlg.setObjectName(QStringLiteral("frmPassword"));
    dlg.ProEditType(0);
    dlg.ProPassWord(pass.PassWord);
    dlg.ProPassWordFlg(pass.PassWordFlg);
    dlg.ProWindowTitle(QStringLiteral("日記"));
    dlg.ProLabelTitle(m_selKazokuNm);
    dlg.exec();
    if (dlg.result() != 1) return false;
    basNikkaNikki::SubUpgradeNikkiPass(pass.NikkiSeqCd);
    return true;
}

void frmCalFamily::openMember()
{
    // Code 0 means that no member column has been hovered over yet.
    if (m_selKazokuCd == 0 || !FncPassCheck()) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCalKojin"), parentWidget());
    if (!w) return;
    // The properties must be set before show, because the member calendar's showEvent reads the
    // member and the month from them and does not read them again while it stays open.
    w->setProperty("ProKazokuNm", m_selKazokuNm);
    w->setProperty("ProKazokuCd", m_selKazokuCd);
    w->setProperty("ProIconCd", QString::number(m_selIconCd));
    w->setProperty("ProYear", m_year);
    w->setProperty("ProMonth", m_month);
    w->setProperty("ProMonthDays", m_monthDays);
    w->show();
    close();
}

// FncMoveMonth changes m_year and m_month in place. On a refusal its message is shown and the
// grids are not redrawn.
void frmCalFamily::moveMonth(int button)
{
    QString refusal;
    if (!FncMoveMonth(button, m_year, m_month, refusal)) {
        common::basModalShow::FncMsgBox(refusal);
        return;
    }
    m_monthDays = FncMonthDays(m_year, m_month);
    SubDispMonth();
}

// The dialog is not modal: it outlives this call and deletes itself when closed, hence the
// allocation with new. SubSetForm hands it this view as the print owner, whose FncPrStart does the
// printing.
void frmCalFamily::SubPrintShow()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    auto* dlg = new common::cards::frmPrint(this);
    dlg->setObjectName(QStringLiteral("frmPrint"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ProTitle(QString::number(m_year) + QStringLiteral("年") + QString::number(m_month) +
                  QStringLiteral("月の家族カレンダーを印刷します。"));
    dlg->ProPrintMukiFlg(0);
    dlg->SubSetForm(this);
    dlg->show();
}

// Copies what the view shows. Captions, names and memos come from the labels and cells, so memos
// are cut as on screen; schedules come whole from m_yoteiText.
FamilyPrintData frmCalFamily::printData() const
{
    FamilyPrintData d;
    d.year = m_year;
    d.month = m_month;
    d.yearCaption = lblDate[0]->text();
    d.monthCaption = lblDate[1]->text();
    d.calHeading = grdCal->TextMatrix(0, 1);
    // The printed heading keeps the line under the name.
    for (int k = 1; k <= m_members.size(); ++k)
        d.members << grdYotei->TextMatrix(0, k) + QStringLiteral("\r\n");
    for (int day = 1; day <= m_monthDays; ++day) {
        // value gives a blank record when m_printDays is shorter than the month, as when no
        // calendar database was open.
        FamilyPrintDay p = m_printDays.value(day - 1);
        p.memo = grdCal->TextMatrix(3 * day - 2, 1);
        p.memo2 = grdCal->TextMatrix(3 * day, 1);
        d.days << p;
    }
    d.yoteiText = m_yoteiText;
    return d;
}

// The data is copied once before printing, so pages cannot mix two months. The callback holds it
// by reference and must not be kept beyond this call.
bool frmCalFamily::FncPrStart(int16_t /*pShoriNo*/)
{
    const auto data = printData();
    return FncPrintOnTarget([&data](common::clsPrint& pr, const PrintCancelled& cancelled) {
        return FncPrintFamily(pr, data, cancelled);
    });
}

}  // namespace dailylog::personal
