// The look-and-fit run over windows that close themselves: a modal window its opener opens, a
// window that goes once while it is looked at, and one that always goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "tests/lookfit/LookFitRun.h"

namespace {

using platform::uiprobe::FitKind;

enum class Goes { Never, OnTurn, OnGrow };

// A dialog thrown away when closed, as the card programs open their sheets, with two pages. Once
// its opener has shown it, it closes itself when a page is turned or when it is grown, as a
// window whose owner closes it while a person looks at it.
class SelfClosing : public QDialog
{
public:
    SelfClosing(Goes goes, bool modal) : m_goes(goes)
    {
        setObjectName(QStringLiteral("frmSheet"));
        setWindowTitle(QStringLiteral("スコアシート"));
        setAttribute(Qt::WA_DeleteOnClose);
        if (modal) setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("tabPages"));
        for (const char* page : {"前半", "後半"})
            tabs->addTab(new QLabel(QStringLiteral("スコア")), QString::fromUtf8(page));
        layout->addWidget(tabs);
        resize(300, 200);
        connect(tabs, &QTabWidget::currentChanged, this, [this] {
            if (m_armed && m_goes == Goes::OnTurn) QTimer::singleShot(0, this, &QDialog::close);
        });
    }
    void arm()
    {
        m_armed = true;
        m_size = size();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        if (m_armed && m_goes == Goes::OnGrow && size() != m_size)
            QTimer::singleShot(0, this, &QDialog::close);
    }

private:
    Goes m_goes;
    bool m_armed = false;
    QSize m_size;
};

struct Case
{
    const char* what;
    Goes first;  // how the window goes the first time it is opened
    Goes again;  // and when opened again
    bool modal;
    int opensExpected;
    bool closedFault;
};

TEST(LookFitRun, WindowsThatCloseThemselvesAreOpenedAgainOrNamedNeverACrash)
{
    const Case cases[] = {
        {"a modal sheet its opener opens stays open for the check", Goes::Never, Goes::Never, true,
         1, false},
        {"a sheet that closes when grown, once", Goes::OnGrow, Goes::Never, false, 2, false},
        {"a modal sheet that closes on turning its page, once", Goes::OnTurn, Goes::Never, true, 2,
         false},
        {"a sheet that always closes on turning its page", Goes::OnTurn, Goes::OnTurn, false, 2,
         true},
        {"a modal sheet that always closes when grown", Goes::OnGrow, Goes::OnGrow, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget main;
        main.setWindowTitle(QStringLiteral("整理"));
        main.resize(400, 300);
        main.show();
        int opened = 0;
        QList<QPointer<QWidget>> sheets;
        lookfit::ProgramRun run;
        run.program = QStringLiteral("lookfittest");
        run.mainWindow = &main;
        run.kept << &main;
        // Opened as a card opens its sheet: shown at once, and events processed long enough for
        // the check's guard against stray dialogs to look, before the check takes it.
        run.openers.insert(QStringLiteral("frmSheet"), [&]() -> QWidget* {
            const QPointer<SelfClosing> sheet =
                new SelfClosing(++opened == 1 ? c.first : c.again, c.modal);
            sheet->setParent(&main, sheet->windowFlags());
            sheet->show();
            QEventLoop loop;
            QTimer::singleShot(150, &loop, &QEventLoop::quit);
            loop.exec();
            if (!sheet) return nullptr;
            sheet->arm();
            sheets << sheet.data();
            return sheet;
        });
        const lookfit::ProgramReport report = lookfit::runProgram(run);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string text = report.text(run.program).toStdString();
        EXPECT_EQ(opened, c.opensExpected) << text;
        EXPECT_TRUE(report.closedDialogs.isEmpty()) << text;
        EXPECT_TRUE(report.notOpened.isEmpty()) << text;
        ASSERT_EQ(report.results.size(), 1) << text;
        const auto& r = report.results.first();
        EXPECT_EQ(r.window, QStringLiteral("frmSheet"));
        const bool closed = std::any_of(r.faults.begin(), r.faults.end(), [](const auto& f) {
            return f.kind == FitKind::Closed && f.control.isEmpty();
        });
        EXPECT_EQ(closed, c.closedFault) << text;
        EXPECT_EQ(r.closed, c.closedFault) << text;
        if (c.closedFault) EXPECT_NE(text.find("frmSheet Closed"), std::string::npos) << text;
        for (const QPointer<QWidget>& sheet : sheets) EXPECT_TRUE(sheet.isNull());
    }
}

}  // namespace
