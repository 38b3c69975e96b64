#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the organizer's shell keeps between calls besides the card services' state
// (common/cards): the jobs of its data layer, reached through hooks that the program fills at
// start (tests fill their own), and the box the main window shows. orbShell() is the one object;
// resetOrbShell() gives a fresh one.
namespace organizer {

struct OrbShellJobs
{
    // Loads the family registry from the common data folder.
    std::function<void(const QString& comFolder)> FamilyRead;
    // The start check of the operation flag; false stops the start.
    std::function<bool()> OperateCheck;
    // Take-over of older data (codes 14 and 19): folder, version, archive, mask, sixth field.
    std::function<bool(const QString& folder, int16_t version, const QString& archive,
                       const QString& mask, const QString& extra)>
        CovOldData;
    // Import of one CSV file (code 20): folder, file name, mode, text.
    std::function<bool(const QString& folder, const QString& file, int16_t mode,
                       const QString& text)>
        CovCsv;
    // The end step of the operation check after a job.
    std::function<bool()> OperateEnd;
};

struct OrbShellState
{
    OrbShellJobs Jobs;
    // The command fields of the last dispatch (0-5).
    QString Fields[6];
    // The start check set the shared run flag for the windows shown; their end clears it.
    bool RunFlagSet = false;
};

OrbShellState& orbShell();
void resetOrbShell();
// The organizer's whole state fresh: the data layer's (resetSeiriData), the card windows'
// shared state and the shell's. What a test of its windows calls before and after it runs.
void resetOrganizer();

}  // namespace organizer
