// Every window the daily log registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QTest>
#include <iostream>

#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// A family of four, a diary page of today with a 1-bit picture.
class LookFitDailylog : public dailylog::test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        dailylog::SubRegisterProgramWindows();
        setFamily({{1, QStringLiteral("山田太郎")},
                   {2, QStringLiteral("山田花子")},
                   {3, QStringLiteral("山田一郎")},
                   {4, QStringLiteral("山田桜")}});
        dailylog::frmNikka::SetPasswordPrompt(
            [](const QString&, const QString&, const QString&) { return int16_t(11); });
    }
    void TearDown() override
    {
        dailylog::frmNikka::SetPasswordPrompt(nullptr);
        NikkaTest::TearDown();
    }
    static QString monoPicture()
    {
        QImage mono(96, 72, QImage::Format_Mono);
        mono.setColorCount(2);
        mono.setColor(0, qRgb(0, 0, 0));
        mono.setColor(1, qRgb(255, 255, 255));
        for (int y = 0; y < mono.height(); ++y)
            for (int x = 0; x < mono.width(); ++x) mono.setPixel(x, y, ((x / 12) + (y / 12)) % 2);
        const QString file = platform::testing::makeTempFolder(QStringLiteral("pictures")) +
                             QStringLiteral("mono.bmp");
        mono.save(file, "BMP");
        return file;
    }
};

TEST_F(LookFitDailylog, EveryWindowShowsItsContentWhole)
{
    dailylog::clsNikka cls;
    cls.MainShow(QStringLiteral("0"));
    QApplication::processEvents();
    const QString mono = monoPicture();
    const QDate today = QDate::currentDate();
    dailylog::basNikkaNikki::SubMakeNikkiList(1);
    dailylog::basNikkaNikki::FncSaveNikkiPage(today.year(), today.month(), today.day(),
                                              QStringLiteral("今日の日記。"), {mono});

    lookfit::ProgramRun run;
    run.program = QStringLiteral("dailylog");
    run.mainWindow = cls.mainWindow();
    // The six views live on the main window's tabs: each is seen there, opened by its tab.
    const char* const tabs[6] = {"frmCalender", "frmNikki", "frmEcoCheck",
                                 "frmKenkou",   "frmBio",   "frmOmikuji"};
    for (int i = 0; i < 6; ++i) {
        dailylog::frmNikka* main = cls.mainWindow();
        run.openers.insert(QString::fromLatin1(tabs[i]), [main, i]() -> QWidget* {
            main->show();
            QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("ImgMainTabIcon_%1").arg(i)),
                              Qt::LeftButton);
            QApplication::processEvents();
            return main;
        });
    }
    run.pictures.insert(QStringLiteral("frmNikki"), {{QStringLiteral("ImgPhoto"), mono}});
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
