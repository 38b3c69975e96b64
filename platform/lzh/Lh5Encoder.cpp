#include "platform/lzh/Lh5Encoder.h"

#include <algorithm>
#include <array>
#include <queue>
#include <vector>

namespace platform::lzh {
namespace {

constexpr int kDicBits = 13;
constexpr int kWindow = 1 << kDicBits;  // 8192
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kNC = 256 + kMaxMatch - kMinMatch + 1;  // 510 character and length codes
constexpr int kCBits = 9;
constexpr int kNP = kDicBits + 1;  // 14 position codes
constexpr int kPBits = 4;
constexpr int kNT = 19;  // codes of the table that codes the character-code lengths
constexpr int kTBits = 5;
constexpr int kMaxCodeLength = 16;
constexpr int kBlockCodes = 16384;  // codes per block (the count is a 16-bit field)
constexpr int kHashBits = 15;
constexpr int kChainDepth = 128;

class BitWriter
{
public:
    void put(int count, uint32_t value)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_acc = uint8_t((m_acc << 1) | ((value >> i) & 1u));
            if (++m_bits == 8) {
                m_out.append(char(m_acc));
                m_acc = 0;
                m_bits = 0;
            }
        }
    }
    // Pads the last byte with zero bits.
    void flushBits()
    {
        if (m_bits > 0) put(8 - m_bits, 0);
    }
    // The whole bytes written so far; a started byte stays for the next bits.
    QByteArray take()
    {
        QByteArray out;
        out.swap(m_out);
        return out;
    }

private:
    QByteArray m_out;
    uint8_t m_acc = 0;
    int m_bits = 0;
};

// Huffman code lengths of at most 16 bits for the frequencies; unused symbols get 0. A table
// with fewer than two used symbols is handled by the caller (its single-value form).
std::vector<uint8_t> codeLengths(std::vector<uint32_t> freq)
{
    const int n = int(freq.size());
    std::vector<uint8_t> len(size_t(n), 0);
    for (;;) {
        struct Node
        {
            uint64_t weight;
            int index;
        };
        auto greater = [](const Node& a, const Node& b) {
            return a.weight != b.weight ? a.weight > b.weight : a.index > b.index;
        };
        std::priority_queue<Node, std::vector<Node>, decltype(greater)> heap(greater);
        std::vector<int> parent(size_t(2 * n), -1);
        for (int i = 0; i < n; ++i)
            if (freq[size_t(i)] > 0) heap.push({freq[size_t(i)], i});
        int next = n;
        while (heap.size() > 1) {
            const Node a = heap.top();
            heap.pop();
            const Node b = heap.top();
            heap.pop();
            parent[size_t(a.index)] = next;
            parent[size_t(b.index)] = next;
            heap.push({a.weight + b.weight, next++});
        }
        int longest = 0;
        for (int i = 0; i < n; ++i) {
            if (freq[size_t(i)] == 0) continue;
            int depth = 0;
            for (int p = parent[size_t(i)]; p >= 0; p = parent[size_t(p)]) ++depth;
            len[size_t(i)] = uint8_t(depth);
            longest = std::max(longest, depth);
        }
        if (longest <= kMaxCodeLength) return len;
        // Too deep: flatten the frequencies and build again.
        for (auto& f : freq)
            if (f > 0) f = (f + 1) / 2;
    }
}

// Canonical codes: shorter codes first, equal lengths in symbol order.
std::vector<uint16_t> canonicalCodes(const std::vector<uint8_t>& len)
{
    std::vector<uint16_t> code(len.size(), 0);
    uint32_t next = 0;
    for (int bits = 1; bits <= kMaxCodeLength; ++bits) {
        for (size_t i = 0; i < len.size(); ++i) {
            if (len[i] == bits) code[i] = uint16_t(next++);
        }
        next <<= 1;
    }
    return code;
}

struct Table
{
    std::vector<uint8_t> len;
    std::vector<uint16_t> code;
    int single = -1;  // the one symbol of a table with fewer than two used symbols
};

Table makeTable(const std::vector<uint32_t>& freq)
{
    Table t;
    int used = 0, last = 0;
    for (size_t i = 0; i < freq.size(); ++i) {
        if (freq[i] > 0) {
            ++used;
            last = int(i);
        }
    }
    if (used < 2) {
        t.single = last;
        t.len.assign(freq.size(), 0);
        t.code.assign(freq.size(), 0);
        return t;
    }
    t.len = codeLengths(freq);
    t.code = canonicalCodes(t.len);
    return t;
}

void putSymbol(BitWriter& w, const Table& t, int symbol)
{
    if (t.single >= 0) return;  // a single-value table costs no bits per symbol
    w.put(t.len[size_t(symbol)], t.code[size_t(symbol)]);
}

int bitLength(uint32_t v)
{
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// The lengths of a position or length-code table: 3 bits each, longer ones as 7 followed by
// one bit per further step and a closing 0; after entry 2 of the length-code table a 2-bit
// count of the zeros that follow (up to entry 5).
void writePtLengths(BitWriter& w, const std::vector<uint8_t>& len, int bits, int special)
{
    int n = int(len.size());
    while (n > 0 && len[size_t(n - 1)] == 0) --n;
    w.put(bits, uint32_t(n));
    int i = 0;
    while (i < n) {
        const int k = len[size_t(i++)];
        if (k <= 6)
            w.put(3, uint32_t(k));
        else
            w.put(k - 3, (1u << (k - 3)) - 2);
        if (i == special) {
            while (i < 6 && len[size_t(i)] == 0) ++i;
            w.put(2, uint32_t((i - 3) & 3));
        }
    }
}

// The runs of the character-code lengths as codes of the small table (0-2 zero runs, 3+ a
// length of code − 2), with their extra bits, in writing order.
struct LenToken
{
    int code;
    int extraBits;
    uint32_t extra;
};

std::vector<LenToken> characterLengthTokens(const std::vector<uint8_t>& len)
{
    std::vector<LenToken> out;
    int n = kNC;
    while (n > 0 && len[size_t(n - 1)] == 0) --n;
    int i = 0;
    while (i < n) {
        const int k = len[size_t(i++)];
        if (k != 0) {
            out.push_back({k + 2, 0, 0});
            continue;
        }
        int count = 1;
        while (i < n && len[size_t(i)] == 0) {
            ++i;
            ++count;
        }
        if (count <= 2) {
            for (int j = 0; j < count; ++j) out.push_back({0, 0, 0});
        } else if (count <= 18) {
            out.push_back({1, 4, uint32_t(count - 3)});
        } else if (count == 19) {
            out.push_back({0, 0, 0});
            out.push_back({1, 4, 15});
        } else {
            out.push_back({2, kCBits, uint32_t(count - 20)});
        }
    }
    return out;
}

struct Code
{
    uint16_t symbol;    // 0-255 a byte, 256+ a match of symbol − 253 bytes
    uint16_t distance;  // matches only: distance − 1
};

void writeBlock(BitWriter& w, const std::vector<Code>& codes)
{
    std::vector<uint32_t> cFreq(kNC, 0), pFreq(kNP, 0);
    for (const Code& c : codes) {
        ++cFreq[c.symbol];
        if (c.symbol >= 256) ++pFreq[size_t(bitLength(c.distance))];
    }
    const Table c = makeTable(cFreq);
    w.put(16, uint32_t(codes.size()));
    if (c.single >= 0) {
        w.put(kTBits, 0);
        w.put(kTBits, 0);
        w.put(kCBits, 0);
        w.put(kCBits, uint32_t(c.single));
    } else {
        const std::vector<LenToken> tokens = characterLengthTokens(c.len);
        std::vector<uint32_t> tFreq(kNT, 0);
        for (const LenToken& t : tokens) ++tFreq[size_t(t.code)];
        const Table t = makeTable(tFreq);
        if (t.single >= 0) {
            w.put(kTBits, 0);
            w.put(kTBits, uint32_t(t.single));
        } else {
            writePtLengths(w, t.len, kTBits, 3);
        }
        int n = kNC;
        while (n > 0 && c.len[size_t(n - 1)] == 0) --n;
        w.put(kCBits, uint32_t(n));
        for (const LenToken& tok : tokens) {
            putSymbol(w, t, tok.code);
            if (tok.extraBits) w.put(tok.extraBits, tok.extra);
        }
    }
    const Table p = makeTable(pFreq);
    if (p.single >= 0) {
        w.put(kPBits, 0);
        w.put(kPBits, uint32_t(p.single));
    } else {
        writePtLengths(w, p.len, kPBits, -1);
    }
    for (const Code& code : codes) {
        if (c.single < 0) w.put(c.len[code.symbol], c.code[code.symbol]);
        if (code.symbol < 256) continue;
        const int bits = bitLength(code.distance);
        putSymbol(w, p, bits);
        if (bits > 1) w.put(bits - 1, code.distance & ((1u << (bits - 1)) - 1));
    }
}

}  // namespace

uint16_t lzhCrc16(const QByteArray& data, uint16_t crc)
{
    static const std::array<uint16_t, 256> table = [] {
        std::array<uint16_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001u : c >> 1;
            t[i] = uint16_t(c);
        }
        return t;
    }();
    for (char ch : data) crc = uint16_t(table[(crc ^ uint8_t(ch)) & 0xFF] ^ (crc >> 8));
    return crc;
}

// The matcher works on a sliding buffer: a position is coded only when the longest match and
// the hash of every byte it covers can be read (or the input has ended), so the codes are the
// same however the input is cut into pieces. Positions are absolute; the chain of earlier
// positions with the same hash is a ring longer than twice the window, so no link a match can
// still use is overwritten.
struct Lh5Stream::State
{
    static constexpr int kRingBits = 15;
    std::vector<uint8_t> buf;  // input bytes from absolute position base
    int64_t base = 0;
    int64_t pos = 0;
    std::vector<int64_t> head = std::vector<int64_t>(size_t(1) << kHashBits, -1);
    std::vector<int64_t> prev = std::vector<int64_t>(size_t(1) << kRingBits, -1);
    std::vector<Code> block;
    BitWriter w;

    uint8_t at(int64_t p) const { return buf[size_t(p - base)]; }
    int64_t end() const { return base + int64_t(buf.size()); }
    uint32_t hashAt(int64_t p) const
    {
        return ((uint32_t(at(p)) << 10) ^ (uint32_t(at(p + 1)) << 5) ^ at(p + 2)) &
               ((1u << kHashBits) - 1);
    }
    void insert(int64_t p, int64_t size)
    {
        if (p + kMinMatch > size) return;
        const uint32_t h = hashAt(p);
        prev[size_t(p) & ((size_t(1) << kRingBits) - 1)] = head[h];
        head[h] = p;
    }
    int64_t prevOf(int64_t p) const { return prev[size_t(p) & ((size_t(1) << kRingBits) - 1)]; }

    void run(bool final)
    {
        const int64_t size = end();
        while (pos < size && (final || pos + kMaxMatch + kMinMatch <= size)) {
            int bestLen = 0, bestDist = 0;
            if (pos + kMinMatch <= size) {
                const int limit = int(std::min<int64_t>(kMaxMatch, size - pos));
                int64_t candidate = head[hashAt(pos)];
                for (int depth = 0; candidate >= 0 && depth < kChainDepth; ++depth) {
                    const int64_t dist = pos - candidate;
                    if (dist > kWindow || dist <= 0) break;
                    int l = 0;
                    while (l < limit && at(candidate + l) == at(pos + l)) ++l;
                    if (l > bestLen) {
                        bestLen = l;
                        bestDist = int(dist);
                        if (l == limit) break;
                    }
                    candidate = prevOf(candidate);
                }
            }
            if (bestLen >= kMinMatch) {
                block.push_back({uint16_t(256 + bestLen - kMinMatch), uint16_t(bestDist - 1)});
                for (int i = 0; i < bestLen; ++i) insert(pos + i, size);
                pos += bestLen;
            } else {
                block.push_back({at(pos), 0});
                insert(pos, size);
                ++pos;
            }
            if (int(block.size()) == kBlockCodes) {
                writeBlock(w, block);
                block.clear();
            }
        }
        // Bytes the window no longer reaches are dropped once they make up a large part.
        const int64_t keepFrom = pos - kWindow - 1;
        if (keepFrom - base > (int64_t(1) << 20)) {
            buf.erase(buf.begin(), buf.begin() + ptrdiff_t(keepFrom - base));
            base = keepFrom;
        }
    }
};

Lh5Stream::Lh5Stream() : m_state(std::make_unique<State>()) { m_state->block.reserve(kBlockCodes); }

Lh5Stream::~Lh5Stream() = default;

void Lh5Stream::feed(const char* data, qsizetype size)
{
    m_state->buf.insert(m_state->buf.end(), reinterpret_cast<const uint8_t*>(data),
                        reinterpret_cast<const uint8_t*>(data) + size);
    m_state->run(false);
}

void Lh5Stream::finish()
{
    m_state->run(true);
    if (!m_state->block.empty()) writeBlock(m_state->w, m_state->block);
    m_state->block.clear();
    m_state->w.flushBits();
}

QByteArray Lh5Stream::take() { return m_state->w.take(); }

QByteArray lh5Compress(const QByteArray& data)
{
    Lh5Stream stream;
    stream.feed(data.constData(), data.size());
    stream.finish();
    return stream.take();
}

}  // namespace platform::lzh
