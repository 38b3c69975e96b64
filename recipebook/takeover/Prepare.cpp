// The preparation of older versions' files: a third-version folder copied, then foods, code
// table, standards, menus and recipes of a third- or fourth-version folder brought into
// fifth-version form in the run's work folders.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/db/DataMessage.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/RecordFields.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/takeover/OldLayouts.h"
#include "recipebook/takeover/RecordText.h"
#include "recipebook/takeover/TakeoverMessages.h"
#include "recipebook/takeover/basBtrConv.h"
#include "recipebook/takeover/basRyoriConv.h"

namespace recipebook::takeover {

namespace fields = platform::oldrecords::fields;
using layouts::FoodRec;

namespace {

// A new kind "1", "2" or "3" is written as a marker while the translation runs, so that the
// look-ups of later conversion records do not find the row again.
QString marker(const QString& kind)
{
    // Suppose one conversion record turns kind "1" into "2" and a later one has an old key of kind
    // "2": without the marker the row could be translated twice. Other kinds, such as the "8" of
    // the family's own foods, pass unchanged, and settleMarkers leaves them alone.
    if (kind == QStringLiteral("1")) return QStringLiteral("a");
    if (kind == QStringLiteral("2")) return QStringLiteral("b");
    if (kind == QStringLiteral("3")) return QStringLiteral("c");
    return kind;
}

// Pads with blanks or cuts to exactly two characters, so that keys joined from parts keep their
// fixed width.
QString shape2(const QString& shape) { return (shape + QStringLiteral("  ")).left(2); }

// Old and new food keys of the conversion record in the handle.
QString oldKey(const std::vector<uint8_t>& c)
{
    // Byte 0 of a conversion record is its type, bytes 1 to 10 the old kind, code and shape. Code
    // and shape are padded again so that the result lines up with the 10-byte food key of the menu
    // and ingredient rows.
    return text(c, 1, 1) + layouts::code7(text(c, 2, 7)) + shape2(text(c, 9, 2));
}
QString newKind(const std::vector<uint8_t>& c) { return text(c, 11, 1); }
QString newCodeShape(const std::vector<uint8_t>& c)
{
    // Nine characters: 7 of code and 2 of shape. translateRows writes them as one field, and
    // FncPutCnvFood splits them after the seventh.
    return layouts::code7(text(c, 12, 7)) + shape2(text(c, 19, 2));
}

// The conversion records of the new kinds 3, 2 and 0 in turn, each passed to `each`.
void forEachConversion(BtrShared& btr, OldFileHandle& convinf,
                       const std::function<void(const std::vector<uint8_t>&)>& each)
{
    // The value compared is the record's type in byte 0. Type "1", which the food conversion
    // treats as not carried over, is not visited, so rows with such foods keep their old key.
    for (const char* type : {"3", "2", "0"}) {
        // The type followed by ten blanks sorts before the type's filled-in keys, so the
        // greater-or-equal search lands on its first record. The loop ends when a record of
        // another type comes up or the read fails.
        convinf.Key = QString::fromLatin1(type) + QString(10, u' ');
        btr.BtrKeyNo = 1;
        convinf.getGreaterOrEqual();
        while (btr.BtrStat == 0 && text(convinf.Rec, 0, 1) == QLatin1String(type)) {
            const std::vector<uint8_t> conv = convinf.Rec;
            each(conv);
            // The callback runs other handles through the same shared block and leaves its own key
            // number and status there. Both the key and the key number are therefore set again,
            // and getNext supplies the status the loop tests.
            convinf.Key = text(conv, 0, 11);
            btr.BtrKeyNo = 1;
            convinf.getNext();
        }
    }
}

// Gives every row of `file` found by key `keyNo` equal to `key` the new kind (as its marker)
// and code of the conversion record. A row's own key is its first `idLength` characters; the
// row found again means none is left.
void translateRows(BtrShared& btr, OldFileHandle& file, int16_t keyNo, const QString& key,
                   int idLength, const std::vector<uint8_t>& conv)
{
    // An update moves the row to its new key, so the same search then finds the next row still
    // under the old one. When a record's new key equals the old one, for instance kind "8" to the
    // same "8" key, the row stays where it is; comparing it with the last one handled ends what
    // would be an endless loop.
    QString last;
    for (;;) {
        file.Key = key;
        btr.BtrKeyNo = keyNo;
        file.getEqual();
        if (btr.BtrStat != 0 || text(file.Rec, 0, idLength) == last) break;
        last = text(file.Rec, 0, idLength);
        // In menu rows and ingredient rows alike the food key lies at 20: one byte of kind, then 9
        // of code and shape. That is why one routine can serve both files.
        fields::putText(file.Rec, 20, 1, marker(newKind(conv)));
        fields::putText(file.Rec, 21, 9, newCodeShape(conv));
        file.update();
    }
}

// Once every record is translated, the markers a, b and c become the kinds 1, 2 and 3. The
// rows are found by key `keyNo` from `prefix` and the marker.
void settleMarkers(BtrShared& btr, OldFileHandle& file, int16_t keyNo, const QString& prefix,
                   int idLength)
{
    for (const char* m : {"a", "b", "c"}) {
        QString last;
        for (;;) {
            // The marker with nine blanks is the lowest key of that marker, so the search gives
            // its first remaining row. Once rewritten to a digit, which sorts below the letters,
            // the row falls out of the search range and the next search moves on.
            file.Key = prefix + QString::fromLatin1(m) + QString(9, u' ');
            btr.BtrKeyNo = keyNo;
            file.getGreaterOrEqual(true);
            if (btr.BtrStat != 0 || text(file.Rec, 0, idLength) == last ||
                text(file.Rec, 20, 1) != QLatin1String(m))
                break;
            last = text(file.Rec, 0, idLength);
            // The distance from 'a' gives the digit: "a" becomes "1", "b" becomes "2" and "c"
            // becomes "3", the reverse of marker().
            fields::putText(file.Rec, 20, 1, QString(QChar(u'1' + (m[0] - 'a'))));
            file.update();
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- files and folders

QString TakeoverJob::found(const QString& path) const { return platform::paths::resolve(path); }

// Copies one file between the run's folders or throws TakeoverStop, which runSteps turns into the
// failed outcome. Source and target must be different files, because the target is deleted first;
// the source is checked before that, so a missing source leaves the target alone.
void TakeoverJob::copyFile(const QString& source, const QString& target)
{
    const QString from = found(source);
    const QString to = found(target);
    namespace dr = platform::dataroot;
    // Through the layer: only a plain file is copied (a link, a FIFO or a device is kept and
    // told), no more than its size, and a planted thing at the target is never written through.
    if (dr::kindOf(from) != dr::Kind::File)
        throw TakeoverStop(QStringLiteral("%1 がありません").arg(QFileInfo(source).fileName()));
    if (!dr::removeFile(to))
        throw TakeoverStop(QStringLiteral("%1 を削除できません").arg(QFileInfo(target).fileName()));
    // An unload that the older version's record manager wrote in place of a file it could no
    // longer use becomes a file of the page format here: the work copies are written in it.
    namespace orec = platform::oldrecords;
    // The layout is chosen by the source's name, not the target's, so the older name must be one
    // that forFileName knows if an unload is to be recognised.
    const orec::FileLayout layout = layouts::forFileName(QFileInfo(from).fileName());
    if (!layout.keys.empty()) {
        orec::OldRecordFile page;
        // The rewrite runs only when the file does not open as a page file and does open as an
        // unload. If neither works, the file falls through to the plain copy below.
        if (page.open(from, QByteArray()) != orec::Ok &&
            page.openUnload(from, layout) == orec::Ok) {
            std::vector<orec::WriteSlot> slots;
            for (const std::vector<uint8_t>& r : page.records()) slots.push_back({r, false});
            if (orec::OldRecordFile::writeFile(target, layout, slots) != orec::Ok)
                throw TakeoverStop(
                    QStringLiteral("%1 をコピーできません").arg(QFileInfo(source).fileName()));
            platform::paths::fitRights(target);
            return;
        }
    }
    if (!dr::copyFile(from, target, false))
        throw TakeoverStop(
            QStringLiteral("%1 をコピーできません").arg(QFileInfo(source).fileName()));
    platform::paths::fitRights(target);
}

// Turns a failed delete into a TakeoverStop, so that a stale work file cannot be taken for a new
// one.
void TakeoverJob::removeFile(const QString& path)
{
    const QString f = found(path);
    if (!platform::dataroot::removeFile(f))
        throw TakeoverStop(QStringLiteral("%1 を削除できません").arg(QFileInfo(path).fileName()));
}

// Deletes the folder with its contents before making it again, so nothing of an earlier step mixes
// with the new files. Either failure stops the run.
void TakeoverJob::freshFolder(const QString& folder)
{
    const QString f = found(folder);
    if (!platform::dataroot::removeTree(f))
        throw TakeoverStop(QStringLiteral("%1 を削除できません").arg(folder));
    if (!platform::dataroot::makeFolder(folder))
        throw TakeoverStop(QStringLiteral("%1 を作成できません").arg(folder));
}

// Copies the plain files directly in the folder, not its subfolders, and leaves out DT5.ORB. The
// result is false when nothing was copied, so an empty folder, or one holding just that file,
// counts as no data; a copy that fails throws instead.
bool TakeoverJob::FncFolderCopy(const QString& source, QString target)
{
    target = platform::paths::withSlash(target.trimmed());
    if (!platform::dataroot::makeFolder(target)) {
        common::FncDataMessage(msg::kNoFolder, common::basModalShow::vbInformation);
        return false;
    }
    const QString from = platform::paths::withSlash(found(source));
    int copied = 0;
    for (const QString& name : platform::dataroot::names(from, platform::dataroot::Kind::File)) {
        if (name.toUpper() == QStringLiteral("DT5.ORB")) continue;
        copyFile(from + name, target + name);
        ++copied;
    }
    return copied > 0;
}

// ---------------------------------------------------------------- third version

bool TakeoverJob::FncVer3Prepare(QString& folder)
{
    // Gathers the third-version files in V3Folder, from where FncVer5Prepare goes on as if they
    // were a fourth-version folder. A false result makes runSteps report that the older data was
    // not found.
    if (RunMode == 0) folder = platform::paths::withSlash(folder);
    // The work folder is emptied before Convinf.dat is copied into it below; in the other order
    // the conversion table would be lost.
    platform::dataroot::emptyFolder(found(WorkRoot), false, {});
    if (!platform::dataroot::makeFolder(V3Folder)) {
        common::FncDataMessage(msg::kNoVer3Folder, common::basModalShow::vbInformation);
        return false;
    }
    // A restore of a single part takes the conversion table that an earlier food restore left in
    // the recipe folder.
    if (RunMode == -1 && platform::paths::fileExists(DataFolder + QStringLiteral("Convinf.dat")))
        copyFile(DataFolder + QStringLiteral("Convinf.dat"),
                 WorkRoot + QStringLiteral("Convinf.dat"));
    if (!FncFolderCopy(folder, V3Folder)) return false;
    // The folder copy above has already brought these files when they exist. Copying them by name
    // makes them required: copyFile throws when one is missing.
    if (FlgShoku == 1) {
        if (RunMode == -1) {
            copyFile(folder + QStringLiteral("Code.dat"), V3Folder + QStringLiteral("Code.dat"));
            copyFile(folder + QStringLiteral("Tanim.dat"), V3Folder + QStringLiteral("Tanim.dat"));
        }
        copyFile(folder + QStringLiteral("shokum.dat"), V3Folder + QStringLiteral("shokum.dat"));
    }
    if (FlgRyori != 1) return true;
    // The recipe files may lie in a subfolder rd03 or beside the other files. Both arrangements
    // end up in V3Folder's rd03, where the later steps look. A folder with neither is accepted and
    // has no recipes.
    if (platform::paths::folderExists(folder + QStringLiteral("rd03")))
        return FncFolderCopy(folder + QStringLiteral("rd03/"), V3Folder + QStringLiteral("rd03"));
    if (platform::paths::fileExists(folder + QStringLiteral("Ryorim.dat")))
        return FncFolderCopy(folder, V3Folder + QStringLiteral("rd03"));
    return true;
}

// ---------------------------------------------------------------- fifth-version preparation

bool TakeoverJob::FncVer5Prepare(QString& folder)
{
    // Foods must come first: FncShokuConvert fills the work folder's Convinf.dat, by which the
    // menu and ingredient steps then translate their food keys. The folder passed in is the user's
    // for the fourth version and V3Folder for the third.
    freshFolder(V5Folder);
    if (RunMode == -1 && platform::paths::fileExists(DataFolder + QStringLiteral("Convinf.dat")))
        copyFile(DataFolder + QStringLiteral("Convinf.dat"),
                 WorkRoot + QStringLiteral("Convinf.dat"));
    if (FlgShoku == 1) {
        // This replaces the Convinf.dat copied just above with the empty template, so a food
        // restore builds its conversion records from the start.
        if (!FncShokuConvert(folder)) return false;
        if (!FncCode5Update(folder)) return false;
    }
    if (FlgKijun == 1 && !FncKijun5Update(folder)) return false;
    if (FlgKondt == 1) {
        if (!FncKondtConvert(folder)) return false;
        if (platform::paths::fileExists(folder + QStringLiteral("goods.dat")))
            copyFile(folder + QStringLiteral("goods.dat"), V5Folder + QStringLiteral("goods.dat"));
    }
    if (FlgRyori == 1 && !FncRyoriFilePrepare(folder)) return false;
    if (RunMode == 0) FncEtcFileCopy(folder);
    return true;
}

// A key for a food that comes over as the family's own in the fifth-version work file: kind
// "8", the group and the rest of its code; when another food already holds that key, the
// group followed by "9" and a serial number.
QString TakeoverJob::ownFoodKey(OldFileHandle& wkSh5, const QString& group, const QString& rest,
                                const QString& shape)
{
    // The first try keeps the food's own digits. After that, with a two-character group "01", the
    // codes run "0190001", "0190002" and so on up to "0199999", each filling the 7 bytes. A code
    // is taken when the search by key 0 finds no food there, and running out of numbers stops the
    // run.
    QString code = layouts::code7(group + rest);
    for (int serial = 0; serial < 10000; ++serial) {
        if (serial > 0)
            code =
                group + QStringLiteral("9") + QStringLiteral("%1").arg(serial, 4, 10, QChar(u'0'));
        wkSh5.Key = QStringLiteral("8") + code + shape2(shape);
        Btr.BtrKeyNo = 0;
        wkSh5.getEqual();
        if (Btr.BtrStat != 0) return code;
    }
    throw TakeoverStop(QStringLiteral("WkSh5.dat 食品コードがいっぱいです"));
}

// Works in three passes over two work files. The first sorts the older foods: those the family
// keeps as its own go straight to WkSh5, the rest to WkSh in fifth-version layout. The second
// moves the WkSh foods to their new keys in WkSh5, and the third adds the fifth version's foods
// still missing there. Convinf collects the key changes of the family's own foods on the way.
bool TakeoverJob::FncShokuConvert(QString& folder)
{
    // The fresh work copies.
    for (const char* name : {"Convinf.dat", "WkSh.dat"}) {
        removeFile(WorkRoot + QString::fromLatin1(name));
        copyFile(CnvFolder + QString::fromLatin1(name), WorkRoot + QString::fromLatin1(name));
    }
    removeFile(WorkRoot + QStringLiteral("WkSh5.dat"));
    // The result file starts as a second copy of the same empty WkSh.dat template, since both hold
    // foods in the same layout.
    copyFile(CnvFolder + QStringLiteral("WkSh.dat"), WorkRoot + QStringLiteral("WkSh5.dat"));
    // These handles share one status and one key number through Btr. The key number is therefore
    // set again before a call whenever another handle may have changed it, and the status must be
    // read before the next call on whichever handle.
    OldFileHandle convinf(Btr, QStringLiteral("Convinf.dat"), 32);
    OldFileHandle convinf2(Btr, QStringLiteral("Convinf2.dat"), 16);
    OldFileHandle shokum(Btr, QStringLiteral("Shokum.dat"), 380);
    OldFileHandle wkSh(Btr, QStringLiteral("WkSh.dat"), 380);
    OldFileHandle wkSh5(Btr, QStringLiteral("WkSh5.dat"), 380);
    convinf.open(WorkRoot);
    convinf2.open(CnvFolder);
    shokum.open(folder);
    wkSh.open(WorkRoot);
    wkSh5.open(WorkRoot);

    // A food that no conversion table carries over comes over as the family's own: kind "8",
    // the fifth version's group, and a conversion record of type "3".
    auto ownFood = [&](FoodRec food, const QString& key, const QString& why) {
        // The group is worked out from the old code; the five characters after its first two are
        // kept as the rest. ownFoodKey changes them only if the resulting key is taken.
        const QString code = ownFoodKey(wkSh5, basBtrConv::FncGroupCdConv(food.code),
                                        layouts::code7(food.code).mid(2), food.shape);
        food.kind = QStringLiteral("8");
        food.code = code;
        // Origin mark: "1" for the family's own foods, "0" for those carried over as system foods.
        food.flag8 = QStringLiteral("1");
        wkSh5.Rec = wkSh5.blankRecord();
        layouts::encodeFood5(food, wkSh5.Rec, false);
        wkSh5.Key = food.kind + code + shape2(food.shape);
        Btr.BtrKeyNo = 0;
        wkSh5.insert(true);
        // Records the move so that menus and ingredients can follow it: type "3", the 10
        // characters of the old key, then the new kind, code and shape. The key passed in must
        // still be the old one, since the food has its new key by now.
        convinf.Rec = convinf.blankRecord();
        fields::putText(convinf.Rec, 0, 1, QStringLiteral("3"));
        fields::putText(convinf.Rec, 1, 1, key.left(1));
        fields::putText(convinf.Rec, 2, 7, key.mid(1, 7));
        fields::putText(convinf.Rec, 9, 2, key.mid(8, 2));
        fields::putText(convinf.Rec, 11, 1, food.kind);
        fields::putText(convinf.Rec, 12, 7, code);
        fields::putText(convinf.Rec, 19, 2, shape2(food.shape));
        convinf.Key = QStringLiteral("3") + key;
        Btr.BtrKeyNo = 1;
        convinf.insert(true);
        // Foods that were already the user's own pass an empty reason and are not logged; a system
        // food that changes into an own food is.
        if (!why.isEmpty())
            LogLines << QStringLiteral("%1: %2 %3 %4 %5 → 8 %6 %4")
                            .arg(why, key.left(1), layouts::code7(food.code).trimmed(),
                                 shape2(food.shape), food.name1.trimmed(), code);
    };

    // 2. The older foods sorted out.
    Btr.BtrKeyNo = 0;
    shokum.getFirst();
    while (Btr.BtrStat == 0) {
        FoodRec food = layouts::convOldFood(shokum.Rec);
        const QString key = food.kind + layouts::code7(food.code) + shape2(food.shape);
        // Convinf2 lists foods by type and key, so the search key is "0" followed by the
        // 10-character food key.
        convinf2.Key = QStringLiteral("0") + key;
        Btr.BtrKeyNo = 1;
        convinf2.getEqual();
        const bool listed = Btr.BtrStat == 0;
        // Listed foods and those of kind "2" or "5" wait in WkSh for the second pass. The others
        // become the family's own at once, and kinds "3" and "8" among them without a log line.
        if (listed || food.kind == QStringLiteral("2") || food.kind == QStringLiteral("5")) {
            food.flag8 = QStringLiteral("0");
            wkSh.Rec = wkSh.blankRecord();
            layouts::encodeFood5(food, wkSh.Rec, false);
            wkSh.Key = key;
            Btr.BtrKeyNo = 0;
            wkSh.insert(true);
        } else {
            const bool user = food.kind == QStringLiteral("3") || food.kind == QStringLiteral("8");
            ownFood(food, key, user ? QString() : QStringLiteral("自家製食品として引継ぎ"));
        }
        // The inserts above may have set a different key number for the shared block, so the
        // position is given again as this food's key under key 0 before moving on.
        shokum.Key = key;
        Btr.BtrKeyNo = 0;
        shokum.getNext();
    }
    shokum.close();

    // 4. The older system foods carried over under their new keys.
    OldFileHandle org(Btr, QStringLiteral("Shokum5.org"), 380);
    org.open(CnvFolder);
    Btr.BtrKeyNo = 0;
    wkSh.getFirst();
    while (Btr.BtrStat == 0) {
        const FoodRec food = layouts::decodeFood5(wkSh.Rec);
        const QString key = food.kind + layouts::code7(food.code) + shape2(food.shape);
        // A successful look-up leaves its record in convinf.Rec, and FncPutCnvFood reads the new
        // key from there. No further look-up may come between the two.
        auto lookUp = [&](const char* type) {
            convinf.Key = QString::fromLatin1(type) + key;
            Btr.BtrKeyNo = 1;
            convinf.getEqual();
            return Btr.BtrStat == 0;
        };
        bool put = false, dropped = false;
        // Codes starting with 80 or 90 are looked up under type "0" alone. For the others type "1"
        // is tried first and means the food is dropped; then type "2" goes before type "0", and
        // the second is not tried once the first has matched.
        if (food.code.startsWith(QStringLiteral("80")) ||
            food.code.startsWith(QStringLiteral("90"))) {
            put = lookUp("0");
        } else if (lookUp("1")) {
            dropped = true;
        } else {
            put = lookUp("2") || lookUp("0");
        }
        if (put) {
            if (!FncPutCnvFood(wkSh, convinf, wkSh5, org)) {
                common::FncDataMessage(msg::kConvertError, common::basModalShow::vbOKOnly,
                                       msg::kRyoriTitle);
                return false;
            }
        } else if (dropped) {
            LogLines << QStringLiteral("変換表により引き継がない食品: %1 %2").arg(key, food.name1);
        } else {
            ownFood(food, key, QStringLiteral("自家製食品として引継ぎ"));
        }
        wkSh.Key = key;
        Btr.BtrKeyNo = 0;
        wkSh.getNext();
    }

    // 5. The fifth version's own system foods.
    Btr.BtrKeyNo = 0;
    org.getFirst();
    while (Btr.BtrStat == 0) {
        const std::vector<uint8_t> record = org.Rec;
        const QString key = fields::getText(record, 0, 10);
        wkSh5.Key =
            text(record, 0, 1) + layouts::code7(text(record, 1, 7)) + shape2(text(record, 8, 2));
        Btr.BtrKeyNo = 0;
        wkSh5.getEqual();
        // Status 4 is key not found and 9 is end of file, so the record is added only when its key
        // is still free. Foods already carried over to that key keep the household's names and
        // units.
        if (Btr.BtrStat == 4 || Btr.BtrStat == 9) {
            wkSh5.Rec = record;
            wkSh5.insert(true);
        }
        org.Key = key;
        Btr.BtrKeyNo = 0;
        org.getNext();
    }
    org.close();
    convinf.close();
    convinf2.close();
    wkSh.close();
    wkSh5.close();

    removeFile(V5Folder + QStringLiteral("shokum5.dat"));
    copyFile(WorkRoot + QStringLiteral("WkSh5.dat"), V5Folder + QStringLiteral("shokum5.dat"));
    // A restore also puts the new conversion table in the recipe folder, where a later restore of
    // menus or recipes picks it up. In the full take-over nothing is queued, since the whole
    // folder is swapped.
    if (RunMode == -1)
        m_placements.push_back(
            {WorkRoot + QStringLiteral("Convinf.dat"), QStringLiteral("Convinf.dat")});
    return true;
}

// An older food stored under the new key of the conversion record just found: its names,
// units and texts, and the values of the fifth-version food of that key (the older food's own
// values when the fifth version has no such food).
bool TakeoverJob::FncPutCnvFood(OldFileHandle& wkSh, OldFileHandle& convinf, OldFileHandle& wkSh5,
                                OldFileHandle& shokum5Org)
{
    const FoodRec old = layouts::decodeFood5(wkSh.Rec);
    FoodRec c;
    c.kind = newKind(convinf.Rec);
    // The nine characters split into code and shape: "010203400" gives "0102034" and "00".
    const QString codeShape = newCodeShape(convinf.Rec);
    c.code = codeShape.left(7);
    c.shape = codeShape.mid(7, 2);
    c.name1 = old.name1;
    c.name2 = old.name2;
    c.yomi1 = old.yomi1;
    c.yomi2 = old.yomi2;
    c.taniCd = old.taniCd;
    c.gram = old.gram;
    c.bnm = old.bnm;
    c.num1 = old.num1;
    c.update = old.update;
    c.srch = old.srch;
    c.flag8 = QStringLiteral("0");
    const QString key = c.kind + codeShape;
    shokum5Org.Key = key;
    Btr.BtrKeyNo = 0;
    shokum5Org.getEqual();
    // Falling back to the older food is possible because convOldFood has already brought the
    // values in WkSh into fifth-version units.
    const FoodRec values = Btr.BtrStat == 0 ? layouts::decodeFood5(shokum5Org.Rec) : old;
    c.snm = values.snm;
    c.snmSub = values.snmSub;
    c.haiki = values.haiki;
    c.ints = values.ints;
    c.longs = values.longs;
    c.singles = values.singles;

    wkSh5.Key = key;
    Btr.BtrKeyNo = 0;
    wkSh5.getEqual();
    // Two older foods may lead to the same new key. The second then overwrites the first by an
    // update, as a second insert would break the unique key 0. The answer must be taken before Rec
    // is replaced, while the status still belongs to the search.
    const bool exists = Btr.BtrStat == 0;
    wkSh5.Rec = wkSh5.blankRecord();
    layouts::encodeFood5(c, wkSh5.Rec, false);
    wkSh5.Key = key;
    const int16_t status = exists ? wkSh5.update(true) : wkSh5.insert(true);
    if (status != 0) {
        common::FncDataMessage(
            (exists ? msg::kOverwriteError : msg::kWriteError) + QString::number(status),
            common::basModalShow::vbInformation, msg::kRyoriTitle);
        return false;
    }
    return true;
}

// The shape names 00-79 of the older code table from the template's; the user's shapes from
// 80 on are left alone, and so is a code the template does not name.
bool TakeoverJob::FncCode5Update(QString& folder)
{
    // The user's own table is the base and is changed as a work copy. Without a code.dat in the
    // folder copyFile stops the run.
    copyFile(folder + QStringLiteral("code.dat"), WorkRoot + QStringLiteral("code5.dat"));
    OldFileHandle code5(Btr, QStringLiteral("Code5.dat"), 64);
    OldFileHandle org(Btr, QStringLiteral("Code5.org"), 64);
    code5.open(WorkRoot);
    // Status 12 is file not found.
    if (org.open(CnvFolder) == 12) throw TakeoverStop(QStringLiteral("Code5.org がありません"));
    for (int i = 0; i <= 79; ++i) {
        // Kind "0" and a two-digit number: 7 gives "007". The loop stops at 79, which is what
        // keeps the user's shapes from 80 on untouched.
        const QString key = QStringLiteral("0%1").arg(i, 2, 10, QChar(u'0'));
        org.Key = key;
        Btr.BtrKeyNo = 0;
        org.getEqual();
        if (Btr.BtrStat != 0) continue;
        const QString name = text(org.Rec, 3, 20);
        code5.Key = key;
        code5.getEqual();
        // An existing row gets a new name and keeps its other bytes. A missing one is built in
        // full: kind, number, name and blank text from 23 to the end at 64.
        if (Btr.BtrStat == 0) {
            fields::putText(code5.Rec, 3, 20, name);
            code5.update();
        } else {
            code5.Rec = code5.blankRecord();
            fields::putText(code5.Rec, 0, 1, QStringLiteral("0"));
            fields::putText(code5.Rec, 1, 2, key.mid(1));
            fields::putText(code5.Rec, 3, 20, name);
            fields::putText(code5.Rec, 23, 41, QString());
            code5.insert(true);
        }
    }
    code5.close();
    org.close();
    removeFile(V5Folder + QStringLiteral("code5.dat"));
    copyFile(WorkRoot + QStringLiteral("code5.dat"), V5Folder + QStringLiteral("code5.dat"));
    return true;
}

// The fourth version's standards in the fifth version's units: value 18 × 0.333 and value 20
// × 0.025, rounded halves to even.
bool TakeoverJob::FncKijun5Update(QString& folder)
{
    copyFile(folder + QStringLiteral("kijun.dat"), WorkRoot + QStringLiteral("kijun5.dat"));
    OldFileHandle kijun(Btr, QStringLiteral("Kijun5.dat"), 128);
    kijun.open(WorkRoot);
    Btr.BtrKeyNo = 0;
    kijun.getFirst();
    while (Btr.BtrStat == 0) {
        // The values are 2-byte integers from offset 39, so these are bytes 75 and 79. A value 18
        // of 30 gives 9.99 and becomes 10; a value 20 of 100 gives 2.5 and becomes 2. The scaling
        // is done in place, so it must run just once on each fresh copy.
        const size_t at18 = 39 + 2 * 18, at20 = 39 + 2 * 20;
        fields::putI16(kijun.Rec, at18,
                       platform::vb::CInt(double(fields::getI16(kijun.Rec, at18)) * 0.333));
        fields::putI16(kijun.Rec, at20,
                       platform::vb::CInt(double(fields::getI16(kijun.Rec, at20)) * 0.025));
        // Neither key of this file covers the two changed values, so the update does not move the
        // row and the walk by key 0 meets each row once.
        Btr.BtrKeyNo = 0;
        kijun.update();
        Btr.BtrKeyNo = 0;
        kijun.getNext();
    }
    kijun.close();
    removeFile(V5Folder + QStringLiteral("kijun5.dat"));
    copyFile(WorkRoot + QStringLiteral("kijun5.dat"), V5Folder + QStringLiteral("kijun5.dat"));
    return true;
}

// The older menu rows in a new fifth-version menu file, their food keys translated by the
// conversion records.
bool TakeoverJob::FncKondtConvert(QString& folder)
{
    // A folder without menus is no error; the step then has nothing to do.
    if (!platform::paths::fileExists(folder + QStringLiteral("kondt.dat"))) return true;
    removeFile(WorkRoot + QStringLiteral("Kondt5.dat"));
    OldFileHandle kondt5(Btr, QStringLiteral("Kondt5.dat"), 64);
    kondt5.create(WorkRoot, layouts::kondt5Create());
    {
        OldFileHandle older(Btr, QStringLiteral("Kondt.dat"), 64);
        kondt5.open(WorkRoot);
        older.open(folder);
        // Key 1 is the unique 17-byte row key, so rows are read and inserted one by one even where
        // other keys repeat.
        Btr.BtrKeyNo = 1;
        older.Key = QString(17, u' ');
        older.getFirst();
        while (Btr.BtrStat == 0) {
            kondt5.Rec = older.Rec;
            kondt5.Rec.resize(64, 0);
            // Done before the translation, so conversion records with an old kind "3" do not touch
            // these rows. A "3" in the finished file then comes from the marker "c".
            if (text(kondt5.Rec, 20, 1) == QStringLiteral("3"))
                fields::putText(kondt5.Rec, 20, 1, QStringLiteral("9"));
            kondt5.Key = text(kondt5.Rec, 0, 17);
            Btr.BtrKeyNo = 1;
            kondt5.insert();
            Btr.BtrKeyNo = 1;
            older.getNext();
        }
        older.close();
        kondt5.close();
    }
    // A menu restore without an earlier conversion table works with the template's, so the file
    // can be opened even then.
    if (RunMode == -1 && !platform::paths::fileExists(WorkRoot + QStringLiteral("Convinf.dat")))
        copyFile(CnvFolder + QStringLiteral("Convinf.dat"),
                 WorkRoot + QStringLiteral("Convinf.dat"));
    OldFileHandle convinf(Btr, QStringLiteral("Convinf.dat"), 32);
    convinf.open(WorkRoot);
    kondt5.open(WorkRoot);
    forEachConversion(Btr, convinf, [&](const std::vector<uint8_t>& conv) {
        // Key 4 is the 10-byte food key at 20, the same form oldKey builds, and 17 is the length
        // of the row's own key. Since that key starts with the kind, settleMarkers below needs no
        // prefix.
        translateRows(Btr, kondt5, 4, oldKey(conv), 17, conv);
    });
    settleMarkers(Btr, kondt5, 4, QString(), 17);
    convinf.close();
    kondt5.close();

    removeFile(V5Folder + QStringLiteral("kondt5.dat"));
    removeFile(V5Folder + QStringLiteral("Knin.dat"));
    copyFile(WorkRoot + QStringLiteral("Kondt5.dat"), V5Folder + QStringLiteral("kondt5.dat"));
    copyFile(folder + QStringLiteral("Knin.dat"), V5Folder + QStringLiteral("Knin.dat"));
    removeFile(WorkRoot + QStringLiteral("Kondt5.dat"));
    removeFile(WorkRoot + QStringLiteral("Knin.dat"));
    // The owner is set last, on the finished copy in V5Folder, when the translation is over and
    // the work file is gone.
    OldFileHandle menu(Btr, QStringLiteral("Kondt5.dat"), 64);
    menu.open(V5Folder);
    menu.setOwner();
    menu.close();
    return true;
}

bool TakeoverJob::FncRyoriFilePrepare(QString& folder)
{
    folder = folder.trimmed();
    // No recipe master means no recipes to bring, which is not a failure.
    if (!platform::paths::fileExists(folder + QStringLiteral("Rd03/ryorim.dat"))) return true;
    const QString rd = WorkRoot + QStringLiteral("rd03/");
    freshFolder(rd);
    const QString src = folder + QStringLiteral("rd03/");
    // Older name, then the name in the work folder. The ingredients are missing here because
    // SubRzaiConvert builds them anew, and rzaikey.dat keeps its name because it only serves to
    // set flags and does not go on to V5Folder.
    const char* const names[][2] = {
        {"ryorim.dat", "ryorim5.dat"},   {"rmemo.dat", "rmemo5.dat"},
        {"rhouhou.dat", "rhouhou5.dat"}, {"rphoto.dat", "rphoto5.dat"},
        {"ryokey.dat", "ryokey5.dat"},   {"rzaikey.dat", "rzaikey.dat"}};
    for (const auto& n : names)
        copyFile(src + QString::fromLatin1(n[0]), rd + QString::fromLatin1(n[1]));
    copyFile(folder + QStringLiteral("rycom.dat"), WorkRoot + QStringLiteral("rycom.dat"));
    // The order matters. The first call builds Rzai5.dat, the second gives each row the flag "0"
    // or "1" at 84, and the third searches by a key that starts with that flag, so it would miss
    // rows with another value.
    SubRzaiConvert(folder);
    SubRzaiKeySet();
    SubRzaiCodeConv();
    const QString v5rd = V5Folder + QStringLiteral("Rd03/");
    freshFolder(v5rd);
    for (const char* n :
         {"ryorim5.dat", "rzai5.dat", "rmemo5.dat", "rhouhou5.dat", "rphoto5.dat", "ryokey5.dat"})
        copyFile(rd + QString::fromLatin1(n), v5rd + QString::fromLatin1(n));
    copyFile(WorkRoot + QStringLiteral("rycom.dat"), V5Folder + QStringLiteral("rycom.dat"));
    return true;
}

// Runs for the full take-over alone. The recommended menus come from the template, not from the
// user's folder, while the comment lists are the user's when present and the template's otherwise.
// Failures leave by TakeoverStop, so the result is true.
bool TakeoverJob::FncEtcFileCopy(QString& folder)
{
    copyFile(CnvFolder + QStringLiteral("kosusume5.dat"),
             V5Folder + QStringLiteral("kosusume5.dat"));
    if (platform::paths::fileExists(folder + QStringLiteral("goods.dat")))
        copyFile(folder + QStringLiteral("goods.dat"), V5Folder + QStringLiteral("goods.dat"));
    if (platform::paths::fileExists(folder + QStringLiteral("rycom.dat")))
        copyFile(folder + QStringLiteral("rycom.dat"), V5Folder + QStringLiteral("rycom.dat"));
    else
        copyFile(TplFolder + QStringLiteral("rycom.dat"), V5Folder + QStringLiteral("rycom.dat"));
    return true;
}

// ---------------------------------------------------------------- ingredients

void TakeoverJob::SubRzaiConvert(QString& folder)
{
    const QString rd = WorkRoot + QStringLiteral("rd03/");
    removeFile(rd + QStringLiteral("Rzai5.dat"));
    OldFileHandle rzai5(Btr, QStringLiteral("Rzai5.dat"), 128);
    rzai5.create(rd, layouts::rzai5Create());
    OldFileHandle older(Btr, QStringLiteral("Rzai.dat"), 128);
    older.open(folder + QStringLiteral("rd03/"));
    rzai5.open(rd);
    older.Key = QString(10, u' ');
    Btr.BtrKeyNo = 1;
    older.getFirst();
    while (Btr.BtrStat == 0) {
        rzai5.Rec = rzai5.blankRecord();
        // Takes bytes 0 to 84, which hold the row key, the food key at 20 and the flag at 84; the
        // rest stays blank. The minimum guards against an older record shorter than that.
        std::copy_n(older.Rec.begin(), std::min<size_t>(85, older.Rec.size()), rzai5.Rec.begin());
        rzai5.Key = text(rzai5.Rec, 0, 10);
        Btr.BtrKeyNo = 1;
        rzai5.insert();
        Btr.BtrKeyNo = 1;
        older.getNext();
    }
    older.close();
    rzai5.close();
}

void TakeoverJob::SubRzaiKeySet()
{
    const QString rd = WorkRoot + QStringLiteral("rd03/");
    OldFileHandle keys(Btr, QStringLiteral("RZaiKey.dat"), 220);
    OldFileHandle rzai(Btr, QStringLiteral("Rzai5.dat"), 128);
    keys.open(rd);
    rzai.open(rd);
    keys.Key = QString(10, u' ');
    Btr.BtrKeyNo = 1;
    keys.getFirst();
    while (Btr.BtrStat == 0) {
        const std::vector<uint8_t> k = keys.Rec;
        // Up to 15 two-byte ingredient numbers start at offset 10, and a zero ends the list early.
        // Each number joins the first 8 bytes of the record as two digits to form the ingredient's
        // row key, so 3 gives an ending of "03".
        for (size_t i = 0; i < 15; ++i) {
            const int16_t entry = fields::getI16(k, 10 + 2 * i);
            if (entry == 0) break;
            rzai.Key = fields::getText(k, 0, 2, false) + fields::getText(k, 2, 6, false) +
                       QStringLiteral("%1").arg(entry, 2, 10, QChar(u'0'));
            Btr.BtrKeyNo = 1;
            rzai.getEqual();
            // A number without an ingredient row is passed over and the remaining ones are still
            // handled.
            if (Btr.BtrStat != 0) continue;
            fields::putText(rzai.Rec, 84, 1, QStringLiteral("1"));
            rzai.update();
        }
        keys.Key = text(k, 0, 10);
        Btr.BtrKeyNo = 1;
        keys.getNext();
    }
    // Rows not named by a key record get "0", so that afterwards the flag is "0" or "1"
    // throughout. Walking by key 1 is what makes the updates harmless here: it does not contain
    // byte 84, so a changed row keeps its place.
    Btr.BtrKeyNo = 1;
    rzai.getFirst();
    while (Btr.BtrStat == 0) {
        const QString flag = text(rzai.Rec, 84, 1);
        if (flag != QStringLiteral("1") && flag != QStringLiteral("0")) {
            fields::putText(rzai.Rec, 84, 1, QStringLiteral("0"));
            rzai.update();
        }
        Btr.BtrKeyNo = 1;
        rzai.getNext();
    }
    keys.close();
    rzai.close();
}

void TakeoverJob::SubRzaiCodeConv()
{
    // A restore prefers the recipe folder's conversion table, since it holds the new keys given to
    // the family's foods, and otherwise takes the template's. In the full take-over the table is
    // the one in the work folder.
    if (RunMode == -1) {
        if (platform::paths::fileExists(DataFolder + QStringLiteral("Convinf.dat")))
            copyFile(DataFolder + QStringLiteral("Convinf.dat"),
                     WorkRoot + QStringLiteral("Convinf.dat"));
        if (!platform::paths::fileExists(WorkRoot + QStringLiteral("Convinf.dat")))
            copyFile(CnvFolder + QStringLiteral("Convinf.dat"),
                     WorkRoot + QStringLiteral("Convinf.dat"));
    }
    OldFileHandle convinf(Btr, QStringLiteral("Convinf.dat"), 32);
    OldFileHandle rzai(Btr, QStringLiteral("Rzai5.dat"), 128);
    convinf.open(WorkRoot);
    rzai.open(WorkRoot + QStringLiteral("rd03/"));
    // Key 2 is the flag followed by the 10-byte food key, so each conversion record is searched
    // once under "0" and once under "1". The row's own key is its first 10 characters.
    forEachConversion(Btr, convinf, [&](const std::vector<uint8_t>& conv) {
        for (const char* flag : {"0", "1"})
            translateRows(Btr, rzai, 2, QString::fromLatin1(flag) + oldKey(conv), 10, conv);
    });
    // Only after the last conversion record may the markers become kinds again; settled earlier, a
    // row could match the old key of a following record.
    for (const char* flag : {"0", "1"}) settleMarkers(Btr, rzai, 2, QString::fromLatin1(flag), 10);
    rzai.close();
    convinf.close();
}

}  // namespace recipebook::takeover
