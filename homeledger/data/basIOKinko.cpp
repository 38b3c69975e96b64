/*
 * Fetches deposit and card rows from the register kept by common::basOrb, either as whole lists or
 * one row by its code. All four functions go through eachRow, which opens the register, walks the
 * rows and closes it again. Rows pass through basOrb's shared records: the list functions copy
 * them out and leave the last row there, while the single reads leave their result there for the
 * caller.
 */
#include "homeledger/data/basIOKinko.h"

#include <QString>

namespace homeledger::basIOKinko {
namespace {

// The register's kinds in basOrb's numbering.
constexpr int16_t kYokinKind = 3;
constexpr int16_t kCardKind = 4;
const QString kYokinTable = QStringLiteral("預金メイン");
const QString kCardTable = QStringLiteral("カードメイン");

// Runs each row of the condition through read(db, handle) with the register of the kind open.
template <class Read>
void eachRow(int16_t kind, const QString& table, const QString& condition, Read read)
{
    // Opening and closing are paired around the whole walk; the close also runs when no connection
    // or no row was found.
    common::basOrb::FncOrbDbOpen(kind);
    if (common::clsDBIO* db = common::basOrb::FncOrbDb(kind)) {
        const int16_t h = db->RcOpen("SELECT *", "FROM " + table, condition);
        if (h > 0) {
            // RcOpen has already placed the handle on the first row, so it is read before RCNext
            // moves on.
            do read(*db, h);
            while (db->RCNext(h));
            db->RcClose(h);
        }
    }
    common::basOrb::FncOrbDbClose(kind);
}

}  // namespace

std::vector<common::KinkoYokinRecord> FncYokinList()
{
    std::vector<common::KinkoYokinRecord> rows;
    eachRow(kYokinKind, kYokinTable, QStringLiteral("ORDER BY RecSeqCd"),
            [&](common::clsDBIO& db, int16_t h) {
                common::basOrb::SubReadYokinRow(db, h);
                // The shared record is overwritten by the next row, hence the copy into the list
                // here.
                rows.push_back(common::basOrb::KinkoYokinRec);
            });
    return rows;
}

std::vector<common::KinkoCardRecord> FncCardList()
{
    std::vector<common::KinkoCardRecord> rows;
    eachRow(kCardKind, kCardTable, QStringLiteral("ORDER BY RecSeqCd"),
            [&](common::clsDBIO& db, int16_t h) {
                common::basOrb::SubReadCardRow(db, h);
                rows.push_back(common::basOrb::KinkoCardRec);
            });
    return rows;
}

bool FncYokinRead(int32_t recSeqCd)
{
    bool found = false;
    eachRow(kYokinKind, kYokinTable, "WHERE RecSeqCd=" + QString::number(recSeqCd),
            [&](common::clsDBIO& db, int16_t h) {
                // Keeps the first match if the code occurs more than once; later rows are walked
                // but not read into the record.
                if (found) return;
                common::basOrb::SubReadYokinRow(db, h);
                found = true;
            });
    return found;
}

bool FncCardRead(int32_t recSeqCd)
{
    bool found = false;
    eachRow(kCardKind, kCardTable, "WHERE RecSeqCd=" + QString::number(recSeqCd),
            [&](common::clsDBIO& db, int16_t h) {
                // As in FncYokinRead, found both stops later rows from replacing the first and
                // becomes the return value.
                if (found) return;
                common::basOrb::SubReadCardRow(db, h);
                found = true;
            });
    return found;
}

}  // namespace homeledger::basIOKinko
