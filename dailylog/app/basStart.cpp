#include "dailylog/app/basStart.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/takeover/basDBCvtCsv.h"
#include "platform/automation/BusNames.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace dailylog::basStart {
namespace {

QString subFolder(const QString& key, const QString& def)
{
    const QString ini = nikka().AppPath + QStringLiteral("DirName.ini");
    QString v =
        common::basApi::FncGetIniStr(QStringLiteral("DirName"), key, def, 256, ini).trimmed();
    if (v.isEmpty()) v = def;
    return platform::paths::withSlash(platform::paths::fromWindows(v));
}

// The hourglass for the time of the dispatch.
class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~BusyCursor()
    {
        if (m_set) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_set = false;
};

int16_t numberOf(const QString& field)
{
    bool ok = true;
    const int16_t v = platform::vb::CInt(platform::vb::Int(platform::vb::Val(field)), &ok);
    return ok ? v : 0;
}

}  // namespace

QPointer<frmNikka>& MainForm()
{
    static QPointer<frmNikka> form;
    return form;
}

void SetMainForm(frmNikka* form) { MainForm() = form; }

void SubSplitComma(QStringList& fields, const QString& text, int& count)
{
    fields.clear();
    if (!text.isEmpty()) {
        fields = text.split(QLatin1Char(','));
        if (fields.last().isEmpty()) fields.removeLast();
    }
    count = int(fields.size());
}

bool FncStart(const QString& command)
{
    common::basUniChgAnsi::SubAppInit();
    common::basFrmDisp::SubSetWindowSizes();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setApplicationDisplayName(msg::kAppTitle);
    NikkaState& s = nikka();
    s.AppPath = platform::paths::withSlash(common::basRegist::FncGetPath());
    s.DataRoot = platform::paths::withSlash(common::basRegist::FncGetDataPath());
    s.OrbPath = subFolder(QStringLiteral("orbPath"), QStringLiteral("orb"));
    s.ComPath = subFolder(QStringLiteral("comPath"), QStringLiteral("com"));
    for (const QString& f : {s.DataRoot, s.DataRoot + s.OrbPath, s.DataRoot + s.ComPath})
        if (!platform::paths::folderExists(f)) platform::paths::makePath(f);
    if (platform::automation::anotherInstanceRunning(QStringLiteral("dailylog"))) {
        QCoreApplication::exit(0);
        return false;
    }
    return FncCmdDispatch(command, QStringLiteral("0"));
}

bool FncCmdDispatch(const QString& command, const QString& second)
{
    Q_UNUSED(second);
    QStringList fields;
    int count = 0;
    SubSplitComma(fields, command, count);
    while (fields.size() < 6) fields.append(QString());
    BusyCursor busy;
    NikkaState& s = nikka();
    s.FamilyCount = nikkaHooks().familyRead(s.ComFolder(), s.Family);
    if (!nikkaHooks().operateCheck()) return false;
    const int16_t code = numberOf(fields[0]);
    bool result = false;
    if (code >= 0 && code <= 6) {
        frmNikka* main = MainForm();
        if (!main) return false;
        main->GetTab(code == 0 ? -1 : code - 1);
        main->Load();
        main->show();
        result = true;
    } else if (code == 14 || code == 19) {
        const int16_t version = numberOf(fields[2]);
        const bool all = code == 14;
        result =
            basDBCovOrb::FncCovOldNikka(fields[1], version, all ? QString() : fields[3],
                                        all ? QString() : fields[4], all ? fields[3] : fields[5]);
        if (!result)
            common::basModalShow::FncMsgBox(msg::takeoverFailed(version),
                                            common::basModalShow::vbOKOnly, msg::kUtilityTitle);
    } else if (code == 20) {
        bool ok = true;
        const int32_t health = platform::vb::CLng(platform::vb::Val(fields[4]), &ok);
        result = basDBCvtCsv::FncCovCsvFile(fields[1], fields[2], ok ? health : 0, fields[5]);
        if (!result)
            common::basModalShow::FncMsgBox(msg::kCsvFailed, common::basModalShow::vbOKOnly,
                                            msg::kUtilityTitle);
    }
    if ((code == 14 || code == 19 || code == 20) && result) nikkaHooks().operateEnd();
    return result;
}

}  // namespace dailylog::basStart
