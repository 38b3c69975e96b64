#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// One updater at a time on one installation: the first start holds a lock and a local socket
// in the account's runtime folder, named after the folder the updater works in; a second start
// finds them, asks the first to come forward and ends.
namespace liveupgrade {

class UpdaterInstance : public QObject
{
    Q_OBJECT

public:
    // workFolder: the folder the updater works in (its installation).
    explicit UpdaterInstance(const QString& workFolder, QObject* parent = nullptr);
    ~UpdaterInstance() override;

    // True when this is the one updater of the installation. False when another runs; it has
    // then been asked to come forward.
    bool claim();
    // Called in the first updater when a later start asked it to come forward; by default its
    // visible windows are raised and the active one activated.
    std::function<void()> bringForward;

    QString socketName() const { return m_name; }

private:
    void comeForward();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};

}  // namespace liveupgrade
