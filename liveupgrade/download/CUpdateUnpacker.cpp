/*
 * Unpacks a ZIP archive in two passes over its members: the first checks the names and types, the
 * second writes the files. CUpdateUnpacker::Unpack supplies the folder, the registry's password
 * and the list behind Written, then logs the code. A failure in the second pass stops the work but
 * leaves the files already written in place, and the list names them.
 */
#include "liveupgrade/download/CUpdateUnpacker.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "liveupgrade/config/CUpdaterLog.h"
#include "platform/registry/Registry.h"

namespace liveupgrade {

QString CUpdateUnpacker::ArchivePassword()
{
    QString password;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("ArchivePassword"),
                                  password);
    return password;
}

namespace {
// The member's path below the folder, or empty when it would leave it.
QString safeMemberPath(const QString& rawName)
{
    QString name = rawName;
    // Done before the tests, so that a name such as ..\a is seen as the two levels ".." and "a".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
        (name.size() > 1 && name[1] == QLatin1Char(':')))
        return QString();
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QLatin1String("..")) return QString();
        // Only the last part may be empty, as a trailing slash marks a folder: "a/" splits into
        // "a" and "" and passes, while "a//b" is refused.
        if (part.isEmpty() && i != parts.size() - 1) return QString();
    }
    return name;
}
}  // namespace

int UnzipArchive(const QString& archive, const QString& folder, const QString& password,
                 QStringList* written)
{
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!za) return 2;
    if (!password.isEmpty()) zip_set_default_password(za, password.toUtf8().constData());
    const QString root = QDir(folder).absolutePath() + QLatin1Char('/');

    // Every member is checked before the first byte is written.
    const zip_int64_t count = zip_get_num_entries(za, 0);
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = safeMemberPath(QString::fromUtf8(raw ? raw : ""));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(za, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes);
        // For a UNIX member the upper 16 bits of the attributes hold the file mode. A link is
        // refused because a later member could be written through it to a place elsewhere.
        const bool link = opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
        if (name.isEmpty() || link) {
            zip_close(za);
            return 3;
        }
        // Each member adds one name or ends the function, so names[i] belongs to member i in the
        // second pass.
        names << name;
    }

    int result = 0;
    for (zip_int64_t i = 0; i < count && result == 0; ++i) {
        const QString& name = names[static_cast<int>(i)];
        const QString target = root + name;
        if (name.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(target);
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        zip_file_t* zf = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!zf) {
            result = 4;
            break;
        }
        // QSaveFile writes to a temporary file and replaces the target at commit, so a member that
        // fails halfway leaves an existing file as it was.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            zip_fclose(zf);
            result = 5;
            break;
        }
        char buffer[65536];
        zip_int64_t n = 0;
        bool ok = true;
        while ((n = zip_fread(zf, buffer, sizeof buffer)) > 0) {
            if (out.write(buffer, n) != n) {
                ok = false;
                break;
            }
        }
        // zip_fread returns 0 at the end of the member and a negative value on a read error, so
        // only the latter becomes code 4.
        if (n < 0) result = 4;
        zip_fclose(zf);
        if (result != 0) {
            out.cancelWriting();
            break;
        }
        if (!ok || !out.commit()) {
            result = 5;
            break;
        }
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(za, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes);
        // Adds the owner's execute right to those the new file has; the other bits of the stored
        // mode are not applied.
        if (opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IXUSR))
            QFile::setPermissions(
                target, QFile::permissions(target) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        if (written) *written << QFileInfo(target).absoluteFilePath();
    }
    zip_discard(za);
    return result;
}

bool CUpdateUnpacker::Unpack(const QString& archive)
{
    m_Written.clear();
    const int rc = UnzipArchive(archive, m_Folder, ArchivePassword(), &m_Written);
    if (m_Log)
        m_Log->Trace(QStringLiteral("Unpack:Src=%1:Dst=%2:Ret=%3").arg(archive, m_Folder).arg(rc));
    return rc == 0 || rc == 1;
}

}  // namespace liveupgrade
