#include "suiteutil/data/basTakeOverFiles.h"

#include <QDate>

#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/familyctl/FamilyRegistry.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::basTakeOverFiles {
namespace {

// A day serial (day 0 = 1899-12-30) as yyyymmdd.
QString serialText(qint64 serial)
{
    return QDate(1899, 12, 30).addDays(serial).toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

bool FncSaveFamily(bool firstRun)
{
    UtilityState& s = utility();
    const QString folder = platform::paths::resolve(s.ComFolder());
    platform::familyctl::FncEnsureRegistry(folder);
    common::clsDBIO db;
    if (!db.DbOpenWt(platform::paths::withSlash(folder), QStringLiteral("Family.mdb")))
        return false;
    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    if (firstRun && !db.DbDelete(QStringLiteral("家族メンバー"), QString())) return false;
    std::vector<common::cards::KazokuMember> table = s.KazokuTbl;
    for (common::cards::KazokuMember& m : table) {
        if (m.KazokuNm.isEmpty() || m.KazokuNm == QStringLiteral("<<新規入力>>")) continue;
        if (m.KazokuCd != 0 && m.KazokuCd != -1) {
            if (!common::cards::basMDBFamily::FncUpdateKazoku(
                    db, m, QStringLiteral("KazokuCd=") + QString::number(m.KazokuCd), 0))
                return false;
            continue;
        }
        int32_t code = 0, disp = 0;
        if (!common::cards::basMDBFamily::FncNextKazoku(db, code, disp)) return false;
        m.KazokuCd = code;
        m.DispNo = disp;
        if (!common::cards::basMDBFamily::FncInsertKazoku(db, m)) return false;
    }
    if (!tx.commit()) return false;
    db.DbClose();
    s.KazokuTbl = table;
    return true;
}

bool FncRewritePullDate(const QString& oldFolder)
{
    namespace ini = platform::ini;
    const QString from = platform::paths::resolve(
        platform::paths::withSlash(platform::paths::fromWindows(oldFolder)) +
        QStringLiteral("PullDate.txt"));
    const QString panel = utility().DataRoot + utility().PanelPath;
    if (!platform::dataroot::makeFolder(panel)) return false;
    const QString to = platform::paths::resolve(panel) + QStringLiteral("PullDate.txt");
    auto read = [&from](const QString& section, const QString& key) {
        return ini::getString(from, section, key, QString(), 256);
    };
    // The copy starts anew; anything at its name but a plain file (a link, a FIFO) is kept and
    // told, and nothing is written beside it.
    if (!platform::dataroot::removeFile(to)) return false;
    const QString ledger = QStringLiteral("家計簿名");
    if (!ini::writeString(to, ledger, ledger, read(ledger, ledger))) return false;
    const QString period = QStringLiteral("期間");
    const QString startText = read(period, QStringLiteral("開始"));
    const QString endText = read(period, QStringLiteral("終了"));
    if (startText.isEmpty() || endText.isEmpty()) return true;
    const qint64 start = startText.toLongLong();
    const qint64 end = endText.toLongLong();
    if (end - start > 20) return true;
    if (!ini::writeString(to, period, QStringLiteral("開始"), serialText(start)) ||
        !ini::writeString(to, period, QStringLiteral("終了"), serialText(end)))
        return false;
    for (qint64 d = start; d <= end; ++d) {
        for (int n = 1;; ++n) {
            const QString key = QStringLiteral("Name") + QString::number(n);
            const QString name = read(QString::number(d), key);
            if (name.isEmpty()) break;
            if (!ini::writeString(to, serialText(d), key, name)) return false;
        }
    }
    return true;
}

}  // namespace suiteutil::basTakeOverFiles
