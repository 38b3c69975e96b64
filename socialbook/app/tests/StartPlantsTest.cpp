// The social book's start on a data root where another member planted a link, a FIFO, a hard
// link or a device at a name the start touches, folders and files alike: nothing outside the
// data root changes, the start ends (no open waits on a FIFO), nothing of the outside is read
// in, the planted thing stays, and the family is told its name and what it is, once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <atomic>
#include <thread>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "socialbook/app/OtukiaiListWindow.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/program/OtukiaiProgram.h"

namespace socialbook::test {
namespace {

using dataroot_tests::Plant;

struct Name
{
    const char* at;  // below the data root
    bool folder;
};

const Name kNames[] = {
    {"orb", true},
    {"orb/Address1", true},
    {"orb/Address1/Address.mdb", false},
    {"orb/SetAdd.mdb", false},
    {"com", true},
    {"com/Family.mdb", false},
};

struct Case
{
    Name name;
    Plant plant;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const Name& n : kNames)
        for (const Plant p : dataroot_tests::kPlants)
            if (!(n.folder && p == Plant::HardLink)) out.push_back({n, p});
    return out;
}

// The naming dialog the list opens when there is no book to show, answered with its cancel
// button as a person would.
class NamingCancelled : public QWidget, public AddressNameDialog
{
public:
    void ProEditType(int16_t) override {}
    void ProAddressNum(int32_t) override {}
    void ProAddressNm(const QString&) override {}
    void FncShowModal(QWidget*, int16_t& mode, QString&) override { mode = 0; }
};

// Ends the test program when a start does not come back: a FIFO that holds it never would.
class Watchdog
{
public:
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
              for (int i = 0; i < seconds * 10 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (!m_done) {
                  std::fprintf(stderr, "the start blocked\n");
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

class SocialStartPlants : public OtukiaiTest, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        SubRegisterProgramWindows();
        platform::dataroot::setRoot(m_root);
        common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
            shown.append(r.prompt);
            return int16_t(common::basModalShow::vbOK);
        });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        platform::dataroot::takeNotice();
        platform::dataroot::clearRoot();
        OtukiaiTest::TearDown();
    }
    QStringList shown;
};

TEST_P(SocialStartPlants, NothingOutsideChangesAndTheFamilyIsTold)
{
    const Case c = GetParam();
    // A first start lays the data out; the plant then takes the place of one of its names.
    {
        clsOtukiai first;
        first.MainShow(QString());
        ASSERT_TRUE(first.FncEndCheck(0));
    }
    resetOtukiai();
    OtukiaiState& s = otukiai();
    s.DataRoot = m_root;
    s.OrbPath = QStringLiteral("orb/");
    s.ComPath = QStringLiteral("com/");
    shown.clear();
    const dataroot_tests::Outside outside;
    const QString at = m_root + QString::fromLatin1(c.name.at);
    if (!dataroot_tests::plantOrSkip(c.plant, at, outside, c.name.folder)) return;
    struct stat planted
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
    const auto before = outside.snapshot();
    platform::dataroot::takeNotice();
    common::WindowRegistry::Scoped naming(QStringLiteral("frmAddressNm"),
                                          [](QWidget*) -> QWidget* { return new NamingCancelled; });
    {
        const Watchdog watchdog(60);
        clsOtukiai cls;
        cls.MainShow(QString());
        QCoreApplication::processEvents();
        cls.FncEndCheck(0);
    }
    EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
    struct stat after
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0);
    if (c.plant != Plant::HardLink) {
        EXPECT_EQ(after.st_ino, planted.st_ino) << "the planted thing is gone";
        const QString all = shown.join(u'\n');
        const QString named = QStringLiteral("「%1」は").arg(QDir::toNativeSeparators(at));
        EXPECT_EQ(all.count(named), 1) << all.toStdString();
        EXPECT_TRUE(all.contains(platform::dataroot::whatIs(at))) << all.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SocialStartPlants, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             QString name =
                                 QString::fromLatin1(info.param.name.at) + u'_' +
                                 QString::fromLatin1(dataroot_tests::nameOf(info.param.plant));
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber()) ch = u'_';
                             return name.toStdString();
                         });

}  // namespace
}  // namespace socialbook::test
