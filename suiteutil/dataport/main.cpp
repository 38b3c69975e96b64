#include <QCoreApplication>

#include "platform/automation/ClassProxy.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"
#include "platform/ui/RunHold.h"
#include "suiteutil/data/OldInstallation.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A program of the suite's run like every other: the run stays while it converts.
    platform::ui::RunHold::hold();
    QString data;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("DataPath"), data);
    data = platform::paths::withSlash(platform::paths::fromWindows(data));
    if (data.isEmpty() || !data.startsWith(u'/')) return 1;

    namespace search = suiteutil::OldInstallation;
    const QString flag = search::FncSearch(search::FncSearchRoots()).isEmpty()
                             ? QStringLiteral("0")
                             : QStringLiteral("1");
    platform::automation::ClassProxy utility(QStringLiteral("suiteutil"),
                                             QStringLiteral("clsUtility"));
    if (!utility.create()) return 1;
    bool ended = false;
    bool success = false;
    QObject::connect(&utility, &platform::automation::ClassProxy::eventRaised,
                     [&](const QString& name, const QVariantList& args) {
                         if (name != QStringLiteral("ConvertEnd")) return;
                         ended = true;
                         success = !args.isEmpty() && args.first().toBool();
                     });
    // The set-up may wait for the user (the take-over's steps): no time-out.
    const auto convert = [&](const QString& text) {
        ended = success = false;
        const auto reply = utility.call(QStringLiteral("ConvertStart"), {text},
                                        platform::automation::ClassProxy::Wait::ForUser);
        if (!reply.ok) return false;
        return ended ? success : reply.flag();
    };
    // A take-over that failed or was cancelled has already laid out the data set it ran on,
    // with the family typed in its steps: that set is kept (the utility named what failed, and
    // the take-over can be run again from its menu). Only a start that laid out nothing gets
    // the initial set.
    if (!convert(flag)) {
        if (flag == QStringLiteral("0")) return 1;
        const bool laidOut =
            platform::paths::fileExists(data + QStringLiteral("com/Family.mdb")) &&
            platform::paths::fileExists(data + QStringLiteral("kakeibo/Kakeibo.mdb"));
        if (!laidOut && !convert(QStringLiteral("0"))) return 1;
    }
    return platform::ini::writeString(data + QStringLiteral("bootlog.ini"),
                                      QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                      QStringLiteral("success"))
               ? 0
               : 1;
}
