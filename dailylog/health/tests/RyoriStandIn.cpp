// A stand-in of the recipe book's public class for the calorie exchange: it answers
// SubDietNavi("18") from the request in "DNavi1.ini" with the values of "RyoriStandIn.ini"
// (section Answer: KazokuCd, KijunKcal, Kcal), all in the data root, and raises DnaviEnd
// before it returns. Started by the tests' private bus.
#include <QApplication>
#include <QObject>

#include "common/text/basApi.h"
#include "platform/automation/ClassServer.h"
#include "platform/registry/Registry.h"

class clsRyoriStandIn : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void SubDietNavi(const QString& pCommand)
    {
        Q_UNUSED(pCommand);
        QString root;
        platform::registry::getString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("DataPath"),
                                      root);
        if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
        using common::basApi::FncGetIniStr;
        using common::basApi::SubWriteIni;
        const QString request = root + QStringLiteral("DNavi1.ini");
        const QString setting = root + QStringLiteral("RyoriStandIn.ini");
        const QString answer = root + QStringLiteral("DNavi2.ini");
        const QString asked = FncGetIniStr("KazokuCd", "KazokuCd", "0", 10, request);
        SubWriteIni("KazokuCd", "KazokuCd", FncGetIniStr("Answer", "KazokuCd", asked, 10, setting),
                    answer);
        SubWriteIni("KazokuCd", "KijunKcal",
                    FncGetIniStr("Answer", "KijunKcal", "1800", 10, setting), answer);
        const QString kcal = FncGetIniStr("Answer", "Kcal", "2000", 10, setting);
        for (int n = 1;; ++n) {
            const QString date =
                FncGetIniStr("KDate", QStringLiteral("KDate%1").arg(n), QString(), 10, request);
            if (date.isEmpty()) break;
            SubWriteIni("KDate", QStringLiteral("KDate%1").arg(n), date, answer);
            SubWriteIni("KDate", QStringLiteral("Kcal%1").arg(n), kcal, answer);
        }
        emit DnaviEnd();
    }

Q_SIGNALS:
    void DnaviEnd();
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    clsRyoriStandIn cls;
    return platform::automation::ClassServer::run(&cls, QStringLiteral("healthryoritest"),
                                                  QStringLiteral("clsRyori"));
}

#include "RyoriStandIn.moc"
