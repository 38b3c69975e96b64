#include "homeledger/entryaids/frmSuitouDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <map>
#include <set>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/SuitouCard.h"
#include "homeledger/entryaids/SuitouDialogOwner.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basModalShow = common::basModalShow;

namespace {
const QString kEdit = QStringLiteral("<<編集>>");
const QString kCardSection = QStringLiteral("カード式入力");
const QString kItemSection = QStringLiteral("費目･内訳");
const QString kYoubi = QStringLiteral("日月火水木金土");

QString dateText(int32_t ymd)
{
    return QStringLiteral("%1年%2月%3日")
        .arg(ymd / 10000)
        .arg(ymd / 100 % 100, 2, 10, QLatin1Char(' '))
        .arg(ymd % 100, 2, 10, QLatin1Char(' '));
}

int32_t toYmd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QDate fromYmd(int32_t v) { return QDate(v / 10000, v / 100 % 100, v % 100); }

// Whether the ledger window shows the column of that title (width not 0).
bool columnShown(int16_t suitouType, const QString& title)
{
    const auto& table = suitouType == 0 ? kakei().SuitouKoumoku : kakei().KouzaKoumoku;
    if (table.empty()) return true;  // no layout read: every field is offered
    for (const KoumokuType& k : table)
        if (k.Title == title) return k.Width != 0;
    return false;
}

void fillCombo(QComboBox* c, const std::vector<ListItemRec>& list, bool blankFirst)
{
    c->blockSignals(true);
    c->clear();
    if (blankFirst) c->addItem(QString(), 0);
    for (const ListItemRec& e : list) c->addItem(e.Name, int(e.Code));
    c->addItem(kEdit, -1);
    c->setCurrentIndex(-1);
    c->blockSignals(false);
}

template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
}  // namespace

frmSuitouDialog::frmSuitouDialog(QWidget* parent) : SuitouEntryDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("カード式入力"));

    auto* left = new QVBoxLayout;
    auto* types = new QHBoxLayout;
    const char* typeNames[] = {"収入", "支出", "口座入出金"};
    for (int i = 0; i < 3; ++i) {
        OptHimokuType[size_t(i)] = named(new QRadioButton(QString::fromUtf8(typeNames[i]), this),
                                         QStringLiteral("OptHimokuType_%1").arg(i));
        types->addWidget(OptHimokuType[size_t(i)]);
        connect(OptHimokuType[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            mHimokuType = int16_t(i);
            SubSetTreTekiyou();
        });
    }
    left->addLayout(types);
    treTekiyou = named(new QTreeWidget(this), QStringLiteral("treTekiyou"));
    treTekiyou->setHeaderHidden(true);
    left->addWidget(treTekiyou);
    auto* treeButtons = new QHBoxLayout;
    btnPrint = named(new QPushButton(QStringLiteral("費目一覧印刷"), this), "btnPrint");
    btnHensyu = named(new QPushButton(QStringLiteral("費目編集"), this), "btnHensyu");
    cmdCloseTree = named(new QPushButton(QStringLiteral("ツリー閉じる"), this), "cmdCloseTree");
    treeButtons->addWidget(btnPrint);
    treeButtons->addWidget(btnHensyu);
    treeButtons->addWidget(cmdCloseTree);
    left->addLayout(treeButtons);

    auto* right = new QGridLayout;
    int row = 0;
    auto label = [&](const char* text) {
        right->addWidget(new QLabel(QString::fromUtf8(text), this), row, 0);
    };
    auto* dateRow = new QHBoxLayout;
    cmdDate[0] = named(new QPushButton(QStringLiteral("<"), this), "cmdDate_0");
    cboDate = named(new QComboBox(this), "cboDate_0");
    cmdDate[1] = named(new QPushButton(QStringLiteral(">"), this), "cmdDate_1");
    lblYoubi = named(new QLabel(this), "lblYoubi");
    dateRow->addWidget(cmdDate[0]);
    dateRow->addWidget(cboDate);
    dateRow->addWidget(cmdDate[1]);
    dateRow->addWidget(lblYoubi);
    right->addLayout(dateRow, row++, 0, 1, 3);
    label("費　目");
    lblTekiyou = named(new QLabel(this), "lblTekiyou");
    right->addWidget(lblTekiyou, row++, 1, 1, 2);
    label("金　額");
    txtKingaku = named(new QLineEdit(this), "txtKingaku");
    txtKingaku->setAlignment(Qt::AlignRight);
    imgSotozei = named(new QPushButton(QStringLiteral("外税"), this), "imgSotozei");
    imgDentaku = named(new QPushButton(QStringLiteral("電卓"), this), "imgDentaku");
    right->addWidget(txtKingaku, row, 1);
    auto* amountButtons = new QHBoxLayout;
    amountButtons->addWidget(imgSotozei);
    amountButtons->addWidget(imgDentaku);
    right->addLayout(amountButtons, row++, 2);
    label("取　扱");
    auto* handling = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cboKouza[size_t(i)] = named(new QComboBox(this), QStringLiteral("cboKouza_%1").arg(i));
        handling->addWidget(cboKouza[size_t(i)]);
    }
    cboCredit = named(new QComboBox(this), "cboCredit");
    handling->addWidget(cboCredit);
    right->addLayout(handling, row++, 1, 1, 2);
    label("備　考");
    cboBikou = named(new QComboBox(this), "cboBikou");
    cboBikou->setEditable(true);
    cboBikou->setInsertPolicy(QComboBox::NoInsert);
    right->addWidget(cboBikou, row, 1);
    imgBikou = named(new QPushButton(QStringLiteral("登録"), this), "imgBikou");
    imgBikou->setAutoDefault(false);
    imgBikou->setEnabled(false);
    right->addWidget(imgBikou, row++, 2);
    label("消費期限");
    auto* pull = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        txtPullDate[size_t(i)] =
            named(new QLineEdit(this), QStringLiteral("txtPullDate_%1").arg(i));
        txtPullDate[size_t(i)]->setReadOnly(true);
        txtPullDate[size_t(i)]->setAlignment(Qt::AlignCenter);
        txtPullDate[size_t(i)]->installEventFilter(this);
        scrPullDate[size_t(i)] =
            named(new QScrollBar(Qt::Vertical, this), QStringLiteral("scrPullDate_%1").arg(i));
        scrPullDate[size_t(i)]->setRange(-999, 999);
        scrPullDate[size_t(i)]->installEventFilter(this);
        pull->addWidget(txtPullDate[size_t(i)]);
        pull->addWidget(scrPullDate[size_t(i)]);
        connect(scrPullDate[size_t(i)], &QScrollBar::valueChanged, this,
                [this, i](int v) { onPullScroll(i, v); });
    }
    imgKigen = named(new QPushButton(QStringLiteral("カレンダー"), this), "imgKigen");
    imgKigen->setAutoDefault(false);
    pull->addWidget(imgKigen);
    right->addLayout(pull, row++, 1, 1, 2);
    label("購入量");
    txtRyo = named(new QLineEdit(this), "txtRyo");
    txtRyo->setAlignment(Qt::AlignRight);
    right->addWidget(txtRyo, row++, 1);
    label("単　位");
    cboTani = named(new QComboBox(this), "cboTani");
    right->addWidget(cboTani, row++, 1, 1, 2);
    label("容器包装");
    cboPack = named(new QComboBox(this), "cboPack");
    right->addWidget(cboPack, row++, 1, 1, 2);
    label("容器数");
    txtPackNum = named(new QLineEdit(this), "txtPackNum");
    txtPackNum->setAlignment(Qt::AlignRight);
    right->addWidget(txtPackNum, row++, 1);
    auto* buttons = new QHBoxLayout;
    const char* editNames[] = {"入力", "続けて入力", "閉じる"};
    for (int i = 0; i < 3; ++i) {
        cmdEdit[size_t(i)] = named(new QPushButton(QString::fromUtf8(editNames[i]), this),
                                   QStringLiteral("cmdEdit_%1").arg(i));
        cmdEdit[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(cmdEdit[size_t(i)]);
        connect(cmdEdit[size_t(i)], &QPushButton::clicked, this, [this, i] { onEdit(i); });
    }
    right->addLayout(buttons, row++, 0, 1, 3);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);

    for (QLineEdit* box : {txtKingaku, txtRyo, txtPackNum}) box->installEventFilter(this);
    cboBikou->installEventFilter(this);
    common::basApi::SubLimitText(txtKingaku, 9);
    common::basApi::SubLimitText(txtRyo, 6);
    common::basApi::SubLimitText(txtPackNum, 6);
    // The remark column holds 60 bytes: the grid and quick input stop there too.
    common::basApi::SubLimitText(cboBikou, 60);

    connect(treTekiyou, &QTreeWidget::itemClicked, this, &frmSuitouDialog::onTreeClicked);
    connect(cmdCloseTree, &QPushButton::clicked, treTekiyou, &QTreeWidget::collapseAll);
    connect(imgSotozei, &QPushButton::clicked, this, &frmSuitouDialog::onSotozei);
    connect(cmdDate[0], &QPushButton::clicked, this, [this] { onDateStep(-1); });
    connect(cmdDate[1], &QPushButton::clicked, this, [this] { onDateStep(1); });
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        const int32_t next = cboDate->itemData(i).toInt();
        // A use-by date that came from the item moves with the entry date.
        if (mPullHandFlg == 0 && mSuitouRec.PullDate > 0 && mSuitouRec.SuitouDate > 0) {
            const qint64 moved = fromYmd(mSuitouRec.SuitouDate).daysTo(fromYmd(next));
            mSuitouRec.PullDate = toYmd(fromYmd(mSuitouRec.PullDate).addDays(moved));
            SubDispPullDate();
        }
        mSuitouRec.SuitouDate = next;
        lblYoubi->setText(kYoubi.mid(fromYmd(mSuitouRec.SuitouDate).dayOfWeek() % 7, 1));
    });
    connect(btnHensyu, &QPushButton::clicked, this, &frmSuitouDialog::onHensyu);
    connect(cboTani, &QComboBox::activated, this, &frmSuitouDialog::onTaniActivated);
    connect(imgDentaku, &QPushButton::clicked, this, &frmSuitouDialog::onDentaku);
    connect(imgKigen, &QPushButton::clicked, this, &frmSuitouDialog::onKigen);
    connect(btnPrint, &QPushButton::clicked, this, &frmSuitouDialog::onPrint);
    for (int i = 0; i < 3; ++i)
        connect(cboKouza[size_t(i)], &QComboBox::activated, this,
                [this, i](int index) { onKouzaActivated(i, index); });
    connect(cboCredit, &QComboBox::activated, this, &frmSuitouDialog::onCreditActivated);
    connect(cboPack, &QComboBox::activated, this, &frmSuitouDialog::onPackActivated);
    connect(cboBikou, &QComboBox::activated, this, &frmSuitouDialog::onBikouActivated);
    connect(cboBikou, &QComboBox::editTextChanged, this, &frmSuitouDialog::SubBikouButtonSet);
    connect(imgBikou, &QPushButton::clicked, this, &frmSuitouDialog::onBikouRegister);

    common::basUniChgAnsi::SubLoadFormPos(this, kCardSection, 3000, 4000, 0, 0,
                                          kakei().SuitouIniPath);
    const int16_t opt = kakei().SuitouIniPath.isEmpty()
                            ? 1
                            : common::basApi::FncGetIniInt(kItemSection, QStringLiteral("Opt"), 1,
                                                           kakei().SuitouIniPath);
    mHimokuType = (opt < 0 || opt > 2) ? 0 : opt;
    OptHimokuType[size_t(mHimokuType)]->setChecked(true);
    SubSetTreTekiyou();
}

frmSuitouDialog::~frmSuitouDialog()
{
    cTani().Remove(kFormName);
    cKouza().Remove(kFormName);
    CCREDIT().Remove(kFormName);
    CHimoku().Remove(kFormName);
    common::BaseNotify().Remove(kFormName);
}

void frmSuitouDialog::SetForm(QWidget* form) { m_owner = form; }

void frmSuitouDialog::SubSetSuitouRec(const SuitouRecord& row)
{
    basSuitouInput::SubSetSuitouRec(row);
}

SuitouRecord frmSuitouDialog::SubGetSuitouRec() const
{
    SuitouRecord r;
    basSuitouInput::SubGetSuitouRec(r);
    return r;
}

int32_t frmSuitouDialog::workDate() const
{
    if (ProSuitouType == 1)
        if (auto* o = dynamic_cast<SuitouDialogOwner*>(m_owner)) return o->KouzaWorkDate();
    return ProSuitouType == 1 ? kakei().KouzaWorkDate : kakei().WorkDate;
}

void frmSuitouDialog::SubSetTreTekiyou()
{
    treTekiyou->clear();
    auto* root = new QTreeWidgetItem(treTekiyou, QStringList{QStringLiteral("費目")});
    root->setData(0, Qt::UserRole, QStringLiteral("a"));
    std::map<int32_t, QTreeWidgetItem*> nodes;
    for (const HimokuRecord& h : SuitouCard::FncItems(uint8_t(mHimokuType))) {
        QTreeWidgetItem* parent = root;
        QString key;
        if (h.HmkLevel == 0) {
            key = QStringLiteral("a%1%2").arg(h.HmkType).arg(h.HmkSeqCd);
        } else {
            const auto it = nodes.find(h.HmkLevel == 1 ? h.HmkCd1 : h.HmkCd2);
            if (it == nodes.end()) continue;
            parent = it->second;
            key = parent->data(0, Qt::UserRole).toString() +
                  (h.HmkLevel == 1 ? QStringLiteral("b") : QStringLiteral("c")) +
                  QString::number(h.HmkSeqCd);
        }
        auto* node = new QTreeWidgetItem(parent, QStringList{h.HmkNm.trimmed()});
        node->setData(0, Qt::UserRole, key);
        node->setData(
            0, Qt::UserRole + 1,
            QVariantList{h.HmkSeqCd, h.HmkCd1, h.HmkCd2, h.HmkTaniNm, h.PackCd, h.PullDays});
        nodes[h.HmkSeqCd] = node;
    }
    root->setExpanded(true);
}

void frmSuitouDialog::onTreeClicked(QTreeWidgetItem* item)
{
    if (!item) return;
    const QVariantList v = item->data(0, Qt::UserRole + 1).toList();
    if (v.size() < 6) return;
    SubSetHimoku(item->text(0), uint8_t(mHimokuType), v[0].toInt(), v[1].toInt(), v[2].toInt(),
                 v[3].toString(), int16_t(v[4].toInt()), int16_t(v[5].toInt()));
}

void frmSuitouDialog::SubSetCombos()
{
    int32_t n = 0, m = 0;
    basSuitouInput::SubGetKouzaList(mKouzaList0, n, mKouzaList1, m);
    basSuitouInput::SubGetCreditList(mCreditList, n);
    basSuitouInput::SubGetTaniList(mTaniList, n);
    basSuitouInput::SubGetPackList(mPackList, n);
    basSuitouInput::SubGetBikouList(mBikouList, n);
    fillCombo(cboKouza[0], mKouzaList0, false);
    fillCombo(cboKouza[1], mKouzaList1, false);
    std::vector<ListItemRec> all = mKouzaList0;
    all.insert(all.end(), mKouzaList1.begin(), mKouzaList1.end());
    fillCombo(cboKouza[2], all, false);
    fillCombo(cboCredit, mCreditList, false);
    cboCredit->insertItem(0, QStringLiteral("現金"), 0);
    cboCredit->setCurrentIndex(0);
    fillCombo(cboBikou, mBikouList, false);
    fillCombo(cboTani, mTaniList, true);
    fillCombo(cboPack, mPackList, true);
}

void frmSuitouDialog::SubClearInput()
{
    lblTekiyou->clear();
    txtKingaku->clear();
    cboCredit->setCurrentIndex(0);
    for (QComboBox* c : cboKouza) c->setCurrentIndex(-1);
    for (QScrollBar* b : scrPullDate) {
        const QSignalBlocker block(b);
        b->setValue(0);
    }
    mScrPullDate = {0, 0};
    mPullHandFlg = 0;
    txtPullDate[0]->setText(QStringLiteral("    年  月"));
    txtPullDate[1]->setText(QStringLiteral("  日"));
    txtRyo->clear();
    cboTani->setCurrentIndex(-1);
    cboPack->setCurrentIndex(-1);
    txtPackNum->clear();
    cboBikou->setCurrentIndex(-1);
    cboBikou->setEditText(QString());
    SubShowKind(ProSuitouType == 0 ? 2 : 0);
}

void frmSuitouDialog::SubDispSuitou()
{
    SubSetCombos();
    SubClearInput();
    mFurikaeKouzaCode1 = mFurikaeKouzaCode2 = 0;
    mFurikaeKouzaName1.clear();
    mFurikaeKouzaName2.clear();
    basSuitouInput::SubGetSuitouRec(mSuitouRec);
    mUwagakiFlg = mSuitouRec.HmkSeqCd != 0 ? 1 : 0;
    cmdEdit[0]->setText(mUwagakiFlg ? QStringLiteral("上書き保存") : QStringLiteral("入力"));
    cmdEdit[1]->setEnabled(!mUwagakiFlg);
    SubSetLayout();
    SubDispSuitouRec();
    if (ProBankCode > 0) {
        SubSelectKouza(ProBankCode, 0);
        for (QComboBox* c : cboKouza) c->setEnabled(false);
    }
    basModalShow::SubSetModalFlg(1);
    (mUwagakiFlg ? cmdEdit[0] : cmdEdit[1])->setFocus();
}

void frmSuitouDialog::SubSetLayout()
{
    const int16_t t = ProSuitouType;
    if (t != 0 && t != 1) return;
    lblTekiyou->setEnabled(columnShown(t, QStringLiteral("費目")));
    const bool amount =
        columnShown(t, QStringLiteral("収入")) && columnShown(t, QStringLiteral("支出"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtKingaku, imgSotozei, imgDentaku})
        w->setEnabled(amount);
    const bool bank =
        columnShown(t, t == 0 ? QStringLiteral("ｸﾚｼﾞｯﾄ･口座") : QStringLiteral("口座"));
    for (QComboBox* c : cboKouza) c->setEnabled(bank);
    cboCredit->setEnabled(bank);
    cboBikou->setEnabled(columnShown(t, QStringLiteral("備考")));
    txtRyo->setEnabled(columnShown(t, QStringLiteral("購入量")));
    cboTani->setEnabled(columnShown(t, QStringLiteral("単位")));
    cboPack->setEnabled(columnShown(t, QStringLiteral("容器包装")));
    txtPackNum->setEnabled(columnShown(t, QStringLiteral("容器数")));
}

void frmSuitouDialog::SubShowKind(int16_t kind)
{
    if (kind < 0) return;
    for (int i = 0; i < 3; ++i) cboKouza[size_t(i)]->setVisible(kind == i || (kind == 4 && i == 2));
    cboCredit->setVisible(kind == 2 || kind == 3);
    if (kind == 3) cboCredit->setCurrentIndex(0);
    if (kind == 2 || kind == 3) cboCredit->setEnabled(kind == 2);
}

void frmSuitouDialog::SubSelectKouza(int16_t code, int16_t mode)
{
    auto pos = [code](const std::vector<ListItemRec>& l) {
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Code == code) return int(i);
        return -1;
    };
    const int i0 = pos(mKouzaList0), i1 = pos(mKouzaList1);
    if (mode == 0) {
        if (i0 < 0 && i1 < 0) return;
        const int which = i0 >= 0 ? 0 : 1;
        cboKouza[size_t(which)]->setCurrentIndex(i0 >= 0 ? i0 : i1);
        for (int i = 0; i < 3; ++i) cboKouza[size_t(i)]->setVisible(i == which);
        cboCredit->setVisible(false);
        return;
    }
    for (int i = 0; i < 3; ++i) cboKouza[size_t(i)]->setVisible(i == 2);
    cboCredit->setVisible(false);
    if (i0 >= 0)
        cboKouza[2]->setCurrentIndex(i0);
    else if (i1 >= 0)
        cboKouza[2]->setCurrentIndex(int(mKouzaList0.size()) + i1);
}

void frmSuitouDialog::SubDispSuitouRec()
{
    cboDate->blockSignals(true);
    cboDate->clear();
    const QDate from = fromYmd(ProFrDate), to = fromYmd(ProToDate);
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1))
        cboDate->addItem(dateText(toYmd(d)), toYmd(d));
    cboDate->blockSignals(false);
    cmdDate[0]->setEnabled(ProFrDate != ProToDate);
    cmdDate[1]->setEnabled(ProFrDate != ProToDate);
    const int32_t shown = (mSuitouRec.SuitouDate >= ProFrDate && mSuitouRec.SuitouDate <= ProToDate)
                              ? mSuitouRec.SuitouDate
                              : workDate();
    const int i = cboDate->findData(shown);
    cboDate->setCurrentIndex(i >= 0 ? i : 0);
    lblTekiyou->setText(mSuitouRec.DispHmkNm);
    if (mSuitouRec.Price != 0)
        txtKingaku->setText(basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.Price), 0));
    const int16_t kind =
        SuitouCard::FncKouzaKind(ProSuitouType, mSuitouRec,
                                 basHimoku::FncGetHmkCd1(mSuitouRec.HmkType, mSuitouRec.HmkSeqCd));
    if (kind == 0 || kind == 1) {
        SubShowKind(kind);
        SubSelectKouza(mSuitouRec.KouzaCd, 0);
    } else if (kind == 2 || kind == 3) {
        SubShowKind(kind);
        const int c = cboCredit->findData(int(mSuitouRec.CreditCd));
        if (kind == 2 && c >= 0) cboCredit->setCurrentIndex(c);
    } else if (kind == 4) {
        SubSelectKouza(mSuitouRec.KouzaCd, 1);
        auto* owner = dynamic_cast<SuitouDialogOwner*>(m_owner);
        const int16_t other = owner ? owner->ProGetFurikaeKouza() : 0;
        if (mSuitouRec.HmkType == 2 && (mSuitouRec.HmkSeqCd == 5 || mSuitouRec.HmkSeqCd == 6)) {
            const bool out = mSuitouRec.HmkSeqCd == 5;
            mFurikaeKouzaCode1 = out ? mSuitouRec.KouzaCd : other;
            mFurikaeKouzaCode2 = out ? other : mSuitouRec.KouzaCd;
            mFurikaeKouzaName1 =
                mFurikaeKouzaCode1 ? kakeibo::FncGetKouzaNm(mFurikaeKouzaCode1, 0) : QString();
            mFurikaeKouzaName2 =
                mFurikaeKouzaCode2 ? kakeibo::FncGetKouzaNm(mFurikaeKouzaCode2, 0) : QString();
        }
    }
    cboBikou->setEditText(mSuitouRec.SMemo);
    SubDispPullDate();
    if (mSuitouRec.HmkBunryo > 0)
        txtRyo->setText(basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.HmkBunryo), 0));
    if (!mSuitouRec.HmkTaniNm.isEmpty())
        cboTani->setCurrentIndex(cboTani->findText(mSuitouRec.HmkTaniNm, Qt::MatchExactly));
    if (mSuitouRec.PackCd != 0) cboPack->setCurrentIndex(cboPack->findData(int(mSuitouRec.PackCd)));
    if (mSuitouRec.PackBunryo >= 1)
        txtPackNum->setText(
            basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.PackBunryo), 0));
}

void frmSuitouDialog::SubDispPullDate()
{
    const int32_t p = mSuitouRec.PullDate;
    if (p == -1) {
        txtPullDate[0]->setText(QStringLiteral("    年  月"));
        txtPullDate[1]->setText(QStringLiteral("  日"));
    } else if (p > 0) {
        txtPullDate[0]->setText(
            QStringLiteral("%1年%2月").arg(p / 10000).arg(p / 100 % 100, 2, 10, QLatin1Char(' ')));
        txtPullDate[1]->setText(QStringLiteral("%1日").arg(p % 100, 2, 10, QLatin1Char(' ')));
    }
}

void frmSuitouDialog::onPullScroll(int index, int value)
{
    const int previous = mScrPullDate[size_t(index)];
    if (value == previous) return;
    const int32_t p = mSuitouRec.PullDate;
    if (p > 0) {
        const bool back = value > previous;
        QDate d = fromYmd(p);
        if (back && d.year() == 1990 && d.month() == 1 && (index == 0 || d.day() == 1)) {
            homeledger::FncMsgBox(QStringLiteral("1990年より前は指定できません。"));
            const QSignalBlocker block(scrPullDate[size_t(index)]);
            scrPullDate[size_t(index)]->setValue(previous);
            return;
        }
        if (index == 0) {
            const QDate first = QDate(d.year(), d.month(), 1).addMonths(back ? -1 : 1);
            d = QDate(first.year(), first.month(),
                      common::basUniChgAnsi::FncDayLimit(int16_t(first.year()),
                                                         int16_t(first.month()), int16_t(p % 100)));
        } else {
            d = d.addDays(back ? -1 : 1);
        }
        mSuitouRec.PullDate = toYmd(d);
    } else {
        for (QScrollBar* b : scrPullDate) {
            const QSignalBlocker block(b);
            b->setValue(0);
        }
        mScrPullDate = {0, 0};
        mSuitouRec.PullDate = mSuitouRec.SuitouDate;
    }
    mPullHandFlg = -1;
    SubDispPullDate();
    mScrPullDate[size_t(index)] = scrPullDate[size_t(index)]->value();
}

void frmSuitouDialog::SubPullDateClear()
{
    if (mSuitouRec.PullDate == 0 || mSuitouRec.PullDate == -1) return;
    mSuitouRec.PullDate = -1;
    mSuitouRec.PullChkFlg = 0;
    mPullHandFlg = 0;
    SubDispPullDate();
}

bool frmSuitouDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The remark is typed in Japanese.
    if (watched == cboBikou && event->type() == QEvent::FocusIn)
        common::basApi::SubImeMode(cboBikou, -1);
    if (watched == txtKingaku || watched == txtRyo || watched == txtPackNum) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
            // A card payment's amount is entered in the card statement, never here.
            if (box == txtKingaku && FncCardPayment() &&
                !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
                homeledger::FncMsgBox(FncCardPaymentMessage());
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            common::basApi::SubImeMode(box, 0);
            bool ok = true;
            const int32_t v = SuitouCard::FncNumber(box->text(), ok);
            if (ok && v > 0) box->setText(QString::number(v));
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            SubNumberLeave(box);
        }
        return SuitouEntryDialog::eventFilter(watched, event);
    }
    const bool box = watched == txtPullDate[0] || watched == txtPullDate[1];
    const bool arrow = watched == scrPullDate[0] || watched == scrPullDate[1];
    if ((box || arrow) && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            if (arrow && mSuitouRec.PullDate != 0 && mSuitouRec.PullDate != -1)
                for (QScrollBar* b : scrPullDate) {
                    const QSignalBlocker block(b);
                    b->setValue(0);
                }
            if (arrow) mScrPullDate = {0, 0};
            SubPullDateClear();
        }
        return true;  // the arrows move only with the mouse; the boxes take no typing
    }
    if (box && event->type() == QEvent::MouseButtonPress &&
        (mSuitouRec.PullDate == 0 || mSuitouRec.PullDate == -1)) {
        scrPullDate[0]->setValue(1);
    }
    return SuitouEntryDialog::eventFilter(watched, event);
}

bool frmSuitouDialog::SubSetHimoku(const QString& name, uint8_t hmkType, int32_t hmkSeqCd,
                                   int32_t hmkCd1, int32_t hmkCd2, const QString& taniNm,
                                   int16_t packCd, int16_t pullDays)
{
    int16_t bankType = -1;
    QString bankName;
    if (ProBankCode > 0) {
        for (const KouzaListRec& k : kakei().KouzaTbl)
            if (k.BankCd == ProBankCode) bankType = int16_t(k.BankType);
        bankName = kakeibo::FncGetKouzaNm(ProBankCode, 0);
    }
    const SuitouCard::Refusal no =
        SuitouCard::FncItemRefusal(ProSuitouType, mUwagakiFlg == 1, mSuitouRec, hmkType, hmkSeqCd,
                                   hmkCd1, hmkCd2, ProBankCode, bankType, bankName);
    if (!no.message.isEmpty()) {
        homeledger::FncMsgBox(no.message);
        return false;
    }
    if (ProSuitouType == 1 && hmkType == 2 && hmkCd1 == 7) {
        auto* owner = dynamic_cast<SuitouDialogOwner*>(m_owner);
        if (!owner) return false;
        int32_t c0 = hmkSeqCd, c1 = hmkCd1, c2 = hmkCd2, hiki = 0;
        int16_t credit = 0, kouza = 0;
        if (owner->FncCreditChk(c0, c1, c2, name.trimmed(), credit, kouza, hiki)) return false;
        if (ProBankCode > 0 && kouza != ProBankCode) {
            homeledger::FncMsgBox(QStringLiteral("「") + name.trimmed() +
                                  QStringLiteral("」の引落口座ではありません。"));
            return false;
        }
        mSuitouRec.CreditCd = credit;
        mSuitouRec.KouzaCd = kouza;
        mSuitouRec.DispKouzaNm = kakeibo::FncGetKouzaNm(kouza, 0);
        if (hiki > 0) {
            mSuitouRec.SuitouDate = hiki;
            const int i = cboDate->findData(hiki);
            if (i >= 0) cboDate->setCurrentIndex(i);
        }
        txtKingaku->clear();
        SubSelectKouza(kouza, 0);
    } else if (ProSuitouType == 0) {
        if (mSuitouRec.CreditCd > 0) {
            mSuitouRec.CreditCd = 0;
            for (QComboBox* c : cboKouza) c->setCurrentIndex(-1);
        } else if (mSuitouRec.KouzaCd > 0) {
            mSuitouRec.KouzaCd = 0;
        }
    }
    lblTekiyou->setText(name);
    mSuitouRec.DispHmkNm = name.left(20);
    mSuitouRec.HmkType = hmkType;
    mSuitouRec.HmkSeqCd = hmkSeqCd;
    if (!(ProSuitouType == 1 && hmkType == 2 && hmkCd1 == 7)) {
        const int16_t kind = SuitouCard::FncKouzaKind(ProSuitouType, mSuitouRec, hmkCd1);
        if (ProSuitouType == 0 || ProBankCode == 0) {
            SubShowKind(kind);
            if (ProSuitouType == 1)
                for (QComboBox* c : cboKouza) c->setEnabled(true);
        }
    }
    mSuitouRec.PullDate = SuitouCard::FncPullDate(mSuitouRec.SuitouDate, pullDays);
    mPullHandFlg = 0;
    if (mSuitouRec.PullDate == 0) {
        txtPullDate[0]->setText(QStringLiteral("    年  月"));
        txtPullDate[1]->setText(QStringLiteral("  日"));
    }
    SubDispPullDate();
    const QString unit = taniNm.trimmed();
    if (!unit.isEmpty()) {
        const int u = cboTani->findText(unit, Qt::MatchExactly);
        if (u > 0 && u < cboTani->count() - 1) {
            cboTani->setCurrentIndex(u);
            mSuitouRec.HmkTaniNm = unit.left(10);
        }
    }
    if (packCd != 0) {
        for (const ListItemRec& p : mPackList)
            if (p.Code == packCd) {
                mSuitouRec.PackCd = packCd;
                mSuitouRec.DispPackNm = p.Name;
                cboPack->setCurrentIndex(cboPack->findData(int(packCd)));
                mSuitouRec.PackBunryo = 1;
                txtPackNum->setText(QStringLiteral("1"));
            }
    }
    return true;
}

QComboBox* frmSuitouDialog::visibleKouza() const
{
    for (QComboBox* c : cboKouza)
        if (!c->isHidden()) return c;
    return nullptr;
}

bool frmSuitouDialog::FncCollect()
{
    bool ok = true;
    const QString amount = txtKingaku->text().trimmed();
    mSuitouRec.Price = amount.isEmpty() ? 0 : SuitouCard::FncNumber(amount, ok);
    if (!ok) {
        homeledger::FncMsgBox(QStringLiteral("金額を正しく入力してください。"));
        return false;
    }
    const QString ryo = txtRyo->text().trimmed();
    mSuitouRec.HmkBunryo = ryo.isEmpty() ? 0 : SuitouCard::FncNumber(ryo, ok);
    const QString packs = txtPackNum->text().trimmed();
    const int32_t packNum = packs.isEmpty() ? 0 : SuitouCard::FncNumber(packs, ok);
    if (!ok) {
        homeledger::FncMsgBox(QStringLiteral("購入量・容器数を正しく入力してください。"));
        return false;
    }
    mSuitouRec.PackBunryo = packNum;
    if (!cboCredit->isHidden()) {
        const int c = cboCredit->currentIndex();
        const int code = c >= 0 ? cboCredit->itemData(c).toInt() : 0;
        mSuitouRec.CreditCd = int16_t(std::max(code, 0));
        mSuitouRec.DispKouzaNm = code > 0 ? cboCredit->currentText() : QString();
        if (ProSuitouType == 0) mSuitouRec.KouzaCd = 0;
    } else if (QComboBox* k = visibleKouza()) {
        const int code = k->currentIndex() >= 0 ? k->currentData().toInt() : 0;
        if (code > 0) {
            mSuitouRec.KouzaCd = int16_t(code);
            mSuitouRec.DispKouzaNm = k->currentText();
        }
    }
    const int t = cboTani->currentIndex();
    mSuitouRec.HmkTaniNm =
        (t > 0 && t < cboTani->count() - 1) ? cboTani->itemText(t).left(10) : QString();
    const int p = cboPack->currentIndex();
    const int packCode = (p > 0 && p < cboPack->count() - 1) ? cboPack->itemData(p).toInt() : 0;
    mSuitouRec.PackCd = int16_t(packCode);
    mSuitouRec.DispPackNm = packCode ? cboPack->itemText(p) : QString();
    const QString memo = cboBikou->currentText() == kEdit ? QString() : cboBikou->currentText();
    mSuitouRec.SMemo = memo;
    return true;
}

bool frmSuitouDialog::FncInputCheck()
{
    if (mSuitouRec.HmkSeqCd != 0) return true;
    homeledger::FncMsgBox(QStringLiteral("費目を入力してください。"));
    return false;
}

bool frmSuitouDialog::FncInputCheck2()
{
    const bool empty = lblTekiyou->text().isEmpty() && txtKingaku->text().isEmpty() &&
                       cboBikou->currentText().isEmpty() && txtRyo->text().isEmpty() &&
                       cboTani->currentText().isEmpty() && cboPack->currentText().isEmpty() &&
                       txtPackNum->text().isEmpty() && mSuitouRec.KouzaCd == 0 &&
                       mSuitouRec.CreditCd == 0 && mSuitouRec.PullDate == 0;
    if (empty) return false;
    return homeledger::FncMsgBox(QStringLiteral("編集中のデータがあります。画面を閉じますか？"),
                                 common::basModalShow::vbYesNo) != common::basModalShow::vbYes;
}

void frmSuitouDialog::onEdit(int index)
{
    if (index == 2) {
        if (FncInputCheck2()) return;
        SubHideSteps();
        return;
    }
    if (!FncInputCheck() || !FncCollect()) return;
    basSuitouInput::SubSetSuitouRec(mSuitouRec);
    Q_EMIT SuitouInput(int16_t(index == 0 ? 1 : 2), mFurikaeKouzaName1, mFurikaeKouzaName2,
                       mFurikaeKouzaCode1, mFurikaeKouzaCode2);
    if (index == 0) {
        SubHideSteps();
        return;
    }
    SubClearInput();
    SuitouCard::SubClearSuitouRec(mSuitouRec);
    mFurikaeKouzaCode1 = mFurikaeKouzaCode2 = 0;
    mFurikaeKouzaName1.clear();
    mFurikaeKouzaName2.clear();
}

void frmSuitouDialog::SubHideSteps()
{
    hide();
    Q_EMIT HideForm();
    basModalShow::SubSetModalFlg(0);
    DlgForms().AllClose(kFormName);
}

void frmSuitouDialog::closeEvent(QCloseEvent* event)
{
    if (FncInputCheck2()) {
        event->ignore();
        return;
    }
    common::basUniChgAnsi::SubSaveFormPos(this, kCardSection, kakei().SuitouIniPath);
    if (!kakei().SuitouIniPath.isEmpty())
        common::basApi::SubWriteIni(kItemSection, QStringLiteral("Opt"),
                                    QString::number(mHimokuType), kakei().SuitouIniPath);
    Q_EMIT HideForm();
    basModalShow::SubSetModalFlg(0);
    DlgForms().AllClose(kFormName);
    Q_EMIT UloadForm(mBikouEditFlg, mKouzaEditFlg, mCreditEditFlg, mPackEditFlg, mTaniEditFlg);
    mBikouEditFlg = mKouzaEditFlg = mCreditEditFlg = mPackEditFlg = mTaniEditFlg = 0;
    event->accept();
}

void frmSuitouDialog::onSotozei()
{
    bool ok = true;
    const QString t = txtKingaku->text().trimmed();
    const int32_t v = t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok);
    if (!ok || v == 0) return;
    txtKingaku->setText(QString::number(SuitouCard::FncSotozei(v)));
}

void frmSuitouDialog::onDateStep(int step)
{
    const int i = cboDate->currentIndex() + step;
    if (i >= 0 && i < cboDate->count()) cboDate->setCurrentIndex(i);
}

void frmSuitouDialog::onHensyu()
{
    if (!kakei().SuitouIniPath.isEmpty()) {
        common::basApi::SubWriteIni(kItemSection, QStringLiteral("Opt"),
                                    QString::number(mHimokuType), kakei().SuitouIniPath);
        common::basApi::SubWriteIni(kItemSection, QStringLiteral("InOpt"), QStringLiteral("0"),
                                    kakei().SuitouIniPath);
    }
    if (!EvtFrmHimoku) {
        EvtFrmHimoku = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
        if (!EvtFrmHimoku) return;
        EvtFrmHimoku->setAttribute(Qt::WA_DeleteOnClose);
        // The editor's closing news rebuild the tree; its end gives the card back.
        connect(EvtFrmHimoku, &QObject::destroyed, this, [this] {
            setEnabled(true);
            CHimoku().Remove(kFormName);
        });
    }
    // The item news of the editor reach the card (and its ledger window) while it is open.
    CHimoku().Remove(kFormName);
    CHimoku().Add(this);
    if (auto* items = dynamic_cast<HimokuSubscriber*>(m_owner)) CHimoku().Add(items);
    EvtFrmHimoku->setProperty("hensyu", 1);
    EvtFrmHimoku->setProperty("ProDialogMode", 1);
    EvtFrmHimoku->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    // The unit and packaging editors opened from the item editor tell the card too.
    QMetaObject::invokeMethod(EvtFrmHimoku, "SetFormTaniRet", Q_ARG(QWidget*, this));
    QMetaObject::invokeMethod(EvtFrmHimoku, "SetFormPackRet", Q_ARG(QWidget*, this));
    // The editor opens on the card's item type with the card's nodes open.
    QMetaObject::invokeMethod(EvtFrmHimoku, "SubSetTreTekiyou", Q_ARG(QTreeWidget*, treTekiyou),
                              Q_ARG(int, int(mHimokuType)));
    if (auto* mode = EvtFrmHimoku->findChild<QWidget*>(QStringLiteral("Btn_0")))
        mode->setEnabled(false);
    EvtFrmHimoku->show();
    SubWaitFor(EvtFrmHimoku);
}

void frmSuitouDialog::TekiyouNotify(int16_t& pSyori, QString& pMessage, int16_t& pTekiyouFlg,
                                    int32_t& pCode0, int32_t& pCode1, int32_t& pCode2,
                                    QString& pTani, int16_t& pPackCode, int16_t& pPullDays)
{
    Q_UNUSED(pMessage);
    Q_UNUSED(pCode0);
    Q_UNUSED(pCode1);
    Q_UNUSED(pCode2);
    Q_UNUSED(pTani);
    Q_UNUSED(pPackCode);
    Q_UNUSED(pPullDays);
    switch (pSyori) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 8:
        case 9:
            mHimokuChgFlg = 1;
            break;
        case 4: {
            setEnabled(true);
            // The editor's tree as it closes: its type, open nodes and selection.
            std::set<QString> open;
            QString selected;
            if (EvtFrmHimoku)
                if (auto* theirs =
                        EvtFrmHimoku->findChild<QTreeWidget*>(QStringLiteral("treTekiyou"))) {
                    for (QTreeWidgetItemIterator it(theirs); *it; ++it)
                        if ((*it)->isExpanded())
                            open.insert((*it)->data(0, Qt::UserRole).toString());
                    if (theirs->currentItem())
                        selected = theirs->currentItem()->data(0, Qt::UserRole).toString();
                }
            if ((pTekiyouFlg >= 0 && pTekiyouFlg <= 2 && pTekiyouFlg != mHimokuType) ||
                mHimokuChgFlg == 1) {
                if (pTekiyouFlg >= 0 && pTekiyouFlg <= 2) mHimokuType = pTekiyouFlg;
                OptHimokuType[size_t(mHimokuType)]->setChecked(true);
                SubSetTreTekiyou();
            }
            for (QTreeWidgetItemIterator it(treTekiyou); *it; ++it) {
                const QString key = (*it)->data(0, Qt::UserRole).toString();
                if (open.count(key) && (*it)->childCount() > 0) (*it)->setExpanded(true);
                if (!selected.isEmpty() && key == selected) treTekiyou->setCurrentItem(*it);
            }
            mHimokuChgFlg = 0;
            QMetaObject::invokeMethod(
                this, [] { CHimoku().Remove(kFormName); }, Qt::QueuedConnection);
            break;
        }
        default:
            break;
    }
}

void frmSuitouDialog::onTaniActivated(int index)
{
    if (index != cboTani->count() - 1) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), this);
    if (!w) return;
    cTani().Add(this);
    w->setProperty("hensyu", 1);
    if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btn1"))) b->setEnabled(false);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    SubWaitFor(w);
}

void frmSuitouDialog::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(Code);
    const QString kept = cboTani->currentText();
    if (syorino >= 1 && syorino <= 3) {
        basSuitouInput::SubLoadTaniList();
        int32_t n = 0;
        basSuitouInput::SubGetTaniList(mTaniList, n);
        fillCombo(cboTani, mTaniList, true);
        mTaniEditFlg = 1;
    }
    // News from a unit editor the item editor opened: the card keeps its unit and keeps
    // waiting for the item editor.
    if (EvtFrmHimoku) {
        cboTani->setCurrentIndex(kept.isEmpty() ? -1 : cboTani->findText(kept, Qt::MatchExactly));
        return;
    }
    if (syorino == 2 || syorino == 3 || (syorino == 4 && !sMessage.isEmpty()))
        cboTani->setCurrentIndex(cboTani->findText(sMessage, Qt::MatchExactly));
    else if (syorino == 4 && cboTani->currentIndex() == cboTani->count() - 1)
        cboTani->setCurrentIndex(-1);
    if (syorino == 4) {
        cTani().Remove(kFormName);
        setEnabled(true);
    }
}

void frmSuitouDialog::SubWaitFor(QWidget* window)
{
    setEnabled(false);
    // Disabling the card disables the windows it owns; the one it waits for stays usable.
    window->setEnabled(true);
}

bool frmSuitouDialog::FncCardPayment() const
{
    return mSuitouRec.HmkType == 2 && mSuitouRec.HmkSeqCd != 0 &&
           basHimoku::FncGetHmkCd1(2, mSuitouRec.HmkSeqCd) == 7;
}

QString frmSuitouDialog::FncCardPaymentMessage() const
{
    return QStringLiteral(
               "クレジットカード支払いの金額は[クレジット支払い明細]ウィンドウで入力を"
               "おこないます。") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("カード式入力ウィンドウで[ＯＫ]をクリック後、[口座・通帳]で「") +
           lblTekiyou->text().trimmed() + QStringLiteral("」の支出欄をクリックしてください。");
}

// --- Calculator --------------------------------------------------------------------------------

void frmSuitouDialog::onDentaku()
{
    if (FncCardPayment()) {
        homeledger::FncMsgBox(FncCardPaymentMessage());
        return;
    }
    if (!m_numpad) {
        QWidget* owner = MainForm() ? static_cast<QWidget*>(MainForm().data()) : this;
        m_numpad = common::WindowRegistry::Create(QStringLiteral("frmNumpad"), owner);
        if (!m_numpad) return;
        m_numpad->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The answers come to the card alone.
    common::BaseNotify().Remove(kFormName);
    common::BaseNotify().Add(this);
    bool ok = true;
    const QString t = txtKingaku->text().trimmed();
    const int32_t value = t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok);
    m_numpad->setProperty("ProDispFlag", 1);
    m_numpad->setProperty("atai", QString::number(ok ? value : 0));
    m_numpad->setProperty("TextLen", 10);
    // Beside the card, kept on the screen.
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    int left = frameGeometry().right() + 1;
    if (left + m_numpad->frameGeometry().width() >= screen.right())
        left = screen.right() - m_numpad->frameGeometry().width();
    int top = frameGeometry().top();
    if (top + m_numpad->frameGeometry().height() >= screen.bottom())
        top = screen.bottom() - m_numpad->frameGeometry().height();
    m_numpad->move(left, top);
    m_numpad->show();
    m_numpad->raise();
}

void frmSuitouDialog::CalcNotify(QString& sMessage)
{
    if (FncCardPayment()) {
        homeledger::FncMsgBox(FncCardPaymentMessage());
        return;
    }
    QString digits = sMessage.trimmed();
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // An answer the amount cannot hold is never stored as another amount.
    if (!ok || value > INT32_MAX || value < INT32_MIN) {
        homeledger::FncMsgBox(QStringLiteral("金額を正しく入力してください。"));
        return;
    }
    mSuitouRec.Price = int32_t(value);
    txtKingaku->setText(platform::vb::Format(double(value), QStringLiteral("###,###,###,##0")));
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboCredit, cboKouza[0], cboKouza[1], cboKouza[2]})
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus();
            break;
        }
    if (m_numpad) {
        m_numpad->show();
        m_numpad->raise();
    }
}

// --- Use-by calendar ---------------------------------------------------------------------------

void frmSuitouDialog::onKigen()
{
    const int32_t start = mSuitouRec.PullDate > 0 ? mSuitouRec.PullDate : mSuitouRec.SuitouDate;
    if (!EvtFrmCalPullDate) {
        QWidget* owner = MainForm() ? static_cast<QWidget*>(MainForm().data()) : this;
        EvtFrmCalPullDate = new common::frmCal(&DlgForms(), owner);
        EvtFrmCalPullDate->setAttribute(Qt::WA_DeleteOnClose);
        connect(EvtFrmCalPullDate, &common::frmCal::CalenderClick, this,
                &frmSuitouDialog::EvtFrmCalPullDate_CalenderClick);
    }
    EvtFrmCalPullDate->ProDate(start);
    EvtFrmCalPullDate->show();
}

void frmSuitouDialog::EvtFrmCalPullDate_CalenderClick(int32_t date)
{
    if (date > 0) {
        mSuitouRec.PullDate = date;
        mPullHandFlg = -1;
    } else if (date < 0) {
        mSuitouRec.PullDate = -1;
    } else {
        return;
    }
    SubDispPullDate();
}

// --- Item list print ---------------------------------------------------------------------------

void frmSuitouDialog::onPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!mfrmPrSelect) {
        mfrmPrSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), this);
        if (!mfrmPrSelect) return;
        mfrmPrSelect->setAttribute(Qt::WA_DeleteOnClose);
        connect(mfrmPrSelect, &QObject::destroyed, this, [this] { setEnabled(true); });
    }
    mfrmPrSelect->setProperty("ProHimokuFlg", 1);
    mfrmPrSelect->setProperty("TitleCap", QStringLiteral("費目の一覧を印刷します。"));
    mfrmPrSelect->setProperty("ProPrintMukiFlg", 0);
    mfrmPrSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    mfrmPrSelect->show();
    SubWaitFor(mfrmPrSelect);
}

int frmSuitouDialog::PRStart(int option)
{
    // The dialog's first choice leaves hidden items out.
    const bool printed = basHimoku::FncHimokuPrint(int16_t((option & 1) ? 1 : 0));
    if (!printed && mfrmPrSelect) mfrmPrSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

// --- Master editors from "<<編集>>" -------------------------------------------------------------

void frmSuitouDialog::onKouzaActivated(int which, int index)
{
    QComboBox* combo = cboKouza[size_t(which)];
    if (index == combo->count() - 1) {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKouzaSet"), this);
        if (!w) return;
        cKouza().Remove(kFormName);
        cKouza().Add(this);
        if (auto* accounts = dynamic_cast<KouzaSubscriber*>(m_owner)) cKouza().Add(accounts);
        w->setProperty("hensyu", 1);
        w->setProperty("ProKouzaFlag", which == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        w->setProperty("ProEditType", which == 2 ? -1 : 0);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        SubWaitFor(w);
        return;
    }
    // The passbook's transfer: the other account comes from the transfer window.
    if (ProSuitouType != 1 || index < 0 || !combo->isEnabled()) return;
    if (mSuitouRec.HmkType != 2 || (mSuitouRec.HmkSeqCd != 5 && mSuitouRec.HmkSeqCd != 6)) return;
    FncShowKouzaHurikae(this, [this, combo, index](QDialog* dialog) {
        const int16_t other = mSuitouRec.HmkSeqCd == 5 ? mFurikaeKouzaCode2 : mFurikaeKouzaCode1;
        if (ProBankCode > 0) {
            QMetaObject::invokeMethod(dialog, "SetMode", Q_ARG(int, 1),
                                      Q_ARG(int, int(mSuitouRec.HmkSeqCd)), Q_ARG(int, ProBankCode),
                                      Q_ARG(int, other));
        } else {
            mSuitouRec.KouzaCd = int16_t(combo->itemData(index).toInt());
            QMetaObject::invokeMethod(dialog, "SetMode", Q_ARG(int, 0),
                                      Q_ARG(int, int(mSuitouRec.HmkSeqCd)),
                                      Q_ARG(int, int(mSuitouRec.KouzaCd)), Q_ARG(int, other));
        }
    });
}

void frmSuitouDialog::Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int pCode1,
                                   int pCode2)
{
    const bool out = mSuitouRec.HmkSeqCd == 5;
    if (pCode1 == -1 && pCode2 == -1) {
        cboKouza[2]->setCurrentIndex(-1);
        SubSelectKouza(out ? mFurikaeKouzaCode1 : mFurikaeKouzaCode2, 1);
        return;
    }
    mFurikaeKouzaCode1 = int16_t(pCode1);
    mFurikaeKouzaCode2 = int16_t(pCode2);
    mFurikaeKouzaName1 = sMessage1;
    mFurikaeKouzaName2 = sMessage2;
    const int16_t own = out ? mFurikaeKouzaCode1 : mFurikaeKouzaCode2;
    mSuitouRec.KouzaCd = own;
    mSuitouRec.DispKouzaNm = common::basMoji::FncCutByte(out ? sMessage1 : sMessage2, 20);
    SubSelectKouza(own, 1);
}

void frmSuitouDialog::SubRefillKouza()
{
    int32_t n = 0, m = 0;
    basSuitouInput::SubGetKouzaList(mKouzaList0, n, mKouzaList1, m);
    fillCombo(cboKouza[0], mKouzaList0, false);
    fillCombo(cboKouza[1], mKouzaList1, false);
    std::vector<ListItemRec> all = mKouzaList0;
    all.insert(all.end(), mKouzaList1.begin(), mKouzaList1.end());
    fillCombo(cboKouza[2], all, false);
}

void frmSuitouDialog::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    Q_UNUSED(sMessage);
    Q_UNUSED(Code);
    Q_UNUSED(Opt);
    switch (syorino) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 10:
            basSuitouInput::SubLoadKouzaList();
            SubRefillKouza();
            mKouzaEditFlg = 1;
            break;
        case 4:
            if (QComboBox* c = visibleKouza())
                if (c->currentIndex() == c->count() - 1) c->setCurrentIndex(-1);
            QMetaObject::invokeMethod(
                this, [] { cKouza().Remove(kFormName); }, Qt::QueuedConnection);
            setEnabled(true);
            break;
        default:
            break;
    }
}

void frmSuitouDialog::onCreditActivated(int index)
{
    if (index != cboCredit->count() - 1) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCreditSet"), this);
    if (!w) {
        cboCredit->setCurrentIndex(0);
        return;
    }
    CCREDIT().Remove(kFormName);
    CCREDIT().Add(this);
    w->setProperty("hensyu", 2);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->setProperty("hensyu", 0);
    SubWaitFor(w);
}

void frmSuitouDialog::CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(sMessage);
    Q_UNUSED(Code);
    if (syorino >= 1 && syorino <= 3) {
        basSuitouInput::SubLoadCreditList();
        int32_t n = 0;
        basSuitouInput::SubGetCreditList(mCreditList, n);
        fillCombo(cboCredit, mCreditList, false);
        cboCredit->insertItem(0, QStringLiteral("現金"), 0);
        cboCredit->setCurrentIndex(0);
        mCreditEditFlg = 1;
    } else if (syorino == 4) {
        if (cboCredit->currentIndex() == cboCredit->count() - 1) cboCredit->setCurrentIndex(0);
        QMetaObject::invokeMethod(
            this, [] { CCREDIT().Remove(kFormName); }, Qt::QueuedConnection);
        setEnabled(true);
    }
}

void frmSuitouDialog::onPackActivated(int index)
{
    if (index != cboPack->count() - 1) {
        // A kind counts at least one pack; no kind, none.
        const int code = index > 0 ? cboPack->itemData(index).toInt() : 0;
        if (code != 0) {
            mSuitouRec.PackCd = int16_t(code);
            mSuitouRec.DispPackNm = cboPack->itemText(index);
            bool ok = true;
            const QString t = txtPackNum->text().trimmed();
            if ((t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok)) == 0) {
                mSuitouRec.PackBunryo = 1;
                txtPackNum->setText(QStringLiteral("1"));
            }
        } else {
            mSuitouRec.PackCd = 0;
            mSuitouRec.DispPackNm.clear();
            mSuitouRec.PackBunryo = 0;
            txtPackNum->clear();
        }
        return;
    }
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmPackSet"), this);
    if (!w) {
        cboPack->setCurrentIndex(-1);
        return;
    }
    w->setProperty("hensyu", 1);
    w->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btn1"))) b->setEnabled(false);
    SubWaitFor(w);
}

void frmSuitouDialog::PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo)
{
    Q_UNUSED(pPackCode);
    const QString kept = cboPack->currentText();
    if (pShoriNo >= 1 && pShoriNo <= 3) {
        basSuitouInput::SubLoadPackList();
        int32_t n = 0;
        basSuitouInput::SubGetPackList(mPackList, n);
        fillCombo(cboPack, mPackList, true);
        mPackEditFlg = 1;
    }
    if (EvtFrmHimoku) {
        cboPack->setCurrentIndex(kept.isEmpty() ? -1 : cboPack->findText(kept, Qt::MatchExactly));
        return;
    }
    if (pShoriNo == 2 || pShoriNo == 3) {
        cboPack->setCurrentIndex(
            pMessage.isEmpty() ? -1 : cboPack->findText(pMessage, Qt::MatchExactly));
    } else if (pShoriNo == 4) {
        cboPack->setCurrentIndex(
            pMessage.isEmpty() ? -1 : cboPack->findText(pMessage, Qt::MatchExactly));
        setEnabled(true);
    }
}

void frmSuitouDialog::onBikouActivated(int index)
{
    if (index != cboBikou->count() - 1) return;
    cboBikou->setEditText(QString());
    if (!EvtFrmBikouSet) {
        EvtFrmBikouSet = common::WindowRegistry::Create(QStringLiteral("frmBikouSet"), this);
        if (!EvtFrmBikouSet) return;
        EvtFrmBikouSet->setAttribute(Qt::WA_DeleteOnClose);
        connect(EvtFrmBikouSet, SIGNAL(ULoadForm(int, int, QString)), this,
                SLOT(EvtFrmBikouSet_ULoadForm(int, int, QString)));
    }
    // The ledger window hears the editor's news and reloads the shared remark list.
    if (m_owner)
        m_owner->setProperty("bikouSetForm", QVariant::fromValue<QObject*>(EvtFrmBikouSet.data()));
    EvtFrmBikouSet->show();
    SubWaitFor(EvtFrmBikouSet);
}

void frmSuitouDialog::EvtFrmBikouSet_ULoadForm(int pRetMode, int pBikouCd, const QString& pBikouNm)
{
    Q_UNUSED(pBikouCd);
    Q_UNUSED(pBikouNm);
    EvtFrmBikouSet = nullptr;
    if (pRetMode == 1) {
        // Read again here too: not every ledger window follows the editor's news.
        basSuitouInput::SubLoadBikouList();
        int32_t n = 0;
        basSuitouInput::SubGetBikouList(mBikouList, n);
        fillCombo(cboBikou, mBikouList, false);
    } else {
        cboBikou->setCurrentIndex(-1);
    }
    cboBikou->setEditText(mSuitouRec.SMemo);
    setEnabled(true);
}

// --- Remark phrases ----------------------------------------------------------------------------

void frmSuitouDialog::SubBikouButtonSet()
{
    const QString t = cboBikou->currentText().trimmed();
    bool known = t == kEdit;
    for (const ListItemRec& e : mBikouList) known = known || e.Name == t;
    imgBikou->setEnabled(!t.isEmpty() && !known);
}

void frmSuitouDialog::onBikouRegister()
{
    const QString t = cboBikou->currentText().trimmed();
    if (t.isEmpty()) {
        imgBikou->setEnabled(false);
        return;
    }
    const int16_t code = basSuitouInput::FncBikouAdd(t);
    if (code <= 0) {
        homeledger::FncMsgBox(entrymsg::kBikouSaveFailed);
        return;
    }
    // The phrase takes the editor's place at the end of the list; the editor's entry follows.
    const QSignalBlocker block(cboBikou);
    cboBikou->setItemText(cboBikou->count() - 1, t);
    cboBikou->setItemData(cboBikou->count() - 1, int(code));
    cboBikou->addItem(kEdit, -1);
    cboBikou->setCurrentIndex(cboBikou->count() - 2);
    cboBikou->setEditText(t);
    mBikouList.push_back(ListItemRec{code, t});
    mBikouEditFlg = 1;
    imgBikou->setEnabled(false);
}

// --- Number fields -----------------------------------------------------------------------------

// Leaving a number field stores its number and shows it with separators (0 as an empty
// field). A text that is no number stays as typed; entering the row then asks for it again.
void frmSuitouDialog::SubNumberLeave(QLineEdit* box)
{
    const QString t = box->text().trimmed();
    bool ok = true;
    const int32_t v = t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok);
    if (!ok) return;
    if (box == txtKingaku)
        mSuitouRec.Price = v;
    else if (box == txtRyo)
        mSuitouRec.HmkBunryo = v;
    else
        mSuitouRec.PackBunryo = v;
    box->setText(v == 0 ? QString() : basSuitouInput::FncKingakuFormat(QString::number(v), 0));
}

}  // namespace homeledger
