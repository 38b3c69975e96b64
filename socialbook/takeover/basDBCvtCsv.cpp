#include "socialbook/takeover/basDBCvtCsv.h"

#include <QDate>
#include <QFile>
#include <stdexcept>

#include "common/cards/basDBCvtCsv.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/db/clsDBIO.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiSql.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "socialbook/takeover/OtukiaiStage.h"

namespace socialbook::takeover::basDBCvtCsv {
namespace {

struct CsvFieldError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

int whole(const QString& field)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    if (!ok) throw CsvFieldError("not a whole number");
    return v;
}

int16_t whole16(const QString& field)
{
    const int v = whole(field);
    if (v < INT16_MIN || v > INT16_MAX) throw CsvFieldError("out of range");
    return int16_t(v);
}

QString reading(const QString& field)
{
    return platform::text::toHiragana(platform::text::toWide(field));
}

void splitDate(int32_t date, int16_t& y, int16_t& m, int16_t& d) { sql::splitDate(date, y, m, d); }

std::unique_ptr<common::clsDBIO> openStaged(const QString& folder, const QString& file)
{
    if (folder.isEmpty()) return nullptr;
    auto db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpenWt(folder, file)) return nullptr;
    return db;
}

bool importCards(const QStringList& lines, int16_t layout)
{
    OtukiaiState& s = otukiai();
    common::cards::basDBCvtCsv::CsvLine csv;
    int32_t n = 1;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        csv.gCsvLine = line;
        const int16_t cardFields = layout == 2 ? 20 : 26;
        csv.SubRedim(cardFields);
        if (!csv.SubSplitCsvFields(cardFields)) return false;
        QString memo;
        SubCsvToAddressCard(csv.gCsvItem, layout, n, memo);
        for (const char* table :
             {"住所録メイン", "住所録自宅", "住所録勤務先", "住所録ウェブアドレス"})
            if (!basMDBIoOrb::FncAddressInsert(QString::fromUtf8(table))) return false;
        if (!common::cards::basMDBOrbCom::FncMemoSave(*s.AddressConn, n, memo)) return false;
        int32_t m = 1;
        while (true) {
            csv.SubRedim(23);
            if (!csv.SubSplitCsvFields(23)) return false;
            if (csv.gCsvItem.value(0).trimmed().isEmpty()) break;
            basMDBAddress::SubFamilyClear();
            SubCsvToAddressCard(csv.gCsvItem, 4, n, memo);
            int32_t k = m;
            if (!basMDBAddress::FncSaveFamilyRows(n, k)) return false;
            ++m;
        }
        if (!basMDBAddress::FncFamilySelfAdd()) return false;
        ++n;
    }
    return true;
}

}  // namespace

int32_t FncCsvDate(int y, int m, int d)
{
    if (y > 0 && m != 0 && d != 0) {
        const int year = y < 30 ? y + 2000 : (y < 100 ? y + 1900 : y);
        const QDate date = platform::vb::DateSerial(year, m, d);
        if (date.isValid()) return sql::dateOf(date.year(), date.month(), date.day());
    }
    return sql::dateOf(y, m, d);
}

void SubCsvToAddressCard(const QStringList& f, int16_t layout, int32_t number, QString& memo)
{
    OtukiaiState& s = otukiai();
    auto at = [&f](int i) { return f.value(i); };
    if (layout == 4) {
        ContactFamilyRecord& r = s.ContactFamilyRec;
        r.PersonNm = at(0);
        r.Zokugara = at(1);
        const int flg = whole(at(2));
        if (flg < 0 || flg > 255) throw CsvFieldError("flag out of range");
        r.Flg = uint8_t(flg);
        for (int k = 1; k <= 4; ++k) {
            const int base = 3 + 5 * (k - 1);
            ContactEventRecord& e = r.Events[size_t(k)];
            e.GyoujiNm = at(base);
            e.HyoujiFlg = QString::number(whole(at(base + 1)));
            e.GyoujiNen = whole16(at(base + 2));
            e.GyoujiTuki = whole16(at(base + 3));
            e.GyoujiHi = whole16(at(base + 4));
            e.GyoujiRekiFlg = 0;
        }
        return;
    }
    basMDBOrbCom::SubMainClear();
    basMDBAddress::SubAddressClear(s.HomeRec, 1);
    basMDBAddress::SubAddressClear(s.WorkRec, 2);
    basMDBAddress::SubWebAddressClear();
    AddressMainRecord& m = s.AddressMainRec;
    m.RecSeqCd = s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd = s.AddressWebRec.RecSeqCd = number;
    m.PersonNm = at(0);
    m.Yomi1 = m.Yomi2 = reading(at(1));
    s.HomeRec.Zip = at(2);
    s.HomeRec.Address = at(3);
    s.HomeRec.Tel = at(4);
    s.HomeRec.Fax = at(5);
    const bool three = layout == 3;
    int i = 6;
    if (three) {
        s.HomeRec.KeitaiTel1 = at(6);
        s.HomeRec.KeitaiNm1 = QStringLiteral("自宅携帯");
        s.HomeRec.KeitaiTel2 = at(7);
        s.HomeRec.KeitaiNm2 = QStringLiteral("自宅ポケベル");
        s.AddressWebRec.Email[0] = at(8);
        i = 9;
    }
    const int y = whole(at(i)), mo = whole(at(i + 1)), d = whole(at(i + 2));
    splitDate(FncCsvDate(y, mo, d), m.BirthYear, m.BirthMonth, m.BirthDay);
    m.BirthRekiFlg = 0;
    m.OfficeNm = at(i + 3);
    m.UnitNm = at(i + 4);
    m.PostNm = at(i + 5);
    s.WorkRec.Zip = at(i + 6);
    s.WorkRec.Address = at(i + 7);
    s.WorkRec.Tel = at(i + 8);
    s.WorkRec.Fax = at(i + 9);
    i += 10;
    if (three) {
        s.WorkRec.KeitaiTel1 = at(i);
        s.WorkRec.KeitaiNm1 = QStringLiteral("会社携帯");
        s.WorkRec.KeitaiTel2 = at(i + 1);
        s.WorkRec.KeitaiNm2 = QStringLiteral("会社ポケベル");
        s.AddressWebRec.Email[1] = at(i + 2);
        i += 3;
    }
    m.BunruiNm1 = at(i);
    m.BunruiNm2 = at(i + 1);
    m.BunruiNm3 = at(i + 2);
    memo = at(i + 3);
}

void SubCsvToGiftRec(const QStringList& f, int32_t number, QString& memo)
{
    GiftRecord& g = otukiai().GiftRec;
    g = GiftRecord{};
    g.RecSeqCd = number;
    g.BunruiNm = f.value(0);
    auto val = [](const QString& t) {
        bool ok = true;
        const int16_t v = platform::vb::CInt(platform::vb::Val(t), &ok);
        return ok ? v : int16_t(0);
    };
    splitDate(FncCsvDate(val(f.value(1)), val(f.value(2)), val(f.value(3))), g.GiftYear,
              g.GiftMonth, g.GiftDay);
    g.GiftRekiFlg = 0;
    g.FromPersonNm = f.value(4);
    g.ToPersonNm = f.value(5);
    g.SinaNm = f.value(6);
    g.SPrice = whole(f.value(7));
    g.OkaesiNm = f.value(8);
    g.OPrice = whole(f.value(9));
    memo = f.value(10);
}

bool FncCsvAddressImport(const QString& folder, const QString& name, int32_t addressCd)
{
    if (addressCd < 1) return false;
    QStringList lines;
    if (!common::cards::basDBCvtCsv::FncReadLines(platform::paths::resolve(folder + name), lines))
        return false;
    OtukiaiState& s = otukiai();
    OtukiaiStage stage(s.DataFolder());
    try {
        s.SetAddConn =
            openStaged(stage.stageData(QStringLiteral("SetAdd.mdb"), s.OrbTemplateFolder(), true),
                       QStringLiteral("SetAdd.mdb"));
        if (!s.SetAddConn) return false;
        const int32_t rows = s.SetAddConn->GetRcCount(
            QStringLiteral("住所録設定"), QStringLiteral("AddressCd = %1").arg(addressCd));
        if (rows < 0) return false;
        if (rows == 0) {
            s.AddressSetRow = {uint8_t(addressCd == 1 ? 1 : 0), addressCd,
                               QStringLiteral("住所録%1").arg(addressCd)};
            if (!basMDBSetAdd::FncInsertAddressSet()) return false;
            stage.markData(QStringLiteral("SetAdd.mdb"));
        }
        s.SetAddConn.reset();
        s.ActiveAddressCd = addressCd;
        s.AddressConn = openStaged(stage.stageBook(addressCd, s.ComTemplateFolder(), false),
                                   QStringLiteral("Address.mdb"));
        if (!s.AddressConn) return false;
        {
            common::TransactionGuard tx(*s.AddressConn);
            if (!tx.ok() || !importCards(lines, name == QStringLiteral("ADD.CSV") ? 2 : 3) ||
                !tx.commit())
                return false;
        }
        s.AddressConn.reset();
        stage.markBook(addressCd);
    } catch (const CsvFieldError&) {
        s.AddressConn.reset();
        s.SetAddConn.reset();
        return false;
    }
    s.AddressConn.reset();
    s.SetAddConn.reset();
    if (!stage.swapIn()) return false;
    stage.keep();
    return true;
}

bool FncCsvGiftImport(const QString& folder, const QString& name)
{
    QStringList lines;
    if (!common::cards::basDBCvtCsv::FncReadLines(platform::paths::resolve(folder + name), lines))
        return false;
    OtukiaiState& s = otukiai();
    OtukiaiStage stage(s.DataFolder());
    try {
        for (const int16_t kind : {int16_t(102), int16_t(103)}) {
            const QString file = basMDBIoOrb::FncDBFileName(kind);
            const QString digit = kind == 102 ? QStringLiteral("1") : QStringLiteral("2");
            s.GiftConn = openStaged(stage.stageData(file, s.OrbTemplateFolder(), false), file);
            if (!s.GiftConn) return false;
            s.GiftKind = kind;
            {
                common::TransactionGuard tx(*s.GiftConn);
                if (!tx.ok()) return false;
                common::cards::basDBCvtCsv::CsvLine csv;
                int32_t g = 1;
                for (const QString& line : lines) {
                    if (line.trimmed().isEmpty()) continue;
                    csv.gCsvLine = line;
                    csv.SubRedim(26);
                    if (!csv.SubSplitCsvLine()) return false;
                    if (csv.gCsvItem.value(11).trimmed() != digit) continue;
                    QString memo;
                    SubCsvToGiftRec(csv.gCsvItem, g, memo);
                    if (!basMDBOtukiai::FncGiftInsert(basMDBOtukiai::FncGiftTable(kind)) ||
                        !common::cards::basMDBOrbCom::FncMemoSave(*s.GiftConn, g, memo))
                        return false;
                    ++g;
                }
                if (!tx.commit()) return false;
            }
            s.GiftConn.reset();
            s.GiftKind = 0;
            stage.markData(file);
        }
    } catch (const CsvFieldError&) {
        s.GiftConn.reset();
        return false;
    }
    if (!stage.swapIn()) return false;
    stage.keep();
    return true;
}

}  // namespace socialbook::takeover::basDBCvtCsv
