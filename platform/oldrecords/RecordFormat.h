#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the older versions' record files hold, once read: the file's layout (record length, keys,
// collating sequences) and its live records. The page reader, the unload reader and the page
// writer all speak in these terms, so a file read from pages, from an unload, or written by the
// suite is used the same way. Nothing here needs Qt.
namespace platform::oldrecords {

// The record manager's statuses that the callers act on, and the suite's own statuses for the
// files whose format has not been published (they are refused, never guessed at).
enum Status : int16_t {
    Ok = 0,
    InvalidOperation = 1,
    IoError = 2,  // the file is damaged: an offset, length or page number does not hold
    FileNotOpen = 3,
    KeyNotFound = 4,
    DuplicateKey = 5,
    InvalidKeyNumber = 6,
    DifferentKeyNumber = 7,
    InvalidPositioning = 8,
    EndOfFile = 9,
    KeyNotModifiable = 10,
    InvalidFileName = 11,
    FileNotFound = 12,
    KeyBufferTooShort = 21,
    DataBufferTooShort = 22,
    NotARecordFile = 30,
    AccessDenied = 46,
    FileExists = 59,
    // The suite's own: formats that the published facts do not cover.
    CompressedRecords = 1101,
    EncryptedRecords = 1102,
    BlankTruncation = 1103,
    VariableAllocationTables = 1104,
    SeveralAllocationGroups = 1105,
    NeedsRecovery = 1106,
    KeyOnlyFile = 1107,
    UnsupportedKey = 1108,
    UnsupportedVersion = 1109,  // a header of a version after 6.x
};

// The Japanese text the take-over window shows for a status (UTF-8); empty for Ok.
std::string statusMessage(int status);

enum class PageFormat { Pre6, V6 };

// The header keeps one 30-byte definition per key segment; before 6 they follow one another
// from this offset on (6.x lists where each key's first one is).
inline constexpr size_t kSegmentBytes = 30;
inline constexpr size_t kFirstSegment = 0x110;

// Key flags of a segment as the file stores them.
enum KeyFlag : uint16_t {
    KeyDuplicates = 0x1,
    KeyModifiable = 0x2,
    KeyNullable = 0x8,
    KeySegmented = 0x10,
    KeyAlternateCollation = 0x20,
    KeyDescending = 0x40,
    KeyExtendedType = 0x100,
    KeyManual = 0x200,
    KeyCaseInsensitive = 0x400,
};

enum KeyType : uint8_t {
    TypeString = 0,
    TypeInteger = 1,
    TypeFloat = 2,
    TypeDate = 3,
    TypeTime = 4,
    TypeDecimal = 5,
    TypeMoney = 6,
    TypeLogical = 7,
    TypeNumeric = 8,
    TypeBfloat = 9,
    TypeLstring = 10,
    TypeZstring = 11,
    TypeUnsigned = 14,
    TypeAutoIncrement = 15,
};

struct KeySegment
{
    uint16_t offset = 0;  // 0-based offset in the record
    uint16_t length = 0;
    uint16_t flags = 0;
    uint8_t type = TypeString;  // the extended type; TypeString when the flag is not set
    int collation = -1;         // index into FileLayout::collations, -1 for none
};

struct KeyDefinition
{
    std::vector<KeySegment> segments;
    bool duplicates() const { return !segments.empty() && (segments[0].flags & KeyDuplicates); }
    bool modifiable() const { return !segments.empty() && (segments[0].flags & KeyModifiable); }
    // The bytes of the key: its segments one after another.
    int length() const;
    // Whether the key's order can be computed from the published facts (types and flags);
    // reading by a key that cannot is refused with UnsupportedKey.
    bool supported() const;
};

struct Collation
{
    std::string name;  // up to 8 bytes, as stored
    std::array<uint8_t, 256> table{};
};

struct FileLayout
{
    PageFormat format = PageFormat::Pre6;
    uint16_t pageSize = 512;
    uint16_t recordLength = 0;  // the fixed part
    bool variable = false;      // records may be longer than the fixed part
    std::vector<KeyDefinition> keys;
    std::vector<Collation> collations;
};

// A file's layout with its live records in the order they stand in the file (which is the
// order they were inserted in, for the files the record manager and the suite write).
struct FileImage
{
    FileLayout layout;
    std::vector<std::vector<uint8_t>> records;
};

}  // namespace platform::oldrecords
