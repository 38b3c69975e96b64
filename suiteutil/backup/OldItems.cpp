/*
 * Brings older backups of the other areas, and older family files, into the present data. For an
 * area, the archive is unpacked into a work folder and a command text is built for the take-over
 * driver, which does the conversion elsewhere. A family file is handled here to the end: its
 * persons are read through the shared utility state, inserted as members in one transaction, and
 * then given their settings.
 */
#include "suiteutil/backup/OldItems.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basBtrIoCvtDB.h"
#include "suiteutil/data/basFamily.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::backup {

// Returns the work folder, ready to be used as the folder argument of FncOldDataHandOver. An empty
// result means failure, and the user has then been told if a msgBox callback exists.
QString FncPrepareOldItems(int16_t area, const QString& source, const QString& fileName,
                           const BackupUi& ui)
{
    const auto fail = [&] {
        if (ui.msgBox) ui.msgBox(msg::kRecoverProcessFailed, common::basModalShow::vbOKOnly);
        return QString();
    };
    const QString work = SubMakeWorkFolder(area, {});
    if (work.isEmpty()) return fail();
    // A refused archive leaves nothing behind; on success the caller's job removes the folder.
    WorkFolderCleanup cleanup(work);
    // The copy is stored in lower case, so the ending tests, the unpacking and the removal all use
    // one spelling; the upper-case form serves the comparisons with known archive names.
    const QString name = fileName.toLower();
    if (basFileControl::FncFileCopy(platform::paths::withSlash(source) + fileName, work + name) !=
        0)
        return fail();
    const QString upper = fileName.toUpper();
    // Stays false for a file that ends in neither "zip" nor "lzh", so such a file takes the
    // failure path.
    bool ok = false;
    if (name.endsWith(QStringLiteral("zip"))) {
        QString sub;
        if (upper == QStringLiteral("RY03.ZIP")) sub = QStringLiteral("rd03/");
        if (upper == QStringLiteral("LIFEBMP.ZIP")) sub = QStringLiteral("lifebmp/");
        if (upper == QStringLiteral("CALBMP.ZIP")) sub = QStringLiteral("calbmp/");
        ok = FncZipUnpack(work + name, work + sub);
        // A failed copy clears ok and so fails the whole preparation. For "LIFEBMP.ZIP",
        // "lifebmp/planim.dat" is copied to "planim.dat" in the work folder itself.
        const auto copyUp = [&](const QString& file) {
            ok = ok && basFileControl::FncFileCopy(work + sub + file, work + file) == 0;
        };
        if (ok && upper == QStringLiteral("RY03.ZIP")) copyUp(QStringLiteral("rycom.dat"));
        if (ok && upper == QStringLiteral("LIFEBMP.ZIP")) copyUp(QStringLiteral("planim.dat"));
    } else if (name.endsWith(QStringLiteral("lzh"))) {
        ok = FncLzhUnpack(work + name, work);
    }
    platform::dataroot::removeFile(work + name);
    if (!ok) return fail();
    // Must stay after the last failure return: from here the folder outlives this function and
    // belongs to the caller.
    cleanup.release();
    return work;
}

// Builds the command by appending, so an empty cvtFlg leaves no blank field and the suffix moves
// up one place. A daily-log file "nikka.lzh" with version "3" gives "folder,3,nikka.lzh,0" without
// a flag, and "folder,3,nikka.lzh,1,0" with flag "1".
OldHandOver FncOldDataHandOver(int16_t area, const QString& folder, const QString& version,
                               const QString& fileName, const QString& cvtFlg, int32_t addressCd)
{
    OldHandOver h;
    h.command = folder + u',' + version + u',' + fileName;
    if (!cvtFlg.isEmpty()) h.command += u',' + cvtFlg;
    const QString lower = fileName.toLower();
    switch (area) {
        case AreaGifts:
            h.functionNo = 0;
            h.command += u',' + QString::number(addressCd);
            break;
        case AreaDaily:
            h.functionNo = 1;
            if (lower.startsWith(QStringLiteral("nikka")) ||
                lower.startsWith(QStringLiteral("calbmp")))
                h.command += QStringLiteral(",0");
            break;
        case AreaBelongings:
        case AreaRecords:
        case AreaSafe:
            h.functionNo = 2;
            break;
        case AreaRecipes:
            h.functionNo = 4;
            break;
        case AreaLifePlan:
            h.functionNo = 5;
            if (lower.startsWith(QStringLiteral("lifebmp"))) h.command += QStringLiteral(",0");
            break;
        // An unlisted area shares function number 0 with AreaGifts but gets no address-book
        // number.
        default:
            h.functionNo = 0;
            break;
    }
    return h;
}

namespace {

// The persons of folder's "Kojin.dat"; the take-over's own person list is left as it was.
QList<OldPerson> readOldKojin(const QString& folder)
{
    // SubReadKojin takes no arguments and works on the shared state, so the folder and the table
    // are swapped in for the call and put back afterwards. A return added between the two would
    // leave the take-over with this archive's folder and persons.
    UtilityState& s = utility();
    const QString savedFolder = s.OldComPath;
    const QList<OldPerson> savedTable = s.OldKojinTbl;
    s.OldComPath = folder;
    s.OldKojinTbl.clear();
    basBtrIoCvtDB::SubReadKojin();
    QList<OldPerson> persons = s.OldKojinTbl;
    s.OldComPath = savedFolder;
    s.OldKojinTbl = savedTable;
    return persons;
}

}  // namespace

// The archive is unpacked and its persons read before the registry is opened, so a bad or empty
// file never touches "Family.mdb".
bool FncRecoverOldFamily(const QString& source, const QString& fileName, const BackupUi& ui)
{
    const QString work = SubMakeWorkFolder(AreaFamily, {});
    const WorkFolderCleanup cleanup(work);
    if (work.isEmpty()) return false;
    const QString name = fileName.toLower();
    if (basFileControl::FncFileCopy(platform::paths::withSlash(source) + fileName, work + name) !=
        0)
        return false;
    bool unpacked = false;
    if (name.endsWith(QStringLiteral("zip")))
        unpacked = FncZipUnpack(work + name, work);
    else if (name.endsWith(QStringLiteral("lzh")))
        unpacked = FncLzhUnpack(work + name, work);
    platform::dataroot::removeFile(work + name);
    if (!unpacked) return false;

    const QList<OldPerson> persons = readOldKojin(work);
    if (persons.isEmpty()) {
        if (ui.msgBox) ui.msgBox(msg::kNoRecoverData, common::basModalShow::vbOKOnly);
        return false;
    }

    common::clsDBIO db;
    if (!db.DbOpenWt(utility().ComFolder(), QStringLiteral("Family.mdb"))) return false;
    // The next free code and display number are fetched once and then counted up in the loop, so
    // members follow each other in the file's order.
    int32_t code = 0;
    int32_t disp = 0;
    if (!common::cards::basMDBFamily::FncNextKazoku(db, code, disp)) return false;
    // Every person of the older file becomes a new member with a new code, also one the
    // registry already names: two persons may share a name and a birthday, and nothing of the
    // older file is dropped on a guess.
    std::vector<int32_t> added;
    {
        // The inner block ends the guard's life before the database is closed. A return before the
        // commit leaves none of the members added.
        common::TransactionGuard tx(db);
        if (!tx.ok()) return false;
        for (const OldPerson& p : persons) {
            common::cards::KazokuMember m;
            m.KazokuNm = p.OldNm;
            m.BirthRekiFlg = p.BirthRekiFlg;
            // A wholly blank date stays 0; otherwise the parts are packed as yyyymmdd. 1970, 5 and
            // 3 give 19700503, and a missing year with the same month and day gives 503.
            m.BirthDate = (p.BirthY == 0 && p.BirthM == 0 && p.BirthD == 0)
                              ? 0
                              : int32_t(p.BirthY) * 10000 + int32_t(p.BirthM) * 100 + p.BirthD;
            m.SexFlg = p.SexFlg;
            m.KazokuCd = code;
            m.DispNo = disp;
            if (!common::cards::basMDBFamily::FncInsertKazoku(db, m)) return false;
            // The codes are remembered because the settings are made in a second pass, after the
            // commit.
            added.push_back(code);
            ++code;
            ++disp;
        }
        if (!tx.commit()) return false;
    }
    // Closed first because the settings step is handed only the member code and does not use this
    // connection.
    db.DbClose();
    // The diary and health settings of the new members follow only once they are registered.
    for (int32_t c : added) basFamily::FncAddFamilySettings(c);
    return true;
}

}  // namespace suiteutil::backup
