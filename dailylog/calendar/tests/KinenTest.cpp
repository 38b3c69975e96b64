#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/basMDBKinen.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {
namespace {

using platform::flexgrid::FlexGrid;
using test::NikkaTest;

class KinenTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        cal = qobject_cast<frmCalender*>(
            common::WindowRegistry::Create(QStringLiteral("frmCalender"), nullptr));
        cal->show();
        cal->SubShowMonth(2024, 6);
        kinen = dataFolder() + "Kinen.mdb";
        exec(kinen, "DELETE FROM 記念日マスタ WHERE CaHanteiFlg=2");
        exec(kinen, "DELETE FROM 記念日サブ WHERE CaHanteiFlg=2");
    }
    void TearDown() override
    {
        cal->close();
        delete cal;
        NikkaTest::TearDown();
    }
    // Runs the step once the modal window of that name is up.
    static void whenModal(const QString& name, std::function<void(QWidget*)> step)
    {
        auto* t = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(t, &QTimer::timeout, [t, clock, name, step] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m->objectName() == name) {
                t->stop();
                t->deleteLater();
                delete clock;
                step(m);
            } else if (clock->elapsed() > 5000) {
                t->stop();
                t->deleteLater();
                delete clock;
                ADD_FAILURE() << "no modal window " << name.toStdString();
                if (m) m->close();
            }
        });
        t->start(10);
    }
    static void type(QWidget* w, const char* box, const QString& text)
    {
        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        e->setText(text);
    }
    static void click(QWidget* w, const char* button)
    {
        w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    // Opens the list from the calendar's settings menu and runs `inList` inside it.
    void throughSettings(std::function<void(QWidget*)> inList)
    {
        QWidget* set = common::WindowRegistry::Create(QStringLiteral("frmCalSet"), nullptr);
        set->show();
        whenModal(QStringLiteral("frmKinen1"), inList);
        click(set, "btn_0");
        set->close();
    }
    frmCalender* cal = nullptr;
    QString kinen;
};

TEST_F(KinenTest, AnAnniversaryAddedFromTheListIsStoredListedAndMarkedOnTheCalendar)
{
    EXPECT_FALSE(cal->FncDayIsKinen(10));
    QStringList listed;
    throughSettings([&](QWidget* list) {
        list->findChild<QRadioButton*>("Opt_2")->click();
        whenModal(QStringLiteral("frmKinen3"), [&, list](QWidget* entry) {
            type(entry, "txtNm", QStringLiteral("結婚記念日"));
            type(entry, "txtYear", QStringLiteral("1995"));
            type(entry, "txtMonth", QStringLiteral("6"));
            type(entry, "txtDay", QStringLiteral("10"));
            whenModal(QStringLiteral("frmKinen1"), [&, list](QWidget*) {
                auto* grid = list->findChild<FlexGrid*>("grdList");
                for (int c = 0; c < 3; ++c) listed << grid->TextMatrix(1, c);
                listed << QString::number(grid->Rows());
                click(list, "cmdEdit_2");
            });
            click(entry, "cmdEdit_1");
        });
        click(list, "cmdEdit_1");
    });
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1995年 6月10日"), QStringLiteral("結婚記念日"),
                                   QString(), QStringLiteral("2")}));
    const auto top = scalar(kinen, "SELECT MAX(CaRecSeqCd) FROM 記念日マスタ WHERE CaHanteiFlg=1");
    const auto r = rows(kinen,
                        "SELECT m.CaRecSeqCd, m.CaKuyFlg, s.CaCdSub, s.CaStartYear, "
                        "s.CaEndYear, s.CaDispFlg, s.CaMonth, s.CaDay FROM 記念日マスタ m "
                        "JOIN 記念日サブ s ON s.CaRecSeqCd=m.CaRecSeqCd WHERE "
                        "m.CaHanteiFlg=2");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QVariantList{top.toInt() + 1, 0, 0, 1995, 0, 1, 6, 10}));
    EXPECT_TRUE(cal->FncDayIsKinen(10));
}

TEST_F(KinenTest, TheEntryRefusesBadInputAndKeepsIt)
{
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 900, '七夕', 0, '')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 900, 0, 2000, 0, 1, 7, 7, 0, 0)");
    struct Case
    {
        const char* name;
        const char* year;
        const char* message;
    };
    const Case cases[] = {{" 七夕 ", "2001", "「七夕」は既に登録されています。"},
                          {"旅行", "1899", "開始年を1900年以降にしてください。"},
                          {"", "2001", "項目を入力してください"},
                          {"旅行", "", "年を入力してください。"}};
    for (const auto& c : cases) {
        auto* entry = qobject_cast<QDialog*>(
            common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
        entry->show();
        type(entry, "txtNm", QString::fromUtf8(c.name));
        type(entry, "txtYear", QString::fromUtf8(c.year));
        type(entry, "txtMonth", QStringLiteral("8"));
        type(entry, "txtDay", QStringLiteral("1"));
        click(entry, "cmdEdit_1");
        EXPECT_EQ(shownMessages.value(shownMessages.size() - 1), QString::fromUtf8(c.message))
            << c.name;
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(entry->findChild<QLineEdit*>("txtNm")->text(), QString::fromUtf8(c.name));
        delete entry;
    }
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日マスタ WHERE CaHanteiFlg=2").toInt(), 1);
}

TEST_F(KinenTest, EditingKeepsTheKeyAndDeletingAsksFirst)
{
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 900, '七夕', 0, 'memo')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 900, 0, 2000, 0, 1, 7, 7, 0, 0)");
    throughSettings([&](QWidget* list) {
        list->findChild<QRadioButton*>("Opt_2")->click();
        auto* grid = list->findChild<FlexGrid*>("grdList");
        whenModal(QStringLiteral("frmKinen3"), [&, list, grid](QWidget* entry) {
            EXPECT_EQ(entry->findChild<QLineEdit*>("txtYear")->text(), QStringLiteral("2000"));
            type(entry, "txtNm", QStringLiteral("たなばた"));
            whenModal(QStringLiteral("frmKinen1"), [&, list, grid](QWidget*) {
                EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("たなばた"));
                EXPECT_EQ(grid->RowData(1).toInt(), 900);
                common::basModalShow::SetMsgBoxAnswerer(
                    [](const common::basModalShow::MsgBoxRequest&) -> int16_t {
                        return common::basModalShow::vbNo;
                    });
                whenModal(QStringLiteral("frmKinen3"), [&, list, grid](QWidget* again) {
                    click(again, "cmdEdit_2");  // answered No: stays
                    EXPECT_TRUE(again->isVisible());
                    common::basModalShow::SetMsgBoxAnswerer(
                        [](const common::basModalShow::MsgBoxRequest&) -> int16_t {
                            return common::basModalShow::vbYes;
                        });
                    whenModal(QStringLiteral("frmKinen1"), [&, list, grid](QWidget*) {
                        EXPECT_EQ(grid->Rows(), 1);
                        click(list, "cmdEdit_2");
                    });
                    click(again, "cmdEdit_2");
                });
                grid->Select(1, 0);
                emit grid->Click();
            });
            click(entry, "cmdEdit_1");
        });
        grid->Select(1, 0);
        emit grid->Click();
    });
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日マスタ WHERE CaHanteiFlg=2").toInt(), 0);
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日サブ WHERE CaHanteiFlg=2").toInt(), 0);
}

}  // namespace
}  // namespace dailylog
