#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The recipe cards of "Ryori.mdb" without widgets: reading one card, adding, overwriting and
// deleting it (each one transaction), the checks that read the tables (same name, child
// cards, use in menus, the next code) and the order of paging by reading. Nothing here shows
// a message: a failure names the table and the kind of statement, and the caller shows it.
namespace recipebook::cards {

// One ingredient row of a card; entry n of a row list belongs to grid row n, entry 0 to none.
struct RyZaiRec
{
    uint8_t RyZaiKubun = 0;
    QString RyZaiCd;  // empty: the row holds no food
    int16_t RyZaiKeijyoCd = 0;
    float RyBunryo = 0;
    int16_t RyDispType = 0;
    int16_t RyZaiTaniCd = 0;
    int16_t RyKeisu = 100;
    int16_t RyKanetuFlg = 0;
    QString RyComment1;
    QString RyComment2;
    int16_t Ryzaikey = 0;

    bool holdsFood() const { return !RyZaiCd.isEmpty(); }
};
using ZaiRowList = std::vector<RyZaiRec>;

// One card as it is stored: the header, the search keys of its recipe, its picture, texts
// and ingredient rows.
struct RyCardData
{
    bool found = false;  // the card's R_料理マスタ row exists
    QString RyNm;
    QString RyYomi;  // as stored
    QString RyNmSub;
    int16_t RyNum = 1;
    uint8_t RySpFlg = 0;
    uint8_t RyTyoriKubun = 1;
    uint8_t RyZaiKubun = 0;
    uint8_t RyKisetuKubun = 0;
    uint8_t RyDispFlg = 0;
    int32_t RyPrice = 0;
    uint8_t RyTime = 0;
    // Group 0 is key type 4, group 1 type 5; a group is written only when in use and with a
    // key set.
    std::array<std::array<uint8_t, 8>, 2> keys{};
    std::array<bool, 2> keyGroupInUse{true, true};
    QString photo;      // RyPhoto of the card's own row
    QString infoPhoto;  // RyPhoto of the author-introduction row (collection 6)
    QString houhou;
    QString memo;
    QString info;  // first piece of the author-introduction text (collection 6)
    ZaiRowList rows{RyZaiRec{}};
};

// Which statement failed: the table and the kind (0 INSERT, 1 UPDATE, 3 DELETE, as the error
// box numbers them). codesFull is set instead when the collection has no code left.
struct StoreFailure
{
    QString table;
    uint8_t operation = 0;
    bool codesFull = false;
};

class RyoriCardStore
{
public:
    // The connection must stay open as long as the store is used; the store never closes it.
    explicit RyoriCardStore(common::clsDBIO& ryori);

    // Reads the card (kubun, cd, sub). Queries that fail or find nothing leave their part as
    // a cleared card has it; the author-introduction rows are read for collection 6 only.
    RyCardData FncLoad(uint8_t kubun, int32_t cd, int16_t sub) const;

    // The stored pieces of a long text: the longest leading parts of at most 255 CP932 bytes
    // that split no double-byte character, while what is left is not blank. Counts in int, so
    // texts of any length are cut whole.
    static QStringList FncSplitPieces(const QString& text);
    // Every entry (0 included) without a unit gets 30 when it has a quantity, else 10, and
    // display type 0.
    static void SubSetDefTani(ZaiRowList& rows);
    // What a collection above 100 stores as the picture: a bare name becomes the full path in
    // the program's picture folder (picFolder ends with "/").
    static QString FncPhotoValue(uint8_t kubun, const QString& photo, const QString& picFolder);

    // The largest code of the collection + 1; 1 for an empty collection or a failed query;
    // 0 when the largest code is already 2147483647.
    int32_t FncNewRyCd(uint8_t kubun) const;
    // Cards of the collection with exactly this (trimmed) name; with excludeCard the card
    // (cd, sub) is not counted. -1 when the count failed.
    int32_t FncCountSameName(uint8_t kubun, const QString& name, bool excludeCard, int32_t cd,
                             int16_t sub) const;
    // Child cards of the recipe; a failed query counts as none.
    int32_t FncChildCount(uint8_t kubun, int32_t cd) const;
    // Menu rows that name the card; -1 when the count failed.
    static int32_t FncKondtUseCount(common::clsDBIO& kondt, uint8_t kubun, int32_t cd, int16_t sub);

    // Adds the card as a new recipe of the collection under the next code; newCd gets it.
    // Either every row is written or, after a failure (named in failure), none is and newCd
    // is 0. data.rows get their default units.
    bool FncInsert(uint8_t kubun, RyCardData& data, int32_t today, int32_t& newCd,
                   StoreFailure& failure);
    // Overwrites the card (kubun, cd, sub): the shared header on every card of the recipe,
    // the card's own columns, keys (parent card only), picture, rows and texts. A child card
    // keeps data.RyNmSub and writes Ryzaikey 0. All or nothing.
    bool FncUpdate(uint8_t kubun, int32_t cd, int16_t sub, RyCardData& data, int32_t today,
                   StoreFailure& failure);
    // Deletes the card's rows from the six card tables. All or nothing.
    bool FncDelete(uint8_t kubun, int32_t cd, int16_t sub, StoreFailure& failure);

    // The next (mode 9) or previous (mode 8) parent code in reading order from the key
    // (reading y, code c), wrapping at either end; 0 when the collection has none.
    int32_t FncPageCd(int16_t mode, uint8_t kubun, const QString& yomi, int32_t cd) const;

    // The stock lists of symbols (kind 0) and comments (kind 1): the blank entry "　" (code
    // -1) first, then the entries in text order. False when the query failed.
    bool FncLoadComments(uint8_t kind, QList<QString>& texts, QList<int32_t>& codes) const;
    // One edit of a list, in one transaction: 2 add, 3 overwrite the entry of the code, 4
    // delete the entries of the text. Duplicate texts and the blank entry are refused.
    enum class CommentResult { Done, Duplicate, BlankEntry, Failed };
    CommentResult FncCommentCmd(uint8_t kind, int16_t command, const QString& text, int32_t code,
                                StoreFailure& failure);

private:
    bool writeCard(uint8_t kubun, int32_t cd, int16_t sub, const RyCardData& data, bool withKeys,
                   StoreFailure& failure);
    common::clsDBIO& m_db;
};

}  // namespace recipebook::cards
