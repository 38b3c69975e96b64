/*
 * Reads one day's planned meals out of the recipe book's databases. FncRyoriFolder() works out the
 * folder, and FncReadDay() walks the day's rows in Kondt.mdb, looks up each item's name in the
 * database its kind points to and collects the names per meal. A missing file is no error: without
 * the menu the day is empty, and without a name database the items of that kind are left out.
 */
#include "panelctl/mealplan/TodayMenu.h"

#include <memory>

#include "common/db/clsDBIO.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "recipebook/data/bas001.h"

namespace panelctl::mealplan {

namespace {

// Gives null both for a missing file and for a failed open, so callers have one case to test.
std::unique_ptr<common::clsDBIO> openReadOnly(const QString& folder, const QString& file)
{
    if (!platform::paths::fileExists(folder + file)) return nullptr;
    auto db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpen(folder, file)) return nullptr;
    return db;
}

}  // namespace

QString FncRyoriFolder(const QString& appPath, const QString& dataRoot)
{
    // "ryori" stands in twice: getString() gives it when the key is missing, and the isEmpty()
    // test below covers an entry that is blank after trimming.
    const QString name =
        platform::ini::getString(
            platform::paths::withSlash(appPath) + QStringLiteral("DirName.ini"),
            QStringLiteral("DirName"), QStringLiteral("ryoriPath"), QStringLiteral("ryori"), 256)
            .trimmed();
    return platform::paths::withSlash(dataRoot) +
           platform::paths::withSlash(name.isEmpty() ? QStringLiteral("ryori") : name);
}

DayMenu FncReadDay(const QString& ryoriFolder, const QDate& day)
{
    DayMenu menu;
    auto kondt = openReadOnly(ryoriFolder, QStringLiteral("Kondt.mdb"));
    if (!kondt) return menu;
    // The item names live in the food, recipe and eating-out tables.
    auto shoku = openReadOnly(ryoriFolder, QStringLiteral("Shoku.mdb"));
    auto ryori = openReadOnly(ryoriFolder, QStringLiteral("Ryori.mdb"));
    auto shoku2 = openReadOnly(ryoriFolder, QStringLiteral("Shoku2.mdb"));
    // Dates are stored as yyyymmdd numbers: 18 December 2024 is 2024 * 10000 + 12 * 100 + 18 =
    // 20241218.
    const int32_t key = day.year() * 10000 + day.month() * 100 + day.day();
    const int16_t h = kondt->RcOpen(
        QStringLiteral("SELECT KoKubun, KoZaiType, KoZaiKubun, KoZaiRyCd, KoZaiShCd, KoZaiCdSub"),
        QStringLiteral("FROM K_献立材料"),
        QStringLiteral("WHERE KoGroupCd=1 AND KoKubun BETWEEN 1 AND 3 AND KoDate=%1 "
                       "ORDER BY KoKubun, KoSeqNo, KoZaiNo")
            .arg(key));
    if (h > 0) {
        do {
            const int meal = kondt->GetData(h, QStringLiteral("KoKubun"), 0).toInt();
            const int kind = kondt->GetData(h, QStringLiteral("KoZaiType"), 0).toInt();
            common::clsDBIO* names = kind == 1   ? shoku.get()
                                     : kind == 2 ? ryori.get()
                                     : kind == 3 ? shoku2.get()
                                                 : nullptr;
            // In a do-while loop, continue jumps to the condition, so RCNext() still moves on to
            // the next row. The range test also guards the index into meals.
            if (meal < 1 || meal > 3 || !names) continue;
            const QString name = recipebook::bas001::FncGetItemName(
                *names, uint8_t(kind),
                uint8_t(kondt->GetData(h, QStringLiteral("KoZaiKubun"), 0).toInt()),
                kondt->GetData(h, QStringLiteral("KoZaiRyCd"), 0).toInt(),
                kondt->GetData(h, QStringLiteral("KoZaiShCd"), QString()).toString(),
                int16_t(kondt->GetData(h, QStringLiteral("KoZaiCdSub"), 0).toInt()));
            // A dish repeated within a meal is listed once, at its first place; the same dish may
            // still appear in another meal.
            if (!name.isEmpty() && !menu.meals[size_t(meal)].contains(name))
                menu.meals[size_t(meal)].append(name);
        } while (kondt->RCNext(h));
        kondt->RcClose(h);
    }
    // The pointers are only borrowed here; the unique_ptrs still own the objects and free them on
    // return.
    for (auto* db : {kondt.get(), shoku.get(), ryori.get(), shoku2.get()})
        if (db) db->DbClose();
    return menu;
}

}  // namespace panelctl::mealplan
