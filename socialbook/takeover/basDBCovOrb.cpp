#include "socialbook/takeover/basDBCovOrb.h"

#include "common/cards/OldFile.h"
#include "common/cards/basDBCovOrb.h"
#include "common/db/clsDBIO.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "socialbook/takeover/OtukiaiStage.h"
#include "socialbook/takeover/basDBCovOtukiai.h"

namespace socialbook::takeover::basDBCovOrb {
namespace {

using common::cards::OldFile;

QString six(int32_t code) { return QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0')); }

std::unique_ptr<common::clsDBIO> openStaged(const QString& folder, const QString& file)
{
    if (folder.isEmpty()) return nullptr;
    auto db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpenWt(folder, file)) return nullptr;
    return db;
}

// The book's choice lists, each replaced where the older file has entries.
bool covLists(common::clsDBIO& db, const QString& folder, const QString& suffix,
              const QList<QPair<QString, uint8_t>>& lists)
{
    OldFile list;
    if (list.open(folder, QStringLiteral("syurui") + suffix, otukiai().OwnerName) != 0) return true;
    for (const auto& [key, kubun] : lists)
        if (!common::cards::basDBCovOrb::FncCovSyurui(db, list, key, kubun)) return false;
    return true;
}

// A read of a file beside the card file: found, or no such record; anything else is a
// damaged file, which fails the whole take-over rather than read as "no record".
struct SideRead
{
    QString* damaged;
    bool ok = true;
    bool found(int16_t status, const QString& name)
    {
        if (status == 0) return true;
        if (status != platform::oldrecords::KeyNotFound &&
            status != platform::oldrecords::EndOfFile &&
            status != platform::oldrecords::FileNotOpen && ok) {
            ok = false;
            if (damaged) *damaged = name + QStringLiteral(".dat");
        }
        return false;
    }
};

bool covCards(int16_t version, OldFile& f0, OldFile& f2, OldFile& f3, OldFile& f5,
              QStringList& codes, QString* damaged)
{
    OtukiaiState& s = otukiai();
    SideRead side{damaged};
    const QString n2 = basDBCovOtukiai::FncAddressFileName(version, 2);
    const QString n3 = basDBCovOtukiai::FncAddressFileName(version, 3);
    const QString n5 = basDBCovOtukiai::FncAddressFileName(version, 5);
    for (int16_t st = f0.getFirst(0); st == 0; st = f0.getNext()) {
        basMDBOrbCom::SubMainClear();
        basMDBAddress::SubAddressClear(s.HomeRec, 1);
        basMDBAddress::SubAddressClear(s.WorkRec, 2);
        basMDBAddress::SubWebAddressClear();
        basDBCovOtukiai::SubAddMainConv(f0.record(), version, 0);
        const int32_t code = s.AddressMainRec.RecSeqCd;
        const QString key = six(code);
        codes << key;
        if (version == 3) {
            if (side.found(f2.getEqual(0, key), n2))
                basDBCovOtukiai::SubAdd2Conv(f2.record(), code);
        } else if (version == 4 || version == 5) {
            if (side.found(f2.getEqual(1, key + QStringLiteral("01")), n2))
                basDBCovOtukiai::SubAddSub1Conv(f2.record(), code, 1);
            if (side.found(f2.getEqual(1, key + QStringLiteral("02")), n2))
                basDBCovOtukiai::SubAddSub1Conv(f2.record(), code, 2);
            if (side.found(f3.getEqual(0, key), n3))
                basDBCovOtukiai::SubAddSub2Conv(f3.record(), code);
        }
        if (!side.ok) return false;
        s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd = s.AddressWebRec.RecSeqCd = code;
        for (const char* table :
             {"住所録メイン", "住所録自宅", "住所録勤務先", "住所録ウェブアドレス"})
            if (!basMDBIoOrb::FncAddressInsert(QString::fromUtf8(table))) return false;
        int32_t member = 0;
        int16_t fs = f5.getEqual(1, key);
        for (; fs == 0 && f5.keyText() == key; fs = f5.getNext()) {
            basMDBAddress::SubFamilyClear();
            basDBCovOtukiai::SubKankeiConv(f5.record(), code);
            s.ContactFamilyRec.KzkSeqCd = ++member;
            if (!basMDBIoOrb::FncAddressInsert(QStringLiteral("住所録家族メイン")) ||
                !basMDBIoOrb::FncAddressInsert(QStringLiteral("住所録家族行事")))
                return false;
        }
        side.found(fs, n5);
        if (!side.ok) return false;
    }
    return true;
}

}  // namespace

bool FncCovAddress(const QString& folder, int16_t version, int32_t addressCd, OtukiaiStage& stage,
                   QString* damaged)
{
    OtukiaiState& s = otukiai();
    const QByteArray& owner = s.OwnerName;
    OldFile f0, f2, f3, f5;
    const int16_t st = f0.open(folder, basDBCovOtukiai::FncAddressFileName(version, 0), owner);
    if (st != 0) return false;
    // A file beside the card file may be missing (the cards had none of it); one that is
    // there and cannot be read stops the take-over before anything is built.
    const std::pair<OldFile*, int> sides[] = {{&f2, 2}, {&f3, 3}, {&f5, 5}};
    for (const auto& [file, number] : sides) {
        const QString name = basDBCovOtukiai::FncAddressFileName(version, number);
        if (name.isEmpty()) continue;
        const int16_t status = file->open(folder, name, owner);
        if (status != 0 && status != platform::oldrecords::FileNotFound) {
            if (damaged) *damaged = name + QStringLiteral(".dat");
            return false;
        }
    }

    const int32_t cd = addressCd == 0 ? 1 : addressCd;
    // The list of books: a new one for book 0, else the live one, with the book's row added
    // when it has none.
    s.SetAddConn = openStaged(
        stage.stageData(QStringLiteral("SetAdd.mdb"), s.OrbTemplateFolder(), addressCd != 0),
        QStringLiteral("SetAdd.mdb"));
    if (!s.SetAddConn) return false;
    const int32_t rows = s.SetAddConn->GetRcCount(QStringLiteral("住所録設定"),
                                                  QStringLiteral("AddressCd = %1").arg(cd));
    if (rows < 0) return false;
    if (rows == 0) {
        s.AddressSetRow = {uint8_t(cd == 1 ? 1 : 0), cd, QStringLiteral("住所録%1").arg(cd)};
        if (!basMDBSetAdd::FncInsertAddressSet()) return false;
    }
    s.SetAddConn.reset();
    if (rows == 0 || addressCd == 0) stage.markData(QStringLiteral("SetAdd.mdb"));

    // The book: the live one emptied when it is listed, else a new one from the template.
    const bool keepLists = addressCd != 0 && rows > 0;
    s.ActiveAddressCd = cd;
    s.AddressConn = openStaged(stage.stageBook(cd, s.ComTemplateFolder(), keepLists),
                               QStringLiteral("Address.mdb"));
    if (!s.AddressConn) return false;
    {
        common::TransactionGuard tx(*s.AddressConn);
        if (!tx.ok()) return false;
        if (keepLists && !basMDBIoOrb::FncDBClear(0, 101, QString())) return false;
        QStringList codes;
        if (!covCards(version, f0, f2, f3, f5, codes, damaged)) return false;
        common::clsDBIO& db = *s.AddressConn;
        const QString suffix = QStringLiteral("17");
        if (!common::cards::basDBCovOrb::FncCovMemo(db, suffix, folder, codes, QString(), owner) ||
            !common::cards::basDBCovOrb::FncCovPhoto(db, suffix, folder, codes, QString(), owner))
            return false;
        if (!covLists(db, folder, suffix,
                      {{QStringLiteral("ad1"), 1},
                       {QStringLiteral("ad2"), 2},
                       {QStringLiteral("bu3"), 3},
                       {QStringLiteral("yak"), 4},
                       {QStringLiteral("ad4"), 5},
                       {QStringLiteral("ad5"), 6}}))
            return false;
        if (!tx.commit()) return false;
    }
    s.AddressConn.reset();
    stage.markBook(cd);
    if (addressCd == 0) stage.dropOtherBooks(1);
    return true;
}

bool FncCovGift(const QString& folder, OtukiaiStage& stage)
{
    OtukiaiState& s = otukiai();
    OldFile otu;
    if (otu.open(folder, QStringLiteral("otu"), s.OwnerName) != 0) return false;
    for (const int16_t kind : {int16_t(102), int16_t(103)}) {
        const QString file = basMDBIoOrb::FncDBFileName(kind);
        const QString table = basMDBOtukiai::FncGiftTable(kind);
        const QString digit = kind == 102 ? QStringLiteral("1") : QStringLiteral("2");
        s.GiftConn = openStaged(stage.stageData(file, s.OrbTemplateFolder(), false), file);
        if (!s.GiftConn) return false;
        s.GiftKind = kind;
        common::clsDBIO& db = *s.GiftConn;
        {
            common::TransactionGuard tx(db);
            if (!tx.ok()) return false;
            QStringList codes;
            for (int16_t st = otu.getEqual(1, digit); st == 0; st = otu.getNext()) {
                bool number = false;
                if (otu.keyText().toInt(&number) != digit.toInt() || !number) break;
                basDBCovOtukiai::SubGiftRecConv(otu.record());
                codes << six(s.GiftRec.RecSeqCd);
                if (!basMDBOtukiai::FncGiftInsert(table)) return false;
            }
            const QString prefix = kind == 102 ? QString() : QStringLiteral("04");
            const QString suffix = QStringLiteral("03");
            if (!common::cards::basDBCovOrb::FncCovMemo(db, suffix, folder, codes, prefix,
                                                        s.OwnerName) ||
                !common::cards::basDBCovOrb::FncCovPhoto(db, suffix, folder, codes, prefix,
                                                         s.OwnerName))
                return false;
            if (!covLists(db, folder, suffix,
                          {{QStringLiteral("otu"), 1}, {QStringLiteral("ot2"), 2}}))
                return false;
            if (!tx.commit()) return false;
        }
        s.GiftConn.reset();
        s.GiftKind = 0;
        stage.markData(file);
    }
    return true;
}

}  // namespace socialbook::takeover::basDBCovOrb
