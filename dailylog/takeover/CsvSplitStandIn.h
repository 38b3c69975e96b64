#pragma once

#include <QString>
#include <QStringList>

// Splitting of the older version's CSV lines (quoted or comma mode, decided by the first
// character of the text; every field trimmed of blanks).
namespace dailylog::csvsplit {

// Splits the whole line into at most capacity fields; false when the line holds more.
bool SubSplitCsvLine(const QString& line, QStringList& fields, int capacity);
// Takes count fields from the front of the buffer (fewer when the text ends) and leaves the
// rest in it; a comma that then begins the rest is removed.
void SubSplitCsvFields(QString& buffer, QStringList& fields, int count);

}  // namespace dailylog::csvsplit
