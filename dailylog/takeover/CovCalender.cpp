/*
 * Takes over the calendar of an older data folder in two separate steps. FncCovCalender walks the
 * old record file through slot 0, turns each record into the shared CalenderRec and inserts it
 * into database 201. FncCovCalBmp rebuilds the picture folder from the shipped defaults, then adds
 * the pictures and the extra seal and weather entries named in the old OrbCal.ini. Both pass their
 * data through the shared state of nikka(), so a record must be filled immediately before its
 * insert.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/text/basApi.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace dailylog::basDBCovOrb {
namespace {

using namespace basDBCovNikka;

// Fills CalenderRec from the record of kind 1 in slot 0.
void SubCalBufToRec()
{
    // The arguments of text are slot, offset and length. A record starting with "202403151" gives
    // year 2024, month 3, day 15 and CalCd 1. SealNo is a binary 16-bit value at offset 9, so the
    // memo starts at 11 and its 300 bytes end just before the flag at 311.
    auto& r = nikka().CalenderRec;
    r.Year = toInt16(valueOf(text(0, 0, 4)));
    r.Month = toInt16(valueOf(text(0, 4, 2)));
    r.Day = toInt16(valueOf(text(0, 6, 2)));
    r.CalCd = toInt16(valueOf(text(0, 8, 1)));
    r.SealNo = int16At(0, 9);
    r.CalMemo = text(0, 11, 300);
    r.PlanFlg = toByte(valueOf(text(0, 311, 1)));
}

// Through the layer: only a plain file of the older folder is copied (at most its size), and
// a link, a FIFO or a device where the picture belongs is kept and told.
bool copyPicture(const QString& from, const QString& toFolder, const QString& name, bool replace)
{
    namespace dr = platform::dataroot;
    // A source that is not a plain file counts as success, so one missing picture does not stop
    // the takeover.
    const QString source = platform::paths::resolve(from + name);
    if (dr::kindOf(source) != dr::Kind::File) return true;
    const QString existing = platform::paths::resolve(toFolder + name);
    const dr::Kind there = dr::kindOf(existing);
    // Without replace, a file already there wins and the old picture is left out.
    if (there == dr::Kind::File && !replace) return true;
    // An existing file is overwritten under the path that resolve found for it; a new one gets the
    // name as given.
    return dr::copyFile(source, there == dr::Kind::File ? existing : toFolder + name);
}

}  // namespace

// Returns false if clearing, opening or an insert fails. After the clearing step every path runs
// through the two closing calls at the end.
bool FncCovCalender(const QString& folder)
{
    if (!basMDBIoOrb::FncClearData(1, 201, QString())) return false;
    basMDBIoOrb::SubDBOpen(201);
    bool ok = nikka().DbCalender != nullptr;
    if (ok) {
        BtrRecKind() = 1;
        const int16_t open = FncBtrOpen(folder, QStringLiteral("cal"), 0);
        // Status 12, Btrieve's "file not found", is accepted like 0: an old folder without this
        // file simply has nothing to take over.
        ok = open == 0 || open == 12;
        if (ok) {
            KeyNumber() = 0;
            slot(0).keyText.clear();
            const int16_t version = nikka().OldVersion;
            // In Btrieve, operation 12 is Get First and 6 is Get Next, so this walks the file in
            // the order of key 0. The loop ends at the first nonzero status or failed insert.
            for (int16_t st = FncBtrRead(12, 0); st == 0 && ok; st = FncBtrRead(6, 0)) {
                SubCalBufToRec();
                auto& r = nikka().CalenderRec;
                // For versions 1 and 2 the flag is set to 1 whatever the record holds. For other
                // versions it becomes 1 only when the memo is empty; a record with a memo keeps
                // the flag read from offset 311.
                if (version > 0 && version <= 2)
                    r.PlanFlg = 1;
                else if (r.CalMemo.isEmpty())
                    r.PlanFlg = 1;
                ok = basMDBCalender::FncInsertCalender();
            }
        }
    }
    basMDBIoOrb::FncDBClose(201);
    FncBtrClose(0);
    return ok;
}

// The shipped pictures are copied first and the old ones laid over them, so pOverwriteFlg decides
// which one stays when both have the same name.
bool FncCovCalBmp(const QString& folder, const QString& pOverwriteFlg)
{
    NikkaState& s = nikka();
    const QString oldFolder = oldPictureFolder(folder);
    const QString oldIni = platform::paths::resolve(oldFolder + QStringLiteral("OrbCal.ini"));
    namespace dr = platform::dataroot;
    QString current = platform::paths::resolve(s.DataFolder() + QStringLiteral("CalBmp/"));
    if (!dr::makeFolder(current)) return false;
    current = platform::paths::withSlash(current);
    // Emptying the picture folder of the fresh copy; the user's own pictures of the data
    // folder are kept when it is moved into place.
    if (!dr::emptyFolder(current, false, {})) return false;
    // The pictures the suite ships come from the install's own tree.
    const QString install = platform::paths::installTemplates();
    // Without an install folder the path stays empty and the loop below runs over an empty list.
    const QString defaults = install.isEmpty()
                                 ? QString()
                                 : platform::paths::withSlash(platform::paths::resolve(
                                       install + QStringLiteral("Orbdef/CalBmp/")));
    for (const QString& f :
         defaults.isEmpty() ? QStringList() : dr::names(defaults, dr::Kind::File)) {
        if (!f.endsWith(QStringLiteral("bmp"), Qt::CaseInsensitive) &&
            !f.endsWith(QStringLiteral("ini"), Qt::CaseInsensitive))
            continue;
        if (!dr::copyFile(defaults + f, current + f)) return false;
    }
    // For versions outside 2 to 5 the work ends here with success: only the defaults are in place
    // and the database is not touched.
    if (s.OldVersion < 2 || s.OldVersion > 5) return true;

    basMDBIoOrb::SubDBOpen(201);
    if (!s.DbCalender) return false;
    auto fail = [] {
        basMDBIoOrb::FncDBClose(201);
        return false;
    };
    // The rows with DefaltFlg=0 go before the entries of the old ini are inserted.
    if (!basMDBCalender::FncDeleteCalSeal(QStringLiteral("DefaltFlg=0"))) return fail();
    const QString section = QStringLiteral("ｶﾚﾝﾀﾞｰ");
    // A missing key gives an empty name, which the loops below skip.
    auto name = [&](const QString& key) {
        return common::basApi::FncGetIniStr(section, key, QString(), 256, oldIni).trimmed();
    };
    // Flag "1" replaces pictures of the same name, "0" copies only those not there yet, and a flag
    // such as "2" makes copyIf copy nothing and still report success.
    const bool replace = pOverwriteFlg == QStringLiteral("1");
    const bool onlyMissing = !replace && basDBCovNikka::valueOf(pOverwriteFlg) == 0;
    auto copyIf = [&](const QString& n) {
        if (n.isEmpty() || (!replace && !onlyMissing)) return true;
        return copyPicture(oldFolder, current, n, replace);
    };
    // Numbers 1 to 36 only have their pictures copied; no row is inserted for them.
    for (int n = 1; n <= 36; ++n)
        if (!copyIf(name(QStringLiteral("ｼｰﾙ") + QString::number(n)))) return fail();
    const int seals = common::basApi::FncGetIniInt(section, QStringLiteral("ｼｰﾙ数"), 0, oldIni);
    // With a count of 38, seals 37 and 38 get rows; with 36 or less the loop does not run. Each
    // row keeps the number of its ini key, so a skipped empty name leaves a gap.
    for (int n = 37; n <= seals; ++n) {
        const QString nm = name(QStringLiteral("ｼｰﾙ") + QString::number(n));
        if (nm.isEmpty()) continue;
        int16_t code = 0;
        int16_t dispNo = 0;
        basMDBCalender::SubNextSealCd(1, code, dispNo);
        s.CalSealRec = {1, int16_t(n), nm, dispNo, 0};
        if (!basMDBCalender::FncInsertCalSeal()) return fail();
        if (!copyIf(nm)) return fail();
    }
    for (int n = 1; n <= 6; ++n)
        if (!copyIf(name(QStringLiteral("天気") + QString::number(n)))) return fail();
    const int weathers = common::basApi::FncGetIniInt(section, QStringLiteral("天気数"), 0, oldIni);
    // Written after the shipped ini files were copied, so that a copied OrbCal.ini is not laid
    // over this count.
    common::basApi::SubWriteIni(section, QStringLiteral("天気数"), QString::number(weathers),
                                current + QStringLiteral("OrbCal.ini"));
    // User weather pictures are copied only for the flag "1" or the text "0".
    const bool weatherCopy = replace || pOverwriteFlg == QStringLiteral("0");
    // Weather entries from 7 on get their row whatever the flag says; the flag only governs the
    // picture.
    for (int n = 7; n <= weathers; ++n) {
        const QString nm = name(QStringLiteral("天気") + QString::number(n));
        if (nm.isEmpty()) continue;
        int16_t code = 0;
        int16_t dispNo = 0;
        basMDBCalender::SubNextSealCd(2, code, dispNo);
        s.CalSealRec = {2, int16_t(n), nm, dispNo, 0};
        if (!basMDBCalender::FncInsertCalSeal()) return fail();
        if (weatherCopy && !copyPicture(oldFolder, current, nm, replace)) return fail();
    }
    basMDBIoOrb::FncDBClose(201);
    return true;
}

}  // namespace dailylog::basDBCovOrb
