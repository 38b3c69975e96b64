/*
 * Moves little-endian numbers and counted byte strings in and out of one byte buffer. When
 * loading, the reads pass through require(), which compares the request with what is left before
 * m_pos moves, so a number or block that does not fit throws and leaves the position where it was.
 * When storing, bytes are appended at the end and m_pos plays no part. The signed forms reuse the
 * unsigned ones through a cast.
 */
#include "postcardprint/base/Archive.h"

#include <QtEndian>

namespace postcardprint {

ArchiveException::ArchiveException(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

Archive::Archive(const QByteArray& data, const QString& fileName)
    : m_data(data), m_storing(false), m_fileName(fileName)
{
}

Archive::Archive() : m_storing(true) {}

void Archive::seek(qsizetype pos)
{
    // A position equal to the size is accepted: it is the end of the data, where nothing remains
    // to be read.
    if (pos < 0 || pos > m_data.size())
        throw ArchiveException(QStringLiteral("ファイルの中身が壊れています。"));
    m_pos = pos;
}

void Archive::require(qint64 n, const char* what) const
{
    // What was being read helps a debugger, not the family reading the message.
    (void)what;
    // The count is 64 bits wide, so a stored length of 0xFFFFFFFF stays a large positive number
    // here and fails the comparison.
    if (n < 0 || n > remaining())
        throw ArchiveException(QStringLiteral("ファイルが途中で終わっています。"));
}

uint8_t Archive::readByte()
{
    require(1, "byte");
    return static_cast<uint8_t>(m_data[m_pos++]);
}

uint16_t Archive::readWord()
{
    require(2, "word");
    auto v = qFromLittleEndian<uint16_t>(m_data.constData() + m_pos);
    m_pos += 2;
    return v;
}

int16_t Archive::readShort() { return static_cast<int16_t>(readWord()); }

uint32_t Archive::readDword()
{
    require(4, "dword");
    auto v = qFromLittleEndian<uint32_t>(m_data.constData() + m_pos);
    m_pos += 4;
    return v;
}

int32_t Archive::readLong() { return static_cast<int32_t>(readDword()); }

QByteArray Archive::readBytes(qint64 n)
{
    require(n, "bytes");
    QByteArray out = m_data.mid(m_pos, n);
    m_pos += n;
    return out;
}

void Archive::skip(qint64 n)
{
    require(n, "skip");
    m_pos += n;
}

QByteArray Archive::peek(qint64 n) const
{
    // A count past the end is cut to what remains and a negative one to 0, so peeking near the end
    // gives fewer bytes instead of throwing.
    return m_data.mid(m_pos, std::max<qint64>(0, std::min<qint64>(n, remaining())));
}

QByteArray Archive::readString()
{
    qint64 n = readByte();
    if (n == 0xFF) {
        n = readWord();
        if (n == 0xFFFE)  // the marker of a wide-character text, which this program never writes
            throw ArchiveException(QStringLiteral("読み込めない形式の文字があります。"));
        if (n == 0xFFFF) n = readDword();
    }
    return readBytes(n);
}

void Archive::writeByte(uint8_t v) { m_data.append(static_cast<char>(v)); }

void Archive::writeWord(uint16_t v)
{
    char b[2];
    qToLittleEndian<uint16_t>(v, b);
    m_data.append(b, 2);
}

void Archive::writeShort(int16_t v) { writeWord(static_cast<uint16_t>(v)); }

void Archive::writeDword(uint32_t v)
{
    char b[4];
    qToLittleEndian<uint32_t>(v, b);
    m_data.append(b, 4);
}

void Archive::writeLong(int32_t v) { writeDword(static_cast<uint32_t>(v)); }

void Archive::writeBytes(const QByteArray& bytes) { m_data.append(bytes); }

void Archive::writeString(const QByteArray& text)
{
    const qint64 n = text.size();
    if (n < 0xFF) {
        // Lengths up to 254 fit the single byte, since 0xFF announces a longer form: 255 is
        // written as FF FF 00.
        writeByte(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        writeByte(0xFF);
        writeWord(static_cast<uint16_t>(n));
    } else {
        // From 65534 on the 32-bit form is needed, because readString() takes the words 0xFFFE and
        // 0xFFFF as markers and not as lengths.
        writeByte(0xFF);
        writeWord(0xFFFF);
        writeDword(static_cast<uint32_t>(n));
    }
    writeBytes(text);
}

}  // namespace postcardprint
