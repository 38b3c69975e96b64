#include "homeledger/cashbook/frmSuitouG.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmKidouSet.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmBunkatu.h"
#include "homeledger/cashbook/frmNumpad.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupDialogs.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::basMoji::FncCutByte;
using common::basMoji::FncLenB;
using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;
using namespace common::basModalShow;

namespace {
constexpr int kRowTwips = 280;
constexpr int kMinRows = 30;
const QString kAdd = QStringLiteral("<<追加>>");
const QString kSalaryMsg =
    QStringLiteral("給与明細票で転記したデータは変更できません") + QChar(13) + QChar(13) +
    QStringLiteral("消しゴムボタンで行削除するか、給与明細票で変更してください");

frmSuitouG::SuitouDialogFactory& dialogFactory()
{
    static frmSuitouG::SuitouDialogFactory f;
    return f;
}

frmSuitouG::PullDateChkFactory& pullDateChkFactory()
{
    static frmSuitouG::PullDateChkFactory f;
    return f;
}

int16_t today() { return int16_t(kakeibo::FncToday().day()); }
int32_t todayYmd() { return platform::vb::toYmd(kakeibo::FncToday()); }

QString pullText(int32_t pullDate)
{
    return QLatin1Char(' ') +
           platform::vb::Format(platform::vb::fromYmd(pullDate), QStringLiteral("yyyy/mm/dd"));
}

// The largest code of a master table's column, 0 without rows, -1 when the query failed.
int32_t maxCode(const QString& column, const QString& table)
{
    if (!kakei().DbKakeiset) return -1;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT MAX(" + column + ") AS MaxCd",
                                                 "FROM " + table, QString());
    if (h < 0) return -1;
    if (h == 0) return 0;
    const int32_t v = kakei().DbKakeiset->GetData(h, QStringLiteral("MaxCd"), 0).toInt();
    kakei().DbKakeiset->RcClose(h);
    return v;
}

// The small registration dialog of an item typed in the 費目 cell: its name, reading and
// whether it is income or expense. The item becomes a top-level item of that kind.
bool registerItemDialog(QWidget* parent, const QString& name)
{
    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("frmHimokuAdd"));
    dlg.setWindowTitle(QStringLiteral("費目の登録"));
    auto* top = new QVBoxLayout(&dlg);
    auto* nm = new QLineEdit(name, &dlg);
    nm->setObjectName(QStringLiteral("txtHmkNm"));
    nm->setMaxLength(20);
    auto* yomi = new QLineEdit(&dlg);
    yomi->setObjectName(QStringLiteral("txtHmkYomi"));
    auto* in = new QRadioButton(QStringLiteral("収入"), &dlg);
    in->setObjectName(QStringLiteral("optHmkType_0"));
    auto* out = new QRadioButton(QStringLiteral("支出"), &dlg);
    out->setObjectName(QStringLiteral("optHmkType_1"));
    out->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("登録"), &dlg);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &dlg);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    top->addWidget(new QLabel(QStringLiteral("費目名"), &dlg));
    top->addWidget(nm);
    top->addWidget(new QLabel(QStringLiteral("読み"), &dlg));
    top->addWidget(yomi);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(in);
    kinds->addWidget(out);
    top->addLayout(kinds);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    if (dlg.exec() != QDialog::Accepted) return false;
    const QString n = FncCutByte(nm->text().trimmed(), 20);
    if (n.isEmpty() || !kakei().DbKakeiset) return false;
    const uint8_t kind = in->isChecked() ? 0 : 1;
    const int32_t code = basIOHimoku::FncNewHmkSeqCd(kind);
    if (code <= 0) return false;
    kakei().HimokuRec = HimokuRecord{};
    kakei().HimokuRec.HmkType = kind;
    kakei().HimokuRec.HmkSeqCd = code;
    kakei().HimokuRec.HmkCd1 = code;
    kakei().HimokuRec.HmkLevel = 0;
    kakei().HimokuRec.HmkNm = n;
    kakei().HimokuRec.HmkYomi =
        platform::text::toHiragana(platform::text::toWide(yomi->text().trimmed()));
    kakei().HimokuRec.DispNo =
        int16_t(std::max<int32_t>(0, maxCode("DispNo", basIOHimoku::kTable)) + 1);
    if (!basIOHimoku::FncHimokuInsert()) {
        basModalShow::FncMsgBox(QStringLiteral("費目を登録できませんでした。"), vbOKOnly);
        return false;
    }
    basHimoku::SubLoadHimokuTbl();
    return true;
}

// The unit typed in the 単位 cell, registered after the user confirmed or changed its name.
QString registerUnitDialog(QWidget* parent, const QString& text)
{
    QInputDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("frmTaniSet"));
    dlg.setWindowTitle(QStringLiteral("単位の登録"));
    dlg.setLabelText(QStringLiteral("単位"));
    dlg.setTextValue(text);
    if (dlg.exec() != QDialog::Accepted) return {};
    const QString name = FncCutByte(dlg.textValue().trimmed(), 10);
    const int32_t last = maxCode("TaniCd", basIOTani::kTable);
    if (name.isEmpty() || last < 0) return {};
    kakei().TaniRec = TaniRecord{int16_t(last + 1), name, int16_t(last + 1)};
    if (!basIOTani::FncTaniInsert()) {
        basModalShow::FncMsgBox(QStringLiteral("単位を登録できませんでした。"), vbOKOnly);
        return {};
    }
    return name;
}

// A remark phrase kept for later rows; its code, below 1 when it could not be stored.
int16_t FncBikouAdd(const QString& text)
{
    const int32_t last = maxCode("BikouCd", basIOBikou::kTable);
    if (last < 0) return 0;
    kakei().BikouRec = BikouRecord{int16_t(last + 1), 0, FncCutByte(text, 60), int16_t(last + 1)};
    return basIOBikou::FncBikouInsert() ? int16_t(last + 1) : int16_t(0);
}
}  // namespace

// --- Item search ----------------------------------------------------------------------------

std::vector<HimokuHit> FncHimokuSearch(const QString& text)
{
    std::vector<HimokuHit> hits;
    const QString t = text.trimmed();
    if (t.isEmpty() || !kakei().DbKakeiset) return hits;
    // The reading is kept in hiragana; what is typed may be in either kana and either width.
    const QString a = platform::text::toHiragana(platform::text::toWide(t));
    const QString b = platform::text::toKatakana(a);
    const QString c = platform::text::toNarrow(b);
    QStringList forms{a};
    if (b != a) forms << b;
    if (c != a && !forms.contains(c)) forms << c;
    QStringList ors;
    for (const QString& f : forms) {
        const QString e = FncLikeEscape(f);
        ors << "HmkNm LIKE '" + e + "*'"
            << "HmkYomi LIKE '" + e + "*'";
    }
    ors << "HmkNm=" + common::FncSqlText(t);
    // Items that can be entered: income and expense items, and the account movements the
    // cash book holds (not the passbook's transfers 5 and 6).
    QString where = "WHERE HideFlg=0 AND NOT (HmkType=2 AND (HmkSeqCd=5 OR HmkSeqCd=6)) AND (" +
                    ors.join(QStringLiteral(" OR ")) + ")";
    if (kakei().FelicaFlg == 0) where += QStringLiteral(" AND NoDelFlg=0");
    const int16_t h = kakei().DbKakeiset->RcOpen(
        QStringLiteral("SELECT HmkType, HmkSeqCd, HmkNm, HmkTaniNm, PackCd, PullDays"),
        QStringLiteral("FROM 費目"), where + " ORDER BY HmkType, DispNo, HmkSeqCd");
    if (h <= 0) return hits;
    do {
        HimokuHit hit;
        hit.HmkType = uint8_t(kakei().DbKakeiset->GetData(h, "HmkType", 0).toInt());
        hit.HmkSeqCd = kakei().DbKakeiset->GetData(h, "HmkSeqCd", 0).toInt();
        hit.HmkNm = kakei().DbKakeiset->GetData(h, "HmkNm", QString()).toString();
        hit.HmkTaniNm = kakei().DbKakeiset->GetData(h, "HmkTaniNm", QString()).toString();
        hit.PackCd = int16_t(kakei().DbKakeiset->GetData(h, "PackCd", 0).toInt());
        hit.PullDays = int16_t(kakei().DbKakeiset->GetData(h, "PullDays", 0).toInt());
        bool seen = false;
        for (const HimokuHit& o : hits)
            seen = seen || (o.HmkType == hit.HmkType && o.HmkSeqCd == hit.HmkSeqCd);
        if (seen) continue;
        if (hit.HmkNm.trimmed() == t)
            hits.insert(hits.begin(), hit);
        else
            hits.push_back(hit);
    } while (kakei().DbKakeiset->RCNext(h));
    kakei().DbKakeiset->RcClose(h);
    return hits;
}

// --- Columns --------------------------------------------------------------------------------

std::vector<SuitouColumn> frmSuitouG::FncDefaultColumns(bool felica)
{
    std::vector<SuitouColumn> c = {
        {QStringLiteral("月"), 1, 0, 2, SuitouCol::Month},
        {QStringLiteral("日付"), 2, 0, 2, SuitouCol::Day},
        {QStringLiteral("費目"), 3, 9, 20, SuitouCol::Himoku},
        {QStringLiteral("収入"), 4, 5, 10, SuitouCol::In},
        {QStringLiteral("支出"), 5, 5, 10, SuitouCol::Out},
        {QStringLiteral("済み/消費期限日"), felica ? 8 : 6, 11, 10, SuitouCol::PullDate},
        {QStringLiteral("ｸﾚｼﾞｯﾄ･口座"), felica ? 6 : 7, 8, 20, SuitouCol::Kouza},
        {QStringLiteral("備考"), felica ? 7 : 8, 8, 60, SuitouCol::Bikou},
        {QStringLiteral("購入量"), 9, 6, 6, SuitouCol::Bunryo},
        {QStringLiteral("単位"), 10, 9, 10, SuitouCol::Tani},
        {QStringLiteral("容器包装"), 11, 9, 20, SuitouCol::Pack},
        {QStringLiteral("容器数"), 12, 6, 6, SuitouCol::PackBunryo},
    };
    return c;
}

namespace {
// The window's columns from the ledger's stored layout; the defaults without a ledger.
std::vector<SuitouColumn> storedColumns()
{
    std::vector<SuitouColumn> cols = frmSuitouG::FncDefaultColumns(kakei().FelicaFlg != 0);
    if (kakei().SuitouIniPath.isEmpty()) return cols;
    basNarab::SubInitColumnDefs();
    basNarab::SubReadColumnOrder(1);
    for (SuitouColumn& c : cols) {
        const KoumokuType* d = basNarab::FncColumnDef(1, c.KoumokuNm);
        if (!d || d->GridCol < 1 || d->GridCol > 12) continue;
        c.KoumokuCol = d->GridCol;
        c.KoumokuWidth = d->Width;
        if (d->InputLen > 0) c.KoumokuLen = d->InputLen;
    }
    return cols;
}
}  // namespace

// --- Construction ---------------------------------------------------------------------------

frmSuitouG::frmSuitouG(QWidget* parent) : KakeiTabWindow(parent)
{
    LoadFlg = 0;
    setObjectName(QStringLiteral("frmSuitouG"));
    setWindowTitle(kakei().KakeiNm.trimmed().isEmpty()
                       ? QStringLiteral("出納帳")
                       : QStringLiteral("出納帳 - ") + kakei().KakeiNm.trimmed());
    buildControls();
    buildMenus();

    MojiWidth =
        platform::ui::pixelsToTwipsX(QFontMetrics(font()).horizontalAdvance(QLatin1Char('B')));
    if (MojiWidth <= 0) MojiWidth = 90;

    m_book.SharedChgFlg = &kakei().SuitouChgFlg[1];
    m_book.GridRowOf = [this](int16_t index) {
        for (int r = 1; r < grdSuitou->Rows(); ++r)
            if (grdSuitou->RowData(r).toInt() == index) return int32_t(r);
        return int32_t(0);
    };

    ItemRegistrar = [this](const QString& name) { return registerItemDialog(this, name); };
    EntryRegistrar = [this](SuitouCol kind, const QString& text) {
        return kind == SuitouCol::Tani ? registerUnitDialog(this, text) : QString();
    };

    SubKakeiListSet();
    cKakeiboMei().Add(this);

    // The main window names the program, its version and the cash book.
    if (MainForm())
        MainForm()->setWindowTitle(QStringLiteral("家計簿 Version%1.%2.%3（出納帳）")
                                       .arg(KAKEI_VERSION_MAJOR)
                                       .arg(KAKEI_VERSION_MINOR)
                                       .arg(KAKEI_VERSION_PATCH));

    m_cols = storedColumns();
    SubKoumokuSet(0);
    loadEntryLists();

    // The accounting months of the data year; the one holding WorkDate is shown first.
    DateSetFlg = 1;
    basKakeiDate::SubSetKikanCombo(cboDate, cboDate1, 0);
    const int32_t period = basKikan::FncKikanNo(kakei().WorkDate);
    cboDate->setCurrentIndex(cboDate->count() > 0 ? std::max(0, int(period) - 1) : -1);
    DateSetFlg = 0;
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this] { onPeriodChosen(); });
    connect(cboDate1, &QComboBox::currentIndexChanged, this, [this] { onDayChosen(); });
    applyViewControls();
    SubDateComboChange();
    SubKoumokuChkSet();

    // The stored switches are applied by presetting the other value and switching once.
    const int16_t storedView =
        kakei().SuitouIniPath.isEmpty() ? 0 : int16_t(basNew4::FncGetSuitouDisp().toInt());
    if (storedView == 1) optKikan_Click(1);
    const int16_t storedMode =
        kakei().SuitouIniPath.isEmpty() ? 0 : int16_t(basNew4::FncGetInputMode().toInt());
    InputMode = storedMode == 1 ? 0 : 1;
    optInputMode_Click(storedMode == 1 ? 1 : 0);
    // The number pad switch as the ledger last left it.
    DentakuFlg = !kakei().SuitouIniPath.isEmpty() &&
                         basNew4::FncGetDentakuUse().trimmed() == QLatin1String("1")
                     ? 1
                     : 0;
    SubDentakuShow();
    {
        const QSignalBlocker block(chkSuitouSyukei);
        chkSuitouSyukei->setChecked(grdSyukei->GekkeiDispFlg == 1);
    }

    m_building = false;
    LoadFlg = 1;
}

frmSuitouG::~frmSuitouG()
{
    CHimoku().Remove(Keyget());
    cKouza().Remove(Keyget());
    CCREDIT().Remove(Keyget());
    cTani().Remove(Keyget());
    BaseNotify().Remove(Keyget());
    cKakeiboMei().Remove(Keyget());
    if (!m_unloaded) TabForms().Remove(Keyget());
}

void frmSuitouG::buildControls()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("mnuBar"));
    top->setMenuBar(m_menuBar);

    // Tool bar: search, print, settings, quick entry, use-by list, help, close.
    auto* tools = new QHBoxLayout;
    const std::array<QString, 7> toolTips = {
        QStringLiteral("検索"),         QStringLiteral("印刷"),   QStringLiteral("設定"),
        QStringLiteral("消費期限表示"), QStringLiteral("ヘルプ"), QStringLiteral("終了"),
        QStringLiteral("クイック入力")};
    for (int order : {0, 1, 2, 6, 3, 4, 5}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgToolIcon_%1").arg(order));
        b->setText(toolTips[size_t(order)]);
        b->setToolTip(toolTips[size_t(order)]);
        imgToolIcon[size_t(order)] = b;
        tools->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, order] {
            SubEditEnd();
            switch (order) {
                case 0:
                    // The search window lives with the entry aids; saving first keeps the
                    // period consistent with what a search would find.
                    SuitoHozon();
                    break;
                case 1:
                    SubPrintDialog();
                    break;
                case 3:
                    SubPullDateChkShow();
                    break;
                case 5:
                    SubSuitouEnd();
                    break;
                default:
                    break;
            }
        });
    }
    tools->addStretch(1);
    top->addLayout(tools);

    auto* bar = new QHBoxLayout;
    auto* views = new QButtonGroup(this);
    const QString viewText[2] = {QStringLiteral("月単位"), QStringLiteral("日単位")};
    for (int i = 0; i < 2; ++i) {
        optKikan[i] = new QRadioButton(viewText[i], this);
        optKikan[i]->setObjectName(QStringLiteral("optKikan_%1").arg(i));
        views->addButton(optKikan[i], i);
        bar->addWidget(optKikan[i]);
        connect(optKikan[i], &QRadioButton::clicked, this, [this, i] {
            optKikan_Click(int16_t(i));
            optKikan[m_book.DispMode]->setChecked(true);
        });
    }
    optKikan[0]->setChecked(true);
    cmdMonth[0] = new QPushButton(QStringLiteral("<"), this);
    cmdMonth[0]->setObjectName(QStringLiteral("cmdMonth_0"));
    bar->addWidget(cmdMonth[0]);
    cboDate = new QComboBox(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    bar->addWidget(cboDate);
    cmdMonth[1] = new QPushButton(QStringLiteral(">"), this);
    cmdMonth[1]->setObjectName(QStringLiteral("cmdMonth_1"));
    bar->addWidget(cmdMonth[1]);
    cmdDay[0] = new QPushButton(QStringLiteral("<"), this);
    cmdDay[0]->setObjectName(QStringLiteral("cmdDay_0"));
    bar->addWidget(cmdDay[0]);
    cboDate1 = new QComboBox(this);
    cboDate1->setObjectName(QStringLiteral("cboDate_1"));
    bar->addWidget(cboDate1);
    cmdDay[1] = new QPushButton(QStringLiteral(">"), this);
    cmdDay[1]->setObjectName(QStringLiteral("cmdDay_1"));
    bar->addWidget(cmdDay[1]);
    lblYoubi = new QLabel(this);
    lblYoubi->setObjectName(QStringLiteral("lblYoubi"));
    bar->addWidget(lblYoubi);
    cmdNow = new QPushButton(QStringLiteral("今日"), this);
    cmdNow->setObjectName(QStringLiteral("cmdNow"));
    bar->addWidget(cmdNow);
    lblKikanData = new QLabel(this);
    lblKikanData->setObjectName(QStringLiteral("lblKikanData"));
    bar->addWidget(lblKikanData);
    cmdSuitouRedraw = new QPushButton(QStringLiteral("日付順"), this);
    cmdSuitouRedraw->setObjectName(QStringLiteral("cmdSuitouRedraw"));
    bar->addWidget(cmdSuitouRedraw);
    for (int i = 0; i < 2; ++i) {
        connect(cmdMonth[i], &QPushButton::clicked, this,
                [this, i] { cmdMonth_Click(int16_t(i)); });
        connect(cmdDay[i], &QPushButton::clicked, this, [this, i] { cmdDay_Click(int16_t(i)); });
    }
    connect(cmdNow, &QPushButton::clicked, this, [this] { SubDateJump(todayYmd()); });
    connect(cmdSuitouRedraw, &QPushButton::clicked, this, [this] {
        if (SuitoHozon() == 1) return;
        SubSuitouRedraw();
    });
    bar->addStretch(1);
    auto* modes = new QButtonGroup(this);
    const QString modeText[2] = {QStringLiteral("直接入力"), QStringLiteral("カード入力")};
    const QString modeTip[2] = {
        QStringLiteral("表の入力したい欄をクリックし、直接入力する方法"),
        QStringLiteral("入力したい行をクリックし、カード画面で家計簿を入力する方法")};
    for (int i = 0; i < 2; ++i) {
        optInputModeBtn[i] = new QRadioButton(modeText[i], this);
        optInputModeBtn[i]->setObjectName(QStringLiteral("optInputMode_%1").arg(i));
        optInputModeBtn[i]->setToolTip(modeTip[i]);
        modes->addButton(optInputModeBtn[i], i);
        bar->addWidget(optInputModeBtn[i]);
        connect(optInputModeBtn[i], &QRadioButton::clicked, this, [this, i] {
            optInputMode_Click(int16_t(i));
            optInputModeBtn[InputMode]->setChecked(true);
        });
    }
    top->addLayout(bar);

    auto* groups = new QHBoxLayout;
    // The household's ledgers: choosing one opens it in this window.
    cmbKSel = new QComboBox(this);
    cmbKSel->setObjectName(QStringLiteral("cmbKSel"));
    {
        QFont bold = cmbKSel->font();
        bold.setBold(true);
        cmbKSel->setFont(bold);
        QPalette pal = cmbKSel->palette();
        pal.setColor(QPalette::ButtonText, QColor(0, 0, 192));
        pal.setColor(QPalette::Text, QColor(0, 0, 192));
        cmbKSel->setPalette(pal);
    }
    cmbKSel->setMinimumWidth(160);
    groups->addWidget(cmbKSel);
    connect(cmbKSel, &QComboBox::currentIndexChanged, this, [this] { cmbKSel_Click(); });
    chkSuitouSyukei = new QCheckBox(this);
    chkSuitouSyukei->setObjectName(QStringLiteral("chkSuitouSyukei"));
    groups->addWidget(chkSuitouSyukei);
    lblSuitouSyukei = new QLabel(QStringLiteral("月計表示"), this);
    lblSuitouSyukei->setObjectName(QStringLiteral("lblSuitouSyukei"));
    lblSuitouSyukei->installEventFilter(this);
    groups->addWidget(lblSuitouSyukei);
    connect(chkSuitouSyukei, &QCheckBox::clicked, this, [this] { chkSuitouSyukei_Click(); });
    const QString groupText[3] = {QStringLiteral("購入量・単位"),
                                  QStringLiteral("容器包装・容器数"),
                                  QStringLiteral("済み/消費期限日")};
    for (int i = 0; i < 3; ++i) {
        chkKoumoku[i] = new QCheckBox(groupText[i], this);
        chkKoumoku[i]->setObjectName(QStringLiteral("chkKoumoku_%1").arg(i));
        groups->addWidget(chkKoumoku[i]);
        connect(chkKoumoku[i], &QCheckBox::clicked, this,
                [this, i] { chkKoumoku_Click(int16_t(i)); });
    }
    groups->addStretch(1);
    top->addLayout(groups);

    // Edit icons: 0 number pad, 1 row copy, 2 row paste, 3 row insert, 4 row delete.
    auto* edits = new QHBoxLayout;
    const std::array<QString, 7> editTips = {
        QStringLiteral("電卓"),
        QStringLiteral("行コピー"),
        QStringLiteral("行貼付け"),
        QStringLiteral("行挿入"),
        QStringLiteral("行削除"),
        QStringLiteral("費目一覧の表示／非表示を切替え(直接入力のみ有効)"),
        QStringLiteral("ミニカレンダー")};
    // The number pad switch: the off picture and the on picture take turns at one place.
    imgEditF0 = new QToolButton(this);
    imgEditF0->setObjectName(QStringLiteral("imgEditF_0"));
    imgEditF0->setText(QStringLiteral("電卓"));
    imgEditF0->setToolTip(QStringLiteral("電卓の表示／非表示を切替え"));
    edits->addWidget(imgEditF0);
    connect(imgEditF0, &QToolButton::clicked, this, [this] {
        DentakuFlg = 1;
        if (!kakei().SuitouIniPath.isEmpty()) basNew4::SubSetDentakuUse(QStringLiteral("1"));
        SubDentakuShow();
    });
    for (int i : {0, 1, 2, 3, 4, 6}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgEditT_%1").arg(i));
        b->setText(editTips[size_t(i)]);
        b->setToolTip(editTips[size_t(i)]);
        imgEditT[size_t(i)] = b;
        edits->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, i] {
            static const int16_t codes[5] = {-1, 0, 1, 3, 2};
            if (i == 0) {
                DentakuFlg = 0;
                if (!kakei().SuitouIniPath.isEmpty())
                    basNew4::SubSetDentakuUse(QStringLiteral("0"));
                SubDentakuShow();
                return;
            }
            if (i == 6) {
                SubMiniCalendarShow();
                return;
            }
            SubEditEnd();
            SubRowCommand(codes[i]);
        });
    }
    edits->addStretch(1);
    top->addLayout(edits);

    grdSuitou = new FlexGrid(this);
    grdSuitou->setObjectName(QStringLiteral("grdSuitou"));
    grdSuitou->setSelectionMode(platform::flexgrid::flexSelectionListBox);
    auto* body = new QHBoxLayout;
    body->addWidget(grdSuitou, 1);
    body->addWidget(grdSyukei = new SuitouTotals(this));
    top->addLayout(body, 1);
    connect(grdSyukei->grid(0), &FlexGrid::Click, this, &frmSuitouG::SubYosanLink);

    cboInput = new QComboBox(grdSuitou->viewport());
    cboInput->setObjectName(QStringLiteral("cboInput"));
    cboInput->setEditable(true);
    cboInput->setInsertPolicy(QComboBox::NoInsert);
    cboInput->setCompleter(nullptr);
    cboInput->hide();
    cboInput->lineEdit()->installEventFilter(this);
    connect(cboInput->lineEdit(), &QLineEdit::textEdited, this, &frmSuitouG::onListTextEdited);
    connect(cboInput, &QComboBox::activated, this, &frmSuitouG::onListActivated);

    // The frame that marks the current cell in direct input; clicks pass through it.
    shaWaku = new QFrame(grdSuitou->viewport());
    shaWaku->setObjectName(QStringLiteral("shaWaku"));
    shaWaku->setFrameShape(QFrame::Box);
    shaWaku->setLineWidth(4);
    shaWaku->setStyleSheet(QStringLiteral(
        "QFrame#shaWaku { border: 4px solid rgb(0, 192, 192); background: transparent; }"));
    shaWaku->setAttribute(Qt::WA_TransparentForMouseEvents);
    shaWaku->hide();
    cmdZei = new QPushButton(QStringLiteral("外税"), grdSuitou->viewport());
    cmdZei->setObjectName(QStringLiteral("cmdZei"));
    cmdZei->hide();
    connect(cmdZei, &QPushButton::clicked, this, &frmSuitouG::cmdZei_Click);

    auto* foot = new QHBoxLayout;
    const QString captions[3] = {QStringLiteral("今月の収入合計"), QStringLiteral("今月の支出合計"),
                                 QStringLiteral("現金残高")};
    QLabel** values[3] = {&lblInSum, &lblOutSum, &lblZandaka};
    const char* names[3] = {"lblInSum", "lblOutSum", "lblZandaka"};
    for (int i = 0; i < 3; ++i) {
        lblCaption[i] = new QLabel(captions[i], this);
        lblCaption[i]->setObjectName(QStringLiteral("lbl%1").arg(i));
        *values[i] = new QLabel(this);
        (*values[i])->setObjectName(QLatin1String(names[i]));
        (*values[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        foot->addWidget(lblCaption[i]);
        foot->addWidget(*values[i], 1);
    }
    top->addLayout(foot);

    grdSuitou->setEditable(2);
    connect(grdSuitou, &FlexGrid::AfterRowColChange, this, [this] { onCellChanged(); });
    connect(grdSuitou, &FlexGrid::Click, this, [this] {
        if (InputMode == 1) {
            SubSuitouDialogShow();
            return;
        }
        // On a dated use-by cell the check box takes the click; right of it the date picker opens.
        if (FncKindOf(grdSuitou->Col()) == SuitouCol::PullDate) {
            const int16_t i = FncRowIndex(grdSuitou->Row());
            const bool open = PullCalFlg == -1 && i > 0 &&
                              m_book.SuitouTbl[size_t(i)].HmkType == 1 &&
                              m_book.SuitouTbl[size_t(i)].HmkSeqCd != 0 &&
                              m_book.SuitouTbl[size_t(i)].PullDate != 0;
            PullCalFlg = 0;
            if (open) {
                m_cellChanged = false;
                openPullCalendar(i);
                return;
            }
        }
        // A click that moved the cursor has had the cell handled already.
        if (m_cellChanged) {
            m_cellChanged = false;
            return;
        }
        if (grdSuitou->Col() >= 1 && !cboInput->isVisible()) onCellChanged();
    });
    connect(grdSuitou, &FlexGrid::MouseDown, this, [this] { m_cellChanged = false; });
    connect(grdSuitou, &FlexGrid::SelChange, this, [this] { SubRowMarkSet(0, 0, 0); });
    connect(grdSuitou, &FlexGrid::BeforeEdit, this, &frmSuitouG::onBeforeEdit);
    connect(grdSuitou, &FlexGrid::KeyDownEdit, this, &frmSuitouG::onKeyDownEdit);
    connect(grdSuitou, &FlexGrid::KeyPressEdit, this, &frmSuitouG::onKeyPressEdit);
    connect(grdSuitou, &FlexGrid::ValidateEdit, this, &frmSuitouG::onValidateEdit);
    // Leaving the cell of the list editor asks the same check as an edit of the grid's own.
    connect(grdSuitou, &FlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int oldCol, int, int, bool& cancel) {
                if (cboInput->isVisible() && m_listBusy == 0 && CboClickFlg == 0 && oldRow >= 1 &&
                    oldCol >= 1)
                    onValidateEdit(oldRow, oldCol, cancel);
            });
    connect(grdSuitou, &FlexGrid::AfterEdit, this, &frmSuitouG::onAfterEdit);
    connect(grdSuitou, &FlexGrid::KeyDown, this, &frmSuitouG::onGridKeyDown);
    connect(grdSuitou, &FlexGrid::KeyUp, this, [this](int& key, int) {
        if (key >= 37 && key <= 40) ArrowKeyFlg = 0;
        MoveLeftFlg = 0;
        MoveRightFlg = 0;
    });
    connect(grdSuitou, &FlexGrid::MouseDown, this, &frmSuitouG::onGridMouseDown);
    connect(grdSuitou, &FlexGrid::MouseUp, this, &frmSuitouG::onGridMouseUp);
    connect(grdSuitou, &FlexGrid::AfterUserResize, this, &frmSuitouG::onColumnResized);
}

void frmSuitouG::buildMenus()
{
    auto* data = m_menuBar->addMenu(QStringLiteral("出納帳(&D)"));
    data->setObjectName(QStringLiteral("mnuData"));
    auto* search = data->addAction(QStringLiteral("検索(&S)"));
    search->setObjectName(QStringLiteral("mnuDataItem_0"));
    connect(search, &QAction::triggered, this, [this] { SuitoHozon(); });
    data->addSeparator();
    auto* print = data->addAction(QStringLiteral("印刷(&P)"));
    print->setObjectName(QStringLiteral("mnuDataItem_2"));
    connect(print, &QAction::triggered, this, &frmSuitouG::SubPrintDialog);
    data->addSeparator();
    auto* quit = data->addAction(QStringLiteral("終了(&E)"));
    quit->setObjectName(QStringLiteral("mnuDataItem_4"));
    connect(quit, &QAction::triggered, this, &frmSuitouG::SubSuitouEnd);

    // The ledger's settings. The master-data windows come with their own areas; until then
    // their entries stay in place, greyed.
    auto* tool = m_menuBar->addMenu(QStringLiteral("設定(&T)"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    const auto toolItem = [this, tool](int index, const QString& caption,
                                       std::function<void()> action) {
        auto* a = tool->addAction(caption);
        a->setObjectName(QStringLiteral("mnuToolItem_%1").arg(index));
        if (action)
            connect(a, &QAction::triggered, this, [action] { action(); });
        else
            a->setEnabled(false);
    };
    toolItem(0, QStringLiteral("費目設定(&H)"), nullptr);
    toolItem(1, QStringLiteral("口座設定(&K)"), nullptr);
    toolItem(2, QStringLiteral("クレジットカード設定(&C)"), nullptr);
    toolItem(3, QStringLiteral("自動記入設定(&J)"), nullptr);
    toolItem(4, QStringLiteral("備考設定(&B)"), nullptr);
    toolItem(5, QStringLiteral("単位設定(&T)"), nullptr);
    tool->addSeparator();
    toolItem(7, QStringLiteral("電卓設定(&C)"), nullptr);
    toolItem(8, QStringLiteral("保存モード設定(&S)"), nullptr);
    tool->addSeparator();
    toolItem(10, QStringLiteral("項目並替設定(&N)"), nullptr);
    toolItem(11, QStringLiteral("消費期限設定(&P)"), nullptr);
    tool->addSeparator();
    // The initial settings reload the grid when they are saved: typed rows are settled first.
    toolItem(13, QStringLiteral("初期設定(&I)"), [this] {
        if (SuitoHozon() != 1) SetupDialogs::SubShowSyokiSet(kakei().KakeiCd, this);
    });
    toolItem(14, QStringLiteral("ﾃﾞｰﾀ初期化(&D)"), [this] {
        if (SuitoHozon() != 1) SetupDialogs::SubShowDatInit(this);
    });
    toolItem(15, QStringLiteral("次年度繰越(&N)"), [this] {
        if (SuitoHozon() != 1) SetupDialogs::SubShowNendoSime(this);
    });
    toolItem(16, QStringLiteral("他年度呼出し"), [this] {
        if (SuitoHozon() != 1) SetupDialogs::SubShowNendoChange(this);
    });
    tool->addSeparator();
    toolItem(18, QStringLiteral("家計簿起動時設定"), [this] {
        frmKidouSet dialog(this);
        dialog.exec();
    });

    auto* option = m_menuBar->addMenu(QStringLiteral("オプション(&P)"));
    option->setObjectName(QStringLiteral("mnuOption"));
    auto* pullDate = option->addAction(QStringLiteral("消費期限表示"));
    pullDate->setObjectName(QStringLiteral("mnuOptionItem_0"));
    connect(pullDate, &QAction::triggered, this, &frmSuitouG::SubPullDateChkShow);

    auto* help = m_menuBar->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("ヘルプ"))->setObjectName(QStringLiteral("mnuHelpItem_0"));

    mnuEdit = new QMenu(QStringLiteral("編集"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    const QString items[4] = {QStringLiteral("行コピー"), QStringLiteral("行貼付け"),
                              QStringLiteral("行削除"), QStringLiteral("行挿入")};
    for (int i = 0; i < 4; ++i) {
        auto* a = mnuEdit->addAction(items[i]);
        a->setObjectName(QStringLiteral("mnuEditItem_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { SubRowCommand(int16_t(i)); });
    }
}

void frmSuitouG::SetColumns(const std::vector<SuitouColumn>& columns)
{
    m_cols = columns;
    SubKoumokuSet(1);
    SubSuitouDisp();
}

int frmSuitouG::FncColOf(SuitouCol kind) const
{
    for (const SuitouColumn& c : m_cols)
        if (c.Kind == kind) return c.KoumokuCol;
    return 0;
}

SuitouCol frmSuitouG::FncKindOf(int gridCol) const
{
    for (const SuitouColumn& c : m_cols)
        if (c.KoumokuCol == gridCol) return c.Kind;
    return SuitouCol::None;
}

int16_t frmSuitouG::FncRowIndex(int row) const
{
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    return int16_t(grdSuitou->RowData(row).toInt());
}

int16_t frmSuitouG::FncRowRecordEnsure(int row)
{
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    if (FncRowIndex(row) == 0) grdSuitou->setRowData(row, m_book.SubRowAdd(kakei().WorkDate));
    return FncRowIndex(row);
}

void frmSuitouG::SubKoumokuSet(int first)
{
    grdSuitou->setRows(13);
    if (first == 0) {
        grdSuitou->setCols(13);
        grdSuitou->setFixedRows(1);
        grdSuitou->setFixedCols(0);
        grdSuitou->setRow(0);
    }
    grdSuitou->setColWidth(0, 500);
    grdSuitou->setTextMatrix(0, 0, QStringLiteral("選択"));
    for (const SuitouColumn& c : m_cols) {
        int width = 0;
        if (c.Kind == SuitouCol::Month || c.Kind == SuitouCol::Day)
            width = m_book.DispMode == 0 ? int(std::lround(3 * MojiWidth + 120)) : 0;
        else if (c.KoumokuWidth > 0)
            width = int(std::lround(c.KoumokuWidth * MojiWidth + 120));
        grdSuitou->setColWidth(c.KoumokuCol, width);
        grdSuitou->setTextMatrix(0, c.KoumokuCol, c.KoumokuNm);
    }
    grdSuitou->setRowHeightMin(kRowTwips);
    m_colWidthsBefore.assign(13, 0);
    for (int c = 0; c < 13; ++c) m_colWidthsBefore[size_t(c)] = grdSuitou->ColWidth(c);
}

// --- Display --------------------------------------------------------------------------------

void frmSuitouG::writeAmount(int row, const SuitouRecord& r)
{
    const bool income = SuitouBook::FncPriceSide(r) == 0;
    if (FncColOf(SuitouCol::In) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::In),
                                 income ? FncPriceText(r.Price) : QString());
    if (FncColOf(SuitouCol::Out) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Out),
                                 income ? QString() : FncPriceText(r.Price));
}

void frmSuitouG::writeRow(int row, const SuitouRecord& r)
{
    auto put = [&](SuitouCol kind, const QString& text) {
        const int col = FncColOf(kind);
        if (col > 0) grdSuitou->setTextMatrix(row, col, text);
    };
    put(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(r.SuitouDate)));
    put(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(r.SuitouDate)));
    put(SuitouCol::Himoku, r.DispHmkNm.trimmed());
    writeAmount(row, r);
    put(SuitouCol::PullDate, r.PullDate != 0 ? pullText(r.PullDate) : QString());
    put(SuitouCol::Kouza, r.DispKouzaNm.trimmed());
    put(SuitouCol::Bikou, r.SMemo.trimmed());
    put(SuitouCol::Bunryo, FncCountText(r.HmkBunryo));
    put(SuitouCol::Tani, r.HmkTaniNm.trimmed());
    put(SuitouCol::Pack, r.DispPackNm.trimmed());
    put(SuitouCol::PackBunryo, FncCountText(r.PackBunryo));
    const int pull = FncColOf(SuitouCol::PullDate);
    if (pull > 0)
        grdSuitou->setCellChecked(row, pull, r.PullDate != 0 ? (r.PullChkFlg == 1 ? 1 : 2) : 0);
}

void frmSuitouG::SubSuitouDisp()
{
    SubCboInputHide(0, 0, 1);
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    RowCmdFlg = 1;
    grdSuitou->setRows(1);
    grdSuitou->setRows(kMinRows);
    for (int r = 1; r < kMinRows; ++r) {
        grdSuitou->setRowData(r, 0);
        grdSuitou->setIsSelected(r, false);
    }
    int shown = 0;
    int live = 0;
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i)
        if (SuitouBook::isLive(m_book.SuitouTbl[size_t(i)])) ++live;
    if (live > grdSuitou->Rows() - 1) grdSuitou->setRows(live + 1);
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (!SuitouBook::isLive(r)) continue;
        ++shown;
        grdSuitou->setRowData(shown, i);
        writeRow(shown, r);
    }
    *m_book.SharedChgFlg = m_book.ChgFlg;

    // The first empty row is marked and current, with the last rows shown above it.
    const int visible =
        std::max(0, (platform::ui::pixelsToTwipsY(grdSuitou->viewport()->height())) / kRowTwips);
    int topRow = 1;
    if (visible < 2)
        topRow = shown < 3 ? 1 : shown;
    else if (visible < shown)
        topRow = shown - visible + 2;
    if (shown + 1 >= grdSuitou->Rows()) grdSuitou->setRows(grdSuitou->Rows() + 5);
    const int mark = shown + 1;
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setTextMatrix(r, 0, QString());
    grdSuitou->setTextMatrix(mark, 0, QStringLiteral(" ●"));
    grdSuitou->setIsSelected(mark, true);
    grdSuitou->setRowHeightMin(kRowTwips);
    grdSuitou->setRedraw(redraw);
    grdSuitou->setTopRow(std::max(1, topRow));
    grdSuitou->setRow(mark);
    grdSuitou->setCol(0);
    RowCmdFlg = 0;
    if (grdSyukei && grdSyukei->GekkeiDispFlg == 1)
        grdSyukei->SubGekkeiRead(m_book, int16_t(cboDate->currentIndex() + 1));
}

void frmSuitouG::SubZandakaRefresh()
{
    int32_t in = 0, out = 0;
    m_book.Zandaka_Kei(in, out);
    const auto t = m_book.SubZandakaDisp(in, out);
    lblInSum->setText(t.InSum);
    lblOutSum->setText(t.OutSum);
    lblZandaka->setText(t.Zandaka);
    // Every change of the shown rows ends here, so the month totals follow them too.
    if (grdSyukei && grdSyukei->GekkeiDispFlg == 1) grdSyukei->SubGekkeiCalc(m_book);
}

void frmSuitouG::SubKikanLoad(int32_t from, int32_t to)
{
    SubCboInputHide(0, 1, 1);
    m_book.SubKikanLoad(from, to);
    SubSuitouDisp();
    SubZandakaRefresh();
}

void frmSuitouG::SubDayLoad(int32_t date) { SubKikanLoad(date, date); }

void frmSuitouG::SubSuitouRedraw()
{
    if (m_book.DispMode == 1)
        SubDayLoad(kakei().WorkDate);
    else
        SubKikanLoad(m_book.KikanFrDate, m_book.KikanToDate);
}

void frmSuitouG::ChangeNendo()
{
    basKikan::SubKikanFromStart(kakei().KikanTbl);
    basKikan::SubMakeKikan(kakei().NendoFrDate, kakei().KikanTbl);
    basKakeiDate::SubWorkDateInNendo();
    const int16_t keep = DateSetFlg;
    DateSetFlg = 1;
    basKakeiDate::SubSetKikanCombo(cboDate, cboDate1, m_book.DispMode);
    SubDateComboSet();
    DateSetFlg = keep;
    basKeisan::SubMakeQuerySuitou();
    SubDateComboChange();
}

void frmSuitouG::SubSuitouRedraw(uint8_t mode)
{
    basKeisan::SubMakeQuerySuitou();
    if (mode == 1) loadEntryLists();
    SubSuitouRedraw();
}

void frmSuitouG::SubGetPackRedraw() { loadEntryLists(); }

// --- Views and navigation -------------------------------------------------------------------

int16_t frmSuitouG::currentPeriod() const
{
    return m_book.DispMode == 0 && cboDate->currentIndex() >= 0
               ? int16_t(cboDate->currentIndex() + 1)
               : int16_t(basKikan::FncKikanNo(kakei().WorkDate));
}

void frmSuitouG::applyViewControls()
{
    const bool day = m_book.DispMode == 1;
    cboDate1->setVisible(day);
    cmdDay[0]->setVisible(day);
    cmdDay[1]->setVisible(day);
    lblYoubi->setVisible(day);
    cmdNow->setVisible(day);
    cmdSuitouRedraw->setVisible(!day);
    lblKikanData->setVisible(!day);
    lblCaption[0]->setText(day ? QStringLiteral("今日の収入合計")
                               : QStringLiteral("今月の収入合計"));
    lblCaption[1]->setText(day ? QStringLiteral("今日の支出合計")
                               : QStringLiteral("今月の支出合計"));
    optKikan[m_book.DispMode]->setChecked(true);
}

void frmSuitouG::showOutOfYear(int16_t direction)
{
    basNew4::FncKikanOutMsg(QString::number(kakei().KakeiDataYear() + (direction == 0 ? -1 : 1)),
                            direction);
}

void frmSuitouG::optKikan_Click(int16_t index)
{
    if (index < 0 || index > 1) return;
    if (m_book.DispMode == 0 && cboDate->currentIndex() < 0) return;
    if (m_book.DispMode == 1 && (cboDate->currentIndex() < 0 || cboDate1->currentIndex() < 0))
        return;
    if (index == m_book.DispMode) return;
    if (SuitoHozon() == 1) return;

    if (index == 1) {
        // The day of the row where the cursor stands, else the day last shown.
        const int16_t i = FncRowIndex(grdSuitou->Row());
        if (i > 0 && m_book.SuitouTbl[size_t(i)].SuitouDate > 0)
            kakei().WorkDate = m_book.SuitouTbl[size_t(i)].SuitouDate;
        if (kakei().WorkDate == 0 || kakei().WorkDate < kakei().NendoFrDate ||
            kakei().WorkDate > kakei().NendoToDate) {
            const int32_t d = platform::vb::toYmd(
                platform::vb::DateSerial(kakei().NendoYear, kakei().WorkMonth, kakei().WorkDay));
            if (d < kakei().NendoFrDate)
                kakei().WorkYear = basKakeiDate::FncGetYear(kakei().NendoToDate);
            else if (d > kakei().NendoToDate) {
                kakei().WorkYear = basKakeiDate::FncGetYear(kakei().NendoFrDate);
                kakei().WorkMonth = basKakeiDate::FncGetMonth(d);
                kakei().WorkDay = basKakeiDate::FncGetDay(d);
            } else {
                kakei().WorkYear = kakei().NendoYear;
            }
            kakei().WorkDate = platform::vb::toYmd(
                platform::vb::DateSerial(kakei().WorkYear, kakei().WorkMonth, kakei().WorkDay));
        }
    }
    m_book.DispMode = index;
    if (!kakei().SuitouIniPath.isEmpty()) basNew4::SubSetSuitouDisp(QString::number(index));
    SubKoumokuSet(1);
    applyViewControls();

    m_book.SuitouTbl.assign(1, SuitouRecord{});
    m_book.SuitouCnt = 0;
    DateSetFlg = 1;
    basKakeiDate::SubSetKikanCombo(cboDate, cboDate1, index);
    SubDateComboSet();
    DateSetFlg = 0;
    SubDateComboChange();
}

void frmSuitouG::SubDateComboSet()
{
    const int16_t keep = DateSetFlg;
    DateSetFlg = 1;
    if (m_book.DispMode == 0) {
        const int32_t n = basKikan::FncKikanNo(kakei().WorkDate);
        cboDate->setCurrentIndex(n > 0 ? int(n) - 1 : (cboDate->count() > 0 ? 0 : -1));
    } else {
        const int y = basKakeiDate::FncGetYear(kakei().WorkDate);
        const int m = basKakeiDate::FncGetMonth(kakei().WorkDate);
        const int c = (y - kakei().NendoYear) * 12 + m;
        int found = -1;
        for (int i = 0; i < cboDate->count(); ++i)
            if (cboDate->itemData(i).toInt() == c) found = i;
        cboDate->setCurrentIndex(found >= 0 ? found : 0);
        cboDate1->setCurrentIndex(basKakeiDate::FncGetDay(kakei().WorkDate) - 1);
    }
    DateSetFlg = keep;
}

void frmSuitouG::SubDateComboChange()
{
    if (DateSetFlg == 1) return;
    if (m_book.DispMode == 0) {
        const int a = cboDate->currentIndex();
        if (a < 0) return;
        const KikanType& k = kakei().KikanTbl[size_t(a + 1)];
        lblKikanData->setText(common::basMoji::FncDateFormat(k.KikanStartDate, 9) +
                              QStringLiteral("-") +
                              common::basMoji::FncDateFormat(k.KikanEndDate, 9));
        kakei().WorkYear = k.KikanYear;
        kakei().WorkMonth = k.KikanMonth;
        kakei().WorkDay = 1;
        SubKikanLoad(k.KikanStartDate, k.KikanEndDate);
    } else {
        if (cboDate->currentIndex() < 0 || cboDate1->currentIndex() < 0) return;
        const QDate d = platform::vb::DateSerial(kakei().NendoYear, cboDate->currentData().toInt(),
                                                 cboDate1->currentData().toInt());
        kakei().WorkDate = platform::vb::toYmd(d);
        kakei().WorkYear = int16_t(d.year());
        kakei().WorkMonth = int16_t(d.month());
        kakei().WorkDay = int16_t(d.day());
        SubDayLoad(kakei().WorkDate);
        lblYoubi->setText(common::basMoji::FncDateFormat(kakei().WorkDate, 6));
    }
    for (CreditListRec& card : kakei().CreditTbl) card.ChangeFlg = 0;
}

void frmSuitouG::onPeriodChosen()
{
    if (DateSetFlg == 1 || cboDate->currentIndex() < 0) return;
    if (m_book.DispMode == 1) {
        onDayChosen();
        return;
    }
    const int n = cboDate->currentIndex() + 1;
    const KikanType& k = kakei().KikanTbl[size_t(n)];
    if (k.KikanStartDate == m_book.KikanFrDate && k.KikanEndDate == m_book.KikanToDate) return;
    if (SuitoHozon() == 1) {
        SubDateComboSet();
        return;
    }
    SubDateComboChange();
    // The working date stays inside the chosen month.
    if (kakei().WorkDate < k.KikanStartDate || kakei().WorkDate > k.KikanEndDate) {
        const int16_t d = today();
        int32_t w = platform::vb::toYmd(
            platform::vb::DateSerial(k.KikanStartDate / 10000, k.KikanStartDate / 100 % 100, d));
        if (w < k.KikanStartDate || w > k.KikanEndDate)
            w = platform::vb::toYmd(
                platform::vb::DateSerial(k.KikanEndDate / 10000, k.KikanEndDate / 100 % 100, d));
        if (w < k.KikanStartDate || w > k.KikanEndDate) w = k.KikanStartDate;
        kakei().WorkDate = w;
    }
}

void frmSuitouG::onDayChosen()
{
    if (DateSetFlg == 1 || m_book.DispMode != 1) return;
    if (cboDate->currentIndex() < 0 || cboDate1->currentIndex() < 0) return;
    // A day past the end of the chosen month is cut to its last day.
    const int c = cboDate->currentData().toInt();
    const QDate first = platform::vb::DateSerial(kakei().NendoYear, c, 1);
    const int day = std::min(cboDate1->currentData().toInt(), first.daysInMonth());
    const int32_t target = platform::vb::toYmd(QDate(first.year(), first.month(), day));
    if (target == kakei().WorkDate && m_book.KikanFrDate == kakei().WorkDate) {
        if (cboDate1->currentIndex() != day - 1) {
            DateSetFlg = 1;
            cboDate1->setCurrentIndex(day - 1);
            DateSetFlg = 0;
        }
        return;
    }
    if (SuitoHozon() == 1) {
        SubDateComboSet();
        return;
    }
    if (target < kakei().NendoFrDate || target > kakei().NendoToDate) {
        showOutOfYear(target < kakei().NendoFrDate ? 0 : 1);
        kakei().WorkDate = target < kakei().NendoFrDate ? kakei().NendoFrDate : kakei().NendoToDate;
    } else {
        kakei().WorkDate = target;
    }
    SubDateComboSet();
    SubDateComboChange();
}

void frmSuitouG::cmdDay_Click(int16_t index)
{
    if (m_book.DispMode != 1) return;
    if (SuitoHozon() == 1) return;
    int32_t target = 0;
    if (index == 0) {
        if (kakei().WorkDate <= kakei().NendoFrDate) {
            showOutOfYear(0);
            return;
        }
        target = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(kakei().WorkDate) - 1);
    } else {
        if (kakei().WorkDate >= kakei().NendoToDate) {
            showOutOfYear(1);
            return;
        }
        target = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(kakei().WorkDate) + 1);
    }
    DateSetFlg = 1;
    if (basKakeiDate::FncGetMonth(target) != basKakeiDate::FncGetMonth(kakei().WorkDate))
        cboDate->setCurrentIndex(
            std::clamp(cboDate->currentIndex() + (index == 0 ? -1 : 1), 0, cboDate->count() - 1));
    cboDate1->setCurrentIndex(basKakeiDate::FncGetDay(target) - 1);
    DateSetFlg = 0;
    SubDateComboChange();
}

void frmSuitouG::cmdMonth_Click(int16_t index)
{
    if (SuitoHozon() == 1) return;
    const int a = cboDate->currentIndex();
    if (a < 0) return;
    int32_t target = 0;
    if (m_book.DispMode == 0) {
        if (index == 0)
            target = a == 0 ? basKakeiDate::FncYmdFromDate(
                                  basKakeiDate::FncYmdToDate(kakei().NendoFrDate) - 1)
                            : kakei().KikanTbl[size_t(a)].KikanStartDate;
        else
            target = a >= 11 || a + 1 >= cboDate->count()
                         ? basKakeiDate::FncYmdFromDate(
                               basKakeiDate::FncYmdToDate(kakei().NendoToDate) + 1)
                         : kakei().KikanTbl[size_t(a + 2)].KikanStartDate;
    } else {
        const int y = basKakeiDate::FncGetYear(kakei().WorkDate);
        const int m = basKakeiDate::FncGetMonth(kakei().WorkDate) + (index == 0 ? -1 : 1);
        const QDate first = platform::vb::DateSerial(y, m, 1);
        const int d = common::basUniChgAnsi::FncDayLimit(int16_t(first.year()),
                                                         int16_t(first.month()), kakei().WorkDay);
        target = platform::vb::toYmd(QDate(first.year(), first.month(), d));
        if (index == 1 && a + 1 >= cboDate->count())
            target = std::max(target, kakei().NendoToDate + 1);
    }
    if (index == 0 && target < kakei().NendoFrDate) {
        showOutOfYear(0);
        return;
    }
    if (index == 1 && target > kakei().NendoToDate) {
        showOutOfYear(1);
        return;
    }
    DateSetFlg = 1;
    if (m_book.DispMode == 1) cboDate1->setCurrentIndex(kakei().WorkDay - 1);
    cboDate->setCurrentIndex(std::clamp(a + (index == 0 ? -1 : 1), 0, cboDate->count() - 1));
    DateSetFlg = 0;
    SubDateComboChange();
    if (m_book.DispMode == 1) {
        // 31 moved into a 30-day month became the first of the month after: the lists follow.
        DateSetFlg = 1;
        SubDateComboSet();
        DateSetFlg = 0;
    }
}

void frmSuitouG::SubDateJump(int32_t date)
{
    if (date <= 0) return;
    if (date < kakei().NendoFrDate || date > kakei().NendoToDate) {
        basModalShow::FncMsgBox(QStringLiteral("現在の出納帳と会計年度が違います。") + QChar(13) +
                                    QStringLiteral("該当する年度の出納帳を呼び出してください"),
                                vbOKOnly);
        return;
    }
    if (SuitoHozon() == 1) return;
    kakei().WorkDate = date;
    SubDateComboSet();
    SubDateComboChange();
}

void frmSuitouG::SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd)
{
    if (m_book.DispMode == 0) {
        const int32_t n = basKikan::FncKikanNo(date);
        if (n < 1) return;
        DateSetFlg = 1;
        cboDate->setCurrentIndex(int(n) - 1);
        DateSetFlg = 0;
        SubDateComboChange();
    } else {
        kakei().WorkDate = date;
        SubDateComboSet();
        SubDateComboChange();
    }
    SubCboInputHide(0, 1, 1);
    int hits = 0;
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, false);
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& rec = m_book.SuitouTbl[size_t(i)];
        if (rec.HmkType != hmkType || rec.HmkSeqCd != hmkSeqCd || !SuitouBook::isLive(rec))
            continue;
        if (m_book.DispMode == 1 || rec.SuitouDate == date) ++hits;
        for (int j = 1; j < grdSuitou->Rows(); ++j) {
            if (FncRowIndex(j) != i) continue;
            SubRowMarkSet(1, j, j);
            if (hits == 1) {
                grdSuitou->setTopRow(j);
                ++hits;
            }
        }
    }
}

// --- Saving and closing ---------------------------------------------------------------------

int16_t frmSuitouG::SuitoHozon()
{
    if (m_book.ChgFlg != 1) return 0;
    if (kakei().HozonMode == 1) {
        const int16_t answer = basModalShow::FncMsgBox(
            QStringLiteral("出納帳が変更されています。変更内容を保存しますか？"),
            vbYesNoCancel | vbQuestion);
        if (answer == vbCancel) return 1;
        if (answer == vbNo) {
            m_book.ClearChanged();
            return 0;
        }
    }
    if (!m_book.FncDateCheck()) {
        basModalShow::FncMsgBox(SuitouMsg::kNoDate, vbOKOnly);
        return 1;
    }
    const int32_t from = m_book.DispMode == 0 ? m_book.KikanFrDate : kakei().WorkDate;
    const int32_t to = m_book.DispMode == 0 ? m_book.KikanToDate : kakei().WorkDate;
    // A save that failed has told the user; the rows and their change marks stay.
    if (!m_book.SubSuitouWrite(from, to)) return 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_book.SubRevoLoad(from, to);
    m_book.SubRevoRecalc(FncRowIndex(grdSuitou->Row()));
    QApplication::restoreOverrideCursor();
    m_book.ClearChanged();
    return 0;
}

void frmSuitouG::closeEvent(QCloseEvent* event)
{
    if (basModalShow::FncGetModalFlg() == 1 || SuitoHozon() == 1) {
        TabForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    event->accept();
    if (!m_unloaded) {
        m_unloaded = true;
        TabForms().setCancelflag(0);
        if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
        if (m_numpad) m_numpad->close();
        CHimoku().Remove(Keyget());
        cKouza().Remove(Keyget());
        CCREDIT().Remove(Keyget());
        cTani().Remove(Keyget());
        BaseNotify().Remove(Keyget());
        cKakeiboMei().Remove(Keyget());
        // The window leaves the tab-window collection as it closes, so that the main window's
        // end sequence finds the collection empty.
        DlgForms().AllClose(Keyget());
        TabForms().Remove(Keyget());
        Q_EMIT ULoadForm();
    }
}

void frmSuitouG::FrmUnLoad(int16_t& pCancel)
{
    if (basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    pCancel = close() ? 0 : 1;
}

void frmSuitouG::resizeEvent(QResizeEvent* event)
{
    KakeiTabWindow::resizeEvent(event);
    if (cboInput->isVisible()) SubCboInputMove();
}

// --- Cell editing ---------------------------------------------------------------------------

int frmSuitouG::editMaxLen(SuitouCol kind) const
{
    switch (kind) {
        case SuitouCol::Month:
        case SuitouCol::Day:
            return 2;
        case SuitouCol::In:
        case SuitouCol::Out:
            return 9;
        case SuitouCol::Bunryo:
        case SuitouCol::PackBunryo:
            return 6;
        default:
            return 0;
    }
}

int16_t frmSuitouG::FncAmountSide(const SuitouRecord& r)
{
    if (r.HmkSeqCd == 0) return 2;
    if (r.HmkType == 1) return 1;
    if (r.HmkType == 2 && (r.HmkSeqCd == 1 || r.HmkSeqCd == 3 || r.HmkSeqCd == 9)) return 1;
    return 0;
}

void frmSuitouG::markChanged()
{
    if (*m_book.SharedChgFlg == 0 || m_book.ChgFlg == 0) m_book.SetChanged();
}

void frmSuitouG::setCell(SuitouCol kind, const QString& text)
{
    const int col = FncColOf(kind);
    const int row = grdSuitou->Row();
    if (col > 0 && row >= 1) grdSuitou->setTextMatrix(row, col, text);
}

void frmSuitouG::onCellChanged()
{
    if (m_building || RowCmdFlg == 1 || !grdSuitou->isEnabled() || grdSuitou->Row() < 0) return;
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    m_cellChanged = true;
    if (col > 0 && grdSuitou->ColWidth(col) == 0) {
        if (MoveLeftFlg == -1 && MoveRightFlg != -1)
            SubPrevCell(col, row);
        else
            SubNextCell(col, row);
        return;
    }
    if (row == 0) return;
    if (col == 0) {
        SubCboInputHide(0, 1, 1);
        SubCellShapeSet();
        return;
    }
    const int16_t index = FncRowRecordEnsure(row);
    if (InputMode == 0 && m_book.SuitouTbl[size_t(index)].OrgFlg == 2) {
        SubCellShapeSet();
        SubCboInputHide(0, 0, 1);
        grdSuitou->setEditable(0);
        if (ArrowKeyFlg == 0 && MoveLeftFlg == 0 && MoveRightFlg == 0)
            basModalShow::FncMsgBox(kSalaryMsg, vbOKOnly);
        return;
    }
    const SuitouCol kind = FncKindOf(col);
    if (kind == SuitouCol::Kouza && m_book.CreditSkipFlg == 1) {
        m_book.CreditSkipFlg = 0;
        return;
    }
    if (kind != SuitouCol::Kouza) m_book.CreditSkipFlg = 0;
    SubCellEdit(col, row);
    SubCellShapeSet();
    if (InputMode == 0) {
        const int16_t side = FncAmountSide(m_book.SuitouTbl[size_t(index)]);
        const bool zei =
            (kind == SuitouCol::In && side != 1) || (kind == SuitouCol::Out && side != 0);
        if (zei) {
            const int x = platform::ui::twipsToPixelsX(
                grdSuitou->Cell(platform::flexgrid::flexcpLeft, row, col).toInt() +
                grdSuitou->ColWidth(col));
            const int y = platform::ui::twipsToPixelsY(
                grdSuitou->Cell(platform::flexgrid::flexcpTop, row, col).toInt());
            cmdZei->move(std::max(0, x - cmdZei->sizeHint().width()), y);
            cmdZei->show();
        } else {
            cmdZei->hide();
        }
    }
}

void frmSuitouG::SubCellEdit(int col, int row)
{
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (col != 0 && r.OrgFlg == 2) {
        basModalShow::FncMsgBox(
            QStringLiteral("給与明細票で転記したデータは変更できません。") + QChar(13) + QChar(13) +
                QStringLiteral("消しゴムボタンで行削除するか、給与明細票で変更してください。"),
            vbOKOnly);
        return;
    }
    if (InputMode != 0) return;
    SubCboInputHide(0, 0, 0);
    grdSuitou->setEditable(2);
    const SuitouCol kind = FncKindOf(col);
    switch (kind) {
        case SuitouCol::Month:
        case SuitouCol::Day:
            SubDatePrefill(row, kind);
            grdSuitou->setEditMaxLength(editMaxLen(kind) + 1);
            break;
        case SuitouCol::Himoku:
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 0, 0);
            break;
        case SuitouCol::In:
        case SuitouCol::Out: {
            const int16_t side = FncAmountSide(r);
            const bool mine = side == 2 || (kind == SuitouCol::In ? side == 0 : side == 1);
            if (!mine) {
                const int sideCol = FncColOf(side == 0 ? SuitouCol::In : SuitouCol::Out);
                if ((MoveRightFlg == -1 && sideCol == col + 1) ||
                    (MoveLeftFlg == -1 && sideCol == col - 1)) {
                    grdSuitou->setCol(sideCol);
                } else if (MoveLeftFlg == -1) {
                    SubPrevCell(col, row);
                } else {
                    SubNextCell(col, row);
                }
                return;
            }
            if (DentakuFlg == 1) {
                openNumpad(col);
                return;
            }
            grdSuitou->setEditMaxLength(editMaxLen(kind) + 1);
            break;
        }
        case SuitouCol::Kouza: {
            grdSuitou->setEditable(0);
            if (r.HmkSeqCd == 0) {
                grdSuitou->setFocus();
                return;
            }
            auto cardPurchase = [&] {
                if (r.CreditCd != 0 && ArrowKeyFlg == 0 && MoveLeftFlg == 0 && MoveRightFlg == 0 &&
                    CboClickFlg == 0) {
                    bool found = false;
                    for (const CreditListRec& c : kakei().CreditTbl)
                        found = found || c.CreditCd == r.CreditCd;
                    if (found) {
                        // Opened once the click or key that got here has been handled, so the
                        // dialog gets the mouse and the keys.
                        QTimer::singleShot(0, this, [this, index] {
                            if (FncRowIndex(grdSuitou->Row()) == index) openPlanDialog(index);
                        });
                        return;
                    }
                    basModalShow::FncMsgBox(
                        QStringLiteral("登録されたクレジットデータはありません。"), vbOKOnly);
                    SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 2, 0);
                    return;
                }
                if (r.CreditCd != 0) {
                    grdSuitou->setFocus();
                    return;
                }
                SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 2, 0);
            };
            if (r.HmkType == 2) {
                if (m_book.DispMode == 0 && r.SuitouDate == 0) {
                    basModalShow::FncMsgBox(
                        QStringLiteral("日付が入力されていないと口座処理ができません。"), vbOKOnly);
                    return;
                }
                if (r.HmkSeqCd == 10) {
                    cardPurchase();
                    return;
                }
                SubCboInputShow(col, grdSuitou->TextMatrix(row, col),
                                (r.HmkSeqCd == 3 || r.HmkSeqCd == 4) ? 1 : 0, 0);
            } else if (r.HmkType == 0) {
                basModalShow::FncMsgBox(QStringLiteral("収入の項目にはクレジットは使えません。"),
                                        vbOKOnly);
                if (MoveRightFlg == -1)
                    SubNextCell(col, row);
                else if (MoveLeftFlg == -1)
                    SubPrevCell(col, row);
            } else {
                if (m_book.DispMode == 0 && r.SuitouDate == 0) {
                    basModalShow::FncMsgBox(
                        QStringLiteral("日付が入力されていないとクレジット処理ができません。"),
                        vbOKOnly);
                    return;
                }
                cardPurchase();
            }
            break;
        }
        case SuitouCol::Bunryo:
        case SuitouCol::PackBunryo:
            if (DentakuFlg == 1) {
                openNumpad(col);
                return;
            }
            grdSuitou->setEditMaxLength(editMaxLen(kind));
            break;
        case SuitouCol::Tani:
        case SuitouCol::Pack:
        case SuitouCol::Bikou:
            SubCboInputShow(col, grdSuitou->TextMatrix(row, col), 0, 0);
            break;
        case SuitouCol::PullDate:
            if (r.HmkSeqCd == 0) {
                grdSuitou->setEditable(0);
                grdSuitou->setFocus();
            } else if (r.HmkType == 1 && r.PullDate == 0) {
                QTimer::singleShot(0, this, [this, index] {
                    if (FncRowIndex(grdSuitou->Row()) == index) openPullCalendar(index);
                });
            }
            break;
        default:
            break;
    }
}

void frmSuitouG::onBeforeEdit(int row, int col, bool& cancel)
{
    const SuitouCol kind = FncKindOf(col);
    if (RowCmdFlg == 1 || col == 0 || InputMode != 0 || kind == SuitouCol::None ||
        kind == SuitouCol::Kouza || kind == SuitouCol::Pack || kind == SuitouCol::Himoku ||
        kind == SuitouCol::Tani || kind == SuitouCol::Bikou) {
        cancel = true;
        return;
    }
    const int16_t index = FncRowRecordEnsure(row);
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (r.OrgFlg == 2) {
        cancel = true;
        return;
    }
    if (kind == SuitouCol::PullDate) {
        // Only the check box of a dated use-by cell is edited here; a press right of the box
        // is for the date picker.
        if (r.PullDate == 0 || r.HmkType != 1 || PullCalFlg == -1) cancel = true;
        return;
    }
    if (kind == SuitouCol::In || kind == SuitouCol::Out) {
        const int16_t side = FncAmountSide(r);
        if (side != 2 && (kind == SuitouCol::In ? side != 0 : side != 1)) {
            cancel = true;
            return;
        }
    }
    const int limit = editMaxLen(kind);
    grdSuitou->setEditMaxLength(limit > 0 ? limit + 1 : 0);
    if (kind == SuitouCol::In || kind == SuitouCol::Out) {
        // The amount is edited as plain digits.
        grdSuitou->setTextMatrix(row, col, r.Price != 0 ? QString::number(r.Price) : QString());
    }
}

void frmSuitouG::onKeyDownEdit(int row, int col, int& key, int shift)
{
    Q_UNUSED(row);
    Q_UNUSED(col);
    Q_UNUSED(shift);
    if (key >= 37 && key <= 40) ArrowKeyFlg = -1;
    if (key == 39) {
        MoveRightFlg = -1;
        MoveLeftFlg = 0;
    } else if (key == 37) {
        MoveLeftFlg = -1;
        MoveRightFlg = 0;
    } else if (key == 46) {
        markChanged();
    } else if (key == 13) {
        m_enterTravel = true;
    }
}

void frmSuitouG::onKeyPressEdit(int row, int col, int& key)
{
    Q_UNUSED(row);
    const SuitouCol kind = FncKindOf(col);
    // A typed key replaces the selected part of the editor (all of it when typing opened the
    // editor): the filters look at what stays.
    QString text = grdSuitou->EditText();
    for (QLineEdit* e : grdSuitou->findChildren<QLineEdit*>(QStringLiteral("flexEditor"))) {
        if (!e->isVisible() || !e->hasSelectedText()) continue;
        text = e->text();
        text.remove(e->selectionStart(), e->selectedText().size());
    }
    switch (kind) {
        case SuitouCol::Month:
        case SuitouCol::Day:
        case SuitouCol::In:
        case SuitouCol::Out:
        case SuitouCol::Bunryo:
        case SuitouCol::PackBunryo: {
            if (key == 13) return;
            if (key == 8) break;
            if (key == '-') {
                if (!text.trimmed().isEmpty()) key = 0;
                break;
            }
            if (key < '0' || key > '9') {
                key = 0;
                return;
            }
            const int limit = editMaxLen(kind) + (text.startsWith(QLatin1Char('-')) ? 1 : 0);
            if (FncLenB(text) >= limit) key = 0;
            break;
        }
        default:
            break;
    }
    if (key != 0) markChanged();
}

void frmSuitouG::onValidateEdit(int row, int col, bool& cancel)
{
    // Nothing is checked while the window holds no rows or the grid is disabled.
    if (m_book.SuitouCnt == 0 || !grdSuitou->isEnabled()) return;
    const SuitouCol kind = FncKindOf(col);
    const int16_t index = FncRowIndex(row);
    const QString shown =
        index > 0 ? m_book.SuitouTbl[size_t(index)].DispHmkNm.trimmed() : QString();
    if (cboInput->isVisible()) {
        // The text typed into the list editor is settled before the cell is left: an entry
        // of the list goes in as with Enter; an item that is not registered is offered for
        // registration, and a refusal keeps the cursor here with the text emptied.
        if (kind == SuitouCol::Himoku && !CboInputText.trimmed().isEmpty() &&
            grdSuitou->TextMatrix(row, col).trimmed() == shown && !shown.isEmpty())
            return;
        const QString typed = CboInputText.trimmed();
        if (typed.isEmpty()) return;
        for (const SuitouListEntry& e : m_listEntries) {
            if (e.Code != -1 && e.Name == typed) {
                cboInput->setEditText(typed);
                cboInput_KeyDown(13, 1);
                return;
            }
        }
        if (kind != SuitouCol::Himoku) return;
        if (!FncHimokuAddAsk(1)) {
            cancel = true;
            CboInputText.clear();
            grdSuitou->setTextMatrix(row, col, QString());
            cboInput->setEditText(QString());
            cboInput->setFocus();
        }
        return;
    }
    // Without the list editor nothing needs settling: items are always typed into the list
    // editor here, never into the grid's own editor.
}

bool frmSuitouG::applyItem(int16_t index, const QString& text)
{
    const auto hits = FncHimokuSearch(text);
    if (hits.empty()) return false;
    Q_UNUSED(index);
    const HimokuHit& h = hits.front();
    TekiyouNotifySub(h.HmkNm, h.HmkType, h.HmkSeqCd, 0, 0, h.HmkTaniNm, h.PackCd, h.PullDays);
    return true;
}

void frmSuitouG::onAfterEdit(int row, int col)
{
    const bool enter = m_enterTravel;
    m_enterTravel = false;
    if (RowCmdFlg == 1) return;
    const int16_t index = FncRowIndex(row);
    if (index == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    const SuitouCol kind = FncKindOf(col);
    QString text = grdSuitou->TextMatrix(row, col);
    if (text.trimmed() == QLatin1String("-")) text.clear();
    if (kind == SuitouCol::PullDate) {
        r.PullChkFlg = grdSuitou->CellChecked(row, col) == 1 ? 1 : 0;
        markChanged();
        return;
    }
    QString month = FncColOf(SuitouCol::Month) > 0
                        ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Month))
                        : QString();
    const QString day = FncColOf(SuitouCol::Day) > 0
                            ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Day))
                            : QString();
    const int16_t period = currentPeriod();
    const QString result =
        m_book.FncInputCheck(kind, index, text, month, day, period, cboDate->currentText());
    grdSuitou->setTextMatrix(row, col, result);
    if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Month), month);
    SubZandakaRefresh();
    if (!enter) return;
    // Enter moves on: after an amount to the item of the next row, elsewhere to the next cell.
    // The grid is still closing its editor here, so the move waits for it.
    QTimer::singleShot(0, this, [this, row, col, kind] {
        if (grdSuitou->Row() != row || grdSuitou->Col() != col || grdSuitou->isEditing()) return;
        if (kind == SuitouCol::In || kind == SuitouCol::Out) {
            if (row + 1 < grdSuitou->Rows()) {
                grdSuitou->setEnabled(false);
                grdSuitou->setRow(row + 1);
                grdSuitou->setEnabled(true);
                grdSuitou->setCol(FncColOf(SuitouCol::Himoku));
            }
        } else {
            SubNextCell(col, row);
        }
    });
}

void frmSuitouG::onGridKeyDown(int& key, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row <= 0) return;
    if (key >= 37 && key <= 40) ArrowKeyFlg = -1;
    if (key == 39) {
        MoveRightFlg = -1;
        MoveLeftFlg = 0;
    } else if (key == 37) {
        MoveLeftFlg = -1;
        MoveRightFlg = 0;
        if (col == 0) {
            key = 0;
            SubPrevCell(col, row);
        }
    } else if (key == 13 && col > 0) {
        const SuitouCol kind = FncKindOf(col);
        if (kind == SuitouCol::Kouza) {
            m_book.CreditSkipFlg = 0;
            ArrowKeyFlg = MoveLeftFlg = MoveRightFlg = 0;
            SubCellEdit(col, row);
            key = 0;
        } else if (kind == SuitouCol::PullDate) {
            const int16_t i = FncRowIndex(row);
            if (i > 0 && m_book.SuitouTbl[size_t(i)].HmkType == 1) openPullCalendar(i);
            key = 0;
        }
    } else if (col == 0) {
        const bool ctrl = (shift & 2) != 0;
        if (key == 46) {
            key = 0;
            SubRowCommand(2);
        } else if (ctrl && key == 67) {
            key = 0;
            SubRowCommand(0);
        } else if (ctrl && key == 86 && CopyFlg == 1) {
            key = 0;
            SubRowCommand(1);
        }
    }
}

void frmSuitouG::onGridMouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    Q_UNUSED(y);
    ArrowKeyFlg = MoveLeftFlg = MoveRightFlg = 0;
    if (button != 2) {
        if (grdSuitou->MouseCol() == 0) SubCboInputHide(0, 0, 0);
        PullCalFlg = 0;
        // This grid ticks a check box as the button goes down: where the press lands in the
        // use-by cell decides at once between the box (its first 400 twips, before the date)
        // and the date picker.
        const int mouseRow = grdSuitou->MouseRow();
        const int mouseCol = grdSuitou->MouseCol();
        if (mouseRow >= 1 && mouseCol >= 1 && FncKindOf(mouseCol) == SuitouCol::PullDate) {
            if (grdSuitou->TextMatrix(mouseRow, mouseCol).trimmed().isEmpty()) {
                PullCalFlg = -1;
            } else {
                const double offset =
                    x -
                    grdSuitou->Cell(platform::flexgrid::flexcpLeft, mouseRow, mouseCol).toDouble();
                PullCalFlg = offset > 400 ? -1 : 0;
            }
        }
        return;
    }
    bool canCopy = false;
    for (int k = 0; k < grdSuitou->SelectedRows(); ++k) {
        const int16_t i = FncRowIndex(grdSuitou->SelectedRow(k));
        if (i > 0 && FncRowCopyOk(m_book.SuitouTbl[size_t(i)])) canCopy = true;
    }
    bool canPaste = false;
    for (const SuitouRecord& r : m_copyTbl) canPaste = canPaste || FncRowCopyOk(r);
    const auto actions = mnuEdit->actions();
    actions[0]->setEnabled(m_book.SuitouCnt > 0 && canCopy);
    actions[1]->setEnabled(canPaste);
    mnuEdit->popup(QCursor::pos());
}

void frmSuitouG::SubNextCell(int col, int row)
{
    int c = col + 1;
    while (c < grdSuitou->Cols() && grdSuitou->ColWidth(c) == 0) ++c;
    if (c >= grdSuitou->Cols()) {
        if (row + 1 >= grdSuitou->Rows()) return;
        grdSuitou->setEnabled(false);
        grdSuitou->setRow(row + 1);
        grdSuitou->setEnabled(true);
        c = 0;
    }
    grdSuitou->setCol(c);
    grdSuitou->ShowCell(grdSuitou->Row(), c);
}

void frmSuitouG::SubPrevCell(int col, int row)
{
    int c = col - 1;
    while (c >= 1 && grdSuitou->ColWidth(c) == 0) --c;
    if (c < 1) {
        if (row <= 1) return;
        grdSuitou->setEnabled(false);
        grdSuitou->setRow(row - 1);
        grdSuitou->setEnabled(true);
        c = grdSuitou->Cols() - 1;
        while (c >= 1 && grdSuitou->ColWidth(c) == 0) --c;
    }
    grdSuitou->setCol(c);
    grdSuitou->ShowCell(grdSuitou->Row(), c);
}

void frmSuitouG::SubRowMarkSet(int16_t mode, int from, int to)
{
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    if (mode == 1) {
        for (int r = std::max(1, from); r <= to && r < grdSuitou->Rows(); ++r) {
            grdSuitou->setTextMatrix(r, 0, QStringLiteral(" ●"));
            grdSuitou->setIsSelected(r, true);
        }
    } else {
        for (int r = 1; r < grdSuitou->Rows(); ++r)
            grdSuitou->setTextMatrix(r, 0,
                                     grdSuitou->IsSelected(r) ? QStringLiteral(" ●") : QString());
    }
    grdSuitou->setRedraw(redraw);
}

void frmSuitouG::SubEditEnd()
{
    SubCboInputHide(0, 1, 1);
    grdSuitou->setCol(0);
}

void frmSuitouG::cmdZei_Click()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    const int16_t index = FncRowIndex(row);
    const SuitouCol kind = FncKindOf(col);
    // Only a typed amount takes the tax: an empty amount stays empty, and the row is not
    // marked changed.
    const QString cell = grdSuitou->TextMatrix(row, col).trimmed();
    if (index == 0 || (kind != SuitouCol::In && kind != SuitouCol::Out) || cell.isEmpty()) {
        grdSuitou->setFocus();
        return;
    }
    const double amount = platform::vb::Val(QString(cell).remove(QLatin1Char(',')));
    QString text =
        QString::number(SuitouBook::FncAddTax(int32_t(std::clamp(amount, 0.0, 999999999.0))));
    CalcCol = col;
    CalcNotify(text);
    grdSuitou->setFocus();
}

void frmSuitouG::SubEmptyRowSelect()
{
    for (int r = 1; r < grdSuitou->Rows(); ++r) {
        if (r == grdSuitou->Rows() - 1) {
            grdSuitou->setRows(grdSuitou->Rows() + 1);
            grdSuitou->setRowHeight(r, kRowTwips);
        }
        const int16_t i = FncRowIndex(r);
        const bool empty = i == 0 || (m_book.SuitouTbl[size_t(i)].HmkSeqCd == 0 &&
                                      m_book.SuitouTbl[size_t(i)].Price == 0);
        if (!empty) continue;
        FncRowRecordEnsure(r);
        grdSuitou->setRow(r);
        return;
    }
}

// --- The list editor --------------------------------------------------------------------------

void frmSuitouG::loadEntryLists()
{
    // The lists are read again whenever a master window closes after a change.
}

void frmSuitouG::SubCboInputMove()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row < 1 || col < 1) {
        SubCboInputHide(0, 0, 0);
        return;
    }
    const int x = platform::ui::twipsToPixelsX(
        grdSuitou->Cell(platform::flexgrid::flexcpLeft, row, col).toInt());
    const int y = platform::ui::twipsToPixelsY(
        grdSuitou->Cell(platform::flexgrid::flexcpTop, row, col).toInt());
    const int w = platform::ui::twipsToPixelsX(grdSuitou->ColWidth(col));
    const int h = platform::ui::twipsToPixelsY(kRowTwips);
    cboInput->setGeometry(x, y, std::max(w, 60), std::max(h, cboInput->sizeHint().height()));
}

void frmSuitouG::SubCboInputShow(int col, const QString& text, int16_t kind, int16_t keep)
{
    if (m_listBusy == -1 || !cboInput->isEnabled()) return;
    const SuitouCol what = FncKindOf(col);
    const QString keptText = cboInput->lineEdit()->text();
    const int keptCursor = cboInput->lineEdit()->cursorPosition();
    m_listBusy = -1;
    cboInput->clear();
    m_listEntries.clear();
    m_hits.clear();
    m_listCol = col;
    int limit = 0;
    for (const SuitouColumn& c : m_cols)
        if (c.KoumokuCol == col) limit = c.KoumokuLen;
    // The column's limit counts CP932 bytes (a full-width character takes two); the editor's
    // own limit counts characters, so it only keeps a pasted text from growing without end.
    m_listLimit = limit;
    cboInput->lineEdit()->setMaxLength(32767);
    const QString t = text.trimmed();
    auto add = [&](const QString& name, int32_t code) {
        if (!t.isEmpty() && !name.startsWith(t)) return;
        m_listEntries.push_back({name, code});
    };
    switch (what) {
        case SuitouCol::Himoku:
            if (!t.isEmpty()) {
                m_hits = FncHimokuSearch(t);
                for (const HimokuHit& h : m_hits) m_listEntries.push_back({h.HmkNm.trimmed(), 0});
            }
            break;
        case SuitouCol::Kouza:
            CboMode = kind;
            if (kind == 2) {
                for (const CreditListRec& c : kakei().CreditTbl)
                    add(c.CreditNm.trimmed(), c.CreditCd);
            } else {
                std::vector<KouzaListRec> list;
                int16_t n = 0;
                kakeibo::SubGetKouzaList(list, n, 0);
                for (const KouzaListRec& k : list)
                    if (k.BankType == kind && k.CancelFlg == 0) add(k.BankNm.trimmed(), k.BankCd);
            }
            break;
        case SuitouCol::Tani:
            if (kakei().DbKakeiset) {
                const int16_t h = kakei().DbKakeiset->RcOpen(
                    QStringLiteral("SELECT *"), "FROM " + basIOTani::kTable,
                    QStringLiteral("ORDER BY DispNo, TaniCd"));
                if (h > 0) {
                    basIOTani::SubTaniFirst(h);
                    do add(kakei().TaniRec.TaniNm.trimmed(), 0);
                    while (basIOTani::FncTaniNext(h));
                    kakei().DbKakeiset->RcClose(h);
                }
            }
            break;
        case SuitouCol::Pack:
            if (kakei().DbKakeiset) {
                const int16_t h = kakei().DbKakeiset->RcOpen(
                    QStringLiteral("SELECT PackCd, PackNm, PackTaniNm"),
                    QStringLiteral("FROM 容器包装"), QStringLiteral("ORDER BY DispNo, PackCd"));
                if (h > 0) {
                    do {
                        const QString unit = kakei()
                                                 .DbKakeiset->GetData(h, "PackTaniNm", QString())
                                                 .toString()
                                                 .trimmed();
                        add(kakei().DbKakeiset->GetData(h, "PackNm", QString())
                                    .toString()
                                    .trimmed() +
                                (unit.isEmpty() ? QString() : "(" + unit + ")"),
                            kakei().DbKakeiset->GetData(h, "PackCd", 0).toInt());
                    } while (kakei().DbKakeiset->RCNext(h));
                    kakei().DbKakeiset->RcClose(h);
                }
            }
            break;
        case SuitouCol::Bikou:
            if (kakei().DbKakeiset) {
                const int16_t h = kakei().DbKakeiset->RcOpen(
                    QStringLiteral("SELECT *"), "FROM " + basIOBikou::kTable,
                    QStringLiteral("ORDER BY DispNo, BikouCd"));
                if (h > 0) {
                    basIOBikou::SubBikouFirst(h);
                    do {
                        if (!kakei().BikouRec.Bikou.trimmed().isEmpty())
                            add(kakei().BikouRec.Bikou.trimmed(), 0);
                    } while (basIOBikou::FncBikouNext(h));
                    kakei().DbKakeiset->RcClose(h);
                }
            }
            break;
        default:
            break;
    }
    if (what != SuitouCol::Himoku) m_listEntries.push_back({kAdd, -1});
    for (const SuitouListEntry& e : m_listEntries) cboInput->addItem(e.Name, e.Code);
    cboInput->setCurrentIndex(-1);
    if (keep == 1) {
        cboInput->setEditText(keptText);
        cboInput->lineEdit()->setCursorPosition(keptCursor);
    } else {
        cboInput->setEditText(text.trimmed());
        CboInputText = text.trimmed();
    }
    m_listBusy = 0;
    SubCboInputMove();
    cboInput->show();
    cboInput->raise();
    cboInput->setFocus();
}

void frmSuitouG::SubCboInputHide(uint8_t unused, uint8_t hideWaku, uint8_t hideZei)
{
    Q_UNUSED(unused);
    if (cboInput->isVisible()) {
        cboInput->hidePopup();
        // Hiding the focused editor would hand the focus on like Tab, moving the grid's cursor.
        if (cboInput->isAncestorOf(QApplication::focusWidget()) || cboInput->hasFocus())
            grdSuitou->setFocus();
        cboInput->hide();
    }
    if (hideZei == 1) cmdZei->hide();
    if (hideWaku == 1) shaWaku->hide();
}

void frmSuitouG::onListTextEdited(const QString& text)
{
    QString typed = text;
    if (m_listLimit > 0 && FncLenB(typed) > m_listLimit) {
        // What goes past the column's bytes is not taken, as a person sees while typing.
        // The characters just typed stand before the cursor; they are the ones dropped.
        QLineEdit* e = cboInput->lineEdit();
        int cursor = e->cursorPosition();
        while (FncLenB(typed) > m_listLimit && cursor > 0) typed.remove(--cursor, 1);
        if (FncLenB(typed) > m_listLimit) typed = FncCutByte(typed, m_listLimit);
        const QSignalBlocker block(e);
        e->setText(typed);
        e->setCursorPosition(std::min(cursor, int(typed.size())));
    }
    CboInputText = typed;
    SubCboInputShow(m_listCol, typed, CboMode, 1);
}

void frmSuitouG::onListActivated(int index)
{
    if (index < 0 || index >= int(m_listEntries.size()) || m_listBusy == -1) return;
    CboClickFlg = -1;
    if (m_listEntries[size_t(index)].Code == -1) {
        registerListEntry(FncKindOf(m_listCol), CboInputText);
    } else {
        cboInput->setEditText(m_listEntries[size_t(index)].Name);
        cboInput_KeyDown(13, 2);
    }
    CboClickFlg = 0;
}

bool frmSuitouG::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return KakeiTabWindow::event(event);
}

bool frmSuitouG::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblSuitouSyukei && event->type() == QEvent::MouseButtonRelease) {
        chkSuitouSyukei_Click();
        return true;
    }
    if (watched == cboInput->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            int shift = 0;
            if (key->modifiers() & Qt::ShiftModifier)
                shift = 1;
            else if (key->modifiers() & Qt::ControlModifier)
                shift = 2;
            cboInput_KeyDown(13, shift);
            return true;
        }
        QLineEdit* e = cboInput->lineEdit();
        if (key->key() == Qt::Key_Right && !e->hasSelectedText() &&
            e->cursorPosition() == e->text().size()) {
            MoveRightFlg = -1;
            MoveLeftFlg = 0;
            cboInput_KeyDown(13, 2);
            MoveRightFlg = 0;
            return true;
        }
        if (key->key() == Qt::Key_Left && !e->hasSelectedText() && e->cursorPosition() == 0) {
            MoveLeftFlg = -1;
            MoveRightFlg = 0;
            const int row = grdSuitou->Row();
            const int col = grdSuitou->Col();
            cboInput_KeyDown(13, 1);
            SubCboInputHide(0, 0, 0);
            SubPrevCell(col, row);
            MoveLeftFlg = 0;
            return true;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // Browsing the list commits nothing; reaching "<<追加>>" offers to register.
            const int n =
                std::clamp(cboInput->currentIndex() + (key->key() == Qt::Key_Down ? 1 : -1), 0,
                           std::max(0, cboInput->count() - 1));
            if (cboInput->count() > 0) {
                m_listBusy = -1;
                cboInput->setCurrentIndex(n);
                m_listBusy = 0;
                if (m_listEntries[size_t(n)].Code == -1) {
                    cboInput->setCurrentIndex(-1);
                    cboInput->setEditText(CboInputText);
                    registerListEntry(FncKindOf(m_listCol), CboInputText);
                }
            }
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            SubCboInputHide(0, 0, 0);
            grdSuitou->setFocus();
            return true;
        }
    }
    return KakeiTabWindow::eventFilter(watched, event);
}

void frmSuitouG::cboInput_KeyDown(int key, int shift)
{
    if (key != 13) return;
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    const SuitouCol kind = FncKindOf(col);
    const QString text = cboInput->currentText().trimmed();
    auto moveOn = [&] {
        if (shift == 1) return;
        SubCboInputHide(0, 0, 0);
        SubNextCell(col, row);
    };
    auto find = [&](const QString& name) -> const SuitouListEntry* {
        for (const SuitouListEntry& e : m_listEntries)
            if (e.Code != -1 && e.Name == name) return &e;
        return nullptr;
    };
    switch (kind) {
        case SuitouCol::Himoku: {
            if (text.isEmpty()) {
                // An emptied item cell clears the row's item.
                SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
                if (r.HmkSeqCd != 0) {
                    r.HmkType = 0;
                    r.HmkSeqCd = 0;
                    r.DispHmkNm.clear();
                    setCell(SuitouCol::Himoku, QString());
                    markChanged();
                    SubZandakaRefresh();
                }
                moveOn();
                return;
            }
            CboInputText = text;
            const HimokuHit* hit = nullptr;
            for (const HimokuHit& h : m_hits)
                if (h.HmkNm.trimmed() == text) hit = &h;
            if (!hit) {
                if (FncHimokuAddAsk(uint8_t(shift == 1 ? 1 : 2))) return;
                CboInputText.clear();
                setCell(SuitouCol::Himoku, QString());
                cboInput->setEditText(QString());
                cboInput->setFocus();
                return;
            }
            const HimokuHit h = *hit;
            TekiyouNotifySub(h.HmkNm, h.HmkType, h.HmkSeqCd, 0, 0, h.HmkTaniNm, h.PackCd,
                             h.PullDays);
            if (FncKindOf(grdSuitou->Col()) != SuitouCol::Himoku)
                return;  // refused: the cell stays
            if (shift == 0) {
                MoveRightFlg = -1;
                SubCboInputHide(0, 0, 0);
                const int16_t side = FncAmountSide(m_book.SuitouTbl[size_t(index)]);
                grdSuitou->setCol(FncColOf(side == 0 ? SuitouCol::In : SuitouCol::Out));
                MoveRightFlg = 0;
            } else if (shift == 2) {
                SubCboInputHide(0, 0, 0);
                SubNextCell(col, row);
            }
            return;
        }
        case SuitouCol::Kouza: {
            int16_t none = 0, zero = 0, opt = 0;
            QString empty;
            if (text.isEmpty()) {
                if (CboMode == 2)
                    CreditNotify(empty, none, zero);
                else
                    KouzaNotify(empty, none, zero, opt);
                moveOn();
                return;
            }
            const SuitouListEntry* e = find(text);
            if (!e) {
                cboInput->setCurrentIndex(cboInput->count() - 1);
                return;
            }
            QString name = e->Name;
            int16_t code = int16_t(e->Code);
            if (CboMode == 2) {
                CreditNotify(name, code, zero);
            } else {
                opt = CboMode == 1 ? 1 : 0;
                KouzaNotify(name, code, zero, opt);
            }
            moveOn();
            return;
        }
        case SuitouCol::Tani: {
            QString name = text;
            int16_t zero = 0, syori = 0;
            if (!text.isEmpty() && !find(text)) {
                name = EntryRegistrar ? EntryRegistrar(SuitouCol::Tani, text) : QString();
                if (name.isEmpty()) return;
                SubCboInputShow(col, name, 0, 0);
            }
            TaniNotify(name, zero, syori);
            moveOn();
            return;
        }
        case SuitouCol::Pack: {
            if (text.isEmpty()) {
                PackNotify(QString(), 0, 0);
                moveOn();
                return;
            }
            const SuitouListEntry* e = find(text);
            if (!e) {
                cboInput->setCurrentIndex(cboInput->count() - 1);
                return;
            }
            PackNotify(e->Name, int16_t(e->Code), 0);
            moveOn();
            return;
        }
        case SuitouCol::Bikou: {
            QString remark = text;
            if (!text.isEmpty() && !find(text)) {
                const int16_t answer = basModalShow::FncMsgBox(
                    QStringLiteral("よく使う備考は登録しておくと便利です。登録しますか？"),
                    vbYesNo);
                if (answer == vbYes && FncBikouAdd(text) < 1) {
                    basModalShow::FncMsgBox(QStringLiteral("備考を登録できませんでした。"),
                                            vbOKOnly);
                    moveOn();
                    return;
                }
            }
            SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
            r.SMemo = FncCutByte(remark, 60);
            setCell(SuitouCol::Bikou, r.SMemo);
            markChanged();
            moveOn();
            return;
        }
        default:
            return;
    }
}

bool frmSuitouG::FncHimokuAddAsk(uint8_t mode)
{
    const QString typed = CboInputText;
    const int16_t answer = basModalShow::FncMsgBox(
        QStringLiteral("入力された内容は、未登録です。登録しないと記入できません。登録しますか？"),
        vbYesNo);
    if (answer != vbYes) return false;
    basModalShow::SubSetModalFlg(1);
    const bool added = ItemRegistrar && ItemRegistrar(typed);
    basModalShow::SubSetModalFlg(0);
    if (!added) return false;
    SubCboInputShow(grdSuitou->Col(), typed, 0, 0);
    bool found = false;
    for (const HimokuHit& h : m_hits) found = found || h.HmkNm.trimmed() == typed.trimmed();
    if (!found) return false;
    cboInput->setEditText(typed.trimmed());
    cboInput_KeyDown(13, mode == 1 ? 1 : (mode == 2 ? 0 : 1));
    return true;
}

bool frmSuitouG::registerListEntry(SuitouCol kind, const QString& text)
{
    if (kind == SuitouCol::Tani) {
        const QString name = EntryRegistrar ? EntryRegistrar(kind, text) : QString();
        if (name.isEmpty()) return false;
        SubCboInputShow(grdSuitou->Col(), name, 0, 0);
        cboInput_KeyDown(13, 2);
        return true;
    }
    if (kind == SuitouCol::Bikou) {
        if (text.trimmed().isEmpty() || FncBikouAdd(text.trimmed()) < 1) return false;
        SubCboInputShow(grdSuitou->Col(), text, 0, 0);
        cboInput_KeyDown(13, 2);
        return true;
    }
    return false;
}

// --- News of the master windows ---------------------------------------------------------------

void frmSuitouG::CalcNotify(QString& sMessage)
{
    const int row = grdSuitou->Row();
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0 || CalcCol <= 0) return;
    const SuitouCol kind = FncKindOf(CalcCol);
    QString text = sMessage;
    QString month = FncColOf(SuitouCol::Month) > 0
                        ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Month))
                        : QString();
    const QString day = FncColOf(SuitouCol::Day) > 0
                            ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Day))
                            : QString();
    if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0 && month.trimmed().isEmpty())
        month.clear();
    const QString result = m_book.FncInputCheck(kind, index, text, month, day, currentPeriod(),
                                                cboDate->currentText());
    grdSuitou->setTextMatrix(row, CalcCol, result);
    if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Month), month);
    markChanged();
    SubZandakaRefresh();
    if (grdSuitou->isEnabled()) SubNextCell(grdSuitou->Col(), row);
}

void frmSuitouG::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                               int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString& pTani,
                               int16_t& pPackCode, int16_t& pPullDays)
{
    switch (pSyori) {
        case 0:
            TekiyouNotifySub(sMessage, pTekiyouFlg, pCode0, pCode1, pCode2, pTani, pPackCode,
                             pPullDays);
            if (grdSuitou->isEnabled()) SubNextCell(grdSuitou->Col(), grdSuitou->Row());
            break;
        case 1:
        case 2:
        case 3:
        case 6:
        case 9:
            m_pending[0] = 1;
            break;
        case 4:
            if (m_pending[0] == 1) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                basHimoku::SubLoadHimokuTbl();
                reloadItemNames();
                QApplication::restoreOverrideCursor();
            }
            m_pending[0] = 0;
            break;
        default:
            break;
    }
}

void frmSuitouG::reloadItemNames()
{
    // Renamed or removed master entries show their current names; the rows themselves are
    // unchanged, so nothing is marked for saving.
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (r.HmkSeqCd != 0) r.DispHmkNm = kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd);
        if (r.KouzaCd != 0)
            r.DispKouzaNm = kakeibo::FncGetKouzaNm(r.KouzaCd, 0);
        else if (r.CreditCd != 0)
            r.DispKouzaNm = kakeibo::FncGetCreditNm(r.CreditCd);
    }
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    RowCmdFlg = 1;
    for (int g = 1; g < grdSuitou->Rows(); ++g) {
        const int16_t i = FncRowIndex(g);
        if (i > 0 && SuitouBook::isLive(m_book.SuitouTbl[size_t(i)]))
            writeRow(g, m_book.SuitouTbl[size_t(i)]);
    }
    RowCmdFlg = 0;
    grdSuitou->setRow(row);
    grdSuitou->setCol(col);
}

void frmSuitouG::TekiyouNotifySub(const QString& name, int16_t tekiyouFlg, int32_t code0,
                                  int32_t code1, int32_t code2, const QString& tani, int16_t packCd,
                                  int16_t pullDays)
{
    Q_UNUSED(code1);
    auto refuse = [&](const QString& msg) {
        basModalShow::FncMsgBox(msg, vbOKOnly, QStringLiteral(" "));
        CboInputText.clear();
        cboInput->setEditText(QString());
        if (grdSuitou->Row() >= 1 && grdSuitou->Col() >= 1) {
            const int16_t i = FncRowIndex(grdSuitou->Row());
            grdSuitou->setTextMatrix(grdSuitou->Row(), grdSuitou->Col(),
                                     i > 0 && FncKindOf(grdSuitou->Col()) == SuitouCol::Himoku
                                         ? m_book.SuitouTbl[size_t(i)].DispHmkNm.trimmed()
                                         : QString());
        }
    };
    if (tekiyouFlg == 2) {
        if (code0 == 5 || code0 == 6) {
            refuse(QStringLiteral("「口座振替」の入力は[") + QStringLiteral("口座・通帳") +
                   QStringLiteral("]で行ってください"));
            return;
        }
        if (basHimoku::FncGetHmkCd1(2, code2) != 0) {
            refuse(QStringLiteral("「クレジット支払い」の入力は[") + QStringLiteral("口座・通帳") +
                   QStringLiteral("]で行ってください"));
            return;
        }
    }
    const int row = grdSuitou->Row();
    const int16_t i = FncRowRecordEnsure(row);
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    if (m_book.DispMode == 0 && r.SuitouDate == 0) {
        const int16_t period = currentPeriod();
        if (period >= 1) {
            const KikanType& k = kakei().KikanTbl[size_t(period)];
            const int td = today();
            int32_t d =
                platform::vb::toYmd(platform::vb::DateSerial(k.KikanYear, k.KikanMonth, td));
            if (d < k.KikanStartDate || d > k.KikanEndDate) {
                d = basKikan::FncKikanDate(period, int16_t(td));
                // A day the month lacks: its first day before the month, else its last.
                if (d <= 0) d = todayYmd() < k.KikanStartDate ? k.KikanStartDate : k.KikanEndDate;
            }
            setCell(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(d)));
            setCell(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(d)));
            r.SuitouDate = d;
        }
    } else if (m_book.DispMode == 1 && r.SuitouDate == 0) {
        r.SuitouDate = kakei().WorkDate;
    }
    setCell(SuitouCol::Himoku, name.trimmed());
    r.DispHmkNm = name;
    r.HmkType = uint8_t(tekiyouFlg);
    r.HmkSeqCd = code0;
    if (r.EditFlg == 0) r.EditFlg = 1;
    if (r.CreditCd > 0) {
        r.CreditCd = 0;
        r.BunkatuNo = 0;
        r.BonusFlg = 0;
        r.RevoFlg = 0;
        r.DispKouzaNm.clear();
        setCell(SuitouCol::Kouza, QString());
    } else if (r.KouzaCd > 0) {
        r.KouzaCd = 0;
        r.DispKouzaNm.clear();
        setCell(SuitouCol::Kouza, QString());
    }
    writeAmount(row, r);
    if (pullDays > 0 && r.SuitouDate > 0) {
        r.PullDate = platform::vb::toYmd(platform::vb::fromYmd(r.SuitouDate).addDays(pullDays));
        r.PullChkFlg = 0;
        setCell(SuitouCol::PullDate, pullText(r.PullDate));
        if (FncColOf(SuitouCol::PullDate) > 0)
            grdSuitou->setCellChecked(row, FncColOf(SuitouCol::PullDate), 2);
    }
    if (!tani.trimmed().isEmpty()) {
        r.HmkTaniNm = tani.trimmed();
        setCell(SuitouCol::Tani, r.HmkTaniNm);
    }
    if (packCd != 0) {
        const QString pack = kakeibo::FncGetPackNm(packCd);
        if (!pack.isEmpty() && pack != kakeibo::kNoName) {
            r.PackCd = packCd;
            r.DispPackNm = pack;
            r.PackBunryo = 1;
            setCell(SuitouCol::Pack, pack.trimmed());
            setCell(SuitouCol::PackBunryo, QStringLiteral("1"));
        }
    }
    markChanged();
    SubZandakaRefresh();
    if (row >= grdSuitou->Rows() - 1) {
        grdSuitou->setRows(grdSuitou->Rows() + 1);
        grdSuitou->setRowHeight(grdSuitou->Rows() - 1, kRowTwips);
    }
}

void frmSuitouG::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(Code);
    const int u = FncColOf(SuitouCol::Tani);
    const bool onCell = grdSuitou->Col() == u && u > 0 && ProSetteiDispFlag == 0;
    const int row = grdSuitou->Row();
    auto rec = [&]() -> SuitouRecord* {
        const int16_t i = FncRowRecordEnsure(row);
        return i > 0 ? &m_book.SuitouTbl[size_t(i)] : nullptr;
    };
    switch (syorino) {
        case 0:
        case 4:
            if (onCell && rec()) {
                grdSuitou->setTextMatrix(row, u, sMessage.trimmed());
                if (cboInput->isVisible()) cboInput->setEditText(sMessage.trimmed());
                rec()->HmkTaniNm = FncCutByte(sMessage.trimmed(), 10);
                markChanged();
            }
            break;
        case 1:
            // The unit shown in the current cell was deleted: the cell loses it.
            if (onCell && grdSuitou->TextMatrix(row, u).trimmed() == sMessage.trimmed() && rec()) {
                grdSuitou->setTextMatrix(row, u, QString());
                rec()->HmkTaniNm.clear();
                markChanged();
            }
            if (ProSetteiDispFlag == 0 && grdSuitou->Col() == u && cboInput->isVisible())
                SubCboInputShow(u, cboInput->currentText(), 0, 1);
            break;
        case 2:
            if (onCell && rec()) {
                grdSuitou->setTextMatrix(row, u, sMessage.trimmed());
                rec()->HmkTaniNm = FncCutByte(sMessage.trimmed(), 10);
                markChanged();
            }
            [[fallthrough]];
        case 3:
            if (ProSetteiDispFlag == 0 && grdSuitou->Col() == u && cboInput->isVisible()) {
                SubCboInputShow(u, QString(), 0, 1);
                cboInput->setEditText(sMessage.trimmed());
            }
            break;
        default:
            break;
    }
}

void frmSuitouG::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    Q_UNUSED(Opt);
    const int row = grdSuitou->Row();
    if (row < 0) return;
    const int a = FncColOf(SuitouCol::Kouza);
    switch (syorino) {
        case 0: {
            if (ProSetteiDispFlag != 0) break;
            const int16_t i = FncRowRecordEnsure(row);
            if (i == 0) break;
            SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
            if (a > 0) grdSuitou->setTextMatrix(row, a, sMessage.trimmed());
            r.DispKouzaNm = FncCutByte(sMessage, 20);
            r.KouzaCd = Code;
            markChanged();
            break;
        }
        case 1:
        case 7:
            if (ProSetteiDispFlag == 0 && a > 0 &&
                grdSuitou->TextMatrix(row, a).trimmed() == sMessage.trimmed()) {
                const int16_t i = FncRowIndex(row);
                grdSuitou->setTextMatrix(row, a, QString());
                if (i > 0) {
                    m_book.SuitouTbl[size_t(i)].DispKouzaNm.clear();
                    m_book.SuitouTbl[size_t(i)].KouzaCd = 0;
                }
                markChanged();
            }
            m_pending[1] = 1;
            break;
        case 2:
        case 3:
        case 10:
            m_pending[1] = 1;
            break;
        case 4:
            if (m_pending[1] == 1) {
                int16_t n = 0;
                kakeibo::SubGetKouzaList(kakei().KouzaTbl, n, 0);
                reloadItemNames();
                if (grdSuitou->Col() == a && cboInput->isVisible() && CboMode != 2)
                    SubCboInputShow(a, cboInput->currentText(), CboMode, 1);
            }
            m_pending[1] = 0;
            cKouza().Remove(Keyget());
            break;
        default:
            break;
    }
}

void frmSuitouG::CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    const int row = grdSuitou->Row();
    if (row < 0) return;
    const int a = FncColOf(SuitouCol::Kouza);
    switch (syorino) {
        case 0: {
            if (ProSetteiDispFlag != 0) break;
            const int16_t i = FncRowRecordEnsure(row);
            if (i == 0) break;
            SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
            if (a > 0) grdSuitou->setTextMatrix(row, a, sMessage.trimmed());
            r.DispKouzaNm = FncCutByte(sMessage, 20);
            if (r.CreditCd != 0) {
                for (CreditListRec& c : kakei().CreditTbl)
                    if (c.CreditCd == r.CreditCd) {
                        c.ChangeFlg = 1;
                        break;
                    }
                if (r.RevoFlg == 1) {
                    r.RevoFlg = 0;
                    if (r.RevoRowNo != 0) basRevo::SubDelRow(r.RevoRowNo);
                } else if (r.BunkatuNo != 0 && r.BunkatuNo <= m_book.BunkatuCnt) {
                    m_book.BunkatuTbl[size_t(r.BunkatuNo)] = BunkatuPlan{1, {0}, {0}};
                }
            }
            r.CreditCd = Code;
            r.OrgFlg = 0;
            r.KouzaCd = 0;
            if (Code != 0) {
                CreditRecord card;
                const bool have = kakeibo::FncGetCredit(card, Code);
                if (r.BunkatuNo == 0) {
                    m_book.SubBunkatuAddOne(r, m_book.BunkatuCnt);
                    r.BunkatuNo = m_book.BunkatuNow = m_book.BunkatuCnt;
                }
                m_book.BunkatuNow = r.BunkatuNo;
                BunkatuPlan& p = m_book.BunkatuTbl[size_t(r.BunkatuNo)];
                p.Count = 1;
                const int32_t purchase = m_book.DispMode == 0 ? r.SuitouDate : kakei().WorkDate;
                p.Dates = {have ? basRevo::FncHikiDate(purchase, card.HikiMonthType, card.HikiDay,
                                                       card.SimeDay)
                                : 0};
                p.Prices = {r.Price};
            } else {
                r.BunkatuNo = 0;
                r.RevoFlg = 0;
                r.EditFlg = r.EditFlg == 2 ? int16_t(2) : int16_t(1);
                r.BonusFlg = 0;
            }
            SubZandakaRefresh();
            markChanged();
            break;
        }
        case 1:
            if (ProSetteiDispFlag == 0 && a > 0 &&
                grdSuitou->TextMatrix(row, a).trimmed() == sMessage.trimmed()) {
                const int16_t i = FncRowIndex(row);
                grdSuitou->setTextMatrix(row, a, QString());
                if (i > 0) {
                    m_book.SuitouTbl[size_t(i)].DispKouzaNm.clear();
                    m_book.SuitouTbl[size_t(i)].CreditCd = 0;
                }
                markChanged();
            }
            m_pending[2] = 1;
            break;
        case 2:
        case 3:
            m_pending[2] = 1;
            break;
        case 4:
            if (m_pending[2] == 1) {
                int16_t n = 0;
                kakeibo::SubGetCreditList(kakei().CreditTbl, n);
                reloadItemNames();
                if (CboMode == 2 && grdSuitou->Col() == a && cboInput->isVisible())
                    SubCboInputShow(a, cboInput->currentText(), 2, 1);
            }
            m_pending[2] = 0;
            CCREDIT().Remove(Keyget());
            break;
        default:
            break;
    }
}

void frmSuitouG::PackNotify(const QString& name, int16_t packCd, int16_t syorino)
{
    const int p = FncColOf(SuitouCol::Pack);
    const int n = FncColOf(SuitouCol::PackBunryo);
    const int row = grdSuitou->Row();
    const bool onCell = grdSuitou->Col() == p && p > 0 && ProSetteiDispFlag == 0;
    auto set = [&](const QString& nm, int16_t cd) {
        const int16_t i = FncRowRecordEnsure(row);
        if (i == 0) return;
        SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        grdSuitou->setTextMatrix(row, p, nm.trimmed());
        if (cboInput->isVisible() && grdSuitou->Col() == p) cboInput->setEditText(nm.trimmed());
        r.DispPackNm = nm;
        r.PackCd = cd;
        if (cd != 0 && r.PackBunryo == 0) {
            r.PackBunryo = 1;
            if (n > 0) grdSuitou->setTextMatrix(row, n, QStringLiteral("1"));
        } else if (cd == 0 && r.PackBunryo != 0) {
            r.PackBunryo = 0;
            if (n > 0) grdSuitou->setTextMatrix(row, n, QString());
        }
        markChanged();
    };
    switch (syorino) {
        case 0:
        case 4:
            if (onCell) set(packCd != 0 ? name : QString(), packCd);
            break;
        case 1:
            if (onCell && grdSuitou->TextMatrix(row, p).trimmed() == name.trimmed())
                set(QString(), 0);
            if (onCell && cboInput->isVisible()) SubCboInputShow(p, cboInput->currentText(), 0, 1);
            break;
        case 2:
        case 3:
            if (onCell) set(name, packCd);
            if (onCell && cboInput->isVisible()) SubCboInputShow(p, name, 0, 0);
            break;
        default:
            break;
    }
}

void frmSuitouG::PosNotify()
{
    m_cols = storedColumns();
    SubKoumokuSet(1);
    SubSuitouDisp();
    SubKoumokuChkSet();
}

void frmSuitouG::chkSuitouSyukei_Click()
{
    if (SuitoHozon() == 1) {
        const QSignalBlocker block(chkSuitouSyukei);
        chkSuitouSyukei->setChecked(grdSyukei->GekkeiDispFlg == 1);
        return;
    }
    SubGekkeiToggle();
}

void frmSuitouG::SubGekkeiToggle()
{
    const bool show = grdSyukei->GekkeiDispFlg != 1;
    // The totals are read from the rows as they are now.
    if (show) SubSuitouRedraw();
    grdSyukei->SubSetGekkeiDisp(show, m_book, int16_t(cboDate->currentIndex() + 1));
    const QSignalBlocker block(chkSuitouSyukei);
    chkSuitouSyukei->setChecked(show);
}

// --- Ledger choice --------------------------------------------------------------------------

void frmSuitouG::SubKakeiListSet()
{
    KakeiSelFlg = 1;
    kakeibo::SubSetKakeiboCombo(cmbKSel);
    if (cmbKSel->count() < 6) cmbKSel->addItem(QStringLiteral("<<新規家計簿作成>>"), -1);
    KakeiListIndex = cmbKSel->currentIndex();
    KakeiSelFlg = 0;
}

void frmSuitouG::SubKakeiListSelect(int index)
{
    KakeiSelFlg = 1;
    cmbKSel->setCurrentIndex(index);
    KakeiSelFlg = 0;
}

void frmSuitouG::cmbKSel_Click()
{
    const int index = cmbKSel->currentIndex();
    if (index < 0 || index == KakeiListIndex || KakeiSelFlg == 1) return;
    const int16_t code = int16_t(cmbKSel->itemData(index).toInt());
    if (SuitoHozon() == 1) {
        SubKakeiListSelect(KakeiListIndex);
        return;
    }
    SubEditEnd();
    DlgForms().AllClose(Keyget());
    if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
    if (m_numpad) m_numpad->close();
    DlgForms().AllClose(QString());

    if (code == -1) {
        // The wizard's end selects a ledger here (KakeiboMeiNotify), which opens it.
        const auto starter = frmKakeiSel::NaviStarter();
        if (!starter) {
            // Without a wizard nothing would ever choose a ledger again.
            SubKakeiListSelect(KakeiListIndex);
            return;
        }
        LoadFlg = 0;
        starter(MainForm() ? static_cast<QWidget*>(MainForm().data()) : window());
        return;
    }
    // Only the wizard's own choice at its end goes without the password: a ledger picked by
    // hand while the wizard is up is still asked for it.
    if ((LoadFlg == 1 || KakeiNaviPick == 0) &&
        basPassWord::FncKakeiPassCheck(1, code, this) == 1) {
        SubKakeiListSelect(KakeiListIndex);
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_building = true;
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
    int16_t opened = code;
    basKakei::SubOpenKakeibo(opened);
    KakeiListIndex = index;
    setWindowTitle(QStringLiteral("出納帳 - ") + kakei().KakeiNm.trimmed());
    m_cols = storedColumns();
    SubKoumokuSet(0);
    ChangeNendo();
    SubKoumokuChkSet();

    // The new ledger's stored choices, applied as at the window's start.
    grdSyukei->GekkeiDispFlg = basNew4::FncGetGekkeiDisp() == QLatin1String("0") ? 1 : 0;
    SubGekkeiToggle();
    const int16_t storedView = int16_t(basNew4::FncGetSuitouDisp().toInt());
    if (storedView != m_book.DispMode) optKikan_Click(storedView == 1 ? 1 : 0);
    const int16_t storedMode = int16_t(basNew4::FncGetInputMode().toInt());
    InputMode = storedMode == 1 ? 0 : 1;
    optInputMode_Click(storedMode == 1 ? 1 : 0);
    if (InputMode == 0) basHimoku::SubLoadHimokuTbl();
    DentakuFlg = 0;
    SubDentakuShow();
    loadEntryLists();
    m_building = false;
    LoadFlg = 1;
    QApplication::restoreOverrideCursor();
}

void frmSuitouG::KakeiChange(int16_t pKakeiRecNo)
{
    // The last entry is not searched: it is the wizard entry while there is room for one.
    for (int i = 0; i < cmbKSel->count() - 1; ++i) {
        if (cmbKSel->itemData(i).toInt() == pKakeiRecNo) {
            SubKakeiListSelect(i);
            return;
        }
    }
}

void frmSuitouG::Form_Activate()
{
    if (cmbKSel->count() > 5 && cmbKSel->itemData(5).toInt() <= 0) {
        KakeiSelFlg = 1;
        cmbKSel->removeItem(5);
        KakeiSelFlg = 0;
    }
}

void frmSuitouG::KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    const int found = cmbKSel->findData(int(Code));
    switch (syorino) {
        case 2: {
            const int at = std::max(0, cmbKSel->count() - 1);
            KakeiSelFlg = 1;
            cmbKSel->insertItem(at, sMessage, int(Code));
            KakeiSelFlg = 0;
            if (KakeiListIndex >= at) ++KakeiListIndex;
            break;
        }
        case 3:
            if (found >= 0) {
                cmbKSel->setItemText(found, sMessage);
                cmbKSel->setCurrentIndex(found);
            }
            break;
        case 4: {
            KakeiNaviPick = 1;
            if (Code != 0) {
                if (found >= 0) cmbKSel->setCurrentIndex(found);
            } else {
                // The wizard closed without a ledger: the open one is chosen again and reopened.
                const int open = KakeiListIndex;
                KakeiListIndex = cmbKSel->count() - 1;
                if (cmbKSel->currentIndex() == open)
                    cmbKSel_Click();
                else
                    cmbKSel->setCurrentIndex(open);
            }
            KakeiNaviPick = 0;
            if (cmbKSel->count() >= 6) {
                KakeiSelFlg = 1;
                cmbKSel->removeItem(5);
                KakeiSelFlg = 0;
            }
            break;
        }
        case 6:
            if (found >= 0) {
                KakeiSelFlg = 1;
                cmbKSel->removeItem(found);
                KakeiSelFlg = 0;
                // The open ledger's entry moves up with the list.
                if (found < KakeiListIndex) --KakeiListIndex;
            }
            break;
        default:
            break;
    }
}

void frmSuitouG::SubKoumokuChkSet()
{
    auto shown = [this](SuitouCol kind) {
        const int c = FncColOf(kind);
        return c > 0 && grdSuitou->ColWidth(c) > 0;
    };
    const bool on[3] = {shown(SuitouCol::Bunryo) || shown(SuitouCol::Tani),
                        shown(SuitouCol::Pack) || shown(SuitouCol::PackBunryo),
                        shown(SuitouCol::PullDate)};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(chkKoumoku[i]);
        chkKoumoku[i]->setChecked(on[i]);
    }
}

void frmSuitouG::chkKoumoku_Click(int16_t index)
{
    if (index < 0 || index > 2) return;
    if (SuitoHozon() == 1) {
        SubKoumokuChkSet();
        return;
    }
    static const QStringList groups[3] = {{QStringLiteral("購入量"), QStringLiteral("単位")},
                                          {QStringLiteral("容器包装"), QStringLiteral("容器数")},
                                          {QStringLiteral("済み/消費期限日")}};
    if (kakei().SuitouIniPath.isEmpty()) {
        // Without a ledger's settings the switch lasts as long as the window.
        const std::vector<SuitouColumn> defaults = FncDefaultColumns(kakei().FelicaFlg != 0);
        for (SuitouColumn& c : m_cols) {
            if (!groups[index].contains(c.KoumokuNm)) continue;
            int def = 0;
            for (const SuitouColumn& d : defaults)
                if (d.Kind == c.Kind) def = d.KoumokuWidth;
            c.KoumokuWidth = c.KoumokuWidth == 0 ? def : 0;
        }
    } else {
        QStringList titles;
        std::vector<int16_t> widths;
        int16_t n = 0;
        basNarab::SubDefaultColumns(1, titles, widths, n);
        const QString section = QStringLiteral("出納帳");
        std::vector<QString> entries(size_t(n) + 1);
        for (int p = 1; p <= n; ++p) {
            const int k = common::basApi::FncGetIniInt(section, "順番" + QString::number(p), p,
                                                       kakei().SuitouIniPath);
            if (k < 1 || k > n) continue;
            entries[size_t(k)] = common::basApi::FncGetIniStr(
                section, "項目" + QString::number(k),
                titles[p] + "," + QString::number(widths[size_t(p)]) + ":1", 127,
                kakei().SuitouIniPath);
        }
        for (int k = 1; k <= n; ++k) {
            QString& e = entries[size_t(k)];
            if (e.isEmpty()) continue;
            bool member = false;
            for (const QString& t : groups[index]) member = member || e.contains(t);
            if (!member) continue;
            e = e.left(e.size() - 1) +
                (e.endsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
        }
        for (int k = 1; k <= n; ++k)
            if (!entries[size_t(k)].isEmpty())
                common::basApi::SubWriteIni(section, "項目" + QString::number(k),
                                            entries[size_t(k)], kakei().SuitouIniPath);
        m_cols = storedColumns();
    }
    SubKoumokuSet(1);
    SubSuitouRedraw();
    SubKoumokuChkSet();
}

// --- Row commands -------------------------------------------------------------------------------

void frmSuitouG::SubRowCommand(int16_t code)
{
    const int r0 = grdSuitou->Row();
    if (r0 < 1) return;
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    RowCmdFlg = 1;
    SubCboInputHide(0, 0, 1);
    auto reselect = [&](int from, int to) {
        for (int r = 1; r < grdSuitou->Rows(); ++r)
            grdSuitou->setIsSelected(r, r >= from && r <= to);
    };
    switch (code) {
        case 0: {
            m_copyTbl.clear();
            m_copyText.clear();
            CopyFlg = 0;
            for (int k = 0; k < grdSuitou->SelectedRows(); ++k) {
                const int g = grdSuitou->SelectedRow(k);
                const int16_t i = FncRowIndex(g);
                if (i == 0 || !SuitouBook::isLive(m_book.SuitouTbl[size_t(i)])) continue;
                SuitouRecord copy = m_book.SuitouTbl[size_t(i)];
                const bool card = copy.CreditCd != 0;
                if (card) {
                    copy.CreditCd = 0;
                    copy.BunkatuNo = 0;
                    copy.RevoFlg = 0;
                    copy.DispKouzaNm.clear();
                }
                QStringList texts;
                for (int c = 0; c <= 12; ++c)
                    texts << ((card && c == FncColOf(SuitouCol::Kouza))
                                  ? QString()
                                  : grdSuitou->TextMatrix(g, c).trimmed());
                m_copyTbl.push_back(copy);
                m_copyText.push_back(texts);
            }
            for (const SuitouRecord& r : m_copyTbl) {
                if (!FncRowCopyOk(r)) {
                    basModalShow::FncMsgBox(
                        QStringLiteral("給与明細表で転記した行はコピーすることはできません。"),
                        vbOKOnly);
                    break;
                }
            }
            CopyFlg = m_copyTbl.empty() ? 0 : 1;
            break;
        }
        case 1: {
            reselect(0, -1);
            if (CopyFlg == 1) {
                std::vector<SuitouRecord> copies = m_copyTbl;
                m_book.SubCopyRowsUnlink(copies);
                int inserted = 0;
                for (int k = int(copies.size()) - 1; k >= 0; --k) {
                    SuitouRecord rec = copies[size_t(k)];
                    if (!FncRowCopyOk(rec)) continue;
                    grdSuitou->AddItem(QString(), r0);
                    grdSuitou->setRowData(r0, 0);
                    ++inserted;
                    rec.EditFlg = 2;
                    if (m_book.DispMode == 0) {
                        if (rec.SuitouDate != 0) {
                            const int16_t period = currentPeriod();
                            const int16_t day = basKakeiDate::FncGetDay(rec.SuitouDate);
                            int32_t d = basKikan::FncKikanDate(period, day);
                            if (d <= 0 && period >= 1) {
                                const KikanType& kk = kakei().KikanTbl[size_t(period)];
                                d = todayYmd() < kk.KikanStartDate ? kk.KikanStartDate
                                                                   : kk.KikanEndDate;
                            }
                            rec.SuitouDate = d;
                        }
                    } else {
                        rec.SuitouDate = kakei().WorkDate;
                    }
                    m_book.SuitouTbl.push_back(rec);
                    ++m_book.SuitouCnt;
                    const QStringList& texts = m_copyText[size_t(k)];
                    for (int c = 1; c <= 12 && c < texts.size(); ++c) {
                        if (texts[c].isEmpty()) continue;
                        grdSuitou->setTextMatrix(r0, c,
                                                 c == FncColOf(SuitouCol::PullDate)
                                                     ? QLatin1Char(' ') + texts[c]
                                                     : texts[c]);
                    }
                    const int pull = FncColOf(SuitouCol::PullDate);
                    if (pull > 0 && rec.PullDate != 0)
                        grdSuitou->setCellChecked(r0, pull, rec.PullChkFlg == 1 ? 1 : 2);
                    if (FncColOf(SuitouCol::Month) > 0)
                        grdSuitou->setTextMatrix(
                            r0, FncColOf(SuitouCol::Month),
                            rec.SuitouDate
                                ? QString::number(basKakeiDate::FncGetMonth(rec.SuitouDate))
                                : QString());
                    if (FncColOf(SuitouCol::Day) > 0)
                        grdSuitou->setTextMatrix(
                            r0, FncColOf(SuitouCol::Day),
                            rec.SuitouDate
                                ? QString::number(basKakeiDate::FncGetDay(rec.SuitouDate))
                                : QString());
                    grdSuitou->setRowData(r0, m_book.SuitouCnt);
                }
                grdSuitou->setRowHeightMin(kRowTwips);
                reselect(r0, r0 + inserted - 1);
                markChanged();
                SubZandakaRefresh();
            }
            break;
        }
        case 2: {
            std::vector<int> rows;
            for (int k = 0; k < grdSuitou->SelectedRows(); ++k)
                rows.push_back(grdSuitou->SelectedRow(k));
            std::vector<int> data;
            for (int g : rows) {
                const int16_t i = FncRowIndex(g);
                if (i > 0) {
                    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
                    r.EditFlg = 3;
                    if (r.RevoFlg == 1) {
                        for (CreditListRec& c : kakei().CreditTbl)
                            if (c.CreditCd == r.CreditCd) c.ChangeFlg = 1;
                        if (g == r0) basRevo::SubClearFlag();
                    }
                }
                data.push_back(i);
                markChanged();
            }
            int removed = 0;
            for (int v : data) {
                for (int g = 1; g < grdSuitou->Rows(); ++g) {
                    if (FncRowIndex(g) != v) continue;
                    if (v == 0 && std::find(rows.begin(), rows.end(), g + removed) == rows.end())
                        continue;
                    grdSuitou->RemoveItem(g);
                    ++removed;
                    break;
                }
            }
            for (int k = 0; k < removed; ++k) {
                grdSuitou->AddItem(QString());
                grdSuitou->setRowData(grdSuitou->Rows() - 1, 0);
            }
            grdSuitou->setRowHeightMin(kRowTwips);
            reselect(r0, r0);
            SubZandakaRefresh();
            break;
        }
        case 3:
            grdSuitou->AddItem(QString(), r0);
            grdSuitou->setRowData(r0, 0);
            grdSuitou->setRowHeightMin(kRowTwips);
            reselect(r0, r0);
            break;
        default:
            break;
    }
    // Making r0 current again would select it alone: the rows chosen above are kept.
    std::vector<int> chosen;
    for (int r = 1; r < grdSuitou->Rows(); ++r)
        if (grdSuitou->IsSelected(r)) chosen.push_back(r);
    grdSuitou->setRow(std::min(r0, grdSuitou->Rows() - 1));
    for (int r = 1; r < grdSuitou->Rows(); ++r)
        grdSuitou->setIsSelected(r, std::find(chosen.begin(), chosen.end(), r) != chosen.end());
    SubRowMarkSet(0, 0, 0);
    RowCmdFlg = 0;
    grdSuitou->setRedraw(redraw);
}

// --- Dialogs ------------------------------------------------------------------------------------

void frmSuitouG::SetSuitouDialogFactory(SuitouDialogFactory factory)
{
    dialogFactory() = std::move(factory);
}

SuitouEntryDialog* frmSuitouG::suitouDialog() const { return EvtFrmSuitouDialog; }

void frmSuitouG::SubSuitouDialogShow()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row < 1 || col < 1) return;
    SubCboInputHide(0, 0, 0);
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (r.OrgFlg == 2) {
        SubCellEdit(col, row);
        return;
    }
    if (!EvtFrmSuitouDialog) {
        if (!dialogFactory()) return;
        EvtFrmSuitouDialog = dialogFactory()(nullptr);
        if (!EvtFrmSuitouDialog) return;
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::SuitouInput, this,
                [this](int16_t no, const QString&, const QString&, int16_t, int16_t) {
                    EvtFrmSuitouDialog_SuitouInput(no);
                });
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::HideForm, this,
                &frmSuitouG::EvtFrmSuitouDialog_HideForm);
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::UloadForm, this,
                &frmSuitouG::EvtFrmSuitouDialog_UloadForm);
    }
    EvtFrmSuitouDialog->SubSetSuitouRec(r);
    EvtFrmSuitouDialog->ProSuitouType = 0;
    EvtFrmSuitouDialog->ProFrDate = m_book.KikanFrDate;
    EvtFrmSuitouDialog->ProToDate = m_book.KikanToDate;
    EvtFrmSuitouDialog->show();
    ProSetteiDispFlag = -1;
    EvtFrmSuitouDialog->SubDispSuitou();
    if (MainForm()) MainForm()->setEnabled(false);
}

void frmSuitouG::EvtFrmSuitouDialog_SuitouInput(int16_t pShoriNo)
{
    if (pShoriNo != 1 && pShoriNo != 2) return;
    if (!EvtFrmSuitouDialog) return;
    ProSetteiDispFlag = 0;
    const SuitouRecord e = EvtFrmSuitouDialog->SubGetSuitouRec();
    const int row = grdSuitou->Row();
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    auto rec = [&]() -> SuitouRecord& { return m_book.SuitouTbl[size_t(index)]; };
    grdSuitou->setEnabled(false);
    auto calc = [&](SuitouCol kind, const QString& value) {
        CalcCol = FncColOf(kind);
        if (CalcCol <= 0) return;
        QString v = value;
        CalcNotify(v);
    };
    if (m_book.DispMode == 0 && rec().SuitouDate != e.SuitouDate && e.SuitouDate != 0) {
        setCell(SuitouCol::Month, QString());
        setCell(SuitouCol::Day, QString());
        calc(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(e.SuitouDate)));
        calc(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(e.SuitouDate)));
    }
    calc(e.HmkType == 0 ? SuitouCol::In : SuitouCol::Out, QString::number(e.Price));
    if (rec().HmkSeqCd != e.HmkSeqCd || rec().HmkType != e.HmkType) {
        int16_t syori = 0, flg = e.HmkType, pack = e.PackCd, pull = 0;
        int32_t c0 = e.HmkSeqCd, c1 = 0, c2 = 0;
        QString nm = e.DispHmkNm, tani = e.HmkTaniNm;
        TekiyouNotify(syori, nm, flg, c0, c1, c2, tani, pack, pull);
    }
    {
        QString empty, name = e.DispKouzaNm;
        int16_t zero = 0, zero2 = 0, zero3 = 0, code = 0;
        if (e.CreditCd > 0 && e.CreditCd != rec().CreditCd) {
            KouzaNotify(empty, zero, zero2, zero3);
            code = e.CreditCd;
            CreditNotify(name, code, zero2);
        } else if (e.KouzaCd > 0 && e.KouzaCd != rec().KouzaCd) {
            CreditNotify(empty, zero, zero2);
            code = e.KouzaCd;
            KouzaNotify(name, code, zero2, zero3);
        } else if (e.KouzaCd != rec().KouzaCd) {
            KouzaNotify(empty, zero, zero2, zero3);
            CreditNotify(empty, zero, zero2);
        }
    }
    rec().SMemo = FncCutByte(e.SMemo, 60);
    setCell(SuitouCol::Bikou, rec().SMemo.trimmed());
    calc(SuitouCol::Bunryo, e.HmkBunryo > 0 ? QString::number(e.HmkBunryo) : QString());
    {
        const int keepCol = grdSuitou->Col();
        if (FncColOf(SuitouCol::Tani) > 0) grdSuitou->setCol(FncColOf(SuitouCol::Tani));
        QString tani = e.HmkTaniNm;
        int16_t zero = 0, syori = 0;
        TaniNotify(tani, zero, syori);
        const int16_t keepMode = InputMode;
        EvtFrmCalPullDate_CalenderClick(e.PullDate);
        InputMode = keepMode;
        if (FncColOf(SuitouCol::Pack) > 0) grdSuitou->setCol(FncColOf(SuitouCol::Pack));
        PackNotify(e.DispPackNm, e.PackCd, 0);
        grdSuitou->setCol(keepCol);
    }
    calc(SuitouCol::PackBunryo, e.PackBunryo > 0 ? QString::number(e.PackBunryo) : QString());
    grdSuitou->setEnabled(true);
    if (pShoriNo == 1) {
        if (MainForm()) MainForm()->setEnabled(true);
    } else {
        SubEmptyRowSelect();
    }
    ProSetteiDispFlag = -1;
}

void frmSuitouG::EvtFrmSuitouDialog_HideForm()
{
    ProSetteiDispFlag = 0;
    if (MainForm()) MainForm()->setEnabled(true);
}

void frmSuitouG::EvtFrmSuitouDialog_UloadForm(uint8_t bikou, uint8_t kouza, uint8_t credit,
                                              uint8_t pack, uint8_t tani)
{
    Q_UNUSED(bikou);
    Q_UNUSED(pack);
    Q_UNUSED(tani);
    EvtFrmSuitouDialog = nullptr;
    if (kouza == 1) {
        int16_t n = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n, 0);
    }
    if (credit == 1) {
        int16_t n = 0;
        kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    }
}

void frmSuitouG::EvtFrmCalPullDate_CalenderClick(int32_t date)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    const int col = FncColOf(SuitouCol::PullDate);
    if (date == -1) {
        if (r.PullDate != 0) {
            r.PullDate = 0;
            r.PullChkFlg = 0;
            if (col > 0) {
                grdSuitou->setTextMatrix(row, col, QStringLiteral(" "));
                grdSuitou->setCellChecked(row, col, 0);
            }
            markChanged();
        }
    } else if (date > 0) {
        r.PullDate = date;
        if (col > 0) {
            grdSuitou->setTextMatrix(row, col, pullText(date));
            grdSuitou->setCellChecked(row, col, r.PullChkFlg == 1 ? 1 : 2);
        }
        markChanged();
    }
    if (InputMode == 0 && grdSuitou->isEnabled() &&
        FncKindOf(grdSuitou->Col()) == SuitouCol::PullDate)
        SubNextCell(grdSuitou->Col(), row);
}

void frmSuitouG::openPullCalendar(int16_t index)
{
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (!EvtFrmCalPullDate) {
        EvtFrmCalPullDate = new common::frmCal(&DlgForms(), this);
        EvtFrmCalPullDate->setAttribute(Qt::WA_DeleteOnClose);
        connect(EvtFrmCalPullDate, &common::frmCal::CalenderClick, this,
                &frmSuitouG::EvtFrmCalPullDate_CalenderClick);
    }
    EvtFrmCalPullDate->ProDate(r.PullDate != 0 ? r.PullDate : r.SuitouDate);
    EvtFrmCalPullDate->show();
}

void frmSuitouG::openNumpad(int col)
{
    CalcCol = col;
    BaseNotify().Remove(Keyget());
    BaseNotify().Add(this);
    if (!m_numpad) m_numpad = new frmNumpad(this);
    QString value = grdSuitou->TextMatrix(grdSuitou->Row(), col);
    value.remove(QLatin1Char(','));
    const SuitouCol kind = FncKindOf(col);
    m_numpad->SetValue(value, int16_t(kind == SuitouCol::In || kind == SuitouCol::Out ? 9 : 6));
    m_numpad->show();
}

void frmSuitouG::openPlanDialog(int16_t index)
{
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    CreditRecord card;
    if (!kakeibo::FncGetCredit(card, r.CreditCd)) return;
    if (!EvtFrmBunkatu) EvtFrmBunkatu = new frmBunkatu(this);
    for (const CreditListRec& c : kakei().CreditTbl)
        if (c.CreditCd == r.CreditCd) EvtFrmBunkatu->HenkouFlag = c.ChangeFlg;
    BunkatuPlan plan;
    if (r.RevoFlg != 1) {
        if (r.BunkatuNo != 0)
            m_book.BunkatuNow = r.BunkatuNo;
        else if (r.SuitouSeqNo > 0)
            m_book.Bunkatu_Read(r.SuitouDate, index);
        if (r.BunkatuNo > 0 && r.BunkatuNo <= m_book.BunkatuCnt) {
            plan = m_book.BunkatuTbl[size_t(r.BunkatuNo)];
            basRevo::SubSetBunkatu(plan);
        }
    }
    m_book.SubRevoSetRows(index);
    basRevo::SubSetSuitouRow(r);
    const int32_t purchase = m_book.DispMode == 0 ? r.SuitouDate : kakei().WorkDate;
    EvtFrmBunkatu->SetPurchase(card, purchase, r.Price, plan, r.BonusFlg, r.RevoFlg);
    basModalShow::SubSetModalFlg(1);
    const int result = EvtFrmBunkatu->exec();
    basModalShow::SubSetModalFlg(0);
    if (result != QDialog::Accepted) return;
    if (EvtFrmBunkatu->revoFlg() == 1)
        EvtFrmBunkatu_RevoNotify(1);
    else
        EvtFrmBunkatu_BunkatuNotify(EvtFrmBunkatu->plan(), EvtFrmBunkatu->bonusFlg());
}

void frmSuitouG::EvtFrmBunkatu_BunkatuNotify(const BunkatuPlan& plan, uint8_t bonusFlg)
{
    const int16_t i = FncRowIndex(grdSuitou->Row());
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    if (r.RevoFlg == 1) {
        r.RevoFlg = 0;
        if (r.RevoRowNo != 0) basRevo::SubDelRow(r.RevoRowNo);
        for (CreditListRec& c : kakei().CreditTbl)
            if (c.CreditCd == r.CreditCd) c.ChangeFlg = 1;
    }
    if (r.BunkatuNo == 0 || r.BunkatuNo > m_book.BunkatuCnt) {
        m_book.SubBunkatuAddOne(r, m_book.BunkatuCnt);
        r.BunkatuNo = m_book.BunkatuCnt;
    }
    m_book.BunkatuNow = r.BunkatuNo;
    m_book.BunkatuTbl[size_t(r.BunkatuNo)] = plan;
    r.BonusFlg = bonusFlg;
    if (r.EditFlg == 0) r.EditFlg = 1;
    markChanged();
}

void frmSuitouG::EvtFrmBunkatu_RevoNotify(int16_t revoFlg)
{
    const int16_t i = FncRowIndex(grdSuitou->Row());
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    r.RevoFlg = uint8_t(revoFlg == 1 ? 1 : 0);
    r.BunkatuNo = 0;
    r.BonusFlg = 0;
    for (CreditListRec& c : kakei().CreditTbl)
        if (c.CreditCd == r.CreditCd) c.ChangeFlg = 1;
    if (r.EditFlg == 0) r.EditFlg = 1;
    markChanged();
}

// --- Input mode and columns ---------------------------------------------------------------------

void frmSuitouG::optInputMode_Click(int16_t index)
{
    SubEditEnd();
    if (index == 1 && !dialogFactory()) index = 0;  // no card dialog to enter through
    if (InputMode == index) {
        optInputModeBtn[InputMode]->setChecked(true);
        return;
    }
    InputMode = index;
    if (!kakei().SuitouIniPath.isEmpty() && !m_building)
        basNew4::SubSetInputMode(QString::number(index));
    if (index == 1) {
        SubCboInputHide(0, 1, 1);
        grdSuitou->setEditable(0);
    } else {
        if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
        grdSuitou->setEditable(2);
        DentakuFlg = 0;
        SubDentakuShow();
    }
    optInputModeBtn[InputMode]->setChecked(true);
    optInputModeBtn[1]->setEnabled(bool(dialogFactory()));
}

void frmSuitouG::onColumnResized(int row, int col)
{
    Q_UNUSED(row);
    if (col < 0 || col > 12) return;
    const int before = col < int(m_colWidthsBefore.size()) ? m_colWidthsBefore[size_t(col)] : 0;
    const int now = grdSuitou->ColWidth(col);
    if (now > before) {
        QString msg;
        if (now > 25000)
            msg = QStringLiteral("１つの項目の幅が大きすぎます。");
        else if (KoumokuWidthSum > 50000)
            msg = QStringLiteral("これ以上、幅を広げることができません。");
        if (!msg.isEmpty()) {
            basModalShow::FncMsgBox(msg, vbOKOnly);
            grdSuitou->setColWidth(col, before);
            return;
        }
    }
    int32_t sum = 0;
    for (int c = 0; c < 13; ++c) sum += grdSuitou->ColWidth(c);
    if (sum != KoumokuWidthSum) {
        const int chars = int(std::lround((now - 120) / MojiWidth));
        if (!kakei().SuitouIniPath.isEmpty()) {
            const int n = common::basApi::FncGetIniInt(QStringLiteral("出納帳"),
                                                       "順番" + QString::number(col), col,
                                                       kakei().SuitouIniPath);
            common::basApi::SubWriteIni(
                QStringLiteral("出納帳"), "項目" + QString::number(n),
                grdSuitou->TextMatrix(0, col) + "," + QString::number(chars) + ":1",
                kakei().SuitouIniPath);
        }
        for (SuitouColumn& c : m_cols)
            if (c.KoumokuCol == col) c.KoumokuWidth = chars;
        KoumokuWidthSum = sum;
    }
    m_colWidthsBefore[size_t(col)] = now;
    if (cboInput->isVisible()) SubCboInputMove();
}

// --- Hosting ------------------------------------------------------------------------------------

void frmSuitouG::onGridMouseUp(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (button == 2 || InputMode != 0) return;
    if (FncKindOf(grdSuitou->MouseCol()) != SuitouCol::PullDate) return;
    if (PullCalFlg == 0) {
        if (EvtFrmCalPullDate) EvtFrmCalPullDate->close();
        grdSuitou->setEditable(2);
    } else {
        grdSuitou->setEditable(0);
    }
}

void frmSuitouG::SubCellShapeSet()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (InputMode != 0 || row < 1 || col < 1) {
        shaWaku->hide();
        return;
    }
    const QRect cell = grdSuitou->visualRect(grdSuitou->model()->index(row, col));
    if (!cell.isValid()) {
        shaWaku->hide();
        return;
    }
    shaWaku->setGeometry(cell.adjusted(-1, -1, 1, 1));
    shaWaku->show();
    shaWaku->raise();
    if (cboInput->isVisible()) cboInput->raise();
    if (cmdZei->isVisible()) cmdZei->raise();
}

void frmSuitouG::SubDatePrefill(int row, SuitouCol kind)
{
    // Only an empty date cell of the period view is filled in, from today where it can be.
    if (m_book.DispMode != 0) return;
    const int16_t period = int16_t(cboDate->currentIndex() + 1);
    if (period < 1 || period > 12) return;
    const int monthCol = FncColOf(SuitouCol::Month);
    const int dayCol = FncColOf(SuitouCol::Day);
    if (monthCol < 1 || dayCol < 1) return;
    const int month = int(platform::vb::Val(grdSuitou->TextMatrix(row, monthCol)));
    const int day = int(platform::vb::Val(grdSuitou->TextMatrix(row, dayCol)));
    const QDate today = kakeibo::FncToday();
    const KikanType& k = kakei().KikanTbl[size_t(period)];
    const int32_t fromMonth = k.KikanStartDate / 100;
    const int32_t toMonth = k.KikanEndDate / 100;
    const int32_t todayMonth = today.year() * 100 + today.month();
    if (kind == SuitouCol::Month && month == 0) {
        int fill = 0;
        if (day == 0) {
            if (todayMonth >= fromMonth && todayMonth <= toMonth)
                fill = today.month();
            else if (toMonth < todayMonth)
                fill = int(toMonth % 100);
            else
                fill = int(fromMonth % 100);
        } else {
            const QDate d(today.year(), today.month(), day);
            const int32_t ymd = d.isValid() ? platform::vb::toYmd(d) : 0;
            if (ymd != 0 && ymd >= k.KikanStartDate && ymd <= k.KikanEndDate) {
                fill = today.month();
            } else {
                const int32_t found = basKikan::FncKikanDate(period, int16_t(day), 0);
                if (found > 0) fill = int(found / 100 % 100);
            }
        }
        if (fill > 0) grdSuitou->setTextMatrix(row, monthCol, QString::number(fill));
    } else if (kind == SuitouCol::Day && day == 0) {
        if (month == 0) {
            // Today's day inside the chosen month: its month is the calendar month that day
            // falls in within the period (today's month when today lies in it), so the row
            // never gets a date outside the period it is typed into.
            const int32_t found = basKikan::FncKikanDate(period, int16_t(today.day()), 0);
            if (found > 0) {
                const bool inPeriod = platform::vb::toYmd(today) >= k.KikanStartDate &&
                                      platform::vb::toYmd(today) <= k.KikanEndDate;
                grdSuitou->setTextMatrix(
                    row, monthCol,
                    QString::number(inPeriod ? today.month() : int(found / 100 % 100)));
                grdSuitou->setTextMatrix(row, dayCol, QString::number(today.day()));
            }
        } else if (basKikan::FncKikanYear(period, int16_t(month), int16_t(today.day())) > 0) {
            grdSuitou->setTextMatrix(row, dayCol, QString::number(today.day()));
        }
    }
}

void frmSuitouG::SetPullDateChkFactory(PullDateChkFactory factory)
{
    pullDateChkFactory() = std::move(factory);
}

void frmSuitouG::SubDentakuShow()
{
    imgEditT[0]->setVisible(DentakuFlg != 0);
    imgEditF0->setVisible(DentakuFlg == 0);
}

void frmSuitouG::SubPullDateChkShow()
{
    if (SuitoHozon() == 1) return;
    SubSuitouRedraw();
    if (!pullDateChkFactory()) return;
    QDialog* dialog =
        pullDateChkFactory()(MainForm() ? static_cast<QWidget*>(MainForm().data()) : this);
    if (!dialog) return;
    basModalShow::SubSetModalFlg(1);
    dialog->exec();
    basModalShow::SubSetModalFlg(0);
    delete dialog;
}

void frmSuitouG::SubSuitouEnd()
{
    close();
    // A refused close (the save question cancelled, or a failed save) keeps everything open.
    if (!m_unloaded || TabForms().cancelflag() == -1) return;
    if (MainForm()) MainForm()->close();
}

void frmSuitouG::SubMiniCalendarShow()
{
    cboDate->setFocus();
    if (EvtFrmCalPullDate) EvtFrmCalPullDate->close();
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    EvtFrmCalSuitou = new common::frmCal(
        &DlgForms(), MainForm() ? static_cast<QWidget*>(MainForm().data()) : this);
    EvtFrmCalSuitou->setAttribute(Qt::WA_DeleteOnClose);
    connect(EvtFrmCalSuitou, &common::frmCal::CalenderClick, this,
            &frmSuitouG::EvtFrmCalSuitou_CalenderClick);
    EvtFrmCalSuitou->ProDate(kakei().WorkDate);
    EvtFrmCalSuitou->ProWinTitle(QStringLiteral("入力日指定"));
    EvtFrmCalSuitou->show();
}

void frmSuitouG::EvtFrmCalSuitou_CalenderClick(int32_t date) { SubDateJump(date); }

void frmSuitouG::SubYosanLink()
{
    const int16_t answer = FncMsgBox(
        QStringLiteral("予算の設定または予算金額の編集は予算集計表でおこないます｡\r\n") +
            QStringLiteral("［ＯＫ］をクリックすると予算設定画面を開きます。 よろしいですか？"),
        vbOKCancel);
    if (answer != vbOK) return;
    setEnabled(false);
    if (SuitoHozon() == 1) {
        setEnabled(true);
        return;
    }
    if (MainForm()) MainForm()->StartYosanTimer();
}

void SubRegisterSuitouTab()
{
    frmMain::SetTabFactory(
        0, [](QWidget* parent) -> KakeiTabWindow* { return new frmSuitouG(parent); });
}

int16_t frmSuitouG::PRStart(int16_t& shorino)
{
    return SuitouPrint(m_book, m_cols, *grdSyukei, int16_t(cboDate->currentIndex() + 1))
        .PRStart(shorino);
}

void frmSuitouG::SubPrintDialog() { SuitouPrint::SubPrintDialog(*this); }

}  // namespace homeledger
