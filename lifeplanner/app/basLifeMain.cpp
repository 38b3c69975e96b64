#include "lifeplanner/app/basLifeMain.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include "common/db/basAutoBack.h"
#include "common/db/basRegist.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeMessages.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/takeover/basLifeVerUp.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::basLifeMain {
namespace {

QString withSlash(const QString& folder)
{
    const QString f = platform::paths::fromWindows(platform::vb::Trim(folder));
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

QString folderName(const QString& key, const QString& defaultValue, const QString& ini)
{
    return withSlash(
        common::basApi::FncGetIniStr(QStringLiteral("DirName"), key, defaultValue, 256, ini));
}

void makeFolder(const QString& folder)
{
    if (platform::paths::folderExists(folder)) return;
    QString path = folder;
    common::basUniChgAnsi::FncMakePath(path);
}

bool showMain(bool result)
{
    frmMain* main = MainForm();
    if (!main) return false;
    main->Load();
    return result;
}

// The take-over ("14") and the restore ("19"): the main window is never shown. A job that
// succeeds compacts and backs up the changed databases and clears the crash flag; a failed one
// leaves the flag at 1, so that the next start repairs the life folder.
bool runJob(const QStringList& parts)
{
    LifeState& s = life();
    const QString lifePath = s.LifePath;
    const auto field = [&](int i) { return i < parts.size() ? parts[i] : QString(); };
    bool ok = false;
    if (parts[0] == QStringLiteral("14")) {
        if (parts.size() < 4) return false;
        QString folder = field(1);
        ok = takeover::basLifeVerUp::FncConvertOld(folder, field(2),
                                                   int16_t(platform::vb::Val(field(3))));
    } else {
        if (parts.size() < 4) return false;
        int16_t picture = 0;
        if (field(3).contains(QStringLiteral("lifebmp"))) {
            if (parts.size() < 5) return false;  // the picture flag is missing
            picture = int16_t(platform::vb::Val(field(4)));
        }
        QString folder = field(1);
        ok = takeover::basLifeVerUp::FncRestoreBackup(folder, field(2), field(3), picture);
    }
    if (!ok) return false;
    if (common::basAutoBack::FncPreBackup(s.DataRoot, lifePath, QString(), 0))
        common::basRegist::SubSetOperateFlg(s.DataRoot, QStringLiteral("Life"), 0);
    return true;
}

}  // namespace

QPointer<frmMain>& MainForm()
{
    static QPointer<frmMain> form;
    return form;
}

void SubSetMainForm(frmMain* form) { MainForm() = form; }

void SubSplitComma(QStringList& parts, const QString& text, int16_t& count)
{
    parts.clear();
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(',')) {
            parts << text.mid(start, i - start);
            start = i + 1;
        }
    }
    if (start < text.size()) parts << text.mid(start);
    count = int16_t(parts.size());
}

void SubSetOldFileList()
{
    life().OldFileList = {QStringLiteral("chokin"),  QStringLiteral("koumoku"),
                          QStringLiteral("life"),    QStringLiteral("money"),
                          QStringLiteral("planim"),  QStringLiteral("roon"),
                          QStringLiteral("lifesub"), QStringLiteral("life2")};
}

void SubSetPaths()
{
    LifeState& s = life();
    s.DataRoot = withSlash(common::basRegist::FncGetDataPath());
    const QString ini = s.DataRoot + QStringLiteral("Dirname.ini");
    s.LifePath = folderName(QStringLiteral("lifePath"), QStringLiteral("life"), ini);
    s.ComPath = folderName(QStringLiteral("comPath"), QStringLiteral("com"), ini);
    s.OrbPath = folderName(QStringLiteral("orbPath"), QStringLiteral("orb"), ini);
    makeFolder(s.DataRoot);
    makeFolder(s.DataRoot + s.LifePath);
    makeFolder(s.DataRoot + s.ComPath);
    s.AppPath = withSlash(common::basRegist::FncGetPath());
    s.AppName = msg::kAppName;
    s.HelpFile = s.AppPath + QStringLiteral("lifeplanner.hlp");
}

bool FncLifeStart(const QString& command)
{
    common::basUniChgAnsi::SubAppInit();
    common::basFrmDisp::SubSetWindowSizes();
    SubSetPaths();
    SubSetOldFileList();
    LifeState& s = life();
    s.ThisYear = int16_t(QDate::currentDate().year());
    QStringList parts;
    int16_t count = 0;
    SubSplitComma(parts, command, count);
    if (platform::dataroot::presence::anotherCopyRuns(QStringLiteral("lifeplanner"))) {
        QCoreApplication::exit(0);
        return false;
    }
    // A restore of the utility's that a kill interrupted in the life folder is finished before
    // anything reads the plan (or puts a template in place of a file set aside), through the
    // code the utility uses, so the plan is wholly old or wholly new whichever program starts
    // first; one that cannot be finished keeps the planner closed. An open main window's plan
    // was made whole at its own start and is not moved under it.
    const frmMain* open = MainForm();
    if (!open || !open->isLoaded()) {
        platform::recovery::restore::DataFolders names;
        names.life = s.LifePath;
        names.com = s.ComPath;
        names.orb = s.OrbPath;
        QString notice;
        const bool finished = platform::recovery::restore::finishAtProgramStart(
            s.DataRoot, {s.LifePath}, names, &notice);
        if (!notice.isEmpty())
            common::basModalShow::FncMsgBox(notice, common::basModalShow::vbExclamation,
                                            msg::kAppName);
        if (!finished) return false;
    }
    if (common::basRegist::FncGetOperateFlg(s.DataRoot, QStringLiteral("Life")) == 1 &&
        !common::basAutoBack::FncRepairFolder(s.DataRoot, s.LifePath, QString(), 0))
        return false;
    common::basRegist::SubSetOperateFlg(s.DataRoot, QStringLiteral("Life"), 1);
    if (count == 0) return showMain(false);
    const QString code = parts[0];
    if (code.isEmpty()) return showMain(true);
    if (code == QStringLiteral("14") || code == QStringLiteral("19")) return runJob(parts);
    return showMain(false);
}

}  // namespace lifeplanner::basLifeMain
