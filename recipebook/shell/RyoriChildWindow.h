#pragma once

#include <QWidget>
#include <cstdint>

// What the recipe book's windows offer one another when they are opened by form name through
// common::WindowRegistry: a start date, and ULoadForm raised last when the window unloads.
// The main window's four tab windows also answer the frame's requests to close and to let go
// of cards they hold for reference.
namespace recipebook {

class RyoriChildWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // The day a window starts on (yyyymmdd); windows without one ignore it.
    virtual void ProDate(int32_t ymd) { Q_UNUSED(ymd); }

Q_SIGNALS:
    void ULoadForm();

protected:
    // Emits ULoadForm when the close is accepted.
    void closeEvent(QCloseEvent* event) override;
};

class RyoriTabWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;
    // Asked by the frame to close: sets cancel to 1 when the window refuses (unsaved changes
    // kept, busy), else the window has unloaded. The default closes the window.
    virtual void FrmUnload(int16_t& cancel);
    // Closes the card this window opened for reference; true when it closed (or there is none).
    virtual bool FncSansyoUnload(int16_t& flag)
    {
        Q_UNUSED(flag);
        return true;
    }
    // The menu table: closes the food card that its referenced recipe card opened.
    virtual void SubSansyoRSClose() {}

protected:
    // Sizes the window to the main window's area right of its tab column, less the frame and
    // the caption with the menu bar; before the main window exists, to that area of the main
    // window at its standard size. The frame shows its tab windows maximised in that area, so
    // a window opened alone is as large as a person sees it there.
    void SubFitMainArea();
};

// The window of a tab, or of a settings button, whose form no one has registered (a shell
// built without its windows, as in its own tests): its caption and a line that says it is not
// ready yet.
class frmStandIn : public RyoriTabWindow
{
    Q_OBJECT

public:
    frmStandIn(const QString& formName, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace recipebook
