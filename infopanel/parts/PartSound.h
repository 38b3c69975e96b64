#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

// The panel parts' sounds: each is played by the desktop's player in a process of its own,
// beside any other sound and without waiting. A looping sound starts again when it ends until it
// is stopped. Every sound a player started is stopped by its process, never by name. A missing
// file or player stays silent.
namespace infopanel {

class PartSound : public QObject
{
    Q_OBJECT

public:
    explicit PartSound(QObject* parent = nullptr);
    ~PartSound() override;
    void play(const QString& file, bool loop);
    void stopAll();
    // What was asked to play, in order ("file" or "file (loop)"), for the panel's own checks.
    const QStringList& played() const { return m_played; }
    bool looping() const { return !m_loopFile.isEmpty(); }

private:
    void startProcess(const QString& file);

    QList<QPointer<QProcess>> m_processes;
    QString m_loopFile;
    QStringList m_played;
};

}  // namespace infopanel
