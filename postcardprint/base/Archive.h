#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace postcardprint {

// The failure of a layout file that cannot be read: end of data, a length that runs past what
// is left, a version or type code this program does not read. The message is Japanese and
// may be shown to the user as it is.
class ArchiveException : public std::runtime_error
{
public:
    explicit ArchiveException(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The byte stream of the layout files: little-endian numbers and the class library's text
// form (a length of 1, 3 or 7 bytes, then the bytes). A loading archive reads from a buffer
// and checks every read against what remains, so a file that lies about a length throws
// ArchiveException instead of reading past its end. A storing archive appends to a buffer.
class Archive
{
public:
    // Loading from the bytes of a file; fileName is the path of the file being read (the
    // older picture records look for their pictures beside it).
    Archive(const QByteArray& data, const QString& fileName = QString());
    // Storing.
    Archive();

    bool isStoring() const { return m_storing; }
    bool isLoading() const { return !m_storing; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }

    // Format version of the file being read (600 when storing).
    int version() const { return m_version; }
    void setVersion(int v) { m_version = v; }

    qsizetype position() const { return m_pos; }
    void seek(qsizetype pos);
    qsizetype remaining() const { return m_data.size() - m_pos; }
    // Throws unless n more bytes can be read.
    void require(qint64 n, const char* what) const;

    uint16_t readWord();
    int16_t readShort();
    int32_t readLong();
    uint32_t readDword();
    uint8_t readByte();
    QByteArray readBytes(qint64 n);
    // The class library's text form; the bytes are Shift-JIS and kept as they are.
    QByteArray readString();
    void skip(qint64 n);
    // A view of the bytes from the current position, without moving.
    QByteArray peek(qint64 n) const;

    void writeWord(uint16_t v);
    void writeShort(int16_t v);
    void writeLong(int32_t v);
    void writeDword(uint32_t v);
    void writeByte(uint8_t v);
    void writeBytes(const QByteArray& bytes);
    void writeString(const QByteArray& text);

    // A flush of the class library's archive moves no bytes here; kept so that the record
    // code reads like the file's layout.
    void flush() {}

    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_storing = false;
    int m_version = 600;
    QString m_fileName;
};

}  // namespace postcardprint
