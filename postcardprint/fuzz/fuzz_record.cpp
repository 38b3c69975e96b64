// Feeds arbitrary bytes to the reader of the address book's records, read in place so that a
// read past the bytes received is caught; every field is then read as a layout prints it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>

#include "common/postcardlink/HandOverRecord.h"
#include "postcardprint/engine/CsvPerson.h"

using namespace postcardprint;

namespace {

// A record with every item the address book writes, as a seed.
QByteArray sampleRecord()
{
    common::postcardlink::HandOverBuffer b;
    b.company = QStringLiteral("株式会社見本");
    b.name = QStringLiteral("見本 太郎");
    b.postal = QStringLiteral("105-0011");
    b.address = QStringLiteral("東京都港区芝公園4-2-8見本ビル");
    b.joint = QStringLiteral("花子\n\n\n\n\n");
    b.flags = 0x8000;
    b.sender = 2;
    b.printSide = 1;
    for (auto& h : b.jointHonorific) h = QStringLiteral("様");
    return common::postcardlink::WriteSharedRecord(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        const QString arg = QString::fromLocal8Bit((*argv)[i]);
        if (arg.startsWith('-') || !QFileInfo(arg).isDir()) continue;
        if (!QDir(arg).isEmpty()) continue;
        QFile seed(QDir(arg).filePath(QStringLiteral("record.bin")));
        if (seed.open(QIODevice::WriteOnly)) seed.write(sampleRecord());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CsvPerson person;
    person.Clear();
    ParseRecord(bytes, person);
    for (int i = -1; i <= 31; ++i) person.GetField(i);
    if (person.flag != 0 && person.flag != 1) __builtin_trap();
    return 0;
}
