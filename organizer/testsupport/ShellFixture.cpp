#include "organizer/testsupport/ShellFixture.h"

#include <QApplication>
#include <QPointer>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/data/SeiriState.h"
#include "organizer/program/SeiriProgram.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace organizer::shelltest {

namespace ms = common::basModalShow;

void ShellTest::SetUp()
{
    resetOrganizer();
    ms::SubSetModalFlg(0);
    m_root = platform::testing::makeTempFolder(QStringLiteral("orbroot"));
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    SubRegisterProgramWindows();
    SubConnectDataLayer();
    ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
        asked.push_back(r.prompt);
        if (answers.empty()) return int16_t(ms::vbOK);
        const int16_t a = answers.front();
        answers.pop_front();
        return a;
    });
}

void ShellTest::TearDown()
{
    // Windows a test left open go first; children go with their parents.
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) left << w;
    for (const QPointer<QWidget>& w : left) delete w.data();
    ms::SetMsgBoxAnswerer(nullptr);
    ms::SubSetModalFlg(0);
    resetOrganizer();
}

}  // namespace organizer::shelltest
