/*
 * Shows one month as a clickable calendar and reports the picked day through CalDate. The form
 * holds the shown year and month, the selected day and the menu days; the grid asks it for each
 * day's cell, mark and colour while painting and passes clicks back as cell numbers. Paging goes
 * through step to drawMonth, which reads the menu days again before the repaint. Closing the
 * window releases the database and then emits ULoadForm.
 */
#include "recipebook/shell/frmCal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basCalDay.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basCalMark.h"

namespace recipebook {

namespace {
std::function<QDate()>& todayProvider()
{
    static std::function<QDate()> p;
    return p;
}
std::function<void()>& beeper()
{
    static std::function<void()> b;
    return b;
}
const QColor kSaturday(3, 172, 3);
const QColor kHoliday(255, 0, 0);
const QColor kTodayMark(234, 57, 1);
const QColor kMenuMark(255, 205, 255);
}  // namespace

// The day grid: 7 × 6 cells, one unit each.
class CalDayGrid : public QWidget
{
public:
    explicit CalDayGrid(frmCal* cal, QWidget* parent) : QWidget(parent), m_cal(cal)
    {
        setObjectName(QStringLiteral("picCal"));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        setMouseTracking(true);
        setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    }
    // Cells count from 1, row by row, to 42: cell 36 gives column 35 % 7 = 0 and row 35 / 7 = 5,
    // the start of the last row. The sizes stay fractional so that seven columns fill the width
    // exactly.
    QRectF cellRect(int cell) const
    {
        const double w = width() / 7.0, h = height() / 6.0;
        return QRectF(((cell - 1) % 7) * w, ((cell - 1) / 7) * h, w, h);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int days = m_cal->daysInMonth();
        for (int d = 1; d <= days; ++d) {
            const QRectF r = cellRect(m_cal->cellOfDay(d));
            const frmCal::Mark mark = m_cal->dayMark(d);
            if (mark != frmCal::Mark::None) {
                const QColor c = mark == frmCal::Mark::Today ? kTodayMark : kMenuMark;
                p.setPen(c);
                p.setBrush(c);
                const double radius = 0.3 * r.width();
                p.drawEllipse(r.center(), radius, radius);
            }
            p.setPen(m_cal->dayColor(d));
            p.drawText(r, Qt::AlignCenter, QString::number(d));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) return;
        // A drag that ends outside the grid still delivers its release here, with coordinates
        // below 0 or past the edge; the clamp turns it into the nearest edge cell. Column 3 of row
        // 2 becomes cell 7 + 3 = 10.
        const int col = std::clamp(int(e->position().x() / (width() / 7.0)), 0, 6) + 1;
        const int row = std::clamp(int(e->position().y() / (height() / 6.0)), 0, 5) + 1;
        m_cal->cellClicked((row - 1) * 7 + col);
    }

private:
    frmCal* m_cal;
};

// The constructor reads the provider once, so it must be set before the calendar is made. An empty
// function brings back the system date.
void frmCal::SetTodayProvider(std::function<QDate()> provider)
{
    todayProvider() = std::move(provider);
}
// Looked up at each click on a blank cell, so a change also reaches calendars already open; an
// empty function restores the system beep.
void frmCal::SetBeeper(std::function<void()> b) { beeper() = std::move(b); }

frmCal::frmCal(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCal"));
    setWindowTitle(QStringLiteral("カレンダー"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto tw = [](double t) { return common::ui::twipsRect(t, 0, t, 0).width(); };
    setFixedSize(tw(3015), tw(3705));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(108, 157, 255));
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));

    lblYMD = new QLabel(this);
    lblYMD->setObjectName(QStringLiteral("lblYMD"));
    lblYMD->setAlignment(Qt::AlignCenter);
    lblYMD->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 12, true));
    lblYMD->setGeometry(common::ui::twipsRect(90, 180, 2805, 315));
    picWeekday = new QWidget(this);
    picWeekday->setObjectName(QStringLiteral("picWeekday"));
    picWeekday->setGeometry(common::ui::twipsRect(90, 540, 2805, 375));
    picWeekday->setAutoFillBackground(true);
    QPalette wp = picWeekday->palette();
    wp.setColor(QPalette::Window, QColor(195, 233, 251));
    picWeekday->setPalette(wp);
    const char* names[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(QString::fromUtf8(names[i]), picWeekday);
        l->setAlignment(Qt::AlignCenter);
        const QRect r = picWeekday->rect();
        l->setGeometry(r.width() * i / 7, 0, r.width() / 7, r.height());
        l->setStyleSheet(i == 0   ? QStringLiteral("color: rgb(255,0,0)")
                         : i == 6 ? QStringLiteral("color: rgb(3,172,3)")
                                  : QStringLiteral("color: black"));
    }
    picCal = new CalDayGrid(this, this);
    picCal->setGeometry(common::ui::twipsRect(90, 900, 2805, 2205));
    picDown = new QLabel(picCal);
    picDown->setObjectName(QStringLiteral("picDown"));
    picDown->setEnabled(false);
    picDown->setAutoFillBackground(true);
    QPalette dp = picDown->palette();
    dp.setColor(QPalette::Window, QColor(252, 211, 101));
    picDown->setPalette(dp);
    picDown->setAlignment(Qt::AlignCenter);
    picDown->setVisible(false);
    const char* caps[] = {"<年", "<月", "月>", "年>"};
    const int xs[] = {90, 515, 2085, 2490};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(caps[i]), this);
        buttons[i]->setGeometry(common::ui::twipsRect(xs[i], 3240, 420, 370));
    }
    // In both pairs index 0 goes back and index 1 forward, while the buttons stand in the order
    // year, month, month, year.
    btnYEAR[0] = buttons[0];
    btnMONTH[0] = buttons[1];
    btnMONTH[1] = buttons[2];
    btnYEAR[1] = buttons[3];
    btnYEAR[0]->setObjectName(QStringLiteral("btnYEAR_0"));
    btnYEAR[1]->setObjectName(QStringLiteral("btnYEAR_1"));
    btnMONTH[0]->setObjectName(QStringLiteral("btnMONTH_0"));
    btnMONTH[1]->setObjectName(QStringLiteral("btnMONTH_1"));
    connect(btnYEAR[0], &QPushButton::clicked, this, [this] { step(-12); });
    connect(btnYEAR[1], &QPushButton::clicked, this, [this] { step(12); });
    connect(btnMONTH[0], &QPushButton::clicked, this, [this] { step(-1); });
    connect(btnMONTH[1], &QPushButton::clicked, this, [this] { step(1); });
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(common::ui::twipsRect(2160, 80, 735, 375));
    btnClose->setVisible(false);
    connect(btnClose, &QPushButton::clicked, this, &frmCal::FrmUnload);

    // Load: the menu database read-only (no marks when it does not open), today, this month.
    m_db = std::make_unique<common::clsDBIO>();
    if (!m_db->DbOpen(RyoriDataFolder(), QStringLiteral("Kondt.mdb"))) m_db.reset();
    m_today = todayProvider() ? todayProvider()() : QDate::currentDate();
    m_year = m_today.year();
    m_month = m_today.month();
    drawMonth();
}

// Covers a calendar destroyed without being closed; after an accepted close m_db is already null.
frmCal::~frmCal()
{
    if (m_db) m_db->DbClose();
}

// Takes the date as one number and uses only its year and month: 20240315 gives 2024 and 3. Text
// that is not a number converts to 0 and, like a month outside 1 to 12, leaves the shown month as
// it was; the redraw happens either way.
void frmCal::ProDate(const QString& ymd)
{
    const int v = ymd.toInt();
    if (v / 10000 >= 1 && (v / 100) % 100 >= 1 && (v / 100) % 100 <= 12) {
        m_year = v / 10000;
        m_month = (v / 100) % 100;
    }
    drawMonth();
}

// Takes a year and month such as 202403. The length must be six both in characters and in code
// page bytes, which turns away full-width text; 202413 fails on the month. A refused value changes
// neither field.
void frmCal::ProDispMonth(const QString& ym)
{
    if (ym.size() != 6 || platform::text::cp932Length(ym) != 6) return;
    bool okY = false, okM = false;
    const int y = ym.left(4).toInt(&okY), m = ym.right(2).toInt(&okM);
    if (!okY || !okM || y < 1900 || y > 9999 || m < 1 || m > 12) return;
    m_year = y;
    m_month = m;
}

void frmCal::FrmUnload() { close(); }

// QDate counts Monday 1 to Sunday 7; the remainder moves Sunday to the front, giving Sunday 1 to
// Saturday 7. 1 March 2024 is a Friday: 5 % 7 + 1 = 6, so day 31 lies in cell 36.
int frmCal::firstWeekday() const { return QDate(m_year, m_month, 1).dayOfWeek() % 7 + 1; }

int frmCal::daysInMonth() const { return QDate(m_year, m_month, 1).daysInMonth(); }

int frmCal::cellOfDay(int day) const { return day + firstWeekday() - 1; }

// Inverse of cellOfDay, with 0 for the blank cells around the month: in March 2024 cells 5 and 37
// both give 0.
int frmCal::dayOfCell(int cell) const
{
    const int day = cell - firstWeekday() + 1;
    return cell >= firstWeekday() && day <= daysInMonth() ? day : 0;
}

QColor frmCal::kindColour(int day) const
{
    switch (common::basCalDay::FncHolidayKind(m_year * 10000 + m_month * 100 + day, 1)) {
        case 1:
            return kSaturday;
        case 2:
            return kHoliday;
        default:
            return Qt::black;
    }
}

QColor frmCal::dayColor(int day) const
{
    if (dayMark(day) == Mark::Today) return Qt::white;
    return kindColour(day);
}

// Today is tested first, so a today that also has a menu shows only today's mark.
frmCal::Mark frmCal::dayMark(int day) const
{
    if (m_today == QDate(m_year, m_month, day)) return Mark::Today;
    return m_menuDays.contains(day) ? Mark::Menu : Mark::None;
}

int frmCal::pressedCell() const
{
    if (!picDown->isVisible() || m_selDay == 0) return 0;
    return cellOfDay(m_selDay);
}

void frmCal::drawMonth()
{
    lblYMD->setText(QStringLiteral("%1年%2月").arg(m_year).arg(m_month));
    m_menuDays = m_db ? basCalMark::FncMenuDays(*m_db, m_year, m_month) : QList<int>();
    // The pressed box stays on the selected day in today's month only.
    if (m_selDay > 0 && m_year == m_today.year() && m_month == m_today.month() &&
        m_selDay <= daysInMonth())
        placePressed();
    picCal->update();
}

void frmCal::placePressed()
{
    if (m_selDay == 0) {
        picDown->setVisible(false);
        return;
    }
    const QRectF r = picCal->cellRect(cellOfDay(m_selDay));
    picDown->setGeometry(int(r.x() + r.width() * 0.1), int(r.y() + r.height() * 0.1),
                         std::max(1, int(r.width() * 0.8)), std::max(1, int(r.height() * 0.8)));
    picDown->setText(QString::number(m_selDay));
    QPalette p = picDown->palette();
    // kindColour is used here because dayColor's white for today is meant for the disc, not for
    // this box. The label is disabled, so the Disabled group needs the colour too, or the number
    // would take the palette's disabled colour.
    p.setColor(QPalette::WindowText, kindColour(m_selDay));
    p.setColor(QPalette::Disabled, QPalette::WindowText, kindColour(m_selDay));
    picDown->setPalette(p);
    picDown->setVisible(true);
    picDown->raise();
}

void frmCal::cellClicked(int cell)
{
    const int day = dayOfCell(cell);
    // A blank cell only beeps: the earlier selection stays and no CalDate goes out.
    if (day == 0) {
        if (beeper())
            beeper()();
        else
            QApplication::beep();
        return;
    }
    // Stored and shown before the signal, so that a receiver of CalDate already finds the new day
    // selected.
    m_selDay = day;
    placePressed();
    emit CalDate(int16_t(m_year), int16_t(m_month), int16_t(day));
}

void frmCal::step(int months)
{
    // Hidden first because drawMonth can only show the box again, never hide it for another month;
    // m_selDay keeps its value for the return to today's month.
    picDown->setVisible(false);
    // Day 1 exists in every month, and addMonths carries the year: December 2024 plus 1 is January
    // 2025.
    const QDate d = QDate(m_year, m_month, 1).addMonths(months);
    m_year = d.year();
    m_month = d.month();
    drawMonth();
}

void frmCal::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // A later close finds m_unloaded set, so ULoadForm goes out once per calendar. The database is
    // released before the signal, so its receiver runs with this connection already closed.
    if (!event->isAccepted() || m_unloaded) return;
    m_unloaded = true;
    if (m_db) {
        m_db->DbClose();
        m_db.reset();
    }
    emit ULoadForm();
}

}  // namespace recipebook
