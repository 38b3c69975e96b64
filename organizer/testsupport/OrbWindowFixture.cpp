/*
 * Puts the organizer's windows on top of the data root that OrbDataTest prepares and lets a test
 * drive them with no one at the screen. The base SetUp runs first because the registry entry needs
 * m_root. Message boxes are answered from the fixture's queue, and the password dialog by a timer
 * set beforehand. TearDown removes the windows before the answerer and the data beneath them.
 */
#include "organizer/testsupport/OrbWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/cards/CardForms.h"
#include "common/cards/basOrb.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/list/ListWindows.h"
#include "organizer/program/SeiriProgram.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/ini/Profile.h"
#include "platform/registry/Registry.h"

namespace organizer::orbtest {

namespace cc = common::cards;
namespace ms = common::basModalShow;

void OrbWindowTest::SetUp()
{
    OrbDataTest::SetUp();
    cc::resetCardForms();
    resetOrbShell();
    ms::SubSetModalFlg(0);
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    // The program's own registration puts the windows in place.
    SubRegisterProgramWindows();
    SubRegisterListWindows();
    SubConnectDataLayer();
    // The answerer keeps references to these two members, so TearDown must take it away before the
    // fixture is destroyed.
    shelltest::answerFromQueue(asked, answers);
    // No advice window in the way.
    platform::ini::writeString(cc::basOrb::FncIniPath(1), QStringLiteral("dez"),
                               QStringLiteral("ワンポイントアドバイス"), QStringLiteral("1"));
    cls = new clsSeiri();
}

void OrbWindowTest::TearDown()
{
    // Still null when SetUp stopped at its assertion, since TearDown runs even then; deleting null
    // does nothing.
    delete cls;
    cls = nullptr;
    // Windows a test left open go first.
    shelltest::deleteLeftWindows();
    // Taken away only after the windows are gone, so a message box raised while they close is
    // still answered.
    ms::SetMsgBoxAnswerer(nullptr);
    ms::SubSetModalFlg(0);
    cc::resetCardForms();
    OrbDataTest::TearDown();
}

void OrbWindowTest::addBook(const QString& name, int32_t price, const QString& url)
{
    basMDBIoOrb::SubDBOpen(301);
    BookRecord& r = seiri().BookRec;
    // The record is shared, so it is emptied first; otherwise fields not set here would carry over
    // from an earlier book. FncBookInsert takes no arguments and works from this record.
    r = BookRecord{};
    r.RecSeqCd = basMDBIoOrb::FncNextCode(*basMDBIoOrb::FncGetDBIO(301),
                                          QStringLiteral("書籍メイン"), QString(), QString());
    r.BookNm = name;
    r.Price = price;
    r.HPaddress = url;
    ASSERT_TRUE(basMDBBook::FncBookInsert());
}

void OrbWindowTest::answerPassword(const QString& typed)
{
    // Call this before the step that opens the dialog. The zero timer fires once events are
    // processed again, which for a modal dialog happens in its own loop, when it is already the
    // active modal widget. If no dialog is up by then, the test fails.
    QTimer::singleShot(0, [typed] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        // An empty text presses cmdEdit_1 and leaves the box alone, so an empty password cannot be
        // entered through this helper.
        if (typed.isEmpty()) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_1")),
                              Qt::LeftButton);
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPass_0"))->setText(typed);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_0")),
                          Qt::LeftButton);
    });
}

}  // namespace organizer::orbtest
