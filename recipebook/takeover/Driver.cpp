// The driver of the take-over: the checks before anything moves, the run folders, the
// outcomes, and the swap of the finished recipe folder.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "common/db/DataMessage.h"
#include "common/db/clsDBIO.h"
#include "common/text/basUniChgAnsi.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/takeover/TakeoverMessages.h"
#include "recipebook/takeover/basRyoriConv.h"

namespace recipebook::takeover {

namespace {

const QString kSaved = QStringLiteral("SvRyori6");
const QString kNew = QStringLiteral("NwRyori6");
// Present while the finished folder is being put in the recipe folder's place: a saved
// folder beside it belongs to a run that broke off there.
const QString kSwapMarker = QStringLiteral("SvRyori6.run");

QString noSlash(const QString& folder)
{
    QString f = folder;
    while (f.size() > 1 && f.endsWith(u'/')) f.chop(1);
    return f;
}

// Through the layer: the tree is removed without leaving it; a link where it stands (to a
// folder outside the data root) or inside it is kept and told, never emptied.
bool removeTree(const QString& folder)
{
    return platform::dataroot::removeTree(platform::paths::resolve(folder));
}

// The older files that tell a folder of that version (any one of them is enough).
QStringList olderFiles(uint8_t kind)
{
    if (kind == 5)
        return {QStringLiteral("Shokum5.dat"),   QStringLiteral("Kondt5.dat"),
                QStringLiteral("Kijun5.dat"),    QStringLiteral("rd03/Ryorim5.dat"),
                QStringLiteral("Kosusume5.dat"), QStringLiteral("Goods.dat")};
    return {QStringLiteral("shokum.dat"), QStringLiteral("kondt.dat"),
            QStringLiteral("kijun.dat"),  QStringLiteral("rd03/ryorim.dat"),
            QStringLiteral("Ryorim.dat"), QStringLiteral("goods.dat")};
}

}  // namespace

TakeoverJob::TakeoverJob(FaultHook fault) : m_fault(std::move(fault))
{
    Btr.BtrOwnerBuf.resize(6, 0);
    const QByteArray owner =
        common::basUniChgAnsi::FncOwnerField(common::basUniChgAnsi::suiteOwnerName());
    for (int i = 0; i < owner.size() && i < 6; ++i) Btr.BtrOwnerBuf[size_t(i)] = uint8_t(owner[i]);
}

TakeoverJob::~TakeoverJob() = default;

void TakeoverJob::SubSetFolders(const QString& dataRoot, const QString& ryoriSub,
                                const QString& comSub)
{
    DataRoot = platform::paths::withSlash(dataRoot);
    DataFolder = platform::paths::resolve(DataRoot + platform::paths::withSlash(ryoriSub));
    if (!DataFolder.endsWith(u'/')) DataFolder += u'/';
    NewFolder = DataRoot + kNew + u'/';
    WorkRoot = NewFolder + QStringLiteral("TMP/");
    V3Folder = WorkRoot + QStringLiteral("V3/");
    V5Folder = WorkRoot + QStringLiteral("V5/");
    V6Folder = WorkRoot + QStringLiteral("V6/");
    // The templates come from the install's own tree, which the household cannot write: never
    // from the data root's shared "Def/", where any member may have put something else.
    const QString def = platform::paths::installTemplates();
    TplFolder = def.isEmpty() ? QString() : def + QStringLiteral("Ryodef/");
    CnvFolder = TplFolder.isEmpty() ? QString() : TplFolder + QStringLiteral("Cnv/");
    FamilyFolder = DataRoot + platform::paths::withSlash(comSub);
    Btr.workFolder = NewFolder;
}

void TakeoverJob::SubSetConvPart(const QString& item)
{
    FlgShoku = FlgRyori = FlgKondt = FlgKijun = FlgKosusume = 0;
    const QString up2 = platform::text::cutCp932(item, 2).toUpper();
    const QString up3 = platform::text::cutCp932(item, 3).toUpper();
    if (up2 == QStringLiteral("SH"))
        FlgShoku = 1;
    else if (up2 == QStringLiteral("RY"))
        FlgRyori = 1;
    else if (up3 == QStringLiteral("KON"))
        FlgKondt = 1;
    else if (up2 == QStringLiteral("KI"))
        FlgKijun = 1;
    else if (up3 == QStringLiteral("KOS"))
        FlgKosusume = 1;
}

// The source must be an absolute folder that exists, of a version this take-over knows, and
// hold at least one older file of that version; nothing is moved before this holds.
bool TakeoverJob::guardSource(const QString& folder, uint8_t kind) const
{
    if (kind < 3 || kind > 5) return false;
    const QString f = platform::paths::fromWindows(folder.trimmed());
    if (f.isEmpty() || !QDir::isAbsolutePath(f) || !platform::paths::folderExists(f)) return false;
    for (const QString& part : f.split(u'/'))
        if (part == QStringLiteral("..")) return false;
    const QString base = platform::paths::withSlash(f);
    for (const QString& name : olderFiles(kind))
        if (platform::paths::fileExists(base + name)) return true;
    return false;
}

// A saved recipe folder of an earlier run: it goes back when the recipe folder is missing or
// that run broke off while swapping; otherwise it cannot be told which folder is the user's,
// and the job is refused.
bool TakeoverJob::takeBackLeftover()
{
    namespace dr = platform::dataroot;
    const QString saved = platform::paths::resolve(DataRoot + kSaved);
    if (dr::kindOf(saved) != dr::Kind::Folder) return true;
    const QString marker = DataRoot + kSwapMarker;
    const bool dataMissing = dr::kindOf(noSlash(DataFolder)) != dr::Kind::Folder;
    if (!dataMissing && dr::kindOf(marker) != dr::Kind::File) {
        common::FncDataMessage(msg::kLeftover,
                               common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation,
                               msg::kUtilTitle);
        LogLines << QStringLiteral("前回の退避フォルダが残っているため中止しました。");
        return false;
    }
    if (!dataMissing && !removeTree(DataFolder)) return false;
    if (!dr::rename(saved, noSlash(DataFolder))) return false;
    dr::removeFile(marker);
    LogLines << QStringLiteral("前回の退避フォルダを料理のフォルダに戻しました。");
    return true;
}

bool TakeoverJob::beginRun()
{
    m_placements.clear();
    m_ownFoodSerial = 0;
    if (!removeTree(NewFolder)) return false;
    return platform::dataroot::makeFolder(WorkRoot);
}

void TakeoverJob::endRun() { removeTree(NewFolder); }

bool TakeoverJob::failure(const QString& detail)
{
    endRun();
    const QString text = msg::failed(detail);
    writeLog(text);
    common::FncDataMessage(text, common::basModalShow::vbInformation, msg::kUtilTitle);
    return false;
}

void TakeoverJob::writeLog(const QString& outcome)
{
    QFile file;
    if (!platform::dataroot::openFile(file, DataRoot + QStringLiteral("cvtryori.log"),
                                      QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) << ' '
        << (RunMode == 0 ? "14" : "19") << " Ver" << Kind << "\n";
    for (const QString& line : LogLines) out << "  " << line << "\n";
    out << "  " << outcome << "\n";
    LogLines.clear();
}

// Command "19": each database is written beside its target and renamed into place; what it
// replaced is kept until every one is in place, and comes back when one fails.
bool TakeoverJob::placeAll()
{
    struct Done
    {
        QString target, kept;
    };
    namespace dr = platform::dataroot;
    std::vector<Done> done;
    const QString keep = NewFolder + QStringLiteral("keep/");
    bool ok = platform::dataroot::makeFolder(keep);
    for (const Placement& p : m_placements) {
        if (!ok) break;
        const QString target = platform::paths::resolve(DataFolder + p.name);
        const QString beside = target + QStringLiteral(".new");
        // Through the layer: a link, a FIFO or a device at these names is kept and told, never
        // written through.
        if (!dr::removeFile(beside) || !dr::copyFile(p.built, beside)) {
            ok = false;
            break;
        }
        Done d{target, QString()};
        if (dr::kindOf(target) != dr::Kind::Missing) {
            d.kept = keep + QFileInfo(target).fileName();
            if (!dr::rename(target, d.kept)) {
                dr::removeFile(beside);
                ok = false;
                break;
            }
        }
        done.push_back(d);
        if (!dr::rename(beside, target)) {
            ok = false;
            break;
        }
    }
    if (ok) return true;
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        dr::removeFile(it->target);
        dr::removeFile(it->target + QStringLiteral(".new"));
        if (!it->kept.isEmpty()) dr::rename(it->kept, it->target);
    }
    return false;
}

// Command "14": the finished folder takes the recipe folder's place; the old one goes only
// when the new one stands.
bool TakeoverJob::swapInNewFolder()
{
    namespace dr = platform::dataroot;
    if (!removeTree(WorkRoot)) return false;
    const QString data = noSlash(DataFolder);
    const QString saved = DataRoot + kSaved;
    const QString marker = DataRoot + kSwapMarker;
    {
        QFile m;
        if (!dr::openFile(m, marker, QIODevice::WriteOnly)) return false;
    }
    const bool hadData = dr::kindOf(data) == dr::Kind::Folder;
    if (hadData && !dr::rename(data, saved)) {
        dr::removeFile(marker);
        return false;
    }
    if (!dr::rename(noSlash(NewFolder), data)) {
        if (hadData) dr::rename(saved, data);
        dr::removeFile(marker);
        return false;
    }
    dr::removeFile(marker);
    if (hadData) removeTree(saved);
    return true;
}

// The steps both commands share: the checks, the run folders, the preparation and the
// writer. false when the run ended (its message shown, nothing of the recipe folder changed).
bool TakeoverJob::runSteps(QString& folder)
{
    if (DataRoot.isEmpty()) SubSetFolders(ryori().DataRoot, ryori().RyoriFolder, ryori().ComFolder);
    folder = platform::paths::withSlash(platform::paths::fromWindows(platform::vb::Trim(folder)));
    auto notFound = [this] {
        writeLog(QStringLiteral("旧データが見つかりません。"));
        common::FncDataMessage(msg::kNotFound, common::basModalShow::vbOKOnly, msg::kUtilTitle);
        return false;
    };
    // The recipe folder must lie in an absolute data root: nothing is made anywhere else.
    if (!QDir::isAbsolutePath(DataRoot) || DataRoot == QStringLiteral("/")) return notFound();
    if (!guardSource(folder, Kind)) return notFound();
    if (!takeBackLeftover()) {
        writeLog(QStringLiteral("中止しました。"));
        return false;
    }
    if (!beginRun()) {
        endRun();
        common::FncDataMessage(msg::kNoFolder, common::basModalShow::vbInformation,
                               msg::kUtilTitle);
        return notFound();
    }
    try {
        QString source = folder;
        if (Kind == 3) {
            if (!FncVer3Prepare(folder)) {
                endRun();
                return notFound();
            }
            QString v3 = V3Folder;
            if (!FncVer5Prepare(v3)) return failure(QStringLiteral("Ver3"));
            source = V5Folder;
        } else if (Kind == 4) {
            if (!FncVer5Prepare(folder)) return failure(QStringLiteral("Ver4"));
            source = V5Folder;
        }
        if (!FncVer6Convert(source)) return failure(QStringLiteral("Ver5→6"));
    } catch (const TakeoverStop& stop) {
        return failure(stop.detail());
    }
    return true;
}

bool TakeoverJob::FncDataConvert(QString& folder, uint8_t kind, uint8_t standards, uint8_t menus,
                                 uint8_t recipes, uint8_t foods, int16_t runMode)
{
    RunMode = runMode;
    Kind = kind;
    FlgKijun = standards;
    FlgKondt = menus;
    FlgRyori = recipes;
    FlgShoku = foods;
    // The menus part brings the recommended menus.
    FlgKosusume = 0;
    if (!runSteps(folder)) return false;
    if (!swapInNewFolder()) return failure(QStringLiteral("料理のフォルダを置き換えられません"));
    writeLog(QStringLiteral("引継ぎを終了しました。"));
    return true;
}

bool TakeoverJob::FncBackupConvert(QString& folder, uint8_t kind, QString& item)
{
    RunMode = -1;
    Kind = kind;
    SubSetConvPart(item);
    if (!runSteps(folder)) return false;
    if (!placeAll()) return failure(QStringLiteral("料理のデータを置き換えられません"));
    endRun();
    writeLog(QStringLiteral("復元を終了しました。"));
    return true;
}

}  // namespace recipebook::takeover
