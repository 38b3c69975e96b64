// Fuzz target of the older database reader: any bytes as an ".mdb" file, opened as the programs
// open it (through the helper process beside the target). Every table is listed and every row
// read. Properties: no file ends the program, however it makes the helper end; a table's rows
// each hold as many values as it has columns.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/mdbread/MdbFile.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // The helper stands beside the target.
    const QString self = QString::fromLocal8Bit((*argv)[0]);
    qputenv("LUMORA6_MODULE_DIR", QFileInfo(self).absolutePath().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = platform::testing::scratchFolder("mdb-fuzz") + QStringLiteral("input.mdb");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString error;
    auto file = platform::mdbread::MdbFile::open(path, &error);
    if (!file) return 0;
    for (const QString& table : file->tables()) {
        const int columns = int(file->columns(table).size());
        file->rowCount(table);
        int rows = 0;
        file->forEachRow(
            table,
            [&](const std::vector<QVariant>& row) {
                if (int(row.size()) != columns) {
                    std::fprintf(stderr, "property failed: a row of %d values in %d columns\n",
                                 int(row.size()), columns);
                    std::abort();
                }
                return ++rows < 10000;
            },
            &error);
    }
    return 0;
}
