#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The desktop's mail programs: the desktop entries of the account's and the system's XDG data
// folders that handle "mailto:" links, the desktop's default one first (mimeapps.list).
namespace infopanel::MailPrograms {

struct Program
{
    QString id;    // desktop file id, as "org.example.Mail.desktop"
    QString name;  // the entry's name in the user's language
    QString exec;  // the command line without field codes
};

QList<Program> list();
// The command line of the program of that name; empty when the desktop has none of that name.
QString commandOf(const QString& name);

}  // namespace infopanel::MailPrograms
