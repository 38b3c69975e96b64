#include "organizer/safekeeper/frmKinko.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basKinkoban.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/safekeeper/KinkoMessages.h"
#include "organizer/safekeeper/KinkoRecords.h"
#include "organizer/safekeeper/KinkoSheet.h"
#include "platform/familyctl/ComFamily.h"

namespace organizer::safekeeper {

namespace cc = common::cards;
namespace ms = common::basModalShow;

namespace {

constexpr int kTwips = 15;  // twips of one pixel
const QString kEdit = QStringLiteral("<<編集>>");
const QString kBoxName = QStringLiteral("ziv");
const QString kWhite = QStringLiteral("background-color: #FFFFFF;");
const QString kGrey = QStringLiteral("background-color: #C0C0C0;");

cc::CardState& state() { return cc::cardState(); }

QRect twips(int left, int top, int width, int height)
{
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

// Only half-width blanks are taken off: an ideographic space is a typed character.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QString trimLeft(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' ')) ++first;
    return text.mid(first);
}

// The number at the start of a text, 0 when there is none (a box's value as it is collected).
int64_t valueOf(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit() && t[n].unicode() < 0x80) ++n;
    return n == 0 ? 0 : t.left(std::min<qsizetype>(n, 18)).toLongLong();
}

// The first bytes of a text in the CP932 count (a full-width character counts 2), never
// splitting a character.
QString leftBytes(const QString& text, int bytes)
{
    QString out;
    int used = 0;
    for (const QChar ch : text) {
        const int w =
            (ch.unicode() < 0x80 || (ch.unicode() >= 0xFF61 && ch.unicode() <= 0xFF9F)) ? 1 : 2;
        if (used + w > bytes) break;
        used += w;
        out += ch;
    }
    return out;
}

int16_t kindOfKoumoku(int16_t code)
{
    if (code >= 1 && code <= 7) return int16_t(500 + code);
    if (code >= 11 && code <= 14) return int16_t(497 + code);
    return 0;
}

bool isDigitKey(QKeyEvent* e)
{
    // Tab and Shift+Tab still move between the fields.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return true;
    const QString t = e->text();
    if (t.isEmpty()) return true;  // navigation keys have no character
    if (t == QStringLiteral("\b")) return true;
    return t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
}

}  // namespace

frmKinko::frmKinko(QWidget* parent) : CardWindowBase(parent)
{
    setObjectName(QStringLiteral("frmKinko"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    // The main window's width less its sizing frames, 9000 twips high, at its top left.
    int wide = 12015;
    if (QWidget* main = cc::cardForms().MainForm)
        wide = std::max(wide, main->width() * kTwips - common::basApi::FncFrameWidth());
    setGeometry(0, 0, wide / kTwips, 9000 / kTwips);
    buildPool();
    buildToolBar();
    buildMenus();
    dressCardWindow();

    SubSetCardTab();
    cc::cards().CardNotifier = std::make_shared<cc::cCard>();
    cc::cards().CardNotifier->Add(this);
    cc::cardForms().CardForm = this;
    cc::cardForms().Forms.Add(this);
    cc::basOrb::SubCardGlobalInit();
}

frmKinko::~frmKinko() { unload(); }

QWidget* frmKinko::control(const QString& name) const { return findChild<QWidget*>(name); }

void frmKinko::markChanged()
{
    if (m_filling > 0) return;
    state().ChgFlg = 1;
}

void frmKinko::numberCheck(QLineEdit* box)
{
    const QString text = box->text();
    bool number = false;
    text.trimmed().toInt(&number);
    if (!text.isEmpty() && (!number || text.trimmed().isEmpty())) box->clear();
}

void frmKinko::buildPool()
{
    picPage = new QWidget(this);
    picPage->setObjectName(QStringLiteral("picPage_0"));
    picPage->setGeometry(twips(0, 960, 11870, 5880));
    // The page's background and the topic picture (the warm skin has its own topic).
    auto* back = new QLabel(picPage);
    back->setObjectName(QStringLiteral("imgPageBack"));
    back->setGeometry(picPage->rect());
    back->setScaledContents(true);
    common::basLoadPic::SubLoadPic(back, QStringLiteral("Def/Picture/Card/"),
                                   QStringLiteral("CardSeir.bmp"));
    auto* topic = new QLabel(this);
    topic->setObjectName(QStringLiteral("imgTopic"));
    topic->setGeometry(twips(0, 0, 1260, 960));
    common::basLoadPic::SubLoadSkinBack(topic);
    QFont fieldFont(QStringLiteral("ＭＳ ゴシック"));
    fieldFont.setPointSizeF(9.75);
    picPage->setFont(fieldFont);

    auto line = [this](QWidget* parent, const QString& name, bool ime) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        box->hide();
        box->setAttribute(Qt::WA_InputMethodEnabled, ime);
        connect(box, &QLineEdit::textChanged, this, &frmKinko::markChanged);
        return box;
    };
    auto combo = [this](const QString& name) {
        auto* box = new QComboBox(picPage);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->hide();
        connect(box, &QComboBox::editTextChanged, this, &frmKinko::markChanged);
        return box;
    };
    auto label = [](QWidget* parent, const QString& name, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        l->hide();
        return l;
    };

    for (int i = 0; i < 16; ++i)
        lbl[size_t(i)] = label(picPage, QStringLiteral("lbl_%1").arg(i), QString());
    for (int i = 0; i < 3; ++i) {
        txtData[size_t(i)] = line(picPage, QStringLiteral("txtData_%1").arg(i), true);
        txtDataNum[size_t(i)] = line(picPage, QStringLiteral("txtDataNum_%1").arg(i), false);
        auto* b = new QPlainTextEdit(picPage);
        b->setObjectName(QStringLiteral("txtDataB_%1").arg(i));
        b->setTabChangesFocus(true);
        b->hide();
        connect(b, &QPlainTextEdit::textChanged, this, &frmKinko::markChanged);
        txtDataB[size_t(i)] = b;
    }
    // The number of instalments of the goods card is a whole number; elsewhere the box is text.
    connect(txtDataNum[1], &QLineEdit::textChanged, this, [this] {
        if (state().CardType == 507) numberCheck(txtDataNum[1]);
    });
    txtDataNum[1]->installEventFilter(this);

    fraBuppin = new QGroupBox(QStringLiteral("ﾛｰﾝ"), picPage);
    fraBuppin->setObjectName(QStringLiteral("fraBuppin"));
    fraBuppin->setGeometry(twips(5445, 1710, 3450, 1545));
    fraBuppin->setStyleSheet(QStringLiteral("QGroupBox { background-color: #FFFFC0; }"));
    fraBuppin->hide();
    const char* const loanCaptions[2] = {"無し", "有り"};
    for (int e = 0; e < 2; ++e) {
        auto* o = new QRadioButton(QString::fromUtf8(loanCaptions[e]), fraBuppin);
        o->setObjectName(QStringLiteral("optBuppin_%1").arg(e));
        o->setGeometry(twips(e == 0 ? 630 : 1410, 0, 645, 240).translated(0, 12));
        connect(o, &QRadioButton::clicked, this, [this, e] { SubOptBuppin(e); });
        optBuppin[size_t(e)] = o;
    }
    const char* const roon[3] = {"支払い金額", "ﾎﾞｰﾅｽ時", "回払い"};
    const QRect roonAt[3] = {twips(135, 300, 1185, 240), twips(180, 855, 1005, 285),
                             twips(2790, 870, 570, 180)};
    for (int i = 0; i < 3; ++i) {
        lblRoon[size_t(i)] = new QLabel(QString::fromUtf8(roon[i]), fraBuppin);
        lblRoon[size_t(i)]->setObjectName(QStringLiteral("lblRoon_%1").arg(i));
        lblRoon[size_t(i)]->setGeometry(roonAt[i]);
    }

    fraKabu = new QGroupBox(QStringLiteral("名義書換"), picPage);
    fraKabu->setObjectName(QStringLiteral("fraKabu"));
    fraKabu->resize(2625 / kTwips, 555 / kTwips);
    fraKabu->setStyleSheet(QStringLiteral("QGroupBox { background-color: #FFFFC0; }"));
    fraKabu->hide();
    const char* const kabu[2] = {"無", "有"};
    for (int e = 0; e < 2; ++e) {
        auto* o = new QRadioButton(QString::fromUtf8(kabu[e]), fraKabu);
        o->setObjectName(QStringLiteral("optKabu_%1").arg(e));
        o->setGeometry(twips(e == 0 ? 1500 : 330, 240, 960, 240));
        connect(o, &QRadioButton::clicked, this, &frmKinko::markChanged);
        optKabu[size_t(e)] = o;
    }
    const char* const tani[3] = {"円／株", "株", "円／株"};
    for (int i = 0; i < 3; ++i) {
        lblKabuTani[size_t(i)] =
            label(picPage, QStringLiteral("lblKabuTani_%1").arg(i), QString::fromUtf8(tani[i]));
        lblKabuTani[size_t(i)]->resize(870 / kTwips, 195 / kTwips);
    }

    for (int k = 0; k < 5; ++k) {
        QLineEdit* box = line(picPage, QStringLiteral("txtKingaku_%1").arg(k), false);
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { numberCheck(box); });
        txtKingaku[size_t(k)] = box;
        // The unit labels of the loan amounts lie in the loan frame.
        QWidget* owner = k >= 3 ? static_cast<QWidget*>(fraBuppin) : picPage;
        QLabel* en = label(owner, QStringLiteral("lblEn_%1").arg(k), QStringLiteral("円"));
        en->setStyleSheet(QStringLiteral("color: blue;"));
        en->resize(675 / kTwips, 285 / kTwips);
        if (k == 3) en->move(twips(1470, 600, 0, 0).topLeft());
        if (k == 4) en->move(twips(1470, 1170, 0, 0).topLeft());
        if (k >= 3) en->show();
        en->installEventFilter(this);
        lblEn[size_t(k)] = en;
        auto* unit = new QComboBox(picPage);
        unit->setObjectName(QStringLiteral("cboEn_%1").arg(k));
        unit->resize(1020 / kTwips, 315 / kTwips);
        unit->hide();
        unit->installEventFilter(this);
        connect(unit, &QComboBox::currentIndexChanged, this, [this, k] { SubUnitPicked(k); });
        cboEn[size_t(k)] = unit;
    }

    for (int i = 0; i < 5; ++i) {
        QComboBox* box = combo(QStringLiteral("cboData_%1").arg(i));
        connect(box, &QComboBox::activated, this, [this, box](int) { SubEditChoices(box); });
        cboData[size_t(i)] = box;
    }
    cboPersonNm = combo(QStringLiteral("cboPersonNm"));
    connect(cboPersonNm, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index + 1 == cboPersonNm->count() &&
            cboPersonNm->itemText(index) == kEdit)
            SubFamilyEdit();
        markChanged();
    });
    cboPlaceNm = combo(QStringLiteral("cboPlaceNm"));
    cboBankNm = combo(QStringLiteral("cboBankNm"));
    cboSitenNm = combo(QStringLiteral("cboSitenNm"));
    for (QComboBox* box : {cboPlaceNm, cboBankNm, cboSitenNm})
        connect(box, &QComboBox::activated, this, [this, box](int) { SubEditChoices(box); });
    cboTuki = combo(QStringLiteral("cboTuki_0"));
    cboTuki->resize(1140 / kTwips, 315 / kTwips);
    cboTuki->setAttribute(Qt::WA_InputMethodEnabled, true);
    connect(cboTuki, &QComboBox::activated, this, &frmKinko::markChanged);

    for (int r = 0; r < 2; ++r) {
        const size_t row = size_t(r);
        auto* era = new QComboBox(picPage);
        era->setObjectName(QStringLiteral("cboReki_%1").arg(r));
        era->resize(780 / kTwips, 315 / kTwips);
        cc::basOrb::SubSetGengoCombo(era);
        era->hide();
        connect(era, &QComboBox::activated, this, [this, r](int) { SubEraClicked(r); });
        cboReki[row] = era;
        m_eraBefore[row] = era->currentText();
        auto* box = new QWidget(picPage);
        box->setObjectName(QStringLiteral("picDate_%1").arg(r));
        box->resize(1900 / kTwips, 330 / kTwips);
        box->hide();
        picDate[row] = box;
        txtNen[row] = line(box, QStringLiteral("txtNen_%1").arg(r), false);
        txtTuki[row] = line(box, QStringLiteral("txtTuki_%1").arg(r), false);
        txtHi[row] = line(box, QStringLiteral("txtHi_%1").arg(r), false);
        txtNen[row]->setMaxLength(4);
        txtNen[row]->setAlignment(Qt::AlignRight);
        txtTuki[row]->setMaxLength(2);
        txtHi[row]->setMaxLength(2);
        const int lefts[3] = {0, 760, 1300};
        const int widths[3] = {560, 340, 340};
        const char* units[3] = {"年", "月", "日"};
        QLineEdit* parts[3] = {txtNen[row], txtTuki[row], txtHi[row]};
        for (int p = 0; p < 3; ++p) {
            parts[p]->setGeometry(twips(lefts[p], 0, widths[p], 330));
            parts[p]->show();
            parts[p]->installEventFilter(this);
            QLineEdit* part = parts[p];
            connect(part, &QLineEdit::textChanged, this, [this, part] { numberCheck(part); });
            auto* u = new QLabel(QString::fromUtf8(units[p]), box);
            u->setGeometry(twips(lefts[p] + widths[p], 40, 200, 250));
        }
    }

    for (int k = 0; k < 2; ++k) {
        QLineEdit* day = line(picPage, QStringLiteral("txtDay_%1").arg(k), false);
        day->installEventFilter(this);
        connect(day, &QLineEdit::textChanged, this, [this, day] {
            numberCheck(day);
            // A day of the month above 31 is cut back to its first digit.
            if (day->text().toInt() > 31) day->setText(day->text().left(1));
        });
        txtDay[size_t(k)] = day;
        lblDay[size_t(k)] =
            label(picPage, QStringLiteral("lblDay_%1").arg(k), QStringLiteral("日"));
        lblDay[size_t(k)]->resize(285 / kTwips, 195 / kTwips);
    }
    txtTel = line(picPage, QStringLiteral("txtTel_0"), false);
    txtURL = line(picPage, QStringLiteral("txtURL"), false);
    cmdURL = new QPushButton(QStringLiteral("開く"), picPage);
    cmdURL->setObjectName(QStringLiteral("cmdURL"));
    cmdURL->resize(855 / kTwips, 315 / kTwips);
    cmdURL->hide();
    connect(cmdURL, &QPushButton::clicked, this,
            [this] { cc::basCard::SubCallUrl(txtURL->text()); });

    // The loan boxes lie over the loan frame.
    for (QWidget* w : {static_cast<QWidget*>(txtKingaku[3]), static_cast<QWidget*>(txtKingaku[4]),
                       static_cast<QWidget*>(txtDataNum[1]), static_cast<QWidget*>(cboEn[3]),
                       static_cast<QWidget*>(cboEn[4])})
        w->raise();

    lblHukidasi = new QLabel(this);
    lblHukidasi->setObjectName(QStringLiteral("lblHukidasi"));
    lblHukidasi->setWordWrap(true);
    lblHukidasi->setGeometry(twips(9390, 1100, 2115, 800));
    lblHukidasi->hide();
    ImgPhoto = new cc::LeadImage(picPage);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setGeometry(twips(9390, 2700, 1500, 1125));
    btnGazou = new QPushButton(QStringLiteral("画像取込"), picPage);
    btnGazou->setObjectName(QStringLiteral("btnGazou_1"));
    btnGazou->setGeometry(twips(9390, 3900, 1500, 375));
    btnGazou->setProperty("TabIndex", 0);
    connect(btnGazou, &QPushButton::clicked, this, &frmKinko::SubPictureImport);

    ComFamily = new platform::familyctl::ComFamily(this);
    ComFamily->setComFolder(cc::comFolder());
    connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this, [this] {
        cc::basMDBFamily::FncFamilyRead(cc::comFolder());
        QStringList family;
        for (const auto& m : cc::cardsData().gKazoku) family << m.KazokuNm;
        ++m_filling;
        cc::basOrb::SubSetPersonCombo(cboPersonNm, 1, family);
        cboPersonNm->setCurrentIndex(-1);
        cboPersonNm->setEditText(QString());
        --m_filling;
    });
}

void frmKinko::buildToolBar()
{
    // The tool bar: commands by icon index, greyed twins of overwrite and delete for a new card.
    const std::pair<int, const char*> icons[] = {
        {0, "新規"}, {1, "追加保存"}, {2, "上書保存"},    {3, "削除"},   {4, "印刷"},  {10, "前"},
        {11, "次"},  {5, "一覧表"},   {12, "パスワード"}, {6, "ヘルプ"}, {7, "閉じる"}};
    int left = 1410 / kTwips;
    for (const auto& icon : icons) {
        const int index = icon.first;
        auto* button = new QPushButton(QString::fromUtf8(icon.second), this);
        button->setObjectName(QStringLiteral("imgToolIcon_%1").arg(index));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, 8, 52, 48);
        if (index == 2 || index == 3) {
            auto* twin = new QPushButton(QString::fromUtf8(icon.second), this);
            twin->setObjectName(QStringLiteral("imgToolIconF_%1").arg(index));
            twin->setEnabled(false);
            twin->setGeometry(button->geometry());
            twin->hide();
        }
        // The previous and the next picture share the page slot: the card window's dressing
        // halves it between them.
        left += 56;
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (runCardIcon(index)) return;
            switch (index) {
                case 4:
                    SubPrintShow();
                    break;
                case 5:
                    SubListShow();
                    break;
                case 12:
                    SubPassWordSet();
                    break;
                case 6:
                    common::cards::basStart::SubShowHelp(this);
                    break;
                default:
                    break;
            }
        });
    }
    // The memo icon stands on the card page, at its top right.
    auto* memo = new QPushButton(QStringLiteral("メモ"), picPage);
    memo->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setGeometry(twips(9390, 180, 2115, 500));
    connect(memo, &QPushButton::clicked, this, &frmKinko::SubMemoShow);
    lblSubTabNm = new QLabel(this);
    lblSubTabNm->setObjectName(QStringLiteral("lblSubTabNm_0"));
    lblSubTabNm->setGeometry(twips(60, 700, 1260, 240));
}

void frmKinko::buildMenus()
{
    CardCommands commands;
    commands.print = [this] { SubPrintShow(); };
    commands.list = [this] { SubListShow(); };
    commands.ownMenus = [this](QMenuBar* bar) {
        QMenu* tool = bar->addMenu(QStringLiteral("設定"));
        tool->setObjectName(QStringLiteral("mnuTool"));
        tool->addAction(QStringLiteral("パスワード設定"), this, &frmKinko::SubPassWordSet);
    };
    m_menu = buildCardMenus(commands);
    QMenu* help = m_menu->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("ヘルプ"), this,
                    [this] { common::cards::basStart::SubShowHelp(this); });
}

bool frmKinko::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A click on a unit label opens its unit list over it.
    if (type == QEvent::MouseButtonPress) {
        for (int k = 0; k < 5; ++k) {
            if (watched != lblEn[size_t(k)] || !lblEn[size_t(k)]->isEnabled()) continue;
            cboEn[size_t(k)]->show();
            cboEn[size_t(k)]->raise();
            cboEn[size_t(k)]->setFocus();
            return true;
        }
    }
    if (type == QEvent::FocusOut) {
        for (QComboBox* unit : cboEn)
            if (watched == unit) unit->hide();
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return CardWindowBase::eventFilter(watched, event);
    const bool datePart = std::find(txtNen.begin(), txtNen.end(), box) != txtNen.end() ||
                          std::find(txtTuki.begin(), txtTuki.end(), box) != txtTuki.end() ||
                          std::find(txtHi.begin(), txtHi.end(), box) != txtHi.end();
    const bool amount = std::find(txtKingaku.begin(), txtKingaku.end(), box) != txtKingaku.end();
    const bool count = box == txtDataNum[1] && state().CardType == 507;
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((datePart || amount || count) && !isDigitKey(key)) return true;
    }
    if (type == QEvent::KeyRelease && datePart) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
        for (size_t r = 0; r < 2; ++r) {
            if (box == txtNen[r]) {
                cc::basOrb::SubEraYearCheck(cboReki[r]->currentIndex(), txtNen[r]);
                if (digit && txtNen[r]->text().size() >= txtNen[r]->maxLength())
                    txtTuki[r]->setFocus();
            } else if (box == txtTuki[r]) {
                cc::basOrb::SubChkMonthInput(txtTuki[r]);
                if (digit && txtTuki[r]->text().size() >= txtTuki[r]->maxLength())
                    txtHi[r]->setFocus();
            } else if (box == txtHi[r]) {
                cc::basOrb::SubChkDayInput(cboReki[r]->currentIndex(), txtNen[r]->text(),
                                           txtTuki[r]->text(), txtHi[r]);
            }
        }
    }
    if (type == QEvent::FocusOut && datePart) {
        // Leaving a date part shows it as a plain number: 07 becomes 7, 0 nothing.
        const int64_t v = valueOf(box->text());
        const QString tidy = v == 0 ? QString() : QString::number(v);
        if (box->text() != tidy) box->setText(tidy);
    }
    return CardWindowBase::eventFilter(watched, event);
}

void frmKinko::SubEraClicked(int row)
{
    const size_t r = size_t(row);
    if (!txtNen[r]->text().trimmed().isEmpty())
        cc::basOrb::SubRekiChange(txtNen[r], txtTuki[r], txtHi[r], cboReki[r], m_eraBefore[r]);
    txtNen[r]->setMaxLength(cboReki[r]->currentIndex() == 0 ? 4 : 2);
    m_eraBefore[r] = trimBlanks(cboReki[r]->currentText());
    markChanged();
    if (txtNen[r]->isVisible() && isEnabled()) txtNen[r]->setFocus();
}

void frmKinko::SubUnitPicked(int k)
{
    lblEn[size_t(k)]->setText(cboEn[size_t(k)]->currentText().trimmed());
    markChanged();
}

void frmKinko::SubOptBuppin(int element)
{
    const bool loan = element == 1;
    ++m_filling;
    if (loan) {
        if (state().StoredFlg == 1) {
            const BuppinRecord& r = seiri().BuppinRec;
            if (r.RoonFlg != 0) txtKingaku[3]->setText(QString::number(r.RoonPrice));
            if (r.RoonCount != 0) txtDataNum[1]->setText(QString::number(r.RoonCount));
            if (r.BonusPrice != 0) txtKingaku[4]->setText(QString::number(r.BonusPrice));
        }
    } else {
        txtKingaku[3]->clear();
        txtDataNum[1]->clear();
        txtKingaku[4]->clear();
        cboEn[3]->setCurrentIndex(cboEn[3]->count() > 0 ? 0 : -1);
        cboEn[4]->setCurrentIndex(cboEn[4]->count() > 0 ? 0 : -1);
        lblEn[3]->setText(QStringLiteral("円"));
        lblEn[4]->setText(QStringLiteral("円"));
    }
    --m_filling;
    setLoanEnabled(loan);
    markChanged();
}

void frmKinko::setLoanEnabled(bool loan)
{
    for (QLineEdit* box : {txtKingaku[3], txtDataNum[1], txtKingaku[4]})
        box->setStyleSheet(loan ? kWhite : kGrey);
    for (QWidget* w : {static_cast<QWidget*>(txtKingaku[3]), static_cast<QWidget*>(txtDataNum[1]),
                       static_cast<QWidget*>(txtKingaku[4]), static_cast<QWidget*>(lblEn[3]),
                       static_cast<QWidget*>(lblEn[4]), static_cast<QWidget*>(cboEn[3]),
                       static_cast<QWidget*>(cboEn[4]), static_cast<QWidget*>(lblRoon[0]),
                       static_cast<QWidget*>(lblRoon[1]), static_cast<QWidget*>(lblRoon[2])})
        w->setEnabled(loan);
}

void frmKinko::SubSetCardTab()
{
    cc::cardForms().CardForm = this;
    const SeiriState& s = seiri();
    m_tabCount = 0;
    for (int16_t i = 0; i < s.gCardSetCount && i < 11; ++i) {
        const int16_t kind = kindOfKoumoku(s.gCardSetTab[size_t(i)].KoumokuCd);
        if (kind == 0) continue;
        m_tabs[size_t(m_tabCount)] = {kind, s.gCardSetTab[size_t(i)].KoumokuCd,
                                      s.gCardSetTab[size_t(i)].TitleNm};
        ++m_tabCount;
    }
    // The box's tabs come from the list window; without them the seven fixed kinds stand.
    if (m_tabCount == 0) {
        m_tabCount = 7;
        for (int16_t i = 0; i < 7; ++i)
            m_tabs[size_t(i)] = {int16_t(501 + i), int16_t(i + 1), FncKindTitle(int16_t(501 + i))};
    }
}

QString frmKinko::tabTitle() const
{
    if (m_tab < 0 || m_tab >= m_tabCount) return {};
    return m_tabs[size_t(m_tab)].title;
}

void frmKinko::PROSelelct(int16_t tab)
{
    if (tab == 99) {
        SubSetCardTab();
    } else {
        if (m_shownKind != 0) SubKindLayout(m_shownKind, false);
        SubSetCardTab();
        m_tab = int16_t(std::clamp<int>(tab, 0, m_tabCount - 1));
        if (state().CardType != 0) basMDBIoOrb::FncDBClose(state().CardType);
        state().CardType = m_tabs[size_t(m_tab)].kind;
        basMDBIoOrb::SubDBOpen(state().CardType);
        SubSetCardCombo();
    }
    lblSubTabNm->setText(tabTitle());
    SubKindLayout(state().CardType, true, tab == 99);
    m_shownKind = state().CardType;
    if (QWidget* main = cc::cardForms().MainForm)
        main->setWindowTitle(kBoxName + QStringLiteral("(") + tabTitle() +
                             QStringLiteral(" カード)"));
    if (tab == 99) return;
    cc::basCard::SubCardNew();
    state().ChgFlg = 0;
    state().StoredFlg = 0;
    state().RecSeqCd = 0;
    cc::basOrb::SubToolIconState();
}

void frmKinko::SubSetCardCombo()
{
    const int16_t kind = state().CardType;
    ++m_filling;
    cc::basOrb::SubSetGengoCombo(cboReki[0]);
    m_eraBefore[0] = cboReki[0]->currentText();
    QStringList family;
    for (const auto& m : cc::cardsData().gKazoku) family << m.KazokuNm;
    cc::basOrb::SubSetPersonCombo(cboPersonNm, 1, family);
    common::clsDBIO* com = basMDBIoOrb::FncComDb();
    cc::basOrb::SubSetKubunCombo(com, 1, cboPlaceNm, 1, 0);
    cc::basOrb::SubSetKubunCombo(com, 2, cboBankNm, 1, 0);
    cc::basOrb::SubSetKubunCombo(com, 3, cboSitenNm, 1, 0);
    auto fixed = [this](const QStringList& items) {
        cboTuki->clear();
        cboTuki->addItems(items);
        cboTuki->setCurrentIndex(-1);
    };
    common::clsDBIO* own = basMDBIoOrb::FncGetDBIO(kind);
    switch (kind) {
        case 501:
            basKinkoban::SubSetTaniCombo(*cboEn[0]);
            break;
        case 502:
            fixed({QStringLiteral("当月"), QStringLiteral("翌月"), QStringLiteral("翌々月")});
            cc::basOrb::SubSetKubunCombo(own, 1, cboData[0], 1, 0);
            cc::basOrb::SubSetKubunCombo(own, 2, cboData[1], 1, 0);
            break;
        case 504:
            fixed({QStringLiteral("一時払い"), QStringLiteral("年払い"), QStringLiteral("月払い")});
            for (int k = 0; k < 3; ++k) basKinkoban::SubSetTaniCombo(*cboEn[size_t(k)]);
            break;
        case 505:
            cc::basOrb::SubSetGengoCombo(cboReki[1]);
            m_eraBefore[1] = cboReki[1]->currentText();
            break;
        case 506:
            fixed({QStringLiteral("毎月"), QStringLiteral("隔月"), QStringLiteral("半年"),
                   QStringLiteral("年")});
            break;
        case 507:
            for (int k : {0, 1, 3, 4}) basKinkoban::SubSetTaniCombo(*cboEn[size_t(k)]);
            break;
        default:
            if (kind >= 508 && kind <= 511)
                for (int i = 0; i < 5; ++i)
                    cc::basOrb::SubSetKubunCombo(own, uint8_t(i + 1), cboData[size_t(i)], 1, 0);
            break;
    }
    for (int k = 0; k < 5; ++k) lblEn[size_t(k)]->setText(QStringLiteral("円"));
    --m_filling;
    state().StoredFlg = 0;
    state().ChgFlg = 0;
}

void frmKinko::SubKindLayout(int16_t kind, bool show, bool refresh)
{
    for (QComboBox* box : {cboPersonNm, cboBankNm, cboSitenNm, cboPlaceNm}) box->hide();
    const KinkoLayout& layout = FncLayout(kind);
    const bool tuika = kind >= 508 && kind <= 511;

    // The goods card gives its loan controls back enabled and white before it hides them.
    if (!show && kind == 507) SubOptBuppin(1);

    std::vector<QWidget*> shown;
    for (int i = 0; i < layout.labels; ++i) shown.push_back(lbl[size_t(i)]);
    for (const KinkoField& f : layout.fields) {
        QWidget* w = control(f.control);
        if (!w) continue;
        switch (f.role) {
            case Role::Date:
                shown.push_back(w);
                shown.push_back(picDate[size_t(f.index)]);
                break;
            case Role::Amount:
                shown.push_back(w);
                if (f.extra.isEmpty())
                    shown.push_back(lblKabuTani[size_t(f.index)]);
                else if (f.index < 3)
                    shown.push_back(lblEn[size_t(f.index)]);
                break;
            case Role::Url:
                shown.push_back(w);
                shown.push_back(cmdURL);
                break;
            case Role::Day:
                shown.push_back(w);
                shown.push_back(lblDay[size_t(f.index)]);
                break;
            default:
                shown.push_back(w);
                break;
        }
        if (!show) continue;
        // Placement: the field, its caption label 200 twips above, its unit label and combo.
        if (f.width > 0 && f.height > 0)
            w->setGeometry(twips(f.left, f.top, f.width, f.height));
        else if (f.width > 0)
            w->setGeometry(twips(f.left, f.top, f.width, 315));
        else
            w->move(twips(f.left, f.top, 0, 0).topLeft());
        if (!f.label.isEmpty()) {
            QLabel* label = findChild<QLabel*>(f.label);
            label->setGeometry(twips(f.left, f.top - 200, 1605, 240));
            QString caption = f.caption;
            if (tuika) {
                const int item = f.label.mid(4).toInt() + 1;
                caption = cc::cards().TuikaKoumokuNm[size_t(kind - 507)][size_t(item)];
            }
            label->setText(caption);
        }
        if (f.role == Role::Date)
            picDate[size_t(f.index)]->move(twips(f.left + 800, f.top, 0, 0).topLeft());
        if (f.role == Role::Amount) {
            const size_t k = size_t(f.index);
            if (f.extra.isEmpty())
                lblKabuTani[k]->move(twips(f.left + 1340, f.top + 90, 0, 0).topLeft());
            else if (k < 3)
                lblEn[k]->move(twips(f.left + 1340, f.top + 90, 0, 0).topLeft());
            if (!f.extra.isEmpty()) cboEn[k]->move(twips(f.left + 1340, f.top, 0, 0).topLeft());
        }
        if (f.role == Role::Url) cmdURL->move(twips(f.left + f.width, f.top, 0, 0).topLeft());
        if (f.role == Role::Day)
            lblDay[size_t(f.index)]->move(twips(f.left + f.width, f.top + 60, 0, 0).topLeft());
    }
    for (QWidget* w : shown) w->setVisible(show);

    int next = 0;
    if (show) {
        // Tab order: the fields in sequence, each with its parts, then the picture button.
        std::vector<QWidget*> order;
        auto place = [&](QWidget* w) {
            w->setProperty("TabIndex", next++);
            order.push_back(w);
        };
        for (const KinkoField& f : layout.fields) {
            QWidget* w = control(f.control);
            switch (f.role) {
                case Role::Date: {
                    const size_t r = size_t(f.index);
                    for (QWidget* part :
                         {w, static_cast<QWidget*>(txtNen[r]), static_cast<QWidget*>(txtTuki[r]),
                          static_cast<QWidget*>(txtHi[r])})
                        place(part);
                    break;
                }
                case Role::Amount:
                    place(w);
                    if (!f.extra.isEmpty()) place(cboEn[size_t(f.index)]);
                    break;
                case Role::Url:
                    place(w);
                    place(cmdURL);
                    break;
                case Role::Loan:
                    place(optBuppin[0]);
                    place(optBuppin[1]);
                    break;
                case Role::Kabu:
                    place(optKabu[0]);
                    place(optKabu[1]);
                    break;
                default:
                    place(w);
                    break;
            }
        }
        order.push_back(btnGazou);
        for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

        // Every showing of the goods card ends on "無し", the loan boxes empty and grey.
        // A refresh keeps what is typed in the loan boxes, and the option with them.
        if (kind == 507 && refresh) {
            setLoanEnabled(optBuppin[1]->isChecked());
        } else if (kind == 507) {
            optBuppin[0]->setChecked(true);
            SubOptBuppin(0);
        }
        // The PIN of a payment card is not shown on screen except while it is edited.
        txtDataNum[1]->setEchoMode(kind == 502 ? QLineEdit::PasswordEchoOnEdit : QLineEdit::Normal);
        for (const KinkoField& f : layout.fields)
            if (f.limit > 0) common::basApi::SubLimitText(control(f.control), f.limit);
    }
    btnGazou->setProperty("TabIndex", next);
}

int64_t frmKinko::recordNumber(int16_t kind, const QString& column) const
{
    return records::FncNumber(kind, column);
}

void frmKinko::SubFirstFocus()
{
    const int16_t kind = state().CardType;
    if (!isVisible() || !isEnabled() || kind < 501 || kind > 511) return;
    if (kind == 502)
        cboData[0]->setFocus();
    else
        txtData[0]->setFocus();
}

QString frmKinko::fieldText(const KinkoField& f) const { return controlText(control(f.control)); }

void frmKinko::setFieldText(const KinkoField& f, const QString& text)
{
    setControlText(control(f.control), text);
}

bool frmKinko::CardNotify(int16_t shori, QString& /*no*/)
{
    const int16_t kind = state().CardType;
    CardSteps steps;
    steps.mine = kind >= 501 && kind <= 511;
    steps.clear = [this] { SubCardCls(); };
    steps.show = [this] { SubCardDsp(); };
    steps.read = [this] { SubCardGet(); };
    steps.check = [this] { SubCardChk(); };
    steps.insert = &records::FncInsert;
    steps.update = &records::FncUpdate;
    steps.remove = &records::FncDelete;
    steps.number = &records::FncNumber;
    return runCardStep(shori, ImgPhoto, steps);
}

void frmKinko::SubCardCls()
{
    const int16_t kind = state().CardType;
    ++m_filling;
    for (const KinkoField& f : FncLayout(kind).fields) {
        switch (f.role) {
            case Role::Combo:
            case Role::Person:
            case Role::Place:
            case Role::Bank:
            case Role::Siten: {
                auto* box = qobject_cast<QComboBox*>(control(f.control));
                box->setCurrentIndex(box->count() > 0 ? 0 : -1);
                box->setEditText(QString());
                break;
            }
            case Role::Tuki:
                cboTuki->setCurrentIndex(-1);
                cboTuki->setEditText(QString());
                break;
            case Role::Date: {
                const size_t r = size_t(f.index);
                cboReki[r]->setCurrentIndex(0);
                m_eraBefore[r] = cboReki[r]->currentText();
                txtNen[r]->clear();
                txtNen[r]->setMaxLength(4);
                txtTuki[r]->clear();
                txtHi[r]->clear();
                break;
            }
            case Role::Amount:
                txtKingaku[size_t(f.index)]->clear();
                if (!f.extra.isEmpty()) cboEn[size_t(f.index)]->setCurrentIndex(0);
                break;
            case Role::Kabu:
                // A new stock card is transferred ("有") until the user says otherwise.
                optKabu[1]->setChecked(true);
                break;
            case Role::Loan:
                optBuppin[0]->setChecked(true);
                SubOptBuppin(0);
                break;
            default:
                setFieldText(f, QString());
                break;
        }
    }
    lblHukidasi->clear();
    lblHukidasi->hide();
    state().PhotoNm.clear();
    --m_filling;
}

void frmKinko::SubCardDsp()
{
    const int16_t kind = state().CardType;
    ++m_filling;
    for (const KinkoField& f : FncLayout(kind).fields) {
        switch (f.role) {
            case Role::Date: {
                const size_t r = size_t(f.index);
                int16_t y = 0, m = 0, d = 0;
                records::SubGetDate(kind, f.column, y, m, d);
                const auto flag = uint8_t(records::FncNumber(kind, f.extra));
                cc::basOrb::SubSetDateBox(flag, y, m, d, cboReki[r], txtNen[r], txtTuki[r],
                                          txtHi[r]);
                m_eraBefore[r] = cboReki[r]->currentText();
                break;
            }
            case Role::Amount: {
                const int64_t amount = records::FncNumber(kind, f.column);
                if (amount != 0) txtKingaku[size_t(f.index)]->setText(QString::number(amount));
                if (!f.extra.isEmpty()) {
                    const int unit = int(records::FncNumber(kind, f.extra));
                    cboEn[size_t(f.index)]->setCurrentIndex(unit);
                    SubUnitPicked(f.index);
                }
                break;
            }
            case Role::Day:
            case Role::Count: {
                const int64_t n = records::FncNumber(kind, f.column);
                if (n != 0) setFieldText(f, QString::number(n));
                break;
            }
            case Role::Tuki: {
                const QString stored = records::FncText(kind, f.column);
                if (kind == 502) {
                    const int at = cboTuki->findText(stored.trimmed());
                    if (at >= 0) cboTuki->setCurrentIndex(at);
                } else {
                    cboTuki->setEditText(stored);
                }
                break;
            }
            case Role::Kabu: {
                const int64_t flag = records::FncNumber(kind, f.column);
                if (flag == 0) optKabu[0]->setChecked(true);
                if (flag == 1) optKabu[1]->setChecked(true);
                break;
            }
            case Role::Loan: {
                const int64_t flag = records::FncNumber(kind, f.column);
                if (flag == 1) {
                    optBuppin[1]->setChecked(true);
                    SubOptBuppin(1);
                } else if (flag == 0) {
                    optBuppin[0]->setChecked(true);
                    SubOptBuppin(0);
                }
                break;
            }
            default:
                setFieldText(f, records::FncText(kind, f.column));
                break;
        }
    }
    --m_filling;
}

void frmKinko::SubCardGet()
{
    const int16_t kind = state().CardType;
    if (state().StoredFlg == 0) {
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
        const int32_t next =
            db ? cc::basMDBIoOrb::FncNextCode(*db, basMDBIoOrb::FncMainTableName(kind), QString(),
                                              QString())
               : 1;
        records::SubSetNumber(kind, QStringLiteral("RecSeqCd"), next);
        cc::cardsData().MemoRec.RecSeqCd = next;
        cc::cardsData().PhotoRec.RecSeqCd = next;
        state().RecSeqCd = next;
    }
    for (const KinkoField& f : FncLayout(kind).fields) {
        switch (f.role) {
            case Role::Date: {
                const size_t r = size_t(f.index);
                uint8_t flag = 0;
                int16_t y = 0, m = 0, d = 0;
                cc::basCard::SubGetCardDate(trimBlanks(cboReki[r]->currentText()),
                                            int16_t(valueOf(txtNen[r]->text())),
                                            int16_t(valueOf(txtTuki[r]->text())),
                                            int16_t(valueOf(txtHi[r]->text())), flag, y, m, d);
                records::SubSetNumber(kind, f.extra, flag);
                records::SubSetDate(kind, f.column, y, m, d);
                // The payment card shows the date again as it is stored (30 February becomes
                // 2 March under the era chosen).
                if (kind == 502) {
                    ++m_filling;
                    cc::basOrb::SubSetDateBox(flag, y, m, d, cboReki[r], txtNen[r], txtTuki[r],
                                              txtHi[r]);
                    m_eraBefore[r] = cboReki[r]->currentText();
                    --m_filling;
                }
                break;
            }
            case Role::Amount: {
                const QString typed = txtKingaku[size_t(f.index)]->text().trimmed();
                const int64_t amount = valueOf(typed);
                records::SubSetNumber(kind, f.column, amount);
                if (f.extra.isEmpty()) break;
                // A deposit typed as 0 keeps its unit; every other amount of 0 is stored in 円.
                const bool keepsUnit = kind == 501 ? !typed.isEmpty() : amount != 0;
                const int unit = cboEn[size_t(f.index)]->currentIndex();
                records::SubSetNumber(kind, f.extra, keepsUnit && unit > 0 ? unit : 0);
                break;
            }
            case Role::Day:
            case Role::Count:
                records::SubSetNumber(kind, f.column, valueOf(fieldText(f)));
                break;
            case Role::Tuki: {
                const QString typed = trimBlanks(cboTuki->currentText());
                records::SubSetText(kind, f.column, kind == 502 ? leftBytes(typed, 6) : typed);
                break;
            }
            case Role::Kabu:
                records::SubSetNumber(kind, f.column, optKabu[0]->isChecked() ? 0 : 1);
                break;
            case Role::Loan:
                records::SubSetNumber(kind, f.column, optBuppin[0]->isChecked() ? 0 : 1);
                break;
            default: {
                const QString typed = fieldText(f);
                // The pension's kind and owner keep their trailing blanks.
                const bool leftOnly = kind == 506 && (f.column == QStringLiteral("BunruiNm") ||
                                                      f.column == QStringLiteral("PersonNm"));
                records::SubSetText(kind, f.column, leftOnly ? trimLeft(typed) : trimBlanks(typed));
                break;
            }
        }
    }
}

void frmKinko::SubCardChk()
{
    const int16_t kind = state().CardType;
    const auto& fields = FncLayout(kind).fields;
    if (fields.empty()) return;
    const KinkoField& f = fields.front();
    if (!trimBlanks(fieldText(f)).isEmpty()) {
        state().CheckAnswer = QStringLiteral("t");
        return;
    }
    QString item;
    if (kind >= 508 && kind <= 511) item = cc::cards().TuikaKoumokuNm[size_t(kind - 507)][1];
    ms::FncMsgBox(FncRequiredMessage(kind, item), ms::vbExclamation);
    if (QWidget* w = control(f.control)) w->setFocus();
    state().CheckAnswer = QStringLiteral("f");
}

void frmKinko::SubEditChoices(QComboBox* box)
{
    const int index = box->currentIndex();
    const bool edit = index >= 0 && index + 1 == box->count() && box->itemText(index) == kEdit;
    markChanged();
    if (!edit) return;
    const int16_t kind = state().CardType;
    common::clsDBIO* db = nullptr;
    uint8_t list = 0;
    QString title;
    if (box == cboBankNm || box == cboPlaceNm || box == cboSitenNm) {
        db = basMDBIoOrb::FncComDb();
        list = box == cboPlaceNm ? 1 : (box == cboBankNm ? 2 : 3);
        title = box == cboPlaceNm
                    ? QStringLiteral("保管場所・収納場所")
                    : (box == cboBankNm ? QStringLiteral("金融機関名") : QStringLiteral("支店名"));
    } else {
        const int i = int(std::find(cboData.begin(), cboData.end(), box) - cboData.begin());
        db = basMDBIoOrb::FncGetDBIO(kind);
        list = uint8_t(i + 1);
        if (kind == 502 && i <= 1) {
            title =
                i == 0 ? QStringLiteral("カード ： 種類") : QStringLiteral("カード ： カード名称");
        } else if (kind >= 508 && kind <= 511) {
            const int items[5] = {3, 4, 7, 8, 9};
            const size_t n = size_t(kind - 507);
            title = cc::cards().TuikaTitleNm[n] + QStringLiteral(" ： ") +
                    cc::cards().TuikaKoumokuNm[n][size_t(items[i])];
        } else {
            return;
        }
    }
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    auto* editor = new cc::frmSyurui(owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SubDispWindow(db, list, 0, title, box, nullptr, nullptr);
    if (box != cboBankNm && box != cboPlaceNm && box != cboSitenNm) EvtFrmSyurui = editor;
    editor->show();
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    markChanged();
}

void frmKinko::SubFamilyEdit()
{
    ms::SubSetModalFlg(1);
    ComFamily->setComFolder(cc::comFolder());
    ComFamily->FamilyEdit(this, 1);
    cboPersonNm->setCurrentIndex(-1);
    cboPersonNm->setEditText(QString());
    ms::SubSetModalFlg(0);
}

void frmKinko::SubPrintShow()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (state().RecSeqCd == 0) {
        ms::FncMsgBox(msg::kPickACard, ms::vbOKOnly);
        return;
    }
    auto* dialog = makePrintDialog(tabTitle());
    if (!dialog) return;
    // A payment card's PIN prints only when the user ticks it.
    dialog->ProPassWordPrint(state().CardType == 502);
    dialog->SubSetForm(this);
    dialog->show();
}

void frmKinko::SubListShow() { showListWindow(cc::cardForms().ListForm.data()); }

void frmKinko::SubMemoShow() { openCardMemo(); }

void frmKinko::SubPassWordSet()
{
    if (EvtPassWord) return;
    QString stored;
    const uint8_t flag = basMDBSetSeiri::FncPassWordRead(stored);
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    auto* dialog =
        common::WindowRegistry::CreateAs<cc::frmPassword>(QStringLiteral("frmPassword"), owner);
    if (!dialog) return;
    EvtPassWord = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ProEditType(1);
    dialog->ProLabelTitle(kBoxName);
    dialog->ProPassWord(stored);
    dialog->ProPassWordFlg(flag);
    connect(dialog, &cc::frmPassword::ULoadForm, this, &frmKinko::EvtPassWord_ULoadForm);
    dialog->show();
}

void frmKinko::EvtPassWord_ULoadForm(uint8_t result, const QString& password, uint8_t flag)
{
    const QString current = EvtPassWord ? EvtPassWord->FncTypedPassword() : QString();
    EvtPassWord = nullptr;
    if (result != 2) return;
    // The password and the key of the box's files change together or not at all; a failure
    // keeps the previous lock and key and says so.
    if (!BoxRekey::FncChangeBoxPassword(current, password, flag)) {
        ms::FncMsgBox(msg::kPasswordNotSet, ms::vbExclamation);
        return;
    }
    if (flag == 1) ms::FncMsgBox(msg::kPasswordCannotBeRecovered, ms::vbInformation);
}

void frmKinko::SubPictureImport()
{
    EvtPhoto = openPictureDialog(state().PhotoNm, [this](bool changed, const QString& path) {
        EvtPhoto_PhotoUnload(changed, path);
    });
}

void frmKinko::EvtPhoto_PhotoUnload(bool changed, const QString& path)
{
    takePicture(ImgPhoto, changed, path);
}

bool frmKinko::FncPrStart(int16_t /*pShoriNo*/)
{
    QString memo, photo;
    if (!readStoredCard(msg::kPickACard, memo, photo)) return false;
    const int16_t kind = state().CardType;
    memo = cc::basOrb::FncCutNull(memo).trimmed();
    memo.remove(QStringLiteral("\r\n"));
    memo.remove(QLatin1Char('\t'));
    m_print = startSheet();
    auto cancelled = &sheetCancelled;
    // The PIN prints in the clear only when the print dialog's tick asks for it.
    auto* dialog =
        qobject_cast<cc::frmPrint*>(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
    const bool printSecret = dialog && dialog->FncPassWordPrint();
    sheet::SubPrCard(kind, printSecret, memo, cc::basOrb::FncCutNull(photo), *m_print, cancelled);
    return endSheet(*m_print, common::frmPrCancel::Instance()->ProFlgCancel() == -1);
}

void frmKinko::saveTab() { cc::basIniIO::SubSaveCardTab(QStringLiteral("Kinkoban"), m_tab); }

void frmKinko::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        saveTab();
        if (cc::basCard::FncCardClose() == 9) {
            cc::cardForms().Forms.setCancelflag(-1);
            event->ignore();
            return;
        }
    }
    unload();
    event->accept();
    deleteLater();
}

void frmKinko::unload()
{
    if (m_unloaded) return;
    if (QWidget* memo = cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"))) memo->close();
    if (EvtPassWord) EvtPassWord->close();
    cc::basOrb::SubCardGlobalTerm();
    cc::cardForms().Forms.Remove(objectName());
    if (cc::cardForms().CardForm == this) cc::cardForms().CardForm = nullptr;
    m_unloaded = true;
    setVisibleMode(0);
    Q_EMIT ULoadForm();
}

}  // namespace organizer::safekeeper
