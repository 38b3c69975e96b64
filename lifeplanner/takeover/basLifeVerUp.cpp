/*
 * Turns older life-plan files into the tables of "Life.mdb", from an old installation
 * (FncConvertOld) or from a backup (FncRestoreBackup). Both set the present life folder aside
 * under an "SV" name, build a new one, copy the older files into its "Temp/" and run the steps on
 * one shared Job inside a single transaction. Their order matters: stickers must be there before
 * the plan cells that look up their category, and family rows before the plan and money steps that
 * list them. A failing step throws; rollBack then brings the old folder back, while finish deletes
 * it after success.
 */
#include "lifeplanner/takeover/basLifeVerUp.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <cmath>
#include <map>
#include <tuple>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeMessages.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/takeover/LMAIN.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::takeover::basLifeVerUp {

namespace modal = common::basModalShow;

namespace {

// Raised by a step whose statement or copy failed.
struct StepFailed
{
};

const QString kNotFound = QStringLiteral(
    "ライフプラン(ほしぞら帳)のデータが見つかりませんでした。\r\n"
    "旧バージョンの[Lumora]のインストール先をフォルダで指定してください。");

// The not-found message asks for the older installation's folder: OK opens a folder chooser,
// whose choice is returned; "" when the user cancels either.
QString askOlderFolder(const QString& given)
{
    if (modal::FncMsgBox(kNotFound, modal::vbOKCancel, life().AppName) != modal::vbOK) return {};
    QFileDialog dialog(QApplication::activeWindow(),
                       QStringLiteral("旧バージョンのインストール先を選択"));
    dialog.setObjectName(QStringLiteral("dlgOldLifeFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    const QString start = platform::paths::resolve(given);
    // A folder that does not exist cannot be shown, so the chooser starts in the home folder
    // instead.
    dialog.setDirectory(QFileInfo(start).isDir() ? start : QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// Makes an SQL text literal; texts taken from the older files pass through here before they are
// put into a value list.
QString q(const QString& text)
{
    return QLatin1Char('\'') + common::FncSqlQuote(text) + QLatin1Char('\'');
}

// One run of a job: the folders, the readers, the connection and the version-3 sex table.
struct Job
{
    QString root;          // the data root
    QString life;          // the configured life folder
    QString saved;         // "SV" + its name
    QString temp;          // life + "Temp/"
    QString version;       // as given, untrimmed
    bool moved = false;    // the present life folder was set aside
    bool created = false;  // there was no life folder before the run
    LMAIN files;
    common::clsDBIO db;
    // Filled by SubCvtVer3 and read by SubCvtKazoku, because the record of a family member has no
    // field for the sex.
    std::vector<std::tuple<int32_t, int32_t, int16_t>> ver3Sexes;  // plan, person, sex

    // Turns a false result into StepFailed, which the two public jobs catch to roll back.
    void exec(bool ok)
    {
        if (!ok) throw StepFailed{};
    }
    // A negative count means the query failed, which must not be taken for "no rows".
    int32_t count(const QString& table, const QString& where)
    {
        const int32_t n = db.GetRcCount(table, where);
        if (n < 0) throw StepFailed{};
        return n;
    }
};

// Through the layer: the tree is removed without leaving it; a link where it stands (to a
// folder outside the data root) or inside it is kept and told, never emptied.
bool removeFolder(const QString& folder) { return platform::dataroot::removeTree(folder); }

// Lists the files whose last three letters are ext, given in lower case without a dot. The names
// come back in their own spelling, so they can be used as paths.
QStringList filesOf(const QString& folder, const QString& ext)
{
    QStringList out;
    const QString f = platform::paths::resolve(folder);
    for (const QString& name : platform::dataroot::names(f, platform::dataroot::Kind::File)) {
        if (name.right(3).toLower() == ext) out << name;
    }
    return out;
}

void copyInto(Job& job, const QString& from, const QString& to, bool overwrite)
{
    namespace dr = platform::dataroot;
    // Without overwrite, whatever already has the target name stays and the copy counts as done.
    if (dr::kindOf(to) != dr::Kind::Missing && !overwrite) return;
    job.exec(dr::copyFile(from, to));
}

// The source of a job: absolute, existing, without "." or ".." levels.
bool sourceUsable(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return false;
    for (const QString& level : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (level == QStringLiteral(".") || level == QStringLiteral("..")) return false;
    return platform::paths::folderExists(folder);
}

bool mainWindowHoldsTheData()
{
    // The main window holds "Life.mdb" through this connection while it is up.
    return life().Db && life().Db->isOpen();
}

void failMessage(const QString& version)
{
    modal::FncMsgBox(msg::takeoverFailed(version), modal::vbOKOnly, msg::kUtilityTitle);
}

// The folders of a run, and a leftover "SV" folder of an earlier run: it goes back when the
// life folder is missing or still holds the work folder of a run that broke off; otherwise the
// job is refused, so that no kept data is lost.
bool prepareFolders(Job& job)
{
    LifeState& s = life();
    job.root = s.DataRoot;
    // With LifePath "life/" the folders become "life/", "SVlife/" and "life/Temp/" under the data
    // root. The slash is taken off first so that exactly one follows the name.
    QString name = s.LifePath;
    while (name.endsWith(QLatin1Char('/'))) name.chop(1);
    job.life = job.root + name + QLatin1Char('/');
    job.saved = job.root + QStringLiteral("SV") + name + QLatin1Char('/');
    job.temp = job.life + QStringLiteral("Temp/");
    namespace dr = platform::dataroot;
    if (dr::kindOf(job.saved) != dr::Kind::Folder) return true;
    const bool lifeMissing = dr::kindOf(job.life) != dr::Kind::Folder;
    // finish removes "Temp/" before the "SV" folder, so a "Temp/" beside an "SV" folder marks a
    // run that did not get to its end.
    const bool brokeOff = dr::kindOf(job.temp) == dr::Kind::Folder;
    if (!lifeMissing && !brokeOff) return false;
    // The half-built folder has to go first, because the kept one is renamed to the same name.
    if (!lifeMissing && !removeFolder(job.life)) return false;
    return dr::rename(job.saved, job.life);
}

// Clears the place for the new life folder and makes its empty folders. moved and created are set
// for rollBack, which has to know whether there is an old folder to bring back.
void moveAside(Job& job)
{
    if (platform::dataroot::kindOf(job.life) == platform::dataroot::Kind::Folder) {
        job.exec(platform::dataroot::rename(job.life, job.saved));
        // Set after the rename has succeeded; if it fails, rollBack finds both marks unset and
        // leaves the life folder alone.
        job.moved = true;
    } else {
        job.created = true;
    }
    // Parents stand before the folders inside them.
    for (const QString& f : {job.life, job.life + LifeTemplates::kLifebmp, job.temp,
                             job.temp + LifeTemplates::kLifebmp})
        job.exec(platform::dataroot::makeFolder(f));
}

void rollBack(Job& job)
{
    // Readers and database are closed before the folder that holds their files is removed. Status
    // 0 makes this call close the files without a message or an exception.
    job.files.SubBtrErrEnd(0, QString());
    job.db.DBRollbackTrans();
    job.db.DbClose();
    if (job.life.isEmpty()) return;
    if (job.moved) {
        removeFolder(job.life);
        platform::dataroot::rename(job.saved, job.life);
    } else if (job.created) {
        removeFolder(job.life);
    }
}

// The previous data is given up here, after the new database is committed and closed. "Temp/" goes
// first, since prepareFolders reads the two folders in that sense.
void finish(Job& job)
{
    job.db.DbClose();
    removeFolder(job.temp);
    removeFolder(job.saved);
}

// Plan and person codes as the older keys hold them: 12 becomes "000012".
QString six(int32_t n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

// ---- the steps ----

void SubCvtKoumoku(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Koumoku);
    // The names are gathered by block before anything is deleted, so a block that the older file
    // does not mention keeps the rows it has.
    std::map<int, QStringList> blocks;
    for (int16_t st = f.GetFirst(OldSlot::Koumoku); st == 0; st = f.GetNext(OldSlot::Koumoku)) {
        const auto& r = f.record(OldSlot::Koumoku);
        const QString name = oldText(r, 2, 16);
        // Blank names are passed over before the block number is checked, so an empty record does
        // not stop the job.
        if (name.isEmpty()) continue;
        const int block = oldText(r, 0, 2).toInt();
        if (block < 1 || block > 3) throw StepFailed{};
        blocks[block] << name;
    }
    f.Close(OldSlot::Koumoku);
    for (const auto& [block, names] : blocks) {
        job.exec(job.db.DbDelete(QStringLiteral("L_項目"),
                                 QStringLiteral("KoumokuKubun = ") + QString::number(block)));
        for (const QString& n : names)
            job.exec(job.db.DbInsert(QStringLiteral("L_項目"),
                                     QString::number(block) + QStringLiteral(", ") + q(n)));
    }
}

// The text up to its first null character, trimmed; older fields may be filled up with zeros.
QString cutNull(const QString& text)
{
    const int at = text.indexOf(QChar(0));
    return platform::vb::Trim(at < 0 ? text : text.left(at));
}

// Adds stickers without replacing any: rows already in L_シール come first, then those of the older
// file, then those of the set-aside database.
void SubCvtSeal(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Planim);
    for (int16_t st = f.GetFirst(OldSlot::Planim); st == 0; st = f.GetNext(OldSlot::Planim)) {
        const auto& r = f.record(OldSlot::Planim);
        const QString bmp = cutNull(oldText(r, 13, 12));
        if (bmp.isEmpty()) continue;
        const int code = oldText(r, 0, 3).toInt();
        // Rows inserted earlier in this loop are counted too, so the first of several records with
        // one number is kept.
        if (job.count(QStringLiteral("L_シール"),
                      QStringLiteral("SealNo = ") + QString::number(code)) > 0)
            continue;
        job.exec(job.db.DbInsert(QStringLiteral("L_シール"), QStringLiteral("%1, %2, %3, %4, %5")
                                                                 .arg(code)
                                                                 .arg(q(cutNull(oldText(r, 3, 10))))
                                                                 .arg(q(bmp))
                                                                 .arg(oldInt(r, 25))
                                                                 .arg(oldText(r, 27, 1).toInt())));
    }
    f.Close(OldSlot::Planim);
    // The stickers of the previous database that the older files did not bring.
    if (!QFileInfo::exists(job.saved + QStringLiteral("Life.mdb"))) return;
    // A connection of its own, because job.db is in the middle of its transaction on the new
    // database.
    common::clsDBIO previous;
    job.exec(previous.DbOpen(job.saved, QStringLiteral("Life.mdb")));
    // RcOpen gives a negative number on failure, 0 for no rows and otherwise a handle standing on
    // the first row. The loops in this file therefore start with h > 0 and close the handle in
    // that case alone.
    const int16_t h = previous.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM L_シール"),
                                      QStringLiteral(" WHERE SealNo <> 0"));
    job.exec(h >= 0);
    QStringList rows;
    for (bool more = h > 0; more; more = previous.RCNext(h)) {
        const int code = previous.GetData(h, QStringLiteral("SealNo"), 0).toInt();
        if (job.count(QStringLiteral("L_シール"),
                      QStringLiteral("SealNo = ") + QString::number(code)) > 0)
            continue;
        rows << QStringLiteral("%1, %2, %3, %4, %5")
                    .arg(code)
                    .arg(q(previous.GetData(h, QStringLiteral("SealNm"), QString()).toString()))
                    .arg(q(previous.GetData(h, QStringLiteral("SealBmpNm"), QString()).toString()))
                    .arg(previous.GetData(h, QStringLiteral("SealYosan"), 0).toInt())
                    .arg(previous.GetData(h, QStringLiteral("SealKubun"), 0).toInt());
    }
    if (h > 0) previous.RcClose(h);
    previous.DbClose();
    // Inserted after the previous database has been closed.
    for (const QString& row : rows) job.exec(job.db.DbInsert(QStringLiteral("L_シール"), row));
}

// True when the person file is open and has this code; the person's data is then in
// f.record(OldSlot::Kojin) until the next successful read there.
bool kojinRecord(LMAIN& f, int32_t code)
{
    if (f.flag(OldSlot::Kojin) != 1) return false;
    return f.GetEqual(OldSlot::Kojin, 0, six(code)) == 0;
}

void SubCvtKazoku(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Life2);
    f.Open(OldSlot::LifeSub);
    f.Open(OldSlot::Kojin);
    const bool ver3 = platform::vb::Trim(job.version) == QStringLiteral("3");
    // Goes from plan to plan by key 1, the plan number: after plan 1 it looks for "000002" or
    // higher, which passes over the other records of plan 1.
    QString key = six(0);
    while (f.GetGreaterOrEqual(OldSlot::Life2, 1, key) == 0) {
        const auto r = f.record(OldSlot::Life2);
        const int32_t plan = oldText(r, 0, 6).toInt();
        const int16_t start = oldInt(r, 13);
        const QString name = oldText(r, 885, 20);
        int sex = 2;
        int32_t birth = 0;
        if (kojinRecord(f, plan)) {
            const auto& k = f.record(OldSlot::Kojin);
            sex = uint8_t(oldText(k, 26, 1).toInt());
            // The date as one number, yyyymmdd: 1970, 1 and 1 give 19700101.
            birth = oldInt(k, 27) * 10000 + oldInt(k, 29) * 100 + oldInt(k, 31);
        } else {
            // Without a person record the birthday is worked out from the age in the first cell. A
            // 0 there counts as a real age if some other cell holds an age; with no ages at all 30
            // is taken.
            bool anyAge = false;
            for (int c = 0; c < 30; ++c)
                if (oldText(r, 15 + 29 * c, 3).toInt() != 0) anyAge = true;
            const int age = anyAge ? oldText(r, 15, 3).toInt() : 30;
            // January 1 of the birth year: a start in 2000 at age 30 gives 1970 * 10000 + 101 =
            // 19700101.
            birth = (start - age) * 10000 + 101;
        }
        job.exec(job.db.DbInsert(QStringLiteral("L_家族"),
                                 QStringLiteral("%1, 1, %2, %3, %4, '本人', %5, 0, 0")
                                     .arg(plan)
                                     .arg(q(name))
                                     .arg(sex)
                                     .arg(birth)
                                     .arg(start)));
        int previousSex = 2;
        // Person number 0 sorts before the others, so the search lands on the plan's first member.
        // Reading goes on in key order until another plan begins.
        for (int16_t st = f.GetGreaterOrEqual(OldSlot::LifeSub, 0, six(plan) + QStringLiteral("0"));
             st == 0; st = f.GetNext(OldSlot::LifeSub)) {
            const auto& m = f.record(OldSlot::LifeSub);
            if (oldText(m, 0, 6).toInt() != plan) break;
            const int person = oldText(m, 6, 1).toInt();
            int memberSex = 2;
            if (ver3) {
                // Version 3 members were renumbered, so their sex comes from the list SubCvtVer3
                // made; a member not in it takes the sex of the one before.
                memberSex = previousSex;
                for (const auto& [p, n, s] : job.ver3Sexes)
                    if (p == plan && n == person) memberSex = s;
            } else if (kojinRecord(f, person)) {
                memberSex = oldText(f.record(OldSlot::Kojin), 26, 1).toInt();
            }
            previousSex = memberSex;
            job.exec(job.db.DbInsert(QStringLiteral("L_家族"),
                                     QStringLiteral("%1, %2, %3, %4, %5, %6, 0, 0, 0")
                                         .arg(plan)
                                         .arg(person)
                                         .arg(q(oldText(m, 15, 20)))
                                         .arg(memberSex)
                                         .arg(int32_t(platform::vb::Val(oldText(m, 7, 8))))
                                         .arg(q(oldText(m, 35, 20)))));
        }
        // One past the plan just done, so the search cannot find it again and the loop moves
        // forward.
        key = six(plan + 1);
    }
    f.Close(OldSlot::Life2);
    f.Close(OldSlot::LifeSub);
    f.Close(OldSlot::Kojin);
}

void SubCvtChokin(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Chokin);
    for (int16_t st = f.GetFirst(OldSlot::Chokin); st == 0; st = f.GetNext(OldSlot::Chokin)) {
        const auto& r = f.record(OldSlot::Chokin);
        job.exec(job.db.DbInsert(QStringLiteral("L_貯蓄"), QStringLiteral("%1, %2, %3, %4, %5, %6")
                                                               .arg(oldText(r, 0, 6).toInt())
                                                               .arg(oldText(r, 6, 2).toInt())
                                                               .arg(q(oldText(r, 8, 20)))
                                                               .arg(q(oldText(r, 28, 40)))
                                                               .arg(q(oldText(r, 68, 20)))
                                                               .arg(oldLong(r, 88))));
    }
    f.Close(OldSlot::Chokin);
}

// Ties a loan in the older files to its new row. The rows differ for family members: the second
// row of the second person is gyouNo 3 here but oldRow 6.
struct LoanPlace
{
    int32_t plan;
    int16_t oldRow;      // the row of the older key
    int16_t gyouNo;      // the sheet row of the new loan row
    int32_t subKojinCd;  // 0 on a plan row
};

// One older loan: its L_ローン返済表 row and the yearly repayments of the following years.
void SubCvtLoan(Job& job, const LoanPlace& at, int16_t age, int16_t startYear, int32_t amount,
                int32_t loanAmount, int16_t category, int cell, std::vector<int32_t>& list)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Roon);
    // Plan, row and cell make up the key: plan 1, row 3 and cell 9 give "0000010309".
    const QString key = six(at.plan) +
                        QStringLiteral("%1").arg(at.oldRow, 2, 10, QLatin1Char('0')) +
                        QStringLiteral("%1").arg(cell, 2, 10, QLatin1Char('0'));
    double price = 0, down = 0;
    int period = 0;
    float rate1 = 0, rate2 = 0;
    int kind = 0, age2 = 0, year = 0, month = 0;
    const bool found = f.GetEqual(OldSlot::Roon, 1, key) == 0;
    if (found) {
        const auto& r = f.record(OldSlot::Roon);
        // A price in the record means that the loan has its own figures. Otherwise the record
        // holds choices, 1 to 8 for the period and 1 to 5 for the rate, which point into its two
        // tables, and the amounts come from the cell.
        if (oldSingle(r, 216) != 0) {
            price = std::floor(oldSingle(r, 216));
            period = oldInt(r, 220);
            rate1 = oldSingle(r, 222);
            down = std::floor(oldSingle(r, 226));
        } else {
            const int p = oldInt(r, 208), k = oldInt(r, 210);
            if (p >= 1 && p <= 8 && k >= 1 && k <= 5) {
                // Choice 3 reads the period at offset 26, and rate choice 2 reads at offset 6. A
                // choice out of range leaves the period 0, and then no repayments are made.
                period = oldInt(r, 22 + 2 * (p - 1));
                rate1 = oldSingle(r, 2 + 4 * (k - 1));
            }
            price = amount;
            down = loanAmount;
        }
        // The age in the last year: 35 years from age 38 end at 72.
        age2 = age + period - 1;
        // Cell 1 is the start year itself, so cell 9 of a sheet from 2000 is 2008.
        year = startYear + cell - 1;
        month = 1;
        // Category 1 keeps its period in years and gets the same second rate when it runs longer
        // than 10 years; other categories store months, so 5 years become 60.
        if (category == 1) {
            kind = 1;
            if (period > 10) rate2 = rate1;
        } else {
            kind = 2;
            period *= 12;
        }
    }
    // The row is written even without an older loan record; its ages, dates and figures are then
    // 0.
    job.exec(job.db.DbInsert(
        QStringLiteral("L_ローン返済表"),
        QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, 0, 0, 0, %12, %13, 1")
            .arg(at.plan)
            .arg(at.gyouNo)
            .arg(at.subKojinCd)
            .arg(found ? age : 0)
            .arg(age2)
            .arg(kind)
            .arg(year)
            .arg(month)
            .arg(price)
            .arg(down)
            .arg(period)
            .arg(platform::vb::SingleToString(rate1))
            .arg(platform::vb::SingleToString(rate2))));
    f.Close(OldSlot::Roon);
    list.clear();
    // An empty list tells walkCells to write 0 for the following years.
    if (price == 0 || period == 0) return;
    // Back from months to years for kind 2: 60 gives 5.
    const int years = kind == 1 ? period : int(platform::vb::CInt(period / 12.0));
    // The down payment is passed in yen, the price in units of 10,000 yen.
    SubLoanYearly(down * 10000, rate1, price, years, list);
}

// Walks the 30 cells of one placement row of an older plan record. N, the year count of a
// placement, counts the placement's years from its own cell; following years without a loan
// repay 0.
void walkCells(Job& job, const std::vector<uint8_t>& r, int sub, const LoanPlace& at,
               int16_t gyouNo, int32_t subKojinCd, int ageAtStart, bool personAges,
               int16_t startYear)
{
    // A cell is 29 bytes: 3 for the age and 13 for each of two placements, which start at 3 and
    // 16. A placement holds the code (3), the loan (4), the year count (2) and the amount (4). In
    // cell 2 the second placement's code is therefore at 15 + 29 + 16 = 60.
    const int base = sub == 1 ? 3 : 16;
    // A person's record has an age in each cell. The plan rows count on from the age at the start:
    // 30 at the start gives 38 in cell 9.
    const auto cellAge = [&](int c) {
        return personAges ? oldText(r, 15 + 29 * (c - 1), 3).toInt() : ageAtStart + c - 1;
    };
    int c = 1;
    while (c <= 30) {
        const int o = 15 + 29 * (c - 1);
        const QString code = oldText(r, o + base, 3);
        const int n = oldInt(r, o + base + 7);
        if (code.isEmpty()) {
            ++c;
            continue;
        }
        const int sealCd = code.toInt();
        const int16_t h =
            job.db.RcOpen(QStringLiteral("SELECT SealKubun"), QStringLiteral(" FROM L_シール"),
                          QStringLiteral(" WHERE SealNo = ") + QString::number(sealCd));
        job.exec(h >= 0);
        if (h == 0) {
            // A sticker unknown to L_シール is left out with its following years; going on by at
            // least one cell keeps the loop from standing still.
            c += std::max(n, 1);
            continue;
        }
        const int category = job.db.GetData(h, QStringLiteral("SealKubun"), 0).toInt();
        job.db.RcClose(h);
        const int32_t loan = oldLong(r, o + base + 3);
        const int32_t amount = oldLong(r, o + base + 9);
        // Writes one year of the placement; point is 1 in the cell that carries the sticker and 0
        // in the years after it.
        const auto insert = [&](int cell, int point, int32_t kingaku, int32_t loanKingaku) {
            job.exec(job.db.DbInsert(QStringLiteral("L_ライフプラン"),
                                     QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9")
                                         .arg(at.plan)
                                         .arg(subKojinCd)
                                         .arg(gyouNo)
                                         .arg(cellAge(cell))
                                         .arg(point)
                                         .arg(category)
                                         .arg(sealCd)
                                         .arg(kingaku)
                                         .arg(loanKingaku)));
        };
        insert(c, 1, amount, loan);
        std::vector<int32_t> list;
        // A loan is looked up for a placement that has both a year count and a loan amount; for
        // others the list stays empty.
        if (n > 0 && loan > 0)
            SubCvtLoan(job, at, int16_t(cellAge(c)), startYear, amount, loan, int16_t(category), c,
                       list);
        // A placement is cut off at the sheet's 30th cell: 10 years from cell 25 end at 30 instead
        // of 34.
        const int last = std::min(c + n - 1, 30);
        // The list counts from the sticker's own year, so the next cell takes entry 1. With n = 3
        // at cell 9, cells 10 and 11 take entries 1 and 2.
        for (int k = 2, cell = c + 1; cell <= last; ++cell, ++k)
            insert(cell, 0, 0, size_t(k - 1) < list.size() ? list[size_t(k - 1)] : 0);
        // With a year count of 0, last lies before c; the larger of the two still moves on by one
        // cell.
        c = std::max(last, c) + 1;
    }
}

// The person numbered 1 of a plan, from whom the plan's first year and the ages on its own rows
// are taken.
struct MainRow
{
    int32_t plan;
    int16_t start;
    int32_t birth;
};

// Reads the main persons into memory and closes the query, so that the steps can run their own
// queries and inserts while they go through the list. This depends on SubCvtKazoku having written
// the family rows.
std::vector<MainRow> mainRows(Job& job)
{
    std::vector<MainRow> rows;
    const int16_t h = job.db.RcOpen(QStringLiteral("SELECT KojinCd, StartYear, Birthday"),
                                    QStringLiteral(" FROM L_家族"),
                                    QStringLiteral(" WHERE SubKojinCd = 1 ORDER BY KojinCd"));
    job.exec(h >= 0);
    // The current year and today's date stand in for a missing start year and birthday.
    const int thisYear = QDate::currentDate().year();
    for (bool more = h > 0; more; more = job.db.RCNext(h)) {
        rows.push_back({job.db.GetData(h, QStringLiteral("KojinCd"), 0).toInt(),
                        int16_t(job.db.GetData(h, QStringLiteral("StartYear"), thisYear).toInt()),
                        job.db
                            .GetData(h, QStringLiteral("Birthday"),
                                     QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
                            .toInt()});
    }
    if (h > 0) job.db.RcClose(h);
    return rows;
}

void SubCvtPlan(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Life2);
    for (const MainRow& m : mainRows(job)) {
        // Years alone are compared; month and day of the birthday do not count.
        const int ageAtStart = m.start - m.birth / 10000;
        // The records marked A and B hold the plan's own two rows. Their key is plan, mark and six
        // zeros, "000001A000000" for the first.
        for (int row = 1; row <= 2; ++row) {
            const QString key =
                six(m.plan) + (row == 1 ? QStringLiteral("A") : QStringLiteral("B")) + six(0);
            if (f.GetEqual(OldSlot::Life2, 0, key) != 0) continue;
            const auto r = f.record(OldSlot::Life2);
            walkCells(job, r, 1, {m.plan, int16_t(row), int16_t(row), 0}, int16_t(row), 0,
                      ageAtStart, false, m.start);
        }
        // The persons of the plan, in SubKojinCd order; person k has the sheet rows 2k and
        // 2k + 1, where the design sheet looks for their loans.
        std::vector<int32_t> persons;
        const int16_t h =
            job.db.RcOpen(QStringLiteral("SELECT SubKojinCd"), QStringLiteral(" FROM L_家族"),
                          QStringLiteral(" WHERE KojinCd = %1 ORDER BY SubKojinCd").arg(m.plan));
        job.exec(h >= 0);
        for (bool more = h > 0; more; more = job.db.RCNext(h))
            persons.push_back(job.db.GetData(h, QStringLiteral("SubKojinCd"), 0).toInt());
        if (h > 0) job.db.RcClose(h);
        for (size_t k = 0; k < persons.size(); ++k) {
            // A person's record is marked with the person number where the plan rows have a
            // letter.
            const QString key = six(m.plan) + QString::number(persons[k]) + six(0);
            if (f.GetEqual(OldSlot::Life2, 0, key) != 0) continue;
            const auto r = f.record(OldSlot::Life2);
            // Both placements of a cell come from the same record and make two rows. For the
            // second person (k = 1) they are rows 1 and 2 in L_ライフプラン, but sheet rows 2 and 3 and
            // older rows 5 and 6 for the loans.
            for (int g = 1; g <= 2; ++g) {
                const int16_t sheetRow = int16_t(2 * k + (g - 1));
                walkCells(job, r, g, {m.plan, int16_t(3 + sheetRow), sheetRow, persons[k]},
                          int16_t(g), persons[k], 0, true, m.start);
            }
        }
    }
    f.Close(OldSlot::Life2);
}

// Copies one money record with its 30 yearly amounts. A missing record is passed over.
void SubCvtMoneyRow(Job& job, int index, int32_t plan, int block, int& row, int16_t start)
{
    LMAIN& f = job.files;
    if (f.GetEqual(OldSlot::Money, 0,
                   six(plan) + QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'))) != 0)
        return;
    const auto& r = f.record(OldSlot::Money);
    job.exec(job.db.DbInsert(QStringLiteral("L_マネー"),
                             QStringLiteral("%1, %2, %3, %4, %5")
                                 .arg(plan)
                                 .arg(block)
                                 .arg(row)
                                 .arg(q(oldText(r, 8, 16)))
                                 .arg(platform::vb::SingleToString(oldSingle(r, 24)))));
    // Year y has its 4 bytes at 28 + 4 * y, so the last amount, for start + 29, is at offset 144.
    for (int y = 0; y < 30; ++y)
        job.exec(
            job.db.DbInsert(QStringLiteral("L_マネーテーブル"), QStringLiteral("%1, %2, %3, %4, %5")
                                                                    .arg(plan)
                                                                    .arg(block)
                                                                    .arg(row)
                                                                    .arg(start + y)
                                                                    .arg(oldLong(r, 28 + 4 * y))));
    // Counted up after a record was found, so missing indexes leave no gap in the row numbers.
    ++row;
}

void SubCvtMoney(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Money);
    for (const MainRow& m : mainRows(job)) {
        int row = 1;
        // The index within the plan decides the block: 0 to 5 go to block 1, 6 to 15 to block 2
        // and 22 to 25 to block 3, whose numbering starts at 6.
        for (int i = 0; i <= 5; ++i) SubCvtMoneyRow(job, i, m.plan, 1, row, m.start);
        row = 1;
        for (int i = 6; i <= 15; ++i) SubCvtMoneyRow(job, i, m.plan, 2, row, m.start);
        row = 6;
        for (int i = 22; i <= 25; ++i) SubCvtMoneyRow(job, i, m.plan, 3, row, m.start);
    }
    f.Close(OldSlot::Money);
}

// Rewrites the version 3 "life.dat" as "life2.dat" and "LifeSub.dat" in the work folder, so that
// the later steps read it like the newer versions. It has to run before SubCvtStart.
void SubCvtVer3(Job& job)
{
    LMAIN& f = job.files;
    f.Open(OldSlot::Kojin);
    const bool kojin = f.flag(OldSlot::Kojin) == 1;
    // Opened although they may not exist: that marks them as missing, and Insert then creates them
    // with the first record.
    f.Open(OldSlot::Life2);
    f.Open(OldSlot::LifeSub);
    f.Open(OldSlot::Life);
    // The relations for the marks 2 to 9, so mark 2 is the first entry and mark 9 the last.
    static const char* const kRelations[] = {"配偶者", "第一子", "第二子", "第三子",
                                             "第四子", "父",     "母",     "その他"};
    int counter = 0;
    QString previousPlan;
    QString personName;
    QString birth;
    for (int16_t st = f.GetGreaterOrEqual(OldSlot::Life, 0, QStringLiteral("0000000")); st == 0;
         st = f.GetNext(OldSlot::Life)) {
        const std::vector<uint8_t> r = f.record(OldSlot::Life);
        const QString planText = oldText(r, 0, 6);
        const int32_t plan = planText.toInt();
        // The first 885 bytes, keys and 30 cells, have the same layout in both formats; the name
        // follows at 885. read() has brought the record to 910 bytes, so this range exists.
        std::vector<uint8_t> out(r.begin(), r.begin() + 885);
        out.resize(910, 0);
        putText(out, 885, 20,
                kojin && kojinRecord(f, plan) ? oldText(f.record(OldSlot::Kojin), 6, 20)
                                              : QStringLiteral("主となる人"));
        putText(out, 905, 4, QString());
        // The person code in the key becomes zeros, since SubCvtPlan searches with "000000" there.
        // The code itself is read from r further down.
        putText(out, 7, 6, six(0));
        // The numbering of family members starts again with each plan, at 2, because 1 is the main
        // person.
        if (planText != previousPlan) counter = 2;
        previousPlan = planText;
        const QString mark = oldText(r, 6, 1);
        // The marks 1, A and B belong to the main person and the plan rows and stay as they are.
        // Other marks are family members, who are numbered in the order read: marks 2 and 4 become
        // persons 2 and 3.
        const bool person = mark != QStringLiteral("1") && mark != QStringLiteral("A") &&
                            mark != QStringLiteral("B");
        if (person) putText(out, 6, 1, QString::number(counter));
        f.Insert(OldSlot::Life2, out, 1);
        if (!person) continue;
        const int relation = mark.toInt();
        const QString own = oldText(r, 7, 6);
        if (kojin && f.GetEqual(OldSlot::Kojin, 0, own) == 0) {
            const auto& k = f.record(OldSlot::Kojin);
            personName = oldText(k, 6, 20);
            job.ver3Sexes.emplace_back(plan, counter, int16_t(oldText(k, 26, 1).toInt()));
            const int y = oldInt(k, 27);
            birth = y != 0 ? QStringLiteral("%1%2%3")
                                 .arg(y, 4, 10, QLatin1Char('0'))
                                 .arg(oldInt(k, 29), 2, 10, QLatin1Char('0'))
                                 .arg(oldInt(k, 31), 2, 10, QLatin1Char('0'))
                           : QString();
        }
        std::vector<uint8_t> sub(115, 0);
        // The offsets are those SubCvtKazoku reads: plan at 0, number at 6, birthday at 7, name at
        // 15 and relation at 35.
        putText(sub, 0, 6, planText);
        putText(sub, 6, 1, QString::number(counter));
        putText(sub, 7, 8, birth);
        putText(sub, 15, 20, personName);
        putText(sub, 35, 20,
                relation >= 2 && relation <= 9 ? QString::fromUtf8(kRelations[relation - 2])
                                               : QString());
        f.Insert(OldSlot::LifeSub, sub, 1);
        ++counter;
    }
    // Closed here so that the later steps open the files afresh and find the records just written.
    f.Close(OldSlot::Kojin);
    f.Close(OldSlot::Life2);
    f.Close(OldSlot::LifeSub);
    f.Close(OldSlot::Life);
}

// Mode 0 converts everything, 1 the stickers alone and 2 everything except the stickers.
void SubCvtStart(Job& job, int mode)
{
    job.exec(job.db.DbOpenWt(job.life, QStringLiteral("Life.mdb")));
    // One transaction for the whole conversion: a failure leaves no half-written rows, and the
    // rows are not written to disk one by one.
    job.exec(job.db.DBBeginTrans());
    if (mode == 0 || mode == 2) SubCvtKoumoku(job);
    // Ahead of SubCvtPlan, which drops placements whose sticker is not in the table.
    if (mode == 0 || mode == 1) SubCvtSeal(job);
    if (mode == 0 || mode == 2) {
        // Ahead of the plan and money steps, which get their plans from the family rows.
        SubCvtKazoku(job);
        SubCvtChokin(job);
        SubCvtPlan(job);
        SubCvtMoney(job);
    }
    job.exec(job.db.DBCommitTrans());
    job.exec(job.db.DbClose());
}

// Copies the older files of the folder into the work folder; the names of the files copied.
QStringList copyOldFiles(Job& job, const QString& folder)
{
    QStringList copied;
    for (const QString& name : filesOf(folder, QStringLiteral("dat"))) {
        // "kojin.dat" is not one of these names; the jobs copy it themselves, because its place
        // depends on the version.
        if (!FncIsOldFile(name)) continue;
        copyInto(job, platform::paths::resolve(folder) + name, job.temp + name, true);
        copied << name;
    }
    return copied;
}

// The sticker pictures of the new life folder. Flag 0: the template's pictures, then the older
// ones of other names. Otherwise the older pictures, then the template's names they lack from
// the set-aside folder.
void copyPictures(Job& job, const QString& olderPictures, int16_t picFlag)
{
    const QString target = job.life + LifeTemplates::kLifebmp;
    // The template's pictures are the install's own.
    const QString templ = LifeTemplates::FncTemplateFolder() + LifeTemplates::kLifebmp;
    const QString saved = job.saved + LifeTemplates::kLifebmp;
    const QStringList older = filesOf(olderPictures, QStringLiteral("bmp"));
    if (picFlag != 0) {
        for (const QString& name : older)
            copyInto(job, platform::paths::resolve(olderPictures) + name, target + name, true);
        for (const QString& name : filesOf(templ, QStringLiteral("bmp"))) {
            // Names are compared without regard to case. A template picture that the set-aside
            // folder lacks as well is passed over.
            if (older.contains(name, Qt::CaseInsensitive) || !QFileInfo::exists(saved + name))
                continue;
            copyInto(job, saved + name, target + name, true);
        }
        return;
    }
    for (const QString& name : filesOf(templ, QStringLiteral("bmp")))
        copyInto(job, platform::paths::resolve(templ) + name, target + name, true);
    // The template's pictures are already in place, and without overwrite they win over older ones
    // of the same name.
    for (const QString& name : older)
        copyInto(job, platform::paths::resolve(olderPictures) + name, target + name, false);
}

}  // namespace

// Compares the whole name in any case, so "LIFE2.DAT" counts and "life3.dat" does not.
bool FncIsOldFile(const QString& fileName)
{
    const QString lower = fileName.toLower();
    for (const char* base :
         {"chokin", "koumoku", "life", "money", "planim", "roon", "lifesub", "life2"})
        if (lower == QString::fromLatin1(base) + QStringLiteral(".dat")) return true;
    return false;
}

// Tells what a backup item holds: 1 pictures and stickers, 2 or 3 plan data, 0 unknown. The longer
// words are tested first, because both contain "life" and would otherwise end up as 2.
int16_t FncBackupKind(const QString& itemName)
{
    if (itemName.contains(QStringLiteral("lifebmp"))) return 1;
    if (itemName.contains(QStringLiteral("life4"))) return 3;
    if (itemName.contains(QStringLiteral("life"))) return 2;
    return 0;
}

// The yearly sum of equal monthly repayments, in units of 10,000 yen like the price, while the
// down payment is in yen. A price of 3000 with 5,000,000 yen down leaves 2500; over 35 years at 3
// percent that is about 115.5 a year. years must be above 0, which SubLoanYearly checks.
float FncLoanYearly(double downPaymentYen, float rate, double price, int years)
{
    const double r = rate / 1200.0;
    const int n = years * 12;
    const double f = std::pow(1 + r, n);
    const double borrowed = (price * 10000 - downPaymentYen) / 10000;
    // At a rate of 0 the factor f is 1 and f - 1 would divide by zero, so the sum is simply spread
    // over the months: 2500 / 420 * 12 is about 71.43.
    return float(r == 0 ? borrowed / n * 12 : r * f / (f - 1) * borrowed * 12);
}

// Fills the repayments by year for walkCells; the list stays empty when there is no price or no
// period.
void SubLoanYearly(double downPaymentYen, float rate, double price, int years,
                   std::vector<int32_t>& list)
{
    list.clear();
    if (price == 0 || years <= 0) return;
    const float yearly = FncLoanYearly(downPaymentYen, rate, price, years);
    // Rounds up from a full tenth on: 71.43 becomes 723 / 10 and so 72, while 71.05 becomes 719 /
    // 10 and so 71.
    const double up = std::floor(std::floor(double(yearly) * 10 + 9) / 10);
    list.assign(size_t(years) * 12, 0);
    // Entry 0 stays 0, as the year of the purchase has no repayment here.
    for (size_t i = 1; i < list.size(); ++i) list[i] = int32_t(up);
}

bool FncConvertOld(QString& oldFolder, const QString& version, int16_t picFlag)
{
    Job job;
    job.version = version;
    const QString folder =
        platform::paths::withSlash(platform::paths::fromWindows(platform::vb::Trim(oldFolder)));
    // Runs the whole job again with the folder the user picks, so an unsuitable choice asks once
    // more until a good one comes or the user cancels. The choice goes back to the caller through
    // oldFolder.
    const auto askAgain = [&] {
        QString chosen = askOlderFolder(folder);
        if (chosen.isEmpty()) return false;
        oldFolder = chosen;
        return FncConvertOld(oldFolder, version, picFlag);
    };
    if (!sourceUsable(folder)) return askAgain();
    oldFolder = folder;
    const QStringList olderFiles = [&] {
        QStringList l;
        for (const QString& n : filesOf(folder, QStringLiteral("dat")))
            if (FncIsOldFile(n)) l << n;
        return l;
    }();
    const QString olderPictures = folder + QStringLiteral("Lifebmp/");
    // A folder with pictures but no data files is still accepted.
    if (olderFiles.isEmpty() && filesOf(olderPictures, QStringLiteral("bmp")).isEmpty())
        return askAgain();
    // Checked before anything of this run is set aside, so no rollback is needed here. The life
    // folder is about to be renamed and must not hold an open database.
    if (mainWindowHoldsTheData() || !prepareFolders(job)) {
        failMessage(version);
        return false;
    }
    try {
        moveAside(job);
        // Puts a "Life.mdb" into the new, empty life folder, which SubCvtStart then opens.
        job.exec(LifeTemplates::FncLifeDbCheck(job.root, job.life));
        copyOldFiles(job, folder);
        copyPictures(job, olderPictures, picFlag);
        // The readers work on the copies in "Temp/", so the older installation's own files are not
        // opened by them.
        job.files.LifeFolder = job.temp;
        job.files.KojinFolder = job.temp;
        job.files.Ver3Folder = job.temp;
        // The older data root is the folder above the older life folder.
        const QString olderRoot = platform::paths::withSlash(
            QFileInfo(folder + QStringLiteral("..")).canonicalFilePath());
        const QString v = platform::vb::Trim(version);
        if (v == QStringLiteral("3")) {
            // Version 3 keeps its person file directly in the older root, versions 4 and 5 in
            // "Com/" below it.
            if (platform::paths::fileExists(olderRoot + QStringLiteral("kojin.dat"))) {
                copyInto(job, platform::paths::resolve(olderRoot + QStringLiteral("kojin.dat")),
                         job.temp + QStringLiteral("Kojin.dat"), true);
                SubCvtVer3(job);
            }
        } else if (v == QStringLiteral("4") || v == QStringLiteral("5")) {
            if (platform::paths::fileExists(olderRoot + QStringLiteral("Com/kojin.dat")))
                copyInto(job, platform::paths::resolve(olderRoot + QStringLiteral("Com/kojin.dat")),
                         job.temp + QStringLiteral("Kojin.dat"), true);
        }
        SubCvtStart(job, 0);
    } catch (const LifeJobStopped&) {
        rollBack(job);
        failMessage(version);
        return false;
    } catch (const StepFailed&) {
        rollBack(job);
        failMessage(version);
        return false;
    }
    finish(job);
    return true;
}

// Puts one item of a backup back and keeps the rest of the present data. Unlike FncConvertOld it
// offers no folder chooser when the folder is unusable.
bool FncRestoreBackup(QString& backupFolder, const QString& version, const QString& itemName,
                      int16_t picFlag)
{
    Job job;
    job.version = version;
    const int16_t kind = FncBackupKind(itemName);
    const QString folder =
        platform::paths::withSlash(platform::paths::fromWindows(platform::vb::Trim(backupFolder)));
    if (!sourceUsable(folder)) {
        modal::FncMsgBox(kNotFound, modal::vbOKOnly, life().AppName);
        return false;
    }
    backupFolder = folder;
    // An item of no kind would add the backup's rows to the kept ones: refused.
    if (kind == 0 || mainWindowHoldsTheData() || !prepareFolders(job)) {
        failMessage(version);
        return false;
    }
    // The template is the install's own, never the data root's shared "Def/".
    const QString template_ = LifeTemplates::FncTemplateFolder();
    try {
        moveAside(job);
        if (job.moved) {
            // The new life folder starts from a copy of the present data, because one item is
            // replaced and the others must survive.
            copyInto(job, job.saved + QStringLiteral("Life.mdb"),
                     job.life + QStringLiteral("Life.mdb"), true);
            for (const QString& name :
                 filesOf(job.saved + LifeTemplates::kLifebmp, QStringLiteral("bmp")))
                copyInto(job, job.saved + LifeTemplates::kLifebmp + name,
                         job.life + LifeTemplates::kLifebmp + name, true);
        }
        job.exec(LifeTemplates::FncLifeDbCheck(job.root, job.life));
        // The template is checked before rows are deleted, since its rows are what the emptied
        // tables start from.
        job.exec(!template_.isEmpty() && QFileInfo::exists(template_ + QStringLiteral("Life.mdb")));
        if (kind == 1) {
            // The template's stickers are laid down first; SubCvtSeal later adds those of the
            // backup and of the previous database whose numbers are still free.
            job.exec(job.db.RecCopyEX(job.life, QStringLiteral("Life.mdb"),
                                      QStringLiteral("L_シール"), template_,
                                      QStringLiteral("Life.mdb"), QStringLiteral("L_シール"),
                                      QStringLiteral("SealNo <> 0"), true));
        } else {
            job.exec(job.db.DbOpenWt(job.life, QStringLiteral("Life.mdb")));
            // L_シール is not among the tables emptied, so a restore of plan data keeps the present
            // stickers.
            for (const char* table : {"L_家族", "L_ライフプラン", "L_ローン返済表", "L_貯蓄",
                                      "L_マネー", "L_マネーテーブル", "L_項目"}) {
                const QString t = QString::fromUtf8(table);
                if (job.count(t, QString()) > 0) job.exec(job.db.DbDelete(t, QString()));
            }
            // Closed before the copy, which is given the database by folder and name; SubCvtStart
            // opens it again.
            job.db.DbClose();
            job.exec(job.db.RecCopyEX(job.life, QStringLiteral("Life.mdb"),
                                      QStringLiteral("L_項目"), template_,
                                      QStringLiteral("Life.mdb"), QStringLiteral("L_項目"),
                                      QStringLiteral("KoumokuKubun <> 0"), true));
        }
        // The backup is read from work copies.
        copyOldFiles(job, folder);
        // In a backup the person file lies beside the plan files, not in a folder above them.
        if (platform::paths::fileExists(folder + QStringLiteral("kojin.dat")))
            copyInto(job, platform::paths::resolve(folder + QStringLiteral("kojin.dat")),
                     job.temp + QStringLiteral("Kojin.dat"), true);
        if (kind == 1) copyPictures(job, folder + QStringLiteral("Lifebmp/"), picFlag);
        job.files.LifeFolder = job.temp;
        job.files.KojinFolder = job.temp;
        job.files.Ver3Folder = job.temp;
        // Builds the newer files that the plan steps read; a restore of stickers alone has no use
        // for them.
        if (version == QStringLiteral("3") && kind != 1) SubCvtVer3(job);
        SubCvtStart(job, kind == 1 ? 1 : 2);
    } catch (const LifeJobStopped&) {
        rollBack(job);
        failMessage(version);
        return false;
    } catch (const StepFailed&) {
        rollBack(job);
        failMessage(version);
        return false;
    }
    finish(job);
    return true;
}

}  // namespace lifeplanner::takeover::basLifeVerUp
