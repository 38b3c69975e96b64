/*
 * Exchanges data with another program through two ini files and one automation call. The order is
 * SubWriteRequest, then the caller, then FncReadAnswer once onAnswer has run. No answer is kept
 * here: each read goes to the file again.
 */
#include "dailylog/health/DnaviExchange.h"

#include "common/text/basApi.h"
#include "platform/automation/ClassProxy.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {
namespace {

// A value of the answer read as a number: text that holds none reads 0.
double number(const QString& text)
{
    bool ok = false;
    const double v = platform::vb::Trim(text).toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace

DnaviExchange::DnaviExchange(const QString& dataRoot) : m_root(dataRoot) {}

void DnaviExchange::SubWriteRequest(int32_t kazokuCd, const QList<int32_t>& dates) const
{
    // Without the removal, the dates of a longer earlier request would stay: after five dates, a
    // request for two would still hold KDate3 to KDate5.
    platform::dataroot::removeFile(requestPath());
    common::basApi::SubWriteIni(QStringLiteral("KazokuCd"), QStringLiteral("KazokuCd"),
                                QString::number(kazokuCd), requestPath());
    for (int i = 0; i < dates.size(); ++i)
        common::basApi::SubWriteIni(QStringLiteral("KDate"),
                                    QStringLiteral("KDate") + QString::number(i + 1),
                                    QString::number(dates[i]), requestPath());
}

DnaviAnswer DnaviExchange::FncReadAnswer() const
{
    DnaviAnswer a;
    const QString path = answerPath();
    auto read = [&path](const QString& section, const QString& key, const QString& def) {
        return common::basApi::FncGetIniStr(section, key, def, 10, path);
    };
    a.kazokuCd = int32_t(number(read(QStringLiteral("KazokuCd"), QStringLiteral("KazokuCd"), "0")));
    a.kijunKcal =
        int32_t(number(read(QStringLiteral("KazokuCd"), QStringLiteral("KijunKcal"), "0")));
    // The days are numbered from 1 without gaps; the first missing or empty KDate ends the list. A
    // day without a readable Kcal counts as 0.
    for (int n = 1;; ++n) {
        const QString date =
            read(QStringLiteral("KDate"), QStringLiteral("KDate") + QString::number(n), QString());
        if (date.isEmpty()) break;
        a.days.append(
            {int32_t(number(date)),
             float(number(read(QStringLiteral("KDate"), QStringLiteral("Kcal") + QString::number(n),
                               QString())))});
    }
    return a;
}

DnaviExchange::Caller DnaviExchange::FncBusCaller(const QString& deliverable)
{
    // The deliverable's name is copied into the returned function, which may therefore outlive
    // this call. onAnswer is held by reference, which suffices because the proxy lives only as
    // long as the call.
    return [deliverable](const std::function<void()>& onAnswer) {
        platform::automation::ClassProxy ryori(deliverable, QStringLiteral("clsRyori"));
        // Connected before the class is created and called, since DnaviEnd is raised while the
        // call is still running.
        QObject::connect(&ryori, &platform::automation::ClassProxy::eventRaised, &ryori,
                         [&onAnswer](const QString& name, const QVariantList&) {
                             if (name == QLatin1String("DnaviEnd")) onAnswer();
                         });
        if (!ryori.create()) return false;
        const auto r = ryori.call(QStringLiteral("SubDietNavi"), {QStringLiteral("18")},
                                  platform::automation::ClassProxy::Wait::ForUser);
        ryori.release();
        return r.ok;
    };
}

}  // namespace dailylog::health
