/*
 * Builds the small progress box and turns the user's wish to stop into one signal, CmdCancelClick.
 * The cancel key and a close by the user both pass through askCancel; the owner's SubFrmUnload
 * goes round the question by raising m_unloading around close(). The texts are chosen once, in
 * ensureLoaded, which the first showing or the first lblMsg call reaches.
 */
#include "recipebook/search/frmP005.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

frmP005::frmP005(QWidget* owner) : PrintProgressWindow(owner)
{
    setObjectName(QStringLiteral("frmP005"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(msg::kPrintingCaption);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(common::ui::twipsRect(0, 0, 3015, 1845 - 345).size());

    m_msg = new QLabel(msg::kPrintingMessage, this);
    m_msg->setObjectName(QStringLiteral("lblMsg"));
    m_msg->setAlignment(Qt::AlignCenter);
    m_msg->setGeometry(common::ui::twipsRect(0, 450, 3015, 285));
    cmdCancel = new QPushButton(msg::kPrintingCancel, this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(common::ui::twipsRect(592, 1140 - 200, 1830, 370));
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (askCancel()) emit CmdCancelClick();
    });
}

frmP005::~frmP005() = default;

void frmP005::ProPrType(uint8_t type)
{
    // Ignored after loading, because ensureLoaded has then already turned the type into texts.
    if (!m_loaded) m_type = type;
}

QLabel* frmP005::lblMsg()
{
    ensureLoaded();
    return m_msg;
}

void frmP005::ensureLoaded()
{
    if (m_loaded) return;
    // Later calls return above, so a text the owner has put into the label through lblMsg is kept.
    // A type other than 0 or 1 leaves the constructor's texts.
    m_loaded = true;
    if (m_type == 0) {
        m_msg->setText(msg::kPrintingMessage);
        cmdCancel->setText(msg::kPrintingCancel);
    } else if (m_type == 1) {
        m_msg->setText(msg::kPreviewMessage);
        cmdCancel->setText(msg::kPreviewCancel);
    }
}

void frmP005::showEvent(QShowEvent* event)
{
    ensureLoaded();
    RyoriChildWindow::showEvent(event);
    // On the screen before the owner's print loop starts.
    m_msg->repaint();
}

bool frmP005::askCancel()
{
    using namespace common::basModalShow;
    return FncMsgBox(msg::kPrintCancelAsk, vbYesNo + vbQuestion, msg::kPrintCancelTitle) == vbYes;
}

void frmP005::SubFrmUnload()
{
    // close() delivers closeEvent before it returns, so the flag has to hold just for this call.
    m_unloading = true;
    close();
    m_unloading = false;
}

void frmP005::closeEvent(QCloseEvent* event)
{
    // A close by the user (close box, window menu) asks; the owner's unload never does.
    if (!m_unloading) {
        if (!askCancel()) {
            event->ignore();
            return;
        }
        emit CmdCancelClick();
    }
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook
