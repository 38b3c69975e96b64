/*
 * Fills the recipe and menu databases from the family fixture, through the card store and the menu
 * day instead of SQL of its own. The recipe step leaves one code per fixture recipe in a shared
 * list, and the week step looks its recipes up there by index, so recipes must run first and the
 * list must keep the fixture's order. Each step opens its own database, stops at the first refusal
 * and closes the database on that way out too.
 */
#include "recipebook/testsupport/FamilyKitchen.h"

#include <QMap>
#include <array>

#include "common/db/clsDBIO.h"
#include "recipebook/cards/RyoriCardStore.h"
#include "recipebook/menutable/KondtDay.h"
#include "recipebook/nutrition/FoodTables.h"
#include "tests/fixtures/family/FamilyRecipes.h"

namespace recipebook::ryoritest {
namespace {

// The collection's recipes by name, found as the card pages through them in reading order.
QMap<QString, int32_t> recipesByName(const cards::RyoriCardStore& store)
{
    QMap<QString, int32_t> out;
    const int32_t first = store.FncPageCd(9, kFamilyCollection, QString(), 0);
    int32_t cd = first;
    // Paging ends at code 0 or at a code already gathered, so a pager that comes round to its
    // start ends as well: with codes 5, 8, 5 under two names, the loop stops at the second 5.
    while (cd != 0 && !out.values().contains(cd)) {
        const cards::RyCardData card = store.FncLoad(kFamilyCollection, cd, 0);
        out.insert(card.RyNm, cd);
        // The next card is asked for from the reading and code of the one just loaded, so the load
        // has to come first.
        cd = store.FncPageCd(9, kFamilyCollection, card.RyYomi, cd);
    }
    return out;
}

}  // namespace

bool FncAddFamilyRecipes(const QString& folder, QList<int32_t>& codes, QString* error)
{
    // Cleared before the database is opened, so a failure never leaves codes from an earlier call.
    // After a refused recipe the list holds the codes of those before it.
    codes.clear();
    common::clsDBIO db;
    if (!db.DbOpenWt(folder, QStringLiteral("Ryori.mdb"))) {
        if (error) *error = QStringLiteral("Ryori.mdb: ") + db.DBErrMsg();
        return false;
    }
    cards::RyoriCardStore store(db);
    const QMap<QString, int32_t> there = recipesByName(store);
    bool ok = true;
    for (const familyfixture::Recipe& r : familyfixture::recipes()) {
        // The known code is appended in the recipe's turn, which keeps the list in step with the
        // fixture although nothing is written.
        if (there.contains(r.name)) {
            codes << there.value(r.name);
            continue;
        }
        cards::RyCardData card;
        card.RyNm = r.name;
        card.RyYomi = r.reading;
        card.RyNum = int16_t(r.servings);
        card.houhou = r.method;
        for (const familyfixture::Ingredient& i : r.ingredients) {
            cards::RyZaiRec row;
            row.RyZaiKubun = nutrition::FoodTables::kKubun;
            row.RyZaiCd = i.food;
            row.RyBunryo = float(i.grams);
            row.RyZaiTaniCd = 30;  // g
            row.RyComment2 = i.note;
            card.rows.push_back(row);
        }
        int32_t code = 0;
        cards::StoreFailure failure;
        if (!store.FncInsert(kFamilyCollection, card, 20261201, code, failure)) {
            if (error) *error = QStringLiteral("%1: %2").arg(r.name, failure.table);
            ok = false;
            // Leaves the loop instead of returning, so that DbClose below still runs.
            break;
        }
        codes << code;
    }
    db.DbClose();
    return ok;
}

bool FncAddFamilyWeek(const QString& folder, const QList<int32_t>& codes, QString* error)
{
    using menutable::KondtDay;
    common::clsDBIO db;
    if (!db.DbOpenWt(folder, QStringLiteral("Kondt.mdb"))) {
        if (error) *error = QStringLiteral("Kondt.mdb: ") + db.DBErrMsg();
        return false;
    }
    bool ok = true;
    for (const familyfixture::MenuDay& day : familyfixture::recipeWeek()) {
        // The whole family's lines, which every member eats at the meals the member eats.
        KondtDay plan;
        plan.SetMembers({});
        plan.SetDate(int16_t(day.date.year()), int16_t(day.date.month()), int16_t(day.date.day()));
        // The next free row of each meal, indexed by the meal number itself, hence one slot more
        // than kMeals. Items for meals 1, 1, 2 get rows 0, 1 and 0.
        std::array<int16_t, menutable::kMeals + 1> next{};
        for (const familyfixture::MenuItem& item : day.items) {
            const int meal = int(item.meal);
            const int16_t r = next[size_t(meal)]++;
            // The row has to exist before row() hands out a reference to it.
            plan.SubExtendRows(r, 0, -1);
            menutable::MenuRow& row = plan.row(0, meal, r);
            row.KoKubun = uint8_t(meal);
            row.KoDate = plan.dayKey();
            row.KoSeqNo = r;
            row.KoEiFlg = 1;
            // A recipe index of 0 or more means a recipe, and the amount is then its servings; a
            // negative one means a single food, measured in grams.
            if (item.recipe >= 0) {
                row.KoZaiType = 2;
                row.KoZaiKubun = kFamilyCollection;
                // value() gives 0 for an index outside the list, so a short codes list doesn't
                // crash here but stores code 0.
                row.KoZaiRyCd = codes.value(item.recipe);
                row.KoBunryou = float(familyfixture::recipes().value(item.recipe).servings);
            } else {
                row.KoZaiType = 1;
                row.KoZaiKubun = nutrition::FoodTables::kKubun;
                row.KoZaiShCd = item.food;
                row.KoBunryou = float(item.grams);
                row.KoZaiTaniCd = 30;  // g
            }
        }
        // The rows were filled directly through references, so the day is marked as changed by
        // hand before it is saved.
        plan.Modified = true;
        const menutable::SaveOutcome saved = plan.FncSaveKondt(db, QStringLiteral("献立表"));
        if (!saved.ok) {
            if (error)
                *error = day.date.toString(Qt::ISODate) + QStringLiteral(": ") + saved.message;
            ok = false;
            break;
        }
    }
    db.DbClose();
    return ok;
}

bool FncFillFamilyKitchen(const QString& folder, QString* error)
{
    QList<int32_t> codes;
    // The && keeps the week from being written with an incomplete list of codes.
    return FncAddFamilyRecipes(folder, codes, error) && FncAddFamilyWeek(folder, codes, error);
}

}  // namespace recipebook::ryoritest
