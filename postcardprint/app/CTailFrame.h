#pragma once

#include "postcardprint/app/CCmnFrame.h"

namespace platform::qln3cmn32 {
class CCustomBar;
}

namespace postcardprint {

class CSubIcon;
class Lane2Shell;

// The picture side's frame: its view, the top tool bar, the small icon window, the tool
// palette, the menus and the status bar.
class CTailFrame : public CCmnFrame
{
    Q_OBJECT

public:
    explicit CTailFrame(QWidget* parent = nullptr);
    void setShell(Lane2Shell* shell) { m_shell = shell; }
    CBaseView* view() const override;
    void OnCommand(int id) override;

protected:
    void renderPreview(QPrinter* printer) override;

private:
    Lane2Shell* m_shell = nullptr;
    CBaseView* m_view;
};

}  // namespace postcardprint
