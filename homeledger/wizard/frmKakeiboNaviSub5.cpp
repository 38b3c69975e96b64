/*
 * Shows four buttons that each open one settings editor, and holds the ledger's two databases from
 * its first show until it closes. CmdSetClick creates an editor by name, sets its start properties
 * and, except for the payslip list, disables this window. The editor's destroyed signal leads to
 * onWindowUnloaded, which makes this window usable again. Closing by button or title bar ends in
 * closeEvent, which closes the editors first, then the databases, then emits ULoadForm and
 * schedules its own deletion.
 */
#include "homeledger/wizard/frmKakeiboNaviSub5.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/wizard/NaviWindows.h"
#include "homeledger/wizard/WizardMessages.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
struct SetEntry
{
    const char* caption;
    const char* text;
    const char* form;
};
// The position in this table is also the button number, the slot in m_windows and the case tested
// in CmdSetClick, so reordering entries changes which editor gets which properties.
const SetEntry kSet[4] = {
    {"口座設定", "家計簿で使用する通常口座と資産口座を設定します。", "frmKouzaSet"},
    {"クレジットカード設定", "家計簿で使用するクレジットカードの設定をします。", "frmCreditSet"},
    {"給与明細設定", "給与の支給方法や明細の設定をおこないます。", "frmKyuyoNameList"},
    {"自動記入設定", "毎月決まった日におこる収入や支出（光熱費など）の\n設定をおこないます。",
     "frmJidou"},
};
}  // namespace

frmKakeiboNaviSub5::frmKakeiboNaviSub5()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKakeiboNaviSub5"));
    setWindowTitle(QStringLiteral("その他設定"));
    // The background is in no layout; showEvent and resizeEvent fit it to the window by hand.
    imgFormBase = new QLabel(this);
    imgFormBase->setObjectName(QStringLiteral("imgFormBase"));
    imgFormBase->setScaledContents(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("その他の設定"), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kSet[i].caption), this);
        b->setObjectName(QStringLiteral("cmdSet_%1").arg(i));
        b->setAutoDefault(false);
        cmdSet[size_t(i)] = b;
        grid->addWidget(b, i, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(kSet[i].text), this), i, 1);
        connect(b, &QPushButton::clicked, this, [this, i] { CmdSetClick(i); });
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    cmdEdit0 = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit0->setObjectName(QStringLiteral("cmdEdit_0"));
    cmdEdit0->setAutoDefault(false);
    layout->addWidget(cmdEdit0, 0, Qt::AlignRight);
    connect(cmdEdit0, &QPushButton::clicked, this, &frmKakeiboNaviSub5::Unload);
    // The picture covers the whole window, so it has to lie below the other children or it would
    // hide them.
    imgFormBase->lower();
}

// Covers destruction with editors still up. A QPointer is null once its window is deleted, so just
// the surviving ones are closed.
frmKakeiboNaviSub5::~frmKakeiboNaviSub5()
{
    for (auto& w : m_windows) {
        if (w) w->close();
    }
}

void frmKakeiboNaviSub5::SubShowOwned(QWidget* owner)
{
    if (owner) {
        // Asking for winId() creates the native window; before that windowHandle() would be null
        // and could not take a transient parent.
        winId();
        if (owner->window()->windowHandle())
            windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

void frmKakeiboNaviSub5::showEvent(QShowEvent* event)
{
    // A window can be shown again after being hidden. The flag keeps the databases from being
    // opened twice, since closeEvent closes them once.
    if (!m_loaded) {
        m_loaded = true;
        setFixedSize(std::max(platform::ui::twipsToPixelsX(6795), sizeHint().width()),
                     std::max(platform::ui::twipsToPixelsY(5235), sizeHint().height()));
        kakeibo::SubFormCenter(this, 1);
        common::basLoadPic::SubLoadPic(imgFormBase, navimsg::kPictureFolder,
                                       navimsg::kBackPicture2);
        common::basFrmDisp::SubImageScaleOne(imgFormBase);
        imgFormBase->setGeometry(rect());
        basFileIO::FncOpenKakeiset();
        basFileIO::FncOpenKakeiData();
    }
    QWidget::showEvent(event);
}

void frmKakeiboNaviSub5::resizeEvent(QResizeEvent* event)
{
    imgFormBase->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void frmKakeiboNaviSub5::CmdSetClick(int index)
{
    // The method is public, so the index is checked before it reaches kSet and m_windows.
    if (index < 0 || index > 3) return;
    QPointer<QWidget>& ref = m_windows[size_t(index)];
    // An editor that is still open is brought to the front instead of being created a second time.
    if (!ref) {
        QWidget* w = naviwindows::FncCreate(QString::fromUtf8(kSet[index].form));
        ref = w;
        // The signal comes on deletion, not on closing: an editor that closes without being
        // deleted would leave this window disabled.
        connect(w, &QObject::destroyed, this, [this, index] { onWindowUnloaded(index); });
        // The properties are set before the first show. A window class that does not declare them
        // carries them as dynamic properties.
        if (index == 0) {
            w->setProperty("uMode", 1);
            w->setProperty("hensyu", 1);
            w->setProperty("ProKouzaFlag", QStringLiteral("0"));
            w->setProperty("ProEditType", -1);
            w->setProperty("ProPrintModal", 0);
        } else if (index == 1) {
            w->setProperty("uMode", 1);
            w->setProperty("hensyu", 1);
            if (auto* btn2 = w->findChild<QWidget*>(QStringLiteral("btn2")))
                btn2->setEnabled(false);
            w->setProperty("ProPrintModal", 0);
        }
        w->winId();
        if (windowHandle() && w->windowHandle())
            w->windowHandle()->setTransientParent(windowHandle());
    }
    ref->show();
    ref->raise();
    ref->activateWindow();
    // The payslip list leaves this window usable; the other editors act as modal dialogs.
    if (index != 2) setEnabled(false);
}

// The payslip list did not disable this window, so its end goes through SubFormEnable with this
// window's name; the other editors just need this window enabled again.
void frmKakeiboNaviSub5::onWindowUnloaded(int index)
{
    m_windows[size_t(index)] = nullptr;
    // While this window itself is closing, the enabled states are left alone.
    if (m_unloaded) return;
    if (index == 2) {
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
    } else {
        setEnabled(true);
    }
}

void frmKakeiboNaviSub5::Unload() { close(); }

void frmKakeiboNaviSub5::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_unloaded) return;
    // Set before the editors are closed, so that their onWindowUnloaded calls return early and a
    // second close event does not close the databases again.
    m_unloaded = true;
    for (auto& w : m_windows) {
        if (w) w->close();
    }
    basFileIO::SubCloseKakeiset();
    basFileIO::SubCloseKakeiData();
    // Emitted after the databases are closed, so a listener finds them released. The object is
    // still inside its own event handler, hence deleteLater rather than delete.
    emit ULoadForm();
    deleteLater();
}

}  // namespace homeledger
