#include "setuphelpers/privlauncher/FolderPermissions.h"

#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace setuphelpers {

namespace {
const QString kTitle = QStringLiteral("Lumora6 権限取得");
}

QString FolderPermissions::HouseholdGroup()
{
    QString name;
    platform::registry::getString(platform::registry::Root::LocalMachine, platform::registry::kSuiteKey,
                                  QStringLiteral("HouseholdGroup"), name);
    return name.isEmpty() ? QStringLiteral("users") : name;
}

void FolderPermissions::Log(const QString& line)
{
    if (m_Silent || logFile.isEmpty())
        return;
    QFile file(logFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(platform::text::toCp932(line));
}

bool FolderPermissions::Show(const QString& text, bool ask, bool error)
{
    if (m_Silent)
        return true;
    if (message)
        return message(text, kTitle, ask);
    QMessageBox box(ask ? QMessageBox::Question : (error ? QMessageBox::Critical : QMessageBox::NoIcon), kTitle, text,
                    ask ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool FolderPermissions::Grant(const QString& path, bool folder)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    bool ok = true;
    if (st.st_gid != m_Gid && ::lchown(native.constData(), static_cast<uid_t>(-1), m_Gid) != 0)
        ok = false;
    mode_t mode = (st.st_mode & 07777) | S_IRGRP | S_IWGRP;
    if (folder)
        mode |= S_IXGRP | S_ISGID;
    if (::chmod(native.constData(), mode) != 0)
        ok = false;
    auto bits = [](mode_t m) {
        return QString::fromLatin1((m & 4) ? "r" : "-") + QLatin1Char((m & 2) ? 'w' : '-') + QLatin1Char((m & 1) ? 'x' : '-');
    };
    const QString perms = folder ? QStringLiteral("rwx") : QStringLiteral("rw-");
    // The owner's and others' rights stay as they are; only the group gains.
    const QString text = QStringLiteral("user::%1,group::%2,group:%3:%2,mask::%2,other::%4")
                             .arg(bits((st.st_mode >> 6) & 7), perms, group, bits(st.st_mode & 7));
    acl_t acl = acl_from_text(text.toUtf8().constData());
    if (!acl || acl_set_file(native.constData(), ACL_TYPE_ACCESS, acl) != 0)
        ok = false;
    if (acl)
        acl_free(acl);
    if (folder) {
        const QString def = QStringLiteral("user::rwx,group::rwx,group:%1:rwx,mask::rwx,other::%2").arg(group, bits(st.st_mode & 7));
        acl_t dacl = acl_from_text(def.toUtf8().constData());
        if (!dacl || acl_set_file(native.constData(), ACL_TYPE_DEFAULT, dacl) != 0)
            ok = false;
        if (dacl)
            acl_free(dacl);
    }
    if (!ok) {
        Log(QStringLiteral("失敗: ") + path + QStringLiteral("\r\n"));
        m_Failed = true;
    }
    return ok;
}

bool FolderPermissions::GrantFolderTree(const QString& root)
{
    if (group.isEmpty())
        group = HouseholdGroup();
    const struct group* g = ::getgrnam(group.toUtf8().constData());
    if (!g) {
        Log(QStringLiteral("失敗: ") + root + QStringLiteral("\r\n"));
        m_Failed = true;
        return false;
    }
    m_Gid = g->gr_gid;
    const bool before = m_Failed;
    m_Failed = false;
    QString top = root;
    while (top.size() > 1 && top.endsWith(QLatin1Char('/')))
        top.chop(1);
    if (!QFileInfo(top).isDir() || QFileInfo(top).isSymLink()) {
        m_Failed = before;
        return false;
    }
    Grant(top, true);
    // Breadth by level, as deep as kMaxDepth; links are never followed and hidden entries
    // (names starting with ".") are left alone.
    QList<QStringList> levels{QStringList{top}};
    for (int depth = 0; depth < static_cast<int>(levels.size()); ++depth) {
        if (depth > kMaxDepth)
            break;
        QStringList next;
        for (const QString& folder : levels[depth]) {
            QDir dir(folder);
            const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
            for (const QFileInfo& info : entries) {
                if (info.isSymLink())
                    continue;
                if (info.isDir()) {
                    Grant(info.filePath(), true);
                    next << info.filePath();
                } else {
                    Grant(info.filePath(), false);
                }
            }
        }
        if (!next.isEmpty())
            levels << next;
    }
    const bool ok = !m_Failed;
    m_Failed = m_Failed || before;
    return ok;
}

int FolderPermissions::Run(bool silent)
{
    m_Silent = silent;
    m_Failed = false;
    if (!silent && !logFile.isEmpty()) {
        QFile file(logFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.close();
    }
    if (!Show(QStringLiteral("Lumora6のデータファイルに対する\n権限を取得します。よろしいですか？"), true, false))
        return 1;
    QString install, data;
    namespace reg = platform::registry;
    reg::getString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("Path"), install);
    if (install.isEmpty()) {
        Log(QStringLiteral("インストールフォルダがありません\n"));
        Show(QStringLiteral("インストールフォルダがありません"), false, true);
        return 1;
    }
    // The program folder is not opened up: programs stay writable by their owner only.
    reg::getString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"), data);
    if (data.isEmpty()) {
        Log(QStringLiteral("データフォルダがありません\n"));
        Show(QStringLiteral("データフォルダがありません"), false, true);
        return 1;
    }
    GrantFolderTree(QDir::fromNativeSeparators(data));
    if (m_Failed)
        Show(QStringLiteral("Lumora6のデータファイルに対する\n権限の取得に失敗しました"), false, true);
    else
        Show(QStringLiteral("Lumora6のデータファイルに対する権限を取得しました"), false, false);
    return 1;
}

}  // namespace setuphelpers
