#pragma once

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

// Opens the topic of the help file with the desktop's viewer; nothing when the help is not
// installed.
inline void OpenHelpTopic(int context)
{
    const QString help = CLane2App::instance().helpFilePath;
    if (!QFileInfo(help).isFile()) return;
    QUrl url = QUrl::fromLocalFile(help);
    url.setFragment(QString::number(context));
    QDesktopServices::openUrl(url);
}

}  // namespace postcardprint
