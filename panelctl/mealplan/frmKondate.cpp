/*
 * Draws the day's menu as a small panel window and reports double-clicks on it. Showing the window
 * runs DrawData(), which takes the day from a replaceable clock, reads the menu through
 * FncReadDay() and fills the labels. The menu is kept in m_menu, so a double-click carries a name
 * from the same reading that is on screen.
 */
#include "panelctl/mealplan/frmKondate.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Twips.h"

namespace panelctl::mealplan {

namespace {

// One clock serves every frmKondate in the process. While it is empty, today() falls back to the
// system date, so setClock(nullptr) restores normal behaviour.
std::function<QDate()>& clock()
{
    static std::function<QDate()> c;
    return c;
}

QDate today() { return clock() ? clock()() : QDate::currentDate(); }

// Entry 0 is unused, so the meal numbers 1 to 3 index the table directly.
const char* const kMealNames[4] = {"", "朝", "昼", "夕"};
const char* const kWeekdays[7] = {"月", "火", "水", "木", "金", "土", "日"};

QPixmap markPicture()
{
    QPixmap pm(13, 19);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x60, 0x20), 1));
    p.setBrush(QColor(0xF8, 0xE0, 0xB0));
    p.drawEllipse(QRectF(1, 6, 11, 11));  // a bowl seen from the side
    p.drawLine(QPointF(4, 2), QPointF(6, 8));
    p.drawLine(QPointF(9, 2), QPointF(7, 8));
    return pm;
}

}  // namespace

void frmKondate::setClock(std::function<QDate()> c) { clock() = std::move(c); }

frmKondate::frmKondate(const QString& ryoriFolder, QWidget* parent)
    : PanelControl(parent), m_folder(ryoriFolder)
{
    setObjectName(QStringLiteral("frmKondate"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    imgMark = new QLabel(this);
    imgMark->setObjectName(QStringLiteral("imgMark"));
    imgMark->setGeometry(74, 3, 13, 19);
    imgMark->setPixmap(markPicture());
    lblToday = new QLabel(QStringLiteral("今日"), this);
    lblToday->setObjectName(QStringLiteral("lblToday"));
    lblToday->setGeometry(87, 3, 25, 17);
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setGeometry(112, 3, 77, 19);
    const QFont font = platform::ui::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    for (QLabel* l : {lblToday, lblDate}) l->setFont(font);
    for (int m = 1; m <= 3; ++m) {
        lblMeal[size_t(m)] = new QLabel(this);
        lblMeal[size_t(m)]->setObjectName(QStringLiteral("lblMeal%1").arg(m));
        // The rows start at y = 23, 54 and 85; the last ends at 116, within the height of 118.
        lblMeal[size_t(m)]->setGeometry(2, 23 + (m - 1) * 31, 186, 31);
        lblMeal[size_t(m)]->setWordWrap(true);
        lblMeal[size_t(m)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblMeal[size_t(m)]->setFont(font);
        // Lets eventFilter() see a double-click while it still knows which meal was hit.
        lblMeal[size_t(m)]->installEventFilter(this);
    }
    resize(190, 118);
}

void frmKondate::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    DrawData();
}

void frmKondate::DrawData()
{
    const QDate day = today();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the - 1: a Wednesday is 3 and
    // picks 水. The clock has to supply a valid date, since an invalid one has day 0 and no entry.
    lblDate->setText(QStringLiteral("%1月%2日(%3)")
                         .arg(day.month())
                         .arg(day.day())
                         .arg(QString::fromUtf8(kWeekdays[day.dayOfWeek() - 1])));
    m_menu = FncReadDay(m_folder, day);
    for (int m = 1; m <= 3; ++m) {
        const QStringList& names = m_menu.meals[size_t(m)];
        lblMeal[size_t(m)]->setText(
            QString::fromUtf8(kMealNames[m]) + QStringLiteral("：") +
            (names.isEmpty() ? QStringLiteral("－") : names.join(QStringLiteral("・"))));
        // The tooltip has one name per line, for lists too long for the label; an empty list
        // clears the tooltip of an earlier day.
        lblMeal[size_t(m)]->setToolTip(names.join(QStringLiteral("\n")));
    }
}

// Reached for double-clicks outside the meal labels. The list still holds one text, an empty one,
// so receivers can read the first entry in both cases.
void frmKondate::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT DblClickWith({QString()});
}

bool frmKondate::eventFilter(QObject* watched, QEvent* event)
{
    for (int m = 1; m <= 3; ++m) {
        if (watched == lblMeal[size_t(m)] && event->type() == QEvent::MouseButtonDblClick) {
            // The meal's first name goes with the event.
            const QStringList& names = m_menu.meals[size_t(m)];
            Q_EMIT DblClickWith({names.isEmpty() ? QString() : names.first()});
            // Ends the event here. Passed on, it could reach mouseDoubleClickEvent() and raise a
            // second signal with an empty text.
            return true;
        }
    }
    return PanelControl::eventFilter(watched, event);
}

}  // namespace panelctl::mealplan
