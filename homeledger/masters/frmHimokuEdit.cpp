/*
 * Carries the adding, renaming and replacing of ledger items from the tree and the edit boxes into
 * the item master, and fits this window to a caller's tree. Commands come in through editNewClick,
 * which sets mNode to the selected node before starting one. A name typed in the tree and a press
 * of the register button both end in FncHimokuAdd, which reads the name from txtTekiyou and the
 * parent from mNode, so both must be set before the call. A node gets its lasting key only after
 * its record is written.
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

// ---- registering and editing --------------------------------------------------------------

void frmHimoku::editNewClick(int16_t index)
{
    // Any command but sorting closes the sorting layout, and any but moving ends a move, so the
    // two modes do not overlap.
    if (index != 3) SubSortLayout(0);
    if (index != 2) SubIdouEnd(mIdouImage);
    QTreeWidgetItem* selected = treTekiyou->currentItem();
    if (!selected) {
        // With nothing selected the click only selects the root; the command has to be given again
        // to act.
        selectNode(treTekiyou->topLevelItem(0));
        return;
    }
    // The root, keyed "a", carries no sequence number of an item, so hiding and deleting stop
    // here.
    if (keyOf(selected) == QLatin1String("a")) {
        if (index == 1 || index == 4) return;
    } else if (index != 4 && isNewNode(selected)) {
        // A node still waiting for its name goes back to label editing whatever was asked; only
        // deletion is let past, so that the node can still be got rid of.
        startLabelEdit(selected);
        return;
    }
    mNode = selected;
    switch (index) {
        case 0:
            SubNewItem();
            break;
        case 1:
            SubHideChange();
            break;
        case 2:
            SubIdou();
            break;
        case 3:
            SubSortMode();
            break;
        case 4:
            SubHimokuDel();
            break;
        default:
            break;
    }
}

void frmHimoku::SubNewItem()
{
    // Puts a placeholder under the selected node and opens its label. Nothing is written to the
    // master here; labelEdited does that once a name has been typed.
    QTreeWidgetItem* selected = treTekiyou->currentItem();
    if (!selected) return;
    if (mHimokuType == 2) {
        say(MastersMsg::kNoAddAccount);
        return;
    }
    if (keyOf(selected) != QLatin1String("a") && !FncNodeDisp(selected)) {
        say(MastersMsg::kNoAddUnderHidden);
        return;
    }
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
    basHimoku::SubNodeKeyParse(keyOf(selected), kind, codes, level);
    // Items nest three deep, levels 0 to 2, so a node at level 2 cannot take a child.
    if (level >= 2) {
        say(MastersMsg::kThreeLevels);
        return;
    }
    if (!FncFelicaHmkCheck(uint8_t(mHimokuType), codes[0])) {
        say(MastersMsg::kNoSubRegister);
        return;
    }
    // Opening the node first lets its stored children load before the placeholder joins them. The
    // call is repeated below because a node that had no children has one by then.
    selected->setExpanded(true);
    ++mNewNodeCnt;
    // The counter gives each placeholder its own temporary key, NEW1, then NEW2, by which the
    // label delegate finds the node again after the editor has closed.
    QTreeWidgetItem* fresh =
        addNode(mNode, "NEW" + QString::number(mNewNodeCnt), MastersMsg::kNewItem, 3, -1);
    setImages(selected, FncNodeDisp(selected) ? 1 : imageOf(selected), 2);
    selected->setExpanded(true);
    refreshIcon(selected);
    selectNode(fresh);
    SubEditClear();
    SubEditBtn(true, 0);
    treTekiyou->setFocus();
    startLabelEdit(fresh);
}

void frmHimoku::labelCancelled(QTreeWidgetItem* node)
{
    // A cancelled rename leaves the item as it was; a placeholder has no record behind it and is
    // removed.
    if (isNewNode(node)) removeNode(node, false);
}

void frmHimoku::labelEdited(QTreeWidgetItem* node, const QString& typed)
{
    const QString cut = common::basMoji::FncCutByte(typed, 20);
    const bool fresh = isNewNode(node);
    const QString name = cut.trimmed();
    // Leaving the placeholder text unchanged counts as giving no name. A new node is then dropped,
    // while a rename to blanks just keeps the old name.
    if (name.isEmpty() || (fresh && cut == MastersMsg::kNewItem)) {
        if (fresh) removeNode(node, false);
        return;
    }
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
    basHimoku::SubNodeKeyParse(keyOf(node), kind, codes, level);
    // A rename keeps the item's own current name only through Escape.
    const bool taken = fresh ? HimokuMaster::FncSameName(name, uint8_t(mHimokuType), 0)
                             : (HimokuMaster::FncSameName(name, uint8_t(mHimokuType), 0));
    if (taken) {
        say(MastersMsg::kSameName);
        startLabelEdit(node);
        return;
    }
    // The flag is 0 only while the boxes are filled from here and goes back to -1 after. The order
    // matters: txtYomi is read after txtTekiyou has been set, and serves as the reading when none
    // was collected from the input method during the label edit.
    mYomiSkipFlg = 0;
    txtTekiyou->setText(name);
    const QString reading =
        common::basMoji::FncCutByte(mLabelReading.isEmpty() ? txtYomi->text() : mLabelReading, 20);
    txtYomi->setText(reading);
    mYomiSkipFlg = -1;
    if (fresh) {
        QTreeWidgetItem* parent = node->parent();
        int16_t pk = 0;
        int16_t pl = 0;
        std::array<int32_t, 3> pc{};
        basHimoku::SubNodeKeyParse(keyOf(parent), pk, pc, pl);
        if ((pc[0] > 0 && !FncFelicaHmkCheck(uint8_t(mHimokuType), pc[0])) || mHimokuType == 2) {
            removeNode(node, false);
            return;
        }
        // A sequence of zero or less means that none could be had. The node keeps its temporary
        // key and its label opens for another try.
        const int32_t s = HimokuMaster::FncNewSeq(uint8_t(mHimokuType));
        if (s <= 0) {
            say(MastersMsg::kWriteFailed);
            startLabelEdit(node);
            return;
        }
        // The key is the path to the item. With type 1, a top item of sequence 57 gets "a157", a
        // child of sequence 60 under it "a157b60", and a grandchild of sequence 63 "a157b60c63".
        QString key;
        if (pl < 0)
            key = "a" + QString::number(mHimokuType) + QString::number(s);
        else
            key = keyOf(parent) + (pl == 0 ? "b" : "c") + QString::number(s);
        int16_t nk = 0;
        int16_t nl = 0;
        std::array<int32_t, 3> nc{};
        basHimoku::SubNodeKeyParse(key, nk, nc, nl);
        // FncHimokuAdd works out the display position from mNode, so it must point at the parent
        // here, not at the node being named.
        mNode = parent;
        node->setText(0, name);
        if (!FncHimokuAdd(uint8_t(mHimokuType), nl, nc)) {
            node->setText(0, MastersMsg::kNewItem);
            return;
        }
        // Only now that the record is in does the lasting key replace the NEW one. On the failure
        // path above, the node keeps its NEW key and gets its placeholder text back.
        node->setData(0, kKeyRole, key);
    } else {
        if ((codes[0] > 0 && !FncFelicaHmkCheck(uint8_t(kind), codes[0])) || kind == 2) return;
        if (!HimokuMaster::FncRename(uint8_t(kind), codes[0], level, name,
                                     txtYomi->text().trimmed())) {
            say(MastersMsg::kWriteFailed);
            return;
        }
        node->setText(0, name);
        // A label edit yields just a name and a reading, so the unit, pack and days sent along are
        // taken from mHimokuRec.
        broadcast(3, name, kind, codes[0], codes[1], codes[2], mHimokuRec.HmkTaniNm,
                  mHimokuRec.PackCd, mHimokuRec.PullDays);
    }
    SubEditBtn(true, 1);
    selectNode(node);
    mNode = node;
}

// Writes a new record from the edit boxes and announces it with code 2. codes[0] is the item's own
// sequence; mNode must be its parent. On false nothing was announced and mHimokuRec is unchanged.
bool frmHimoku::FncHimokuAdd(uint8_t type, int16_t level, const std::array<int32_t, 3>& codes)
{
    const QString name = txtTekiyou->text().trimmed();
    if (name.isEmpty() || !mNode) return false;
    if (HimokuMaster::FncSameName(name, type, 0)) {
        say(MastersMsg::kSameName);
        return false;
    }
    if (HimokuMaster::FncCodeTaken(type, codes[0])) {
        say(MastersMsg::kSameCode);
        return false;
    }
    int16_t pk = 0;
    int16_t pl = 0;
    std::array<int32_t, 3> pc{};
    basHimoku::SubNodeKeyParse(keyOf(mNode), pk, pc, pl);
    HimokuRecord rec;
    SubEditToRec(rec);
    rec.HmkType = type;
    rec.HmkLevel = uint8_t(level);
    rec.HmkSeqCd = codes[0];
    rec.HmkCd1 = codes[1];
    rec.HmkCd2 = codes[2];
    // The position is asked for with the parent's level and codes, so the new item is numbered
    // among its siblings.
    rec.DispNo = int16_t(HimokuMaster::FncNextDispNo(type, pl, pc));
    rec.HideFlg = 0;
    rec.NoDelFlg = 0;
    if (!HimokuMaster::FncInsert(rec)) {
        say(MastersMsg::kWriteFailed);
        return false;
    }
    mHimokuRec = rec;
    broadcast(2, rec.HmkNm, type, codes[0], codes[1], codes[2], rec.HmkTaniNm, rec.PackCd,
              rec.PullDays);
    return true;
}

// Changes the stored fields of an existing item and announces it with code 3. The name check gets
// the item's own code, where adding passes 0, and the tree text is left to the caller.
bool frmHimoku::FncHimokuReplace(uint8_t type, const std::array<int32_t, 3>& codes)
{
    const QString name = txtTekiyou->text().trimmed();
    if (name.isEmpty() || !treTekiyou->currentItem()) return false;
    if (HimokuMaster::FncSameName(name, type, codes[0])) {
        say(MastersMsg::kSameName);
        return false;
    }
    HimokuRecord rec;
    SubEditToRec(rec);
    if (!HimokuMaster::FncReplace(type, codes[0], rec.HmkNm, rec.HmkYomi, rec.HmkTaniNm, rec.PackCd,
                                  rec.PullDays)) {
        say(MastersMsg::kWriteFailed);
        return false;
    }
    broadcast(3, rec.HmkNm, type, codes[0], codes[1], codes[2], rec.HmkTaniNm, rec.PackCd,
              rec.PullDays);
    return true;
}

void frmHimoku::cmdEditClick()
{
    QTreeWidgetItem* selected = treTekiyou->currentItem();
    if (selected && isNewNode(selected)) {
        startLabelEdit(selected);
        return;
    }
    if (!selected) {
        // Taking the focus can make the tree choose a current item, so it is read again before
        // falling back to the root.
        treTekiyou->setFocus();
        selected =
            treTekiyou->currentItem() ? treTekiyou->currentItem() : treTekiyou->topLevelItem(0);
        selectNode(selected);
    }
    if (!selected) return;
    // A consumption-days box the family has not corrected is told, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    mNode = selected;
    bool ok = false;
    // The button's caption is the mode switch: this text registers a new item under the selection,
    // any other replaces the selected item. Whoever changes the caption must keep this comparison
    // in step.
    if (cmdEdit0->text() == QStringLiteral("登録")) {
        int16_t kind = 0;
        int16_t level = 0;
        std::array<int32_t, 3> parent{};
        basHimoku::SubNodeKeyParse(keyOf(mNode), kind, parent, level);
        if (level == 2 && mNode->childCount() == 0) return;
        const int16_t n = int16_t(level + 1);
        mInOpt = n;
        const int32_t s = HimokuMaster::FncNewSeq(uint8_t(mHimokuType));
        if (s <= 0) {
            say(MastersMsg::kWriteFailed);
            return;
        }
        // The order is own sequence, then the two path codes. A top item 57 gives {57, 57, 0}; a
        // child 60 under it gives {60, 57, 60}; a grandchild 63, whose parent parses to {60, 57,
        // 60}, gives {63, 57, 60}.
        std::array<int32_t, 3> codes{s, s, 0};
        if (n == 1) codes = {s, parent[0], s};
        if (n == 2) codes = {s, parent[1], parent[0]};
        if (n > 0 && !FncFelicaHmkCheck(uint8_t(mHimokuType), parent[0])) {
            say(MastersMsg::kNoSubRegister);
            return;
        }
        ok = FncHimokuAdd(uint8_t(mHimokuType), n, codes);
        if (ok) {
            QString key;
            if (n == 0)
                key = "a" + QString::number(mHimokuType) + QString::number(s);
            else
                key = keyOf(mNode) + (n == 1 ? "b" : "c") + QString::number(s);
            QTreeWidgetItem* under = n == 0 ? treTekiyou->topLevelItem(0) : mNode;
            addNode(under, key, txtTekiyou->text().trimmed(), 3, -1);
            if (!under->isExpanded()) setImages(mNode, FncNodeDisp(mNode) ? 1 : 5, -1);
            // Opened to add a single item, the window closes at the first success; a refused name
            // leaves it open for another try.
            if (mDirectAddFlg == 1) {
                close();
                return;
            }
        }
    } else {
        int16_t kind = 0;
        int16_t level = 0;
        std::array<int32_t, 3> codes{};
        basHimoku::SubNodeKeyParse(keyOf(selected), kind, codes, level);
        mInOpt = level;
        if (!FncFelicaHmkCheck(uint8_t(kind), codes[0])) {
            say(MastersMsg::kNoReplace);
            return;
        }
        ok = FncHimokuReplace(uint8_t(mHimokuType), codes);
        if (ok) selected->setText(0, txtTekiyou->text().trimmed());
    }
    // A registration refused for its name or code keeps what was typed, so it can be mended.
    if (!ok) return;
    SubEditClear();
    SubEditBtn(true, 0);
    txtTekiyou->setFocus();
}

// Opens the window for registering one item under the given name. The flag set here makes
// cmdEditClick close the window after a successful registration.
void frmHimoku::SubHimokuDirectAdd(const QString& pHimokuNm)
{
    if (!mLoaded) loadWindow();
    mDirectAddFlg = 1;
    SubEditClear();
    txtTekiyou->setText(pHimokuNm);
    SubEditBtn(true, 0);
    // The colour shows because fraEdit was built with its background filled automatically.
    QPalette pal = fraEdit->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xBE));
    fraEdit->setPalette(pal);
    lblMsg0->show();
    // The mode button and the tree commands are shut off, which leaves registering as the way
    // forward.
    Btn0->setEnabled(false);
    for (QPushButton* b : cmdEditNew) b->setEnabled(false);
}

void frmHimoku::SubSetTreTekiyou(QTreeWidget* pTreTekiyou, int pOptIdx)
{
    if (!mLoaded) loadWindow();
    if (pOptIdx < 0 || pOptIdx > 2) return;
    // The type has to match first: top-level keys hold the type number after the "a", so "a157"
    // cannot be found while type 0 is shown.
    if (pOptIdx != mHimokuType) optClick(pOptIdx);
    if (!pTreTekiyou) return;
    // The caller's tree need not be loaded as this one is (the card dialog holds every level at
    // once, this tree loads a level as it is opened), so a node's place in one says nothing of
    // the other: the nodes are matched by their keys, which both trees build alike. Opening in
    // the caller's order loads each level here before its nodes are looked for.
    QStringList open;
    // The iterator goes depth first, a parent before its children, and that gives the list the
    // order needed below. A key not found here is passed over.
    for (QTreeWidgetItemIterator a(pTreTekiyou); *a; ++a)
        if ((*a)->isExpanded()) open << (*a)->data(0, kKeyRole).toString();
    for (const QString& key : open)
        if (QTreeWidgetItem* mine = findKey(key)) mine->setExpanded(true);
    QTreeWidgetItem* current = pTreTekiyou->currentItem();
    if (!current) {
        // No selection there: the first item here.
        QTreeWidgetItem* root = treTekiyou->topLevelItem(0);
        if (root && root->childCount() > 0) selectNode(root->child(0));
        return;
    }
    const QString wanted = current->data(0, kKeyRole).toString();
    if (wanted == QLatin1String("a")) return;
    if (QTreeWidgetItem* mine = findKey(wanted)) selectNode(mine);
}

void frmHimoku::cboTaniClick(int index)
{
    // The last entry is not a unit but opens the unit editor. Any other choice is remembered, so
    // that it can be put back afterwards.
    if (index < cboTani->count() - 1) {
        TaniIdxPrev = index;
        return;
    }
    QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), this);
    if (!editor) return;
    // This window and the form that asked for it listen for unit changes while the editor is used,
    // and are taken off again below.
    cTani().Add(this);
    if (auto* ret = dynamic_cast<TaniSubscriber*>(mTaniRetForm.data())) cTani().Add(ret);
    editor->setProperty("hensyu", 1);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(editor)) {
        dialog->exec();
    } else {
        editor->setWindowModality(Qt::ApplicationModal);
        editor->show();
    }
    // The editor entry must not stay chosen as if it were a unit. With 6 entries and 2 remembered,
    // index 5 goes back to 2; if the list has shrunk to 2 entries, 2 is not below 1 and the box is
    // left with no choice. Setting the index from code does not emit activated, so this does not
    // come back here.
    if (cboTani->currentIndex() == cboTani->count() - 1)
        cboTani->setCurrentIndex(TaniIdxPrev < cboTani->count() - 1 ? TaniIdxPrev : -1);
    cTani().Remove(objectName());
    if (mTaniRetForm) cTani().Remove(mTaniRetForm->objectName());
}

void frmHimoku::cboPackClick(int index)
{
    if (index < cboPack->count() - 1) {
        PackIdxPrev = index;
        return;
    }
    QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmPackSet"), this);
    if (!editor) return;
    editor->setProperty("hensyu", 1);
    // Unlike the unit editor, which is served by subscription, this one is handed the forms
    // themselves as properties.
    editor->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    if (mPackRetForm) editor->setProperty("SetForm2", QVariant::fromValue<QObject*>(mPackRetForm));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(editor)) {
        dialog->exec();
    } else {
        editor->setWindowModality(Qt::ApplicationModal);
        editor->show();
    }
    if (cboPack->currentIndex() == cboPack->count() - 1)
        cboPack->setCurrentIndex(PackIdxPrev < cboPack->count() - 1 ? PackIdxPrev : -1);
}

}  // namespace homeledger
