/*
 * Holds the decisions of the take-over that depend on their arguments and, for FncHasOwnData, on
 * which old files exist. FncLedgerCheck and FncCheckInput answer with the text to show, where
 * empty means go on. FncBirthDate turns typed cells into the yyyymmdd number whose range
 * FncCheckInput later tests. No function keeps state between calls, so they can be called in any
 * order.
 */
#include "suiteutil/data/TakeOverChecks.h"

#include <QDate>
#include <QHash>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace suiteutil::TakeOverChecks {

QString FncLedgerCheck(int32_t current, int32_t older)
{
    // This comes first so that an unreadable list is never counted in the sum below. An older
    // count below 0 gets the same text as no ledger.
    if (current < 0) return QStringLiteral("家計簿の一覧を読み込めませんでした。");
    if (older <= 0)
        return QStringLiteral(
            "指定のバージョンの「Lumora」は家計簿が設定されていません。\r\n\r\n"
            "旧バージョンのインストール先等をご確認ください。");
    // Exactly five together is still allowed: 3 + 2 passes, 3 + 3 is refused.
    if (current + older > 5)
        return QStringLiteral("すでに「Lumora６」で家計簿は") +
               platform::text::toWide(QString::number(current)) +
               QStringLiteral("個登録されています。\r\n旧バージョンの家計簿は") +
               platform::text::toWide(QString::number(older)) +
               QStringLiteral(
                   "個登録されています。\r\n\r\n"
                   "家計簿は５つ以上作成できませんので、[データ削除］で家計簿数を調整"
                   "してください。");
    return {};
}

int32_t FncBirthDate(int32_t year, int32_t month, int32_t day, int editedCell, int* clearedCell)
{
    if (clearedCell) *clearedCell = -1;
    // A month above 12 is caught here just when it was the cell typed last; with month 0 the
    // function then returns 0 below.
    if (editedCell == 1 && month > 12) {
        if (clearedCell) *clearedCell = 1;
        month = 0;
    }
    if (editedCell == 2 && day >= 32) {
        if (clearedCell) *clearedCell = 2;
        return 0;
    }
    // An incomplete date is no mistake yet, so no further cell is cleared and the user can go on
    // typing.
    if (year == 0 || month == 0 || day == 0) return 0;
    const QDate date(year, month, day);
    // The parts fit singly but not together, so the cell typed last gives way: for 29 February
    // 2023, cell 2 is cleared after typing the day, but cell 0 after changing the year from 2024.
    // The year needs its own test because QDate accepts years such as 50.
    if (year < 100 || !date.isValid()) {
        if (clearedCell) *clearedCell = editedCell;
        return 0;
    }
    return year * 10000 + month * 100 + day;
}

QString FncCheckInput(const std::vector<common::cards::KazokuMember>& members)
{
    for (const common::cards::KazokuMember& m : members) {
        if (m.KazokuNm.isEmpty() || m.KazokuNm == QStringLiteral("<<新規入力>>")) continue;
        // A missing date is tested before the range, so 0 gets the text about missing input and
        // not the one about the years.
        if ((m.SexFlg != 1 && m.SexFlg != 2) || m.BirthDate == 0)
            return QStringLiteral(
                "性別と生年月日が設定されていないものがあります。入力をおこなって"
                "ください。");
        // Both ends are included; yyyymmdd numbers compare in calendar order, so 18671231 fails
        // and 18680101 passes.
        if (m.BirthDate < 18680101 || m.BirthDate > 22001231)
            return QStringLiteral("生年月日は1868年～2200年の間で指定してください。");
    }
    return {};
}

bool FncHasOwnData(const QString& deliverable, const QString& folder)
{
    // File names without ".dat", relative to the old folder, so "rd03/" reaches into a subfolder.
    // The key must match exactly; an unknown one gives an empty list and the answer false.
    static const QHash<QString, QStringList> kOwnFiles = {
        {QStringLiteral("socialbook"),
         {QStringLiteral("add"), QStringLiteral("addmain"), QStringLiteral("otu")}},
        {QStringLiteral("dailylog"),
         {QStringLiteral("nikki"), QStringLiteral("cal"), QStringLiteral("kinen"),
          QStringLiteral("ecochk"), QStringLiteral("memoset"), QStringLiteral("memolst"),
          QStringLiteral("health"), QStringLiteral("taion"), QStringLiteral("taijyu"),
          QStringLiteral("ketuatu"), QStringLiteral("sintyo"), QStringLiteral("taijyu2"),
          QStringLiteral("nen"), QStringLiteral("reki"), QStringLiteral("sindan")}},
        {QStringLiteral("organizer"),
         {QStringLiteral("book"), QStringLiteral("on"), QStringLiteral("soft"),
          QStringLiteral("irui"), QStringLiteral("golf"), QStringLiteral("rejya"),
          QStringLiteral("gurume"), QStringLiteral("seiseki"), QStringLiteral("free"),
          QStringLiteral("yokin"), QStringLiteral("card"), QStringLiteral("kabu"),
          QStringLiteral("hoken"), QStringLiteral("kenho"), QStringLiteral("nenkin"),
          QStringLiteral("buppin")}},
        {QStringLiteral("homeledger"), {QStringLiteral("kankyou")}},
        {QStringLiteral("recipebook"),
         {QStringLiteral("Shokum5"), QStringLiteral("Kondt5"), QStringLiteral("rd03/Ryorim5"),
          QStringLiteral("Kosusume5"), QStringLiteral("Goods"), QStringLiteral("shokum"),
          QStringLiteral("kondt"), QStringLiteral("rd03/ryorim"), QStringLiteral("Ryorim")}},
        {QStringLiteral("lifeplanner"),
         {QStringLiteral("chokin"), QStringLiteral("koumoku"), QStringLiteral("life"),
          QStringLiteral("life2"), QStringLiteral("lifesub"), QStringLiteral("money"),
          QStringLiteral("planim"), QStringLiteral("roon")}},
    };
    // SubSetOldPaths leaves a path empty when the version has no such data, which means nothing to
    // take over.
    if (folder.isEmpty()) return false;
    const QString base = platform::paths::withSlash(platform::paths::fromWindows(folder.trimmed()));
    // Only a plain file counts, looked at without following a link (a link, FIFO or device by
    // such a name is none of the old program's files).
    for (const QString& name : kOwnFiles.value(deliverable)) {
        if (platform::dataroot::kindOf(platform::paths::resolve(
                base + name + QStringLiteral(".dat"))) == platform::dataroot::Kind::File)
            return true;
    }
    return false;
}

}  // namespace suiteutil::TakeOverChecks
