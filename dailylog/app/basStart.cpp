/*
 * Turns a comma-separated command text into either the main window on a chosen tab or a take-over
 * or CSV job. FncStart fills the shared NikkaState from the common cards state, gives up when
 * another copy runs, and otherwise passes the text on to FncCmdDispatch. The dispatch reads the
 * family list, asks the start check and then branches on the number in the first field. A window
 * command succeeds only if SetMainForm has registered a form beforehand.
 */
#include "dailylog/app/basStart.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "common/cards/CardsState.h"
#include "common/cards/basStart.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/takeover/basDBCvtCsv.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace dailylog::basStart {
namespace {

// The hourglass for the time of the dispatch.
class BusyCursor
{
public:
    BusyCursor()
    {
        // Override cursors need a GUI application; under a plain QCoreApplication the cast gives
        // null. They form a stack, so m_set makes the destructor pop only what was pushed here.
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

// Reads a field as a whole number, so "3.7" gives 3. A value outside 16 bits, such as 40000, gives
// 0.
int16_t numberOf(const QString& field)
{
    bool ok = true;
    const int16_t v = platform::vb::CInt(platform::vb::Int(platform::vb::Val(field)), &ok);
    return ok ? v : 0;
}

}  // namespace

QPointer<frmNikka>& MainForm()
{
    // QPointer turns null when the form is deleted, so the dispatch meets null and not a dangling
    // pointer.
    static QPointer<frmNikka> form;
    return form;
}

void SetMainForm(frmNikka* form) { MainForm() = form; }

bool FncStart(const QString& command)
{
    common::cards::basStart::SubStartPaths(QStringLiteral("dailylog.hlp"));
    common::basFrmDisp::SubSetWindowSizes();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setApplicationDisplayName(msg::kAppTitle);
    const auto& c = common::cards::cards();
    NikkaState& s = nikka();
    s.AppPath = platform::paths::withSlash(c.AppPath);
    s.DataRoot = platform::paths::withSlash(c.DataPath);
    s.OrbPath = c.OrbPath;
    s.ComPath = c.ComPath;
    if (platform::dataroot::presence::anotherCopyRuns(QStringLiteral("dailylog"))) {
        // exit only asks the event loop to end and then returns; the false return is what keeps
        // the dispatch from running.
        QCoreApplication::exit(0);
        return false;
    }
    return FncCmdDispatch(command, QStringLiteral("0"));
}

bool FncCmdDispatch(const QString& command, const QString& second)
{
    Q_UNUSED(second);
    QStringList fields;
    int16_t count = 0;
    common::cards::basStart::SubSplitComma(command, fields, count);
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
        // Command 3 becomes tab index 2, and command 0 becomes -1 for the stored tab. The tab is
        // handed over before Load.
        main->GetTab(code == 0 ? -1 : code - 1);
        main->Load();
        main->show();
        result = true;
    } else if (code == 14 || code == 19) {
        const int16_t version = numberOf(fields[2]);
        // Code 19 carries two more arguments than 14, which moves the last one from field 3 to
        // field 5: "14,a,2,b" passes a, 2, two empty texts and b, while "19,a,2,x,y,b" passes a,
        // 2, x, y and b.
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
    // A failed job skips operateEnd, and so does a command that only opens the window.
    if ((code == 14 || code == 19 || code == 20) && result) nikkaHooks().operateEnd();
    return result;
}

}  // namespace dailylog::basStart
