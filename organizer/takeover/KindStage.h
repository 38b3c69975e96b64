#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "common/cards/StagedSwap.h"
#include "common/db/clsDBIO.h"

// Builds card kinds anew beside the live databases for a job that replaces several of them at
// once (the take-over of older data), and puts them in place only when the whole job
// succeeded. Nothing live is written while the job builds: each kind gets a fresh database
// from its template in a hidden stage folder of the organizer's data folder, and the data
// modules write into it through the kind's usual connection. swapIn() then replaces every
// staged kind's live file in one all-or-nothing step (common::cards::StagedSwap); a job that
// fails, or is destroyed before it swapped, leaves every live file byte for byte as it was.
// Set-aside ".old" files of earlier runs are never touched: a kind that has one is refused.
namespace organizer::takeover {

class KindStage
{
public:
    KindStage() = default;
    ~KindStage();
    KindStage(const KindStage&) = delete;
    KindStage& operator=(const KindStage&) = delete;

    // Stages the kinds of one part of the job and begins one transaction for their writes.
    // false when a kind is held open (by a window or another program), is open in this
    // program, has a set-aside ".old" file, was staged already, or cannot be made from its
    // template; nothing of this part is staged then.
    bool begin(const QList<int16_t>& kinds);
    common::clsDBIO* db(int16_t kind) const;
    // Ends the part begun last: commits (ok) or rolls back, and closes its connections. A part
    // that failed is dropped from the stage. true when ok and the commit succeeded.
    bool finish(bool ok);
    // The number of kinds staged and finished well.
    int stagedCount() const { return int(m_staged.size()); }
    // Every staged kind replaces its live database; false leaves every live file as it was.
    bool swapIn();
    // After swapIn(): the old databases go back (false when one could not).
    bool undo();
    // After swapIn(): the new databases stand; the old ones and the stage folder go.
    void keep();

private:
    bool ensureStage();
    QString m_stage;
    std::unique_ptr<common::cards::StagedSwap> m_swap;
    QList<int16_t> m_part;    // kinds of the part in progress
    QList<int16_t> m_staged;  // kinds finished well
    std::unique_ptr<common::TransactionGuard> m_tx;
};

}  // namespace organizer::takeover
