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
    static QString ToHex(const QByteArray& bytes);   // upper case

    static int ComputeSha256(const QString& path, QByteArray& result);
    // True only when the file exists and its SHA-256 equals the 32 expected bytes.
    static bool MatchesSha256(const QString& path, const QByteArray& expected);

private:
    CUpdaterLog* m_Log;
};

// The version of a program file as four numbers. Only the updater's own version is known on
// this system (it is compiled in); other files have no version block.
class CFileVersion
{
public:
    int Load(const QString& fileName);
    int GetVersion(int& major, int& minor, int& build, int& revision) const;

    // The updater's own version text "%02d%d%d%02d" (1.0.9.0 gives "010900").
    static QString OwnVersionText(int major, int minor, int build, int revision);

private:
    bool m_Loaded = false;
    int m_V[4] = {0, 0, 0, 0};
};

}  // namespace liveupgrade
