#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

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
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/records/KirokuMessages.h"
#include "organizer/records/KirokuRecords.h"
#include "organizer/records/KirokuSheet.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/frmKamoku.h"
#include "organizer/records/frmKiroku.h"
#include "organizer/records/frmKirokuParts.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"

namespace organizer::records {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

using namespace frmKiroku_parts;

void frmKiroku::buildPool()
{
    // The figures read through the suite's number reader: full-width digits are taken, what is
    // no number is told naming the box (by its caption on the card shown) and kept for
    // correcting; storing the card refuses it. They count from 0 (scores, an amount, the parts
    // of a date): a minus is told at once naming the box, as in every box of the suite that
    // takes no figure below zero, and kept for correcting, never dropped without a word.
    auto numbersOnly = [](QLineEdit* box, const QString& name) {
        common::numberbox::SubNumberBox(box, name, common::numberbox::NumberKind::Whole);
        common::numberbox::SubNumberBoxNoMinus(box);
    };
    auto line = [this](const QString& name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setMaxLength(20);
        box->hide();
        connect(box, &QLineEdit::textChanged, this, &frmKiroku::markChanged);
        return box;
    };
    for (int i = 0; i <= 2; ++i) line(QStringLiteral("txtData_%1").arg(i));
    for (int i = 0; i <= 1; ++i) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QStringLiteral("txtDataB_%1").arg(i));
        box->hide();
        connect(box, &QPlainTextEdit::textChanged, this, &frmKiroku::markChanged);
    }
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* box = line(QStringLiteral("txtDataNum_%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        numbersOnly(box, QString());
        if (i <= 1) connect(box, &QLineEdit::textChanged, this, &frmKiroku::updateGolfTotal);
    }
    line(QStringLiteral("txtTel_0"));
    QLineEdit* amount = line(QStringLiteral("txtKingaku_0"));
    amount->setAlignment(Qt::AlignRight);
    // The amount, the parts of the date and the golf total stand in a larger type than the
    // other fields.
    QFont large = font();
    large.setPointSizeF(11.25);
    amount->setFont(large);
    amount->setMaxLength(9);
    numbersOnly(amount, QStringLiteral("金額"));
    auto* yen = new QLabel(QStringLiteral("円"), this);
    yen->setObjectName(QStringLiteral("lblEn_0"));
    yen->hide();
    line(QStringLiteral("txtURL"));
    auto* open = new QPushButton(QStringLiteral("開く"), this);
    open->setObjectName(QStringLiteral("cmdURL"));
    open->hide();
    connect(open, &QPushButton::clicked, this, [this] {
        auto* url = findChild<QLineEdit*>(QStringLiteral("txtURL"));
        if (url && !url->text().trimmed().isEmpty()) cc::basCard::SubCallUrl(url->text());
    });

    auto combo = [this](const QString& name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->hide();
        connect(box, &QComboBox::editTextChanged, this, &frmKiroku::markChanged);
        // "<<編集>>" is a command, never a value of the card.
        connect(box, &QComboBox::activated, this, [box](int index) {
            if (box->itemText(index) == kEdit) box->setEditText(QString());
        });
        return box;
    };
    for (int i = 0; i <= 4; ++i) {
        QComboBox* box = combo(QStringLiteral("cboData_%1").arg(i));
        connect(box, &QComboBox::activated, this, [this, box, i](int index) {
            if (index + 1 == box->count() && box->itemText(index) == kEdit) SubEditChoices(i);
            markChanged();
        });
    }
    QComboBox* person = combo(QStringLiteral("cboPersonNm"));
    common::basApi::SubLimitText(person, 20);
    ComFamily = new platform::familyctl::ComFamily(this);
    connect(person, &QComboBox::activated, this, [this, person](int index) {
        markChanged();
        if (index + 1 != person->count() || person->itemText(index) != kEdit) return;
        ms::SubSetModalFlg(1);
        ComFamily->setComFolder(cc::comFolder());
        ComFamily->FamilyEdit(this, 1);
        person->setCurrentIndex(-1);
        ms::SubSetModalFlg(0);
    });
    // The registry changed: the owner list is read again, and its text is lost.
    connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this, [this, person] {
        cc::basMDBFamily::FncFamilyRead(cc::comFolder());
        QStringList family;
        for (const auto& m : cc::cardsData().gKazoku) family << m.KazokuNm;
        ++m_filling;
        cc::basOrb::SubSetPersonCombo(person, 1, family);
        --m_filling;
    });

    m_reki = new QComboBox(this);
    m_reki->setObjectName(QStringLiteral("cboReki_0"));
    cc::basOrb::SubSetGengoCombo(m_reki);
    m_reki->hide();
    m_nen = line(QStringLiteral("txtNen_0"));
    m_tuki = line(QStringLiteral("txtTuki_0"));
    m_hi = line(QStringLiteral("txtHi_0"));
    m_nen->setMaxLength(4);
    m_tuki->setMaxLength(2);
    m_hi->setMaxLength(2);
    const char* const units[3] = {"年", "月", "日"};
    for (size_t p = 0; p < 3; ++p) {
        m_dateUnits[p] = new QLabel(QString::fromUtf8(units[p]), this);
        m_dateUnits[p]->setObjectName(QStringLiteral("lblDateUnit_%1").arg(p));
        m_dateUnits[p]->hide();
    }
    for (size_t p = 0; p < 3; ++p) {
        QLineEdit* box = p == 0 ? m_nen : p == 1 ? m_tuki : m_hi;
        box->setAlignment(Qt::AlignRight);
        box->setFont(large);
        numbersOnly(box, QString::fromUtf8(units[p]));
        box->installEventFilter(this);
    }
    OldRekiNm = m_reki->currentText();
    connect(m_reki, &QComboBox::activated, this, [this](int) {
        cc::basOrb::SubRekiChange(m_nen, m_tuki, m_hi, m_reki, OldRekiNm);
        common::numberbox::SubNumberBoxLength(m_nen, m_reki->currentIndex() == 0 ? 4 : 2);
        OldRekiNm = trimBlanks(m_reki->currentText());
        markChanged();
        if (m_nen->isVisible() && isEnabled()) m_nen->setFocus();
    });
    // A year beyond its era (昭和 70) stays whole however it came, for storing to refuse naming
    // the date: cut to its first digit it would be another year, stored without a word.
    connect(m_nen, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() >= common::numberbox::FncNumberBoxLength(m_nen)) m_tuki->setFocus();
    });
    // A month or a day above what can be is cut back to its first digit as it is typed; put in
    // at once (a paste, a commit) it is left whole for storing to refuse naming the date: its
    // first digit would be another date.
    cc::basOrb::SubOnTypedKey(m_tuki, [this](const QString& text) {
        cc::basOrb::SubChkMonthInput(m_tuki);
        if (m_tuki->text() == text && text.size() >= 2) m_hi->setFocus();
    });
    cc::basOrb::SubOnTypedKey(m_hi, [this](const QString&) {
        cc::basOrb::SubChkDayInput(m_reki->currentIndex(), m_nen->text(), m_tuki->text(), m_hi);
    });

    for (int i = 0; i <= 6; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblL_%1").arg(i));
        label->hide();
    }
    for (int i = 0; i <= 11; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblR_%1").arg(i));
        label->hide();
    }
    lblGolfTotalScore = new QLabel(QStringLiteral("0"), this);
    lblGolfTotalScore->setObjectName(QStringLiteral("lblGolfTotalScore"));
    lblGolfTotalScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblGolfTotalScore->setFont(large);
    lblGolfTotalScore->setAutoFillBackground(true);
    QPalette green = lblGolfTotalScore->palette();
    green.setColor(QPalette::Window, QColor(192, 255, 192));
    lblGolfTotalScore->setPalette(green);
    lblGolfTotalScore->setFocusPolicy(Qt::NoFocus);
    lblGolfTotalScore->hide();
}

void frmKiroku::buildGrid()
{
    grdSeiseki = new FlexGrid(this);
    grdSeiseki->setObjectName(QStringLiteral("grdSeiseki"));
    grdSeiseki->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    grdSeiseki->setRows(24);
    grdSeiseki->setCols(5);
    grdSeiseki->setFixedRows(1);
    grdSeiseki->setFixedCols(0);
    grdSeiseki->setEditable(platform::flexgrid::flexEDKbdMouse);
    grdSeiseki->hide();
    cmdKamoku = new QPushButton(QStringLiteral("科目"), grdSeiseki);
    cmdKamoku->setObjectName(QStringLiteral("cmdKamoku"));
    cmdKamoku->setGeometry(0, 0, 1815 / kTwips, 285 / kTwips);
    connect(cmdKamoku, &QPushButton::clicked, this, &frmKiroku::SubKamokuShow);
    connect(grdSeiseki->horizontalScrollBar(), &QScrollBar::valueChanged, cmdKamoku,
            [this](int value) { cmdKamoku->setVisible(value == 0); });
    connect(grdSeiseki, &FlexGrid::Click, this, [this] {
        if (grdSeiseki->Row() >= 1) grdSeiseki->EditCell();
    });
    // The last rows stay in view with the header: the grid never starts below line 19.
    connect(grdSeiseki, &FlexGrid::MouseDown, this, [this](int, int, double, double) {
        if (grdSeiseki->TopRow() >= 20) grdSeiseki->setTopRow(19);
    });
    connect(grdSeiseki, &FlexGrid::RowColChange, this, [this] {
        const int col = grdSeiseki->Col();
        grdSeiseki->setAttribute(Qt::WA_InputMethodEnabled, col == 0 || col == 4);
    });
    connect(grdSeiseki, &FlexGrid::KeyDown, this, [](int& key, int) {
        if (key == 9) key = 0;  // Tab
    });
    connect(grdSeiseki, &FlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        card().ChgFlg = 1;
        if (key == 13) {
            key = 0;
            return;
        }
        if (col != 0 && col != 4) return;  // the figures are number boxes
        auto k = int16_t(key);
        common::basMoji::SubKeyLenLimit(grdSeiseki->EditText(), k, 16);
        key = k;
    });
    // The points, the average and the deviation read through the suite's number reader, named by
    // their heading: full-width digits are taken however they come (the average and the deviation
    // with a point); what is no number is told and stays in the cell for correcting, never read
    // as the digits around it.
    connect(grdSeiseki, &FlexGrid::StartEdit, this, [this](int, int col) {
        if (col < 1 || col > 3) return;
        common::numberbox::SubNumberEditor(grdSeiseki->EditWindow(), grdSeiseki->TextMatrix(0, col),
                                           col == 1 ? common::numberbox::NumberKind::Whole
                                                    : common::numberbox::NumberKind::Decimal);
        if (auto* line = qobject_cast<QLineEdit*>(grdSeiseki->EditWindow()))
            common::numberbox::SubNumberBoxLength(line, col == 1 ? 4 : 5);
    });
    connect(grdSeiseki, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col >= 1 && col <= 3 && common::numberbox::FncEditorRefused(grdSeiseki->EditWindow()))
            cancel = true;
    });
    connect(grdSeiseki, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col < 1 || col > 3) return;
        // What the editor let through and is still no number (a lone minus) is emptied.
        const platform::text::NumberKind kind =
            col == 1 ? platform::text::NumberKind::Whole : platform::text::NumberKind::Decimal;
        if (platform::text::readNumber(grdSeiseki->TextMatrix(row, col), kind).status !=
            platform::text::NumberReading::Number)
            grdSeiseki->setTextMatrix(row, col, QString());
    });
}

void frmKiroku::buildTools()
{
    static constexpr ToolIcon icons[] = {
        {0, "新規"}, {1, "追加保存"}, {2, "上書保存"}, {3, "削除"},   {4, "印刷"},
        {10, "前"},  {11, "次"},      {5, "一覧表"},   {6, "ヘルプ"}, {7, "閉じる"}};
    buildToolIcons(
        icons,
        [this](int index) {
            switch (index) {
                case 4:
                    SubMenuPrint();
                    break;
                case 5:
                    SubMenuList();
                    break;
                case 6:
                    common::cards::basStart::SubShowHelp(this);
                    break;
                default:
                    break;
            }
        },
        true);
    lblSubTabNm = new QLabel(this);
    lblSubTabNm->setObjectName(QStringLiteral("lblSubTabNm_0"));
    // The kind's name is written on the card page, below the tool bar.
    lblSubTabNm->setGeometry(930 / kTwips, (780 + kFieldsTop) / kTwips, 900 / kTwips, 240 / kTwips);

    auto* golf = new QPushButton(QStringLiteral("スコア"), this);
    golf->setObjectName(QStringLiteral("imgSubToolIcon_1"));
    golf->setFocusPolicy(Qt::NoFocus);
    golf->setGeometry((8760 + 120) / kTwips, (2100 + 120) / kTwips, 840 / kTwips, 720 / kTwips);
    connect(golf, &QPushButton::clicked, this, &frmKiroku::SubGolfScoreShow);
    auto* memo = new QPushButton(QStringLiteral("メモ"), this);
    memo->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setGeometry((8760 + 1110) / kTwips, (2100 + 120) / kTwips, 840 / kTwips, 720 / kTwips);
    connect(memo, &QPushButton::clicked, this, &frmKiroku::SubMenuMemo);
    lblHukidasi = new QLabel(this);
    lblHukidasi->setObjectName(QStringLiteral("lblHukidasi"));
    lblHukidasi->setGeometry(9570 / kTwips, 2400 / kTwips + 40, 1065 / kTwips, 615 / kTwips);
    lblHukidasi->hide();

    ImgPhoto = new cc::LeadImage(this);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setGeometry(9390 / kTwips, (3600 + kFieldsTop) / kTwips, 1500 / kTwips,
                          1125 / kTwips);
    auto* gazou = new QPushButton(QStringLiteral("画像取込"), this);
    gazou->setObjectName(QStringLiteral("btnGazou_1"));
    gazou->setGeometry(9360 / kTwips, (4860 + kFieldsTop) / kTwips, 1605 / kTwips, 330 / kTwips);
    connect(gazou, &QPushButton::clicked, this, &frmKiroku::SubPictureImport);
}

}  // namespace organizer::records
