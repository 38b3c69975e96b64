/*
 * Turns mouse and key input on the item tree into picking, opening or editing, and fills the edit
 * boxes from the chosen item. A press goes from eventFilter to SubHitTest, which tells the picture
 * from the text, and on to nodeClick. There a text click broadcasts the item and hides the window
 * in selection mode, or loads the boxes through SubItemDisp in edit mode, while a click on the
 * picture opens or closes the node. mNodeClickFlg, mIconHitFlg and mMenuFlg carry the result of
 * the press from step to step, so the hit test has to run before nodeClick.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include "common/text/ImeReadingTracker.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/masters/HimokuMaster.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/masters/frmHimokuParts.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using namespace frmHimoku_parts;

// ---- clicks ------------------------------------------------------------------------------

bool frmHimoku::eventFilter(QObject* watched, QEvent* event)
{
    // Press, release and double click are consumed here, so the tree's own selecting, expanding
    // and editing by mouse do not take place. That is why the current item is set by hand.
    if (watched == treTekiyou->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Raised before nodeClick, which ignores user clicks while this flag is 0; the release
            // lowers it again.
            mNodeClickFlg = -1;
            mPressPos = e->position().toPoint();
            QTreeWidgetItem* node = treTekiyou->itemAt(mPressPos);
            QApplication::restoreOverrideCursor();
            if (node) {
                treTekiyou->setCurrentItem(node);
                SubHitTest(node, mPressPos);
                nodeClick(node, true);
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            // The menu waits for the release and needs mMenuFlg, which nodeClick sets during the
            // press. A right click on an empty part of the tree therefore brings up no menu.
            if (mEditFlg == 1 && e->button() == Qt::RightButton && mMenuFlg == -1)
                mnuEdit->popup(e->globalPosition().toPoint());
            mMenuFlg = 0;
            mNodeClickFlg = 0;
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            QTreeWidgetItem* node = treTekiyou->currentItem();
            // The root cannot be renamed, and no name is edited while items are being reordered.
            if (mEditFlg == 1 && mSortFlg == 0 && node && keyOf(node) != QLatin1String("a"))
                startLabelEdit(node);
            return true;
        }
    }
    if (watched == treTekiyou && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            editNewClick(4);
            return true;
        }
    }
    if (watched == txtYomi) {
        if (event->type() == QEvent::FocusIn) common::basApi::SubImeMode(txtYomi, 1);
        if (event->type() == QEvent::FocusOut) common::basApi::SubImeMode(txtYomi, 0);
    }
    if (watched == txtPullDays && event->type() == QEvent::FocusIn) {
        common::basApi::SubImeMode(txtPullDays, 0);
        // After the click that brought the focus has placed the cursor.
        QTimer::singleShot(0, txtPullDays, [box = txtPullDays] {
            if (box->hasFocus()) box->selectAll();
        });
    }
    if (watched == txtTekiyou) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Deleting characters also changes the text, and without the flag txtTekiyouChanged
            // could append a reading for it. The key release or the next input method event lowers
            // the flag again.
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) mYomiSkipFlg = -1;
        } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::InputMethod) {
            if (event->type() == QEvent::InputMethod) mYomiSkipFlg = 0;
            if (event->type() == QEvent::KeyRelease) mYomiSkipFlg = 0;
        } else if (event->type() == QEvent::FocusIn) {
            QTreeWidgetItem* node = treTekiyou->currentItem();
            // The parent is passed as the node to keep, so the pending entry itself is not spared
            // when the user turns to the name box instead.
            if (node && isNewNode(node)) SubNewNodeDel(node->parent());
            common::basApi::SubImeMode(txtTekiyou, 1);
        } else if (event->type() == QEvent::FocusOut) {
            common::basApi::SubImeMode(txtTekiyou, 0);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmHimoku::mousePressEvent(QMouseEvent* event)
{
    // The edit menu is offered from the window's own surface in either mode, as the Delete key
    // deletes in either mode.
    if (event->button() == Qt::RightButton) {
        mnuEdit->popup(event->globalPosition().toPoint());
        return;
    }
    QDialog::mousePressEvent(event);
}

void frmHimoku::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in the tree or a box presses nothing (a button
    // with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmHimoku::SubHitTest(QTreeWidgetItem* node, const QPoint& pos)
{
    if (!node) return;
    // The picture sits at the start of the node's cell; everything left of its right edge
    // (indent and expander included) is the node's icon, the rest is its text.
    const QRect cell = treTekiyou->visualItemRect(node);
    // With a cell starting at 40 and a picture 16 wide the border is 60: a press at 59 counts as
    // the picture, one at 60 as the text.
    const int iconRight = cell.left() + treTekiyou->iconSize().width() + 4;
    mIconHitFlg = pos.x() < iconRight ? 1 : 0;
}

void frmHimoku::nodeClick(QTreeWidgetItem* node, bool byUser)
{
    // Calls with byUser false come from the program, for instance after a node was removed. They
    // need no mouse press and count as a click on the text.
    if (!node) return;
    if (byUser && mNodeClickFlg == 0) return;
    if (!byUser) {
        mIconHitFlg = 0;
    }
    // A pending entry has no codes to look up, so its label is opened for typing and the boxes are
    // emptied.
    if (mEditFlg == 1 && isNewNode(node)) {
        startLabelEdit(node);
        SubEditClear();
        return;
    }
    mMenuFlg = -1;
    // While an item is being added directly each click counts as one on the picture, so it opens
    // or closes nodes and does not pick an item.
    if (mDirectAddFlg == 1) mIconHitFlg = 1;
    // A picture click on a childless node is treated as a text click, unless the node is of level
    // 0 or 1 and still has picture 1 or 5. A leaf with picture 3 is thus picked and not opened.
    if (mIconHitFlg == 1 && node->childCount() == 0 && mDirectAddFlg == 0) {
        int16_t k = 0;
        int16_t l = 0;
        std::array<int32_t, 3> c{};
        basHimoku::SubNodeKeyParse(keyOf(node), k, c, l);
        // A closed item that may have sub-items still opens on its picture.
        if (!(l >= 0 && l < 2 && (imageOf(node) == 1 || imageOf(node) == 5))) mIconHitFlg = 0;
    }
    const QString key = keyOf(node);
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
    basHimoku::SubNodeKeyParse(key, kind, codes, level);

    if (mEditFlg == 0 && mIconHitFlg == 0) {
        // Picking.
        if (mHensyu == 2 || level < 0) return;
        HimokuRecord row;
        // If the row can no longer be read, nothing is broadcast and the window stays open.
        if (!HimokuMaster::FncGet(uint8_t(mHimokuType), codes[0], row)) return;
        mHimokuRec = row;
        broadcast(0, node->text(0), mHimokuType, codes[0], codes[1], codes[2], row.HmkTaniNm,
                  row.PackCd, row.PullDays);
        mNode = level == 2 ? node->parent() : node;
        hide();
        return;
    }

    // The clicked node is handed over as the one to keep, because it is still used below and must
    // not be deleted here.
    SubNewNodeDel(node);
    if (mDirectAddFlg == 0) {
        if (mHimokuType == 2) {
            SubEditBtn(false, 1);
            cmdEditNew[4]->setEnabled(false);
        } else {
            cmdEditNew[4]->setEnabled(true);
        }
    }
    setHideCaptions(node);
    if (mIconHitFlg == 1) {
        // A click on the root's picture reads the whole tree again. That deletes node, so the
        // method has to return at once.
        if (level < 0) {
            optClick(mHimokuType);
            return;
        }
        if (node->isExpanded()) {
            node->setExpanded(false);
            SubNodeImage(node, node->childCount() > 0 ? 1 : 3);
            if (node->childCount() > 0) SubSiblingList(node->child(0));
            mNode = node;
        } else {
            if (node->childCount() == 0) {
                int16_t n = 0;
                // The rows are fetched on the first opening only; when none come back the node
                // turns into a leaf and is not expanded.
                if (level == 0 || level == 1) n = SubMakeTree(int16_t(level + 1), node, 2);
                if (n == 0) SubNodeImage(node, 3);
            }
            if (node->childCount() > 0) node->setExpanded(true);
            if (node->childCount() > 0) {
                SubSiblingList(node->child(0));
                mNode = node;
            } else if (level == 2) {
                QTreeWidgetItem* nodeParent = mNode ? mNode->parent() : nullptr;
                if (!nodeParent || nodeParent->text(0) != node->parent()->text(0)) {
                    lstHimokuNm->clear();
                    SubEditClear();
                    SubSiblingList(node);
                    mNode = node->parent();
                }
            } else {
                lstHimokuNm->clear();
                SubEditClear();
                if (mEditFlg == 1) {
                    mNode = node;
                } else {
                    SubSiblingList(node);
                    mNode = node->parent();
                }
            }
        }
        selectNode(node);
        return;
    }
    // A click on the text in edit mode.
    if (level == 2) {
        SubSiblingList(node);
    } else if (node->childCount() > 0) {
        SubSiblingList(node->child(0));
    }
    mNode = node;
    // The root stands for no item, so choosing it clears the boxes and makes them ready to
    // register a new one.
    if (level < 0) {
        SubEditClear();
        SubEditBtn(true, 0);
        if (txtTekiyou->isEnabled()) txtTekiyou->setFocus();
    }
    lblTekiyou->setText(pathLabel(node));
    if (level >= 0) SubItemDisp(node);
}

void frmHimoku::SubItemDisp(QTreeWidgetItem* node)
{
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
    basHimoku::SubNodeKeyParse(keyOf(node), kind, codes, level);
    if (level < 0) return;
    HimokuRecord row;
    // Without a row only the node's own name can be shown, and both combos are left unselected.
    if (!HimokuMaster::FncGet(uint8_t(mHimokuType), codes[0], row)) {
        cboTani->setCurrentIndex(-1);
        cboPack->setCurrentIndex(-1);
        txtTekiyou->setText(node->text(0));
        return;
    }
    mHimokuRec = row;
    // Keeps txtTekiyouChanged from appending an input method reading to the stored one when the
    // name is set below. It is lowered again once all boxes are filled.
    mYomiSkipFlg = -1;
    txtYomi->setText(row.HmkYomi);
    txtPullDays->setText(QString::number(row.PullDays));
    cboTani->setCurrentIndex(-1);
    // Entry 0 is skipped, so a unit that matches no later entry leaves the combo without a
    // selection.
    for (int i = 1; i < cboTani->count(); ++i) {
        if (cboTani->itemText(i).trimmed() == row.HmkTaniNm.trimmed()) {
            cboTani->setCurrentIndex(i);
            break;
        }
    }
    cboPack->setCurrentIndex(-1);
    // The search stops at the first match, so code 0 selects the blank first entry and not <<編集>>,
    // which has the same code.
    for (int i = 0; i < cboPack->count(); ++i) {
        if (cboPack->itemData(i).toInt() == row.PackCd) {
            cboPack->setCurrentIndex(i);
            break;
        }
    }
    SubEditBtn(!(row.HmkType == 2 || row.NoDelFlg == 2), 1);
    txtTekiyou->setText(row.HmkNm.trimmed());
    mYomiSkipFlg = 0;
}

void frmHimoku::SubEditToRec(HimokuRecord& rec) const
{
    // Only these five fields are written; codes, type and flags stay as the caller set them. The
    // <<編集>> entry is a command and not a unit, so it is stored as an empty unit.
    rec.HmkNm = txtTekiyou->text().trimmed();
    rec.HmkYomi = txtYomi->text().trimmed();
    const QString tani =
        cboTani->currentIndex() >= 0 ? cboTani->currentText().trimmed() : QString();
    rec.HmkTaniNm = tani == QStringLiteral("<<編集>>") ? QString() : tani;
    rec.PackCd = cboPack->currentIndex() >= 0 ? int16_t(cboPack->currentData().toInt()) : 0;
    rec.PullDays = int16_t(common::numberbox::FncBoxNumber(txtPullDays));
}

void frmHimoku::txtTekiyouChanged(const QString& text)
{
    // Emptying the name also empties the reading, whatever the skip flag says. Otherwise the new
    // reading is added to the one present and cut to 20, and the flag is raised so that one input
    // is not added twice.
    if (text.isEmpty()) {
        txtYomi->clear();
        return;
    }
    if (mYomiSkipFlg != 0) return;
    const QString reading = common::basApi::FncGetImeReading(txtTekiyou);
    if (!reading.isEmpty()) {
        txtYomi->setText(common::basMoji::FncCutByte(txtYomi->text().trimmed() + reading, 20));
    }
    mYomiSkipFlg = -1;
}

bool frmHimoku::FncFelicaHmkCheck(uint8_t type, int32_t code) const
{
    // False means that this item is in the list. Type and code must both match, so the same code
    // under another type passes, and code 0 passes unconditionally.
    if (code == 0) return true;
    for (const auto& pair : kakei().FelicaHmkSeqCd) {
        if (pair.first == type && pair.second == code) return false;
    }
    return true;
}

bool frmHimoku::FncKyuyoNode(int16_t mode, const QString& key)
{
    // With mode 0 the keys a01, a02 and those beneath them match: a01b05 does, while a03 and a010
    // do not.
    if (mode != 0) return false;
    return key == QLatin1String("a01") || key == QLatin1String("a02") ||
           key.startsWith(QLatin1String("a01b")) || key.startsWith(QLatin1String("a02b"));
}

// ---- pending new nodes ---------------------------------------------------------------------

void frmHimoku::SubNewNodeDel(QTreeWidgetItem* keep)
{
    // Removes one pending entry at most per call. A null keep spares none.
    QTreeWidgetItemIterator it(treTekiyou);
    while (*it) {
        if (isNewNode(*it) && *it != keep) {
            removeNode(*it, false);
            return;
        }
        ++it;
    }
}

void frmHimoku::removeNode(QTreeWidgetItem* node, bool reclick)
{
    if (!node) return;
    // Deleting a node deletes its whole branch, so mNode and mIdouNode are moved off it first,
    // even when they point at a node deep inside.
    auto inside = [node](QTreeWidgetItem* n) {
        for (QTreeWidgetItem* p = n; p; p = p->parent())
            if (p == node) return true;
        return false;
    };
    if (inside(mNode)) mNode = node->parent();
    if (inside(mIdouNode)) {
        mIdouNode = nullptr;
        mIdouImage = 0;
    }
    QTreeWidgetItem* parent = node->parent();
    delete node;
    if (reclick) {
        // Qt may already have chosen another current item after the deletion; the parent is the
        // fallback, and with neither nothing is clicked.
        QTreeWidgetItem* next = treTekiyou->currentItem();
        if (!next) next = parent;
        if (next) {
            selectNode(next);
            nodeClick(next, false);
        }
    }
}

void frmHimoku::startLabelEdit(QTreeWidgetItem* node)
{
    if (!node) return;
    // The node is made current first, so the item being edited and the selected one are the same.
    selectNode(node);
    common::basApi::SubImeMode(treTekiyou, 1);
    treTekiyou->editItem(node, 0);
}

}  // namespace homeledger
