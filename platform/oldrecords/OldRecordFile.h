#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/oldrecords/KeyOrder.h"
#include "platform/oldrecords/PageWriter.h"
#include "platform/oldrecords/RecordFormat.h"

namespace platform::oldrecords {

// One older record file, opened as the take-overs use it: get first, get next, get equal,
// get greater(-or-equal) by key number, with the record manager's statuses. The whole file is
// read once at open; the file on disk is never written unless it was opened as a work copy.
//
// Order: by the key's definition (see KeyOrder.h); records with equal keys come in the order
// they stand in the file, which is their insertion order.
//
// Work copies (files the suite made from its own templates) may be inserted into and updated;
// the changes are written to the file, whole and atomically, at close() or flush(). A user's
// original file is opened ReadOnly and every write on it answers AccessDenied.
class OldRecordFile
{
public:
    enum class Access { ReadOnly, WorkCopy };

    OldRecordFile() = default;
    ~OldRecordFile();
    OldRecordFile(const OldRecordFile&) = delete;
    OldRecordFile& operator=(const OldRecordFile&) = delete;

    // Opens a file of the page format; the name is found whatever its letter case. FileNotFound
    // when there is no such file; the reader's statuses for a damaged or unpublished format. The
    // owner name is kept: where a file keeps its own owner name is not published, so it is not
    // compared (a file whose records are encrypted under it cannot be read in any case).
    Status open(const QString& path, const QByteArray& ownerName, Access access = Access::ReadOnly);
    // Opens an unload of the record manager with the caller's key definitions (read-only).
    Status openUnload(const QString& path, const FileLayout& layout);
    // Works on records already in memory (read-only).
    Status openImage(FileImage image);
    // Writes an empty file of the layout's format and page size and opens it as a work copy.
    // FileExists when keepExisting and a file of that name is there (it is left alone).
    Status create(const QString& path, const FileLayout& layout, bool keepExisting);
    // Writes a whole file of the page format (see writePageFile), replacing any file of that
    // name atomically: for the suite's work copies and test files only, never a user's file.
    static Status writeFile(const QString& path, const FileLayout& layout,
                            const std::vector<WriteSlot>& slots, const WriteOptions& options = {});
    // Writes a changed work copy, then forgets the file. FileNotOpen when nothing is open.
    Status close();
    bool isOpen() const { return m_open; }

    const FileLayout& layout() const { return m_image.layout; }
    const std::vector<std::vector<uint8_t>>& records() const { return m_image.records; }

    Status getFirst(int key);
    // Needs a position from an earlier get by the same key (InvalidPositioning,
    // DifferentKeyNumber); EndOfFile after the last record.
    Status getNext(int key);
    // 'value' holds the key's bytes, its segments one after another (KeyBufferTooShort when it
    // is shorter than the key).
    Status getEqual(int key, std::span<const uint8_t> value);
    Status getGreaterOrEqual(int key, std::span<const uint8_t> value);
    Status getGreater(int key, std::span<const uint8_t> value);

    // After a get or insert that returned Ok: the record, the key's bytes, and the key as the
    // callers take it back (CP932 text up to its first NUL, blanks removed at both ends).
    const std::vector<uint8_t>& record() const;
    std::vector<uint8_t> keyBytes() const;
    QString keyText() const;

    // Work copies only. Insert appends the record; a key without duplicates that already holds
    // its value answers DuplicateKey and changes nothing. Update rewrites the record of the last
    // get; KeyNotModifiable when it changes a key that may not change.
    Status insert(std::span<const uint8_t> record, int key = 0);
    Status update(std::span<const uint8_t> record, int key = 0);
    Status setOwner(const QByteArray& ownerName);
    Status flush();

private:
    Status checkKey(int key) const;
    const KeyIndex& index(int key);
    Status positionAt(int key, size_t rank);
    Status search(int key, std::span<const uint8_t> value, bool after, bool exact);
    Status checkRecord(std::span<const uint8_t> record) const;
    Status openBytes(const QString& path, QByteArray& bytes);
    void reset();

    FileImage m_image;
    std::vector<std::unique_ptr<KeyIndex>> m_indexes;
    bool m_open = false;
    bool m_writable = false;
    bool m_dirty = false;
    QString m_path;
    QByteArray m_owner;
    int m_positionKey = -1;
    uint32_t m_positionRecord = 0;
};

}  // namespace platform::oldrecords
