/*
 * Exercises a collection of named windows: adding, finding by name or position, and the walks that
 * close, hide or show them. Each TestForm joins the collection and shows itself; on close it
 * either refuses or takes itself out and writes its name to the log, so the log gives the order of
 * the unloads. A refusal reaches the walk through the collection's cancel flag. The modal flag is
 * global and makes the forms refuse too, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QStringList>
#include <memory>

#include "common/ui/CtrForms.h"
#include "common/ui/basModalShow.h"

using common::CtrForms;
namespace modal = common::basModalShow;

namespace {

// A window that takes part in its collection as every window of the suite does.
class TestForm : public QWidget
{
public:
    // group is the collection the form joins; dialogs, when given, is the one whose later windows
    // it closes at its own unload. The name is set before Add, which receives only the window and
    // has to read the name from it.
    TestForm(const QString& name, CtrForms& group, QStringList& log, CtrForms* dialogs = nullptr)
        : m_group(group), m_log(log), m_dialogs(dialogs)
    {
        setObjectName(name);
        m_group.Add(this);
        show();
    }
    bool refuse = false;
    // When false, the form refuses without raising the cancel flag, so the walk has no sign that
    // it should stop.
    bool setsCancelOnRefuse = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (modal::FncGetModalFlg() == 1 || refuse) {
            event->ignore();
            // Raised only for the form's own refusal; one caused by the modal flag leaves the
            // cancel flag as it was.
            if (refuse && setsCancelOnRefuse) m_group.setCancelflag(-1);
            return;
        }
        // Cleared before the nested walk and not after it, so that a refusal among the later
        // dialogs can leave its -1 standing.
        m_group.setCancelflag(0);
        // Closes the windows added after this one and stops at its own name. The form must
        // therefore still be in the collection: were it removed first, the walk would not meet the
        // name and would close the earlier windows as well.
        if (m_dialogs) m_dialogs->AllClose(objectName());
        m_group.Remove(objectName());
        m_log << objectName();
        event->accept();
    }

private:
    CtrForms& m_group;
    QStringList& m_log;
    CtrForms* m_dialogs;
};

class CtrFormsTest : public ::testing::Test
{
protected:
    void TearDown() override { modal::SubSetModalFlg(0); }
    TestForm* make(const QString& name, CtrForms* dependents = nullptr)
    {
        forms.push_back(std::make_unique<TestForm>(name, dialogs, log, dependents));
        return forms.back().get();
    }
    CtrForms dialogs;
    QStringList log;
    // Declared last and so destroyed first: the windows go while the collection and the log they
    // refer to still exist.
    std::vector<std::unique_ptr<TestForm>> forms;
};

TEST_F(CtrFormsTest, AllCloseWithEmptyNameClosesNewestFirst)
{
    make("frmA");
    make("frmB");
    make("frmC");
    dialogs.AllClose(QString());
    EXPECT_EQ(log, QStringList({"frmC", "frmB", "frmA"}));
    EXPECT_EQ(dialogs.COUNT(), 0);
}

TEST_F(CtrFormsTest, AWindowGoneWithoutItsUnloadLeavesItsNameFree)
{
    make("frmA");
    {
        // Destroyed at the end of the block without a Remove, so the collection itself has to
        // notice that the window behind the name is gone.
        QWidget gone;
        gone.setObjectName("frmCal");
        ASSERT_TRUE(dialogs.Add(&gone));
    }
    make("frmB");
    QWidget calendar;
    calendar.setObjectName("frmCal");
    EXPECT_TRUE(dialogs.Add(&calendar));
    EXPECT_EQ(dialogs.Item(QStringLiteral("frmCal")), &calendar);
    ASSERT_EQ(dialogs.COUNT(), 3);
    EXPECT_EQ(dialogs.Item(int16_t(3)), &calendar) << "the newest stands last";
    // A living window's name stays its own.
    QWidget twin;
    twin.setObjectName("frmCal");
    EXPECT_FALSE(dialogs.Add(&twin));
    EXPECT_EQ(dialogs.Item(QStringLiteral("frmCal")), &calendar);
    dialogs.Remove(QStringLiteral("frmCal"));
}

TEST_F(CtrFormsTest, ADialogsUnloadClosesOnlyTheDialogsAfterIt)
{
    make("frmA");
    TestForm* b = make("frmB", &dialogs);
    make("frmC");
    // frmB's close event first runs the walk that closes frmC and only then logs frmB, hence the
    // order. frmA is older than frmB, so the walk does not reach it.
    b->close();
    EXPECT_EQ(log, QStringList({"frmC", "frmB"}));
    EXPECT_EQ(dialogs.COUNT(), 1);
    EXPECT_EQ(dialogs.Index("frmA"), 1);
}

TEST_F(CtrFormsTest, StopsAtTheFirstWindowThatRefuses)
{
    make("frmA");
    make("frmB")->refuse = true;
    make("frmC");
    // frmC closes and clears the flag, frmB refuses and sets it to -1, and the walk ends before
    // frmA; two windows stay.
    dialogs.AllClose(QString());
    EXPECT_EQ(log, QStringList({"frmC"}));
    EXPECT_EQ(dialogs.cancelflag(), -1);
    EXPECT_EQ(dialogs.COUNT(), 2);
    EXPECT_TRUE(dialogs.Visible("frmA"));
}

TEST_F(CtrFormsTest, NewestRefusingStopsEverything)
{
    make("frmA");
    make("frmB")->refuse = true;
    dialogs.AllClose(QString());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dialogs.cancelflag(), -1);
}

TEST_F(CtrFormsTest, RefusalWithoutTheFlagLetsTheWalkGoOn)
{
    make("frmA");
    TestForm* b = make("frmB");
    b->refuse = true;
    b->setsCancelOnRefuse = false;
    make("frmC");
    // frmC closes, frmB refuses silently, and the walk goes on to frmA, whose unload leaves the
    // flag at 0. With frmA gone, frmB moves up from position 2 to 1.
    dialogs.AllClose(QString());
    EXPECT_EQ(log, QStringList({"frmC", "frmA"}));
    EXPECT_EQ(dialogs.cancelflag(), 0);
    EXPECT_EQ(dialogs.Index("frmB"), 1);
}

TEST_F(CtrFormsTest, NothingClosesWhileTheModalFlagIsOne)
{
    make("frmA");
    make("frmB");
    modal::SubSetModalFlg(1);
    dialogs.AllClose(QString());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dialogs.COUNT(), 2);
    modal::SubSetModalFlg(0);
    dialogs.AllClose(QString());
    EXPECT_EQ(log, QStringList({"frmB", "frmA"}));
}

TEST_F(CtrFormsTest, AllCloseWithTheNewestNameClosesNothing)
{
    make("frmA");
    make("frmB");
    // The walk runs from the newest back to the named window, so naming the newest leaves nothing
    // in between.
    dialogs.AllClose("frmB");
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dialogs.COUNT(), 2);
}

TEST_F(CtrFormsTest, WalksCompareNamesExactly)
{
    make("frmA");
    make("frmB");
    dialogs.AllClose("FRMA");  // not the same name for the walk: everything closes
    EXPECT_EQ(log, QStringList({"frmB", "frmA"}));
}

TEST_F(CtrFormsTest, KeyedLookupsIgnoreCaseIndexDoesNot)
{
    TestForm* a = make("frmCal");
    EXPECT_EQ(dialogs.Item("FRMCAL"), a);
    EXPECT_EQ(dialogs.Item(int16_t(1)), a);
    EXPECT_EQ(dialogs.Index("frmCal"), 1);
    // Index wants the exact spelling. Its 0 means not found, which cannot be mistaken for a
    // position because those start at 1.
    EXPECT_EQ(dialogs.Index("FRMCAL"), 0);
    EXPECT_TRUE(dialogs.Visible("frmcal"));
    dialogs.Disable("FrmCal");
    EXPECT_FALSE(a->isEnabled());
    dialogs.Enable("frmCAL");
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(dialogs.Remove("FRMCAL"));
    EXPECT_EQ(dialogs.COUNT(), 0);
}

TEST_F(CtrFormsTest, UnknownNamesAndPositions)
{
    CtrForms unused;
    EXPECT_EQ(unused.COUNT(), 0);
    make("frmA");
    EXPECT_EQ(dialogs.Item("frmX"), nullptr);
    EXPECT_EQ(dialogs.Item(int16_t(2)), nullptr);
    EXPECT_EQ(dialogs.Item(int16_t(0)), nullptr);
    EXPECT_FALSE(dialogs.Visible("frmX"));
    EXPECT_EQ(dialogs.Index("frmX"), 0);
    dialogs.Disable("frmX");
    EXPECT_TRUE(dialogs.Item("frmA")->isEnabled());
    EXPECT_FALSE(dialogs.Remove("frmX"));
    EXPECT_FALSE(dialogs.ActForm("frmX"));
    EXPECT_FALSE(dialogs.ActForm(int16_t(5)));
    // The two failed calls above have stored nothing.
    EXPECT_EQ(dialogs.ActForm(), nullptr);
}

TEST_F(CtrFormsTest, DuplicateNameIsRefused)
{
    TestForm* a = make("frmA");
    QWidget other;
    // Differs from frmA only in case. Keyed lookups ignore case, so the two could not be told
    // apart.
    other.setObjectName("FRMA");
    EXPECT_FALSE(dialogs.Add(&other));
    EXPECT_EQ(dialogs.COUNT(), 1);
    EXPECT_EQ(dialogs.Item("frmA"), a);
}

TEST_F(CtrFormsTest, ActFormStoresByWindowPositionOrName)
{
    TestForm* a = make("frmA");
    TestForm* b = make("frmB");
    dialogs.ActForm(a);
    EXPECT_EQ(dialogs.ActForm(), a);
    EXPECT_TRUE(dialogs.ActForm(int16_t(2)));
    EXPECT_EQ(dialogs.ActForm(), b);
    EXPECT_TRUE(dialogs.ActForm("FRMA"));
    EXPECT_EQ(dialogs.ActForm(), a);
}

TEST_F(CtrFormsTest, AllHideSparesTheNamedWindow)
{
    TestForm* a = make("frmA");
    TestForm* b = make("frmB");
    TestForm* c = make("frmC");
    dialogs.AllHide("frmB");
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
}

TEST_F(CtrFormsTest, AllShowBringsBackEveryHiddenWindowButTheNamedOne)
{
    TestForm* a = make("frmA");
    TestForm* b = make("frmB");
    TestForm* c = make("frmC");
    dialogs.AllHide("");
    // All three are hidden by now; the walk skips frmB, which therefore stays hidden until the
    // last call.
    dialogs.AllSHOW("frmB");
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(c->isVisible());
    // A window that was deleted is passed over.
    ASSERT_EQ(forms.back().get(), c);
    forms.back().reset();
    dialogs.AllSHOW("");
    EXPECT_TRUE(b->isVisible());
}

}  // namespace
