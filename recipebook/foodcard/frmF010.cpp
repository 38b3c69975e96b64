#include "recipebook/foodcard/frmF010.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "common/db/clsDBIO.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/FoodValues.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook {

namespace {

namespace mb = common::basModalShow;
using common::basModalShow::FncMsgBox;
namespace fv = foodcard::FoodValues;

const QString kCaption = QStringLiteral("食品カード");
const QString kAskUnsaved = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに閉じると、変更した内容が失"
    "われます。\r\nよろしいですか？");
// Showing another food (new, a pick in the search, paging) drops the edits the same way, so the
// question names that instead of closing.
const QString kAskShowOther = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに次のデータを表示すると、変更"
    "した内容が失われます。\r\nよろしいですか？");
const QString kBadInput = QStringLiteral("データを正しく入力してください");
const QString kNoFood = QStringLiteral("該当食品がありません");
const QString kLoadFailed =
    QStringLiteral("食品データを読み込めませんでした。上書き保存はできません。");
const QString kDupMaster = QStringLiteral("同じコードのデータがあります。保存処理を中止します。");
const QString kDup = QStringLiteral("同じコードのデータがあります");
const QString kSaveFailed =
    QStringLiteral("食品カードを保存できませんでした。入力した内容は画面に残っています。");
const QString kDeleteFailed = QStringLiteral("食品カードを削除できませんでした。");
const QString kUseCheckFailed =
    QStringLiteral("料理または献立のデータを確認できませんでした。削除できません。");
const QString kNoCodes = QStringLiteral("使用できる新しいコードがないので、追加できません");

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;

constexpr int kVal = 2;         // value column of the nutrient grid
constexpr int kTwips = 15;      // twips per pixel
constexpr int kKanzanRows = 6;  // caption row and five conversion rows when the card opens

int32_t tw(int pixels) { return pixels * kTwips; }

int ketaOf(int nutrient)
{
    const auto& t = ryori().SeibunTbl;
    return nutrient > 0 && size_t(nutrient) < t.size() ? t[size_t(nutrient)].StKetaNum : 0;
}

}  // namespace

frmF010::frmF010(QWidget* parent) : RyoriTabWindow(parent)
{
    setObjectName(QStringLiteral("frmF010"));
    setWindowTitle(kCaption);
    buildWindow();
    SubSetup();
}

frmF010::~frmF010() = default;

void frmF010::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    // The tool strip, painted from its drawn pieces whenever the card is resized.
    picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    picTool->setFixedHeight(960 / kTwips);
    imgToolBase = cardtools::addToolBase(picTool);
    auto* tool = new QHBoxLayout(picTool);
    tool->setContentsMargins(34, 4, 4, 4);
    tool->setSpacing(0);
    const std::array<std::pair<int, const char*>, 11> icons{{{0, "検索"},
                                                             {1, "新規"},
                                                             {2, "追加保存"},
                                                             {3, "上書保存"},
                                                             {4, "削除"},
                                                             {8, "ページ"},
                                                             {10, "前データ"},
                                                             {9, "次データ"},
                                                             {6, "ヘルプ"},
                                                             {7, "終了"},
                                                             {11, "終了"}}};
    for (const auto& [n, text] : icons) {
        auto* b = cardtools::addToolButton(picTool, QStringLiteral("imgToolIcon_%1").arg(n), n,
                                           QString::fromUtf8(text));
        b->setFixedWidth(56);
        // Every icon tells the page button where the pointer is.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        const int icon = n;
        if (n != 8) connect(b, &QToolButton::clicked, this, [this, icon] { SubToolClick(icon); });
        imgToolIcon[size_t(n)] = b;
        tool->addWidget(b);
    }
    // The page button at rest (8) has no command; pointing at its left half shows the previous
    // icon (10), at its right half the next icon (9), in its place.
    imgToolIcon[9]->hide();
    imgToolIcon[10]->hide();
    tool->addStretch();
    root->addWidget(picTool);

    // The menus run the tool icons' commands.
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    root->setMenuBar(bar);
    const auto command = [this](int n) { SubToolClick(n); };
    cardtools::addMenu(bar, "mnuData", QStringLiteral("食品データ"),
                       {{"検索", 0},
                        {"-", -1},
                        {"新規", 1},
                        {"追加保存", 2},
                        {"上書保存", 3},
                        {"削除", 4},
                        {"-", -1},
                        {"終了", 7}},
                       mnuDataItem, command);
    cardtools::addPageAndHelpMenus(bar, mnuPageItem, mnuHelpItem, command);

    auto* codeRow = new QHBoxLayout;
    const auto edit = [this](const char* name, int maxLen) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLen > 0) e->setMaxLength(maxLen);
        return e;
    };
    txtShCd1 = edit("txtShCd1", 2);
    txtShCd2 = edit("txtShCd2", 3);
    txtShCd3 = edit("txtShCd3", 2);
    // The code boxes are as wide as the code parts they hold.
    txtShCd1->setFixedWidth(525 / kTwips + 8);
    txtShCd2->setFixedWidth(585 / kTwips + 8);
    txtShCd3->setFixedWidth(465 / kTwips + 8);
    lblGun = new QLabel(this);
    lblGun->setObjectName(QStringLiteral("lblGun"));
    // The typed code is called up by Enter in a code field (the button itself stays hidden).
    auto* cmdDisp = new QToolButton(this);
    cmdDisp->setObjectName(QStringLiteral("cmdDisp"));
    cmdDisp->setText(QStringLiteral("呼出"));
    cmdDisp->hide();
    connect(cmdDisp, &QToolButton::clicked, this, &frmF010::SubCallUp);
    auto* autoNo = new QToolButton(this);
    autoNo->setObjectName(QStringLiteral("cmdAutoNumber"));
    autoNo->setText(QStringLiteral("自動ナンバー"));
    cboShokuhin = new QComboBox(this);
    cboShokuhin->setObjectName(QStringLiteral("cboShokuhin"));
    cboShokuhin->hide();
    codeRow->addWidget(txtShCd1);
    codeRow->addWidget(new QLabel(QStringLiteral("－"), this));
    codeRow->addWidget(txtShCd2);
    codeRow->addWidget(new QLabel(QStringLiteral("－"), this));
    codeRow->addWidget(txtShCd3);
    codeRow->addWidget(lblGun);
    codeRow->addWidget(autoNo);
    codeRow->addStretch();
    root->addLayout(codeRow);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    chkReferlist = new QCheckBox(QStringLiteral("この食品を検索リストに表示しない"), this);
    chkReferlist->setObjectName(QStringLiteral("chkReferlist"));
    chkUse = new QCheckBox(QStringLiteral("この食品をよく使う食品に登録する"), this);
    chkUse->setObjectName(QStringLiteral("chkUse"));
    left->addWidget(chkReferlist);
    left->addWidget(chkUse);
    for (int i = 0; i < 2; ++i) {
        optSname[size_t(i)] = new QRadioButton(
            i == 0 ? QStringLiteral("食品名１") : QStringLiteral("食品名２"), this);
        optSname[size_t(i)]->setObjectName(QStringLiteral("optSname_%1").arg(i));
        txtShNm[size_t(i)] = edit(i == 0 ? "txtShNm_0" : "txtShNm_1", 0);
        txtShYomi[size_t(i)] = edit(i == 0 ? "txtShYomi_0" : "txtShYomi_1", 0);
        auto* r = new QHBoxLayout;
        r->addWidget(optSname[size_t(i)]);
        r->addWidget(txtShNm[size_t(i)]);
        left->addLayout(r);
        auto* y = new QHBoxLayout;
        y->addWidget(
            new QLabel(i == 0 ? QStringLiteral("よみがな１") : QStringLiteral("よみがな２"), this));
        y->addWidget(txtShYomi[size_t(i)]);
        left->addLayout(y);
    }
    optSname[0]->setChecked(true);
    txtShSnm = edit("txtShSnm", 0);
    txtShSnmSub = edit("txtShSnmSub", 0);
    txtForm = edit("txtForm", 0);
    txtForm->setReadOnly(true);
    txtShBnm = edit("txtShBnm", 0);
    // Input limits in Shift-JIS bytes, as the tables keep them.
    for (QLineEdit* e : {txtShNm[0], txtShNm[1]}) common::basApi::SubLimitText(e, 30);
    for (QLineEdit* e : {txtShYomi[0], txtShYomi[1]}) common::basApi::SubLimitText(e, 10);
    common::basApi::SubLimitText(txtShSnm, 20);
    common::basApi::SubLimitText(txtShSnmSub, 12);
    common::basApi::SubLimitText(txtShBnm, 20);
    txtWaste = edit("txtWaste", 3);
    txtWaste->setAlignment(Qt::AlignRight);
    const std::array<std::pair<const char*, QLineEdit*>, 5> labelled{
        {{"正式名称", txtShSnm},
         {"正式名称(SUB)", txtShSnmSub},
         {"形状・規格", txtForm},
         {"銘柄", txtShBnm},
         {"廃棄率", txtWaste}}};
    for (const auto& [label, box] : labelled) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(QString::fromUtf8(label), this));
        r->addWidget(box);
        left->addLayout(r);
    }
    left->addStretch();
    body->addLayout(left);

    auto* fra0 = new QGroupBox(QStringLiteral("成分値"), this);
    auto* l0 = new QVBoxLayout(fra0);
    l0->addWidget(new QLabel(QStringLiteral("100gあたりの成分値"), fra0));
    // Numbers are entered on the number pads only: the grids never open a cell editor.
    grdEiyou = new FlexGrid(fra0);
    grdEiyou->setObjectName(QStringLiteral("grdEiyou"));
    grdEiyou->setCols(3);
    grdEiyou->setFixedRows(0);
    grdEiyou->setFixedCols(2);
    grdEiyou->setEditable(fg::flexEDNone);
    grdEiyou->setColWidth(0, 1800);
    grdEiyou->setColWidth(1, 600);  // room for "kcal"
    grdEiyou->setColWidth(kVal, 1400);
    grdEiyou->setColAlignment(0, fg::flexAlignLeftCenter);
    grdEiyou->setColAlignment(1, fg::flexAlignCenterCenter);
    grdEiyou->setColAlignment(kVal, fg::flexAlignRightCenter);
    l0->addWidget(grdEiyou);
    body->addWidget(fra0, 2);

    auto* fra1 = new QGroupBox(QStringLiteral("換算単位"), this);
    auto* l1 = new QVBoxLayout(fra1);
    auto* rowDel = new QToolButton(fra1);
    rowDel->setObjectName(QStringLiteral("imgRowEdit_0"));
    rowDel->setText(QStringLiteral("削除"));
    rowDel->setToolTip(QStringLiteral("削除"));
    l1->addWidget(rowDel);
    grdKanzan = new FlexGrid(fra1);
    grdKanzan->setObjectName(QStringLiteral("grdKanzan"));
    grdKanzan->setCols(2);
    grdKanzan->setRows(kKanzanRows);
    grdKanzan->setFixedRows(1);
    grdKanzan->setFixedCols(0);
    grdKanzan->setEditable(fg::flexEDNone);
    grdKanzan->setTextMatrix(0, 0, QStringLiteral("単位"));
    grdKanzan->setTextMatrix(0, 1, QStringLiteral("グラム"));
    for (int c = 0; c < 2; ++c) {
        grdKanzan->setColWidth(c, 1000);
        grdKanzan->setColAlignment(c, fg::flexAlignCenterCenter);
    }
    l1->addWidget(grdKanzan);
    body->addWidget(fra1, 1);
    root->addLayout(body);

    grdBunrui = new FlexGrid(this);
    grdBunrui->setObjectName(QStringLiteral("grdBunrui"));
    grdBunrui->setCols(4);
    grdBunrui->setRows(10);
    grdBunrui->setFixedRows(1);
    grdBunrui->setFixedCols(0);
    const std::array<const char*, 4> bunruiCaptions{"分類1", "分類2", "％", "換算比"};
    for (int c = 0; c < 4; ++c)
        grdBunrui->setTextMatrix(0, c, QString::fromUtf8(bunruiCaptions[size_t(c)]));
    grdBunrui->hide();
    grdAnimal = new FlexGrid(this);
    grdAnimal->setObjectName(QStringLiteral("grdAnimal"));
    grdAnimal->setCols(2);
    grdAnimal->setRows(4);
    grdAnimal->setFixedRows(1);
    grdAnimal->setFixedCols(1);
    const std::array<const char*, 4> animalCaptions{"", "動物性蛋白", "動物性脂質", "緑黄色野菜"};
    for (int r = 0; r < 4; ++r)
        grdAnimal->setTextMatrix(r, 0, QString::fromUtf8(animalCaptions[size_t(r)]));
    grdAnimal->setTextMatrix(0, 1, QStringLiteral("％"));
    grdAnimal->hide();

    // Every edit a save stores marks the card changed.
    for (QLineEdit* e : {txtShCd3, txtShNm[0], txtShNm[1], txtShYomi[0], txtShYomi[1], txtShSnm,
                         txtShSnmSub, txtShBnm})
        connect(e, &QLineEdit::textChanged, this, [this] { setModified(); });
    for (QLineEdit* e : {txtShCd1, txtShCd2})
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
            setModified();
            // A leading zero cannot be typed: group 5 is typed 5 and stands as 05 in the code.
            if (!t.isEmpty() && t.toInt() == 0) e->clear();
        });
    for (QLineEdit* e : {txtShCd1, txtShCd2, txtShCd3})
        connect(e, &QLineEdit::returnPressed, cmdDisp, &QToolButton::click);
    for (size_t i = 0; i < 2; ++i) {
        // An emptied name takes its reading with it; a reading is typed as full-width hiragana.
        connect(txtShNm[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (t.isEmpty()) txtShYomi[i]->clear();
        });
        txtShYomi[i]->installEventFilter(this);
    }
    connect(txtShCd1, &QLineEdit::editingFinished, this, [this] {
        lblGun->setText(foodcard::FncGroupName(RyoriDataFolder(), txtShCd1->text().toInt()));
    });
    for (QCheckBox* c : {chkReferlist, chkUse})
        connect(c, &QCheckBox::toggled, this, [this] { setModified(); });
    for (QRadioButton* o : optSname)
        connect(o, &QRadioButton::toggled, this, [this] { setModified(); });
    connect(txtWaste, &QLineEdit::textChanged, this, [this](const QString& t) {
        setModified();
        if (t.toInt() > 100) {
            txtWaste->setText(QStringLiteral("100"));
            return;
        }
        const int r = rowOf(1);
        if (r >= 0) setCell(r, t);
    });
    // Values and grams are entered on the number pads, row after row; units on the unit list.
    connect(grdEiyou, &FlexGrid::Click, this, [this] { onEiyouClick(true); });
    connect(grdEiyou, &FlexGrid::RowColChange, this, [this] {
        if (!m_Loading && grdEiyou->isVisible()) onEiyouClick(false);
    });
    connect(grdKanzan, &FlexGrid::Click, this, &frmF010::onKanzanClick);
    connect(common::ImeReadingTracker::instance(), &common::ImeReadingTracker::compositionCommitted,
            this, &frmF010::onNameCommitted);
    txtForm->installEventFilter(this);
    connect(rowDel, &QToolButton::clicked, this, [this] {
        const int r = grdKanzan->Row();
        if (r < 1 || r >= grdKanzan->Rows()) return;
        grdKanzan->setRowData(r, 0);
        grdKanzan->setTextMatrix(r, 0, QString());
        grdKanzan->setTextMatrix(r, 1, QString());
    });
    connect(autoNo, &QToolButton::clicked, this, [this] {
        // The group of the new code is picked from the list of food groups.
        if (!mGunbetu) {
            mGunbetu = qobject_cast<frmP003*>(
                common::WindowRegistry::Create(QStringLiteral("frmP003"), this));
            if (!mGunbetu) return;
            mGunbetu->setObjectName(QStringLiteral("mGunbetu"));
            mGunbetu->setWindowFlag(Qt::Window);
            mGunbetu->ProOpt(3);
            mGunbetu->ProFrmX(20);
            mGunbetu->SetCaption(QStringLiteral("食品群"));
            QList<QString> texts{QString()};
            QList<int32_t> numbers{0};
            for (const auto& [no, name] : foodcard::FncGroups(RyoriDataFolder())) {
                QString digits = QStringLiteral("%1").arg(no, 2, 10, QLatin1Char('0'));
                for (QChar& c : digits) c = QChar(c.unicode() - u'0' + 0xFF10);
                texts << digits + QLatin1Char('\t') + name;
                numbers << no;
            }
            mGunbetu->SubSetListData(int16_t(texts.size() - 1), texts, numbers);
            connect(mGunbetu, &frmP003::ListClick, this,
                    [this](const QString&, int16_t group) { SubAutoNumber(group); });
        }
        mGunbetu->ShowPicker();
        mGunbetu->raise();
    });
}

void frmF010::SubSetup()
{
    m_Shoku = std::make_unique<common::clsDBIO>();
    if (!m_Shoku->DbOpenWt(RyoriDataFolder(), QStringLiteral("Shoku.mdb")))
        basMsg::SubFileErrMsg(kCaption, QStringLiteral("Shoku.mdb"));

    // Collections: the user may change those whose memo is not "NO"; the last of them takes
    // the family's new foods.
    m_Loading = true;
    for (const foodcard::Collection& c : foodcard::FncCollections(RyoriDataFolder())) {
        cboShokuhin->addItem(c.name, c.kubun);
        m_Editable.push_back(c.editable ? 1 : 0);
        if (c.editable) m_DefaultUser = cboShokuhin->count() - 1;
    }

    // Nutrient grid: the waste rate, then the nutrients the card shows.
    m_RowIndex.clear();
    m_RowIndex.push_back(1);
    const auto& disp = ryori().SeibunDispSh;
    for (size_t i = 1; i < disp.size(); ++i)
        if (disp[i] > 0) m_RowIndex.push_back(disp[i] + 1);
    grdEiyou->setRows(int(m_RowIndex.size()));
    for (int r = 0; r < int(m_RowIndex.size()); ++r) {
        const int n = m_RowIndex[size_t(r)] - 1;
        QString mark = QStringLiteral("廃棄率");
        QString unit = QStringLiteral("%");
        if (n > 0 && size_t(n) < ryori().SeibunTbl.size()) {
            mark = ryori().SeibunTbl[size_t(n)].StMark;
            unit = ryori().SeibunTbl[size_t(n)].StTaniNm;
        }
        grdEiyou->setTextMatrix(r, 0, mark);
        grdEiyou->setTextMatrix(r, 1, unit);
        grdEiyou->setRowData(r, m_RowIndex[size_t(r)]);
    }
    SubClearCard();
    m_Loading = false;
    m_Modified = false;
    setProSansyo(m_Sansyo);
}

void frmF010::setProSansyo(int flag)
{
    m_Sansyo = flag;
    imgToolIcon[11]->setVisible(m_Sansyo == 1);
    imgToolIcon[7]->setVisible(m_Sansyo != 1);
}

int frmF010::rowOf(int valueIndex) const
{
    for (size_t r = 0; r < m_RowIndex.size(); ++r)
        if (m_RowIndex[r] == valueIndex) return int(r);
    return -1;
}

void frmF010::setCell(int row, const QString& text)
{
    const bool was = m_Loading;
    m_Loading = true;
    grdEiyou->setTextMatrix(row, kVal, text);
    m_Loading = was;
}

void frmF010::SubCalcEiyou(int row)
{
    if (row < 0 || row >= grdEiyou->Rows()) return;
    const QString t = grdEiyou->TextMatrix(row, kVal).trimmed();
    if (t == QStringLiteral("Tr") || t == QStringLiteral("－") || t == QStringLiteral("(0)"))
        return;
    const int vi = m_RowIndex[size_t(row)];
    bool ok = false;
    const float x0 = t.toFloat(&ok);
    if (!ok) {
        if (!t.isEmpty()) setCell(row, QString());
        return;
    }
    const int keta = vi == 1 ? 0 : ketaOf(vi - 1);
    const double x = fv::FncRound(double(x0), keta);
    setCell(row, vi == 1 ? QString::number(qint64(x)) : fv::FncDigits(x, keta));
    const auto valueAt = [this](int vindex) {
        const int r = rowOf(vindex);
        return r < 0 ? 0.0 : double(fv::FncParse(grdEiyou->TextMatrix(r, kVal)));
    };
    const auto derive = [&](int target, double v, bool onlyWhenZero) {
        const int r = rowOf(target + 1);
        if (r < 0) return;  // a value without its row is skipped
        const QString cur = grdEiyou->TextMatrix(r, kVal).trimmed();
        bool isNum = false;
        const double curV = cur.toDouble(&isNum);
        if (onlyWhenZero && isNum && curV != 0) return;
        setCell(r, fv::FncDigits(v, ketaOf(target)));
    };
    switch (vi) {
        case 1: {
            const int w = fv::FncWaste(int(x));
            if (int(x) > 100) setCell(row, QString::number(w));
            const bool was = m_Loading;
            m_Loading = true;
            txtWaste->setText(QString::number(w));
            m_Loading = was;
            break;
        }
        case fv::kKcal + 1:
            derive(fv::kKj, fv::FncKjFromKcal(x), false);
            break;
        case fv::kSodium + 1:
            derive(fv::kSalt, fv::FncSaltFromSodium(x), true);
            break;
        case fv::kSalt + 1:
            derive(fv::kSodium, fv::FncSodiumFromSalt(x), true);
            break;
        case 38:
        case 39:
        case 40:
            derive(41, valueAt(38) + valueAt(39) + valueAt(40), false);
            break;
        case 45:
        case 46:
            derive(45, valueAt(45) + valueAt(46), false);
            break;
        default:
            break;
    }
}

void frmF010::SubCmdState(int saveNew, int overwrite, int del)
{
    const std::array<std::pair<int, int>, 3> s{{{2, saveNew}, {3, overwrite}, {4, del}}};
    for (const auto& [icon, on] : s)
        if (on == 0 || on == 1) {
            imgToolIcon[size_t(icon)]->setEnabled(on == 1);
            mnuDataItem[icon + 1]->setEnabled(on == 1);
        }
}

void frmF010::selectCollection(int index)
{
    if (index < 0 || index >= cboShokuhin->count()) return;
    cboShokuhin->setCurrentIndex(index);
    setModified();
    SubCmdState(m_Editable[size_t(index)] ? 1 : 0, 0, 0);
}

int frmF010::selectedKubun() const { return cboShokuhin->currentData().toInt(); }

QString frmF010::FncCode() const
{
    return foodcard::FncMakeCode(txtShCd1->text(), txtShCd2->text(), txtShCd3->text());
}

foodcard::FoodKey frmF010::cardKey() const
{
    return {uint8_t(selectedKubun()), FncCode(), m_Keijyo};
}

void frmF010::SubClearCard()
{
    const bool was = m_Loading;
    m_Loading = true;
    for (QLineEdit* e : {txtShCd1, txtShCd2, txtShCd3, txtShNm[0], txtShNm[1], txtShYomi[0],
                         txtShYomi[1], txtShSnm, txtShSnmSub, txtForm, txtShBnm, txtWaste})
        e->clear();
    lblGun->clear();
    chkReferlist->setChecked(false);
    chkUse->setChecked(false);
    optSname[0]->setChecked(true);
    for (int r = 0; r < grdEiyou->Rows(); ++r) grdEiyou->setTextMatrix(r, kVal, QString());
    // The conversion grid keeps the rows it has grown to.
    for (int r = 1; r < grdKanzan->Rows(); ++r) {
        grdKanzan->setRowData(r, 0);
        grdKanzan->setTextMatrix(r, 0, QString());
        grdKanzan->setTextMatrix(r, 1, QString());
    }
    m_KeyFlg = {};
    m_Ratios = {};
    m_LoadedValues = {};
    m_HasLoadedValues = false;
    m_Bunrui.clear();
    m_Keijyo = 0;
    m_Year = 2000;
    m_Shown = false;
    m_LoadedKey = {};
    if (m_DefaultUser >= 0) cboShokuhin->setCurrentIndex(m_DefaultUser);
    SubCmdState(m_DefaultUser >= 0 ? 1 : 0, 0, 0);
    m_Loading = was;
}

bool frmF010::FncDispShokuhin(uint8_t kubun, const QString& code, int16_t keijyo, bool* missing)
{
    foodcard::FoodCardStore store(*m_Shoku);
    bool failed = false;
    const auto d = store.FncLoad({kubun, code, keijyo}, &failed);
    SubSubFormUnload();
    m_Loading = true;
    SubClearCard();
    if (!d || failed) {
        m_Loading = false;
        m_Modified = false;
        // A partly read food is not shown, so that no overwrite can store its missing values
        // as zeros.
        if (missing && !failed) {
            *missing = true;
            return false;
        }
        FncMsgBox(failed ? kLoadFailed : kNoFood, mb::vbOKOnly);
        return false;
    }
    const int idx = cboShokuhin->findData(int(kubun));
    if (idx >= 0) cboShokuhin->setCurrentIndex(idx);
    const QString stored = foodcard::FncStoredCode(code);
    txtShCd1->setText(stored.left(2));
    txtShCd2->setText(stored.mid(2, 3));
    txtShCd3->setText(stored.mid(5));
    emit txtShCd1->editingFinished();
    const int first = d->srchFlg == 2 ? 1 : 0;
    optSname[size_t(first)]->setChecked(true);
    txtShNm[size_t(first)]->setText(d->nm1);
    txtShNm[size_t(1 - first)]->setText(d->nm2);
    txtShYomi[size_t(first)]->setText(d->yomi1);
    txtShYomi[size_t(1 - first)]->setText(d->yomi2);
    txtShSnm->setText(d->snm);
    txtShSnmSub->setText(d->snmSub);
    txtShBnm->setText(d->bnm);
    txtForm->setText(keijyo != 0 ? nutrition::bas000::FncGetKeijyoNm(keijyo, 0) : QString());
    chkReferlist->setChecked(d->dispFlg == 1);
    chkUse->setChecked(d->useFlg == 1);
    for (int r = 0; r < grdEiyou->Rows(); ++r) {
        const int vi = m_RowIndex[size_t(r)];
        grdEiyou->setTextMatrix(r, kVal,
                                fv::FncFormat(d->values[size_t(vi)], vi == 1 ? 0 : ketaOf(vi - 1)));
    }
    txtWaste->setText(fv::FncFormat(d->values[1], 0));
    // Five or more conversions grow the grid to one empty row after the last; it never shrinks.
    if (int(d->kanzan.size()) + 1 >= grdKanzan->Rows())
        grdKanzan->setRows(int(d->kanzan.size()) + 2);
    for (size_t i = 0; i < d->kanzan.size(); ++i) {
        const int r = int(i) + 1;
        QString unitName;
        for (const auto& t : ryori().TaniTbl)
            if (t.ShTaniCd == d->kanzan[i].taniCd) unitName = t.ShTaniNm;
        grdKanzan->setRowData(r, int(d->kanzan[i].taniCd));
        grdKanzan->setTextMatrix(r, 0, unitName);
        grdKanzan->setTextMatrix(r, 1,
                                 nutrition::basSeibun::FncPlainNumber(double(d->kanzan[i].gram)));
    }
    m_KeyFlg = d->keyFlg;
    m_Ratios = d->ratios;
    m_Bunrui = d->bunrui;
    m_LoadedValues = d->values;
    m_HasLoadedValues = true;
    showHiddenData();
    m_Keijyo = keijyo;
    m_Year = d->year;
    m_ShownKubun = kubun;
    m_LoadedKey = {kubun, code, keijyo};
    m_Shown = true;
    const bool editable =
        cboShokuhin->currentIndex() >= 0 && m_Editable[size_t(cboShokuhin->currentIndex())] == 1;
    SubCmdState(-1, 1, editable ? 1 : 0);
    m_Loading = false;
    m_Modified = false;
    return true;
}

foodcard::FoodData frmF010::collect() const
{
    foodcard::FoodData d;
    const int first = optSname[1]->isChecked() ? 1 : 0;
    d.srchFlg = uint8_t(first + 1);
    d.nm1 = txtShNm[size_t(first)]->text();
    d.nm2 = txtShNm[size_t(1 - first)]->text();
    d.yomi1 = txtShYomi[size_t(first)]->text();
    d.yomi2 = txtShYomi[size_t(1 - first)]->text();
    d.snm = txtShSnm->text();
    d.snmSub = txtShSnmSub->text();
    d.bnm = txtShBnm->text();
    d.dispFlg = chkReferlist->isChecked() ? 1 : 0;
    d.useFlg = chkUse->isChecked() ? 1 : 0;
    if (m_HasLoadedValues) d.values = m_LoadedValues;
    for (int r = 0; r < grdEiyou->Rows(); ++r) {
        const size_t vi = size_t(m_RowIndex[size_t(r)]);
        const QString text = grdEiyou->TextMatrix(r, kVal);
        const bool unchanged =
            m_HasLoadedValues &&
            text == fv::FncFormat(m_LoadedValues[vi], vi == 1 ? 0 : ketaOf(int(vi) - 1));
        if (!unchanged) d.values[vi] = fv::FncParse(text);
        d.shown[vi] = true;
    }
    for (int r = 1; r < grdKanzan->Rows(); ++r) {
        const int cd = grdKanzan->RowData(r).toInt();
        if (cd == 0) continue;
        d.kanzan.push_back({int16_t(cd), grdKanzan->TextMatrix(r, 1).toFloat()});
    }
    d.bunrui = m_Bunrui;
    d.keyFlg = m_KeyFlg;
    d.ratios = m_Ratios;
    return d;
}

bool frmF010::FncInputCheck() const
{
    if (txtShCd1->text().toInt() < 1 || txtShCd2->text().toInt() < 1) return false;
    if (txtShNm[optSname[1]->isChecked() ? 1 : 0]->text().trimmed().isEmpty()) return false;
    for (int r = 0; r < grdEiyou->Rows(); ++r) {
        bool ok = false;
        fv::FncParse(grdEiyou->TextMatrix(r, kVal), &ok);
        if (!ok) return false;
    }
    for (int r = 1; r < grdKanzan->Rows(); ++r) {
        const QString g = grdKanzan->TextMatrix(r, 1).trimmed();
        bool ok = true;
        if (!g.isEmpty()) g.toFloat(&ok);
        if (!ok) return false;
    }
    return true;
}

bool frmF010::FncOverwriteCheck()
{
    foodcard::FoodCardStore store(*m_Shoku);
    QString stored;
    const foodcard::FoodKey key = cardKey();
    const int idx = cboShokuhin->currentIndex();
    if (!store.FncMasterExists(key, &stored)) {
        if (idx >= 0 && m_Editable[size_t(idx)] == 1)
            return FncMsgBox(QStringLiteral("このコードの食品はありません。新規登録してもよろしいで"
                                            "すか。"),
                             mb::vbYesNo) == mb::vbYes;
        FncMsgBox(QStringLiteral("このコードの食品はありません。"), mb::vbOKOnly);
        return false;
    }
    if (key.kubun >= 3 || key.kubun == m_ShownKubun) {
        const QString shownName = txtShNm[optSname[1]->isChecked() ? 1 : 0]->text().trimmed();
        if (stored.trimmed() == shownName) return true;
        return FncMsgBox(QStringLiteral("「") + stored +
                             QStringLiteral("」を上書きしてもよろしいですか。"),
                         mb::vbYesNo) == mb::vbYes;
    }
    FncMsgBox(key.kubun == 1
                  ? QStringLiteral("元のデータが五訂食品ではありません。上書きできません。")
                  : QStringLiteral("元のデータがシステム食品ではありません。上書きできませ"
                                   "ん。"),
              mb::vbOKOnly);
    return false;
}

void frmF010::SubSaveShokuhin(int mode)
{
    if (mode == 0 && !m_Shown && m_DefaultUser >= 0) selectCollection(m_DefaultUser);
    foodcard::FoodData d = collect();
    d.year = mode == 0 ? 2000 : m_Year;
    const foodcard::FoodKey key = cardKey();
    const bool writeMaster =
        (m_DefaultUser >= 0 && key.kubun == cboShokuhin->itemData(m_DefaultUser).toInt()) ||
        key.keijyo != 0;
    foodcard::FoodCardStore store(*m_Shoku);
    foodcard::FoodFailure f;
    if (!store.FncSave(mode, key, d, writeMaster, &f)) {
        if (f.duplicate)
            FncMsgBox(f.masterDup ? kDupMaster : kDup, mb::vbOKOnly);
        else if (f.commitFailed)
            FncMsgBox(kSaveFailed, mb::vbOKOnly);
        else
            basMsg::SubDbErrMsg(kCaption, f.table, f.operation);
        return;
    }
    m_Modified = false;
    m_Shown = true;
    m_ShownKubun = key.kubun;
    m_LoadedKey = key;
    m_LoadedValues = d.values;
    m_HasLoadedValues = true;
    if (m_Sansyo == 1 && mode == 0) m_Picked = true;
    QString name = d.nm1;
    if (key.keijyo != 0) name += nutrition::bas000::FncGetKeijyoNm(key.keijyo, 1);
    emit CmdClick(mode == 0 ? 2 : 3, key.kubun, key.cd, key.keijyo, name);
    SubCmdState(-1, 1, 1);
}

void frmF010::SubDelete()
{
    // The food deleted is the one loaded, not what the code fields were changed to since.
    const foodcard::FoodKey key = m_LoadedKey;
    if (!m_Shown || key.cd.isEmpty()) return;
    QString usage;
    if (!foodcard::FoodCardStore::FncUseCheck(RyoriDataFolder(), key, &usage)) {
        FncMsgBox(kUseCheckFailed, mb::vbOKOnly);
        return;
    }
    if (!usage.isEmpty()) {
        FncMsgBox(QStringLiteral("この食品は") + usage +
                      QStringLiteral("に使われています。削除できません。"),
                  mb::vbOKOnly);
        return;
    }
    const QString name = txtShNm[optSname[1]->isChecked() ? 1 : 0]->text();
    if (FncMsgBox(name + QStringLiteral("を削除します。\r\nよろしいですか？"), mb::vbYesNo) !=
        mb::vbYes)
        return;
    foodcard::FoodCardStore store(*m_Shoku);
    foodcard::FoodFailure f;
    if (!store.FncDelete(key, &f)) {
        // The card keeps the food, which is still stored.
        if (f.commitFailed)
            FncMsgBox(kDeleteFailed, mb::vbOKOnly);
        else
            basMsg::SubDbErrMsg(kCaption, f.table, 3);
        return;
    }
    emit CmdClick(4, key.kubun, key.cd, key.keijyo, QString());
    SubClearCard();
    if (sKensaku) sKensaku->SubListClearLocal(2);
    SubCmdState(1, 0, 0);
    m_Modified = false;
}

void frmF010::SubAutoNumber(int group)
{
    if (m_DefaultUser >= 0) selectCollection(m_DefaultUser);
    foodcard::FoodCardStore store(*m_Shoku);
    const int n = store.FncNextNumber(uint8_t(selectedKubun()), group);
    if (n < 1) {
        FncMsgBox(kNoCodes, mb::vbOKOnly);
        return;
    }
    txtShCd1->setText(QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0')));
    txtShCd2->setText(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    txtShCd3->clear();
    emit txtShCd1->editingFinished();
    if (mGunbetu) mGunbetu->hide();
}

void frmF010::SubCallUp()
{
    // The typed code is looked for in the selected collection, then in the collections 10 and
    // 20 above it.
    const foodcard::FoodKey key = cardKey();
    if (key.cd.trimmed().isEmpty()) return;
    for (int add : {0, 10, 20}) {
        bool missing = false;
        if (FncDispShokuhin(uint8_t(key.kubun + add), key.cd, key.keijyo, &missing)) return;
        if (!missing) return;  // a failed read was reported
    }
    FncMsgBox(kNoFood, mb::vbOKOnly);
}

void frmF010::SubNextCode(int dir)
{
    foodcard::FoodCardStore store(*m_Shoku);
    foodcard::FoodKey from = cardKey();
    if (txtShCd1->text().isEmpty()) from.cd.clear();
    const auto k = store.FncNeighbour(from, dir == 1 ? 1 : -1);
    if (!k) return;
    // Asked only once there is a food to show: a page with nowhere to go leaves the edits alone.
    if (!askUnsaved()) return;
    FncDispShokuhin(k->kubun, k->cd, k->keijyo);
}

bool frmF010::askUnsaved()
{
    return !m_Modified || FncMsgBox(kAskShowOther, mb::vbYesNo) == mb::vbYes;
}

void frmF010::openSearch()
{
    if (!sKensaku) {
        sKensaku =
            qobject_cast<frmP001*>(common::WindowRegistry::Create(QStringLiteral("frmP001"), this));
        if (!sKensaku) return;
        sKensaku->setWindowFlag(Qt::Window);
        sKensaku->ProKenOpt(1);
        placeSub(sKensaku, QStringLiteral("Kensaku"), 0, tw(width() / 2));
        connect(sKensaku, &frmP001::SListClick, this,
                [this](uint8_t& kubun, QString& code, int16_t& keijyo) {
                    if (!askUnsaved()) return;
                    if (FncDispShokuhin(kubun, code, keijyo) && m_Sansyo == 1) m_Picked = true;
                });
    }
    sKensaku->show();
    sKensaku->raise();
}

void frmF010::placeSub(RyoriChildWindow* w, const QString& key, int32_t defaultTop,
                       int32_t defaultLeft)
{
    // The place is stored when the window closes, as its offset from the card; the next
    // opening makes a new window there.
    connect(w, &RyoriChildWindow::ULoadForm, this, [this, w, key] {
        basFrPos::SubSaveFormPos(this, w, key);
        w->deleteLater();
    });
    basFrPos::SubLoadFormPos(this, w, key, defaultTop, defaultLeft);
}

frmP002* frmF010::openPad(QPointer<frmP002>& pad, bool eiyou, int32_t defaultTop,
                          int32_t defaultLeft)
{
    if (!pad) {
        pad =
            qobject_cast<frmP002*>(common::WindowRegistry::Create(QStringLiteral("frmP002"), this));
        if (!pad) return nullptr;
        pad->setObjectName(eiyou ? QStringLiteral("sNumpadEiyou") : QStringLiteral("sNumpadGram"));
        pad->setWindowFlag(Qt::Window);
        pad->ProOpt(1);
        connect(pad, &frmP002::CmdClick, this,
                [this, eiyou](int16_t& kind, QString& text, float&, int16_t&) {
                    if (kind != 1) return;
                    if (!eiyou) {
                        const int r = grdKanzan->Row();
                        if (r < 1) return;
                        setModified();
                        grdKanzan->setTextMatrix(r, 1, text.trimmed());
                        if (sNumpadGram) sNumpadGram->hide();
                        return;
                    }
                    const int r = grdEiyou->Row();
                    if (r < 0) return;
                    setModified();
                    setCell(r, m_RowIndex[size_t(r)] == 1
                                   ? QString::number(qRound(text.trimmed().toDouble()))
                                   : text.trimmed());
                    SubCalcEiyou(r);
                    if (r < grdEiyou->Rows() - 1) grdEiyou->setRow(r + 1);
                });
        placeSub(pad, eiyou ? QStringLiteral("NumPadE") : QStringLiteral("NumPadG"), defaultTop,
                 defaultLeft);
    }
    pad->show();
    pad->raise();
    return pad;
}

void frmF010::onEiyouClick(bool hideFirst)
{
    if (hideFirst) SubSubFormHide();
    if (grdEiyou->Col() != kVal || grdEiyou->Row() < 0) return;
    const QPoint g = grdEiyou->mapTo(this, QPoint(0, 0));
    const int32_t left = hideFirst && window() != this
                             ? basFrPos::FormLeft(window()) - basFrPos::FormLeft(this) +
                                   tw(window()->width()) - tw(300)
                             : tw(g.x() + grdEiyou->width());
    openPad(sNumpadEiyou, true, tw(g.y()), left);
}

void frmF010::onKanzanClick()
{
    setModified();
    SubSubFormHide();
    const int r = grdKanzan->MouseRow();
    if (r < 1 || grdKanzan->Row() < 1) return;
    const QPoint g = grdKanzan->mapTo(this, QPoint(0, 0));
    if (grdKanzan->Col() != 0) {
        if (mTanifrm) mTanifrm->hide();
        openPad(sNumpadGram, false, tw(g.y()), tw(g.x() + grdKanzan->width()));
        return;
    }
    openUnits();
}

void frmF010::openUnits()
{
    if (!mTanifrm) {
        mTanifrm =
            qobject_cast<frmP003*>(common::WindowRegistry::Create(QStringLiteral("frmP003"), this));
        if (!mTanifrm) return;
        mTanifrm->setObjectName(QStringLiteral("mTanifrm"));
        mTanifrm->setWindowFlag(Qt::Window);
        mTanifrm->ProOpt(0);
        mTanifrm->ProFrmX(20);
        mTanifrm->SetCaption(QStringLiteral("単位"));
        // The units a family may give grams for: codes above 40 in use, the highest left out.
        QList<QString> texts{QString(), QString()};
        QList<int32_t> numbers{0, 0};
        const auto& tani = ryori().TaniTbl;
        for (size_t i = 0; i + 1 < tani.size(); ++i)
            if (tani[i].ShTaniUseFlg == 1 && tani[i].ShTaniCd > 40) {
                texts << tani[i].ShTaniNm;
                numbers << tani[i].ShTaniCd;
            }
        mTanifrm->SubSetListData(int16_t(texts.size() - 1), texts, numbers);
        connect(mTanifrm, &frmP003::ListClick, this, &frmF010::onTaniClick);
        const QPoint g = grdKanzan->mapTo(this, QPoint(0, 0));
        placeSub(mTanifrm, QStringLiteral("Tani"), tw(g.y()), tw(g.x() + grdKanzan->width()));
    }
    mTanifrm->ShowPicker();
    mTanifrm->raise();
}

void frmF010::onTaniClick(const QString& name, int16_t code)
{
    const int r = grdKanzan->Row();
    if (r < 1 || r >= grdKanzan->Rows()) return;
    for (int i = 1; i < grdKanzan->Rows(); ++i)
        if (code != 0 && grdKanzan->RowData(i).toInt() == code) {
            FncMsgBox(QStringLiteral("既に同じ単位が入力されています。"), mb::vbOKOnly);
            return;
        }
    if (grdKanzan->RowData(r).toInt() != 0 &&
        FncMsgBox(QStringLiteral("換算単位を変更するとすでに献立、料理で使用されている場合は不具合"
                                 "が起きます。\r変更していいですか。"),
                  mb::vbYesNo) != mb::vbYes) {
        if (mTanifrm) mTanifrm->hide();
        return;
    }
    setModified();
    grdKanzan->setTextMatrix(r, 0, code == 0 ? QString() : name);
    grdKanzan->setRowData(r, int(code));
    if (mTanifrm) mTanifrm->hide();
    const QPoint g = grdKanzan->mapTo(this, QPoint(0, 0));
    openPad(sNumpadGram, false, tw(g.y()), tw(g.x() + grdKanzan->width()));
}

void frmF010::SubSubFormHide()
{
    for (QWidget* w : std::initializer_list<QWidget*>{sNumpadEiyou, sNumpadGram, mKeijyofrm,
                                                      mTanifrm, mGunbetu, sKensaku})
        if (w && w->isVisible()) w->hide();
}

void frmF010::SubSubFormUnload()
{
    const auto unload = [](auto& ref) {
        if (!ref) return;
        QWidget* w = ref;
        ref = nullptr;
        w->close();
        w->deleteLater();
    };
    unload(sNumpadEiyou);
    unload(sNumpadGram);
    unload(mKeijyofrm);
    unload(mTanifrm);
    unload(mGunbetu);
}

void frmF010::onNameCommitted(QObject* target, const QString& committed, const QString& reading)
{
    Q_UNUSED(committed);
    // The reading the input method saw is added to the name's reading box; typing it by hand
    // always works too.
    for (size_t i = 0; i < 2; ++i) {
        if (target != txtShNm[i] || reading.isEmpty()) continue;
        const QString kana = platform::text::toHiragana(platform::text::toWide(reading));
        txtShYomi[i]->setText(platform::text::cutCp932(txtShYomi[i]->text() + kana, 10));
    }
}

void frmF010::showHiddenData()
{
    for (int r = 1; r < grdBunrui->Rows(); ++r) {
        grdBunrui->setRowData(r, 0);
        for (int c = 0; c < 4; ++c) grdBunrui->setTextMatrix(r, c, QString());
    }
    if (int(m_Bunrui.size()) + 1 >= grdBunrui->Rows()) grdBunrui->setRows(int(m_Bunrui.size()) + 2);
    for (size_t i = 0; i < m_Bunrui.size(); ++i) {
        const int r = int(i) + 1;
        // Names from the group tree of the recipe book; the row data is the pair's place in
        // the tree (groups and their sub-groups in display order), 0 when it is not there.
        const auto& tree = ryori().ShokuGunTbl;
        int pos = 0;
        int found = 0;
        for (size_t g = 1; g < tree.size() && found == 0; ++g)
            for (size_t k = 1; k < tree[g].Sub.size(); ++k) {
                ++pos;
                if (tree[g].ShGunBunruiCd1 != m_Bunrui[i].cd1 ||
                    tree[g].Sub[k].ShGunBunruiCd2 != m_Bunrui[i].cd2)
                    continue;
                found = pos;
                grdBunrui->setTextMatrix(r, 0, tree[g].ShGunNm);
                grdBunrui->setTextMatrix(r, 1, tree[g].Sub[k].ShGunNm);
                break;
            }
        grdBunrui->setRowData(r, found);
        grdBunrui->setTextMatrix(r, 2,
                                 nutrition::basSeibun::FncPlainNumber(double(m_Bunrui[i].rate)));
        grdBunrui->setTextMatrix(
            r, 3, nutrition::basSeibun::FncPlainNumber(double(m_Bunrui[i].kanzanRate)));
    }
    for (int r = 1; r < 4; ++r)
        grdAnimal->setTextMatrix(
            r, 1, nutrition::basSeibun::FncPlainNumber(double(m_Ratios[size_t(r - 1)])));
}

void frmF010::resizeEvent(QResizeEvent* event)
{
    RyoriTabWindow::resizeEvent(event);
    if (!isVisible()) return;
    common::basFrmDisp::SubDrawToolBar(picTool, imgToolBase[0], imgToolBase[1], imgToolBase[2],
                                       imgToolBase[3], imgToolBase[4], 8);
}

void frmF010::showEvent(QShowEvent* event)
{
    RyoriTabWindow::showEvent(event);
    common::basFrmDisp::SubDrawToolBar(picTool, imgToolBase[0], imgToolBase[1], imgToolBase[2],
                                       imgToolBase[3], imgToolBase[4], 8);
}

void frmF010::SubPageHalf(int icon)
{
    if (icon == 8 && !m_PageHalf) return;
    m_PageHalf = icon != 8;
    for (int i : {8, 9, 10}) imgToolIcon[size_t(i)]->setVisible(i == icon);
}

bool frmF010::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
            if (watched != imgToolIcon[size_t(i)]) continue;
            SubPageHalf(cardtools::pageHalfAt(i, imgToolIcon[size_t(i)], event));
            break;
        }
    }
    if ((watched == txtShYomi[0] || watched == txtShYomi[1]) && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(event)->text();
        if (!t.isEmpty() && t.at(0).isPrint()) {
            const QString kana = platform::text::toHiragana(platform::text::toWide(t));
            if (!kana.isEmpty() && kana != t) {
                static_cast<QLineEdit*>(watched)->insert(kana);
                return true;
            }
        }
    }
    if (watched == txtForm && event->type() == QEvent::MouseButtonRelease) {
        SubSubFormHide();
        openShapes();
    }
    return RyoriTabWindow::eventFilter(watched, event);
}

void frmF010::openShapes()
{
    const auto list = [](QList<QString>& texts, QList<int32_t>& numbers) {
        texts = {QString(), QString()};
        numbers = {0, 0};
        const auto& t = ryori().KeijyoTbl;
        for (size_t i = 1; i < t.size(); ++i) {
            texts << t[i].ShKeijyoNm;
            numbers << t[i].ShKeijyoCd;
        }
    };
    if (!mKeijyofrm) {
        mKeijyofrm =
            qobject_cast<frmP003*>(common::WindowRegistry::Create(QStringLiteral("frmP003"), this));
        if (!mKeijyofrm) return;
        mKeijyofrm->setWindowFlag(Qt::Window);
        mKeijyofrm->ProOpt(1);
        mKeijyofrm->ProFrmX(20);
        mKeijyofrm->ProLimitNo(1000);
        mKeijyofrm->SetCaption(QStringLiteral("形状・規格"));
        const QPoint f = txtForm->mapTo(this, QPoint(0, 0));
        placeSub(mKeijyofrm, QStringLiteral("Keijyo"), tw(f.y()), tw(f.x() + txtForm->width()));
        connect(mKeijyofrm, &frmP003::ListClick, this, [this](const QString& name, int16_t number) {
            txtForm->setText(number == 0 ? QString() : name);
            m_Keijyo = number;
            mKeijyofrm->hide();
            // A shape is another food: it is saved as new, in the family's collection.
            for (int i = cboShokuhin->count() - 1; i >= 0; --i)
                if (cboShokuhin->itemData(i).toInt() == 3) {
                    selectCollection(i);
                    break;
                }
            SubCmdState(1, 0, 0);
            if (m_Shown)
                for (QLineEdit* e :
                     {txtShNm[0], txtShNm[1], txtShYomi[0], txtShYomi[1], txtShSnm, txtShSnmSub})
                    e->setEnabled(false);
            setModified();
        });
        connect(mKeijyofrm, &frmP003::CmdClick, this,
                [this](int16_t command, const QString& name, int16_t number) {
                    foodcard::FoodCardStore store(*m_Shoku);
                    if (command == 2) {
                        const int16_t cd = store.FncAddShape(name);
                        if (cd == 0) {
                            FncMsgBox(QStringLiteral("同じ名前があります"), mb::vbOKOnly);
                            return;
                        }
                        if (cd < 0) {
                            basMsg::SubDbErrMsg(kCaption, QStringLiteral("S_形状"), 0);
                            return;
                        }
                        mKeijyofrm->SubDataUpdate(2, name, cd);
                    } else if (command == 3) {
                        if (!store.FncRenameShape(number, name)) {
                            basMsg::SubDbErrMsg(kCaption, QStringLiteral("S_形状"), 1);
                            return;
                        }
                        mKeijyofrm->SubDataUpdate(3, name, number);
                    } else if (command == 4) {
                        bool inUse = false;
                        if (!store.FncDeleteShape(number, &inUse)) {
                            if (inUse)
                                FncMsgBox(QStringLiteral(
                                              "この形状規格は使われています。削除できません。"),
                                          mb::vbOKOnly);
                            else
                                basMsg::SubDbErrMsg(kCaption, QStringLiteral("S_形状"), 3);
                            return;
                        }
                        mKeijyofrm->SubDataUpdate(4, name, number);
                    }
                    basSetTbl::SubLoadKeijyo(*m_Shoku);
                });
        QList<QString> texts;
        QList<int32_t> numbers;
        list(texts, numbers);
        mKeijyofrm->SubSetListData(int16_t(texts.size() - 1), texts, numbers);
    }
    mKeijyofrm->ShowPicker();
    mKeijyofrm->raise();
}

void frmF010::SubToolClick(int icon)
{
    switch (icon) {
        case 0:
            openSearch();
            break;
        case 1:
            if (!askUnsaved()) return;
            SubClearCard();
            m_Modified = false;
            break;
        case 2:
        case 3:
            if (!imgToolIcon[size_t(icon)]->isEnabled()) return;
            if (!FncInputCheck()) {
                FncMsgBox(kBadInput, mb::vbOKOnly);
                return;
            }
            if (icon == 3 && !FncOverwriteCheck()) return;
            SubSaveShokuhin(icon == 2 ? 0 : 1);
            break;
        case 4:
            if (imgToolIcon[4]->isEnabled()) SubDelete();
            break;
        case 9:
        case 10:
            if (m_Sansyo == 1) {
                // The opener pages its own rows; unsaved edits are asked about first.
                if (!askUnsaved()) return;
                m_Modified = false;
                m_Picked = false;
                if (icon == 9)
                    emit NextPage();
                else
                    emit PrePage();
                return;
            }
            if (sKensaku && sKensaku->isVisible() && sKensaku->NextCode(icon == 9 ? 1 : -1)) return;
            SubNextCode(icon == 9 ? 1 : -1);
            break;
        case 6:
            basApi::SubShowHelpPage(this, QStringLiteral("foodcard.html"));
            break;
        case 7:
        case 11:
            close();
            break;
        default:
            break;
    }
}

void frmF010::SubSetShCd(int kubun, const QString& code, int keijyo)
{
    FncDispShokuhin(uint8_t(kubun), code, int16_t(keijyo));
}

void frmF010::FrmUnload(int16_t& cancel)
{
    if (m_Modified && FncMsgBox(kAskUnsaved, mb::vbYesNo) != mb::vbYes) {
        cancel = 1;
        return;
    }
    cancel = 0;
    m_Modified = false;
    close();
}

void frmF010::closeEvent(QCloseEvent* event)
{
    if (m_Modified && FncMsgBox(kAskUnsaved, mb::vbYesNo) != mb::vbYes) {
        event->ignore();
        return;
    }
    m_Modified = false;
    SubSubFormUnload();
    if (sKensaku) sKensaku->close();
    // The pads cannot be switched off here, so the stored switch always says they are used.
    basFrPos::SubPutFormInt(this, QStringLiteral("Numpad"), 0);
    emit CmdClick(7, selectedKubun(), m_Shown ? m_LoadedKey.cd : QString(), m_Keijyo, QString());
    RyoriTabWindow::closeEvent(event);
}

}  // namespace recipebook
