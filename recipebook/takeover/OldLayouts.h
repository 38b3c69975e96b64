#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/oldrecords/RecordFormat.h"

// The older versions' files as the recipe take-over knows them: the key definitions of the
// files it creates (work copies, templates, test files) and the codec of the food record.
// Offsets are 0-based.
namespace recipebook::takeover::layouts {

using platform::oldrecords::FileLayout;

// One key: its segments as (offset, length) with the key's duplicates/modifiable flags.
struct Seg
{
    uint16_t offset;
    uint16_t length;
};
platform::oldrecords::KeyDefinition key(std::initializer_list<Seg> segments, bool duplicates,
                                        bool modifiable = false);

// Older foods "Shokum.dat" (key 0: kind, code, shape).
FileLayout shokum();
// Fifth-version foods "Shokum5.dat", "Shokum5.org" and the work files "WkSh.dat",
// "WkSh5.dat" (key 0 kind, code, shape; keys 1-7 the same with duplicates; key 8 the update
// date, so that get greater from "00" walks the foods with a date).
FileLayout shokum5();
FileLayout convinf();    // key 0 the new key, key 1 type + old key (unique)
FileLayout convinf2();   // keys 0 and 1 type + key
FileLayout code5();      // "Code.dat", "Code5.dat", "Code5.org": key 0 kind + code
FileLayout kijun();      // "Kijun.dat", "Kijun5.dat": key 0 kind + number, key 1 number
FileLayout kondt5();     // "Kondt.dat", "Kondt5.dat": the keys of the menu file's create
FileLayout knin();       // "Knin.dat": copied unread
FileLayout goods();      // "Goods.dat": key 0 kind, key 1 kind + number
FileLayout kosusume5();  // "Kosusume5.dat": keys 0-4 as the menu file, key 5 flag + row key
FileLayout ryorim();     // recipe masters: key 0 kind, number, sub-number
FileLayout rzai();       // ingredients: the keys of the create of "Rzai5.dat"
FileLayout rzaiKey();    // ingredient keys: keys 0 and 1 the first 10 bytes
FileLayout lines();      // method and memo lines, pictures (varying length): keys 0 and 1
FileLayout ryokey();     // keyword flags: keys 0 and 1
FileLayout rycom();      // comments: key 0 kind, key 1 kind + number

// The layout of an older file by its name ("Code.dat", "kijun5.dat", "Shokum5.org", letter case
// ignored): what an unload of the file, which brings no key definitions, is read with. A
// layout without keys for a name the take-over does not read by key.
FileLayout forFileName(const QString& fileName);

// The create call's definitions of "Rzai5.dat" and "Kondt5.dat".
std::vector<uint8_t> rzai5Create();
std::vector<uint8_t> kondt5Create();

// A food in the fifth-version layout (380 bytes).
struct FoodRec
{
    QString kind, code, shape, name1, name2, yomi1, yomi2, snm, snmSub;
    std::array<int16_t, 5> taniCd{};
    std::array<float, 5> gram{};
    int16_t haiki = 0;
    std::array<int16_t, 45> ints{};
    std::array<int32_t, 10> longs{};
    std::array<float, 10> singles{};
    QString bnm;
    int16_t num1 = 0;
    QString update, flag1, flag2, disp, srch, code2, flag5, flag6, flag7, code3;
    int16_t num2 = 0, num3 = 0;
    QString flag8;  // origin mark at 370
};

// The blank food record.
FoodRec clearFood();
// Decodes a fifth-version record (texts cut at NUL; the code padded to 7 bytes).
FoodRec decodeFood5(std::span<const uint8_t> record);
// Encodes into a record of 380 bytes; the update date at 346 is written only when writeDate.
void encodeFood5(const FoodRec& food, std::span<uint8_t> record, bool writeDate);
// An older food record ("Shokum.dat") in the fifth-version layout.
FoodRec convOldFood(std::span<const uint8_t> record);
// The code padded with blanks (or cut) to 7 CP932 bytes.
QString code7(const QString& code);

}  // namespace recipebook::takeover::layouts
