// The social book's cards handed to the postcard program come back changed: a card opened in
// the address book the postcard program starts is asked about when the postcard program ends,
// and what the family stored there is written back into the hand-over file, which the social
// book reads into its list.
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

const QString kCardDrop = QStringLiteral("データの編集を取り消し終了します。");
const QString kCardSave = QStringLiteral("データが変更されています。保存しますか？");
const QString kHandOverSave = QStringLiteral("現住所録の内容を保存しますか？");
const QString kHandedBack = QStringLiteral("住所録のデータの送り返しを終了しました。");

// Whether any cell of the grid reads the text.
bool handBackGridHolds(const Probe& probe, const QString& grid, const QString& text)
{
    const int rows = probe.rows(grid), columns = probe.columns(grid);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (probe.cell(grid, r, c) == text) return true;
    return false;
}

class HandBack : public DesktopSuite
{
protected:
    // The programs' probes, under the run's own folder that the set-up makes.
    Probe panel{QString()}, social{QString()}, card{QString()}, book{QString()};
    std::unique_ptr<SuiteRun> run;

    void SetUp() override
    {
        DesktopSuite::SetUp();
        panel = Probe(m_root + "probe/infopanel.sock");
        social = Probe(m_root + "probe/socialbook.sock");
        card = Probe(m_root + "probe/postcardprint.sock");
        book = Probe(m_root + "probe/addressbook.sock");
    }

    // The suite is started, the cards (name, reading) are kept in the social book, and
    // はがき印刷 hands them to the postcard program, whose address book comes up on them.
    void handOver(const QList<std::pair<QString, QString>>& cards)
    {
        ASSERT_NO_FATAL_FAILURE(install());
        run = start();
        ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 90))
            << "the panel did not come up\n"
            << messages().join('\n').toStdString();
        ASSERT_TRUE(clickBottomIcon(panel, 0));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmOtukiai"); }, 60))
            << social.describe().toStdString();
        for (const auto& [name, reading] : cards)
            ASSERT_NO_FATAL_FAILURE(addSocialCard(social, name, reading));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 30));

        const qint64 socialPid = social.pid();
        ASSERT_TRUE(social.click("imgToolIcon7"));
        if (waitFor([&] { return social.shown("frmAddQuill"); }, 10)) {
            ASSERT_TRUE(social.click("opt2"));  // 一覧表に表示中の全データ
            ASSERT_TRUE(social.click("btn0"));
        }
        ASSERT_TRUE(waitFor([&] { return processEnded(socialPid); }, 60));
        ASSERT_TRUE(waitFor([&] { return card.shown("CMainFrame"); }, 90))
            << card.describe().toStdString() << "\n"
            << messages().join('\n').toStdString() << "\n"
            << stillRunningAndLog().toStdString();
        for (const auto& c : cards)
            ASSERT_TRUE(waitFor(
                [&] { return handBackGridHolds(book, "CAddressbooklistView", c.first); }, 60))
                << "address book: " << book.describe().toStdString() << "\n"
                << "postcard: " << card.describe().toStdString() << "\n"
                << messages().join('\n').toStdString() << "\n"
                << stillRunningAndLog().toStdString();
    }
    // The address book's row that shows the name, -1 when none does.
    int bookRow(const QString& name) const
    {
        const int rows = book.rows("CAddressbooklistView");
        for (int row = 0; row < rows; ++row)
            if (book.cell("CAddressbooklistView", row, 1) == name) return row;
        return -1;
    }
    // The postcard program's 終了, Yes to the hand-over's question, and the social book's
    // reading back, which ends on its list.
    void endAndReadBack(qint64 bookPid)
    {
        if (!processEnded(card.pid()) && card.shown("CMainFrame"))
            ASSERT_TRUE(card.ok({{"op", "close"}, {"name", "CMainFrame"}}));
        else
            ASSERT_TRUE(book.ok({{"op", "close"}, {"name", "QLN6ADDRS"}}));
        ASSERT_NO_FATAL_FAILURE(answer(book, kHandOverSave, "Yes"));
        ASSERT_TRUE(waitFor([&] { return processEnded(bookPid); }, 60))
            << "the address book did not end\n"
            << book.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return social.messageBox().startsWith(kHandedBack); }, 120))
            << "social book: " << social.describe().toStdString() << "\n"
            << "postcard: " << card.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        m_x->picture(m_pictureName);
        ASSERT_TRUE(social.answerJapanese("Ok"));
        ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 60))
            << social.describe().toStdString();
    }
    // The social book closed and the panel ended.
    void finish()
    {
        if (const qint64 pid = social.pid(); pid > 0) {
            for (const char* w : {"frmOtukiai", "frmList"})
                if (social.shown(w)) social.ok({{"op", "close"}, {"name", w}});
            EXPECT_TRUE(waitFor([&] { return processEnded(pid); }, 60));
        }
        ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
        const qint64 lastPanel = panel.pid();
        ASSERT_TRUE(clickBottomIcon(panel, 9));
        EXPECT_TRUE(waitFor([&] { return processEnded(lastPanel); }, 60));
    }
    QString m_pictureName = QStringLiteral("handback-2-read-back");
    // The question in front of the address book is the one wanted; it is answered so.
    static void answer(const Probe& program, const QString& question, const QString& button)
    {
        ASSERT_TRUE(waitFor([&] { return program.messageBox() == question; }, 30))
            << "in front: " << program.messageBox().toStdString() << "\n"
            << program.describe().toStdString();
        ASSERT_TRUE(program.answerJapanese(button));
        // On a slow, busy machine the press reaches the box a while after the answer was sent.
        ASSERT_TRUE(waitFor([&] { return program.messageBox() != question; }, 90))
            << program.describe().toStdString();
    }
};

TEST_F(HandBack, AnEditInThePostcardProgramsAddressBookReachesTheSocialBooksList)
{
    ASSERT_NO_FATAL_FAILURE(
        handOver({{QStringLiteral("山田太郎"), QStringLiteral("やまだたろう")}}));
    const qint64 bookPid = book.pid();
    const int row = bookRow(QStringLiteral("山田太郎"));
    ASSERT_GE(row, 0);

    // The person's card opened and a note typed; the postcard program's 終了 asks the card.
    ASSERT_TRUE(book.clickCell("CAddressbooklistView", row, 0));
    ASSERT_TRUE(book.ok({{"op", "trigger"}, {"name", "cmdEditRecord"}}));
    ASSERT_TRUE(waitFor([&] { return book.shown("edtNote"); }, 20));
    ASSERT_TRUE(book.click("edtNote"));
    ASSERT_TRUE(book.type("edtNote", QStringLiteral("大事なメモ")));
    ASSERT_TRUE(waitFor(
        [&] {
            return book.find("edtNote").value("text").toString() == QStringLiteral("大事なメモ");
        },
        10));
    ASSERT_TRUE(card.ok({{"op", "close"}, {"name", "CMainFrame"}}));
    ASSERT_NO_FATAL_FAILURE(answer(book, kCardDrop, "No"));
    EXPECT_EQ(book.find("edtNote").value("text").toString(), QStringLiteral("大事なメモ"));
    m_x->picture("handback-1-card-asked");

    // The name changed and stored with 上書き, the card closed.
    ASSERT_TRUE(book.click("CImeEdit"));
    ASSERT_TRUE(book.key("CImeEdit", "End"));
    ASSERT_TRUE(book.type("CImeEdit", QStringLiteral("次郎")));
    ASSERT_TRUE(waitFor(
        [&] {
            return book.find("CImeEdit").value("text").toString() == QStringLiteral("山田太郎次郎");
        },
        10))
        << book.find("CImeEdit").value("text").toString().toStdString();
    ASSERT_TRUE(book.click("btnOverwrite"));
    // 上書き may ask first; a busy book asks late, and the list changes only once it is answered.
    const auto stored = [&] {
        return handBackGridHolds(book, "CAddressbooklistView", "山田太郎次郎");
    };
    ASSERT_TRUE(waitFor([&] { return book.messageBox() == kCardSave || stored(); }, 60));
    if (book.messageBox() == kCardSave) ASSERT_TRUE(book.answerJapanese("Yes"));
    // The windows then shown tell whether the question still stands or the list did not follow.
    ASSERT_TRUE(waitFor(stored, 60)) << book.describe().toStdString();
    ASSERT_TRUE(book.click("btnClose"));
    ASSERT_TRUE(waitFor([&] { return !book.shown("edtNote"); }, 20))
        << book.describe().toStdString();

    // The end again: the hand-over's question, and Yes writes the cards back; the social book
    // reads back what came back, and lists the changed name.
    ASSERT_NO_FATAL_FAILURE(endAndReadBack(bookPid));
    EXPECT_TRUE(waitFor([&] { return handBackGridHolds(social, "grid", "山田太郎次郎"); }, 30))
        << social.describe().toStdString();
    EXPECT_FALSE(handBackGridHolds(social, "grid", "山田太郎"));
    m_x->picture("handback-3-social-list");
    ASSERT_NO_FATAL_FAILURE(finish());
}

TEST_F(HandBack, ACardDeletedInThePostcardProgramsAddressBookLeavesTheSocialBook)
{
    // Both readings in the さ row, so that the list shows and hands over both cards.
    ASSERT_NO_FATAL_FAILURE(
        handOver({{QStringLiteral("鈴木一郎"), QStringLiteral("すずきいちろう")},
                  {QStringLiteral("佐藤花子"), QStringLiteral("さとうはなこ")}}));
    const qint64 bookPid = book.pid();
    const int row = bookRow(QStringLiteral("佐藤花子"));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(book.clickCell("CAddressbooklistView", row, 0));
    ASSERT_TRUE(book.ok({{"op", "trigger"}, {"name", "cmdDelete"}}));
    ASSERT_NO_FATAL_FAILURE(answer(book, QStringLiteral("削除します。宜しいですか？"), "Yes"));
    ASSERT_TRUE(waitFor([&] { return bookRow(QStringLiteral("佐藤花子")) < 0; }, 20))
        << book.describe().toStdString();

    m_pictureName = QStringLiteral("handback-4-deleted-read-back");
    ASSERT_NO_FATAL_FAILURE(endAndReadBack(bookPid));
    EXPECT_TRUE(waitFor([&] { return !handBackGridHolds(social, "grid", "佐藤花子"); }, 30))
        << social.describe().toStdString();
    EXPECT_TRUE(handBackGridHolds(social, "grid", "鈴木一郎"));
    ASSERT_NO_FATAL_FAILURE(finish());
}

// A logout in the middle of the hand-over (SIGTERM to the postcard program and its address book,
// an edit stored in the book and not yet handed back): the next start of the address book offers
// the edit as one that goes back to the social book; taken, it is written back into the hand-over
// file and the social book reads it, telling so and listing the changed name.
TEST_F(HandBack, ALogoutDuringTheHandOverBringsTheEditBackToTheSocialBookAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(
        handOver({{QStringLiteral("山田太郎"), QStringLiteral("やまだたろう")}}));
    const int row = bookRow(QStringLiteral("山田太郎"));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(book.clickCell("CAddressbooklistView", row, 0));
    ASSERT_TRUE(book.ok({{"op", "trigger"}, {"name", "cmdEditRecord"}}));
    ASSERT_TRUE(waitFor([&] { return book.shown("CImeEdit"); }, 20));
    ASSERT_TRUE(book.click("CImeEdit"));
    ASSERT_TRUE(book.key("CImeEdit", "End"));
    ASSERT_TRUE(book.type("CImeEdit", QStringLiteral("次郎")));
    ASSERT_TRUE(waitFor(
        [&] {
            return book.find("CImeEdit").value("text").toString() == QStringLiteral("山田太郎次郎");
        },
        10));
    ASSERT_TRUE(book.click("btnOverwrite"));
    // 上書き may ask first; a busy book asks late, and the list changes only once it is answered.
    const auto stored = [&] {
        return handBackGridHolds(book, "CAddressbooklistView", "山田太郎次郎");
    };
    ASSERT_TRUE(waitFor([&] { return book.messageBox() == kCardSave || stored(); }, 60));
    if (book.messageBox() == kCardSave) ASSERT_TRUE(book.answerJapanese("Yes"));
    ASSERT_TRUE(waitFor(stored, 60));
    ASSERT_TRUE(book.click("btnClose"));
    ASSERT_TRUE(waitFor([&] { return !book.shown("CImeEdit"); }, 20))
        << book.describe().toStdString();

    // The session's end reaches both programs.
    const qint64 bookPid = book.pid(), cardPid = card.pid();
    ASSERT_GT(bookPid, 0);
    ASSERT_GT(cardPid, 0);
    ASSERT_EQ(::kill(pid_t(bookPid), SIGTERM), 0);
    ::kill(pid_t(cardPid), SIGTERM);
    ASSERT_TRUE(waitFor([&] { return processEnded(bookPid) && processEnded(cardPid); }, 60))
        << book.describe().toStdString();
    EXPECT_FALSE(social.answers()) << "the social book was started at the session's end";

    // The next start of the address book, as its desktop entry starts it.
    QProcess again;
    startAlone(again, QStringLiteral("addressbook"), {QStringLiteral("/LANE6")});
    const QString offer = QStringLiteral("交際録に送り返しますか");
    ASSERT_TRUE(waitFor([&] { return book.messageBox().contains(offer); }, 90))
        << book.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    m_x->picture("handback-5-logout-offer");
    ASSERT_TRUE(book.answerJapanese("Yes"));
    ASSERT_TRUE(waitFor([&] { return social.messageBox().startsWith(kHandedBack); }, 120))
        << "social book: " << social.describe().toStdString() << "\n"
        << "address book: " << book.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(social.answerJapanese("Ok"));
    ASSERT_TRUE(waitFor([&] { return social.shown("frmList"); }, 60))
        << social.describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return handBackGridHolds(social, "grid", "山田太郎次郎"); }, 30))
        << social.describe().toStdString();
    EXPECT_FALSE(handBackGridHolds(social, "grid", "山田太郎"));
    m_x->picture("handback-6-logout-read-back");
    // Offered once: what went back is not offered again.
    EXPECT_TRUE(QDir(m_data + "/Drafts/addressbook").entryList({"*.json"}, QDir::Files).isEmpty());
    EXPECT_FALSE(book.messageBox().contains(offer));
    EXPECT_EQ(messages().filter(offer).size(), 1);
    const qint64 last = book.pid();
    if (last > 0) ::kill(pid_t(last), SIGKILL);
    again.waitForFinished(30000);
    if (const qint64 pid = social.pid(); pid > 0) ::kill(pid_t(pid), SIGKILL);
}

}  // namespace
