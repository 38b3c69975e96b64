/*
 * Carries health data between the records of the shared state and the database tables for days,
 * months, years, history notes, check-ups and per-person settings. Callers fill a record and then
 * insert or update, or let a reader overwrite it from the current row of a result. Column lists
 * are built once per record and reused: purely numeric ones are written out as statement text,
 * while those with free text are bound. Day to check-up tables use the person's health connection,
 * the settings their own; without the connection a write returns false.
 */
#include "dailylog/data/basMDBKenkou.h"

#include <QVariant>

#include "dailylog/data/NikkaState.h"
#include "platform/vb/Vb.h"

namespace dailylog::basMDBKenkou {
namespace {

// Packs a date into one number: 2024, 5, 3 gives 20240503, and a record with no date gives 0. The
// parts are not checked against the calendar; splitDate is the reverse.
int32_t ymd(int16_t y, int16_t m, int16_t d)
{
    if (y == 0 && m == 0 && d == 0) return 0;
    return int32_t(y) * 10000 + m * 100 + d;
}

// The columns that the month and year tables have in common, without their key. Updates use the
// names, but measureValues drops them for the inserts, so the order here also decides the order of
// the inserted values.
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

// Counterpart of measures: a column added to one has to be added to the other. The key columns are
// left to the caller, since month and year rows name them differently.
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

// A value of the record as the statement text carries it.
QString num(const QVariant& v)
{
    // Only floats keep their decimals; anything else is written as a whole number. A text value
    // would come out as 0 and a double would lose its fraction, so lists with such columns must go
    // through FncUpdateBound instead of setList.
    if (v.userType() == QMetaType::Float) return platform::vb::SingleToString(v.toFloat());
    return QString::number(v.toLongLong());
}

// Joins the columns into the part after SET, for example "Taijyu=60.5, KetuatuH=120". An empty
// list gives an empty string.
QString setList(const QList<common::SqlAssignment>& set)
{
    QStringList items;
    for (const auto& a : set) items << a.column + QLatin1Char('=') + num(a.value);
    return items.join(QStringLiteral(", "));
}

QList<common::SqlAssignment> daySet(const KenkouRecord& r, uint8_t flag)
{
    QList<common::SqlAssignment> set{
        {QStringLiteral("Taion"), r.Taion},         {QStringLiteral("Taijyu"), r.Taijyu},
        {QStringLiteral("KetuatuH"), r.KetuatuH},   {QStringLiteral("KetuatuL"), r.KetuatuL},
        {QStringLiteral("SibouRate"), r.SibouRate}, {QStringLiteral("Myaku"), r.Myaku},
        {QStringLiteral("Kcal"), r.Kcal},           {QStringLiteral("KcalFlg"), int(r.KcalFlg)}};
    // With flag 0 the row also takes the date of the record, so it can move to another day; with
    // any other flag RecDate is left as it is.
    if (flag == 0) set.prepend({QStringLiteral("RecDate"), ymd(r.Year, r.Month, r.Day)});
    return set;
}

// Only builds the text and runs nothing. WHERE is always written, so the condition must not be
// empty and must not bring the keyword itself.
QString updateSql(const QString& table, const QList<common::SqlAssignment>& set,
                  const QString& condition)
{
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + setList(set) +
           QStringLiteral(" WHERE ") + condition;
}

bool runUpdate(common::clsDBIO* db, const QString& table, const QList<common::SqlAssignment>& set,
               const QString& condition)
{
    return db && db->DbUpdate(table, setList(set), condition);
}

}  // namespace

void FncClearKenkouRec(KenkouRecord& record) { record = KenkouRecord{}; }

bool FncInsertDayData()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouDayRec;
    // The values carry no column names, so they have to stay in this order, with the packed date
    // first.
    return db->FncInsertBound(QStringLiteral("日単位"), {},
                              {ymd(r.Year, r.Month, r.Day), r.Taion, r.Taijyu, r.KetuatuH,
                               r.KetuatuL, r.SibouRate, r.Myaku, r.Kcal, int(r.KcalFlg)});
}

bool FncUpdateDayData(const QString& condition, uint8_t flag)
{
    return runUpdate(health(), QStringLiteral("日単位"), daySet(nikka().KenkouDayRec, flag),
                     condition);
}

// Uses the same column list as FncUpdateDayData, so the text describes the same change that the
// direct update makes.
QString FncDayUpdateSql(const QString& condition, uint8_t flag)
{
    return updateSql(QStringLiteral("日単位"), daySet(nikka().KenkouDayRec, flag), condition);
}

QString FncMonthUpdateSql(const QString& condition, uint8_t flag)
{
    const auto& r = nikka().KenkouMonthRec;
    auto set = measures(r);
    // The month key is year times 100 plus month: 2024 and 5 give 202405. Flag 0 rewrites it,
    // other flags leave it alone.
    if (flag == 0) set.prepend({QStringLiteral("RecMonth"), int32_t(r.Year) * 100 + r.Month});
    return updateSql(QStringLiteral("月単位"), set, condition);
}

QString FncYearUpdateSql(const QString& condition, uint8_t flag)
{
    const auto& r = nikka().KenkouYearRec;
    auto set = measures(r);
    if (flag == 0) set.prepend({QStringLiteral("RecYear"), r.Year});
    return updateSql(QStringLiteral("年単位"), set, condition);
}

void SubGetDayData(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouDayRec;
    const int32_t date = db.GetData(h, QStringLiteral("RecDate"), 0).toInt();
    // 20240503 splits into 2024, then 202405 % 100 = 5, then 3. A Null date reads as 0 and leaves
    // all three parts 0.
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
    // The key goes first, followed by the twelve values in the order of measures.
    v << measureValues(r);
    return db->FncInsertBound(QStringLiteral("月単位"), {}, v);
}

// Works on the month table and KenkouMonthRec, although the name does not say so; SubReadKenkouRow
// is the reader for the same record. The columns are the ones FncMonthUpdateSql puts into its
// text.
bool FncKenkouUpdate(const QString& condition, uint8_t flag)
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouMonthRec;
    auto set = measures(r);
    if (flag == 0) set.prepend({QStringLiteral("RecMonth"), int32_t(r.Year) * 100 + r.Month});
    return runUpdate(db, QStringLiteral("月単位"), set, condition);
}

void SubReadKenkouRow(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouMonthRec;
    const int32_t month = db.GetData(h, QStringLiteral("RecMonth"), 0).toInt();
    r.Year = int16_t(month / 100);
    r.Month = int16_t(month % 100);
    // A month row has no day; clearing it keeps a day from earlier use of the record from staying
    // behind.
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

// With flag 0 RecYear is rewritten from the record as well. The condition picks the row by its
// stored values, so it must name the old year when the year changes.
bool FncUpdateYearData(const QString& condition, uint8_t flag)
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouYearRec;
    auto set = measures(r);
    if (flag == 0) set.prepend({QStringLiteral("RecYear"), r.Year});
    return runUpdate(db, QStringLiteral("年単位"), set, condition);
}

void SubGetYearData(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouYearRec;
    r.Year = int16_t(db.GetData(h, QStringLiteral("RecYear"), 0).toInt());
    // Year rows hold neither month nor day, so both are cleared rather than left from earlier use
    // of the record.
    r.Month = 0;
    r.Day = 0;
    readMeasures(db, h, r);
}

bool FncKenkouHistoryInsert()
{
    auto* db = health();
    if (!db) return false;
    const auto& r = nikka().KenkouRekiRec;
    // Lists the values in the same order as kirokuColumns, which the update uses; a new column has
    // to be added in both places. Binding lets the memo hold any text.
    return db->FncInsertBound(
        QStringLiteral("健康暦"), {},
        {r.RecSeqCd, int(r.RecRekiFlg), ymd(r.Year, r.Month, r.Day), r.Age, r.KirokuMemo});
}

namespace {

// Serves both the insert, which keeps only the values through valuesOf, and the update, which uses
// names and values. The order therefore matters for the insert, and a column added here belongs in
// SubGetSindanData too.
QList<common::SqlAssignment> sindanColumns(const KenkouSindanRecord& r)
{
    return {{QStringLiteral("RecSeqCd"), r.RecSeqCd},
            {QStringLiteral("RecRekiFlg"), int(r.RecRekiFlg)},
            {QStringLiteral("RecDate"), ymd(r.Year, r.Month, r.Day)},
            {QStringLiteral("Age"), r.Age},
            {QStringLiteral("Sintyo"), r.Sintyo},
            {QStringLiteral("Taijyu"), r.Taijyu},
            {QStringLiteral("EyeRight"), r.EyeRight},
            {QStringLiteral("EyeRightC"), r.EyeRightC},
            {QStringLiteral("EyeLeft"), r.EyeLeft},
            {QStringLiteral("EyeLeftC"), r.EyeLeftC},
            {QStringLiteral("PeePHFlg"), int(r.PeePHFlg)},
            {QStringLiteral("PeeSGFlg"), int(r.PeeSGFlg)},
            {QStringLiteral("PeePRFlg"), int(r.PeePRFlg)},
            {QStringLiteral("PeeOCFlg"), int(r.PeeOCFlg)},
            {QStringLiteral("GOT"), r.GOT},
            {QStringLiteral("GPT"), r.GPT},
            {QStringLiteral("RBC"), r.RBC},
            {QStringLiteral("WBC"), r.WBC},
            {QStringLiteral("AllCL"), r.AllCL},
            {QStringLiteral("HDLCL"), r.HDLCL},
            {QStringLiteral("BP"), r.BP},
            {QStringLiteral("BS"), r.BS},
            {QStringLiteral("NF"), r.NF},
            {QStringLiteral("UA"), r.UA},
            {QStringLiteral("BPHigh"), r.BPHigh},
            {QStringLiteral("BPLow"), r.BPLow},
            {QStringLiteral("SindanMemo"), r.SindanMemo}};
}

QList<common::SqlAssignment> kirokuColumns(const KenkouRekiRecord& r)
{
    return {{QStringLiteral("RecSeqCd"), r.RecSeqCd},
            {QStringLiteral("RecRekiFlg"), int(r.RecRekiFlg)},
            {QStringLiteral("RecDate"), ymd(r.Year, r.Month, r.Day)},
            {QStringLiteral("Age"), r.Age},
            {QStringLiteral("KirokuMemo"), r.KirokuMemo}};
}

QVariantList valuesOf(const QList<common::SqlAssignment>& set)
{
    QVariantList v;
    for (const auto& a : set) v << a.value;
    return v;
}

// Undoes ymd: 20240503 gives 2024, 5 and 3, while 0 gives three zeros.
void splitDate(int32_t date, int16_t& y, int16_t& m, int16_t& d)
{
    y = int16_t(date / 10000);
    m = int16_t(date / 100 % 100);
    d = int16_t(date % 100);
}

}  // namespace

bool FncKenkouCheckInsert()
{
    auto* db = health();
    return db && db->FncInsertBound(QStringLiteral("健康診断"), {},
                                    valuesOf(sindanColumns(nikka().KenkouSindanRec)));
}

// Fills the same record that FncUpdateKirokuData writes back whole, so reading a row first
// preserves the columns that the caller does not change.
void SubGetKirokuData(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().KenkouRekiRec;
    r.RecSeqCd = db.GetData(h, QStringLiteral("RecSeqCd"), 0).toInt();
    r.RecRekiFlg = uint8_t(db.GetData(h, QStringLiteral("RecRekiFlg"), 0).toInt());
    r.Age = int16_t(db.GetData(h, QStringLiteral("Age"), 0).toInt());
    r.KirokuMemo = db.GetData(h, QStringLiteral("KirokuMemo"), QString()).toString();
    splitDate(db.GetData(h, QStringLiteral("RecDate"), 0).toInt(), r.Year, r.Month, r.Day);
}

void SubGetSindanData(common::clsDBIO& db, int16_t h, uint8_t mode)
{
    auto& r = nikka().KenkouSindanRec;
    auto f = [&](const char* c) { return db.GetData(h, QString::fromLatin1(c), 0); };
    r.RecSeqCd = f("RecSeqCd").toInt();
    splitDate(f("RecDate").toInt(), r.Year, r.Month, r.Day);
    // Any mode but 0 stops after the number and the date. The other fields then still hold what
    // the record had before, so they must not be taken for this row's values or written back.
    if (mode != 0) return;
    r.RecRekiFlg = uint8_t(f("RecRekiFlg").toInt());
    r.Age = int16_t(f("Age").toInt());
    r.Sintyo = f("Sintyo").toFloat();
    r.Taijyu = f("Taijyu").toFloat();
    r.EyeRight = f("EyeRight").toFloat();
    r.EyeRightC = f("EyeRightC").toFloat();
    r.EyeLeft = f("EyeLeft").toFloat();
    r.EyeLeftC = f("EyeLeftC").toFloat();
    r.PeePHFlg = uint8_t(f("PeePHFlg").toInt());
    r.PeeSGFlg = uint8_t(f("PeeSGFlg").toInt());
    r.PeePRFlg = uint8_t(f("PeePRFlg").toInt());
    r.PeeOCFlg = uint8_t(f("PeeOCFlg").toInt());
    r.GOT = int16_t(f("GOT").toInt());
    r.GPT = int16_t(f("GPT").toInt());
    r.RBC = int16_t(f("RBC").toInt());
    r.WBC = int16_t(f("WBC").toInt());
    r.AllCL = int16_t(f("AllCL").toInt());
    r.HDLCL = int16_t(f("HDLCL").toInt());
    r.BP = f("BP").toFloat();
    r.BS = int16_t(f("BS").toInt());
    r.NF = int16_t(f("NF").toInt());
    r.UA = int16_t(f("UA").toInt());
    r.BPHigh = int16_t(f("BPHigh").toInt());
    r.BPLow = int16_t(f("BPLow").toInt());
    // Read apart from the others because the helper's default is 0, which would turn a Null memo
    // into the text "0".
    r.SindanMemo = db.GetData(h, QStringLiteral("SindanMemo"), QString()).toString();
}

bool FncUpdateKirokuData(const QString& condition)
{
    auto* db = health();
    return db && db->FncUpdateBound(QStringLiteral("健康暦"), kirokuColumns(nikka().KenkouRekiRec),
                                    condition);
}

// Sets every column from the record, including RecSeqCd and the date, so the condition must match
// just the row that is meant.
bool FncUpdateSindanData(const QString& condition)
{
    auto* db = health();
    return db && db->FncUpdateBound(QStringLiteral("健康診断"),
                                    sindanColumns(nikka().KenkouSindanRec), condition);
}

// The condition goes to DbDelete unchanged, and an empty one removes every row of the table;
// FncDeleteSindanData behaves the same way.
bool FncDeleteKirokuData(const QString& condition)
{
    auto* db = health();
    return db && db->DbDelete(QStringLiteral("健康暦"), condition);
}

bool FncDeleteSindanData(const QString& condition)
{
    auto* db = health();
    return db && db->DbDelete(QStringLiteral("健康診断"), condition);
}

}  // namespace dailylog::basMDBKenkou

namespace dailylog::basMDBKenkoSet {

bool FncInsertKenkouSet()
{
    auto& s = nikka();
    if (!s.DbSetKenko) return false;
    auto& r = s.KenkouSetRec;
    // Changes the shared record too, not just the row written, so later readers of the state see
    // the flag as 1.
    r.GoalUseFlg = 1;
    return s.DbSetKenko->FncInsertBound(
        QStringLiteral("健康設定"), {},
        {int(r.UseFlg), r.KenkouSeqCd, int(r.KazokuFlg), r.KenkouCd, r.KenkouNm, r.GoalTaion,
         r.GoalTaijyu, r.GoalKetuatuH, r.GoalKetuatuL, r.GoalSibouRate, r.GoalMyaku,
         int(r.GoalUseFlg), r.StartYearTani, r.DNaviWeight, int(r.DNaviUseFlg)});
}

namespace {

// Gives the columns for a partial update. All of them are numeric, which lets setList write them
// as text. Modes outside 1, 2, 3 and 5 give an empty list, so callers must sort those out
// beforehand.
QList<common::SqlAssignment> kenkoSetList(const KenkouSetRecord& r, int16_t mode)
{
    switch (mode) {
        case 1:
            return {{QStringLiteral("GoalTaion"), r.GoalTaion},
                    {QStringLiteral("GoalTaijyu"), r.GoalTaijyu},
                    {QStringLiteral("GoalKetuatuH"), r.GoalKetuatuH},
                    {QStringLiteral("GoalKetuatuL"), r.GoalKetuatuL},
                    {QStringLiteral("GoalSibouRate"), r.GoalSibouRate},
                    {QStringLiteral("GoalMyaku"), r.GoalMyaku},
                    {QStringLiteral("GoalUseFlg"), int(r.GoalUseFlg)}};
        case 2:
            return {{QStringLiteral("StartYearTani"), r.StartYearTani}};
        case 3:
            return {{QStringLiteral("DNaviWeight"), r.DNaviWeight}};
        case 5:
            return {{QStringLiteral("DNaviUseFlg"), int(r.DNaviUseFlg)}};
        default:
            return {};
    }
}

}  // namespace

// The mode has to be 1, 2, 3 or 5, since kenkoSetList has no columns for others. Building the text
// also sets GoalUseFlg in the shared record.
QString FncKenkouSetUpdateSql(const QString& condition, int16_t mode)
{
    auto& r = nikka().KenkouSetRec;
    r.GoalUseFlg = 1;
    return basMDBKenkou::updateSql(QStringLiteral("健康設定"), kenkoSetList(r, mode), condition);
}

bool FncUpdateKenkouSet(const QString& condition, int16_t mode)
{
    auto& s = nikka();
    if (!s.DbSetKenko) return false;
    auto& r = s.KenkouSetRec;
    // The guide values always show in the graph, whatever the record or its check box held.
    r.GoalUseFlg = 1;
    // These modes touch numbers only and go out as text. Any other mode falls through to the full
    // update below, which is bound because KenkouNm is free text.
    if (mode == 1 || mode == 2 || mode == 3 || mode == 5)
        return s.DbSetKenko->DbUpdate(QStringLiteral("健康設定"),
                                      basMDBKenkou::setList(kenkoSetList(r, mode)), condition);
    // KenkouSeqCd is missing from this list on purpose of the update's reach: the row keeps its
    // number even when everything else is replaced.
    const QList<common::SqlAssignment> set{{QStringLiteral("UseFlg"), int(r.UseFlg)},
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
    return s.DbSetKenko->FncUpdateBound(QStringLiteral("健康設定"), set, condition);
}

// The modes do not match those of FncUpdateKenkouSet: here 4 reads both DNavi columns, while 3 and
// 5 read no column at all. Fields outside the chosen mode keep their earlier values.
void SubReadKenkoSetRow(common::clsDBIO& db, int16_t h, int16_t mode)
{
    auto& r = nikka().KenkouSetRec;
    auto f = [&](const char* c, const QVariant& def = 0) {
        return db.GetData(h, QString::fromLatin1(c), def);
    };
    if (mode == 0) {
        r.UseFlg = uint8_t(f("UseFlg").toInt());
        r.KenkouSeqCd = f("KenkouSeqCd").toInt();
        r.KazokuFlg = uint8_t(f("KazokuFlg").toInt());
        r.KenkouCd = f("KenkouCd").toInt();
        r.KenkouNm = f("KenkouNm", QString()).toString();
    }
    if (mode == 0 || mode == 1) {
        r.GoalTaion = f("GoalTaion").toFloat();
        r.GoalTaijyu = f("GoalTaijyu").toFloat();
        r.GoalKetuatuH = int16_t(f("GoalKetuatuH").toInt());
        r.GoalKetuatuL = int16_t(f("GoalKetuatuL").toInt());
        r.GoalSibouRate = int16_t(f("GoalSibouRate").toInt());
        r.GoalMyaku = int16_t(f("GoalMyaku").toInt());
    }
    if (mode == 0 || mode == 2) r.StartYearTani = int16_t(f("StartYearTani").toInt());
    if (mode == 0 || mode == 4) {
        r.DNaviWeight = int16_t(f("DNaviWeight").toInt());
        // Null counts as 1 here, unlike the other numeric columns, so a row without a stored
        // choice reads as switched on.
        r.DNaviUseFlg = uint8_t(f("DNaviUseFlg", 1).toInt());
    }
    // Whatever the column holds, a person's guide values show in the graph.
    r.GoalUseFlg = 1;
}

bool FncDeleteKenkouSet(const QString& condition)
{
    auto& s = nikka();
    return s.DbSetKenko && s.DbSetKenko->DbDelete(QStringLiteral("健康設定"), condition);
}

// Puts every field back to its default, GoalUseFlg included; the insert, update and read functions
// set that flag to 1 again.
void SubClearKenkouSet() { nikka().KenkouSetRec = KenkouSetRecord{}; }

}  // namespace dailylog::basMDBKenkoSet
