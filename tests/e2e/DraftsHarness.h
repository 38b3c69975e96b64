// What the drafts tests share: the drafts a program keeps in its folder below the data root, the
// session's end (SIGTERM) with something typed, and the ledger started and ended as the family
// does.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <csignal>
#include <functional>

#include "tests/e2e/E2eHarness.h"

namespace e2e {

inline QStringList draftsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
}

// SIGTERM to a program with something typed: it ends within its usual time and leaves one
// draft in folder, which only its owner may read.
inline void endBySessionLeavingADraft(const Probe& program, const QString& folder)
{
    const qint64 pid = program.pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
        << "still running: " << program.describe().toStdString();
    const QStringList drafts = draftsIn(folder);
    ASSERT_EQ(drafts.size(), 1) << "no draft in " << folder.toStdString();
    const QFileInfo draft(folder + "/" + drafts.constFirst());
    EXPECT_EQ(draft.permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "the draft is readable by others";
}

// The ledger started from the panel and ended from its main window as the family does.
class LedgerDraftsSuite : public InstalledSuite
{
protected:
    // Starts the ledger from the panel, clicking again while it has not answered.
    static bool startLedger(const Probe& panel, const Probe& ledger,
                            const std::function<bool()>& until)
    {
        QElapsedTimer sinceClick;
        return waitFor(
            [&] {
                if (until()) return true;
                if ((!sinceClick.isValid() ||
                     (sinceClick.elapsed() > 20000 && !ledger.answers())) &&
                    panel.shown("picIcons1") && clickBottomIcon(panel, 3))
                    sinceClick.start();
                return false;
            },
            90);
    }

    // Ends the ledger from its main window, answering what it asks on the way.
    static bool endLedger(const Probe& ledger)
    {
        const qint64 pid = ledger.pid();
        if (pid <= 0) return true;
        return waitFor(
            [&] {
                if (processEnded(pid)) return true;
                if (!ledger.messageButtons().isEmpty()) {
                    if (!ledger.answer("Yes")) ledger.answer("Ok");
                } else if (ledger.shown("frmMain")) {
                    ledger.ok({{"op", "close"}, {"name", "frmMain"}});
                }
                QThread::msleep(1000);
                return processEnded(pid);
            },
            60);
    }
};

}  // namespace e2e
