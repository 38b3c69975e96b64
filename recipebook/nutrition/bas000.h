#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

#include "recipebook/nutrition/basSeibun.h"

namespace common {
class clsDBIO;
}

// Services several windows share: the nutrients of one menu row, the automatic registration
// of each family member's own standard set in "KJNKo.mdb", and the display name of a food
// shape. No widgets and no message boxes: failures are handed to the caller's notify
// function as the title and text of the box to show.
namespace recipebook::nutrition::bas000 {

// Shows (or records) one message: title and text of an OK box.
using Notify = std::function<void(const QString& title, const QString& text)>;

// One menu-table row in memory.
struct KondtRow
{
    int16_t KoGroupCd = 1;
    uint8_t KoKubun = 0;
    int16_t KoBunruiCd1 = 0;
    int32_t KoBunruiCd2 = 0;
    int16_t KoBunruiCd3 = 0;
    int32_t KoDate = 0;
    int16_t KoSeqNo = 0;
    int16_t KoZaiNo = 0;
    uint8_t KoZaiType = 0;  // 1 food, 2 recipe, 3 eating out, 0 empty
    uint8_t KoZaiKubun = 0;
    int32_t KoZaiRyCd = 0;
    QString KoZaiShCd;
    int16_t KoZaiCdSub = 0;
    uint8_t KoDispType = 0;
    float KoBunryou = 0;
    int16_t KoZaiTaniCd = 0;
    uint8_t KoEiFlg = 0;
    uint8_t NoCalcFlg = 0;  // 1: values set directly; the computation leaves the slot alone
};

// The name of a shape (entries from the second on; the plain food's entry 0 never matches):
// mode 0 the name, mode 1 "･" + name, other modes "". "" when the code is not found.
QString FncGetKeijyoNm(int16_t keijyoCd, uint8_t mode);

// Lends the connections the menu-row computation uses; the caller keeps them open and owns
// them. The fourth is passed beside the recipe connection (callers pass the recipe one).
void SubSetDbRefs(QObject* owner, common::clsDBIO* shoku, common::clsDBIO* ryoriDb,
                  common::clsDBIO* fourth);
void SubClearDbRefs();

// The nutrients of one menu row for the listed nutrients into its slot (all 46 values
// written; 0 for an empty or eating-out row, a recipe not found and every nutrient not
// listed). A row whose NoCalcFlg is not 0 leaves the slot as it was; so does a call before
// SubSetDbRefs lent open connections.
void SubCalcKondtRow(basSeibun::SeibunArray& slot, const KondtRow& row,
                     const basSeibun::SeibunList& list);

// Registers every loaded family member who has no own standard set (activity 3, standards by
// age and sex, one value row per nutrient of the standards list) in one transaction. A member
// without a birth date is skipped. A database that does not open, a failed count or a failed
// insert shows its message through notify and writes nothing. true when nothing failed.
bool SubKijunAutoEntry(const Notify& notify);
// Registers one member when it has no own set. The member's index in the loaded family, or
// -1 when no loaded member has the code (nothing written). A failure is reported as above
// and still answers the index; registered says whether the set exists afterwards.
int16_t SubKijunEntryOne(int32_t kazokuCd, const Notify& notify, bool* registered = nullptr);

// The value rows a registration writes for the standards in KijunSeibunLTbl: sodium and
// salt filled from each other first where one of them is missing. Exposed for the standard
// values window, which computes the same partners.
void SubFillSodiumSalt(basSeibun::SeibunArray& values);

}  // namespace recipebook::nutrition::bas000
