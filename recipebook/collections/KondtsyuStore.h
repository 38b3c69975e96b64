#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "recipebook/nutrition/bas000.h"

namespace common {
class clsDBIO;
}

// The menu collections in "Kondt.mdb": a header row in K_おすすめ献立, the item rows in
// K_献立材料 with group 2 and at most one photo row in K_献立画像, all keyed by the kind code
// (KoBunruiCd1) and the collection's running number within the kind (KoDate). Lists, loads,
// saves and deletes; no widgets and no message boxes: a failure says which table failed.
namespace recipebook::collections {

using KondtRow = nutrition::bas000::KondtRow;
using KondtRows = std::vector<KondtRow>;  // element 0 never holds an item

struct KondtsyuListEntry
{
    QString text;  // title + meal suffix
    int16_t kindCode = 0;
    int32_t number = 0;
};

struct KondtsyuLoaded
{
    QString title;
    uint8_t meal = 1;
    QString photo;
    KondtRows rows{KondtRow{}};
};

struct KondtsyuResult
{
    bool ok = true;
    QString table;          // the table whose statement failed
    uint8_t operation = 0;  // 0 insert, 3 delete, 9 the number query
    int32_t number = 0;     // the collection's number after a successful save
};

class KondtsyuStore
{
public:
    explicit KondtsyuStore(common::clsDBIO* kondt) : m_db(kondt) {}

    // " (朝食)" … " (弁当)"; " ()" for any other meal.
    static QString FncTokiSuffix(uint8_t meal);

    // The collections of a kind in number order; empty on a failure or without a connection.
    std::vector<KondtsyuListEntry> list(int16_t kindCode) const;
    // Header, photo and item rows; rows are numbered 1, 2, … in their stored order.
    KondtsyuLoaded load(int32_t number, int16_t kindCode) const;
    // Mode 1 a new number (one above the highest the kind uses in headers or items), mode 2
    // over currentNumber. One transaction: the three tables are as before on any failure.
    KondtsyuResult save(uint8_t mode, int16_t kindCode, int32_t currentNumber, uint8_t meal,
                        const QString& title, const QString& photo, const KondtRows& rows);
    KondtsyuResult remove(int16_t kindCode, int32_t number);

private:
    bool deleteAll(int16_t kindCode, int32_t number, KondtsyuResult& result);
    common::clsDBIO* m_db;
};

}  // namespace recipebook::collections
