/*
 * Turns the computed totals into CSV rows and writes them to a file. lines builds a title row with
 * the accounting period and then joins each monthly table with its separate total column; write
 * quotes the fields and encodes them. The two steps are independent, so the rows exist in full
 * before the file is touched. The number syurui, 0 to 4, selects the kind of table throughout.
 */
#include "homeledger/ecobook/KankyoCsv.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/KankyoTotals.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace homeledger::eco {
namespace {

QString dayText(int32_t ymd)
{
    return platform::vb::Format(platform::vb::fromYmd(ymd), QStringLiteral("yyyy年m月d日"));
}

void appendTable(std::vector<QStringList>& out, const TextTable& month, const TextTable& total,
                 int lastRow)
{
    const int cols = month.cols();
    // Tables of any other width add no rows at all.
    if (cols != 13 && cols != 14) return;
    for (int j = 0; j <= lastRow && j < month.rows(); ++j) {
        // Row 0 is kept even if its first cell is blank; later rows without a name there are left
        // out.
        if (j != 0 && month.at(j, 0).trimmed().isEmpty()) continue;
        QStringList fields;
        for (int k = 0; k < cols; ++k) fields << month.at(j, k).trimmed();
        // The total comes from the same row of the other table, so both must be in the same row
        // order. A month table of 13 columns gives 14 fields.
        fields << total.at(j, 0).trimmed();
        out.push_back(fields);
    }
}

}  // namespace

QString KankyoCsv::defaultName(int syurui)
{
    // The file number starts at 1: syurui 0 gives 環境01.csv and 4 gives 環境05.csv.
    return QStringLiteral("環境0") + QString::number(syurui + 1) + QStringLiteral(".csv");
}

QString KankyoCsv::periodText()
{
    return "(" + dayText(kakei().NendoFrDate) + QStringLiteral("から") +
           dayText(kakei().NendoToDate) + QStringLiteral("まで)");
}

QString KankyoCsv::heading(int syurui, const QString& caption)
{
    switch (syurui) {
        case 0:
            return QStringLiteral("【 購入量 】");
        case 2:
            return QStringLiteral("【 生ごみ 】");
        case 4:
            return QStringLiteral("【 ＣＯ２排出量 】");
        default:
            return caption;
    }
}

std::vector<QStringList> KankyoCsv::lines(const KankyoTotals& totals, int syurui,
                                          const QString& caption, int mCount)
{
    static const char* titles[5] = {"購入量の集計", "購入量より環境集計", "生ごみの集計",
                                    "家庭ごみの集計", "ＣＯ2･窒素酸化物排出量の集計"};
    std::vector<QStringList> out;
    QStringList title{QString::fromUtf8(titles[std::clamp(syurui, 0, 4)]) + periodText()};
    if (syurui == 1 || syurui == 3 || syurui == 4) title << heading(syurui, caption);
    out.push_back(title);
    const TextTable& month = totals.table(syurui, 0);
    // lastRow is inclusive: kind 0 stops at row mCount, the others run to the table's last row.
    appendTable(out, month, totals.table(syurui, 1), syurui == 0 ? mCount : month.rows() - 1);
    if (syurui == 4) {
        const TextTable& grand = totals.table(4, 2);
        appendTable(out, grand, totals.table(4, 3), grand.rows() - 1);
    }
    return out;
}

bool KankyoCsv::write(const QString& path, const std::vector<QStringList>& lines)
{
    QByteArray bytes;
    for (const QStringList& fields : lines) {
        QStringList quoted;
        // Every field is quoted and inner quotes are doubled, so a"b becomes "a""b" and a comma in
        // a name does not split the field.
        for (QString f : fields) quoted << "\"" + f.replace("\"", "\"\"") + "\"";
        bytes += platform::text::toCp932(quoted.join(',')) + "\r\n";
    }
    if (path.trimmed().isEmpty()) return false;
    // The complete content is handed over in one call, and its result tells the caller whether the
    // file was written.
    return platform::recovery::replaceFile(path, bytes);
}

}  // namespace homeledger::eco
