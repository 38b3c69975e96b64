/*
 * Creates the panel's built-in parts from their control names and registers the factory for the
 * memo edit dialog. Names are compared exactly, case included, and an unknown one gives nullptr,
 * which the caller has to check.
 */
#include "infopanel/parts/OwnParts.h"

#include <cstring>

#include "infopanel/parts/ClockPlugin.h"
#include "infopanel/parts/InfoPlugin.h"
#include "infopanel/parts/MemoPlugin.h"
#include "infopanel/parts/PicturesPlugin.h"
#include "infopanel/parts/TimerPlugin.h"
#include "infopanel/parts/frmMemo.h"

namespace infopanel {

PanelPart* createOwnPart(const char* name, QWidget* parent)
{
    if (std::strcmp(name, "ctlClock") == 0) return new ClockPlugin(parent);
    if (std::strcmp(name, "ctlTimer") == 0) return new TimerPlugin(parent);
    if (std::strcmp(name, "ctlMemo") == 0) return new MemoPlugin(parent);
    if (std::strcmp(name, "ctlInfo") == 0) return new InfoPlugin(parent);
    if (std::strcmp(name, "ctlPictures") == 0) return new PicturesPlugin(parent);
    if (std::strcmp(name, "RedidaveDeroPlugin") == 0) return new RedidaveDeroPlugin(parent);
    return nullptr;
}

void registerOwnPartWindows(
    const std::function<void(const QString&, common::WindowRegistry::Factory)>& add,
    MemoDialogHost* panel)
{
    // The factory keeps the bare panel pointer and hands it to each dialog, so the panel has to
    // outlive both.
    add(QStringLiteral("frmMemo"),
        [panel](QWidget* parent) -> QWidget* { return new frmMemo(panel, parent); });
}

}  // namespace infopanel
