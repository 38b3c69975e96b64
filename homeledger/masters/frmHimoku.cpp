/*
 * Presents the items of one type as a tree and keeps the window's layout, pictures and saved
 * settings in step with its mode. The first show runs loadWindow, which ends up in optClick; that
 * empties the tree and has SubMakeTree read the top levels, while onExpand reads deeper rows as
 * nodes are opened. Each node carries its key, picture number and opened picture in item data, and
 * the other methods work out codes and visibility from those. mNode and mIdouNode are raw pointers
 * into the tree, so they must be let go before their items are deleted.
 */
#include "homeledger/masters/frmHimoku.h"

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
#include "homeledger/masters/frmHimokuParts.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using namespace frmHimoku_parts;

// The window flag is touched only while the window is hidden, because Qt hides a visible window
// when its flags change. The mode is applied at once only if the window is already loaded;
// otherwise loadWindow works out the same edit flag.
void frmHimoku::setHensyu(int value)
{
    mHensyu = int16_t(value);
    // The viewer has no close box: it closes by its 閉じる button only.
    if (!isVisible()) setWindowFlag(Qt::WindowCloseButtonHint, mHensyu != 2);
    if (mLoadFlg == 1) {
        mEditFlg = mHensyu == 1 ? 1 : 0;
        SubModeDisp();
    }
}

void frmHimoku::SetForm(QObject* form) { mCallForm = form; }

// Loading happens on the first show only, so a picker that was merely hidden comes back with its
// tree and its selection as they were.
void frmHimoku::showEvent(QShowEvent* event)
{
    if (!mLoaded) loadWindow();
    QDialog::showEvent(event);
    if (mUMode == 1) {
        // Over the new-ledger wizard every other window waits until the items are settled.
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
        if (auto* w = qobject_cast<QWidget*>(mCallForm.data())) w->setEnabled(false);
    } else if (mHensyu == 1) {
        treTekiyou->setFocus();
    }
}

// mEditFlg has to be settled before optClick runs, since SubMakeTree hands it to the query that
// reads the rows.
void frmHimoku::loadWindow()
{
    mLoaded = true;
    mLoadFlg = 1;
    mEditFlg = mHensyu == 1 ? 1 : 0;
    SubModeDisp();
    mNode = nullptr;
    SubEditBtn(true, 0);
    kakeibo::SubSetTaniCombo(cboTani);
    cboTani->setCurrentIndex(-1);
    fillPackCombo();
    int16_t opt =
        common::basApi::FncGetIniInt(kSection, QStringLiteral("Opt"), 1, kakei().SuitouIniPath);
    // The stored number becomes an index into Opt, so anything outside 0 to 2 falls back to 0.
    if (opt < 0 || opt > 2) opt = 0;
    Opt[size_t(opt)]->setChecked(true);
    optClick(opt);
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("費目"), 5000, 4600, 0, 0,
                                          kakei().SuitouIniPath);
    DlgForms().Add(this);
}

// The blank first entry and the closing <<編集>> entry both carry code 0. A search by code from the
// top therefore finds the blank entry for an item without packaging, and the order of the entries
// matters.
void frmHimoku::fillPackCombo()
{
    cboPack->clear();
    cboPack->addItem(QString(20, QLatin1Char(' ')), 0);
    for (const PackRecord& r : basIOPack::FncPackList()) cboPack->addItem(r.PackNm, int(r.PackCd));
    cboPack->addItem(QStringLiteral("<<編集>>"), 0);
    cboPack->setCurrentIndex(-1);
}

// A picker is only hidden and stays loaded for its next use. In the other modes Escape has to go
// through close(), so that closeEvent saves the settings and unloads.
void frmHimoku::reject()
{
    if (mHensyu == 0)
        hide();
    else
        close();
}

void frmHimoku::closeEvent(QCloseEvent* event)
{
    // A window that was never shown has nothing to save, and a second close must not save and
    // notify again. The base handler is not called: QDialog's own would call reject(), which may
    // call close() once more.
    if (mLoaded && !mUnloaded) {
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("費目"), kakei().SuitouIniPath);
        unloadWindow();
    }
    event->accept();
}

// Saves the settings, frees the caller and tells the subscribers before the state is reset,
// because those steps still need mHimokuType, mDialogMode and mCallForm. ULoadForm is emitted
// last, so whoever handles it finds the window already back in its initial flags.
void frmHimoku::unloadWindow()
{
    mUnloaded = true;
    common::basApi::SubWriteIni(kSection, QStringLiteral("Opt"), QString::number(mHimokuType),
                                kakei().SuitouIniPath);
    common::basApi::SubWriteIni(kSection, QStringLiteral("InOpt"), QString::number(mInOpt),
                                kakei().SuitouIniPath);
    if (mDialogMode == 0) {
        if (auto* w = qobject_cast<QWidget*>(mCallForm.data())) w->setEnabled(true);
    }
    if (mHensyu == 2) mHensyu = 0;
    broadcast(4, QString(), mHimokuType, 0, 0, 0, QStringLiteral("0"), 0, 0);
    DlgForms().Remove(objectName());
    common::basApi::SubImeMode(txtTekiyou, 0);
    mLoadFlg = 0;
    mUMode = 0;
    mDialogMode = 0;
    mPrintModal = 0;
    mDirectAddFlg = 0;
    mCallForm = nullptr;
    mTaniRetForm = nullptr;
    mPackRetForm = nullptr;
    basKakei::SubMainForeground();
    Q_EMIT ULoadForm();
}

int16_t frmHimoku::say(const QString& text, int32_t buttons)
{
    return common::basModalShow::FncMsgBox(text, buttons);
}

void frmHimoku::broadcast(int16_t syori, const QString& message, int16_t type, int32_t c0,
                          int32_t c1, int32_t c2, const QString& tani, int16_t pack, int16_t pull)
{
    // Local copies are passed on, so nothing done to the arguments during the call can reach the
    // strings of the caller.
    QString m = message;
    QString t = tani;
    CHimoku().Notify(objectName(), syori, m, type, c0, c1, c2, t, pack, pull);
}

// ---- display -----------------------------------------------------------------------------

void frmHimoku::SubModeDisp()
{
    // One window serves two layouts: edit mode is 6100 high with the buttons in a row at the
    // bottom, selection mode is 4230 high with them stacked at the right. The measures are twips,
    // which px and py turn into pixels.
    const bool edit = mEditFlg == 1;
    if (edit) {
        btnPrint->setGeometry(px(3330), py(5670), px(1305), py(375));
        btnPrint->setText(QStringLiteral("費目一覧印刷"));
        Btn0->setGeometry(px(4770), py(5670), px(1095), py(375));
        Btn0->setText(QStringLiteral("選択ﾓｰﾄﾞへ"));
        Btn2->setGeometry(px(6000), py(5670), px(1095), py(375));
    } else {
        btnPrint->setGeometry(px(6000), py(2970), px(1095), py(375));
        btnPrint->setText(QStringLiteral("費目印刷"));
        Btn0->setGeometry(px(6000), py(3420), px(1095), py(375));
        Btn0->setText(QStringLiteral("編集ﾓｰﾄﾞへ"));
        Btn2->setGeometry(px(6000), py(3870), px(1095), py(375));
    }
    for (QPushButton* b : cmdEditNew) b->setVisible(edit);
    // As the picker, pointing at the tree says what a click on a name does.
    treTekiyou->setToolTip(!edit && mHensyu == 0 ? MastersMsg::kPickHint : QString());
    fraEdit->setVisible(edit);
    // The order list and its buttons stand where the tree is narrowed to while items are
    // reordered (SubSortLayout); otherwise the whole-width tree would lie over them.
    lstHimokuNm->setVisible(edit && mSortFlg != 0);
    fra0->setVisible(edit && mSortFlg != 0);
    const int height = (edit ? 6100 : 4230);
    setFixedSize(px(7185), py(height));
    // While items are being reordered the tree keeps the narrow width set by SubSortLayout, as the
    // order list stands beside it.
    if (mSortFlg == 0) treTekiyou->resize(px(5800), treTekiyou->height());
    if (QListWidgetItem* item = lstHimokuNm->currentItem()) txtTekiyou->setText(item->text());
}

// Switches between the normal layout (0) and the reordering layout. The boxes for editing an item
// are locked during reordering, and a call with the current value does nothing.
void frmHimoku::SubSortLayout(uint8_t value)
{
    if (value == mSortFlg) return;
    mSortFlg = value;
    const bool normal = value == 0;
    treTekiyou->resize(px(normal ? 5865 : 3525), treTekiyou->height());
    // This must come after mSortFlg is set, because SubSiblingList returns at once while the flag
    // is 0 and the order list would stay empty.
    if (!normal && mNode) nodeClick(mNode, false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtTekiyou, txtYomi, txtPullDays, cboPack,
                                                      cboTani, scrPullDays}) {
        w->setEnabled(normal);
    }
    cmdEdit0->setEnabled(normal);
    cmdEdit0->setText(QStringLiteral("登録"));
    if (normal) lstHimokuNm->clear();
    // The tree and the order list overlap at the tree's full width, so whichever is in use has to
    // be raised last.
    fra0->raise();
    lstHimokuNm->raise();
    if (normal) treTekiyou->raise();
    lstHimokuNm->setVisible(!normal);
    fra0->setVisible(!normal);
}

void frmHimoku::SubEditClear()
{
    // An empty combo has no entry 0, so it is left without a selection.
    cboTani->setCurrentIndex(cboTani->count() > 0 ? 0 : -1);
    cboPack->setCurrentIndex(cboPack->count() > 0 ? 0 : -1);
    mYomiSkipFlg = -1;
    txtTekiyou->clear();
    txtYomi->clear();
    txtPullDays->clear();
    scrPullDays->setValue(999);
    mYomiSkipFlg = 0;
}

// Kind 1 labels the button for replacing the item on show; other values label it for registering a
// new one.
void frmHimoku::SubEditBtn(bool enabled, int16_t kind)
{
    cmdEdit0->setEnabled(enabled);
    cmdEdit0->setText(kind == 1 ? QStringLiteral("置換") : QStringLiteral("登録"));
}

// A null node gives an empty key, which matches neither the root key "a" nor the NEW prefix, so
// callers can compare without a null check.
QString frmHimoku::keyOf(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

// Walks the nodes present in the tree, closed branches included. Rows that have not been read yet
// are not found, so null does not mean that the item is missing from the table.
QTreeWidgetItem* frmHimoku::findKey(const QString& key) const
{
    QTreeWidgetItemIterator it(treTekiyou);
    while (*it) {
        if (keyOf(*it) == key) return *it;
        ++it;
    }
    return nullptr;
}

int frmHimoku::imageOf(QTreeWidgetItem* node) const
{
    return node ? node->data(0, kImageRole).toInt() : 0;
}

// Pictures 1 to 3 belong to shown items and 5 to 7 to their hidden counterparts, so visibility is
// read off the picture number. Picture 4 and a null node (0) both count as not shown.
bool frmHimoku::FncNodeDisp(QTreeWidgetItem* node) const
{
    const int image = imageOf(node);
    return image >= 1 && image <= 3;
}

bool frmHimoku::isNewNode(const QTreeWidgetItem* node) const
{
    return keyOf(node).startsWith(QLatin1String("NEW"));
}

// An open node is drawn with its opened picture while the stored number stays as it is: with image
// 1 and opened picture 2 it draws 2 when open and 1 when closed. Picture 4 is kept even on an open
// node.
void frmHimoku::refreshIcon(QTreeWidgetItem* node)
{
    const int image = node->data(0, kImageRole).toInt();
    const int expanded = node->data(0, kExpandedRole).toInt();
    node->setIcon(0, nodeIcon(node->isExpanded() && expanded > 0 && image != 4 ? expanded : image));
}

// A negative expandedImage leaves the stored opened picture unchanged.
void frmHimoku::setImages(QTreeWidgetItem* node, int image, int expandedImage)
{
    node->setData(0, kImageRole, image);
    if (expandedImage >= 0) node->setData(0, kExpandedRole, expandedImage);
    refreshIcon(node);
}

QTreeWidgetItem* frmHimoku::addNode(QTreeWidgetItem* parent, const QString& key,
                                    const QString& text, int image, int expandedImage)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(treTekiyou);
    node->setText(0, text);
    node->setData(0, kKeyRole, key);
    // Without the editable flag the tree would refuse to open the label editor that startLabelEdit
    // asks for.
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    setImages(node, image, expandedImage);
    return node;
}

void frmHimoku::selectNode(QTreeWidgetItem* node)
{
    if (!node) return;
    treTekiyou->setCurrentItem(node);
}

// Moves a node between picture states: action 1 is closed, 2 opened, 3 without children, 8 shown
// and 9 hidden. The tests use the picture read at the start, so a change made by one line does not
// set off the next. Hiding a shown leaf turns 3 into 7, and hiding a closed parent turns 1 into 5
// with opened picture 6.
void frmHimoku::SubNodeImage(QTreeWidgetItem* node, int action)
{
    if (!node) return;
    const int image = imageOf(node);
    switch (action) {
        case 1:
            if (image == 2 || image == 3) setImages(node, 1, -1);
            if (image == 6 || image == 7) setImages(node, 5, -1);
            break;
        case 2:
            if (image == 1 || image == 3) setImages(node, image, 2);
            if (image == 5 || image == 7) setImages(node, image, 6);
            if (image == 3) setImages(node, 1, 2);
            if (image == 7) setImages(node, 5, 6);
            break;
        case 3:
            if (image == 1 || image == 2) {
                // The node is closed first, since refreshIcon would otherwise go on drawing the
                // opened picture.
                node->setExpanded(false);
                setImages(node, 3, -1);
            }
            if (image == 5 || image == 6) {
                node->setExpanded(false);
                setImages(node, 7, -1);
            }
            break;
        case 8:
        case 9: {
            const bool hide = action == 9;
            if (image == 1 || image == 5) setImages(node, hide ? 5 : 1, hide ? 6 : 2);
            if (image == 2 || image == 6) setImages(node, hide ? 5 : 1, hide ? 6 : 2);
            if (image == 3 || image == 7) setImages(node, hide ? 7 : 3, -1);
            // Hiding or showing runs down through the children already in the tree, so a branch
            // changes as a whole.
            for (int i = 0; i < node->childCount(); ++i) SubNodeImage(node->child(i), action);
            break;
        }
        default:
            break;
    }
}

void frmHimoku::setHideCaptions(QTreeWidgetItem* node)
{
    // The caption names what the button will do, not the present state, so a shown item offers 隠す.
    // The root counts as shown whatever its picture.
    const QString caption = FncNodeDisp(node) || keyOf(node) == QLatin1String("a")
                                ? QStringLiteral("隠す")
                                : QStringLiteral("表示");
    cmdEditNew[1]->setText(caption);
    mnuEditItem[2]->setText(caption);
}

QString frmHimoku::pathLabel(QTreeWidgetItem* node) const
{
    // Builds the path under which a further entry would stand. With the root named 費目, a top item
    // 食費 gives 食費-(内訳) and its sub-item 外食 gives 食費-外食-(内訳2). A node of the lowest level drops its
    // own name, so it shows the same label as its parent.
    if (!node) return {};
    const QString key = keyOf(node);
    if (key == QLatin1String("a")) return QStringLiteral("(費目)");
    QStringList parts;
    for (QTreeWidgetItem* n = node; n; n = n->parent()) parts.prepend(n->text(0));
    QString path = parts.join(QLatin1Char('-'));
    path.remove(QLatin1Char(' '));
    path.remove(QChar(0x3000));
    path.remove(MastersMsg::kHimoku + "-");
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
    basHimoku::SubNodeKeyParse(key, kind, codes, level);
    if (level == 2) path.remove("-" + node->text(0).trimmed());
    if (!key.contains(QLatin1Char('b'))) {
        return key.startsWith(QLatin1String("NEW")) ? QStringLiteral("(費目)")
                                                    : path + QStringLiteral("-(内訳)");
    }
    return path + QStringLiteral("-(内訳2)");
}

// ---- loading -----------------------------------------------------------------------------

void frmHimoku::optClick(int16_t index)
{
    // Any move in progress is ended first, while the node being moved still exists. This is also
    // the way to read the tree afresh, as it can be called with the type already on show.
    if (index < 0 || index > 2) return;
    SubIdouEnd(0);
    if (mHimokuType >= 0 && mHimokuType <= 2) {
        QFont f = Opt[size_t(mHimokuType)]->font();
        f.setBold(false);
        Opt[size_t(mHimokuType)]->setFont(f);
        Opt[size_t(mHimokuType)]->setStyleSheet(QStringLiteral("color: black"));
    }
    mHimokuType = index;
    Opt[size_t(index)]->setChecked(true);
    QFont f = Opt[size_t(index)]->font();
    f.setBold(true);
    Opt[size_t(index)]->setFont(f);
    Opt[size_t(index)]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    // Clearing the tree deletes its items, so the pointers into it are dropped beforehand.
    mNode = nullptr;
    mIdouNode = nullptr;
    treTekiyou->clear();
    lstHimokuNm->clear();
    SubMakeTree(0, nullptr, 1);
    QTreeWidgetItem* root = treTekiyou->topLevelItem(0);
    if (root && root->childCount() > 0) root->setExpanded(true);
    if (cboTani->isVisible() && cboTani->count() > 0) cboTani->setCurrentIndex(0);
    fraEdit->setTitle("設定<" + Opt[size_t(index)]->text() + ">");
    // Type 2 can be looked at but not edited, so its edit buttons are switched off.
    const bool editable = index != 2;
    SubEditBtn(editable, 0);
    if (mDirectAddFlg == 0) {
        for (QPushButton* b : cmdEditNew) b->setEnabled(editable);
    }
}

// Adds the rows of one level under parent and returns how many there were, which lets callers turn
// a node without rows into a leaf. With depth 1 it also looks one level further, so the new nodes
// show at once whether they can be opened; depth 2 stops that look-ahead at level 1.
int16_t frmHimoku::SubMakeTree(int16_t level, QTreeWidgetItem* parent, int16_t depth)
{
    QTreeWidgetItem* under = parent;
    int32_t cd1 = 0;
    int32_t cd2 = 0;
    if (level == 0) {
        under = addNode(nullptr, QStringLiteral("a"), MastersMsg::kHimoku, 1, 2);
        mNode = under;
    } else {
        int16_t kind = 0;
        int16_t parentLevel = 0;
        std::array<int32_t, 3> codes{};
        basHimoku::SubNodeKeyParse(keyOf(parent), kind, codes, parentLevel);
        // For level 1 both values are codes[0] of the parent's key; for level 2 the first is
        // codes[1] and the second codes[0].
        cd1 = level == 1 ? codes[0] : codes[1];
        cd2 = codes[0];
    }
    const std::vector<HimokuRecord> rows =
        HimokuMaster::FncLevelRows(uint8_t(mHimokuType), level, cd1, cd2, mEditFlg == 1);
    QTreeWidgetItem* last = nullptr;
    for (const HimokuRecord& r : rows) {
        mHimokuRec = r;
        const bool hidden = r.HideFlg == 1;
        const QString key = HimokuMaster::FncNodeKey(keyOf(under), r);
        // Level 2 is the lowest, so its nodes start out with the leaf picture, 3 or 7.
        QTreeWidgetItem* node = level < 2
                                    ? addNode(under, key, r.HmkNm, hidden ? 5 : 1, hidden ? 6 : 2)
                                    : addNode(under, key, r.HmkNm, hidden ? 7 : 3, hidden ? 6 : 2);
        if (level == 0 || (level == 1 && depth == 1)) {
            const int16_t n = SubMakeTree(int16_t(level + 1), node, 2);
            if (n == 0) setImages(node, hidden ? 7 : 3, -1);
        }
        last = node;
    }
    if (level >= 1 && depth == 1 && last) treTekiyou->scrollToItem(last);
    return int16_t(rows.size());
}

void frmHimoku::onExpand(QTreeWidgetItem* node)
{
    lblTekiyou->clear();
    int16_t kind = 0;
    int16_t level = 0;
    std::array<int32_t, 3> codes{};
    basHimoku::SubNodeKeyParse(keyOf(node), kind, codes, level);
    // A node without children is read now, and becomes a leaf if nothing comes back. If its first
    // child has no children, the level below is read ahead, so that each child's picture tells
    // whether it opens.
    if (node->childCount() == 0) {
        int16_t n = 0;
        if (level == 0 || level == 1) n = SubMakeTree(int16_t(level + 1), node, 1);
        if (n == 0 && level >= 0) {
            SubNodeImage(node, 3);
            return;
        }
    } else if (node->child(0)->childCount() == 0) {
        for (int i = 0; i < node->childCount(); ++i) {
            QTreeWidgetItem* child = node->child(i);
            if (child->childCount() > 0) continue;
            int16_t ck = 0;
            int16_t cl = 0;
            std::array<int32_t, 3> cc{};
            basHimoku::SubNodeKeyParse(keyOf(child), ck, cc, cl);
            if (cl == 2) continue;
            int16_t n = 0;
            if (cl == 1) n = SubMakeTree(2, child, 2);
            // A pending NEW entry has no row in the table, so no children are looked up for it.
            if (cl == 0 && !isNewNode(child)) n = SubMakeTree(1, child, 2);
            if (n == 0) SubNodeImage(child, 3);
        }
    }
    if (node->childCount() > 0) SubNodeImage(node, 2);
    refreshIcon(node);
    if (mSortFlg == 1 && node->childCount() > 0) SubSiblingList(node->child(0));
    selectNode(node);
    mNode = node;
    lblTekiyou->setText(pathLabel(node));
    setHideCaptions(node);
}

void frmHimoku::onCollapse(QTreeWidgetItem* node)
{
    if (imageOf(node) == 2) setImages(node, 1, -1);
    if (imageOf(node) == 6) setImages(node, 5, -1);
    // Needed even when the stored number was already 1 or 5, because the picture drawn depends on
    // whether the node is open.
    refreshIcon(node);
    mNode = node->parent();
    setHideCaptions(node);
}

void frmHimoku::SubSiblingList(QTreeWidgetItem* node)
{
    if (mSortFlg == 0) return;
    lstHimokuNm->clear();
    if (!node || keyOf(node) == QLatin1String("a")) return;
    QTreeWidgetItem* parent = node->parent();
    if (!parent) return;
    // Hidden siblings are left out of the order list. Each entry carries its node's key, while the
    // selection goes by name and takes the first match.
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* sibling = parent->child(i);
        if (!FncNodeDisp(sibling)) continue;
        auto* entry = new QListWidgetItem(sibling->text(0), lstHimokuNm);
        entry->setData(Qt::UserRole, keyOf(sibling));
    }
    const QList<QListWidgetItem*> same = lstHimokuNm->findItems(node->text(0), Qt::MatchExactly);
    if (!same.isEmpty()) lstHimokuNm->setCurrentItem(same.first());
}

void frmHimoku::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    followList(cboTani, sMessage, Code, syorino, true);
}

void frmHimoku::PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo)
{
    followList(cboPack, pMessage, pPackCode, pShoriNo, false);
}

}  // namespace homeledger
