/*
 * Edits the borders between the twelve periods of an accounting year in a grid with embedded combo
 * boxes. The constructor builds the widgets, fills them from KikanWork through fillDialog and only
 * then connects the signals. Choosing an end date runs onMonthChosen, which moves the start of the
 * following period and sets that period's end, so the change runs down the table through the same
 * handler. The start of period 1 and the end of period 12 stay fixed. Work happens on m_tbl alone
 * until onOk has checked every period and puts the table back.
 */
#include "homeledger/app/frmSuitouKikanSet.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/basKakeiDate.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

namespace vb = platform::vb;
using common::basModalShow::FncMsgBox;

// Dates are yyyymmdd integers, so days are added through QDate: 20050430 plus 1 gives 20050501,
// not 20050431. An invalid date gives 0.
int32_t addDays(int32_t ymd, int days)
{
    const QDate d = vb::fromYmd(ymd);
    return d.isValid() ? vb::toYmd(d.addDays(days)) : 0;
}

// Pads to two places with a blank so that months and days line up in the fixed-pitch font: 4
// becomes " 4".
QString two(int value) { return QString::number(value).rightJustified(2, QLatin1Char(' ')); }

constexpr int kRowTwips = 330;

}  // namespace

QString frmSuitouKikanSet::labelText(int year, int month)
{
    return QString::number(year) + "年" + two(month) + "月";
}

QString frmSuitouKikanSet::dateText(int32_t ymd)
{
    return labelText(basKakeiDate::FncGetYear(ymd), basKakeiDate::FncGetMonth(ymd)) +
           two(basKakeiDate::FncGetDay(ymd)) + "日";
}

frmSuitouKikanSet::frmSuitouKikanSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSuitouKikanSet"));
    setWindowTitle(QStringLiteral("会計期間の月の区切り"));
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* heading =
        new QLabel(QStringLiteral("月ごとに記入期間（出納帳や集計の期間）を設定できます"), this);
    heading->setObjectName(QStringLiteral("lblHead"));
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("picBand"));
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF0, 0xC0));
    band->setPalette(pal);
    auto* bandRow = new QHBoxLayout(band);
    for (int i = 0; i < 2; ++i) {
        lblNendo[i] = new QLabel(band);
        lblNendo[i]->setObjectName(QStringLiteral("lblNendo_%1").arg(i));
        bandRow->addWidget(lblNendo[i]);
    }
    bandRow->addStretch(1);

    grdKikan = new platform::flexgrid::FlexGrid(this);
    grdKikan->setObjectName(QStringLiteral("grdKikan"));
    grdKikan->setCols(5);
    grdKikan->setRows(13);
    grdKikan->setFixedRows(1);
    grdKikan->setFixedCols(0);
    grdKikan->setRowHeightMin(kRowTwips);
    // Widths are in twips. Column 1 is hidden, which is why the minimum width below adds up only
    // the other four plus a margin of 400.
    const int widths[5] = {1500, 0, 2000, 2200, 900};
    for (int c = 0; c < 5; ++c) grdKikan->setColWidth(c, widths[c]);
    grdKikan->setColHidden(1, true);
    grdKikan->setTextMatrix(0, 0, QStringLiteral("月"));
    grdKikan->setTextMatrix(0, 2, QStringLiteral("区切り"));
    grdKikan->setTextMatrix(0, 4, QStringLiteral("日数"));
    grdKikan->setMinimumHeight(platform::ui::twipsToPixelsY(kRowTwips * 13 + 120));
    grdKikan->setMinimumWidth(platform::ui::twipsToPixelsX(1500 + 2000 + 2200 + 900 + 400));

    cboKaisiMonth = new QComboBox(grdKikan);
    cboKaisiMonth->setObjectName(QStringLiteral("cboKaisiMonth"));
    // The combo box covers the month cell of period 1, so onKaisiMonth writes month labels into
    // the grid from row 2 on.
    grdKikan->setIndexWidget(grdKikan->model()->index(1, 0), cboKaisiMonth);
    // Box k holds the end of period k + 1, so the eleven boxes sit in rows 1 to 11. Row 12 has
    // none because the last period must end with the accounting year.
    for (int k = 0; k < 11; ++k) {
        cboMonth[size_t(k)] = new QComboBox(grdKikan);
        cboMonth[size_t(k)]->setObjectName(QStringLiteral("cboMonth_%1").arg(k));
        grdKikan->setIndexWidget(grdKikan->model()->index(k + 1, 3), cboMonth[size_t(k)]);
    }

    lblMsg = new QLabel(QStringLiteral("１ヶ月は40日まで設定可能"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    cmdEdit[0] = new QPushButton(QStringLiteral("OK"), this);
    cmdEdit[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (int i = 0; i < 2; ++i) cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(band);
    layout->addWidget(grdKikan, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMsg);
    bottom->addStretch(1);
    bottom->addWidget(cmdEdit[0]);
    bottom->addWidget(cmdEdit[1]);
    layout->addLayout(bottom);

    // Filling comes before the connect calls, so the index changes it causes do not reach
    // onKaisiMonth or onMonthChosen.
    fillDialog();

    connect(cboKaisiMonth, &QComboBox::currentIndexChanged, this, &frmSuitouKikanSet::onKaisiMonth);
    for (int k = 0; k < 11; ++k)
        connect(cboMonth[size_t(k)], &QComboBox::currentIndexChanged, this,
                [this, k](int) { onMonthChosen(k); });
    connect(cmdEdit[0], &QPushButton::clicked, this, &frmSuitouKikanSet::onOk);
    connect(cmdEdit[1], &QPushButton::clicked, this, &QDialog::reject);
}

frmSuitouKikanSet::~frmSuitouKikanSet() = default;

// Reads the caller's values from KikanWork, then fills the lists before selecting in them, since
// setMonthText can only show a date that its list already contains.
void frmSuitouKikanSet::fillDialog()
{
    basKikan::SubKikanGet(m_tbl, m_dataYear, m_frDate, m_toDate);
    lblNendo[0]->setText(QString::number(m_dataYear) + "年度データの会計期間は");
    lblNendo[1]->setText(common::basMoji::FncDateFormat(m_frDate, 2) + " ～ " +
                         common::basMoji::FncDateFormat(m_toDate, 2));
    basKikan::SubMakeKikan(m_frDate, m_tbl);

    int y = basKakeiDate::FncGetYear(m_frDate);
    int m = basKakeiDate::FncGetMonth(m_frDate);
    // The first period may be named after the month it starts in or the one after. The item data
    // is year * 100 + month: a start of 20051225 offers 200512 and, after the wrap, 200601.
    cboKaisiMonth->addItem(" " + labelText(y, m), y * 100 + m);
    if (++m > 12) {
        m = 1;
        ++y;
    }
    cboKaisiMonth->addItem(" " + labelText(y, m), y * 100 + m);

    for (int k = 0; k < 11; ++k) {
        cboMonth[size_t(k)]->setEnabled(false);
        fillMonthList(k, m_tbl[size_t(k + 1)].KikanStartDate, basKikan::kMaxKikanDays);
    }

    const int label = m_tbl[1].KikanYear * 100 + m_tbl[1].KikanMonth;
    // The handler is called directly because its signal is not connected yet; setCurrentIndex
    // alone would leave the month labels empty.
    onKaisiMonth(cboKaisiMonth->itemData(1).toInt() == label ? 1 : 0);
    cboKaisiMonth->setCurrentIndex(cboKaisiMonth->itemData(1).toInt() == label ? 1 : 0);

    for (int n = 1; n <= 12; ++n) {
        grdKikan->setTextMatrix(
            n, 2, " " + dateText(m_tbl[size_t(n)].KikanStartDate) + (n == 12 ? " ～ " : " ～"));
        if (n <= 11) setMonthText(n - 1, m_tbl[size_t(n)].KikanEndDate, true);
    }
    grdKikan->setTextMatrix(12, 3, " " + dateText(m_tbl[12].KikanEndDate));
    for (auto* c : cboMonth) c->setEnabled(true);
    showDays();
}

// Offers count consecutive days from firstEntry, with the yyyymmdd value as item data. Clearing
// the list and adding the first item both change the current index, so the box is disabled
// meanwhile and onMonthChosen ignores those signals. It ends with nothing selected; the caller
// picks the date with setMonthText.
void frmSuitouKikanSet::fillMonthList(int k, int32_t firstEntry, int count)
{
    QComboBox* combo = cboMonth[size_t(k)];
    const bool was = combo->isEnabled();
    combo->setEnabled(false);
    combo->clear();
    for (int i = 0; i < count; ++i) {
        const int32_t d = addDays(firstEntry, i);
        combo->addItem(" " + dateText(d), d);
    }
    combo->setCurrentIndex(-1);
    combo->setEnabled(was);
}

// Shows the date in the end list of period k+1; quietly (disabled meanwhile) it is no choice.
void frmSuitouKikanSet::setMonthText(int k, int32_t date, bool quiet)
{
    QComboBox* combo = cboMonth[size_t(k)];
    const bool was = combo->isEnabled();
    if (quiet) combo->setEnabled(false);
    // A date that is not in the list gives index -1, which leaves the box blank.
    combo->setCurrentIndex(combo->findData(date));
    if (quiet) combo->setEnabled(was);
}

// Renames the twelve periods with consecutive months from the chosen one and leaves their dates
// alone. With 200512 chosen, period 1 is December 2005 and period 2 January 2006.
void frmSuitouKikanSet::onKaisiMonth(int index)
{
    if (index < 0) return;
    const int ym = cboKaisiMonth->itemData(index).toInt();
    int y = ym / 100, m = ym % 100;
    for (int n = 1; n <= 12; ++n) {
        m_tbl[size_t(n)].KikanYear = int16_t(y);
        m_tbl[size_t(n)].KikanMonth = int16_t(m);
        if (n >= 2) grdKikan->setTextMatrix(n, 0, " " + labelText(y, m));
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
}

// Takes the new end of period k + 1 and carries it forward. For example, 20050425 makes the next
// period start on 20050426 and end on 20050525; selecting that end calls this method again for the
// next box, and so on until box 10 or a refused date.
void frmSuitouKikanSet::onMonthChosen(int k)
{
    QComboBox* combo = cboMonth[size_t(k)];
    // The enabled state doubles as the guard against re-entry: a disabled box is being changed by
    // code, and index -1 is a cleared list.
    if (!combo->isEnabled() || combo->currentIndex() < 0) return;
    const int p = k + 1;
    const int32_t chosen = combo->currentData().toInt();
    // The last day itself is refused too, because the following period needs at least one day.
    // Comparing the integers works since yyyymmdd sorts by date.
    if (chosen >= m_toDate) {
        combo->setEnabled(false);
        FncMsgBox(QStringLiteral("会計期間の終了日を超えた日付は設定できません"));
        // The table still has the old end, so the box goes back to it; it stays disabled until
        // then so that this is not taken as a choice.
        combo->setCurrentIndex(combo->findData(m_tbl[size_t(p)].KikanEndDate));
        combo->setEnabled(true);
        return;
    }
    m_tbl[size_t(p)].KikanEndDate = chosen;
    KikanType& next = m_tbl[size_t(p + 1)];
    next.KikanStartDate = addDays(chosen, 1);
    grdKikan->setTextMatrix(p + 1, 2, " " + dateText(next.KikanStartDate) + " ～");
    if (p <= 10) {
        // The next month becomes one month long and its own choice moves the ones after it.
        fillMonthList(k + 1, addDays(next.KikanStartDate, 1), basKikan::kMaxKikanDays - 1);
        const QDate s = vb::fromYmd(next.KikanStartDate);
        // One month less a day after the start. DateSerial carries month 13 into the next year: a
        // start of 20051226 ends on 20060125.
        const int32_t end = vb::toYmd(vb::DateSerial(s.year(), s.month() + 1, s.day()).addDays(-1));
        // Not quiet on purpose: the index change calls onMonthChosen(k + 1), which stores this end
        // through the table entry that next refers to.
        setMonthText(k + 1, end, false);
    }
    // Read after the nested call, so this sees the updated end. For period 12 the end never moves,
    // so an early start can make it too long; the choice is kept and onOk refuses it.
    if (basKikan::FncKikanDays(next) > basKikan::kMaxKikanDays) {
        FncMsgBox(QString::number(next.KikanYear) + "年" + QString::number(next.KikanMonth) +
                  "月度が 40日を越えてしまいます。");
    } else if (p <= 10) {
        setMonthText(k + 1, next.KikanEndDate, true);
    }
    showDays();
    // Nested calls focus their own boxes first, so doing this last returns the focus to the one
    // the user changed.
    combo->setFocus();
}

void frmSuitouKikanSet::showDays()
{
    for (int n = 1; n <= 12; ++n)
        grdKikan->setTextMatrix(n, 4,
                                QString::number(basKikan::FncKikanDays(m_tbl[size_t(n)])) + "日間");
}

// Checks all twelve periods before writing anything. A failed check leaves the dialog open with
// the edits in place and KikanWork untouched.
void frmSuitouKikanSet::onOk()
{
    for (int n = 1; n <= 12; ++n) {
        const KikanType& k = m_tbl[size_t(n)];
        // A month left without days (its start moved past its end) breaks the table as much
        // as one that is too long.
        const int32_t days = basKikan::FncKikanDays(k);
        if (days > basKikan::kMaxKikanDays || days < 1) {
            FncMsgBox(QStringLiteral("会計期間は１ヶ月に４０日以内で設定してください。"));
            return;
        }
        if (k.KikanEndDate > m_toDate || k.KikanStartDate > m_toDate) {
            FncMsgBox(QStringLiteral("会計期間の最終日を越えている月があります。"));
            return;
        }
    }
    basKikan::SubKikanPut(m_tbl, m_dataYear, m_frDate, m_toDate);
    accept();
}

}  // namespace homeledger
