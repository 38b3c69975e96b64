#include "dailylog/calendar/basCalBmpAdd.h"

#include <QFile>
#include <QFileInfo>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace dailylog::basCalBmpAdd {

QString FncCheckBmp(const QString& path)
{
    if (QString refusal = platform::paths::notPlainFileRefusal(path); !refusal.isEmpty())
        return refusal;
    // Through the layer: a picture below the data root is reached without following a link at
    // any level; one the family chose elsewhere must itself be a plain file.
    QFile f;
    if (!platform::dataroot::openFile(f, platform::dataroot::chosenPath(path), QIODevice::ReadOnly))
        return QStringLiteral("ファイルが見つかりません。");
    const QByteArray head = f.read(26);
    auto word = [&](int at) {
        return head.size() >= at + 2 ? int(uint8_t(head[at])) | (int(uint8_t(head[at + 1])) << 8)
                                     : -1;
    };
    if (word(18) != 19 || word(22) != 19)
        return QStringLiteral(
            "カレーンダーに使うビットマップファイルはサイズが\n"
            "19×19ドットのものにしてください");
    return {};
}

QString FncTargetPath(const QString& source)
{
    const QString folder = basMDBCalender::FncSealFolder();
    const QFileInfo info(source);
    if (QFileInfo(info.absolutePath() + QLatin1Char('/'))
            .absoluteFilePath()
            .compare(QFileInfo(folder).absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return info.absoluteFilePath();
    QString target = folder + info.fileName();
    // Names are not case-sensitive in the picture folder.
    auto taken = [&](const QString& name) {
        for (const platform::dataroot::Item& f : platform::dataroot::list(folder))
            if (f.name.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (int n = 2; taken(QFileInfo(target).fileName()); ++n)
        target = folder + info.completeBaseName() + QStringLiteral("(%1).").arg(n) + info.suffix();
    return target;
}

bool FncAddBmp(const QString& source, uint8_t sealFlg)
{
    auto& s = nikka();
    if (!s.DbCalender || !FncCheckBmp(source).isEmpty()) return false;
    const QString target = FncTargetPath(source);
    if (target != QFileInfo(source).absoluteFilePath()) {
        // A bounded copy of a plain file; a link, FIFO or device at either end is refused.
        if (!platform::dataroot::makeFolder(basMDBCalender::FncSealFolder())) return false;
        if (!platform::dataroot::copyFile(platform::dataroot::chosenPath(source), target, false))
            return false;
    }
    int16_t code = 0;
    int16_t dispNo = 0;
    basMDBCalender::SubNextSealCd(sealFlg, code, dispNo);
    auto& r = s.CalSealRec;
    r.SealFlg = sealFlg;
    r.SealCd = code;
    r.SealNm = QFileInfo(target).fileName();
    r.DispNo = dispNo;
    r.DefaltFlg = 0;
    if (basMDBCalender::FncInsertCalSeal()) return true;
    if (target != QFileInfo(source).absoluteFilePath()) platform::dataroot::removeFile(target);
    return false;
}

}  // namespace dailylog::basCalBmpAdd
