#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The panel's table of the 47 prefectures and their forecast areas. An area code is five
// digits: the prefecture number (01-47) and the local area's number within it (001-).
namespace infopanel::modWeatherArea {

QStringList prefectureNames();
QStringList localAreaNames(int prefecture);

// Clears the combo, adds the 47 prefectures and selects the one of the code (1-47).
void FillAreaCombo(QComboBox* combo, int prefecture);
// Clears the combo and adds the areas of the prefecture, selecting the local number, else the
// first; nothing when the prefecture is outside 1-47.
void FillSubAreaCombo(QComboBox* combo, int prefecture, int local);
// 1-47, or -2 when the name is not a prefecture of the table.
int GetAreaCode(const QString& prefectureName);
// "PPLLL", or empty when the prefecture is outside 1-47 or the name is not one of its areas.
QString GetSubAreaCode(int prefecture, const QString& localName);
// True for exactly five ASCII digits.
bool isAreaCode(const QString& code);
// The prefecture's name followed by the area's, or empty for a code not in the table.
QString weather_area_name(const QString& code);

}  // namespace infopanel::modWeatherArea
