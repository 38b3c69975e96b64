// What the family typed in a window whose close would ask about it outlives the session's end
// (SIGTERM): the installed program keeps it as a draft in the data root, and its next start
// offers it back, naming what it is, in front of its windows; taken, the window opens with the
// typed data; declined, the draft is gone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QStringEncoder>
#include <functional>

#include "tests/e2e/DraftsHarness.h"

namespace {

using namespace e2e;

// A window with a box typed into, reached from the panel's bottom icon.
struct DraftCase
{
    const char* name;
    const char* deliverable;
    int icon;
    const char* window;  // the window the icon opens
    const char* clicks;  // the buttons clicked on the way to the box, blank-separated
    const char* box;     // the box typed into
    const char* typed;
    bool take;  // the offer taken (else declined)
};

class Drafts : public InstalledSuite, public ::testing::WithParamInterface<DraftCase>
{
protected:
    QString draftFolder() const
    {
        return m_data + "/Drafts/" + QLatin1String(GetParam().deliverable);
    }
    QStringList drafts() const { return draftsIn(draftFolder()); }
    // Opens the program from the panel and goes to the box: true once it shows.
    bool open(const Probe& panel, const Probe& program) const
    {
        const DraftCase& c = GetParam();
        if (!waitFor([&] { return panel.shown("picIcons1") && clickBottomIcon(panel, c.icon); },
                     30) ||
            !waitFor([&] { return program.shown(QLatin1String(c.window)); }, 60))
            return false;
        // The organizer's advice at its start, closed as the family closes it.
        if (waitFor([&] { return program.shown("frmAdvice"); }, 3)) {
            program.click("cmdEdit");
            waitFor([&] { return !program.shown("frmAdvice"); }, 10);
        }
        for (const QString& button :
             QString::fromLatin1(c.clicks).split(u' ', Qt::SkipEmptyParts)) {
            if (!waitFor([&] { return program.shown(button) && program.click(button); }, 30))
                return false;
        }
        return waitFor([&] { return program.shown(QLatin1String(c.box)); }, 30);
    }
};

TEST_P(Drafts, WhatWasTypedIsKeptAtTheSessionsEndAndOfferedAtTheNextStart)
{
    const DraftCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    const QString box = QLatin1String(c.box);
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe program(m_root + "probe/" + QLatin1String(c.deliverable) + ".sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(open(panel, program)) << program.describe().toStdString() << "\n"
                                      << messages().join('\n').toStdString();
    ASSERT_TRUE(program.click(box)) << program.describe().toStdString();
    ASSERT_TRUE(program.type(box, typed));
    ASSERT_TRUE(waitFor([&] { return program.find(box).value("text").toString() == typed; }, 10))
        << program.describe().toStdString();

    ASSERT_NO_FATAL_FAILURE(endBySessionLeavingADraft(program, draftFolder()));

    // The next start offers it, naming what it is, before anything removes it.
    const qsizetype shownBefore = messages().size();
    // The panel may still be taking back its bar from the program that ended: a click it did
    // not take (no program answers a while after it) is made again.
    QElapsedTimer sinceClick;
    ASSERT_TRUE(waitFor(
        [&] {
            if (program.messageBox().contains(typed)) return true;
            if ((!sinceClick.isValid() || (sinceClick.elapsed() > 20000 && !program.answers())) &&
                panel.shown("picIcons1") && clickBottomIcon(panel, c.icon))
                sinceClick.start();
            return false;
        },
        90))
        << program.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_TRUE(program.messageBox().contains(QStringLiteral("下書き")))
        << program.messageBox().toStdString();
    EXPECT_EQ(drafts().size(), 1) << "the draft went before it was answered";
    EXPECT_TRUE(program.shown(QLatin1String(c.window))) << "the offer is not in front of it";
    pictureFront(program, QStringLiteral("drafts-%1-offer").arg(QLatin1String(c.name)));
    ASSERT_TRUE(program.answerJapanese(c.take ? "Yes" : "No"));
    ASSERT_TRUE(waitFor([&] { return program.messageBox().isEmpty(); }, 20))
        << program.describe().toStdString();
    if (c.take) {
        EXPECT_TRUE(
            waitFor([&] { return program.find(box).value("text").toString() == typed; }, 20))
            << program.describe().toStdString();
    } else {
        EXPECT_NE(program.find(box).value("text").toString(), typed);
    }
    EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10))
        << drafts().join(", ").toStdString();
    // Offered once.
    const QStringList shown = messages().mid(shownBefore);
    EXPECT_EQ(shown.filter(typed).size(), 1) << shown.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Drafts,
    ::testing::Values(DraftCase{"SocialBook", "socialbook", 0, "frmOtukiai", "", "AddTxt_0",
                                "未保存の山川花子", true},
                      DraftCase{"SocialBook", "socialbook", 0, "frmOtukiai", "", "AddTxt_0",
                                "未保存の山川花子", false},
                      DraftCase{"Organizer", "organizer", 2, "frmList", "imgToolIcon3", "txtData_0",
                                "未保存の本の題", true},
                      DraftCase{"Organizer", "organizer", 2, "frmList", "imgToolIcon3", "txtData_0",
                                "未保存の本の題", false},
                      DraftCase{"SafeKeeper", "organizer", 2, "frmList",
                                "ImgMainTabIcon2 imgToolIcon3", "txtData_0", "未保存の金庫の品",
                                true},
                      DraftCase{"RecipeBook", "recipebook", 4, "frmMain",
                                "ImgMainTabIcon_1 imgToolIcon_1", "txtRyNm", "未保存の料理", true},
                      DraftCase{"RecipeBook", "recipebook", 4, "frmMain",
                                "ImgMainTabIcon_1 imgToolIcon_1", "txtRyNm", "未保存の料理", false},
                      DraftCase{"FoodCard", "recipebook", 4, "frmMain",
                                "ImgMainTabIcon_2 imgToolIcon_1", "txtShNm_0", "未保存の食品",
                                true}),
    [](const auto& info) {
        return std::string(info.param.name) + (info.param.take ? "Taken" : "Declined");
    });

// A text frame added to the postcard program's address side and not saved: at the session's end
// the layout is kept as a draft holding the text, and the next start offers it; taken, the side
// opens with it, changed, so that its close asks to save it.
TEST_F(InstalledSuite, APostcardLayoutWithATextFrameAddedIsKeptAndOfferedAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe card(m_root + "probe/postcardprint.sock");
    const QString typed = QStringLiteral("未保存のはがきの文");
    const QString folder = m_data + "/Drafts/postcardprint";
    const auto drafts = [&] {
        return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    };
    const auto openSide = [&](QProcess& program) {
        startAlone(program, "postcardprint", {"/ORBWIDE6", ""});
        ASSERT_TRUE(waitFor([&] { return card.shown("CMainFrame"); }, 60))
            << card.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
    };
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(openSide(first));
    ASSERT_TRUE(waitFor([&] { return card.find("cmdAddressSide").value("enabled").toBool(); }, 60));
    ASSERT_TRUE(card.click("cmdAddressSide"));
    ASSERT_TRUE(waitFor([&] { return card.shown("CHeadFrame"); }, 30))
        << card.describe().toStdString();
    ASSERT_TRUE(waitFor(
        [&] {
            return card.ok({{"op", "trigger"}, {"name", "mnu32793"}});
        },
        20))
        << card.describe().toStdString();  // 文章の入力
    ASSERT_TRUE(waitFor([&] { return card.shown("txtText"); }, 20))
        << card.describe().toStdString();
    ASSERT_TRUE(card.type("txtText", typed));
    ASSERT_TRUE(card.click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !card.shown("txtText"); }, 20))
        << card.describe().toStdString();

    const qint64 pid = card.pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 40)) << card.describe().toStdString();
    first.waitForFinished(30000);
    ASSERT_EQ(drafts().size(), 1) << "no draft in " << folder.toStdString();
    QFile file(folder + "/" + drafts().constFirst());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray layout = QByteArray::fromBase64(QJsonDocument::fromJson(file.readAll())
                                                         .object()
                                                         .value("data")
                                                         .toObject()
                                                         .value("bytes")
                                                         .toString()
                                                         .toLatin1());
    QStringEncoder cp932("Shift_JIS");
    const QByteArray sjis = cp932(typed);
    EXPECT_TRUE(
        layout.contains(sjis) || layout.contains(typed.toUtf8()) ||
        layout.contains(QByteArray(reinterpret_cast<const char*>(typed.utf16()), typed.size() * 2)))
        << "the draft's layout does not hold the text";

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(openSide(second));
    ASSERT_TRUE(waitFor(
        [&] { return card.messageBox().contains(QStringLiteral("宛名面のレイアウト")); }, 60))
        << card.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_EQ(drafts().size(), 1);
    ASSERT_TRUE(card.answerJapanese("Yes"));
    EXPECT_TRUE(waitFor([&] { return card.shown("CHeadFrame"); }, 30))
        << card.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10));
    // Its close asks to save it: the layout came back changed.
    ASSERT_TRUE(card.ok({{"op", "trigger"}, {"name", "mnu57602"}}));
    EXPECT_TRUE(waitFor(
        [&] { return card.messageBox().contains(QStringLiteral("への変更を保存しますか")); }, 20))
        << card.describe().toStdString();
    card.answer("Cancel");
    const qint64 again = card.pid();
    if (again > 0) ::kill(pid_t(again), SIGKILL);
    second.waitForFinished(30000);
}

// A card typed in the address book and not stored: kept at the session's end as a draft and
// offered at the next start after the book; taken, the card opens as typed; declined, it goes.
TEST_F(InstalledSuite, TheAddressBooksOpenCardIsKeptAndOfferedAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe book(m_root + "probe/addressbook.sock");
    const QString typed = QStringLiteral("未保存の住所の名前");
    const QString folder = m_data + "/Drafts/addressbook";
    const auto drafts = [&] {
        return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    };
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "declined");
        QProcess first;
        startAlone(first, "addressbook", {"/LANE6"});
        ASSERT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60))
            << book.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        // What the round before left open is taken or declined as the family answers.
        waitFor(
            [&] {
                if (!book.messageBox().isEmpty()) book.answer("No");
                return book.messageBox().isEmpty() && !book.shown("CPropAddressbookCard");
            },
            5);
        ASSERT_TRUE(book.ok({{"op", "trigger"}, {"name", "cmdNewRecord"}}));
        ASSERT_TRUE(waitFor([&] { return book.shown("CImeEdit"); }, 20));
        ASSERT_TRUE(book.type("CImeEdit", typed));
        ASSERT_TRUE(
            waitFor([&] { return book.find("CImeEdit").value("text").toString() == typed; }, 10));
        const qint64 pid = book.pid();
        ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
        ASSERT_TRUE(waitFor([&] { return processEnded(pid); }, 40))
            << book.describe().toStdString();
        first.waitForFinished(30000);
        ASSERT_EQ(drafts().size(), 1) << "no draft in " << folder.toStdString();

        QProcess second;
        startAlone(second, "addressbook", {"/LANE6"});
        ASSERT_TRUE(waitFor([&] { return book.messageBox().contains(typed); }, 60))
            << book.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        EXPECT_TRUE(book.messageBox().contains(QStringLiteral("下書き")));
        EXPECT_TRUE(book.shown("QLN6ADDRS")) << "the offer is not in front of the book";
        ASSERT_TRUE(book.answerJapanese(take ? "Yes" : "No"));
        if (take) {
            EXPECT_TRUE(waitFor(
                [&] {
                    return book.shown("CPropAddressbookCard") &&
                           book.find("CImeEdit").value("text").toString() == typed;
                },
                20))
                << book.describe().toStdString();
        } else {
            EXPECT_FALSE(waitFor([&] { return book.shown("CPropAddressbookCard"); }, 3));
        }
        EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10));
        const qint64 again = book.pid();
        if (again > 0) ::kill(pid_t(again), SIGKILL);
        second.waitForFinished(30000);
        QDir(folder).removeRecursively();
    }
}

}  // namespace
