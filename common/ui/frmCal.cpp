/*
 * Shows one month as a grid in a fixed-size window and reports the picked day as a yyyymmdd
 * number. Mouse and arrow keys both end in hitTest(), which looks the day up in m_cells, filled by
 * drawMonth(), and lets moveHighlight() select it. pick() emits CalenderClick and then closes the
 * window; closeEvent() emits ULoadForm last, so the date goes out first. Places in the grid are
 * handed over in twips, while painting works in pixels. The accounting year and the source of
 * today's date are shared by all windows.
 */
#include "common/ui/frmCal.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "common/ui/CtrForms.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basCalDay.h"
#include "common/ui/basModalShow.h"
#include "platform/vb/Vb.h"

namespace common {

namespace {

const QColor kBackColor(108, 157, 255);
const QColor kHeaderColor(195, 233, 251);
const QColor kHighlightColor(252, 211, 101);
const QColor kSundayColor(255, 0, 0);
const QColor kSaturdayColor(3, 172, 3);
const QColor kOutsideYearColor(128, 128, 128);
const QColor kTodayCircleColor(234, 56, 1);
const QString kBefore1990 = QStringLiteral("1990年より前は指定できません。");

// Bounds of the accounting year as yyyymmdd, one pair for the whole program; 0 leaves that side
// open.
int32_t g_nendoFrom = 0;
int32_t g_nendoTo = 0;
std::function<QDate()> g_today;

// The constructor takes its opening date from here, so a provider has to be set before the window
// is built to change that date.
QDate today() { return g_today ? g_today() : QDate::currentDate(); }

// 1 Sunday .. 7 Saturday.
int weekdayOf(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

// One number that compares in date order: 2024, 3, 5 gives 20240305. ProDate() takes it apart
// again.
int32_t ymdOf(int year, int month, int day) { return year * 10000 + month * 100 + day; }

// Both bounds belong to the year: with 20240401 and 20250331 set, 20250331 is inside and 20250401
// outside.
bool outsideAccountingYear(int32_t ymd)
{
    return (g_nendoFrom != 0 && ymd < g_nendoFrom) || (g_nendoTo != 0 && ymd > g_nendoTo);
}

// Kind 1 shares the Saturday colour and kind 2 the Sunday colour; any other kind keeps the
// caller's plain colour.
QColor kindColor(int16_t kind, const QColor& plain)
{
    if (kind == 1) return kSaturdayColor;
    if (kind == 2) return kSundayColor;
    return plain;
}

int32_t serialOf(const QDate& date) { return platform::vb::serialFromDate(date); }

QFont gridFont() { return ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75); }

}  // namespace

// The weekday header strip.
class CalMonthHeader : public QWidget
{
public:
    CalMonthHeader(frmCal* form, QWidget* parent) : QWidget(parent), m_form(form)
    {
        setObjectName(QStringLiteral("picMonth"));
        setFont(gridFont());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kHeaderColor);
        const QString names = QStringLiteral("日月火水木金土");
        const QFontMetricsF fm(font());
        const double w = width();
        const double h = height();
        const double twoTwips = 2.0 / ui::twipsPerPixel();
        const double thirtyThree = 33.0 / ui::twipsPerPixel();
        for (int i = 0; i < 7; ++i) {
            const QString name = names.mid(i, 1);
            p.setPen(i == 0 ? kSundayColor : i == 6 ? kSaturdayColor : QColor(Qt::black));
            // Column i has its centre at w / 14 + i * w / 7; half the name's width is taken off to
            // centre it there.
            const double x = w / 14 - fm.horizontalAdvance(name) / 2 + i * w / 7 - twoTwips;
            const double y = h / 2 - fm.height() / 2 - thirtyThree;
            p.drawText(QPointF(x, y + fm.ascent()), name);
        }
        QPen line(m_form->m_lblDate->palette().color(QPalette::WindowText));
        line.setWidth(2);
        p.setPen(line);
        p.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
    }

private:
    frmCal* m_form;
};

// The month grid: day numbers, today's mark, and the mouse.
class CalMonthGrid : public QWidget
{
public:
    CalMonthGrid(frmCal* form, QWidget* parent) : QWidget(parent), m_form(form)
    {
        setObjectName(QStringLiteral("picCalender"));
        setFont(gridFont());
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const double w = width();
        const double h = height();
        const QDate first(m_form->m_year, m_form->m_month, 1);
        if (!first.isValid()) return;
        const QDate now = today();
        const bool currentMonth = now.year() == m_form->m_year && now.month() == m_form->m_month;
        const QColor plain = m_form->m_lblDate->palette().color(QPalette::WindowText);
        const QFontMetricsF fm(font());
        // x and y are the centre of the day's cell, in the same 7 by 6 division that hitTest() and
        // moveHighlight() use; changing it here alone would make clicks miss the numbers drawn. A
        // month starting on Wednesday (weekday 4) begins at x = w * 3 / 7 + w / 14.
        double x = (w / 7) * (weekdayOf(first) - 1) + w / 14;
        double y = h / 12;
        const double radius = 8.0;  // pixels
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const QDate day(m_form->m_year, m_form->m_month, d);
            QColor color;
            if (currentMonth && d == now.day()) {
                p.setPen(Qt::NoPen);
                p.setBrush(kTodayCircleColor);
                p.drawEllipse(QPointF(x, y), radius, radius);
                color = Qt::white;
            } else {
                color = kindColor(basCalDay::FncHolidayKind(serialOf(day), 0), plain);
            }
            // Tested last, so grey wins over the holiday colours and over the white of today's
            // number, whose circle stays.
            if (outsideAccountingYear(ymdOf(day.year(), day.month(), d))) color = kOutsideYearColor;
            const QString text = QString::number(d);
            p.setPen(color);
            p.drawText(
                QPointF(x - fm.horizontalAdvance(text) / 2, y - fm.height() / 2 + fm.ascent()),
                text);
            x += w / 7;
            // Saturday's centre is 13/14 of w; one more step gives 15/14, past the edge, so the
            // next day starts a row lower at Sunday.
            if (x > w) {
                x = w / 14;
                y += h / 6;
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) return;
        m_form->gridPressed(e->position().x() * ui::twipsPerPixel(),
                            e->position().y() * ui::twipsPerPixel());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!(e->buttons() & Qt::LeftButton)) return;
        m_form->gridMoved(e->position().x() * ui::twipsPerPixel(),
                          e->position().y() * ui::twipsPerPixel());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) return;
        m_form->gridReleased(e->position().x() * ui::twipsPerPixel(),
                             e->position().y() * ui::twipsPerPixel());
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // Out of the tab order once it has lost the focus; a click still gives it back.
        setFocusPolicy(Qt::ClickFocus);
        QWidget::focusOutEvent(e);
    }

private:
    frmCal* m_form;
};

// The highlight over the selected day: lets the mouse through to the grid.
class CalHighlight : public QWidget
{
public:
    explicit CalHighlight(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picDown"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(gridFont());
    }
    // The box covers the number painted by the grid, so it has to draw that number again itself.
    void setDay(int day, const QColor& color)
    {
        m_text = QString::number(day);
        m_color = color;
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kHighlightColor);
        if (m_text.isEmpty()) return;
        const QFontMetricsF fm(font());
        p.setPen(m_color);
        const double x = width() / 2.0 - fm.horizontalAdvance(m_text) / 2;
        const double y = height() / 2.0 - fm.height() / 2 + 2.0 / ui::twipsPerPixel();
        p.drawText(QPointF(x, y + fm.ascent()), m_text);
    }

private:
    QString m_text;
    QColor m_color;
};

// Builds the controls and takes today as the date. Registering with m_dialogs, the caller's title
// and the first drawing wait for the first show, so ProDate() and ProWinTitle() can be called in
// between.
frmCal::frmCal(CtrForms* dialogs, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmCal"));
    setWindowTitle(QStringLiteral("消費期限日設定(カレンダー)"));
    setFont(ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColor);
    setPalette(pal);
    setFixedSize(ui::twipsRect(0, 0, 3015, 3705).size());

    auto makeButton = [this](const QString& name, const QString& caption, int l, int t, int w,
                             int h) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(ui::twipsRect(l, t, w, h));
        // The filter lets arrow keys and Enter work on the calendar while a button has the focus,
        // and sees the mouse releases that give the focus back to the grid.
        b->installEventFilter(this);
        return b;
    };
    m_btnYear[0] = makeButton(QStringLiteral("btnYear_0"), QStringLiteral("<年"), 90, 80, 420, 375);
    m_btnMonth[0] =
        makeButton(QStringLiteral("btnMonth_0"), QStringLiteral("<月"), 515, 80, 420, 375);
    m_btnMonth[1] =
        makeButton(QStringLiteral("btnMonth_1"), QStringLiteral("月>"), 2085, 80, 420, 375);
    m_btnYear[1] =
        makeButton(QStringLiteral("btnYear_1"), QStringLiteral("年>"), 2490, 80, 420, 375);

    m_lblDate = new QLabel(this);
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblDate->setAlignment(Qt::AlignCenter);
    m_lblDate->setGeometry(ui::twipsRect(180, 180, 2655, 315));
    QFont bold = ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9, true);
    m_lblDate->setFont(bold);
    // Behind the buttons, as it is drawn transparent across the top row.
    m_lblDate->lower();

    m_picMonth = new CalMonthHeader(this, this);
    m_picMonth->setGeometry(ui::twipsRect(90, 540, 2805, 375));
    m_picCalender = new CalMonthGrid(this, this);
    m_picCalender->setGeometry(ui::twipsRect(90, 900, 2805, 2205));
    m_picCalender->installEventFilter(this);
    m_picDown = new CalHighlight(m_picCalender);
    m_picDown->setGeometry(ui::twipsRect(0, 0, 300, 300));
    m_picDown->setEnabled(false);
    m_picDown->hide();

    m_cmdCancel =
        makeButton(QStringLiteral("cmdCancel"), QStringLiteral("クリア"), 150, 3240, 1110, 370);
    m_cmdClose =
        makeButton(QStringLiteral("cmdClose"), QStringLiteral("閉じる"), 1755, 3240, 1110, 370);

    connect(m_btnMonth[0], &QPushButton::clicked, this, &frmCal::monthBack);
    connect(m_btnMonth[1], &QPushButton::clicked, this, &frmCal::monthForward);
    connect(m_btnYear[0], &QPushButton::clicked, this, &frmCal::yearBack);
    connect(m_btnYear[1], &QPushButton::clicked, this, &frmCal::yearForward);
    // The two lower buttons report a code instead of a day: -1 for cmdCancel and 0 for cmdClose.
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { pick(-1); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { pick(0); });

    installEventFilter(this);  // the window sees every key first, whichever control has the focus

    const QDate now = today();
    ProDate(ymdOf(now.year(), now.month(), now.day()));
}

frmCal::~frmCal() = default;

void frmCal::SetAccountingYear(int32_t fromYmd, int32_t toYmd)
{
    g_nendoFrom = fromYmd;
    g_nendoTo = toYmd;
}

void frmCal::SetTodayProvider(std::function<QDate()> provider) { g_today = std::move(provider); }

// Splits the number: 20240315 gives 2024, 202403 % 100 = 3, and 15. The second copy is what
// closeEvent() returns to after the close box. Before loading only the numbers are kept, as
// formLoad() draws them.
void frmCal::ProDate(int32_t ymd)
{
    m_year = ymd / 10000;
    m_month = ymd / 100 % 100;
    m_day = ymd % 100;
    m_proYear = m_year;
    m_proMonth = m_month;
    m_proDay = m_day;
    if (m_loaded) drawMonth();
}

// Takes effect at the next formLoad(), so a title set while the window is open waits until it is
// closed and shown again.
void frmCal::ProWinTitle(const QString& title) { m_winTitle = title; }

void frmCal::showEvent(QShowEvent* event)
{
    if (!m_loaded) formLoad();
    QWidget::showEvent(event);
}

void frmCal::formLoad()
{
    m_loaded = true;
    m_mousePressed = false;
    if (m_dialogs) m_dialogs->Add(this);
    // A caller's own title also takes away the clear button, so such a window can't report -1.
    if (!m_winTitle.isEmpty()) {
        setWindowTitle(m_winTitle);
        m_cmdCancel->hide();
    }
    drawMonth();
    m_picMonth->update();
    m_picCalender->setFocus();
}

bool frmCal::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_dialogs) m_dialogs->ActForm(this);
    return QWidget::event(event);
}

// Runs for pick() and for the close box alike; m_picking tells them apart. Clearing m_loaded makes
// the next show load and register the window again.
void frmCal::closeEvent(QCloseEvent* event)
{
    if (!m_picking) {
        // The close box: no date is reported and the window forgets where it was moved to.
        m_year = m_proYear;
        m_month = m_proMonth;
        m_day = m_proDay;
    }
    m_picking = false;
    hide();
    if (m_loaded && m_dialogs) m_dialogs->Remove(objectName());
    m_loaded = false;
    event->accept();
    Q_EMIT ULoadForm();
}

bool frmCal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down:
                // Consumes the key, so that the focused button doesn't act on it too; arrows would
                // otherwise move the focus among the buttons.
                handleKey(key);
                return true;
            default:
                break;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (QPushButton* b : {m_btnYear[0], m_btnYear[1], m_btnMonth[0], m_btnMonth[1]}) {
            if (watched == b) {
                // After the click has run, the grid takes the focus back for the arrow keys.
                QMetaObject::invokeMethod(
                    this, [this] { m_picCalender->setFocus(); }, Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCal::drawMonth()
{
    m_lblDate->setText(QStringLiteral("%1年%2月").arg(m_year).arg(m_month));
    m_cells.fill(0);
    const QDate first(m_year, m_month, 1);
    if (first.isValid()) {
        // Index of the first day's cell, counted from Sunday. A month starting on Wednesday gives
        // 3, so day 1 goes to m_cells[3] and day 12 to m_cells[14]. The longest case, 31 days from
        // a Saturday, ends at index 36, within the 42 cells of six rows.
        const int start = weekdayOf(first) - 1;
        for (int d = 1; d <= first.daysInMonth(); ++d) m_cells[start + d - 1] = d;
    }
    m_rows = 6;
    m_picCalender->update();
}

double frmCal::gridWidthTwips() const { return m_picCalender->width() * ui::twipsPerPixel(); }

double frmCal::gridHeightTwips() const { return m_picCalender->height() * ui::twipsPerPixel(); }

// Selects the day under a point of the grid. A point outside, or on a cell without a day, changes
// nothing, so the former day stays selected.
void frmCal::hitTest(double x, double y)
{
    const double w = gridWidthTwips();
    const double h = gridHeightTwips();
    if (x < 0 || x > w || y < 0 || y > h) return;
    // Cells count from 1, row by row. With w 2805 and h 2205, the point (1000, 800) lies in row 2
    // (800 / 367.5) and column 2 (1000 / 400.7), which is cell 2 * 7 + 2 + 1 = 17.
    const int cell = static_cast<int>(std::trunc(y / (h / 6))) * 7 +
                     static_cast<int>(std::trunc(x / (w / 7))) + 1;
    // y equal to h passes the range test but can give row 6, hence a cell from 43 up, beyond
    // m_cells.
    if (cell < 1 || cell > 42 || m_cells[cell - 1] == 0) return;
    moveHighlight(m_cells[cell - 1]);
}

void frmCal::moveHighlight(int day)
{
    if (day == 0) {
        m_picDown->hide();
    } else {
        const double w = gridWidthTwips();
        const double h = gridHeightTwips();
        const double tpp = ui::twipsPerPixel();
        const double boxW = m_picDown->width() * tpp;
        const double boxH = m_picDown->height() * tpp;
        const QDate date(m_year, m_month, day);
        const QDate first(m_year, m_month, 1);
        const double left = (w / 7) * (weekdayOf(date) - 1) + (w / 7 - boxW) / 2;
        // The row counts the blanks before day 1 as well: when the month starts on Wednesday (4),
        // day 11 gives trunc(13 / 7) = 1 and day 12, a Sunday, trunc(14 / 7) = 2.
        const double top =
            std::trunc((weekdayOf(first) + day - 2) / 7.0) * (h / 6) + (h / 6 - boxH) / 2;
        m_picDown->move(static_cast<int>(std::lround(left / tpp)),
                        static_cast<int>(std::lround(top / tpp)));
        const int16_t kind = basCalDay::FncHolidayKind(serialOf(date), 0);
        static_cast<CalHighlight*>(m_picDown)->setDay(day, kindColor(kind, Qt::black));
        m_picDown->show();
        m_day = day;
    }
    m_highlightDay = day;
    m_lblDate->setText(QStringLiteral("%1年%2月").arg(m_year).arg(m_month));
}

// Turns an arrow into a point in the neighbouring cell and leaves the rest to hitTest(). A step
// from the highlighted day past either end of the month finds a blank cell or none, so arrows
// don't change the month.
void frmCal::handleKey(int key)
{
    const double tpp = ui::twipsPerPixel();
    const double left = m_picDown->x() * tpp;
    const double top = m_picDown->y() * tpp;
    const double boxW = m_picDown->width() * tpp;
    const double boxH = m_picDown->height() * tpp;
    const QDate selected(m_year, m_month, m_day);
    const int weekday = selected.isValid() ? weekdayOf(selected) : 0;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick(selectedYmd());
            break;
        case Qt::Key_Left:
            // The box stands about 50 twips inside its cell (a 300 box in a cell of about 400), so
            // 100 beyond its edge falls in the next cell. From Sunday the point goes to Saturday's
            // column, one row up.
            if (weekday == 1)
                hitTest(gridWidthTwips() - 100, top - 100);
            else
                hitTest(left - 100, top + 100);
            break;
        case Qt::Key_Up:
            hitTest(left + 10, top - 100);
            break;
        case Qt::Key_Right:
            // From Saturday the step goes to the first column of the next row.
            if (weekday == 7)
                hitTest(100, top + boxH + 100);
            else
                hitTest(left + boxW + 100, top + 100);
            break;
        case Qt::Key_Down:
            hitTest(left + 10, top + boxH + 100);
            break;
        default:
            break;
    }
}

int32_t frmCal::selectedYmd() const { return ymdOf(m_year, m_month, m_day); }

// m_picking must be set before close(), because closeEvent() runs inside it and would otherwise
// put back the date given to ProDate().
void frmCal::pick(int32_t date)
{
    Q_EMIT CalenderClick(date);
    m_picking = true;
    close();
}

void frmCal::gridPressed(double x, double y)
{
    hitTest(x, y);
    m_picCalender->update();
    m_mousePressed = true;
}

void frmCal::gridMoved(double x, double y)
{
    hitTest(x, y);
    m_picCalender->update();
}

void frmCal::gridReleased(double x, double y)
{
    // A release counts only after a press on the grid, and the flag drops before pick() closes the
    // window.
    if (!m_mousePressed) return;
    m_mousePressed = false;
    // Releasing outside the grid or on an empty cell still reports a day: the one selected last.
    hitTest(x, y);
    pick(selectedYmd());
}

void frmCal::monthBack()
{
    // From January 1990 the box appears and nothing changes. Any other January steps to December
    // of the year before: 1991/1 becomes 1990/12.
    if (m_year == 1990 && m_month == 1) {
        basModalShow::FncMsgBox(kBefore1990, basModalShow::vbOKOnly);
        return;
    }
    if (--m_month < 1) {
        m_month = 12;
        --m_year;
    }
    afterMonthChange();
}

void frmCal::monthForward()
{
    if (++m_month > 12) {
        m_month = 1;
        ++m_year;
    }
    afterMonthChange();
}

void frmCal::yearBack()
{
    // Compares the year alone, so every month of 1990 is refused, while 1991 goes to the same
    // month of 1990.
    if (m_year == 1990) {
        basModalShow::FncMsgBox(kBefore1990, basModalShow::vbOKOnly);
        return;
    }
    --m_year;
    afterMonthChange();
}

void frmCal::yearForward()
{
    ++m_year;
    afterMonthChange();
}

void frmCal::afterMonthChange()
{
    drawMonth();
    // The former day may not exist in the new month, as 31 in February, so the selection returns
    // to 1. No highlight shows until a day is chosen, yet Enter already reports the 1st.
    m_day = 1;
    m_picDown->hide();
}

}  // namespace common
