#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The household goods of "K_日用品" in "Kondt.mdb": the names the shopping list offers for its
// table of other purchases. Goods added here are numbered from 1001 up to 32767.
namespace recipebook::shopping::GoodsStore {

struct Goods
{
    QString name;
    int16_t number = 0;
};

// An empty entry (number 0) and then every good by ascending number; nothing at all when the
// table is empty or cannot be read.
QList<Goods> FncReadGoods(common::clsDBIO& db);

enum class Result {
    Done,
    Nothing,   // nothing to change (no entry chosen, or the name is not stored)
    SameName,  // adding: the name is stored already
    Full,      // adding: the numbers are used up
    Failed,    // the statement failed; nothing changed
};

// Adds the name with the next number (the highest stored, at least 1000, plus 1).
Result FncAddGoods(common::clsDBIO& db, const QString& name, int16_t& number);
// Renames the good of the number (0: nothing).
Result FncRenameGoods(common::clsDBIO& db, int16_t number, const QString& name);
// Deletes the good of the number when a good of the name is stored.
Result FncDeleteGoods(common::clsDBIO& db, int16_t number, const QString& name);

}  // namespace recipebook::shopping::GoodsStore
