// The cash-book window: the month and day views, moving between periods and days, the
// jump to a date or a search hit.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmKidouSet.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouLists.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/cashbook/frmSuitouGParts.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::basMoji::FncCutByte;
using common::basMoji::FncLenB;
using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;
using namespace common::basModalShow;
using namespace suitoug;

// Periods are numbered from 1 while the list counts from 0, hence the added 1. In the day view, or
// with nothing selected, the number comes from the period that holds WorkDate instead.
int16_t frmSuitouG::currentPeriod() const
{
    return m_book.DispMode == 0 && cboDate->currentIndex() >= 0
               ? int16_t(cboDate->currentIndex() + 1)
               : int16_t(basKikan::FncKikanNo(kakei().WorkDate));
}

// Follows m_book.DispMode and changes nothing in the book, so DispMode must be set before the
// call.
void frmSuitouG::applyViewControls()
{
    const bool day = m_book.DispMode == 1;
    cboDate1->setVisible(day);
    cmdDay[0]->setVisible(day);
    cmdDay[1]->setVisible(day);
    lblYoubi->setVisible(day);
    cmdNow->setVisible(day);
    cmdSuitouRedraw->setVisible(!day);
    lblKikanWaku->setVisible(!day);
    // The FeliCa reading posts into the month: its button stands in the month view only.
    if (cmdFelica) cmdFelica->setVisible(!day && kakei().FelicaFlg != 0);
    lblCaption[0]->setText(day ? QStringLiteral("今日の収入合計")
                               : QStringLiteral("今月の収入合計"));
    lblCaption[1]->setText(day ? QStringLiteral("今日の支出合計")
                               : QStringLiteral("今月の支出合計"));
    optKikan[m_book.DispMode]->setChecked(true);
}

// Direction 0 means before the data year and any other value after it: with data year 2024 the
// message is given 2023 or 2025.
void frmSuitouG::showOutOfYear(int16_t direction)
{
    basNew4::FncKikanOutMsg(QString::number(kakei().KakeiDataYear() + (direction == 0 ? -1 : 1)),
                            direction);
}

// Switches between month (0) and day (1) view. The working date is settled first, then the mode,
// then the lists are refilled for that mode, and one call at the end loads the rows.
void frmSuitouG::optKikan_Click(int16_t index)
{
    if (index < 0 || index > 1) return;
    if (m_book.DispMode == 0 && cboDate->currentIndex() < 0) return;
    if (m_book.DispMode == 1 && (cboDate->currentIndex() < 0 || cboDate1->currentIndex() < 0))
        return;
    if (index == m_book.DispMode) return;
    if (SuitoHozon() == 1) return;

    // This has to come before SuitouTbl is emptied further down, since the cursor row's date is
    // read from it. Going to the month view needs no such step, as the period is found from
    // WorkDate.
    if (index == 1) {
        // The day of the row where the cursor stands, else the day last shown.
        const int16_t i = FncRowIndex(grdSuitou->Row());
        if (i > 0 && m_book.SuitouTbl[size_t(i)].SuitouDate > 0)
            kakei().WorkDate = m_book.SuitouTbl[size_t(i)].SuitouDate;
        // With no usable date inside the year, one is rebuilt from WorkMonth and WorkDay, and the
        // calendar year is chosen so that the result falls in the accounting year.
        if (kakei().WorkDate == 0 || kakei().WorkDate < kakei().NendoFrDate ||
            kakei().WorkDate > kakei().NendoToDate) {
            const int32_t d = platform::vb::toYmd(
                platform::vb::DateSerial(kakei().NendoYear, kakei().WorkMonth, kakei().WorkDay));
            // For a year from 20240401 to 20250331 with NendoYear 2024, month 2 day 10 gives
            // 20240210, which is before the start, so the year of the end date is used and the
            // result is 20250210.
            if (d < kakei().NendoFrDate)
                kakei().WorkYear = basKakeiDate::FncGetYear(kakei().NendoToDate);
            else if (d > kakei().NendoToDate) {
                // The opposite case is a year that starts in the calendar year before NendoYear.
                // From 20231221 to 20241220, month 12 day 25 gives 20241225, past the end, and
                // becomes 20231225. Month and day are taken again from d because DateSerial may
                // have rolled an overlong day into the next month.
                kakei().WorkYear = basKakeiDate::FncGetYear(kakei().NendoFrDate);
                kakei().WorkMonth = basKakeiDate::FncGetMonth(d);
                kakei().WorkDay = basKakeiDate::FncGetDay(d);
            } else {
                kakei().WorkYear = kakei().NendoYear;
            }
            kakei().WorkDate = platform::vb::toYmd(
                platform::vb::DateSerial(kakei().WorkYear, kakei().WorkMonth, kakei().WorkDay));
        }
    }
    m_book.DispMode = index;
    if (!kakei().SuitouIniPath.isEmpty()) basNew4::SubSetSuitouDisp(QString::number(index));
    SubKoumokuSet(1);
    applyViewControls();

    // Entries are counted from 1 to SuitouCnt, so an empty book still holds one blank record at
    // index 0.
    m_book.SuitouTbl.assign(1, SuitouRecord{});
    m_book.SuitouCnt = 0;
    // While the flag is 1, SubDateComboChange and the list handlers return at once, so refilling
    // the lists loads nothing. It must be back at 0 before the call below, or the new view would
    // stay empty.
    DateSetFlg = 1;
    basKakeiDate::SubSetKikanCombo(cboDate, cboDate1, index);
    SubDateComboSet();
    DateSetFlg = 0;
    SubDateComboChange();
}

// Moves the lists to WorkDate without loading rows. The flag's earlier value is put back at the
// end, so a caller that already holds it at 1 keeps it.
void frmSuitouG::SubDateComboSet()
{
    const int16_t keep = DateSetFlg;
    DateSetFlg = 1;
    if (m_book.DispMode == 0) {
        const int32_t n = basKikan::FncKikanNo(kakei().WorkDate);
        // A date in no period falls back to the first entry, and an empty list gets no selection.
        cboDate->setCurrentIndex(n > 0 ? int(n) - 1 : (cboDate->count() > 0 ? 0 : -1));
    } else {
        const int y = basKakeiDate::FncGetYear(kakei().WorkDate);
        const int m = basKakeiDate::FncGetMonth(kakei().WorkDate);
        // The month entries carry a month count that starts at January of NendoYear. With
        // NendoYear 2024, February 2025 is 12 + 2 = 14 and December 2023 is -12 + 12 = 0.
        // SubDateComboChange turns the count back into a date through DateSerial, which accepts
        // months outside 1 to 12.
        const int c = (y - kakei().NendoYear) * 12 + m;
        int found = -1;
        for (int i = 0; i < cboDate->count(); ++i)
            if (cboDate->itemData(i).toInt() == c) found = i;
        cboDate->setCurrentIndex(found >= 0 ? found : 0);
        cboDate1->setCurrentIndex(basKakeiDate::FncGetDay(kakei().WorkDate) - 1);
    }
    DateSetFlg = keep;
}

// The reverse of SubDateComboSet: takes what the lists show, sets the working fields from it and
// loads the rows. Code that moves the lists under DateSetFlg calls this once afterwards.
void frmSuitouG::SubDateComboChange()
{
    if (DateSetFlg == 1) return;
    if (m_book.DispMode == 0) {
        const int a = cboDate->currentIndex();
        if (a < 0) return;
        // KikanTbl is used from index 1, so list entry 0 is period 1.
        const KikanType& k = kakei().KikanTbl[size_t(a + 1)];
        lblKikanData->setText(common::basMoji::FncDateFormat(k.KikanStartDate, 9) +
                              QStringLiteral("-") +
                              common::basMoji::FncDateFormat(k.KikanEndDate, 9));
        // Only year, month and day are set here. WorkDate keeps its old value in the month view,
        // which is why onPeriodChosen adjusts it after this call.
        kakei().WorkYear = k.KikanYear;
        kakei().WorkMonth = k.KikanMonth;
        kakei().WorkDay = today();
        // The search, salary, asset and print windows open on the month the cash book shows.
        kakeibo::SubSetKikanFrYear(k.KikanYear);
        kakeibo::SubSetKikanFrMonth(k.KikanMonth);
        kakeibo::SubSetKikanFrDay(1);
        SubKikanLoad(k.KikanStartDate, k.KikanEndDate);
    } else {
        if (cboDate->currentIndex() < 0 || cboDate1->currentIndex() < 0) return;
        // A day the month does not have rolls forward: day 31 with month 4 of 2024 gives 20240501.
        // The working fields are taken from the resulting date, not from the lists.
        const QDate d = platform::vb::DateSerial(kakei().NendoYear, cboDate->currentData().toInt(),
                                                 cboDate1->currentData().toInt());
        kakei().WorkDate = platform::vb::toYmd(d);
        kakei().WorkYear = int16_t(d.year());
        kakei().WorkMonth = int16_t(d.month());
        kakei().WorkDay = int16_t(d.day());
        kakeibo::SubSetKikanFrYear(kakei().WorkYear);
        kakeibo::SubSetKikanFrMonth(kakei().WorkMonth);
        kakeibo::SubSetKikanFrDay(kakei().WorkDay);
        SubDayLoad(kakei().WorkDate);
        lblYoubi->setText(common::basMoji::FncDateFormat(kakei().WorkDate, 6));
    }
    for (CreditListRec& card : kakei().CreditTbl) card.ChangeFlg = 0;
}

// Answers a choice in the month list. In the day view the same list picks the month of the day
// shown, so the work passes to onDayChosen.
void frmSuitouG::onPeriodChosen()
{
    if (DateSetFlg == 1 || cboDate->currentIndex() < 0) return;
    if (m_book.DispMode == 1) {
        onDayChosen(false);
        return;
    }
    const int n = cboDate->currentIndex() + 1;
    const KikanType& k = kakei().KikanTbl[size_t(n)];
    // Choosing the period already loaded does nothing, so it neither saves nor reloads.
    if (k.KikanStartDate == m_book.KikanFrDate && k.KikanEndDate == m_book.KikanToDate) return;
    // The list has already moved when this runs, so a refused save has to set it back from
    // WorkDate.
    if (SuitoHozon() == 1) {
        SubDateComboSet();
        return;
    }
    SubDateComboChange();
    // The working date stays inside the chosen month.
    if (kakei().WorkDate < k.KikanStartDate || kakei().WorkDate > k.KikanEndDate) {
        // Today's day number is tried in the month where the period starts, then in the month
        // where it ends, and the start date is the last resort. For 20240425 to 20240524 and day
        // 10, 20240410 is too early and 20240510 is taken.
        const int16_t d = today();
        int32_t w = platform::vb::toYmd(
            platform::vb::DateSerial(k.KikanStartDate / 10000, k.KikanStartDate / 100 % 100, d));
        if (w < k.KikanStartDate || w > k.KikanEndDate)
            w = platform::vb::toYmd(
                platform::vb::DateSerial(k.KikanEndDate / 10000, k.KikanEndDate / 100 % 100, d));
        if (w < k.KikanStartDate || w > k.KikanEndDate) w = k.KikanStartDate;
        kakei().WorkDate = w;
    }
}

// dayChosen is true when the day list was used and false when the month list was; the two differ
// only when the target lies outside the year.
void frmSuitouG::onDayChosen(bool dayChosen)
{
    if (DateSetFlg == 1 || m_book.DispMode != 1) return;
    if (cboDate->currentIndex() < 0 || cboDate1->currentIndex() < 0) return;
    // A day past the end of the chosen month is cut to its last day.
    const int c = cboDate->currentData().toInt();
    const QDate first = platform::vb::DateSerial(kakei().NendoYear, c, 1);
    const int day = std::min(cboDate1->currentData().toInt(), first.daysInMonth());
    const int32_t target = platform::vb::toYmd(QDate(first.year(), first.month(), day));
    // The book's start date must match as well, since WorkDate alone does not tell which day is
    // loaded. If 31 was picked while April 30 is shown, nothing is reloaded, but the day list is
    // still put back to 30.
    if (target == kakei().WorkDate && m_book.KikanFrDate == kakei().WorkDate) {
        if (cboDate1->currentIndex() != day - 1) {
            DateSetFlg = 1;
            cboDate1->setCurrentIndex(day - 1);
            DateSetFlg = 0;
        }
        return;
    }
    if (SuitoHozon() == 1) {
        SubDateComboSet();
        return;
    }
    if (target < kakei().NendoFrDate || target > kakei().NendoToDate) {
        showOutOfYear(target < kakei().NendoFrDate ? 0 : 1);
        // A refused day puts the list back on the day shown; a month takes its day inside the year.
        if (dayChosen) {
            SubDateComboSet();
            return;
        }
        // For a year starting on 20240421, choosing April while on day 10 gives 20240410, so the
        // view opens on 20240421.
        kakei().WorkDate = target < kakei().NendoFrDate ? kakei().NendoFrDate : kakei().NendoToDate;
    } else {
        kakei().WorkDate = target;
    }
    // The order matters: the lists are first set from WorkDate, then SubDateComboChange reads the
    // date back from them and loads it.
    SubDateComboSet();
    SubDateComboChange();
}

// Index 0 goes one day back and any other value one day forward. The step is made on a real date,
// so it crosses month ends: from 20240430 forward is 20240501.
void frmSuitouG::cmdDay_Click(int16_t index)
{
    if (m_book.DispMode != 1) return;
    // The entry-date calendar would go on showing the day left behind.
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    if (SuitoHozon() == 1) return;
    int32_t target = 0;
    if (index == 0) {
        if (kakei().WorkDate <= kakei().NendoFrDate) {
            showOutOfYear(0);
            return;
        }
        target = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(kakei().WorkDate) - 1);
    } else {
        if (kakei().WorkDate >= kakei().NendoToDate) {
            showOutOfYear(1);
            return;
        }
        target = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(kakei().WorkDate) + 1);
    }
    // Both lists may move, and with the flag up they lead to a single load, made by the call at
    // the end. The month list moves only when the step leaves the month.
    DateSetFlg = 1;
    if (basKakeiDate::FncGetMonth(target) != basKakeiDate::FncGetMonth(kakei().WorkDate))
        cboDate->setCurrentIndex(
            std::clamp(cboDate->currentIndex() + (index == 0 ? -1 : 1), 0, cboDate->count() - 1));
    cboDate1->setCurrentIndex(basKakeiDate::FncGetDay(target) - 1);
    DateSetFlg = 0;
    SubDateComboChange();
}

// The target date serves only to test the step against the year's limits. The move itself is made
// by shifting the month list one entry and loading what it then shows.
void frmSuitouG::cmdMonth_Click(int16_t index)
{
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    if (SuitoHozon() == 1) return;
    const int a = cboDate->currentIndex();
    if (a < 0) return;
    int32_t target = 0;
    if (m_book.DispMode == 0) {
        // The list index a counts from 0 and the table from 1, so the shown period is a + 1, the
        // one before is a and the one after is a + 2. At either end of the list the target is the
        // day just outside the year, which makes the checks below refuse the step.
        if (index == 0)
            target = a == 0 ? basKakeiDate::FncYmdFromDate(
                                  basKakeiDate::FncYmdToDate(kakei().NendoFrDate) - 1)
                            : kakei().KikanTbl[size_t(a)].KikanStartDate;
        else
            target = a >= 11 || a + 1 >= cboDate->count()
                         ? basKakeiDate::FncYmdFromDate(
                               basKakeiDate::FncYmdToDate(kakei().NendoToDate) + 1)
                         : kakei().KikanTbl[size_t(a + 2)].KikanStartDate;
    } else {
        const int y = basKakeiDate::FncGetYear(kakei().WorkDate);
        const int m = basKakeiDate::FncGetMonth(kakei().WorkDate) + (index == 0 ? -1 : 1);
        const QDate first = platform::vb::DateSerial(y, m, 1);
        const int d = common::basUniChgAnsi::FncDayLimit(int16_t(first.year()),
                                                         int16_t(first.month()), kakei().WorkDay);
        target = platform::vb::toYmd(QDate(first.year(), first.month(), d));
        // On the last entry there is no month to go to, so the target is raised past the year's
        // end. The sum need not be a real date, for example 20250331 + 1 = 20250332, because it is
        // only compared.
        if (index == 1 && a + 1 >= cboDate->count())
            target = std::max(target, kakei().NendoToDate + 1);
    }
    if (index == 0 && target < kakei().NendoFrDate) {
        showOutOfYear(0);
        return;
    }
    if (index == 1 && target > kakei().NendoToDate) {
        showOutOfYear(1);
        return;
    }
    DateSetFlg = 1;
    // The day list gets the full WorkDay, not the limited day used for the target, so an overlong
    // day rolls over when the lists are read.
    if (m_book.DispMode == 1) cboDate1->setCurrentIndex(kakei().WorkDay - 1);
    cboDate->setCurrentIndex(std::clamp(a + (index == 0 ? -1 : 1), 0, cboDate->count() - 1));
    DateSetFlg = 0;
    SubDateComboChange();
    if (m_book.DispMode == 1) {
        // 31 moved into a 30-day month became the first of the month after: the lists follow.
        DateSetFlg = 1;
        SubDateComboSet();
        DateSetFlg = 0;
    }
}

// Goes to a date in either view. The year check and the save both come before WorkDate changes, so
// a refusal leaves the view where it was.
void frmSuitouG::SubDateJump(int32_t date)
{
    if (date <= 0) return;
    if (date < kakei().NendoFrDate || date > kakei().NendoToDate) {
        basModalShow::FncMsgBox(QStringLiteral("現在の出納帳と会計年度が違います。") + QChar(13) +
                                    QStringLiteral("該当する年度の出納帳を呼び出してください"),
                                vbOKOnly);
        return;
    }
    if (SuitoHozon() == 1) return;
    kakei().WorkDate = date;
    SubDateComboSet();
    SubDateComboChange();
}

// Loads the period or day of a search hit, then marks the rows of live entries with the same item
// type and code. In the month view matches on other dates are marked too, but the list scrolls to
// the first one on the date itself.
void frmSuitouG::SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd)
{
    if (m_book.DispMode == 0) {
        const int32_t n = basKikan::FncKikanNo(date);
        if (n < 1) return;
        DateSetFlg = 1;
        cboDate->setCurrentIndex(int(n) - 1);
        DateSetFlg = 0;
        SubDateComboChange();
    } else {
        kakei().WorkDate = date;
        SubDateComboSet();
        SubDateComboChange();
    }
    SubCboInputHide(0, 1, 1);
    int hits = 0;
    // Row 0 is left out, and earlier marks are cleared so that only this search's rows stay
    // selected.
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, false);
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& rec = m_book.SuitouTbl[size_t(i)];
        if (rec.HmkType != hmkType || rec.HmkSeqCd != hmkSeqCd || !SuitouBook::isLive(rec))
            continue;
        if (m_book.DispMode == 1 || rec.SuitouDate == date) ++hits;
        for (int j = 1; j < grdSuitou->Rows(); ++j) {
            if (FncRowIndex(j) != i) continue;
            SubRowMarkSet(1, j, j);
            // The extra increment makes the scroll happen once. Without it hits would stay at 1
            // after the first match, and a later match on another date, which does not raise the
            // count, would scroll the list away again.
            if (hits == 1) {
                grdSuitou->setTopRow(j);
                ++hits;
            }
        }
    }
}

void frmSuitouG::SubMiniCalendarShow()
{
    cboDate->setFocus();
    if (EvtFrmCalPullDate) EvtFrmCalPullDate->close();
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    // A new calendar is made for each call and deletes itself when closed, so an earlier one is
    // closed first. It receives WorkDate before it is shown.
    EvtFrmCalSuitou = new common::frmCal(
        &DlgForms(), MainForm() ? static_cast<QWidget*>(MainForm().data()) : this);
    EvtFrmCalSuitou->setAttribute(Qt::WA_DeleteOnClose);
    connect(EvtFrmCalSuitou, &common::frmCal::CalenderClick, this,
            &frmSuitouG::EvtFrmCalSuitou_CalenderClick);
    EvtFrmCalSuitou->ProDate(kakei().WorkDate);
    EvtFrmCalSuitou->ProWinTitle(QStringLiteral("入力日指定"));
    EvtFrmCalSuitou->show();
}

// The picked date is treated like any other jump, with the same year check and save.
void frmSuitouG::EvtFrmCalSuitou_CalenderClick(int32_t date) { SubDateJump(date); }

}  // namespace homeledger
