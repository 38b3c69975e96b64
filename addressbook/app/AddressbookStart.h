#pragma once

#include <QString>
#include <QStringList>

// The address book's start: its switch, the file named behind it, and its profile.
namespace addressbook {

struct StartCommand
{
    bool accepted = false;  // the switch (or a debug request) was given
    bool debug = false;     // "-DEBUG" or "/DEBUG" alone
    QString file;           // the argument after the switch, empty when none
};

// The program's arguments (without the program name): "/LANE6" or "/ORBWIDE6" (any case) first,
// then the file; or "DEBUG" in characters 2-6 of the first. The file is the argument after
// the switch (given whole, so "/home/x/Games/a.csv" is never taken for an option).
StartCommand ParseCommandLine(const QStringList& arguments);
// ".nma", ".csv", ".qla" or ".adb" in any case.
bool IsDataFileName(const QString& path);

// The profile the address book shares with the postcard program ("lane65.ini" in the user's
// settings folder of the suite), and the settings it keeps there.
QString ProfilePath();
void ReadProfileSettings();
void WriteProfileSettings();
// The file a second start hands to the running one (profile value [ORBWIDE] File).
void WriteHandedOverFile(const QString& path);
QString ReadHandedOverFile();

}  // namespace addressbook
