// The card page's picture comes from the install's own tree: with a link, a FIFO, a hard link or
// a device planted at the data root's shared "Def/Picture/Card/" (the picture, its folder, the
// whole "Def/"), the organizer's card window opens with the install's picture, nothing outside
// the data root changes, and the planted thing stays as it is, never read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/belongings/frmSeiri.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/PlantChecks.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"

namespace organizer {
namespace {

namespace cc = common::cards;
using dataroot_tests::Plant;

class CardPicturePlants : public shelltest::ShellTest
{
protected:
    // The install's tree of this case: the card templates and the card page's picture.
    QString makeInstall()
    {
        static const QString templates = [] {
            const QString r = platform::testing::makeTempFolder(QStringLiteral("orbtemplates"));
            QString error;
            EXPECT_TRUE(OrbTemplates::buildOrbTemplates(r, &error)) << error.toStdString();
            return r + OrbTemplates::kFolder;
        }();
        const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
        const QString to = install + OrbTemplates::kFolder;
        EXPECT_TRUE(QDir().mkpath(to));
        for (const QString& f : QDir(templates).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(templates + f, to + f));
        EXPECT_TRUE(QDir().mkpath(install + "Def/Picture/Card"));
        EXPECT_TRUE(OrbIcons::cardPage().save(install + "Def/Picture/Card/CardSeir.bmp", "BMP"));
        return install;
    }
};

TEST_F(CardPicturePlants, TheCardPageShowsTheInstallsPictureWhateverStandsInTheSharedDef)
{
    const struct
    {
        const char* at;
        bool folder;
    } names[] = {
        {"Def/Picture/Card/CardSeir.bmp", false}, {"Def/Picture/Card", true}, {"Def", true}};
    const QByteArray installBefore = qgetenv("LUMORA6_INSTALL_DIR");
    for (const auto& n : names) {
        for (const Plant p : dataroot_tests::kPlants) {
            if (n.folder && p == Plant::HardLink) continue;
            SCOPED_TRACE(std::string(n.at) + " / " + dataroot_tests::nameOf(p));
            TearDown();
            SetUp();
            qputenv("LUMORA6_INSTALL_DIR", makeInstall().toUtf8());
            const dataroot_tests::Outside outside;
            const QString at = m_root + QString::fromUtf8(n.at);
            if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
            const ino_t planted = dataroot_tests::inodeOf(at);
            const auto before = outside.snapshot();
            auto* cls = new clsSeiri();
            cc::cards().DataPath = m_root;
            cc::basIniIO::SubSaveAdviceFlg(1);
            cls->MainShow(QStringLiteral("1"));
            ASSERT_TRUE(cls->mainWindow());
            auto* win = qobject_cast<belongings::frmSeiri*>(cls->mainWindow()->boundWindow(0));
            ASSERT_TRUE(win);
            // As the person sees it: the card window on the screen.
            cls->mainWindow()->show();
            win->show();
            QApplication::processEvents();
            ASSERT_TRUE(win->isVisible());
            auto* page = win->findChild<QLabel*>(QStringLiteral("imgPageBack"));
            ASSERT_TRUE(page);
            EXPECT_FALSE(page->pixmap().isNull()) << "the install's picture is not shown";
            delete cls;
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            EXPECT_EQ(dataroot_tests::inodeOf(at), planted) << "the planted thing is gone";
            ::unlink(QFile::encodeName(at).constData());
        }
    }
    qputenv("LUMORA6_INSTALL_DIR", installBefore);
    platform::dataroot::takeNotice();
}

}  // namespace
}  // namespace organizer
