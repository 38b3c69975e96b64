/*
 * Shows one month as a six-week grid of day cells with memos and small pictures, beside a panel
 * for moving between months and a palette of pictures to drag. The month on show lives in m_month:
 * navigation sets its year and month, SubCalRedraw reads the rest and paints it, and MemoRedraw
 * and SubKinenRedraw change parts of it in place. Mouse and drag events of the grid, the bin and
 * the palette pass through one event filter. The constructor opens database 201, and closeEvent
 * closes it and empties the picture lists shared through nikka(); hiding the view releases
 * neither.
 */
#include "dailylog/calendar/frmCalender.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>

#include "common/cards/CardsState.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SubToolButton.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/DrawDateTarget.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/calendar/frmCalMemo.h"
#include "dailylog/calendar/frmCalSet.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "platform/dataroot/DataPicture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {

using platform::flexgrid::FlexGrid;

namespace {

const QColor kGreyText(128, 128, 128);
const QColor kGreyBack(192, 192, 192);
const QColor kKinenBack(192, 255, 255);
// Six weeks of three rows, seven days of five columns. In a day's block the first row holds the
// number and a memo, the second row three seals in columns 0, 2 and 4, and the third row a line of
// text in columns 0 to 3 with the tenki picture in column 4. The divisions by 3 and 5 below rest
// on this shape, so neither count can change alone.
constexpr int kRows = 18;
constexpr int kCols = 35;

// Counts days from 30 December 1899: 1 January 1900 gives 2, and 1 January 2000 gives 36526.
int32_t serialOf(const QDate& date) { return int32_t(QDate(1899, 12, 30).daysTo(date)); }

}  // namespace

// Builds the widgets first and loads data last, because the final redraw needs the grid, the
// labels and the picture lists in place.
frmCalender::frmCalender(QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(QStringLiteral("frmCalender"));
    setWindowTitle(QStringLiteral("日課（カレンダー）"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The tools come before the menus: buildMenus connects its entries to the icons that
    // buildTools stores in imgToolIcon.
    buildTools();
    buildMenus(root);
    root->addWidget(picTool);

    auto* body = new QHBoxLayout;
    grdCal = new FlexGrid(this);
    grdCal->setObjectName(QStringLiteral("grdCal"));
    grdCal->setRows(kRows);
    grdCal->setCols(kCols);
    grdCal->setFixedRows(0);
    grdCal->setFixedCols(0);
    // Drags and mouse events over a scrolling view arrive at its viewport, so drops are accepted
    // and the filter installed there and not on the grid itself.
    grdCal->viewport()->setAcceptDrops(true);
    grdCal->viewport()->installEventFilter(this);
    grdCal->viewport()->setMouseTracking(true);
    // The weekday names head the seven columns of days, Sunday first, each as wide as its days.
    imgYoubi = new QWidget(this);
    imgYoubi->setObjectName(QStringLiteral("imgYoubi"));
    imgYoubi->setAutoFillBackground(true);
    {
        QPalette white = imgYoubi->palette();
        white.setColor(QPalette::Window, Qt::white);
        imgYoubi->setPalette(white);
    }
    auto* youbiRow = new QHBoxLayout(imgYoubi);
    youbiRow->setContentsMargins(0, 0, 0, 0);
    youbiRow->setSpacing(0);
    const char* const youbi[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int d = 0; d < 7; ++d) {
        auto* name = new QLabel(QString::fromUtf8(youbi[d]), imgYoubi);
        name->setObjectName(QStringLiteral("lblYoubi_%1").arg(d));
        name->setAlignment(Qt::AlignCenter);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        QPalette pal = name->palette();
        pal.setColor(QPalette::WindowText, d == 0   ? QColor(Qt::red)
                                           : d == 6 ? QColor(Qt::blue)
                                                    : QColor(Qt::black));
        name->setPalette(pal);
        lblYoubi[size_t(d)] = name;
        youbiRow->addWidget(name);
    }
    youbiRow->addStretch(1);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(0);
    gridColumn->addWidget(imgYoubi);
    gridColumn->addWidget(grdCal, 1);
    body->addLayout(gridColumn, 1);

    // The bin is a child of the viewport, lying over the last day cell. A drag above it is
    // delivered to the label and not to the grid, hence its own drop setting and event filter.
    picGomiBako = new QLabel(grdCal->viewport());
    picGomiBako->setObjectName(QStringLiteral("picGomiBako"));
    picGomiBako->setAlignment(Qt::AlignCenter);
    picGomiBako->setText(QStringLiteral("ごみ箱"));
    picGomiBako->setStyleSheet(QStringLiteral("background: rgb(192,192,192);"));
    picGomiBako->setAcceptDrops(true);
    picGomiBako->installEventFilter(this);

    auto* panel = new QVBoxLayout;
    auto* nav = new QHBoxLayout;
    // The index decides the action in cmdChgDate: 0 is a year back, 1 a month back, 2 a year on
    // and 3 a month on. The two rows built below therefore pair 0 with 2 around the year and 1
    // with 3 around the month.
    const char* const arrows[] = {"＜", "＜", "＞", "＞"};
    for (int i = 0; i < 4; ++i) {
        cmdChgDateBtn[size_t(i)] = new QPushButton(QString::fromUtf8(arrows[i]), this);
        cmdChgDateBtn[size_t(i)]->setObjectName(QStringLiteral("cmdChgDate_%1").arg(i));
        connect(cmdChgDateBtn[size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdChgDate(i); });
    }
    for (int i = 0; i < 2; ++i) {
        lblDate[size_t(i)] = new QLabel(this);
        lblDate[size_t(i)]->setObjectName(QStringLiteral("lblDate_%1").arg(i));
        lblDate[size_t(i)]->setAlignment(Qt::AlignCenter);
        // Bold figures in a single border on white.
        lblDate[size_t(i)]->setFrameShape(QFrame::Box);
        lblDate[size_t(i)]->setAutoFillBackground(true);
        QPalette white = lblDate[size_t(i)]->palette();
        white.setColor(QPalette::Window, Qt::white);
        lblDate[size_t(i)]->setPalette(white);
        QFont bold = lblDate[size_t(i)]->font();
        bold.setBold(true);
        lblDate[size_t(i)]->setFont(bold);
    }
    // The year and the month each on a row of their own, with narrow arrows: the month's seven
    // columns take the width they need and the panel makes do with the rest.
    for (QPushButton* arrow : cmdChgDateBtn) arrow->setMaximumWidth(36);
    nav->addWidget(cmdChgDateBtn[0]);
    nav->addWidget(lblDate[0], 1);
    nav->addWidget(cmdChgDateBtn[2]);
    panel->addLayout(nav);
    auto* monthNav = new QHBoxLayout;
    monthNav->addWidget(cmdChgDateBtn[1]);
    monthNav->addWidget(lblDate[1], 1);
    monthNav->addWidget(cmdChgDateBtn[3]);
    panel->addLayout(monthNav);
    auto* jumpRow = new QHBoxLayout;
    cmdDateJumpBtn = new QPushButton(QStringLiteral("JUMP"), this);
    cmdDateJumpBtn->setObjectName(QStringLiteral("cmdDateJump"));
    cmdTodayBtn = new QPushButton(QStringLiteral("今月"), this);
    cmdTodayBtn->setObjectName(QStringLiteral("cmdToday"));
    connect(cmdDateJumpBtn, &QPushButton::clicked, this, &frmCalender::cmdDateJump);
    connect(cmdTodayBtn, &QPushButton::clicked, this, &frmCalender::cmdToday);
    for (QPushButton* b : {cmdDateJumpBtn, cmdTodayBtn}) {
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
    }
    jumpRow->addWidget(cmdDateJumpBtn);
    jumpRow->addWidget(cmdTodayBtn);
    panel->addLayout(jumpRow);
    // The view switch, the sub-tool area of the calendar views: the family calendar's plate
    // (this view, standing pressed, without action) and the personal schedules' plate, which
    // sinks while held and opens the family's schedules of this month when released on it; this
    // calendar stays loaded behind them.
    picSubToolArea = new QWidget(this);
    picSubToolArea->setObjectName(QStringLiteral("picSubToolArea"));
    // 2310 x 360 twips where the column has room; on the smallest screen the column is a little
    // narrower, and the area gives way down to what its two plates need side by side.
    picSubToolArea->setFixedHeight(360 / 15);
    // 154 pixels at most and 144 at least: two plates of 69 and 6 pixels shared between the gaps.
    // SubPlaceSubTools relies on this minimum to keep the plates from overlapping.
    picSubToolArea->setMaximumWidth(2310 / 15);
    picSubToolArea->setMinimumWidth(2 * (1035 / 15) + 6);
    picSubToolArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    picSubToolArea->installEventFilter(this);
    imgSubToolIconF = new common::ui::SubToolButton(QStringLiteral("カレンダー"), picSubToolArea);
    imgSubToolIconF->setObjectName(QStringLiteral("imgSubToolIconF_0"));
    imgSubToolIconF->setFixedDown(true);
    imgSubToolIconT = new common::ui::SubToolButton(QStringLiteral("個人の予定"), picSubToolArea);
    imgSubToolIconT->setObjectName(QStringLiteral("imgSubToolIconT_1"));
    // Both plates have to exist by now, since the placing moves the two of them. The event filter
    // repeats it on each resize of the area.
    SubPlaceSubTools();
    connect(imgSubToolIconT, &QPushButton::clicked, this, [this] {
        // The other view is created under the same parent, to take this one's place. If none comes
        // back, the calendar stays visible.
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCalFamily"), parentWidget());
        if (!w) return;
        // Year, month and length are passed as properties before show(), so the new window has
        // them by the time it appears.
        w->setProperty("ProYear", m_month.year);
        w->setProperty("ProMonth", m_month.month);
        w->setProperty("ProMonthDays", m_month.monthDays);
        w->show();
        // Hidden and not closed: closeEvent does not run, so the database, the picture lists and
        // the month stay as they are until the view is shown again.
        hide();
    });
    // The switch heads the panel, above the year and the month.
    panel->insertWidget(0, picSubToolArea, 0, Qt::AlignLeft);

    auto* scroll = new QScrollArea(this);
    scrSeal = scroll;
    scroll->setObjectName(QStringLiteral("scrSeal"));
    // Created without a parent because setWidget below gives ownership to the scroll area.
    picSealArea = new QWidget;
    picSealArea->setObjectName(QStringLiteral("picSealArea"));
    sealGrid = new QGridLayout(picSealArea);
    scroll->setWidget(picSealArea);
    scroll->setWidgetResizable(true);
    panel->addWidget(scroll, 1);
    auto* sealRow = new QHBoxLayout;
    const char* const sealCaptions[] = {"編集", "追加", "削除"};
    for (int i = 0; i < 3; ++i) {
        cmdSealEdit[size_t(i)] = new QPushButton(QString::fromUtf8(sealCaptions[i]), this);
        cmdSealEdit[size_t(i)]->setObjectName(QStringLiteral("cmdSealEdit_%1").arg(i));
        // Buttons share the panel's width rather than asking for their usual minimum.
        cmdSealEdit[size_t(i)]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        cmdSealEdit[size_t(i)]->setMinimumWidth(
            cmdSealEdit[size_t(i)]->fontMetrics().horizontalAdvance(
                cmdSealEdit[size_t(i)]->text()) +
            12);
        sealRow->addWidget(cmdSealEdit[size_t(i)]);
    }
    connect(cmdSealEdit[0], &QPushButton::clicked, this, &frmCalender::SubSealEdit);
    connect(cmdSealEdit[1], &QPushButton::clicked, this, [this] {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCalBmpAdd"), window());
        if (auto* dlg = qobject_cast<QDialog*>(w)) {
            if (dlg->exec() == QDialog::Accepted) {
                // The lists are reloaded before the redraw, because drawPictures finds a picture's
                // path by looking its code up in them.
                SubSealReload();
                SubCalRedraw();
            }
        }
    });
    connect(cmdSealEdit[2], &QPushButton::clicked, this, &frmCalender::cmdSealDelete);
    panel->addLayout(sealRow);
    // The column keeps a few pixels from the window's right and bottom edges, so its buttons'
    // right borders show.
    panel->setContentsMargins(0, 0, 4, 4);
    body->addLayout(panel);
    root->addLayout(body, 1);

    connect(grdCal, &FlexGrid::Click, this, &frmCalender::gridClicked);
    connect(grdCal, &FlexGrid::MouseDown, this,
            [this](int, int, double, double) { gridMouseDown(); });
    connect(grdCal, &FlexGrid::MouseMove, this,
            [this](int, int, double, double) { gridMouseMove(); });

    auto& s = nikka();
    // Read before the first redraw, where SubDrawMemo2Show picks the text of the third line by
    // this value.
    s.CalDispKoumoku = basIniIO::FncGetCalDispKoumoku();
    common::cards::cardState().CardType = 201;
    basMDBIoOrb::SubDBOpen(201);
    const QDate today = QDate::currentDate();
    m_nowDay = today.day();
    // Only the year and the month are set here; SubCalRedraw at the end reads the start position,
    // the length and the contents of the days.
    m_month.year = today.year();
    m_month.month = today.month();
    // Pictures missing from the seal folder are copied in before the palette is loaded. Then the
    // layout comes before the redraw, because the day numbers are fitted to the column widths it
    // sets.
    basCalSeals::SubCopyMissingSeals(s.TemplateFolder() + QStringLiteral("CalBmp/"),
                                     basMDBCalender::FncSealFolder());
    SubSealReload();
    SubGridLayout();
    SubCalRedraw();
}

// closeEvent does this removal itself and sets m_closed, so only a window deleted without a close
// gets here with work to do. The comparison with this spares another window registered under the
// same name.
frmCalender::~frmCalender()
{
    // A window destroyed without closing leaves no stale entry in the window list.
    if (!m_closed && NikkaWindows().Item(objectName()) == this) NikkaWindows().Remove(objectName());
}

// The pictures, the tips and the click handlers belong together by position, 0 to 6. buildMenus
// uses the same numbers, so a tool inserted in the middle shifts them there as well.
void frmCalender::buildTools()
{
    const char* const tips[] = {"カレンダー検索", "印刷",   "予定一覧表示", "rorovのお知らせ表示",
                                "設定",           "ヘルプ", "終了"};
    const ToolPicture pictures[] = {ToolPicture::Search, ToolPicture::Print,    ToolPicture::List,
                                    ToolPicture::Notice, ToolPicture::Settings, ToolPicture::Help,
                                    ToolPicture::End};
    QList<NikkaToolStrip::Tool> tools;
    for (int i = 0; i < 7; ++i)
        tools.append(
            {pictures[i], QString::fromUtf8(tips[i]), QStringLiteral("imgToolIcon_%1").arg(i)});
    // The white tool bar of the views: the skin's pieces with a picture in each slot, raised
    // under the mouse and sunk while pressed.
    picTool = new NikkaToolStrip(tools, this);
    for (int i = 0; i < 7; ++i) imgToolIcon[size_t(i)] = picTool->icons().at(i);
    connect(imgToolIcon[0], &QToolButton::clicked, this,
            [this] { openByName(QStringLiteral("frmCalSearch"), true); });
    connect(imgToolIcon[1], &QToolButton::clicked, this, [this] {
        // Without a usable printer the check has told the family so; no print window opens.
        if (!common::basPrint3::FncPrinterCheck(false)) return;
        openByName(QStringLiteral("frmPrintCalender"), false);
    });
    connect(imgToolIcon[2], &QToolButton::clicked, this,
            [this] { openByName(QStringLiteral("frmYotei"), false); });
    connect(imgToolIcon[3], &QToolButton::clicked, this, [this] {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmAddTopics"), window());
        if (!w) return;
        // The notices start at the current day of the month shown; a day past the month's end
        // (kept from a longer month by a jump) runs on into the next month.
        w->setProperty("SyokiDate",
                       QDate(1899, 12, 30)
                           .daysTo(QDate(m_month.year, m_month.month, 1).addDays(m_nowDay - 1)));
        w->show();
    });
    // Opened without waiting: openByName returns at once and nothing here learns how the dialog
    // ended.
    connect(imgToolIcon[4], &QToolButton::clicked, this,
            [this] { openByName(QStringLiteral("frmCalSet"), true); });
    connect(imgToolIcon[5], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    // Ends by closing the top-level window that holds the view, not only the calendar itself.
    connect(imgToolIcon[6], &QToolButton::clicked, this, [this] {
        if (QWidget* main = window()) main->close();
    });
}

// Has to run after buildTools, since most entries work by clicking a tool icon that must already
// exist.
void frmCalender::buildMenus(QVBoxLayout* root)
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    root->setMenuBar(bar);
    // A menu entry does what its tool icon does; the two settings entries open their windows
    // directly.
    auto item = [](QMenu* menu, const QString& name, const char* text) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(name);
        return a;
    };
    // Going through click() keeps one handler for icon and entry, and it also means that a
    // disabled icon silences its menu entry, because click() does nothing on a disabled button.
    auto asIcon = [this](QAction* a, int icon) {
        connect(a, &QAction::triggered, imgToolIcon[size_t(icon)], &QToolButton::click);
    };
    QMenu* cal = bar->addMenu(QStringLiteral("カレンダー"));
    cal->setObjectName(QStringLiteral("mnuCal"));
    // The names skip 1 and 3, the places taken by the separators, so an entry's number is its
    // position in the menu.
    asIcon(item(cal, QStringLiteral("mnuCalItem_0"), "カレンダー検索"), 0);
    cal->addSeparator();
    asIcon(item(cal, QStringLiteral("mnuCalItem_2"), "印刷"), 1);
    cal->addSeparator();
    asIcon(item(cal, QStringLiteral("mnuCalItem_4"), "終了"), 6);
    QMenu* set = bar->addMenu(QStringLiteral("設定"));
    set->setObjectName(QStringLiteral("mnuSet"));
    const std::array<std::pair<const char*, const char*>, 2> settings = {{
        {"暦・記念日設定", "frmKinen1"},
        {"表示項目設定", "frmCalSet3"},
    }};
    for (size_t i = 0; i < settings.size(); ++i) {
        const QString form = QString::fromLatin1(settings[i].second);
        connect(item(set, QStringLiteral("mnuSetItem_%1").arg(i), settings[i].first),
                &QAction::triggered, this, [form] {
                    // A dialog runs modally through exec, while any other window is just shown. A
                    // null result fails both tests, as qobject_cast of null is null, and the entry
                    // then does nothing.
                    QWidget* w = common::WindowRegistry::Create(form, nullptr);
                    if (auto* dlg = qobject_cast<QDialog*>(w))
                        dlg->exec();
                    else if (w)
                        w->show();
                });
    }
    QMenu* option = bar->addMenu(QStringLiteral("オプション"));
    option->setObjectName(QStringLiteral("mnuOption"));
    asIcon(item(option, QStringLiteral("mnuOptionItem_0"), "予定一覧表示"), 2);
    asIcon(item(option, QStringLiteral("mnuOptionItem_1"), "rorovのお知らせ表示"), 3);
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    asIcon(item(help, QStringLiteral("mnuHelpItem_0"), "ヘルプ"), 5);
}

// Opens a registered window by name, or does nothing if none is created. Even the modal case
// returns at once: the window blocks input to the rest of the application, but no result comes
// back, unlike exec().
void frmCalender::openByName(const QString& form, bool modal)
{
    QWidget* w = common::WindowRegistry::Create(form, window());
    if (!w) return;
    if (modal) {
        // Set before show(), since a change of modality has no effect on a window that is already
        // visible.
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
    } else {
        w->show();
    }
}

void frmCalender::pMenuPage(int16_t page) { m_page = page; }

// Asks the view to close and reports through pCancel: 0 when it has closed, 1 when it stays. An
// open modal window refuses at once, without trying.
void frmCalender::FrmUnload(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    // close() runs closeEvent before it returns, so m_closed already tells the outcome. A view
    // closed earlier also answers 0.
    pCancel = m_closed ? 0 : 1;
}

// Runs on each return to the view, not just the first. CardType is shared with the rest of the
// program, so it is set to 201 again here after the view has been hidden.
void frmCalender::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    common::cards::cardState().CardType = 201;
    // The stored position is applied on the first show only; later shows keep whatever the palette
    // was scrolled to. The timer is bound to this window, so a view destroyed before it fires gets
    // no call.
    if (!m_scrollRead) {
        m_scrollRead = true;
        // The palette's rows are laid out once the window is up; a stored position beyond the
        // palette's scroll range (pictures were removed since) is not used and the palette
        // starts at its top.
        QTimer::singleShot(0, this, [this] {
            const int16_t saved = basIniIO::FncGetCalScroll();
            // A stored 0 needs no step, as the palette starts at its top.
            if (saved > 0 && saved <= FncSealScrollMax()) SubSealScrollRows(saved);
        });
    }
}

// Saves the window's position and the palette's scroll, closes the dependent windows and then lets
// go of the shared data. While a modal window is open the close is ignored and nothing is touched.
void frmCalender::closeEvent(QCloseEvent* event)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    // A second close leaves here with the event still accepted, as a close event is by default, so
    // the saving and the database close run once.
    if (m_closed) return;
    m_closed = true;
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("Calender"),
                                          basIniIO::FncIniPath(1));
    basIniIO::SubSaveCalScroll(FncSealScrollRows());
    // The view's dialogs are closed while database 201 is still open and the picture lists still
    // filled; the steps below take both away.
    NikkaDialogs().AllClose(objectName());
    NikkaWindows().Remove(objectName());
    basMDBIoOrb::FncDBClose(201);
    m_editPath.clear();
    m_selected = nullptr;
    // The picture lists live as long as the view: nothing looks a picture up once it is gone.
    {
        auto& s = nikka();
        s.SealCdList.clear();
        s.SealPathList.clear();
        s.TenkiCdList.clear();
        s.TenkiPathList.clear();
        s.SealListCount = {0, 0};
    }
    common::cards::cardState().CardType = 0;
    event->accept();
    // Sent last, so that a receiver finds the data released and m_closed set.
    emit ULoadForm();
}

// The layout follows the size of the main window, not of this widget. A redraw reads the whole
// month again, so it is done only when the type changes and not on each step of a drag at the
// window's edge.
void frmCalender::resizeEvent(QResizeEvent* event)
{
    NikkaTabWindow::resizeEvent(event);
    QWidget* main = window();
    if (!main || main == this || !isVisible()) return;
    const QScreen* screen = main->screen();
    const uint8_t type = FncSizeType(main->frameGeometry().size(), main->isMaximized(),
                                     screen ? screen->size() : QSize());
    if (type != m_sizeType) SubSetSizeType(type);
}

// Gives 1 for the large layout and 0 for the small one; both measures have to reach the limit. A
// window of 1280 x 720 gets 0 because of its height, and one of 1024 x 768 gets 1.
uint8_t frmCalender::FncSizeType(const QSize& mainWindow, bool maximised, const QSize& screen)
{
    // The whole main window, frame and caption included, is measured; maximised on a screen of
    // exactly 1024 x 768 it is smaller than that but still takes the large layout.
    if (mainWindow.width() >= 1024 && mainWindow.height() >= 768) return 1;
    if (maximised && screen == QSize(1024, 768)) return 1;
    return 0;
}

// The type is stored first because both calls read it. The layout comes before the redraw, which
// fits day numbers to the new columns and memos to the new type.
void frmCalender::SubSetSizeType(uint8_t type)
{
    m_sizeType = type;
    SubGridLayout();
    SubCalRedraw();
}

// Sets fonts and cell sizes for the current type, then places what lies over the grid or above it
// by the resulting cell positions. It changes no cell text, so a redraw has to follow for the
// contents to fit.
void frmCalender::SubGridLayout()
{
    QFont f = grdCal->font();
    f.setPointSize(m_sizeType == 0 ? 9 : 8);
    grdCal->setFont(f);
    // Sizes are in twips, 15 to the pixel. Small: three columns of 21 pixels and two of 6 make a
    // day 75 wide. Large: three of 21 and two of 22 make 107, so there the "narrow" columns are
    // the wider ones.
    const int wide = m_sizeType == 0 ? 315 : 21 * 15;
    const int narrow = m_sizeType == 0 ? 90 : 22 * 15;
    for (int c = 0; c < kCols; ++c)
        grdCal->setColWidth(c, (c % 5 == 1 || c % 5 == 3) ? narrow : wide);
    for (int r = 0; r < kRows; ++r) {
        int h = 285;
        // In the large layout a week is 34 + 28 + 34 = 96 pixels high; in the small one it is
        // three rows of 19, or 57.
        if (m_sizeType == 1) h = (r % 3 == 1 ? 28 : 34) * 15;
        grdCal->setRowHeight(r, h);
    }
    grdCal->setMergeCells(platform::flexgrid::flexMergeFree);
    // Number and text rows merge neighbouring cells of equal text, which is how a memo written
    // into four cells appears as one. The seal row stays unmerged, so its pictures keep their own
    // cells.
    for (int r = 0; r < kRows; ++r) grdCal->setMergeRow(r, r % 3 != 1);
    // The bin covers the 42nd day cell, rows 15 to 17 and columns 30 to 34. A month does not reach
    // it: with the 1st on a Saturday, day 31 falls in cell 37. One pixel is left free on each
    // side.
    const int x = grdCal->columnViewportPosition(30);
    const int y = grdCal->rowViewportPosition(15);
    const int w = grdCal->columnViewportPosition(34) + grdCal->columnWidth(34) - x;
    const int h = grdCal->rowViewportPosition(17) + grdCal->rowHeight(17) - y;
    picGomiBako->setGeometry(x + 1, y + 1, std::max(1, w - 2), std::max(1, h - 2));
    picGomiBako->raise();
    // Black lines of one pixel part the days: six between the weekdays, five between the weeks,
    // over the grid's whole height or width.
    if (linYoko[0] == nullptr) {
        // The lines are created on the first call and only moved afterwards. They let the mouse
        // through, so a press on a line reaches the day beneath it.
        auto line = [this](const QString& name) {
            auto* l = new QFrame(grdCal->viewport());
            l->setObjectName(name);
            l->setStyleSheet(QStringLiteral("background: black;"));
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            return l;
        };
        for (int i = 0; i < 6; ++i) linTate[size_t(i)] = line(QStringLiteral("linTate_%1").arg(i));
        for (int j = 0; j < 5; ++j) linYoko[size_t(j)] = line(QStringLiteral("linYoko_%1").arg(j));
    }
    // Measured from the first column's position and not from zero, so the length stays right when
    // the grid is scrolled.
    const int gridW = grdCal->columnViewportPosition(kCols - 1) + grdCal->columnWidth(kCols - 1) -
                      grdCal->columnViewportPosition(0);
    const int gridH = grdCal->rowViewportPosition(kRows - 1) + grdCal->rowHeight(kRows - 1) -
                      grdCal->rowViewportPosition(0);
    for (int i = 0; i < 6; ++i) {
        linTate[size_t(i)]->setGeometry(grdCal->columnViewportPosition(5 * (i + 1)),
                                        grdCal->rowViewportPosition(0), 1, gridH);
        linTate[size_t(i)]->raise();
    }
    for (int j = 0; j < 5; ++j) {
        linYoko[size_t(j)]->setGeometry(grdCal->columnViewportPosition(0),
                                        grdCal->rowViewportPosition(3 * (j + 1)), gridW, 1);
        linYoko[size_t(j)]->raise();
    }
    // Each weekday's name stands over its five columns.
    imgYoubi->layout()->setContentsMargins(grdCal->frameWidth(), 0, 0, 0);
    // Adds up the real widths of a day's five columns, so the names follow both layouts: 75 pixels
    // each in the small one and 107 in the large.
    for (int d = 0; d < 7; ++d) {
        int block = 0;
        for (int c = 5 * d; c < 5 * d + 5; ++c) block += grdCal->columnWidth(c);
        lblYoubi[size_t(d)]->setFixedWidth(block);
    }
    // All seven days of a week show: the grid keeps the width of its columns.
    int columns = 0;
    for (int c = 0; c < kCols; ++c) columns += grdCal->columnWidth(c);
    // Room for the vertical scroll bar is reserved whether or not it shows, so that its appearance
    // does not cover Saturday.
    grdCal->setMinimumWidth(columns + grdCal->verticalScrollBar()->sizeHint().width() +
                            2 * grdCal->frameWidth());
}

// Gives the code of the picture drawn in a day's slot, 0 for an empty slot or a day or slot out of
// range. Slot 1 is the tenki picture, 2 to 4 are the seals. It reads m_daySeal and not the stored
// month, so a picture that could not be drawn cannot be dragged either.
int16_t frmCalender::mDaySeal(int day, int slot) const
{
    if (day < 1 || day > 31 || slot < 1 || slot > 4) return 0;
    return m_daySeal[size_t(day)][size_t(slot)];
}

// The order of the tests is the rule: a koyomi of 3 or more turns the number red before the
// weekday counts, even on a Saturday. With startIndex 3, the 1st being a Wednesday, day 4 gives (3
// + 4 - 1) % 7 = 6 and is blue; day 5 gives 0 and is red.
QColor frmCalender::FncDayColor(int day) const
{
    if (day < 1 || day > m_month.monthDays) return kGreyText;
    const auto& d = m_month.days[size_t(day)];
    if (d.koyomi >= 3) return Qt::red;
    const int weekday = (m_month.startIndex + day - 1) % 7;
    if (weekday == 0) return Qt::red;
    if (weekday == 6) return Qt::blue;
    return Qt::black;
}

// The range is tested first, which keeps the array from being read with a day outside the month.
bool frmCalender::FncDayIsKinen(int day) const
{
    return day >= 1 && day <= m_month.monthDays && m_month.days[size_t(day)].kinen;
}

// Finds the top left cell of a day's block. With startIndex 3, day 12 lies in week 2 on weekday 0,
// counted from 0, which gives row 6 and column 0.
void frmCalender::SubDayGrid(int day, int& row, int& col) const
{
    int w = 0, d = 0, index = 0;
    basCalMonth::SubDayCell(m_month.startIndex, day, w, d, index);
    row = w * 3;
    col = d * 5;
}

// Takes the month without checking it, so the callers keep it in range. The current day m_nowDay
// is also left to them: the arrows set it to 1, cmdToday to today, and a jump keeps it.
void frmCalender::SubShowMonth(int year, int month)
{
    m_month.year = year;
    m_month.month = month;
    SubCalRedraw();
}

// Paints the month from nothing: the grid is emptied, the month read again, then numbers, third
// lines, pictures and first memos are drawn. Painting is held back until all is in place.
void frmCalender::SubCalRedraw()
{
    grdCal->setRedraw(false);
    grdCal->Clear();
    grdCal->setCell(platform::flexgrid::flexcpBackColor, 0, 0, kRows - 1, kCols - 1,
                    QColor(Qt::white));
    grdCal->setCell(platform::flexgrid::flexcpForeColor, 0, 0, kRows - 1, kCols - 1,
                    QColor(Qt::black));
    // Pictures and fonts are reset by hand as well as the text and colours, so a seal or the bold,
    // underlined number of the month before does not stay in its cell.
    grdCal->setCell(platform::flexgrid::flexcpPicture, 0, 0, kRows - 1, kCols - 1,
                    QVariant::fromValue(QPixmap()));
    grdCal->setCell(platform::flexgrid::flexcpFont, 0, 0, kRows - 1, kCols - 1, grdCal->font());
    // Emptied together with the pictures; drawPictures enters only what it really shows.
    for (auto& d : m_daySeal) d.fill(0);
    // Has to come before the drawing, since each step below takes the start position, the length
    // and the contents of the days from m_month.
    m_month = basCalMonth::FncReadMonth(m_month.year, m_month.month);
    SubDrawDays(false);
    SubDrawMemo2Show();
    drawPictures();
    for (int d = 1; d <= m_month.monthDays; ++d) SubDrawMemo(m_month.days[size_t(d)].memo[1], d);
    grdCal->setRedraw(true);
    // Sent once m_month and the grid agree again.
    emit monthChanged();
}

// Goes through all 42 cells, of which those outside the month get a grey block and the
// neighbouring month's number. With ownDaysOnly these are skipped; SubKinenRedraw uses that, as
// its data cannot alter them.
void frmCalender::SubDrawDays(bool ownDaysOnly)
{
    lblDate[0]->setText(QString::number(m_month.year) + QStringLiteral("年"));
    lblDate[1]->setText(QString::number(m_month.month) + QStringLiteral("月"));
    for (int index = 1; index <= 42; ++index) {
        bool other = false;
        const int n = basCalMonth::FncCellDay(m_month, index, other);
        // Cells count from 1, hence the subtraction: cell 15 gives 14 / 7 = week 2 and 14 % 7 =
        // weekday 0, so row 6 and column 0.
        const int row = (index - 1) / 7 * 3;
        const int col = (index - 1) % 7 * 5;
        if (other) {
            if (ownDaysOnly) continue;
            grdCal->setCell(platform::flexgrid::flexcpForeColor, row, col, row + 2, col + 4,
                            kGreyText);
            grdCal->setCell(platform::flexgrid::flexcpBackColor, row, col, row + 2, col + 4,
                            kGreyBack);
            grdCal->setTextMatrix(row, col, QString::number(n));
            fitDayNumber(row, col, grdCal->font());
            continue;
        }
        grdCal->setTextMatrix(row, col, QString::number(n));
        fitDayNumber(row, col, grdCal->font());
        // Only the number's own cell is coloured; the memo beside it and the rows below keep their
        // colours.
        grdCal->setCellForeColor(row, col, FncDayColor(n));
        grdCal->setCellBackColor(row, col, FncDayIsKinen(n) ? kKinenBack : QColor(Qt::white));
    }
    // Today's number is fitted a second time because bold figures are wider and may need a smaller
    // size than the plain ones set in the loop.
    const QDate today = QDate::currentDate();
    if (today.year() == m_month.year && today.month() == m_month.month) {
        int row = 0, col = 0;
        SubDayGrid(today.day(), row, col);
        QFont f = grdCal->font();
        f.setBold(true);
        f.setUnderline(true);
        fitDayNumber(row, col, f);
    }
}

// A day number is drawn in the grid's font where its narrow cell holds it, otherwise in the
// largest smaller size that does, never shortened to "…".
void frmCalender::fitDayNumber(int row, int col, QFont font)
{
    // The text is read back from the cell, so the number has to be written before this is called.
    const QString text = grdCal->TextMatrix(row, col);
    QStyle* style = grdCal->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdCal) + 1;
    // The room left after the style's margin on both sides. With a style margin of 2, a column of
    // 21 pixels leaves 21 - 2 * 3 - 1 = 14 for the figures.
    const int room = grdCal->columnWidth(col) - 2 * margin - 1;
    // A font set in pixels reports a point size of -1; the count then starts from 9.
    qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    // Goes down in half points and stops at 5, even if the number is still too wide there.
    while (size > 5 && QFontMetrics(font).horizontalAdvance(text) > room) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    grdCal->setCellFont(row, col, font);
}

// Draws each day's four pictures and notes the drawn codes in m_daySeal, from which drags later
// start. A code of 0 means an empty slot.
void frmCalender::drawPictures()
{
    const auto& s = nikka();
    for (int d = 1; d <= m_month.monthDays; ++d) {
        int row = 0, col = 0;
        SubDayGrid(d, row, col);
        for (int slot = 1; slot <= 4; ++slot) {
            const int16_t code = m_month.days[size_t(d)].seal[size_t(slot)];
            if (code == 0) continue;
            const QString path =
                slot == 1 ? basMDBCalender::FncGetSealNm(s.TenkiCdList, s.TenkiPathList, code)
                          : basMDBCalender::FncGetSealNm(s.SealCdList, s.SealPathList, code);
            // A picture that cannot be shown is left out; its stored code stays.
            const QPixmap pic(path);
            if (path.isEmpty() || pic.isNull()) continue;
            // Slot 1 goes to the last column of the third row. Slots 2, 3 and 4 go to columns 0, 2
            // and 4 of the second row; slot 3, for example, gives 2 * (3 - 2) = 2.
            const int r = slot == 1 ? row + 2 : row + 1;
            const int c = slot == 1 ? col + 4 : col + 2 * (slot - 2);
            grdCal->setCell(platform::flexgrid::flexcpPicture, r, c, r, c, pic);
            m_daySeal[size_t(d)][size_t(slot)] = code;
        }
    }
}

// Writes the first memo beside the day number. The same text goes into all four cells so that the
// merged row shows it as one; writing just one cell would confine it to that column.
void frmCalender::SubDrawMemo(const QString& text, int day)
{
    if (day < 1 || day > m_month.monthDays) return;
    int row = 0, col = 0;
    SubDayGrid(day, row, col);
    const QString fitted = basCalMonth::FncFitMemo(text, m_sizeType);
    for (int c = col + 1; c <= col + 4; ++c) grdCal->setTextMatrix(row, c, fitted);
}

// Does the same for the third row, but stops before the day's last column, which belongs to the
// tenki picture. The flag chooses how the text is shortened: as an almanac name or as a memo.
void frmCalender::SubDrawMemo2(const QString& text, int day, bool almanac)
{
    if (day < 1 || day > m_month.monthDays) return;
    int row = 0, col = 0;
    SubDayGrid(day, row, col);
    const QString fitted =
        almanac ? basCalMonth::FncFitAlmanacName(text) : basCalMonth::FncFitMemo(text, m_sizeType);
    for (int c = col; c <= col + 3; ++c) grdCal->setTextMatrix(row + 2, c, fitted);
}

// Clears the third line of all 42 cells before writing, because a day without text is skipped in
// the second loop and would otherwise keep its old line. The neighbouring months' cells are
// emptied too, but keep their grey.
void frmCalender::SubDrawMemo2Show()
{
    for (int index = 1; index <= 42; ++index) {
        const int row = (index - 1) / 7 * 3 + 2;
        const int col = (index - 1) % 7 * 5;
        bool other = false;
        basCalMonth::FncCellDay(m_month, index, other);
        // Back to black first, or a line drawn in red before would lend its colour to the next
        // text.
        if (!other)
            grdCal->setCell(platform::flexgrid::flexcpForeColor, row, col, row, col + 4,
                            QColor(Qt::black));
        for (int c = col; c <= col + 3; ++c) grdCal->setTextMatrix(row, c, QString());
    }
    const int16_t item = nikka().CalDispKoumoku;
    for (int d = 1; d <= m_month.monthDays; ++d) {
        bool red = false;
        const QString text = basCalMonth::FncThirdLine(m_month, d, item, red);
        if (text.isEmpty()) continue;
        SubDrawMemo2(text, d, item == 0);
        if (red) {
            int row = 0, col = 0;
            SubDayGrid(d, row, col);
            grdCal->setCell(platform::flexgrid::flexcpForeColor, row + 2, col, row + 2, col + 3,
                            QColor(Qt::red));
        }
    }
}

// Refreshes the marked days without a full redraw. The month is read again, but only koyomi,
// koyomiText and kinen are taken over; memos and pictures in m_month and on the grid stay as they
// are.
void frmCalender::SubKinenRedraw()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto fresh = basCalMonth::FncReadMonth(m_month.year, m_month.month);
    for (int d = 1; d <= m_month.monthDays; ++d) {
        m_month.days[size_t(d)].koyomi = fresh.days[size_t(d)].koyomi;
        m_month.days[size_t(d)].koyomiText = fresh.days[size_t(d)].koyomiText;
        m_month.days[size_t(d)].kinen = fresh.days[size_t(d)].kinen;
    }
    SubDrawDays(true);
    // The third line depends on these fields only when it shows almanac names, display item 0;
    // with another item it needs no redraw.
    if (nikka().CalDispKoumoku == 0) SubDrawMemo2Show();
    // Override cursors are stacked, so each one set needs its restore; an early return put in
    // between would leave the wait cursor standing.
    QApplication::restoreOverrideCursor();
}

// Works on copies of year and month, so a step beyond January 1900 or December 9999 shows its
// message and leaves the calendar unchanged.
void frmCalender::cmdChgDate(int index)
{
    int y = m_month.year;
    int m = m_month.month;
    switch (index) {
        case 0:
            if (y - 1 < 1900) {
                common::basModalShow::FncMsgBox(QStringLiteral("カレンダーは1900年以降です。"));
                return;
            }
            --y;
            break;
        case 1:
            if (y == 1900 && m == 1) {
                common::basModalShow::FncMsgBox(QStringLiteral("カレンダーは1900年以降です。"));
                return;
            }
            // Stepping back from January 2001 brings m to 0, which becomes December 2000. Case 3
            // does the reverse, from 13 to January of the next year.
            if (--m < 1) m = 12, --y;
            break;
        case 2:
            if (y + 1 > 9999) {
                common::basModalShow::FncMsgBox(QStringLiteral("カレンダーは9999年までです。"));
                return;
            }
            ++y;
            break;
        case 3:
            if (y == 9999 && m == 12) {
                common::basModalShow::FncMsgBox(QStringLiteral("カレンダーは9999年までです。"));
                return;
            }
            if (++m > 12) m = 1, ++y;
            break;
        default:
            return;
    }
    // Day 1 exists in every month. The notices window counts its starting date from this day.
    m_nowDay = 1;
    SubShowMonth(y, m);
}

void frmCalender::cmdToday()
{
    const QDate t = QDate::currentDate();
    // The day is compared too: after leaving this month and returning by the arrows m_nowDay is 1,
    // so on the 15th the button still has to set it back to 15.
    if (t.year() == m_month.year && t.month() == m_month.month && t.day() == m_nowDay) return;
    m_nowDay = t.day();
    SubShowMonth(t.year(), t.month());
}

// The dialog lives on the stack and is modal, so its signal arrives while exec() runs and has to
// be connected before it. A year before 1900 or the month already shown causes no redraw.
void frmCalender::cmdDateJump()
{
    frmDateJump dlg(window());
    dlg.ProSyurui(0);
    dlg.ProSyokiDate(serialOf(QDate(m_month.year, m_month.month, 1)));
    dlg.ProTitle(QStringLiteral("表示したい月を指定してください"));
    dlg.ProWinTitle(QStringLiteral("月のJUMP"));
    connect(&dlg, &frmDateJump::JumpDate, this, [this](int year, int month) {
        if (year < 1900 || (year == m_month.year && month == m_month.month)) return;
        SubShowMonth(year, month);
    });
    dlg.exec();
}

// Opens the memo of a cell, counted 1 to 42. With startIndex 3, cell 15 is day 12; a cell outside
// the month gives a day below 1 or past its end and is left alone.
void frmCalender::SubMemoShow(int index)
{
    const int day = index - m_month.startIndex;
    if (day < 1 || day > m_month.monthDays) return;
    QWidget* memo = common::WindowRegistry::Create(QStringLiteral("frmCalMemo"), window());
    if (!memo) return;
    // The unique connection keeps a memo window that is handed back a second time from reporting
    // each change twice.
    if (auto* window = qobject_cast<frmCalMemo*>(memo))
        connect(window, &frmCalMemo::MemoRedraw, this, &frmCalender::MemoRedraw,
                Qt::UniqueConnection);
    // The date is given before show(), so the window does not appear with a former day.
    if (auto* target = dynamic_cast<DrawDateTarget*>(memo))
        target->DrawDate(QDate(m_month.year, m_month.month, day));
    memo->show();
}

// Takes over a text changed in the memo window. That window may still stand on a month the
// calendar has left; such news is dropped, as the texts are read anew when that month is shown
// again.
void frmCalender::MemoRedraw(int year, int month, int day, int page, const QString& text)
{
    if (year != m_month.year || month != m_month.month) return;
    if (day < 1 || day > m_month.monthDays || page < 1 || page > 4) return;
    // Pages count from 1 to 4 and all are kept here, but only page 1 and, with display item 1,
    // page 2 are drawn on the grid.
    m_month.days[size_t(day)].memo[size_t(page)] = text;
    if (page == 1) SubDrawMemo(text, day);
    if (page == 2 && nikka().CalDispKoumoku == 1) SubDrawMemo2(text, day);
}

// Any of a day's fifteen cells opens the same memo. A negative row or column means that no cell is
// current.
void frmCalender::gridClicked()
{
    const int row = grdCal->Row();
    const int col = grdCal->Col();
    if (row < 0 || col < 0) return;
    // Row 7 and column 12 give 12 / 5 + 7 / 3 * 7 + 1 = 2 + 14 + 1 = cell 17, the Tuesday of the
    // third week.
    const int index = col / 5 + row / 3 * 7 + 1;
    bool other = false;
    basCalMonth::FncCellDay(m_month, index, other);
    if (other) return;
    SubMemoShow(index);
}

void frmCalender::gridMouseDown()
{
    m_pressRow = grdCal->MouseRow();
    m_pressCol = grdCal->MouseCol();
}

void frmCalender::SubPlaceSubTools()
{
    // The plates at 90,45 and 1200,45 twips, 1035 x 270; the second moves in, and the first
    // with it, when the area is narrower than its design.
    const int w = 1035 / 15;
    // At the full 154 pixels the plates start at 6 and 80. At the minimum of 144 the second moves
    // to 144 - 69 - 2 = 73 and the first to 73 - 69 - 2 = 2, which still leaves two pixels between
    // them.
    const int second = std::min(1200 / 15, picSubToolArea->width() - w - 2);
    const int first = std::min(90 / 15, second - w - 2);
    imgSubToolIconF->setGeometry(std::max(first, 0), 45 / 15, w, 270 / 15);
    imgSubToolIconT->setGeometry(second, 45 / 15, w, 270 / 15);
}

// Handles four kinds of watched widget in turn: the sub-tool area, the grid's viewport, the bin
// and the palette's labels. Returning true keeps an event from its widget; whatever is not
// consumed goes on to the base class.
bool frmCalender::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picSubToolArea && event->type() == QEvent::Resize) SubPlaceSubTools();
    const bool onGrid = watched == grdCal->viewport();
    const bool onDust = watched == picGomiBako;
    if (onGrid || onDust) {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* e = static_cast<QDragMoveEvent*>(event);
                // Only the calendar's own picture data is accepted; other drags fall through and
                // are not taken here.
                if (e->mimeData()->hasFormat(QString::fromLatin1(kSealMime))) {
                    e->acceptProposedAction();
                    return true;
                }
                break;
            }
            case QEvent::Drop: {
                auto* e = static_cast<QDropEvent*>(event);
                // The grid needs the position to find the day under the mouse; for the bin the
                // data alone is enough.
                if (onGrid)
                    dropOnGrid(e->mimeData(), e->position().toPoint());
                else
                    dropOnDust(e->mimeData());
                e->acceptProposedAction();
                return true;
            }
            default:
                break;
        }
    }
    if (onGrid && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        // Start position and cell are noted for a possible drag, but the press is not consumed, so
        // the grid still handles it and can report the click that opens a memo.
        m_pressPos = e->position().toPoint();
        cellOf(m_pressPos, m_pressRow, m_pressCol);
    }
    if (onGrid && event->type() == QEvent::MouseMove) {
        const auto* e = static_cast<QMouseEvent*>(event);
        // A drag starts only with the left button held, from a valid cell and after the system's
        // drag distance; smaller movements remain a click.
        if ((e->buttons() & Qt::LeftButton) && m_pressRow >= 0 &&
            (e->position().toPoint() - m_pressPos).manhattanLength() >=
                QApplication::startDragDistance()) {
            const int row = m_pressRow;
            const int col = m_pressCol;
            int pos = 0, part = 0;
            basCalMonth::SubGetCellArea(col, row, pos, part);
            // Pictures lie in the second row or in the last column of the third; a drag from a
            // text cell is not started.
            const bool seal = row % 3 == 1 || (row % 3 == 2 && col % 5 == 4);
            const int index = row / 3 * 7 + col / 5 + 1;
            bool other = false;
            const int day = basCalMonth::FncCellDay(m_month, index, other);
            // Matches the slots of drawPictures: part 2 is slot 1, and positions 0 to 2 in the
            // seal row are slots 2 to 4. Any other slot number makes mDaySeal return 0, and no
            // drag follows.
            const int slot = part == 2 ? 1 : pos + 2;
            // Cleared before exec(), which runs its own event loop, so that further moves of the
            // same press do not start a second drag. The row and column were copied above for this
            // reason.
            m_pressRow = -1;
            if (seal && !other && mDaySeal(day, slot) > 0) {
                auto* drag = new QDrag(grdCal);
                // Carries the kind, 1 for the tenki picture and 2 for a seal, with the code and
                // the cell it came from. The drag takes ownership of the data.
                drag->setMimeData(FncDragMime(part == 2 ? 1 : 2, mDaySeal(day, slot), index, pos,
                                              part, row, col));
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
    }
    if (auto* l = qobject_cast<QLabel*>(watched);
        l && (imgSeal.contains(l) || imgTenki.contains(l))) {
        // A press selects the picture (for 編集 and 削除); moving on with the button held drags
        // it; a double click edits it.
        const auto* e = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                SubSelectPalette(l);
                m_pressedSeal = l;
                m_sealPressPos = e->position().toPoint();
                return true;
            case QEvent::MouseMove:
                if ((e->buttons() & Qt::LeftButton) && m_pressedSeal == l &&
                    (e->position().toPoint() - m_sealPressPos).manhattanLength() >=
                        QApplication::startDragDistance()) {
                    // Forgotten before the drag begins, so that one press gives one drag.
                    m_pressedSeal = nullptr;
                    startPaletteDrag(l);
                }
                return true;
            case QEvent::MouseButtonRelease:
                m_pressedSeal = nullptr;
                return true;
            case QEvent::MouseButtonDblClick:
                // Selects first, because editing works on the selected picture.
                SubSelectPalette(l);
                SubSealEdit();
                return true;
            default:
                break;
        }
    }
    return NikkaTabWindow::eventFilter(watched, event);
}

}  // namespace dailylog
