// The passbook's tool bar, edit strip and option strips: the skin's pictures, as the cash book
// draws its own.
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "common/ui/BevelToolButton.h"
#include "common/ui/SkinToolStrip.h"
#include "homeledger/cashbook/SuitouSkin.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {

using suitoug::SkinCheckBox;
using suitoug::SkinRadioButton;
using suitoug::SkinStrip;

namespace {

// Icon index to its left edge in twips: 検索, 印刷, ヘルプ, 終了 and クイック入力, which stands
// third.
const std::vector<int> kToolLefts = {510, 1350, 3030, 3870, 2190};
// The cash book's picture each icon shares: search, print, help, close, quick input.
constexpr std::array<int, 5> kToolPictures = {0, 1, 4, 5, 6};
constexpr std::array<const char*, 5> kToolCaptions = {"検索", "印刷", "ヘルプ", "終了",
                                                      "クイック入力"};
// The edit strip's places in twips by picture index (the switches' two pictures share one).
constexpr std::array<int, 7> kEditLefts = {420, 810, 1200, 1590, 1980, 30, 2370};
constexpr std::array<const char*, 7> kEditTips = {
    "電卓の表示／非表示を切替え",
    "行コピー",
    "行貼付け",
    "行挿入",
    "行削除",
    "費目一覧の表示／非表示を切替え(直接入力のみ有効)",
    "ミニカレンダー"};

}  // namespace

void frmSuitouK::buildToolBar(QVBoxLayout* top)
{
    auto* strip = new common::ui::SkinToolStrip(kToolLefts, QStringLiteral("imgToolIcon_%1"), this);
    strip->setObjectName(QStringLiteral("picTool"));
    picTool = strip;
    for (int i = 0; i < 5; ++i) {
        strip->setIconPicture(i, suitoug::SuitouToolStrip::FncToolPicture(kToolPictures[size_t(i)]),
                              QString::fromUtf8(kToolCaptions[size_t(i)]));
        // The passbook's tool icons carry no tip.
        strip->icon(i)->setToolTip(QString());
    }
    // A click first leaves cell editing; the same commands from the menus do not.
    connect(strip, &common::ui::SkinToolStrip::IconClicked, this, [this](int index) {
        SubCboInputHide();
        // The cursor goes to the selection column; the rows the user marked stay marked, since
        // the quick-input list opened here is handed them.
        grdSuitou->setColKeepingRows(0);
        switch (index) {
            case 0:
                OpenSearch();
                break;
            case 1:
                SubPrintSelect();
                break;
            case 2:
                ShowHelp();
                break;
            case 3:
                SubKouzaEnd();
                break;
            case 4:
                SubAssistShow();
                break;
            default:
                break;
        }
    });
    top->insertWidget(0, strip);
}

void frmSuitouK::buildEditStrip(QHBoxLayout* edits)
{
    auto* strip = new SkinStrip(this);
    strip->setObjectName(QStringLiteral("picCmdBase"));
    strip->setFixedSize(platform::ui::twipsToPixelsX(2805), platform::ui::twipsToPixelsY(470));
    picCmdBase = strip;
    edits->addWidget(strip);
    const int side = platform::ui::twipsToPixelsX(390);
    const auto make = [this, strip, side](int index, bool on) {
        auto* b = new common::ui::BevelToolButton(strip);
        b->setObjectName(
            (on ? QStringLiteral("imgEditT_%1") : QStringLiteral("imgEditF_%1")).arg(index));
        b->setGeometry(platform::ui::twipsToPixelsX(kEditLefts[size_t(index)]),
                       platform::ui::twipsToPixelsY(45), side, side);
        b->setIconSize(QSize(side - 4, side - 4));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(QIcon(suitoug::FncEditPicture(index, on)));
        b->setToolTip(QString::fromUtf8(kEditTips[size_t(index)]));
        b->setAccessibleName(b->toolTip());
        return b;
    };
    for (int i = 0; i < 7; ++i) imgEditT[i] = make(i, true);
    imgEditF0 = make(0, false);
    imgEditF5 = make(5, false);
    // The number pad switch: the off picture turns it on, the on picture off.
    connect(imgEditF0, &QToolButton::clicked, this, [this] {
        if (DentakuFlg != 1) SubDentakuSwitch();
    });
    connect(imgEditT[0], &QToolButton::clicked, this, [this] {
        if (DentakuFlg == 1) SubDentakuSwitch();
    });
    // 行コピー, 行貼付け, 行挿入 and 行削除 run the row modes 0, 1, 3 and 2.
    constexpr int16_t modes[5] = {-1, 0, 1, 3, 2};
    for (int i = 1; i <= 4; ++i)
        connect(imgEditT[i], &QToolButton::clicked, this, [this, mode = modes[i]] {
            SubCboInputHide();
            // The cursor goes to the selection column; the rows the user marked stay marked,
            // since the command works on them.
            grdSuitou->setColKeepingRows(0);
            SubRowEdit(mode);
        });
    for (QToolButton* b : {imgEditT[5], imgEditF5})
        connect(b, &QToolButton::clicked, this, &frmSuitouK::SubHimokuListToggle);
    connect(imgEditT[6], &QToolButton::clicked, this, &frmSuitouK::SubMiniCalendarShow);
    imgEditT[0]->hide();
    imgEditT[5]->hide();
}

void frmSuitouK::SubDentakuPictures()
{
    imgEditT[0]->setVisible(DentakuFlg == 1);
    imgEditF0->setVisible(DentakuFlg != 1);
}

void frmSuitouK::buildOptionStrips(QHBoxLayout* options)
{
    for (QLabel** picture : {&imgOptOn, &imgOptOff}) {
        *picture = new QLabel(this);
        (*picture)->setObjectName(picture == &imgOptOn ? QStringLiteral("imgOptOn")
                                                       : QStringLiteral("imgOptOff"));
        (*picture)->setPixmap(suitoug::FncOptPicture(picture == &imgOptOn));
        (*picture)->hide();
    }
    const auto newStrip = [this, options](int index) {
        auto* strip = new SkinStrip(this);
        strip->setObjectName(QStringLiteral("picOptBase_%1").arg(index));
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(4, 1, 4, 1);
        row->setSpacing(6);
        options->addWidget(strip);
        return row;
    };
    // The optional column groups.
    QHBoxLayout* groups = newStrip(2);
    const QString groupText[3] = {QStringLiteral("購入量"), QStringLiteral("環境項目"),
                                  QStringLiteral("消費期限")};
    for (int i = 0; i < 3; ++i) {
        chkKoumoku[i] = new SkinCheckBox(groupText[i], imgOptOn, imgOptOff, this);
        chkKoumoku[i]->setObjectName(QStringLiteral("chkKoumoku_%1").arg(i));
        connect(chkKoumoku[i], &QCheckBox::clicked, this,
                [this, i] { chkKoumoku_Click(int16_t(i)); });
        groups->addWidget(chkKoumoku[i]);
    }
    options->addStretch(1);
    // The input mode: カード式入力 on the left, 直接入力 on the right.
    QHBoxLayout* modes = newStrip(1);
    const QString modeText[2] = {QStringLiteral("直接入力"), QStringLiteral("カード式入力")};
    const QString modeTip[2] = {
        QStringLiteral("表の入力したい欄をクリックし、直接入力する方法"),
        QStringLiteral("入力したい行をクリックし、カード画面で家計簿を入力する方法")};
    for (int i : {1, 0}) {
        optInputMode[i] = new SkinRadioButton(modeText[i], imgOptOn, imgOptOff, this);
        optInputMode[i]->setObjectName(QStringLiteral("optInputMode_%1").arg(i));
        optInputMode[i]->setToolTip(modeTip[i]);
        connect(optInputMode[i], &QRadioButton::clicked, this,
                [this, i] { optInputMode_Click(int16_t(i)); });
        modes->addWidget(optInputMode[i]);
    }
    optInputMode[0]->setChecked(true);
    chkSuitouSyukei = new SkinCheckBox(QStringLiteral("月計表示"), imgOptOn, imgOptOff, this);
    chkSuitouSyukei->setObjectName(QStringLiteral("chkSuitouSyukei"));
    connect(chkSuitouSyukei, &QCheckBox::clicked, this, [this] { chkSuitouSyukei_Click(); });
    options->addWidget(chkSuitouSyukei);
}

}  // namespace homeledger
