// The passbook window's editing: the grid's own editor for dates, amounts, counts and texts,
// the list editor over the item and account cells, items with the passbook's rules and
// transfers.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basImeGet.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouGrid.h"
#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouRegister.h"
#include "homeledger/suitou/SuitouWindow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {

using common::basMoji::FncCutByte;
using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;

void frmSuitouK::connectGrid()
{
    grdSuitou->setEditable(2);
    connect(grdSuitou, &FlexGrid::AfterRowColChange, this, [this] { onCellEntered(); });
    connect(grdSuitou, &FlexGrid::Click, this, [this] {
        if (mInputMode == 1) {
            // Clicks choose rows while the quick-input window is open; a use-by box ticks here.
            // The selection column and rows changed elsewhere (salary, card payment) open none.
            if (EvtFrmSuitouAssist || FncPullBoxClick()) return;
            SubCboInputHide();
            if (grdSuitou->Col() < 1) return;
            const int16_t i = FncRowIndex(grdSuitou->Row());
            if (i != 0 && (m_book.Suitou[size_t(i)].OrgFlg == 2 ||
                           KouzaBook::FncIsCreditPay(m_book.Suitou[size_t(i)])))
                return;
            SubSuitouDialogShow();
            return;
        }
        if (FncPullClick()) return;
        if (grdSuitou->Col() >= 1 && !cboInput->isVisible()) onCellEntered();
    });
    connect(grdSuitou, &FlexGrid::SelChange, this, [this] {
        if (mRowEditFlg == 0) SubRowMark(0, 0, 0);
    });
    connect(grdSuitou, &FlexGrid::BeforeEdit, this, &frmSuitouK::onBeforeEdit);
    // The amounts and counts read through the suite's number reader, named by their column:
    // what is no number is told, kept for correcting, and refused when the cell is left.
    connect(grdSuitou, &FlexGrid::StartEdit, this, [this](int, int col) {
        if (!suitou::FncIsNumberCol(FncKindOf(col))) return;
        common::numberbox::SubNumberEditor(grdSuitou->EditWindow(),
                                           grdSuitou->TextMatrix(0, col).trimmed(),
                                           common::numberbox::NumberKind::Whole);
    });
    connect(grdSuitou, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (suitou::FncIsNumberCol(FncKindOf(col)) &&
            common::numberbox::FncEditorRefused(grdSuitou->EditWindow()))
            cancel = true;
    });
    connect(grdSuitou, &FlexGrid::KeyDownEdit, this, [this](int, int, int& key, int) {
        if (key == 13) m_enterTravel = true;
        SubArrowFlgSet(key);
    });
    // A cell reached with an arrow key is passed over without the salary message; Left and
    // Right give the direction in which a cell that takes nothing is passed over.
    connect(grdSuitou, &FlexGrid::KeyDown, this, [this](int& key, int) { SubArrowFlgSet(key); });
    connect(grdSuitou, &FlexGrid::KeyUp, this, [this](int&, int) { SubArrowFlgSet(0); });
    connect(grdSuitou, &FlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int oldCol, int, int, bool& cancel) {
                if (cboInput->isVisible() && m_listBusy == 0 && oldRow >= 1 && oldCol >= 1)
                    SubListCellLeave(oldRow, oldCol, cancel);
            });
    connect(grdSuitou, &FlexGrid::AfterEdit, this, &frmSuitouK::onAfterEdit);
    connect(grdSuitou, &FlexGrid::AfterUserResize, this, &frmSuitouK::onColumnResized);
    // The frame and the 外税 button stay on the current cell when the grid scrolls or a
    // column changes its width.
    const auto relay = [this] {
        if (mInputMode != 0 || m_building) return;
        SubCellShapeSet();
        if (cmdZei->isVisible()) SubZeiButtonAt(grdSuitou->Row(), grdSuitou->Col());
    };
    connect(grdSuitou->verticalScrollBar(), &QScrollBar::valueChanged, this, relay);
    connect(grdSuitou->horizontalScrollBar(), &QScrollBar::valueChanged, this, relay);
    connect(grdSuitou->horizontalHeader(), &QHeaderView::sectionResized, this, relay);
    connect(grdSuitou, &FlexGrid::KeyDown, this, &frmSuitouK::onGridKeyDown);
    // The right button offers the row commands; copy only for rows that may be copied, paste
    // only when the buffer holds such a row.
    connect(grdSuitou, &FlexGrid::MouseUp, this,
            [this](int button, int, double, double) { SubPullRelease(button); });
    connect(grdSuitou, &FlexGrid::MouseDown, this, [this](int button, int, double x, double) {
        if (button != 2) {
            SubPullPress(x);
            return;
        }
        bool copyable = false;
        for (int r = 1; r < grdSuitou->Rows(); ++r) {
            const int16_t i = FncRowIndex(r);
            if (grdSuitou->IsSelected(r) && i != 0 &&
                KouzaBook::FncCopyCheck(m_book.Suitou[size_t(i)]))
                copyable = true;
        }
        bool pastable = false;
        for (const SuitouRecord& c : mCopySuitou) pastable = pastable || KouzaBook::FncCopyCheck(c);
        mnuEdit->actions()[0]->setEnabled(m_book.SuitouCnt > 0 && copyable);
        mnuEdit->actions()[1]->setEnabled(pastable);
        mnuEdit->popup(QCursor::pos());
    });
}

void frmSuitouK::markChanged() { m_book.SetChanged(); }

int16_t frmSuitouK::SubNewRowRec(int row)
{
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    const int16_t i = FncRowIndex(row);
    if (i != 0) return i;
    const int16_t made = m_book.SubRowAdd();
    grdSuitou->setRowData(row, int(made));
    return made;
}

void frmSuitouK::onCellEntered()
{
    if (m_building || mRowEditFlg == 1 || !grdSuitou->isEnabled()) return;
    // The cell that takes the cursor puts the open dialogs away, all but the quick-input list
    // that feeds the rows. (The search window, while open, holds this window disabled.)
    DlgForms().AllHide(QStringLiteral("frmSuitouAssist"));
    if (mInputMode == 1) {
        SubCardModeCellEntered();
        return;
    }
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    cmdZei->hide();
    // Whatever the cell opens or refuses, its frame goes round the cell the cursor is on in the
    // end (a cell passed over hands it on to the one reached).
    struct FrameOnCell
    {
        frmSuitouK* w;
        ~FrameOnCell() { w->SubCellShapeSet(); }
    } frame{this};
    if (row < 1 || col < 1) {
        SubCboInputHide();
        return;
    }
    const SuitouCol kind = FncKindOf(col);
    const int16_t i = SubNewRowRec(row);
    const SuitouRecord& r = m_book.Suitou[size_t(i)];
    // A salary slip's posting is changed in its slip; a card payment only through its
    // statement, reached from its amount (the amount of a card no longer registered is typed).
    if (r.OrgFlg == 2) {
        SubCboInputHide();
        if (mArrowFlg == 0) basModalShow::FncMsgBox(KouzaMsg::kSalaryRow, basModalShow::vbOKOnly);
        return;
    }
    if (KouzaBook::FncIsCreditPay(r) && kind != SuitouCol::Out) {
        SubCboInputHide();
        basModalShow::FncMsgBox(KouzaMsg::kCreditPayCell, basModalShow::vbOKOnly);
        return;
    }
    switch (kind) {
        case SuitouCol::Himoku:
            if (KouzaBook::FncIsTransfer(r)) {
                SubCboInputHide();
                basModalShow::FncMsgBox(QStringLiteral("口座振替の費目は書き換えできません。") +
                                            QStringLiteral("\r\n") +
                                            QStringLiteral("行削除してから書き換えてください。"),
                                        basModalShow::vbOKOnly);
                return;
            }
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 1);
            if (mHimokuListFlg == 1) SubHimokuListOpen();
            return;
        case SuitouCol::Kouza:
            if (KouzaBook::FncIsCreditPay(r)) {
                SubCboInputHide();
                return;
            }
            if (KouzaBook::FncIsTransfer(r) && common::WindowRegistry::IsRegistered(kHurikaeForm)) {
                SubCboInputHide();
                QTimer::singleShot(0, this, [this, i] {
                    if (FncRowIndex(grdSuitou->Row()) == i) SubTransferDialog(i);
                });
                return;
            }
            // One account shown: the rows stay in it. All accounts: the row's kind of account,
            // both kinds for income and expenses.
            if (mKouzaCd != 0) {
                SubCboInputHide();
                return;
            }
            {
                const int32_t c = r.HmkSeqCd;
                const bool ordinary =
                    KouzaBook::FncIsCreditPay(r) || c == 1 || c == 2 || c == 8 || c == 9 || c == 10;
                SubCboInputShow(col, grdSuitou->TextMatrix(row, col),
                                r.HmkType != 2 ? 3 : (ordinary ? 0 : 1));
            }
            return;
        case SuitouCol::Tani:
        case SuitouCol::Bikou:
        case SuitouCol::Pack:
            if (r.OrgFlg == 2 || KouzaBook::FncIsCreditPay(r)) {
                SubCboInputHide();
                return;
            }
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 0);
            return;
        case SuitouCol::PullDate:
            SubCboInputHide();
            if (r.HmkType == 1 && r.HmkSeqCd != 0 && r.PullDate == 0) {
                QTimer::singleShot(0, this, [this, i] {
                    if (FncRowIndex(grdSuitou->Row()) == i) openPullCalendar(i);
                });
            }
            return;
        case SuitouCol::Month:
        case SuitouCol::Day:
            SubCboInputHide();
            suitou::SubDatePrefill(grdSuitou, row, FncColOf(SuitouCol::Month),
                                   FncColOf(SuitouCol::Day), kind == SuitouCol::Month,
                                   currentPeriod());
            break;
        default:
            SubCboInputHide();
            break;
    }
    // A card payment's amount comes from the card's statement.
    if (kind == SuitouCol::Out && KouzaBook::FncIsCreditPay(r) && FncCreditExist(r.CreditCd) &&
        common::WindowRegistry::IsRegistered(kMeisaiForm)) {
        QTimer::singleShot(0, this, [this, i] {
            if (FncRowIndex(grdSuitou->Row()) == i) SubCreditMeisaiShow(i);
        });
        return;
    }
    // An amount cell of the other side is passed over in the direction of travel (a click
    // counts as travel to the right); the row's own amount cell right beside it is taken.
    if ((kind == SuitouCol::In || kind == SuitouCol::Out) && r.HmkSeqCd != 0) {
        const SuitouCol own = KouzaBook::FncAmountSide(r) == 2 ? SuitouCol::Out : SuitouCol::In;
        if (kind != own) {
            const int ownCol = FncColOf(own);
            if ((mRightFlg == -1 && ownCol == col + 1) || (mLeftFlg == -1 && ownCol == col - 1))
                grdSuitou->setCol(ownCol);
            else if (mLeftFlg == -1)
                suitou::SubPrevCell(grdSuitou, col, row);
            else
                suitou::SubNextCell(grdSuitou, col, row);
            return;
        }
    }
    // With the calculator on, amounts, quantities and pack counts come from the number pad.
    if (DentakuFlg == 1 && !KouzaBook::FncIsCreditPay(r) && r.OrgFlg != 2 &&
        ((kind == SuitouCol::In && KouzaBook::FncAmountSide(r) == 1) ||
         (kind == SuitouCol::Out && KouzaBook::FncAmountSide(r) == 2) ||
         kind == SuitouCol::Bunryo || kind == SuitouCol::PackBunryo) &&
        openNumpad(col))
        return;
    if ((kind == SuitouCol::In && KouzaBook::FncAmountSide(r) == 1) ||
        (kind == SuitouCol::Out && KouzaBook::FncAmountSide(r) == 2)) {
        SubZeiButtonAt(row, col);
    }
}

void frmSuitouK::onBeforeEdit(int row, int col, bool& cancel)
{
    const SuitouCol kind = FncKindOf(col);
    if (mRowEditFlg == 1 || mInputMode == 1 || col == 0 || kind == SuitouCol::None ||
        kind == SuitouCol::Himoku || kind == SuitouCol::Kouza || kind == SuitouCol::Zandaka ||
        kind == SuitouCol::Pack || kind == SuitouCol::Tani || kind == SuitouCol::Bikou) {
        cancel = true;
        return;
    }
    const int16_t i = SubNewRowRec(row);
    const SuitouRecord& r = m_book.Suitou[size_t(i)];
    if (r.OrgFlg == 2) {
        cancel = true;
        return;
    }
    if (kind == SuitouCol::PullDate) {
        // Only the check box of a dated use-by cell is edited here; a press on the date is for
        // the calendar.
        if (r.PullDate == 0 || mPullCalFlg == -1) cancel = true;
        return;
    }
    if (DentakuFlg == 1 && (kind == SuitouCol::In || kind == SuitouCol::Out ||
                            kind == SuitouCol::Bunryo || kind == SuitouCol::PackBunryo)) {
        cancel = true;  // the number pad is the editor
        return;
    }
    // A card payment's amount is its statement's; its other cells stay as the card data says.
    if (KouzaBook::FncIsCreditPay(r) &&
        (kind != SuitouCol::Out ||
         (FncCreditExist(r.CreditCd) && common::WindowRegistry::IsRegistered(kMeisaiForm)))) {
        cancel = true;
        return;
    }
    if (kind == SuitouCol::In || kind == SuitouCol::Out) {
        const int16_t side = KouzaBook::FncAmountSide(r);
        if ((kind == SuitouCol::In) != (side == 1)) {
            cancel = true;
            return;
        }
        grdSuitou->setTextMatrix(row, col, r.Price != 0 ? QString::number(r.Price) : QString());
    }
    const int limit = suitou::FncColLen(m_cols, col);
    grdSuitou->setEditMaxLength(limit > 0 ? limit + 1 : 0);
}

void frmSuitouK::onAfterEdit(int row, int col)
{
    const bool enter = m_enterTravel;
    m_enterTravel = false;
    if (mRowEditFlg == 1) return;
    const int16_t i = FncRowIndex(row);
    if (i == 0) return;
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    const SuitouCol kind = FncKindOf(col);
    QString text = grdSuitou->TextMatrix(row, col);
    if (text.trimmed() == QLatin1String("-")) text.clear();
    switch (kind) {
        case SuitouCol::PullDate:
            r.PullChkFlg = grdSuitou->CellChecked(row, col) == 1 ? 1 : 0;
            break;
        case SuitouCol::Bikou:
            r.SMemo = FncCutByte(text.trimmed(), 60);
            grdSuitou->setTextMatrix(row, col, r.SMemo);
            break;
        case SuitouCol::Tani:
            r.HmkTaniNm = FncCutByte(text.trimmed(), 10);
            grdSuitou->setTextMatrix(row, col, r.HmkTaniNm);
            break;
        default: {
            const int mc = FncColOf(SuitouCol::Month);
            const int dc = FncColOf(SuitouCol::Day);
            QString month = mc > 0 ? grdSuitou->TextMatrix(row, mc) : QString();
            const QString day = dc > 0 ? grdSuitou->TextMatrix(row, dc) : QString();
            const QString result =
                m_book.FncInputCheck(kind, i, text, month, day, cboDate->currentText());
            grdSuitou->setTextMatrix(row, col, result);
            if (kind == SuitouCol::Day && mc > 0) grdSuitou->setTextMatrix(row, mc, month);
            if (kind == SuitouCol::In || kind == SuitouCol::Out) {
                SubZandakaDisp();
                SubGekkeiRedraw();
            }
            break;
        }
    }
    markChanged();
    if (!enter) return;
    QTimer::singleShot(0, this, [this, row, col, kind] {
        if (grdSuitou->Row() != row || grdSuitou->Col() != col || grdSuitou->isEditing()) return;
        if (kind != SuitouCol::In && kind != SuitouCol::Out) {
            suitou::SubNextCell(grdSuitou, col, row);
            return;
        }
        // An amount ends the row: the next entry begins at the next row's item.
        const int item = FncColOf(SuitouCol::Himoku);
        if (row + 1 >= grdSuitou->Rows() || item < 1) return;
        grdSuitou->setEnabled(false);
        grdSuitou->setRow(row + 1);
        grdSuitou->setEnabled(true);
        grdSuitou->setCol(item);
    });
}

void frmSuitouK::onGridKeyDown(int& key, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row < 1) return;
    // Left on the selection column goes back to the row above's last cell.
    if (key == 37 && col == 0) {
        key = 0;
        suitou::SubPrevCell(grdSuitou, col, row);
        return;
    }
    // Enter on an expense row's use-by cell opens its calendar.
    if (key == 13 && col > 0 && FncKindOf(col) == SuitouCol::PullDate && mInputMode == 0) {
        const int16_t i = FncRowIndex(row);
        if (i > 0 && m_book.Suitou[size_t(i)].HmkType == 1 && m_book.Suitou[size_t(i)].HmkSeqCd)
            openPullCalendar(i);
        key = 0;
        return;
    }
    if (col != 0) return;
    // On the selection column: Delete deletes, Ctrl+C copies and Ctrl+V pastes the rows.
    const bool ctrl = (shift & 2) != 0;
    if (key == 46) {
        key = 0;
        SubRowEdit(2);
    } else if (ctrl && key == 67) {
        key = 0;
        SubRowEdit(0);
    } else if (ctrl && key == 86 && mCopyFlg == 1) {
        key = 0;
        SubRowEdit(1);
    }
}

// --- The list editor ----------------------------------------------------------------------

void frmSuitouK::SubCboInputShow(int col, const QString& text, int16_t kind)
{
    if (m_listBusy == -1) return;
    m_listBusy = -1;
    m_listCol = col;
    m_listKind = kind;
    m_lists.SubLoad(FncKindOf(col), kind, text);
    suitou::SubListEditorFill(cboInput, m_lists, text.trimmed());
    mInputText = text.trimmed();
    if (FncKindOf(col) == SuitouCol::Himoku) {
        // A new item entry: the reading of the last one is gone, and this editor takes the
        // reading hook (the cash book's editor may hold it).
        const QSignalBlocker quiet(txtHimoku);
        txtHimoku->clear();
        if (!common::basImeGet::FncImeHooked(cboInput))
            common::basImeGet::SubImeHook(cboInput, txtHimoku);
    }
    m_listBusy = 0;
    suitou::SubListEditorShow(grdSuitou, cboInput);
}

void frmSuitouK::txtHimoku_Change(const QString& reading)
{
    if (m_listBusy == -1 || !cboInput->isVisible() || FncKindOf(m_listCol) != SuitouCol::Himoku)
        return;
    // The items whose reading begins with what is being composed (a cancelled composition goes
    // back to the text typed last); the line and its composition stay as they are.
    SuitouLists found;
    found.SubLoad(SuitouCol::Himoku, 1, reading.isEmpty() ? mInputText : reading);
    m_listBusy = -1;
    if (suitou::SubListEditorRefill(cboInput, found)) m_lists = std::move(found);
    m_listBusy = 0;
}

void frmSuitouK::SubCboInputHide() { suitou::SubListEditorHide(grdSuitou, cboInput); }

void frmSuitouK::clearInput()
{
    mInputText.clear();
    m_listBusy = -1;
    cboInput->setEditText(QString());
    m_listBusy = 0;
    if (grdSuitou->Row() >= 1 && grdSuitou->Col() >= 1)
        grdSuitou->setTextMatrix(grdSuitou->Row(), grdSuitou->Col(), QString());
}

void frmSuitouK::onListTextEdited(const QString& text)
{
    if (m_listBusy == -1) return;
    QString typed = text;
    int cursor = cboInput->lineEdit()->cursorPosition();
    const SuitouCol kind = FncKindOf(m_listCol);
    // What goes past the column's bytes is not taken, as a person sees while typing: the
    // characters just typed, before the cursor, are the ones dropped.
    const int limit = suitou::FncColLen(m_cols, m_listCol);
    if (limit > 0 && common::basMoji::FncLenB(typed) > limit) {
        while (common::basMoji::FncLenB(typed) > limit && cursor > 0) typed.remove(--cursor, 1);
        if (common::basMoji::FncLenB(typed) > limit) typed = FncCutByte(typed, limit);
        cursor = std::min(cursor, int(typed.size()));
    }
    m_listBusy = -1;
    m_lists.SubLoad(kind, kind == SuitouCol::Kouza ? m_listKind : 1, typed);
    suitou::SubListEditorFill(cboInput, m_lists, typed, cursor);
    mInputText = typed;
    m_listBusy = 0;
    // A remark typed away is cleared from the row at once.
    const int16_t i = FncRowIndex(grdSuitou->Row());
    if (kind == SuitouCol::Bikou && typed.isEmpty() && i > 0 &&
        !m_book.Suitou[size_t(i)].SMemo.isEmpty()) {
        m_book.Suitou[size_t(i)].SMemo.clear();
        setCell(grdSuitou->Row(), SuitouCol::Bikou, QString());
        markChanged();
    }
}

bool frmSuitouK::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboInput && event->type() == QEvent::FocusOut)
        return suitou::FncListEditorFocusOut(cboInput, event, m_listBusy);
    if (watched == cboInput->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift enters and stays, Ctrl enters and moves one cell on, Enter alone enters
            // (an item then goes on to its amount).
            const int shift = (key->modifiers() & Qt::ShiftModifier)     ? 1
                              : (key->modifiers() & Qt::ControlModifier) ? 2
                                                                         : 0;
            cboInput_KeyDown(13, shift);
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            const int n = suitou::FncListEditorStep(cboInput, key->key() == Qt::Key_Down ? 1 : -1);
            if (n >= 0 && m_lists.Entries[size_t(n)].Code != -1) {
                m_listBusy = -1;
                cboInput->setCurrentIndex(n);
                m_listBusy = 0;
            } else if (n >= 0 && FncKindOf(grdSuitou->Col()) != SuitouCol::Himoku) {
                // Browsing the list enters nothing; reaching "<<追加>>" runs its registration.
                SubListAddChosen();
            }
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            SubCboInputHide();
            return true;
        }
        // Right past the end of the text enters it and moves on; Left before its start enters
        // it where it is and moves back. Inside the text they only move the caret.
        QLineEdit* line = cboInput->lineEdit();
        if ((key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) &&
            !line->hasSelectedText()) {
            const int col = grdSuitou->Col();
            const int row = grdSuitou->Row();
            SubArrowFlgSet(key->key() == Qt::Key_Right ? 39 : 37);
            if (key->key() == Qt::Key_Right && line->cursorPosition() == line->text().size()) {
                cboInput_KeyDown(13, 2);
                return true;
            }
            if (key->key() == Qt::Key_Left && line->cursorPosition() == 0) {
                cboInput_KeyDown(13, 1);
                if (mInputText.isEmpty() || cboInput->currentIndex() >= 0) {
                    SubCboInputHide();
                    suitou::SubPrevCell(grdSuitou, col, row);
                }
                return true;
            }
        }
        if (key->key() >= Qt::Key_Left && key->key() <= Qt::Key_Down) mArrowFlg = -1;
    }
    if (watched == cboInput->lineEdit() && event->type() == QEvent::KeyRelease) SubArrowFlgSet(0);
    return KakeiTabWindow::eventFilter(watched, event);
}

void frmSuitouK::cboInput_KeyDown(int key, int shift)
{
    if (key != 13) return;
    const int row = grdSuitou->Row();
    const int16_t i = SubNewRowRec(row);
    if (i == 0) return;
    const QString text = cboInput->currentText().trimmed();
    switch (FncKindOf(grdSuitou->Col())) {
        case SuitouCol::Himoku:
            SubListEnterItem(i, text, shift);
            return;
        case SuitouCol::Kouza:
            SubListEnterKouza(i, text, shift);
            return;
        case SuitouCol::Tani:
        case SuitouCol::Bikou:
        case SuitouCol::Pack:
            SubListEnterText(i, text, shift);
            return;
        default:
            return;
    }
}

// Enter in the unit, remark or packaging column: the text goes into the row (a packaging kind
// only when it is one of the list).
void frmSuitouK::SubListEnterText(int16_t index, const QString& text, int shift, bool registered)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    SuitouRecord& r = m_book.Suitou[size_t(index)];
    switch (FncKindOf(col)) {
        case SuitouCol::Tani:
            // A unit of no list is registered first, in the unit editor opened on the text.
            if (!registered && !text.isEmpty() && !m_lists.FncFind(text)) {
                mInputText = text;
                SubListAddText();
                return;
            }
            r.HmkTaniNm = FncCutByte(text, 10);
            setCell(row, SuitouCol::Tani, r.HmkTaniNm);
            break;
        case SuitouCol::Bikou:
            // A remark that is no stored phrase is offered for the phrase list; it is entered
            // whatever the answer, unless the phrase could not be stored.
            if (!registered && !text.isEmpty() && !m_lists.FncFind(text)) {
                const int16_t answer = basModalShow::FncMsgBox(
                    QStringLiteral("よく使う備考は登録しておくと便利です。登録しますか？"),
                    basModalShow::vbYesNo);
                if (answer == basModalShow::vbYes && SuitouLists::FncBikouAdd(text) < 1) {
                    basModalShow::FncMsgBox(QStringLiteral("備考を登録できませんでした。"),
                                            basModalShow::vbOKOnly);
                    SubListMoveOn(col, row, shift);
                    return;
                }
            }
            r.SMemo = FncCutByte(text, 60);
            setCell(row, SuitouCol::Bikou, r.SMemo);
            break;
        case SuitouCol::Pack: {
            const SuitouListEntry* e = text.isEmpty() ? nullptr : m_lists.FncFind(text);
            if (!text.isEmpty() && !e) {
                m_lists.SubLoad(SuitouCol::Pack, 0, QString());
                e = m_lists.FncFind(text);
            }
            if (!text.isEmpty() && !e) {
                // A kind of no list is registered first, in the packaging editor opened on the
                // text; the kind chosen there arrives as its news.
                mInputText = text;
                SubPackAdd();
                return;
            }
            PackNotify(e ? e->Name : QString(), e ? int16_t(e->Code) : int16_t(0), 0);
            break;
        }
        default:
            return;
    }
    markChanged();
    SubListMoveOn(col, row, shift);
}

void frmSuitouK::SubListAddChosen()
{
    if (FncKindOf(grdSuitou->Col()) == SuitouCol::Kouza)
        SubKouzaAdd();
    else if (FncKindOf(grdSuitou->Col()) == SuitouCol::Pack)
        SubPackAdd();
    else
        SubListAddText();
}

// "<<追加>>" in the unit or remark column: the typed text is kept for later rows and entered.
// In the remark column the phrase editor, when there is one, opens on the typed text instead;
// the phrase selected when it closes is entered.
void frmSuitouK::SubListAddText()
{
    const int16_t i = SubNewRowRec(grdSuitou->Row());
    if (i != 0 && FncKindOf(grdSuitou->Col()) == SuitouCol::Bikou) {
        if (auto* editor = qobject_cast<BikouSetWindow*>(
                common::WindowRegistry::Create(BikouSetWindow::kFormName, window()))) {
            bool listChanged = false;
            const QString picked = BikouSetWindow::FncPickModal(editor, mInputText, listChanged);
            if (listChanged) basSuitouInput::SubLoadBikouList();
            if (picked.isEmpty()) {
                SubCboInputHide();
                grdSuitou->setFocus();
                return;
            }
            SubListEnterText(i, picked, 2, true);
            return;
        }
    }
    const QString text = mInputText.trimmed();
    if (i == 0 || text.isEmpty()) return;
    const SuitouCol kind = FncKindOf(grdSuitou->Col());
    if (kind == SuitouCol::Tani) {
        // The unit editor registers it (and reports its own failures), as in the cash book.
        const QString name = suitou::FncTaniRegister(window(), text);
        if (name.isEmpty()) return;
        m_listBusy = -1;
        cboInput->setEditText(name);
        m_listBusy = 0;
        SubListEnterText(i, name, 2, true);
        return;
    } else if (kind == SuitouCol::Bikou) {
        if (SuitouLists::FncBikouAdd(text) < 1)
            basModalShow::FncMsgBox(QStringLiteral("備考を登録できませんでした。"),
                                    basModalShow::vbOKOnly);
    } else {
        return;
    }
    m_listBusy = -1;
    cboInput->setEditText(text);
    m_listBusy = 0;
    SubListEnterText(i, text, 2, true);
}

void frmSuitouK::SubListMoveOn(int col, int row, int shift)
{
    if (shift == 1) return;
    SubCboInputHide();
    suitou::SubNextCell(grdSuitou, col, row);
}

void frmSuitouK::SubListCellLeave(int row, int col, bool& cancel)
{
    if (m_book.SuitouCnt == 0 || !grdSuitou->isEnabled()) return;
    const QString typed = mInputText.trimmed();
    if (typed.isEmpty()) return;
    const SuitouCol kind = FncKindOf(col);
    const int16_t i = FncRowIndex(row);
    const QString shown = i > 0 ? m_book.Suitou[size_t(i)].DispHmkNm.trimmed() : QString();
    // Only what was typed is settled: a cell left as it was changes nothing.
    if ((kind == SuitouCol::Himoku && typed == shown) ||
        typed == grdSuitou->TextMatrix(row, col).trimmed())
        return;
    for (const SuitouListEntry& e : m_lists.Entries) {
        if (e.Code != -1 && e.Name == typed) {
            m_listBusy = -1;
            cboInput->setEditText(typed);
            m_listBusy = 0;
            cboInput_KeyDown(13, 1);
            return;
        }
    }
    // A remark that is no stored phrase is entered as Enter would, its question included: a
    // click elsewhere does not lose what was typed.
    if (kind == SuitouCol::Bikou && i > 0) {
        cboInput_KeyDown(13, 1);
        return;
    }
    if (kind != SuitouCol::Himoku || i == 0) return;
    if (!SubListEnterItem(i, typed, 1)) cancel = true;
}

bool frmSuitouK::SubListEnterItem(int16_t index, const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (text.isEmpty()) {
        // An emptied item cell clears the row's item.
        SuitouRecord& r = m_book.Suitou[size_t(index)];
        if (r.HmkSeqCd != 0) {
            r.HmkType = 0;
            r.HmkSeqCd = 0;
            r.DispHmkNm.clear();
            setCell(row, SuitouCol::Himoku, QString());
            markChanged();
            SubZandakaDisp();
        }
        // Taking the item off moves one cell on, as every item entered does; Enter then makes
        // its own move, so Enter leaves the cell two cells on and Shift+Enter one. Left before
        // the start of the text goes back instead, so it makes no move to the right first.
        SubCboInputHide();
        if (mLeftFlg != -1 && grdSuitou->isEnabled()) suitou::SubNextCell(grdSuitou, col, row);
        if (shift != 1) suitou::SubNextCell(grdSuitou, grdSuitou->Col(), grdSuitou->Row());
        return true;
    }
    const HimokuHit* hit = m_lists.FncHit(text);
    if (!hit) {
        m_lists.SubLoad(SuitouCol::Himoku, 1, text);
        hit = m_lists.FncHit(text);
    }
    if (!hit) {
        // An item not registered yet can be entered only once registered: asked first, then
        // registered in the item window, whose choice arrives as its news; without one the
        // user is told. Declined, the typed name is taken away and the cursor stays.
        const int16_t answer = basModalShow::FncMsgBox(
            QStringLiteral(
                "入力された内容は、未登録です。登録しないと記入できません。登録しますか？"),
            basModalShow::vbYesNo);
        if (answer != basModalShow::vbYes) {
            clearInput();
            cboInput->setFocus();
            return false;
        }
        // The item news start afresh with the passbook alone while the item tree is up.
        CHimoku().Clear();
        CHimoku().Add(this);
        const int32_t before = m_book.Suitou[size_t(index)].HmkSeqCd;
        if (suitou::FncItemRegister(this, text)) {
            // The item window's pick has come in as its news; otherwise the name registered
            // there is entered, and a name still unknown is taken away.
            const SuitouRecord& now = m_book.Suitou[size_t(index)];
            if (now.HmkSeqCd != 0 && (now.HmkSeqCd != before || now.DispHmkNm.trimmed() == text))
                return true;
            m_lists.SubLoad(SuitouCol::Himoku, 1, text);
            if (m_lists.FncHit(text)) return SubListEnterItem(index, text, shift);
            clearInput();
            cboInput->setFocus();
            return false;
        }
        CHimoku().Remove(Keyget());
        basModalShow::FncMsgBox(
            QStringLiteral("「") + text + QStringLiteral("」は登録されていない費目です。"),
            basModalShow::vbOKOnly);
        clearInput();
        cboInput->setFocus();
        return false;
    }
    // The item's place in the tree decides whether it is a card's payment item, whichever way
    // it was chosen.
    int32_t code1 = 0, code2 = 0;
    if (basHimoku::FncHimokuGet(hit->HmkType, hit->HmkSeqCd)) {
        code1 = kakei().HimokuRec.HmkCd1;
        code2 = kakei().HimokuRec.HmkCd2;
    }
    const HimokuHit h = *hit;
    TekiyouNotifySub(h.HmkNm, h.HmkType, h.HmkSeqCd, code1, code2, h.HmkTaniNm, h.PackCd,
                     h.PullDays);
    const int16_t i = FncRowIndex(row);
    if (i == 0 || m_book.Suitou[size_t(i)].HmkSeqCd != h.HmkSeqCd) return true;
    if (shift != 0) {
        SubListMoveOn(col, row, shift);
        return true;
    }
    // Enter alone goes on to the amount of the item's side.
    SubCboInputHide();
    const SuitouRecord& r = m_book.Suitou[size_t(i)];
    const int amount = FncColOf(KouzaBook::FncAmountSide(r) == 2 ? SuitouCol::Out : SuitouCol::In);
    if (amount > 0 && grdSuitou->Row() == row) {
        mRightFlg = -1;
        grdSuitou->setCol(amount);
        mRightFlg = 0;
    }
    return true;
}

// --- Items ------------------------------------------------------------------------------------

void frmSuitouK::TekiyouNotifySub(const QString& name, uint8_t type, int32_t code0, int32_t code1,
                                  int32_t code2, const QString& tani, int16_t packCd,
                                  int16_t pullDays)
{
    const int row = grdSuitou->Row();
    const int16_t i = SubNewRowRec(row);
    if (i == 0) return;
    const auto dateCells = [&] {
        const int32_t d = m_book.Suitou[size_t(i)].SuitouDate;
        setCell(row, SuitouCol::Month,
                d ? QString::number(basKakeiDate::FncGetMonth(d)) : QString());
        setCell(row, SuitouCol::Day, d ? QString::number(basKakeiDate::FncGetDay(d)) : QString());
    };
    const KouzaBook::ItemCheck check =
        m_book.FncItemCheck(i, type, code0, code1, code2, mKouzaCd, cboKouza->currentText());
    dateCells();
    switch (check) {
        case KouzaBook::ItemCheck::Refuse:
        case KouzaBook::ItemCheck::Keep:
            return;
        case KouzaBook::ItemCheck::RefuseClear:
            clearInput();
            return;
        case KouzaBook::ItemCheck::CreditPay: {
            int16_t credit = 0, kouza = 0;
            int32_t date = 0;
            if (m_book.FncCreditChk(code0, name.trimmed(), mKouzaCd, credit, kouza, date) != 0) {
                clearInput();
                return;
            }
            m_book.SubCreditSet(i, code0, name, credit, kouza, date);
            dateCells();
            break;
        }
        case KouzaBook::ItemCheck::Accept: {
            m_book.SubItemSet(i, type, code0, name, mKouzaCd, cboKouza->currentText());
            SuitouRecord& r = m_book.Suitou[size_t(i)];
            if (pullDays > 0 && r.SuitouDate != 0) {
                r.PullDate = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(r.SuitouDate) +
                                                          pullDays);
            }
            if (!tani.trimmed().isEmpty()) r.HmkTaniNm = FncCutByte(tani.trimmed(), 10);
            if (packCd != 0) {
                for (const PackRecord& p : basIOPack::FncPackList()) {
                    if (p.PackCd != packCd) continue;
                    r.DispPackNm = p.PackNm + "(" + p.PackTaniNm + ")";
                    r.PackCd = p.PackCd;
                    r.PackBunryo = 1;
                }
            }
            break;
        }
    }
    if (cboInput->isVisible() && FncKindOf(grdSuitou->Col()) == SuitouCol::Himoku) {
        m_listBusy = -1;
        cboInput->setEditText(name.trimmed());
        m_listBusy = 0;
    }
    writeRow(row, m_book.Suitou[size_t(i)]);
    SubZandakaDisp();
    if (mInputMode == 0) CHimoku().Remove(Keyget());
    if (row == grdSuitou->Rows() - 1) grdSuitou->setRows(grdSuitou->Rows() + 1);
    // The row below is where the next entry goes: it is brought into view when it is the last
    // row shown.
    if (grdSuitou->BottomRow() == row + 1) grdSuitou->setTopRowNow(grdSuitou->TopRow() + 1);
    if (type == 1) SubGekkeiRedraw();
}

// --- Transfers --------------------------------------------------------------------------------

void frmSuitouK::SubTransferDialog(int16_t index)
{
    // The transfer window belongs to the account windows: it is asked of the registry by its
    // form name and driven by its members' names, never through its header.
    auto* dlg = qobject_cast<QDialog*>(common::WindowRegistry::Create(kHurikaeForm, this));
    if (!dlg) return;
    const SuitouRecord& r = m_book.Suitou[size_t(index)];
    const int16_t p = m_book.FncFurikaePair(index);
    const int partnerKouza = p > 0 ? m_book.Suitou[size_t(p)].KouzaCd : 0;
    const int mode = mKouzaCd != 0 ? 1 : 0;
    const int own = mKouzaCd != 0 ? mKouzaCd : r.KouzaCd;
    QMetaObject::invokeMethod(dlg, "SetMode", Q_ARG(int, mode), Q_ARG(int, int(r.HmkSeqCd)),
                              Q_ARG(int, own), Q_ARG(int, partnerKouza));
    connect(dlg, SIGNAL(Kouza2Notify(QString, QString, int, int)), this,
            SLOT(onKouza2Answer(QString, QString, int, int)));
    DlgForms().Add(dlg);
    dlg->exec();
    DlgForms().Remove(dlg->objectName());
    delete dlg;
}

void frmSuitouK::onKouza2Answer(const QString& name1, const QString& name2, int code1, int code2)
{
    Kouza2Notify(name1, name2, int16_t(code1), int16_t(code2));
}

void frmSuitouK::Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int16_t pCode1,
                              int16_t pCode2)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (i == 0 || (pCode1 == -1 && pCode2 == -1)) return;
    const int16_t before = m_book.FncFurikaePair(i);
    const int16_t made = m_book.Kouza2Notify(i, sMessage1, sMessage2, pCode1, pCode2, mKouzaCd);
    setCell(row, SuitouCol::Kouza, m_book.Suitou[size_t(i)].DispKouzaNm.trimmed());
    if (before > 0) {
        for (int k = 1; k < grdSuitou->Rows(); ++k) {
            if (FncRowIndex(k) == before) {
                setCell(k, SuitouCol::Kouza, m_book.Suitou[size_t(before)].DispKouzaNm.trimmed());
                break;
            }
        }
    }
    if (made > 0) SubInsertPartnerRow(made);
    SubZandakaDisp();
}

void frmSuitouK::SubInsertPartnerRow(int16_t partner)
{
    const int row = grdSuitou->Row();
    const SuitouRecord& r = m_book.Suitou[size_t(FncRowIndex(row))];
    const SuitouRecord& n = m_book.Suitou[size_t(partner)];
    if (mKouzaCd != 0 && n.KouzaCd != r.KouzaCd) return;
    mRowEditFlg = 1;
    grdSuitou->AddItem(QString(), row + 1);
    grdSuitou->setRowHeight(row + 1, suitou::kRowTwips);
    grdSuitou->setRowData(row + 1, int(partner));
    writeRow(row + 1, n);
    mRowEditFlg = 0;
}

}  // namespace homeledger
