/*
 * Runs one player process per sound and keeps it listed until it finishes or fails to start. A
 * loop is a restart made by the finished handler for as long as m_loopFile still names the file
 * that ended.
 */
#include "infopanel/parts/PartSound.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace infopanel {

namespace {

QString player()
{
    for (const char* name : {"pw-play", "paplay", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty()) return program;
    }
    return {};
}

}  // namespace

PartSound::PartSound(QObject* parent) : QObject(parent) {}

PartSound::~PartSound() { stopAll(); }

void PartSound::play(const QString& file, bool loop)
{
    m_played << (loop ? file + QStringLiteral(" (loop)") : file);
    // One name is remembered, so a newer loop replaces an older one, which then ends after its
    // current run.
    if (loop) m_loopFile = file;
    startProcess(file);
}

void PartSound::startProcess(const QString& file)
{
    if (!QFileInfo::exists(file)) return;
    const QString program = player();
    if (program.isEmpty()) return;
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, file](int code, QProcess::ExitStatus status) {
                m_processes.removeAll(process);
                process->deleteLater();
                // A player that cannot play (no sound device) is not started over and over.
                if (m_loopFile == file && status == QProcess::NormalExit && code == 0)
                    startProcess(file);
            });
    // A process that fails to start emits no finished signal, so it is removed here; a crash still
    // reaches the finished handler.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        m_processes.removeAll(process);
        process->deleteLater();
    });
    m_processes << process;
    process->start(program, {file});
}

void PartSound::stopAll()
{
    // Cleared first, so that no finished handler sees a loop to restart.
    m_loopFile.clear();
    const auto processes = m_processes;
    m_processes.clear();
    for (const QPointer<QProcess>& p : processes) {
        if (!p) continue;
        // Disconnected before the kill, so the wait below does not run the finished handler for
        // this process.
        p->disconnect(this);
        p->kill();
        p->waitForFinished(1000);
        p->deleteLater();
    }
}

}  // namespace infopanel
