/*
 * Brings the persons of an older installation together with the family table in the shared
 * utility() state. FncChooseTargets says what to take over, and SubReadPersons must then fill the
 * old person lists before either SubBuildFromList makes a new table from them or SubLoadAndRelink
 * loads the stored family and links them to it. Links are made by name and kept in each member as
 * an old code and name. The table is changed in memory only; the functions at the end answer
 * separate questions about ledgers, address codes and old files.
 */
#include "suiteutil/data/TakeOverFamily.h"

#include <QDir>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/basBtrIoCvtDB.h"

namespace suiteutil::TakeOverFamily {
namespace {

using common::cards::KazokuMember;

// Selects which of a member's four old code and name pairs setPair writes; clearPair uses the same
// route with 0 and an empty name.
enum class Pair { Kenkou, Nikki, Kijun, Kojin };

void setPair(KazokuMember& m, Pair pair, int32_t code, const QString& name)
{
    switch (pair) {
        case Pair::Kenkou:
            m.OLDKenkouCd = code;
            m.OLDKenkouNm = name;
            break;
        case Pair::Nikki:
            m.OLDNikkiCd = code;
            m.OLDNikkiNm = name;
            break;
        case Pair::Kijun:
            m.OLDRKijyunCd = code;
            m.OLDRKijyunNm = name;
            break;
        case Pair::Kojin:
            m.OLDKojinCd = code;
            m.OLDKojinNm = name;
            break;
    }
}

void clearPair(Pair pair)
{
    for (KazokuMember& m : utility().KazokuTbl) setPair(m, pair, 0, QString());
}

// The first member whose trimmed name equals the trimmed name; -1 for none.
int findByName(const QString& name)
{
    // The first match wins: of two members with one name the second is never linked, and of two
    // old persons with one name the later overwrites the earlier's code.
    const auto& table = utility().KazokuTbl;
    const QString wanted = name.trimmed();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].KazokuNm.trimmed() == wanted) return int(i);
    return -1;
}

// KazokuCnt repeats the table's size, so every change of that size must be followed by this call.
void syncCount() { utility().KazokuCnt = int32_t(utility().KazokuTbl.size()); }

}  // namespace

int32_t FncOldBirthDate(const OldPerson& p)
{
    // Only three zeros mean no date. A partly known one keeps its gaps: 1980, 5, 0 gives 19800500,
    // which SubFillFrom then treats as present.
    if (p.BirthY == 0 && p.BirthM == 0 && p.BirthD == 0) return 0;
    return int32_t(p.BirthY) * 10000 + int32_t(p.BirthM) * 100 + int32_t(p.BirthD);
}

TakeOverTargets FncChooseTargets(uint8_t cvtType, uint8_t kinouNo, int version)
{
    TakeOverTargets t;
    // Type 1 takes everything the version offers: version 1 sets the first four flags, version 3
    // all except nikki, version 4 and later all.
    if (cvtType == 1) {
        t.otukiai = t.nikka = t.kenkou = t.seiri = true;
        t.kakeibo = version >= 2;
        t.ryori = t.kijun = t.life = t.kojin = version >= 3;
        t.nikki = version >= 4;
        return t;
    }
    // Otherwise one function is taken, along with the person list belonging to it, under the same
    // version limits: number 4 with version 2 leaves ryori and kijun false.
    switch (kinouNo) {
        case 0:
            t.otukiai = true;
            break;
        case 1:
            t.nikka = t.kenkou = true;
            t.nikki = version >= 4;
            break;
        case 2:
            t.seiri = true;
            break;
        case 3:
            t.kakeibo = version >= 2;
            break;
        case 4:
            t.ryori = t.kijun = version >= 3;
            break;
        case 5:
            t.life = t.kojin = version >= 3;
            break;
        default:
            break;
    }
    return t;
}

void SubReadPersons(TakeOverTargets& targets, const QString& version)
{
    UtilityState& s = utility();
    // Lists that are not asked for are not read again, so persons left from an earlier run would
    // turn their flags on below.
    s.OldKenkouTbl.clear();
    s.OldKijunTbl.clear();
    s.OldKojinTbl.clear();
    s.OldNikkiTbl.clear();
    if (targets.kenkou) basBtrIoCvtDB::SubReadSyuruiNa();
    if (targets.kijun) basBtrIoCvtDB::SubReadKijun(version);
    if (targets.kojin) basBtrIoCvtDB::SubReadKojin();
    if (targets.nikki) basBtrIoCvtDB::SubReadNikki();
    // From here the four flags no longer mean "wanted" but "persons were found", so callers must
    // not expect the chosen values back.
    targets.kenkou = !s.OldKenkouTbl.isEmpty();
    targets.kijun = !s.OldKijunTbl.isEmpty();
    targets.kojin = !s.OldKojinTbl.isEmpty();
    targets.nikki = !s.OldNikkiTbl.isEmpty();
}

void SubBuildFromList()
{
    UtilityState& s = utility();
    s.KazokuTbl.clear();
    const QList<OldPerson>* list = nullptr;
    Pair pair = Pair::Kenkou;
    // The first list with persons supplies the members, in the order health, Kojin, Nikki.
    // OldKijunTbl never does: if it alone has persons, the table stays empty and SubLinkKijun
    // finds nobody.
    if (!s.OldKenkouTbl.isEmpty()) {
        list = &s.OldKenkouTbl;
    } else if (!s.OldKojinTbl.isEmpty()) {
        list = &s.OldKojinTbl;
        pair = Pair::Kojin;
    } else if (!s.OldNikkiTbl.isEmpty()) {
        list = &s.OldNikkiTbl;
        pair = Pair::Nikki;
    }
    if (list) {
        for (const OldPerson& p : *list) {
            KazokuMember m;
            m.KazokuNm = p.OldNm;
            m.BirthDate = FncOldBirthDate(p);
            m.BirthRekiFlg = p.BirthRekiFlg;
            m.SexFlg = p.SexFlg;
            setPair(m, pair, p.OldCd, p.OldNm);
            s.KazokuTbl.push_back(m);
        }
    }
    syncCount();
    // SubFillFrom runs before SubLinkKijun because both fill only what is still 0, so values from
    // OldKojinTbl take precedence over those from OldKijunTbl. The list that supplied the members
    // is not applied a second time.
    if (list && pair != Pair::Kojin) SubFillFrom(s.OldKojinTbl);
    if (list && pair != Pair::Nikki) SubLinkNikki();
    SubLinkKijun();
}

void SubLoadAndRelink(const TakeOverTargets& targets, bool backupRoad)
{
    UtilityState& s = utility();
    common::cards::basMDBFamily::FncFamilyRead(s.ComFolder());
    const auto& cards = common::cards::cardsData();
    s.KazokuTbl.clear();
    if (cards.gKazokuCount > 0) s.KazokuTbl = cards.gKazoku;
    syncCount();
    // Old links are dropped only where a new list replaces them; without one the stored links
    // stay. Members missing from the new list thus lose a code that would no longer fit.
    if (!s.OldKojinTbl.isEmpty()) clearPair(Pair::Kojin);
    if (!s.OldNikkiTbl.isEmpty()) clearPair(Pair::Nikki);
    if (!s.OldKenkouTbl.isEmpty()) clearPair(Pair::Kenkou);
    // This pair depends on the target instead of the list, so it is cleared even when OldKijunTbl
    // is empty.
    if (targets.ryori) clearPair(Pair::Kijun);
    // Linking must follow all the clearing, which would wipe it out. SubLinkKenkou goes first
    // because it can append members, and the next two can then match those by name.
    if (!backupRoad || !s.OldKenkouTbl.isEmpty()) SubLinkKenkou();
    if (!backupRoad || !s.OldNikkiTbl.isEmpty()) SubLinkNikki();
    if (!backupRoad || !s.OldKijunTbl.isEmpty()) SubLinkKijun();
}

void SubFillFrom(const QList<OldPerson>& list)
{
    if (list.isEmpty()) return;
    for (KazokuMember& m : utility().KazokuTbl) {
        if (m.SexFlg != 0 && m.BirthDate != 0) continue;
        for (const OldPerson& p : list) {
            // Names are compared as they stand, without the trimming findByName does.
            if (p.OldNm != m.KazokuNm) continue;
            // The calendar flag is taken only together with its date. The loop goes on after a
            // match, so a later entry of the same name can supply a sex the first one lacked.
            if (m.BirthDate == 0) {
                m.BirthDate = FncOldBirthDate(p);
                m.BirthRekiFlg = p.BirthRekiFlg;
            }
            if (m.SexFlg == 0) m.SexFlg = p.SexFlg;
        }
    }
}

void SubLinkKenkou()
{
    UtilityState& s = utility();
    for (const OldPerson& p : s.OldKenkouTbl) {
        const int i = findByName(p.OldNm);
        if (i >= 0) {
            setPair(s.KazokuTbl[size_t(i)], Pair::Kenkou, p.OldCd, p.OldNm);
            continue;
        }
        // A person the family does not know becomes a member here, unlike in the other two link
        // functions. Being in the table at once, the new member is found if the same name comes
        // again.
        KazokuMember m;
        m.KazokuNm = p.OldNm;
        m.SexFlg = 2;
        setPair(m, Pair::Kenkou, p.OldCd, p.OldNm);
        s.KazokuTbl.push_back(m);
    }
    syncCount();
}

void SubLinkNikki()
{
    UtilityState& s = utility();
    for (const OldPerson& p : s.OldNikkiTbl) {
        const int i = findByName(p.OldNm);
        // Unknown names are skipped, so the table keeps its size and needs no syncCount.
        if (i >= 0) setPair(s.KazokuTbl[size_t(i)], Pair::Nikki, p.OldCd, p.OldNm);
    }
}

void SubLinkKijun()
{
    UtilityState& s = utility();
    // The reference is not const because UseFlg is set in OldKijunTbl itself, marking the entries
    // that found a member.
    for (OldPerson& p : s.OldKijunTbl) {
        const int i = findByName(p.OldNm);
        if (i < 0) continue;
        KazokuMember& m = s.KazokuTbl[size_t(i)];
        setPair(m, Pair::Kijun, p.OldCd, p.OldNm);
        p.UseFlg = 1;
        // Existing values win; the old entry fills only gaps.
        if (m.BirthDate == 0) {
            m.BirthDate = FncOldBirthDate(p);
            m.BirthRekiFlg = p.BirthRekiFlg;
        }
        if (m.SexFlg == 0) m.SexFlg = p.SexFlg;
    }
}

int32_t FncCurrentLedgerCount()
{
    common::clsDBIO db;
    if (!db.DbOpenWt(platform::paths::resolve(utility().KakeiFolder()),
                     QStringLiteral("kakeibo.mdb")))
        return -1;
    const int32_t n = db.GetRcCount(QStringLiteral("家計簿設定"), QString());
    db.DbClose();
    return n;
}

int32_t FncNextAddressCd()
{
    common::clsDBIO db;
    if (!db.DbOpen(platform::paths::resolve(utility().OrbFolder()), QStringLiteral("SetAdd.mdb")))
        return 1;
    // Without a result this stays 0 and the first code is 1; with 7 as the highest code the next
    // is 8, and gaps below are not reused.
    int32_t highest = 0;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT Max(AddressCd) AS MaxCd"),
                                QStringLiteral("FROM 住所録設定"), QString());
    if (h > 0) {
        highest = db.GetData(h, QStringLiteral("MaxCd"), 0).toInt();
        db.RcClose(h);
    }
    db.DbClose();
    return highest + 1;
}

bool FncHasDatFile(const QString& folder)
{
    if (folder.isEmpty()) return false;
    const QString path =
        platform::paths::resolve(platform::paths::withSlash(platform::paths::fromWindows(folder)));
    // Read without following a link: only a plain file counts; a link, FIFO or device by such a
    // name (the old folder may lie in the shared data root) is kept and named for the family.
    bool found = false;
    // The loop does not stop at the first hit, since each link or device named like a data file
    // must still be reported. A folder with such a name is passed over.
    for (const platform::dataroot::Item& item : platform::dataroot::list(path)) {
        if (!item.name.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) continue;
        if (item.kind == platform::dataroot::Kind::File)
            found = true;
        else if (item.kind == platform::dataroot::Kind::Other)
            platform::dataroot::refuse(platform::paths::withSlash(path) + item.name);
    }
    return found;
}

}  // namespace suiteutil::TakeOverFamily
