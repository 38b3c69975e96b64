/*
 * Reads the organizer's register through one clsDBIO per database kind and leaves each row in
 * records shared by the whole process. The folder has to be set first, since an open joins it with
 * the kind's file name. A caller then opens a kind, gets a handle from RcOpen and passes it to a
 * row reader, which overwrites the one record of that kind, so a row needed after the next read
 * has to be copied. The password check takes the same path through kind 1 and hands the typed text
 * to OrbBox. The selection sort stands apart from all this.
 */
#include "common/db/basOrb.h"

#include <array>
#include <memory>

#include "common/db/DbMessage.h"
#include "common/db/OrbBox.h"
#include "platform/vb/Vb.h"

namespace common::basOrb {

namespace {

// db is indexed by the kind itself, so slot 0 stays empty. dialog and modalFlag may be unset and
// are tested before each use.
struct Module
{
    QString folder;
    std::array<std::unique_ptr<clsDBIO>, 5> db;
    PasswordDialog dialog;
    std::function<void(int)> modalFlag;
};

// Built at the first call, so its use does not depend on the order in which static objects of
// other files are initialised.
Module& module()
{
    static Module m;
    return m;
}

QString fileOf(int16_t kind)
{
    switch (kind) {
        case 1:
            return QStringLiteral("ZozUravi.dir");
        case 2:
            return QStringLiteral("Kabuken.mdb");
        case 3:
            return QStringLiteral("Yokin.mdb");
        case 4:
            return QStringLiteral("Card.mdb");
        default:
            return QString();
    }
}

// GetData gives the default back for a Null, a missing column or a handle not in use, so the row
// readers need no branches for them.
QString text(clsDBIO& db, int16_t h, const char* column)
{
    return db.GetData(h, QString::fromLatin1(column), QString()).toString();
}

int64_t number(clsDBIO& db, int16_t h, const char* column)
{
    return db.GetData(h, QString::fromLatin1(column), 0).toLongLong();
}

// A yyyymmdd number split into year, month and day (0 gives 0, 0, 0).
void splitDate(int64_t ymd, int16_t& year, int16_t& month, int16_t& day)
{
    // For 20240315: 20240315 / 10000 = 2024, 20240315 / 100 = 202403 and % 100 = 3, and 20240315 %
    // 100 = 15.
    year = int16_t(ymd / 10000);
    month = int16_t(ymd / 100 % 100);
    day = int16_t(ymd % 100);
}

}  // namespace

void SubSetOrbFolder(const QString& folder)
{
    module().folder = folder;
    // An empty folder is stored, but the box rule stays as it was.
    if (!folder.isEmpty()) OrbBox::SubSetBoxRule(folder);
}

QString FncOrbFolder() { return module().folder; }

clsDBIO* FncOrbDb(int16_t kind)
{
    if (kind < 1 || kind > 4) return nullptr;
    auto& slot = module().db[size_t(kind)];
    if (!slot) slot = std::make_unique<clsDBIO>();
    return slot.get();
}

void FncOrbDbOpen(int16_t kind)
{
    if (clsDBIO* db = FncOrbDb(kind)) db->DbOpen(module().folder, fileOf(kind));
}

void FncOrbDbClose(int16_t kind)
{
    if (clsDBIO* db = FncOrbDb(kind)) db->DbClose();
}

// Needs a handle above 0 from RcOpen. Each GetData call clears the error of the one before, so
// afterwards db tells only about the last column read.
void SubReadCardRow(clsDBIO& db, int16_t h)
{
    KinkoCardRecord& r = KinkoCardRec;
    r.RecSeqCd = int32_t(number(db, h, "RecSeqCd"));
    r.BunruiNm = text(db, h, "BunruiNm");
    r.CardNm = text(db, h, "CardNm");
    r.CardNo = text(db, h, "CardNo");
    r.CardPassWord = text(db, h, "CardPassWord");
    r.LimitRekiFlg = uint8_t(number(db, h, "LimitRekiFlg"));
    splitDate(number(db, h, "LimitDate"), r.LimitYear, r.LimitMonth, r.LimitDay);
    r.PersonNm = text(db, h, "PersonNm");
    r.BankNm = text(db, h, "BankNm");
    r.SitenNm = text(db, h, "SitenNm");
    r.KouzaNo = text(db, h, "KouzaNo");
    r.SimeDay = int16_t(number(db, h, "SimeDay"));
    r.HikiMonth = text(db, h, "HikiMonth");
    r.HikiDay = int16_t(number(db, h, "HikiDay"));
    r.Contact = text(db, h, "Contact");
    r.UseTime = text(db, h, "UseTime");
    r.Tokutyo = text(db, h, "Tokutyo");
    r.PlaceNm = text(db, h, "PlaceNm");
    r.HPaddress = text(db, h, "HPaddress");
}

void SubReadYokinRow(clsDBIO& db, int16_t h)
{
    KinkoYokinRecord& r = KinkoYokinRec;
    r.RecSeqCd = int32_t(number(db, h, "RecSeqCd"));
    r.BunruiNm = text(db, h, "BunruiNm");
    r.StartRekiFlg = uint8_t(number(db, h, "StartRekiFlg"));
    splitDate(number(db, h, "StartDate"), r.StartYear, r.StartMonth, r.StartDay);
    r.Span = text(db, h, "Span");
    r.Balance = int32_t(number(db, h, "Balance"));
    r.BalanceTani = uint8_t(number(db, h, "BalanceTani"));
    r.PersonNm = text(db, h, "PersonNm");
    r.BankNm = text(db, h, "BankNm");
    r.SitenNm = text(db, h, "SitenNm");
    r.SitenTel = text(db, h, "SitenTel");
    r.KouzaNo = text(db, h, "KouzaNo");
    r.Rate = text(db, h, "Rate");
    r.UseMemo = text(db, h, "UseMemo");
    r.PlaceNm = text(db, h, "PlaceNm");
    r.HPaddress = text(db, h, "HPaddress");
}

void SubReadKabukenRow(clsDBIO& db, int16_t h)
{
    KinkoKabukenRecord& r = KinkoKabukenRec;
    r.RecSeqCd = int32_t(number(db, h, "RecSeqCd"));
    r.CompanyNm = text(db, h, "CompanyNm");
    r.BuyRekiFlg = uint8_t(number(db, h, "BuyRekiFlg"));
    splitDate(number(db, h, "BuyDate"), r.BuyYear, r.BuyMonth, r.BuyDay);
    r.Gakumen = int32_t(number(db, h, "Gakumen"));
    r.KabuNum = int32_t(number(db, h, "KabuNum"));
    r.Tanka = int32_t(number(db, h, "Tanka"));
    r.PersonNm = text(db, h, "PersonNm");
    r.BankNm = text(db, h, "BankNm");
    r.SitenNm = text(db, h, "SitenNm");
    r.KouzaNo = text(db, h, "KouzaNo");
    r.DairiNm = text(db, h, "DairiNm");
    r.KakikaeFlg = uint8_t(number(db, h, "KakikaeFlg"));
    r.PlaceNm = text(db, h, "PlaceNm");
    r.HPaddress = text(db, h, "HPaddress");
}

void SubReadPassRow(clsDBIO& db, int16_t h)
{
    KinkoPassWord = text(db, h, "KinkoPassWord");
    KinkoPassWordFlg = uint8_t(number(db, h, "KinkoPassWordFlg"));
}

uint8_t FncGetOrbPass(QString& password)
{
    FncOrbDbOpen(1);
    clsDBIO& db = *FncOrbDb(1);
    uint8_t flag = 0;
    password.clear();
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM パスワード"), QString());
    // 0 (no row) and -1 (failed) hold no handle, so only a positive result is read and closed.
    if (h > 0) {
        SubReadPassRow(db, h);
        db.RcClose(h);
        flag = KinkoPassWordFlg;
        password = KinkoPassWord;
        // Only the flag drops for an all-blank password; the text is returned as it was stored.
        if (platform::vb::Trim(password).isEmpty()) flag = 0;
    }
    FncOrbDbClose(1);
    return flag;
}

int16_t FncOrbPassCheck()
{
    QString stored;
    if (FncGetOrbPass(stored) != 1) return 0;
    showDbMessage(QString(), QStringLiteral("zivにパスワードが設定されています。"),
                  DbMessageIcon::None);
    Module& m = module();
    if (m.modalFlag) m.modalFlag(1);
    // Without a dialog nobody can type the password: the register stays closed.
    QString typed;
    const int state = m.dialog ? m.dialog(QStringLiteral("ziv"), stored, typed) : 1;
    // Reset before the result is looked at, so a cancelled dialog clears the flag too.
    if (m.modalFlag) m.modalFlag(0);
    if (state != 0) return 1;
    OrbBox::SubUnlock(typed, stored);
    return 0;
}

void SubSetPasswordDialog(PasswordDialog dialog) { module().dialog = std::move(dialog); }

void SubSetModalFlagSetter(std::function<void(int)> setter)
{
    module().modalFlag = std::move(setter);
}

void SubSelSortRec(std::vector<SortRecord>& records, int16_t first, int16_t last)
{
    // last is inclusive, so it has to be below the record count; an invalid range leaves the
    // records untouched.
    if (first < 0 || last >= int16_t(records.size())) return;
    for (int i = first; i < last; ++i) {
        int32_t smallest = records[size_t(i)].key;
        // Stays -1 when no later key is smaller, and then nothing is swapped. Keys 5, 3, 4: the
        // first pass swaps 5 and 3 (3, 5, 4), the second swaps 5 and 4 (3, 4, 5).
        int at = -1;
        for (int j = i + 1; j <= last; ++j) {
            if (records[size_t(j)].key < smallest) {
                smallest = records[size_t(j)].key;
                at = j;
            }
        }
        if (at >= 0) {
            std::swap(records[size_t(i)].key, records[size_t(at)].key);
            std::swap(records[size_t(i)].tag, records[size_t(at)].tag);
        }
    }
}

}  // namespace common::basOrb
