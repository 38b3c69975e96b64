#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <vector>

#include "platform/ini/Profile.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

// Older record files as the older versions left them, written by the record writer.
namespace suiteutil::oldfixtures {

namespace orec = platform::oldrecords;

// An older record file of fixed records keyed by the bytes at keyOffset.
inline void writeOld(const QString& path, uint16_t length, uint16_t keyOffset, uint16_t keyLength,
                     const std::vector<std::vector<uint8_t>>& records)
{
    QDir().mkpath(QFileInfo(path).path());
    orec::FileLayout layout;
    layout.recordLength = length;
    orec::KeyDefinition key;
    key.segments.push_back({keyOffset, keyLength, 0});
    layout.keys.push_back(key);
    std::vector<orec::WriteSlot> slots;
    for (const auto& r : records) slots.push_back({r, false});
    ASSERT_EQ(orec::OldRecordFile::writeFile(path, layout, slots), orec::Ok);
}

inline void put(std::vector<uint8_t>& r, size_t offset, const QString& text, size_t width)
{
    QByteArray bytes = platform::text::toCp932(text);
    bytes = bytes.leftJustified(qsizetype(width), ' ', true);
    std::copy(bytes.begin(), bytes.end(), r.begin() + qsizetype(offset));
}

inline void putInt(std::vector<uint8_t>& r, size_t offset, int16_t v)
{
    qToLittleEndian<int16_t>(v, r.data() + offset);
}

// A standard-value person of "Kijun.dat"/"Kijun5.dat" (128 bytes, keyed by its code).
inline std::vector<uint8_t> kijun(const QString& code, const QString& name, char sex, int16_t y,
                                  int16_t m, int16_t d)
{
    std::vector<uint8_t> r(128, ' ');
    put(r, 1, code, 6);
    put(r, 7, name, 20);
    r[27] = uint8_t(sex);
    putInt(r, 28, y);
    putInt(r, 30, m);
    putInt(r, 32, d);
    r[107] = '1';
    return r;
}

// A common person of "Kojin.dat" (63 bytes, keyed by its code).
inline std::vector<uint8_t> kojin(const QString& code, const QString& name, char sex, int16_t y,
                                  int16_t m, int16_t d)
{
    std::vector<uint8_t> r(63, ' ');
    put(r, 0, code, 6);
    put(r, 6, name, 20);
    r[26] = uint8_t(sex);
    putInt(r, 27, y);
    putInt(r, 29, m);
    putInt(r, 31, d);
    r[33] = '0';
    return r;
}

// A diary person of "Nikki.dat" (498 bytes, keyed by its code).
inline std::vector<uint8_t> nikki(const QString& code, const QString& name)
{
    std::vector<uint8_t> r(498, ' ');
    put(r, 1, code, 6);
    put(r, 7, name, 20);
    return r;
}

// A health-record kind of "SyuruiNa.dat" (43 bytes, keyed by its first three bytes).
inline std::vector<uint8_t> syuruiNa(const QString& key, const QString& name)
{
    std::vector<uint8_t> r(43, ' ');
    put(r, 0, key, 3);
    put(r, 3, name, 40);
    return r;
}

// A version-5 installation as the older suite left it in a folder "orbdata5/": the persons of
// the diary, the health records and the standard values, the gift kinds, one ledger and the
// panel's list of purchases.
inline void writeVersionFive(const QString& folder)
{
    writeOld(folder + "orb/SyuruiNa.dat", 43, 0, 3,
             {syuruiNa("001", "父"), syuruiNa("002", "母"), syuruiNa("003", "祖父")});
    writeOld(folder + "orb/Nikki.dat", 498, 1, 6, {nikki("000001", "母")});
    writeOld(folder + "com/Kojin.dat", 63, 0, 6, {kojin("000001", "母", '1', 1965, 3, 10)});
    writeOld(folder + "ryori/Kijun5.dat", 128, 1, 6,
             {kijun("000001", "父", '2', 1960, 5, 5), kijun("000002", "花子", '1', 1990, 1, 2),
              kijun("000003", "(ｻﾝﾌﾟﾙ)35歳女性", '1', 1970, 1, 1)});
    std::vector<uint8_t> ledger(43, ' ');
    put(ledger, 0, "001", 3);
    writeOld(folder + "kakeibo/Kankyou.dat", 43, 0, 3, {ledger});
    QDir().mkpath(folder + "life");
    QFile life(folder + "life/Life5.dat");
    ASSERT_TRUE(life.open(QIODevice::WriteOnly));
    life.write("older life plan");
    life.close();
    platform::ini::writeString(folder + "PullDate.txt", "家計簿名", "家計簿名", "わが家");
    platform::ini::writeString(folder + "PullDate.txt", "期間", "開始", "45292");
    platform::ini::writeString(folder + "PullDate.txt", "期間", "終了", "45293");
    platform::ini::writeString(folder + "PullDate.txt", "45292", "Name1", "牛乳");
}

}  // namespace suiteutil::oldfixtures
