#include "homeledger/takeover/OldLedgerLayouts.h"

#include <initializer_list>
#include <vector>

namespace homeledger::takeover {

namespace orec = platform::oldrecords;

namespace {

struct Seg
{
    uint16_t offset;
    uint16_t length;
    uint8_t type;
};

constexpr uint8_t I = orec::TypeInteger;
constexpr uint8_t U = orec::TypeUnsigned;

// Main record lengths by type; index 0 unused.
constexpr uint16_t kLength[22] = {0, 308, 947, 60, 32, 12, 68, 73, 26,  52, 102,
                                  8, 26,  79,  27, 67, 50, 12, 42, 742, 44, 14};

orec::KeyDefinition key(std::initializer_list<Seg> segs)
{
    orec::KeyDefinition k;
    const size_t n = segs.size();
    size_t i = 0;
    for (const Seg& s : segs) {
        orec::KeySegment seg;
        seg.offset = s.offset;
        seg.length = s.length;
        seg.type = s.type;
        seg.flags = orec::KeyDuplicates | orec::KeyModifiable | orec::KeyExtendedType;
        if (++i < n) seg.flags |= orec::KeySegmented;
        k.segments.push_back(seg);
    }
    return k;
}

std::vector<orec::KeyDefinition> keys(int16_t type, bool second)
{
    // The date-and-number keys of the cash book and its sub-records: the day number, then the
    // entry number, as the sub-record lookup builds its key value.
    switch (type) {
        case 1:  // kankyou: by the old ledger number
            return {key({{1, 1, U}}), key({{1, 1, U}})};
        case 2:  // kouza: by code; key 1 by kind, then code
            return {key({{2, 2, I}}), key({{0, 2, I}, {2, 2, I}})};
        case 3:  // credit and credit2: by card code
            return {key({{0, 2, I}})};
        case 4:   // bikou
        case 5:   // tani
        case 9:   // recycle
        case 21:  // zan
            return {key({{0, 2, I}})};
        case 6:  // himoku: key 1 type, level; key 2 adds the first-level code; key 3 the second
            return {key({{0, 1, U}, {1, 1, U}, {6, 2, I}, {4, 2, I}, {2, 2, I}}),
                    key({{0, 1, U}, {1, 1, U}}), key({{0, 1, U}, {1, 1, U}, {6, 2, I}}),
                    key({{0, 1, U}, {1, 1, U}, {4, 2, I}, {6, 2, I}})};
        case 7:  // jidou: by entry number
            return {key({{13, 2, I}})};
        case 8:  // kyuyo masters: key 0 the record kind, key 1 kind and salary code
            return {key({{0, 2, I}}), key({{0, 2, I}, {2, 2, I}})};
        case 10:  // pack: by code; key 1 kind, code; key 2 the record kind
            return {key({{0, 2, I}}), key({{22, 2, I}, {0, 2, I}}), key({{22, 2, I}})};
        case 11:  // start by data year; kikan by period number
            return {key({{0, 2, I}})};
        case 12:  // kyuyo of a year: key 3 kind, code, group, line
            return {key({{0, 2, I}}), key({{0, 2, I}, {2, 2, I}}),
                    key({{0, 2, I}, {2, 2, I}, {4, 2, I}}),
                    key({{0, 2, I}, {2, 2, I}, {4, 2, I}, {6, 2, I}})};
        case 13:
            if (second)  // suisub: key 1 the entry's day number and number
                return {key({{0, 4, I}, {4, 2, I}}), key({{0, 4, I}, {4, 2, I}})};
            return {key({{7, 4, I}, {15, 2, I}})};  // suitou: date, entry number
        case 14:                                    // bunkat: purchase date, number, instalment
            return {key({{9, 4, I}, {13, 2, I}, {23, 2, I}})};
        case 15:  // suirev: date, number
            return {key({{7, 4, I}, {15, 2, I}})};
        case 16:  // revo: card, withdrawal date
            return {key({{0, 2, I}, {2, 4, I}})};
        case 17:  // yosan
        case 18:  // syukei: month, kind, item codes
            return {key({{0, 1, U}, {1, 1, U}, {6, 2, I}, {4, 2, I}, {2, 2, I}})};
        case 19:  // dust1: date
            return {key({{0, 4, I}})};
        case 20:  // dust2: date, packaging kind
            return {key({{0, 4, I}, {4, 2, I}})};
        default:
            return {};
    }
}

}  // namespace

uint16_t FncOldRecordLength(int16_t fileType, bool second)
{
    if (fileType < kFirstFileType || fileType > kLastFileType) return 0;
    if (second) {
        switch (fileType) {
            case 3:
                return 84;
            case 11:
                return 12;
            case 13:
                return 42;
            default:
                break;
        }
    }
    return kLength[fileType];
}

orec::FileLayout FncOldLayout(int16_t fileType, bool second)
{
    orec::FileLayout l;
    l.format = orec::PageFormat::Pre6;
    l.pageSize = 512;
    l.recordLength = FncOldRecordLength(fileType, second);
    if (l.recordLength == 0) return l;
    l.keys = keys(fileType, second);
    // A dust1 or kouza record does not fit a 512-byte page, nor do the key definitions of
    // himoku and the year's kyuyo fit its header page.
    size_t segments = 0;
    for (const auto& k : l.keys) segments += k.segments.size();
    if (l.recordLength > 500 || orec::kFirstSegment + segments * orec::kSegmentBytes > 512)
        l.pageSize = 1024;
    return l;
}

}  // namespace homeledger::takeover
