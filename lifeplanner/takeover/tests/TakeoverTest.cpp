/*
 * Runs the take-over and the restore end to end: builds a present life folder and an older suite
 * on disk, starts the job directly or through clsLife, and reads the result back from Life.mdb,
 * the picture folder and the recorded messages. presentLife has to come before the job, as it
 * makes the life folder and puts in person 9, whose row tells whether the present data was
 * replaced. olderSuite returns the folder to hand over. Where a job has to fail, digests of the
 * life folder from before and after are compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <map>

#include "LifeOldFixture.h"
#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/takeover/basLifeVerUp.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using namespace lifeplanner::test;
namespace verup = takeover::basLifeVerUp;

// Every file under a folder with a digest of its bytes: how "as it was" is compared.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    // The keys are paths relative to the folder, so two states compare equal wherever they lie. A
    // folder without files leaves no entry: an empty Temp/ would go unnoticed here and is looked
    // for separately.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files[QDir(folder).relativeFilePath(path)] =
            QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}

// The members are public because the lambdas of the case table reach them through a TakeoverTest&,
// which protected access would not allow from a derived test class.
class TakeoverTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        resetLife();
        root = platform::testing::makeTempFolder(QStringLiteral("lifetakeover"));
        dataRoot = root + QStringLiteral("data/");
        QDir().mkpath(dataRoot);
        // The registry and life() both name the data root and have to agree on it.
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  dataRoot));
        life().DataRoot = dataRoot;
        life().LifePath = QStringLiteral("life/");
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                // The question for the older folder is left with Cancel unless a test chooses.
                if ((r.buttons & 7) == common::basModalShow::vbOKCancel)
                    return int16_t(folderAnswer);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override { common::basModalShow::SetMsgBoxAnswerer(nullptr); }

    // A present life folder with one plan of its own.
    void presentLife()
    {
        const QString life = dataRoot + QStringLiteral("life/");
        // The cases make the data root anew: the take-over before took the old one as its root.
        platform::dataroot::clearRoot();
        // Makes the life folder with its database from the template; the insert below needs both.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(dataRoot, life));
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(life, QStringLiteral("Life.mdb")));
        // Person 9 is in none of the older files, so this row is gone after a take-over of data
        // and still there after a failed job or a restore of pictures.
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"),
                                QStringLiteral("9, 1, '今の人', 1, 19900101, '本人', 2020, 0, 0")));
        db.DbClose();
    }

    // The older suite: "old/Life/" with the plan files, "old/Com/kojin.dat".
    QString olderSuite(bool withKoumoku = true, const QString& badBlock = QString())
    {
        // In this layout kojin.dat lies in Com/, a sibling of the returned Life/. The version 3
        // and restore tests put it elsewhere.
        const QString older = root + QStringLiteral("old/");
        const QString life = older + QStringLiteral("Life/");
        QDir().mkpath(life);
        QDir().mkpath(older + QStringLiteral("Com/"));
        writeLifeFile(older + QStringLiteral("Com/"), QStringLiteral("kojin"),
                      {kojinRec(1, QStringLiteral("山田太郎"), 1, 1970, 5, 5),
                       kojinRec(2, QStringLiteral("山田花子"), 2, 1972, 3, 3),
                       kojinRec(5, QStringLiteral("佐藤一郎"), 1, 1980, 1, 2)});
        // Mark A ends up under SubKojinCd 0, marks 1 and 2 under that person's number.
        OldRec a1 = planRec(1, QStringLiteral("A"), 2000, QStringLiteral("山田太郎"));
        setCell(a1, 1, 30, 1, {QStringLiteral("21"), 1, 30, 0});
        setCell(a1, 3, 32, 1, {QStringLiteral("999"), 3, 10, 0});  // unknown: cells 3-5 skipped
        // Lies within the three years of the unknown sticker, so age 33 must not appear in the
        // result.
        setCell(a1, 4, 33, 1, {QStringLiteral("22"), 1, 60, 0});
        setCell(a1, 6, 35, 1, {QStringLiteral("23"), 2, 20, 0});      // cells 6 and 7
        setCell(a1, 10, 39, 1, {QStringLiteral("1"), 5, 1000, 200});  // a housing loan
        OldRec b1 = planRec(1, QStringLiteral("B"), 2000, QStringLiteral("山田太郎"));
        setCell(b1, 2, 31, 1, {QStringLiteral("26"), 1, 250, 0});
        OldRec p1 = planRec(1, QStringLiteral("1"), 2000, QStringLiteral("山田太郎"));
        // The second placement of the cell: it becomes GyouNo 2 of person 1, at age 30.
        setCell(p1, 1, 30, 2, {QStringLiteral("35"), 1, 30, 0});
        OldRec p2 = planRec(1, QStringLiteral("2"), 2000, QStringLiteral("山田花子"));
        setCell(p2, 5, 32, 1, {QStringLiteral("29"), 1, 300, 0});
        // Plan 5 has neither person rows nor a lifesub record and still has to come over with its
        // one member.
        OldRec a5 = planRec(5, QStringLiteral("A"), 2010, QStringLiteral("佐藤一郎"));
        setCell(a5, 2, 31, 1, {QStringLiteral("21"), 1, 30, 0});
        writeLifeFile(life, QStringLiteral("life2"), {a1, b1, p1, p2, a5});
        writeLifeFile(life, QStringLiteral("lifesub"),
                      {lifeSubRec(1, 2, QStringLiteral("19720303"), QStringLiteral("山田花子"),
                                  QStringLiteral("配偶者"))});
        // Code 50 is new and has a picture, 21 is one the template already knows, and 51 has no
        // picture name.
        writeLifeFile(life, QStringLiteral("planim"),
                      {planimRec(50, QStringLiteral("ゴルフ"), QStringLiteral("golf.bmp"), 40, 3),
                       planimRec(21, QStringLiteral("別名"), QStringLiteral("x.bmp"), 1, 3),
                       planimRec(51, QStringLiteral("なし"), QString(), 1, 3)});
        // Leaving the file out gives a missing-file error. badBlock moves the second item into
        // another block instead, which the failure tests use to break the conversion at a later
        // point.
        if (withKoumoku)
            writeLifeFile(life, QStringLiteral("koumoku"),
                          {koumokuRec(QStringLiteral("1"), QStringLiteral("副業")),
                           koumokuRec(badBlock.isEmpty() ? QStringLiteral("3") : badBlock,
                                      QStringLiteral("車両費"))});
        writeLifeFile(life, QStringLiteral("chokin"),
                      {chokinRec(1, 2, QStringLiteral("太郎"), QStringLiteral("定期"),
                                 QStringLiteral("あおば銀行"), 500000),
                       chokinRec(1, 1, QStringLiteral("花子"), QStringLiteral("普通"),
                                 QStringLiteral("みどり銀行"), 120000)});
        writeLifeFile(life, QStringLiteral("money"),
                      {moneyRec(1, 0, QStringLiteral("給与"), 1.5f, 400),
                       moneyRec(1, 6, QStringLiteral("定期"), 0, 50),
                       moneyRec(1, 18, QStringLiteral("取らない"), 0, 1),
                       moneyRec(1, 22, QStringLiteral("車両費"), 2.0f, 30)});
        // The key names plan 1, row 1, cell 10, which is the cell given sticker 1 above. The cell
        // supplies the placement, this record the price, term, rate and down payment.
        writeLifeFile(life, QStringLiteral("roon"), {roonRec(1, 1, 10, 1000, 30, 2.5f, 200)});
        QDir().mkpath(life + QStringLiteral("Lifebmp/"));
        QFile golf(life + QStringLiteral("Lifebmp/golf.bmp"));
        golf.open(QIODevice::WriteOnly);
        // Not a real bitmap: the tests compare pictures only by their bytes.
        golf.write("BMgolf");
        return life;
    }

    // Reads each row as one text, its values joined by a bar. select doubles as the list of column
    // names for GetData and is split at comma and blank, so it can hold only plain column names
    // with exactly that separator.
    QStringList rows(const QString& select, const QString& from, const QString& where)
    {
        common::clsDBIO db;
        // A database that will not open gives a text instead of an empty list, so that a test
        // expecting no rows fails too.
        if (!db.DbOpen(dataRoot + QStringLiteral("life/"), QStringLiteral("Life.mdb")))
            return {QStringLiteral("<no db>")};
        QStringList out;
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT ") + select, QStringLiteral(" FROM ") + from,
                      where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        const QStringList columns = select.split(QStringLiteral(", "));
        // GetData runs before the first RCNext, so a positive handle has to stand on a first row
        // already.
        for (bool more = h > 0; more; more = db.RCNext(h)) {
            QStringList values;
            for (const QString& c : columns) {
                const QVariant v = db.GetData(h, c, QString());
                // Fifteen digits print 2.5 without binary noise and a whole 2.0 as 2, which keeps
                // the expected texts short.
                values << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15)
                                                           : v.toString());
            }
            out << values.join(QLatin1Char('|'));
        }
        if (h > 0) db.RcClose(h);
        // Closed after each query, since a connection left open could hold the life folder against
        // the next job.
        db.DbClose();
        return out;
    }

    QString root;
    QString dataRoot;
    QStringList boxes;
    int folderAnswer = common::basModalShow::vbCancel;
};

TEST(LifeLoanYearly, OlderHousingLoanRepaysByTheAnnuity)
{
    // The down payment is in yen, the price in 10,000 yen: 1000 less 200 leaves a loan of 800. At
    // 2.5 % over 360 months the monthly annuity is about 3.161, times 12 gives 37.93. An annuity
    // reckoned by whole years would give about 38.22, well outside the tolerance.
    EXPECT_NEAR(verup::FncLoanYearly(200 * 10000.0, 2.5f, 1000, 30), 37.93, 0.005);
    std::vector<int32_t> list;
    verup::SubLoanYearly(200 * 10000.0, 2.5f, 1000, 30, list);
    // 30 years × 12 entries. The 37.93 becomes 38, the amount the plan's loan cells show after the
    // first year.
    ASSERT_EQ(list.size(), 360u);
    EXPECT_EQ(list[1], 38);
    EXPECT_EQ(list.back(), 38);
    // The list still holds 360 entries here, so this also shows that a price of 0 clears it.
    verup::SubLoanYearly(0, 2.5f, 0, 30, list);
    EXPECT_TRUE(list.empty());
}

TEST(LifeBackupKind, ByTheItemNameInItsOwnLetterCase)
{
    // lifebmp and life4 begin with life as well, so the plain name can only be tried after both of
    // them.
    const std::pair<const char*, int16_t> cases[] = {
        {"lifebmp.lzh", 1}, {"life4.lzh", 3}, {"life.lzh", 2}, {"LIFEBMP.ZIP", 0}, {"kakei", 0}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(verup::FncBackupKind(QString::fromLatin1(name)), kind) << name;
}

TEST_F(TakeoverTest, EveryPlanOfTheOlderFilesComesOver)
{
    presentLife();
    QString folder = olderSuite();
    ASSERT_TRUE(verup::FncConvertOld(folder, QStringLiteral(" 5"), 0));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();

    // Both plans, the member with the sex and birth date of the person file.
    EXPECT_EQ(rows("KojinCd, SubKojinCd, Nm, Sex, Birthday, Zokugara, StartYear", "L_家族",
                   "1 = 1 ORDER BY KojinCd, SubKojinCd"),
              (QStringList{QStringLiteral("1|1|山田太郎|1|19700505|本人|2000"),
                           QStringLiteral("1|2|山田花子|2|19720303|配偶者|0"),
                           QStringLiteral("5|1|佐藤一郎|1|19800102|本人|2010")}));
    // Row A of plan 1: the unknown sticker's three years are skipped, a placement of two years
    // writes two cells, the loan's following years repay 38.
    EXPECT_EQ(rows("Age, SealPoint, SealCd, Kingaku, LoanKingaku", "L_ライフプラン",
                   "KojinCd = 1 AND SubKojinCd = 0 AND GyouNo = 1 ORDER BY Age"),
              (QStringList{QStringLiteral("30|1|21|30|0"), QStringLiteral("35|1|23|20|0"),
                           QStringLiteral("36|0|23|0|0"), QStringLiteral("39|1|1|1000|200"),
                           QStringLiteral("40|0|1|0|38"), QStringLiteral("41|0|1|0|38"),
                           QStringLiteral("42|0|1|0|38"), QStringLiteral("43|0|1|0|38")}));
    // The loan starts in cell 10 of a plan from 2000, which is 2000 + 9 = 2009 at age 39. Thirty
    // years counted from there end at 39 + 29 = 68. Price, down payment, term and rate come from
    // roon.dat, with the one rate put in both rate columns.
    EXPECT_EQ(rows("KojinCd, GyouNo, SubKojinCd, Age1, Age2, RoonKind, StartYear, StartMonth, "
                   "KounyuKingaku, Atamakin, Kikan, Rate1, Rate2, Kind",
                   "L_ローン返済表", QString()),
              QStringList{QStringLiteral("1|1|0|39|68|1|2009|1|1000|200|30|2.5|2.5|1")});
    // Person rows take their own ages; plan 5 came over too.
    EXPECT_EQ(rows("SubKojinCd, GyouNo, Age, SealCd", "L_ライフプラン",
                   "SubKojinCd > 0 ORDER BY KojinCd, SubKojinCd"),
              (QStringList{QStringLiteral("1|2|30|35"), QStringLiteral("2|1|32|29")}));
    EXPECT_EQ(rows("KojinCd, Age, SealCd", "L_ライフプラン", "KojinCd = 5"),
              QStringList{QStringLiteral("5|31|21")});
    // Money rows 0, 6 and 22 (as expense row 6); 18 is not taken over.
    EXPECT_EQ(rows("KoumokuKubun, GyouNo, KoumokuNm, Ritu", "L_マネー",
                   "KojinCd = 1 ORDER BY KoumokuKubun"),
              (QStringList{QStringLiteral("1|1|給与|1.5"), QStringLiteral("2|1|定期|0"),
                           QStringLiteral("3|6|車両費|2")}));
    // The older record holds 30 amounts without their years; counted from the plan's start year,
    // 30 falls in 2000 and the last, 59, in 2029.
    EXPECT_EQ(rows("NenCount, Kingaku", "L_マネーテーブル",
                   "KojinCd = 1 AND KoumokuKubun = 3 AND NenCount IN (2000, 2029)"),
              (QStringList{QStringLiteral("2000|30"), QStringLiteral("2029|59")}));
    EXPECT_EQ(rows("GyouNo, MeigiNm, Kingaku", "L_貯蓄", "KojinCd = 1 ORDER BY GyouNo"),
              (QStringList{QStringLiteral("1|花子|120000"), QStringLiteral("2|太郎|500000")}));
    // Items replace their blocks; the untouched block keeps the template's names.
    EXPECT_EQ(rows("KoumokuNm", "L_項目", "KoumokuKubun = 1"), QStringList{QStringLiteral("副業")});
    EXPECT_EQ(rows("KoumokuNm", "L_項目", "KoumokuKubun = 3"),
              QStringList{QStringLiteral("車両費")});
    // koumoku.dat has no item of block 2, so there is nothing to replace here.
    EXPECT_EQ(rows("KoumokuNm", "L_項目", "KoumokuKubun = 2").size(), 3);
    // A new sticker with its picture; a known code keeps the template's name.
    EXPECT_EQ(rows("SealNm, SealBmpNm", "L_シール", "SealNo IN (21, 50) ORDER BY SealNo"),
              (QStringList{QStringLiteral("旅行|L021.bmp"), QStringLiteral("ゴルフ|golf.bmp")}));
    // golf.bmp was copied from the older Lifebmp/, while L001.bmp is the template's.
    EXPECT_TRUE(QFile::exists(dataRoot + QStringLiteral("life/Lifebmp/golf.bmp")));
    EXPECT_TRUE(QFile::exists(dataRoot + QStringLiteral("life/Lifebmp/L001.bmp")));
    // The present plan went; the work folders and the set-aside folder are gone.
    EXPECT_TRUE(rows("Nm", "L_家族", "KojinCd = 9").isEmpty());
    EXPECT_FALSE(QDir(dataRoot + QStringLiteral("life/Temp")).exists());
    EXPECT_FALSE(QDir(dataRoot + QStringLiteral("SVlife")).exists());
    // The older files were only read.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Kojin.dat")));
}

TEST_F(TakeoverTest, WithThePictureFlagTheOlderPicturesWin)
{
    presentLife();
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        // ASSERT leaves only the lambda: a failed write is recorded and the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto bytes = [](const QString& file) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QString pictures = dataRoot + QStringLiteral("life/Lifebmp/");
    // The present folder and the older one each change a different template picture, so the result
    // shows which source won for each name.
    write(pictures + QStringLiteral("L002.bmp"), "BMpresent");
    QString folder = olderSuite();
    write(folder + QStringLiteral("Lifebmp/L001.bmp"), "BMolder");
    ASSERT_TRUE(verup::FncConvertOld(folder, QStringLiteral(" 5"), 1));
    // With flag 1 the older L001.bmp replaces the template's. The older folder has no L002.bmp, so
    // there the present copy stays, again ahead of the template's.
    EXPECT_EQ(bytes(pictures + QStringLiteral("L001.bmp")), QByteArray("BMolder"));
    EXPECT_EQ(bytes(pictures + QStringLiteral("L002.bmp")), QByteArray("BMpresent"));
    EXPECT_EQ(bytes(pictures + QStringLiteral("golf.bmp")), QByteArray("BMgolf"));
}

TEST_F(TakeoverTest, VersionThreeTakesTheSexesFromItsPersonTable)
{
    // Here kojin.dat lies directly in the folder above Life/, and the plans are in life.dat, which
    // refers to its persons by code.
    const QString older = root + QStringLiteral("v3/");
    const QString life = older + QStringLiteral("Life/");
    QDir().mkpath(life);
    writeLifeFile(older, QStringLiteral("kojin"),
                  {kojinRec(1, QStringLiteral("鈴木一"), 1, 1960, 1, 1),
                   kojinRec(7, QStringLiteral("鈴木七"), 2, 1962, 7, 7)});
    OldRec main = planRec(1, QStringLiteral("1"), 1995, QString());
    // The name field of both plan records is empty, so the expected names, sexes and birth dates
    // can only be reached through the codes 1 and 7 in kojin.dat.
    main.text(7, 6, QStringLiteral("000001"));
    OldRec spouse = planRec(1, QStringLiteral("2"), 1995, QString());
    spouse.text(7, 6, QStringLiteral("000007"));
    writeLifeFile(life, QStringLiteral("life"), {main, spouse});
    writeLifeFile(life, QStringLiteral("koumoku"),
                  {koumokuRec(QStringLiteral("1"), QStringLiteral("給料"))});
    // A file without records: it can be opened but adds no sticker.
    writeLifeFile(life, QStringLiteral("planim"), {});
    // Covers the whole older tree, so that a file newly written beside the older ones shows as
    // well as a changed one.
    const auto olderBefore = snapshot(older);
    QString folder = life;
    ASSERT_TRUE(verup::FncConvertOld(folder, QStringLiteral(" 3"), 0))
        << boxes.join(QLatin1Char('|')).toStdString();
    // No lifesub.dat exists here, so the relation follows from the mark: 1 gives 本人 and 2 gives
    // 配偶者.
    EXPECT_EQ(
        rows("SubKojinCd, Nm, Sex, Birthday, Zokugara", "L_家族", "1 = 1 ORDER BY SubKojinCd"),
        (QStringList{QStringLiteral("1|鈴木一|1|19600101|本人"),
                     QStringLiteral("2|鈴木七|2|19620707|配偶者")}));
    // The upgrade wrote its files in the work folder only.
    EXPECT_EQ(snapshot(older), olderBefore);
}

// Every refused or failed take-over: the message, the life folder as it was, the crash flag
// left at 1 for the next start.
TEST_F(TakeoverTest, AFailedTakeOverLeavesTheLifeFolderAsItWas)
{
    struct Case
    {
        const char* name;
        // Called after presentLife and before the first snapshot, so whatever it prepares belongs
        // to the state that must be kept.
        std::function<QString(TakeoverTest&)> source;  // the older folder; may prepare more
        const char* version;
        QStringList messages;
    };
    // The fixture answers this question with Cancel, so a refused folder gives this one message
    // and no failure message after it.
    const QString notFound = QStringLiteral(
        "ライフプラン(ほしぞら帳)のデータが見つかりませんでした。\r\n"
        "旧バージョンの[Lumora]のインストール先をフォルダで指定してください。");
    // The cases go from folders refused at the outset to failures in the middle of the work. A
    // missing koumoku.dat gives two messages, that of the file error and that of the job; an item
    // in block 4 gives the job's message alone.
    const Case cases[] = {
        {"relative", [](TakeoverTest&) { return QStringLiteral("old/Life"); }, " 5", {notFound}},
        {"dotdot",
         [](TakeoverTest& t) {
             // The suite is complete and the path does lead to it, so it is the .. in the path
             // that gets it refused.
             t.olderSuite();
             return t.root + QStringLiteral("old/Com/../Life");
         },
         " 5",
         {notFound}},
        {"missing",
         [](TakeoverTest& t) { return t.root + QStringLiteral("nowhere/"); },
         " 5",
         {notFound}},
        {"no older files",
         [](TakeoverTest& t) {
             QDir().mkpath(t.root + QStringLiteral("empty/"));
             return t.root + QStringLiteral("empty/");
         },
         " 5",
         {notFound}},
        {"no koumoku.dat",
         [](TakeoverTest& t) { return t.olderSuite(false); },
         " 5",
         {QStringLiteral("システムエラーが発生しました。強制終了します。\n"
                         "以下のメッセージをご確認の上、サポートセンターまで\n"
                         "お問い合わせ下さい。\n\n"
                         "《ファイルが見つからない》  ** koumoku.dat **\n\n\n株式会社 Tessaly"),
          QStringLiteral("データの引継ぎに失敗しました。(Ver 5)")}},
        {"failure after the rename",
         [](TakeoverTest& t) { return t.olderSuite(true, QStringLiteral("4")); },
         " 4",
         {QStringLiteral("データの引継ぎに失敗しました。(Ver 4)")}},
        {"stale SVlife",
         [](TakeoverTest& t) {
             // A set-aside folder beside a whole life folder makes the job fail. Beside a
             // half-built life folder it is put back instead, which a later test covers.
             QDir().mkpath(t.dataRoot + QStringLiteral("SVlife/"));
             return t.olderSuite();
         },
         " 5",
         {QStringLiteral("データの引継ぎに失敗しました。(Ver 5)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty root; otherwise the older files or the set-aside folder
        // of the case before could decide the result.
        QDir(root).removeRecursively();
        QDir().mkpath(dataRoot);
        presentLife();
        boxes.clear();
        const QString source = c.source(*this);
        const auto before = snapshot(dataRoot + QStringLiteral("life/"));
        clsLife cls;
        QSignalSpy converted(&cls, &clsLife::ConvertEnd);
        // The command is one text of folder, version and picture flag, separated by commas. The
        // version keeps its leading blank, in the same form as FncConvertOld is given it directly.
        cls.ConvertStart(source + QStringLiteral(",") + QString::fromLatin1(c.version) +
                         QStringLiteral(",0"));
        ASSERT_EQ(converted.count(), 1);
        EXPECT_FALSE(converted.at(0).at(0).toBool());
        // The signal's second value is an empty text after a failure.
        EXPECT_EQ(converted.at(0).at(1).toString(), QString());
        EXPECT_EQ(boxes, c.messages);
        EXPECT_EQ(snapshot(dataRoot + QStringLiteral("life/")), before);
        EXPECT_FALSE(QDir(dataRoot + QStringLiteral("life/Temp")).exists());
        EXPECT_EQ(common::basRegist::FncGetOperateFlg(dataRoot, QStringLiteral("Life")), 1);
        QDir(dataRoot + QStringLiteral("SVlife")).removeRecursively();
    }
}

// The message that asks for the older installation's folder offers a chooser: the folder
// chosen there is taken over.
TEST_F(TakeoverTest, TheFolderQuestionOffersAChooserAndTakesTheChosenFolderOver)
{
    presentLife();
    const QString older = olderSuite();
    const QString empty = root + QStringLiteral("empty/");
    QDir().mkpath(empty);
    // OK to the folder question opens the chooser; the fixture's usual Cancel would end the
    // take-over there.
    folderAnswer = common::basModalShow::vbOK;
    bool chooserSeen = false;
    QStringList chooserSaid;
    // The folder is chosen as a person types its whole path into the chooser's name box. Picked
    // in the list, the chooser's answer would depend on whether its list has loaded yet (the
    // folder's name taken inside it: a folder that is not there, told in a box of its own).
    const QString chosen = QDir(older).absolutePath();
    // FncConvertOld does not return while the chooser is open, so the timer has to act from within
    // the dialog's own event loop. It is declared after the variables its lambda captures and is
    // therefore destroyed before them.
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            chooserSaid << box->text();
            // An unanswered box would block the test for good; its text is kept and checked to be
            // absent afterwards.
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // The timer also fires while no chooser is up; it then simply tries again 50 ms later.
        if (!dialog || dialog->objectName() != QStringLiteral("dlgOldLifeFolder")) return;
        // Qt's own file dialog gives its name box this object name; a native chooser would have no
        // such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        chooserSeen = true;
        name->setText(chosen);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    hand.start(50);
    QString folder = empty;
    EXPECT_TRUE(verup::FncConvertOld(folder, QStringLiteral(" 5"), 0))
        << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(chooserSeen);
    EXPECT_EQ(chooserSaid, QStringList());
    // The folder argument is also a result: it comes back as the chosen folder. withSlash evens
    // out a missing closing slash.
    EXPECT_EQ(platform::paths::withSlash(folder), platform::paths::withSlash(older));
    // Just one box: the chosen folder is taken without a second question.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("フォルダで指定してください")));
    EXPECT_EQ(rows("Nm", "L_家族", "KojinCd = 5"), QStringList{QStringLiteral("佐藤一郎")});
}

TEST_F(TakeoverTest, ALeftoverSetAsideFolderGoesBackWhenTheLastRunBrokeOff)
{
    presentLife();
    const auto kept = snapshot(dataRoot + QStringLiteral("life/"));
    // A run that broke off: the present folder set aside, a half-built one with its work folder.
    ASSERT_TRUE(
        QDir().rename(dataRoot + QStringLiteral("life"), dataRoot + QStringLiteral("SVlife")));
    // The next run now finds a life/ with nothing but Temp/ in it, while the whole data lies in
    // SVlife/. It has to put that folder back before it can set it aside for its own work.
    QDir().mkpath(dataRoot + QStringLiteral("life/Temp/"));
    QString folder = olderSuite();
    clsLife cls;
    QSignalSpy converted(&cls, &clsLife::ConvertEnd);
    cls.ConvertStart(folder + QStringLiteral(" , 5,0"));  // the folder with a blank after it
    ASSERT_EQ(converted.count(), 1);
    EXPECT_TRUE(converted.at(0).at(0).toBool()) << boxes.join(QLatin1Char('|')).toStdString();
    // A success sets the flag to 0, where a failed run leaves it at 1.
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(dataRoot, QStringLiteral("Life")), 0);
    EXPECT_FALSE(QDir(dataRoot + QStringLiteral("SVlife")).exists());
    // The folder differs from the kept one because the older plans have since been converted into
    // it.
    EXPECT_NE(snapshot(dataRoot + QStringLiteral("life/")), kept);
    EXPECT_EQ(rows("Nm", "L_家族", "KojinCd = 5"), QStringList{QStringLiteral("佐藤一郎")});
}

TEST_F(TakeoverTest, AJobWhileTheMainWindowHoldsTheDataFails)
{
    presentLife();
    // Takes the part of the main window: an open connection in life().Db is enough to make the job
    // fail.
    life().Db = std::make_unique<common::clsDBIO>();
    ASSERT_TRUE(
        life().Db->DbOpenWt(dataRoot + QStringLiteral("life/"), QStringLiteral("Life.mdb")));
    const auto before = snapshot(dataRoot + QStringLiteral("life/"));
    QString folder = olderSuite();
    EXPECT_FALSE(verup::FncConvertOld(folder, QStringLiteral(" 5"), 0));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("データの引継ぎに失敗しました。(Ver 5)")});
    // The connection is closed first, so that the files are compared in their settled state.
    life().Db->DbClose();
    EXPECT_EQ(snapshot(dataRoot + QStringLiteral("life/")), before);
}

// ---- restore ----

TEST_F(TakeoverTest, RestoreOfDataReplacesThePlansAndKeepsTheStickers)
{
    presentLife();
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(dataRoot + QStringLiteral("life/"), QStringLiteral("Life.mdb")));
        // Sticker 60 has to outlive the restore, while sticker 50 from the backup's planim.dat
        // must not come in: an item of data leaves the sticker table alone.
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_シール"),
                                QStringLiteral("60, '自分の', 'mine.bmp', 5, 3")));
        db.DbClose();
    }
    const QString backup = olderSuite();
    // A restore works from a single folder, so kojin.dat has to lie beside the plan files and not
    // in Com/.
    QFile::copy(root + QStringLiteral("old/Com/kojin.dat"), backup + QStringLiteral("kojin.dat"));
    clsLife cls;
    QSignalSpy restored(&cls, &clsLife::BackupEnd);
    // For an item of data the command may end after the item name, without a picture flag.
    cls.BackUpShow(backup + QStringLiteral(", 4,life4.lzh"));
    ASSERT_EQ(restored.count(), 1);
    EXPECT_TRUE(restored.at(0).at(0).toBool()) << boxes.join(QLatin1Char('|')).toStdString();
    // Person 9 is gone; plans 1 and 5 of the backup have taken its place.
    EXPECT_EQ(rows("KojinCd", "L_家族", "SubKojinCd = 1 ORDER BY KojinCd"),
              (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    EXPECT_EQ(rows("SealNm", "L_シール", "SealNo = 60"), QStringList{QStringLiteral("自分の")});
    EXPECT_TRUE(rows("SealNm", "L_シール", "SealNo = 50").isEmpty());
    EXPECT_EQ(rows("KoumokuNm", "L_項目", "KoumokuKubun = 1"), QStringList{QStringLiteral("副業")});
    EXPECT_FALSE(QDir(dataRoot + QStringLiteral("SVlife")).exists());
}

TEST_F(TakeoverTest, RestoreOfPicturesChangesOnlyTheStickers)
{
    presentLife();
    const QString pictures = dataRoot + QStringLiteral("life/Lifebmp/");
    // The installed template serves as the reference for the pictures that flag 0 has to bring
    // back.
    const QString templ =
        qEnvironmentVariable("LUMORA6_INSTALL_DIR") + QStringLiteral("Def/Lifedef/Lifebmp/");
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Three names tell the sources apart: mine.bmp is added to the present folder, L001.bmp is
    // changed there, and L002.bmp is changed in the backup.
    write(pictures + QStringLiteral("mine.bmp"), "BMmine");
    write(pictures + QStringLiteral("L001.bmp"), "BMchanged");
    const QString backup = olderSuite();
    write(backup + QStringLiteral("Lifebmp/L002.bmp"), "BMbackup");
    clsLife cls;
    QSignalSpy restored(&cls, &clsLife::BackupEnd);
    cls.BackUpShow(backup + QStringLiteral(", 4,lifebmp.lzh,0"));
    ASSERT_EQ(restored.count(), 1);
    EXPECT_TRUE(restored.at(0).at(0).toBool()) << boxes.join(QLatin1Char('|')).toStdString();
    // The backup folder also holds plan files, but an item of pictures does not read them in:
    // person 9 is still the only row.
    EXPECT_EQ(rows("Nm", "L_家族", QString()), QStringList{QStringLiteral("今の人")});
    EXPECT_EQ(rows("SealNm", "L_シール", "SealNo = 50"), QStringList{QStringLiteral("ゴルフ")});
    // Flag 0: the template's pictures, the backup's of other names, the present ones of other
    // names.
    const auto bytes = [](const QString& file) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    EXPECT_EQ(bytes(pictures + QStringLiteral("golf.bmp")), QByteArray("BMgolf"));
    EXPECT_EQ(bytes(pictures + QStringLiteral("mine.bmp")), QByteArray("BMmine"));
    // Both changed copies lose to the template here, whereas flag 1 let the older and the present
    // copy win in the take-over.
    EXPECT_EQ(bytes(pictures + QStringLiteral("L001.bmp")),
              bytes(templ + QStringLiteral("L001.bmp")));
    EXPECT_EQ(bytes(pictures + QStringLiteral("L002.bmp")),
              bytes(templ + QStringLiteral("L002.bmp")));
}

TEST_F(TakeoverTest, ARefusedOrFailedRestoreLeavesTheLifeFolderAsItWas)
{
    struct Case
    {
        const char* name;
        QString command;  // after the backup folder
        QStringList messages;
        bool folderGiven = true;
    };
    // The first name has no kind because its letters are capitals. An item of pictures without its
    // flag ends in false with no message at all, while the item of data reports the failed job.
    const Case cases[] = {
        {"no kind",
         QStringLiteral(", 4,LIFEBMP.ZIP"),
         {QStringLiteral("データの引継ぎに失敗しました。(Ver 4)")}},
        {"missing picture flag", QStringLiteral(", 4,lifebmp.lzh"), {}},
        {"failure in the conversion",
         QStringLiteral(", 4,life.lzh"),
         {QStringLiteral("データの引継ぎに失敗しました。(Ver 4)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(root).removeRecursively();
        QDir().mkpath(dataRoot);
        presentLife();
        boxes.clear();
        const QString backup = olderSuite(true, QStringLiteral("7"));
        // olderSuite writes beside the data root, not into it, so the snapshot may be taken after
        // it.
        const auto before = snapshot(dataRoot + QStringLiteral("life/"));
        clsLife cls;
        QSignalSpy restored(&cls, &clsLife::BackupEnd);
        cls.BackUpShow(backup + c.command);
        ASSERT_EQ(restored.count(), 1);
        EXPECT_FALSE(restored.at(0).at(0).toBool());
        EXPECT_EQ(boxes, c.messages);
        EXPECT_EQ(snapshot(dataRoot + QStringLiteral("life/")), before);
        // A failed restore has to move the set-aside folder back into place, not leave a second
        // copy beside it.
        EXPECT_FALSE(QDir(dataRoot + QStringLiteral("SVlife")).exists());
    }
}

}  // namespace
}  // namespace lifeplanner
