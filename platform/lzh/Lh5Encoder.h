#pragma once

#include <QByteArray>
#include <cstdint>

// The "-lh5-" method of LZH archives: sliding-dictionary matches over an 8 KiB window, coded
// in blocks with static Huffman tables, as every LHA reader decodes it.
namespace platform::lzh {

// The compressed form of data. Deterministic: the same input gives the same bytes.
QByteArray lh5Compress(const QByteArray& data);

// CRC-16 of LZH archives (polynomial 0xA001, reflected, initial value 0).
uint16_t lzhCrc16(const QByteArray& data, uint16_t crc = 0);

}  // namespace platform::lzh
