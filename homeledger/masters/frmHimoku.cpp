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
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kExpandedRole = Qt::UserRole + 2;
const QString kSection = QStringLiteral("費目･内訳");

int px(int twips) { return platform::ui::twipsToPixelsX(twips); }
int py(int twips) { return platform::ui::twipsToPixelsY(twips); }

// The node pictures, drawn here: a closed box for an item that has or may have sub-items, an
// open box for it opened, a leaf for an item without sub-items, the same three in grey for a
// hidden item, and an arrow for the item picked up for a move.
QIcon nodeIcon(int image)
{
    static std::array<QIcon, 8> icons;
    if (image < 1 || image > 7) return {};
    if (!icons[size_t(image)].isNull()) return icons[size_t(image)];
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hidden = image >= 5;
    const QColor fill = hidden ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xF6, 0xC8, 0x4C);
    const QColor line = hidden ? QColor(0x80, 0x80, 0x80) : QColor(0x8A, 0x5A, 0x00);
    p.setPen(line);
    switch (image) {
        case 1:
        case 5:
            p.setBrush(fill);
            p.drawRect(1, 4, 13, 10);
            p.drawRect(1, 2, 6, 2);
            break;
        case 2:
        case 6:
            p.setBrush(fill.darker(110));
            p.drawRect(1, 4, 13, 10);
            p.setBrush(fill.lighter(120));
            p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
            break;
        case 3:
        case 7:
            p.setBrush(hidden ? fill : QColor(0xFF, 0xFF, 0xFF));
            p.drawRect(3, 1, 10, 14);
            p.drawLine(5, 5, 11, 5);
            p.drawLine(5, 8, 11, 8);
            p.drawLine(5, 11, 11, 11);
            break;
        case 4:
            p.setBrush(QColor(0xE0, 0x30, 0x30));
            p.setPen(QColor(0x90, 0x10, 0x10));
            p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(8, 5), QPoint(8, 1), QPoint(15, 8),
                                    QPoint(8, 15), QPoint(8, 11), QPoint(1, 11)}));
            break;
        default:
            break;
    }
    p.end();
    icons[size_t(image)] = QIcon(pm);
    return icons[size_t(image)];
}
}  // namespace

// Label editing of the tree: the window decides what becomes of the typed text, after the
// editor has closed.
class HimokuLabelDelegate : public QStyledItemDelegate
{
public:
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
        m_window->mLabelReading.clear();
        m_committed = false;
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit) return;
        m_committed = true;
        const QString key = index.data(kKeyRole).toString();
        const QString typed = edit->text();
        QPointer<frmHimoku> w(m_window);
        QTimer::singleShot(0, m_window, [w, key, typed] {
            if (!w) return;
            if (QTreeWidgetItem* node = w->findKey(key)) w->labelEdited(node, typed);
        });
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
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
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    buildControls();
}

frmHimoku::~frmHimoku()
{
    // The print dialog goes first, while this window is whole: its unload calls back here.
    delete mfrmPrSelect.data();
    if (!mUnloaded && mLoaded) unloadWindow();
    cTani().Remove(objectName());
}

void frmHimoku::buildControls()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(45), py(45), px(3525), py(375));
    const std::array<const char*, 3> optCaptions{"収入", "支出", "口座入出"};
    const std::array<int, 3> optLeft{135, 1170, 2190};
    for (int i = 0; i < 3; ++i) {
        Opt[size_t(i)] = new QRadioButton(QString::fromUtf8(optCaptions[size_t(i)]), Picture1);
        Opt[size_t(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        Opt[size_t(i)]->setGeometry(px(optLeft[size_t(i)]), 0, px(1000), py(375));
        connect(Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { optClick(int16_t(i)); });
    }
    cmdCloseTree = new QPushButton(QStringLiteral("ツリー閉じる"), this);
    cmdCloseTree->setObjectName(QStringLiteral("cmdCloseTree"));
    cmdCloseTree->setGeometry(px(3720), py(45), px(1305), py(375));
    connect(cmdCloseTree, &QPushButton::clicked, this, [this] { optClick(mHimokuType); });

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
        cmdSort[size_t(i)]->setGeometry(px(100 + (2 - i) * 640), py(240), px(600), py(375));
        connect(cmdSort[size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdSortClick(int16_t(i)); });
    }

    treTekiyou = new QTreeWidget(this);
    treTekiyou->setObjectName(QStringLiteral("treTekiyou"));
    treTekiyou->setGeometry(px(45), py(450), px(5865), py(3795));
    treTekiyou->setHeaderHidden(true);
    treTekiyou->setColumnCount(1);
    treTekiyou->setItemsExpandable(false);
    treTekiyou->setExpandsOnDoubleClick(false);
    treTekiyou->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treTekiyou->setIconSize(QSize(16, 16));
    treTekiyou->setItemDelegate(new HimokuLabelDelegate(this));
    treTekiyou->viewport()->installEventFilter(this);
    treTekiyou->installEventFilter(this);
    connect(treTekiyou, &QTreeWidget::itemExpanded, this, &frmHimoku::onExpand);
    connect(treTekiyou, &QTreeWidget::itemCollapsed, this, &frmHimoku::onCollapse);
    connect(&*common::ImeReadingTracker::instance(),
            &common::ImeReadingTracker::compositionCommitted, this,
            [this](QObject* target, const QString&, const QString& reading) {
                auto* w = qobject_cast<QWidget*>(target);
                if (w && treTekiyou->viewport()->isAncestorOf(w) && !reading.isEmpty()) {
                    mLabelReading += platform::text::toHiragana(platform::text::toWide(reading));
                }
            });

    const std::array<const char*, 5> editCaptions{"　 費目　 新規作成", "隠す", "移動", "並び替え",
                                                  "削除"};
    for (int i = 0; i < 5; ++i) {
        cmdEditNew[size_t(i)] = new QPushButton(QString::fromUtf8(editCaptions[size_t(i)]), this);
        cmdEditNew[size_t(i)]->setObjectName(QStringLiteral("cmdEditNew_%1").arg(i));
        cmdEditNew[size_t(i)]->setGeometry(px(6000), py(480 + 720 * i), px(1095), py(675));
        connect(cmdEditNew[size_t(i)], &QPushButton::clicked, this,
                [this, i] { editNewClick(int16_t(i)); });
    }

    fraEdit = new QGroupBox(this);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    fraEdit->setGeometry(px(60), py(4290), px(7050), py(1275));
    fraEdit->setAutoFillBackground(true);
    lblTekiyou = new QLabel(fraEdit);
    lblTekiyou->setObjectName(QStringLiteral("lblTekiyou"));
    lblTekiyou->setGeometry(px(120), py(220), px(5000), py(240));
    auto label = [this](const char* text, int left, int top) {
        auto* l = new QLabel(QString::fromUtf8(text), fraEdit);
        l->setGeometry(px(left), py(top), px(800), py(240));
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
    txtPullDays = new QLineEdit(fraEdit);
    txtPullDays->setObjectName(QStringLiteral("txtPullDays"));
    txtPullDays->setGeometry(px(1000), py(860), px(500), py(300));
    scrPullDays = new QScrollBar(Qt::Vertical, fraEdit);
    scrPullDays->setObjectName(QStringLiteral("scrPullDays"));
    scrPullDays->setGeometry(px(1500), py(860), px(240), py(300));
    scrPullDays->setRange(0, 999);
    scrPullDays->setValue(999);
    cboPack = new QComboBox(fraEdit);
    cboPack->setObjectName(QStringLiteral("cboPack"));
    cboPack->setGeometry(px(2800), py(860), px(1800), py(300));
    cboTani = new QComboBox(fraEdit);
    cboTani->setObjectName(QStringLiteral("cboTani"));
    cboTani->setGeometry(px(5200), py(860), px(1000), py(300));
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
        QString digits;
        for (QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
        if (digits != text) {
            txtPullDays->setText(digits);
            return;
        }
        const QSignalBlocker block(scrPullDays);
        scrPullDays->setValue(999 - int(platform::vb::Val(digits)));
    });
    connect(scrPullDays, &QScrollBar::valueChanged, this, [this](int value) {
        const QSignalBlocker block(txtPullDays);
        txtPullDays->setText(QString::number(999 - value));
    });
    connect(cboTani, qOverload<int>(&QComboBox::activated), this, &frmHimoku::cboTaniClick);
    connect(cboPack, qOverload<int>(&QComboBox::activated), this, &frmHimoku::cboPackClick);

    btnPrint = new QPushButton(this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    connect(btnPrint, &QPushButton::clicked, this, &frmHimoku::btnPrintClick);
    Btn0 = new QPushButton(this);
    Btn0->setObjectName(QStringLiteral("Btn_0"));
    connect(Btn0, &QPushButton::clicked, this, [this] {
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
        if (mHensyu == 0)
            hide();
        else
            close();
    });

    mnuEdit = new QMenu(QStringLiteral("編集"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    const std::array<const char*, 6> menuCaptions{"費目新規作成", "移動", "隠す（非表示）",
                                                  "並び替え",     "-",    "削除"};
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
    common::basApi::SubLimitText(txtTekiyou, 20);
    common::basApi::SubLimitText(txtYomi, 20);
    common::basApi::SubLimitText(txtPullDays, 3);
}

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
    if (opt < 0 || opt > 2) opt = 0;
    Opt[size_t(opt)]->setChecked(true);
    optClick(opt);
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("費目"), 5000, 4600, 0, 0,
                                          kakei().SuitouIniPath);
    DlgForms().Add(this);
}

void frmHimoku::fillPackCombo()
{
    cboPack->clear();
    cboPack->addItem(QString(20, QLatin1Char(' ')), 0);
    for (const PackRecord& r : basIOPack::FncPackList()) cboPack->addItem(r.PackNm, int(r.PackCd));
    cboPack->addItem(QStringLiteral("<<編集>>"), 0);
    cboPack->setCurrentIndex(-1);
}

void frmHimoku::reject()
{
    if (mHensyu == 0)
        hide();
    else
        close();
}

void frmHimoku::closeEvent(QCloseEvent* event)
{
    if (mLoaded && !mUnloaded) {
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("費目"), kakei().SuitouIniPath);
        unloadWindow();
    }
    event->accept();
}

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
    QString m = message;
    QString t = tani;
    CHimoku().Notify(objectName(), syori, m, type, c0, c1, c2, t, pack, pull);
}

// ---- display -----------------------------------------------------------------------------

void frmHimoku::SubModeDisp()
{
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
    fraEdit->setVisible(edit);
    lstHimokuNm->setVisible(edit);
    fra0->setVisible(edit);
    const int height = (edit ? 6100 : 4230);
    setFixedSize(px(7185), py(height));
    if (mSortFlg == 0) treTekiyou->resize(px(5800), treTekiyou->height());
    if (QListWidgetItem* item = lstHimokuNm->currentItem()) txtTekiyou->setText(item->text());
}

void frmHimoku::SubSortLayout(uint8_t value)
{
    if (value == mSortFlg) return;
    mSortFlg = value;
    const bool normal = value == 0;
    treTekiyou->resize(px(normal ? 5865 : 3525), treTekiyou->height());
    if (!normal && mNode) nodeClick(mNode, false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtTekiyou, txtYomi, txtPullDays, cboPack,
                                                      cboTani, scrPullDays}) {
        w->setEnabled(normal);
    }
    cmdEdit0->setEnabled(normal);
    cmdEdit0->setText(QStringLiteral("登録"));
    if (normal) lstHimokuNm->clear();
    fra0->raise();
    lstHimokuNm->raise();
    if (normal) treTekiyou->raise();
}

void frmHimoku::SubEditClear()
{
    cboTani->setCurrentIndex(cboTani->count() > 0 ? 0 : -1);
    cboPack->setCurrentIndex(cboPack->count() > 0 ? 0 : -1);
    mYomiSkipFlg = -1;
    txtTekiyou->clear();
    txtYomi->clear();
    txtPullDays->clear();
    scrPullDays->setValue(999);
    mYomiSkipFlg = 0;
}

void frmHimoku::SubEditBtn(bool enabled, int16_t kind)
{
    cmdEdit0->setEnabled(enabled);
    cmdEdit0->setText(kind == 1 ? QStringLiteral("置換") : QStringLiteral("登録"));
}

QString frmHimoku::keyOf(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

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

bool frmHimoku::FncNodeDisp(QTreeWidgetItem* node) const
{
    const int image = imageOf(node);
    return image >= 1 && image <= 3;
}

bool frmHimoku::isNewNode(const QTreeWidgetItem* node) const
{
    return keyOf(node).startsWith(QLatin1String("NEW"));
}

void frmHimoku::refreshIcon(QTreeWidgetItem* node)
{
    const int image = node->data(0, kImageRole).toInt();
    const int expanded = node->data(0, kExpandedRole).toInt();
    node->setIcon(0, nodeIcon(node->isExpanded() && expanded > 0 && image != 4 ? expanded : image));
}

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
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    setImages(node, image, expandedImage);
    return node;
}

void frmHimoku::selectNode(QTreeWidgetItem* node)
{
    if (!node) return;
    treTekiyou->setCurrentItem(node);
}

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
            for (int i = 0; i < node->childCount(); ++i) SubNodeImage(node->child(i), action);
            break;
        }
        default:
            break;
    }
}

void frmHimoku::setHideCaptions(QTreeWidgetItem* node)
{
    const QString caption = FncNodeDisp(node) || keyOf(node) == QLatin1String("a")
                                ? QStringLiteral("隠す")
                                : QStringLiteral("表示");
    cmdEditNew[1]->setText(caption);
    mnuEditItem[2]->setText(caption);
}

QString frmHimoku::pathLabel(QTreeWidgetItem* node) const
{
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
    mNode = nullptr;
    mIdouNode = nullptr;
    treTekiyou->clear();
    lstHimokuNm->clear();
    SubMakeTree(0, nullptr, 1);
    QTreeWidgetItem* root = treTekiyou->topLevelItem(0);
    if (root && root->childCount() > 0) root->setExpanded(true);
    if (cboTani->isVisible() && cboTani->count() > 0) cboTani->setCurrentIndex(0);
    fraEdit->setTitle("設定<" + Opt[size_t(index)]->text() + ">");
    const bool editable = index != 2;
    SubEditBtn(editable, 0);
    if (mDirectAddFlg == 0) {
        for (QPushButton* b : cmdEditNew) b->setEnabled(editable);
    }
}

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
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* sibling = parent->child(i);
        if (!FncNodeDisp(sibling)) continue;
        auto* entry = new QListWidgetItem(sibling->text(0), lstHimokuNm);
        entry->setData(Qt::UserRole, keyOf(sibling));
    }
    const QList<QListWidgetItem*> same = lstHimokuNm->findItems(node->text(0), Qt::MatchExactly);
    if (!same.isEmpty()) lstHimokuNm->setCurrentItem(same.first());
}

// ---- clicks ------------------------------------------------------------------------------

bool frmHimoku::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == treTekiyou->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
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
            if (mEditFlg == 1 && e->button() == Qt::RightButton && mMenuFlg == -1)
                mnuEdit->popup(e->globalPosition().toPoint());
            mMenuFlg = 0;
            mNodeClickFlg = 0;
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            QTreeWidgetItem* node = treTekiyou->currentItem();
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
    if (watched == txtTekiyou) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) mYomiSkipFlg = -1;
        } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::InputMethod) {
            if (event->type() == QEvent::InputMethod) mYomiSkipFlg = 0;
            if (event->type() == QEvent::KeyRelease) mYomiSkipFlg = 0;
        } else if (event->type() == QEvent::FocusIn) {
            QTreeWidgetItem* node = treTekiyou->currentItem();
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
    if (event->button() == Qt::RightButton && mEditFlg == 1) {
        mnuEdit->popup(event->globalPosition().toPoint());
        return;
    }
    QDialog::mousePressEvent(event);
}

void frmHimoku::SubHitTest(QTreeWidgetItem* node, const QPoint& pos)
{
    if (!node) return;
    // The picture sits at the start of the node's cell; everything left of its right edge
    // (indent and expander included) is the node's icon, the rest is its text.
    const QRect cell = treTekiyou->visualItemRect(node);
    const int iconRight = cell.left() + treTekiyou->iconSize().width() + 4;
    mIconHitFlg = pos.x() < iconRight ? 1 : 0;
}

void frmHimoku::nodeClick(QTreeWidgetItem* node, bool byUser)
{
    if (!node) return;
    if (byUser && mNodeClickFlg == 0) return;
    if (!byUser) {
        mIconHitFlg = 0;
    }
    if (mEditFlg == 1 && isNewNode(node)) {
        startLabelEdit(node);
        SubEditClear();
        return;
    }
    mMenuFlg = -1;
    if (mDirectAddFlg == 1) mIconHitFlg = 1;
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
        if (!HimokuMaster::FncGet(uint8_t(mHimokuType), codes[0], row)) return;
        mHimokuRec = row;
        broadcast(0, node->text(0), mHimokuType, codes[0], codes[1], codes[2], row.HmkTaniNm,
                  row.PackCd, row.PullDays);
        mNode = level == 2 ? node->parent() : node;
        hide();
        return;
    }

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
    if (!HimokuMaster::FncGet(uint8_t(mHimokuType), codes[0], row)) {
        cboTani->setCurrentIndex(-1);
        cboPack->setCurrentIndex(-1);
        txtTekiyou->setText(node->text(0));
        return;
    }
    mHimokuRec = row;
    mYomiSkipFlg = -1;
    txtYomi->setText(row.HmkYomi);
    txtPullDays->setText(QString::number(row.PullDays));
    cboTani->setCurrentIndex(-1);
    for (int i = 1; i < cboTani->count(); ++i) {
        if (cboTani->itemText(i).trimmed() == row.HmkTaniNm.trimmed()) {
            cboTani->setCurrentIndex(i);
            break;
        }
    }
    cboPack->setCurrentIndex(-1);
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
    rec.HmkNm = txtTekiyou->text().trimmed();
    rec.HmkYomi = txtYomi->text().trimmed();
    const QString tani =
        cboTani->currentIndex() >= 0 ? cboTani->currentText().trimmed() : QString();
    rec.HmkTaniNm = tani == QStringLiteral("<<編集>>") ? QString() : tani;
    rec.PackCd = cboPack->currentIndex() >= 0 ? int16_t(cboPack->currentData().toInt()) : 0;
    rec.PullDays = int16_t(platform::vb::Val(txtPullDays->text()));
}

void frmHimoku::txtTekiyouChanged(const QString& text)
{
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
    if (code == 0) return true;
    for (const auto& pair : kakei().FelicaHmkSeqCd) {
        if (pair.first == type && pair.second == code) return false;
    }
    return true;
}

bool frmHimoku::FncKyuyoNode(int16_t mode, const QString& key)
{
    if (mode != 0) return false;
    return key == QLatin1String("a01") || key == QLatin1String("a02") ||
           key.startsWith(QLatin1String("a01b")) || key.startsWith(QLatin1String("a02b"));
}

// ---- pending new nodes ---------------------------------------------------------------------

void frmHimoku::SubNewNodeDel(QTreeWidgetItem* keep)
{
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
    selectNode(node);
    common::basApi::SubImeMode(treTekiyou, 1);
    treTekiyou->editItem(node, 0);
}

// ---- registering and editing --------------------------------------------------------------

void frmHimoku::editNewClick(int16_t index)
{
    if (index != 3) SubSortLayout(0);
    if (index != 2) SubIdouEnd(mIdouImage);
    QTreeWidgetItem* selected = treTekiyou->currentItem();
    if (!selected) {
        selectNode(treTekiyou->topLevelItem(0));
        return;
    }
    if (keyOf(selected) == QLatin1String("a")) {
        if (index == 1 || index == 4) return;
    } else if (index != 4 && isNewNode(selected)) {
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
    if (level >= 2) {
        say(MastersMsg::kThreeLevels);
        return;
    }
    if (!FncFelicaHmkCheck(uint8_t(mHimokuType), codes[0])) {
        say(MastersMsg::kNoSubRegister);
        return;
    }
    selected->setExpanded(true);
    ++mNewNodeCnt;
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
    if (isNewNode(node)) removeNode(node, false);
}

void frmHimoku::labelEdited(QTreeWidgetItem* node, const QString& typed)
{
    const QString cut = common::basMoji::FncCutByte(typed, 20);
    const bool fresh = isNewNode(node);
    const QString name = cut.trimmed();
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
        const int32_t s = HimokuMaster::FncNewSeq(uint8_t(mHimokuType));
        if (s <= 0) {
            say(MastersMsg::kWriteFailed);
            startLabelEdit(node);
            return;
        }
        QString key;
        if (pl < 0)
            key = "a" + QString::number(mHimokuType) + QString::number(s);
        else
            key = keyOf(parent) + (pl == 0 ? "b" : "c") + QString::number(s);
        int16_t nk = 0;
        int16_t nl = 0;
        std::array<int32_t, 3> nc{};
        basHimoku::SubNodeKeyParse(key, nk, nc, nl);
        mNode = parent;
        node->setText(0, name);
        if (!FncHimokuAdd(uint8_t(mHimokuType), nl, nc)) {
            node->setText(0, MastersMsg::kNewItem);
            return;
        }
        node->setData(0, kKeyRole, key);
    } else {
        if ((codes[0] > 0 && !FncFelicaHmkCheck(uint8_t(kind), codes[0])) || kind == 2) return;
        if (!HimokuMaster::FncRename(uint8_t(kind), codes[0], level, name,
                                     txtYomi->text().trimmed())) {
            say(MastersMsg::kWriteFailed);
            return;
        }
        node->setText(0, name);
        broadcast(3, name, kind, codes[0], codes[1], codes[2], mHimokuRec.HmkTaniNm,
                  mHimokuRec.PackCd, mHimokuRec.PullDays);
    }
    SubEditBtn(true, 1);
    selectNode(node);
    mNode = node;
}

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
        treTekiyou->setFocus();
        selected =
            treTekiyou->currentItem() ? treTekiyou->currentItem() : treTekiyou->topLevelItem(0);
        selectNode(selected);
    }
    if (!selected) return;
    mNode = selected;
    bool ok = false;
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

void frmHimoku::SubHimokuDirectAdd(const QString& pHimokuNm)
{
    if (!mLoaded) loadWindow();
    mDirectAddFlg = 1;
    SubEditClear();
    txtTekiyou->setText(pHimokuNm);
    SubEditBtn(true, 0);
    QPalette pal = fraEdit->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xBE));
    fraEdit->setPalette(pal);
    lblMsg0->show();
    Btn0->setEnabled(false);
    for (QPushButton* b : cmdEditNew) b->setEnabled(false);
}

void frmHimoku::SubSetTreTekiyou(QTreeWidget* pTreTekiyou, int pOptIdx)
{
    if (!mLoaded) loadWindow();
    if (pOptIdx < 0 || pOptIdx > 2) return;
    if (pOptIdx != mHimokuType) optClick(pOptIdx);
    if (!pTreTekiyou) return;
    std::vector<QTreeWidgetItem*> theirs;
    QTreeWidgetItemIterator a(pTreTekiyou);
    while (*a) theirs.push_back(*a++);
    auto nodeAt = [this](size_t i) -> QTreeWidgetItem* {
        QTreeWidgetItemIterator it(treTekiyou);
        for (size_t k = 0; *it && k < i; ++k) ++it;
        return *it;
    };
    for (size_t i = 0; i < theirs.size(); ++i) {
        if (!theirs[i]->isExpanded()) continue;
        if (QTreeWidgetItem* mine = nodeAt(i)) mine->setExpanded(true);
    }
    QTreeWidgetItem* current = pTreTekiyou->currentItem();
    if (!current) {
        if (QTreeWidgetItem* second = nodeAt(1)) selectNode(second);
        return;
    }
    const QVariant wanted = current->data(0, kKeyRole);
    for (size_t i = 1; i < theirs.size(); ++i) {
        if (theirs[i]->data(0, kKeyRole) == wanted) {
            if (QTreeWidgetItem* mine = nodeAt(i)) selectNode(mine);
            return;
        }
    }
}

void frmHimoku::cboTaniClick(int index)
{
    if (index < cboTani->count() - 1) {
        TaniIdxPrev = index;
        return;
    }
    QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), this);
    if (!editor) return;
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

namespace {
int rowOfCode(QComboBox* combo, int code)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == code) return i;
    return -1;
}
void followList(QComboBox* combo, const QString& message, int code, int shoriNo, bool picks)
{
    switch (shoriNo) {
        case 0:
            if (picks) combo->setCurrentIndex(rowOfCode(combo, code));
            break;
        case 1: {
            const int row = rowOfCode(combo, code);
            if (row >= 0 && code != 0) combo->removeItem(row);
            break;
        }
        case 2:
            for (int i = 1; i < combo->count(); ++i) {
                if (combo->itemData(i).toInt() == 0) {
                    combo->setItemText(i, message);
                    combo->setItemData(i, code);
                    combo->addItem(QStringLiteral("<<編集>>"), 0);
                    break;
                }
            }
            break;
        case 3: {
            const int row = rowOfCode(combo, code);
            if (row >= 0) {
                combo->setItemText(row, message.trimmed());
                combo->setCurrentIndex(row);
            }
            break;
        }
        case 4:
            if (code != 0) {
                const int row = rowOfCode(combo, code);
                if (row >= 0) combo->setCurrentIndex(row);
            }
            break;
        default:
            break;
    }
}
}  // namespace

void frmHimoku::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    followList(cboTani, sMessage, Code, syorino, true);
}

void frmHimoku::PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo)
{
    followList(cboPack, pMessage, pPackCode, pShoriNo, false);
}

}  // namespace homeledger
