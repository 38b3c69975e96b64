/*
 * Builds the card-style entry window in code: item tree and type buttons on the left, a grid of
 * entry fields on the right, then the signal wiring, the window position and the first tree fill.
 * Widgets are created before anything is connected to them, and the position and item type are
 * read from the ini file last. Much of the wiring leads to handlers that write user choices into
 * the shared record mSuitouRec, while the date handler does its work here in a lambda. When the
 * window is shown, it is moved back inside the work area.
 */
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
#include "common/text/NumberBox.h"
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
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "homeledger/entryaids/frmSuitouDialogParts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basModalShow = common::basModalShow;

using namespace frmSuitouDialog_parts;

frmSuitouDialog::frmSuitouDialog(QWidget* parent) : SuitouEntryDialog(parent)
{
    // CustomizeWindowHint switches off Qt's default title bar hints, so the window gets just the
    // title and the close button listed here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The subscriber lists are asked to drop the card by this same kFormName when a helper window
    // closes, so the object name and that constant have to stay equal.
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("カード式入力"));

    auto* left = new QVBoxLayout;
    auto* types = new QHBoxLayout;
    const char* typeNames[] = {"収入", "支出", "口座入出金"};
    // The loop index is also the stored item type: 0, 1 and 2 go into mHimokuType, into the ini
    // file and back into this array. Reordering the captions would change what a stored value
    // selects.
    for (int i = 0; i < 3; ++i) {
        OptHimokuType[size_t(i)] = named(new QRadioButton(QString::fromUtf8(typeNames[i]), this),
                                         QStringLiteral("OptHimokuType_%1").arg(i));
        types->addWidget(OptHimokuType[size_t(i)]);
        // The clicked signal comes from the user's action and not from setChecked. Code that
        // checks a button itself therefore has to set mHimokuType and call SubSetTreTekiyou, as
        // the end of this constructor does.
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
    // Puts a caption in column 0 of the current row without advancing it. The last widget placed
    // in a row does row++, so label() has to come before that. Traced through: date 0, item 1,
    // amount 2, accounts 3, remark 4, use-by date 5, down to the three command buttons in row 10.
    auto label = [&](const char* text, const char* name) {
        right->addWidget(named(new QLabel(QString::fromUtf8(text), this), QString::fromUtf8(name)),
                         row, 0);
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
    label("費　目", "lblTeki");
    lblTekiyou = named(new QLabel(this), "lblTekiyou");
    right->addWidget(lblTekiyou, row++, 1, 1, 2);
    label("金　額", "lblKingaku");
    txtKingaku = named(new QLineEdit(this), "txtKingaku");
    txtKingaku->setAlignment(Qt::AlignRight);
    imgSotozei = named(new QPushButton(QStringLiteral("外税"), this), "imgSotozei");
    imgDentaku = named(new QPushButton(QStringLiteral("電卓"), this), "imgDentaku");
    // No row++ here, because the tax and calculator buttons share this row in column 2 and advance
    // it.
    right->addWidget(txtKingaku, row, 1);
    auto* amountButtons = new QHBoxLayout;
    amountButtons->addWidget(imgSotozei);
    amountButtons->addWidget(imgDentaku);
    right->addLayout(amountButtons, row++, 2);
    label("取　扱", "lblBank");
    auto* handling = new QHBoxLayout;
    // The three account lists and the credit list share one grid cell. SubRefillKouza gives lists
    // 0 and 1 separate accounts and list 2 both sets together.
    for (int i = 0; i < 3; ++i) {
        cboKouza[size_t(i)] = named(new QComboBox(this), QStringLiteral("cboKouza_%1").arg(i));
        handling->addWidget(cboKouza[size_t(i)]);
    }
    cboCredit = named(new QComboBox(this), "cboCredit");
    handling->addWidget(cboCredit);
    right->addLayout(handling, row++, 1, 1, 2);
    label("備　考", "lblBikou");
    cboBikou = named(new QComboBox(this), "cboBikou");
    cboBikou->setEditable(true);
    // With NoInsert, pressing Enter does not add typed text to the list. A new phrase gets in
    // through imgBikou, which stays disabled until SubBikouButtonSet finds text that is not yet
    // known.
    cboBikou->setInsertPolicy(QComboBox::NoInsert);
    right->addWidget(cboBikou, row, 1);
    imgBikou = named(new QPushButton(QStringLiteral("登録"), this), "imgBikou");
    // Push buttons in a dialog are auto-default, so Enter pressed in a field could trigger them.
    // Turning that off here, and on the calendar and command buttons, keeps Enter from registering
    // a phrase or entering the row by accident.
    imgBikou->setAutoDefault(false);
    imgBikou->setEnabled(false);
    right->addWidget(imgBikou, row++, 2);
    label("消費期限", "lblPullDate");
    auto* pull = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        txtPullDate[size_t(i)] =
            named(new QLineEdit(this), QStringLiteral("txtPullDate_%1").arg(i));
        // The text is read-only because the date is changed by the scroll bar beside it or by the
        // calendar. The event filter still lets the card see what happens in the box.
        txtPullDate[size_t(i)]->setReadOnly(true);
        txtPullDate[size_t(i)]->setAlignment(Qt::AlignCenter);
        txtPullDate[size_t(i)]->installEventFilter(this);
        scrPullDate[size_t(i)] =
            named(new QScrollBar(Qt::Vertical, this), QStringLiteral("scrPullDate_%1").arg(i));
        // A scroll bar starts at value 0, which this range puts in the middle, leaving 999 steps
        // in either direction. The range is set before valueChanged is connected, so the setup
        // cannot reach onPullScroll.
        scrPullDate[size_t(i)]->setRange(-999, 999);
        scrPullDate[size_t(i)]->setFocusPolicy(Qt::StrongFocus);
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
    label("購入量", "lblRyo");
    txtRyo = named(new QLineEdit(this), "txtRyo");
    txtRyo->setAlignment(Qt::AlignRight);
    right->addWidget(txtRyo, row++, 1);
    label("単　位", "lblTani");
    cboTani = named(new QComboBox(this), "cboTani");
    right->addWidget(cboTani, row++, 1, 1, 2);
    label("容器包装", "lblPack");
    cboPack = named(new QComboBox(this), "cboPack");
    right->addWidget(cboPack, row++, 1, 1, 2);
    label("容器数", "lblPackNum");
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

    // Passing this makes it the card's top-level layout, and the nested layouts added below become
    // its children and are freed with it.
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);

    for (QLineEdit* box : {txtKingaku, txtRyo, txtPackNum}) box->installEventFilter(this);
    cboBikou->installEventFilter(this);
    common::basApi::SubLimitNumber(txtKingaku, 9);
    common::basApi::SubLimitNumber(txtRyo, 6);
    common::basApi::SubLimitNumber(txtPackNum, 6);
    // What reaches them is read by the suite's number reader: what is no number is refused at
    // once, naming the box.
    namespace number = common::numberbox;
    number::SubNumberBox(txtKingaku, QStringLiteral("金額"), number::NumberKind::Whole);
    number::SubNumberBox(txtRyo, QStringLiteral("購入量"), number::NumberKind::Whole);
    number::SubNumberBox(txtPackNum, QStringLiteral("容器数"), number::NumberKind::Whole);
    // The remark column holds 60 bytes: the grid and quick input stop there too.
    common::basApi::SubLimitText(cboBikou, 60);

    connect(treTekiyou, &QTreeWidget::itemClicked, this, &frmSuitouDialog::onTreeClicked);
    connect(cmdCloseTree, &QPushButton::clicked, treTekiyou, &QTreeWidget::collapseAll);
    connect(imgSotozei, &QPushButton::clicked, this, &frmSuitouDialog::onSotozei);
    connect(cmdDate[0], &QPushButton::clicked, this, [this] { onDateStep(-1); });
    connect(cmdDate[1], &QPushButton::clicked, this, [this] { onDateStep(1); });
    // currentIndexChanged also fires when code moves the selection, so the record and the weekday
    // follow however the date was changed. Index -1, sent when the list is cleared or has no
    // selection, is ignored so that no empty date is stored.
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        const int32_t next = cboDate->itemData(i).toInt();
        // A use-by date that came from the item moves with the entry date.
        if (mPullHandFlg == 0 && mSuitouRec.PullDate > 0 && mSuitouRec.SuitouDate > 0) {
            // The shift is measured from the old entry date, so it has to be computed before
            // SuitouDate is overwritten below. Moving the entry two days later moves the use-by
            // date two days later. A use-by date of 0 or -1, or one picked in the calendar, stays
            // put.
            const qint64 moved = fromYmd(mSuitouRec.SuitouDate).daysTo(fromYmd(next));
            mSuitouRec.PullDate = toYmd(fromYmd(mSuitouRec.PullDate).addDays(moved));
            SubDispPullDate();
        }
        mSuitouRec.SuitouDate = next;
        // Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0 and leaves
        // Saturday at 6, so kYoubi has to hold one character per day beginning with Sunday.
        lblYoubi->setText(kYoubi.mid(fromYmd(mSuitouRec.SuitouDate).dayOfWeek() % 7, 1));
    });
    connect(btnHensyu, &QPushButton::clicked, this, &frmSuitouDialog::onHensyu);
    // The activated signal is sent for a choice by the user and not for setCurrentIndex. The list
    // handlers can therefore refill and reselect without opening an editor again.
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
    // This signal fires for typed text and for text set by code alike, so the register button
    // follows both.
    connect(cboBikou, &QComboBox::editTextChanged, this, &frmSuitouDialog::SubBikouButtonSet);
    connect(imgBikou, &QPushButton::clicked, this, &frmSuitouDialog::onBikouRegister);

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width passed is 0. The result is in twips, and its top and left
    // serve as the default position in the call below.
    const SuitouCard::Place place = SuitouCard::FncDefaultPlace(
        screen ? platform::ui::pixelsToTwipsX(screen->size().width()) : 0);
    common::basUniChgAnsi::SubLoadFormPos(this, kCardSection, place.top, place.left, 0, 0,
                                          kakei().SuitouIniPath);
    // Without an ini file, or without a stored Opt value, the type is 1. A stored number outside 0
    // to 2, such as 5, becomes 0 instead, which keeps the array index on the next lines in range.
    const int16_t opt = kakei().SuitouIniPath.isEmpty()
                            ? 1
                            : common::basApi::FncGetIniInt(kItemSection, QStringLiteral("Opt"), 1,
                                                           kakei().SuitouIniPath);
    mHimokuType = (opt < 0 || opt > 2) ? 0 : opt;
    OptHimokuType[size_t(mHimokuType)]->setChecked(true);
    // Called directly because setChecked sends no clicked signal. It needs mHimokuType to be
    // settled and the tree to exist.
    SubSetTreTekiyou();
}

// The stored or default place was kept inside the work area for the size the card had when it
// was made; filled with its tree and fields it opens larger, and a default place meant for a
// wider screen would then leave its right part past a small screen's edge.
void frmSuitouDialog::showEvent(QShowEvent* event)
{
    // The base class handles the event first, and the correction then runs at every show, so a
    // card moved off the screen is brought back when it is shown again.
    SuitouEntryDialog::showEvent(event);
    platform::ui::keepInWorkArea(this);
}

}  // namespace homeledger
