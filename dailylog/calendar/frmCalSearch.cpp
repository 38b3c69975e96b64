/*
 * Collects a text and a period of whole months, has basCalSearch find the matching days and lists
 * them. m_year and m_month hold the two ends of the period, index 0 the start and 1 the end; the
 * arrow buttons change them and SubDispKikan copies them to the labels. SubMemoSearch puts the
 * ends in order, turns them into day numbers and stores each found date in its list item.
 * openFound takes that date back out and passes it to a window through DrawDateTarget. The
 * CardType at that moment decides both which search runs and where a click leads.
 */
#include "dailylog/calendar/frmCalSearch.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/DrawDateTarget.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/calendar/basCalSearch.h"

namespace dailylog {

frmCalSearch::frmCalSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalSearch"));
    setWindowTitle(QStringLiteral("カレンダーのメモの検索"));
    auto* root = new QVBoxLayout(this);

    auto* cond = new QGroupBox(QStringLiteral("検索条件"), this);
    auto* g = new QGridLayout(cond);
    auto* kikan = new QLabel(QStringLiteral("検索期間"), cond);
    kikan->setObjectName(QStringLiteral("lbl_1"));
    g->addWidget(kikan, 0, 0);
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 2; ++k) {
            // For the buttons, index i is side * 2 plus 0 for back or 1 for forward. For lblDate
            // the same index means side * 2 for the year and side * 2 + 1 for the month. The end
            // of the period (side 1) thus uses 2 and 3 in all three arrays.
            const int i = side * 2 + k;
            // Made without a parent; adding the buttons to the grid below makes them children of
            // the group box.
            cmdYear[size_t(i)] =
                new QPushButton(k == 0 ? QStringLiteral("<") : QStringLiteral(">"));
            cmdYear[size_t(i)]->setObjectName(QStringLiteral("cmdYear_%1").arg(i));
            cmdMonth[size_t(i)] =
                new QPushButton(k == 0 ? QStringLiteral("<") : QStringLiteral(">"));
            cmdMonth[size_t(i)]->setObjectName(QStringLiteral("cmdMonth_%1").arg(i));
            lblDate[size_t(i)] = new QLabel(cond);
            lblDate[size_t(i)]->setObjectName(QStringLiteral("lblDate_%1").arg(i));
            const int delta = k == 0 ? -1 : 1;
            connect(cmdYear[size_t(i)], &QPushButton::clicked, this,
                    [this, side, delta] { moveYear(side, delta); });
            connect(cmdMonth[size_t(i)], &QPushButton::clicked, this,
                    [this, side, delta] { moveMonth(side, delta); });
        }
        const int row = 1 + side;
        g->addWidget(cmdYear[size_t(side * 2)], row, 0);
        g->addWidget(lblDate[size_t(side * 2)], row, 1);
        g->addWidget(cmdYear[size_t(side * 2 + 1)], row, 2);
        g->addWidget(cmdMonth[size_t(side * 2)], row, 3);
        g->addWidget(lblDate[size_t(side * 2 + 1)], row, 4);
        g->addWidget(cmdMonth[size_t(side * 2 + 1)], row, 5);
        auto* kara = new QLabel(side == 0 ? QStringLiteral("から") : QStringLiteral("まで"), cond);
        kara->setObjectName(QStringLiteral("Label2_%1").arg(side));
        g->addWidget(kara, row, 6);
    }
    auto* moji = new QLabel(QStringLiteral("検索する文字"), cond);
    moji->setObjectName(QStringLiteral("lbl_0"));
    g->addWidget(moji, 3, 0);
    txtMoji = new QLineEdit(cond);
    txtMoji->setObjectName(QStringLiteral("txtMoji"));
    txtMoji->setAttribute(Qt::WA_InputMethodEnabled, true);
    basApi2::SubImeOnFocus(txtMoji, -1);
    g->addWidget(txtMoji, 3, 1, 1, 5);
    cmdEdit[1] = new QPushButton(QStringLiteral("検索開始"), cond);
    cmdEdit[1]->setObjectName(QStringLiteral("cmdEdit_1"));
    // Enter must not press a button by default; keyPressEvent starts the search when the text
    // field has the focus.
    cmdEdit[1]->setAutoDefault(false);
    g->addWidget(cmdEdit[1], 3, 6);
    root->addWidget(cond);

    fraKekka = new QGroupBox(QStringLiteral("検索結果"), this);
    fraKekka->setObjectName(QStringLiteral("fraKekka"));
    auto* rl = new QVBoxLayout(fraKekka);
    lstKensaku = new QListWidget(fraKekka);
    lstKensaku->setObjectName(QStringLiteral("lstKensaku"));
    rl->addWidget(lstKensaku);
    root->addWidget(fraKekka);

    cmdEdit[0] = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit[0]->setObjectName(QStringLiteral("cmdEdit_0"));
    cmdEdit[0]->setAutoDefault(false);
    root->addWidget(cmdEdit[0], 0, Qt::AlignRight);

    for (auto* b : cmdYear) b->setAutoDefault(false);
    for (auto* b : cmdMonth) b->setAutoDefault(false);
    connect(cmdEdit[1], &QPushButton::clicked, this, &frmCalSearch::SubMemoSearch);
    connect(cmdEdit[0], &QPushButton::clicked, this, &QWidget::close);
    connect(lstKensaku, &QListWidget::itemClicked, this, &frmCalSearch::openFound);

    setAttribute(Qt::WA_DeleteOnClose);
    const QDate today = QDate::currentDate();
    // Both ends start at the current month, so a first search covers just this month.
    m_year = {today.year(), today.year()};
    m_month = {today.month(), today.month()};
    SubDispKikan(0);
    SubDispKikan(1);
    // The size has to be settled before centring, which depends on it.
    adjustSize();
    common::basFormResize::SubFormCenter(this, 0);
    NikkaDialogs().Add(this);
}

frmCalSearch::~frmCalSearch() { NikkaDialogs().Remove(objectName()); }

// Qt's list of top-level windows includes hidden ones, so a search window that openFound has
// hidden is found again with its conditions and results.
frmCalSearch* frmCalSearch::instance(QWidget* parent)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmCalSearch*>(w)) return found;
    return new frmCalSearch(parent);
}

void frmCalSearch::SubDispKikan(int side)
{
    lblDate[size_t(side * 2)]->setText(QString::number(m_year[size_t(side)]) +
                                       QStringLiteral("年"));
    // The month is padded to two places with a blank, so March reads " 3月" and the label keeps its
    // number of characters.
    lblDate[size_t(side * 2 + 1)]->setText(
        QStringLiteral("%1月").arg(m_month[size_t(side)], 2, 10, QLatin1Char(' ')));
}

void frmCalSearch::moveYear(int side, int delta)
{
    m_year[size_t(side)] += delta;
    SubDispKikan(side);
}

// Carries over into the year at either end: December 2024 plus one becomes January 2025, and
// January 2025 minus one becomes December 2024.
void frmCalSearch::moveMonth(int side, int delta)
{
    int& m = m_month[size_t(side)];
    m += delta;
    if (m < 1) {
        m = 12;
        --m_year[size_t(side)];
    } else if (m > 12) {
        m = 1;
        ++m_year[size_t(side)];
    }
    SubDispKikan(side);
}

// QLineEdit passes Enter on to the dialog, where it starts the search while the text field has the
// focus. Other keys, Escape among them, keep QDialog's handling.
void frmCalSearch::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && txtMoji->hasFocus()) {
        SubMemoSearch();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Searches from the first day of the start month to the last day of the end month. A blank text is
// refused before the list is touched, so earlier results stay.
void frmCalSearch::SubMemoSearch()
{
    const QString text = txtMoji->text().trimmed();
    if (text.isEmpty()) {
        common::basModalShow::FncMsgBox(QStringLiteral("検索する文字を入力してください"));
        txtMoji->setFocus();
        return;
    }
    // Year * 100 + month makes the ends comparable: with a start of 202403 and an end of 202312
    // the two are swapped. The labels are redrawn so that they show the period really searched.
    if (m_year[1] * 100 + m_month[1] < m_year[0] * 100 + m_month[0]) {
        std::swap(m_year[0], m_year[1]);
        std::swap(m_month[0], m_month[1]);
        SubDispKikan(0);
        SubDispKikan(1);
    }
    lstKensaku->clear();
    // Override cursors are stacked, so each one set needs its restore; a new early return below
    // this line would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Going to the first of the next month and back one day gives the right month length: for
    // February 2024 it yields 29 February, so from is 20240201 and to is 20240229.
    const QDate last = QDate(m_year[1], m_month[1], 1).addMonths(1).addDays(-1);
    const int32_t from = m_year[0] * 10000 + m_month[0] * 100 + 1;
    const int32_t to = last.year() * 10000 + last.month() * 100 + last.day();
    QList<QDate> days;
    const int16_t kind = common::cards::cardState().CardType;
    // Any other kind leaves the list of days empty, and the title then reports 0 hits.
    if (kind == 201)
        days = basCalSearch::FncSearchCalender(from, to, text);
    else if (kind == 204)
        days = basCalSearch::FncSearchNikki(from, to, text);
    for (const QDate& d : days) {
        // Building the item with the list as its parent also appends it, and the list then owns
        // it.
        auto* item = new QListWidgetItem(basCalSearch::FncDayText(d), lstKensaku);
        // The date itself travels with the item, so openFound needn't parse the displayed text.
        item->setData(Qt::UserRole, d);
    }
    fraKekka->setTitle(QStringLiteral("検索結果(%1件)").arg(lstKensaku->count()));
    QApplication::restoreOverrideCursor();
}

void frmCalSearch::openFound(QListWidgetItem* item)
{
    if (!item) return;
    const QDate date = item->data(Qt::UserRole).toDate();
    // Hidden and not closed: closing would delete the window together with its results.
    hide();
    const int16_t kind = common::cards::cardState().CardType;
    if (kind == 201) {
        QWidget* memo = common::WindowRegistry::Create(QStringLiteral("frmCalMemo"), nullptr);
        // The day is set before show(), so the memo window appears with it already loaded.
        // dynamic_cast is needed to get from the QWidget pointer to the DrawDateTarget base.
        if (auto* target = dynamic_cast<DrawDateTarget*>(memo)) target->DrawDate(date);
        if (memo) memo->show();
    } else if (kind == 204) {
        // Looks through all widgets and not only top-level ones, so the view is also found when it
        // sits inside another window. The first match that accepts a date gets it, and the loop
        // ends.
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->objectName() != QStringLiteral("frmNikki")) continue;
            if (auto* target = dynamic_cast<DrawDateTarget*>(w)) {
                target->DrawDate(date);
                break;
            }
        }
    }
}

}  // namespace dailylog
