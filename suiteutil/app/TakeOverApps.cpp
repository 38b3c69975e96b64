/*
 * Calls one method of another application's public class over the session bus and reduces the
 * outcome to a single bool, logging failures of the connection or the call. It also gives the
 * display name for an application.
 */
#include "suiteutil/app/TakeOverApps.h"

#include <QHash>
#include <QLoggingCategory>

#include "platform/automation/ClassProxy.h"
#include "suiteutil/data/UtilityState.h"

Q_LOGGING_CATEGORY(lcTakeOverApps, "suite.suiteutil.takeover")

namespace suiteutil::TakeOverApps {

QString FncCaption(const QString& deliverable)
{
    static const QHash<QString, QString> kCaptions = {
        {QStringLiteral("socialbook"), QStringLiteral("rorov")},
        {QStringLiteral("dailylog"), QStringLiteral("日課")},
        {QStringLiteral("organizer"), QStringLiteral("dez")},
        {QStringLiteral("homeledger"), QStringLiteral("家計簿")},
        {QStringLiteral("recipebook"), QStringLiteral("料理")},
        {QStringLiteral("lifeplanner"), QStringLiteral("ライフプラン")}};
    // A name not in the table comes back unchanged, so a caller always has something to show.
    return kCaptions.value(deliverable, deliverable);
}

bool FncCall(const QString& deliverable, const QString& className, const QString& method,
             const QString& text)
{
    using platform::automation::ClassProxy;
    ClassProxy proxy(utility().AppBusPrefix + deliverable, className);
    QString error;
    if (!proxy.create(&error)) {
        qCWarning(lcTakeOverApps) << "cannot reach" << deliverable << error;
        return false;
    }
    const auto wait =
        utility().OleTimeout == 0 ? ClassProxy::Wait::ForUser : ClassProxy::Wait::Default;
    const auto result = proxy.call(method, {text}, wait);
    // The proxy is released before the result is judged, so success and failure both let it go.
    proxy.release();
    if (!result.ok)
        qCWarning(lcTakeOverApps) << deliverable << method << "failed:" << result.errorName;
    // A call that went through but carries a false flag also gives false, without a log line.
    return result.ok && result.flag();
}

}  // namespace suiteutil::TakeOverApps
