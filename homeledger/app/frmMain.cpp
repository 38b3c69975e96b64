/*
 * Runs the main frame: a tab column on the left and a document area that hosts the tab windows. A
 * tab click goes through TabClick(), which has FrmUnLoad() close the open window, lets
 * BtnMenuClick() create and show the next one, and then redraws the column. The windows are kept
 * in m_windows and m_subWindows under their tab code, and a window's ULoadForm signal releases its
 * place. The first BtnMenuClick() also loads the frame's position; only after that does closing
 * store settings, run the end sequence and raise ULoadForm.
 */
#include "homeledger/app/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/TabColumnPictures.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/KakeiTabPictures.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/frmEmptyTab.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
struct TabInfo
{
    const char* form;
    const char* caption;
};
// The position in this table is the tab code that indexes m_windows, m_subWindows and the icons.
// Codes 3 and 6 are also tested by number further down, so reordering the rows means changing
// those tests and the unload order too.
const std::array<TabInfo, 7> kTabs{{{"frmSuitouG", "出納帳"},
                                    {"frmSuitouK", "口座・通帳"},
                                    {"frmKyuyo", "給与明細票"},
                                    {"frmSyukei", "予算集計表"},
                                    {"frmKankyo", "環境家計簿"},
                                    {"frmSisanList", "資産表"},
                                    {"frmKankyoSyukei", "環境の集計"}}};

// Converts twips to whole pixels, dropping the fraction. At 15 twips per pixel, 1440 twips give 96
// pixels; 15 is also the fallback when no positive scale is reported, which avoids a division by
// zero.
int twipsToPx(int32_t twips, bool x)
{
    const double tpp =
        x ? common::basFrmDisp::TwipsPerPixelX() : common::basFrmDisp::TwipsPerPixelY();
    return int(twips / (tpp > 0 ? tpp : 15));
}
// The standard width is the frame's, as on the screen: the window's own width leaves the
// borders out, so that the frame fits the smallest screen (800 pixels).
int32_t standardWidth()
{
    return common::basFrmDisp::StdWinWidth - common::basFrmDisp::Metrics().frameWidth;
}
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(msg::kAppTitle);
    // The object survives its own close, so endSequenceRan() can still be read afterwards and a
    // later BtnMenuClick() can load the frame again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new common::PictureBox(central);
    column->setBackColor(QColor(0xA8, 0xF2, 0xC6));
    Picture1 = column;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedWidth(twipsToPx(1440, true));
    Picture1->installEventFilter(this);
    buildTabColumn();
    row->addWidget(Picture1);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setBackground(QColor(0xFC, 0xEB, 0xA5));
    row->addWidget(m_mdi, 1);
    setCentralWidget(central);
    auto* menu = menuBar()->addMenu(QStringLiteral("   "));
    menu->setObjectName(QStringLiteral("mnuDummy"));

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(1000);
    // One start gives one jump. Starting the timer again while it runs restarts the second, so
    // several requests in a row end in a single SubGoYosan().
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, &frmMain::SubGoYosan);
    showTabState();
}

frmMain::~frmMain() = default;

KakeiTabWindow* frmMain::tabWindow(int16_t code) const
{
    // Null means either a code outside 0-6 or a tab without a window; the QPointer also turns null
    // by itself when the window is destroyed.
    return code >= 0 && code < 7 ? m_windows[size_t(code)].data() : nullptr;
}

void frmMain::loadFrame()
{
    // Runs once per open period. closeEvent() clears m_loaded, so opening a tab after a close
    // passes here again, and resetting m_unloaded makes the next close run in full.
    if (m_loaded) return;
    m_loaded = true;
    m_unloaded = false;
    common::basFrmDisp::SubSetWindowSizes();
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("Kakeibo"), 1400, 0,
                                          common::basFrmDisp::StdWinHeight, standardWidth(),
                                          kakei().SuitouIniPath);
    showTabState();
    // The panel's "warm" skin gives the title its own picture; any other skin keeps the title.
    common::basLoadPic::SubLoadSkinBack(imgTopic);
}

void frmMain::buildTabColumn()
{
    const double tx = common::basFrmDisp::TwipsPerPixelX();
    const double ty = common::basFrmDisp::TwipsPerPixelY();
    const auto picture = [](const QImage& image) {
        return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    };
    const common::TabColumnPictures::Title title =
        common::TabColumnPictures::FncMakeTitle(Picture1);
    imgTopic = title.imgTopic;
    imgToolLeft = title.imgToolLeft;
    imgTopicSub = title.imgTopicSub;
    imgTopic->setPixmap(picture(KakeiTabPictures::FncTopicImage(tx, ty)));
    imgTopic->setAccessibleName(msg::kAppTitle);
    imgTopic->setToolTip(msg::kAppTitle);
    // The column's background below the tabs: the skin's filler and its bottom piece.
    imgMainTab2 = common::TabColumnPictures::FncMakeBasePieces(Picture1, 6660, 8160);
    for (int i = 0; i < 6; ++i) {
        auto* strip = new QLabel(Picture1);
        strip->setObjectName(QStringLiteral("imgMainTab1_%1").arg(i));
        // All six strips share this rectangle. showTabState() shows the one whose index equals
        // m_tab, so none is visible while code 6 is current.
        strip->setGeometry(0, twipsToPx(960, false), twipsToPx(1440, true), twipsToPx(5715, false));
        strip->setPixmap(picture(KakeiTabPictures::FncColumnImage(i, tx, ty)));
        strip->setAccessibleName(QString::fromUtf8(kTabs[size_t(i)].caption));
        strip->hide();
        strip->installEventFilter(this);
        imgMainTab1[size_t(i)] = strip;
    }
    // Six icons stand on the strip; the environmental totals (code 6) have a hidden one, which
    // opens their window as the other tabs open theirs.
    for (int i = 0; i < 7; ++i) {
        const QString caption = QString::fromUtf8(kTabs[size_t(i)].caption);
        // The icons are created after the strips and are therefore stacked above them, which keeps
        // them clickable over the visible strip.
        auto* icon = new QToolButton(Picture1);
        icon->setObjectName(QStringLiteral("ImgMainTabIcon_%1").arg(i));
        icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
        icon->setAutoRaise(true);
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setToolTip(caption);
        icon->setAccessibleName(caption);
        if (i < 6) {
            const QPixmap face = picture(KakeiTabPictures::FncTabIconImage(i, caption, tx, ty));
            icon->setIcon(QIcon(face));
            icon->setIconSize(face.size());
            icon->setGeometry(twipsToPx(360, true),
                              twipsToPx(common::TabColumnPictures::kIconTops[size_t(i)], false),
                              twipsToPx(840, true), twipsToPx(750, false));
            icon->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
        } else {
            icon->hide();
        }
        connect(icon, &QToolButton::clicked, this, [this, i] { TabClick(int16_t(i)); });
        ImgMainTabIcon[size_t(i)] = icon;
    }
}

void frmMain::showTabState()
{
    for (int i = 0; i < 6; ++i) {
        const bool on = i == m_tab;
        imgMainTab1[size_t(i)]->setVisible(on);
        QToolButton* icon = ImgMainTabIcon[size_t(i)];
        icon->move(twipsToPx(int32_t(common::basFrmDisp::FncTabIconLeft(on ? 1 : 0)), true),
                   icon->y());
        if (on) icon->raise();
    }
}

void frmMain::BtnMenuClick(int16_t index)
{
    // The index goes straight into three seven-entry arrays below, so anything outside 0-6 must be
    // turned away before the frame is loaded.
    if (index < 0 || index > 6) return;
    loadFrame();
    // An existing window is only shown again; a new one is created when the place is empty,
    // whether it was never opened, was released by FrmUnLoad() or was destroyed.
    if (!m_windows[size_t(index)]) {
        KakeiTabWindow* w = common::WindowRegistry::CreateAs<KakeiTabWindow>(
            QString::fromUtf8(kTabs[size_t(index)].form));
        if (!w) {
            w = new frmEmptyTab(QString::fromUtf8(kTabs[size_t(index)].form),
                                QString::fromUtf8(kTabs[size_t(index)].caption));
        }
        if (w->windowTitle().isEmpty())
            w->setWindowTitle(QString::fromUtf8(kTabs[size_t(index)].caption));
        m_windows[size_t(index)] = w;
        TabForms().Add(w);
        // The environmental totals are a window of their own beside the frame, not a page of
        // its document area.
        if (index == 6) {
            // Parenting to the frame ties the window's lifetime to it, while the Window flag keeps
            // it top-level. No sub-window is stored for code 6, which is why m_subWindows is
            // tested before each use.
            w->setParent(this, Qt::Window);
            w->setAttribute(Qt::WA_DeleteOnClose);
        } else {
            auto* sub = m_mdi->addSubWindow(w, Qt::FramelessWindowHint);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            m_subWindows[size_t(index)] = sub;
        }
        if (index != 3) {
            connect(w, &KakeiTabWindow::ULoadForm, this,
                    [this, index] { onTabWindowUnloaded(index); });
        } else {
            // For code 3 the entries are not reset by hand: deletion of the sub-window is only
            // scheduled, and the QPointers turn null when the objects are really gone.
            connect(w, &KakeiTabWindow::ULoadForm, this, [this, index] {
                if (m_subWindows[size_t(index)]) m_subWindows[size_t(index)]->deleteLater();
            });
        }
    }
    if (!isVisible()) show();
    if (m_subWindows[size_t(index)]) m_subWindows[size_t(index)]->showMaximized();
    m_windows[size_t(index)]->show();
    // Every page of the frame names itself in the caption, also those that do not set it as
    // they load; the environmental totals stand beside the frame with a caption of their own.
    if (index != 6) SubShowTabCaption(QString::fromUtf8(kTabs[size_t(index)].caption));
}

void frmMain::onTabWindowUnloaded(int16_t code)
{
    // The place is emptied at once so that the tab counts as closed and can be created anew. The
    // sub-window is deleted later because this runs inside a signal from the window it contains,
    // which must still return from its own code.
    m_windows[size_t(code)] = nullptr;
    if (m_subWindows[size_t(code)]) m_subWindows[size_t(code)]->deleteLater();
    m_subWindows[size_t(code)] = nullptr;
}

void frmMain::TabClick(int16_t index)
{
    // m_tab starts at 0, so a click on the first tab does nothing at the start; its window has to
    // be opened through BtnMenuClick(0), which makes no such test.
    if (index == m_tab) return;
    // This must start at 0, because FrmUnLoad() leaves the value alone when no tab window is open.
    int16_t cancel = 0;
    FrmUnLoad(cancel);
    if (cancel == 1) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BtnMenuClick(index);
    QApplication::restoreOverrideCursor();
    // With the cancel flag of TabForms() at -1 after the opening, m_tab and the column keep
    // showing the previous tab. m_tab is changed only past this point, so a refused close leaves
    // it alone as well.
    if (TabForms().cancelflag() == -1) return;
    m_tab = index;
    showTabState();
}

void frmMain::FrmUnLoad(int16_t& pCancel)
{
    // While a modal box is up the close is refused without asking any window, which also blocks
    // tab switches and the closing of the frame.
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    // Windows are looked for in this order and only the first open one is asked, since the loop
    // returns after it. With codes 2 and 6 both open, one call asks code 2 and does not reach code
    // 6.
    static const std::array<int16_t, 7> order{0, 1, 2, 3, 4, 6, 5};
    for (int16_t code : order) {
        KakeiTabWindow* w = m_windows[size_t(code)];
        if (!w) continue;
        int16_t cancel = 0;
        w->FrmUnLoad(cancel);
        if (cancel == 1) {
            pCancel = 1;
        } else {
            pCancel = 0;
            // Once the window has agreed, its entry is dropped here without waiting for its
            // signal, so BtnMenuClick() will not show a window that is going away.
            m_windows[size_t(code)] = nullptr;
        }
        return;
    }
}

void frmMain::SubGoYosan()
{
    // Stopping the timer drops a pending jump when this is called directly. The flag is set before
    // the click so that the window opened for code 3 can already find it.
    m_timer1.stop();
    kakei().YosanDispFlg = 1;
    TabClick(3);
}

void frmMain::SubSetForegroundWindow()
{
    raise();
    activateWindow();
}

void frmMain::SubShowTabCaption(const QString& caption)
{
    setWindowTitle(QStringLiteral("家計簿 Version%1.%2.%3（%4）")
                       .arg(KAKEI_VERSION_MAJOR)
                       .arg(KAKEI_VERSION_MINOR)
                       .arg(KAKEI_VERSION_PATCH)
                       .arg(caption));
}

QString frmMain::SubMakeKoumokuList(int16_t kind)
{
    QStringList titles;
    if (kind == 1) {
        titles = {"日付",   "費目", "収入", "支出",     "ｸﾚｼﾞｯﾄ･口座",
                  "購入量", "単位", "備考", "容器包装", "容器数"};
    } else {
        titles = {"日付",   "費目", "収入", "支出",     "口座",  "残高",
                  "購入量", "単位", "備考", "容器包装", "容器数"};
    }
    QStringList fields;
    for (const QString& t : titles) {
        // Each title yields two fields, its grid column and a shown flag. A column at 3 with a
        // width above zero gives "3","1"; zero width gives "0" as the flag, and a title without a
        // definition gives "0","0". The date of kind 1 is flagged "0" whatever its width.
        const KoumokuType* d = basNarab::FncColumnDef(kind, t);
        fields << QString::number(d ? d->GridCol : 0);
        fields << ((kind == 1 && t == QStringLiteral("日付")) || !d || d->Width == 0 ? "0" : "1");
    }
    QString text;
    basMain::SubJoinCommand(fields, text, int16_t(titles.size()));
    return text;
}

void frmMain::writeSettings()
{
    using common::basApi::SubWriteIni;
    // Without a ledger folder or its settings path there is nowhere to store the values, so
    // nothing is written.
    if (kakei().KakeiFolder.isEmpty() || kakei().SuitouIniPath.isEmpty()) return;
    SubWriteIni("年度", "年度", QString::number(kakei().KakeiDataYear()), NendoIniPath());
    SubWriteIni("ｵﾌﾟｼｮﾝ", "電卓", QString::number(kakei().DentakuOpt), kakei().SuitouIniPath);
    common::basUniChgAnsi::SubSaveFormPos(this, "Kakeibo", kakei().SuitouIniPath);
    if (const QScreen* screen = this->screen()) {
        const QSize s = screen->size();
        SubWriteIni("Win", "ScreenWidth",
                    QString::number(qRound(s.width() * common::basFrmDisp::TwipsPerPixelX())),
                    kakei().KakeiIniPath);
        SubWriteIni("Win", "ScreenHeight",
                    QString::number(qRound(s.height() * common::basFrmDisp::TwipsPerPixelY())),
                    kakei().KakeiIniPath);
    }
    SubWriteIni("現金出納", "項目表示", SubMakeKoumokuList(1), kakei().SuitouIniPath);
    SubWriteIni("口座出納", "項目表示", SubMakeKoumokuList(2), kakei().SuitouIniPath);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A frame that was never loaded, or has already been through its end, closes without storing
    // or asking anything.
    if (m_unloaded || !m_loaded) {
        event->accept();
        return;
    }
    // The settings are written before the tab window is asked, so they are stored even when it
    // then refuses and the frame stays open.
    writeSettings();
    int16_t cancel = 0;
    FrmUnLoad(cancel);
    if (cancel == 1) {
        event->ignore();
        return;
    }
    event->accept();
    // Both flags change before the end sequence runs, so a further close arriving during it is
    // accepted by the test at the top and does not start a second one. The result is kept before
    // the signal, so a listener can already read endSequenceRan().
    m_unloaded = true;
    m_loaded = false;
    m_endRan = SubMainEnd(this);
    emit ULoadForm();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::Resize) {
        // The base is drawn from below the title piece and the strip, so the start is the sum of
        // their two heights. It depends on the column's size and is redone at each resize.
        const auto top = int16_t(common::basFrmDisp::ControlHeight(imgTopicSub) +
                                 common::basFrmDisp::ControlHeight(imgMainTab1[0]));
        common::basFrmDisp::SubDrawMainTabBase(Picture1, top, imgMainTab2[0], imgMainTab2[1]);
        Picture1->update();
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int16_t i = 0; i < 6; ++i) {
            if (watched == imgMainTab1[size_t(i)]) {
                TabClick(i);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A minimized frame is meant to be small, and before loading the standard size does not apply
    // yet.
    if (isMinimized() || !m_loaded) return;
    const int minW = twipsToPx(standardWidth(), true);
    const int minH = twipsToPx(common::basFrmDisp::StdWinHeight, false);
    if (minW > 0 && minH > 0 && (width() < minW || height() < minH)) {
        // Each side is raised on its own: with a minimum of 780 by 560, a size of 700 by 900
        // becomes 780 by 900. The call triggers another resize event, which ends the matter
        // because both sides then pass the test.
        resize(std::max(width(), minW), std::max(height(), minH));
    }
}

}  // namespace homeledger
