#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

// Today's meals from the recipe book's menu table ("Kondt.mdb"), without widgets: the names of
// the items planned for breakfast, lunch and dinner of the day, in their order. Every file is
// opened read-only and closed again; a data root without them gives an empty day.
namespace panelctl::mealplan {

struct DayMenu
{
    std::array<QStringList, 4> meals;  // [1] breakfast, [2] lunch, [3] dinner
    bool empty() const { return meals[1].isEmpty() && meals[2].isEmpty() && meals[3].isEmpty(); }
};

// ryoriFolder: data root + the recipe book's folder ("ryori/").
DayMenu FncReadDay(const QString& ryoriFolder, const QDate& day);

// The folder from the install folder's "DirName.ini" (key "ryoriPath", "ryori" when missing).
QString FncRyoriFolder(const QString& appPath, const QString& dataRoot);

}  // namespace panelctl::mealplan
