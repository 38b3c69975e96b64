// The panel's start on a data root where another account of the household planted a link, a
// FIFO, a hard link or a device at a name the start touches: nothing outside the data root
// changes, the start ends (no open waits on a FIFO), the planted thing stays, and the family is
// told the name and what stands there, with the true cause.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/modMain.h"
#include "infopanel/parts/InfoNotices.h"
#include "infopanel/parts/PanelPart.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/ini/Profile.h"

using namespace infopanel;
using dataroot_tests::Plant;

namespace {

struct Name
{
    const char* at;  // relative to the data root
    bool folder;
    bool runs;  // the panel goes on without it
};

TEST(PanelPlants, EveryPlantedNameIsKeptToldAndTouchesNothingOutside)
{
    const Name names[] = {
        {"Panel/Panel.log", false, true},
        {"Panel/PanelDat.ldb", false, false},
        {"Panel/PanelDat.mdb", false, false},
        {"Panel/Panel.ini", false, true},
        {"Panel", true, false},
        {"bootlog.ini", false, false},
    };
    for (const Name& n : names) {
        for (const Plant p : dataroot_tests::kPlants) {
            if (n.folder && p == Plant::HardLink) continue;  // no hard link to a folder
            SCOPED_TRACE(std::string(n.at) + " / " + dataroot_tests::nameOf(p));
            const QString data = paneltest::setUpSuite();
            platform::ini::writeString(data + QStringLiteral("bootlog.ini"),
                                       QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                       QStringLiteral("Success"));
            const dataroot_tests::Outside outside;
            const QString at = data + QLatin1String(n.at);
            if (!dataroot_tests::plantOrSkip(p, at, outside, n.folder)) continue;
            struct stat planted
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
            const auto before = outside.snapshot();
            platform::dataroot::takeNotice();

            PartRegistry::unregisterAll();
            registerStandInParts();
            QStringList told;
            common::basModalShow::SetMsgBoxAnswerer(
                [&told](const common::basModalShow::MsgBoxRequest& r) -> int16_t {
                    told << r.prompt;
                    return common::basModalShow::vbOK;
                });
            modMain::StartOptions o;
            o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
            paneltest::FakeMenuControl menu;
            o.menu = &menu;
            o.showMessage = [&told](const QString& m) { told << m; };
            o.runConversion = [](const QString&) {};
            modMain::StartResult result = modMain::Main(o);
            const bool ran = result.run;
            result.panel.reset();
            modMain::releaseInstance();
            PartRegistry::unregisterAll();
            common::basModalShow::SetMsgBoxAnswerer({});

            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            // A hard link is a plain file: what writes it replaces it by rename, never through.
            if (p != Plant::HardLink) {
                struct stat after
                {
                };
                ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0);
                EXPECT_EQ(after.st_ino, planted.st_ino) << "the planted thing is gone";
            }
            const QString all = told.join(u'\n');
            const bool hardLinkWritten =
                p == Plant::HardLink &&
                (QByteArray(n.at) == "Panel/Panel.ini" || QByteArray(n.at) == "bootlog.ini");
            if (!hardLinkWritten) {
                EXPECT_TRUE(all.contains(QDir::toNativeSeparators(at))) << all.toStdString();
                EXPECT_EQ(ran, n.runs) << all.toStdString();
            }
            EXPECT_FALSE(all.contains(QString::fromUtf8("他のユーザーによって起動されています")))
                << all.toStdString();
            EXPECT_FALSE(all.contains(QString::fromUtf8("壊れていたため"))) << all.toStdString();
            ::unlink(QFile::encodeName(at).constData());
        }
    }
}

// Osirase.ini is read at every repaint of the budget part and written at every refresh of the
// notices: what another account put there is told whenever the panel reads or writes it, once
// per cause (the same thing at the name is not told again; another thing there is).
TEST(PanelPlants, OsiraseRefusedIsToldWheneverReadOrWrittenOncePerCause)
{
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "planted before the start" : "planted while the panel runs");
        const QString data = paneltest::setUpSuite();
        platform::ini::writeString(data + QStringLiteral("bootlog.ini"),
                                   QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                   QStringLiteral("Success"));
        const dataroot_tests::Outside outside;
        const QString osirase = data + QStringLiteral("Panel/Osirase.ini");
        if (atStart) ASSERT_TRUE(dataroot_tests::plantOrSkip(Plant::Link, osirase, outside, false));
        const auto before = outside.snapshot();
        platform::dataroot::takeNotice();

        PartRegistry::unregisterAll();
        registerStandInParts();
        QStringList boxes;
        common::basModalShow::SetMsgBoxAnswerer(
            [&boxes](const common::basModalShow::MsgBoxRequest& r) -> int16_t {
                boxes << r.prompt;
                return common::basModalShow::vbOK;
            });
        QStringList atStartTold;
        modMain::StartOptions o;
        o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
        paneltest::FakeMenuControl menu;
        o.menu = &menu;
        o.showMessage = [&atStartTold](const QString& m) { atStartTold << m; };
        o.runConversion = [](const QString&) {};
        modMain::StartResult result = modMain::Main(o);
        ASSERT_TRUE(result.run) << atStartTold.join(u'\n').toStdString();
        const auto settle = [] {
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        };
        settle();
        const auto count = [&](const QStringList& lines, const QString& word) {
            int n = 0;
            for (const QString& line : lines)
                n += line.count(QDir::toNativeSeparators(osirase) + QStringLiteral("」は") + word);
            return n;
        };
        const QString link = QString::fromUtf8("リンク");
        const QString fifo = QString::fromUtf8("名前付きパイプ");
        if (atStart) {
            EXPECT_EQ(count(atStartTold, link), 1) << atStartTold.join(u'\n').toStdString();
        } else {
            ASSERT_TRUE(dataroot_tests::plantOrSkip(Plant::Link, osirase, outside, false));
        }
        // Read at every repaint, written at every refresh: told once for the link.
        for (int tick = 0; tick < 3; ++tick) {
            InfoNotices::budget_status_text(osirase);
            ASSERT_TRUE(result.panel->refreshNotices);
            result.panel->refreshNotices();
            settle();
        }
        EXPECT_EQ(count(boxes, link), atStart ? 0 : 1) << boxes.join(u'\n').toStdString();
        // Another thing at the name is another cause.
        ASSERT_TRUE(dataroot_tests::plantOrSkip(Plant::Fifo, osirase, outside, false));
        for (int tick = 0; tick < 3; ++tick) {
            InfoNotices::budget_status_text(osirase);
            settle();
        }
        EXPECT_EQ(count(boxes, fifo), 1) << boxes.join(u'\n').toStdString();
        EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";

        result.panel.reset();
        modMain::releaseInstance();
        PartRegistry::unregisterAll();
        common::basModalShow::SetMsgBoxAnswerer({});
        ::unlink(QFile::encodeName(osirase).constData());
    }
}

}  // namespace
