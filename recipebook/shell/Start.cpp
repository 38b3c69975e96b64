#include "recipebook/shell/Start.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWidget>
#include <cerrno>

#include "common/db/basAutoBack.h"
#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basApi.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/shell/RyoriMessages.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

Q_LOGGING_CATEGORY(lcRecipeStart, "suite.recipebook")

namespace recipebook::Start {
namespace {

const QString kRunKey = QStringLiteral("Ryori");

ConvertMain& convertMain()
{
    static ConvertMain job;
    return job;
}
BackupConvert& backupConvert()
{
    static BackupConvert job;
    return job;
}
DNaviMain& dnaviMain()
{
    static DNaviMain job;
    return job;
}

QString subFolderName(const QString& installFolder, const QString& key, const QString& def)
{
    const QString ini = installFolder + QStringLiteral("DirName.ini");
    QString v = common::basApi::FncGetIniStr(QStringLiteral("DirName"), key, def, 256, ini);
    if (platform::vb::Trim(v).isEmpty()) v = def;
    return platform::paths::withSlash(platform::paths::fromWindows(v));
}

void SubSetPath()
{
    auto& s = ryori();
    s.AppTitle = msg::kAppTitle;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setApplicationDisplayName(s.AppTitle);
    const QString install = platform::paths::withSlash(common::basRegist::FncGetPath());
    s.HelpFilePath = install + s.HelpFileNm;
    s.DataRoot = platform::paths::withSlash(common::basRegist::FncGetDataPath());
    s.RyoriFolder = subFolderName(install, QStringLiteral("ryoriPath"), QStringLiteral("ryori"));
    s.ComFolder = subFolderName(install, QStringLiteral("comPath"), QStringLiteral("com"));
    s.KankyouIni = s.DataRoot + s.RyoriFolder + QStringLiteral("Rkankyou.ini");
}

frmMain* mainWindow() { return qobject_cast<frmMain*>(ryori().MainForm.data()); }

// Any window of the recipe book that is up (the main window, or one another program opened
// through the class) may hold the recipe databases open.
bool anyWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

void loadTables()
{
    const QString folder = RyoriDataFolder();
    common::clsDBIO set;
    if (!set.DbOpen(folder, QStringLiteral("Set.mdb")))
        basMsg::SubFileErrMsg(msg::kStartScreen, QStringLiteral("Set.mdb"));
    basSetTbl::SubLoadKondtSyu(set);
    basSetTbl::SubLoadKensakuKubun(
        set, [](const QString& text) { common::basModalShow::FncMsgBox(text); });
    basSetTbl::SubLoadSeibun(set);
    basSetTbl::SubLoadTyoriTime(set);
    basSetTbl::SubLoadRyoriPicFolder(set);
    basSetTbl::SubLoadKondtPicFolder(set);
    basSetTbl::SubLoadGaisyoku(set);
    set.DbClose();
    common::clsDBIO shoku;
    if (!shoku.DbOpen(folder, QStringLiteral("Shoku.mdb")))
        basMsg::SubFileErrMsg(msg::kStartScreen, QStringLiteral("Shoku.mdb"));
    basSetTbl::SubLoadShokuGun(shoku, 3);
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    shoku.DbClose();
}

// Older data come from another program's command: only an absolute folder that exists and
// does not climb with "..", and a version kind of 0-255, are taken.
bool olderDataArguments(const QStringList& fields, QString& folder, uint8_t& version)
{
    folder = fields.value(1);
    const QString cleaned = platform::paths::fromWindows(platform::vb::Trim(folder));
    if (cleaned.isEmpty() || !QDir::isAbsolutePath(cleaned)) return false;
    for (const QString& part : cleaned.split(u'/'))
        if (part == QStringLiteral("..")) return false;
    if (!platform::paths::folderExists(cleaned)) return false;
    const QString v = platform::vb::Trim(fields.value(2));
    if (v.isEmpty()) return false;
    for (QChar c : v)
        if (c < u'0' || c > u'9') return false;
    bool ok = false;
    const uint value = v.toUInt(&ok);
    if (!ok || value > 255) return false;
    version = uint8_t(value);
    return true;
}

}  // namespace

void SubSplitCommand(const QString& command, QStringList& fields, int16_t& count)
{
    fields.clear();
    QString rest = command;
    qsizetype comma = 0;
    while ((comma = rest.indexOf(u',')) >= 0) {
        fields << rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    if (!rest.isEmpty()) fields << rest;
    count = int16_t(fields.size());
}

int16_t FncFileCheck()
{
    const QString folder = RyoriDataFolder();
    for (const char* name : {"Set.mdb", "Shoku.mdb", "Ryori.mdb", "KJNEi.mdb", "KJNKo.mdb"}) {
        const QString path = platform::paths::resolve(folder + QString::fromLatin1(name));
        // Looked at through the layer: a link, a FIFO, a device or a file with other names at
        // the database's name is refused and noted, never taken for the family's file.
        switch (platform::dataroot::kindOf(path)) {
            case platform::dataroot::Kind::Missing:
                return 1;
            case platform::dataroot::Kind::Folder:
            case platform::dataroot::Kind::Other:
                platform::dataroot::refuse(path);
                return 3;
            case platform::dataroot::Kind::File:
                break;
        }
        const int fd = platform::dataroot::openFile(path, O_RDWR);
        if (fd < 0 && errno != EACCES && errno != EROFS && errno != EPERM) return 3;
        if (fd >= 0) ::close(fd);
        // Read-only by its attributes (no write permission for its owner), or not writable for
        // this user.
        const QFileInfo info(path);
        if (fd < 0 || !(info.permissions() & QFileDevice::WriteOwner)) return 2;
    }
    return 0;
}

void SubSetMainForm(QWidget* mainForm) { ryori().MainForm = mainForm; }

void SubSetConvertMain(ConvertMain job) { convertMain() = std::move(job); }
void SubSetBackupConvert(BackupConvert job) { backupConvert() = std::move(job); }
void SubSetDNaviMain(DNaviMain job) { dnaviMain() = std::move(job); }

bool FncRyoriEnd()
{
    const auto& s = ryori();
    const bool ok = common::basAutoBack::FncPreBackup(s.DataRoot, s.RyoriFolder, QString(), 0);
    if (ok) common::basRegist::SubSetOperateFlg(s.DataRoot, kRunKey, 0);
    return ok;
}

bool FncRyoriStart(const QString& command)
{
    // 1.
    QStringList fields;
    int16_t count = 0;
    SubSplitCommand(command, fields, count);
    const QString code = fields.value(0);
    // The code and the number of fields only: the fields may hold the user's folders.
    qCInfo(lcRecipeStart).noquote()
        << QStringLiteral("start: code \"%1\", fields: %2").arg(code).arg(count);

    // 3. One process per application: the bus name decides.
    if (platform::dataroot::presence::anotherCopyRuns(QStringLiteral("recipebook"))) {
        qCInfo(lcRecipeStart) << "another recipe book serves the class; this start ends";
        return false;
    }

    // 4-6.
    basApi::SubGetDriveList();
    common::basUniChgAnsi::SubAppInit();
    common::basFrmDisp::SubSetWindowSizes();
    SubSetPath();
    auto& s = ryori();

    // 7-8. The repair never runs while this process's own main window holds the files open.
    frmMain* main = mainWindow();
    const bool windowOpen = main && main->isLoaded();
    // A restore of the utility's that a kill interrupted in the recipe folder is finished first,
    // through the code the utility uses, so the recipes are wholly old or wholly new whichever
    // program starts first; one that cannot be finished keeps every database closed. An open
    // window's files were made whole at its own start and are not moved under it.
    if (!windowOpen && !anyWindowShown()) {
        platform::recovery::restore::DataFolders names;
        names.ryori = s.RyoriFolder;
        names.com = s.ComFolder;
        QString notice;
        const bool finished = platform::recovery::restore::finishAtProgramStart(
            s.DataRoot, {s.RyoriFolder}, names, &notice);
        if (!notice.isEmpty())
            common::basModalShow::FncMsgBox(
                notice, common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
        if (!finished) return false;
    }
    if (!windowOpen && common::basRegist::FncGetOperateFlg(s.DataRoot, kRunKey) == 1) {
        if (!common::basAutoBack::FncRepairFolder(s.DataRoot, s.RyoriFolder, QString(), 0))
            return false;
    }
    common::basRegist::SubSetOperateFlg(s.DataRoot, kRunKey, 1);

    // 9.
    if (code != QStringLiteral("14")) {
        const int16_t check = FncFileCheck();
        if (check != 0) {
            // A refused file is told naming it, where the start ends (and once).
            if (check != 3)
                common::basModalShow::FncMsgBox(check == 1 ? msg::kFileMissing : msg::kFileReadOnly,
                                                common::basModalShow::vbOKOnly);
            return false;
        }
        loadTables();
    }

    // 10.
    if (count == 0) {
        if (main) main->FormLoad();
        return false;
    }
    if (code == QStringLiteral("7")) {
        const QString date = fields.value(1);
        s.StartYear = int16_t(platform::vb::Val(date.left(4)));
        s.StartMonth = int16_t(platform::vb::Val(date.mid(4, 2)));
        s.StartDay = int16_t(platform::vb::Val(date.mid(6, 2)));
        if (main) main->FormLoad();
        return true;
    }
    if (code == QStringLiteral("14") || code == QStringLiteral("19")) {
        // Replacing the recipe data under an open window would pull the files from under it.
        if (windowOpen || anyWindowShown()) {
            common::basModalShow::FncMsgBox(msg::kJobWhileOpen, common::basModalShow::vbOKOnly);
            return false;
        }
        QString folder;
        uint8_t version = 0;
        if (!olderDataArguments(fields, folder, version)) return false;
        bool ok = false;
        if (code == QStringLiteral("14")) {
            ok = convertMain() && convertMain()(folder, version);
        } else {
            QString item = fields.value(3);
            ok = backupConvert() && backupConvert()(folder, version, item);
        }
        if (ok) FncRyoriEnd();
        return ok;
    }
    if (code == QStringLiteral("18") && dnaviMain()) dnaviMain()();
    // A job that ran to its end ("15", "17", "18" and the codes that do nothing) leaves the
    // data whole: the run is not a broken one. While the main window is open its own end
    // sequence does this, and files it holds open are not compacted under it.
    if (!windowOpen) FncRyoriEnd();
    return false;
}

}  // namespace recipebook::Start
