// The cash-book window: news of the master windows and the number pad (items, units,
// accounts, cards, packaging kinds, the column order) written into the current row or
// shown again in the rows.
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
#include "homeledger/data/basIOPack.h"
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

// A value from the number pad goes into the current row, but into column CalcCol, which need not
// be the column the cursor is in. It passes through FncInputCheck like a typed entry, and what
// that returns is what the cell shows. The balances are refreshed afterwards, and the cursor moves
// on from its own column.
void frmSuitouG::CalcNotify(QString& sMessage)
{
    const int row = grdSuitou->Row();
    const int16_t index = FncRowRecordEnsure(row);
    // Index 0 means the row has no record to write to, and CalcCol of 0 or less means there is no
    // target column. Either way the value is dropped and nothing is marked as changed.
    if (index == 0 || CalcCol <= 0) return;
    const SuitouCol kind = FncKindOf(CalcCol);
    QString text = sMessage;
    QString month = FncColOf(SuitouCol::Month) > 0
                        ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Month))
                        : QString();
    const QString day = FncColOf(SuitouCol::Day) > 0
                            ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Day))
                            : QString();
    // A month cell holding only blanks is handed over as an empty string, so a day entered beside
    // it is checked as having no month.
    if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0 && month.trimmed().isEmpty())
        month.clear();
    const QString result = m_book.FncInputCheck(kind, index, text, month, day, currentPeriod(),
                                                cboDate->currentText());
    grdSuitou->setTextMatrix(row, CalcCol, result);
    // The month variable given to the check is written back beside the day, so the two cells agree
    // with what the check left in it.
    if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Month), month);
    markChanged();
    SubZandakaRefresh();
    if (grdSuitou->isEnabled()) SubNextCell(grdSuitou->Col(), row);
}

// Notice 0 enters the item in the current row. The notices for master changes only raise
// m_pending[0], and notice 4 does the costly reload once if the flag is up. Three edits in the
// item window followed by notice 4 therefore cost one reload, and a 4 with no edit before it costs
// none.
void frmSuitouG::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                               int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString& pTani,
                               int16_t& pPackCode, int16_t& pPullDays)
{
    switch (pSyori) {
        case 0:
            TekiyouNotifySub(sMessage, pTekiyouFlg, pCode0, pCode1, pCode2, pTani, pPackCode,
                             pPullDays);
            if (grdSuitou->isEnabled()) SubNextCell(grdSuitou->Col(), grdSuitou->Row());
            break;
        case 1:
        case 2:
        case 3:
        case 6:
        case 9:
            m_pending[0] = 1;
            break;
        case 4:
            if (m_pending[0] == 1) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                // The order matters: the query and the item table are renewed first, then the
                // names in the rows, then the month totals. The override cursor must be restored
                // on every path out of this block, because Qt stacks these cursors.
                basKeisan::SubMakeQuerySuitou();
                basHimoku::SubLoadHimokuTbl();
                reloadItemNames();
                // The month totals list the items anew, under their current names.
                if (grdSyukei && grdSyukei->GekkeiDispFlg == 1)
                    grdSyukei->SubGekkeiRead(m_book, currentPeriod());
                QApplication::restoreOverrideCursor();
            }
            m_pending[0] = 0;
            break;
        default:
            break;
    }
}

void frmSuitouG::reloadItemNames()
{
    // Renamed or removed master entries show their current names; the rows themselves are
    // unchanged, so nothing is marked for saving.
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (r.HmkSeqCd != 0) r.DispHmkNm = kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd);
        // The account is looked up before the card, so a row carrying both codes shows the
        // account. A row with neither code keeps the name it has.
        if (r.KouzaCd != 0)
            r.DispKouzaNm = kakeibo::FncGetKouzaNm(r.KouzaCd, 0);
        else if (r.CreditCd != 0)
            r.DispKouzaNm = kakeibo::FncGetCreditNm(r.CreditCd);
    }
    // The cursor position is saved before the rows are rewritten and put back after RowCmdFlg has
    // dropped to 0, so the loop leaves the user in the same cell.
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    RowCmdFlg = 1;
    for (int g = 1; g < grdSuitou->Rows(); ++g) {
        // Grid rows and records are numbered separately, and FncRowIndex translates between them.
        // Rows without a record, or whose record is no longer live, are left untouched.
        const int16_t i = FncRowIndex(g);
        if (i > 0 && SuitouBook::isLive(m_book.SuitouTbl[size_t(i)]))
            writeRow(g, m_book.SuitouTbl[size_t(i)]);
    }
    RowCmdFlg = 0;
    grdSuitou->setRow(row);
    grdSuitou->setCol(col);
}

// This is the shared way in for an item, used by the item broadcast and by the list editor's
// Enter. It returns nothing: SubListEnterItem finds out about a refusal by comparing the record's
// HmkType and HmkSeqCd with the item it sent, so those two fields must stay unset when an item is
// turned down.
void frmSuitouG::TekiyouNotifySub(const QString& name, int16_t tekiyouFlg, int32_t code0,
                                  int32_t code1, int32_t code2, const QString& tani, int16_t packCd,
                                  int16_t pullDays)
{
    Q_UNUSED(code1);
    // The refusal test stands before FncRowRecordEnsure so that a refused item does not bring a
    // record into being for an empty row.
    if (FncItemRefused(tekiyouFlg, code0, code2)) return;
    const int row = grdSuitou->Row();
    const int16_t i = FncRowRecordEnsure(row);
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    // The date has to be filled in before SubItemExtrasSet runs, because the use-by date is
    // counted from SuitouDate and is skipped while that is 0.
    SubItemDateFill(r);
    setCell(SuitouCol::Himoku, name.trimmed());
    r.DispHmkNm = name;
    r.HmkType = uint8_t(tekiyouFlg);
    r.HmkSeqCd = code0;
    // Only 0 is raised to 1; a flag that already has another value keeps it.
    if (r.EditFlg == 0) r.EditFlg = 1;
    // A newly chosen item does not keep the card or account of the old one. With a card the
    // instalment number, bonus and revolving marks go too; the account is looked at only when
    // there is no card.
    if (r.CreditCd > 0) {
        r.CreditCd = 0;
        r.BunkatuNo = 0;
        r.BonusFlg = 0;
        r.RevoFlg = 0;
        r.DispKouzaNm.clear();
        setCell(SuitouCol::Kouza, QString());
    } else if (r.KouzaCd > 0) {
        r.KouzaCd = 0;
        r.DispKouzaNm.clear();
        setCell(SuitouCol::Kouza, QString());
    }
    // The amount is written again after the new item is in the record, since the item decides
    // whether it belongs to the income or the outgo side.
    writeAmount(row, r);
    SubItemExtrasSet(row, r, tani, packCd, pullDays);
    markChanged();
    SubZandakaRefresh();
    // An entry in the last row adds a fresh one below it, so there is still a row to type in. With
    // Rows() at 12 the last row is 11; an item entered there makes Rows() 13 and gives the new row
    // 12 its height.
    if (row >= grdSuitou->Rows() - 1) {
        grdSuitou->setRows(grdSuitou->Rows() + 1);
        grdSuitou->setRowHeight(grdSuitou->Rows() - 1, kRowTwips);
    }
}

// Account transfers and card payments are entered in the passbook, not here: the user is told,
// the editor and the cell go back to the row's item, and true is returned.
bool frmSuitouG::FncItemRefused(int16_t tekiyouFlg, int32_t code0, int32_t code2)
{
    // Refusing touches only the screen: the editor is emptied and the item cell shows the record's
    // stored name again. The record itself is not changed, so there is nothing to mark for saving.
    auto refuse = [&](const QString& msg) {
        basModalShow::FncMsgBox(msg, vbOKOnly, QStringLiteral(" "));
        CboInputText.clear();
        cboInput->setEditText(QString());
        if (grdSuitou->Row() >= 1 && grdSuitou->Col() >= 1) {
            const int16_t i = FncRowIndex(grdSuitou->Row());
            grdSuitou->setTextMatrix(grdSuitou->Row(), grdSuitou->Col(),
                                     i > 0 && FncKindOf(grdSuitou->Col()) == SuitouCol::Himoku
                                         ? m_book.SuitouTbl[size_t(i)].DispHmkNm.trimmed()
                                         : QString());
        }
    };
    // Only type 2 can be refused. Code 5 or 6 is turned down directly; for other codes the parent
    // decides, and a non-zero FncGetHmkCd1 for code2 means the item sits below an account
    // movement. Code 5 under type 1 passes.
    if (tekiyouFlg == 2) {
        if (code0 == 5 || code0 == 6) {
            refuse(QStringLiteral("「口座振替」の入力は[") + QStringLiteral("口座・通帳") +
                   QStringLiteral("]で行ってください"));
            return true;
        }
        if (basHimoku::FncGetHmkCd1(2, code2) != 0) {
            refuse(QStringLiteral("「クレジット支払い」の入力は[") + QStringLiteral("口座・通帳") +
                   QStringLiteral("]で行ってください"));
            return true;
        }
    }
    return false;
}

// An undated row gets a date: in the month view today's day inside the shown period (its first
// or last day when the period lacks that day), in the day view the shown day.
void frmSuitouG::SubItemDateFill(SuitouRecord& r)
{
    if (m_book.DispMode == 0 && r.SuitouDate == 0) {
        const int16_t period = currentPeriod();
        // Periods count from 1 in KikanTbl. With no valid period the row stays undated, and later
        // steps must cope with a SuitouDate of 0.
        if (period >= 1) {
            const KikanType& k = kakei().KikanTbl[size_t(period)];
            const int td = today();
            int32_t d =
                platform::vb::toYmd(platform::vb::DateSerial(k.KikanYear, k.KikanMonth, td));
            // A period need not match the calendar month. If April's period runs from 20240325 to
            // 20240424 and today is the 28th, the first try gives 20240428, which is past the end,
            // so FncKikanDate is asked for the 28th within the period instead.
            if (d < k.KikanStartDate || d > k.KikanEndDate) {
                d = basKikan::FncKikanDate(period, int16_t(td));
                // A day the month lacks: its first day before the month, else its last.
                if (d <= 0) d = todayYmd() < k.KikanStartDate ? k.KikanStartDate : k.KikanEndDate;
            }
            setCell(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(d)));
            setCell(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(d)));
            r.SuitouDate = d;
        }
    } else if (m_book.DispMode == 1 && r.SuitouDate == 0) {
        // The day view sets only the record's date, with no month or day cell to fill in here.
        r.SuitouDate = kakei().WorkDate;
    }
}

// What the item brings along: its use-by days, its unit and its packaging kind.
void frmSuitouG::SubItemExtrasSet(int row, SuitouRecord& r, const QString& tani, int16_t packCd,
                                  int16_t pullDays)
{
    // The days are added as calendar days, so 20240130 with 3 days gives 20240202. The done mark
    // is reset along with the date because it belonged to the old one. An item without use-by days
    // leaves the row's earlier date alone.
    if (pullDays > 0 && r.SuitouDate > 0) {
        r.PullDate = platform::vb::toYmd(platform::vb::fromYmd(r.SuitouDate).addDays(pullDays));
        r.PullChkFlg = 0;
        setCell(SuitouCol::PullDate, pullText(r.PullDate));
        if (FncColOf(SuitouCol::PullDate) > 0)
            grdSuitou->setCellChecked(row, FncColOf(SuitouCol::PullDate), 2);
    }
    if (!tani.trimmed().isEmpty()) {
        r.HmkTaniNm = tani.trimmed();
        setCell(SuitouCol::Tani, r.HmkTaniNm);
    }
    if (packCd != 0) {
        // The kind with its unit, as the packaging list names it.
        for (const PackRecord& p : basIOPack::FncPackList()) {
            // The text is built as name plus unit in brackets, or the name alone when the kind has
            // no unit. A code that is not in the list changes nothing in the row. Unlike
            // PackNotify, this sets the quantity to 1 even if the row already had another.
            if (p.PackCd != packCd) continue;
            const QString pack =
                p.PackNm + (p.PackTaniNm.isEmpty() ? QString() : "(" + p.PackTaniNm + ")");
            r.PackCd = packCd;
            r.DispPackNm = pack;
            r.PackBunryo = 1;
            setCell(SuitouCol::Pack, pack.trimmed());
            setCell(SuitouCol::PackBunryo, QStringLiteral("1"));
            break;
        }
    }
}

// Notices 0 and 4 enter a unit, 1 reports a deletion, 2 a change, and 3 only refreshes the open
// list. The row is written only when the cursor is in the unit column, that column is displayed
// and ProSetteiDispFlag is 0; otherwise the notice passes without effect on the records.
void frmSuitouG::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(Code);
    const int u = FncColOf(SuitouCol::Tani);
    const bool onCell = grdSuitou->Col() == u && u > 0 && ProSetteiDispFlag == 0;
    const int row = grdSuitou->Row();
    // The record is looked up anew on each call, so no pointer is held across the grid and editor
    // calls in between. It stands last in the conditions below, so a record is created only once
    // the other tests have passed.
    auto rec = [&]() -> SuitouRecord* {
        const int16_t i = FncRowRecordEnsure(row);
        return i > 0 ? &m_book.SuitouTbl[size_t(i)] : nullptr;
    };
    switch (syorino) {
        case 0:
        case 4:
            if (onCell && rec()) {
                grdSuitou->setTextMatrix(row, u, sMessage.trimmed());
                if (cboInput->isVisible()) cboInput->setEditText(sMessage.trimmed());
                // The limit is in bytes, not characters: 10 bytes hold five full-width characters.
                rec()->HmkTaniNm = FncCutByte(sMessage.trimmed(), 10);
                markChanged();
            }
            break;
        case 1:
            // The unit shown in the current cell was deleted: the cell loses it.
            if (onCell && grdSuitou->TextMatrix(row, u).trimmed() == sMessage.trimmed() && rec()) {
                grdSuitou->setTextMatrix(row, u, QString());
                rec()->HmkTaniNm.clear();
                markChanged();
            }
            // Keep 1 refills the list without the deleted unit while the text being typed and its
            // cursor position survive.
            if (ProSetteiDispFlag == 0 && grdSuitou->Col() == u && cboInput->isVisible())
                SubCboInputShow(u, cboInput->currentText(), 0, 1);
            break;
        case 2:
            if (onCell && rec()) {
                grdSuitou->setTextMatrix(row, u, sMessage.trimmed());
                rec()->HmkTaniNm = FncCutByte(sMessage.trimmed(), 10);
                markChanged();
            }
            // A changed unit also needs the open list refilled, so this case runs on into the next
            // one.
            [[fallthrough]];
        case 3:
            if (ProSetteiDispFlag == 0 && grdSuitou->Col() == u && cboInput->isVisible()) {
                SubCboInputShow(u, QString(), 0, 1);
                cboInput->setEditText(sMessage.trimmed());
            }
            break;
        default:
            break;
    }
}

// Notice 0 enters the account, and an empty name with code 0 clears it, which is how the list
// editor reports an emptied cell. Changes to the master only raise m_pending[1]; notice 4 then
// reloads the accounts and names once.
void frmSuitouG::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    Q_UNUSED(Opt);
    const int row = grdSuitou->Row();
    if (row < 0) return;
    const int a = FncColOf(SuitouCol::Kouza);
    switch (syorino) {
        case 0: {
            if (ProSetteiDispFlag != 0) break;
            const int16_t i = FncRowRecordEnsure(row);
            if (i == 0) break;
            SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
            if (a > 0) grdSuitou->setTextMatrix(row, a, sMessage.trimmed());
            r.DispKouzaNm = FncCutByte(sMessage, 20);
            r.KouzaCd = Code;
            markChanged();
            break;
        }
        case 1:
        case 7:
            // A deleted account is recognised by the name shown in the cell, and only the current
            // row is cleared at once. The other rows wait for the reload at notice 4.
            if (ProSetteiDispFlag == 0 && a > 0 &&
                grdSuitou->TextMatrix(row, a).trimmed() == sMessage.trimmed()) {
                // FncRowIndex is used here instead of FncRowRecordEnsure, since a removal has no
                // reason to create a record.
                const int16_t i = FncRowIndex(row);
                grdSuitou->setTextMatrix(row, a, QString());
                if (i > 0) {
                    m_book.SuitouTbl[size_t(i)].DispKouzaNm.clear();
                    m_book.SuitouTbl[size_t(i)].KouzaCd = 0;
                }
                markChanged();
            }
            m_pending[1] = 1;
            break;
        case 2:
        case 3:
        case 10:
            m_pending[1] = 1;
            break;
        case 4:
            if (m_pending[1] == 1) {
                int16_t n = 0;
                // The account table is read before the names are refreshed, and the open list
                // comes last. Mode 2 is left out because the editor then holds cards, which
                // CreditNotify looks after.
                kakeibo::SubGetKouzaList(kakei().KouzaTbl, n, 0);
                reloadItemNames();
                if (grdSuitou->Col() == a && cboInput->isVisible() && CboMode != 2)
                    SubCboInputShow(a, cboInput->currentText(), CboMode, 1);
            }
            m_pending[1] = 0;
            // The closing notice ends the subscription whether or not anything changed.
            // registerListEntry subscribes again before it opens the account editor.
            cKouza().Remove(Keyget());
            break;
        default:
            break;
    }
}

// Cards follow the same pattern as accounts, with m_pending[2] as their own flag, so a change in
// one master does not trigger a reload for the other. Entering a card involves the payment plan
// and is left to SubCreditSet.
void frmSuitouG::CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    const int row = grdSuitou->Row();
    if (row < 0) return;
    const int a = FncColOf(SuitouCol::Kouza);
    switch (syorino) {
        case 0:
            SubCreditSet(row, sMessage, Code);
            break;
        case 1:
            if (ProSetteiDispFlag == 0 && a > 0 &&
                grdSuitou->TextMatrix(row, a).trimmed() == sMessage.trimmed()) {
                const int16_t i = FncRowIndex(row);
                grdSuitou->setTextMatrix(row, a, QString());
                if (i > 0) {
                    m_book.SuitouTbl[size_t(i)].DispKouzaNm.clear();
                    m_book.SuitouTbl[size_t(i)].CreditCd = 0;
                }
                markChanged();
            }
            m_pending[2] = 1;
            break;
        case 2:
        case 3:
            m_pending[2] = 1;
            break;
        case 4:
            if (m_pending[2] == 1) {
                int16_t n = 0;
                kakeibo::SubGetCreditList(kakei().CreditTbl, n);
                reloadItemNames();
                // The list is refilled only if the editor is open on the card list; keep 1
                // preserves what the user has typed so far.
                if (CboMode == 2 && grdSuitou->Col() == a && cboInput->isVisible())
                    SubCboInputShow(a, cboInput->currentText(), 2, 1);
            }
            m_pending[2] = 0;
            CCREDIT().Remove(Keyget());
            break;
        default:
            break;
    }
}

// The card chosen for the current row (code 0: none): the row becomes a card purchase paid in
// one instalment on the card's next payment day, or a cash row again. A revolving or split
// plan the row had is given up.
void frmSuitouG::SubCreditSet(int row, const QString& name, int16_t code)
{
    if (ProSetteiDispFlag != 0) return;
    const int a = FncColOf(SuitouCol::Kouza);
    const int16_t i = FncRowRecordEnsure(row);
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    if (a > 0) grdSuitou->setTextMatrix(row, a, name.trimmed());
    r.DispKouzaNm = FncCutByte(name, 20);
    // This block needs the old card, so it must run before CreditCd is overwritten below. It flags
    // the old card's list entry as changed, because a purchase is leaving it.
    if (r.CreditCd != 0) {
        for (CreditListRec& c : kakei().CreditTbl)
            if (c.CreditCd == r.CreditCd) {
                c.ChangeFlg = 1;
                break;
            }
        if (r.RevoFlg == 1) {
            r.RevoFlg = 0;
            if (r.RevoRowNo != 0) basRevo::SubDelRow(r.RevoRowNo);
        } else if (r.BunkatuNo != 0 && r.BunkatuNo <= m_book.BunkatuCnt) {
            // The plan's slot is blanked to one empty instalment, not removed. BunkatuNo is an
            // index into BunkatuTbl, so taking an entry out would shift the plans of other rows.
            m_book.BunkatuTbl[size_t(r.BunkatuNo)] = BunkatuPlan{1, {0}, {0}};
        }
    }
    r.CreditCd = code;
    r.OrgFlg = 0;
    r.KouzaCd = 0;
    if (code != 0) {
        CreditRecord card;
        const bool have = kakeibo::FncGetCredit(card, code);
        // A row without a plan gets a new one at the end of the table and takes the count as its
        // number. A row that already has a number reuses its slot, so changing cards repeatedly
        // does not add plans.
        if (r.BunkatuNo == 0) {
            m_book.SubBunkatuAddOne(r, m_book.BunkatuCnt);
            r.BunkatuNo = m_book.BunkatuNow = m_book.BunkatuCnt;
        }
        m_book.BunkatuNow = r.BunkatuNo;
        BunkatuPlan& p = m_book.BunkatuTbl[size_t(r.BunkatuNo)];
        p.Count = 1;
        const int32_t purchase = m_book.DispMode == 0 ? r.SuitouDate : kakei().WorkDate;
        // One instalment carries the whole price: a purchase of 12000 gives Count 1 and Prices
        // {12000}. The payment date follows from the purchase date and the card's closing and
        // payment days, and is 0 when the card's record could not be read.
        p.Dates = {
            have ? basRevo::FncHikiDate(purchase, card.HikiMonthType, card.HikiDay, card.SimeDay)
                 : 0};
        p.Prices = {r.Price};
    } else {
        r.BunkatuNo = 0;
        r.RevoFlg = 0;
        // A flag of 2 is kept; everything else becomes 1.
        r.EditFlg = r.EditFlg == 2 ? int16_t(2) : int16_t(1);
        r.BonusFlg = 0;
    }
    SubZandakaRefresh();
    markChanged();
}

// The whole method depends on the cursor being in the packaging column. Notices 0 and 4 enter a
// kind, 1 reports a deletion, and 2 and 3 enter the kind and also reload the open list.
void frmSuitouG::PackNotify(const QString& name, int16_t packCd, int16_t syorino)
{
    const int p = FncColOf(SuitouCol::Pack);
    const int n = FncColOf(SuitouCol::PackBunryo);
    const int row = grdSuitou->Row();
    const bool onCell = grdSuitou->Col() == p && p > 0 && ProSetteiDispFlag == 0;
    auto set = [&](const QString& nm, int16_t cd) {
        const int16_t i = FncRowRecordEnsure(row);
        if (i == 0) return;
        SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        grdSuitou->setTextMatrix(row, p, nm.trimmed());
        if (cboInput->isVisible() && grdSuitou->Col() == p) cboInput->setEditText(nm.trimmed());
        r.DispPackNm = nm;
        r.PackCd = cd;
        // The quantity follows the kind. A first kind starts it at 1, a switch from one kind to
        // another keeps an existing 3, and removing the kind sets it to 0 and empties the cell.
        if (cd != 0 && r.PackBunryo == 0) {
            r.PackBunryo = 1;
            if (n > 0) grdSuitou->setTextMatrix(row, n, QStringLiteral("1"));
        } else if (cd == 0 && r.PackBunryo != 0) {
            r.PackBunryo = 0;
            if (n > 0) grdSuitou->setTextMatrix(row, n, QString());
        }
        markChanged();
    };
    switch (syorino) {
        case 0:
        case 4:
            // Code 0 means no kind, so the name that came with it is ignored and the cell is
            // emptied.
            if (onCell) set(packCd != 0 ? name : QString(), packCd);
            break;
        case 1:
            if (onCell && grdSuitou->TextMatrix(row, p).trimmed() == name.trimmed())
                set(QString(), 0);
            if (onCell && cboInput->isVisible()) SubCboInputShow(p, cboInput->currentText(), 0, 1);
            break;
        case 2:
        case 3:
            if (onCell) set(name, packCd);
            // Keep 0 replaces the editor's text with the new name, whereas the deletion above uses
            // keep 1 to preserve what was typed.
            if (onCell && cboInput->isVisible()) SubCboInputShow(p, name, 0, 0);
            break;
        default:
            break;
    }
}

void frmSuitouG::PosNotify()
{
    // The new column order must be in m_cols first, because the headings and rows are then rebuilt
    // from it.
    m_cols = storedColumns();
    SubKoumokuSet(1);
    SubSuitouDisp();
    SubKoumokuChkSet();
}

}  // namespace homeledger
