#pragma once

#include <QByteArray>
#include <QString>

namespace liveupgrade {

class CUpdaterLog;

// Digests of files: MD5 (the update list's own check, 32 hex digits) and SHA-256 (what the
// signed list vouches for, 64 hex digits).
class CFileDigest
{
public:
    explicit CFileDigest(CUpdaterLog* log = nullptr) : m_Log(log) {}

    // 1 when done; -1 when the file cannot be opened (result untouched).
    int Compute(const QString& path, QByteArray& result) const;
    // 1 equal, 0 different, -1 file not readable.
    int Compare(const QString& path, const QByteArray& expected) const;
    // Appends one byte per two characters; a pair that is not hexadecimal adds nothing.
    static int HexToBytes(const QString& text, QByteArray& bytes);
    static QString ToHex(const QByteArray& bytes);  // upper case

    static int ComputeSha256(const QString& path, QByteArray& result);
    // True only when the file exists and its SHA-256 equals the 32 expected bytes.
    static bool MatchesSha256(const QString& path, const QByteArray& expected);

private:
    CUpdaterLog* m_Log;
};
}  // namespace liveupgrade
