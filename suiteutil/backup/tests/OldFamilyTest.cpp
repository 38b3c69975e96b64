/*
 * Brings person files of older versions into the family registry and checks the members, settings
 * and folders that result. A test packs a Kojin.dat with pack(), hands the archive to
 * FncRecoverOldFamily, and reads the outcome back through members() for the registry and rows()
 * for the daily log and health settings. The databases are opened and closed again for each look,
 * so no connection of the test is left open during a restore. The CSV tests stand apart: they
 * check which names are offered from an older health file.
 */
#include <zip.h>

#include "common/db/clsDBIO.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/OldItems.h"
#include "suiteutil/backup/tests/BackupFixture.h"
#include "suiteutil/data/tests/OldFixtures.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;
namespace fx = suiteutil::oldfixtures;

namespace {

// A family registry with 太郎, the daily log's settings beside it, and an older version's
// person file packed as the older versions did, LZH or ZIP.
class OldFamily : public BackupFixture
{
protected:
    void SetUp() override
    {
        // The tables made here have no rows, so whatever members() and rows() find later was put
        // there by addMember or by a restore.
        BackupFixture::SetUp();
        makeDb(utility().ComFolder() + "Family.mdb",
               {QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                               "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                               "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), OLDNikkiCd "
                               "LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, OLDRKijyunNm "
                               "TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))")});
        makeDb(utility().DataRoot + "orb/SetNikki.mdb",
               {QStringLiteral(
                   "CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, KazokuFlg BYTE, NikkiCd "
                   "LONG, NikkiNm TEXT(20), NikkiPassWordFlg BYTE, NikkiPassWord TEXT(255), "
                   "FontNm TEXT(64), FontSize SHORT, FontBold BYTE, FontItalic BYTE, BackColor "
                   "LONG)")});
        makeDb(utility().DataRoot + "orb/SetKenko.mdb",
               {QStringLiteral("CREATE TABLE 健康設定 (UseFlg BYTE, KenkouSeqCd LONG, KazokuFlg "
                               "BYTE, KenkouCd LONG, KenkouNm TEXT(20), A1 LONG, A2 LONG, A3 "
                               "LONG, A4 LONG, A5 LONG, A6 LONG, A7 LONG, A8 LONG, A9 LONG, A10 "
                               "LONG)")});
    }

    // Adds to the registry alone and not to the settings, so a member added here is not counted by
    // rows(). The name goes into the statement as it stands and must hold no single quote.
    void addMember(int code, const QString& name, int birth, int disp)
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(utility().ComFolder(), "Family.mdb"));
        // No columns are named, so the 15 values have to follow the order of the CREATE TABLE in
        // SetUp: code, name, calendar flag, birth, sex, icon, place, then four pairs of old code
        // and name.
        ASSERT_TRUE(db.DbExecute(QStringLiteral("INSERT INTO 家族メンバー VALUES (%1, '%2', 0, "
                                                "%3, 1, 0, %4, 0, '', 0, '', 0, '', 0, '')")
                                     .arg(code)
                                     .arg(name)
                                     .arg(birth)
                                     .arg(disp)));
        db.DbClose();
    }

    // The older person file in its own folder, packed as archive (".lzh" or ".zip").
    QString pack(const std::vector<std::vector<uint8_t>>& persons, const QString& archive)
    {
        const QString src = m_root + "kojin-src/";
        // Emptied first, so that nothing from an earlier call ends up in this archive.
        QDir(src).removeRecursively();
        fx::writeOld(src + "Kojin.dat", 63, 0, 6, persons);
        // The test is case-sensitive: names ending in ".lzh" are packed as LZH and all others,
        // "KOJIN.ZIP" among them, as ZIP.
        if (archive.endsWith(".lzh")) {
            EXPECT_TRUE(FncLzhPack(src, "packed.lzh"));
            // The archive is made inside the source folder and then moved out. QFile::rename does
            // not overwrite, so an LZH name can be used once in a test.
            EXPECT_TRUE(QFile::rename(src + "packed.lzh", m_out + archive));
        } else {
            int err = 0;
            zip_t* z = zip_open((m_out + archive).toLocal8Bit().constData(), ZIP_CREATE, &err);
            EXPECT_NE(z, nullptr);
            zip_source_t* s =
                zip_source_file(z, (src + "Kojin.dat").toLocal8Bit().constData(), 0, -1);
            // libzip reads the source file only in zip_close, so Kojin.dat must stay in place
            // until then. Once added, the source belongs to the archive and is not freed here.
            EXPECT_GE(zip_file_add(z, "Kojin.dat", s, ZIP_FL_ENC_UTF_8), 0);
            EXPECT_EQ(zip_close(z), 0);
        }
        return archive;
    }

    // One text per member in order of code, as code:place:name:birth:sex. The birth date is a
    // number such as 19600505, or 0 when it is not known.
    QStringList members() const
    {
        QStringList out;
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(utility().ComFolder(), "Family.mdb"));
        const int16_t h = db.RcOpen("SELECT *", "FROM 家族メンバー", "ORDER BY KazokuCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(db.GetData(h, "KazokuCd", 0).toInt())
                       .arg(db.GetData(h, "DispNo", 0).toInt())
                       .arg(db.GetData(h, "KazokuNm", "").toString())
                       .arg(db.GetData(h, "BirthDate", 0).toInt())
                       .arg(db.GetData(h, "SexFlg", 0).toInt());
        db.DbClose();
        return out;
    }

    // Returns -1 when the database does not open, so that an expected 0 also proves that the file
    // is there and readable.
    int rows(const QString& file, const QString& table) const
    {
        common::clsDBIO db;
        if (!db.DbOpen(utility().DataRoot + "orb/", file)) return -1;
        const int n = db.GetRcCount(table, QString());
        db.DbClose();
        return n;
    }
};

// Code, name, sex, then year, month and day of birth. The third person has no birth date, so the
// case of 0, 0, 0 is tried in each restore of this list.
const std::vector<std::vector<uint8_t>> kThree{fx::kojin("000001", "父", '2', 1960, 5, 5),
                                               fx::kojin("000002", "母", '1', 1965, 3, 10),
                                               fx::kojin("000003", "花子", '1', 0, 0, 0)};

}  // namespace

// The parameter is the archive's file name, whose ending decides how pack() makes it.
class OldFamilyArchive : public OldFamily, public ::testing::WithParamInterface<const char*>
{
};

// In an empty registry codes and places both start at 1, and each person also gets one row in
// either settings table.
TEST_P(OldFamilyArchive, ThreePersonsIntoAnEmptyRegistryGetCodesAndPlacesOneToThree)
{
    ASSERT_TRUE(FncRecoverOldFamily(m_out, pack(kThree, QString::fromUtf8(GetParam())), ui()))
        << boxes.join("|").toStdString();
    EXPECT_EQ(members(), (QStringList{"1:1:父:19600505:2", "2:2:母:19650310:1", "3:3:花子:0:1"}));
    EXPECT_EQ(rows("SetNikki.mdb", "日記設定"), 3);
    EXPECT_EQ(rows("SetKenko.mdb", "健康設定"), 3);
    EXPECT_TRUE(QFileInfo(utility().DataRoot + "orb/Nikk1003").isDir());
    EXPECT_TRUE(QFileInfo(utility().DataRoot + "orb/Kenk1001").isDir());
    EXPECT_TRUE(boxes.isEmpty());
}

// The cases are named by kind because googletest allows only letters, digits and underscores in a
// name, and the file names contain a dot.
INSTANTIATE_TEST_SUITE_P(Kinds, OldFamilyArchive, ::testing::Values("kojin.lzh", "KOJIN.ZIP"),
                         [](const auto& info) {
                             return QString::fromUtf8(info.param).toUpper().endsWith("ZIP")
                                        ? std::string("zip")
                                        : std::string("lzh");
                         });

// Codes and places are counted on separately, each from its own highest value. Here these belong
// to different members: code 4 is 太郎's and place 7 is 母's, so the first new person gets code 5 and
// place 8.
TEST_F(OldFamily, NewMembersFollowTheRegisteredOnesAndTheSameFileTwiceAddsEveryoneTwice)
{
    addMember(4, QStringLiteral("太郎"), 19800101, 2);
    addMember(2, QStringLiteral("母"), 19650310, 7);
    const QString archive = pack(kThree, "kojin.lzh");
    ASSERT_TRUE(FncRecoverOldFamily(m_out, archive, ui()));
    // The registered 母 stays as she was; the older file's 母 is a new member beside her.
    EXPECT_EQ(members(), (QStringList{"2:7:母:19650310:1", "4:2:太郎:19800101:1",
                                      "5:8:父:19600505:2", "6:9:母:19650310:1", "7:10:花子:0:1"}));
    ASSERT_TRUE(FncRecoverOldFamily(m_out, archive, ui()));
    // Skips the two registered members and the three of the first restore. The second restore goes
    // on from code 7 and place 10, which gives 8 and 11.
    EXPECT_EQ(members().mid(5),
              (QStringList{"8:11:父:19600505:2", "9:12:母:19650310:1", "10:13:花子:0:1"}));
    EXPECT_EQ(rows("SetNikki.mdb", "日記設定"), 6);
    EXPECT_EQ(rows("SetKenko.mdb", "健康設定"), 6);
}

TEST_F(OldFamily, AFileWithoutPersonsSaysSoAndAddsNothing)
{
    ASSERT_FALSE(FncRecoverOldFamily(m_out, pack({}, "kojin.lzh"), ui()));
    EXPECT_EQ(boxes, QStringList{msg::kNoRecoverData});
    EXPECT_TRUE(members().isEmpty());
}

// The two failures are tried in this order because members() needs a registry that opens, and the
// second half damages it.
TEST_F(OldFamily, AnArchiveThatDoesNotUnpackOrAMissingRegistryFailsWithoutAdding)
{
    putBytes(m_out + "broken.lzh", "not an archive");
    EXPECT_FALSE(FncRecoverOldFamily(m_out, "broken.lzh", ui()));
    EXPECT_TRUE(members().isEmpty());

    const QString archive = pack(kThree, "kojin.lzh");
    QFile::remove(utility().ComFolder() + "Family.mdb");
    putBytes(utility().ComFolder() + "Family.mdb", "damaged");
    EXPECT_FALSE(FncRecoverOldFamily(m_out, archive, ui()));
    // The damaged registry is left as it is and not replaced by a new one, and no settings are
    // added for persons who could not be registered.
    EXPECT_EQ(bytesOf(utility().ComFolder() + "Family.mdb"), QByteArray("damaged"));
    EXPECT_EQ(rows("SetNikki.mdb", "日記設定"), 0);
}

struct CsvPersonsCase
{
    const char* label;
    const char* text;  // written in CP932
    std::vector<const char*> names;
};

class CsvPersons : public BackupFixture, public ::testing::WithParamInterface<CsvPersonsCase>
{
};

// A name is listed where it first appears: 花子, 父, 花子 gives 花子, 父.
TEST_P(CsvPersons, EachPersonOfAnOlderHealthCsvIsOfferedOnceInTheOrderOfTheFile)
{
    const CsvPersonsCase& c = GetParam();
    putBytes(m_out + "kenkou.csv", platform::text::toCp932(QString::fromUtf8(c.text)));
    QStringList expected;
    for (const char* n : c.names) expected << QString::fromUtf8(n);
    EXPECT_EQ(FncReadCsvPersons(m_out + "kenkou.csv"), expected);
}

// The first line holds the titles and names nobody. After it, only a name in closed quotes at the
// start of a line counts, so 父 without quotes and the unfinished "途中 at the end of the file are
// both left out.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvPersons,
    ::testing::Values(
        CsvPersonsCase{"five_lines_one_person",
                       "\"名前\",\"日付\",\"体重\"\r\n\"父\",\"2003/01/01\",60.2\r\n"
                       "\"父\",\"2003/01/02\",60.1\r\n\"父\",\"2003/01/03\",60\r\n"
                       "\"父\",\"2003/01/04\",59.9\r\n\"父\",\"2003/01/05\",59.8\r\n",
                       {"父"}},
        CsvPersonsCase{"two_persons_in_order",
                       "\"名前\"\r\n\"花子\",1\r\n\"父\",2\r\n\"花子\",3\r\n",
                       {"花子", "父"}},
        CsvPersonsCase{"titles_only", "\"名前\",\"日付\"\r\n", {}},
        CsvPersonsCase{"empty_file", "", {}},
        CsvPersonsCase{"unquoted_lines_name_nobody", "名前\r\n父,1\r\n\"母\",2\r\n\"途中", {"母"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A missing file gives the same empty list as one with titles only, so a caller cannot tell the
// two apart by the result.
TEST_F(OldFamily, AMissingCsvNamesNobody)
{
    EXPECT_TRUE(FncReadCsvPersons(m_out + "none.csv").isEmpty());
}
