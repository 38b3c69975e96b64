#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

// The "-lh5-" method of LZH archives: sliding-dictionary matches over an 8 KiB window, coded
// in blocks with static Huffman tables, as every LHA reader decodes it.
namespace platform::lzh {

// The compressed form of data. Deterministic: the same input gives the same bytes.
QByteArray lh5Compress(const QByteArray& data);

// The same compression fed piece by piece, so that a file of any size is packed in a few
// hundred kilobytes: take() hands over the bytes coded so far. The output is the same as
// lh5Compress of the whole input, however it was cut.
class Lh5Stream
{
public:
    Lh5Stream();
    ~Lh5Stream();
    Lh5Stream(const Lh5Stream&) = delete;
    Lh5Stream& operator=(const Lh5Stream&) = delete;
    void feed(const char* data, qsizetype size);
    void finish();  // codes what is left; take() then returns the last bytes
    QByteArray take();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// CRC-16 of LZH archives (polynomial 0xA001, reflected, initial value 0).
uint16_t lzhCrc16(const QByteArray& data, uint16_t crc = 0);

}  // namespace platform::lzh
