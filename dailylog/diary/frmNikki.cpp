/*
 * Builds the diary page and keeps its widgets in step with m_book, which holds the open diary with
 * its shown day, text and picture slots. Typing goes straight into the book. A move to another
 * day, year or diary first stores the page through saveOrSay, then changes the book, and showPage
 * refills the text, date labels, calendar and pictures from it. The first showEvent fills the
 * combo and opens a diary, so nothing can be shown or moved before that. closeEvent stores the
 * page a last time and may refuse the close.
 */
#include "dailylog/diary/frmNikki.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/cards/CardsState.h"
#include "common/cards/frmPassword.h"
#include "common/print/basPrint3.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basCalDay.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/NikkiDialogs.h"
#include "dailylog/diary/frmPrintNikki.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataPicture.h"
#include "platform/vb/Vb.h"

namespace dailylog::diary {
namespace {

// Tells the user that saving failed and that what was typed is still on the screen. That stays
// true only because callers of saveOrSay stop when it returns false, before they load another
// page.
const QString kSaveFailed =
    QStringLiteral("日記を保存できませんでした。入力した内容は画面に残っています。");

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A row of small diamonds between two thin rules, 740 x 12 pixels (185 x 3 mm on paper).
QPixmap separatorPicture()
{
    QPixmap pm(740, 12);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.drawLine(0, 2, 739, 2);
    p.drawLine(0, 9, 739, 9);
    p.setBrush(QColor(0x70, 0x70, 0x70));
    // Diamonds 5 pixels wide and 4 high, one every 20 pixels with centres at x 10, 30 up to 730.
    // Their y runs from 3.5 to 7.5, so they stay clear of the rules at 2 and 9.
    for (int x = 10; x < 740; x += 20) {
        const QPointF diamond[4] = {
            {double(x), 3.5}, {x + 2.5, 5.5}, {double(x), 7.5}, {x - 2.5, 5.5}};
        p.drawPolygon(diamond, 4);
    }
    return pm;
}

}  // namespace

// ---- ruled text box --------------------------------------------------------------------------

int NikkiTextEdit::lineY(int i) const
{
    const int h = fontMetrics().lineSpacing();
    return int(document()->documentMargin()) + (i + 1) * h - 1;
}

void NikkiTextEdit::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in its own block because the base class opens another one on the same
        // viewport, and only one may be active at a time. Drawing the rules first also puts the
        // text on top of them.
        QPainter p(viewport());
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        // Rules run down to the bottom of the viewport, also below the last line of text, so an
        // empty page is ruled too.
        for (int i = 0; lineY(i) < viewport()->height(); ++i)
            p.drawLine(0, lineY(i), viewport()->width(), lineY(i));
    }
    QPlainTextEdit::paintEvent(event);
}

void NikkiTextEdit::focusInEvent(QFocusEvent* event)
{
    common::basApi::SubImeMode(this, -1);
    QPlainTextEdit::focusInEvent(event);
}

// ---- month calendar --------------------------------------------------------------------------

NikkiCalendar::NikkiCalendar(QWidget* parent) : QWidget(parent)
{
    // The smallest size gives seven columns of 26 pixels and seven rows of 20, the heading row
    // included.
    setObjectName(QStringLiteral("picCalendar"));
    setMinimumSize(7 * 26, 7 * 20);
}

// Takes the whole state the painting and the clicks work from. An invalid date leaves an empty
// grid: paintEvent then stops after the weekday heading.
void NikkiCalendar::setMonth(const QDate& shown, const QList<int>& marked)
{
    m_shown = shown;
    m_marked = marked;
    m_grid = shown.isValid() ? FncMonthGrid(shown.year(), shown.month()) : MonthGrid{};
    update();
}

QRect NikkiCalendar::cellRect(int row, int column) const
{
    // Row 0 starts one cell height down because the heading takes the first of the seven rows. In
    // a widget of 182 x 140 a cell is 26 x 20, so row 0, column 6 lies at x 156, y 20. Integer
    // division can leave a few pixels at the right and bottom that belong to no cell; paintEvent
    // uses the same division, so drawing and clicks agree.
    const int w = width() / 7;
    const int h = height() / 7;
    return QRect(column * w, (row + 1) * h, w, h);
}

void NikkiCalendar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    static const char* const kWeek[7] = {"日", "月", "火", "水", "木", "金", "土"};
    const int w = width() / 7;
    const int h = height() / 7;
    // The weekday names stand on their own light-blue band, bottom-aligned.
    p.fillRect(QRect(0, 0, 7 * w, h), FncHeadBack());
    for (int c = 0; c < 7; ++c) {
        p.setPen(c == 0 ? QColor(Qt::red) : c == 6 ? FncSaturday() : QColor(Qt::black));
        p.drawText(QRect(c * w, 0, w, h), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::fromUtf8(kWeek[c]));
    }
    if (!m_shown.isValid()) return;
    // A mark is an ellipse centred in its cell, 0.8 of the cell wide; the shown day's is drawn
    // last, over a mark of text.
    auto mark = [&](const QRect& cell, const QColor& colour, double aspect) {
        const double rx = 0.4 * cell.width();
        // The height is capped at half the cell so that a mark never reaches into the row above or
        // below. In a 26 x 20 cell rx is 10.4; the aspect 0.85 gives ry 8.84, under the cap of 10,
        // while a wide, flat cell would hit the cap.
        const double ry = std::min(rx * aspect, 0.5 * cell.height());
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(cell).center(), rx, ry);
    };
    // Marks of days with text get a pass of their own before any number is drawn, so no mark can
    // cover a neighbour's number. The shown day is left out here and gets its mark in the next
    // pass.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const int d = m_grid[size_t(r)][size_t(c)];
            if (d != 0 && d != m_shown.day() && m_marked.contains(d))
                mark(cellRect(r, c), FncTextMark(), 0.7);
        }
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const int d = m_grid[size_t(r)][size_t(c)];
            if (d == 0) continue;
            const QDate date(m_shown.year(), m_shown.month(), d);
            const QRect cell = cellRect(r, c);
            // The suite's day kinds: Sundays, holidays and the New Year closing red, other
            // Saturdays green.
            QColor colour = Qt::black;
            // The lookup takes a serial day number, not a QDate. Kind 2 is drawn red, kind 1 in
            // the Saturday green, and other kinds stay black.
            switch (common::basCalDay::FncHolidayKind(platform::vb::serialFromDate(date), 0)) {
                case 2:
                    colour = Qt::red;
                    break;
                case 1:
                    colour = FncSaturday();
                    break;
                default:
                    break;
            }
            // The shown day overrides the day kind: its number is white even on a Sunday or
            // holiday, since red would be hard to read on the vermilion mark.
            if (d == m_shown.day()) {
                mark(cell, FncShownMark(), 0.85);
                colour = Qt::white;
            }
            p.setPen(colour);
            p.setFont(font());
            p.drawText(cell, Qt::AlignCenter, QString::number(d));
        }
    }
    // White grid lines, one pixel, between the day cells (not over the weekday row), drawn last
    // so that they part a mark that reaches its cell's edge from the next cell.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, 0));
    // Vertical lines start at y = h, below the heading. Horizontal ones start at r = 2, the border
    // between the first and second week, because r = 1 would be the edge of the heading itself.
    for (int c = 1; c < 7; ++c) p.drawLine(c * w, h, c * w, 7 * h - 1);
    for (int r = 2; r < 7; ++r) p.drawLine(0, r * h, 7 * w - 1, r * h);
}

void NikkiCalendar::mousePressEvent(QMouseEvent* event)
{
    // Finds the cell by testing each rectangle. A click on the heading or on leftover pixels at
    // the edge matches none and does nothing, while a cell holding 0 lies outside the month and
    // beeps.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            if (!cellRect(r, c).contains(event->pos())) continue;
            const int d = m_grid[size_t(r)][size_t(c)];
            if (d == 0) {
                QApplication::beep();
                emit beeped();
            } else {
                emit dayClicked(d);
            }
            return;
        }
    }
}

// ---- page window -----------------------------------------------------------------------------

frmNikki::frmNikki(QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(QStringLiteral("frmNikki"));
    setWindowTitle(QStringLiteral("日記"));
    auto* root = new QVBoxLayout(this);
    // The tool strip spans the page from its left edge; the page's parts keep their margins
    // below it.
    auto* page = new QVBoxLayout;
    // The page layout copies the root's margins and spacing before these are set to zero. In the
    // other order the page would inherit zeros and lose its border.
    page->setContentsMargins(root->contentsMargins());
    page->setSpacing(root->spacing());
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* strip = new NikkaToolStrip(
        {{ToolPicture::Search, QStringLiteral("日記の検索"), QStringLiteral("imgToolIcon0")},
         {ToolPicture::Print, QStringLiteral("印刷"), QStringLiteral("imgToolIcon1")},
         {ToolPicture::Settings, QStringLiteral("日記の設定"), QStringLiteral("imgToolIcon2")},
         {ToolPicture::Help, QStringLiteral("ヘルプ"), QStringLiteral("imgToolIcon3")},
         {ToolPicture::End, QStringLiteral("終了"), QStringLiteral("imgToolIcon4")}},
        this);
    root->addWidget(strip);
    picTool = strip;
    // The icons are taken by position, so these indexes must stay in step with the order of the
    // list given to the strip above.
    QToolButton* search = strip->icons()[0];
    QToolButton* print = strip->icons()[1];
    QToolButton* setting = strip->icons()[2];
    QToolButton* help = strip->icons()[3];
    QToolButton* end = strip->icons()[4];
    connect(search, &QToolButton::clicked, this, &frmNikki::SubSearch);
    connect(print, &QToolButton::clicked, this, &frmNikki::SubPrint);
    connect(setting, &QToolButton::clicked, this, &frmNikki::SubSetting);
    connect(help, &QToolButton::clicked, this, [this] { common::basApiOld::SubShowHelp(this); });
    connect(end, &QToolButton::clicked, this, &frmNikki::SubEnd);
    buildMenus();
    root->setMenuBar(m_menuBar);

    auto* head = new QHBoxLayout;
    imgFamily = new QLabel(this);
    imgFamily->setObjectName(QStringLiteral("imgFamily"));
    imgFamily->setFixedSize(21, 21);
    imgFamily->setFrameShape(QFrame::Box);
    head->addWidget(imgFamily);
    cboNikki = new QComboBox(this);
    cboNikki->setObjectName(QStringLiteral("cboNikki"));
    // As designed: "ＭＳ ゴシック" 9.75 points and 2580 twips wide, so that the row of the date's
    // buttons never squeezes a diary's name.
    cboNikki->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    // At 15 twips a pixel, 2580 twips come to 172 pixels.
    cboNikki->setMinimumWidth(int(std::lround(2580 / common::ui::twipsPerPixel())));
    head->addWidget(cboNikki);
    // One sample text for each of lblDate's four labels, in order: year, month, day, weekday. The
    // width is measured in bold because the labels are shown in bold.
    const char* const widest[4] = {"0000年", "00月", "00日", "日"};
    for (size_t i = 0; i < lblDate.size(); ++i) {
        lblDate[i] = new QLabel(this);
        lblDate[i]->setObjectName(QStringLiteral("lblDate%1").arg(i));
        // Room for the widest text, so that the date is never squeezed by the buttons.
        QFont bold = lblDate[i]->font();
        bold.setBold(true);
        lblDate[i]->setFont(bold);
        lblDate[i]->setAlignment(Qt::AlignCenter);
        lblDate[i]->setMinimumWidth(
            QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(widest[i])) + 4);
    }
    // Year, month and day each stand between their own "＜" and "＞"; the weekday and "今日"
    // follow.
    struct Move
    {
        const char* name;
        const char* caption;
        QLabel* after;
    };
    const std::array<Move, 7> moves = {{
        {"cmdYear0", "＜", nullptr},
        {"cmdYear1", "＞", lblDate[0]},
        {"cmdMonth0", "＜", nullptr},
        {"cmdMonth1", "＞", lblDate[1]},
        {"cmdDay0", "＜", nullptr},
        {"cmdDay1", "＞", lblDate[2]},
        {"cmdToday", "今日", lblDate[3]},
    }};
    // A label named in "after" is added just before its button, which therefore comes after it.
    // This gives the row ＜ year ＞ ＜ month ＞ ＜ day ＞ weekday 今日.
    for (const Move& m : moves) {
        if (m.after) head->addWidget(m.after);
        QPushButton* b = button(this, m.name, QString::fromUtf8(m.caption));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        if (QLatin1String(m.name) == QLatin1String("cmdToday")) {
            QFont bold = b->font();
            bold.setBold(true);
            b->setFont(bold);
            b->setFixedWidth(QFontMetrics(bold).horizontalAdvance(b->text()) + 16);
        }
        head->addWidget(b);
        const QString name = QString::fromLatin1(m.name);
        // One handler serves all seven buttons and tells them apart by object name, captured by
        // value because the loop variable is gone when a click arrives. Without a valid date, as
        // before a diary is open, a click does nothing.
        connect(b, &QPushButton::clicked, this, [this, name] {
            const QDate d = m_book.date();
            if (!d.isValid()) return;
            if (name == QLatin1String("cmdDay0")) moveTo(FncAddDays(d, -1));
            if (name == QLatin1String("cmdDay1")) moveTo(FncAddDays(d, 1));
            if (name == QLatin1String("cmdMonth0")) moveTo(FncAddMonths(d, -1));
            if (name == QLatin1String("cmdMonth1")) moveTo(FncAddMonths(d, 1));
            if (name == QLatin1String("cmdToday") && d != QDate::currentDate())
                moveTo(QDate::currentDate());
            if (name == QLatin1String("cmdYear0") || name == QLatin1String("cmdYear1")) {
                // The year buttons bypass moveTo because the book works out the new date itself,
                // so the save before the move and the redraw after it have to be done here.
                if (!saveOrSay()) return;
                m_book.moveYears(name == QLatin1String("cmdYear0") ? -1 : 1);
                showPage();
            }
        });
    }
    head->addStretch();
    page->addLayout(head);

    auto* body = new QHBoxLayout;
    txtNikki = new NikkiTextEdit(this);
    txtNikki->setObjectName(QStringLiteral("txtNikki"));
    common::basApi::SubLimitText(txtNikki, 7000);
    body->addWidget(txtNikki, 1);
    auto* side = new QVBoxLayout;
    picCalendar = new NikkiCalendar(this);
    side->addWidget(picCalendar);
    ImgPhoto = new QLabel(this);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setFixedSize(100, 75);
    ImgPhoto->setStyleSheet(QStringLiteral("background-color: #D7F8FF;"));
    side->addWidget(ImgPhoto);
    // The rule that parts the two days of a printed sheet; kept hidden for the print.
    imgLin = new QLabel(this);
    imgLin->setObjectName(QStringLiteral("imgLin"));
    imgLin->setPixmap(separatorPicture());
    imgLin->hide();
    QPushButton* photo = button(this, "cmdPhoto", QStringLiteral("画像取込"));
    side->addWidget(photo);
    side->addStretch();
    body->addLayout(side);
    page->addLayout(body, 1);
    root->addLayout(page, 1);

    timPhoto = new QTimer(this);
    timPhoto->setObjectName(QStringLiteral("timPhoto"));
    timPhoto->setInterval(3000);
    connect(timPhoto, &QTimer::timeout, this, &frmNikki::nextPhoto);
    connect(photo, &QPushButton::clicked, this, &frmNikki::SubPhoto);
    // Only the user's edits may reach the book. While showPage fills the box, m_loading is true
    // and the change signal is ignored, as it would otherwise write the loaded text back as if it
    // had been typed.
    connect(txtNikki, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading) m_book.setText(txtNikki->toPlainText());
    });
    // A click on the day already shown is dropped, which saves a needless store and reload of the
    // page.
    connect(picCalendar, &NikkiCalendar::dayClicked, this, [this](int day) {
        const QDate d = m_book.date();
        if (d.isValid() && d.day() != day) moveTo(QDate(d.year(), d.month(), day));
    });
    // Qt emits activated only for a choice by the user, not for setCurrentIndex. onComboChosen can
    // therefore set the combo back without calling itself again.
    connect(cboNikki, QOverload<int>::of(&QComboBox::activated), this, &frmNikki::onComboChosen);
}

frmNikki::~frmNikki() = default;

// Menu entries lead to the same slots as the tool strip. The number in an item's name is its place
// in the menu with separators counted, so 日記 has items 0, 2 and 4.
void frmNikki::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    auto add = [](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* data = m_menuBar->addMenu(QStringLiteral("日記"));
    data->setObjectName(QStringLiteral("mnuData"));
    connect(add(data, "mnuDataItem_0", QStringLiteral("日記の検索")), &QAction::triggered, this,
            &frmNikki::SubSearch);
    data->addSeparator();
    connect(add(data, "mnuDataItem_2", QStringLiteral("印刷")), &QAction::triggered, this,
            &frmNikki::SubPrint);
    data->addSeparator();
    connect(add(data, "mnuDataItem_4", QStringLiteral("終了")), &QAction::triggered, this,
            &frmNikki::SubEnd);
    QMenu* tool = m_menuBar->addMenu(QStringLiteral("設定"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    connect(add(tool, "mnuToolItem_0", QStringLiteral("日記の設定")), &QAction::triggered, this,
            &frmNikki::SubSetting);
    tool->addSeparator();
    connect(add(tool, "mnuToolItem_2", QStringLiteral("ﾊﾟｽﾜｰﾄﾞ設定")), &QAction::triggered, this,
            &frmNikki::SubPassword);
    connect(add(tool, "mnuToolItem_3", QStringLiteral("色・ﾌｫﾝﾄ設定")), &QAction::triggered, this,
            &frmNikki::SubFont);
    connect(add(tool, "mnuToolItem_4", QStringLiteral("起動時設定")), &QAction::triggered, this,
            [this] {
                common::basModalShow::ModalFlagGuard busy;
                frmNikkiSetKidou kidou(this);
                kidou.exec();
            });
    QMenu* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(add(help, "mnuHelpItem_0", QStringLiteral("ヘルプ")), &QAction::triggered, this,
            [this] { common::basApiOld::SubShowHelp(this); });
}

// Gives 0 while the book has no valid date.
int frmNikki::DrawDate() const { return m_book.date().isValid() ? FncDayNumber(m_book.date()) : 0; }

bool frmNikki::setDrawDate(int dayNumber) { return moveTo(FncDateOf(dayNumber)); }

// Stores the page and reports a failure to the user. On false the caller must leave the book and
// the text box as they are, or the unsaved text is lost.
bool frmNikki::saveOrSay()
{
    if (m_book.save()) return true;
    common::basModalShow::FncMsgBox(kSaveFailed, common::basModalShow::vbExclamation,
                                    QStringLiteral("日記"));
    return false;
}

// Common path for day and month moves, calendar clicks and days set from outside. It returns false
// with the page unchanged when no diary is open or the save fails.
bool frmNikki::moveTo(const QDate& day)
{
    if (m_book.index() < 0) return false;
    if (!saveOrSay()) return false;
    m_book.setDate(day);
    showPage();
    return true;
}

void frmNikki::showDateLabels()
{
    const QDate d = m_book.date();
    if (!d.isValid()) return;
    lblDate[0]->setText(QString::number(d.year()) + QStringLiteral("年"));
    lblDate[1]->setText(QString::number(d.month()) + QStringLiteral("月"));
    lblDate[2]->setText(QString::number(d.day()) + QStringLiteral("日"));
    // dayOfWeek counts from 1 for Monday to 7 for Sunday, so this table starts with Monday, unlike
    // the calendar's heading, which starts with Sunday.
    static const char* const kWeek[7] = {"月", "火", "水", "木", "金", "土", "日"};
    lblDate[3]->setText(QString::fromUtf8(kWeek[d.dayOfWeek() - 1]));
}

void frmNikki::showPage()
{
    // The slide show is halted first so that it cannot step through slots of the page being
    // replaced; startPhotos starts it again if the new page needs it.
    timPhoto->stop();
    m_loading = true;
    txtNikki->setPlainText(m_book.text());
    m_loading = false;
    showDateLabels();
    picCalendar->setMonth(m_book.date(), m_book.markedDays());
    startPhotos();
}

void frmNikki::startPhotos()
{
    // Finds the first filled slot and counts the filled ones. Slots are numbered from 1, and
    // m_photoSlot 0 means no picture. With pictures in slots 2 and 4 only, slot 2 is shown and the
    // timer runs; a single picture needs no timer.
    timPhoto->stop();
    m_photoSlot = 0;
    int count = 0;
    const auto& photos = m_book.photos();
    for (int i = 0; i < photos.size(); ++i) {
        if (photos[i].trimmed().isEmpty()) continue;
        ++count;
        if (m_photoSlot == 0) m_photoSlot = int16_t(i + 1);
    }
    showPhoto(m_photoSlot);
    if (count > 1) timPhoto->start();
}

void frmNikki::showPhoto(int slot)
{
    // The area is cleared before anything else, so an empty slot or a picture that cannot be read
    // leaves it blank instead of showing the previous picture.
    ImgPhoto->clear();
    if (slot < 1 || slot > 5) return;
    // Scaled in full colour: a picture of few colours (1-bit, 4-bit, a palette) scaled in its
    // own depth turns into noise.
    const QImage img =
        platform::dataroot::readImage(platform::dataroot::chosenPath(m_book.photos()[slot - 1]))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The picture is stretched to fill the label's 100 x 75 pixels, whatever its own proportions.
    if (!img.isNull())
        ImgPhoto->setPixmap(QPixmap::fromImage(
            img.scaled(ImgPhoto->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void frmNikki::nextPhoto()
{
    // Looks for the next filled slot after the current one, then wraps round to slot 1. With
    // pictures in slots 2 and 4, slot 2 leads to 4, and from 4 the search passes 5 and 1 and lands
    // on 2 again. The list is indexed up to slot 5, so it must hold five entries, empty ones
    // included.
    const auto& photos = m_book.photos();
    for (int i = m_photoSlot + 1; i <= 5; ++i) {
        if (!photos[i - 1].trimmed().isEmpty()) {
            m_photoSlot = int16_t(i);
            showPhoto(i);
            return;
        }
    }
    for (int i = 1; i <= std::max<int>(m_photoSlot, 1); ++i) {
        if (!photos[i - 1].trimmed().isEmpty()) {
            m_photoSlot = int16_t(i);
            showPhoto(i);
            return;
        }
    }
}

void frmNikki::SubPhotosChanged(const QList<QString>& photos)
{
    // The slide show restarts from the first filled slot, as the slot shown so far may now be
    // empty or hold another picture.
    m_book.setPhotos(photos);
    startPhotos();
}

// Combo rows are added in the order of NikkiList, so a row number is also the index that
// openChosen passes to the book. The last row, with the data -1, asks for a new diary; it must
// stay last to keep the other indexes right, and it is left out when there are no diaries.
void frmNikki::fillCombo()
{
    cboNikki->clear();
    basNikkaNikki::SubMakeNikkiList(1);
    const auto& list = nikka().NikkiList;
    for (const NikkiListEntry& e : list) cboNikki->addItem(e.Name, e.NikkiSeqCd);
    if (cboNikki->count() == 0) return;
    cboNikki->addItem(QStringLiteral("<<新しい日記を作成>>"), -1);
}

void frmNikki::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    // m_page is used as an index into TabTable, so it is checked before the kind of this tab
    // becomes the current card type.
    if (m_page >= 0 && m_page <= 5)
        common::cards::cardState().CardType = nikka().TabTable[size_t(m_page)].KindCd;
    // The window is shown again whenever its tab comes back. Filling the combo and opening a diary
    // happen only the first time, so that a later show keeps the open diary and day.
    if (m_started) return;
    m_started = true;
    fillCombo();
    if (cboNikki->count() == 0) return;
    const basNikkaNikki::NikkiPass used = basNikkaNikki::SubGetNikkiPass(2, 0);
    // A diary number other than 0 from the password record wins over the current one in the shared
    // state. If the number is not in the list, the first diary is opened.
    int index = basNikkaNikki::FncNikkiIndex(used.NikkiSeqCd != 0 ? used.NikkiSeqCd
                                                                  : nikka().CurNikkiSeqCd);
    if (index < 0) index = 0;
    cboNikki->setCurrentIndex(index);
    openChosen(index);
}

void frmNikki::onComboChosen(int index)
{
    if (index == m_book.index()) return;
    // The current page is stored before anything else, also ahead of the dialog for a new diary.
    // If that fails, the combo goes back to the diary still open, so that it never names one whose
    // page is not shown.
    if (m_book.index() >= 0 && !saveOrSay()) {
        cboNikki->setCurrentIndex(m_book.index());
        return;
    }
    if (cboNikki->itemData(index).toInt() == -1) {
        frmNikkiName2 dlg(this);
        dlg.ProEditType(1);
        dlg.exec();
        // An edit type of 0 after the dialog means that no diary was made, and the combo returns
        // to the open one.
        if (dlg.ProEditType() == 0) {
            cboNikki->setCurrentIndex(m_book.index());
            return;
        }
        const int keep = m_book.index();
        fillCombo();
        Q_UNUSED(keep);
        // The list was rebuilt, so the new diary's row is looked up by its number instead of being
        // assumed to be the last.
        const int added = basNikkaNikki::FncNikkiIndex(dlg.ProNikkiSeqCd());
        cboNikki->setCurrentIndex(added);
        openChosen(added);
        return;
    }
    const int32_t seq = cboNikki->itemData(index).toInt();
    const basNikkaNikki::NikkiPass pass = basNikkaNikki::SubGetNikkiPass(1, seq);
    // A protected diary opens only when the password window ends with result 1. Otherwise the
    // combo goes back to the open diary, or to row 0 when none is open, and the page stays
    // untouched.
    if (pass.PassWordFlg == 1) {
        common::cards::frmPassword dlg(this);
        dlg.setObjectName(QStringLiteral("frmPassword"));
        dlg.ProEditType(0);
        dlg.ProWindowTitle(QStringLiteral("日記"));
        dlg.ProLabelTitle(basNikkaNikki::FncGetNikkiNm(seq));
        dlg.ProPassWord(pass.PassWord);
        dlg.ProPassWordFlg(1);
        dlg.exec();
        if (dlg.result() != 1) {
            cboNikki->setCurrentIndex(
                m_book.index() >= 0 && m_book.index() < cboNikki->count() ? m_book.index() : 0);
            return;
        }
        basNikkaNikki::SubUpgradeNikkiPass(seq);
    }
    openChosen(index);
}

void frmNikki::openChosen(int index)
{
    // Another diary opens on the day shown so far, so that the same day can be compared; the first
    // one opens today. If the book cannot open it, the window keeps its title, font and page.
    const QDate day = m_book.date().isValid() ? m_book.date() : QDate::currentDate();
    if (!m_book.openDiary(index, day)) return;
    SubSetNikkiFont();
    const basNikkaNikki::NikkiPass pass = basNikkaNikki::SubGetNikkiPass(1, m_book.nikkiSeqCd());
    setWindowTitle(QStringLiteral("日記 - ") +
                   basNikkaNikki::FncGetNikkiNm(pass.NikkiSeqCd).trimmed());
    // The family member's seal beside the name; other persons have none.
    imgFamily->clear();
    const int at = basNikkaNikki::FncNikkiIndex(m_book.nikkiSeqCd());
    if (at >= 0 && at < nikka().NikkiList.size()) {
        const QImage seal =
            basMDBFamily::FncGetSealPicture(nikka().ComFolder(), nikka().NikkiList[at].IconCd);
        if (!seal.isNull())
            imgFamily->setPixmap(QPixmap::fromImage(seal.scaled(
                imgFamily->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    showPage();
}

void frmNikki::SubSetNikkiFont()
{
    const basNikkaNikki::NikkiFont f = basNikkaNikki::SubGetNikkiFont(m_book.nikkiSeqCd());
    QFont font(f.Face);
    // A stored size of 0 or less falls back to 12 points.
    font.setPointSize(f.Size > 0 ? f.Size : 12);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    txtNikki->setFont(font);
    QPalette pal = txtNikki->palette();
    // The colour is stored with red in the lowest byte, the reverse of the usual RGB order. The
    // value 0xC0E0FF gives red 255, green 224 and blue 192.
    const QColor back(f.BackColor & 0xFF, (f.BackColor >> 8) & 0xFF, (f.BackColor >> 16) & 0xFF);
    pal.setColor(QPalette::Base, back);
    // The text colour follows the background so that it stays readable. Red 255, green 224, blue
    // 192 has a lightness of 223 and gets black text; a dark blue of 0, 0, 128 has 64 and gets
    // white.
    pal.setColor(QPalette::Text, back.lightness() < 128 ? Qt::white : Qt::black);
    txtNikki->setPalette(pal);
    txtNikki->viewport()->update();
}

void frmNikki::SubSearch()
{
    // The page is stored before the search window opens, so that text typed just now is in the
    // diary by then.
    if (!saveOrSay()) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCalSearch"), window());
    if (!w) return;
    w->setWindowTitle(QStringLiteral("日記文章の検索"));
    w->show();
    w->raise();
}

void frmNikki::SubPrint()
{
    // No dialog appears when the printer check fails. The save comes before printing because the
    // run walks the open diary through other years.
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!saveOrSay()) return;
    auto* dlg = qobject_cast<frmPrintNikki*>(
        common::WindowRegistry::Create(QStringLiteral("frmPrintNikki"), window()));
    if (!dlg) return;
    // The dialog is not modal and outlives this call, so it deletes itself when closed. It asks
    // for the pages through its PrintStart signal.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(dlg, &frmPrintNikki::PrintStart, this, &frmNikki::EvtPrintNikki_PrintStart);
    dlg->show();
}

void frmNikki::EvtPrintNikki_PrintStart(int32_t& pStartDate, int32_t& pEndDate, uint8_t& pPageFlg,
                                        uint8_t& pRetPrintFlg, bool& pRetPrnSuccess)
{
    m_print.diaryName = cboNikki->currentText();
    const QFont f = txtNikki->font();
    // pointSizeF is -1 for a font sized in pixels, hence the fallback to 12. Face and style come
    // from the text box, so the print looks like the page on screen.
    m_print.font = {f.family(), f.pointSizeF() > 0 ? f.pointSizeF() : 12, f.bold(), f.italic()};
    m_print.separator = imgLin;
    m_print.cancelled = [] {
        // The run blocks the event loop, so pending events are handled here; without this a click
        // in the cancel window would not be noticed. A flag of -1 means that the user cancelled.
        QCoreApplication::processEvents();
        return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
    };
    m_print.EvtPrintNikki_PrintStart(pStartDate, pEndDate, pPageFlg, pRetPrintFlg, pRetPrnSuccess);
}

void frmNikki::SubSetting()
{
    // While the modal flag is 1, closeEvent and FrmUnload refuse to close the page, which keeps it
    // alive under its dialogs.
    common::basModalShow::ModalFlagGuard busy;
    frmNikkiSet dlg(this);
    // The settings window stays open and signals which button was pressed: 0 for the font, 1 for
    // the password, 2 for the start-up settings. Each opens its own dialog on top.
    connect(&dlg, &frmNikkiSet::ClickSettei, this, [this](uint8_t pFlg) {
        switch (pFlg) {
            case 0:
                SubFont();
                break;
            case 1:
                SubPassword();
                break;
            case 2: {
                frmNikkiSetKidou kidou(this);
                kidou.exec();
                break;
            }
            default:
                break;
        }
    });
    dlg.exec();
}

void frmNikki::SubPassword()
{
    if (m_book.index() < 0) return;
    common::basModalShow::ModalFlagGuard busy;
    const int32_t seq = m_book.nikkiSeqCd();
    const basNikkaNikki::NikkiPass pass = basNikkaNikki::SubGetNikkiPass(1, seq);
    common::cards::frmPassword dlg(this);
    dlg.setObjectName(QStringLiteral("frmPassword"));
    dlg.ProEditType(1);
    dlg.ProWindowTitle(QStringLiteral("日記"));
    dlg.ProLabelTitle(basNikkaNikki::FncGetNikkiNm(seq));
    dlg.ProPassWord(pass.PassWord);
    dlg.ProPassWordFlg(pass.PassWordFlg);
    QString typed;
    uint8_t flag = 0;
    // The dialog hands over the typed password and its flag through this signal, and they are read
    // once exec has returned. Only result 2 stores them; after any other result the old password
    // stays.
    connect(&dlg, &common::cards::frmPassword::ULoadForm, this,
            [&](uint8_t, const QString& p, uint8_t f) {
                typed = p;
                flag = f;
            });
    dlg.exec();
    if (dlg.result() != 2) return;
    if (!basNikkaNikki::FncSetNikkiPass(seq, typed, flag))
        common::basModalShow::FncMsgBox(QStringLiteral("パスワードを保存できませんでした。"),
                                        common::basModalShow::vbExclamation,
                                        QStringLiteral("日記"));
}

void frmNikki::SubFont()
{
    if (m_book.index() < 0) return;
    common::basModalShow::ModalFlagGuard busy;
    frmNikkiSetFont dlg(m_book.nikkiSeqCd(), this);
    dlg.exec();
    if (dlg.changed()) SubSetNikkiFont();
}

void frmNikki::SubPhoto()
{
    if (m_book.index() < 0) return;
    frmNikkiPhoto dlg(m_book.photos(), this);
    dlg.exec();
    // The slots are written back only after a change, so leaving the window without one does not
    // restart the slide show.
    if (dlg.changed()) SubPhotosChanged(dlg.photos());
}

void frmNikki::SubEnd()
{
    if (!saveOrSay()) return;
    // As a tab inside a larger window the page closes that whole window; standing alone it closes
    // itself.
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

void frmNikki::FrmUnload(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    // close() runs closeEvent, which may refuse when the page cannot be saved. m_closed shows how
    // that ended: pCancel becomes 1 if the page is still open and 0 if it has closed, also when it
    // had closed earlier.
    close();
    pCancel = m_closed ? 0 : 1;
}

void frmNikki::closeEvent(QCloseEvent* event)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    // A second close passes through with nothing to do, so the clean-up below runs once.
    if (m_closed) return;
    timPhoto->stop();
    if (!saveOrSay()) {
        event->ignore();
        return;
    }
    // From here on the close can no longer be refused. The page is already stored, so its dialogs,
    // its database use and its entry in the window list can go. ULoadForm comes last, when
    // listeners find the page already taken off the list.
    m_closed = true;
    NikkaDialogs().AllClose(objectName());
    basMDBIoOrb::FncDBClose(204);
    NikkaWindows().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

}  // namespace dailylog::diary
