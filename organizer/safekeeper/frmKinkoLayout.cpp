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
#include <QTimer>
#include <algorithm>
#include <memory>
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
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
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
#include "organizer/safekeeper/frmKinko.h"
#include "organizer/safekeeper/frmKinkoParts.h"
#include "platform/familyctl/ComFamily.h"

namespace organizer::safekeeper {

namespace cc = common::cards;
namespace ms = common::basModalShow;

using namespace frmKinko_parts;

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
    setPageBack(back, QStringLiteral("Def/Picture/Card/"), QStringLiteral("CardSeir.bmp"));
    auto* topic = new QLabel(this);
    topic->setObjectName(QStringLiteral("imgTopic"));
    topic->setGeometry(twips(0, 0, 1260, 960));
    common::basLoadPic::SubLoadSkinBack(topic);
    picPage->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));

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
    // The number of instalments of the goods card is a whole number read through the suite's
    // number reader; elsewhere the same box is a text (a PIN, an account number). The reader is
    // set aside while another kind shows the box, and put back with the goods card
    // (SubKindLayout). A number of instalments is never below zero.
    txtDataNum[1]->setMaxLength(2);
    common::numberbox::SubNumberBox(txtDataNum[1], QStringLiteral("回払い"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBoxNoMinus(txtDataNum[1]);

    fraBuppin = new QGroupBox(QStringLiteral("ﾛｰﾝ"), picPage);
    fraBuppin->setObjectName(QStringLiteral("fraBuppin"));
    fraBuppin->setGeometry(twips(5445, 1710, 3450, 1545));
    fraBuppin->setStyleSheet(QStringLiteral("QGroupBox { background-color: #FFFFC0; }"));
    fraBuppin->hide();
    const char* const loanCaptions[2] = {"無し", "有り"};
    for (int e = 0; e < 2; ++e) {
        auto* o = new QRadioButton(QString::fromUtf8(loanCaptions[e]), fraBuppin);
        o->setObjectName(QStringLiteral("optBuppin_%1").arg(e));
        o->setGeometry(twips(e == 0 ? 630 : 1410, 0, 645, 240).translated(0, 2));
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
        lblRoon[size_t(i)]->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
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
        // Read through the suite's number reader: full-width digits and thousands separators
        // are taken, what is no number is told naming the box (by its caption on the card shown)
        // and kept for correcting; storing the card refuses it. Nine places, whole, as the
        // amounts' Long columns hold them. An amount, a number of shares or a price is never
        // below zero (the keys took digits only): a minus is told naming the box.
        box->setMaxLength(9);
        common::numberbox::SubNumberBox(box, QStringLiteral("金額"),
                                        common::numberbox::NumberKind::Whole);
        common::numberbox::SubNumberBoxNoMinus(box);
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
    cboTuki->lineEdit()->installEventFilter(this);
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
            // Read through the suite's number reader: full-width digits are taken, what is no
            // number is told naming the part and kept for correcting; storing the card refuses
            // it.
            common::numberbox::SubNumberBox(parts[p], QString::fromUtf8(units[p]),
                                            common::numberbox::NumberKind::Whole);
            auto* u = new QLabel(QString::fromUtf8(units[p]), box);
            u->setGeometry(twips(lefts[p] + widths[p], 40, 200, 250));
        }
    }

    for (int k = 0; k < 2; ++k) {
        QLineEdit* day = line(picPage, QStringLiteral("txtDay_%1").arg(k), false);
        day->installEventFilter(this);
        // A day of the month, read as the date parts are; its name is its caption on the card
        // shown.
        day->setMaxLength(2);
        common::numberbox::SubNumberBox(day, QStringLiteral("日"),
                                        common::numberbox::NumberKind::Whole);
        // A day of the month above 31 typed is cut back to its first digit; put in at once (a
        // paste, a commit) it goes in not at all, as a figure too long for its box does (its
        // first digit would be another day), and the family is told which days the box takes.
        auto last = std::make_shared<QString>();
        connect(day, &QLineEdit::textChanged, this, [day, last](const QString& text) {
            if (text.toInt() > 31) {
                const bool typed = text.size() == last->size() + 1;
                day->setText(typed ? text.left(1) : *last);
                if (!typed)
                    QTimer::singleShot(0, day, [day] {
                        ms::FncMsgBox(msg::dayOutOfRange(common::numberbox::FncNumberBoxName(day)),
                                      ms::vbExclamation, day->window()->windowTitle());
                    });
                return;
            }
            *last = text;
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
    static constexpr ToolIcon icons[] = {
        {0, "新規"}, {1, "追加保存"}, {2, "上書保存"},    {3, "削除"},   {4, "印刷"},  {10, "前"},
        {11, "次"},  {5, "一覧表"},   {12, "パスワード"}, {6, "ヘルプ"}, {7, "閉じる"}};
    // The previous and the next picture share the page slot: the card window's dressing halves
    // it between them.
    buildToolIcons(icons, [this](int index) {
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

}  // namespace organizer::safekeeper
