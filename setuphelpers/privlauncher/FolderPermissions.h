#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <functional>

namespace setuphelpers {

// Makes the suite's data root writable for every member of the household and closed to every
// other account: each folder and file below it gets the household group, group read and write
// (folders also the set-group-ID bit so that new files keep the group), nothing for others, and
// an access list that grants the group everything and others nothing, with a default access
// list on every folder so that files made later inherit it. The
// program folder is never opened up: programs stay writable by their owner only.
//
// `DataPath` comes from a store every user can write, so it is taken only when it names the
// suite's data root: an absolute folder without "." or ".." levels and without a link on the
// way, holding the data root's "Def" folder, neither "/" nor a home folder nor above one, and
// apart from the install folder; owned by the user the suite is installed for (the owner of
// the registry store) or by root, neither sticky nor writable by others, in a folder no one
// else may write. The walk opens every object without following links, never leaves the file
// system of the root, changes only objects of the data root's owner (another user's file stays
// as it is, another user's folder is not entered), and leaves alone files with more than one
// name (a hard link may lead out of the tree).
class FolderPermissions
{
public:
    // Runs the launcher: `silent` ("/D") shows no messages and writes no log. Returns 0 only
    // when the data root was given to the household group (its group, its set-group-ID bit and
    // its group rights, nothing for other accounts, every object of the walk done); otherwise
    // 1, with the reason on the error output.
    int Run(bool silent);

    // Grants the group on one tree; returns false when at least one object failed.
    bool GrantFolderTree(const QString& root);

    // The data root named by `value` as a clean absolute path, or empty when it is not the
    // suite's data root (see above); `installFolder` is the registered `Path`.
    static QString CheckDataRoot(const QString& value, const QString& installFolder);
    // As above for the install user `owner`.
    static QString CheckDataRoot(const QString& value, const QString& installFolder, uid_t owner);
    // The user the suite is installed for: the owner of the registry store that names the
    // data root (the running user when there is none).
    static uid_t InstallUser();

    // The household group: the suite's setting "HouseholdGroup", default "users".
    static QString HouseholdGroup();

    // Folders nested deeper than this below a root end the walk of that root.
    static constexpr int kMaxDepth = 33;

    // Messages: answerer for tests (text, title, ask) -> true for OK.
    std::function<bool(const QString& text, const QString& title, bool ask)> message;
    QString logFile = QStringLiteral("privlauncher.LOG");
    QString group;

private:
    bool Grant(int fd, const QString& path, bool folder);
    void Failed(const QString& path);
    void Log(const QString& line);
    bool Show(const QString& text, bool ask, bool error);
    bool GivenToHousehold(const QString& root) const;
    static int Refuse(const QString& why);

    bool m_Silent = false;
    bool m_Failed = false;
    unsigned m_Gid = 0;
};

}  // namespace setuphelpers
