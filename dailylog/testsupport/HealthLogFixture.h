#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/ui/basModalShow.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaRecords.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"

// The families of the health tests: two members for the health view and its graphs, and the
// daily log of one member started on its health tab.
namespace dailylog::test {

// 太郎, born 15 March 2000, and 花子, whose birthday is not known.
inline QList<KazokuMember> twoHealthMembers()
{
    return {{1, QStringLiteral("太郎"), {}, 0, 0, 20000315, 2},
            {2, QStringLiteral("花子"), {}, 0, 0, 0, 1}};
}

// The daily log of one member, 太郎 born 2 April 1970, started on its health tab as the family
// starts it: every message box is kept with its title and answered from `answers` (OK once none
// is left), and the navigator is off, so that nothing asks the recipe book.
class HealthLogTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        namespace mb = common::basModalShow;
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 19700402, 2}};
        mb::SetMsgBoxAnswerer([this](const mb::MsgBoxRequest& r) {
            shownMessages.append(r.prompt);
            titles.append(r.title);
            return answers.isEmpty() ? int16_t(mb::vbOK) : answers.takeFirst();
        });
        ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/SetKenko.mdb", dataFolder() + "SetKenko.mdb"));
        exec(dataFolder() + "SetKenko.mdb",
             "INSERT INTO 健康設定 VALUES(1,1,1,1,'',0,0,0,0,0,0,1,0,0,0)");
    }
    void TearDown() override
    {
        endLog();
        NikkaTest::TearDown();
    }

    // The daily log started on its health tab, on the day page of its member once the page
    // shows the member.
    health::frmKenkou* openHealthLog()
    {
        cls = std::make_unique<clsNikka>();
        cls->MainShow(QStringLiteral("4"));
        main = cls->mainWindow();
        EXPECT_NE(main, nullptr);
        if (!main) return nullptr;
        auto* view = qobject_cast<health::frmKenkou*>(main->CurTabForm());
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        auto* person = view->findChild<QComboBox*>(QStringLiteral("cboKenkou"));
        EXPECT_NE(person, nullptr);
        if (!person) return nullptr;
        EXPECT_TRUE(waitFor([person] { return !person->currentText().isEmpty(); }));
        return view;
    }
    // The daily log closed as the family closes it, saving nothing it asks about.
    void endLog()
    {
        if (cls) {
            answers = {common::basModalShow::vbNo, common::basModalShow::vbNo};
            cls->FncEndCheck(0);
            cls.reset();
        }
    }

    std::unique_ptr<clsNikka> cls;
    frmNikka* main = nullptr;
    QList<int16_t> answers;
    QStringList titles;
};

}  // namespace dailylog::test
