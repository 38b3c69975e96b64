/*
 * Drives print dialogs by mouse clicks and gives back what landed on the paper as words that can
 * be measured. A test fills kakei() and builds its dialog, names the PDF before pressing a button,
 * and reads the file afterwards. kakei(), the printer object, PrnTarget and the message box
 * answerer are shared between tests, so SetUp puts them into a known state each time. The helpers
 * for modal windows must be armed before the click that opens one, because a blocking window gives
 * control back to the test only once it has closed.
 */
#pragma once

// What the tests of the graphs share: a ledger's lists made in memory (the windows and pages
// read no database for them), the printer object writing PDF files, and hands for modal
// windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/print/PrintState.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger::graphtest {

inline constexpr double kPt = pdftext::kPointsPerMm;

// Index 0 stays default, as the item lists count from 1: items(2, 1) gives three entries, 費目1 with
// code 101 at index 1 and 費目2 with 102 at index 2.
inline HimokuTbl items(int count, uint8_t type, const QString& prefix = QStringLiteral("費目"))
{
    HimokuTbl table(size_t(count + 1));
    for (int k = 1; k <= count; ++k) {
        table[size_t(k)].HmkNm = prefix + QString::number(k);
        table[size_t(k)].HmkType = type;
        table[size_t(k)].HmkSeqCd = 100 + k;
        table[size_t(k)].HmkCd1 = 100 + k;
    }
    return table;
}

inline KouzaListRec account(const QString& name, int16_t code, int16_t type = 0)
{
    KouzaListRec a;
    a.BankNm = name;
    a.BankCd = code;
    a.BankType = type;
    return a;
}

class GraphTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetKakei();
        m_root = platform::testing::makeTempFolder(QStringLiteral("graphs"));
        kakei().KakeiFolder = m_root;
        kakei().SuitouIniPath = m_root + QStringLiteral("suitou.ini");
        kakei().KakeiNm = QStringLiteral("わが家の家計簿");
        kakei().KikanFrYear = 2008;
        kakei().KikanFrMonth = 4;
        kakei().KikanFrDay = 1;
        kakei().KikanToYear = 2009;
        kakei().KikanToMonth = 3;
        kakei().KikanToDay = 31;
        // gtest skips the test body when an ASSERT in SetUp fails, so no test goes on to print to
        // another device.
        ASSERT_TRUE(printer().setDevice(platform::printer::kPdfPrinterName));
        common::PrnTarget = nullptr;
        // The answerer points to this fixture and must be taken away in TearDown, before gtest
        // destroys it. It reads answer at each box, so a test may change the reply midway.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                messages << r.prompt;
                return int16_t(answer);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::PrnTarget = nullptr;
    }

    static platform::printer::Printer& printer() { return platform::printer::systemPrinter(); }
    // The printer object writes this PDF of the artefacts folder from now on.
    static QString pdfNamed(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        printer().setOutputPdf(pdf);
        return pdf;
    }
    static void click(QWidget* window, const char* name)
    {
        // A missing button ends only this function; the failure is recorded and the calling test
        // goes on.
        auto* button = window->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Runs act on the modal window once it is up (a person looking at it).
    static void whenModal(std::function<void(QWidget*)> act)
    {
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            // Polls every 10 ms and gives up after about 3 seconds without calling act, so a
            // window that never comes does not leave the timer running.
            if (!modal && ++*tries < 300) return;
            timer->stop();
            timer->deleteLater();
            if (modal) act(modal);
        });
        timer->start(10);
    }
    // Runs act on the preview window once it is up, then closes it.
    static void whenPreview(std::function<void(common::frmPreViewMain*)> act)
    {
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
            common::frmPreViewMain* preview = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<common::frmPreViewMain*>(w); p && p->isVisible())
                    preview = p;
            if (!preview && ++*tries < 500) return;
            // Stopped before act, which may run events of its own and would otherwise be entered
            // again by the next timeout.
            timer->stop();
            timer->deleteLater();
            if (!preview) return;
            act(preview);
            preview->close();
        });
        timer->start(10);
    }
    static void saveShot(QWidget* window, const QString& name)
    {
        window->grab().save(platform::testing::artifactFolder() + name + QStringLiteral(".png"));
    }
    // The words of a page whose middle lies in the box (millimetres).
    static std::vector<pdftext::Word> wordsIn(const pdftext::Document& doc, int page, double x1,
                                              double y1, double x2, double y2)
    {
        std::vector<pdftext::Word> found;
        for (const pdftext::Word& w : doc.words) {
            // Only the middle decides, so a word may stick out of the box; the bounds themselves
            // count as inside.
            const double x = (w.xMin + w.xMax) / 2 / kPt, y = (w.yMin + w.yMax) / 2 / kPt;
            if (w.page == page && x >= x1 && x <= x2 && y >= y1 && y <= y2) found.push_back(w);
        }
        return found;
    }

    QString m_root;
    QStringList messages;
    int answer = common::basModalShow::vbOK;
};

}  // namespace homeledger::graphtest
