/*
 * Checks how pictures enter the calendar's sticker palette, by pressing the add dialog's buttons
 * and reading back both the database rows and the image files. Pictures are prepared in a pics
 * folder under the fixture's root, apart from the seal folder that receives the copies. The later
 * tests leave the dialog aside and follow the standard pictures: drawn into a template folder,
 * copied to the seal folder where missing, then loaded into the palettes. They also check that the
 * copy respects whatever else stands at the seal folder's name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common/text/basApi.h"
#include "dailylog/calendar/basCalBmpAdd.h"
#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/calendar/frmCalBmpAdd.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/dataroot/DataRoot.h"

namespace dailylog {
namespace {

using test::NikkaTest;

class CalBmpAddTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so the database is open only
        // while the base fixture stands.
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(201);
        // QImage::save creates no folders, so bitmap() would fail without this one.
        QDir().mkpath(m_root + "pics");
    }
    void TearDown() override
    {
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
    // Writes a one-coloured picture and returns its full path. A failed save is reported but
    // doesn't stop the test. A name used twice would replace the earlier file.
    QString bitmap(const QString& name, int w, int h, QColor colour = Qt::blue)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = m_root + "pics/" + name;
        EXPECT_TRUE(img.save(path, "BMP"));
        return path;
    }
    // Reads only rows with DefaltFlg 0. Sorting by kind and then code makes whole lists comparable
    // whatever the order of adding: rain.bmp, added second, comes last because its kind is 2.
    QList<QVariantList> userRows()
    {
        return rows(
            dataFolder() + "Calender.mdb",
            "SELECT SealFlg, SealCd, SealNm, DispNo FROM カレンダーシール WHERE DefaltFlg=0 "
            "ORDER BY SealFlg, SealCd");
    }
    // Opens the dialog, chooses the kind and the file through the file dialog, and presses OK.
    void add(const QString& path, int kind)
    {
        // The dialog is neither shown nor executed; click() runs the connected slots directly. A
        // new dialog for each call keeps one add from leaving anything to the next.
        frmCalBmpAdd dlg;
        // Kind 1 presses Opt_0 and kind 2 Opt_1; the same numbers come back as SealFlg.
        dlg.findChild<QRadioButton*>(kind == 1 ? "Opt_0" : "Opt_1")->click();
        // The file dialog gives the path once; asked again after a refusal, it is cancelled.
        int asked = 0;
        // The chooser must be set before cmdSelect is clicked. The counter is captured by
        // reference so that it lasts between calls: the first sees 0 and gives the path, the
        // second sees 1 and gives an empty string.
        dlg.SetFileChooser(
            [path, &asked](QWidget*, const QString&) { return asked++ == 0 ? path : QString(); });
        dlg.findChild<QPushButton*>("cmdSelect")->click();
        dlg.findChild<QPushButton*>("cmd_0")->click();
    }
};

TEST_F(CalBmpAddTest, UserPicturesGetTheirOwnCodesAndNeverOverwrite)
{
    const QString star = bitmap("star.bmp", 19, 19);
    add(star, 1);
    add(bitmap("rain.bmp", 19, 19), 2);
    // Another file of the same name goes in beside the first one.
    QDir().mkpath(m_root + "pics/other");
    // Red against the first file's blue, so the colour tells which picture ended up under which
    // name.
    QImage img(19, 19, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(m_root + "pics/other/star.bmp", "BMP"));
    add(m_root + "pics/other/star.bmp", 1);
    // Codes go on after the standard pictures of the kind, 36 seals and 6 weathers, hence 37 and
    // 7. DispNo starts at 1001 for each kind separately.
    EXPECT_EQ(userRows(), (QList<QVariantList>{{1, 37, QStringLiteral("star.bmp"), 1001},
                                               {1, 38, QStringLiteral("star(2).bmp"), 1002},
                                               {2, 7, QStringLiteral("rain.bmp"), 1001}}));
    const QString folder = basMDBCalender::FncSealFolder();
    EXPECT_EQ(QImage(folder + "star.bmp").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(QImage(folder + "star(2).bmp").pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(CalBmpAddTest, OnlyNineteenByNineteenBitmapsAreTaken)
{
    // The width is right and the height one pixel too much, so a check of the width alone would
    // let it through.
    add(bitmap("tall.bmp", 19, 20), 1);
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral("カレーンダーに使うビットマップファイルはサイズが\n"
                                         "19×19ドットのものにしてください")});
    EXPECT_TRUE(userRows().isEmpty());
    frmCalBmpAdd dlg;
    dlg.findChild<QPushButton*>("cmd_0")->click();  // OK without a picture: nothing
    EXPECT_TRUE(userRows().isEmpty());

    // A FIFO chosen as a picture: refused at once, never opened (it would wait for a writer).
    const QString fifo = m_root + "pics/pipe.bmp";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The refusal of tall.bmp is still in the list and would spoil the comparison below.
    shownMessages.clear();
    add(fifo, 1);
    EXPECT_EQ(shownMessages,
              QStringList{fifo + QStringLiteral(" はファイルではないため、開けません。")});
    EXPECT_TRUE(userRows().isEmpty());
}

TEST_F(CalBmpAddTest, StandardPicturesAreDrawnAndFillTheSealFolder)
{
    const QString templ = m_root + "Def/Orbdef/CalBmp/";
    ASSERT_TRUE(basCalSeals::FncDrawStandardSeals(templ));
    const QImage seal(templ + "SEAL36.BMP");
    EXPECT_EQ(seal.size(), QSize(19, 19));
    EXPECT_TRUE(basCalBmpAdd::FncCheckBmp(templ + "TENKI06.BMP").isEmpty());
    // The folder's settings file names the standard pictures and counts them.
    const QString ini = templ + "OrbCal.ini";
    const QString section = QStringLiteral("ｶﾚﾝﾀﾞｰ");
    EXPECT_EQ(common::basApi::FncGetIniInt(section, QStringLiteral("ｼｰﾙ数"), 0, ini), 36);
    EXPECT_EQ(common::basApi::FncGetIniInt(section, QStringLiteral("天気数"), 0, ini), 6);
    EXPECT_EQ(common::basApi::FncGetIniStr(section, QStringLiteral("ｼｰﾙ36"), QString(), 256, ini),
              QStringLiteral("SEAL36.BMP"));
    // The key's number is bare while the file name's has two digits: 天気1 names TENKI01.BMP.
    EXPECT_EQ(common::basApi::FncGetIniStr(section, QStringLiteral("天気1"), QString(), 256, ini),
              QStringLiteral("TENKI01.BMP"));
    basCalSeals::SubCopyMissingSeals(templ, basMDBCalender::FncSealFolder());
    basMDBCalender::SubLoadPalettes();
    // Index 0 counts the seals and index 1 the weathers, one less than the kind numbers used in
    // the table.
    EXPECT_EQ(nikka().SealListCount[0], 36);
    EXPECT_EQ(nikka().SealListCount[1], 6);
}

// Something planted where the seal folder belongs is kept and told naming it, with the
// install's pictures or without them, and nothing is copied through it.
TEST_F(CalBmpAddTest, APlantWhereTheSealFolderBelongsIsKeptAndTold)
{
    const QString templ = m_root + "Def/Orbdef/CalBmp/";
    ASSERT_TRUE(basCalSeals::FncDrawStandardSeals(templ));
    const QString outside = m_root + "outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    // cleanPath takes off the closing slash, because link, mkfifo and unlink need the name of the
    // entry itself. The copy below gets the slash back.
    const QString seals = QDir::cleanPath(basMDBCalender::FncSealFolder());
    struct Case
    {
        const char* what;
        std::function<bool()> plant;
        bool withTemplates;
    };
    const Case cases[] = {
        {"link", [&] { return QFile::link(outside, seals); }, true},
        {"link, no pictures", [&] { return QFile::link(outside, seals); }, false},
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(seals).constData(), 0600) == 0; }, true},
        {"file", [&] { return QFile(seals).open(QIODevice::WriteOnly); }, false},
    };
    platform::dataroot::setRoot(m_root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(QFile::encodeName(seals).constData());
        // QFile::link and mkfifo both fail on an existing name, so the plant of the round before
        // has to be gone by now.
        ASSERT_TRUE(c.plant());
        // Takes away any earlier notice, so the one read after the copy belongs to this case.
        platform::dataroot::takeNotice();
        basCalSeals::SubCopyMissingSeals(c.withTemplates ? templ : m_root + "none/", seals + u'/');
        EXPECT_TRUE(platform::dataroot::takeNotice().contains(QStringLiteral("「%1」").arg(seals)));
        EXPECT_TRUE(QDir(outside).isEmpty()) << "copied through the plant";
        // The plant must not have been swapped for a real folder either.
        EXPECT_NE(platform::dataroot::kindOf(seals), platform::dataroot::Kind::Folder);
    }
    ::unlink(QFile::encodeName(seals).constData());
    platform::dataroot::clearRoot();
}

}  // namespace
}  // namespace dailylog
