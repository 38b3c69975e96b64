/*
 * Holds the vocabulary shared by reading and writing enhanced metafiles: record type numbers,
 * mapping modes, region modes and raster operation codes, next to a small view over raw record
 * bytes. The view's signed and floating-point reads build on its unsigned ones, and those ask one
 * bounds check first, so a field missing from a short record reads as zero instead of touching
 * memory outside it. The view owns nothing and keeps no reading position; callers pass the offset
 * each time.
 */
#pragma once

// The records of enhanced metafiles that the player reads and the conversion writes, and
// bounded little-endian reads over outside bytes. Inside the picture code only.
#include <QtEndian>
#include <QtGlobal>
#include <cstdint>
#include <cstring>

namespace postcardprint::metafile::records {

// Record types of the enhanced metafile that the player and the conversion use.
enum Emr : uint32_t {
    // These numbers stand in the files themselves, so they must not be renumbered; the gaps are
    // record types not listed here.
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_OFFSETCLIPRGN = 26,
    EMR_MOVETOEX = 27,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_ARC = 45,
    EMR_CHORD = 46,
    EMR_PIE = 47,
    EMR_LINETO = 54,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_SELECTCLIPPATH = 67,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    // The types ending in 16 store a point as two 16-bit coordinates, 4 bytes, where their
    // namesakes above use two 32-bit ones, 8 bytes.
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_CREATEMONOBRUSH = 93,
    EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
};

constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr int MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5,
              MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;
// How a region is combined with the clipping region.
constexpr uint32_t RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;
constexpr uint32_t SRCCOPY = 0x00CC0020, SRCAND = 0x008800C6, SRCPAINT = 0x00EE0086,
                   PATCOPY = 0x00F00021, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;

// Bounded little-endian reads over one record.
struct Bytes
{
    // Borrowed: the buffer must outlive this view.
    const char* data;
    qsizetype size;
    // Comparing with size - n avoids the sum at + n, which could overflow. With size 10 and n 4,
    // offset 6 passes and 7 fails; an n larger than size makes the right side negative, so no
    // offset passes.
    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at <= size - n; }
    // Zero stands both for a stored zero and for a field out of range; call has() first where the
    // difference matters.
    uint32_t u32(qsizetype at) const
    {
        return has(at, 4) ? qFromLittleEndian<uint32_t>(data + at) : 0;
    }
    // Reinterprets the same bits: 0xFFFFFFFF reads as -1.
    int32_t i32(qsizetype at) const { return int32_t(u32(at)); }
    uint16_t u16(qsizetype at) const
    {
        return has(at, 2) ? qFromLittleEndian<uint16_t>(data + at) : 0;
    }
    int16_t i16(qsizetype at) const { return int16_t(u16(at)); }
    uint8_t u8(qsizetype at) const { return has(at, 1) ? uint8_t(data[at]) : 0; }
    float f32(qsizetype at) const
    {
        const uint32_t v = u32(at);
        float f;
        // Copying the bits avoids an aliasing cast; out of range the bits are zero, which gives
        // 0.0f.
        std::memcpy(&f, &v, 4);
        return f;
    }
};

}  // namespace postcardprint::metafile::records
