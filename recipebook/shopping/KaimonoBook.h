#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The shopping list of a period, built from the family's menu table: every food row as it is
// planned, every recipe row expanded into its ingredients scaled by the servings planned. The
// date order keeps one row per menu row or ingredient; the food-kind order sums the rows of one
// food (kind, code, shape) in one unit. Nothing is stored: ticks, purchase amounts and memos
// live in the rows until the next build.
namespace recipebook::shopping {

// One row of the date order. The food-kind order uses KaFlg, KaKonyuryo and KaMemo only.
struct KaimonoType
{
    int16_t KaFlg = -1;  // -1 to buy ("◎"), 0 not
    int32_t KaDate = 0;
    QString KaKubun;  // meal, kept, never shown
    uint8_t KaZaiType = 0;
    uint8_t KaZaiKubun = 0;  // the food's own kind, for ingredients too
    QString KaZaiCd;
    int16_t KaZaiCdSub = 0;
    float KaBunryou = 0;
    uint8_t KaDispType = 0;
    int16_t KaTaniCd = 0;
    QString KaZaiNm;
    QString KaRyNm;
    QString KaKonyuryo;
    QString KaMemo;
};

// One food in one unit with its summed quantity.
struct KaimonoSumRow
{
    uint8_t kind = 0;
    QString code;
    int16_t sub = 0;
    int16_t tani = 0;
    float sum = 0;
    QString name;
};

class KaimonoBook
{
public:
    // Reads the family's menu rows of the period (both days included) and replaces both lists.
    // A connection that is not open gives no rows of its kind (without the menus, no list).
    void SubMakeKaimonoList(common::clsDBIO* shoku, common::clsDBIO* ryori, common::clsDBIO* kondt,
                            int32_t startDate, int32_t endDate);
    void clear();

    // The date order; empty when the period has no rows.
    std::vector<KaimonoType>& list() { return m_list; }
    const std::vector<KaimonoType>& list() const { return m_list; }
    // The food-kind order: one sum row and one element for ticks and texts per food and unit.
    const std::vector<KaimonoSumRow>& sumRows() const { return m_work; }
    std::vector<KaimonoType>& sums() { return m_sums; }
    const std::vector<KaimonoType>& sums() const { return m_sums; }

    // The texts of the grid rows. Date order: "買う", "日付", "料理", "買うもの", "必要量",
    // "購入量", "ＭＥＭＯ"; the quantity formatter may move a row's quantity to a larger or
    // smaller unit, which the row keeps. Food-kind order: "買う", "買うもの", "必要量",
    // "購入量", "ＭＥＭＯ".
    std::vector<QStringList> dateOrderRows();
    std::vector<QStringList> kindOrderRows() const;

    // Adds one row as the build does (tests and the benchmark feed rows directly too).
    void addRow(const KaimonoType& row);
    // Sorts the sum rows and gives every one a fresh element.
    void finish();

private:
    std::vector<KaimonoType> m_list;
    std::vector<KaimonoSumRow> m_work;
    std::vector<KaimonoType> m_sums;
};

// "◎" and the text of a quantity as the list shows it (quantity, then the unit name).
QString FncCheckMark(int16_t flag);
QString FncQuantityText(float& quantity, int16_t& taniCd, uint8_t dispType);

}  // namespace recipebook::shopping
