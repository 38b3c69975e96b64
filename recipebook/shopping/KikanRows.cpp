/*
 * Builds and runs the two date rows, start and end, of a period dialog. The dates live in m_date
 * as yyyymmdd, and m_active tells which row, 1 or 2, the step buttons, the day list and a calendar
 * pick change. A change follows one path: the new date is stored, then show rewrites that row's
 * widgets from it. SubStart has to be called to set the dates and activate the first row; the
 * event filter switches rows on a click or on focus.
 */
#include "recipebook/shopping/KikanRows.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "common/text/basMoji.h"
#include "recipebook/shopping/KikanDate.h"

namespace recipebook::shopping {

namespace {

// Takes lengths in fifteenths of a pixel and drops the remainder: 270 becomes 18 pixels.
void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QPushButton* stepButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    return b;
}

QLabel* dateLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    // Without the fill the white set in the palette below would not be painted.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setFrameShape(QFrame::Box);
    QFont f(QStringLiteral("ＭＳ ゴシック"), 11);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// Creates the widgets as children of the dialog, which owns and deletes them. Buttons are indexed
// two per row, back at r * 2 and forward at r * 2 + 1. Labels are numbered four per row: year,
// month, then the weekday at l + 3. Number l + 2 goes to the day list's name, and no label is put
// in that slot here.
KikanRows::KikanRows(QWidget* dialog, const std::array<int, 2>& rowTop,
                     const std::array<QString, 2>& labelNames)
    : QObject(dialog)
{
    const char* const rowLabels[2] = {"開始日", "終了日"};
    for (int r = 0; r < 2; ++r) {
        const int top = rowTop[size_t(r)];
        // Created before the row's other widgets, so it lies beneath them and shows as their
        // background.
        auto* bg = new QLabel(dialog);
        bg->setObjectName(QStringLiteral("imgInput_%1").arg(r));
        bg->setAutoFillBackground(true);
        bg->installEventFilter(this);
        placeTw(bg, 60, top - 120, 5235, 480);
        imgInput[size_t(r)] = bg;
        auto* label = new QLabel(QString::fromUtf8(rowLabels[r]), dialog);
        label->setObjectName(labelNames[size_t(r)]);
        // Each step button, date and list stands clear of its neighbours, with room for a
        // bold four-digit year.
        placeTw(label, 390, top + 30, 645, 225);
        const int b = r * 2;
        btnYear[size_t(b)] = stepButton(dialog, QStringLiteral("btnYear_%1").arg(b), "<");
        btnYear[size_t(b + 1)] = stepButton(dialog, QStringLiteral("btnYear_%1").arg(b + 1), ">");
        btnMonth[size_t(b)] = stepButton(dialog, QStringLiteral("btnMonth_%1").arg(b), "<");
        btnMonth[size_t(b + 1)] = stepButton(dialog, QStringLiteral("btnMonth_%1").arg(b + 1), ">");
        btnDay[size_t(b)] = stepButton(dialog, QStringLiteral("btnDay_%1").arg(b), "<");
        btnDay[size_t(b + 1)] = stepButton(dialog, QStringLiteral("btnDay_%1").arg(b + 1), ">");
        placeTw(btnYear[size_t(b)], 1050, top, 270, 270);
        placeTw(btnYear[size_t(b + 1)], 2250, top, 270, 270);
        placeTw(btnMonth[size_t(b)], 2535, top, 270, 270);
        placeTw(btnMonth[size_t(b + 1)], 3405, top, 270, 270);
        placeTw(btnDay[size_t(b)], 3690, top, 270, 270);
        placeTw(btnDay[size_t(b + 1)], 4605, top, 270, 270);
        const int l = r * 4;
        lblDate[size_t(l)] = dateLabel(dialog, QStringLiteral("lblDate_%1").arg(l));
        lblDate[size_t(l + 1)] = dateLabel(dialog, QStringLiteral("lblDate_%1").arg(l + 1));
        lblDate[size_t(l + 3)] = new QLabel(dialog);
        lblDate[size_t(l + 3)]->setObjectName(QStringLiteral("lblDate_%1").arg(l + 3));
        placeTw(lblDate[size_t(l)], 1335, top, 900, 270);
        placeTw(lblDate[size_t(l + 1)], 2820, top, 570, 270);
        placeTw(lblDate[size_t(l + 3)], 4890, top + 15, 315, 255);
        auto* days = new QComboBox(dialog);
        days->setObjectName(QStringLiteral("cboDate_%1").arg(l + 2));
        QFont f(QStringLiteral("ＭＳ ゴシック"), 9);
        f.setBold(true);
        days->setFont(f);
        // The narrow list keeps its day readable with a slim arrow.
        days->setStyleSheet(
            QStringLiteral("QComboBox { padding-left: 2px; } "
                           "QComboBox::drop-down { width: 9px; }"));
        days->installEventFilter(this);
        // "29日" in its bold font fits beside a 9-pixel arrow, up to the day button.
        placeTw(days, 3975, top - 20, 630, 300);
        cboDate[size_t(r)] = days;
        // Rows count from 1 in m_active, while the arrays count from 0.
        const int row = r + 1;
        connect(days, qOverload<int>(&QComboBox::activated), this, [this, row, days](int index) {
            // A pick counts only for the active row and not while the list is being filled by
            // code.
            if (m_active != row || m_filling) return;
            SubPickDay(days->itemData(index).toInt());
        });
        for (int d = 0; d < 2; ++d) {
            // The first button of a pair steps back by 1, the second forward by 1.
            const int delta = d == 0 ? -1 : 1;
            connect(btnYear[size_t(b + d)], &QPushButton::clicked, this,
                    [this, delta] { SubStepYear(delta); });
            connect(btnMonth[size_t(b + d)], &QPushButton::clicked, this,
                    [this, delta] { SubStepMonth(delta); });
            connect(btnDay[size_t(b + d)], &QPushButton::clicked, this,
                    [this, delta] { SubStepDay(delta); });
        }
    }
}

void KikanRows::SubStart(int32_t today)
{
    m_date = {today, today};
    // Month 0 matches no date, so show fills both day lists anew.
    m_filledMonth = {0, 0};
    show(1);
    show(2);
    // Cleared first, because SubActivate returns at once for the row that is already active and
    // would leave the colours and buttons unset.
    m_active = 0;
    SubActivate(1);
}

void KikanRows::SubActivate(int row, bool focusDayList)
{
    if (row == m_active) return;
    // Stored before the focus moves: the FocusIn event calls SubActivate again through
    // eventFilter, and that call then ends at the comparison above.
    m_active = row;
    setActiveLook();
    if (focusDayList) cboDate[size_t(row - 1)]->setFocus();
}

// Colours the active row and enables only its step buttons. The day lists are left alone, so the
// other row's list can still take the focus and make its row active.
void KikanRows::setActiveLook()
{
    for (int r = 0; r < 2; ++r) {
        const bool on = m_active == r + 1;
        QPalette pal = imgInput[size_t(r)]->palette();
        pal.setColor(QPalette::Window, on ? QColor(255, 255, 160) : QColor(200, 220, 216));
        imgInput[size_t(r)]->setPalette(pal);
        for (int d = 0; d < 2; ++d) {
            btnYear[size_t(r * 2 + d)]->setEnabled(on);
            btnMonth[size_t(r * 2 + d)]->setEnabled(on);
            btnDay[size_t(r * 2 + d)]->setEnabled(on);
        }
    }
}

void KikanRows::fillDays(int row)
{
    const int32_t ymd = m_date[size_t(row - 1)];
    // The key is yyyymm, such as 202402. Stepping days within a month keeps the list, while a
    // change of year alone refills it, as February may differ in length.
    const int month = ymd / 100;
    if (m_filledMonth[size_t(row - 1)] == month) return;
    m_filledMonth[size_t(row - 1)] = month;
    QComboBox* days = cboDate[size_t(row - 1)];
    m_filling = true;
    days->clear();
    const int n = KikanDate::FncDaysInMonth(month / 100, month % 100);
    // Day d stands at index d - 1 and carries d as its data, which show and the pick handler rely
    // on.
    for (int d = 1; d <= n; ++d) days->addItem(QStringLiteral("%1日").arg(d), d);
    m_filling = false;
}

void KikanRows::show(int row)
{
    const int32_t ymd = m_date[size_t(row - 1)];
    const int l = (row - 1) * 4;
    // Comes before the index is set: the 31st needs index 30, which a list still filled for a
    // shorter month lacks.
    fillDays(row);
    lblDate[size_t(l)]->setText(QStringLiteral("%1年").arg(ymd / 10000));
    lblDate[size_t(l + 1)]->setText(QStringLiteral("%1月").arg(ymd / 100 % 100));
    m_filling = true;
    cboDate[size_t(row - 1)]->setCurrentIndex(ymd % 100 - 1);
    m_filling = false;
    lblDate[size_t(l + 3)]->setText(common::basMoji::FncDateFormat(ymd, 6));
}

// Like the other steps, does nothing while no row is active; otherwise it stores the new date
// before show reads it.
void KikanRows::SubStepYear(int delta)
{
    if (m_active < 1) return;
    m_date[size_t(m_active - 1)] = KikanDate::FncStepYear(m_date[size_t(m_active - 1)], delta);
    show(m_active);
}

void KikanRows::SubStepMonth(int delta)
{
    if (m_active < 1) return;
    m_date[size_t(m_active - 1)] = KikanDate::FncStepMonth(m_date[size_t(m_active - 1)], delta);
    show(m_active);
}

void KikanRows::SubStepDay(int delta)
{
    if (m_active < 1) return;
    m_date[size_t(m_active - 1)] = KikanDate::FncStepDay(m_date[size_t(m_active - 1)], delta);
    show(m_active);
}

void KikanRows::SubPickDay(int day)
{
    if (m_active < 1) return;
    const int32_t ymd = m_date[size_t(m_active - 1)];
    // Also turns away 0, which toInt gives for an item without data.
    if (day < 1 || day > KikanDate::FncDaysInMonth(ymd / 10000, ymd / 100 % 100)) return;
    // Swaps only the last two digits: 20240215 with day 29 becomes 20240229.
    m_date[size_t(m_active - 1)] = ymd / 100 * 100 + day;
    show(m_active);
}

// Takes a calendar pick for the active row and ignores dates that do not exist. After the start
// date it moves on to the end row and its day list, so two picks in a row fill the period; a pick
// for the end row stays there.
void KikanRows::SubCalDate(int year, int month, int day)
{
    if (m_active < 1 || !QDate(year, month, day).isValid()) return;
    m_date[size_t(m_active - 1)] = KikanDate::FncYmd(year, month, day);
    show(m_active);
    if (m_active == 1) SubActivate(2, true);
}

bool KikanRows::eventFilter(QObject* watched, QEvent* event)
{
    for (int r = 0; r < 2; ++r) {
        if (watched == imgInput[size_t(r)] && event->type() == QEvent::MouseButtonPress) {
            // Only a click on the end row also moves the focus to its day list.
            if (m_active != r + 1) SubActivate(r + 1, r == 1);
            // Returning false lets the widget handle the event as usual; the filter only watches.
            return false;
        }
        if (watched == cboDate[size_t(r)] && event->type() == QEvent::FocusIn) {
            SubActivate(r + 1);
            return false;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace recipebook::shopping
