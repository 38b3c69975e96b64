// The sixth-version writer: the recipe book's databases built from fifth-version files, and
// the food-code conversion table that moves every ingredient and menu row to its new food.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVariant>

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "platform/oldrecords/RecordFields.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/takeover/OldLayouts.h"
#include "recipebook/takeover/RecordText.h"
#include "recipebook/takeover/TakeoverMessages.h"
#include "recipebook/takeover/basBtrConv.h"
#include "recipebook/takeover/basRyoriConv.h"

namespace recipebook::takeover {

namespace fields = platform::oldrecords::fields;
using layouts::FoodRec;

namespace {

// Turns a text into an SQL literal: FncSqlQuote treats the text first, then the outer quotes are
// added here. Pass the bare text, since a value that is already quoted would get a second pair.
QString q(const QString& t) { return u'\'' + common::FncSqlQuote(t) + u'\''; }

// Numbers as the older texts hold them.
long long num(const QString& t) { return (long long)platform::vb::Val(t); }
// For columns that take a number from 0 to 255: "300" is stored as 255 and "-1" as 0, so an odd
// old value is bent into range instead of costing the row.
int byteOf(const QString& t) { return int(std::clamp<long long>(num(t), 0, 255)); }

// Nine significant digits are enough for a 32-bit float to be read back as the same value, so
// nothing is lost on the way through the SQL text.
QString single(float v) { return QString::number(double(v), 'g', 9); }

// Codes are written without the blanks that pad them in the older files, so that a row
// names a food exactly as S_食品マスタ holds it.
QString codeOf(const QString& code) { return platform::vb::Trim(code); }

}  // namespace

// Asks the optional m_fault hook whether the named step is to fail. With no hook set this does
// nothing; a hook answering true ends the take-over by exception before the step has touched its
// files.
void TakeoverJob::checkFault(const QString& step)
{
    if (m_fault && m_fault(step)) throw TakeoverStop(step + QStringLiteral(" 書き込みの失敗"));
}

// Throws instead of returning a status, so callers go on to use the database without a check of
// their own.
void TakeoverJob::openDb(common::clsDBIO& db, const QString& folder, const QString& file,
                         bool writable)
{
    const bool ok = writable ? db.DbOpenWt(folder, file) : db.DbOpen(folder, file);
    if (!ok) throw TakeoverStop(QStringLiteral("%1 を開けません").arg(file));
}

// A commit that fails leaves the work copy without the rows of this transaction: the
// take-over stops and reports it rather than placing a file with rows missing.
void TakeoverJob::commitOrStop(common::clsDBIO& db, const QString& file)
{
    // The hook is told of the commit here but its answer is not used; the outcome rests on
    // DBCommitTrans alone.
    if (m_fault) m_fault(QStringLiteral("commit ") + file);
    if (db.DBCommitTrans()) return;
    // The rollback closes the failed transaction before the exception leaves, so the database is
    // not left with one open.
    db.DBRollbackTrans();
    throw TakeoverStop(QStringLiteral("%1 を保存できません").arg(file));
}

// A row the database refuses is noted in the log and skipped. The engine passes over a row
// that would break a key without failing the statement, so the count of rows written is what
// tells such a row apart.
void TakeoverJob::insertRow(common::clsDBIO& db, const QString& table, const QString& values)
{
    // DbInsert is given no column names, so the values built by the callers must stand in the
    // table's own column order and be complete; a changed table means changed value lists.
    if (!db.DbInsert(table, values)) {
        LogLines
            << QStringLiteral("%1 に書き込めない行を飛ばしました: %2").arg(table, db.DBErrMsg());
        return;
    }
    // This case is logged with the whole value list, because there is no error text to show and
    // the values are what identifies the row.
    if (db.DbRowsAffected() == 0)
        LogLines << QStringLiteral("%1 に書き込めない行を飛ばしました: キーの重なる行 (%2)")
                        .arg(table, values);
}

// Runs the parts chosen by the flags and then hands the finished databases on. The order matters:
// the food step leaves the conversion table in V6Folder, where openConversionTable finds it for
// the later steps when RunMode is 0. Trouble is reported by TakeoverStop exceptions, not by the
// result, which is always true.
bool TakeoverJob::FncVer6Convert(QString& folder)
{
    // The steps below build their work copies here, so it is made anew before the first of them
    // runs.
    freshFolder(V6Folder);
    if (FlgShoku == 1) {
        checkFault(QStringLiteral("foods"));
        SubShoku6Convert(folder);
    }
    if (FlgRyori == 1) {
        checkFault(QStringLiteral("recipes"));
        SubRyoriConvert(folder);
    }
    if (FlgKondt == 1) {
        checkFault(QStringLiteral("menus"));
        // This call must come first of the three: it replaces Kondt.mdb with a new copy of the
        // template, which would wipe out what the other two write into the same file.
        FncKondt6Convert(folder);
        FncKosusume6Convert(folder);
        SubGoods6Convert(folder);
    }
    if (FlgKosusume == 1) {
        checkFault(QStringLiteral("recommended"));
        FncKosusume6Convert(folder);
    }
    if (FlgKijun == 1) {
        checkFault(QStringLiteral("standards"));
        FncKojinConvert(folder);
    }
    // RunMode 0 fills NewFolder with a whole set of databases; the other modes queue just the
    // converted files in m_placements.
    if (RunMode == 0) {
        for (const char* name : {"KJNEi.mdb", "Set.mdb", "Shoku2.mdb"})
            copyFile(TplFolder + QString::fromLatin1(name), NewFolder + QString::fromLatin1(name));
        // The fridge check's food map, when the installation has one.
        if (platform::paths::fileExists(TplFolder + QStringLiteral("KR.orb")))
            copyFile(TplFolder + QStringLiteral("KR.orb"), NewFolder + QStringLiteral("KR.orb"));
        // These four are copied whatever the flags say, so in this mode the steps above must have
        // produced all of them in V6Folder.
        for (const char* name : {"Shoku.mdb", "Ryori.mdb", "KJNKo.mdb", "Kondt.mdb"})
            copyFile(V6Folder + QString::fromLatin1(name), NewFolder + QString::fromLatin1(name));
        return true;
    }
    // Pairs a part's flag with the file it produces, so that a part which was not run places
    // nothing.
    const struct
    {
        uint8_t flag;
        const char* name;
    } parts[] = {{FlgShoku, "Shoku.mdb"},
                 {FlgRyori, "Ryori.mdb"},
                 {FlgKijun, "KJNKo.mdb"},
                 {uint8_t(FlgKondt | FlgKosusume), "Kondt.mdb"}};
    // Kondt.mdb serves both menus and recommended menus. Its flags are joined with a bitwise or,
    // so 1 and 0 or 1 and 1 both give 1, and the file is queued once.
    for (const auto& p : parts)
        if (p.flag == 1)
            m_placements.push_back(
                {V6Folder + QString::fromLatin1(p.name), QString::fromLatin1(p.name)});
    return true;
}

// ---------------------------------------------------------------- conversion table

bool TakeoverJob::openConversionTable(common::clsDBIO& db)
{
    // Opens the table for replacementPass. A false result means there is no usable table; the
    // callers then leave out the replacement and keep the old food codes.
    QString folder;
    if (RunMode == 0) {
        // A copy already in V6Folder must be kept, since SubShoku6Convert has written the new
        // codes of the family's foods into it. The delivered table is taken just when the food
        // step did not run.
        if (!platform::paths::fileExists(V6Folder + QStringLiteral("変換.mdb")))
            copyFile(CnvFolder + QStringLiteral("変換.mdb"), V6Folder + QStringLiteral("変換.mdb"));
        folder = V6Folder;
    } else {
        // The recipe folder's table is read through a copy: nothing there is opened.
        if (!platform::paths::fileExists(DataFolder + QStringLiteral("変換.mdb"))) return false;
        copyFile(DataFolder + QStringLiteral("変換.mdb"), WorkRoot + QStringLiteral("変換.mdb"));
        folder = WorkRoot;
    }
    return db.DbOpen(folder, QStringLiteral("変換.mdb"));
}

// Renames foods in the target table: for each row of the conversion table, the target rows holding
// the old kind, code and shape get the new ones. The three column names are parameters because
// recipes and menus name these columns differently. The target rows must be written beforehand, as
// later ones are not touched.
void TakeoverJob::replacementPass(common::clsDBIO& conv, common::clsDBIO& target,
                                  const QString& table, const QString& kubun, const QString& code,
                                  const QString& sub)
{
    // The system replacements run before the user's. Every update sees the rows as the earlier
    // ones left them, so the order of the two tables, and the sort within each, is part of the
    // result.
    for (const QString& from : {QStringLiteral("システム置換"), QStringLiteral("ユーザー変換")}) {
        const int16_t h =
            conv.RcOpen(QStringLiteral("SELECT * "), QStringLiteral("FROM ") + from,
                        QStringLiteral("ORDER BY ShKubun1 ASC ,ShCd1 ASC , ShKeijyoCd1 ASC"));
        // A negative handle is an error. Zero is taken as an empty table: the loop below is then
        // not entered, and the pass moves on.
        if (h < 0) throw TakeoverStop(QStringLiteral("変換.mdb %1 を読めません").arg(from));
        // Inside the writer's own transaction the pass is part of it: committing here would
        // leave the writer's later rows outside any transaction.
        const bool joined = platform::jet::Workspace::instance().inTransaction();
        // The three calls in this file come after the writer has begun its own transaction; a
        // transaction is opened here for a caller that has none.
        if (!joined) target.DBBeginTrans();
        bool more = h > 0;
        while (more) {
            auto v = [&](const char* f) {
                return conv.GetData(h, QString::fromLatin1(f), QVariant());
            };
            // All six values go into one arg call, which fills the places in a single pass, so a
            // percent sign inside a code is not taken for another place. Codes are trimmed and
            // quoted; kinds and shapes are written as plain numbers.
            const QString set =
                QStringLiteral("%1 = %2 , %3 = %4 , %5 = %6")
                    .arg(kubun, v("ShKubun2").toString(), code, q(codeOf(v("ShCd2").toString())),
                         sub, v("ShKeijyoCd2").toString());
            const QString where =
                QStringLiteral("%1 = %2 AND %3 = %4 AND %5 = %6")
                    .arg(kubun, v("ShKubun1").toString(), code, q(codeOf(v("ShCd1").toString())),
                         sub, v("ShKeijyoCd1").toString());
            // A refused update ends the pass for this one table. The replacements already made
            // stay in the transaction, and the next table still gets its turn.
            if (!target.DbUpdate(table, set, where)) {
                LogLines
                    << QStringLiteral("%1 の置換を中止しました: %2").arg(from, target.DBErrMsg());
                break;
            }
            more = conv.RCNext(h);
        }
        // The file name is used for the message of a failed commit; the one recipe table passed in
        // begins with R, the menu table with K.
        if (!joined)
            commitOrStop(target, table.startsWith(u'R') ? QStringLiteral("Ryori.mdb")
                                                        : QStringLiteral("Kondt.mdb"));
        conv.RcClose(h);
    }
}

// ---------------------------------------------------------------- foods

void TakeoverJob::writeFoodRows(common::clsDBIO& db, const std::vector<uint8_t>& record, int kind,
                                const QString& code, const QString& shape, const QString& today)
{
    // Writes one old food under the key the caller has chosen, which may differ from the key in
    // the record. The record goes into four tables: master, sub-master, unit conversions and
    // nutrients. The caller must have a transaction open and add any conversion table row itself.
    const FoodRec f = layouts::decodeFood5(record);
    const QString key = QStringLiteral("%1,%2,%3").arg(kind).arg(q(code)).arg(num(shape));
    // The key stands for three columns at once, for example 101,'0100700',2, and begins the row in
    // all four tables, which ties them together.
    insertRow(db, QStringLiteral("S_食品マスタ"),
              QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,0,%9,%10,0,0,0,0")
                  .arg(key, q(f.name1), q(f.name2), q(f.yomi1), q(f.yomi2), q(f.snm), q(f.snmSub),
                       q(f.bnm), today)
                  .arg(byteOf(f.disp)));
    insertRow(db, QStringLiteral("S_食品サブマスタ"),
              QStringLiteral("%1,0,%2,' ',0,0").arg(key).arg(byteOf(f.srch)));
    // A slot without a unit gives no row, and the number k + 1 keeps the old slot position: units
    // in the first and third slots become rows 1 and 3, not 1 and 2.
    for (int k = 0; k < 5; ++k)
        if (f.taniCd[size_t(k)] > 0)
            insertRow(db, QStringLiteral("S_換算値"),
                      QStringLiteral("%1,%2,%3,%4")
                          .arg(key)
                          .arg(k + 1)
                          .arg(f.taniCd[size_t(k)])
                          .arg(single(f.gram[size_t(k)])));
    // The record holds its nutrients in three arrays of different number types; SubMergeSeibun
    // brings them together in one float array counted from 1.
    basBtrConv::SeibunArray values{};
    basBtrConv::SubMergeSeibun(values, f.ints, f.longs, f.singles);
    // Set after the merge, so that the value from haiki is what stands in place 1 whatever the
    // merge put there.
    values[1] = float(f.haiki);
    // Fifty values are laid out as five rows of ten. Row 2, column 3 takes index 10 * (2 - 1) + 3
    // = 13; index 0 is not written.
    for (int r = 1; r <= 5; ++r) {
        QString row = QStringLiteral("%1,%2").arg(key).arg(r);
        for (int i = 1; i <= 10; ++i) row += u',' + single(values[size_t(10 * (r - 1) + i)]);
        insertRow(db, QStringLiteral("S_栄養成分値"), row);
    }
}

// Builds Shoku.mdb and the conversion table side by side. A food that gets a new code here also
// gets a row in ユーザー変換, from which replacementPass later corrects recipes and menus; writing one
// without the other would cut the rows off from their food.
void TakeoverJob::SubShoku6Convert(QString& folder)
{
    OldFileHandle shokum5(Btr, QStringLiteral("Shokum5.dat"), 380);
    shokum5.open(folder);
    copyFile(TplFolder + QStringLiteral("Shoku.mdb"), V6Folder + QStringLiteral("Shoku.mdb"));
    copyFile(CnvFolder + QStringLiteral("変換.mdb"), V6Folder + QStringLiteral("変換.mdb"));
    common::clsDBIO db, conv;
    openDb(db, V6Folder, QStringLiteral("Shoku.mdb"), true);
    openDb(conv, V6Folder, QStringLiteral("変換.mdb"), true);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));

    // The foods of the delivered tables and the system foods a replacement names.
    QSet<QString> known;
    // Adds the foods of a table to known as "kind|code|shape", for example "1|01001|0". The kind
    // and shape as numbers and the code without blanks must match the id built further down, or a
    // delivered food would be taken for a missing one.
    auto collect = [&](common::clsDBIO& from, const QString& sql, const QString& table,
                       const char* k, const char* c, const char* s) {
        const int16_t h = from.RcOpen(sql, QStringLiteral("FROM ") + table, QString());
        if (h < 0) throw TakeoverStop(QStringLiteral("%1 を読めません").arg(table));
        bool more = h > 0;
        while (more) {
            known.insert(
                QStringLiteral("%1|%2|%3")
                    .arg(from.GetData(h, QString::fromLatin1(k), 0).toInt())
                    .arg(codeOf(from.GetData(h, QString::fromLatin1(c), QString()).toString()))
                    .arg(from.GetData(h, QString::fromLatin1(s), 0).toInt()));
            more = from.RCNext(h);
        }
        from.RcClose(h);
    };
    // Read before anything is changed, so the set holds what was delivered. The family's rows in
    // it do no harm, since only kinds 1 and 2 are looked up.
    collect(db, QStringLiteral("SELECT ShKubun, ShCd, ShKeijyoCd "), QStringLiteral("S_食品マスタ"),
            "ShKubun", "ShCd", "ShKeijyoCd");
    collect(conv, QStringLiteral("SELECT ShKubun1, ShCd1, ShKeijyoCd1 "),
            QStringLiteral("システム置換"), "ShKubun1", "ShCd1", "ShKeijyoCd1");

    // Two databases change together, each with its own transaction. Both must be committed before
    // the files are used.
    db.DBBeginTrans();
    conv.DBBeginTrans();
    // New codes: the group, a running number of three digits and "00"; from the thousandth
    // food on the two last digits count the thousands, so a code stays seven characters.
    auto newCode = [](const QString& code, int n) {
        // With the old code "0112345", number 7 gives "01" + "007" + "00" = "0100700", and number
        // 1234 gives "01" + "234" + "01" = "0123401". The number alone keeps codes apart, so it
        // must not be reused within a kind.
        return platform::text::cutCp932(code, 2) + QStringLiteral("%1%2")
                                                       .arg(n % 1000, 3, 10, QChar(u'0'))
                                                       .arg(n / 1000, 2, 10, QChar(u'0'));
    };
    // Carries over the foods of one old kind under a new kind, numbering them in key order. The
    // serial is a reference, so the count goes on in the caller after this pass.
    auto userFoods = [&](const QString& kind, int newKind, int& serial, bool log) {
        // Btr is shared by the file handles opened on it, so its key number is set before each
        // read, and BtrStat must be tested before another handle uses Btr.
        Btr.BtrKeyNo = 0;
        shokum5.getFirst();
        while (Btr.BtrStat == 0) {
            const QString k = text(shokum5.Rec, 0, 1);
            // Key 0 is read in order of kind, so the first larger kind means that no further match
            // can follow.
            if (k > kind) break;
            if (k == kind) {
                const FoodRec f = layouts::decodeFood5(shokum5.Rec);
                const QString code = newCode(f.code, serial);
                writeFoodRows(db, shokum5.Rec, newKind, code, f.shape, today);
                // The replacement row leads from the old kind, code and shape to the new ones. The
                // shape is the same on both sides, which is why place 3 appears twice.
                insertRow(conv, QStringLiteral("ユーザー変換"),
                          QStringLiteral("%1,%2,%3,%4,%5,%3")
                              .arg(num(kind))
                              .arg(q(codeOf(f.code)))
                              .arg(num(f.shape))
                              .arg(newKind)
                              .arg(q(code)));
                if (log)
                    LogLines << QStringLiteral("自家製食品として引継ぎ: %1 %2 %3 %4 → %5 %6")
                                    .arg(kind, codeOf(f.code), f.shape, f.name1)
                                    .arg(newKind)
                                    .arg(code);
                ++serial;
            }
            Btr.BtrKeyNo = 0;
            shokum5.getNext();
        }
    };
    // The template's own rows of kind 101 go first, because the new codes start from 1 again and
    // an equal key would make insertRow skip the family's food.
    db.DbDelete(QStringLiteral("S_食品マスタ"), QStringLiteral("Shkubun=101"));
    int serial101 = 1;
    userFoods(QStringLiteral("8"), 101, serial101, false);
    // Old kind 3 is carried over, as kind 100, just for a source with Kind 5; otherwise the
    // template's rows of kind 100 stay as they are. This kind has a serial of its own, since the
    // kind is part of the key.
    if (Kind == 5) {
        db.DbDelete(QStringLiteral("S_食品マスタ"), QStringLiteral("Shkubun=100"));
        int serial100 = 1;
        userFoods(QStringLiteral("3"), 100, serial100, false);
    }

    // System foods: those of the delivered tables (or named by a replacement) come over as
    // the tables say; one the tables lack comes over as the family's own, so that every row
    // naming it keeps its food.
    Btr.BtrKeyNo = 0;
    shokum5.getFirst();
    while (Btr.BtrStat == 0) {
        const FoodRec f = layouts::decodeFood5(shokum5.Rec);
        // Kinds 3 and 8 were the business of userFoods above and are passed over here.
        if (f.kind == QStringLiteral("1") || f.kind == QStringLiteral("2")) {
            const QString id =
                QStringLiteral("%1|%2|%3").arg(num(f.kind)).arg(codeOf(f.code)).arg(num(f.shape));
            if (known.contains(id)) {
                // The dates are compared as text, which gives the order of time for year-first
                // dates of eight digits: "20020401" passes, "20011201" itself does not.
                if (f.shape != QStringLiteral("00") && f.update > QStringLiteral("20011201"))
                    writeFoodRows(db, shokum5.Rec, int(num(f.kind)), codeOf(f.code), f.shape,
                                  today);
            } else {
                // The serial goes on from the family's own foods, as both end up in kind 101.
                // After foods 1 to 40 the first missing system food gets number 41.
                const QString code = newCode(f.code, serial101);
                writeFoodRows(db, shokum5.Rec, 101, code, f.shape, today);
                // Old kind 1 or 2 now leads to kind 101, so recipes and menus that used this
                // system food find the carried-over copy.
                insertRow(conv, QStringLiteral("ユーザー変換"),
                          QStringLiteral("%1,%2,%3,101,%4,%3")
                              .arg(num(f.kind))
                              .arg(q(codeOf(f.code)))
                              .arg(num(f.shape))
                              .arg(q(code)));
                LogLines << QStringLiteral("自家製食品として引継ぎ: %1 %2 %3 %4 → 101 %5")
                                .arg(f.kind, codeOf(f.code), f.shape, f.name1, code);
                ++serial101;
            }
        }
        Btr.BtrKeyNo = 0;
        shokum5.getNext();
    }
    shokum5.close();
    // The conversion table is finished at this point; it is saved and closed while the food
    // database stays open for the shapes.
    commitOrStop(conv, QStringLiteral("変換.mdb"));
    conv.DbClose();

    // The user's shapes.
    OldFileHandle code5(Btr, QStringLiteral("Code5.dat"), 64);
    // Status 12 is treated as a missing file and ends the take-over here, unlike the recipe
    // masters below, where the same status just means that there is nothing to convert.
    if (code5.open(folder) == 12) throw TakeoverStop(QStringLiteral("Code5.dat がありません"));
    // The key is a "0" followed by the two-digit shape code, so reading starts at shape 80 and
    // leaves out the lower ones.
    code5.Key = QStringLiteral("080");
    Btr.BtrKeyNo = 0;
    code5.getGreaterOrEqual();
    while (Btr.BtrStat == 0) {
        // Reading runs on to the end of the file, past the shapes, so the leading digit is tested
        // on each record. A record starting "085" becomes shape 85.
        if (num(text(code5.Rec, 0, 1)) == 0 && text(code5.Rec, 1, 2) >= QStringLiteral("80"))
            insertRow(db, QStringLiteral("S_形状"),
                      QStringLiteral("%1,%2")
                          .arg(num(text(code5.Rec, 1, 2)))
                          .arg(q(text(code5.Rec, 3, 20))));
        Btr.BtrKeyNo = 0;
        code5.getNext();
    }
    code5.close();
    commitOrStop(db, QStringLiteral("Shoku.mdb"));
    db.DbClose();
    // Queued after both commits, so a stop on the way cannot leave an unfinished conversion table
    // in the list.
    if (RunMode == -1)
        m_placements.push_back({V6Folder + QStringLiteral("変換.mdb"), QStringLiteral("変換.mdb")});
}

// ---------------------------------------------------------------- recipes

void TakeoverJob::SubRyoriConvert(QString& folder)
{
    // Builds Ryori.mdb from the template and the old recipe files. All the steps write into one
    // transaction that is committed at the end, so the work copy gets either all of the recipe
    // data or none of it.
    copyFile(TplFolder + QStringLiteral("Ryori.mdb"), V6Folder + QStringLiteral("Ryori.mdb"));
    common::clsDBIO db;
    openDb(db, V6Folder, QStringLiteral("Ryori.mdb"), true);
    db.DBBeginTrans();
    // The family's recipes are kind 101; those in the template are cleared from masters and
    // ingredients to make room for the rows written below.
    db.DbDelete(QStringLiteral("R_料理マスタ"), QStringLiteral("RyKubun = 101"));
    db.DbDelete(QStringLiteral("R_料理材料"), QStringLiteral("RyKubun = 101"));
    // The recipe files lie in this subfolder of the source, while Rycom.dat in step 7 is read from
    // the source folder itself.
    const QString d = platform::paths::withSlash(folder) + QStringLiteral("rd03/");
    auto recipeKey = [](const std::vector<uint8_t>& r) {
        // The three key columns shared by the recipe tables below: number "000123" gives
        // 101,123,0. The same bytes hold the number in each of the recipe files read here.
        return QStringLiteral("101,%1,0").arg(num(text(r, 2, 6)));
    };

    // 1. Masters.
    OldFileHandle ryorim(Btr, QStringLiteral("Ryorim5.dat"), 192);
    // Without a master file there are no recipes to carry over. The template, emptied of kind 101,
    // is still committed, so that a usable Ryori.mdb exists for the placement.
    if (ryorim.open(d) == 12) {
        commitOrStop(db, QStringLiteral("Ryori.mdb"));
        db.DbClose();
        return;
    }
    Btr.BtrKeyNo = 0;
    ryorim.getFirst();
    while (Btr.BtrStat == 0) {
        const auto& r = ryorim.Rec;
        // Of the old collections only "03" comes over. It is the one itemColumns maps to 101, so
        // menu items pointing at these recipes meet the same kind and number.
        if (text(r, 0, 2) == QStringLiteral("03"))
            insertRow(db, QStringLiteral("R_料理マスタ"),
                      QStringLiteral("%1,%2,%3,' ',%4,0,%5,%6,%7,%8,0,0,0,20021001")
                          .arg(recipeKey(r), q(platform::text::cutCp932(text(r, 16, 60), 56)),
                               q(text(r, 76, 20)))
                          .arg(fields::getI16(r, 96))
                          .arg(std::clamp<int>(fields::getI16(r, 148), 0, 255))
                          .arg(byteOf(text(r, 10, 2)))
                          .arg(byteOf(text(r, 12, 2)))
                          .arg(byteOf(text(r, 14, 2))));
        Btr.BtrKeyNo = 0;
        ryorim.getNext();
    }
    ryorim.close();

    // 2. Ingredients, then the conversion table over them.
    {
        OldFileHandle rzai(Btr, QStringLiteral("Rzai5.dat"), 128);
        rzai.open(d);
        // The key buffer is given its width of ten blanks before the first read by key 1.
        rzai.Key = QString(10, u' ');
        Btr.BtrKeyNo = 1;
        rzai.getFirst();
        while (Btr.BtrStat == 0) {
            const auto& r = rzai.Rec;
            const QString kind = text(r, 20, 1);
            // A line without an item kind names no food and gives no row.
            if (!kind.isEmpty()) {
                const QString item = text(r, 21, 9);
                // A kind outside these four is stored as 0, so the line stays in the recipe
                // although it names no known kind of food.
                const int k = QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("8")}
                                      .contains(kind)
                                  ? int(num(kind))
                                  : 0;
                // The nine bytes from 21 hold the code in the first seven and the shape in the
                // last two: "010070002" gives code '0100700' and shape 2. The shape is 0 when the
                // item is blank. The inner text fills four number columns through the single place
                // 7.
                insertRow(
                    db, QStringLiteral("R_料理材料"),
                    QStringLiteral("%1 , %2 , %3 , %4 , %5 , %6 , %7 , %8 , %9 , %10")
                        .arg(recipeKey(r))
                        .arg(num(text(r, 8, 2)))
                        .arg(k)
                        .arg(q(codeOf(platform::text::cutCp932(fields::getText(r, 21, 9), 7))))
                        .arg(item.isEmpty() ? 0 : num(fields::getText(r, 28, 2)))
                        .arg(single(fields::getF32(r, 30)))
                        .arg(QStringLiteral("%1 , %2 , %3 , %4")
                                 .arg(fields::getI16(r, 34))
                                 .arg(fields::getI16(r, 38))
                                 .arg(fields::getI16(r, 40))
                                 .arg(fields::getI16(r, 42)))
                        .arg(q(text(r, 10, 10)))
                        .arg(q(text(r, 44, 40)))
                        .arg(byteOf(text(r, 84, 1))));
            }
            Btr.BtrKeyNo = 1;
            rzai.getNext();
        }
        rzai.close();
        common::clsDBIO conv;
        // Runs once all ingredients are in, still inside this transaction. Without a conversion
        // table the ingredients keep their old codes.
        if (openConversionTable(conv)) {
            replacementPass(conv, db, QStringLiteral("R_料理材料"), QStringLiteral("RyZaiKubun"),
                            QStringLiteral("RyZaiCd"), QStringLiteral("RyZaiKeijyoCd"));
            conv.DbClose();
        }
    }

    // 3. Keyword flags.
    {
        OldFileHandle key(Btr, QStringLiteral("Ryokey5.dat"), 32);
        key.open(d);
        Btr.BtrKeyNo = 1;
        key.getFirst();
        while (Btr.BtrStat == 0) {
            const auto& r = key.Rec;
            // One old record becomes two rows, told apart by the 4 or 5 after the key. The first
            // has eight flags; the second has five and is filled up with three zeros to the same
            // number of columns.
            QString a = recipeKey(r) + QStringLiteral(",4");
            for (size_t i = 0; i < 8; ++i) a += u',' + QString::number(byteOf(text(r, 10 + i, 1)));
            insertRow(db, QStringLiteral("R_料理検索"), a);
            QString b = recipeKey(r) + QStringLiteral(",5");
            for (size_t i = 0; i < 5; ++i) b += u',' + QString::number(byteOf(text(r, 20 + i, 1)));
            insertRow(db, QStringLiteral("R_料理検索"), b + QStringLiteral(",0,0,0"));
            Btr.BtrKeyNo = 1;
            key.getNext();
        }
        key.close();
    }

    // 4, 5. Method and memo lines: a long line becomes pieces of at most 400 bytes; the pieces
    // of a recipe are numbered in turn, so no two share a number.
    auto lines = [&](const QString& file, const QString& table) {
        OldFileHandle h(Btr, file, 1010, true);
        h.open(d);
        Btr.BtrKeyNo = 1;
        h.getFirst();
        QString recipe;
        int number = 0;
        while (Btr.BtrStat == 0) {
            const auto& r = h.Rec;
            // Numbering restarts when the recipe changes. This relies on key 1 bringing all lines
            // of a recipe one after another; were they scattered, the numbers would start at 1
            // again and the keys would clash.
            if (recipeKey(r) != recipe) {
                recipe = recipeKey(r);
                number = 0;
            }
            QString rest = text(r, 10, 1000, true);
            // An empty line is written as one blank, so it keeps its row and its place between the
            // other lines.
            if (rest.isEmpty()) rest = QStringLiteral(" ");
            for (;;) {
                QString piece = rest;
                // The test counts characters, the cut counts bytes. A line of 300 double-byte
                // characters is over 255, so 200 characters (400 bytes) go first, and the
                // remaining 100 follow as the last piece.
                const bool last = rest.size() <= 255;
                if (!last) {
                    piece = platform::text::cutCp932(rest, 400);
                    // The rest is taken by the number of characters in the piece, not by 400,
                    // because a double-byte character counts once here.
                    rest = rest.mid(piece.size());
                }
                insertRow(db, table,
                          QStringLiteral("%1,%2,%3").arg(recipe).arg(++number).arg(q(piece)));
                if (last) break;
            }
            Btr.BtrKeyNo = 1;
            h.getNext();
        }
        h.close();
    };
    lines(QStringLiteral("Rhouhou5.dat"), QStringLiteral("R_料理作り方"));
    lines(QStringLiteral("Rmemo5.dat"), QStringLiteral("R_料理メモ"));

    // 6. Pictures.
    {
        OldFileHandle photo(Btr, QStringLiteral("Rphoto5.dat"), 310, true);
        photo.open(d);
        Btr.BtrKeyNo = 1;
        photo.getFirst();
        while (Btr.BtrStat == 0) {
            // The record holds up to 300 bytes of text from byte 10, cut at the first NUL so that
            // what follows the end does not get into the row.
            insertRow(db, QStringLiteral("R_料理画像"),
                      QStringLiteral("%1,%2").arg(recipeKey(photo.Rec),
                                                  q(text(photo.Rec, 10, 300, true))));
            Btr.BtrKeyNo = 1;
            photo.getNext();
        }
        photo.close();
    }

    // 7. Comments: a list of the template is replaced only when the older file has comments
    // of that list.
    {
        OldFileHandle com(Btr, QStringLiteral("Rycom.dat"), 64);
        // This file is optional: with any status other than 0 the template's comments stay
        // untouched.
        if (com.open(folder) == 0) {
            for (const char* kind : {"0", "1"}) {
                com.Key = QString::fromLatin1(kind);
                Btr.BtrKeyNo = 0;
                com.getEqual();
                // Lists "0" and "1" are looked up separately, so a file with comments for just one
                // of them leaves the other list of the template in place.
                if (Btr.BtrStat == 0)
                    db.DbDelete(QStringLiteral("R_料理コメント"),
                                QStringLiteral("RyKubun = ") + QLatin1String(kind));
            }
            Btr.BtrKeyNo = 1;
            com.getFirst();
            while (Btr.BtrStat == 0) {
                insertRow(db, QStringLiteral("R_料理コメント"),
                          QStringLiteral("%1,%2,%3")
                              .arg(num(text(com.Rec, 0, 1)))
                              .arg(num(text(com.Rec, 1, 4)))
                              .arg(q(text(com.Rec, 5, 40))));
                Btr.BtrKeyNo = 1;
                com.getNext();
            }
            com.close();
        }
    }
    commitOrStop(db, QStringLiteral("Ryori.mdb"));
    db.DbClose();
}

// ---------------------------------------------------------------- menus

namespace {

// KoZaiType, KoZaiKubun, KoZaiRyCd, KoZaiShCd, KoZaiCdSub of an older item; false for an item
// type or recipe collection the older versions do not have.
bool itemColumns(const std::vector<uint8_t>& r, QString& out)
{
    // Turns the type at byte 20 and the item at bytes 21 to 29 into five columns as ready SQL
    // text. On false, out is left alone and the caller has to skip the row.
    const QString type = text(r, 20, 1);
    const QString item = text(r, 21, 9);
    if (type == QStringLiteral("9")) {
        // The two arrays belong together by position: "01" is kind 1, "02" is kind 6, "03" is kind
        // 101. An entry added to one needs its partner in the other and a higher loop limit.
        static const char* const prefixes[] = {"01", "02", "03", "04", "05", "06", "07"};
        static const int kinds[] = {1, 6, 101, 4, 5, 2, 3};
        const QString prefix = platform::text::cutCp932(item, 2);
        for (int i = 0; i < 7; ++i)
            if (prefix == QLatin1String(prefixes[i])) {
                // The item is a recipe: "03000123" gives 2,101,123,'0',0, with the food columns
                // filled by neutral values.
                out = QStringLiteral("2,%1,%2,'0',0")
                          .arg(kinds[i])
                          .arg(num(fields::getText(r, 23, 6)));
                return true;
            }
        return false;
    }
    // Type 8 keeps its old number here, since the rows in ユーザー変換 name the family's foods by their
    // old kind; replacementPass then moves them to 101.
    int kind = 0;
    if (type == QStringLiteral("1"))
        kind = 1;
    else if (type == QStringLiteral("2") || type == QStringLiteral("3"))
        kind = 2;
    else if (type == QStringLiteral("8"))
        kind = 8;
    else
        return false;
    // The item is a food and the recipe column is 0: type 8 with "010070002" gives
    // 1,8,0,'0100700',2.
    out = QStringLiteral("1,%1,0,%2,%3")
              .arg(kind)
              .arg(q(codeOf(platform::text::cutCp932(fields::getText(r, 21, 9), 7))))
              .arg(num(fields::getText(r, 28, 2)));
    return true;
}

}  // namespace

bool TakeoverJob::FncKondt6Convert(QString& folder)
{
    // Starting from a new template copy drops anything written to the file before, so this method
    // has to run ahead of the recommended menus and the goods.
    removeFile(V6Folder + QStringLiteral("Kondt.mdb"));
    copyFile(TplFolder + QStringLiteral("Kondt.mdb"), V6Folder + QStringLiteral("Kondt.mdb"));
    common::clsDBIO db, conv;
    openDb(db, V6Folder, QStringLiteral("Kondt.mdb"), true);
    // Found out before the transaction begins; the answer is needed again for the replacement and
    // for the closing.
    const bool withTable = openConversionTable(conv);
    db.DBBeginTrans();
    db.DbDelete(QStringLiteral("K_献立材料"), QStringLiteral("KoGroupCd = 1"));
    db.DbDelete(QStringLiteral("K_献立個人"), QStringLiteral("KoGroupCd = 1"));
    OldFileHandle kondt(Btr, QStringLiteral("kondt5.dat"), 64);
    bool result = false;
    // If the old menu file does not open, the template without its group 1 rows is still saved,
    // and the result is false.
    if (kondt.open(folder) == 0) {
        // No meal has this number, so the first record counts as a change of meal and starts at 0.
        int prevMeal = 100;
        long long prevDate = 0;
        int seq = 0, snack = 0;
        kondt.Key = QString(17, u' ');
        Btr.BtrKeyNo = 1;
        kondt.getFirst();
        while (Btr.BtrStat == 0) {
            const auto& r = kondt.Rec;
            // Records numbered "000" are not items of a meal and give no row.
            if (text(r, 14, 3) != QStringLiteral("000")) {
                const long long d = num(text(r, 6, 8));
                // The snack count belongs to one date. It starts at -1, so on a day without meal 4
                // the first row of meal 6 or 7 gets 0.
                if (d != prevDate) snack = -1;
                const int m = int(num(text(r, 19, 1, true)));
                seq = m != prevMeal ? 0 : seq + 1;
                prevMeal = m;
                prevDate = d;
                if (m == 4) snack = seq;
                int meal = m;
                // Meals 6 and 7 are merged into meal 4 and numbered on from its last row. With two
                // rows of meal 4 (0 and 1), a row of meal 6 gets 2 and one of meal 7 gets 3. This
                // needs the meals of a date to be read in ascending order; otherwise the numbers
                // would collide.
                if (m == 6 || m == 7) {
                    meal = 4;
                    seq = ++snack;
                }
                QString item;
                // A row that is skipped has already used up its number, so the sequence may have
                // gaps but no repeats.
                if (itemColumns(r, item))
                    insertRow(db, QStringLiteral("K_献立材料"),
                              QStringLiteral("1,%1,0,0,0,%2,%3,%4,%5,0,%6,%7,1")
                                  .arg(meal)
                                  .arg(d)
                                  .arg(seq)
                                  .arg(std::clamp<int>(fields::getI16(r, 34), 0, 255))
                                  .arg(item, single(fields::getF32(r, 30)))
                                  .arg(fields::getI16(r, 38)));
                else
                    LogLines << QStringLiteral("献立の行を飛ばしました（品目の種類が不明）: %1")
                                    .arg(text(r, 0, 30));
            }
            Btr.BtrKeyNo = 1;
            kondt.getNext();
        }
        kondt.close();
        // Comes after the last insert and before the commit, so that the new rows and their
        // replaced food codes are saved together.
        if (withTable)
            replacementPass(conv, db, QStringLiteral("K_献立材料"), QStringLiteral("KoZaikubun"),
                            QStringLiteral("KoZaiShCd"), QStringLiteral("KoZaiCdSub"));
        result = true;
    }
    commitOrStop(db, QStringLiteral("Kondt.mdb"));
    db.DbClose();
    if (withTable) conv.DbClose();
    return result;
}

bool TakeoverJob::FncKosusume6Convert(QString& folder)
{
    // When the menus are not converted in this run, the recipe folder's own Kondt.mdb is the base,
    // so the menus in it are kept. Otherwise the file that FncKondt6Convert has just built is
    // carried on with.
    if (FlgKondt != 1)
        copyFile(DataFolder + QStringLiteral("Kondt.mdb"), V6Folder + QStringLiteral("Kondt.mdb"));
    common::clsDBIO db, conv;
    openDb(db, V6Folder, QStringLiteral("Kondt.mdb"), true);
    const bool withTable = openConversionTable(conv);
    OldFileHandle kos(Btr, QStringLiteral("Kosusume5.dat"), 76);
    bool result = false;
    db.DBBeginTrans();
    if (kos.open(folder) == 0) {
        // Reading starts at the first record not below this key, a 9 with 17 zeros, and goes on to
        // the end in the order of key 5.
        kos.Key = QStringLiteral("9") + QString(17, u'0');
        Btr.BtrKeyNo = 5;
        kos.getGreaterOrEqual(true);
        // The recommended menus are replaced only when the source has some.
        if (Btr.BtrStat == 0) {
            db.DbDelete(QStringLiteral("K_献立材料"),
                        QStringLiteral("KoGroupCd = 2 AND KoBunruiCd1=6"));
            db.DbDelete(QStringLiteral("K_おすすめ献立"),
                        QStringLiteral("KoGroupCd = 2 AND KoBunruiCd1=6"));
        }
        while (Btr.BtrStat == 0) {
            const auto& r = kos.Rec;
            QString meal = text(r, 19, 1, true);
            // A recommended menu without a meal is filed under meal 3.
            if (meal.isEmpty()) meal = QStringLiteral("3");
            const long long code = num(text(r, 0, 6));
            // Number "000" marks the heading of a menu, whose text at byte 40 becomes its title;
            // the other numbers are its items. Both rows carry the same code from bytes 0 to 5,
            // which joins them.
            if (text(r, 14, 3) == QStringLiteral("000")) {
                insertRow(db, QStringLiteral("K_おすすめ献立"),
                          QStringLiteral("2,%1,6,0,0,%2,0,%3")
                              .arg(num(meal))
                              .arg(code)
                              .arg(q(text(r, 40, 30))));
            } else {
                QString item;
                // Unlike the daily menus, the items keep the number from the old record instead of
                // being counted anew.
                if (itemColumns(r, item))
                    insertRow(db, QStringLiteral("K_献立材料"),
                              QStringLiteral("2,%1,6,0,0,%2,%3,%4,%5,0,%6,%7,0")
                                  .arg(num(meal))
                                  .arg(code)
                                  .arg(num(text(r, 14, 3)))
                                  .arg(std::clamp<int>(fields::getI16(r, 34), 0, 255))
                                  .arg(item, single(fields::getF32(r, 30)))
                                  .arg(fields::getI16(r, 38)));
                else
                    LogLines << QStringLiteral(
                                    "おすすめ献立の行を飛ばしました（品目の種類が不明）: %1")
                                    .arg(text(r, 0, 30));
            }
            Btr.BtrKeyNo = 5;
            kos.getNext();
        }
        if (withTable)
            replacementPass(conv, db, QStringLiteral("K_献立材料"), QStringLiteral("KoZaikubun"),
                            QStringLiteral("KoZaiShCd"), QStringLiteral("KoZaiCdSub"));
        kos.close();
        result = true;
    }
    commitOrStop(db, QStringLiteral("Kondt.mdb"));
    db.DbClose();
    if (withTable) conv.DbClose();
    return result;
}

void TakeoverJob::SubGoods6Convert(QString& folder)
{
    common::clsDBIO db;
    // Works on the Kondt.mdb already in V6Folder and therefore needs FncKondt6Convert to have run.
    openDb(db, V6Folder, QStringLiteral("Kondt.mdb"), true);
    OldFileHandle goods(Btr, QStringLiteral("Goods.dat"), 64);
    if (goods.open(folder) == 0) {
        db.DBBeginTrans();
        Btr.BtrKeyNo = 1;
        goods.getFirst();
        // The delivered list is dropped only once the old file has shown a first record, so an
        // empty file leaves it in place.
        if (Btr.BtrStat == 0) db.DbDelete(QStringLiteral("K_日用品"), QString());
        int n = 0;
        while (Btr.BtrStat == 0) {
            // The old number is not carried over: the goods are numbered from 0 in the order of
            // key 1.
            insertRow(db, QStringLiteral("K_日用品"),
                      QStringLiteral("%1,%2").arg(n++).arg(q(text(goods.Rec, 5, 40))));
            Btr.BtrKeyNo = 1;
            goods.getNext();
        }
        goods.close();
        commitOrStop(db, QStringLiteral("Kondt.mdb"));
    }
    db.DbClose();
}

// ---------------------------------------------------------------- persons' standards

bool TakeoverJob::FncKojinConvert(QString& folder)
{
    // Builds KJNKo.mdb by going through the members in Family.mdb and fetching the old standard
    // each one is linked to. Family.mdb is opened for reading and must already exist in
    // FamilyFolder.
    removeFile(V6Folder + QStringLiteral("KJNKo.mdb"));
    copyFile(TplFolder + QStringLiteral("KJNKo.mdb"), V6Folder + QStringLiteral("KJNKo.mdb"));
    common::clsDBIO db, family;
    openDb(db, V6Folder, QStringLiteral("KJNKo.mdb"), true);
    openDb(family, FamilyFolder, QStringLiteral("Family.mdb"), false);
    db.DBBeginTrans();
    // The table names are not Latin-1, so they go through fromUtf8, unlike the file names
    // elsewhere.
    for (const char* t : {"KK_個人", "KK_個人累積", "KK_個人累積値"})
        db.DbDelete(QString::fromUtf8(t), QString());
    OldFileHandle kijun(Btr, QStringLiteral("Kijun5.dat"), 128);
    if (kijun.open(folder) == 0) {
        const int16_t h =
            family.RcOpen(QStringLiteral("SELECT * "), QStringLiteral("FROM 家族メンバー"),
                          QStringLiteral("ORDER BY KazokuCd ASC"));
        if (h < 0) throw TakeoverStop(QStringLiteral("Family.mdb 家族メンバー を読めません"));
        bool more = h > 0;
        while (more) {
            // The code of the old standard this member came from; zero or less means there is
            // none, and the member gets no rows.
            const long long link =
                family.GetData(h, QStringLiteral("OLDRKijyunCd"), QStringLiteral("0")).toLongLong();
            const long long m =
                family.GetData(h, QStringLiteral("KazokuCd"), QStringLiteral("0")).toLongLong();
            // Moves on before the tests below, because their continue would otherwise come back to
            // the same member without end. The two values needed from this row have been read by
            // now.
            more = family.RCNext(h);
            if (link <= 0) continue;
            // The old key has six digits with leading zeros: link 12 is looked up as "000012".
            kijun.Key = QStringLiteral("%1").arg(link, 6, 10, QChar(u'0'));
            Btr.BtrKeyNo = 1;
            kijun.getEqual();
            // A link to a standard that the old file does not hold is passed over without stopping
            // the others.
            if (Btr.BtrStat != 0) continue;
            const auto& r = kijun.Rec;
            const int y = fields::getI16(r, 28), mo = fields::getI16(r, 30),
                      d = fields::getI16(r, 32);
            // The date becomes one number, 1985, 4 and 9 giving 19850409; three zeros mean no
            // birth date and stay 0.
            const long long birth = (y == 0 && mo == 0 && d == 0) ? 0 : y * 10000LL + mo * 100 + d;
            const QString who = QStringLiteral("1,1,%1,0").arg(m);
            insertRow(db, QStringLiteral("KK_個人"),
                      QStringLiteral("%1,' ',' ',%2,%3,0,%4,0,0,0")
                          .arg(who)
                          .arg(num(text(r, 107, 1)))
                          .arg(birth)
                          .arg(byteOf(text(r, 27, 1))));
            std::array<int16_t, 34> values{};
            // The 34 values of two bytes each fill bytes 39 to 106, right up to the field at 107
            // read above.
            for (size_t i = 0; i < 34; ++i) values[i] = fields::getI16(r, 39 + 2 * i);
            for (int i = 0; i < 34; ++i) {
                float value = 0;
                // The negative start value marks a standard without a counterpart: if the
                // conversion leaves number below zero, no row is written for it.
                int16_t number = -1;
                basBtrConv::SubKijunSeibunConv(i, values, value, number);
                if (number < 0) continue;
                // Sodium and salt equivalent are goals of "less than": the recipe book keeps
                // them as a set's upper limits (kind 4), every other standard as kind 3.
                const int kubun = number == 8 || number == 46 ? 4 : 3;
                insertRow(db, QStringLiteral("KK_個人累積値"),
                          QStringLiteral("%1,0,%2,%3,0,%4,0")
                              .arg(who)
                              .arg(kubun)
                              .arg(number)
                              .arg(single(value)));
            }
            // One row for the member as a whole beside the single values, under the same key.
            insertRow(db, QStringLiteral("KK_個人累積"),
                      QStringLiteral("%1,0,%2,0,0").arg(who).arg(byteOf(text(r, 38, 1))));
        }
        family.RcClose(h);
        kijun.close();
    }
    commitOrStop(db, QStringLiteral("KJNKo.mdb"));
    db.DbClose();
    family.DbClose();
    // The result says nothing about success; FncVer6Convert does not look at it, and failures
    // leave as exceptions.
    return false;
}

}  // namespace recipebook::takeover
