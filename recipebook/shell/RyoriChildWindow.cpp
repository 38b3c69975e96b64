/*
 * Gives the recipe book's child windows their shared closing, sizing and placeholder behaviour. A
 * close request through FrmUnload runs close(), which reaches closeEvent, and an accepted close
 * ends in ULoadForm. SubFitMainArea works in twips throughout and turns to pixels only for the
 * final resize.
 */
#include "recipebook/shell/RyoriChildWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/ui/basFrmDisp.h"
#include "platform/ui/Twips.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

void RyoriChildWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // QWidget::closeEvent accepts the event, so a derived window that refuses must ignore it and
    // return without calling this method, or ULoadForm is emitted.
    if (event->isAccepted()) emit ULoadForm();
}

// Only a refusal writes cancel, so the caller must set it to 0 beforehand.
void RyoriTabWindow::FrmUnload(int16_t& cancel)
{
    if (!close()) cancel = 1;
}

void RyoriTabWindow::SubFitMainArea()
{
    namespace fd = common::basFrmDisp;
    // The main window's tab column is this wide until the main window lays it out.
    constexpr int32_t kTabColumnWidth = 1440;
    int32_t mainW = 0, mainH = 0, column = kTabColumnWidth;
    if (QWidget* main = ryori().MainForm; main && main != this) {
        mainW = fd::FormWidth(main);
        mainH = fd::FormHeight(main);
        if (const auto* tabs = main->findChild<QWidget*>(QStringLiteral("Picture1")))
            column = platform::ui::pixelsToTwipsX(tabs->width());
    }
    // Reached with no other main window, or with one that has no size yet.
    if (mainW <= 0 || mainH <= 0) {
        fd::SubSetWindowSizes();
        mainW = fd::StdWinWidth;
        mainH = fd::StdWinHeight;
    }
    const int32_t w = mainW - column - common::basApi::FncFrameWidth();
    const int32_t h =
        mainH - common::basApi::FncFrameHeight() - common::basApi::FncCaptionHeight(1);
    // A width or height of zero or less leaves the window's size as it was.
    if (w > 0 && h > 0) resize(platform::ui::twipsToPixelsX(w), platform::ui::twipsToPixelsY(h));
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
