#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The address book's start: its switch, the file named behind it, and its profile.
class QDialog;
class QDialogButtonBox;
class QWidget;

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
// The arguments after the program name as the file system's bytes are shown: a file name in
// CP932 (copied from an older Windows machine) reads as that machine reads it, where Qt's own
// list would hold replacement characters that name no file.
QStringList ShownArguments(int argc, char* argv[]);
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

// The recent-file list (section "ADDRESSBOOK Recent Files", "File1"-"File4"), newest first.
void AddRecentFile(const QString& path);
// A recent file's menu text: "&n " and the path shortened to 30 characters.
QString RecentFileMenuText(int index, const QString& path);

// Window placements (section "WINSZ", key "WS<kind>_<number>", value "left,top,right,bottom,
// maximised"), kept in memory during the run and written once by SavePlacements. The rectangle
// is the whole window's, its frame included, in its normal state: remembered and restored the
// same, so that the window opens where it was (kept on the work area).
struct Placement
{
    QRect rect;  // left, top, right and bottom as stored (right and bottom exclusive)
    bool maximised = false;
};
void RememberPlacement(int kind, int number, const QWidget* window);
// 0 with the placement, -1 when neither the run nor the profile has a usable one.
int GetPlacement(int kind, int number, Placement* placement);
// Moves the window to its kept placement; -1 (the window left as it is) when there is none.
int RestorePlacement(int kind, int number, QWidget* window);
// Writes the placements that changed during the run; 0.
int SavePlacements();
// Forgets the placements of the run (tests).
void ResetPlacements();
// The font of a list (section "ETC", key "FONT<n>", "size;face", default "16;ＭＳ 明朝");
// a size outside 4-100 becomes 8.
void GetFontSetting(int number, QString* face, int* size);

// Help: a topic (context number, 0 for the contents) opens the address book's help page of
// that topic ("help/addressbook-<context>.html" of the install folder) with the desktop's
// viewer, or the suite's help pages when the topic has none.
QString HelpTopicPath(int context);
void ShowHelp(QWidget* parent, int context);
// A "ヘルプ" button (object name "btnHelp") and F1 on the dialog open the topic.
void AddHelp(QDialog* dialog, QDialogButtonBox* buttons, int context);

}  // namespace addressbook
