/*
 * Offers three buttons that each open one settings window and locks this window and the main
 * window meanwhile. A click goes through open(), which creates the window by form name, connects
 * its ULoadForm and disables the two others. When that signal arrives, the handler for the button
 * frees its slot in m_child, reports a possible change where there is a signal for it, and enables
 * both windows again.
 */
#include "recipebook/shell/frmSub1.h"

#include <QCloseEvent>
#include <QPushButton>

#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/RyoriChildWindow.h"
#include "recipebook/shell/basFrPos.h"

namespace recipebook {

namespace {
struct Button
{
    const char* caption;
    const char* form;
    // In twips. The tops do not follow the index: button 2 at 945 stands between button 0 at 150
    // and button 1 at 1740.
    int top;
};
// By button index: 0 the food search modes, 1 the standard values, 2 the head count.
const Button kButtons[3] = {{"食品検索結果ﾓｰﾄﾞの設定", "frmS003", 150},
                            {"基準値の登録", "frmS010", 1740},
                            {"献立人数の登録", "frmS002", 945}};
}  // namespace

frmSub1::frmSub1(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSub1"));
    setWindowTitle(QStringLiteral("基本設定"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(common::ui::twipsRect(0, 0, 3900, 3105).size());
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    const QFont buttonFont = common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kButtons[i].caption), this);
        b->setObjectName(QStringLiteral("btnSELECT_%1").arg(i));
        b->setFont(buttonFont);
        b->setGeometry(common::ui::twipsRect(270, kButtons[i].top, 3315, 600));
        // The index selects the entry in kButtons, the slot in m_child and the handler for the
        // end.
        connect(b, &QPushButton::clicked, this, [this, i] { open(i); });
        btnSELECT[size_t(i)] = b;
    }
    btnEDIT = new QPushButton(QStringLiteral("閉じる"), this);
    btnEDIT->setObjectName(QStringLiteral("btnEDIT"));
    btnEDIT->setFont(buttonFont);
    btnEDIT->setGeometry(common::ui::twipsRect(2400, 2520, 1215, 370));
    connect(btnEDIT, &QPushButton::clicked, this, &frmSub1::SubFrmUnload);
}

frmSub1::~frmSub1() = default;

// Places the window on its first showing only, so one that is hidden and shown again stays where
// the user moved it.
void frmSub1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_placed) return;
    m_placed = true;
    // The main window's centre while it sits at the screen's top left corner.
    if (QWidget* main = ryori().MainForm) {
        // Pixel sizes are turned into twips before they are added. A main window at the corner,
        // 600 pixels high at 15 twips per pixel, gives 9000 / 2 = 4500.
        const int32_t top = int32_t(
            (basFrPos::FormTop(main) + main->height() * common::basFrmDisp::TwipsPerPixelY()) / 2);
        const int32_t left = int32_t(
            (basFrPos::FormLeft(main) + main->width() * common::basFrmDisp::TwipsPerPixelX()) / 2);
        basFrPos::MoveForm(this, top, left);
    }
}

void frmSub1::SubFrmUnload() { close(); }

void frmSub1::open(int index)
{
    // One window per button: a further call while it is open does nothing.
    if (m_child[size_t(index)]) return;
    const QString form = QString::fromUtf8(kButtons[index].form);
    // A window of its own, not a child: disabling this window must not disable it. It keeps
    // the frame of its own design (a fixed dialog without minimise and maximise buttons).
    RyoriChildWindow* w = common::WindowRegistry::CreateAs<RyoriChildWindow>(form);
    if (!w) w = new frmStandIn(form, btnSELECT[size_t(index)]->text());
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Only the head count window receives the date, and it does so before it is shown.
    if (index == 2) w->ProDate(m_date);
    m_child[size_t(index)] = w;
    connect(w, &RyoriChildWindow::ULoadForm, this, [this, index] {
        if (index == 0) EvtSetShoku_ULoadForm();
        if (index == 1) EvtSetKijun_ULoadForm();
        if (index == 2) EvtSetNin_ULoadForm();
    });
    w->show();
    disableAll();
}

void frmSub1::disableAll()
{
    setEnabled(false);
    if (QWidget* main = ryori().MainForm) main->setEnabled(false);
}

void frmSub1::enableAll()
{
    setEnabled(true);
    if (QWidget* main = ryori().MainForm) main->setEnabled(true);
}

// Only unlocks the windows; no signal reports the food search modes.
void frmSub1::EvtSetShoku_ULoadForm()
{
    m_child[0] = nullptr;
    enableAll();
}

void frmSub1::EvtSetKijun_ULoadForm()
{
    m_child[1] = nullptr;
    // Sent before the windows are enabled, so directly connected receivers finish while input is
    // still locked.
    emit SetKijunUnload();
    enableAll();
}

void frmSub1::EvtSetNin_ULoadForm()
{
    m_child[2] = nullptr;
    emit SetNinUnload();
    enableAll();
}

// Raises ULoadForm once in the life of the object, and only if the close was accepted; m_unloaded
// stops a repeat.
void frmSub1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted() || m_unloaded) return;
    m_unloaded = true;
    emit ULoadForm();
}

}  // namespace recipebook
