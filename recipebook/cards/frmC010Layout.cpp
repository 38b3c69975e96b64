/*
 * Builds the recipe card's window, wires its controls to the card's commands and fits them to the
 * window's size. buildControls makes the controls at fixed places, and buildMenus then adds the
 * menu bar and the body below it, so it has to come second. Tool buttons and menu items meet in
 * SubToolCommand, while the row buttons and the grid's right-click menu meet in SubRowEdit. Edits
 * set the shared flag m_RyChgFlg through markChanged. SubFormLayout runs again on show, on resize
 * and on a change of tab, and does nothing until the menu bar and body exist.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/CardSettings.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmC010Parts.h"
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/cards/frmS001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/FoodCardWindow.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cards {

using namespace frmC010_parts;

// Creates the controls with the card as parent, in an order that matters: a later sibling lies
// above an earlier one, and signals are connected only once the controls their handlers use have
// been made.
void frmC010::buildControls()
{
    // The Window colour set below is painted by a child widget only when it fills its own
    // background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 211, 193));
    setPalette(pal);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    // The places are left, top, width and height in twips, not pixels; SubFormLayout multiplies by
    // kTwipsPerPixel before it calls place for the same reason.
    place(picTool, 0, 0, 10350, 960);
    picTool->setAutoFillBackground(true);
    {
        QPalette tp = picTool->palette();
        tp.setColor(QPalette::Window, QColor(251, 205, 160));
        picTool->setPalette(tp);
    }
    // The pieces the strip is painted from on every resize.
    imgToolBase = cardtools::addToolBase(picTool);
    for (int i = 0; i < 12; ++i) {
        // The command pictures are drawn for the card; the caption stands under them.
        auto* b = cardtools::addToolButton(picTool, QStringLiteral("imgToolIcon_%1").arg(i), i,
                                           QString::fromUtf8(kToolCaptions[i]));
        place(b, toolLeft(i), 120, 780, 720);
        // The button's index is its command number, captured by value because the loop variable is
        // gone when the click comes. Button 8 is left out; 9 and 10 carry the commands for its two
        // halves.
        if (i != 8)
            connect(b, &QToolButton::clicked, this, [this, i] { SubToolCommand(int16_t(i)); });
        imgToolIcon[size_t(i)] = b;
    }
    // The page button: at rest (8) it has no command; pointing at its left half shows the
    // previous icon (10), at its right half the next icon (9), each over the whole button.
    for (int i : {8, 9, 10}) {
        // Without mouse tracking a widget gets move events only while a mouse button is held, and
        // pointing at a half would go unnoticed.
        imgToolIcon[size_t(i)]->setMouseTracking(true);
        imgToolIcon[size_t(i)]->installEventFilter(this);
    }
    // The other buttons are watched as well, so that moving the pointer from the page button onto
    // a neighbour also reaches SubPageHalf through eventFilter.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 11}) {
        imgToolIcon[size_t(i)]->setMouseTracking(true);
        imgToolIcon[size_t(i)]->installEventFilter(this);
    }
    imgToolIcon[9]->hide();
    imgToolIcon[10]->hide();
    imgToolIcon[11]->hide();
    // Commands 2 to 4 each get a disabled twin at the same place, hidden for now. It copies the
    // icon of the live button, so this loop must follow the one that makes those.
    for (int i = 2; i <= 4; ++i) {
        auto* f = new QToolButton(picTool);
        f->setObjectName(QStringLiteral("imgToolIconF_%1").arg(i));
        f->setText(QString::fromUtf8(kToolCaptions[i]));
        f->setIcon(imgToolIcon[size_t(i)]->icon());
        f->setIconSize(QSize(32, 28));
        f->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        f->setAutoRaise(true);
        f->setEnabled(false);
        place(f, toolLeft(i), 120, 780, 720);
        f->hide();
        imgToolIconF[size_t(i)] = f;
    }

    auto* lbl0 = new QLabel(QStringLiteral("料理集"), this);
    place(lbl0, 60, 990, 540, 300);
    cboRyKubun = new QComboBox(this);
    cboRyKubun->setObjectName(QStringLiteral("cboRyKubun"));
    place(cboRyKubun, 600, 990, 1695, 300);
    cmdRYNm = new QPushButton(QStringLiteral("料理集名変更"), this);
    cmdRYNm->setObjectName(QStringLiteral("cmdRYNm"));
    place(cmdRYNm, 2310, 990, 1245, 315);
    connect(cmdRYNm, &QPushButton::clicked, this, &frmC010::onRenameCollections);
    lblNAME = new QLabel(this);
    lblNAME->setObjectName(QStringLiteral("lblNAME"));
    QFont bold = lblNAME->font();
    bold.setBold(true);
    lblNAME->setFont(bold);
    place(lblNAME, 3600, 990, 1800, 180);
    lblNAME->hide();
    lblNAME2 = new QLabel(QStringLiteral("さんの料理"), this);
    lblNAME2->setObjectName(QStringLiteral("lblNAME2"));
    place(lblNAME2, 4440, 1170, 1200, 200);
    lblNAME2->hide();

    auto* lbl1 = new QLabel(QStringLiteral("料理名"), this);
    place(lbl1, 60, 1380, 540, 315);
    txtRyNm = new QLineEdit(this);
    txtRyNm->setObjectName(QStringLiteral("txtRyNm"));
    place(txtRyNm, 600, 1380, 3465, 315);
    auto* lbl2 = new QLabel(QStringLiteral("よみ"), this);
    place(lbl2, 60, 1815, 540, 300);
    txtRyYomi = new QLineEdit(this);
    txtRyYomi->setObjectName(QStringLiteral("txtRyYomi"));
    place(txtRyYomi, 600, 1815, 2355, 300);
    // Servings start at 1 and hold at most three characters, so the largest number is 999.
    txtRyNum = new QLineEdit(QStringLiteral("1"), this);
    txtRyNum->setObjectName(QStringLiteral("txtRyNum"));
    txtRyNum->setAlignment(Qt::AlignRight);
    txtRyNum->setMaxLength(3);
    place(txtRyNum, 3000, 1800, 465, 315);
    auto* lbl12 = new QLabel(QStringLiteral("人分"), this);
    place(lbl12, 3480, 1830, 390, 300);
    auto* lbl7 = new QLabel(QStringLiteral("予算"), this);
    place(lbl7, 3870, 1830, 360, 300);
    txtRyPrice = new QLineEdit(this);
    txtRyPrice->setObjectName(QStringLiteral("txtRyPrice"));
    txtRyPrice->setAlignment(Qt::AlignRight);
    txtRyPrice->setMaxLength(4);
    place(txtRyPrice, 4230, 1800, 690, 300);
    auto* lbl13 = new QLabel(QStringLiteral("円"), this);
    place(lbl13, 4950, 1830, 300, 300);
    for (QLineEdit* e : {txtRyNum, txtRyPrice}) e->installEventFilter(this);
    common::numberbox::SubNumberBox(txtRyNum, QStringLiteral("人分"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBox(txtRyPrice, QStringLiteral("予算"),
                                    common::numberbox::NumberKind::Whole);

    const char* catLabels[4] = {"調理区分", "材料区分", "季節区分", "調理時間"};
    const int catLeft[4] = {60, 1620, 3210, 4110};
    // The cooking time ends before the search-key frames that reach down beside it.
    const int catWidth[4] = {1545, 1545, 825, 1230};
    // Addresses of the member pointers, so that one loop can make each box and store it in its
    // member. The tables are read by the same index and must keep the same order. The last box
    // ends at 4110 + 1230 = 5340, just short of the frame that starts at 5370.
    QComboBox** boxes[4] = {&cboRyTyoriKubun, &cboRyZaiKubun, &cboRyKisetuKubun, &cboTime};
    const char* boxNames[4] = {"cboRyTyoriKubun", "cboRyZaiKubun", "cboRyKisetuKubun", "cboTime"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(catLabels[i]), this);
        place(l, catLeft[i], 2130, catWidth[i], 210);
        *boxes[i] = new QComboBox(this);
        (*boxes[i])->setObjectName(QString::fromUtf8(boxNames[i]));
        place(*boxes[i], catLeft[i], 2340, catWidth[i], 300);
    }
    btnSpecial = new QToolButton(this);
    btnSpecial->setObjectName(QStringLiteral("btnSpecial"));
    btnSpecial->setText(QStringLiteral("特"));
    // Beside the recipe's name: the search-key frames take the column below their titles.
    place(btnSpecial, 4110, 1380, 315, 315);
    btnSpecialF = new QToolButton(this);
    btnSpecialF->setObjectName(QStringLiteral("btnSpecialF"));
    btnSpecialF->setText(QStringLiteral("－"));
    place(btnSpecialF, 4110, 1380, 315, 315);
    // The special flag is saved, so changing it marks the card changed.
    connect(btnSpecial, &QToolButton::clicked, this, [this] {
        // The button in view shows the present state, so a click on it sets the opposite one.
        // setSpecial itself leaves the change flag alone, which is why markChanged is called
        // beside it.
        setSpecial(0);
        markChanged();
    });
    connect(btnSpecialF, &QToolButton::clicked, this, [this] {
        setSpecial(1);
        markChanged();
    });

    // The first frame stands to the right of the second: 5370 + 1350 = 6720, so their edges meet.
    const int frameLeft[2] = {6720, 5370};
    for (int g = 0; g < 2; ++g) {
        auto* f = new QGroupBox(
            g == 0 ? QStringLiteral("検索区分１") : QStringLiteral("検索区分２"), this);
        f->setObjectName(QStringLiteral("FrameRyKeyNm_%1").arg(g));
        // Tall enough for eight lines of 8-point captions below the title, down to the tabs.
        place(f, frameLeft[g], 1050, 1350, 1800);
        for (int j = 0; j < 8; ++j) {
            auto* c = new QCheckBox(f);
            c->setObjectName(QStringLiteral("chkRyKey%1_%2").arg(g + 1).arg(j));
            QFont small = c->font();
            small.setPointSize(8);
            c->setFont(small);
            // The eighth line starts at 210 + 7 * 195 = 1575 and ends at 1770, inside the frame's
            // 1800. The frame itself ends at 2850, above the tabs at 2880.
            place(c, 60, 210 + j * 195, 1260, 195);
            // clicked comes from the user only; ticking a box from code with setChecked does not
            // mark the card changed.
            connect(c, &QCheckBox::clicked, this, &frmC010::markChanged);
            chkRyKey[size_t(g)][size_t(j)] = c;
        }
        f->hide();
        FrameRyKeyNm[size_t(g)] = f;
    }
    chkRyDispType = new QCheckBox(QStringLiteral("検索リストに表示しない"), this);
    chkRyDispType->setObjectName(QStringLiteral("chkRyDispType"));
    chkRyDispType->hide();
    connect(chkRyDispType, &QCheckBox::clicked, this, &frmC010::markChanged);

    imgRyPhoto = new QLabel(this);
    imgRyPhoto->setObjectName(QStringLiteral("imgRyPhoto"));
    imgRyPhoto->setFrameShape(QFrame::Box);
    imgRyPhoto->setScaledContents(true);
    place(imgRyPhoto, 8130, 1050, 2025, 1500);
    btnPic = new QPushButton(QStringLiteral("画像取込"), this);
    btnPic->setObjectName(QStringLiteral("btnPic_1"));
    place(btnPic, 8970, 2550, 1215, 315);
    connect(btnPic, &QPushButton::clicked, this, &frmC010::SubShowRPhoto);

    tabRY = new QTabWidget(this);
    tabRY->setObjectName(QStringLiteral("tabRY"));
    place(tabRY, 30, 2880, 10230, 3060);
    const char* tabs[5] = {"材料表", "作り方", "メモ", "成分値", "作者紹介"};
    for (int i = 0; i < 5; ++i) {
        // Pages are made without a parent because addTab takes ownership of them. Their index is
        // used as the tab number throughout: 1 and 2 hold text, 3 the nutrients and 4 the
        // introduction.
        auto* page = new QWidget;
        tabRY->addTab(page, QString::fromUtf8(tabs[i]));
        if (i == 1 || i == 2) {
            auto* t = new QPlainTextEdit(page);
            t->setObjectName(i == 1 ? QStringLiteral("txtRyHouhou") : QStringLiteral("txtRyMemo"));
            place(t, 6060, 360, 3975, 2580);
            // textChanged also fires when code sets the text, so a load has to reset the change
            // flag after it has filled these boxes.
            connect(t, &QPlainTextEdit::textChanged, this, &frmC010::markChanged);
            (i == 1 ? txtRyHouhou : txtRyMemo) = t;
        }
        if (i == 3) {
            auto* pic = new QWidget(page);
            // SubFormLayout looks this panel up by its object name; with another name it would no
            // longer be fitted to the page, and the chart inside it would keep its first size.
            pic->setObjectName(QStringLiteral("pic"));
            place(pic, 6150, 390, 3975, 2565);
            cboKijun = new QComboBox(pic);
            cboKijun->setObjectName(QStringLiteral("cboKijun"));
            place(cboKijun, 60, 60, 2700, 300);
            cmdDetail = new QPushButton(QStringLiteral("詳細"), pic);
            cmdDetail->setObjectName(QStringLiteral("cmdDetail"));
            place(cmdDetail, 2880, 45, 960, 330);
            picSeibun = new QLabel(pic);
            picSeibun->setObjectName(QStringLiteral("picSeibun"));
            place(picSeibun, 60, 420, 3855, 2100);
            // Left of the panel, above the ingredient table that covers the page's lower part.
            lblNotCounted = new QLabel(page);
            lblNotCounted->setObjectName(QStringLiteral("lblNotCounted"));
            lblNotCounted->setWordWrap(true);
            lblNotCounted->setStyleSheet(QStringLiteral("color: #c00000;"));
            place(lblNotCounted, 120, 60, 5880, 450);
            lblNotCounted->hide();
        }
        if (i == 4) {
            txtInfo = new QPlainTextEdit(page);
            txtInfo->setObjectName(QStringLiteral("txtInfo"));
            txtInfo->setReadOnly(true);
            // The introduction never keeps the focus.
            txtInfo->setFocusPolicy(Qt::NoFocus);
            place(txtInfo, 4980, 510, 4875, 2310);
            imgInfo = new QLabel(page);
            imgInfo->setObjectName(QStringLiteral("imgInfo"));
            imgInfo->setScaledContents(true);
            place(imgInfo, 1440, 660, 2985, 2280);
            auto* l5 = new QLabel(QStringLiteral("※この料理の著作権は提供者にあります。"), page);
            place(l5, 1440, 2400, 4000, 240);
        }
    }
    // The introduction starts hidden. Hiding the tab keeps its index, so the numbers of the other
    // tabs do not depend on it.
    tabRY->setTabVisible(4, false);

    // The grid belongs to the card and not to a page, so the same ingredient table serves tabs 0
    // to 3. It is made after the tab control so that it lies above it.
    picRy = new QWidget(this);
    picRy->setObjectName(QStringLiteral("picRy"));
    place(picRy, 120, 3750, 10000, 2025);
    grdRY = new platform::flexgrid::FlexGrid(picRy);
    grdRY->setObjectName(QStringLiteral("grdRY"));
    place(grdRY, 30, 30, 9940, 1965);
    connect(grdRY, &platform::flexgrid::FlexGrid::Click, this, &frmC010::onGridClick);
    // The right button offers the row operations ("行操作").
    connect(grdRY, &platform::flexgrid::FlexGrid::MouseUp, this,
            [this](int button, int, double, double) {
                if (button != 2) return;
                // The menu can live on the stack because exec waits until it is closed, and the
                // chosen action's handler runs before that. Its items use the same numbers 0 to 3
                // as the row buttons, so both reach the same operation in SubRowEdit.
                QMenu menu(this);
                menu.setObjectName(QStringLiteral("mnuEdit"));
                const char* items[4] = {"行コピー", "行貼付け", "行挿入", "行削除"};
                for (int i = 0; i < 4; ++i) {
                    QAction* a = menu.addAction(QString::fromUtf8(items[i]));
                    a->setObjectName(QStringLiteral("mnuEditItem_%1").arg(i));
                    connect(a, &QAction::triggered, this, [this, i] { SubRowEdit(int16_t(i)); });
                }
                menu.exec(QCursor::pos());
            });
    // Connected only now because adding the first page already emits currentChanged, and the
    // handler needs picRy and grdRY. It looks up picCmdBase3 by name, since that panel is made
    // further down.
    connect(tabRY, &QTabWidget::currentChanged, this, [this](int tab) {
        // The introduction page has no ingredients: the grid and its row tools give way to it.
        const bool rows = tab != 4;
        picRy->setVisible(rows);
        if (auto* tools = findChild<QWidget*>(QStringLiteral("picCmdBase3")))
            tools->setVisible(rows);
        for (QToolButton* b : imgRowEdit)
            if (b) b->setVisible(rows);
        // Tab 0 gives the grid the full width; the others leave room for a side panel of 3975 and
        // a gap of 200, which makes 5825. These are the starting sizes, and SubFormLayout replaces
        // them with ones taken from the real window once the card is visible.
        const int w = tab == 0 ? 10000 : 10000 - 3975 - 200;
        place(picRy, 120, 3750, w, 2025);
        place(grdRY, 30, 30, w - 60, 1965);
        SubFormLayout();
    });

    auto* picCmdBase3 = new QWidget(this);
    picCmdBase3->setObjectName(QStringLiteral("picCmdBase3"));
    place(picCmdBase3, 120, 3300, 2400, 450);
    auto* shokuCard = new QToolButton(picCmdBase3);
    shokuCard->setObjectName(QStringLiteral("imgDatButton_0"));
    shokuCard->setText(QStringLiteral("食品カード"));
    place(shokuCard, 30, 15, 1125, 420);
    connect(shokuCard, &QToolButton::clicked, this, &frmC010::SubShowShokuCard);
    auto* kanzan = new QToolButton(picCmdBase3);
    kanzan->setObjectName(QStringLiteral("imgDatButton_1"));
    kanzan->setText(QStringLiteral("分量一括換算"));
    place(kanzan, 1170, 15, 1200, 420);
    connect(kanzan, &QToolButton::clicked, this, &frmC010::SubShowRKanzan);

    const char* rowTips[4] = {"行コピー", "行貼付け", "行挿入", "行削除"};
    // The position in this array is the operation passed to SubRowEdit, so the captions must stay
    // in the order of the right-click menu. Each step of 795 leaves 15 between buttons 780 wide.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgRowEdit_%1").arg(i));
        b->setToolTip(QString::fromUtf8(rowTips[i]));
        b->setText(QString::fromUtf8(rowTips[i]));
        // Wide enough for its caption: the row tools have no pictures of their own.
        place(b, 3930 + i * 795, 3300, 780, 390);
        connect(b, &QToolButton::clicked, this, [this, i] { SubRowEdit(int16_t(i)); });
        imgRowEdit[size_t(i)] = b;
    }

    // Edits that a save stores mark the card changed; loading and clearing reset the flag.
    for (QLineEdit* e : {txtRyNm, txtRyYomi, txtRyPrice})
        connect(e, &QLineEdit::textChanged, this, &frmC010::markChanged);
    // activated is sent only for the user's own choice, so filling these lists or selecting an
    // entry from code does not mark the card changed.
    for (QComboBox* c : {cboRyTyoriKubun, cboRyZaiKubun, cboRyKisetuKubun, cboTime})
        connect(c, qOverload<int>(&QComboBox::activated), this, &frmC010::markChanged);
    // onNameCommitted adds to the reading already there, so emptying the name must empty the
    // reading too; otherwise the next name's reading would be joined to the old one. A name of
    // blanks alone counts as empty.
    connect(txtRyNm, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) txtRyYomi->clear();
    });
    // The tracker is one shared instance, so onNameCommitted has to check which box the text went
    // to.
    connect(common::ImeReadingTracker::instance(), &common::ImeReadingTracker::compositionCommitted,
            this, &frmC010::onNameCommitted);
    // Unlike activated, currentIndexChanged also fires when code changes the selection, so
    // onKubunChosen can run while the list is being filled unless signals are blocked. The same
    // goes for cboKijun and onKijunChosen below.
    connect(cboRyKubun, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmC010::onKubunChosen);
    connect(cboKijun, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmC010::onKijunChosen);
    connect(cmdDetail, &QPushButton::clicked, this, [this] {
        // An open detail window is closed before another is made, so a second click replaces it.
        if (m_EvtDetail) m_EvtDetail->close();
        // The nutrient detail window belongs to the menu table, which registers it; a card
        // built without the menu table (its own tests) shows a stand-in.
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmMK01"), this);
        if (!w) w = new frmStandIn(QStringLiteral("frmMK01"), QStringLiteral("詳細"), this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The card is the parent, and without this flag the detail would be drawn inside the card
        // and not as a window of its own.
        w->setWindowFlag(Qt::Window);
        // Set before show, so that the window can already read it when it appears.
        w->setProperty("ProDispTYpe", 0);
        m_EvtDetail = w;
        w->show();
    });
    // Installing a filter a second time moves it to the front, so the card sees the servings'
    // events before any filter installed in between, and a key refused there still marks the card
    // changed.
    txtRyNum->installEventFilter(this);
    resize(tw(10350), tw(5955));
}

// The flag is -1 for changed and 0 for unchanged; draft() keeps nothing while it is 0.
void frmC010::markChanged() { m_RyChgFlg = -1; }

// Builds the reading while the name is typed: each committed piece is turned into hiragana and
// joined to what the box holds. Setting the text marks the card changed through textChanged.
void frmC010::onNameCommitted(QObject* target, const QString& committed, const QString& reading)
{
    Q_UNUSED(committed);
    if (target != txtRyNm) return;
    const QString kana = platform::text::toHiragana(platform::text::toWide(reading));
    // The cut is made on the joined text, so a reading that is already full stays as it is and
    // further pieces are dropped. The limit of 20 is measured in Cp932.
    txtRyYomi->setText(platform::text::cutCp932(txtRyYomi->text().trimmed() + kana, 20));
}

// Only watches: the events handled here are still passed to the base class, so buttons and boxes
// go on working as usual.
bool frmC010::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is taken as well as MouseMove, since the pointer can come onto a button without a move
    // event following at once.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 0; i < 12; ++i) {
            if (watched != imgToolIcon[size_t(i)]) continue;
            SubPageHalf(cardtools::pageHalfAt(i, imgToolIcon[size_t(i)], event));
            break;
        }
    }
    // The servings and the budget are number boxes (they take digits and refuse the rest
    // naming themselves); every key press in the servings marks the card changed.
    if (watched == txtRyNum && event->type() == QEvent::FocusOut) recompute();
    if (watched == txtRyNum && event->type() == QEvent::KeyPress) markChanged();
    return RyoriTabWindow::eventFilter(watched, event);
}

// Shows just one of the three page buttons that share a place: 8 at rest, 10 or 9 while a half is
// pointed at.
void frmC010::SubPageHalf(int icon)
{
    // m_ToolIconIdx is 8 while a half is shown and -1 after the return to rest. A further call for
    // the rest state then ends here, which spares needless switching on each mouse move.
    if (icon == 8 && m_ToolIconIdx != 8) return;
    m_ToolIconIdx = icon == 8 ? -1 : 8;
    for (int i : {8, 9, 10}) imgToolIcon[size_t(i)]->setVisible(i == icon);
}

// The two buttons lie on the same spot, so exactly one may be visible; any flag other than 1 shows
// the "－" button.
void frmC010::setSpecial(int16_t flag)
{
    m_SpFlg = flag;
    btnSpecial->setVisible(flag == 1);
    btnSpecialF->setVisible(flag != 1);
}

// ---- Loading the window ---------------------------------------------------------------------

void frmC010::showEvent(QShowEvent* event)
{
    // Loading comes before the layout, so the layout works on a filled card. The card already
    // counts as visible here, which lets SubFormLayout get past its visibility check.
    RyoriTabWindow::showEvent(event);
    ensureLoaded();
    SubFormLayout();
}

// Only controls that exist by now can be moved into the body, so buildControls has to run first.
void frmC010::buildMenus()
{
    // The card's controls stand in picBody below the menu bar, at the places they are given in.
    picBody = new QWidget(this);
    picBody->setObjectName(QStringLiteral("picBody"));
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == picBody || w->isWindow()) continue;
        // Changing the parent hides a widget, so its own state is read beforehand and put back
        // afterwards; controls hidden on purpose stay hidden and the rest appear with the card.
        const bool hidden = w->isHidden();
        w->setParent(picBody);
        w->setHidden(hidden);
    }
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    // Menu items carry the numbers of the tool buttons, so "新規" in the menu and tool button 1 run
    // the same command.
    const auto command = [this](int n) { SubToolCommand(int16_t(n)); };
    cardtools::addMenu(bar, "mnuData", QStringLiteral("料理カード"),
                       {{"検索", 0},
                        {"-", -1},
                        {"新規", 1},
                        {"追加保存", 2},
                        {"上書保存", 3},
                        {"削除", 4},
                        {"-", -1},
                        {"印刷", 5},
                        {"-", -1},
                        {"終了", 7}},
                       mnuDataItem, command);
    cardtools::addPageAndHelpMenus(bar, mnuPageItem, mnuHelpItem, command);
    mnuBar = bar;
    // Captions and pictures follow a large-font screen.
    common::basFrmDisp::SubImageScale(this, 0);
}

void frmC010::resizeEvent(QResizeEvent* event)
{
    RyoriTabWindow::resizeEvent(event);
    SubFormLayout();
}

// Works out places from the present size, not from the last ones, so it can be called at any time
// and any number of times.
void frmC010::SubFormLayout()
{
    if (!mnuBar || !picBody) return;
    const int barH = mnuBar->sizeHint().height();
    mnuBar->setGeometry(0, 0, width(), barH);
    // A window lower than its menu bar gives the body a height of 0, not a negative one.
    picBody->setGeometry(0, barH, width(), std::max(0, height() - barH));
    // The bar and body are placed even for a hidden card, but the rest waits for a usable size;
    // showEvent calls this again.
    if (!isVisible() || isMinimized()) return;
    // The tool strip spans the card; the tabs and the grid take the room below the card's head.
    const int W = picBody->width() * kTwipsPerPixel;
    const int H = picBody->height() * kTwipsPerPixel;
    if (QWidget* strip = picBody->findChild<QWidget*>(QStringLiteral("picTool"))) {
        place(strip, 0, 0, W, 960);
        common::basFrmDisp::SubDrawToolBar(strip, imgToolBase[0], imgToolBase[1], imgToolBase[2],
                                           imgToolBase[3], imgToolBase[4], 9);
    }
    const int tabW = W - 30 - 80;
    const int tabH = H - 2880 - 100;
    // With no room left for the tabs, they and the grid keep their last places.
    if (tabW <= 0 || tabH <= 0) return;
    place(tabRY, 30, 2880, tabW, tabH);
    const int tab = tabRY->currentIndex();
    // Must follow the same split as the tab handler in buildControls. For a body 10350 wide, tabW
    // is 10240, so the grid gets 10040 on tab 0 and 6065 on the others.
    const int gridW = tab == 0 ? tabW - 200 : tabW - 3975 - 200;
    // The grid starts 870 below the top of the tabs (3750 - 2880), so taking off 915 ends it 45
    // above their lower edge.
    const int gridH = tabH - 915;
    if (gridW > 0 && gridH > 0) {
        place(picRy, 120, 3750, gridW, gridH);
        place(grdRY, 30, 30, std::max(1, gridW - 60), std::max(1, gridH - 60));
    }
    // Tabs 0 and 4 have no side panel, and nothing more is fitted for them.
    QWidget* side = tab == 1   ? static_cast<QWidget*>(txtRyHouhou)
                    : tab == 2 ? static_cast<QWidget*>(txtRyMemo)
                    : tab == 3 ? tabRY->widget(3)->findChild<QWidget*>(QStringLiteral("pic"))
                               : nullptr;
    if (side) {
        // The page under the tabs is lower than the tab control by its tabs: the side panel
        // ends a little above the page's bottom, so the chart's captions stay on the page.
        QWidget* page = side->parentWidget();
        const int sideW = side->width();
        // From here the sizes are pixels, not twips. The panel keeps its width and top and is
        // moved to the page's right edge, 4 pixels short of it; the limits keep it on the page
        // when the window is very small.
        side->setGeometry(std::max(0, page->width() - sideW - 4), side->y(), sideW,
                          std::max(1, page->height() - side->y() - 4));
        if (tab == 3 && picSeibun) {
            const QSize was = picSeibun->size();
            picSeibun->setGeometry(picSeibun->x(), picSeibun->y(),
                                   std::max(1, side->width() - 2 * picSeibun->x()),
                                   std::max(1, side->height() - picSeibun->y() - 4));
            // The chart is drawn for the label's size, so it is drawn again only when that size
            // has changed, not at every layout.
            if (picSeibun->size() != was) SubDispSeibunChart();
        }
    }
    // An open food card follows the size of the whole card, menu bar included.
    if (m_EvtShokuCard) m_EvtShokuCard->resize(size());
}

}  // namespace recipebook::cards
