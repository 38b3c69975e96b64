#pragma once

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "infopanel/MenuControl.h"
#include "infopanel/PanelSecret.h"
#include "infopanel/modCommon.h"
#include "infopanel/modConfig.h"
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
    qputenv("LUMORA6_CONFIG_DIR",
            platform::testing::makeTempFolder(QStringLiteral("cfg")).toUtf8());
    using platform::registry::Root;
    platform::registry::setString(Root::LocalMachine, platform::registry::kSuiteKey,
                                  QStringLiteral("DataPath"), data);
    modCommon::setScreenSizeForTests(screen);
    modCommon::setWorkAreaForTests(QRect(QPoint(0, 0), screen));
    modConfig::setMachineConnectionDefaultForTests(0);
    PanelSecret::setEnabled(false);
    modConfig::init_panel_paths(qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER"));
    // The panel database comes from the template the build made, as the set-up lays it out.
    QDir().mkpath(data + QStringLiteral("Def/Panel"));
    QFile::copy(qEnvironmentVariable("INFOPANEL_DB_TEMPLATE"),
                data + QStringLiteral("Def/Panel/PanelDat.mdb"));
    return data;
}

}  // namespace infopanel::paneltest
