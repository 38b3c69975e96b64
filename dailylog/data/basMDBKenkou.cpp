#include "dailylog/data/basMDBKenkou.h"

#include <QVariant>

#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBKenkou {
namespace {

int32_t ymd(int16_t y, int16_t m, int16_t d)
{
    if (y == 0 && m == 0 && d == 0) return 0;
    return int32_t(y) * 10000 + m * 100 + d;
}

QList<common::SqlAssignment> measures(const KenkouRecord& r)
{
    return {{QStringLiteral("Taijyu"), r.Taijyu},
            {QStringLiteral("Sintyo"), r.Sintyo},
            {QStringLiteral("KetuatuH"), r.KetuatuH},
            {QStringLiteral("KetuatuL"), r.KetuatuL},
            {QStringLiteral("SibouRate"), r.SibouRate},
            {QStringLiteral("Myaku"), r.Myaku},
            {QStringLiteral("TaijyuFlg"), int(r.TaijyuFlg)},
            {QStringLiteral("SintyoFlg"), int(r.SintyoFlg)},
            {QStringLiteral("SibouRateFlg"), int(r.SibouRateFlg)},
            {QStringLiteral("KetuatuHFlg"), int(r.KetuatuHFlg)},
            {QStringLiteral("KetuatuLFlg"), int(r.KetuatuLFlg)},
            {QStringLiteral("MyakuFlg"), int(r.MyakuFlg)}};
}

QVariantList measureValues(const KenkouRecord& r)
{
    QVariantList v;
    for (const auto& a : measures(r)) v << a.value;
    return v;
}

void readMeasures(common::clsDBIO& db, int16_t h, KenkouRecord& r)
{
    auto f = [&](const char* c) { return db.GetData(h, QString::fromLatin1(c), 0); };
    r.Taijyu = f("Taijyu").toFloat();
    r.Sintyo = f("Sintyo").toFloat();
    r.KetuatuH = int16_t(f("KetuatuH").toInt());
    r.KetuatuL = int16_t(f("KetuatuL").toInt());
    r.SibouRate = int16_t(f("SibouRate").toInt());
    r.Myaku = int16_t(f("Myaku").toInt());
    r.TaijyuFlg = uint8_t(f("TaijyuFlg").toInt());
    r.SintyoFlg = uint8_t(f("SintyoFlg").toInt());
    r.SibouRateFlg = uint8_t(f("SibouRateFlg").toInt());
    r.KetuatuHFlg = uint8_t(f("KetuatuHFlg").toInt());
    r.KetuatuLFlg = uint8_t(f("KetuatuLFlg").toInt());
    r.MyakuFlg = uint8_t(f("MyakuFlg").toInt());
}

common::clsDBIO* health() { return nikka().DbKenkou.get(); }

}  // namespace

void FncClearKenkouRec(KenkouRecord& record) { record = KenkouRecord{}; }

bool FncInsertDayData()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouDayRec;
    return db->FncInsertBound(QStringLiteral("日単位"), {},
                              {ymd(r.Year, r.Month, r.Day), r.Taion, r.Taijyu, r.KetuatuH,
                               r.KetuatuL, r.SibouRate, r.Myaku, r.Kcal, int(r.KcalFlg)});
}

bool FncUpdateDayData(const QString& condition, uint8_t flag)
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouDayRec;
    QList<common::SqlAssignment> set{
        {QStringLiteral("Taion"), r.Taion},         {QStringLiteral("Taijyu"), r.Taijyu},
        {QStringLiteral("KetuatuH"), r.KetuatuH},   {QStringLiteral("KetuatuL"), r.KetuatuL},
        {QStringLiteral("SibouRate"), r.SibouRate}, {QStringLiteral("Myaku"), r.Myaku},
        {QStringLiteral("Kcal"), r.Kcal},           {QStringLiteral("KcalFlg"), int(r.KcalFlg)}};
    if (flag == 0) set.prepend({QStringLiteral("RecDate"), ymd(r.Year, r.Month, r.Day)});
    return db->FncUpdateBound(QStringLiteral("日単位"), set, condition);
}

void SubGetDayData(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouDayRec;
    const int32_t date = db.GetData(h, QStringLiteral("RecDate"), 0).toInt();
    r.Year = int16_t(date / 10000);
    r.Month = int16_t(date / 100 % 100);
    r.Day = int16_t(date % 100);
    r.Taion = db.GetData(h, QStringLiteral("Taion"), 0).toFloat();
    r.Taijyu = db.GetData(h, QStringLiteral("Taijyu"), 0).toFloat();
    r.KetuatuH = int16_t(db.GetData(h, QStringLiteral("KetuatuH"), 0).toInt());
    r.KetuatuL = int16_t(db.GetData(h, QStringLiteral("KetuatuL"), 0).toInt());
    r.SibouRate = int16_t(db.GetData(h, QStringLiteral("SibouRate"), 0).toInt());
    r.Myaku = int16_t(db.GetData(h, QStringLiteral("Myaku"), 0).toInt());
    r.Kcal = int16_t(db.GetData(h, QStringLiteral("Kcal"), 0).toInt());
    r.KcalFlg = uint8_t(db.GetData(h, QStringLiteral("KcalFlg"), 0).toInt());
}

bool FncInsertMonthData()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouMonthRec;
    QVariantList v{int32_t(r.Year) * 100 + r.Month};
    v << measureValues(r);
    return db->FncInsertBound(QStringLiteral("月単位"), {}, v);
}

bool FncKenkouUpdate(const QString& condition, uint8_t flag)
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouMonthRec;
    auto set = measures(r);
    if (flag == 0) set.prepend({QStringLiteral("RecMonth"), int32_t(r.Year) * 100 + r.Month});
    return db->FncUpdateBound(QStringLiteral("月単位"), set, condition);
}

void SubReadKenkouRow(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouMonthRec;
    const int32_t month = db.GetData(h, QStringLiteral("RecMonth"), 0).toInt();
    r.Year = int16_t(month / 100);
    r.Month = int16_t(month % 100);
    r.Day = 0;
    readMeasures(db, h, r);
}

bool FncKenkouYearInsert()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouYearRec;
    QVariantList v{r.Year};
    v << measureValues(r);
    return db->FncInsertBound(QStringLiteral("年単位"), {}, v);
}

bool FncUpdateYearData(const QString& condition, uint8_t flag)
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouYearRec;
    auto set = measures(r);
    if (flag == 0) set.prepend({QStringLiteral("RecYear"), r.Year});
    return db->FncUpdateBound(QStringLiteral("年単位"), set, condition);
}

void SubGetYearData(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouYearRec;
    r.Year = int16_t(db.GetData(h, QStringLiteral("RecYear"), 0).toInt());
    r.Month = 0;
    r.Day = 0;
    readMeasures(db, h, r);
}

bool FncKenkouHistoryInsert()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouRekiRec;
    return db->FncInsertBound(
        QStringLiteral("健康暦"), {},
        {r.RecSeqCd, int(r.RecRekiFlg), ymd(r.Year, r.Month, r.Day), r.Age, r.KirokuMemo});
}

bool FncKenkouCheckInsert()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouSindanRec;
    return db->FncInsertBound(QStringLiteral("健康診断"), {},
                              {r.RecSeqCd,
                               int(r.RecRekiFlg),
                               ymd(r.Year, r.Month, r.Day),
                               r.Age,
                               r.Sintyo,
                               r.Taijyu,
                               r.EyeRight,
                               r.EyeRightC,
                               r.EyeLeft,
                               r.EyeLeftC,
                               int(r.PeePHFlg),
                               int(r.PeeSGFlg),
                               int(r.PeePRFlg),
                               int(r.PeeOCFlg),
                               r.GOT,
                               r.GPT,
                               r.RBC,
                               r.WBC,
                               r.AllCL,
                               r.HDLCL,
                               r.BP,
                               r.BS,
                               r.NF,
                               r.UA,
                               r.BPHigh,
                               r.BPLow,
                               r.SindanMemo});
}

}  // namespace dailylog::basMDBKenkou

namespace dailylog::basMDBKenkoSet {

bool FncInsertKenkouSet()
{
    auto& s = nikka();
    if (!s.DbSetKenko) return false;
    auto& r = s.KenkouSetRec;
    r.GoalUseFlg = 1;
    return s.DbSetKenko->FncInsertBound(
        QStringLiteral("健康設定"), {},
        {int(r.UseFlg), r.KenkouSeqCd, int(r.KazokuFlg), r.KenkouCd, r.KenkouNm, r.GoalTaion,
         r.GoalTaijyu, r.GoalKetuatuH, r.GoalKetuatuL, r.GoalSibouRate, r.GoalMyaku,
         int(r.GoalUseFlg), r.StartYearTani, r.DNaviWeight, int(r.DNaviUseFlg)});
}

bool FncUpdateKenkouSet(const QString& condition, int16_t mode)
{
    auto& s = nikka();
    if (!s.DbSetKenko) return false;
    auto& r = s.KenkouSetRec;
    r.GoalUseFlg = 1;
    QList<common::SqlAssignment> set;
    if (mode == 2) {
        set = {{QStringLiteral("StartYearTani"), r.StartYearTani}};
    } else {
        set = {{QStringLiteral("UseFlg"), int(r.UseFlg)},
               {QStringLiteral("KazokuFlg"), int(r.KazokuFlg)},
               {QStringLiteral("KenkouCd"), r.KenkouCd},
               {QStringLiteral("KenkouNm"), r.KenkouNm},
               {QStringLiteral("GoalTaion"), r.GoalTaion},
               {QStringLiteral("GoalTaijyu"), r.GoalTaijyu},
               {QStringLiteral("GoalKetuatuH"), r.GoalKetuatuH},
               {QStringLiteral("GoalKetuatuL"), r.GoalKetuatuL},
               {QStringLiteral("GoalSibouRate"), r.GoalSibouRate},
               {QStringLiteral("GoalMyaku"), r.GoalMyaku},
               {QStringLiteral("GoalUseFlg"), int(r.GoalUseFlg)},
               {QStringLiteral("StartYearTani"), r.StartYearTani},
               {QStringLiteral("DNaviWeight"), r.DNaviWeight},
               {QStringLiteral("DNaviUseFlg"), int(r.DNaviUseFlg)}};
    }
    return s.DbSetKenko->FncUpdateBound(QStringLiteral("健康設定"), set, condition);
}

bool FncDeleteKenkouSet(const QString& condition)
{
    auto& s = nikka();
    return s.DbSetKenko && s.DbSetKenko->DbDelete(QStringLiteral("健康設定"), condition);
}

void SubClearKenkouSet() { nikka().KenkouSetRec = KenkouSetRecord{}; }

}  // namespace dailylog::basMDBKenkoSet
