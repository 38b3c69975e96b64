#pragma once

#include "postcardprint/app/CCmnFrame.h"

namespace platform::qln3cmn32 {
class CCustomBar;
}

namespace postcardprint {

class IHeadView;
class CHeadDoc;
class CSubIcon;
class Lane2Shell;

// The address side's frame: its view, the top tool bar, the small icon window with the record
// paging, the tool palette, the menus and the status bar with the record pane.
class CHeadFrame : public CCmnFrame
{
    Q_OBJECT

public:
    explicit CHeadFrame(QWidget* parent = nullptr);
    void setShell(Lane2Shell* shell) { m_shell = shell; }
    CBaseView* view() const override;
    IHeadView* headView() const { return m_head; }
    void InitialUpdateFrame(CBaseDocument& document, bool makeVisible) override;
    void OnCommand(int id) override;
    // Paging buttons follow what the view can do.
    void updateCommands();
    // Puts this frame at the left of the work area and the address book's window beside it;
    // the picture side is minimised.
    void OnSideBySide();

protected:
    void renderPreview(QPrinter* printer) override;

private:
    Lane2Shell* m_shell = nullptr;
    CBaseView* m_view;
    IHeadView* m_head;
    platform::qln3cmn32::CCustomBar* m_top;
    CSubIcon* m_icons;
};

}  // namespace postcardprint
