// What the family typed is not lost on any road out of the address book: the open card is
// asked before the book closes, a book of the suite's hand-over is written back for the suite
// to read, and a name that is no file, or a file that is no text, is refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <deque>

#include "DialogTestSupport.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/app/QlnLinkServer.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvText.h"

namespace addressbook {
namespace {

namespace ms = common::basModalShow;
using test::click;

const QString kCardDrop = QStringLiteral("データの編集を取り消し終了します。");
const QString kBookSave = QStringLiteral("現住所録の内容を保存しますか？");
const QString kHandOverSave = QStringLiteral("現住所録の内容を保存しますか？");
const QString kHandOverDiscard =
    QStringLiteral("「はい」を選ぶと編集した内容を無効にし、はがき印刷機能を終了します。");
const QString kNoTextCsv =
    QStringLiteral("このファイルは文字のファイルではないため、CSVとして読み込めません。");

class Keeps : public ::testing::Test, public test::FrameFixture
{
protected:
    void SetUp() override
    {
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            asked << r.prompt;
            if (answers.empty())
                return int16_t((r.buttons & 7) == ms::vbOKOnly ? ms::vbOK : ms::vbCancel);
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        });
        folder = platform::testing::makeTempFolder(QStringLiteral("abkkeeps"));
        frame->setLinkServer(&link);
    }
    CPropAddressbookCard* openCard(int row)
    {
        // A card closed before is gone first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame->list()->SelectRow(row);
        frame->findChild<QAction*>(QStringLiteral("cmdEditRecord"))->trigger();
        auto* card =
            frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
        if (card) QTest::qWaitForWindowExposed(card);
        return card;
    }
    static QLineEdit* field(QWidget* card, const char* name)
    {
        return card->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // A hand-over file as the suite's social book writes it: the version line with its two
    // paths, the 76 column titles, the 32 classification titles and a condition, then two cards
    // with their numbers.
    QString handOver()
    {
        QStringList titles;
        for (int i = 0; i < 76; ++i) titles << QStringLiteral("\"t%1\"").arg(i);
        for (int i = 0; i < 32; ++i) titles << QStringLiteral("\"分類%1\"").arg(i + 1);
        titles << QStringLiteral("\"友人\"") << QStringLiteral("\"00000001 00000001 0\"");
        auto card = [](const QString& name, const QString& reading, int rid) {
            QStringList f;
            for (int i = 0; i < 76; ++i) f << QStringLiteral("\"\"");
            f[0] = QLatin1Char('"') + name + QLatin1Char('"');
            f[1] = QLatin1Char('"') + reading + QLatin1Char('"');
            f[74] = QStringLiteral("\"%1\"").arg(rid);
            f[75] = QStringLiteral("\"0\"");
            return f.join(u',') + QStringLiteral("\r\n");
        };
        const QString text = QStringLiteral("#GENCSV100/\\opt\\l6\\infopanel/\\opt\\l6\r\n") +
                             titles.join(u',') + QStringLiteral("\r\n") +
                             card(QStringLiteral("山田太郎"), QStringLiteral("やまだたろう"), 5) +
                             card(QStringLiteral("佐藤花子"), QStringLiteral("さとうはなこ"), 6);
        const QString path = folder + QStringLiteral("orbwide.csv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(text));
        return path;
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList asked;
    std::deque<int16_t> answers;
    QString folder;
    QlnLinkServer link;
};

// The frame's close asks the open card first, as the card's own 閉じる does: No keeps the card
// with what was typed and the book open; Yes drops the card, and the book's question follows.
TEST_F(Keeps, TheBooksCloseAsksTheOpenCardFirst)
{
    add(QStringLiteral("やまだ"), QStringLiteral("山田"));
    abk().store.m_modified = 0;
    CPropAddressbookCard* card = openCard(1);
    ASSERT_TRUE(card);
    QLineEdit* note = field(card, "edtNote");
    ASSERT_TRUE(note);
    note->setText(QStringLiteral("大事なメモ"));
    asked.clear();
    answers = {ms::vbNo};
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(asked, QStringList{kCardDrop});
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("大事なメモ"));
    EXPECT_TRUE(frame->isVisible());

    // Stored with 上書き, then the close asks about the book, which now holds it.
    answers = {ms::vbYes};
    click(card, "btnOverwrite");
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemNote], QStringLiteral("大事なメモ"));
    asked.clear();
    answers = {ms::vbCancel};
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(asked, QStringList{kBookSave});
    EXPECT_TRUE(frame->isVisible());

    // The postcard program's 終了 takes the same road.
    card = openCard(1);
    ASSERT_TRUE(card);
    field(card, "edtNote")->setText(QStringLiteral("もう一つ"));
    asked.clear();
    answers = {ms::vbNo};
    link.QLNCMD_CLOSE();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
    EXPECT_EQ(asked, QStringList{kCardDrop});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(field(card, "edtNote")->text(), QStringLiteral("もう一つ"));
    abk().store.m_modified = 0;
    card->hide();
}

// A card changed in a book of the suite's hand-over is written back into the hand-over file,
// flagged as changed under its own number, with the file's first line and conditions as they
// were; the suite's reader reads it.
TEST_F(Keeps, AHandOverBookIsWrittenBackOnClose)
{
    const QString path = handOver();
    frame->OpenFile(path);
    ASSERT_EQ(abk().store.RecordCount(), 2) << asked.join(u'\n').toStdString();
    EXPECT_TRUE(frame->findChild<QAction*>(QStringLiteral("cmdWriteBack"))->isEnabled());
    int row = 1;
    while (abk().store.GetRecord(row)->m_items[kItemName] != QStringLiteral("山田太郎")) ++row;
    CPropAddressbookCard* card = openCard(row);
    ASSERT_TRUE(card);
    field(card, "CImeEdit")->setText(QStringLiteral("山田太郎次郎"));
    answers = {ms::vbYes};
    click(card, "btnOverwrite");
    card->hide();
    asked.clear();
    answers = {ms::vbYes};
    const QByteArray before = bytesOf(path);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(asked, QStringList{kHandOverSave});
    const QByteArray after = bytesOf(path);
    ASSERT_NE(after, before);
    EXPECT_TRUE(after.startsWith("#GENCSV100/\\opt\\l6\\infopanel/\\opt\\l6\r\n"));
    const platform::text::CsvTable t =
        platform::text::ReadCsv(after, platform::text::CsvQuoting::Book);
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[1].fields.value(76), QStringLiteral("分類1"));
    EXPECT_EQ(t.rows[1].fields.value(107), QStringLiteral("分類32"));
    EXPECT_EQ(t.rows[1].fields.value(108), QStringLiteral("友人"));
    EXPECT_EQ(t.rows[1].fields.value(109), QStringLiteral("00000001 00000001 0"));
    bool changed = false;
    for (size_t i = 2; i < t.rows.size(); ++i) {
        const QStringList& f = t.rows[i].fields;
        if (f.value(0) == QStringLiteral("山田太郎次郎")) {
            changed = true;
            EXPECT_EQ(f.value(74), QStringLiteral("5"));
            EXPECT_EQ(f.value(75), QStringLiteral("1"));
        } else {
            EXPECT_EQ(f.value(0), QStringLiteral("佐藤花子"));
            EXPECT_EQ(f.value(75), QStringLiteral("0"));
        }
    }
    EXPECT_TRUE(changed) << platform::text::fromCp932(after).toStdString();
}

// 住所録を閉じる sends a hand-over book back and closes without asking; outside the hand-over the
// menu item and the tool-bar button stand greyed and leave the window and the book as they are.
TEST_F(Keeps, TheCloseCommandSendsAHandOverBookBackWithoutAQuestion)
{
    addressbookrec_c r;
    r.m_items[kItemReading] = QStringLiteral("あべ");
    r.m_items[kItemName] = QStringLiteral("阿部");
    ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    frame->Refresh();
    QAction* close = frame->findChild<QAction*>(QStringLiteral("cmdClose"));
    QAction* button = frame->findChild<QAction*>(QStringLiteral("tbClose"));
    ASSERT_TRUE(close && button);
    EXPECT_FALSE(close->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    asked.clear();
    button->trigger();
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(abk().store.VisibleCount(), 1);

    const QString path = handOver();
    abk().store.m_modified = 0;
    frame->OpenFile(path);
    ASSERT_TRUE(abk().handOverMode);
    EXPECT_TRUE(close->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    frame->Refresh();
    asked.clear();
    const QByteArray before = bytesOf(path);
    button->trigger();
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
    EXPECT_FALSE(frame->isVisible());
    const QByteArray after = bytesOf(path);
    EXPECT_NE(after, before);
    EXPECT_TRUE(platform::text::fromCp932(after).contains(QStringLiteral("阿部")));
}

// No to the question asks again in the hand-over's words: No stays, Yes ends without writing.
TEST_F(Keeps, AHandOverBooksChangesAreDroppedOnlyAfterTheSecondQuestion)
{
    const QString path = handOver();
    frame->OpenFile(path);
    ASSERT_EQ(abk().store.DeleteRecord(1), 0);
    const QByteArray before = bytesOf(path);
    asked.clear();
    answers = {ms::vbNo, ms::vbNo};
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(asked, (QStringList{kHandOverSave, kHandOverDiscard}));
    EXPECT_FALSE(abk().discardOnQuit);
    asked.clear();
    answers = {ms::vbNo, ms::vbYes};
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(asked, (QStringList{kHandOverSave, kHandOverDiscard}));
    EXPECT_TRUE(abk().discardOnQuit);
    EXPECT_EQ(bytesOf(path), before);
}

// A FIFO or a device named as a book or a CSV (at the start, by a second start, from the
// menus) is refused at once without opening it; a file that is no text gets the reader's own
// message, not an empty column dialog. The open book stays as it was.
TEST_F(Keeps, NamesThatAreNoFileAndFilesThatAreNoTextAreRefusedAtOnce)
{
    add(QStringLiteral("やまだ"), QStringLiteral("山田"));
    const QString fifoCsv = folder + QStringLiteral("pipe.csv");
    const QString fifoAdb = folder + QStringLiteral("pipe.adb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoCsv).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoAdb).constData(), 0600), 0);
    const QString binary = folder + QStringLiteral("picture.csv");
    {
        QFile f(binary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, 'x');
        for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char(1 + (i * 131 + 17) % 255);
        f.write(bytes);
    }
    const QString refusal = QStringLiteral(" はファイルではないため、開けません。");
    const struct
    {
        const char* name;
        std::function<void()> open;
        QString told;
    } cases[] = {
        {"FIFO csv at the start", [&] { frame->OpenFile(fifoCsv); }, fifoCsv + refusal},
        {"FIFO book at the start", [&] { frame->OpenFile(fifoAdb); }, fifoAdb + refusal},
        {"device", [&] { frame->OpenFile(QStringLiteral("/dev/zero.csv")); }, QString()},
        {"FIFO csv read in",
         [&] {
             frame->setFileChooser([&](bool, const QString&) { return fifoCsv; });
             frame->OpenCommand(true);
         },
         fifoCsv + refusal},
        {"binary csv at the start", [&] { frame->OpenFile(binary); }, kNoTextCsv},
        {"binary csv read in",
         [&] {
             frame->setFileChooser([&](bool, const QString&) { return binary; });
             frame->OpenCommand(true);
         },
         kNoTextCsv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        answers.clear();
        c.open();
        if (!c.told.isEmpty()) EXPECT_EQ(asked, QStringList{c.told});
        EXPECT_FALSE(frame->findChild<QDialog*>(QStringLiteral("CCsvMappingDlg")));
        ASSERT_EQ(abk().store.RecordCount(), 1);
        EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemName], QStringLiteral("山田"));
    }
    // The character device itself, as a second start could hand it over.
    asked.clear();
    const QString device = folder + QStringLiteral("tty.csv");
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(device).constData()), 0);
    frame->OpenFile(device);
    EXPECT_EQ(asked, QStringList{device + refusal});
    EXPECT_EQ(abk().store.RecordCount(), 1);
}

// A spreadsheet's tab-separated text with a quoted line break and a comma in a field: every
// record is read whole, none fused into another or cut into a bogus one.
TEST_F(Keeps, ATabSeparatedFileWithAQuotedLineBreakIsReadWhole)
{
    const QString path = folder + QStringLiteral("unicode.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("\"改行\n, のある名前\"\tかいぎょう\r\n山田\tやまだ\r\n").toUtf8());
    }
    test::whenModal(QStringLiteral("CCsvMappingDlg"),
                    [](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
    frame->OpenFile(path);
    ASSERT_EQ(abk().store.RecordCount(), 2) << asked.join(u'\n').toStdString();
    QStringList names;
    for (int p = 1; p <= 2; ++p) names << abk().store.GetRecord(p)->m_items[kItemName];
    EXPECT_TRUE(names.contains(QStringLiteral("山田"))) << names.join('|').toStdString();
    bool whole = false;
    for (const QString& n : names) whole = whole || n.startsWith(QStringLiteral("改行"));
    EXPECT_TRUE(whole) << names.join('|').toStdString();
    for (const QString& n : names) EXPECT_FALSE(n.contains(u'\t')) << n.toStdString();
    abk().store.m_modified = 0;
}

}  // namespace
}  // namespace addressbook
