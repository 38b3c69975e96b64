/*
 * Keeps the table of sticker kinds and the bitmap files its rows name in step. Reading joins both:
 * a row counts when its picture opens too. Adding picks a code, copies a picture from elsewhere
 * under a temporary name, inserts the row, renames the file and commits, in that order, so that a
 * failed step can still be undone. The caller runs the two bitmap checks before adding. Nothing is
 * kept between calls.
 */
#include "lifeplanner/plan/basLifeSeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "lifeplanner/data/basLife.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/text/Cp932.h"

namespace lifeplanner::basLifeSeal {

// The loop reads a row before asking for the next, so a handle of 1 or more must stand on a first
// row. continue jumps to the RCNext test, so a skipped row still moves on. The record keeps the
// picture name untrimmed. pictureFolder must end with a separator, as the name is appended
// directly.
std::vector<SealListRec> FncSealRead(common::clsDBIO& db, const QString& pictureFolder)
{
    std::vector<SealListRec> list;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM L_シール"),
                                QStringLiteral(" ORDER BY SealNo"));
    if (h < 1) return list;
    do {
        SealListRec rec;
        rec.SealBmpNm = db.GetData(h, QStringLiteral("SealBmpNm"), QString()).toString();
        if (rec.SealBmpNm.trimmed().isEmpty() ||
            basLife::FncFileOpenChk(pictureFolder + rec.SealBmpNm.trimmed()) != 0)
            continue;
        rec.SealNo = QString::number(db.GetData(h, QStringLiteral("SealNo"), 0).toInt());
        rec.SealNm = db.GetData(h, QStringLiteral("SealNm"), QString()).toString();
        rec.SealYosan = db.GetData(h, QStringLiteral("SealYosan"), 0).toInt();
        rec.SealKubun = int16_t(db.GetData(h, QStringLiteral("SealKubun"), 0).toInt());
        list.push_back(rec);
    } while (db.RCNext(h));
    db.RcClose(h);
    return list;
}

bool FncSealDeletable(int16_t code)
{
    return code != kEraserCd && code >= 38 && code != 1000 && code != 1001;
}

bool FncSealDelete(common::clsDBIO& db, int16_t code)
{
    return db.DbDelete(QStringLiteral("L_シール"), QStringLiteral("SealNo = %1").arg(code));
}

// A highest code of 120 gives 121, and 998 gives 1000. The limit is tested while the value is an
// int, so the cast to int16_t cannot overflow.
int16_t FncNextSealNo(common::clsDBIO& db)
{
    const int32_t count = db.GetRcCount(QStringLiteral("L_シール"), QStringLiteral("1 = 1"));
    if (count < 0) return 0;
    if (count == 0) return 1;
    const int highest =
        db.GetRcMax(QStringLiteral("L_シール"), QStringLiteral("SealNo"), QString()).toInt();
    if (highest < 0 || highest >= 32767) return 0;
    const int next = highest + 1;
    return int16_t(next == kEraserCd ? next + 1 : next);
}

QString FncBmpName(const QString& fileName)
{
    if (platform::text::cp932Length(fileName) >= 13)
        return QStringLiteral("ファイル名は半角８文字､全角４文字までにしてください｡");
    if (fileName.right(4).toUpper() != QStringLiteral(".BMP"))
        return QStringLiteral("拡張子はBMPにしてください。");
    return QString();
}

bool FncBmpSizeOk(const QString& path)
{
    QFile file;
    if (!platform::dataroot::openChosen(file, path)) return false;
    const QByteArray head = file.read(24);
    if (head.size() < 24) return false;
    // Low byte first: 0x20 0x00 gives 32. The uint8_t casts keep bytes from 0x80 up from turning
    // negative. A height stored as -32 reads as 65504 and is refused.
    const auto word = [&](int at) {
        return int(uint8_t(head[at])) | (int(uint8_t(head[at + 1])) << 8);
    };
    return word(18) == 32 && word(22) == 32;
}

SealAddResult FncSealAdd(common::clsDBIO& db, const QString& pictureFolder, const QString& source,
                         const QString& theme, int16_t budget, int16_t kubun)
{
    namespace dr = platform::dataroot;
    constexpr qint64 kMaxPictureBytes = qint64(16) << 20;
    SealAddResult result;
    const QFileInfo from(source);
    const QDir folder(pictureFolder);
    const int16_t code = FncNextSealNo(db);
    if (code == 0 || basLife::FncFileOpenChk(source) != 0) return result;
    // Both paths are cleaned and compared without case, so a different spelling of the same folder
    // does not cause a copy. temporary then stays empty, which later tells the clean-up that the
    // picture is the user's own file and must not be removed.
    const bool inFolder =
        QDir::cleanPath(from.absolutePath())
            .compare(QDir::cleanPath(folder.absolutePath()), Qt::CaseInsensitive) == 0;
    QString name = from.fileName();
    QString temporary;
    if (!inFolder) {
        // Another picture of that name stays as it is: the new one takes a name of its code.
        // Whatever stands at a name takes it, a link or a FIFO another account left included.
        const auto taken = dr::list(folder.absolutePath());
        const auto isTaken = [&](const QString& n) {
            for (const dr::Item& t : taken)
                if (t.name.compare(n, Qt::CaseInsensitive) == 0) return true;
            return false;
        };
        // With code 120 and the name taken, s120.bmp is tried, then s120_1.bmp, s120_2.bmp and so
        // on.
        if (isTaken(name)) {
            name = QStringLiteral("s%1.bmp").arg(code);
            for (int i = 1; isTaken(name); ++i)
                name = QStringLiteral("s%1_%2.bmp").arg(code).arg(i);
        }
        temporary = folder.filePath(QStringLiteral("~add%1.tmp").arg(code));
        // A sticker is a 32 by 32 picture: a file far larger is none.
        QByteArray bytes;
        if (!dr::readChosen(source, &bytes, kMaxPictureBytes) ||
            !dr::replaceFileBelow(temporary, bytes))
            return result;
    }
    common::TransactionGuard tx(db);
    const QString values = QStringLiteral("%1, '%2', '%3', %4, %5")
                               .arg(code)
                               .arg(common::FncSqlQuote(theme.trimmed()))
                               .arg(common::FncSqlQuote(name))
                               .arg(budget)
                               .arg(kubun);
    const bool stored =
        tx.ok() && db.DbInsert(QStringLiteral("L_シール"), values) && db.DbRowsAffected() == 1;
    // The rename runs while the transaction is still open, so a failed rename also takes the row
    // back.
    if (!stored || (!temporary.isEmpty() && !dr::rename(temporary, folder.filePath(name)))) {
        if (!temporary.isEmpty()) dr::removeFile(temporary);
        return result;  // the guard rolls the row back
    }
    // By now the copy bears its final name, so a failed commit has to remove it there.
    if (!tx.commit()) {
        if (!temporary.isEmpty()) dr::removeFile(folder.filePath(name));
        return result;
    }
    result.ok = true;
    result.sealNo = code;
    result.bmpName = name;
    return result;
}

}  // namespace lifeplanner::basLifeSeal
