#pragma once

#include <QString>
#include <QStringList>

// What the postcard program reads from its argument list at the start, and the hand-back to
// the program that started it at the end. Widget-free.
namespace postcardprint {

struct Lane2Command
{
    enum class Switch { None, Lane6, Orbwide6 };
    Switch kind = Switch::None;
    // Only "/LANE6" written with an upper-case "L" hands back at the end.
    bool handBack = false;
    // The hand-over file named after the switch; empty when none.
    QString handOverFile;
    // "/ORBWIDE6" only: the postcard layout named after the hand-over file.
    QString postcardFile;
    // The arguments from an address-file option ("/G" as an argument of its own, followed by
    // at least one more) to the end; empty when there is none.
    QStringList addressFileOption;
    // Every argument, for the address book started beside this program.
    QStringList arguments;
};

// Arguments without the program name. The switch is the first argument, compared without
// regard to case over its length.
Lane2Command ParseLane2Command(const QStringList& arguments);
QStringList FindAddressFileOption(const QStringList& arguments);

// The program to start at the end and its folder, read from the first line of the hand-over
// file ("mark/program/folder", each path written with "\" between levels).
struct HandBack
{
    QString program;  // "/" between levels; empty when it could not be determined
    QString folder;
    bool allowed = false;  // the suite's own panel in the install folder
};
// Only the panel program in installFolder may be named: any other program, a folder outside
// the install folder, a missing or unreadable file gives allowed == false.
HandBack ReadHandBack(const QString& handOverFile, const QString& installFolder);
// The arguments of the hand-back start.
QStringList HandBackArguments(const QString& handOverFile);

}  // namespace postcardprint
