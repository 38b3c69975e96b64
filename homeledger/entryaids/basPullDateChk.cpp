/*
 * Collects the rows of a ledger's year files whose use-by date lies in a search window and passes
 * them on as a small INI text. The window comes from the ledger's ini settings, and
 * FncPullDateCheck uses it for the query and hands it to SubPullDateWrite with the sorted rows.
 * SubPullDatePanel is a separate step: it copies a ledger's finished file to the panel folder, so
 * it publishes what the last write left there and does no search itself. The ledger folder, its
 * name and the ini path are read from the shared kakei() state.
 */
#include "homeledger/entryaids/basPullDateChk.h"

#include <algorithm>

#include "common/text/basApi.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/text/Cp932.h"

namespace homeledger::basPullDateChk {

namespace {
const QString kSection = QStringLiteral("賞味期限");
const QString kFileName = QStringLiteral("PullDate.txt");

// Packs a date so that number order is date order: 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 =
// 20240305. The query and the sort can then compare plain integers.
int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

int16_t iniInt(const QString& key, int16_t def)
{
    // With no ini path the defaults apply, which give search type 1 over 8 days.
    if (kakei().SuitouIniPath.isEmpty()) return def;
    return common::basApi::FncGetIniInt(kSection, key, def, kakei().SuitouIniPath);
}

// A file of the folder whatever the letter case of its name; empty when there is none.
QString findFile(const QString& folder, const QString& name)
{
    // A link another account planted in the shared data root is never read or published.
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    // The first match is returned as the folder spells it, so the path also works where file names
    // are case-sensitive.
    for (const QString& f : platform::dataroot::names(base, platform::dataroot::Kind::File))
        if (f.compare(name, Qt::CaseInsensitive) == 0) return base + f;
    return {};
}

// Replaced whole by rename: a link at the name is replaced, never written through.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    return platform::recovery::replaceFile(path, bytes);
}
}  // namespace

int16_t FncYearOfFile(const QString& fileName) { return basFileIO::FncYearOfFile(fileName); }

void SubPullDateKikan(const QDate& today, int32_t& from, int32_t& to)
{
    // 0 and 0 mean there is no window; FncPullDateCheck then opens no year file.
    from = to = 0;
    const int16_t type = iniInt(QStringLiteral("検索タイプ"), 1);
    if (type == 1) {
        const int16_t days = iniInt(QStringLiteral("検索日数１"), 8);
        from = ymd(today);
        // Today counts as the first day: 8 days from 20240301 end on 20240308. A setting of 0 days
        // puts the end before the start, and FncPullDateCheck then searches nothing.
        to = ymd(today.addDays(days - 1));
    } else if (type == 2) {
        const int16_t back = iniInt(QStringLiteral("検索日数２"), 1);
        const int16_t ahead = iniInt(QStringLiteral("検索日数３"), 8);
        // Only the days ahead count today: on 20240310, 1 back and 8 ahead give 20240309 to
        // 20240317.
        from = ymd(today.addDays(-back));
        to = ymd(today.addDays(ahead - 1));
    }
}

void SubPullDateSort(std::vector<PullDateRecord>& list)
{
    std::stable_sort(
        list.begin(), list.end(),
        [](const PullDateRecord& a, const PullDateRecord& b) { return a.PullDate < b.PullDate; });
}

int32_t FncPullDateCheck(std::vector<PullDateRecord>& list, int16_t write, int32_t& from,
                         int32_t& to)
{
    list.clear();
    SubPullDateKikan(kakeibo::FncToday(), from, to);
    // The year stands first in the pair so that the sort goes by it: Kakei99.mdb (1999) comes
    // before Kakei05.mdb (2005), although its name sorts after. Names that yield year 0 are left
    // out.
    std::vector<std::pair<int16_t, QString>> years;
    const QString folder = kakei().KakeiFolder;
    if (!folder.isEmpty())
        for (const QString& f : platform::dataroot::names(folder, platform::dataroot::Kind::File))
            if (const int16_t y = FncYearOfFile(f))
                years.emplace_back(y, folder + (folder.endsWith(u'/') ? "" : "/") + f);
    std::sort(years.begin(), years.end());
    if (from > 0 && to >= from) {
        const QString sql = QStringLiteral(
                                "SELECT * FROM 出納帳 WHERE PullChkFlg=0 AND PullDate>=%1 "
                                "AND PullDate<=%2")
                                .arg(from)
                                .arg(to);
        for (const auto& year : years) {
            platform::jet::Error error;
            auto db = platform::jet::Database::open(year.second, true, &error);
            if (!db) continue;  // a year that cannot be read adds nothing
            auto rs = db->openRecordset(sql, &error);
            // A file that opens but cannot run the query is skipped as well, and the other years
            // still count.
            if (!rs) continue;
            for (; !rs->eof(); rs->moveNext()) {
                PullDateRecord r;
                r.PullDate = rs->value(QStringLiteral("PullDate")).toInt();
                r.SuitouDate = rs->value(QStringLiteral("SuitouDate")).toInt();
                const QString name =
                    kakeibo::FncGetHimokuNm(uint8_t(rs->value(QStringLiteral("HmkType")).toInt()),
                                            rs->value(QStringLiteral("HmkSeqCd")).toInt());
                r.Name = name.isEmpty() ? kNoItemName : name;
                list.push_back(r);
            }
        }
    }
    // Rows arrive year by year, and the stable sort keeps that order among foods with the same
    // use-by date.
    SubPullDateSort(list);
    if (write == 1) SubPullDateWrite(list, from, to);
    return int32_t(list.size());
}

// The list must be sorted by date, because a new section starts whenever the date differs from the
// row before. Two foods for 20240305 and one for 20240307 give [20240305] with Name1, Name2 and
// NameNum=2, then [20240307] with Name1 and NameNum=1.
bool SubPullDateWrite(const std::vector<PullDateRecord>& list, int32_t from, int32_t to)
{
    if (kakei().KakeiFolder.isEmpty()) return false;
    QString text;
    auto section = [&text](const QString& name) {
        text += QLatin1Char('[') + name + QStringLiteral("]\r\n");
    };
    auto key = [&text](const QString& k, const QString& v) {
        text += k + QLatin1Char('=') + v + QStringLiteral("\r\n");
    };
    section(QStringLiteral("家計簿名"));
    key(QStringLiteral("家計簿名"), kakei().KakeiNm);
    section(QStringLiteral("期間"));
    key(QStringLiteral("開始"), QString::number(from));
    key(QStringLiteral("終了"), QString::number(to));
    int32_t current = 0;
    int n = 1;
    for (const PullDateRecord& r : list) {
        if (r.PullDate != current) {
            // n is the next free number, so n - 1 is the count of the section being closed. The 0
            // in current marks that no section is open yet.
            if (current != 0) key(QStringLiteral("NameNum"), QString::number(n - 1));
            current = r.PullDate;
            n = 1;
            section(QString::number(current));
        }
        key(QStringLiteral("Name") + QString::number(n), r.Name);
        ++n;
    }
    // No date change follows the last section, so its count is written here; an empty list has no
    // section to close.
    if (current != 0) key(QStringLiteral("NameNum"), QString::number(n - 1));
    // An existing file keeps its spelling, so no second file differing only in letter case appears
    // beside it.
    const QString existing = findFile(kakei().KakeiFolder, kFileName);
    return writeWhole(existing.isEmpty() ? kakei().KakeiFolder + kFileName : existing,
                      platform::text::toCp932(text));
}

bool SubPullDatePanel()
{
    if (kakei().DataRootPath.isEmpty()) return false;
    QString folder = kakei().KakeiFolder;
    // An empty or non-numeric setting converts to 0, which keeps the current ledger.
    const int code = basNew4::FncGetPullDateLedger().trimmed().toInt();
    if (code > 0) {
        const QString other = kakei().DataRootPath + kakei().KakeiPath + QStringLiteral("kakeibo") +
                              QString::number(code) + QLatin1Char('/');
        if (platform::dataroot::kindOf(other) == platform::dataroot::Kind::Folder) folder = other;
    }
    const QString panelDir = kakei().DataRootPath + QStringLiteral("Panel/");
    const QString published = findFile(panelDir, kFileName);
    const QString source = folder.isEmpty() ? QString() : findFile(folder, kFileName);
    if (source.isEmpty()) {
        // With no source file an old published copy would show outdated foods, so it is removed.
        // Having nothing to remove counts as success.
        return published.isEmpty() || platform::dataroot::removeFile(published);
    }
    if (!platform::dataroot::makeFolder(panelDir)) return false;
    // The list is a few lines; a file far larger is none the ledger wrote.
    QByteArray bytes;
    if (!platform::dataroot::readFile(source, &bytes, qint64(1) << 20)) return false;
    // The bytes go over unchanged, so the copy keeps the CP932 encoding of the source.
    return writeWhole(published.isEmpty() ? panelDir + kFileName : published, bytes);
}

}  // namespace homeledger::basPullDateChk
