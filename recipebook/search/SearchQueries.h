#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The statements behind the food and recipe search windows, without widgets: the conditions
// built from a clicked button, the lists of foods and recipes they find with their keys, the
// ingredient slots and the search by ingredients. The window shows what is found here and
// forwards the user's choices; the statements only read.
//
// Readings are matched by their initial sound through the engine's kana collation, so a
// reading written in katakana is found under its kana as one in hiragana is.
namespace recipebook {

struct KekkaShokuRec
{
    uint8_t ShKubun = 0;
    QString ShCd;
    int16_t ShKeijyoCd = 0;
    bool operator==(const KekkaShokuRec&) const = default;
};

struct KekkaRyoriRec
{
    uint8_t RyKubun = 0;
    int32_t RyCd = 0;
    int16_t RyCdSub = 0;
    bool operator==(const KekkaRyoriRec&) const = default;
};

struct ZaikenJokenRec
{
    uint8_t InUse = 0;
    uint8_t ZaiKubun = 0;
    QString ZaiCd;
    int16_t ZaiKeijyoCd = 0;
    uint8_t FromKubun = 0;
    QString FromCd;  // empty: no range
    int16_t FromKeijyoCd = 0;
    uint8_t ToKubun = 0;
    QString ToCd;
    int16_t ToKeijyoCd = 0;
};

// One row of a food list: the text shown, its colour (invalid: the list's own colour) and the
// food it stands for.
struct FoodRow
{
    QString text;
    QColor color;
    KekkaShokuRec key;
};

struct RecipeLine
{
    QString name;
    KekkaRyoriRec key;
};

// The method options and their buttons as the code table gives them.
struct SearchButtonData
{
    QStringList shOptions;          // food options, at most two
    QStringList shButtons;          // per food option, its captions joined by ","
    QList<int16_t> shCounts;        // per food option, the number of captions
    QStringList ryOptions;          // recipe options before "材料から"
    QStringList ryButtons;          // per recipe option
    QList<int16_t> ryCounts;        // per recipe option
    bool hasZairyouOption = false;  // "材料から" follows the recipe options
    QString zaiKubunList;           // ingredient kinds and "指定なし"
    int16_t zaiKubunCount = 0;
    QList<QPair<QString, int32_t>> collections;  // name and number, without "全料理集から"
};

// Initial-sound captions of the 50-sound grid: 70 of them, five to a row, the fifth of the
// や row two blanks.
QString FncGojuonList();

// A reading column's condition for the readings that begin with the kana key.
QString FncYomiJoken(const QString& column, const QString& kana);

// Collection number of the entry "全料理集から".
constexpr int32_t kAllCollections = 99;

class SearchQueries
{
public:
    // Connections the window holds (any may be null when the window did not open it).
    SearchQueries(common::clsDBIO* set, common::clsDBIO* shoku, common::clsDBIO* ryori);

    // Settings of the window.
    uint8_t DSPMODE1 = 0;
    uint8_t DSPMODE2 = 0;
    int16_t DispChk = 0;
    // The first food method option is the chosen one: food lists are ordered by code.
    bool orderByCode = false;
    // The compact food search's own rules: hidden foods always left out, group 90 as every
    // code above 79, readings ordered without further keys, foods of collections 2 and 3 in
    // blue and magenta, both passes whatever DSPMODE2 says.
    bool compact = false;

    SearchButtonData FncLoadButtonData(int16_t kenOpt) const;

    // Foods. Each list operation appends rows and sets countText.
    void SubMakeShokuJoken(int16_t pass, const QString& method, const QString& key,
                           QString& condition) const;
    void SubMakeShokuKeyJoken(int16_t pass, const QString& method, const QString& key,
                              QString& condition) const;
    void SubDispShokuList(int16_t pass, const QString& condition, int16_t& count);
    void SubDispShokuKeyList(int16_t pass, const QString& condition, int16_t& count);
    void SubDispShokuUse(int16_t pass, int16_t& count);
    // The two-pass list of an initial sound or a food group, from an empty list.
    void FncShokuSearch(const QString& method, const QString& key);
    // The keyword list, from an empty list.
    void FncShokuKeySearch(const QString& method, const QString& key);
    // The frequently used foods, from an empty list.
    void FncShokuUse();

    // Recipes. Conditions are empty when the button has no row in the code table.
    void SubMakeRyoriJoken(const QString& method, const QString& key, QString& condition) const;
    void SubMakeRyoriKeyJoken(const QString& method, const QString& key, QString& condition) const;
    // Each empties the recipe side first, then searches the collections in order.
    void SubDispRyoriList(const QString& condition1, const QString& condition2,
                          const QList<int32_t>& collections);
    void SubDispRyoriKeyList(const QString& condition, const QList<int32_t>& collections);
    void SubDispRyoriTime(uint8_t timeCd, const QList<int32_t>& collections);
    // The budget as typed (digits only); empty counts as 0.
    void SubDispRyoriYosan(const QString& budget, const QList<int32_t>& collections);

    // The search by ingredients over the filled slots: the number listed (also ProKekkaNum).
    // An AND search lists each card once, however many of its rows match.
    int16_t FncZaiKensaku(bool andSearch, const QList<int32_t>& collections);
    // Adds a food to the next free slot; false (nothing added) when three are filled.
    bool FncAddZairyou(uint8_t kubun, const QString& cd, int16_t keijyo);
    void SubSetZairyouRange(int slot, uint8_t fromKubun, const QString& fromCd, int16_t fromKeijyo,
                            uint8_t toKubun, const QString& toCd, int16_t toKeijyo);
    void SubRemoveZairyou(int index);  // index 0-based; later slots move up
    int zairyouCount() const;

    // Emptying: 1 the foods, 0 the recipes with the ingredients, 2 both; the count text always.
    void SubListClearLocal(uint8_t kind);

    std::vector<FoodRow> Shoku;
    std::vector<RecipeLine> Ryori;
    std::array<ZaikenJokenRec, 3> ZaikenJoken{};  // slots 1 to 3
    int16_t ProKekkaNum = 0;
    QString countText;

private:
    int32_t dispNo(uint8_t kubun, const QString& title, const QString& name, bool* found) const;
    void addFoodRows(const QString& select, const QString& from, const QString& where, int16_t pass,
                     int16_t& count, bool useList = false);
    void addRecipeLines(const QString& select, const QString& from, const QString& where,
                        int16_t& count);
    bool listed(const KekkaRyoriRec& key, int upTo) const;
    void addCard(const QString& where, const KekkaRyoriRec& key, int16_t& count);

    common::clsDBIO* m_set;
    common::clsDBIO* m_shoku;
    common::clsDBIO* m_ryori;
};

}  // namespace recipebook
