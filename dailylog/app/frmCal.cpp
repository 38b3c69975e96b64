/*
 * Shows one month as a grid of days and reports the day the user clicks. CalGrid holds no dates of
 * its own: it paints from the month kept in frmCal, placing days with cellOf, and sends clicks
 * back to clickCell, which finds the day with dayAt. A pick is emitted through CalDate and
 * remembered, so that the tile over it can return when the user pages away and back. Until ProDate
 * or ProDispMonth has set a month, the grid stays blank.
 */
#include "dailylog/app/frmCal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <optional>

#include "common/ui/basCalDay.h"
#include "dailylog/data/basNikkaNikki.h"
#include "platform/vb/Vb.h"

namespace dailylog {
namespace {

// One slot for the whole process, so a fixed day applies to every calendar; while it is empty,
// today() asks the system clock on each call.
std::optional<QDate>& todaySlot()
{
    static std::optional<QDate> today;
    return today;
}

QDate today() { return todaySlot() ? *todaySlot() : QDate::currentDate(); }

const QColor kSaturday(3, 172, 3);
const QColor kToday(234, 56, 1);
const QColor kMark(255, 205, 255);

QColor dayColour(int y, int m, int d)
{
    const int16_t kind =
        common::basCalDay::FncHolidayKind(platform::vb::serialFromDate(QDate(y, m, d)), 0);
    if (kind == 2) return Qt::red;
    if (kind == 1) return kSaturday;
    return Qt::black;
}

}  // namespace

// The month grid: 7 columns by 6 rows, drawn from the picker's state.
class CalGrid : public QWidget
{
public:
    explicit CalGrid(frmCal* owner) : QWidget(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("picCal"));
        setFixedSize(187, 147);
        setMouseTracking(true);
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }
    // Row and column count from 1. The division is done in doubles because 187 dots do not split
    // evenly by 7: a cell is about 26.7 by 24.5, so row 2, column 3 starts near x 53.4, y 24.5.
    QRectF cell(int row, int column) const
    {
        const double w = width() / 7.0;
        const double h = height() / 6.0;
        return QRectF((column - 1) * w, (row - 1) * h, w, h);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const frmCal& o = *m_owner;
        // Month 0 means no month is set yet, and no valid date could be built from it.
        if (o.m_month < 1) return;
        const QDate now = today();
        const int days = o.monthDays();
        for (int d = 1; d <= days; ++d) {
            const QPoint rc = o.cellOf(d);
            const QRectF r = cell(rc.y(), rc.x());
            const double radius = 0.3 * std::min(r.width(), r.height());
            // The order matters: the mark and today's disc have the same radius, so today covers
            // the mark, and the number is drawn last to stay on top.
            if (o.m_mark == 1 && o.m_marks.contains(d)) {
                p.setPen(kMark);
                p.setBrush(kMark);
                p.drawEllipse(r.center(), radius, radius);
            }
            const bool isToday = now == QDate(o.m_year, o.m_month, d);
            if (isToday) {
                p.setPen(kToday);
                p.setBrush(kToday);
                p.drawEllipse(r.center(), radius, radius);
            }
            p.setPen(isToday ? QColor(Qt::white) : dayColour(o.m_year, o.m_month, d));
            p.drawText(r, Qt::AlignCenter, QString::number(d));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        const QPointF pos = event->position();
        // Reverses cell(): x 60 lies 2.2 columns in and gives column 3, y 30 lies 1.2 rows in and
        // gives row 2.
        const int column = int(pos.x() / (width() / 7.0)) + 1;
        const int row = int(pos.y() / (height() / 6.0)) + 1;
        m_owner->clickCell(row, column);
    }

private:
    frmCal* m_owner;
};

QDate frmCal::Today() { return today(); }

// An invalid date removes the fixed day and brings the system date back.
void frmCal::SetToday(const QDate& d)
{
    if (d.isValid())
        todaySlot() = d;
    else
        todaySlot().reset();
}

frmCal::frmCal(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCal"));
    setWindowTitle(QStringLiteral("カレンダー"));
    setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    auto* grid = new QGridLayout(this);
    lblYMD = new QLabel(this);
    lblYMD->setObjectName(QStringLiteral("lblYMD"));
    lblYMD->setAlignment(Qt::AlignCenter);
    QFont bold = lblYMD->font();
    bold.setBold(true);
    lblYMD->setFont(bold);
    grid->addWidget(lblYMD, 0, 0, 1, 4);
    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("picWeekday"));
    QString names;
    const QStringList week{QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"),
                           QStringLiteral("水"), QStringLiteral("木"), QStringLiteral("金"),
                           QStringLiteral("土")};
    for (int i = 0; i < 7; ++i) {
        const QString colour = i == 0   ? QStringLiteral("red")
                               : i == 6 ? QStringLiteral("#03ac03")
                                        : QStringLiteral("black");
        names +=
            QStringLiteral("<span style='color:%1'>%2</span>&nbsp;&nbsp;").arg(colour, week[i]);
    }
    header->setText(names);
    picWeekday = header;
    grid->addWidget(header, 1, 0, 1, 4);
    picCal = new CalGrid(this);
    grid->addWidget(picCal, 2, 0, 1, 4);
    // A child of the grid, so showTile can use the cell rectangles as its geometry without
    // converting them.
    picDown = new QLabel(picCal);
    picDown->setObjectName(QStringLiteral("picDown"));
    picDown->setAutoFillBackground(true);
    picDown->setPalette(QPalette(QColor(252, 211, 101)));
    picDown->setAlignment(Qt::AlignCenter);
    picDown->hide();
    picDown->setEnabled(false);
    // A year button is simply a step of 12 months, so step() serves all four.
    const struct
    {
        const char* name;
        const char* text;
        int months;
    } buttons[4] = {{"btnYEAR_0", "<年", -12},
                    {"btnMONTH_0", "<月", -1},
                    {"btnMONTH_1", "月>", 1},
                    {"btnYEAR_1", "年>", 12}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i].text), this);
        b->setObjectName(QString::fromLatin1(buttons[i].name));
        const int months = buttons[i].months;
        // months is captured by value because the buttons array is gone once the constructor
        // returns.
        connect(b, &QPushButton::clicked, this, [this, months] { step(months); });
        grid->addWidget(b, 3, i);
    }
}

frmCal::~frmCal() = default;

void frmCal::FrmUnload() { close(); }

// 1 for Sunday to 7 for Saturday, matching the header row that starts with 日.
int frmCal::firstWeekday() const { return platform::vb::Weekday(QDate(m_year, m_month, 1)); }

int frmCal::monthDays() const
{
    // Counts from the first of this month to the first of the next; DateSerial carries month 13
    // into January, so December gives 31.
    return int(QDate(m_year, m_month, 1).daysTo(platform::vb::DateSerial(m_year, m_month + 1, 1)));
}

QPoint frmCal::cellOf(int day) const
{
    // In a month that starts on a Wednesday (4), day 10 falls in cell 13, which is column 6 of row
    // 2. The latest case, day 31 of a month starting on a Saturday, is cell 37 in row 6, so six
    // rows are enough.
    const int c = day + firstWeekday() - 1;  // cell from 1
    return QPoint((c - 1) % 7 + 1, (c - 1) / 7 + 1);
}

int frmCal::dayAt(int row, int column) const
{
    // The inverse of cellOf: with a Wednesday start, row 2, column 6 is cell 13 and gives day 10.
    // Cells before the first or after the last day give 0.
    const int cell = (row - 1) * 7 + column;
    const int w = firstWeekday();
    const int day = cell - w + 1;
    if (cell < w || day > monthDays()) return 0;
    return day;
}

bool frmCal::tileVisible() const { return picDown->isVisible(); }

void frmCal::ProDate(const QString& ymd)
{
    // 20240315 splits into 2024, 3 and 15. A text that reads as 0 keeps the shown month, or takes
    // today's month if none was set.
    const int32_t v = int32_t(platform::vb::Val(ymd));
    if (v != 0) {
        m_year = v / 10000;
        m_month = v / 100 % 100;
        m_day = v % 100;
    }
    if (m_year == 0) {
        m_year = today().year();
        m_month = today().month();
    }
    picDown->hide();
    redraw();
}

void frmCal::ProDispMonth(const QString& ym)
{
    // The byte count must also be six, which turns away full-width digits that take more than one
    // byte each.
    if (ym.size() != 6 || ym.toLocal8Bit().size() != 6) return;
    bool okY = false;
    bool okM = false;
    const int y = ym.left(4).toInt(&okY);
    const int m = ym.right(2).toInt(&okM);
    if (!okY || !okM || y < 1900 || y > 9999 || m < 1 || m > 12) return;
    m_year = y;
    m_month = m;
}

void frmCal::redraw()
{
    lblYMD->setText(QStringLiteral("%1年%2月").arg(m_year).arg(m_month));
    // The diary is read here once per redraw; painting uses only the kept list.
    m_marks = m_mark == 1 ? basNikkaNikki::FncDiaryDays(m_year, m_month) : QList<int>{};
    picCal->update();
}

void frmCal::clickCell(int row, int column)
{
    const int day = dayAt(row, column);
    if (day == 0) {
        QApplication::beep();
        return;
    }
    // Set before showTile, which writes m_day on the tile.
    m_day = day;
    showTile(day);
    emit CalDate(m_year, m_month, day);
    // Kept apart from the shown month, which step() changes, so the picked day can be found again.
    m_pickYear = m_year;
    m_pickMonth = m_month;
    m_pickDay = day;
}

void frmCal::showTile(int day)
{
    if (day == 0) {
        picDown->hide();
        return;
    }
    const QPoint rc = cellOf(day);
    const QRectF r = picCal->cell(rc.y(), rc.x());
    picDown->setGeometry(r.adjusted(r.width() * 0.1, r.height() * 0.1, 0, 0).toRect());
    QPalette pal = picDown->palette();
    // Sets the colour for all palette groups, so it also shows on the tile, which is disabled.
    pal.setColor(QPalette::WindowText, dayColour(m_year, m_month, day));
    picDown->setPalette(pal);
    picDown->setText(QString::number(m_day));
    picDown->show();
}

void frmCal::step(int months)
{
    picDown->hide();
    // DateSerial carries the year: January minus 1 is month 0, December of the year before. Day 1
    // exists in every month, so the step cannot spill over.
    const QDate d = platform::vb::DateSerial(m_year, m_month + months, 1);
    m_year = d.year();
    m_month = d.month();
    redraw();
    // Before the first pick the pick year is 0, so no tile appears.
    if (m_year == m_pickYear && m_month == m_pickMonth) showTile(m_pickDay);
}

void frmCal::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // A window can be closed more than once; the flag is not reset, so ULoadForm goes out a single
    // time.
    if (m_unloaded) return;
    m_unloaded = true;
    m_mark = 0;
    emit ULoadForm();
}

}  // namespace dailylog
