// The cash-book window: its controls and menus, the columns, showing the rows of a period,
// saving and closing. The other parts of the window live in frmSuitouG*.cpp beside it.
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
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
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
#include "homeledger/cashbook/SuitouLists.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouSkin.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/cashbook/frmSuitouGParts.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouWindow.h"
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
using namespace suitoug;

// The tool bar: search, print, settings, quick entry, use-by list, help, close.
void frmSuitouG::buildToolBar(QVBoxLayout* top)
{
    picTool = new SuitouToolStrip(this);
    top->addWidget(picTool);
    for (int i = 0; i < SuitouToolStrip::kIconCount; ++i) imgToolIcon[size_t(i)] = picTool->icon(i);
    connect(picTool, &SuitouToolStrip::IconClicked, this, [this](int order) {
        SubEditEnd();
        switch (order) {
            case 0:
                SubSearchShow();
                break;
            case 1:
                SubPrintDialog();
                break;
            case 2:
                SubSuitouSetShow();
                break;
            case 3:
                SubPullDateChkShow();
                break;
            case 4:
                SubHelpShow();
                break;
            case 5:
                SubSuitouEnd();
                break;
            case 6:
                SubAssistShow();
                break;
            default:
                break;
        }
    });
}

// The view switch, the period and day lists with their arrows, and the input-mode switch.
void frmSuitouG::buildViewBar(QVBoxLayout* top)
{
    auto* bar = new QHBoxLayout;
    // The view switch's strip: the day view on the left, the month view on the right.
    QHBoxLayout* viewStrip = newOptStrip(0, bar);
    auto* views = new QButtonGroup(this);
    const QString viewText[2] = {QStringLiteral("月単位"), QStringLiteral("日単位")};
    for (int i : {1, 0}) {
        optKikan[i] = new SkinRadioButton(viewText[i], imgOptOn, imgOptOff, picOptBase[0]);
        optKikan[i]->setObjectName(QStringLiteral("optKikan_%1").arg(i));
        views->addButton(optKikan[i], i);
        viewStrip->addWidget(optKikan[i]);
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
    // The weekday: bold and centred in its frame.
    lblYoubi = new QLabel(this);
    lblYoubi->setObjectName(QStringLiteral("lblYoubi"));
    lblYoubi->setFrameShape(QFrame::Box);
    lblYoubi->setAlignment(Qt::AlignCenter);
    lblYoubi->setMargin(2);
    {
        QFont bold = lblYoubi->font();
        bold.setBold(true);
        lblYoubi->setFont(bold);
    }
    bar->addWidget(lblYoubi);
    cmdNow = new QPushButton(QStringLiteral("今日"), this);
    cmdNow->setObjectName(QStringLiteral("cmdNow"));
    bar->addWidget(cmdNow);
    // The period's range, centred in its frame.
    lblKikanWaku = new QFrame(this);
    lblKikanWaku->setObjectName(QStringLiteral("lblKikanWaku"));
    lblKikanWaku->setFrameShape(QFrame::Box);
    auto* range = new QHBoxLayout(lblKikanWaku);
    range->setContentsMargins(3, 1, 3, 1);
    lblKikanData = new QLabel(lblKikanWaku);
    lblKikanData->setObjectName(QStringLiteral("lblKikanData"));
    lblKikanData->setAlignment(Qt::AlignCenter);
    range->addWidget(lblKikanData);
    bar->addWidget(lblKikanWaku);
    cmdSuitouRedraw = new QPushButton(QStringLiteral("日付順"), this);
    cmdSuitouRedraw->setObjectName(QStringLiteral("cmdSuitouRedraw"));
    bar->addWidget(cmdSuitouRedraw);
    // The arrows hold one character: at a push button's usual width the bar would not fit the
    // main window on the smallest screen.
    for (QPushButton* arrow : {cmdMonth[0], cmdMonth[1], cmdDay[0], cmdDay[1]})
        arrow->setFixedWidth(arrow->fontMetrics().height() + 12);
    for (int i = 0; i < 2; ++i) {
        connect(cmdMonth[i], &QPushButton::clicked, this,
                [this, i] { cmdMonth_Click(int16_t(i)); });
        connect(cmdDay[i], &QPushButton::clicked, this, [this, i] { cmdDay_Click(int16_t(i)); });
    }
    connect(cmdNow, &QPushButton::clicked, this, [this] {
        // The date picker gives way to the jump to today.
        if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
        SubDateJump(todayYmd());
    });
    connect(cmdSuitouRedraw, &QPushButton::clicked, this, [this] {
        if (SuitoHozon() == 1) return;
        SubSuitouRedraw();
    });
    // The card reading is a picture button; its name is in its tip.
    cmdFelica = new QPushButton(this);
    cmdFelica->setObjectName(QStringLiteral("cmdFelica"));
    const QPixmap felica = FncFelicaPicture();
    cmdFelica->setIcon(QIcon(felica));
    cmdFelica->setIconSize(felica.size());
    cmdFelica->setFixedWidth(felica.width() + 12);
    cmdFelica->setToolTip(QStringLiteral("Felica読込み"));
    cmdFelica->setAccessibleName(cmdFelica->toolTip());
    cmdFelica->setVisible(kakei().FelicaFlg != 0);
    bar->addWidget(cmdFelica);
    connect(cmdFelica, &QPushButton::clicked, this, &frmSuitouG::cmdFelica_Click);
    bar->addStretch(1);
    buildInputModeSwitch(bar);
    top->addLayout(bar);
}

// 直接入力 and カード入力.
void frmSuitouG::buildInputModeSwitch(QHBoxLayout* bar)
{
    // Card input on the left, direct input on the right.
    QHBoxLayout* strip = newOptStrip(1, bar);
    auto* modes = new QButtonGroup(this);
    const QString modeText[2] = {QStringLiteral("直接入力"), QStringLiteral("カード入力")};
    const QString modeTip[2] = {
        QStringLiteral("表の入力したい欄をクリックし、直接入力する方法"),
        QStringLiteral("入力したい行をクリックし、カード画面で家計簿を入力する方法")};
    for (int i : {1, 0}) {
        optInputModeBtn[i] = new SkinRadioButton(modeText[i], imgOptOn, imgOptOff, picOptBase[1]);
        optInputModeBtn[i]->setObjectName(QStringLiteral("optInputMode_%1").arg(i));
        optInputModeBtn[i]->setToolTip(modeTip[i]);
        modes->addButton(optInputModeBtn[i], i);
        strip->addWidget(optInputModeBtn[i]);
        connect(optInputModeBtn[i], &QRadioButton::clicked, this, [this, i] {
            optInputMode_Click(int16_t(i));
            optInputModeBtn[InputMode]->setChecked(true);
        });
    }
}

// The totals switch's label covers the switch's caption, not its box.
void frmSuitouG::placeSyukeiLabel()
{
    lblSuitouSyukei->setGeometry(static_cast<SkinCheckBox*>(chkSuitouSyukei)->captionRect());
}

// An option strip in the bar: its controls go into the layout returned.
QHBoxLayout* frmSuitouG::newOptStrip(int index, QHBoxLayout* bar)
{
    auto* strip = new SkinStrip(this);
    strip->setObjectName(QStringLiteral("picOptBase_%1").arg(index));
    picOptBase[size_t(index)] = strip;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(6);
    bar->addWidget(strip);
    return row;
}

// The ledger list, the month-totals switch and the column-group switches.
void frmSuitouG::buildGroupBar(QVBoxLayout* top)
{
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
    // The switch carries its caption; the label lies over the caption (placeSyukeiLabel) and
    // passes a click on it to the switch after giving the focus to the month selector.
    QHBoxLayout* totalsStrip = newOptStrip(3, groups);
    chkSuitouSyukei =
        new SkinCheckBox(QStringLiteral("月計表示"), imgOptOn, imgOptOff, picOptBase[3]);
    chkSuitouSyukei->setObjectName(QStringLiteral("chkSuitouSyukei"));
    chkSuitouSyukei->installEventFilter(this);
    totalsStrip->addWidget(chkSuitouSyukei);
    lblSuitouSyukei = new QLabel(chkSuitouSyukei);
    lblSuitouSyukei->setObjectName(QStringLiteral("lblSuitouSyukei"));
    lblSuitouSyukei->installEventFilter(this);
    connect(chkSuitouSyukei, &QCheckBox::clicked, this, [this] { chkSuitouSyukei_Click(); });
    const QString groupText[3] = {QStringLiteral("購入量・単位"),
                                  QStringLiteral("容器包装・容器数"),
                                  QStringLiteral("済み/消費期限日")};
    QHBoxLayout* groupStrip = newOptStrip(2, groups);
    for (int i = 0; i < 3; ++i) {
        chkKoumoku[i] = new SkinCheckBox(groupText[i], imgOptOn, imgOptOff, picOptBase[2]);
        chkKoumoku[i]->setObjectName(QStringLiteral("chkKoumoku_%1").arg(i));
        groupStrip->addWidget(chkKoumoku[i]);
        connect(chkKoumoku[i], &QCheckBox::clicked, this,
                [this, i] { chkKoumoku_Click(int16_t(i)); });
    }
    groups->addStretch(1);
    top->addLayout(groups);
}

// The edit icons on their strip, left to right: the item list (5), the number pad (0), row
// copy (1), row paste (2), row insert (3), row delete (4), the mini calendar (6); each 390 x 390
// twips, raised under the pointer and sunk while held.
void frmSuitouG::buildEditBar(QVBoxLayout* top)
{
    // The strip stands at the right, 30 twips in from the grids' right edge.
    auto* edits = new QHBoxLayout;
    edits->setContentsMargins(0, 0, platform::ui::twipsToPixelsX(30), 0);
    edits->addStretch(1);
    picCmdBase = new SkinStrip(this);
    picCmdBase->setObjectName(QStringLiteral("picCmdBase"));
    picCmdBase->setFixedSize(platform::ui::twipsToPixelsX(2805), platform::ui::twipsToPixelsY(470));
    edits->addWidget(picCmdBase);
    const int side = platform::ui::twipsToPixelsX(390);
    const auto place = [this, side](QToolButton* b, int index) {
        static constexpr int kPlaces[7] = {1, 2, 3, 4, 5, 0, 6};
        b->setGeometry(2 + side * kPlaces[index], (picCmdBase->height() - side) / 2, side, side);
        b->setIconSize(QSize(side - 4, side - 4));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setFocusPolicy(Qt::NoFocus);
    };
    const std::array<QString, 7> editTips = {
        QStringLiteral("電卓"),
        QStringLiteral("行コピー"),
        QStringLiteral("行貼付け"),
        QStringLiteral("行挿入"),
        QStringLiteral("行削除"),
        QStringLiteral("費目一覧の表示／非表示を切替え(直接入力のみ有効)"),
        QStringLiteral("ミニカレンダー")};
    // The number pad switch: the off picture and the on picture take turns at one place.
    imgEditF0 = new common::ui::BevelToolButton(picCmdBase);
    imgEditF0->setObjectName(QStringLiteral("imgEditF_0"));
    imgEditF0->setText(QStringLiteral("電卓"));
    imgEditF0->setToolTip(QStringLiteral("電卓の表示／非表示を切替え"));
    imgEditF0->setIcon(QIcon(FncEditPicture(0, false)));
    place(imgEditF0, 0);
    connect(imgEditF0, &QToolButton::clicked, this, [this] {
        DentakuFlg = 1;
        if (!kakei().SuitouIniPath.isEmpty()) basNew4::SubSetDentakuUse(QStringLiteral("1"));
        SubDentakuShow();
    });
    for (int i : {0, 1, 2, 3, 4, 5, 6}) {
        auto* b = new common::ui::BevelToolButton(picCmdBase);
        b->setObjectName(QStringLiteral("imgEditT_%1").arg(i));
        // The item-list switch names its list; its tip tells what it switches. The number
        // pad's two pictures share one explanation.
        b->setText(i == 5 ? QStringLiteral("費目一覧") : editTips[size_t(i)]);
        b->setToolTip(i == 0 ? imgEditF0->toolTip() : editTips[size_t(i)]);
        b->setIcon(QIcon(FncEditPicture(i, true)));
        place(b, i);
        imgEditT[size_t(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, i] {
            static const int16_t codes[5] = {-1, 0, 1, 3, 2};
            if (i == 0) {
                DentakuFlg = 0;
                if (!kakei().SuitouIniPath.isEmpty())
                    basNew4::SubSetDentakuUse(QStringLiteral("0"));
                SubDentakuShow();
                return;
            }
            if (i == 5) {
                SubHimokuListToggle();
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
    // The item list switch: the off picture and the on picture take turns at one place.
    imgEditF5 = new common::ui::BevelToolButton(picCmdBase);
    imgEditF5->setObjectName(QStringLiteral("imgEditF_5"));
    imgEditF5->setText(QStringLiteral("費目一覧"));
    imgEditF5->setToolTip(editTips[5]);
    imgEditF5->setIcon(QIcon(FncEditPicture(5, false)));
    place(imgEditF5, 5);
    connect(imgEditF5, &QToolButton::clicked, this, [this] { SubHimokuListToggle(); });
    imgEditT[5]->hide();
    top->addLayout(edits);
}

void frmSuitouG::SubHimokuListToggle()
{
    suitou::SubHimokuListToggle(
        HimokuListFlg, imgEditT[5], imgEditF5,
        InputMode == 0 && grdSuitou->Col() > 0 && FncKindOf(grdSuitou->Col()) == SuitouCol::Himoku,
        this, this);
}

// The stored switch is applied by presetting the other value and switching once, which writes
// it back; a stored value other than "0" or "1" leaves the flag as it is before the switch.
void frmSuitouG::SubHimokuListRestore()
{
    const QString stored =
        kakei().SuitouIniPath.isEmpty() ? QStringLiteral("0") : basNew4::FncGetHimokuListDisp();
    if (stored == QLatin1String("0"))
        HimokuListFlg = 1;
    else if (stored == QLatin1String("1"))
        HimokuListFlg = 0;
    SubHimokuListToggle();
}

void frmSuitouG::SubHimokuListOpen() { suitou::SubHimokuListOpen(this, this); }

}  // namespace homeledger
