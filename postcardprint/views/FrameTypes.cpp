/*
 * Maps a layout item to a numeric frame type and that number to a Japanese display name.
 * GetFrameType looks up the item's class name, and its result can be passed straight to
 * GetFrameTypeName. The link between the two tables is the number alone, so a new item class needs
 * an entry in the first table, and its code needs one in the second to have a name.
 */
#include "postcardprint/views/FrameTypes.h"

#include <QByteArray>
#include <QHash>

#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

// The class name has to match an entry exactly; a derived class reporting its own name is not
// found through its base. An unknown class gives 0, which has no display name.
int GetFrameType(const CDocItem& item)
{
    static const QHash<QByteArray, int> codes = {
        {"CPostOleObject", 1},       {"CPostTextObject", 2},   {"CPostBitmapObject", 3},
        {"CPostMetafileObject", 4},  {"CZipCode7Object", 5},   {"CZipCode52Object", 6},
        {"CAddressObject", 7},       {"CNameObject", 8},       {"CRenmeiObject", 9},
        {"CCompanyObject", 10},      {"CGroupObject", 11},     {"CTitleObject", 12},
        {"CTelObject", 13},          {"CFaxObject", 14},       {"CFuriObject", 15},
        {"CBikoObject", 16},         {"CKeitaiObject", 17},    {"CEmailObject", 18},
        {"CURLObject", 19},          {"CChuObject", 20},       {"CKunibanObject", 21},
        {"CNameRenmeiObject", 22},   {"CMyNameObject", 23},    {"CMyRenmeiObject", 24},
        {"CMyCompanyObject", 25},    {"CMySectionObject", 26}, {"CMyTitleObject", 27},
        {"CMyZipCode7Object", 28},   {"CMyAddressObject", 29}, {"CMyTelFaxObject", 31},
        {"CMyKeitaiObject", 33},     {"CMyEmailObject", 34},   {"CMyURLObject", 35},
        {"CMyNameRenmeiObject", 36}, {"CPostTiffObject", 37},  {"CPostJpegObject", 38},
        {"CPostPngObject", 39},      {"CZipCodeObject", 42},   {"CMyZipCodeObject", 43},
    };
    const int code = codes.value(QByteArray(item.className()), 0);
    // Telephone and fax frames share one class, so the table alone cannot tell them apart. The
    // object is asked instead: a CMyTelFaxObject gives 32 when isFax is true and stays 31
    // otherwise.
    if (code == 31) {
        auto* telFax = dynamic_cast<const CMyTelFaxObject*>(&item);
        if (telFax && telFax->isFax()) return 32;
    }
    return code;
}

// Several codes share a name on purpose of display: 3, 4 and 37 to 41 all give イラスト枠, and 8 and 22
// both give 宛名氏名枠. A name therefore cannot be turned back into a code. Codes 40 and 41 have names
// here although GetFrameType does not return them.
QString GetFrameTypeName(int code)
{
    static const QHash<int, const char*> names = {
        {1, "OLEオブジェクト枠"},
        {2, "文章枠"},
        {3, "イラスト枠"},
        {4, "イラスト枠"},
        {37, "イラスト枠"},
        {38, "イラスト枠"},
        {39, "イラスト枠"},
        {40, "イラスト枠"},
        {41, "イラスト枠"},
        {5, "宛名郵便番号7桁枠"},
        {6, "宛名郵便番号5桁枠"},
        {42, "宛名郵便番号5桁枠"},
        {7, "宛名住所枠"},
        {8, "宛名氏名枠"},
        {22, "宛名氏名枠"},
        {9, "宛名連名枠"},
        {10, "宛名会社名枠"},
        {11, "宛名部署名枠"},
        {12, "宛名役職枠"},
        {13, "宛名電話番号枠"},
        {14, "宛名FAX番号枠"},
        {15, "宛名読み枠"},
        {16, "宛名備考枠"},
        {17, "宛名携帯電話番号枠"},
        {18, "宛名E-mail枠"},
        {19, "宛名HP URL枠"},
        {20, "宛名注釈枠"},
        {21, "宛名国番号枠"},
        {23, "差出人氏名枠"},
        {36, "差出人氏名枠"},
        {24, "差出人連名枠"},
        {25, "差出人会社名枠"},
        {26, "差出人部署名枠"},
        {27, "差出人役職名枠"},
        {28, "差出人郵便番号7桁枠"},
        {29, "差出人住所枠"},
        {31, "差出人電話番号枠"},
        {32, "差出人FAX枠"},
        {33, "差出人携帯電話番号枠"},
        {34, "差出人E-mail枠"},
        {35, "差出人HP URL枠"},
        {43, "差出人郵便番号5桁枠"},
    };
    const char* name = names.value(code, nullptr);
    // A code without an entry, such as 0 or 30, gives a null QString, so callers can test the
    // result with isEmpty.
    return name ? QString::fromUtf8(name) : QString();
}

}  // namespace postcardprint
