/*
 * Decides at a program's start whether it may run on the recorded data root. atStart enters the
 * root first and asks the bus about a running copy only if no other account stands in the way; a
 * refusal goes to stderr, the optional log and, in a widgets program, a message box.
 * anotherCopyRuns asks in the reverse order and tells nobody.
 */
#include "platform/dataroot/PresenceStart.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <cstdio>

#include "platform/automation/BusNames.h"
#include "platform/dataroot/Presence.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace platform::dataroot::presence {

namespace {

QString recordedDataRoot()
{
    QString root;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("DataPath"), root);
    root = platform::paths::withSlash(platform::paths::fromWindows(root));
    // A value that is not an absolute path after conversion counts as no root: callers then pass
    // on an empty string.
    return root.startsWith(u'/') ? root : QString();
}

// The refusal as every message of the suite's programs is kept for an end-to-end test
// ($LUMORA6_MSGBOX_LOG: program, buttons and icon, prompt with "\n" for its line breaks).
void logRefusal(const QString& text)
{
    const QString file = qEnvironmentVariable("LUMORA6_MSGBOX_LOG");
    if (file.isEmpty()) return;
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    QString prompt = text;
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    // Logged in decimal as 4144.
    constexpr int kOkExclamationSystemModal = 0 | 48 | 4096;
    log.write((QCoreApplication::applicationName() + u'\t' +
               QString::number(kOkExclamationSystemModal) + u'\t' + prompt + u'\n')
                  .toUtf8());
}

void tellRefusal(const QString& account)
{
    const QString text = refusalText(account);
    std::fprintf(stderr, "%s\n",
                 QString(text)
                     .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                     .toLocal8Bit()
                     .constData());
    std::fflush(stderr);
    // Logged before the box, since QMessageBox::warning blocks until it is dismissed.
    logRefusal(text);
    // Without a QApplication the cast gives null, and no widget may be created.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
}

}  // namespace

Start atStart(const QString& program)
{
    if (enter(recordedDataRoot(), program) == Entered::OtherAccount) {
        tellRefusal(refusedBy().account);
        return Start::Refused;
    }
    // Any result of enter other than OtherAccount lets the start go on to here.
    return platform::automation::anotherInstanceRunning(program) ? Start::CopyRuns : Start::Run;
}

bool anotherCopyRuns(const QString& program)
{
    if (platform::automation::anotherInstanceRunning(program)) return true;
    // A non-empty program name means another account was found.
    return !otherAccount(recordedDataRoot()).program.isEmpty();
}

}  // namespace platform::dataroot::presence
