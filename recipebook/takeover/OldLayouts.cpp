/*
 * Describes the older versions' record files by their key positions and turns a 380-byte food
 * record into a FoodRec and back. The layouts come from one builder, and a lookup by file name
 * serves files that arrive without key definitions. A food from an older file is decoded by
 * convOldFood, written by encodeFood5 and from then on read by decodeFood5, so the offsets of the
 * last two must stay in step. Nothing here keeps state between calls.
 */
#include "recipebook/takeover/OldLayouts.h"

#include "platform/oldrecords/RecordFields.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace recipebook::takeover::layouts {

namespace fields = platform::oldrecords::fields;
using platform::oldrecords::KeyDefinition;
using platform::oldrecords::KeySegment;

KeyDefinition key(std::initializer_list<Seg> segments, bool duplicates, bool modifiable)
{
    KeyDefinition k;
    size_t i = 0;
    for (const Seg& s : segments) {
        KeySegment seg;
        seg.offset = s.offset;
        seg.length = s.length;
        // Flag bits: 1 allows duplicates, 2 lets the key change on update, 16 says another segment
        // of the same key follows. A modifiable two-segment key with duplicates therefore gets 19
        // on its first segment and 3 on its last; a single-segment unique key gets 0.
        seg.flags = uint16_t((duplicates ? 1 : 0) | (modifiable ? 2 : 0) |
                             (++i < segments.size() ? 16 : 0));
        k.segments.push_back(seg);
    }
    return k;
}

namespace {

FileLayout make(uint16_t recordLength, std::vector<KeyDefinition> keys, bool variable = false)
{
    FileLayout l;
    l.pageSize = 4096;
    l.recordLength = recordLength;
    l.variable = variable;
    l.keys = std::move(keys);
    return l;
}

}  // namespace

FileLayout shokum() { return make(380, {key({{0, 10}}, false)}); }

FileLayout shokum5()
{
    std::vector<KeyDefinition> keys{key({{0, 10}}, false)};
    // These seven copies of key 0 also keep the date key at number 8; dropping one would shift its
    // number.
    for (int i = 1; i <= 7; ++i) keys.push_back(key({{0, 10}}, true));
    keys.push_back(key({{346, 8}}, true));
    return make(380, keys);
}

// Key 1 is the one the preparation searches, with the type followed by the old food key. It is
// unique, while several old foods may share one new key, hence the duplicates on key 0.
FileLayout convinf() { return make(32, {key({{11, 10}}, true), key({{0, 11}}, false)}); }
FileLayout convinf2() { return make(16, {key({{0, 11}}, false), key({{0, 11}}, false)}); }
FileLayout code5() { return make(64, {key({{0, 3}}, false)}); }
FileLayout kijun() { return make(128, {key({{0, 7}}, false), key({{1, 6}}, false)}); }

// Keys 2 and 4 must stay modifiable: the take-over rewrites the food key at 20 in place while it
// searches by key 4. The segments and flags match kondt5Create.
FileLayout kondt5()
{
    return make(64,
                {key({{0, 6}}, true), key({{0, 17}}, false), key({{0, 14}, {19, 1}}, true, true),
                 key({{0, 14}}, true), key({{20, 10}}, true, true)});
}

FileLayout knin() { return make(64, {key({{0, 6}}, true)}); }
FileLayout goods() { return make(64, {key({{0, 1}}, true), key({{0, 5}}, false)}); }

FileLayout kosusume5()
{
    return make(76,
                {key({{0, 6}}, true), key({{0, 17}}, false), key({{0, 14}, {19, 1}}, true, true),
                 key({{0, 14}}, true), key({{20, 10}}, true, true), key({{70, 1}, {0, 17}}, true)});
}

FileLayout ryorim() { return make(192, {key({{0, 10}}, false)}); }

// Keys 2 and 3 hold the flag at 84 and the food key at 20, both of which the preparation rewrites
// in existing rows, so they are modifiable. Key 1, the first 10 bytes, identifies a row.
FileLayout rzai()
{
    return make(128,
                {key({{0, 8}}, true), key({{0, 10}}, false), key({{84, 1}, {20, 10}}, true, true),
                 key({{0, 8}, {84, 1}, {20, 10}}, true, true)});
}

FileLayout rzaiKey() { return make(220, {key({{0, 10}}, false), key({{0, 10}}, false)}); }
FileLayout lines() { return make(10, {key({{0, 10}}, false), key({{0, 10}}, false)}, true); }
FileLayout ryokey() { return make(32, {key({{0, 10}}, false), key({{0, 10}}, false)}); }
FileLayout forFileName(const QString& fileName)
{
    QString n = fileName.toLower();
    // Cuts at the last dot, so "Shokum5.org" and "shokum5.dat" both give "shokum5"; a name without
    // a dot is kept whole.
    n = n.left(n.lastIndexOf(u'.') < 0 ? n.size() : n.lastIndexOf(u'.'));
    if (n == u"shokum") return shokum();
    if (n == u"shokum5" || n == u"wksh" || n == u"wksh5") return shokum5();
    if (n == u"convinf") return convinf();
    if (n == u"convinf2") return convinf2();
    if (n == u"code" || n == u"code5") return code5();
    if (n == u"kijun" || n == u"kijun5") return kijun();
    if (n == u"kondt" || n == u"kondt5") return kondt5();
    if (n == u"knin") return knin();
    if (n == u"goods") return goods();
    if (n == u"kosusume" || n == u"kosusume5") return kosusume5();
    if (n == u"ryorim" || n == u"ryorim5") return ryorim();
    if (n == u"rzaikey") return rzaiKey();
    if (n == u"rzai" || n == u"rzai5") return rzai();
    if (n == u"ryokey" || n == u"ryokey5") return ryokey();
    if (n == u"rycom") return rycom();
    if (n == u"rmemo" || n == u"rmemo5" || n == u"rhouhou" || n == u"rhouhou5" || n == u"rphoto" ||
        n == u"rphoto5")
        return lines();
    // The empty key list is the signal copyFile tests: such a file is copied as it stands, without
    // trying to read it as an unload.
    return {};
}

FileLayout rycom() { return make(64, {key({{0, 1}}, true), key({{0, 5}}, false)}); }

// Positions are 1-based here, so 85 is offset 84 in rzai(), and the flags are written out: 19 is 1
// + 2 + 16. The third argument counts keys, not segments: 4 keys made of 7 segments.
std::vector<uint8_t> rzai5Create()
{
    return fields::createDefinition(
        128, 1024, 4,
        {{1, 8, 1}, {1, 10, 0}, {85, 1, 19}, {21, 10, 3}, {1, 8, 19}, {85, 1, 19}, {21, 10, 3}});
}

// The same keys as kondt5() with 1-based positions: 5 keys made of 6 segments, since key 2 joins
// offsets 0-13 and 19.
std::vector<uint8_t> kondt5Create()
{
    return fields::createDefinition(
        64, 1024, 5, {{1, 6, 1}, {1, 17, 0}, {1, 14, 19}, {20, 1, 3}, {1, 14, 1}, {21, 10, 3}});
}

QString code7(const QString& code)
{
    // Seven blanks are added before the cut, so even an empty code comes out 7 bytes wide: "123"
    // becomes "123" and four blanks.
    return platform::text::cutCp932(code + QStringLiteral("       "), 7);
}

FoodRec clearFood()
{
    // The numbers are already zero from the struct's initializers. convOldFood relies on the texts
    // set here for the fields it does not read, such as flag1, flag5 and code3.
    FoodRec f;
    f.kind = QStringLiteral(" ");
    f.code = QString(7, u' ');
    f.shape = QStringLiteral("00");
    f.name1 = f.name2 = QString(30, u' ');
    f.yomi1 = f.yomi2 = QString(10, u' ');
    f.snm = QString(20, u' ');
    f.snmSub = QString(12, u' ');
    f.bnm = QString(20, u' ');
    f.update = QString(8, u' ');
    f.flag1 = f.flag6 = QStringLiteral("0");
    f.code2 = QString(2, u' ');
    f.code3 = QString(3, u' ');
    f.flag2 = f.disp = f.srch = f.flag5 = f.flag7 = f.flag8 = QStringLiteral(" ");
    return f;
}

FoodRec decodeFood5(std::span<const uint8_t> r)
{
    FoodRec f;
    auto text = [&](size_t o, size_t w, bool cut = true) { return fields::getText(r, o, w, cut); };
    f.kind = text(0, 1, false);
    f.code = code7(text(1, 7, false));
    f.shape = text(8, 2, false);
    f.name1 = text(10, 30);
    f.name2 = text(40, 30);
    f.yomi1 = text(70, 10);
    f.yomi2 = text(80, 10);
    f.snm = text(90, 20);
    f.snmSub = text(110, 12);
    // Each of the five units takes 6 bytes, a 2-byte code and a 4-byte float, so the last ends at
    // 151, just before haiki at 152.
    for (size_t i = 0; i < 5; ++i) {
        f.taniCd[i] = fields::getI16(r, 122 + 6 * i);
        f.gram[i] = fields::getF32(r, 124 + 6 * i);
    }
    f.haiki = fields::getI16(r, 152);
    for (size_t i = 0; i < 45; ++i) f.ints[i] = fields::getI16(r, 154 + 2 * i);
    for (size_t i = 0; i < 10; ++i) f.longs[i] = fields::getI32(r, 244 + 4 * i);
    for (size_t i = 0; i < 10; ++i) f.singles[i] = fields::getF32(r, 284 + 4 * i);
    f.bnm = text(324, 20);
    f.num1 = fields::getI16(r, 344);
    f.update = text(346, 8);
    f.flag1 = text(354, 1, false);
    f.flag2 = text(355, 1, false);
    f.disp = text(356, 1);
    f.srch = text(357, 1, false);
    f.code2 = text(358, 2, false);
    f.flag5 = text(360, 1, false);
    f.flag6 = text(361, 1, false);
    f.flag7 = text(362, 1, false);
    f.code3 = text(363, 3, false);
    f.num2 = fields::getI16(r, 366);
    f.num3 = fields::getI16(r, 368);
    f.flag8 = text(370, 1, false);
    return f;
}

// Bytes 371 to 379 are not written, nor is the date when writeDate is false. They keep what the
// buffer held, so callers start from a blank record.
void encodeFood5(const FoodRec& f, std::span<uint8_t> r, bool writeDate)
{
    auto put = [&](size_t o, size_t w, const QString& t) { fields::putText(r, o, w, t); };
    put(0, 1, f.kind);
    put(1, 7, f.code);
    put(8, 2, f.shape);
    put(10, 30, f.name1);
    put(40, 30, f.name2);
    put(70, 10, f.yomi1);
    put(80, 10, f.yomi2);
    put(90, 20, f.snm);
    put(110, 12, f.snmSub);
    for (size_t i = 0; i < 5; ++i) {
        fields::putI16(r, 122 + 6 * i, f.taniCd[i]);
        fields::putF32(r, 124 + 6 * i, f.gram[i]);
    }
    fields::putI16(r, 152, f.haiki);
    for (size_t i = 0; i < 45; ++i) fields::putI16(r, 154 + 2 * i, f.ints[i]);
    for (size_t i = 0; i < 10; ++i) fields::putI32(r, 244 + 4 * i, f.longs[i]);
    for (size_t i = 0; i < 10; ++i) fields::putF32(r, 284 + 4 * i, f.singles[i]);
    put(324, 20, f.bnm);
    fields::putI16(r, 344, f.num1);
    if (writeDate) put(346, 8, f.update);
    put(354, 1, f.flag1);
    put(355, 1, f.flag2);
    put(356, 1, f.disp);
    put(357, 1, f.srch);
    put(358, 2, f.code2);
    put(360, 1, f.flag5);
    put(361, 1, f.flag6);
    put(362, 1, f.flag7);
    put(363, 3, f.code3);
    fields::putI16(r, 366, f.num2);
    fields::putI16(r, 368, f.num3);
    put(370, 1, f.flag8);
}

FoodRec convOldFood(std::span<const uint8_t> r)
{
    FoodRec f = clearFood();
    auto text = [&](size_t o, size_t w) { return fields::getText(r, o, w, false); };
    f.kind = text(0, 1);
    f.code = text(1, 7);
    f.shape = text(8, 2);
    f.name1 = text(10, 30);
    f.name2 = text(40, 30);
    f.yomi1 = text(70, 10);
    f.yomi2 = text(80, 10);
    f.snm = text(90, 20);
    f.snmSub = text(110, 12);
    // Here a unit takes 4 bytes, and its weight is an integer in tenths: 125 becomes 12.5. The
    // shorter units are why haiki sits at 142 and the integers start at 144.
    for (size_t i = 0; i < 5; ++i) {
        f.taniCd[i] = fields::getI16(r, 122 + 4 * i);
        f.gram[i] = float(double(fields::getI16(r, 124 + 4 * i)) * 0.1);
    }
    f.haiki = fields::getI16(r, 142);
    for (size_t i = 0; i < 45; ++i) {
        const int16_t old = fields::getI16(r, 144 + 2 * i);
        // Values 14 and 15 leave the integers, staying 0 there, and move to the floats below.
        // Value 20 is rescaled by 0.025 with halves rounded to even: 1000 becomes 25, and 100
        // gives 2.5 and so 2.
        if (i == 14 || i == 15) continue;
        f.ints[i] = i == 20 ? int16_t(platform::vb::CInt(double(old) * 0.025)) : old;
    }
    for (size_t i = 0; i < 10; ++i) f.longs[i] = fields::getI32(r, 244 + 4 * i);
    for (size_t i = 0; i < 10; ++i) f.singles[i] = fields::getF32(r, 284 + 4 * i);
    // Must follow the loop above, which would otherwise overwrite both floats. The order is
    // crossed: value 15 goes to single 4 and value 14 to single 5, each divided by 1000, so 1500
    // becomes 1.5.
    f.singles[4] = float(fields::getI16(r, 144 + 2 * 15)) / 1000.0f;
    f.singles[5] = float(fields::getI16(r, 144 + 2 * 14)) / 1000.0f;
    f.bnm = text(324, 20);
    f.num1 = fields::getI16(r, 344);
    f.update = text(346, 8);
    f.disp = text(356, 1);
    f.srch = text(357, 1);
    if (f.srch.isEmpty()) f.srch = QStringLiteral("1");
    f.code2 = text(358, 2);
    return f;
}

}  // namespace recipebook::takeover::layouts
