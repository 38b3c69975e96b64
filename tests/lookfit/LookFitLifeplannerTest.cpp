// Every window the life planner registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <iostream>

#include "common/ui/basModalShow.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// A fresh data root: the planner opens its design sheet in its main window.
class LookFitLifeplanner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The planner's state is reached through a global accessor, so it is reset before the new
        // data root is set and nothing from an earlier test carries over.
        lifeplanner::resetLife();
        const QString root = platform::testing::makeTempFolder(QStringLiteral("life"));
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath", root));
        lifeplanner::SubRegisterProgramWindows();
        // Every message box is answered with OK at once, so no modal box waits for a person during
        // an unattended run.
        common::basModalShow::SetMsgBoxAnswerer(
            [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    }
    void TearDown() override
    {
        // The answerer and the modal flag are set through static calls and outlive the fixture, so
        // both are put back for whatever test runs next.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
    }
};

// Every built-in sticker with its name, at twice its size, beside the windows' pictures.
void saveStickerSheet(const QString& folder)
{
    int count = 0;
    const auto* stickers = lifeplanner::LifeTemplates::builtInStickers(&count);
    const int perRow = 8;
    const QSize cell(96, 96);
    // The row count is rounded up so that a part-filled last row still gets its height: 17
    // stickers give (17 + 7) / 8 = 3 rows, a sheet of 768 by 288.
    QImage sheet(cell.width() * perRow, cell.height() * ((count + perRow - 1) / perRow),
                 QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background has to be painted before anything
    // else.
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < count; ++i) {
        // Cells fill from left to right, then down: sticker 10 lands in column 2 of row 1, at
        // (192, 96).
        const QPoint at(cell.width() * (i % perRow), cell.height() * (i / perRow));
        // The file name is appended directly, so the folder must end with its separator. A picture
        // that fails to load is null and draws nothing, which leaves the name alone in its cell.
        const QImage picture(folder +
                             lifeplanner::LifeTemplates::stickerFileName(stickers[i].SealNo));
        // The 64-pixel picture is centred with 16 pixels on either side and ends at 70, just above
        // the name's band from 72 to 92.
        p.drawImage(QRect(at + QPoint(16, 6), QSize(64, 64)), picture);
        p.drawText(QRect(at + QPoint(0, 72), QSize(cell.width(), 20)), Qt::AlignCenter,
                   QString::fromUtf8(stickers[i].SealNm));
    }
    p.end();
    sheet.save(lookfit::pngFolder() + QStringLiteral("lifeplanner-stickers.png"), "PNG");
}

TEST_F(LookFitLifeplanner, EveryWindowShowsItsContentWhole)
{
    lifeplanner::clsLife cls;
    cls.MainShow();
    QApplication::processEvents();
    ASSERT_NE(cls.mainWindow(), nullptr);

    lookfit::ProgramRun run;
    run.program = QStringLiteral("lifeplanner");
    run.mainWindow = cls.mainWindow();
    const QString stickers =
        lifeplanner::life().LifeFolder() + lifeplanner::LifeTemplates::kLifebmp;
    run.standInLists << stickers + lifeplanner::LifeTemplates::kStandInList;
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    saveStickerSheet(stickers);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    // These checks do not stop the test, so the planner's end check below runs even when faults
    // were found.
    EXPECT_EQ(report.faults(), 0);
    EXPECT_TRUE(report.notOpened.isEmpty());
    cls.FncEndCheck(0);
    QApplication::processEvents();
}

}  // namespace
