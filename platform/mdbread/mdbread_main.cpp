// The reader's helper process: reads the Jet database file named by its argument through libmdb
// and writes what it holds to its standard output, for MdbFile to read back. Exit code 0 when
// the file was read, 1 with the reason on standard error when not.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "platform/mdbread/MdbLibrary.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lumora6-mdbread FILE\n");
        return 2;
    }
    platform::mdbread::MdbContent content;
    QString error;
    if (!platform::mdbread::FncReadWithLibrary(args[1], content, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) return 1;
    const QByteArray bytes = platform::mdbread::encode(content);
    return out.write(bytes) == bytes.size() && out.flush() ? 0 : 1;
}
