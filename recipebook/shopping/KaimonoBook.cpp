/*
 * Turns the planned menu rows of a period into two views of what to buy. SubMakeKaimonoList walks
 * the menu rows; a food row goes straight to addRow, a recipe row goes through addRecipe, which
 * calls addRow for its ingredients. addRow fills the row list and the running sums side by side,
 * and finish then sorts the sums and creates the tick and text elements that belong to them by
 * index. finish therefore has to run after the last addRow and before kindOrderRows. The two row
 * functions turn the stored values into grid texts.
 */
#include "recipebook/shopping/KaimonoBook.h"

#include <QVariant>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/bas001.h"
#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::shopping {

namespace {

constexpr const char* kMenuTable = "K_献立材料";

int valueInt(common::clsDBIO& db, int16_t h, const char* field)
{
    return db.GetData(h, QString::fromUtf8(field), 0).toInt();
}

float valueFloat(common::clsDBIO& db, int16_t h, const char* field)
{
    return db.GetData(h, QString::fromUtf8(field), 0).toFloat();
}

QString valueText(common::clsDBIO& db, int16_t h, const char* field)
{
    return db.GetData(h, QString::fromUtf8(field), QString()).toString();
}

QString itemName(common::clsDBIO* shoku, uint8_t kind, const QString& code, int16_t sub)
{
    // Without the food database every food reads as missing, as the lookup says it.
    if (!shoku) return QStringLiteral("該当食品がありません");
    return bas001::FncGetItemName(*shoku, 1, kind, 0, code, sub);
}

// The ingredients of one recipe row, scaled from the recipe's servings to the planned ones.
void addRecipe(KaimonoBook& book, common::clsDBIO* shoku, common::clsDBIO& ryori,
               const KaimonoType& menu, uint8_t recipeKind, int32_t recipeCode, float planned)
{
    // The same condition serves both queries: first the recipe's head for its name and servings,
    // then its ingredients.
    const QString where = QStringLiteral("WHERE RyKubun= %1 AND RyCd = %2 AND RyCdSub = 0")
                              .arg(recipeKind)
                              .arg(recipeCode);
    int16_t h = ryori.RcOpen(QStringLiteral("SELECT RyNm,RyNum "),
                             QStringLiteral("FROM R_料理マスタ"), where);
    if (h <= 0) return;
    const QString dish = valueText(ryori, h, "RyNm");
    const int16_t servings = int16_t(valueInt(ryori, h, "RyNum"));
    // Closed before h is reused for the ingredients; the first handle would otherwise be lost
    // while open.
    ryori.RcClose(h);
    h = ryori.RcOpen(QStringLiteral("SELECT * "), QStringLiteral("FROM R_料理材料"),
                     where + QStringLiteral(" ORDER BY RyZaiNo ASC"));
    if (h <= 0) return;
    do {
        // The copy brings along the date, meal and type of the menu row; the food fields are
        // filled in below.
        KaimonoType row = menu;
        row.KaZaiKubun = uint8_t(valueInt(ryori, h, "RyZaiKubun"));
        row.KaZaiCd = valueText(ryori, h, "RyZaiCd");
        row.KaZaiCdSub = int16_t(valueInt(ryori, h, "RyZaiKeijyoCd"));
        const float amount = valueFloat(ryori, h, "RyBunryo");
        // With 6 servings planned, a recipe for 4 and an amount of 200, the row gets 6 / 4 * 200 =
        // 300. A recipe with 0 servings would divide by zero, so its ingredients are listed with
        // the amount 0.
        row.KaBunryou = servings == 0 ? 0.0f : float(planned / float(servings)) * amount;
        row.KaTaniCd = int16_t(valueInt(ryori, h, "RyZaiTaniCd"));
        row.KaDispType = uint8_t(valueInt(ryori, h, "RyDispType"));
        row.KaZaiNm = itemName(shoku, row.KaZaiKubun, row.KaZaiCd, row.KaZaiCdSub);
        row.KaRyNm = dish;
        book.addRow(row);
    } while (ryori.RCNext(h));
    ryori.RcClose(h);
}

}  // namespace

// Only -1 counts as ticked; any other value gives an empty text.
QString FncCheckMark(int16_t flag) { return flag == -1 ? QStringLiteral("◎") : QString(); }

QString FncQuantityText(float& quantity, int16_t& taniCd, uint8_t dispType)
{
    QString text, unit;
    nutrition::basSeibun::SubFormatQuantity(quantity, taniCd, dispType, text, unit);
    return text + unit;
}

void KaimonoBook::clear()
{
    m_list.clear();
    m_work.clear();
    m_sums.clear();
}

void KaimonoBook::SubMakeKaimonoList(common::clsDBIO* shoku, common::clsDBIO* ryori,
                                     common::clsDBIO* kondt, int32_t startDate, int32_t endDate)
{
    clear();
    if (!kondt || !kondt->isOpen()) {
        // Even without menus the build ends in finish, so both lists are left empty and matching.
        finish();
        return;
    }
    // The order matters for the grid: dateOrderRows compares a row only with the one before it, so
    // rows of one day and one dish have to be neighbours.
    const int16_t h = kondt->RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM ") + QString::fromUtf8(kMenuTable),
        QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = 0 AND KoDate BETWEEN %1 AND %2 "
                       "ORDER BY KoDate ASC , KoKubun ASC, KoSeqNo ASC")
            .arg(startDate)
            .arg(endDate));
    if (h > 0) {
        do {
            KaimonoType row;
            row.KaDate = valueInt(*kondt, h, "KoDate");
            row.KaKubun = QString::number(valueInt(*kondt, h, "KoKubun"));
            row.KaZaiType = uint8_t(valueInt(*kondt, h, "KoZaiType"));
            const uint8_t kind = uint8_t(valueInt(*kondt, h, "KoZaiKubun"));
            if (row.KaZaiType == 1) {
                row.KaZaiKubun = kind;
                row.KaZaiCd = valueText(*kondt, h, "KoZaiShCd");
                row.KaZaiCdSub = int16_t(valueInt(*kondt, h, "KoZaiCdSub"));
                row.KaBunryou = valueFloat(*kondt, h, "KoBunryou");
                row.KaTaniCd = int16_t(valueInt(*kondt, h, "KoZaiTaniCd"));
                row.KaDispType = uint8_t(valueInt(*kondt, h, "KoDispType"));
                row.KaZaiNm = itemName(shoku, kind, row.KaZaiCd, row.KaZaiCdSub);
                // A food planned on its own acts as its own dish, so it gets a heading in the date
                // order as a recipe does.
                row.KaRyNm = row.KaZaiNm;
                addRow(row);
            } else if (row.KaZaiType == 2 && ryori && ryori->isOpen()) {
                // For a recipe row KoBunryou holds the planned servings, not a food quantity.
                // Without an open recipe database the row is left out.
                addRecipe(*this, shoku, *ryori, row, kind, valueInt(*kondt, h, "KoZaiRyCd"),
                          valueFloat(*kondt, h, "KoBunryou"));
            }
        } while (kondt->RCNext(h));
        kondt->RcClose(h);
    }
    finish();
}

// Appends the row to the date order and adds its quantity to the sum row with the same code,
// shape, kind and unit, or starts a new one. Units are not converted: 150 and 80 in one unit
// become 230, while the same food in another unit keeps a sum row of its own. The name comes from
// the first row seen.
void KaimonoBook::addRow(const KaimonoType& row)
{
    m_list.push_back(row);
    // Equal foods are one food of one kind: the kind is compared for ingredients too.
    for (KaimonoSumRow& w : m_work) {
        if (w.code != row.KaZaiCd || w.sub != row.KaZaiCdSub || w.kind != row.KaZaiKubun) continue;
        if (w.tani != row.KaTaniCd) continue;
        w.sum = w.sum + row.KaBunryou;
        return;
    }
    m_work.push_back(
        {row.KaZaiKubun, row.KaZaiCd, row.KaZaiCdSub, row.KaTaniCd, row.KaBunryou, row.KaZaiNm});
}

void KaimonoBook::finish()
{
    // Codes are compared by their numeric value, so "9" comes before "10", which a text comparison
    // would reverse. Kind is not compared: rows equal in code, shape and unit keep the order in
    // which they were added, thanks to the stable sort.
    std::stable_sort(m_work.begin(), m_work.end(),
                     [](const KaimonoSumRow& a, const KaimonoSumRow& b) {
                         const double ca = platform::vb::Val(a.code);
                         const double cb = platform::vb::Val(b.code);
                         if (ca != cb) return ca < cb;
                         if (a.sub != b.sub) return a.sub < b.sub;
                         return a.tani < b.tani;
                     });
    // Replaces all elements, so ticks, purchase amounts and memos entered in the food-kind order
    // are lost here and each sum row starts as ticked. Sorting m_work afterwards would attach the
    // elements to the wrong foods.
    m_sums.assign(m_work.size(), KaimonoType{});
}

std::vector<QStringList> KaimonoBook::dateOrderRows()
{
    std::vector<QStringList> rows;
    rows.reserve(m_list.size());
    // No real yyyymmdd date is -1, so the first row shows its date.
    int32_t lastDate = -1;
    QString lastDish;
    for (KaimonoType& e : m_list) {
        QString date, dish;
        // The date and the dish are filled only where they differ from the row before; three
        // ingredients of one dish give one filled cell and two empty ones.
        if (e.KaDate != lastDate) {
            date = common::basMoji::FncDateFormat(e.KaDate, 9);
            lastDate = e.KaDate;
        }
        if (e.KaRyNm != lastDish) {
            dish = e.KaRyNm;
            lastDish = e.KaRyNm;
        }
        // Works on the stored row through references, which is why this function is not const.
        const QString need = FncQuantityText(e.KaBunryou, e.KaTaniCd, e.KaDispType);
        rows.push_back({FncCheckMark(e.KaFlg), date, dish, e.KaZaiNm, need, e.KaKonyuryo.trimmed(),
                        e.KaMemo.trimmed()});
    }
    return rows;
}

std::vector<QStringList> KaimonoBook::kindOrderRows() const
{
    std::vector<QStringList> rows;
    rows.reserve(m_work.size());
    for (size_t i = 0; i < m_work.size(); ++i) {
        // Copies, because the formatter may rewrite both values; the sum and its unit stay as they
        // were added up.
        float quantity = m_work[i].sum;
        int16_t tani = m_work[i].tani;
        const QString need = FncQuantityText(quantity, tani, 1);
        const KaimonoType& e = m_sums[i];
        rows.push_back({FncCheckMark(e.KaFlg), m_work[i].name, need, e.KaKonyuryo.trimmed(),
                        e.KaMemo.trimmed()});
    }
    return rows;
}

}  // namespace recipebook::shopping
