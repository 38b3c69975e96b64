#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/felica/FelicaReader.h"

// Blocks as cards write them, for the tests of the decoder, the posting and the read window.
namespace homeledger::felicatest {

using platform::felica::Block;

// A railway history block: date, balance after the entry, the card's sequence number, and the
// bytes 2-3 and 8-9 that tell a charge (both zero) and a purchase of goods (2-3 zero).
inline Block rail(int y, int m, int d, int balance, int seq, int b23 = 0x0102, int b89 = 0x0304)
{
    Block b{};
    b[0] = 0x16;
    b[1] = 0x01;
    b[2] = uint8_t(b23 >> 8);
    b[3] = uint8_t(b23 & 0xFF);
    const int w = ((y - 2000) << 9) | (m << 5) | d;
    b[4] = uint8_t(w >> 8);
    b[5] = uint8_t(w & 0xFF);
    b[8] = uint8_t(b89 >> 8);
    b[9] = uint8_t(b89 & 0xFF);
    b[10] = uint8_t(balance & 0xFF);
    b[11] = uint8_t(balance >> 8);
    b[13] = uint8_t(seq >> 8);
    b[14] = uint8_t(seq & 0xFF);
    return b;
}

// An e-money history block: type byte, sequence number, days since 2000-01-01, amount, balance.
inline Block emoney(int type, int seq, int days, int amount, int balance)
{
    Block b{};
    b[0] = uint8_t(type);
    b[1] = uint8_t(seq >> 16);
    b[2] = uint8_t(seq >> 8);
    b[3] = uint8_t(seq);
    const int w = days * 2;
    b[4] = uint8_t(w >> 8);
    b[5] = uint8_t(w);
    for (int i = 0; i < 4; ++i) {
        b[size_t(8 + i)] = uint8_t(uint32_t(amount) >> (24 - 8 * i));
        b[size_t(12 + i)] = uint8_t(uint32_t(balance) >> (24 - 8 * i));
    }
    return b;
}

inline QString hex(const Block& b)
{
    QString s;
    for (uint8_t v : b) s += QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper();
    return s;
}

// The dump texts the replaying reader reads: a railway card's history, an e-money card's number
// and history.
inline QByteArray railDumpOf(const std::vector<Block>& blocks)
{
    QByteArray t = "system 0003 0102030405060708\nservice 090F\n";
    for (const Block& b : blocks) t += hex(b).toLatin1() + "\n";
    return t;
}
inline QByteArray emoneyDumpOf(const QString& cardNo, const std::vector<Block>& blocks)
{
    QByteArray t = "system FE00 1112131415161718\nservice 110B\n0000" + cardNo.toLatin1() +
                   "000000000000\nservice 170F\n";
    for (const Block& b : blocks) t += hex(b).toLatin1() + "\n";
    return t;
}

// The statement that adds a FeliCa account (口座 of the master database): its code, name, card
// kind, card number and item.
inline QString felicaAccountInsert(int code, const QString& name, int kind, const QString& cardNo,
                                   int32_t item)
{
    return QStringLiteral("INSERT INTO 口座 VALUES(%1,2,'%2','%3','%4','%5',0,'',0,%1)")
        .arg(code)
        .arg(name)
        .arg(kind)
        .arg(item)
        .arg(cardNo);
}

}  // namespace homeledger::felicatest
