#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "common/db/clsDBIO.h"

// Rebuilds card kinds from their templates for a job that replaces them (the take-over of older
// data, the CSV import), so that a job that fails leaves every kind it touched exactly as it
// was. begin() refuses a kind that a window or another program holds open, sets each kind's
// database aside (base + "old"), opens a fresh one from the template and begins one
// transaction for the job's writes. finish(true) commits, closes and drops the set-aside
// copies; finish(false), or destruction without finish, rolls back, closes and puts every
// set-aside database back (a kind that had no database before is left without one).
namespace organizer::takeover {

class KindRebuild
{
public:
    KindRebuild() = default;
    ~KindRebuild();
    KindRebuild(const KindRebuild&) = delete;
    KindRebuild& operator=(const KindRebuild&) = delete;

    // false when a kind is held open or cannot be set aside or opened; nothing is changed then.
    bool begin(const QList<int16_t>& kinds);
    common::clsDBIO* db(int16_t kind) const;
    // true when the writes were committed and the kinds closed.
    bool finish(bool ok);

private:
    struct Kept
    {
        int16_t kind;
        QString path;
        bool had;
    };
    void putBack();
    QList<Kept> m_kept;
    std::unique_ptr<common::TransactionGuard> m_tx;
    bool m_done = true;
    bool m_keepShared = false;  // a card window had "ComCard.mdb" open before the job
};

}  // namespace organizer::takeover
