/*
 * The fixture lets a whole print run go through unattended: message boxes are answered in code and
 * the printer is set to the PDF device. Tests work on one health view, built at the first call of
 * view(), and reach the windows opened from it by object name. The click and view helpers process
 * pending events themselves, so their effects can be checked at once. whenPreview works from a
 * timer and has to be set before the step that opens the preview. Finished PDFs are checked by
 * where their words lie, in millimetres.
 */
#pragma once

// What the tests of the health graphs and prints share: the daily log with two members, the
// health view opened through the program's registration, values put into the view, the
// member's guide values, the printer writing PDF files, and hands for the windows that come up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/cards/CardsState.h"
#include "common/print/PrintState.h"
#include "common/print/frmPreViewMain.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/HealthLogFixture.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog::healthgraph::test {

// Divides PDF coordinates, which are in points, into millimetres.
inline constexpr double kPt = pdftext::kPointsPerMm;

class HealthGraphTest : public dailylog::test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // Has to come before view(), which creates its window by name from the registry.
        SubRegisterProgramWindows();
        m_family = dailylog::test::twoHealthMembers();
        // Each message box is answered with OK and its prompt is kept in shownMessages, where a
        // test can check which messages came up.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                shownMessages.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
        ASSERT_TRUE(printer().setDevice(platform::printer::kPdfPrinterName));
        common::PrnTarget = nullptr;
    }
    void TearDown() override
    {
        // These windows go while the view still exists. Deleting a print dialog runs its
        // Form_Unload, which enables the owner and releases the modal flag before the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmKenkouGraph") ||
                w->objectName() == QLatin1String("frmPrintKenkou"))
                delete w;
        m_view.reset();
        common::PrnTarget = nullptr;
        NikkaTest::TearDown();
    }

    static platform::printer::Printer& printer() { return platform::printer::systemPrinter(); }

    // The health view of the first member, shown.
    health::frmKenkou* view()
    {
        // Later calls return the same view, so values and the tab chosen earlier in a test stay in
        // place. It is created without a parent, which leaves m_view as its one owner.
        if (!m_view) {
            auto* v = qobject_cast<health::frmKenkou*>(
                common::WindowRegistry::Create(QStringLiteral("frmKenkou"), nullptr));
            EXPECT_NE(v, nullptr);
            v->resize(900, 700);
            v->show();
            QCoreApplication::processEvents();
            m_view.reset(v);
        }
        return m_view.get();
    }
    void showTab(int index)
    {
        view()->findChild<QTabBar*>(QStringLiteral("tabKenkou"))->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    // The member's guide values (weight, temperature, high, low, fat, pulse) and their switch.
    void setGoals(float weight, float temp, int high, int low, int fat, int pulse, int use = 1)
    {
        // The view is opened before the update runs. UPDATE adds no row: without a row whose
        // KenkouSeqCd is 1, no guide value is stored.
        view();
        exec(dataFolder() + "SetKenko.mdb",
             QStringLiteral("UPDATE 健康設定 SET GoalTaijyu=%1, GoalTaion=%2, GoalKetuatuH=%3, "
                            "GoalKetuatuL=%4, GoalSibouRate=%5, GoalMyaku=%6, GoalUseFlg=%7 "
                            "WHERE KenkouSeqCd=1")
                 .arg(double(weight))
                 .arg(double(temp))
                 .arg(high)
                 .arg(low)
                 .arg(fat)
                 .arg(pulse)
                 .arg(use));
    }
    QString kenkouDb() const { return dataFolder() + QStringLiteral("Kenk1001/Kenkou.mdb"); }

    static QWidget* topLevel(const char* name)
    {
        // Hidden windows with the same name are passed over; the result is null when none is
        // visible, so callers check it before use.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    }
    static void click(QWidget* window, const char* name)
    {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for
        // fatal failures.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The printer writes this PDF of the artefacts folder from now on.
    static QString pdfNamed(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // An older file of this name is removed first, so a PDF found afterwards comes from the
        // current run.
        QFile::remove(pdf);
        printer().setOutputPdf(pdf);
        return pdf;
    }
    static void saveShot(QWidget* window, const QString& name)
    {
        window->grab().save(platform::testing::artifactFolder() + name + QStringLiteral(".png"));
    }
    // Runs act on the preview window once it is up, then closes it.
    static void whenPreview(std::function<void(common::frmPreViewMain*)> act)
    {
        auto* timer = new QTimer;
        // The count is held by pointer because the lambda's own copies are const and could not be
        // raised.
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
            common::frmPreViewMain* preview = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<common::frmPreViewMain*>(w); p && p->isVisible())
                    preview = p;
            // Looks every 10 ms and gives up at the 500th try, after about five seconds. act is
            // then never called, so a test should record inside act that it ran.
            if (!preview && ++*tries < 500) return;
            // Stopped before act, which may process events and would otherwise let the timer fire
            // into it again. deleteLater is needed because the timer is still delivering this very
            // call.
            timer->stop();
            timer->deleteLater();
            if (!preview) return;
            act(preview);
            preview->close();
        });
        timer->start(10);
    }
    // Words of a page whose middle lies in the box (millimetres).
    static std::vector<pdftext::Word> wordsIn(const pdftext::Document& doc, int page, double x1,
                                              double y1, double x2, double y2)
    {
        std::vector<pdftext::Word> found;
        for (const pdftext::Word& w : doc.words) {
            // A word counts by its middle, so one that sticks out over the edge is still found.
            // With x from 100 to 120 points the middle is 110, about 38.8 mm. The edges belong to
            // the box, so a middle exactly on a shared edge is found in both boxes.
            const double x = (w.xMin + w.xMax) / 2 / kPt, y = (w.yMin + w.yMax) / 2 / kPt;
            if (w.page == page && x >= x1 && x <= x2 && y >= y1 && y <= y2) found.push_back(w);
        }
        return found;
    }
    static double midY(const pdftext::Word& w) { return (w.yMin + w.yMax) / 2 / kPt; }

    std::unique_ptr<health::frmKenkou> m_view;
};

}  // namespace dailylog::healthgraph::test
