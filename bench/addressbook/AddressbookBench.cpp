// The address book with 30,000 addresses: importing a CSV file, loading and saving a book,
// sorting by name, and records handed over the bus. Run the bus case under dbus-run-session.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include "addressbook/app/QlnLinkServer.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "common/postcardlink/PostcardNotifier.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassServer.h"
#include "platform/text/Cp932.h"

using namespace addressbook;

namespace {

// The import and load cases check their record count against this. The 30000 in the case names is
// plain text and does not follow a change.
constexpr int kBook = 30000;

// Made at the first call and removed with its files when the program ends, so the cases can share
// the files in it.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the CSV file at the first call; later calls only return the path.
QString csvPath()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("book.csv"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        static const char* rows[] = {"あ", "か", "さ", "た", "な", "は", "ま", "や", "ら", "わ"};
        QString text;
        // For i = 12345 the line holds the name 山田 12345, the reading はだ12345 (row 5), 様, the
        // postal code 100-2345 and an address ending in 45-1. Postal codes repeat after 10,000
        // lines and addresses after 50, while names and readings stay distinct.
        for (int i = 0; i < kBook; ++i)
            text += QStringLiteral(
                        "\"山田 %1\",\"%2だ%1\",\"様\",\"100-%3\",\"東京都千代田区千代田%4-1\"\r\n")
                        .arg(i)
                        .arg(QString::fromUtf8(rows[i % 10]))
                        .arg(i % 10000, 4, 10, QLatin1Char('0'))
                        .arg(i % 50);
        // The QFile closes as the lambda returns, so the text is fully written before a caller
        // opens the path.
        f.write(platform::text::toCp932(text));
        return p;
    }();
    return path;
}

// Indexed by item, with the zero-based CSV column as value, in the field order csvPath() writes.
// The fill comes first, so items without a column keep -1.
CsvMapping fiveColumns()
{
    CsvMapping m;
    m.fill(-1);
    m[kItemName] = 0;
    m[kItemReading] = 1;
    m[kItemHonorific] = 2;
    m[kItemPostal] = 3;
    m[kItemAddress] = 4;
    return m;
}

// Imports the CSV file and saves it as a book once; the load, save, sort and bus cases all start
// from this file.
QString bookPath()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("book.adb"));
        recstore_c s;
        s.NewBook();
        CsvFlags flags;
        ReadCsvFile(csvPath(), 0, 5, fiveColumns(), s, flags);
        s.SaveBookAs(p, true);
        return p;
    }();
    return path;
}

void BM_ImportCsv30000(benchmark::State& state)
{
    // Makes the file before the loop, so that writing it is not measured.
    csvPath();
    for (auto _ : state) {
        recstore_c s;
        s.NewBook();
        CsvFlags flags;
        ReadCsvFile(csvPath(), 0, 5, fiveColumns(), s, flags);
        // SkipWithError does not leave the loop body, so the book is still closed below.
        if (s.RecordCount() != kBook) state.SkipWithError("not every line came in");
        s.CloseBook();
    }
}
// A fixed three iterations, instead of letting the library repeat the case until it has run long
// enough.
BENCHMARK(BM_ImportCsv30000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Load30000(benchmark::State& state)
{
    bookPath();
    for (auto _ : state) {
        recstore_c s;
        // LoadFile returns 0 on success; the count is asked only then.
        if (s.LoadFile(bookPath(), false) != 0 || s.RecordCount() != kBook)
            state.SkipWithError("load failed");
        s.CloseBook();
    }
}
BENCHMARK(BM_Load30000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Save30000(benchmark::State& state)
{
    recstore_c s;
    s.LoadFile(bookPath(), false);
    // Saving to a second file leaves book.adb as the other cases load it. After the first
    // iteration the save meets an existing file.
    const QString out = folder().filePath(QStringLiteral("saved.adb"));
    for (auto _ : state) {
        if (s.SaveBookAs(out, false) != 0) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save30000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortByName30000(benchmark::State& state)
{
    recstore_c s;
    s.LoadFile(bookPath(), false);
    for (auto _ : state) {
        s.SortByItem(kItemName);
        // Goes back to the reading order so that the next sort starts from the same state; the
        // figure covers both steps.
        s.UseReadingOrder();
    }
}
BENCHMARK(BM_SortByName30000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Server and caller share this process and thread. One iteration is 1000 calls, each answered
// before the next is sent.
void BM_RecordsOverBus1000(benchmark::State& state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        state.SkipWithError("no session bus (run under dbus-run-session)");
        return;
    }
    resetAddressbook();
    // The link is given no store of its own, so the book goes into the program-wide state instead
    // of a local one.
    abk().store.LoadFile(bookPath(), false);
    // Declared before the server, which holds its address, so it is destroyed after it.
    QlnLinkServer link;
    platform::automation::ClassServer server(&link, QStringLiteral("addressbook"),
                                             common::postcardlink::addressbookClassName());
    if (server.start(bus) != platform::automation::ClassServer::StartResult::Serving) {
        state.SkipWithError("bus name taken");
        return;
    }
    // A second connection of its own makes the calls travel over the bus; Qt delivers calls within
    // one connection locally.
    QDBusConnection peer =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench-peer"));
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                platform::automation::busName(QStringLiteral("addressbook")),
                platform::automation::objectPath(common::postcardlink::addressbookClassName()),
                platform::automation::interfaceName(common::postcardlink::addressbookClassName()),
                QStringLiteral("QLNCMD_GETRECORD"));
            call << i;
            QDBusPendingCall pending = peer.asyncCall(call);
            QDBusPendingCallWatcher watcher(pending);
            // A blocking call would stop the thread that has to answer it, so a local event loop
            // runs until the reply is there.
            QEventLoop loop;
            QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop,
                             &QEventLoop::quit);
            if (!pending.isFinished()) loop.exec();
            // A reply without arguments gives an empty array, size 0, and so counts as no record.
            if (pending.reply().arguments().value(0).toByteArray().size() < 100)
                state.SkipWithError("no record");
        }
    }
    // Stops serving before the book is closed, so that no call can reach a closed book.
    server.stop();
    abk().store.CloseBook();
}
BENCHMARK(BM_RecordsOverBus1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, since Qt picks its platform there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The engine's settings and the profile stay out of the user's folders.
    QTemporaryDir config;
    // The folder is declared before the application and so outlives it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
