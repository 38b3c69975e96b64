/*
 * Prepares the organizer's shell on a temporary data root without filling in any card templates,
 * and holds the message box and window clean-up helpers that OrbWindowTest uses too. The root is
 * registered before the program's windows and the data layer are put in place.
 */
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

void answerFromQueue(std::vector<QString>& asked, std::deque<int16_t>& answers)
{
    // Answers are used up from the front: with {2, 1} queued the first box gets 2, the second 1
    // and the third vbOK. Both containers are held by reference and must outlive the answerer.
    ms::SetMsgBoxAnswerer([&asked, &answers](const ms::MsgBoxRequest& r) {
        asked.push_back(r.prompt);
        if (answers.empty()) return int16_t(ms::vbOK);
        const int16_t a = answers.front();
        answers.pop_front();
        return a;
    });
}

void deleteLeftWindows()
{
    // Deleting one window may destroy another in the list. Its QPointer then turns null and the
    // later delete does nothing, where a plain pointer would be deleted twice.
    QList<QPointer<QWidget>> left;
    // Dialogs with a parent are top-level too; they are left to their parent's destructor.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) left << w;
    for (const QPointer<QWidget>& w : left) delete w.data();
}

void ShellTest::SetUp()
{
    resetOrganizer();
    ms::SubSetModalFlg(0);
    m_root = platform::testing::makeTempFolder(QStringLiteral("orbroot"));
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    SubRegisterProgramWindows();
    SubConnectDataLayer();
    answerFromQueue(asked, answers);
}

void ShellTest::TearDown()
{
    // Windows a test left open go first.
    deleteLeftWindows();
    ms::SetMsgBoxAnswerer(nullptr);
    ms::SubSetModalFlg(0);
    resetOrganizer();
}

}  // namespace organizer::shelltest
