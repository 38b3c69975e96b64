// The installed address book's card as a person uses it: what is typed for a new person or
// changed for a stored one is dropped by 閉じる, Esc or the close box only when the user says
// so, and 前へ with Cancel stays on the card with the change.
#include "E2eHarness.h"

namespace e2e {
namespace {

const QString kDropQuestion = QStringLiteral("データの編集を取り消し終了します。");
const QString kSaveQuestion = QStringLiteral("データが変更されています。保存しますか？");
const QString kCard = QStringLiteral("CPropAddressbookCard");

class InstalledAddressCard : public InstalledSuite
{
protected:
    void startBook()
    {
        startAlone(m_program, QStringLiteral("addressbook"), {QStringLiteral("/LANE6")});
        ASSERT_TRUE(waitFor([&] { return book().shown("QLN6ADDRS"); }, 60))
            << book().describe().toStdString();
    }
    Probe book() const { return Probe(m_root + "probe/addressbook.sock"); }
    QString nameText() const { return book().find("CImeEdit").value("text").toString(); }
    // Opens the card with a menu command and waits for it.
    void openCard(const char* command)
    {
        ASSERT_TRUE(book().ok({{"op", "trigger"}, {"name", command}}));
        ASSERT_TRUE(waitFor([&] { return book().shown("CImeEdit"); }, 20));
    }
    // One road out of the card: 0 閉じる, 1 Esc, 2 the close box.
    void leave(int road)
    {
        if (road == 0) ASSERT_TRUE(book().click("btnClose"));
        if (road == 1) ASSERT_TRUE(book().key(kCard, "Esc"));
        if (road == 2) ASSERT_TRUE(book().ok({{"op", "close"}, {"name", kCard}}));
    }
    // The question in front is the one wanted; it is answered so.
    void answerQuestion(const QString& question, const QString& button)
    {
        ASSERT_TRUE(waitFor([&] { return book().messageBox() == question; }, 20))
            << "in front: " << book().describe().toStdString();
        ASSERT_TRUE(book().answerJapanese(button));
        ASSERT_TRUE(waitFor([&] { return book().messageBox().isNull(); }, 20));
    }
    bool cardGone() const
    {
        return waitFor([&] { return !book().shown("CImeEdit"); }, 20);
    }

    QProcess m_program;
};

TEST_F(InstalledAddressCard, TypedDataSurvivesEveryRoadOutUnlessTheUserDropsIt)
{
    ASSERT_NO_FATAL_FAILURE(install());
    ASSERT_NO_FATAL_FAILURE(startBook());
    const char* roads[] = {"close-button", "esc", "close-box"};

    // A new person typed in: every road asks, No keeps the card with what was typed.
    ASSERT_NO_FATAL_FAILURE(openCard("cmdNewRecord"));
    ASSERT_TRUE(book().type("CImeEdit", QStringLiteral("Tanaka")));
    ASSERT_TRUE(waitFor([&] { return nameText() == QStringLiteral("Tanaka"); }, 10));
    for (int road = 0; road < 3; ++road) {
        SCOPED_TRACE(roads[road]);
        ASSERT_NO_FATAL_FAILURE(leave(road));
        ASSERT_NO_FATAL_FAILURE(answerQuestion(kDropQuestion, "No"));
        EXPECT_TRUE(book().shown(kCard));
        EXPECT_EQ(nameText(), QStringLiteral("Tanaka"));
    }
    picture(book(), kCard, "addresscard-1-new-person-kept");
    // Stored with 追加, then the emptied card closes without a question.
    ASSERT_TRUE(book().click("btnAdd"));
    ASSERT_TRUE(waitFor([&] { return nameText().isEmpty(); }, 20));
    ASSERT_TRUE(book().type("CImeEdit", QStringLiteral("Abe")));
    ASSERT_TRUE(waitFor([&] { return nameText() == QStringLiteral("Abe"); }, 10));
    ASSERT_TRUE(book().click("btnAdd"));
    ASSERT_TRUE(waitFor([&] { return nameText().isEmpty(); }, 20));
    ASSERT_NO_FATAL_FAILURE(leave(0));
    ASSERT_TRUE(cardGone()) << book().describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return book().rows("CAddressbooklistView") == 2; }, 20));

    // A stored person changed: every road asks, No keeps the change, Yes drops it.
    for (int road = 0; road < 3; ++road) {
        SCOPED_TRACE(roads[road]);
        ASSERT_TRUE(book().clickCell("CAddressbooklistView", 1, 0));
        ASSERT_NO_FATAL_FAILURE(openCard("cmdEditRecord"));
        const QString stored = nameText();
        ASSERT_FALSE(stored.isEmpty());
        ASSERT_TRUE(book().type("CImeEdit", QStringLiteral(" Jr")));
        ASSERT_TRUE(waitFor([&] { return nameText() == stored + QStringLiteral(" Jr"); }, 10));
        ASSERT_NO_FATAL_FAILURE(leave(road));
        ASSERT_NO_FATAL_FAILURE(answerQuestion(kDropQuestion, "No"));
        EXPECT_EQ(nameText(), stored + QStringLiteral(" Jr"));
        ASSERT_NO_FATAL_FAILURE(leave(road));
        ASSERT_NO_FATAL_FAILURE(answerQuestion(kDropQuestion, "Yes"));
        ASSERT_TRUE(cardGone());
    }

    // 前へ on a changed card asks to store it; Cancel stays on the card with the change.
    ASSERT_TRUE(book().clickCell("CAddressbooklistView", 1, 0));
    ASSERT_NO_FATAL_FAILURE(openCard("cmdEditRecord"));
    const QString second = nameText();
    ASSERT_TRUE(book().type("CImeEdit", QStringLiteral(" Sr")));
    ASSERT_TRUE(waitFor([&] { return nameText() == second + QStringLiteral(" Sr"); }, 10));
    ASSERT_TRUE(book().click("btnPrev"));
    ASSERT_NO_FATAL_FAILURE(answerQuestion(kSaveQuestion, "Cancel"));
    EXPECT_EQ(nameText(), second + QStringLiteral(" Sr"));
    picture(book(), kCard, "addresscard-2-previous-cancelled");
    // The book was never changed by any of it: both names as stored.
    ASSERT_NO_FATAL_FAILURE(leave(0));
    ASSERT_NO_FATAL_FAILURE(answerQuestion(kDropQuestion, "Yes"));
    ASSERT_TRUE(cardGone());
    QStringList names;
    for (int row = 0; row < 2; ++row) names << book().cell("CAddressbooklistView", row, 1);
    names.sort();
    EXPECT_EQ(names, QStringList({"Abe", "Tanaka"}));

    ASSERT_TRUE(book().ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
    // The book was changed (two records added): its own save question is answered No.
    waitFor(
        [&] {
            if (!book().messageBox().isNull()) book().answer("No");
            return m_program.state() == QProcess::NotRunning;
        },
        30);
    EXPECT_TRUE(m_program.waitForFinished(30000)) << "the address book did not end";
}

}  // namespace
}  // namespace e2e
