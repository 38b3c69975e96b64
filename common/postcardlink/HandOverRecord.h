#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// The link between the address book and the postcard program: the command codes both use and
// the tagged layout in which one address record travels from the address book to the postcard
// program.
namespace common::postcardlink {

enum QlnCommand : int {
    QLNCMD_CONNECT = 100,
    QLNCMD_DISCONNECT = 101,
    QLNCMD_GETRECORD = 102,
    QLNCMD_RECORDCHANGED = 103,
    QLNCMD_GETCOUNT = 104,
    QLNCMD_GETCURRENT = 105,
    QLNCMD_SETCURRENT = 106,
    QLNCMD_CLOSE = 107,
    QLNCMD_LOADFILE = 108,
    QLNCMD_ABORTED = 109,
    QLNCMD_NOFILE = 110,
    QLNCMD_OPENDONE = 111,
    QLNCMD_WAIT = 112,
    QLNCMD_RELOAD = 113,
};

// One record as it is handed over: 22 texts and three integers.
struct HandOverBuffer
{
    QString company, section, title, name;
    QString postal, address, phone, fax;
    QString remarks, note, reading, honorific;
    QString joint;  // the joint names, each followed by a line feed
    std::int32_t flags = 0;
    std::int32_t sender = 0;
    QString country, mail, mobile, homePage;
    QString jointHonorific[5];
    std::int32_t printSide = 0;
    void clear() { *this = HandOverBuffer(); }
};

constexpr std::uint8_t kTerminator = 0xFF;

// Appends one text item: tag, length L (bytes + 1), the CP932 bytes cut to max, a NUL.
void PutTextItem(QByteArray& out, std::uint8_t tag, const QString& text, int max);
void PutIntItem(QByteArray& out, std::uint8_t tag, std::int32_t value);
// The whole record in the order the postcard program expects, ending with 0xFF.
QByteArray WriteSharedRecord(const HandOverBuffer& buffer);

// One item read back: the reader of the postcard side (stops at 0xFF or a negative length,
// skips tags it does not know).
struct HandOverItem
{
    std::uint8_t tag = 0;
    std::int32_t length = 0;
    QByteArray data;
};
std::vector<HandOverItem> ReadSharedRecord(const QByteArray& bytes);

}  // namespace common::postcardlink
