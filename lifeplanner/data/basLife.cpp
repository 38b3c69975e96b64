/*
 * Helpers of the life planner: a test whether a file opens, a count of bonus months, and the sync
 * of linked plan persons with the family registry. The sync without arguments reads the registry,
 * then passes its members and the planner's connection to the other one, which does the updates in
 * one transaction.
 */
#include "lifeplanner/data/basLife.h"

#include <QFile>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeState.h"
#include "platform/dataroot/ChosenFile.h"

namespace lifeplanner::basLife {

int16_t FncFileOpenChk(const QString& path)
{
    if (path.trimmed().isEmpty()) return 1;
    // A picture of the data root's folder or one the family chose elsewhere: only a plain file
    // is opened, a FIFO or a device is refused without waiting on it.
    QFile file;
    // The local QFile closes the file again when the function returns.
    return platform::dataroot::openChosen(file, path.trimmed()) ? 0 : 1;
}

int16_t FncBonusCount(int startMonth, int months, const std::array<int16_t, 2>& bonusMonths)
{
    // Walks the months one by one. Start 11, 14 months and bonus months 6 and 12 give 3: December,
    // June, December. The same month entered twice counts twice.
    int count = 0;
    int month = startMonth;
    for (int i = 0; i < months; ++i) {
        for (int16_t bonus : bonusMonths) {
            if (bonus > 0 && month == bonus) ++count;
        }
        month = month >= 12 ? 1 : month + 1;
    }
    return static_cast<int16_t>(count);
}

}  // namespace lifeplanner::basLife

namespace lifeplanner::basLife {
namespace {

// The education stickers by stage (1-4) for sex 1 and sex 2.
constexpr int16_t kEducation[2][4] = {{13, 15, 17, 19}, {12, 14, 16, 18}};

}  // namespace

bool SubSyncFamily(common::clsDBIO& db, const std::vector<common::cards::KazokuMember>& members)
{
    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    for (const auto& m : members) {
        const QString linked =
            QStringLiteral("OrbwideFlg = 1 AND KazokuCd = ") + QString::number(m.KazokuCd);
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT Nm, Sex, Birthday"), QStringLiteral(" FROM L_家族"),
                      QStringLiteral(" WHERE ") + linked);
        // RcOpen gives a negative value on failure and 0 for no row. Leaving before the commit
        // gives up the changes made for earlier members too.
        if (h < 0) return false;
        if (h == 0) continue;  // no linked person
        const QString name = db.GetData(h, QStringLiteral("Nm"), QString()).toString();
        const int oldSex = db.GetData(h, QStringLiteral("Sex"), 0).toInt();
        const int32_t birthday = db.GetData(h, QStringLiteral("Birthday"), 0).toInt();
        db.RcClose(h);
        if (name == m.KazokuNm && oldSex == m.SexFlg && birthday == m.BirthDate) continue;
        // Both sexes must be 1 or 2, because each minus 1 is an index into kEducation. With
        // another value the stickers stay and only the person's row is updated.
        if (oldSex != m.SexFlg && (oldSex == 1 || oldSex == 2) &&
            (m.SexFlg == 1 || m.SexFlg == 2)) {
            const int16_t p =
                db.RcOpen(QStringLiteral("SELECT KojinCd, SubKojinCd"),
                          QStringLiteral(" FROM L_家族"), QStringLiteral(" WHERE ") + linked);
            if (p < 1) return false;
            // One member may be linked in several plans under different person numbers, so the key
            // pairs are collected and the cursor closed before the updates start.
            std::vector<std::pair<int32_t, int32_t>> persons;
            do {
                persons.emplace_back(db.GetData(p, QStringLiteral("KojinCd"), 0).toInt(),
                                     db.GetData(p, QStringLiteral("SubKojinCd"), 0).toInt());
            } while (db.RCNext(p));
            db.RcClose(p);
            for (const auto& [kojin, sub] : persons) {
                // From sex 1 to 2, stage 0 turns 13 into 12 and stage 1 turns 15 into 14. Old
                // codes and new codes never overlap, so no sticker is turned twice. A stage the
                // person has no sticker for just matches no row.
                for (int stage = 0; stage < 4; ++stage) {
                    const QString where =
                        QStringLiteral("KojinCd = %1 AND SubKojinCd = %2 AND SealCd = %3")
                            .arg(kojin)
                            .arg(sub)
                            .arg(kEducation[oldSex - 1][stage]);
                    if (!db.DbUpdate(
                            QStringLiteral("L_ライフプラン"),
                            QStringLiteral("SealCd = %1").arg(kEducation[m.SexFlg - 1][stage]),
                            where))
                        return false;
                }
            }
        }
        if (!db.DbUpdate(QStringLiteral("L_家族"),
                         QStringLiteral("Nm = '%1', Sex = %2, Birthday = %3")
                             .arg(common::FncSqlQuote(m.KazokuNm))
                             .arg(int(m.SexFlg))
                             .arg(m.BirthDate),
                         linked))
            return false;
    }
    return tx.commit();
}

bool SubSyncFamily()
{
    LifeState& s = life();
    if (!s.Db) return false;
    common::cards::basMDBFamily::FncFamilyRead(s.ComFolder());
    const auto& data = common::cards::cardsData();
    // A negative member count ends the sync before any plan is touched.
    if (data.gKazokuCount < 0) return false;
    return SubSyncFamily(*s.Db, data.gKazoku);
}

}  // namespace lifeplanner::basLife
