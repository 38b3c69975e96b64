// Feeds arbitrary bytes to the reader of the address book's records, read in place so that a
// read past the bytes received is caught; every field is then read as a layout prints it.
// Property: what the reader keeps is what a split of the same bytes written here gives, item by
// item (tag, 32-bit length, that many bytes; 0xFF or an item that runs past the bytes ends the
// record): each text field the bytes of its item's last occurrence up to the first NUL, the print
// flag bit 15 of item 20, the sender item 21, the print side item 31.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// The record as the property reads it: which of the person's fields each text item fills, by
// the names the address book writes them under.
struct Expected
{
    std::array<QByteArray, 31> fields;
    int flag = 0;
    int sender = -1;
    int printMode = 0;
};

int fieldOfItem(int tag)
{
    switch (tag) {
        case 0:
            return CsvPerson::Zip;  // postal code
        case 1:
            return CsvPerson::Address;  // address
        case 3:
            return CsvPerson::Company;  // company
        case 4:
            return CsvPerson::Section;  // section
        case 5:
            return CsvPerson::Title;  // title
        case 6:
            return CsvPerson::Name;  // name
        case 7:
            return CsvPerson::Reading;  // reading
        case 8:
            return CsvPerson::Renmei;  // joint names
        case 9:
            return CsvPerson::Honorific;  // honorific
        case 10:
            return CsvPerson::Tel;  // phone
        case 11:
            return CsvPerson::Fax;  // fax
        case 13:
            return CsvPerson::Remarks;  // remarks
        case 17:
            return CsvPerson::Note;  // note
        case 22:
            return CsvPerson::CountryCode;
        case 23:
            return CsvPerson::Email;
        case 24:
            return CsvPerson::Keitai;
        case 25:
            return CsvPerson::Url;
        default:  // the joint names' honorifics
            return tag >= 26 && tag <= 30 ? CsvPerson::RenmeiHonorific1 + (tag - 26) : -1;
    }
}

Expected split(const QByteArray& bytes)
{
    Expected e;
    qint64 at = 0;
    const qint64 size = bytes.size();
    while (size - at >= 5 && uint8_t(bytes[at]) != 0xFF) {
        const int tag = uint8_t(bytes[at]);
        const qint64 length = qFromLittleEndian<qint32>(bytes.constData() + at + 1);
        if (length < 0 || at + 5 + length > size) break;
        const QByteArray item = bytes.mid(at + 5, length);
        const qint32 number = item.size() >= 4 ? qFromLittleEndian<qint32>(item.constData()) : 0;
        if (const int field = fieldOfItem(tag); field >= 0)
            e.fields[size_t(field)] =
                item.left(item.indexOf('\0') < 0 ? item.size() : item.indexOf('\0'));
        else if (tag == 20)
            e.flag = (number & 0x8000) ? 1 : 0;
        else if (tag == 21)
            e.sender = number;
        else if (tag == 31 && (number == 1 || number == 2))
            e.printMode = number == 1 ? 1 : 0;
        at += 5 + length;
    }
    return e;
}

[[noreturn]] void fail(const char* what, int field = -1)
{
    std::fprintf(stderr, "property failed: %s %d\n", what, field);
    std::abort();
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
    const Expected e = split(bytes);
    for (size_t i = 0; i < e.fields.size(); ++i)
        if (person.fields[i] != e.fields[i]) fail("a field's text", int(i));
    if (person.flag != e.flag) fail("the print flag", person.flag);
    if (person.senderNumber != e.sender) fail("the sender", person.senderNumber);
    if (person.printMode != e.printMode) fail("the print side", person.printMode);
    for (int i = -1; i <= 31; ++i) person.GetField(i);
    if (person.flag != 0 && person.flag != 1) __builtin_trap();
    return 0;
}
