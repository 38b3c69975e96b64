#include "common/ui/basLoadPic.h"

#include <QLabel>
#include <QPixmap>

#include "common/ui/SkinCanvas.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace common::basLoadPic {

namespace {

std::function<QString()> g_dataPath;

void setPicture(QWidget* control, const QPixmap& picture)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (picture.isNull())
            label->clear();
        else
            label->setPixmap(picture);
    } else if (auto* box = qobject_cast<PictureBox*>(control)) {
        box->setPicture(picture);
    }
}

// A file below the data root, whatever the letter case of its folders on disk. A template's
// picture ("Def/…") comes from the install's own tree (read only, the installer's), never the
// data root's shared "Def/", where any member's account may have put something else.
QString dataFile(const QString& subFolder, const QString& fileName)
{
    QString folder = platform::paths::fromWindows(subFolder);
    folder = platform::paths::withSlash(folder);
    const QString def = QStringLiteral("Def/");
    if (folder.startsWith(def, Qt::CaseInsensitive)) {
        const QString install = platform::paths::installTemplates();
        if (install.isEmpty()) return QString();
        return platform::paths::resolve(install + folder.mid(def.size()) + fileName);
    }
    const QString root = DataPath();
    if (root.isEmpty()) return QString();
    return platform::paths::resolve(root + folder + fileName);
}

// A picture read through the data root's rule: a link, a FIFO or a device by its name is never
// opened (a FIFO would hold the window), and a picture larger than any of the suite's is not
// read.
bool loadPicture(const QString& file, QPixmap& picture)
{
    QByteArray bytes;
    if (file.isEmpty() || !platform::dataroot::readFile(file, &bytes, qint64(64) << 20))
        return false;
    return picture.loadFromData(bytes);
}

}  // namespace

void SetDataPathProvider(std::function<QString()> provider) { g_dataPath = std::move(provider); }

QString DataPath()
{
    QString path;
    if (g_dataPath) {
        path = g_dataPath();
    } else {
        platform::registry::getString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("DataPath"),
                                      path);
        path = platform::paths::fromWindows(path);
    }
    return path.isEmpty() ? QString() : platform::paths::withSlash(path);
}

void SubLoadPic(QWidget* control, const QString& subFolder, const QString& fileName)
{
    if (!control) return;
    setPicture(control, QPixmap());
    if (fileName.isEmpty()) return;
    const QString file = dataFile(subFolder, fileName);
    QPixmap picture;
    if (loadPicture(file, picture)) setPicture(control, picture);
}

QString FncSkinName()
{
    const QString ini = dataFile(QStringLiteral("Panel\\"), QStringLiteral("Panel.ini"));
    if (ini.isEmpty()) return QString();
    return platform::ini::getString(ini, QStringLiteral("Generic"), QStringLiteral("SkinName"),
                                    QString(), 256);
}

void SubLoadSkinBack(QWidget* control)
{
    if (!control || FncSkinName() != QLatin1String("warm")) return;
    const QString file =
        dataFile(QStringLiteral("Def\\Picture\\Card\\"), QStringLiteral("TMRBACK2.bmp"));
    QPixmap picture;
    if (loadPicture(file, picture)) setPicture(control, picture);
}

}  // namespace common::basLoadPic
