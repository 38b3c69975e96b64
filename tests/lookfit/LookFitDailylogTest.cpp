// Every window the daily log registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <iostream>

#include "common/print/PrintState.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/bio/frmBio.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/diary/frmNikki.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/FamilyMonth.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/probehook/PictureDrawing.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// The suite's family of four with its December 2026: every member's diary and daily health
// records; the father's diary, without a password, opened at once without the selection
// window, its page of Christmas Eve with a 1-bit picture.
class LookFitDailylog : public dailylog::test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        dailylog::SubRegisterProgramWindows();
        setFamily(dailylog::test::FncFixtureFamily());
        const QString db = dataFolder() + QStringLiteral("SetNikki.mdb");
        QFile::copy(m_root + QStringLiteral("Def/Orbdef/SetNikki.mdb"), db);
        exec(db, QStringLiteral("INSERT INTO 日記設定 VALUES(1,1,0,1,'私の日記',0,'','',0,0,0,0)"));
        ASSERT_TRUE(dailylog::test::FncFillFamilyDiaries());
        ASSERT_TRUE(dailylog::test::FncFillFamilyHealth());
        dailylog::basIniIO::SubSaveDiarySelectScreen(QStringLiteral("0"));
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
    // The health view's day tab paged by its month buttons to the family's month.
    static void showHealthMonth(QWidget* main)
    {
        auto* year = main->findChild<QLabel*>(QStringLiteral("lblDate1_0"));
        auto* month = main->findChild<QLabel*>(QStringLiteral("lblDate1_1"));
        if (!year || !month) return;
        const auto shown = [&] {
            return year->text().chopped(1).toInt() * 12 +
                   month->text().trimmed().chopped(1).toInt();
        };
        const int wanted = 2026 * 12 + 12;
        for (int guard = 0; guard < 1200 && shown() != wanted; ++guard) {
            const char* name = shown() < wanted ? "btnMonth1_1" : "btnMonth1_0";
            auto* button = main->findChild<QPushButton*>(QString::fromLatin1(name));
            if (!button) return;
            button->click();
            QApplication::processEvents();
        }
    }
};

TEST_F(LookFitDailylog, EveryWindowShowsItsContentWhole)
{
    dailylog::clsNikka cls;
    cls.MainShow(QStringLiteral("0"));
    QApplication::processEvents();
    const QString mono = monoPicture();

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
            // The month of the year's last holidays and almanac days.
            if (auto* calendar = main->findChild<dailylog::frmCalender*>(); calendar && i == 0)
                calendar->SubShowMonth(2026, 12);
            if (i == 3) showHealthMonth(main);
            QApplication::processEvents();
            return main;
        });
    }
    run.wholeTexts.insert(QStringLiteral("frmCalender"),
                          {QStringLiteral("クリスマス"), QStringLiteral("大晦日")});
    // The personal calendars open in the family calendar's place, as its button opens them.
    dailylog::frmNikka* main = cls.mainWindow();
    const auto calendarTab = [main] {
        main->show();
        QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("ImgMainTabIcon_0")),
                          Qt::LeftButton);
        QApplication::processEvents();
    };
    run.openers.insert(QStringLiteral("frmCalFamily"), [main, calendarTab]() -> QWidget* {
        calendarTab();
        auto* personal = main->findChild<QAbstractButton*>(QStringLiteral("imgSubToolIconT_1"));
        if (!personal) return nullptr;
        personal->click();
        QApplication::processEvents();
        return main;
    });
    run.openers.insert(QStringLiteral("frmCalKojin"), [main, calendarTab]() -> QWidget* {
        calendarTab();
        QWidget* calendar = main->findChild<QWidget*>(QStringLiteral("frmCalender"));
        if (!calendar) return nullptr;
        QWidget* w =
            common::WindowRegistry::Create(QStringLiteral("frmCalKojin"), calendar->parentWidget());
        if (!w) return nullptr;
        w->show();
        calendar->hide();
        QApplication::processEvents();
        return main;
    });
    // The month's print dialog opens from the family calendar, with a printer at hand (here a
    // PDF file).
    run.openers.insert(QStringLiteral("frmPrintCalender"), [main, calendarTab]() -> QWidget* {
        calendarTab();
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(platform::testing::makeTempFolder(QStringLiteral("month")) +
                             QStringLiteral("month.pdf"));
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
        return common::WindowRegistry::Create(QStringLiteral("frmPrintCalender"), main);
    });
    for (const char* personal : {"frmCalFamily", "frmCalKojin"}) {
        const QString name = QString::fromLatin1(personal);
        run.closers.insert(name, [main, name] {
            if (QWidget* w = main->findChild<QWidget*>(name)) {
                w->close();
                delete w;
            }
            if (QWidget* calendar = main->findChild<QWidget*>(QStringLiteral("frmCalender")))
                calendar->show();
            QApplication::processEvents();
        });
    }
    // The diary's page gets a 1-bit picture as its picture dialog gives it.
    run.openers.insert(QStringLiteral("frmNikki"), [main, mono]() -> QWidget* {
        main->show();
        QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("ImgMainTabIcon_1")),
                          Qt::LeftButton);
        QApplication::processEvents();
        auto* diary = main->findChild<dailylog::diary::frmNikki*>(QStringLiteral("frmNikki"));
        if (!diary) return nullptr;
        diary->DrawDate(QDate(2026, 12, 24));
        QApplication::processEvents();
        diary->SubPhotosChanged({mono});
        QApplication::processEvents();
        return main;
    });
    run.pictures.insert(QStringLiteral("frmNikki"), {{QStringLiteral("frmNikki/ImgPhoto"), mono}});
    // The health graph opens from the health view's graph icon on the family's month, and is
    // looked at in each of its measures.
    run.openers.insert(QStringLiteral("frmKenkouGraph"), [main]() -> QWidget* {
        main->show();
        QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("ImgMainTabIcon_3")),
                          Qt::LeftButton);
        QApplication::processEvents();
        showHealthMonth(main);
        auto* icon = main->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_4"));
        if (!icon) return nullptr;
        icon->click();
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmKenkouGraph") && top->isVisible())
                return top;
        return nullptr;
    });
    for (int i = 0; i < 5; ++i)
        run.modes[QStringLiteral("frmKenkouGraph")] << QStringLiteral("optGraph_%1").arg(i);
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

// The biorhythm's charts are pictures the view draws: the check reads their labels. A label of
// the 30th planted as "3031" runs into the label beside it (the 30th's own, or today's on the
// 31st of the month shown) and is a fault of the chart's box.
TEST_F(LookFitDailylog, TheCheckReadsTheBiorhythmChartsLabels)
{
    dailylog::clsNikka cls;
    cls.MainShow(QStringLiteral("0"));
    QApplication::processEvents();
    dailylog::frmNikka* main = cls.mainWindow();
    QTest::mouseClick(main->findChild<QWidget*>(QStringLiteral("ImgMainTabIcon_4")),
                      Qt::LeftButton);
    QApplication::processEvents();
    auto* bio = main->findChild<dailylog::bio::frmBio*>();
    ASSERT_NE(bio, nullptr);
    bio->SubSetMonth(2026, 12);
    QApplication::processEvents();
    dailylog::bio::BioChartBox* box = bio->chartBox(0);
    ASSERT_TRUE(box->isVisible());
    ASSERT_GT(bio->slot(0).birth, 0);
    const platform::probehook::PictureDraw chart = platform::probehook::pictureDrawing(box);
    ASSERT_TRUE(chart);

    const QString clean =
        lookfit::shownReport(main, QStringLiteral("dailylog"), QStringLiteral("frmBio"));
    EXPECT_FALSE(clean.contains(QStringLiteral("picBio_"))) << clean.toStdString();
    EXPECT_FALSE(clean.contains(QStringLiteral("lblPicture"))) << clean.toStdString();

    // Where the chart writes the 30th's label: a fifth of a day left of its tick, under the axis.
    platform::probehook::keepPictureDrawing(
        box,
        [chart](QPainter& p, const QSize& size) {
            chart(p, size);
            const double day = size.width() / 33.0;
            const QPointF at((29 - 0.2 + 1) * day, (0.16 + 1.6) / 2.7 * size.height());
            p.drawText(QRectF(at, QSizeF(3 * day, size.height())), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("3031"));
        },
        [box] { return box->image.rect(); });
    const QString planted =
        lookfit::shownReport(main, QStringLiteral("dailylog"), QStringLiteral("frmBio"));
    std::cout << planted.toStdString();
    bool found = false;
    for (const QString& line : planted.split(QLatin1Char('\n')))
        found = found || (line.startsWith(QStringLiteral("dailylog frmBio Overlap [shown] ")) &&
                          line.contains(QStringLiteral("/picBio_0: painted \"")) &&
                          line.contains(QStringLiteral("\"3031\"")));
    EXPECT_TRUE(found) << planted.toStdString();
}

}  // namespace
