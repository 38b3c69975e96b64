#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "infopanel/app/MenuControl.h"
#include "infopanel/data/PanelRefusals.h"
#include "infopanel/data/PanelSecret.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/data/modConfig.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace infopanel::paneltest {

// Records what the panel asks of the launcher; starts succeed unless told otherwise.
class FakeMenuControl : public MenuControl
{
public:
    void setSubCommand(uint8_t sub) override { m_sub = sub; }
    bool start(uint8_t code) override
    {
        starts.emplace_back(code, m_sub);
        return accept;
    }
    Failure lastFailure() const override { return accept ? Failure::None : failure; }
    std::vector<std::pair<int, int>> starts;
    bool accept = true;
    Failure failure = Failure::CannotStart;

private:
    uint8_t m_sub = 0;
};

// A fresh data root in the registry store and the build tree's program folder.
inline QString setUpSuite(const QSize& screen = QSize(1280, 1024))
{
    const QString data = platform::testing::makeTempFolder(QStringLiteral("data"));
    // An earlier case's refusals are not this case's to tell.
    platform::dataroot::takeNotice();
    PanelRefusals::forgetForTests();
    qputenv("LUMORA6_CONFIG_DIR",
            platform::testing::makeTempFolder(QStringLiteral("cfg")).toUtf8());
    using platform::registry::Root;
    platform::registry::setString(Root::LocalMachine, platform::registry::kSuiteKey,
                                  QStringLiteral("DataPath"), data);
    modCommon::setScreenSizeForTests(screen);
    modCommon::setWorkAreaForTests(QRect(QPoint(0, 0), screen));
    modConfig::setMachineConnectionDefaultForTests(0);
    PanelSecret::setEnabled(false);
    // A store of an earlier case is finished, and its secret is not this case's.
    modConfig::waitForMailSecret(30000);
    modConfig::forgetMailSecretForTests();
    modConfig::init_panel_paths(qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER"));
    // The panel database comes from the template the build made, in an install's own tree of
    // templates, as the installer lays it out.
    const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
    qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    QDir().mkpath(install + QStringLiteral("Def/Panel"));
    QFile::copy(qEnvironmentVariable("INFOPANEL_DB_TEMPLATE"),
                install + QStringLiteral("Def/Panel/PanelDat.mdb"));
    return data;
}

// The install's folder of the panel's template (after setUpSuite()).
inline QString templateFolder()
{
    return qEnvironmentVariable("LUMORA6_INSTALL_DIR") + QStringLiteral("Def/Panel/");
}

// A forecast document as the server sends it: the root's timestamp, then the area's element
// with its code and children. `expire` is written as given (empty: three hours after the stamp).
// Today's three rain probabilities are 10, 20 and 30, or all `rain1` when it is given.
inline QByteArray weatherDocument(const QString& code, const QString& area, const QDateTime& stamp,
                                  int weather1 = 100, int weather2 = 200,
                                  QString expire = QString(), int rain1 = -1)
{
    if (expire.isNull()) expire = stamp.addSecs(3 * 3600).toString(Qt::ISODate);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<forecast timestamp=\"%1\">\n <area code=\"%2\">"
               "<expire>%3</expire><areaname>%4</areaname>"
               "<weather1>%5</weather1><rain11>%7</rain11><rain12>%8</rain12><rain13>%9</rain13>"
               "<high1>12</high1><low1>3</low1>"
               "<weather2>%6</weather2><rain21>40</rain21><rain22>50</rain22><rain23>60</rain23>"
               "<high2>10</high2><low2>1</low2></area>\n</forecast>\n")
        .arg(stamp.toString(Qt::ISODate), code, expire, area)
        .arg(weather1)
        .arg(weather2)
        .arg(rain1 < 0 ? 10 : rain1)
        .arg(rain1 < 0 ? 20 : rain1)
        .arg(rain1 < 0 ? 30 : rain1)
        .toUtf8();
}

}  // namespace infopanel::paneltest
