/*
 * Collects the definitions of the daily log's databases in a template catalog: a folder and file
 * name for each, the CREATE TABLE texts, starting rows and a few indexes. The starting rows are
 * bare SQL value lists without column names, so each value's place has to match the CREATE TABLE
 * text it is registered with. addNikkaTemplates only registers and can add to a catalog that
 * serves other templates too; buildNikkaTemplates makes a catalog of its own, fills it and then
 * has it written under a root folder.
 */
#include "dailylog/data/NikkaTemplates.h"

#include "common/db/AddressTemplates.h"
#include "common/db/TemplateCatalog.h"
#include "dailylog/data/DnaviRows.h"

namespace dailylog::NikkaTemplates {
namespace {

// Each row follows the column order of カレンダーシール: SealFlg, SealCd, SealNm, DispNo, DefaltFlg. For n
// = 7 the first loop gives "1,7,'SEAL07.BMP',7,1": the first arg fills both places of %1, the
// second fills %2, padded to two digits. The closing 1 is DefaltFlg, which sets these rows apart
// from the user's own when basMDBCalender::SubNextSealCd looks for a free number.
QStringList standardSeals()
{
    QStringList rows;
    // Standard stickers 1-36 and weather pictures 1-6; the user's own start at 37 and 7.
    for (int n = 1; n <= 36; ++n)
        rows << QStringLiteral("1,%1,'SEAL%2.BMP',%1,1").arg(n).arg(n, 2, 10, QLatin1Char('0'));
    // Codes begin at 1 again under SealFlg 2, so a SealCd identifies a picture only together with
    // its SealFlg.
    for (int n = 1; n <= 6; ++n)
        rows << QStringLiteral("2,%1,'TENKI%2.BMP',%1,1").arg(n).arg(n, 2, 10, QLatin1Char('0'));
    return rows;
}

// The named almanac days the calendar knows from the start: days of the year's customs, none
// of them a public holiday (those come from the one holiday calendar) and none that follows
// the sun (節分 is computed). Fixed days carry a month and day, the others the week of the
// month and the weekday (0 Sunday).
struct AlmanacDay
{
    const char* name;
    int month;
    // 0 marks a day that is found by week and weekday; almanacRules decides by this field alone.
    int day;
    // Counts from 1 and matters only when day is 0: month 5, weekCount 2 and weekday 0 mean the
    // second Sunday of May.
    int weekCount;
    int weekday;
};
// An entry's position becomes its CaRecSeqCd, so 母の日, the fourth, gets 4. Inserting in the middle
// renumbers the later entries in newly built databases; appending leaves the existing numbers
// alone.
constexpr AlmanacDay kAlmanacDays[] = {
    {"バレンタインデー", 2, 14, 0, 0},
    {"ひな祭り", 3, 3, 0, 0},
    {"ホワイトデー", 3, 14, 0, 0},
    {"母の日", 5, 0, 2, 0},
    {"父の日", 6, 0, 3, 0},
    {"七夕", 7, 7, 0, 0},
    {"七五三", 11, 15, 0, 0},
    {"クリスマス・イブ", 12, 24, 0, 0},
    {"クリスマス", 12, 25, 0, 0},
    {"大晦日", 12, 31, 0, 0},
};

// Rows for 記念日マスタ, one per almanac day. The name is put between single quotes as it stands, so a
// name in the table must not contain a single quote.
QStringList almanacMasters()
{
    QStringList rows;
    int seq = 0;
    for (const auto& a : kAlmanacDays)
        rows << QStringLiteral("1,%1,'%2',0,''").arg(++seq).arg(QString::fromUtf8(a.name));
    return rows;
}

// Rows for 記念日サブ, which say when each day falls. The rows join those of almanacMasters through
// CaRecSeqCd, so both functions must walk the same array in the same order and count from 1.
QStringList almanacRules()
{
    QStringList rows;
    int seq = 0;
    for (const auto& a : kAlmanacDays) {
        const bool fixed = a.day != 0;
        // After the record number come CaCdSub, CaStartYear and CaEndYear, all 0, then CaDispFlg,
        // 1 for a fixed date and 2 for a weekday rule. バレンタインデー gives "1,1,0,0,0,1,2,14,0,0" and
        // 母の日 gives "1,4,0,0,0,2,5,0,2,0".
        rows << QStringLiteral("1,%1,0,0,0,%2,%3,%4,%5,%6")
                    .arg(++seq)
                    .arg(fixed ? 1 : 2)
                    .arg(a.month)
                    .arg(a.day)
                    .arg(a.weekCount)
                    .arg(a.weekday);
    }
    return rows;
}

}  // namespace

void addNikkaTemplates(common::TemplateCatalog& catalog)
{
    // The index on CalDate and CalCd serves the condition that FncCalJouken builds. It is not
    // declared unique, so it does not itself refuse a second row with the same date and code.
    catalog.database(kOrbdef, QStringLiteral("Calender.mdb"))
        .addTable(
            {QStringLiteral("カレンダー"),
             QStringLiteral("CREATE TABLE カレンダー (CalDate LONG, CalCd SHORT, SealNo SHORT, "
                            "PlanFlg BYTE, CalMemo MEMO)"),
             {}})
        .addTable({QStringLiteral("カレンダーシール"),
                   QStringLiteral("CREATE TABLE カレンダーシール (SealFlg BYTE, SealCd SHORT, "
                                  "SealNm TEXT(255), DispNo SHORT, DefaltFlg BYTE)"),
                   standardSeals()})
        .addStatement(QStringLiteral("CREATE INDEX CalDateIdx ON カレンダー (CalDate, CalCd)"));

    // The two tables are filled as a pair: a name in 記念日マスタ without its row in 記念日サブ would have no
    // date.
    catalog.database(kOrbdef, QStringLiteral("Kinen.mdb"))
        .addTable({QStringLiteral("記念日マスタ"),
                   QStringLiteral("CREATE TABLE 記念日マスタ (CaHanteiFlg BYTE, CaRecSeqCd LONG, "
                                  "CaNm TEXT(50), CaKuyFlg BYTE, CaMemo TEXT(255))"),
                   almanacMasters()})
        .addTable({QStringLiteral("記念日サブ"),
                   QStringLiteral("CREATE TABLE 記念日サブ (CaHanteiFlg BYTE, CaRecSeqCd LONG, "
                                  "CaCdSub LONG, CaStartYear LONG, CaEndYear LONG, CaDispFlg BYTE, "
                                  "CaMonth BYTE, CaDay BYTE, CaDayCount BYTE, CaWeek BYTE)"),
                   almanacRules()});

    catalog.database(kOrbdef, QStringLiteral("SetNikki.mdb"))
        .addTable(
            {QStringLiteral("日記設定"),
             QStringLiteral("CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, KazokuFlg BYTE, "
                            "NikkiCd LONG, NikkiNm TEXT(50), NikkiPassWordFlg BYTE, "
                            "NikkiPassWord TEXT(255), FontNm TEXT(100), FontSize SHORT, "
                            "FontBold SHORT, FontItalic SHORT, BackColor LONG)"),
             {}});

    // Only メモリスト starts with rows, its codes 1 to 4; the three other tables start empty.
    catalog.database(kOrbdef, QStringLiteral("EcoCheck.mdb"))
        .addTable(
            {QStringLiteral("エコチェック日単位"),
             QStringLiteral("CREATE TABLE エコチェック日単位 (EcoDate LONG, EcoMemo TEXT(50), "
                            "Ryo1 SHORT, Ryo2 SHORT, Ryo3 SHORT, Ryo4 SHORT, Ryo5 SHORT, "
                            "Ryo6 SHORT, Ryo7 SHORT, Ryo8 SHORT, Ryo9 SHORT, Ryo10 SHORT, "
                            "Ryo11 SHORT)"),
             {}})
        .addTable({QStringLiteral("エコチェック月単位"),
                   QStringLiteral("CREATE TABLE エコチェック月単位 (EcoDate LONG, Denki LONG, "
                                  "Suido LONG, Gus LONG, Co2 DOUBLE)"),
                   {}})
        .addTable({QStringLiteral("エコチェックメモ"),
                   QStringLiteral("CREATE TABLE エコチェックメモ (MemoNo SHORT, MemoCd LONG)"),
                   {}})
        .addTable({QStringLiteral("メモリスト"),
                   QStringLiteral("CREATE TABLE メモリスト (MemoCd LONG, EcoMemo TEXT(50))"),
                   {QStringLiteral("1,'マイバッグ'"), QStringLiteral("2,'節電'"),
                    QStringLiteral("3,'節水'"), QStringLiteral("4,'徒歩・自転車'")}});

    catalog.database(kOrbdef, QStringLiteral("SetKenko.mdb"))
        .addTable(
            {QStringLiteral("健康設定"),
             QStringLiteral("CREATE TABLE 健康設定 (UseFlg BYTE, KenkouSeqCd LONG, "
                            "KazokuFlg BYTE, KenkouCd LONG, KenkouNm TEXT(50), GoalTaion SINGLE, "
                            "GoalTaijyu SINGLE, GoalKetuatuH SHORT, GoalKetuatuL SHORT, "
                            "GoalSibouRate SHORT, GoalMyaku SHORT, GoalUseFlg BYTE, "
                            "StartYearTani SHORT, DNaviWeight SHORT, DNaviUseFlg BYTE)"),
             {}});

    catalog.database(kComdef, QStringLiteral("Nikki.mdb"))
        .addTable({QStringLiteral("予定"),
                   QStringLiteral("CREATE TABLE 予定 (YoteiDate LONG, YoteiCd SHORT, "
                                  "Yotei TEXT(255))"),
                   {}})
        .addTable({QStringLiteral("日記"),
                   QStringLiteral("CREATE TABLE 日記 (NikkiDate LONG, Nikki MEMO)"),
                   {}})
        .addTable({QStringLiteral("日記画像"),
                   QStringLiteral("CREATE TABLE 日記画像 (NikkiDate LONG, PhotoCd SHORT, "
                                  "PhotoName TEXT(255))"),
                   {}});

    // The monthly and yearly tables share these columns and differ only in the key put in front,
    // so a change here alters both. 日単位 does not use the text: it has Taion and Kcal but no
    // Sintyo.
    const QString measures = QStringLiteral(
        "Taijyu SINGLE, Sintyo SINGLE, KetuatuH SHORT, KetuatuL SHORT, SibouRate SHORT, "
        "Myaku SHORT, TaijyuFlg BYTE, SintyoFlg BYTE, SibouRateFlg BYTE, KetuatuHFlg BYTE, "
        "KetuatuLFlg BYTE, MyakuFlg BYTE");
    catalog.database(kComdef, QStringLiteral("Kenkou.mdb"))
        .addTable({QStringLiteral("日単位"),
                   QStringLiteral("CREATE TABLE 日単位 (RecDate LONG, Taion SINGLE, Taijyu SINGLE, "
                                  "KetuatuH SHORT, KetuatuL SHORT, SibouRate SHORT, Myaku SHORT, "
                                  "Kcal SHORT, KcalFlg BYTE)"),
                   {}})
        .addTable({QStringLiteral("月単位"),
                   QStringLiteral("CREATE TABLE 月単位 (RecMonth LONG, ") + measures + ")",
                   {}})
        .addTable({QStringLiteral("年単位"),
                   QStringLiteral("CREATE TABLE 年単位 (RecYear SHORT, ") + measures + ")",
                   {}})
        .addTable(
            {QStringLiteral("健康暦"),
             QStringLiteral("CREATE TABLE 健康暦 (RecSeqCd LONG, RecRekiFlg BYTE, RecDate LONG, "
                            "Age SHORT, KirokuMemo MEMO)"),
             {}})
        .addTable(
            {QStringLiteral("健康診断"),
             QStringLiteral("CREATE TABLE 健康診断 (RecSeqCd LONG, RecRekiFlg BYTE, "
                            "RecDate LONG, Age SHORT, Sintyo SINGLE, Taijyu SINGLE, "
                            "EyeRight SINGLE, EyeRightC SINGLE, EyeLeft SINGLE, EyeLeftC SINGLE, "
                            "PeePHFlg BYTE, PeeSGFlg BYTE, PeePRFlg BYTE, PeeOCFlg BYTE, "
                            "GOT SHORT, GPT SHORT, RBC SHORT, WBC SHORT, AllCL SHORT, "
                            "HDLCL SHORT, BP SINGLE, BS SHORT, NF SHORT, UA SHORT, "
                            "BPHigh SHORT, BPLow SHORT, SindanMemo MEMO)"),
             {}})
        .addStatement(QStringLiteral("CREATE INDEX DayIdx ON 日単位 (RecDate)"))
        .addStatement(QStringLiteral("CREATE INDEX MonthIdx ON 月単位 (RecMonth)"));

    // The last definitions come from DnaviRows and go into the same catalog, so they are built
    // together with the ones above.
    DnaviRows::addDnaviTemplate(catalog);
}

bool buildNikkaTemplates(const QString& root, QString* error)
{
    // The catalog lives only for this call. Everything has to be registered before buildAll, whose
    // result and error text go straight back to the caller.
    common::TemplateCatalog catalog;
    addNikkaTemplates(catalog);
    // The address books and their list are the household's common templates (the social
    // book's build makes them for the installation); the daily log reads them, so its own test
    // roots carry them too.
    common::AddressTemplates::addAddressTemplates(catalog);
    return catalog.buildAll(root, error);
}

}  // namespace dailylog::NikkaTemplates
