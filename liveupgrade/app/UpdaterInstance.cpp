/*
 * Decides through a lock file which start is the first, and carries a later start's request to
 * come forward over a local socket of the same base name. The constructor only derives that name
 * and wires the server; nothing is held or listened on until claim() is called. In the first
 * updater claim() opens the socket, and a "raise" that arrives there runs bringForward and is
 * answered with "ok".
 */
#include "liveupgrade/app/UpdaterInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace liveupgrade {
namespace {

constexpr int kWaitMs = 3000;

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

}  // namespace

UpdaterInstance::UpdaterInstance(const QString& workFolder, QObject* parent) : QObject(parent)
{
    // The canonical path resolves links, so two spellings of one folder give the same name. It is
    // empty for a folder that does not exist, hence the absolute path as fallback.
    QString folder = QDir(workFolder).canonicalPath();
    if (folder.isEmpty()) folder = QDir(workFolder).absolutePath();
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    m_name = runtimeFolder() + QStringLiteral("/lumora6-liveupgrade-") + QString::fromLatin1(hash);
    bringForward = [this] { comeForward(); };
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->readAll().contains("raise")) return;
                if (bringForward) bringForward();
                peer->write("ok\n");
                peer->flush();
            });
        }
    });
}

UpdaterInstance::~UpdaterInstance()
{
    m_server.close();
    // Only the holder of the lock removes the socket; a second start that lost claim() would
    // otherwise delete the one the first updater listens on.
    if (m_lock) QLocalServer::removeServer(m_name);
}

bool UpdaterInstance::claim()
{
    auto lock = std::make_unique<QLockFile>(m_name + QStringLiteral(".lock"));
    // A lock left by an updater that died is taken over (QLockFile checks its process).
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        // The socket of an updater that died is stale: the lock proves no updater serves it.
        QLocalServer::removeServer(m_name);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(m_name);
        return true;
    }
    QLocalSocket first;
    first.connectToServer(m_name);
    if (first.waitForConnected(kWaitMs)) {
        first.write("raise\n");
        first.flush();
        // Waits for the answer so that the request is delivered before this process ends. The
        // result stays false even when nobody answers.
        first.waitForReadyRead(kWaitMs);
    }
    return false;
}

void UpdaterInstance::comeForward()
{
    // A modal dialog is raised last, so it ends above the windows raised in the loop. Without one
    // the first visible window found is activated.
    QWidget* front = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        if (!front) front = w;
    }
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

}  // namespace liveupgrade
