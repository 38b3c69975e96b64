#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace homeledger::eco {

class KankyoTotals;

// The CSV file of one view of the environmental totals: a title line naming the view and
// the accounting year, then every used row of the view's month table followed by its year
// total, each field the shown text without blanks around it.
class KankyoCsv
{
public:
    // "環境01.csv" … "環境05.csv" for the views 0 … 4.
    static QString defaultName(int syurui);
    // "(2004年4月1日から2005年3月31日まで)" of the ledger's accounting year.
    static QString periodText();
    // The heading of the view as the dialog shows it; caption is the chosen list entry's
    // "【 name 】" of views 1 and 3.
    static QString heading(int syurui, const QString& caption);
    // Every line of the file as fields. mCount bounds the rows of view 0 (items + 1).
    static std::vector<QStringList> lines(const KankyoTotals& totals, int syurui,
                                          const QString& caption, int mCount);
    // Writes the lines in CP932 with CR LF, every field quoted (inner quotes doubled), into a
    // file beside the target that then replaces it; false, with the target as it was, when
    // that fails.
    static bool write(const QString& path, const std::vector<QStringList>& lines);
};

}  // namespace homeledger::eco
