// The item tree's commands that change its shape: move, hide and show, display order, delete,
// and its printed list.

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "common/print/basPrint3.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/masters/HimokuMaster.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/frmHimoku.h"

namespace homeledger {

namespace {
struct Key
{
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
};
Key parse(const QString& key)
{
    Key k;
    basHimoku::SubNodeKeyParse(key, k.kind, k.codes, k.level);
    return k;
}
}  // namespace

void frmHimoku::SubIdouEnd(int image)
{
    if (image > 0 && mIdouNode) setImages(mIdouNode, image, -1);
    mIdouNode = nullptr;
    mIdouImage = 0;
    cmdEditNew[2]->setText(QStringLiteral("移動"));
    mnuEditItem[1]->setText(QStringLiteral("移動"));
}

void frmHimoku::SubIdou()
{
    if (mHimokuType == 2) {
        say(MastersMsg::kNoMoveAccount);
        return;
    }
    QTreeWidgetItem* selected = treTekiyou->currentItem();
    if (!selected) return;
    const Key k = parse(keyOf(selected));
    if (mIdouImage == 0) {
        if (k.level < 0) {
            say(MastersMsg::kNoMoveRoot);
            return;
        }
        if (FncKyuyoNode(mHimokuType, keyOf(selected))) {
            say(MastersMsg::kNoMoveKyuyo);
            return;
        }
        if (!FncFelicaHmkCheck(uint8_t(k.kind), k.codes[0])) {
            say(MastersMsg::kNoMoveFelica);
            return;
        }
        mIdouNode = selected;
        mIdouImage = imageOf(selected);
        if (selected->isExpanded()) selected->setExpanded(false);
        setImages(selected, 4, -1);
        cmdEditNew[2]->setText(QStringLiteral("ここへ移動"));
        mnuEditItem[1]->setText(QStringLiteral("ここへ移動"));
        return;
    }
    QTreeWidgetItem* target = selected;
    if (mIdouNode && mIdouNode->parent() && keyOf(mIdouNode->parent()) == keyOf(target)) {
        say(MastersMsg::kSamePlace);
        return;
    }
    if (target == mIdouNode) {
        SubIdouEnd(mIdouImage);
        return;
    }
    if (k.level >= 0 && !FncNodeDisp(target)) {
        say(MastersMsg::kNoMoveUnderHidden);
        return;
    }
    if (FncKyuyoNode(mHimokuType, keyOf(target))) {
        say(MastersMsg::kNoMoveUnderKyuyo);
        return;
    }
    if (!FncFelicaHmkCheck(uint8_t(k.kind), k.codes[0])) {
        say(MastersMsg::kNoMoveToFelica);
        return;
    }
    const Key m = parse(keyOf(mIdouNode));
    const uint8_t type = uint8_t(mHimokuType);
    if (k.level == 0 && HimokuMaster::FncHasGrandChildren(type, m.level, m.codes)) {
        say(MastersMsg::kMoveTooDeep);
        return;
    }
    if (k.level == 1 && HimokuMaster::FncHasChildren(type, m.level, m.codes)) {
        say(MastersMsg::kMoveTooDeep);
        return;
    }
    if (k.level == 2) {
        say(MastersMsg::kNoMoveUnderLevel2);
        return;
    }
    const int32_t dispNo = HimokuMaster::FncNextDispNo(type, k.level, k.codes);
    if (!HimokuMaster::FncMove(type, k.level, k.codes, m.level, m.codes, dispNo)) {
        say(MastersMsg::kWriteFailed);
        return;
    }
    mNode = target;
    FncHimokuIdouDisp(target, mIdouNode);
    SubIdouEnd(0);
    broadcast(9, QString(), 0, 0, 0, 0, QString(), 0, 0);
}

void frmHimoku::FncHimokuIdouDisp(QTreeWidgetItem* target, QTreeWidgetItem* moved)
{
    if (!target || !moved) return;
    const Key t = parse(keyOf(target));
    const Key m = parse(keyOf(moved));
    QString key;
    QString childMark;
    if (t.level < 0) {
        key = "a" + QString::number(m.kind) + QString::number(m.codes[0]);
        childMark = QStringLiteral("b");
    } else {
        key = keyOf(target) + (t.level == 0 ? "b" : "c") + QString::number(m.codes[0]);
        childMark = QStringLiteral("c");
    }
    const bool hidden = mIdouImage >= 5;
    const bool hasChildren = moved->childCount() > 0;
    QTreeWidgetItem* fresh =
        addNode(target, key, moved->text(0), hasChildren ? (hidden ? 6 : 2) : (hidden ? 7 : 3),
                hidden ? 6 : 2);
    if (hasChildren) setImages(fresh, hidden ? 5 : 1, hidden ? 6 : 2);
    for (int i = 0; i < moved->childCount(); ++i) {
        QTreeWidgetItem* child = moved->child(i);
        const Key c = parse(keyOf(child));
        const bool childHidden = imageOf(child) >= 5;
        addNode(fresh, key + childMark + QString::number(c.codes[0]), child->text(0),
                childHidden ? 7 : 3, -1);
    }
    setImages(target, FncNodeDisp(target) || t.level < 0 ? 1 : 5, -1);
    target->setExpanded(true);
    refreshIcon(target);
    QTreeWidgetItem* oldParent = moved->parent();
    const bool onlyChild = oldParent && oldParent->childCount() == 1;
    removeNode(moved, false);
    if (onlyChild && oldParent && keyOf(oldParent) != QLatin1String("a"))
        SubNodeImage(oldParent, 3);
    selectNode(fresh);
}

void frmHimoku::SubHideChange()
{
    if (mHimokuType == 2) {
        say(MastersMsg::kNoHideAccount);
        return;
    }
    QTreeWidgetItem* node = treTekiyou->currentItem();
    if (!node) return;
    const Key k = parse(keyOf(node));
    if (k.level < 0) {
        say(MastersMsg::kNoHideRoot);
        return;
    }
    if (k.level >= 1 && node->parent() && !FncNodeDisp(node->parent())) {
        say(MastersMsg::kParentHidden);
        return;
    }
    const bool hide = FncNodeDisp(node);
    if (!HimokuMaster::FncSetHidden(uint8_t(mHimokuType), k.level, k.codes, hide)) {
        say(MastersMsg::kWriteFailed);
        return;
    }
    SubNodeImage(node, hide ? 9 : 8);
    refreshIcon(node);
    setHideCaptions(node);
    broadcast(8, QString(), 0, 0, 0, 0, QString(), 0, 0);
}

void frmHimoku::SubSortMode()
{
    if (mHimokuType == 2) {
        say(MastersMsg::kNoSortAccount);
        return;
    }
    SubSortLayout(mSortFlg == 0 ? 1 : 0);
}

void frmHimoku::cmdSortClick(int16_t index)
{
    const int row = lstHimokuNm->currentRow();
    if (row < 0) return;
    if (index == 2 || index == 1) {
        const int other = index == 2 ? row - 1 : row + 1;
        if (other < 0 || other >= lstHimokuNm->count()) return;
        QListWidgetItem* item = lstHimokuNm->takeItem(row);
        lstHimokuNm->insertItem(other, item);
        lstHimokuNm->setCurrentRow(other);
        return;
    }
    std::vector<int32_t> seqs;
    int16_t level = 0;
    for (int i = 0; i < lstHimokuNm->count(); ++i) {
        const QString key = lstHimokuNm->item(i)->data(Qt::UserRole).toString();
        if (key.isEmpty()) continue;
        const Key k = parse(key);
        seqs.push_back(k.codes[0]);
        level = k.level;
    }
    if (!HimokuMaster::FncSaveOrder(uint8_t(mHimokuType), seqs)) {
        say(MastersMsg::kWriteFailed);
        return;
    }
    QTreeWidgetItem* parent = nullptr;
    if (level == 0) {
        const int16_t type = mHimokuType;
        mHimokuType = -1;
        optClick(type);
        parent = treTekiyou->topLevelItem(0);
    } else {
        parent = mNode;
        if (level == 2 && parent && parent->childCount() == 0) parent = parent->parent();
        if (level == 1 && parent && parse(keyOf(parent)).level == 1) parent = parent->parent();
        if (parent) {
            while (parent->childCount() > 0) removeNode(parent->child(0), false);
            SubMakeTree(level, parent, 1);
        }
    }
    if (parent) {
        parent->setExpanded(true);
        mNode = parent;
    }
    broadcast(6, QString(), mHimokuType, 999, 0, 0, QString(), 0, 0);
    SubSortLayout(0);
}

void frmHimoku::SubHimokuDel()
{
    QTreeWidgetItem* node = treTekiyou->currentItem();
    if (!node) return;
    if (isNewNode(node)) {
        SubEditBtn(true, 1);
        removeNode(node, true);
        return;
    }
    const QString name = node->text(0);
    const Key k = parse(keyOf(node));
    if (k.level < 0) return;
    const int32_t c = k.codes[0];
    const uint8_t t = uint8_t(mHimokuType);
    if (FncKyuyoNode(mHimokuType, keyOf(node)) &&
        say(MastersMsg::kKyuyoDelete, common::basModalShow::vbYesNo) !=
            common::basModalShow::vbYes) {
        return;
    }
    if (!FncFelicaHmkCheck(t, c)) {
        say(MastersMsg::kNoDelete);
        return;
    }
    if (t == 2) {
        if (!(k.level == 1 && k.codes[1] == 7)) {
            say(MastersMsg::kNoDeleteAccount);
            return;
        }
        const int at = name.indexOf(QStringLiteral("支払"));
        const QString card = at >= 0 ? name.left(at) : name;
        if (HimokuMaster::FncCreditExists(card)) {
            say(MastersMsg::kNoDeleteCredit);
            return;
        }
    }
    const HimokuMaster::UseResult use = HimokuMaster::FncHimokuUseCheck(t, k.level, k.codes);
    if (use == HimokuMaster::UseResult::Unreadable) {
        say(MastersMsg::kYearUnreadable);
        return;
    }
    if (use == HimokuMaster::UseResult::Used) {
        if (say(MastersMsg::kUsedHide, common::basModalShow::vbYesNo) ==
                common::basModalShow::vbYes &&
            FncNodeDisp(node)) {
            SubHideChange();
        }
        return;
    }
    if (!HimokuMaster::FncDelete(t, k.level, k.codes)) {
        say(MastersMsg::kWriteFailed);
        return;
    }
    QTreeWidgetItem* parent = node->parent();
    if (parent && parent->childCount() == 1 && keyOf(parent) != QLatin1String("a"))
        SubNodeImage(parent, 3);
    const QString tani = cboTani->currentText().trimmed();
    removeNode(node, true);
    broadcast(1, name, mHimokuType, k.codes[0], k.codes[1], k.codes[2], tani, mHimokuRec.PackCd,
              mHimokuRec.PullDays);
}

void frmHimoku::btnPrintClick()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    QTreeWidgetItem* selected = treTekiyou->currentItem();
    SubNewNodeDel(selected && keyOf(selected) != QLatin1String("a") ? selected->parent() : nullptr);
    if (!mfrmPrSelect) {
        mfrmPrSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), this);
        if (!mfrmPrSelect) {
            // No print dialog in this program: the list goes straight to the printer.
            PRStart(0);
            return;
        }
        mfrmPrSelect->setAttribute(Qt::WA_DeleteOnClose);
        connect(mfrmPrSelect, &QObject::destroyed, this, [this] { mfrmPrSelect = nullptr; });
    }
    mfrmPrSelect->setProperty("ProHimokuFlg", 1);
    mfrmPrSelect->setProperty("TitleCap", MastersMsg::kPrintTitle);
    mfrmPrSelect->setProperty("ProPrintMukiFlg", 0);
    mfrmPrSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    mfrmPrSelect->setProperty("ProPrintModal", mPrintModal == 1 ? 1 : mPrintModal);
    // This window waits while the dialog is up, whether it was opened modally or not.
    mfrmPrSelect->setWindowModality(Qt::ApplicationModal);
    mfrmPrSelect->show();
}

int frmHimoku::PRStart(int option)
{
    const bool printed = basHimoku::FncHimokuPrint(int16_t(option & 1));
    if (!printed && mfrmPrSelect) mfrmPrSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

}  // namespace homeledger
