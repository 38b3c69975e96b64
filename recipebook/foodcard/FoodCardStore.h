#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace common {
class clsDBIO;
}

// One food of "Shoku.mdb" without widgets: reading it from its seven tables, saving it as new or
// over the stored food, deleting it and asking whether a recipe or a menu uses it. Nothing here
// shows a message: a failure names the table and the kind of statement, and the card shows it.
namespace recipebook::foodcard {

// The card's code: group "00", number "000" and a sub-code padded with blanks to two Shift-JIS
// bytes (7 bytes in all). The food tables keep the code without its trailing blanks (a food
// without sub-code is the bare five-digit number), so the stored form is the card's code with
// the blanks cut off, and both forms name the same food.
QString FncMakeCode(const QString& group, const QString& number, const QString& sub);
QString FncStoredCode(const QString& cardCode);

struct FoodKey
{
    uint8_t kubun = 0;
    QString cd;  // the card's 7-byte form or the stored form
    int16_t keijyo = 0;
};

// Value index 1 is the waste rate, 1 + k nutrient k; the five stored rows hold 1-10, 11-20, ...
inline constexpr int kValueCount = 50;

struct KanzanRow
{
    int16_t taniCd = 0;
    float gram = 0;
};

struct BunruiRow
{
    uint8_t cd1 = 0, cd2 = 0;
    float rate = 0, kanzanRate = 0;
};

struct FoodData
{
    QString nm1, nm2, yomi1, yomi2, snm, snmSub, bnm;
    int16_t year = 2000;
    int32_t update = 0;
    uint8_t dispFlg = 0, useFlg = 0;
    uint8_t srchFlg = 1;  // 1: the first name box holds ShNm1, 2: the second
    std::array<float, kValueCount + 1> values{};  // element 0 unused
    bool hasValueRows = false;  // the food has stored values at all (else nothing is shown)
    // Which value indices the card shows; an overwrite leaves the others as stored.
    std::array<bool, kValueCount + 1> shown{};
    std::vector<KanzanRow> kanzan;
    std::vector<BunruiRow> bunrui;
    std::array<uint8_t, 10> keyFlg{};
    bool hasKeyRow = false;
    std::array<float, 3> ratios{};  // animal protein, animal fat, green-yellow vegetables
};

struct FoodFailure
{
    QString table;
    uint8_t operation = 0;      // 0 INSERT, 1 UPDATE, 3 DELETE
    bool duplicate = false;     // a row of the key exists already (save as new)
    bool masterDup = false;     // the master row itself exists (save as new)
    bool commitFailed = false;  // every statement ran but the commit was refused (rolled back)
};

// One entry of the collection list ("食品集" of "項目設定"): the family may change a collection
// whose memo is not "NO".
struct Collection
{
    QString name;
    int kubun = 0;
    bool editable = false;
};
// The collections of "Set.mdb" in the folder, in their order.
std::vector<Collection> FncCollections(const QString& folder);
// The food groups ("食品群" of "項目設定") in their order: number and name.
std::vector<std::pair<int, QString>> FncGroups(const QString& folder);
// The name of food group g ("食品群" of "項目設定"); empty when there is none.
QString FncGroupName(const QString& folder, int group);

class FoodCardStore
{
public:
    static const std::array<QString, 7>& tables();

    explicit FoodCardStore(common::clsDBIO& shoku);

    // The food, or nothing when its master row is missing; readFailed is set when a query
    // failed, so that the caller does not offer to overwrite a partly read food.
    std::optional<FoodData> FncLoad(const FoodKey& key, bool* readFailed = nullptr) const;
    bool FncMasterExists(const FoodKey& key, QString* storedNm1 = nullptr) const;
    // True when the collection holds the same code with a lower shape number: the food is a
    // further shape of that code, whose names belong to the code's first shape.
    bool FncIsFurtherShape(const FoodKey& key) const;

    // Mode 0 save as new, 1 overwrite; one transaction over the seven tables. writeMaster: a
    // missing master row is written (the family's own collection or a shape).
    bool FncSave(int mode, const FoodKey& key, const FoodData& d, bool writeMaster,
                 FoodFailure* failure);
    // The seven tables in order, one transaction; failAt (tests) makes the delete of that table
    // fail as a broken statement would.
    bool FncDelete(const FoodKey& key, FoodFailure* failure, const QString& failAt = {});

    // "料理", "献立", "料理と献立" or empty. False (and refuse) when a database cannot be read.
    static bool FncUseCheck(const QString& folder, const FoodKey& key, QString* usage);

    // The highest number of the group in the collection + 1 (999 stays 999), as
    // "自動ナンバー" proposes it; 1 for an empty group.
    int FncNextNumber(uint8_t kubun, int group) const;
    // The next (dir 1) or previous food of the collection in code order, plain foods and shapes
    // alike; nothing at the end.
    std::optional<FoodKey> FncNeighbour(const FoodKey& from, int dir) const;

    // Shapes and standards of "S_形状": the family's own are numbered from 1001. Add answers the
    // new code, 0 when the name exists, -1 when the insert failed, -2 when the codes are used up
    // (the highest is 32767). Delete answers false when a food uses the shape (nothing deleted).
    int16_t FncAddShape(const QString& name);
    bool FncRenameShape(int16_t code, const QString& name);
    bool FncDeleteShape(int16_t code, bool* inUse);

private:
    common::clsDBIO& m_db;
};

}  // namespace recipebook::foodcard
