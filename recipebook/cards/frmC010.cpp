#include "recipebook/cards/frmC010.h"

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
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/cards/frmS001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cards {

namespace {

using common::basModalShow::FncMsgBox;
namespace mb = common::basModalShow;

constexpr int kTwipsPerPixel = 15;
int tw(int twips) { return twips / kTwipsPerPixel; }

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), std::max(1, tw(width)), std::max(1, tw(height)));
}

const char* const kToolCaptions[12] = {"検索",   "新規",     "追加保存", "上書保存",
                                       "削除",   "印刷",     "ヘルプ",   "終了",
                                       "ページ", "次データ", "前データ", "閉じる"};
const int kToolLeft[12] = {510, 1320, 2130, 2925, 3750, 4545, 6210, 7020, 5430, 5430, 5430, 7020};

int32_t todayYmd()
{
    const QDate d = QDate::currentDate();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// The runtime's rounding of a number to a whole one (halves to the even neighbour).
double roundEven(double v) { return std::nearbyint(v); }

}  // namespace

frmC010::frmC010(QWidget* parent) : RyoriTabWindow(parent)
{
    setObjectName(QStringLiteral("frmC010"));
    setWindowTitle(msg::kCaption);
    buildControls();
    buildMenus();
}

frmC010::~frmC010()
{
    for (auto* p : {m_EvtRKensaku.data(), m_EvtSKensaku.data()}) delete p;
    delete m_EvtSNumpad.data();
    delete m_EvtSTani.data();
}

frmP001* frmC010::recipeSearch() const { return m_EvtRKensaku.data(); }
frmP001* frmC010::foodSearch() const { return m_EvtSKensaku.data(); }
frmP002* frmC010::numberPad() const { return m_EvtSNumpad.data(); }
frmP003* frmC010::unitPicker() const { return m_EvtSTani.data(); }
frmPr001* frmC010::printDialog() const { return m_EvtPrint.data(); }
frmC015* frmC010::kanzanDialog() const { return m_EvtRKanzan.data(); }
common::cards::frmPhoto* frmC010::photoDialog() const { return m_EvtRPhoto.data(); }
frmS001* frmC010::renameWindow() const { return m_EvtSetRyNm.data(); }
frmP003* frmC010::commentPicker(int kind) const { return m_EvtComment[size_t(kind)].data(); }

// ---- Controls -------------------------------------------------------------------------------

void frmC010::buildControls()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 211, 193));
    setPalette(pal);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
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
        // The pictures stand 780 twips apart at the closest; each button keeps to its own.
        place(b, kToolLeft[i], 120, 780, 720);
        if (i != 8)
            connect(b, &QToolButton::clicked, this, [this, i] { SubToolCommand(int16_t(i)); });
        imgToolIcon[size_t(i)] = b;
    }
    // The page button: at rest (8) it has no command; pointing at its left half shows the
    // previous icon (10), at its right half the next icon (9), each over the whole button.
    for (int i : {8, 9, 10}) {
        imgToolIcon[size_t(i)]->setMouseTracking(true);
        imgToolIcon[size_t(i)]->installEventFilter(this);
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 11}) {
        imgToolIcon[size_t(i)]->setMouseTracking(true);
        imgToolIcon[size_t(i)]->installEventFilter(this);
    }
    imgToolIcon[9]->hide();
    imgToolIcon[10]->hide();
    imgToolIcon[11]->hide();
    for (int i = 2; i <= 4; ++i) {
        auto* f = new QToolButton(picTool);
        f->setObjectName(QStringLiteral("imgToolIconF_%1").arg(i));
        f->setText(QString::fromUtf8(kToolCaptions[i]));
        f->setIcon(imgToolIcon[size_t(i)]->icon());
        f->setIconSize(QSize(32, 28));
        f->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        f->setAutoRaise(true);
        f->setEnabled(false);
        place(f, kToolLeft[i], 120, 780, 720);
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

    const char* catLabels[4] = {"調理区分", "材料区分", "季節区分", "調理時間"};
    const int catLeft[4] = {60, 1620, 3210, 4110};
    // The cooking time ends before the search-key frames that reach down beside it.
    const int catWidth[4] = {1545, 1545, 825, 1230};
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
        setSpecial(0);
        markChanged();
    });
    connect(btnSpecialF, &QToolButton::clicked, this, [this] {
        setSpecial(1);
        markChanged();
    });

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
            place(c, 60, 210 + j * 195, 1260, 195);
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
        auto* page = new QWidget;
        tabRY->addTab(page, QString::fromUtf8(tabs[i]));
        if (i == 1 || i == 2) {
            auto* t = new QPlainTextEdit(page);
            t->setObjectName(i == 1 ? QStringLiteral("txtRyHouhou") : QStringLiteral("txtRyMemo"));
            place(t, 6060, 360, 3975, 2580);
            connect(t, &QPlainTextEdit::textChanged, this, &frmC010::markChanged);
            (i == 1 ? txtRyHouhou : txtRyMemo) = t;
        }
        if (i == 3) {
            auto* pic = new QWidget(page);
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
    tabRY->setTabVisible(4, false);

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
    connect(tabRY, &QTabWidget::currentChanged, this, [this](int tab) {
        picRy->setVisible(tab != 4);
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
    connect(shokuCard, &QToolButton::clicked, this, [this] {
        const int32_t r = grdRY->Row();
        if (size_t(r) >= m_ZaiRows.size() || !m_ZaiRows[size_t(r)].holdsFood()) return;
        // The food card for reference shows the row's food, at the size of this card.
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmF010"), this);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window);
        w->setProperty("ProSansyo", 1);
        w->resize(size());
        m_RefFood = w;
        const RyZaiRec& food = m_ZaiRows[size_t(r)];
        QMetaObject::invokeMethod(w, "SubSetShCd", Q_ARG(int, food.RyZaiKubun),
                                  Q_ARG(QString, food.RyZaiCd), Q_ARG(int, food.RyZaiKeijyoCd));
        w->show();
    });
    auto* kanzan = new QToolButton(picCmdBase3);
    kanzan->setObjectName(QStringLiteral("imgDatButton_1"));
    kanzan->setText(QStringLiteral("分量一括換算"));
    place(kanzan, 1170, 15, 1200, 420);
    connect(kanzan, &QToolButton::clicked, this, &frmC010::SubShowRKanzan);

    const char* rowTips[4] = {"行コピー", "行貼付け", "行挿入", "行削除"};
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
    for (QComboBox* c : {cboRyTyoriKubun, cboRyZaiKubun, cboRyKisetuKubun, cboTime})
        connect(c, qOverload<int>(&QComboBox::activated), this, &frmC010::markChanged);
    connect(txtRyNm, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) txtRyYomi->clear();
    });
    connect(common::ImeReadingTracker::instance(), &common::ImeReadingTracker::compositionCommitted,
            this, &frmC010::onNameCommitted);
    connect(cboRyKubun, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmC010::onKubunChosen);
    connect(cboKijun, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmC010::onKijunChosen);
    connect(cmdDetail, &QPushButton::clicked, this, [this] {
        if (m_EvtDetail) m_EvtDetail->close();
        // The nutrient detail window belongs to the menu table; until it is registered the
        // button shows a stand-in.
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmMK01"), this);
        if (!w) w = new frmStandIn(QStringLiteral("frmMK01"), QStringLiteral("詳細"), this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window);
        w->setProperty("ProDispTYpe", 0);
        m_EvtDetail = w;
        w->show();
    });
    txtRyNum->installEventFilter(this);
    resize(tw(10350), tw(5955));
}

void frmC010::markChanged() { m_RyChgFlg = -1; }

void frmC010::onNameCommitted(QObject* target, const QString& committed, const QString& reading)
{
    Q_UNUSED(committed);
    if (target != txtRyNm) return;
    const QString kana = platform::text::toHiragana(platform::text::toWide(reading));
    txtRyYomi->setText(platform::text::cutCp932(txtRyYomi->text().trimmed() + kana, 20));
}

bool frmC010::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 0; i < 12; ++i) {
            if (watched != imgToolIcon[size_t(i)]) continue;
            SubPageHalf(cardtools::pageHalfAt(i, imgToolIcon[size_t(i)], event));
            break;
        }
    }
    // The servings and the budget take digits only; every key press in the servings marks
    // the card changed.
    if (watched == txtRyNum && event->type() == QEvent::FocusOut) recompute();
    if ((watched == txtRyNum || watched == txtRyPrice) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (watched == txtRyNum) markChanged();
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0) >= u'0' && t.at(0) <= u'9')) return true;
    }
    return RyoriTabWindow::eventFilter(watched, event);
}

void frmC010::SubPageHalf(int icon)
{
    if (icon == 8 && m_ToolIconIdx != 8) return;
    m_ToolIconIdx = icon == 8 ? -1 : 8;
    for (int i : {8, 9, 10}) imgToolIcon[size_t(i)]->setVisible(i == icon);
}

void frmC010::setSpecial(int16_t flag)
{
    m_SpFlg = flag;
    btnSpecial->setVisible(flag == 1);
    btnSpecialF->setVisible(flag != 1);
}

// ---- Loading the window ---------------------------------------------------------------------

void frmC010::showEvent(QShowEvent* event)
{
    RyoriTabWindow::showEvent(event);
    ensureLoaded();
    SubFormLayout();
}

void frmC010::buildMenus()
{
    // The card's controls stand in picBody below the menu bar, at the places they are given in.
    picBody = new QWidget(this);
    picBody->setObjectName(QStringLiteral("picBody"));
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == picBody || w->isWindow()) continue;
        const bool hidden = w->isHidden();
        w->setParent(picBody);
        w->setHidden(hidden);
    }
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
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

void frmC010::SubFormLayout()
{
    if (!mnuBar || !picBody) return;
    const int barH = mnuBar->sizeHint().height();
    mnuBar->setGeometry(0, 0, width(), barH);
    picBody->setGeometry(0, barH, width(), std::max(0, height() - barH));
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
    if (tabW <= 0 || tabH <= 0) return;
    place(tabRY, 30, 2880, tabW, tabH);
    const int tab = tabRY->currentIndex();
    const int gridW = tab == 0 ? tabW - 200 : tabW - 3975 - 200;
    const int gridH = tabH - 915;
    if (gridW > 0 && gridH > 0) {
        place(picRy, 120, 3750, gridW, gridH);
        place(grdRY, 30, 30, std::max(1, gridW - 60), std::max(1, gridH - 60));
    }
    QWidget* side = tab == 1   ? static_cast<QWidget*>(txtRyHouhou)
                    : tab == 2 ? static_cast<QWidget*>(txtRyMemo)
                    : tab == 3 ? tabRY->widget(3)->findChild<QWidget*>(QStringLiteral("pic"))
                               : nullptr;
    if (side) {
        const int sideW = side->width() * kTwipsPerPixel;
        place(side, tabW - sideW - 50, side->y() * kTwipsPerPixel, sideW, tabH - 480);
    }
    if (m_RefFood) m_RefFood->resize(size());
}

void frmC010::openDatabases()
{
    const QString folder = RyoriDataFolder();
    const auto open = [&folder](std::unique_ptr<common::clsDBIO>& db, const QString& file,
                                bool writable) {
        db = std::make_unique<common::clsDBIO>();
        const bool ok = writable ? db->DbOpenWt(folder, file) : db->DbOpen(folder, file);
        if (!ok) {
            basMsg::SubFileErrMsg(msg::kCaption, file);
            db.reset();
        }
    };
    open(m_DbRyori, QStringLiteral("Ryori.mdb"), true);
    open(m_DbShoku, QStringLiteral("Shoku.mdb"), false);
    open(m_DbKondt, QStringLiteral("Kondt.mdb"), false);
    open(m_DbKJNKo, QStringLiteral("KJNKo.mdb"), false);
}

void frmC010::ensureLoaded()
{
    if (m_loaded) return;
    m_loaded = true;
    m_LoadFlg = 1;
    if (QWidget* main = ryori().MainForm)
        main->setWindowTitle(QStringLiteral("料理（") + msg::kCaption + QStringLiteral("）"));
    openDatabases();
    {
        const QString ini =
            QFileInfo(ryori().HelpFilePath).absolutePath() + QStringLiteral("/DirName.ini");
        QString bmp =
            common::basApi::FncGetIniStr(QStringLiteral("DirName"), QStringLiteral("BMPPATH"),
                                         QStringLiteral("rycook"), 256, ini)
                .trimmed();
        if (bmp.isEmpty()) bmp = QStringLiteral("rycook");
        bmp.replace(u'\\', u'/');
        m_BmpPath = bmp.endsWith(u'/') ? bmp : bmp + u'/';
    }
    ryori().SeibunSumTbl.fill(0);
    ryori().KijunSeibunLTbl.fill(0);
    ryori().KijunSeibunUTbl.fill(0);
    SubSetFormItems();
    SubClearRyCard();
    SubClearCardKey();
    {
        const int index = nutrition::basSeibun::FncSetKijunCombo(cboKijun);
        cboKijun->setCurrentIndex(-1);
        if (index >= 0)
            cboKijun->setCurrentIndex(index);
        else
            SubDispSeibunChart();
    }
    tabRY->setCurrentIndex(0);
    SubSetCmdMode(0);
    m_CardKubun = m_SelKubun = uint8_t(cboRyKubun->currentData().toInt());
    m_RyChgFlg = 0;
    imgToolIcon[7]->setVisible(m_ProSansyo != 1);
    imgToolIcon[11]->setVisible(m_ProSansyo == 1);
    if (m_ProSansyo != 1) SubShowRKensaku();
    m_LoadFlg = 0;
    if (m_ProSansyo != 1) {
        m_SelKubun = 99;
        onKubunChosen(cboRyKubun->currentIndex());
    }
}

void frmC010::SubSetRyKubunList()
{
    cboRyKubun->blockSignals(true);
    cboRyKubun->clear();
    m_KubunEdit.clear();
    common::clsDBIO set;
    if (set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb"))) {
        bool anyYes = false;
        int i = 0;
        for (const SetItem& it : FncLoadSetItems(set, QStringLiteral("料理集"))) {
            cboRyKubun->addItem(it.name, it.no);
            if (it.no == 6) m_InfoKubunIdx = i;
            m_KubunEdit.push_back(
                it.memo == QStringLiteral("NO") || it.memo == QStringLiteral("YES") ? it.memo
                                                                                    : QString());
            if (it.memo == QStringLiteral("YES") && !anyYes) {
                anyYes = true;
                m_DefKubunIdx = i;
            }
            ++i;
        }
        set.DbClose();
    }
    cboRyKubun->setCurrentIndex(cboRyKubun->count() > 0 ? 0 : -1);
    cboRyKubun->blockSignals(false);
}

void frmC010::SubSetFormItems()
{
    SubSetRyKubunList();
    common::clsDBIO set;
    const bool open = set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb"));
    const std::pair<QComboBox*, QString> lists[3] = {
        {cboRyTyoriKubun, QStringLiteral("調理区分")},
        {cboRyZaiKubun, QStringLiteral("材料区分")},
        {cboRyKisetuKubun, QStringLiteral("季節区分")}};
    for (const auto& [box, title] : lists) {
        box->clear();
        if (!open) continue;
        for (const SetItem& it : FncLoadSetItems(set, title)) box->addItem(it.name, it.no);
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    if (open) set.DbClose();
    for (int g = 0; g < 2; ++g) {
        const KensakuKubunRecord& rec = ryori().KensakuKubunTbl[size_t(g)];
        QGroupBox* frame = FrameRyKeyNm[size_t(g)];
        if (rec.TitleMemo.trimmed() != QStringLiteral("YES")) {
            frame->hide();
            continue;
        }
        frame->setTitle(rec.Title);
        frame->show();
        for (int j = 0; j < 8; ++j) {
            QCheckBox* c = chkRyKey[size_t(g)][size_t(j)];
            const KensakuItem& item = rec.Item[size_t(j)];
            c->setVisible(item.Memo.trimmed() == QStringLiteral("YES"));
            c->setText(item.Nm);
            if (platform::text::cp932Length(item.Nm) > 10) {
                QFont f = c->font();
                f.setPointSize(7);
                c->setFont(f);
            }
        }
    }
    grdRY->setCols(9);
    grdRY->setFixedRows(1);
    grdRY->setFixedCols(0);
    grdRY->setRows(21);
    const char* heads[9] = {"NO", "", "記号", "材料名", "量", "単位", "吸収", "加熱", "コメント"};
    const int widths[9] = {450, 450, 1430, 3495, 1005, 840, 810, 555, 900};
    const int aligns[9] = {4, 4, 1, 1, 7, 4, 4, 4, 1};
    for (int c = 0; c < 9; ++c) {
        grdRY->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdRY->setColWidth(c, widths[c]);
        grdRY->setColAlignment(c, aligns[c]);
    }
    grdRY->setRowHeight(0, 300);
    cboTime->clear();
    for (const TyoriTimeRecord& t : ryori().TyoriTimeTbl) cboTime->addItem(t.StNm, t.StDispNo);
    cboTime->setCurrentIndex(-1);
}

// ---- Collections and command availability ---------------------------------------------------

void frmC010::onKubunChosen(int index)
{
    if (index < 0) return;
    const uint8_t n = uint8_t(cboRyKubun->itemData(index).toInt());
    if (!m_LoadFlg && n == m_SelKubun) return;
    if (!m_LoadFlg && m_SelKubun != 99) SubShowRKensaku();
    m_SelKubun = n;
    SubSetCmdMode(m_CardCd != 0 ? 1 : 0);
    const bool info = index == m_InfoKubunIdx && n == 6;
    tabRY->setTabVisible(4, info);
    lblNAME->setVisible(info);
    lblNAME2->setVisible(info);
    const QString edit =
        size_t(index) < m_KubunEdit.size() ? m_KubunEdit[size_t(index)] : QString();
    if (edit != QStringLiteral("NO")) {
        btnPic->setText(QStringLiteral("画像取込"));
        imgRyPhoto->clear();
    } else {
        // A supplied collection shows its first card at once; the guard asks first when the
        // card on screen has changes (they would be lost without a word otherwise).
        if (m_ProSansyo != 1 && !m_LoadFlg && FncRyChgCheck(9)) {
            m_RyChgFlg = 0;
            if (FncRyPageMove(9)) {
                SubSetCmdMode(1);
            } else {
                SubClearRyCard();
                SubClearCardKey();
                SubSetCmdMode(0);
            }
        }
        btnPic->setText(QStringLiteral("画像表示"));
    }
}

void frmC010::SubSetCmdMode(int16_t mode)
{
    const int idx = cboRyKubun->currentIndex();
    if (idx < 0 || (mode != 0 && mode != 1) || size_t(idx) >= m_KubunEdit.size()) return;
    const QString& edit = m_KubunEdit[size_t(idx)];
    if (edit != QStringLiteral("YES") && edit != QStringLiteral("NO")) return;
    const bool yes = edit == QStringLiteral("YES");
    const bool avail[3] = {yes, yes && mode == 1 && m_SelKubun == m_CardKubun, yes && mode == 1};
    for (int i = 0; i < 3; ++i) {
        imgToolIcon[size_t(i + 2)]->setVisible(avail[i]);
        imgToolIconF[size_t(i + 2)]->setVisible(!avail[i]);
        mnuDataItem[i + 3]->setEnabled(avail[i]);
    }
}

// ---- Clearing and loading -------------------------------------------------------------------

void frmC010::SubClearRyCard()
{
    for (QLineEdit* e : {txtRyNm, txtRyYomi, txtRyNum, txtRyPrice}) e->clear();
    for (QPlainTextEdit* e : {txtRyHouhou, txtRyMemo, txtInfo}) e->clear();
    chkRyDispType->setChecked(false);
    for (auto& g : chkRyKey)
        for (QCheckBox* c : g) c->setChecked(false);
    for (QComboBox* c : {cboRyTyoriKubun, cboRyZaiKubun, cboRyKisetuKubun})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    cboTime->setCurrentIndex(-1);
    setSpecial(0);
    grdRY->setRedraw(false);
    grdRY->setRows(21);
    for (int r = 1; r < grdRY->Rows(); ++r)
        for (int c = 0; c < 9; ++c) {
            grdRY->setTextMatrix(r, c, QString());
            if (c >= 1 && c <= 3) grdRY->setCellForeColor(r, c, QColor(0, 0, 0));
        }
    SubGridRows(20, 1);
    grdRY->setTopRow(1);
    grdRY->setRedraw(true);
    grdRY->setRow(1);
    grdRY->setCol(3);
    imgRyPhoto->clear();
    imgInfo->clear();
    lblNAME->clear();
    if (!property("Tag").toString().left(7).toUpper().startsWith(QStringLiteral("FRMK010")))
        onKijunChosen(cboKijun->currentIndex());
    txtRyNum->setText(QStringLiteral("1"));
}

void frmC010::SubClearCardKey()
{
    m_ZaiRows.assign(1, RyZaiRec{});
    m_CardKubun = m_SelKubun = uint8_t(cboRyKubun->currentData().toInt());
    m_CardCd = 0;
    m_CardCdSub = 0;
    m_CardPhoto.clear();
    m_CardYomi.clear();
    m_CardNmSub.clear();
    m_RyChgFlg = 0;
    ryori().SeibunSumTbl.fill(0);
    nutrition::basSeibun::SubClearGroupSums();
}

void frmC010::SubGridRows(int32_t row, int16_t mode)
{
    if (row > 32767) return;
    const int rows = grdRY->Rows();
    if (rows > row + 1 && mode != 1) return;
    grdRY->setRows(row + 1);
    for (int r = mode == 1 ? 1 : rows; r <= row; ++r)
        grdRY->setTextMatrix(r, 0, QString::number(r));
}

void frmC010::SubZaiRowsExtend(int32_t row)
{
    if (row > 32767 || row < 0) return;
    if (m_ZaiRows.size() <= size_t(row)) m_ZaiRows.resize(size_t(row) + 1);
}

void frmC010::SubSetShokuhin(uint8_t kind, const QString& code, int16_t shape, int32_t row)
{
    SubZaiRowsExtend(row);
    if (kind == 0 || size_t(row) >= m_ZaiRows.size()) return;
    RyZaiRec& r = m_ZaiRows[size_t(row)];
    r.RyZaiKubun = kind;
    r.RyZaiCd = code;
    r.RyZaiKeijyoCd = shape;
    QString name = msg::kNoFood;
    if (m_DbShoku) name = bas001::FncGetItemName(*m_DbShoku, 1, kind, 0, code, shape);
    grdRY->setTextMatrix(row, 3, name);
    if (name == msg::kNoFood) return;
    grdRY->setRow(row);
    grdRY->setCol(4);
    if (row >= grdRY->Rows() - 1) SubGridRows(grdRY->Rows() + 5, 0);
}

void frmC010::SubDispBunryo(float quantity, int16_t unit, int16_t dispType, int32_t row)
{
    if (size_t(row) >= m_ZaiRows.size() || !m_ZaiRows[size_t(row)].holdsFood()) return;
    QString qText, uName;
    nutrition::basSeibun::SubFormatQuantity(quantity, unit, uint8_t(dispType), qText, uName);
    RyZaiRec& r = m_ZaiRows[size_t(row)];
    r.RyBunryo = quantity;
    r.RyZaiTaniCd = unit;
    r.RyDispType = dispType;
    grdRY->setTextMatrix(row, 4, qText);
    grdRY->setTextMatrix(row, 5, uName);
}

void frmC010::SubDispKeisu(int16_t keisu, int32_t row)
{
    if (size_t(row) >= m_ZaiRows.size() || !m_ZaiRows[size_t(row)].holdsFood()) return;
    QString text;
    if (keisu == 999)
        text = QStringLiteral("*");
    else if (keisu == 100)
        text.clear();
    else if (keisu < 0)
        text = QStringLiteral("* %1%").arg(-int(keisu));
    else
        text = QStringLiteral("%1%").arg(keisu);
    grdRY->setTextMatrix(row, 6, text);
}

int frmC010::FncTimeIndex(uint8_t code) const
{
    if (code == 0) return -1;
    int found = -1;
    for (int i = 0; i < cboTime->count() && i < 255; ++i)
        if (cboTime->itemData(i).toInt() == code) found = i;
    return found;
}

void frmC010::SubDispPhoto(int16_t kind)
{
    QString path;
    if (kind == 1) {
        // Below the first CD drive's root when there is one; otherwise the pictures installed
        // with the templates, so that no disc is needed.
        const QString cd = ryori().CdDriveList.isEmpty() ? QString() : ryori().CdDriveList.first();
        const QString root = cd.isEmpty() ? ryori().DataRoot + QStringLiteral("Def/Ryodef/") : cd;
        path = root + m_BmpPath + m_InfoPhoto;
    } else if (m_SelKubun > 100) {
        path = m_CardPhoto;
    } else {
        path = ryori().DataRoot + QStringLiteral("Def/Ryodef/") + ryori().RyoriPicFolder +
               QStringLiteral("/") + m_CardPhoto;
    }
    QImage img;
    if (!img.load(path)) return;
    (kind == 1 ? imgInfo : imgRyPhoto)->setPixmap(QPixmap::fromImage(img));
}

void frmC010::SubDispRyCard(uint8_t kubun, int32_t cd, int16_t sub)
{
    ensureLoaded();
    SubClearRyCard();
    if (kubun != 0) m_SelKubun = m_CardKubun = kubun;
    m_CardCd = cd;
    m_CardCdSub = sub;
    for (int i = 0; i < cboRyKubun->count(); ++i)
        if (cboRyKubun->itemData(i).toInt() == kubun) {
            cboRyKubun->setCurrentIndex(i);
            break;
        }
    if (!m_DbRyori) return;
    RyoriCardStore store(*m_DbRyori);
    const RyCardData d = store.FncLoad(m_SelKubun, cd, sub);
    if (d.found) {
        txtRyNm->setText(platform::text::cutCp932(d.RyNm.trimmed(), 60));
        txtRyYomi->setText(platform::text::cutCp932(d.RyYomi.trimmed(), 20));
        m_CardYomi = d.RyYomi;
        m_CardNmSub = d.RyNmSub;
        txtRyNum->setText(QString::number(d.RyNum));
        if (d.RySpFlg == 1 || d.RySpFlg == 0) setSpecial(d.RySpFlg);
        const std::pair<QComboBox*, int> cats[3] = {{cboRyTyoriKubun, d.RyTyoriKubun},
                                                    {cboRyZaiKubun, d.RyZaiKubun},
                                                    {cboRyKisetuKubun, d.RyKisetuKubun}};
        for (const auto& [box, code] : cats) {
            int found = -1;
            for (int i = 0; i < box->count(); ++i)
                if (box->itemData(i).toInt() == code) found = i;
            if (found >= 0) box->setCurrentIndex(found);
        }
        chkRyDispType->setChecked(d.RyDispFlg != 0);
        txtRyPrice->setText(QString::number(d.RyPrice));
        cboTime->setCurrentIndex(FncTimeIndex(d.RyTime));
        const bool info = m_SelKubun == 6;
        if (info) lblNAME->setText(d.RyNmSub);
        tabRY->setTabVisible(4, info);
        lblNAME->setVisible(info);
        lblNAME2->setVisible(info);
    }
    grdRY->setRedraw(false);
    for (size_t n = 1; n < d.rows.size(); ++n) {
        const RyZaiRec& r = d.rows[n];
        if (!r.holdsFood() && r.RyZaiKubun == 0) continue;
        const int32_t row = int32_t(n);
        SubGridRows(row, 0);
        SubSetShokuhin(r.RyZaiKubun, r.RyZaiCd, r.RyZaiKeijyoCd, row);
        SubZaiRowsExtend(row);
        RyZaiRec& e = m_ZaiRows[n];
        if (e.RyZaiCd.isEmpty()) e = r;  // a row of kind 0 keeps what was stored
        SubDispBunryo(r.RyBunryo, r.RyZaiTaniCd, r.RyDispType, row);
        e.RyComment1 = r.RyComment1;
        e.RyComment2 = r.RyComment2;
        grdRY->setTextMatrix(row, 2, r.RyComment1);
        grdRY->setTextMatrix(row, 8, r.RyComment2);
        e.Ryzaikey = r.Ryzaikey;
        grdRY->setTextMatrix(row, 1, r.Ryzaikey == 1 ? QStringLiteral("*") : QString());
        const QColor colour = r.Ryzaikey == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0);
        for (int c = 1; c <= 3; ++c) grdRY->setCellForeColor(row, c, colour);
        e.RyKanetuFlg = r.RyKanetuFlg;
        grdRY->setTextMatrix(row, 7,
                             r.RyKanetuFlg == 1 && !grdRY->TextMatrix(row, 3).isEmpty()
                                 ? QStringLiteral("○")
                                 : QString());
        SubDispKeisu(r.RyKeisu, row);
        e.RyKeisu = r.RyKeisu;
    }
    grdRY->setTopRow(1);
    grdRY->setRedraw(true);
    for (int g = 0; g < 2; ++g)
        for (int j = 0; j < 8; ++j)
            chkRyKey[size_t(g)][size_t(j)]->setChecked(d.keys[size_t(g)][size_t(j)] == 1);
    m_CardPhoto = d.photo;
    if (!m_CardPhoto.isEmpty()) SubDispPhoto(0);
    if (m_SelKubun == 6) {
        m_InfoPhoto = d.infoPhoto;
        if (!m_InfoPhoto.isEmpty()) SubDispPhoto(1);
        txtInfo->setPlainText(d.info);
    }
    txtRyHouhou->setPlainText(d.houhou);
    txtRyMemo->setPlainText(d.memo);
    recompute();
    m_RyChgFlg = 0;
}

// ---- Commands -------------------------------------------------------------------------------

void frmC010::SubToolCommand(int16_t index)
{
    ensureLoaded();
    const bool guarded = index == 1 || index == 2 || index == 3 || index == 5 || index == 7 ||
                         index == 9 || index == 10;
    if (guarded) {
        if (!FncRyChgCheck(index)) return;
        // A save keeps the changed mark until the card is stored, so that a refused or failed
        // save still asks before the edits are dropped.
        if (index != 2 && index != 3) m_RyChgFlg = 0;
    }
    switch (index) {
        case 0:
            SubShowRKensaku();
            break;
        case 1:
            if (cboRyKubun->currentIndex() != m_DefKubunIdx)
                cboRyKubun->setCurrentIndex(m_DefKubunIdx);
            SubClearRyCard();
            SubClearCardKey();
            SubSetCmdMode(0);
            SubClearRKensakuList();
            txtRyNm->setFocus();
            break;
        case 2:
            if (FncRyInputCheck() && FncRyNmCheck(0) && FncRyInsert()) {
                if (m_ProSansyo == 1) m_SansyoRetFlg = 1;
                SubSetCmdMode(1);
                SubClearRKensakuList();
            }
            break;
        case 3:
            if (FncRyInputCheck() && FncRyNmCheck(1) && FncRyUpdate()) {
                m_RyChgFlg = 0;
                SubClearRKensakuList();
                int16_t cmd = 3;
                uint8_t k = m_SelKubun;
                int32_t c = m_CardCd;
                int16_t s = m_CardCdSub;
                QString nm = txtRyNm->text().trimmed();
                emit SubRetRYData(cmd, k, c, s, nm);
            }
            break;
        case 4: {
            QString where;
            if (!FncKondtUseCheck(where)) {
                FncMsgBox(msg::kUsedHead + where + msg::kUsedTail, mb::vbOKOnly);
                break;
            }
            if (!FncRyDelete()) break;
            if (m_EvtRKensaku) m_EvtRKensaku->FrmUnload();
            int16_t cmd = 4;
            uint8_t k = m_SelKubun;
            int32_t c = m_CardCd;
            int16_t s = m_CardCdSub;
            QString nm = txtRyNm->text().trimmed();
            emit SubRetRYData(cmd, k, c, s, nm);
            SubClearRyCard();
            SubClearCardKey();
            SubSetCmdMode(0);
            SubClearRKensakuList();
            break;
        }
        case 5:
            SubShowPrint();
            break;
        case 6:
            SubShowHelp();
            break;
        case 7:
        case 11:
            m_RyChgFlg = 0;
            if (close()) SubCloseMainWhenAlone();
            break;
        case 9:
        case 10:
            if (FncRyPageMove(index == 9 ? 9 : 8)) {
                SubSetCmdMode(1);
            } else {
                SubClearRyCard();
                SubClearCardKey();
                SubSetCmdMode(0);
            }
            break;
        default:
            break;
    }
}

bool frmC010::FncRyChgCheck(int16_t index)
{
    if (index != 7 && index != 9 && index != 10) SubCloseSubForms(0);
    if (m_RyChgFlg == 0) return true;
    const int idx = cboRyKubun->currentIndex();
    const bool supplied = idx >= 0 && size_t(idx) < m_KubunEdit.size() &&
                          m_KubunEdit[size_t(idx)] == QStringLiteral("NO");
    const QString qSupplied = msg::kQSuppliedHead + cboRyKubun->currentText() + msg::kQSuppliedTail;
    const auto ask = [](const QString& text, int32_t icon) {
        return FncMsgBox(text, mb::vbYesNo | icon | mb::vbSystemModal) == mb::vbYes;
    };
    switch (index) {
        case 1:
            if (!(supplied ? ask(qSupplied, mb::vbQuestion) : ask(msg::kQClose, 0))) return false;
            m_SelKubun = 0;
            m_CardCd = 0;
            m_CardCdSub = 0;
            m_CardYomi.clear();
            return true;
        case 2:
        case 3:
        case 4:
            return true;
        case 5:
            FncMsgBox(m_CardCd != 0 ? msg::kPrintChanged : msg::kPrintNoCard,
                      mb::vbOKOnly | mb::vbInformation);
            return false;
        case 7:
            return supplied ? ask(qSupplied, mb::vbQuestion) : ask(msg::kQClose, 0);
        case 9:
            return ask(supplied ? qSupplied : msg::kQNext, mb::vbQuestion);
        case 10:
            return ask(supplied ? qSupplied : msg::kQPrev, mb::vbQuestion);
        default:
            return false;
    }
}

bool frmC010::FncRyPageMove(int16_t mode)
{
    if (m_ProSansyo != 1) {
        m_ZaiRows.assign(1, RyZaiRec{});
        m_RyChgFlg = 0;
        ryori().SeibunSumTbl.fill(0);
        nutrition::basSeibun::SubClearGroupSums();
    }
    uint8_t k = m_CardKubun;
    QString y = m_CardYomi;
    int32_t c = m_CardCd;
    if (m_SelKubun != m_CardKubun) {
        k = m_SelKubun;
        y.clear();
        c = 0;
    } else {
        if (m_ProSansyo == 1) {
            m_SansyoRetFlg = 0;
            if (mode == 8)
                emit PrePage();
            else
                emit NextPage();
            return true;
        }
        if (m_EvtRKensaku) {
            m_EvtRKensaku->ProKenOpt(2);
            if (m_EvtRKensaku->NextCode(mode == 8 ? -1 : 1)) return true;
        }
    }
    if (!m_DbRyori) return false;
    const int32_t found = RyoriCardStore(*m_DbRyori).FncPageCd(mode, k, y, c);
    if (found == 0) return false;
    SubDispRyCard(k, found, 0);
    return true;
}

bool frmC010::FncRyInputCheck()
{
    const auto refuse = [](const QString& text, QWidget* focus) {
        FncMsgBox(text, mb::vbOKOnly);
        focus->setFocus();
        return false;
    };
    if (txtRyNm->text().trimmed().isEmpty()) return refuse(msg::kNoName, txtRyNm);
    if (txtRyYomi->text().trimmed().isEmpty()) return refuse(msg::kNoYomi, txtRyYomi);
    const QString num = txtRyNum->text().trimmed();
    const double value = platform::vb::Val(num);
    const double rounded = roundEven(value);
    if (num.isEmpty() || rounded <= 0) return refuse(msg::kNumMin, txtRyNum);
    if (float(rounded) != float(value)) return refuse(msg::kNumInt, txtRyNum);
    return true;
}

bool frmC010::FncRyNmCheck(int16_t mode)
{
    if (!m_DbRyori) return false;
    const int32_t n =
        RyoriCardStore(*m_DbRyori)
            .FncCountSameName(m_SelKubun, txtRyNm->text(), mode == 1, m_CardCd, m_CardCdSub);
    if (n < 0) {
        FncMsgBox(msg::kDupFailed, mb::vbOKOnly);
        return false;
    }
    if (n == 0) return true;
    return FncMsgBox(msg::kDupAsk, mb::vbYesNo) == mb::vbYes;
}

RyCardData frmC010::cardFromScreen() const
{
    RyCardData d;
    d.RyNm = txtRyNm->text().trimmed();
    d.RyYomi = txtRyYomi->text().trimmed();
    d.RyNmSub = m_CardNmSub;
    d.RyNum = int16_t(roundEven(platform::vb::Val(txtRyNum->text())));
    d.RySpFlg = uint8_t(m_SpFlg);
    d.RyTyoriKubun = uint8_t(cboRyTyoriKubun->currentData().toInt());
    d.RyZaiKubun = uint8_t(cboRyZaiKubun->currentData().toInt());
    d.RyKisetuKubun = uint8_t(cboRyKisetuKubun->currentData().toInt());
    d.RyDispFlg = chkRyDispType->isChecked() ? 1 : 0;
    d.RyPrice = int32_t(roundEven(platform::vb::Val(txtRyPrice->text())));
    d.RyTime = cboTime->currentIndex() < 0 ? 0 : uint8_t(cboTime->currentData().toInt());
    for (int g = 0; g < 2; ++g) {
        d.keyGroupInUse[size_t(g)] = !FrameRyKeyNm[size_t(g)]->isHidden();
        for (int j = 0; j < 8; ++j)
            d.keys[size_t(g)][size_t(j)] = chkRyKey[size_t(g)][size_t(j)]->isChecked() ? 1 : 0;
    }
    d.photo = m_CardPhoto;
    d.houhou = txtRyHouhou->toPlainText();
    d.memo = txtRyMemo->toPlainText();
    d.rows = m_ZaiRows;
    return d;
}

void frmC010::showStoreFailure(const StoreFailure& failure)
{
    if (failure.codesFull) {
        FncMsgBox(msg::kCodesFull, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
        return;
    }
    basMsg::SubDbErrMsg(msg::kCaption, failure.table, failure.operation);
}

bool frmC010::FncRyInsert()
{
    if (!m_DbRyori) return false;
    RyCardData d = cardFromScreen();
    const QString picFolder = ryori().DataRoot + QStringLiteral("Def/Ryodef/") +
                              ryori().RyoriPicFolder + QStringLiteral("/");
    d.photo = RyoriCardStore::FncPhotoValue(m_SelKubun, d.photo, picFolder);
    int32_t newCd = 0;
    StoreFailure failure;
    if (!RyoriCardStore(*m_DbRyori).FncInsert(m_SelKubun, d, todayYmd(), newCd, failure)) {
        showStoreFailure(failure);
        return false;
    }
    m_ZaiRows = d.rows;
    m_CardPhoto = d.photo;
    m_CardKubun = m_SelKubun;
    m_CardCd = newCd;
    m_CardCdSub = 0;
    m_CardYomi = d.RyYomi;
    m_CardNmSub.clear();
    m_RyChgFlg = 0;
    return true;
}

bool frmC010::FncRyUpdate()
{
    if (!m_DbRyori) return false;
    RyCardData d = cardFromScreen();
    const QString picFolder = ryori().DataRoot + QStringLiteral("Def/Ryodef/") +
                              ryori().RyoriPicFolder + QStringLiteral("/");
    d.photo = RyoriCardStore::FncPhotoValue(m_SelKubun, d.photo, picFolder);
    StoreFailure failure;
    if (!RyoriCardStore(*m_DbRyori)
             .FncUpdate(m_CardKubun, m_CardCd, m_CardCdSub, d, todayYmd(), failure)) {
        showStoreFailure(failure);
        return false;
    }
    m_ZaiRows = d.rows;
    m_CardPhoto = d.photo;
    m_CardYomi = platform::text::cutCp932(d.RyYomi, 20);
    return true;
}

bool frmC010::FncKondtUseCheck(QString& where)
{
    where.clear();
    if (!m_DbKondt) return true;
    if (RyoriCardStore::FncKondtUseCount(*m_DbKondt, m_CardKubun, m_CardCd, m_CardCdSub) > 0) {
        where = msg::kKondt;
        return false;
    }
    return true;
}

bool frmC010::FncRyDelete()
{
    if (!m_DbRyori) return false;
    RyoriCardStore store(*m_DbRyori);
    if (m_CardCdSub == 0 && store.FncChildCount(m_CardKubun, m_CardCd) > 0) {
        FncMsgBox(msg::kHasChildren, mb::vbOKOnly);
        return false;
    }
    if (FncMsgBox(msg::kCaption + msg::kDeleteAsk, mb::vbYesNo) != mb::vbYes) return false;
    StoreFailure failure;
    if (!store.FncDelete(m_CardKubun, m_CardCd, m_CardCdSub, failure)) {
        showStoreFailure(failure);
        return false;
    }
    return true;
}

// ---- Sub-windows ----------------------------------------------------------------------------

void frmC010::SubCloseSubForms(uint8_t keepFoodSearch)
{
    if (m_EvtRKensaku) m_EvtRKensaku->FrmUnload();
    if (m_EvtSKensaku && keepFoodSearch != 1) m_EvtSKensaku->FrmUnload();
    if (m_EvtSNumpad) m_EvtSNumpad->SubFrmUnload();
    if (m_EvtSTani) m_EvtSTani->SubFrmUnload();
    for (auto& p : m_EvtComment)
        if (p) p->SubFrmUnload();
    if (m_EvtRPhoto) m_EvtRPhoto->FrmUnload();
    if (m_EvtSetRyNm) {
        int16_t cancel = 1;
        m_EvtSetRyNm->SubFrmUnload(cancel);
    }
    if (m_EvtPrint) m_EvtPrint->SubFrmUnload();
}

void frmC010::recompute() { SubCalcRySeibun(float(platform::vb::Val(txtRyNum->text()))); }

void frmC010::SubCalcRySeibun(float servings)
{
    namespace bs = nutrition::basSeibun;
    ryori().SeibunSumTbl.fill(0);
    bs::SeibunArray totals{};
    bs::ZaiRows rows(1);
    for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
        const RyZaiRec& z = m_ZaiRows[i];
        if (platform::vb::Val(z.RyZaiCd) == 0) continue;
        bs::ZaiRow r;
        r.ZaiKubun = z.RyZaiKubun;
        r.ZaiCd = z.RyZaiCd;
        r.KeijyoCd = z.RyZaiKeijyoCd;
        r.Bunryo = servings != 0 ? z.RyBunryo / servings : 0;
        r.TaniCd = z.RyZaiTaniCd;
        r.Keisu = z.RyKeisu;
        r.KanetuFlg = z.RyKanetuFlg;
        rows.push_back(r);
    }
    if (rows.size() > 1 && m_DbShoku) {
        bs::SubCalcZaiSeibun(*m_DbShoku, rows, totals, ryori().SeibunDispSh);
        for (int i = 1; i <= 46; ++i) ryori().SeibunSumTbl[size_t(i)] += totals[size_t(i)];
    }
    SubDispSeibunChart();
}

void frmC010::SubDispSeibunChart()
{
    namespace bs = nutrition::basSeibun;
    bs::SubCalcJyusokuRitsu(ryori().SeibunSumTbl, ryori().JyusokuRitsuTbl);
    const QSize size = picSeibun->size();
    QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    bs::SubDrawBalanceChart(ryori().JyusokuRitsuTbl, ryori().SeibunDispRy, p,
                            size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
    p.end();
    picSeibun->setPixmap(pixmap);
}

void frmC010::onKijunChosen(int index)
{
    const auto& list = ryori().KijunSetList;
    if (index >= 0 && size_t(index) < list.size() && m_DbKJNKo) {
        const KijunSetEntry& e = list[size_t(index)];
        nutrition::basSeibun::SubGetKojinKijun(*m_DbKJNKo, e.KkIdNo1, e.KkIdNo2, e.KkIdNo3, 0);
    }
    SubDispSeibunChart();
}

void frmC010::SubGetKoKijunData(const std::array<float, 47>& lower,
                                const std::array<float, 47>& upper)
{
    for (int i = 1; i <= 46; ++i) {
        ryori().KijunSeibunLTbl[size_t(i)] = lower[size_t(i)];
        ryori().KijunSeibunUTbl[size_t(i)] = upper[size_t(i)];
    }
    recompute();
}

void frmC010::onRenameCollections()
{
    if (m_EvtSetRyNm) {
        int16_t cancel = 1;
        m_EvtSetRyNm->SubFrmUnload(cancel);
        if (cancel == 1) return;
    }
    auto* w = new frmS001(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_EvtSetRyNm = w;
    connect(w, &RyoriChildWindow::ULoadForm, this, [this] {
        m_EvtSetRyNm = nullptr;
        // The card on screen and the chosen collection stay; only the names change.
        m_LoadFlg = 1;
        const int index = cboRyKubun->currentIndex();
        const uint8_t sel = m_SelKubun;
        SubSetRyKubunList();
        cboRyKubun->setCurrentIndex(index);
        m_SelKubun = sel;
        m_LoadFlg = 0;
    });
    w->show();
}

void frmC010::SubShowRPhoto()
{
    const bool created = !m_EvtRPhoto;
    if (created) {
        auto* dialog = new common::cards::frmPhoto(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_EvtRPhoto = dialog;
        connect(dialog, &common::cards::frmPhoto::PhotoUnload, this,
                [this](bool changed, const QString& photo) {
                    if (!changed) return;
                    m_CardPhoto = photo;
                    imgRyPhoto->clear();
                    if (!photo.isEmpty()) SubDispPhoto(0);
                    markChanged();
                });
        connect(dialog, &common::cards::frmPhoto::ULoadForm, this, [this, dialog] {
            basFrPos::SubSaveFormPos(this, dialog, QStringLiteral("PHOTO"));
        });
    }
    common::cards::frmPhoto* dialog = m_EvtRPhoto;
    if (m_SelKubun > 100) {
        dialog->ProDispMode(0);
        dialog->ProDispTYpe(QStringLiteral("0"));
        dialog->ProPhotoNm(m_CardPhoto);
        dialog->setWindowTitle(QStringLiteral("画像取込"));
    } else {
        dialog->ProDispMode(1);
        dialog->ProDispTYpe(QStringLiteral("1"));
        dialog->ProPhotoNm(m_CardPhoto.isEmpty()
                               ? QString()
                               : ryori().DataRoot + QStringLiteral("Def/Ryodef/") +
                                     ryori().RyoriPicFolder + QStringLiteral("/") + m_CardPhoto);
        dialog->setWindowTitle(QStringLiteral("画像表示"));
    }
    if (created) basFrPos::SubLoadFormPos(this, dialog, QStringLiteral("PHOTO"), 0, 0);
    // Modal to the application without a loop of its own: the card answers when it closes.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void frmC010::SubShowComment(uint8_t kind)
{
    if (!m_DbRyori) return;
    QList<QString> texts;
    QList<int32_t> codes;
    if (!RyoriCardStore(*m_DbRyori).FncLoadComments(kind, texts, codes)) return;
    QPointer<frmP003>& ref = m_EvtComment[kind];
    const bool created = !ref;
    if (created) {
        auto* p = new frmP003(this);
        ref = p;
        p->ProFrmX(30);
        p->ProOpt(kind == 0 ? 1 : 2);
        p->SetCaption(kind == 0 ? QStringLiteral("記号") : QStringLiteral("ｺﾒﾝﾄ"));
        connect(p, &frmP003::ListClick, this,
                [this, kind](const QString& text, int16_t) { onCommentText(kind, text); });
        if (kind == 1)
            connect(p, &frmP003::TextChange, this,
                    [this](const QString& text) { onCommentText(1, text); });
        connect(p, &frmP003::CmdClick, this,
                [this, kind](int16_t command, const QString& text, int16_t number) {
                    onCommentCmd(kind, command, text, number);
                });
        const QString key = kind == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2");
        connect(p, &RyoriChildWindow::ULoadForm, this, [this, p, key] {
            basFrPos::SubSaveFormPos(this, p, key);
            p->deleteLater();
        });
        basFrPos::SubLoadFormPos(this, p, key, 0, 0);
    }
    frmP003* p = ref;
    p->SubSetListData(int16_t(texts.size()), QList<QString>{QString()} + texts,
                      QList<int32_t>{0} + codes);
    if (auto* box = p->findChild<QLineEdit*>(QStringLiteral("txtName"))) {
        const QSignalBlocker quiet(p);
        box->setText(grdRY->TextMatrix(grdRY->Row(), kind == 0 ? 2 : 8));
    }
    p->ShowPicker();
}

void frmC010::onCommentText(uint8_t kind, const QString& text)
{
    const int32_t r = grdRY->Row();
    if (r < 1) return;
    SubZaiRowsExtend(r);
    if (size_t(r) >= m_ZaiRows.size()) return;
    grdRY->setTextMatrix(r, kind == 0 ? 2 : 8, text);
    (kind == 0 ? m_ZaiRows[size_t(r)].RyComment1 : m_ZaiRows[size_t(r)].RyComment2) = text;
    markChanged();
}

void frmC010::onCommentCmd(uint8_t kind, int16_t command, const QString& text, int16_t code)
{
    if (!m_DbRyori) return;
    StoreFailure failure;
    using R = RyoriCardStore::CommentResult;
    switch (RyoriCardStore(*m_DbRyori).FncCommentCmd(kind, command, text, code, failure)) {
        case R::Duplicate:
            FncMsgBox(QStringLiteral("既に同じコメントが存在します。\r\n登録しません。"),
                      mb::vbOKOnly | mb::vbInformation,
                      kind == 0 ? QStringLiteral("ｺﾒﾝﾄ1登録ｴﾗｰ")
                                : (command == 3 ? QStringLiteral("ｺﾒﾝﾄ2上書ｴﾗｰ")
                                                : QStringLiteral("ｺﾒﾝﾄ2登録ｴﾗｰ")));
            return;
        case R::BlankEntry:
            FncMsgBox(QStringLiteral("この行は削除できません。"), mb::vbOKOnly | mb::vbInformation,
                      kind == 0 ? QStringLiteral("ｺﾒﾝﾄ1削除ｴﾗｰ") : QStringLiteral("ｺﾒﾝﾄ2削除ｴﾗｰ"));
            return;
        case R::Failed:
            basMsg::SubDbErrMsg(msg::kCaption, failure.table, failure.operation);
            return;
        case R::Done:
            SubShowComment(kind);
            return;
    }
}

void frmC010::SubShowRKanzan()
{
    if (!m_EvtRKanzan) {
        auto* dialog = new frmC015(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_EvtRKanzan = dialog;
        connect(dialog, &frmC015::KanzanClick, this, [this](float& keisu) {
            for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
                const RyZaiRec& r = m_ZaiRows[i];
                if (r.RyZaiKubun == 0) continue;
                SubDispBunryo(r.RyBunryo * keisu, r.RyZaiTaniCd, r.RyDispType, int32_t(i));
            }
            markChanged();
            recompute();
        });
        connect(dialog, &frmC015::ULoadForm, this, [this] { m_EvtRKanzan = nullptr; });
    }
    // Modal to the application without a loop of its own, so the card goes on when it closes.
    m_EvtRKanzan->setWindowModality(Qt::ApplicationModal);
    m_EvtRKanzan->show();
}

void frmC010::SubCloseMainWhenAlone()
{
    // With no other window of the program left, the main window goes too.
    auto* main = qobject_cast<frmMain*>(ryori().MainForm.data());
    if (!main) return;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && top != this && top->isVisible()) return;
    for (RyoriTabWindow* tab : main->findChildren<RyoriTabWindow*>())
        if (tab != this && tab->isVisible()) return;
    main->SubFrmUnload(1);
}

void frmC010::SubShowHelp() { basApi::SubShowHelpPage(this, QStringLiteral("ryoricard.html")); }

void frmC010::SubShowPrint()
{
    SubCloseSubForms(0);
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    auto* dialog = new frmPr001(ryori().MainForm ? ryori().MainForm.data() : this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    m_EvtPrint = dialog;
    dialog->ProTitleCap(QStringLiteral("表示中の料理カードの内容を印刷します。"));
    dialog->ProPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。"));
    dialog->ProOptVisible(-1);
    dialog->ProKubun(m_CardKubun);
    dialog->ProCd(m_CardCd);
    dialog->ProCdSub(m_CardCdSub);
    connect(dialog, &PrintDialogWindow::GoPrint, this, [this, dialog] {
        const CancelCheck cancel = [dialog] { return dialog->cancelled(); };
        if (dialog->PrintType() == 1)
            basPrRyori::FncPrRyoriCard1(m_CardKubun, m_CardCd, m_CardCdSub, dialog->imgPRNT(),
                                        cancel);
        else
            basPrRyori::FncPrRyoriCard2(m_CardKubun, m_CardCd, m_CardCdSub, dialog->imgPRNT2(),
                                        cancel);
    });
    dialog->show();
    dialog->ProPrMode(1);
}

void frmC010::SubShowRKensaku()
{
    if (!m_EvtRKensaku) {
        auto* w = new frmP001(this);
        m_EvtRKensaku = w;
        w->ProDispChk(0);
        w->ProKenOpt(2);
        w->ProRyoNo(int16_t(cboRyKubun->currentData().toInt()));
        connect(w, &frmP001::RListClick, this,
                [this](uint8_t& k, int32_t& c, int16_t& s) { onRListClick(k, c, s); });
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH2"));
            w->deleteLater();
        });
        const int32_t mainTop = basFrPos::FormTop(window());
        basFrPos::SubLoadFormPos(this, w, QStringLiteral("SEARCH2"), (mainTop + 200) / 2,
                                 basFrPos::FormLeft(window()));
    } else {
        m_EvtRKensaku->ProRyoNo(int16_t(cboRyKubun->currentData().toInt()));
    }
    m_EvtRKensaku->show();
    m_EvtRKensaku->ProDispKekkaA();
}

void frmC010::SubClearRKensakuList()
{
    if (m_EvtRKensaku) m_EvtRKensaku->SubListClearLocal(1);
}

void frmC010::onRListClick(uint8_t kubun, int32_t cd, int16_t sub)
{
    if (!FncRyChgCheck(7)) return;
    SubClearRyCard();
    SubClearCardKey();
    SubDispRyCard(kubun, cd, sub);
    if (m_ProSansyo == 1) m_SansyoRetFlg = 1;
    SubSetCmdMode(1);
}

void frmC010::SubShowSKensaku()
{
    if (!m_EvtSKensaku) {
        auto* w = new frmP001(this);
        m_EvtSKensaku = w;
        w->ProDispChk(1);
        w->ProKenOpt(1);
        connect(w, &frmP001::SListClick, this,
                [this](uint8_t& k, QString& c, int16_t& s) { onSListClick(k, c, s); });
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH1"));
            w->deleteLater();
        });
        basFrPos::SubLoadFormPos(this, w, QStringLiteral("SEARCH1"), 0,
                                 (basFrPos::FormLeft(this) + tw(width()) * kTwipsPerPixel) / 2);
        w->show();
        w->ProDispKekkaA();
        return;
    }
    m_EvtSKensaku->show();
}

void frmC010::SubShowNumpad(int16_t mode)
{
    if (m_EvtSNumpad) {
        m_EvtSNumpad->SubFrmUnload();
        m_EvtSNumpad = nullptr;
    }
    auto* pad = new frmP002(this);
    m_EvtSNumpad = pad;
    pad->ProOpt(mode == 1 ? 2 : 4);
    connect(pad, &frmP002::CmdClick, this,
            [this](int16_t& kind, QString& text, float& value, int16_t& fraction) {
                onNumpadCmd(kind, text, value, fraction);
            });
    connect(pad, &RyoriChildWindow::ULoadForm, this, [this, pad] {
        basFrPos::SubSaveFormPos(this, pad, QStringLiteral("NUM1"));
        pad->deleteLater();
    });
    basFrPos::SubLoadFormPos(this, pad, QStringLiteral("NUM1"), 0, 0);
    pad->show();
    const int32_t r = grdRY->Row();
    if (mode == 1 && size_t(r) < m_ZaiRows.size() && m_ZaiRows[size_t(r)].RyZaiTaniCd == 0)
        SubShowTani();
}

void frmC010::SubShowTani()
{
    if (!m_EvtSTani) {
        auto* p = new frmP003(this);
        m_EvtSTani = p;
        connect(p, &frmP003::ListClick, this,
                [this](const QString& text, int16_t number) { onTaniClick(text, number); });
        connect(p, &RyoriChildWindow::ULoadForm, this, [this, p] {
            basFrPos::SubSaveFormPos(this, p, QStringLiteral("TANI"));
            p->deleteLater();
        });
        basFrPos::SubLoadFormPos(this, p, QStringLiteral("TANI"), 0, 0);
    }
    const int32_t r = grdRY->Row();
    if (!m_DbShoku || size_t(r) >= m_ZaiRows.size()) return;
    const RyZaiRec& z = m_ZaiRows[size_t(r)];
    bas002E::SubSetTaniList(*m_DbShoku, *m_EvtSTani, z.RyZaiKubun, z.RyZaiCd, z.RyZaiKeijyoCd);
}

// ---- The ingredient grid --------------------------------------------------------------------

void frmC010::onGridClick()
{
    const int32_t r = grdRY->Row();
    const int c = grdRY->Col();
    SubCloseSubForms(1);
    if (c != 0 && c != 3) {
        if (size_t(r) >= m_ZaiRows.size()) {
            SubCloseSubForms(0);
            return;
        }
        if (!m_ZaiRows[size_t(r)].holdsFood()) return;
    }
    switch (c) {
        case 1: {
            RyZaiRec& z = m_ZaiRows[size_t(r)];
            z.Ryzaikey = z.Ryzaikey == 0 ? 1 : 0;
            grdRY->setTextMatrix(r, 1, z.Ryzaikey == 1 ? QStringLiteral("*") : QString());
            markChanged();
            break;
        }
        case 2:
            SubShowComment(0);
            break;
        case 8:
            SubShowComment(1);
            break;
        case 3:
            SubShowSKensaku();
            break;
        case 4:
            SubShowNumpad(1);
            break;
        case 5:
            SubShowTani();
            break;
        case 6:
            SubShowNumpad(2);
            break;
        case 7: {
            RyZaiRec& z = m_ZaiRows[size_t(r)];
            z.RyKanetuFlg = z.RyKanetuFlg == 0 ? 1 : 0;
            grdRY->setTextMatrix(r, 7, z.RyKanetuFlg == 1 ? QStringLiteral("○") : QString());
            // The cooked mark is saved, so it marks the card changed.
            markChanged();
            recompute();
            break;
        }
        default:
            break;
    }
}

void frmC010::SubZaiRowClear(int32_t row, bool withComments)
{
    if (size_t(row) >= m_ZaiRows.size()) return;
    RyZaiRec& z = m_ZaiRows[size_t(row)];
    const QString c1 = z.RyComment1, c2 = z.RyComment2;
    z = RyZaiRec{};
    if (!withComments) {
        z.RyComment1 = c1;
        z.RyComment2 = c2;
    }
    for (int c = 1; c <= 8; ++c) {
        if (!withComments && (c == 2 || c == 8)) continue;
        grdRY->setTextMatrix(row, c, QString());
    }
}

void frmC010::onSListClick(uint8_t kubun, const QString& code, int16_t keijyo)
{
    const int32_t r = grdRY->Row();
    if (size_t(r) < m_ZaiRows.size()) {
        if (m_ZaiRows[size_t(r)].holdsFood()) {
            if (FncMsgBox(grdRY->TextMatrix(r, 3).trimmed() + msg::kReplaceFood, mb::vbYesNo,
                          msg::kCaption) != mb::vbYes)
                return;
        }
        SubZaiRowClear(r, false);
    }
    grdRY->ShowCell(r, 3);
    if (kubun == 0) return;
    SubSetShokuhin(kubun, code, keijyo, r);
    if (m_EvtSKensaku) m_EvtSKensaku->hide();
    if (size_t(r) < m_ZaiRows.size() && m_ZaiRows[size_t(r)].RyBunryo == 0) SubShowNumpad(1);
    if (int(m_ZaiRows.size()) >= grdRY->Rows()) SubGridRows(grdRY->Rows() + 5, 0);
    markChanged();
    recompute();
}

void frmC010::onNumpadCmd(int16_t kind, const QString& text, float value, int16_t fraction)
{
    const int32_t r = grdRY->Row();
    if (grdRY->TextMatrix(r, 3).isEmpty() || size_t(r) >= m_ZaiRows.size()) return;
    RyZaiRec& z = m_ZaiRows[size_t(r)];
    const int c = grdRY->Col();
    if (c == 4) {
        if (value > 9999) {
            FncMsgBox(msg::kMax9999, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
            return;
        }
        grdRY->setTextMatrix(r, 4, text);
        z.RyBunryo = value;
        int16_t dispType = fraction;
        if (dispType != 0) {
            const QString lowest = nutrition::basSeibun::FncFractionText(value, 10, 1);
            if (lowest != text) {
                const auto denominator = [](const QString& t) {
                    const int slash = t.indexOf(u'/');
                    return roundEven(platform::vb::Val(slash < 0 ? t : t.mid(slash + 1)));
                };
                const double typed = denominator(text), low = denominator(lowest);
                if (typed > 0 && low > 0) dispType = int16_t(roundEven(typed / low));
            }
        }
        z.RyDispType = dispType;
        if (z.RyZaiTaniCd == 10 || z.RyZaiTaniCd == 20) {
            z.RyZaiTaniCd = 0;
            grdRY->setTextMatrix(r, 5, QString());
        }
        if (z.RyZaiTaniCd == 0) {
            grdRY->Select(r, 4);
            SubShowTani();
        }
    } else if (c == 6) {
        if (value > 100) {
            FncMsgBox(msg::kMaxKeisu, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
            return;
        }
        if (kind == 1) {
            const float v = text.isEmpty() ? 100.0f : value;
            z.RyKeisu = int16_t(roundEven(v));
            grdRY->setTextMatrix(r, 6,
                                 v != 100 ? platform::vb::Str(v).trimmed() + u'%' : QString());
        } else if (kind == 2) {
            if (value != 0) {
                grdRY->setTextMatrix(
                    r, 6, QStringLiteral("* ") + platform::vb::Str(value).trimmed() + u'%');
                z.RyKeisu = int16_t(-roundEven(value));
            } else if (!grdRY->TextMatrix(r, 6).isEmpty()) {
                grdRY->setTextMatrix(r, 6, QString());
                z.RyKeisu = 100;
            } else {
                grdRY->setTextMatrix(r, 6, QStringLiteral("*"));
                z.RyKeisu = 999;
            }
        }
    }
    if (m_EvtSNumpad) m_EvtSNumpad->hide();
    markChanged();
    recompute();
}

void frmC010::onTaniClick(const QString& name, int16_t code)
{
    const int32_t r = grdRY->Row();
    if (grdRY->TextMatrix(r, 3).isEmpty() || size_t(r) >= m_ZaiRows.size()) return;
    grdRY->setTextMatrix(r, 5, name);
    const bool noQuantity = code == 10 || code == 20;
    if (noQuantity) {
        grdRY->setTextMatrix(r, 4, QString());
        m_ZaiRows[size_t(r)].RyBunryo = 0;
        m_ZaiRows[size_t(r)].RyDispType = 0;
    }
    m_ZaiRows[size_t(r)].RyZaiTaniCd = code;
    if (m_EvtSTani) m_EvtSTani->hide();
    markChanged();
    recompute();
    if (!noQuantity) {
        if (m_ZaiRows[size_t(r)].RyBunryo == 0) {
            grdRY->Select(r, 4);
            if (!m_EvtSNumpad) {
                SubShowNumpad(1);
                return;
            }
            m_EvtSNumpad->SubRequestInput();
        } else if (m_EvtSNumpad && !m_EvtSNumpad->display().isEmpty()) {
            grdRY->Select(r, 4);
            m_EvtSNumpad->SubRequestInput();
        }
    } else if (m_EvtSNumpad) {
        m_EvtSNumpad->hide();
    }
    if (r >= grdRY->Rows() - 1) SubGridRows(grdRY->Rows() + 5, 0);
    grdRY->Select(r + 1, 3);
    if (r + 1 > grdRY->BottomRow()) grdRY->setTopRow(r);
    SubShowSKensaku();
}

void frmC010::SubRowInsert(int32_t row)
{
    if (row < 1) return;
    SubZaiRowsExtend(row);
    m_ZaiRows.insert(m_ZaiRows.begin() + row, RyZaiRec{});
    grdRY->AddItem(QString(), row);
    SubGridRows(grdRY->Rows() - 1, 1);
}

void frmC010::SubRowDelete(int32_t row)
{
    if (row < 1 || row >= grdRY->Rows()) return;
    if (size_t(row) < m_ZaiRows.size()) m_ZaiRows.erase(m_ZaiRows.begin() + row);
    grdRY->RemoveItem(row);
    SubGridRows(grdRY->Rows() - 1, 1);
}

void frmC010::SubRowEdit(int16_t operation)
{
    const int32_t top = std::min(grdRY->Row(), grdRY->RowSel());
    const int32_t bottom = std::max(grdRY->Row(), grdRY->RowSel());
    if (top < 1) return;
    switch (operation) {
        case 0: {
            m_ZaiCopyRows.assign(1, RyZaiRec{});
            QStringList lines;
            for (int32_t r = top; r <= bottom; ++r) {
                m_ZaiCopyRows.push_back(size_t(r) < m_ZaiRows.size() ? m_ZaiRows[size_t(r)]
                                                                     : RyZaiRec{});
                QStringList cells;
                for (int c = 1; c <= 8; ++c) cells << grdRY->TextMatrix(r, c);
                lines << cells.join(u'\t');
            }
            // The cells' texts go with the records: a pasted row shows what was copied.
            m_ZaiCopyText = lines.join(u'\r');
            break;
        }
        case 1:
            for (size_t i = 1; i < m_ZaiCopyRows.size(); ++i) {
                const int32_t r = top + int32_t(i) - 1;
                SubGridRows(r, 0);
                SubZaiRowsExtend(r);
                const RyZaiRec& s = m_ZaiCopyRows[i];
                m_ZaiRows[size_t(r)] = RyZaiRec{};
                SubSetShokuhin(s.RyZaiKubun, s.RyZaiCd, s.RyZaiKeijyoCd, r);
                m_ZaiRows[size_t(r)] = s;
                SubDispBunryo(s.RyBunryo, s.RyZaiTaniCd, s.RyDispType, r);
                SubDispKeisu(s.RyKeisu, r);
                grdRY->setTextMatrix(r, 1, s.Ryzaikey == 1 ? QStringLiteral("*") : QString());
                grdRY->setTextMatrix(r, 2, s.RyComment1);
                grdRY->setTextMatrix(r, 7, s.RyKanetuFlg == 1 ? QStringLiteral("○") : QString());
                grdRY->setTextMatrix(r, 8, s.RyComment2);
            }
            if (m_ZaiCopyRows.size() > 1) {
                const QStringList lines = m_ZaiCopyText.split(u'\r');
                for (int i = 0; i < lines.size(); ++i) {
                    const QStringList cells = lines[i].split(u'\t');
                    for (int c = 1; c <= 8 && c - 1 < cells.size(); ++c)
                        grdRY->setTextMatrix(top + i, c, cells[c - 1]);
                }
                markChanged();
            }
            recompute();
            break;
        case 2:
            for (int32_t r = top; r <= bottom; ++r) SubRowInsert(top);
            markChanged();
            break;
        case 3:
            for (int32_t r = top; r <= bottom; ++r) SubRowDelete(top);
            // One empty row comes back at the end, whatever the size of the block.
            grdRY->AddItem(QString(), grdRY->Rows());
            SubGridRows(grdRY->Rows() - 1, 1);
            markChanged();
            recompute();
            break;
        default:
            break;
    }
}

// ---- Closing --------------------------------------------------------------------------------

void frmC010::SubNaiyouRyCd(uint8_t kubun, int32_t cd, int16_t sub)
{
    ensureLoaded();
    SubClearRyCard();
    SubClearCardKey();
    SubDispRyCard(kubun, cd, sub);
    SubSetCmdMode(kubun == 0 ? 0 : 1);
}

void frmC010::ProDispRyNum(float num)
{
    if (num != 0) txtRyNum->setText(platform::vb::Str(num).trimmed());
}

void frmC010::ProKeisu(float keisu)
{
    show();
    for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
        const RyZaiRec& r = m_ZaiRows[i];
        if (r.RyZaiKubun == 0) continue;
        const auto scaled = float(common::basSuji::FncRound(double(r.RyBunryo) * keisu, 3, 3));
        SubDispBunryo(scaled, r.RyZaiTaniCd, r.RyDispType, int32_t(i));
    }
}

void frmC010::FrmUnload(int16_t& cancel)
{
    if (!FncRyChgCheck(7)) {
        cancel = 1;
        return;
    }
    m_RyChgFlg = 0;
    cancel = 0;
    close();
}

void frmC010::closeEvent(QCloseEvent* event)
{
    if (m_loaded && !FncRyChgCheck(7)) {
        event->ignore();
        return;
    }
    if (m_ProSansyo == 1 && m_SansyoRetFlg == 1) {
        int16_t cmd = 7;
        uint8_t k = m_SelKubun;
        int32_t c = m_CardCd;
        int16_t s = m_CardCdSub;
        QString nm = txtRyNm->text().trimmed();
        emit SubRetRYData(cmd, k, c, s, nm);
    }
    for (auto* db : {&m_DbRyori, &m_DbShoku, &m_DbKondt, &m_DbKJNKo}) {
        if (*db) (*db)->DbClose();
        db->reset();
    }
    SubCloseSubForms(0);
    RyoriTabWindow::closeEvent(event);
}

}  // namespace recipebook::cards
