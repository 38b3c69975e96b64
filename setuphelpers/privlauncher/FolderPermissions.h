#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace setuphelpers {

// Makes the suite's data root writable for every member of the household: each folder and file
// below it gets the household group, group read and write (folders also the set-group-ID bit
// so that new files keep the group) and an access list that grants the group everything,
// with a default access list on every folder so that files made later inherit it. The
// program folder is never opened up: programs stay writable by their owner only.
class FolderPermissions
{
public:
    // Runs the launcher: `silent` ("/D") shows no messages and writes no log. Returns 1 always.
    int Run(bool silent);

    // Grants the group on one tree; returns false when at least one object failed.
    bool GrantFolderTree(const QString& root);

    // The household group: the suite's setting "HouseholdGroup", default "users".
    static QString HouseholdGroup();

    // Folders nested deeper than this below a root end the walk of that root.
    static constexpr int kMaxDepth = 33;

    // Messages: answerer for tests (text, title, ask) -> true for OK.
    std::function<bool(const QString& text, const QString& title, bool ask)> message;
    QString logFile = QStringLiteral("privlauncher.LOG");
    QString group;

private:
    bool Grant(const QString& path, bool folder);
    void Log(const QString& line);
    bool Show(const QString& text, bool ask, bool error);

    bool m_Silent = false;
    bool m_Failed = false;
    unsigned m_Gid = 0;
};

}  // namespace setuphelpers
