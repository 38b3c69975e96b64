// The cash-book window: typing into the grid cells, moving between cells, the tax button
// and the date filled into an empty row.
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

#include "common/text/NumberBox.h"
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
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouGrid.h"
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

int frmSuitouG::editMaxLen(SuitouCol kind) const
{
    switch (kind) {
        case SuitouCol::Month:
        case SuitouCol::Day:
            return 2;
        case SuitouCol::In:
        case SuitouCol::Out:
            return 9;
        case SuitouCol::Bunryo:
        case SuitouCol::PackBunryo:
            return 6;
        default:
            return 0;
    }
}

int16_t frmSuitouG::FncAmountSide(const SuitouRecord& r)
{
    if (r.HmkSeqCd == 0) return 2;
    if (r.HmkType == 1) return 1;
    if (r.HmkType == 2 && (r.HmkSeqCd == 1 || r.HmkSeqCd == 3 || r.HmkSeqCd == 9)) return 1;
    return 0;
}

void frmSuitouG::markChanged()
{
    if (*m_book.SharedChgFlg == 0 || m_book.ChgFlg == 0) m_book.SetChanged();
}

void frmSuitouG::setCell(SuitouCol kind, const QString& text)
{
    const int col = FncColOf(kind);
    const int row = grdSuitou->Row();
    if (col > 0 && row >= 1) grdSuitou->setTextMatrix(row, col, text);
}

void frmSuitouG::onCellChanged()
{
    if (m_building || RowCmdFlg == 1 || !grdSuitou->isEnabled() || grdSuitou->Row() < 0) return;
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    m_cellChanged = true;
    if (col > 0 && grdSuitou->ColWidth(col) == 0) {
        if (MoveLeftFlg == -1 && MoveRightFlg != -1)
            SubPrevCell(col, row);
        else
            SubNextCell(col, row);
        return;
    }
    // The dialogs of the last cell stand back; the quick-input list stays beside the grid.
    DlgForms().AllHide(QStringLiteral("frmSuitouAssist"));
    if (row == 0) return;
    if (col == 0) {
        SubCboInputHide(0, 1, 1);
        SubCellShapeSet();
        return;
    }
    const int16_t index = FncRowRecordEnsure(row);
    if (InputMode == 0 && m_book.SuitouTbl[size_t(index)].OrgFlg == 2) {
        SubCellShapeSet();
        SubCboInputHide(0, 0, 1);
        grdSuitou->setEditable(0);
        if (ArrowKeyFlg == 0 && MoveLeftFlg == 0 && MoveRightFlg == 0)
            basModalShow::FncMsgBox(kSalaryMsg, vbOKOnly);
        return;
    }
    const SuitouCol kind = FncKindOf(col);
    if (kind == SuitouCol::Kouza && m_book.CreditSkipFlg == 1) {
        m_book.CreditSkipFlg = 0;
        return;
    }
    if (kind != SuitouCol::Kouza) m_book.CreditSkipFlg = 0;
    SubCellEdit(col, row);
    SubCellShapeSet();
    if (InputMode == 0) {
        const int16_t side = FncAmountSide(m_book.SuitouTbl[size_t(index)]);
        const bool zei =
            (kind == SuitouCol::In && side != 1) || (kind == SuitouCol::Out && side != 0);
        if (zei) {
            cmdZei->resize(cmdZei->sizeHint());
            basSuitouInput::SubCellButtonSet(grdSuitou, cmdZei);
            cmdZei->show();
        } else {
            cmdZei->hide();
        }
    }
}

void frmSuitouG::SubCellEdit(int col, int row)
{
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (col != 0 && r.OrgFlg == 2) {
        basModalShow::FncMsgBox(
            QStringLiteral("給与明細票で転記したデータは変更できません。") + QChar(13) + QChar(13) +
                QStringLiteral("消しゴムボタンで行削除するか、給与明細票で変更してください。"),
            vbOKOnly);
        return;
    }
    if (InputMode != 0) return;
    SubCboInputHide(0, 0, 0);
    grdSuitou->setEditable(2);
    const SuitouCol kind = FncKindOf(col);
    switch (kind) {
        case SuitouCol::Month:
        case SuitouCol::Day:
            SubDatePrefill(row, kind);
            grdSuitou->setEditMaxLength(editMaxLen(kind) + 1);
            break;
        case SuitouCol::Himoku:
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 0, 0);
            if (HimokuListFlg == 1) SubHimokuListOpen();
            break;
        case SuitouCol::In:
        case SuitouCol::Out:
            SubAmountCellEdit(col, row, kind);
            break;
        case SuitouCol::Kouza:
            SubKouzaCellEdit(col, row, index);
            break;
        case SuitouCol::Bunryo:
        case SuitouCol::PackBunryo:
            if (DentakuFlg == 1 && openNumpad(col)) return;
            grdSuitou->setEditMaxLength(editMaxLen(kind));
            break;
        case SuitouCol::Tani:
        case SuitouCol::Pack:
        case SuitouCol::Bikou:
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 0, 0);
            break;
        case SuitouCol::PullDate:
            if (r.HmkSeqCd == 0) {
                grdSuitou->setEditable(0);
                grdSuitou->setFocus();
            } else if (r.HmkType == 1 && r.PullDate == 0) {
                QTimer::singleShot(0, this, [this, index] {
                    if (FncRowIndex(grdSuitou->Row()) == index) openPullCalendar(index);
                });
            }
            break;
        default:
            break;
    }
}

// An amount cell: the side the row's item does not use is skipped (towards the way the cursor
// moves); the other opens the number pad or the grid's editor.
void frmSuitouG::SubAmountCellEdit(int col, int row, SuitouCol kind)
{
    const SuitouRecord& r = m_book.SuitouTbl[size_t(FncRowIndex(row))];
    const int16_t side = FncAmountSide(r);
    const bool mine = side == 2 || (kind == SuitouCol::In ? side == 0 : side == 1);
    if (!mine) {
        const int sideCol = FncColOf(side == 0 ? SuitouCol::In : SuitouCol::Out);
        if ((MoveRightFlg == -1 && sideCol == col + 1) ||
            (MoveLeftFlg == -1 && sideCol == col - 1)) {
            grdSuitou->setCol(sideCol);
        } else if (MoveLeftFlg == -1) {
            SubPrevCell(col, row);
        } else {
            SubNextCell(col, row);
        }
        return;
    }
    if (DentakuFlg == 1 && openNumpad(col)) return;
    grdSuitou->setEditMaxLength(editMaxLen(kind) + 1);
}

// The ｸﾚｼﾞｯﾄ･口座 cell: accounts for account movements, the payment plan or the card list for a
// card purchase, a refusal for income.
void frmSuitouG::SubKouzaCellEdit(int col, int row, int16_t index)
{
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    grdSuitou->setEditable(0);
    if (r.HmkSeqCd == 0) {
        grdSuitou->setFocus();
        return;
    }
    auto cardPurchase = [&] {
        if (r.CreditCd != 0 && ArrowKeyFlg == 0 && MoveLeftFlg == 0 && MoveRightFlg == 0 &&
            CboClickFlg == 0) {
            bool found = false;
            for (const CreditListRec& c : kakei().CreditTbl)
                found = found || c.CreditCd == r.CreditCd;
            if (found) {
                // Opened once the click or key that got here has been handled, so the
                // dialog gets the mouse and the keys.
                QTimer::singleShot(0, this, [this, index] {
                    if (FncRowIndex(grdSuitou->Row()) == index) openPlanDialog(index);
                });
                return;
            }
            basModalShow::FncMsgBox(QStringLiteral("登録されたクレジットデータはありません。"),
                                    vbOKOnly);
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 2, 0);
            return;
        }
        if (r.CreditCd != 0) {
            grdSuitou->setFocus();
            return;
        }
        SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 2, 0);
    };
    if (r.HmkType == 2) {
        if (m_book.DispMode == 0 && r.SuitouDate == 0) {
            basModalShow::FncMsgBox(
                QStringLiteral("日付が入力されていないと口座処理ができません。"), vbOKOnly);
            return;
        }
        if (r.HmkSeqCd == 10) {
            cardPurchase();
            return;
        }
        SubCboInputShow(col, grdSuitou->TextMatrix(row, col),
                        (r.HmkSeqCd == 3 || r.HmkSeqCd == 4) ? 1 : 0, 0);
    } else if (r.HmkType == 0) {
        basModalShow::FncMsgBox(QStringLiteral("収入の項目にはクレジットは使えません。"), vbOKOnly);
        if (MoveRightFlg == -1)
            SubNextCell(col, row);
        else if (MoveLeftFlg == -1)
            SubPrevCell(col, row);
    } else {
        if (m_book.DispMode == 0 && r.SuitouDate == 0) {
            basModalShow::FncMsgBox(
                QStringLiteral("日付が入力されていないとクレジット処理ができません。"), vbOKOnly);
            return;
        }
        cardPurchase();
    }
}

void frmSuitouG::onBeforeEdit(int row, int col, bool& cancel)
{
    const SuitouCol kind = FncKindOf(col);
    const bool cardTick = m_cardPullTick && kind == SuitouCol::PullDate;
    if (RowCmdFlg == 1 || col == 0 || (InputMode != 0 && !cardTick) || kind == SuitouCol::None ||
        kind == SuitouCol::Kouza || kind == SuitouCol::Pack || kind == SuitouCol::Himoku ||
        kind == SuitouCol::Tani || kind == SuitouCol::Bikou) {
        cancel = true;
        return;
    }
    const int16_t index = FncRowRecordEnsure(row);
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (r.OrgFlg == 2) {
        cancel = true;
        return;
    }
    if (kind == SuitouCol::PullDate) {
        // Only the check box of a dated use-by cell is edited here; a press right of the box
        // is for the date picker.
        if (r.PullDate == 0 || r.HmkType != 1 || PullCalFlg == -1) cancel = true;
        return;
    }
    if (kind == SuitouCol::In || kind == SuitouCol::Out) {
        const int16_t side = FncAmountSide(r);
        if (side != 2 && (kind == SuitouCol::In ? side != 0 : side != 1)) {
            cancel = true;
            return;
        }
    }
    const int limit = editMaxLen(kind);
    grdSuitou->setEditMaxLength(limit > 0 ? limit + 1 : 0);
    if (kind == SuitouCol::In || kind == SuitouCol::Out) {
        // The amount is edited as plain digits.
        grdSuitou->setTextMatrix(row, col, r.Price != 0 ? QString::number(r.Price) : QString());
    }
}

void frmSuitouG::onKeyDownEdit(int row, int col, int& key, int shift)
{
    Q_UNUSED(row);
    Q_UNUSED(col);
    Q_UNUSED(shift);
    if (key >= 37 && key <= 40) ArrowKeyFlg = -1;
    if (key == 39) {
        MoveRightFlg = -1;
        MoveLeftFlg = 0;
    } else if (key == 37) {
        MoveLeftFlg = -1;
        MoveRightFlg = 0;
    } else if (key == 46) {
        markChanged();
    } else if (key == 13) {
        m_enterTravel = true;
    }
}

void frmSuitouG::onKeyPressEdit(int row, int col, int& key)
{
    Q_UNUSED(row);
    const SuitouCol kind = FncKindOf(col);
    // A typed key replaces the selected part of the editor (all of it when typing opened the
    // editor): the filters look at what stays. A paste or a commit is offered with the text as
    // it would stand by then, the selection already gone and what was taken of it in.
    QString text = grdSuitou->EditText();
    for (QLineEdit* e : grdSuitou->findChildren<QLineEdit*>(QStringLiteral("flexEditor"))) {
        if (!e->isVisible() || !e->hasSelectedText() || e->text() != text) continue;
        text = e->text();
        text.remove(e->selectionStart(), e->selectedText().size());
    }
    if (suitou::FncIsNumberCol(kind)) {
        if (key == 13) return;
        // Every key goes to the editor, a number box: what is no number is told naming the
        // column and kept for correcting (a dropped key would let the next ones make another
        // figure).
        // A digit past the column's width is not taken; a leading minus does not count.
        const int limit = editMaxLen(kind) + (text.startsWith(QLatin1Char('-')) ? 1 : 0);
        // A digit of any script counts: the editor takes it as its ASCII digit.
        const bool digit = key > 0 && key <= 0xFFFF && QChar(char16_t(key)).isDigit();
        if (digit && FncLenB(text) >= limit) key = 0;
    }
    if (key != 0) markChanged();
}

void frmSuitouG::onValidateEdit(int row, int col, bool& cancel)
{
    // Nothing is checked while the window holds no rows or the grid is disabled.
    if (m_book.SuitouCnt == 0 || !grdSuitou->isEnabled()) return;
    const SuitouCol kind = FncKindOf(col);
    const int16_t index = FncRowIndex(row);
    const QString shown =
        index > 0 ? m_book.SuitouTbl[size_t(index)].DispHmkNm.trimmed() : QString();
    if (cboInput->isVisible()) {
        // The text typed into the list editor is settled before the cell is left: an entry
        // of the list goes in as with Enter; an item that is not registered is offered for
        // registration, and a refusal keeps the cursor here with the text emptied.
        if (kind == SuitouCol::Himoku && !CboInputText.trimmed().isEmpty() &&
            grdSuitou->TextMatrix(row, col).trimmed() == shown && !shown.isEmpty())
            return;
        const QString typed = CboInputText.trimmed();
        if (typed.isEmpty()) return;
        for (const SuitouListEntry& e : m_lists.Entries) {
            if (e.Code != -1 && e.Name == typed) {
                cboInput->setEditText(typed);
                cboInput_KeyDown(13, 1);
                return;
            }
        }
        if (kind != SuitouCol::Himoku) return;
        if (!FncHimokuAddAsk(1)) {
            cancel = true;
            CboInputText.clear();
            grdSuitou->setTextMatrix(row, col, QString());
            cboInput->setEditText(QString());
            cboInput->setFocus();
        }
        return;
    }
    // Without the list editor only a figure needs settling: an amount or a count that is no
    // number is told naming its column and the editor stays for correcting, never stored as 0.
    if (suitou::FncIsNumberCol(kind) &&
        common::numberbox::FncEditorRefused(grdSuitou->EditWindow()))
        cancel = true;
}

void frmSuitouG::onAfterEdit(int row, int col)
{
    const bool enter = m_enterTravel;
    m_enterTravel = false;
    if (RowCmdFlg == 1) return;
    const int16_t index = FncRowIndex(row);
    if (index == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    const SuitouCol kind = FncKindOf(col);
    QString text = grdSuitou->TextMatrix(row, col);
    if (text.trimmed() == QLatin1String("-")) text.clear();
    if (kind == SuitouCol::PullDate) {
        r.PullChkFlg = grdSuitou->CellChecked(row, col) == 1 ? 1 : 0;
        markChanged();
        return;
    }
    QString month = FncColOf(SuitouCol::Month) > 0
                        ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Month))
                        : QString();
    const QString day = FncColOf(SuitouCol::Day) > 0
                            ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Day))
                            : QString();
    const int16_t period = currentPeriod();
    const QString result =
        m_book.FncInputCheck(kind, index, text, month, day, period, cboDate->currentText());
    grdSuitou->setTextMatrix(row, col, result);
    if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Month), month);
    SubZandakaRefresh();
    if (!enter) return;
    // Enter moves on: after an amount to the item of the next row, elsewhere to the next cell.
    // The grid is still closing its editor here, so the move waits for it.
    QTimer::singleShot(0, this, [this, row, col, kind] {
        if (grdSuitou->Row() != row || grdSuitou->Col() != col || grdSuitou->isEditing()) return;
        if (kind == SuitouCol::In || kind == SuitouCol::Out) {
            if (row + 1 < grdSuitou->Rows()) {
                grdSuitou->setEnabled(false);
                grdSuitou->setRow(row + 1);
                grdSuitou->setEnabled(true);
                grdSuitou->setCol(FncColOf(SuitouCol::Himoku));
            }
        } else {
            SubNextCell(col, row);
        }
    });
}

void frmSuitouG::onGridKeyDown(int& key, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row <= 0) return;
    if (key >= 37 && key <= 40) ArrowKeyFlg = -1;
    if (key == 39) {
        MoveRightFlg = -1;
        MoveLeftFlg = 0;
    } else if (key == 37) {
        MoveLeftFlg = -1;
        MoveRightFlg = 0;
        if (col == 0) {
            key = 0;
            SubPrevCell(col, row);
        }
    } else if (key == 13 && col > 0) {
        const SuitouCol kind = FncKindOf(col);
        if (kind == SuitouCol::Kouza) {
            m_book.CreditSkipFlg = 0;
            ArrowKeyFlg = MoveLeftFlg = MoveRightFlg = 0;
            SubCellEdit(col, row);
            key = 0;
        } else if (kind == SuitouCol::PullDate) {
            const int16_t i = FncRowIndex(row);
            if (i > 0 && m_book.SuitouTbl[size_t(i)].HmkType == 1) openPullCalendar(i);
            key = 0;
        }
    } else if (col == 0) {
        const bool ctrl = (shift & 2) != 0;
        if (key == 46) {
            key = 0;
            SubRowCommand(2);
        } else if (ctrl && key == 67) {
            key = 0;
            SubRowCommand(0);
        } else if (ctrl && key == 86 && CopyFlg == 1) {
            key = 0;
            SubRowCommand(1);
        }
    }
}

void frmSuitouG::onGridMouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    Q_UNUSED(y);
    ArrowKeyFlg = MoveLeftFlg = MoveRightFlg = 0;
    if (button != 2) {
        if (grdSuitou->MouseCol() == 0) SubCboInputHide(0, 0, 0);
        PullCalFlg = 0;
        // This grid ticks a check box as the button goes down: where the press lands in the
        // use-by cell decides at once between the box (its first 400 twips, before the date)
        // and the date picker.
        const int mouseRow = grdSuitou->MouseRow();
        const int mouseCol = grdSuitou->MouseCol();
        if (mouseRow >= 1 && mouseCol >= 1 && FncKindOf(mouseCol) == SuitouCol::PullDate) {
            if (grdSuitou->TextMatrix(mouseRow, mouseCol).trimmed().isEmpty()) {
                PullCalFlg = -1;
            } else {
                const double offset =
                    x -
                    grdSuitou->Cell(platform::flexgrid::flexcpLeft, mouseRow, mouseCol).toDouble();
                PullCalFlg = offset > 400 ? -1 : 0;
            }
        }
        // In card input the box of a dated use-by cell of an expense row ticks in place, as in
        // direct input: the grid takes this one press as an edit, and the click that follows
        // opens no card dialog.
        m_cardPullTick = false;
        const bool listUp = EvtFrmSuitouAssist && EvtFrmSuitouAssist->isVisible();
        if (InputMode == 1 && PullCalFlg == 0 && !listUp && mouseRow >= 1 && mouseCol >= 1 &&
            FncKindOf(mouseCol) == SuitouCol::PullDate) {
            const int16_t i = FncRowIndex(mouseRow);
            if (i > 0) {
                const SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
                if (r.HmkType == 1 && r.HmkSeqCd != 0 && r.PullDate != 0 && r.OrgFlg != 2) {
                    m_cardPullTick = true;
                    grdSuitou->setEditable(2);
                }
            }
        }
        return;
    }
    bool canCopy = false;
    for (int k = 0; k < grdSuitou->SelectedRows(); ++k) {
        const int16_t i = FncRowIndex(grdSuitou->SelectedRow(k));
        if (i > 0 && FncRowCopyOk(m_book.SuitouTbl[size_t(i)])) canCopy = true;
    }
    bool canPaste = false;
    for (const SuitouRecord& r : m_copyTbl) canPaste = canPaste || FncRowCopyOk(r);
    const auto actions = mnuEdit->actions();
    actions[0]->setEnabled(m_book.SuitouCnt > 0 && canCopy);
    actions[1]->setEnabled(canPaste);
    mnuEdit->popup(QCursor::pos());
}

void frmSuitouG::onGridMouseUp(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Rows picked in the selection column are for the quick-input list, which takes the focus.
    if (button == 1 && grdSuitou->MouseCol() == 0) SubAssistFocus();
    // The use-by box has taken its tick as the button went down; card input edits no cell.
    if (m_cardPullTick) grdSuitou->setEditable(0);
    if (button == 2 || InputMode != 0) return;
    if (FncKindOf(grdSuitou->MouseCol()) != SuitouCol::PullDate) return;
    if (PullCalFlg == 0) {
        if (EvtFrmCalPullDate) EvtFrmCalPullDate->close();
        grdSuitou->setEditable(2);
    } else {
        grdSuitou->setEditable(0);
    }
}

void frmSuitouG::SubNextCell(int col, int row) { suitou::SubNextCell(grdSuitou, col, row); }

void frmSuitouG::SubPrevCell(int col, int row) { suitou::SubPrevCell(grdSuitou, col, row); }

void frmSuitouG::SubRowMarkSet(int16_t mode, int from, int to)
{
    suitou::SubRowMarkSet(grdSuitou, mode, from, to);
}

void frmSuitouG::SubEditEnd()
{
    SubCboInputHide(0, 1, 1);
    // The cursor goes to the selection column; the rows marked there stay marked, since the row
    // commands and the quick-input list that follow work on them.
    grdSuitou->setColKeepingRows(0);
}

void frmSuitouG::cmdZei_Click()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    const int16_t index = FncRowIndex(row);
    const SuitouCol kind = FncKindOf(col);
    // Only a typed amount takes the tax: an empty amount stays empty, and the row is not
    // marked changed.
    const QString cell = grdSuitou->TextMatrix(row, col).trimmed();
    if (index == 0 || (kind != SuitouCol::In && kind != SuitouCol::Out) || cell.isEmpty()) {
        grdSuitou->setFocus();
        return;
    }
    const double amount = platform::vb::Val(QString(cell).remove(QLatin1Char(',')));
    QString text =
        QString::number(SuitouBook::FncAddTax(int32_t(std::clamp(amount, 0.0, 999999999.0))));
    CalcCol = col;
    CalcNotify(text);
    grdSuitou->setFocus();
}

void frmSuitouG::SubEmptyRowSelect()
{
    for (int r = 1; r < grdSuitou->Rows(); ++r) {
        if (r == grdSuitou->Rows() - 1) {
            grdSuitou->setRows(grdSuitou->Rows() + 1);
            grdSuitou->setRowHeight(r, kRowTwips);
        }
        const int16_t i = FncRowIndex(r);
        const bool empty = i == 0 || (m_book.SuitouTbl[size_t(i)].HmkSeqCd == 0 &&
                                      m_book.SuitouTbl[size_t(i)].Price == 0);
        if (!empty) continue;
        FncRowRecordEnsure(r);
        grdSuitou->setRow(r);
        return;
    }
}

void frmSuitouG::SubCellShapeSet()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (InputMode != 0 || row < 1 || col < 1) {
        shaWaku->hide();
        return;
    }
    const QRect cell = grdSuitou->visualRect(grdSuitou->model()->index(row, col));
    if (!cell.isValid()) {
        shaWaku->hide();
        return;
    }
    shaWaku->setGeometry(cell.adjusted(-1, -1, 1, 1));
    shaWaku->show();
    shaWaku->raise();
    if (cboInput->isVisible()) cboInput->raise();
    if (cmdZei->isVisible()) cmdZei->raise();
}

void frmSuitouG::SubDatePrefill(int row, SuitouCol kind)
{
    // Only an empty date cell of the period view is filled in, from today where it can be.
    if (m_book.DispMode != 0) return;
    suitou::SubDatePrefill(grdSuitou, row, FncColOf(SuitouCol::Month), FncColOf(SuitouCol::Day),
                           kind == SuitouCol::Month, int16_t(cboDate->currentIndex() + 1));
}

}  // namespace homeledger
