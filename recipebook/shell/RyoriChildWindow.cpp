#include "recipebook/shell/RyoriChildWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

void RyoriChildWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit ULoadForm();
}

void RyoriTabWindow::FrmUnload(int16_t& cancel)
{
    if (!close()) cancel = 1;
}

frmStandIn::frmStandIn(const QString& formName, const QString& caption, QWidget* parent)
    : RyoriTabWindow(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(caption, this);
    title->setObjectName(QStringLiteral("lblCaption"));
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    auto* note = new QLabel(msg::kNotReady, this);
    note->setObjectName(QStringLiteral("lblNotReady"));
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch(1);
}

}  // namespace recipebook
