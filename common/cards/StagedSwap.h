#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/jet/Jet.h"

// Puts database files that a job built beside the live ones (in a hidden stage folder inside
// the same data folder, so every move is a rename) in place of the live files, all or nothing.
//
// swapIn() first takes every live file for exclusive use (a file another connection holds is
// never replaced), then writes a journal into the stage folder and, file by file, moves the
// live file into the stage folder and the built one into its place. Any failure moves every
// file back: the live files are then as they were, byte for byte. After a successful swapIn()
// the caller either keeps the result (finish(), which drops the old files with the stage
// folder) or changes its mind (undo()). A process that dies in between leaves the journal;
// FncRecoverStages() at the next start puts the old files back, so a job is never half done.
namespace common::cards {

class StagedSwap
{
public:
    // stageFolder: an existing folder inside the data folder, ending in "/".
    explicit StagedSwap(const QString& stageFolder);
    // Without finish() the stage folder is removed as long as nothing was swapped in, or after
    // a complete undo; a folder that still holds the user's files stays.
    ~StagedSwap();
    StagedSwap(const StagedSwap&) = delete;
    StagedSwap& operator=(const StagedSwap&) = delete;

    // A built file and the live path it replaces (a live file that does not exist is added).
    void add(const QString& built, const QString& live);
    bool swapIn();
    bool undo();
    // The swap stands: the old files and the stage folder go.
    void finish();

    const QString& stageFolder() const { return m_stage; }

    // At start: every stage folder (".stage-*") of the data folder that no running job holds.
    // One whose swap was not complete puts its old files back, unless stands(stage folder)
    // says the job had already made its change final elsewhere (the password row of a box
    // re-keying): then the swap is completed. Then the folder goes; one whose files cannot all
    // be moved stays. Answers the number of stage folders dealt with.
    static int FncRecoverStages(const QString& folder,
                                const std::function<bool(const QString&)>& stands = {});

    // Tests: called before each rename of the swap with its number (0, 1, …), false making
    // that rename fail as a file-system failure would; and with -1 once a finished swap is
    // about to be made final (its answer is not used there).
    static void SubSetRenameFault(std::function<bool(int)> fault);

private:
    struct Entry
    {
        QString built;
        QString live;
        QString kept;
        bool had = false;
        int step = 0;  // 0 nothing moved, 1 live moved aside, 2 built moved in
    };
    bool undoEntries();
    QString m_stage;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<platform::jet::ExclusiveUse>> m_locks;
    std::unique_ptr<platform::jet::ExclusiveUse> m_stageLock;
    bool m_swapped = false;
    bool m_done = false;
};

}  // namespace common::cards
