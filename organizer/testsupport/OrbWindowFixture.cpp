#include "organizer/testsupport/OrbWindowFixture.h"

#include <QApplication>
#include <QPointer>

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
    ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
        asked.push_back(r.prompt);
        if (answers.empty()) return int16_t(ms::vbOK);
        const int16_t a = answers.front();
        answers.pop_front();
        return a;
    });
    // No advice window in the way.
    platform::ini::writeString(cc::basOrb::FncIniPath(1), QStringLiteral("dez"),
                               QStringLiteral("ワンポイントアドバイス"), QStringLiteral("1"));
    cls = new clsSeiri();
}

void OrbWindowTest::TearDown()
{
    delete cls;
    cls = nullptr;
    // Windows a test left open go first; one deleted may take others with it.
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) left << w;
    for (const QPointer<QWidget>& w : left) delete w.data();
    ms::SetMsgBoxAnswerer(nullptr);
    ms::SubSetModalFlg(0);
    cc::resetCardForms();
    OrbDataTest::TearDown();
}

void OrbWindowTest::addBook(const QString& name, int32_t price, const QString& url)
{
    basMDBIoOrb::SubDBOpen(301);
    BookRecord& r = seiri().BookRec;
    r = BookRecord{};
    r.RecSeqCd = basMDBIoOrb::FncNextCode(*basMDBIoOrb::FncGetDBIO(301),
                                          QStringLiteral("書籍メイン"), QString(), QString());
    r.BookNm = name;
    r.Price = price;
    r.HPaddress = url;
    ASSERT_TRUE(basMDBBook::FncBookInsert());
}

}  // namespace organizer::orbtest
