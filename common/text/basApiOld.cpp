#include "common/text/basApiOld.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "common/text/basRegist.h"
#include "platform/paths/Paths.h"

namespace common::basApiOld {

void SubRemoveSysMenu(QWidget* form, int position)
{
    constexpr int kCloseEntry = 6;
    if (form == nullptr || position != kCloseEntry) return;
    const bool wasVisible = form->isVisible();
    // Window managers honour a removed close button only on customised decorations.
    Qt::WindowFlags flags = form->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags &= ~Qt::WindowCloseButtonHint;
    form->setWindowFlags(flags);
    if (wasVisible) form->show();  // changing window flags hides a shown window
}

void SubShowHelp(QWidget* /*form*/)
{
    const QString file =
        platform::paths::resolve(basRegist::FncGetPath() + QStringLiteral("lumora6.hlp"));
    if (!platform::paths::fileExists(file)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void SubShowHelpFirst(QWidget* form, const QStringList& files)
{
    for (const QString& f : files) {
        if (f.isEmpty()) continue;
        const QString file = platform::paths::resolve(f);
        if (!platform::paths::fileExists(file)) continue;
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    SubShowHelp(form);
}

}  // namespace common::basApiOld
