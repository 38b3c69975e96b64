#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

// The start routine every member of clsRyori runs, and the end steps of a clean run.
namespace recipebook::Start {

// Fields separated by ",", neither trimmed nor unquoted: an empty last part is dropped, an
// empty text has no field, a text that begins with "," has an empty field 0.
void SubSplitCommand(const QString& command, QStringList& fields, int16_t& count);

// "Set.mdb", "Shoku.mdb", "Ryori.mdb", "KJNEi.mdb", "KJNKo.mdb" of the recipe folder in this
// order: 1 at the first that does not exist, 2 at the first the program cannot write, 3 at the
// first that is refused (something other than the family's plain file stands there: noted for
// the start's notice), else 0.
int16_t FncFileCheck();

// Stores the main window MainShow created, which an empty command or "7" shows.
void SubSetMainForm(QWidget* mainForm);

// The start: folders, the crash repair, the run marker, the database checks and code tables
// (not for "14"), then the command. A missing or read-only database shows its message and
// gives false with no database touched (the run marker stays 1); a repair that fails gives
// false. Commands: "" and "7,date" show the main window (false and true);
// "14,folder,version" and "19,folder,version,item" take over older data and restore from an
// older backup through the hooks below (an absolute existing folder without "..", a version
// 0-255, else false with nothing moved), refused while the main window is open; "18" runs
// the diet-navigator export. After a clean job, and after a successful take-over or restore,
// the changed databases are backed up and the run marker returns to 0 (while the main window
// is open, its own end does that).
bool FncRyoriStart(const QString& command);

// The end steps of a clean run: every changed database of the recipe folder compacted and
// backed up, then the run marker 0; false (marker left at 1) when a database failed.
bool FncRyoriEnd();

// The jobs that other parts of the recipe book provide; without one the command gives false.
using ConvertMain = std::function<bool(QString& folder, uint8_t version)>;
using BackupConvert = std::function<bool(QString& folder, uint8_t version, QString& item)>;
using DNaviMain = std::function<void()>;
void SubSetConvertMain(ConvertMain job);
void SubSetBackupConvert(BackupConvert job);
void SubSetDNaviMain(DNaviMain job);

}  // namespace recipebook::Start
