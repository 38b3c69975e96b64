#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "FrameFixture.h"
#include "PostcardPeer.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/app/QlnLinkServer.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/postcardlink/HandOverRecord.h"
#include "common/ui/basModalShow.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using namespace common::basModalShow;
using common::postcardlink::ReadSharedRecord;

class FrameTest : public FrameFixture
{
protected:
    // ASSERT_TRUE leaves only this helper: with an unknown action name the failure is recorded and
    // the calling test still runs on.
    void trigger(const char* action)
    {
        QAction* a = frame->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    // A function that returns a value cannot use ASSERT, so a missing widget is recorded as a
    // failure and null is returned. type() checks for that null; the callers that use the result
    // at once rely on the name being right.
    template <class T>
    T* child(QWidget* in, const char* name)
    {
        T* w = in->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Replaces the text of a field the way a user would: focus, select all, Delete, then the new
    // text. A widget that is neither of the two edit classes gets no selection, so Delete acts on
    // it as it stands.
    void type(QWidget* in, const char* name, const QString& text)
    {
        auto* e = child<QWidget>(in, name);
        if (!e) return;
        e->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(e)) line->selectAll();
        if (auto* lines = qobject_cast<QPlainTextEdit*>(e)) lines->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        // Japanese text arrives as the input method commits it.
        QInputMethodEvent commit;
        // The commit string goes in at the cursor of the field just emptied. sendEvent delivers
        // before it returns, so the event may live on the stack.
        commit.setCommitString(text);
        QApplication::sendEvent(e, &commit);
    }
    // Row 1 of the list is model row 0, and column 1 holds the name. A row out of range gives an
    // invalid index and so an empty string, not a crash.
    QString nameAt(int row) { return frame->list()->model()->index(row - 1, 1).data().toString(); }
    // Lets every call the frame has sent so far reach the postcard stand-in: the bus answers a
    // question of this connection only after it passed on what the connection sent before it.
    static void deliverSentCalls()
    {
        // The answer is of no interest; the call is made because it blocks until the bus replies.
        // processEvents then handles what has arrived in this process.
        QDBusConnection::sessionBus().interface()->isServiceRegistered(
            common::postcardlink::postcardBusName());
        QCoreApplication::processEvents();
    }
};

TEST_F(FrameTest, NewUserAddsSelectsDeletesSearchesAndPrints)
{
    test::PostcardPeer peer(QDBusConnection::sessionBus());
    link.QLNCMD_CONNECT(0);

    // The card: 山田 太郎 with 住所を複写, then a second 山田 at the same address.
    trigger("cmdNewRecord");
    QWidget* card = frame->findChild<QWidget*>(QStringLiteral("CPropAddressbookCard"));
    ASSERT_TRUE(card);
    type(card, "CYomiEdit", QStringLiteral("やまだ"));
    type(card, "CImeEdit", QStringLiteral("山田 太郎"));
    type(card, "edtPostal", QStringLiteral("100-0001"));
    type(card, "edtAddress", QStringLiteral("東京都千代田区千代田1-1"));
    // With this on, adding a card clears the name but keeps the address in the form, so none of
    // the nine cards that follow types an address.
    child<QCheckBox>(card, "chkCopyAddress")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(card, "btnAdd"), Qt::LeftButton);
    ASSERT_EQ(abk().store.VisibleCount(), 1);
    EXPECT_EQ(child<CAddressEdit>(card, "edtAddress")->text(), "東京都千代田区千代田1-1");
    EXPECT_TRUE(child<QLineEdit>(card, "CImeEdit")->text().isEmpty());
    type(card, "CYomiEdit", QStringLiteral("やまだ"));
    // This name differs from the first only in its full-width space. Both are stored as records of
    // their own, and the duplicate search further down has to pair them.
    type(card, "CImeEdit", QStringLiteral("山田　太郎"));
    QTest::mouseClick(child<QPushButton>(card, "btnAdd"), Qt::LeftButton);
    const char* others[] = {"あべ", "いとう", "うえだ", "よしだ",
                            "わだ", "かとう", "きむら", "くどう"};
    for (const char* reading : others) {
        type(card, "CYomiEdit", QString::fromUtf8(reading));
        type(card, "CImeEdit", QString::fromUtf8(reading) + QStringLiteral("さん"));
        QTest::mouseClick(child<QPushButton>(card, "btnAdd"), Qt::LeftButton);
    }
    QTest::mouseClick(child<QPushButton>(card, "btnClose"), Qt::LeftButton);
    // Two 山田 cards and the eight readings make ten.
    ASSERT_EQ(abk().store.VisibleCount(), 10);
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemAddress2], "");
    EXPECT_EQ(abk().store.GetRecord(10)->m_items[kItemAddress], "東京都千代田区千代田1-1");

    // Selecting 山田 太郎 hands the record to the postcard program with code 103.
    const int yamada = abk().store.m_recIndex.PositionOf(1) + 1;
    // Selection, delivery and record are cleared in this order, so that calls already sent are in
    // before the record is emptied and SelectRow has a real change to report.
    frame->list()->clearSelection();
    deliverSentCalls();
    peer.calls.clear();
    frame->list()->SelectRow(yamada);
    // A call of the cleared selection can still be on its way: the one awaited is the last.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !peer.calls.empty() && peer.calls.back().lParam == yamada - 1; }, 10000));
    // A copy, because further calls can be added while the checks below run.
    const auto call = peer.calls.back();
    EXPECT_EQ(call.code, 103);
    EXPECT_EQ(call.lParam, yamada - 1);
    const auto items = ReadSharedRecord(call.record);
    ASSERT_GE(items.size(), 6u);
    // Each text is in code page 932 and ends with a zero byte that counts as data: four kanji of
    // two bytes, one space and the zero make 10 bytes here.
    EXPECT_EQ(items[3].data,
              platform::text::toCp932(QStringLiteral("山田 太郎")) + QByteArray(1, 0));
    EXPECT_EQ(items[5].data, platform::text::toCp932(QStringLiteral("東京都千代田区千代田1-1")) +
                                 QByteArray(1, 0));

    // An index tab tells the postcard program the record now current, or that there is none.
    const size_t before = peer.calls.size();
    frame->view()->tabs()->setCurrentIndex(8);  // や
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.calls.size() > before; }, 10000));
    EXPECT_EQ(peer.calls.back().code, 103);
    // Back to the first tab, since the rows named next run up to 10 and need the whole list.
    frame->view()->tabs()->setCurrentIndex(0);

    // Delete rows 2, 5 and 9 together (Ctrl-click).
    const QString keep1 = nameAt(1), gone2 = nameAt(2), gone5 = nameAt(5), gone9 = nameAt(9),
                  keep10 = nameAt(10);
    // SelectRow starts a new selection and the two select calls add to it; model rows 4 and 8 are
    // list rows 5 and 9. In reading order the three are いとう, きむら and よしだ, so くどう and both 山田
    // remain for the steps below.
    frame->list()->SelectRow(2);
    auto* sel = frame->list()->selectionModel();
    sel->select(frame->list()->model()->index(4, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(frame->list()->model()->index(8, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    trigger("cmdDelete");
    ASSERT_EQ(abk().store.VisibleCount(), 7);
    // Names are compared, not positions, because the rows below a deleted one move up: the old row
    // 10 is now row 7.
    QStringList shown;
    for (int r = 1; r <= 7; ++r) shown << nameAt(r);
    EXPECT_FALSE(shown.contains(gone2));
    EXPECT_FALSE(shown.contains(gone5));
    EXPECT_FALSE(shown.contains(gone9));
    EXPECT_TRUE(shown.contains(keep1));
    EXPECT_TRUE(shown.contains(keep10));

    // Search: a text no record holds.
    trigger("cmdSearch");
    QWidget* search = frame->findChild<QWidget*>(QStringLiteral("CSearchDlg"));
    ASSERT_TRUE(search);
    type(search, "edtSearchText", QStringLiteral("存在しない人"));
    // Emptied so that the comparison sees only the box of this search.
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(search, "btnSearchDown"), Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{"見つかりません"});
    type(search, "edtSearchText", QStringLiteral("くどう"));
    QTest::mouseClick(child<QPushButton>(search, "btnSearchTop"), Qt::LeftButton);
    EXPECT_EQ(nameAt(frame->list()->FirstSelectedRow()), "くどうさん");
    search->close();

    // Duplicates: 山田 太郎 and 山田　太郎.
    trigger("cmdDuplicates");
    QWidget* dup = frame->findChild<QWidget*>(QStringLiteral("CDuplicateDlg"));
    ASSERT_TRUE(dup);
    auto* lines = child<QListWidget>(dup, "lstDuplicates");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return child<QLabel>(dup, "lblDuplicateStatus")->text() == "検索終了"; }));
    // The list is read only after the status says the search has ended. One pair gives one line,
    // not a line for each of its two records.
    ASSERT_EQ(lines->count(), 1);
    EXPECT_TRUE(lines->item(0)->text().startsWith(QStringLiteral("山田")));
    EXPECT_TRUE(lines->item(0)->text().contains(QStringLiteral("件目と")));
    dup->close();

    // The user keeps only the columns wanted on paper: a click on a column title opens the
    // column dialog, where the others are hidden.
    test::whenModal(QStringLiteral("CColumnDlg"), [](QWidget* d) {
        auto* shown = d->findChild<QListWidget*>(QStringLiteral("lstShown"));
        const QStringList keep{"No.", "氏名", "読み", "住所"};
        // Runs from the last row to the first because hiding takes a row out of this list.
        // Counting up, the row after a hidden one would slide into its place and be skipped.
        for (int i = shown->count() - 1; i >= 0; --i) {
            if (keep.contains(shown->item(i)->text())) continue;
            shown->setCurrentRow(i);
            test::click(d, "btnHide");
        }
        test::click(d, "btnSet");
    });
    // The handler above has to be set first: a modal dialog holds this line until it is closed.
    emit frame->list()->horizontalHeader()->sectionClicked(1);

    // Three selected rows to a PDF, numbered 1 to 3.
    frame->list()->SelectRow(3);
    // Model rows 4 and 6 are list rows 5 and 7, so rows 3, 5 and 7 print and row 1 must not
    // appear.
    sel->select(frame->list()->model()->index(4, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(frame->list()->model()->index(6, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString pdf =
        platform::testing::artifactFolder() + QStringLiteral("/addressbook-list.pdf");
    // A PDF left by an earlier run must not pass for this one.
    QFile::remove(pdf);
    frame->setPrintTarget(pdf);
    trigger("cmdPrint");
    QProcess text;
    // The layout option keeps a table row on one text line, so its number comes first; the last
    // dash sends the text to standard output. If the tool cannot be started, the wait below
    // returns false and the test ends there.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    const QStringList rows = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList numbered;
    for (const QString& row : rows) {
        const QString t = row.trimmed();
        // Looking for 4 as well lets a fourth printed row show up as a mismatch. The space after
        // the digit keeps a number such as 10 from counting as 1.
        if (t.startsWith(QLatin1String("1 ")) || t.startsWith(QLatin1String("2 ")) ||
            t.startsWith(QLatin1String("3 ")) || t.startsWith(QLatin1String("4 ")))
            numbered << t.left(1);
    }
    EXPECT_EQ(numbered, (QStringList{"1", "2", "3"})) << printed.toStdString();
    EXPECT_TRUE(printed.contains(nameAt(3))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(nameAt(7))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(nameAt(1))) << printed.toStdString();
}

TEST_F(FrameTest, ClosingFirstTellsThePostcardProgramTheCurrentRecord)
{
    test::PostcardPeer peer(QDBusConnection::sessionBus());
    link.QLNCMD_CONNECT(0);
    for (const char* reading : {"あべ", "いとう"}) {
        addressbookrec_c r;
        r.m_items[kItemReading] = QString::fromUtf8(reading);
        r.m_items[kItemName] = QString::fromUtf8(reading) + QStringLiteral("さん");
        ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    }
    // The records went straight into the store, so the list has to be brought up to date before a
    // row can be selected.
    frame->Refresh();
    // With the book marked unchanged, closing does not stop to ask about saving the two new
    // records.
    abk().store.m_modified = 0;
    frame->list()->SelectRow(2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !peer.calls.empty() && peer.calls.back().lParam == 1; }, 10000));
    // Emptied so that calls 0 and 1 below are the ones the close sends: first 103 with row 2 as
    // lParam 1, then 101.
    peer.calls.clear();

    frame->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.calls.size() >= 2; }, 10000));
    EXPECT_EQ(peer.calls[0].code, 103);
    EXPECT_EQ(peer.calls[0].lParam, 1);
    EXPECT_EQ(peer.calls[1].code, 101);
}

TEST_F(FrameTest, ThePrintSideWindowShowsEachRecordItStepsToInThePostcardProgram)
{
    test::PostcardPeer peer(QDBusConnection::sessionBus());
    link.QLNCMD_CONNECT(0);
    for (const char* reading : {"あべ", "いとう"}) {
        addressbookrec_c r;
        r.m_items[kItemReading] = QString::fromUtf8(reading);
        r.m_items[kItemName] = QString::fromUtf8(reading) + QStringLiteral("さん");
        ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    }
    frame->Refresh();
    frame->list()->SelectRow(1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !peer.calls.empty() && peer.calls.back().lParam == 0; }, 10000));
    // The selection and the window's opening both send 103 with lParam 0. A late call of the
    // selection must be in before the record is emptied, or it would be taken for the window's.
    deliverSentCalls();
    peer.calls.clear();

    // The window opens on the first record, already chosen in the list, and then steps on.
    trigger("cmdPrintSide");
    QWidget* batch = frame->findChild<QWidget*>(QStringLiteral("CPrintSideBatchDlg"));
    ASSERT_TRUE(batch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.calls.empty(); }, 10000));
    EXPECT_EQ(peer.calls.back().code, 103);
    EXPECT_EQ(peer.calls.back().lParam, 0);
    QTest::mouseClick(child<QPushButton>(batch, "btnNext"), Qt::LeftButton);
    // back() needs a call to be there; the wait above made sure of one and nothing has emptied the
    // record since.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.calls.back().lParam == 1; }, 10000));
    EXPECT_EQ(peer.calls.back().code, 103);
    batch->close();
}

TEST_F(FrameTest, FilesThatCannotBeOpenedAreRefusedAndTheBookStays)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkframe"));
    struct Case
    {
        const char* name;
        // old.ead and notes.txt hold the same single byte yet get different messages, so the name
        // decides between them.
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"old.ead", "x", QStringLiteral("このファイル形式は読み込めません")},
        {"notes.txt", "x", dir + QStringLiteral("notes.txtはデータファイルではありません")},
        // The older kinds are added to a book (追加読み込み), never opened in its place.
        {"empty.nma", QByteArray("_NM100_") + QByteArray(16, '\0'),
         QStringLiteral("このファイル形式は読み込めません")},
        {"third.qla", "x", QStringLiteral("このファイル形式は読み込めません")},
        {"broken.adb", QByteArray("not a database"),
         QStringLiteral("住所録ファイルが開けません。")},
    };
    for (const Case& c : cases) {
        const QString path = dir + QString::fromLatin1(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closed before the frame opens it, so that the bytes are on disk and not in the buffer.
        f.close();
        boxes.clear();
        frame->OpenFile(path);
        // value(0) yields an empty string when no box came up, so a silent refusal fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(boxes.value(0), c.message) << c.name;
        EXPECT_TRUE(abk().store.workingDatabasePath().size() > 0) << c.name;
    }
}

}  // namespace
}  // namespace addressbook
