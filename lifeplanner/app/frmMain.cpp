#include "lifeplanner/app/frmMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "common/db/basAutoBack.h"
#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/LifeSheet.h"
#include "lifeplanner/data/LifeMessages.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/StickerPictures.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {
namespace {

const char* const kSheetNames[] = {"frmPlan", "frmMoney"};
const char* const kTabTexts[] = {"ライフ\nプラン", "マネー\nプラン"};

// The tab pictures are drawn here: a raised tab for the selected sheet, a flat one for the
// other.
QPixmap tabPicture(int index, bool selected, const QSize& size)
{
    QPixmap pix(size);
    pix.fill(QColor(0xe8, 0xe4, 0xd8));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = selected ? QColor(0xff, 0xfa, 0xe8) : QColor(0xd8, 0xd0, 0xc0);
    p.setBrush(face);
    p.setPen(QColor(0x90, 0x80, 0x60));
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 8, 8);
    p.setPen(selected ? QColor(0x60, 0x30, 0x10) : QColor(0x70, 0x70, 0x70));
    p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter,
               QString::fromUtf8(kTabTexts[index]));
    return pix;
}

QPixmap topicPicture(const QSize& size)
{
    QPixmap pix(size);
    pix.fill(QColor(0x6a, 0x8e, 0x5a));
    QPainter p(&pix);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter, msg::kAppName);
    return pix;
}

int px(double twips) { return int(twips / common::ui::twipsPerPixel() + 0.5); }

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(msg::kCaptionPlan);
    menuBar()->addMenu(QString())->setObjectName(QStringLiteral("mnuDmy"));
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_column = new QWidget(central);
    m_column->setObjectName(QStringLiteral("Picture1"));
    m_column->setFixedWidth(px(1440));
    m_column->setAutoFillBackground(true);
    m_topic = new QLabel(m_column);
    m_topic->setObjectName(QStringLiteral("imgTopic"));
    m_topic->setGeometry(0, 0, px(1440), px(960));
    for (int i = 0; i < 2; ++i) {
        m_tabs[i] = new QLabel(m_column);
        m_tabs[i]->setObjectName(QStringLiteral("imgMainTab1_%1").arg(i));
        m_tabs[i]->setGeometry(0, px(960) + i * px(960), px(1440), px(960));
        m_tabs[i]->installEventFilter(this);
        m_tabs[i]->setCursor(Qt::PointingHandCursor);
        m_tabIcons[i] = m_tabs[i];
    }
    layout->addWidget(m_column);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);
    // The pictures are drawn by Load, just before the window is first shown: a window that is
    // never shown (a start refused by another running instance) draws none.
}

frmMain::~frmMain() = default;

void frmMain::showTab(int index, bool selected)
{
    m_tabs[index]->setPixmap(tabPicture(index, selected, m_tabs[index]->size()));
    m_tabs[index]->setProperty("selected", selected);
}

LifeSheet* frmMain::openSheet() const
{
    if (m_evtMoney) return m_evtMoney;
    return m_evtPlan;
}

void frmMain::Load()
{
    LifeState& s = life();
    // A data root without "Life.mdb" gets the template; one that cannot be opened is said,
    // since every query of the sheets would fail.
    const bool present = LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder());
    // The sticker palette opens with the first sheet; its pictures are read meanwhile.
    StickerPictures::preload(s.LifeFolder() + LifeTemplates::kLifebmp);
    s.Db = std::make_unique<common::clsDBIO>();
    if (!present || !s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")))
        common::basModalShow::FncMsgBox(msg::kDbOpenFailed, common::basModalShow::vbExclamation,
                                        msg::kAppName);
    // Below the suite's standard main-window size the sheets' grids and tools would not fit.
    // That size is the outer one; the window's own size leaves out frame, caption and menu.
    {
        namespace disp = common::basFrmDisp;
        disp::SubSetWindowSizes();
        const disp::ScreenMetrics m = disp::Metrics();
        setMinimumSize(
            platform::ui::twipsToPixelsX(disp::StdWinWidth - m.frameWidth),
            platform::ui::twipsToPixelsY(disp::StdWinHeight - m.frameHeight - m.captionMenuHeight));
    }
    // The default size is the window's own, without its frame: 792 px wide, so that with the
    // window manager's frame it stands within an 800 px screen as the suite's other main
    // windows do.
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("main"), 1400, 0, 7220, 11880,
                                          s.LifeIni());
    m_tab = 0;
    if (m_topic->pixmap().isNull()) m_topic->setPixmap(topicPicture(m_topic->size()));
    showTab(0, true);
    showTab(1, false);
    show();
    m_loaded = true;
    s.SelListIndex = -1;
    s.SelKojinNm.clear();
    s.SelKojinCd = int32_t(platform::vb::Val(
        common::basApi::FncGetIniStr(QStringLiteral("seldata"), QStringLiteral("KojinCd"),
                                     QStringLiteral("0"), 10, s.LifeIni())));
    openSheetOf(0);
    setWindowTitle(msg::kCaptionPlan);
}

bool frmMain::openSheetOf(int index)
{
    QPointer<LifeSheet>& slot = index == 0 ? m_evtPlan : m_evtMoney;
    if (!slot) {
        auto* sheet =
            common::WindowRegistry::CreateAs<LifeSheet>(QString::fromLatin1(kSheetNames[index]));
        if (!sheet) return false;
        slot = sheet;
        connect(sheet, &LifeSheet::ULoadForm, this,
                [this, index] { (index == 0 ? m_evtPlan : m_evtMoney) = nullptr; });
        QMdiSubWindow* sub = m_mdi->addSubWindow(sheet, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (QWidget* sub = slot->parentWidget()) {
        // Given the maximised size before it is first shown, the sheet lays out its grids and
        // draws its background once, at the size it keeps, instead of again for the maximising.
        if (!sub->isVisible()) sub->resize(m_mdi->viewport()->size());
        sub->showMaximized();
    }
    slot->show();
    return true;
}

void frmMain::FrmUnLoad(int16_t& cancel)
{
    cancel = 0;
    QPointer<LifeSheet>& slot = m_evtMoney ? m_evtMoney : m_evtPlan;
    if (!slot) return;
    LifeSheet* sheet = slot;
    int16_t refused = 0;
    sheet->FrmUnLoad(refused);
    if (refused == 1) {
        cancel = 1;
        return;
    }
    slot = nullptr;
    if (QWidget* sub = sheet->parentWidget(); sub && sub != m_mdi) sub->close();
}

void frmMain::SubTabChange(int index)
{
    if (index == 1) {
        int16_t cancel = 0;
        FrmUnLoad(cancel);
        if (cancel == 1) return;
    }
    openSheetOf(index);
    setWindowTitle(index == 0 ? msg::kCaptionPlan : msg::kCaptionMoney);
}

void frmMain::tabClick(int index)
{
    if (index == m_tab) return;
    int16_t cancel = 0;
    FrmUnLoad(cancel);
    if (cancel == 1) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SubTabChange(index);
    QGuiApplication::restoreOverrideCursor();
    showTab(m_tab, false);
    m_tab = int16_t(index);
    showTab(m_tab, true);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i) {
            if (watched == m_tabs[i]) {
                tabClick(i);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!m_loaded) {
        event->accept();
        return;
    }
    LifeState& s = life();
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("main"), s.LifeIni());
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    int16_t cancel = 0;
    FrmUnLoad(cancel);
    if (cancel == 1) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

void frmMain::Unload()
{
    LifeState& s = life();
    m_loaded = false;
    if (s.Db) {
        s.Db->DbClose();
        s.Db.reset();
    }
    common::basApi::SubWriteIni(QStringLiteral("seldata"), QStringLiteral("KojinCd"),
                                QString::number(s.SelKojinCd), s.LifeIni());
    if (common::basAutoBack::FncPreBackup(s.DataRoot, s.LifePath, QString(), 0))
        common::basRegist::SubSetOperateFlg(s.DataRoot, QStringLiteral("Life"), 0);
    emit ULoadForm();
}

}  // namespace lifeplanner
