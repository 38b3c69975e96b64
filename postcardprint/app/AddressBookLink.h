#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The postcard program's half of its partnership with the address book, without windows:
// whether the address book runs (its bus name is owned), starting it, and the wait for its
// replies 109-112 that the main frame stores in CLane2App::AddressBookReply.
namespace postcardprint {

// Starts the program in a session of its own, in the folder, with this process's environment;
// false when it cannot be run. The default start of AddressBookLink::startProcess.
bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder);

// A program started by spawnDetached, as long as it runs: a thread of ours waits for its end,
// and the process is never signalled once it has ended (its number may then be another's).
class SpawnedProcess;

// The same, keeping the process started in `started` (null when nothing was started).
bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder,
                   std::shared_ptr<SpawnedProcess>* started);

class AddressBookLink : public QObject
{
    Q_OBJECT

public:
    explicit AddressBookLink(QObject* parent = nullptr);

    // True when the address book holds its bus name. Tests install their own answer.
    std::function<bool()> isRunning;
    // Starts a program detached with an argument list in a folder; false when it could not be
    // started. Tests record the start instead.
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>
        startProcess;
    // Milliseconds of a monotonic clock; tests move it on.
    std::function<qint64()> clockMs;
    // The program folder (the install's bin folder) the address book is started from.
    QString programFolder;

    bool FindAddressBookWindow() const { return isRunning && isRunning(); }
    // The address book's window on the screen (empty when it cannot be asked) and moving it:
    // calls on the bus, which tests replace.
    std::function<QRect()> bookWindowRect;
    std::function<bool(const QRect&)> moveBookWindow;
    // Brings the running address book's window to the front; false when it could not be asked.
    std::function<bool()> showBookWindow;
    // Starts the address book with the arguments, the program folder as working folder. The
    // program is the file name of the profile's [ETC] ADDRESSBOOKBOOK in the program folder:
    // nothing outside the install is ever started. When it cannot be started and the address
    // book does not run, the message "住所録を起動出来ません(%d)" is shown; false then.
    bool StartAddressBook(const QStringList& arguments);

    // Waits until CLane2App::AddressBookReply differs from previous and returns it; -1 when a
    // positive limit in seconds has passed. Without a limit the wait also ends (-1) when the
    // address book leaves the bus, so that a book that ended after "still starting" never
    // keeps the program waiting. Events are handled while it waits.
    int WaitForAddressBookReply(int previous, int limitSeconds);

    // The first step of the address print command: starts the address book when it does not
    // run and waits until it has opened its address file. True when printing may go on; false
    // after the message of what went wrong (or none, when the address book has told the user).
    bool EnsureAddressBookOpened();

    // Tells a running wait that a reply was stored.
    void replyArrived() { Q_EMIT replyStored(); }

    // Whether the address book this program started is still coming up: its process runs but
    // it does not hold its bus name yet, so it cannot be asked anything, nor to close.
    bool AddressBookStarting() const;
    // The strip's end while the address book it started is still coming up: the address book
    // is ended as the session's end ends it (SIGTERM), closing as its own close does, so that it
    // neither stays behind the ended strip nor leaves its working copy. False when there was
    // none to end.
    bool EndStartingAddressBook();

Q_SIGNALS:
    void replyStored();
    // The strip comes to the front (the address book has no address file open).
    void raiseStrip();

private:
    // What the default start started last, and the address book among it.
    std::shared_ptr<SpawnedProcess> m_lastStarted;
    std::shared_ptr<SpawnedProcess> m_startedBook;
};

}  // namespace postcardprint
