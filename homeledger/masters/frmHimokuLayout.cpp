/*
 * Builds the item window's controls in code and connects them to the handlers that do the work,
 * together with the delegate that edits labels in the tree. The constructor makes the widgets but
 * does not load the window; that is a separate step, tracked by mLoaded. A label edit runs from
 * the delegate's editor through a queued call to labelEdited or labelCancelled, while the input
 * method's reading gathers in mLabelReading. The days box and its scroll bar drive each other with
 * signals blocked.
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

// Label editing of the tree: the window decides what becomes of the typed text, after the
// editor has closed.
class HimokuLabelDelegate : public QStyledItemDelegate
{
public:
    // The tree is the delegate's parent and so deletes it; treTekiyou must therefore exist before
    // the delegate is made.
    explicit HimokuLabelDelegate(frmHimoku* window)
        : QStyledItemDelegate(window->treTekiyou), m_window(window)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setObjectName(QStringLiteral("txtLabelEdit"));
        common::basApi::SubImeMode(editor, 1);
        // Readings are gathered per edit, so what an earlier label left behind is dropped before
        // typing starts. The flag is mutable because Qt declares these delegate methods const.
        m_window->mLabelReading.clear();
        m_committed = false;
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit) return;
        // The typed text is deliberately not put into the model, as the base class would do; the
        // window may still refuse it. The flag tells destroyEditor that this edit was not
        // cancelled.
        m_committed = true;
        const QString key = index.data(kKeyRole).toString();
        const QString typed = edit->text();
        QPointer<frmHimoku> w(m_window);
        // The zero timer lets the editor finish closing first, since labelEdited may remove the
        // node or open its label again. The key is kept rather than the item pointer, because the
        // node could be gone by the time the call runs.
        QTimer::singleShot(0, m_window, [w, key, typed] {
            if (!w) return;
            if (QTreeWidgetItem* node = w->findKey(key)) w->labelEdited(node, typed);
        });
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // An editor that closes without having handed over its text was cancelled. After a commit
        // this is skipped, so an edit leads to one of the two calls and not to both.
        if (!m_committed) {
            const QString key = index.data(kKeyRole).toString();
            QPointer<frmHimoku> w(m_window);
            QTimer::singleShot(0, m_window, [w, key] {
                if (!w) return;
                if (QTreeWidgetItem* node = w->findKey(key)) w->labelCancelled(node);
            });
        }
        m_committed = false;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    frmHimoku* m_window;
    mutable bool m_committed = false;
};

frmHimoku::frmHimoku(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHimoku"));
    setWindowTitle(QStringLiteral("費目一覧"));
    // Closing destroys the window, whereas hiding keeps it; the close button further down relies
    // on that difference.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    buildControls();
}

frmHimoku::~frmHimoku()
{
    // The print dialog goes first, while this window is whole: its unload calls back here.
    delete mfrmPrSelect.data();
    // The unload work runs here only if the window was loaded and has not been unloaded already,
    // so it is not done twice.
    if (!mUnloaded && mLoaded) unloadWindow();
    // The shared units object must not go on holding a window that is being destroyed.
    cTani().Remove(objectName());
}

void frmHimoku::buildControls()
{
    // Positions and sizes are given in twips and turned into pixels by px and py.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(45), py(45), px(3525), py(375));
    const std::array<const char*, 3> optCaptions{"収入", "支出", "口座入出"};
    const std::array<int, 3> optLeft{135, 1170, 2190};
    for (int i = 0; i < 3; ++i) {
        Opt[size_t(i)] = new QRadioButton(QString::fromUtf8(optCaptions[size_t(i)]), Picture1);
        Opt[size_t(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        Opt[size_t(i)]->setGeometry(px(optLeft[size_t(i)]), 0, px(1000), py(375));
        // The clicked signal comes from the user's click and not from setChecked, so code can mark
        // a button without starting optClick.
        connect(Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { optClick(int16_t(i)); });
    }
    cmdCloseTree = new QPushButton(QStringLiteral("ツリー閉じる"), this);
    cmdCloseTree->setObjectName(QStringLiteral("cmdCloseTree"));
    cmdCloseTree->setGeometry(px(3720), py(45), px(1305), py(375));
    // Closing the tree takes the same path as choosing the current type again.
    connect(cmdCloseTree, &QPushButton::clicked, this, [this] { optClick(mHimokuType); });

    // This list and the sort box lie inside the tree's rectangle. The tree is created after them
    // and so is stacked on top, which keeps them covered until the layout changes.
    lstHimokuNm = new QListWidget(this);
    lstHimokuNm->setObjectName(QStringLiteral("lstHimokuNm"));
    lstHimokuNm->setGeometry(px(3615), py(855), px(2130), py(2400));
    fra0 = new QGroupBox(QStringLiteral("表示位置の並び替え"), this);
    fra0->setObjectName(QStringLiteral("fra_0"));
    fra0->setGeometry(px(3800), py(3555), px(2040), py(690));
    const std::array<const char*, 3> sortCaptions{"確定", "↓", "↑"};
    for (int i = 0; i < 3; ++i) {
        cmdSort[size_t(i)] = new QPushButton(QString::fromUtf8(sortCaptions[size_t(i)]), fra0);
        cmdSort[size_t(i)]->setObjectName(QStringLiteral("cmdSort_%1").arg(i));
        // The factor 2 - i places the buttons from right to left: index 0 stands at 1380, index 1
        // at 740 and index 2 at 100, so the up arrow comes first and the confirm button last.
        cmdSort[size_t(i)]->setGeometry(px(100 + (2 - i) * 640), py(240), px(600), py(375));
        connect(cmdSort[size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdSortClick(int16_t(i)); });
    }

    treTekiyou = new QTreeWidget(this);
    treTekiyou->setObjectName(QStringLiteral("treTekiyou"));
    treTekiyou->setGeometry(px(45), py(450), px(5865), py(3795));
    treTekiyou->setHeaderHidden(true);
    treTekiyou->setColumnCount(1);
    // The tree's own ways of opening nodes and starting edits are turned off. Nodes are opened
    // with setExpanded, and label edits begin from the window's code, so its checks come first.
    treTekiyou->setItemsExpandable(false);
    treTekiyou->setExpandsOnDoubleClick(false);
    treTekiyou->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treTekiyou->setIconSize(QSize(16, 16));
    treTekiyou->setItemDelegate(new HimokuLabelDelegate(this));
    // Mouse events arrive at the viewport and key events at the tree itself, so both need the
    // filter.
    treTekiyou->viewport()->installEventFilter(this);
    treTekiyou->installEventFilter(this);
    connect(treTekiyou, &QTreeWidget::itemExpanded, this, &frmHimoku::onExpand);
    connect(treTekiyou, &QTreeWidget::itemCollapsed, this, &frmHimoku::onCollapse);
    connect(&*common::ImeReadingTracker::instance(),
            &common::ImeReadingTracker::compositionCommitted, this,
            [this](QObject* target, const QString&, const QString& reading) {
                auto* w = qobject_cast<QWidget*>(target);
                // The label editor is a child of the viewport, so this test keeps out readings
                // typed in the edit boxes below. Readings are appended because one name may be
                // entered in several conversions.
                if (w && treTekiyou->viewport()->isAncestorOf(w) && !reading.isEmpty()) {
                    mLabelReading += platform::text::toHiragana(platform::text::toWide(reading));
                }
            });

    // The first button is narrow: its caption stands on two lines.
    const std::array<const char*, 5> editCaptions{"費目\n新規作成", "隠す", "移動", "並び替え",
                                                  "削除"};
    for (int i = 0; i < 5; ++i) {
        cmdEditNew[size_t(i)] = new QPushButton(QString::fromUtf8(editCaptions[size_t(i)]), this);
        cmdEditNew[size_t(i)]->setObjectName(QStringLiteral("cmdEditNew_%1").arg(i));
        cmdEditNew[size_t(i)]->setGeometry(px(6000), py(480 + 720 * i), px(1095), py(675));
        // The button's position is the command number that editNewClick switches on, so reordering
        // the captions would change what the buttons do.
        connect(cmdEditNew[size_t(i)], &QPushButton::clicked, this,
                [this, i] { editNewClick(int16_t(i)); });
    }

    fraEdit = new QGroupBox(this);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    fraEdit->setGeometry(px(60), py(4290), px(7050), py(1275));
    // Without this the palette colour set by SubHimokuDirectAdd would not be painted.
    fraEdit->setAutoFillBackground(true);
    lblTekiyou = new QLabel(fraEdit);
    lblTekiyou->setObjectName(QStringLiteral("lblTekiyou"));
    lblTekiyou->setGeometry(px(120), py(220), px(5000), py(240));
    auto label = [this](const char* text, int left, int top) {
        // As wide as its caption: the caption's box begins within the old 800 twips.
        auto* l = new QLabel(QString::fromUtf8(text), fraEdit);
        l->setGeometry(px(left), py(top), l->fontMetrics().horizontalAdvance(l->text()) + 1,
                       py(240));
    };
    label("費目", 120, 500);
    label("よみ", 2700, 500);
    label("消費日数", 120, 880);
    label("容器包装", 2000, 880);
    label("単位", 4700, 880);
    txtTekiyou = new QLineEdit(fraEdit);
    txtTekiyou->setObjectName(QStringLiteral("txtTekiyou"));
    txtTekiyou->setGeometry(px(600), py(480), px(2000), py(300));
    txtTekiyou->installEventFilter(this);
    txtYomi = new QLineEdit(fraEdit);
    txtYomi->setObjectName(QStringLiteral("txtYomi"));
    txtYomi->setGeometry(px(3200), py(480), px(2300), py(300));
    txtYomi->installEventFilter(this);
    txtPullDays = new QLineEdit(fraEdit);
    txtPullDays->setObjectName(QStringLiteral("txtPullDays"));
    txtPullDays->setGeometry(px(1000), py(860), px(500), py(300));
    txtPullDays->installEventFilter(this);
    scrPullDays = new QScrollBar(Qt::Vertical, fraEdit);
    scrPullDays->setObjectName(QStringLiteral("scrPullDays"));
    scrPullDays->setGeometry(px(1500), py(860), px(240), py(300));
    scrPullDays->setRange(0, 999);
    // The bar runs the other way from the days: a vertical bar's value grows downwards, so the
    // days are 999 minus the value and the up arrow adds a day. 999 therefore stands for 0 days.
    // It is set before the signals are connected, so the box stays empty.
    scrPullDays->setValue(999);
    cboPack = new QComboBox(fraEdit);
    cboPack->setObjectName(QStringLiteral("cboPack"));
    cboPack->setGeometry(px(2800), py(860), px(1800), py(300));
    cboTani = new QComboBox(fraEdit);
    cboTani->setObjectName(QStringLiteral("cboTani"));
    cboTani->setGeometry(px(5200), py(860), px(1000), py(300));
    // cmdEditClick compares against this very caption to tell registering from replacing.
    cmdEdit0 = new QPushButton(QStringLiteral("登録"), fraEdit);
    cmdEdit0->setObjectName(QStringLiteral("cmdEdit_0"));
    cmdEdit0->setGeometry(px(5700), py(440), px(1200), py(375));
    lblMsg0 = new QLabel(MastersMsg::kRegisterHint, fraEdit);
    lblMsg0->setObjectName(QStringLiteral("lblMsg_0"));
    lblMsg0->setGeometry(px(2000), py(180), px(5000), py(240));
    lblMsg0->hide();
    connect(cmdEdit0, &QPushButton::clicked, this, &frmHimoku::cmdEditClick);
    connect(txtTekiyou, &QLineEdit::textChanged, this, &frmHimoku::txtTekiyouChanged);
    connect(txtPullDays, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The box keeps what is no number for the family to correct (told by the box); the
        // scroll bar follows the figures only.
        const platform::text::NumberReading r =
            platform::text::readNumber(text, platform::text::NumberKind::Whole);
        if (r.status != platform::text::NumberReading::Number &&
            r.status != platform::text::NumberReading::Empty)
            return;
        // Blocking the bar's signals keeps it from writing back into the box being typed in.
        // Typing 30 moves the bar to 969, and without the block a cleared box would be filled
        // again by the bar.
        const QSignalBlocker block(scrPullDays);
        scrPullDays->setValue(999 - int(r.value));
    });
    connect(scrPullDays, &QScrollBar::valueChanged, this, [this](int value) {
        // The same guard in the other direction: a bar value of 969 writes 30 without sending the
        // bar a new position.
        const QSignalBlocker block(txtPullDays);
        txtPullDays->setText(QString::number(999 - value));
    });
    // The activated signal is sent for the user's choice only, even when the same entry is picked
    // again, so refilling a list from code does not open an editor.
    connect(cboTani, qOverload<int>(&QComboBox::activated), this, &frmHimoku::cboTaniClick);
    connect(cboPack, qOverload<int>(&QComboBox::activated), this, &frmHimoku::cboPackClick);

    btnPrint = new QPushButton(this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    connect(btnPrint, &QPushButton::clicked, this, &frmHimoku::btnPrintClick);
    Btn0 = new QPushButton(this);
    Btn0->setObjectName(QStringLiteral("Btn_0"));
    connect(Btn0, &QPushButton::clicked, this, [this] {
        // Switches edit mode on or off. The sorting layout is closed before edit mode is left;
        // then the display, the tree and the edit boxes are set up afresh for the new mode.
        if (mEditFlg == 1) {
            SubSortLayout(0);
            mEditFlg = 0;
        } else {
            mEditFlg = 1;
        }
        SubModeDisp();
        optClick(mHimokuType);
        SubEditClear();
    });
    Btn2 = new QPushButton(QStringLiteral("閉じる"), this);
    Btn2->setObjectName(QStringLiteral("Btn_2"));
    connect(Btn2, &QPushButton::clicked, this, [this] {
        // With mHensyu at 0 the window is only hidden and can be shown again with its state;
        // otherwise closing it also deletes it.
        if (mHensyu == 0)
            hide();
        else
            close();
    });

    mnuEdit = new QMenu(QStringLiteral("編集"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    const std::array<const char*, 6> menuCaptions{"費目新規作成", "移動", "隠す（非表示）",
                                                  "並び替え",     "-",    "削除"};
    // The menu's order differs from the buttons', so each entry carries its command number: the
    // second entry, for moving, sends 2 and the third, for hiding, sends 1. The -1 marks the
    // separator.
    const std::array<int, 6> menuIndex{0, 2, 1, 3, -1, 4};
    for (int i = 0; i < 6; ++i) {
        if (menuIndex[size_t(i)] < 0) {
            mnuEditItem[size_t(i)] = mnuEdit->addSeparator();
        } else {
            mnuEditItem[size_t(i)] = mnuEdit->addAction(QString::fromUtf8(menuCaptions[size_t(i)]));
            const int16_t index = int16_t(menuIndex[size_t(i)]);
            connect(mnuEditItem[size_t(i)], &QAction::triggered, this,
                    [this, index] { editNewClick(index); });
        }
        mnuEditItem[size_t(i)]->setObjectName(QStringLiteral("mnuEditItem_%1").arg(i));
    }
    // The limit of 20 is the same one labelEdited applies to names and readings typed in the tree;
    // change them together.
    common::basApi::SubLimitText(txtTekiyou, 20);
    common::basApi::SubLimitText(txtYomi, 20);
    // Three digits match the scroll bar's range of 0 to 999.
    common::basApi::SubLimitNumber(txtPullDays, 3);
    // Registering the box here lets the check at the start of cmdEditClick stop on an entry that
    // is not a whole number.
    common::numberbox::SubNumberBox(txtPullDays, QStringLiteral("消費日数"),
                                    common::numberbox::NumberKind::Whole);
}

}  // namespace homeledger
