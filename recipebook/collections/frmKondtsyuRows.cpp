/*
 * Fills and rearranges the rows of the menu being edited, keeping m_rows and the grid's text in
 * step. An item goes in through SubPlaceItem. A food then asks for its quantity and unit, while a
 * recipe gets one serving at once; when a row is complete, the cursor goes to the next row and the
 * search comes up again. The number pad and the unit list can each open the other, and what stops
 * them is that the quantity or unit code is stored before the other window is called. SubRowEdit
 * copies, pastes, inserts and clears whole rows.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/collections/CollectionMessages.h"
#include "recipebook/collections/CollectionPictures.h"
#include "recipebook/collections/basPrKondtsyu.h"
#include "recipebook/collections/frmKondtsyu.h"
#include "recipebook/collections/frmKondtsyuParts.h"
#include "recipebook/data/MenuTableLink.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmSyokai.h"

namespace recipebook::collections {

using namespace frmKondtsyu_parts;

// Opens the pad, or reuses the hidden one, and brings the unit list along when the current row is
// a food without a unit.
void frmKondtsyu::SubShowNumpad()
{
    // Form positions are in twips, so the pixel width is converted first: 720 pixels at 15 twips
    // each add 10800.
    const int32_t topRight =
        basFrPos::FormLeft(this) + int32_t(frameGeometry().width() * common::ui::twipsPerPixel());
    if (!m_pad) {
        auto* pad =
            common::WindowRegistry::CreateAs<NumberPadWindow>(QStringLiteral("frmP002"), this);
        if (!pad) return;
        // Closing deletes the pad, whereas hide() keeps it and its connections for the next entry.
        pad->setAttribute(Qt::WA_DeleteOnClose);
        pad->setWindowFlag(Qt::Window);
        m_pad = pad;
        pad->ProOpt(2);
        connect(pad, &NumberPadWindow::CmdClick, this,
                [this](int16_t&, QString& text, float& value, int16_t& fraction) {
                    SubTakeNumber(text, value, fraction);
                });
        // The position is saved while the pad still exists. Clearing m_pad makes the next call
        // build a new one.
        connect(pad, &RyoriChildWindow::ULoadForm, this, [this, pad] {
            basFrPos::SubSaveFormPos(this, pad, QStringLiteral("NUM1"));
            m_pad = nullptr;
        });
        // The last two values line the pad's right edge up with that of this window.
        basFrPos::SubLoadFormPos(this, pad, QStringLiteral("NUM1"), basFrPos::FormTop(this),
                                 topRight - int32_t(pad->width() * common::ui::twipsPerPixel()));
    } else {
        m_pad->ProOpt(2);
    }
    m_pad->show();
    const int r = grdKONDT->Row();
    // The grid may be longer than m_rows, so the index is checked before the row is read.
    if (r < int(m_rows.size()) && m_rows[size_t(r)].KoZaiType == 1 &&
        m_rows[size_t(r)].KoZaiTaniCd == 0)
        SubShowTani();
    // The unit list may have come up over the pad. The pad goes back on top because the quantity
    // is entered first.
    if (m_pad) m_pad->raise();
}

// Creates the list if needed and then fills it for the food in the current row, since the units on
// offer depend on the row's kind, code and sub-code.
void frmKondtsyu::SubShowTani()
{
    if (!m_tani) {
        auto* p = common::WindowRegistry::CreateAs<PickListWindow>(QStringLiteral("frmP003"), this);
        if (!p) return;
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->setWindowFlag(Qt::Window);
        m_tani = p;
        connect(p, &PickListWindow::ListClick, this,
                [this](const QString& text, int16_t number) { SubTakeUnit(text, number); });
        connect(p, &RyoriChildWindow::ULoadForm, this, [this, p] {
            basFrPos::SubSaveFormPos(this, p, QStringLiteral("TANI"));
            m_tani = nullptr;
        });
        const int32_t right = basFrPos::FormLeft(this) +
                              int32_t(frameGeometry().width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, p, QStringLiteral("TANI"), basFrPos::FormTop(this),
                                 right - int32_t(p->width() * common::ui::twipsPerPixel()));
    }
    const int r = grdKONDT->Row();
    // Without the food database or a stored row there is nothing to look units up for, so the list
    // keeps its contents.
    if (!m_shoku || r >= int(m_rows.size())) return;
    const KondtRow& row = m_rows[size_t(r)];
    bas002E::SubSetTaniList(*m_shoku, *m_tani, row.KoZaiKubun, row.KoZaiShCd, row.KoZaiCdSub);
}

// Brings row n into view. It stays put if the row after n is visible too, so the user can see
// where the next entry goes.
void frmKondtsyu::SubScrollTo(int n)
{
    if (n < grdKONDT->TopRow()) {
        grdKONDT->setTopRow(n);
        return;
    }
    if (n + 1 <= grdKONDT->BottomRow()) return;
    // Leaves 16 rows above n: row 30 puts row 14 at the top. Up to row 16 there is no room for
    // that, and n itself becomes the top row.
    grdKONDT->setTopRow(n > 16 ? n - 16 : n);
}

// Puts a food (type 1) or a recipe into the current row. A filled row is replaced after the user
// agrees.
void frmKondtsyu::SubPlaceItem(uint8_t type, uint8_t kind, int32_t recipeCode,
                               const QString& foodCode, int16_t subCode)
{
    const int r = grdKONDT->Row();
    if (r < 1) return;
    if (r < int(m_rows.size()) && m_rows[size_t(r)].KoZaiType != 0) {
        const KondtRow& old = m_rows[size_t(r)];
        // Choosing the item that is already there asks nothing, keeps quantity and unit, and does
        // not count as a change.
        if (old.KoZaiType == type && old.KoZaiKubun == kind && old.KoZaiRyCd == recipeCode &&
            old.KoZaiShCd == foodCode && old.KoZaiCdSub == subCode)
            return;
        const QString q = platform::vb::Trim(grdKONDT->TextMatrix(r, 2)) +
                          QStringLiteral("をこの") +
                          (type == 1 ? QStringLiteral("食品") : QStringLiteral("料理")) +
                          QStringLiteral("に置き換えてよろしいですか？");
        if (FncMsgBox(q, mb::vbYesNo, msg::kEntryCaption) == mb::vbNo) return;
        SubClearRow(r, true);
    }
    // Must come before the reference below is taken, as the current grid row may still lie past
    // the end of m_rows.
    if (!FncChkRowMax(r)) return;
    KondtRow& row = m_rows[size_t(r)];
    row.KoZaiType = type;
    row.KoZaiKubun = kind;
    row.KoZaiShCd = foodCode;
    row.KoZaiRyCd = recipeCode;
    row.KoZaiCdSub = subCode;
    grdKONDT->setTextMatrix(r, 2, itemName(row));
    // Keeps spare rows below the last item: with items up to row 5, m_rows has 6 elements and 15
    // is passed.
    SubSetGridRows(int(m_rows.size()) - 1 + 10, 0);
    grdKONDT->setRow(r);
    grdKONDT->setCol(3);
    m_changed = true;
    if (type == 1) {
        // A new food has no unit either, so SubShowNumpad goes on to open the unit list as well.
        if (row.KoBunryou == 0) SubShowNumpad();
        return;
    }
    // A recipe is counted in servings and starts with one, so neither pad nor unit list is needed
    // and the entry can move on to the next row.
    grdKONDT->setTextMatrix(r, 3, QStringLiteral("1"));
    grdKONDT->setTextMatrix(r, 4, QStringLiteral("人分"));
    row.KoBunryou = 1;
    row.KoZaiTaniCd = 0;
    if (r + 1 >= grdKONDT->Rows()) SubSetGridRows(r + 1, 0);
    grdKONDT->setRow(r + 1);
    grdKONDT->setCol(2);
    SubScrollTo(r + 1);
    SubShowKensaku();
}

// Stores a number from the pad in the current row. An empty row or a number over the limit changes
// nothing, and the pad then stays open for another try.
void frmKondtsyu::SubTakeNumber(const QString& text, float value, int16_t fraction)
{
    const int r = grdKONDT->Row();
    if (r < 1 || r >= int(m_rows.size()) || grdKONDT->TextMatrix(r, 2).isEmpty()) return;
    KondtRow& row = m_rows[size_t(r)];
    // The limit itself is allowed: 999 servings of a recipe pass, and so do 9999 of a food.
    if (row.KoZaiType == 2 && value > 999) {
        FncMsgBox(msg::kRecipeMax, mb::vbExclamation, msg::kEntryCaption);
        return;
    }
    if (row.KoZaiType == 1 && value > 9999) {
        FncMsgBox(msg::kFoodMax, mb::vbExclamation, msg::kErrorCaption);
        return;
    }
    grdKONDT->setTextMatrix(r, 3, text);
    row.KoBunryou = value;
    // 0 shows the quantity as a decimal, and 1 or more as a fraction. Higher values record by how
    // much the typed fraction was expanded.
    row.KoDispType = fraction != 0 ? 1 : 0;
    if (fraction != 0) {
        const QString plain = nutrition::basSeibun::FncFractionText(value, 10, 1);
        if (plain != platform::vb::Trim(text)) {
            const auto denominator = [](const QString& t) {
                const int slash = t.indexOf(u'/');
                return slash < 0 ? 0.0 : platform::vb::Val(t.mid(slash + 1));
            };
            const double typed = denominator(text), other = denominator(plain);
            // If 2/4 is typed and the plain text for 0.5 is 1/2, the denominators give 4 / 2 = 2,
            // from which the typed form can be rebuilt. Without a slash in either text the factor
            // stays 1.
            if (typed > 0 && other > 0) row.KoDispType = uint8_t(platform::vb::CInt(typed / other));
        }
    }
    if (row.KoZaiType == 1) {
        if (row.KoZaiTaniCd == 0) {
            SubShowTani();
        } else if (row.KoZaiTaniCd == 10 || row.KoZaiTaniCd == 20) {
            row.KoZaiTaniCd = 0;
            grdKONDT->setTextMatrix(r, 4, QString());
            SubShowTani();
        }
    }
    if (m_pad) m_pad->hide();
    m_changed = true;
}

// Stores the chosen unit in the current row. Then it either asks for the missing quantity or goes
// on to the next row and the search.
void frmKondtsyu::SubTakeUnit(const QString& name, int16_t code)
{
    const int r = grdKONDT->Row();
    if (r < 1 || r >= int(m_rows.size()) || grdKONDT->TextMatrix(r, 2).isEmpty()) return;
    KondtRow& row = m_rows[size_t(r)];
    grdKONDT->setTextMatrix(r, 4, name);
    const bool noQuantity = code == 10 || code == 20;
    if (noQuantity) {
        // Cell, quantity and display type are cleared together, so that no old number stays behind
        // a unit that has none.
        grdKONDT->setTextMatrix(r, 3, QString());
        row.KoBunryou = 0;
        row.KoDispType = 0;
    }
    // Stored before the pad is opened: SubShowNumpad opens the unit list for a food whose code is
    // still 0, and the list would come straight back.
    row.KoZaiTaniCd = code;
    if (m_tani) m_tani->hide();
    m_changed = true;
    if (!noQuantity) {
        // Stays on this row, because the number from the pad will go to whichever row is current.
        if (row.KoBunryou == 0 && !m_pad) {
            SubShowNumpad();
            return;
        }
        // Asks the pad for its input while the grid is still on row r. After the move below,
        // SubTakeNumber would write the number into the next row.
        if (m_pad && (row.KoBunryou == 0 || !m_pad->display().isEmpty())) m_pad->SubRequestInput();
    } else if (m_pad) {
        m_pad->hide();
    }
    // Grid rows count from 0: with 21 rows the last is 20, so moving on from there needs one more.
    if (r + 1 >= grdKONDT->Rows()) SubSetGridRows(r + 1, 0);
    grdKONDT->setRow(r + 1);
    grdKONDT->setCol(2);
    SubScrollTo(r + 1);
    SubShowKensaku();
}

// ---- Row operations -------------------------------------------------------------------------

void frmKondtsyu::SubRowEdit(int index)
{
    m_changed = true;
    const int a = grdKONDT->Row();
    // The user may drag upwards, which leaves RowSel above Row, so the two ends are put in order.
    const int r1 = std::min(grdKONDT->Row(), grdKONDT->RowSel());
    const int r2 = std::max(grdKONDT->Row(), grdKONDT->RowSel());
    switch (index) {
        case 0: {
            // Element 0 is a filler so that copied rows count from 1. A size of 1 therefore means
            // nothing has been copied.
            m_copyRows.assign(1, KondtRow{});
            QStringList lines;
            for (int k = r1; k <= r2; ++k) {
                // The selection may reach past the stored rows, so the element has to exist before
                // it is copied.
                SubReDimRows(k);
                m_copyRows.push_back(m_rows[size_t(k)]);
                QStringList cells;
                // Starts at 1, because the mark in column 0 belongs to the selection and not to
                // the row's contents.
                for (int c = 1; c < kCols; ++c) cells << grdKONDT->TextMatrix(k, c);
                lines << cells.join(QChar(9));
            }
            m_copyText = lines.join(QChar(13));
            break;
        }
        case 1: {
            if (m_copyRows.size() <= 1) return;
            // The last offset, not the number of rows: three copied rows make a size of 4 and a
            // count of 2. Pasted at row 4, they fill rows 4 to 6.
            const int count = int(m_copyRows.size()) - 2;
            grdKONDT->setRedraw(false);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            SubSetGridRows(a + count + 1, 0);
            const QStringList lines = m_copyText.split(QChar(13));
            for (int i = 0; i <= count; ++i) {
                SubReDimRows(a + i);
                SubClearRow(a + i, false);
                KondtRow row = m_copyRows[size_t(i + 1)];
                // Both flags start at 0 in the pasted row and are not taken over from the copied
                // one.
                row.KoEiFlg = 0;
                row.NoCalcFlg = 0;
                m_rows[size_t(a + i)] = row;
                const QStringList cells =
                    i < lines.size() ? lines[i].split(QChar(9)) : QStringList();
                for (int c = 1; c < kCols; ++c)
                    grdKONDT->setTextMatrix(a + i, c,
                                            c - 1 < cells.size() ? cells[c - 1] : QString());
            }
            grdKONDT->Select(a, 1, a + count, 4);
            QApplication::restoreOverrideCursor();
            grdKONDT->setRedraw(true);
            break;
        }
        case 2: {
            const int upper = int(m_rows.size()) - 1;
            // Below the last stored row there is nothing to push down, so just the cursor moves.
            if (a <= upper) {
                SubReDimRows(upper + 1);
                // Goes from the bottom up so that no row is overwritten before it has moved. With
                // upper 5 and a 3, 5 goes to 6, 4 to 5 and 3 to 4, which frees row 3.
                for (int k = upper; k >= a; --k) {
                    m_rows[size_t(k + 1)] = m_rows[size_t(k)];
                    m_seibun[size_t(k + 1)] = m_seibun[size_t(k)];
                }
                grdKONDT->setRows(grdKONDT->Rows() + 1);
                // The grid text moves in the same order, marks included, after one row was added
                // to take the last line.
                for (int r = grdKONDT->Rows() - 1; r > a; --r)
                    for (int c = 0; c < kCols; ++c)
                        grdKONDT->setTextMatrix(r, c, grdKONDT->TextMatrix(r - 1, c));
                grdKONDT->setTextMatrix(a, 0, QString());
                SubClearRow(a, false);
            }
            grdKONDT->setCol(0);
            if (a + 1 < grdKONDT->Rows()) grdKONDT->setRow(a + 1);
            break;
        }
        case 3: {
            // With two rows the grid has just the heading and one line, which stays.
            if (grdKONDT->Rows() <= 2) return;
            grdKONDT->setRedraw(false);
            for (int r = r1; r <= r2; ++r) {
                // Grid rows past the end of m_rows hold no item, so the rest of the selection
                // needs no clearing.
                if (r >= int(m_rows.size())) break;
                SubClearRow(r, false);
                grdKONDT->setTextMatrix(r, 0, QString());
            }
            grdKONDT->setRedraw(true);
            break;
        }
        default:
            break;
    }
}

}  // namespace recipebook::collections
