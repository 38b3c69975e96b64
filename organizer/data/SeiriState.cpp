/*
 * Owns the one SeiriState behind seiri(); a reset closes its connections and then replaces the
 * object, so references obtained from seiri() before that must not be used afterwards.
 */
#include "organizer/data/SeiriState.h"

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"

namespace organizer {

namespace {
std::unique_ptr<SeiriState>& holder()
{
    static std::unique_ptr<SeiriState> s = std::make_unique<SeiriState>();
    return s;
}

void closeAll(SeiriState& s)
{
    // A null entry or an already closed connection is skipped.
    for (auto& [kind, db] : s.KindDb)
        if (db && db->isOpen()) db->DbClose();
    for (auto* db : {s.TuikaDb.get(), s.ComDb.get(), s.SetDb.get()})
        if (db && db->isOpen()) db->DbClose();
}
}  // namespace

SeiriState& seiri() { return *holder(); }

void resetSeiri()
{
    closeAll(*holder());
    holder() = std::make_unique<SeiriState>();
}

void resetSeiriData()
{
    resetSeiri();
    common::cards::resetCardsData();
    common::cards::resetCards();
}

}  // namespace organizer
