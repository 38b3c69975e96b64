#include "common/text/basApiOld.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "common/text/basRegist.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/Paths.h"
#include "platform/ui/WindowPlace.h"

namespace common::basApiOld {

void SubRemoveSysMenu(QWidget* form, int position)
{
    constexpr int kCloseEntry = 6;
    if (form == nullptr || position != kCloseEntry) return;
    // Window managers honour a removed close button only on customised decorations. An open
    // window is told through the window it has, so it keeps its place and size.
    for (const Qt::WindowType hint :
         {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowSystemMenuHint})
        platform::ui::setWindowHint(form, hint, true);
    platform::ui::setWindowHint(form, Qt::WindowCloseButtonHint, false);
}

void SubShowHelp(QWidget* /*form*/)
{
    namespace ms = common::basModalShow;
    // The suite's help is a set of HTML pages installed with it; its contents page lies in the
    // install folder. Without it, or without a viewer, the user is told what is missing.
    const QString named = basRegist::FncGetPath() + QStringLiteral("lumora6.html");
    const QString file = platform::paths::resolve(named);
    if (!platform::paths::fileExists(file)) {
        ms::FncMsgBox(QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") + named,
                      ms::vbOKOnly | ms::vbExclamation);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        ms::FncMsgBox(QStringLiteral("「ヘルプ」を開けませんでした。\n") + file,
                      ms::vbOKOnly | ms::vbExclamation);
    }
}

void SubShowHelpFirst(QWidget* form, const QStringList& files)
{
    for (const QString& f : files) {
        if (f.isEmpty()) continue;
        const QString file = platform::paths::resolve(f);
        if (!platform::paths::fileExists(file)) continue;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
            namespace ms = common::basModalShow;
            ms::FncMsgBox(QStringLiteral("「ヘルプ」を開けませんでした。\n") + file,
                          ms::vbOKOnly | ms::vbExclamation);
        }
        return;
    }
    SubShowHelp(form);
}

}  // namespace common::basApiOld
