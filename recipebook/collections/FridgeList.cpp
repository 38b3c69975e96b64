/*
 * Builds the list of foods that fall due within a published period by joining two ini-style files
 * with the food database. The period's dates select day sections in the first file, each day lists
 * names, and each name is a section of the second file holding up to three packed keys.
 * FncSplitKey unpacks those keys, and the main one fetches the display name from the database. The
 * two path functions supply the usual file arguments; nothing is cached between calls.
 */
#include "recipebook/collections/FridgeList.h"

#include <QDate>
#include <QSet>
#include <QStringList>

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/bas001.h"

namespace recipebook::collections {
namespace {

// Takes yyyymmdd apart: 20050131 becomes 2005, 1, 31. The default 0 of a missing period entry
// becomes an invalid date, which the caller turns into an empty list.
QDate dateOf(int32_t ymd) { return QDate(ymd / 10000, ymd / 100 % 100, ymd % 100); }

}  // namespace

// Positions count from 1: "1123456702" gives kind 1, code "1234567" and shape 2. Bytes after the
// tenth are ignored, and the padding lets a short value be cut without a length check.
FoodKey FncSplitKey(const QString& value)
{
    // Counted in bytes of the ANSI code page, padded with blanks as the value is read.
    const QString v = value + QString(10, u' ');
    FoodKey key;
    key.kind = uint8_t(platform::vb::Val(common::basMoji::FncLeftB(v, 1)));
    key.code = platform::vb::Trim(common::basMoji::FncMidB(v, 2, 7));
    key.shape = int16_t(platform::vb::Val(common::basMoji::FncMidB(v, 9, 2)));
    return key;
}

std::vector<FridgeItem> FncReadFridgeList(const QString& pullDateFile, const QString& krOrbFile,
                                          common::clsDBIO& shoku)
{
    using common::basApi::FncGetIniStr;
    std::vector<FridgeItem> out;
    const QString period = QStringLiteral("期間");
    const int32_t from = int32_t(platform::vb::Val(
        FncGetIniStr(period, QStringLiteral("開始"), QStringLiteral("0"), 20, pullDateFile)));
    const int32_t to = int32_t(platform::vb::Val(
        FncGetIniStr(period, QStringLiteral("終了"), QStringLiteral("0"), 20, pullDateFile)));
    const QDate first = dateOf(from), last = dateOf(to);
    // Only the days of the calendar are read: the numbers between two dates that are no day
    // (20050132 …) would only cost time.
    if (!first.isValid() || !last.isValid() || first > last) return out;
    // The file is read once for the days it has, so a long period costs no more than a short.
    const QStringList names = platform::ini::sectionNames(pullDateFile);
    const QSet<QString> days(names.begin(), names.end());
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        // Back to the number form that names the sections; addDays has already carried month ends,
        // so 20050131 is followed by 20050201.
        const int32_t ymd = d.year() * 10000 + d.month() * 100 + d.day();
        const QString section = QString::number(ymd);
        if (!days.contains(section)) continue;
        for (int n = 1;; ++n) {
            const QString name = FncGetIniStr(section, QStringLiteral("Name") + QString::number(n),
                                              QStringLiteral("END"), 20, pullDateFile);
            // END is the default for a missing entry and so marks the end of the day. The skips
            // below use continue instead, so Name3 is still read when Name2 has no code.
            if (name == QStringLiteral("END")) break;
            const QString code =
                FncGetIniStr(name, QStringLiteral("Code"), QString(), 11, krOrbFile);
            if (code.isEmpty()) continue;
            FridgeItem item;
            item.main = FncSplitKey(code);
            item.name = bas001::FncGetItemName(shoku, 1, item.main.kind, 0, item.main.code,
                                               item.main.shape);
            if (item.name.isEmpty()) continue;
            item.date = ymd;
            // A missing Code1 or Code2 does not drop the food; its key just stays blank.
            item.alt1 = FncSplitKey(common::basMoji::FncLeftB(
                FncGetIniStr(name, QStringLiteral("Code1"), QString(), 11, krOrbFile), 10));
            item.alt2 = FncSplitKey(common::basMoji::FncLeftB(
                FncGetIniStr(name, QStringLiteral("Code2"), QString(), 11, krOrbFile), 10));
            out.push_back(item);
        }
    }
    return out;
}

QString FncPullDateFile()
{
    // DataRoot must end with a separator, as the relative path is appended directly; the same
    // holds for installedFolder() below.
    return platform::paths::resolve(ryori().DataRoot + QStringLiteral("panel/PullDate.txt"));
}

QString FncKrOrbFile()
{
    return platform::paths::resolve(RyoriTemplates::installedFolder() + QStringLiteral("KR.ORB"));
}

}  // namespace recipebook::collections
