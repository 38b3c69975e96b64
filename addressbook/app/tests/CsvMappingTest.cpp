/*
 * Takes CSV files through the import, from a path or a command line, over the column dialog, to
 * the records in the store. Each test writes a real CP932 file and uses whenModal to register what
 * is done in the dialog before opening the file, because the opening returns only once the dialog
 * is closed. Values seen in the dialog are captured by reference and checked afterwards. The
 * mapping functions and the dialog for older files are also tested directly, without a frame
 * command.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "DialogTestSupport.h"
#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CCsvMappingDlg.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using test::whenModal;

class CsvMappingTest : public ::testing::Test, public test::FrameFixture
{
protected:
    // Returns the path of a new file holding the text in CP932. The folder string is joined
    // directly to the file name, so it has to end in a separator. The QFile closes on return, so
    // the bytes are written out before anyone opens the path.
    QString writeCsv(const QString& text)
    {
        const QString path =
            platform::testing::makeTempFolder(QStringLiteral("abkmap")) + QStringLiteral("in.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(platform::text::toCp932(text));
        return path;
    }
    // The texts of one table column from top to bottom. In the mapping view there is a row for
    // each CSV column: table column 1 shows the sample value and table column 2 the assigned item.
    static QStringList column(CCnvView* v, int c)
    {
        QStringList l;
        for (int r = 0; r < v->rowCount(); ++r) l << v->item(r, c)->text();
        return l;
    }
};

TEST_F(CsvMappingTest, TheUserAssignsColumnsOverASampleLineAndTheRecordsComeIn)
{
    // Two quoted titles plus c2 to c42 make 43 columns, more than there are items to assign. The
    // data lines have only three, so the number of rows shows which line is the sample.
    QString wide = QStringLiteral("\"氏名\",\"よみ\"");
    for (int i = 2; i < 43; ++i) wide += QStringLiteral(",c%1").arg(i);
    const QString path = writeCsv(wide + QStringLiteral("\r\nやまだ,山田 太郎,090-1111\r\n"
                                                        "すずき,鈴木 花子,090-2222\r\n"));
    frame->setFileChooser([path](bool, const QString&) { return path; });
    QStringList firstSample, items43, secondSample;
    whenModal(QStringLiteral("CCsvMappingDlg"), [&](QWidget* d) {
        auto* dlg = static_cast<CCsvMappingDlg*>(d);
        CCnvView* v = dlg->view();
        firstSample = column(v, 1);
        items43 = column(v, 2);
        // One line to skip: the second line is the sample.
        d->findChild<QLineEdit*>(QStringLiteral("edtSkip"))->setText(QStringLiteral("1"));
        // Read straight after the skip count is set, so the view has to follow the edit at once,
        // without waiting for the event loop.
        secondSample = column(v, 1);
        // Column 1 holds the reading and column 2 the name; column 3 becomes the mobile number
        // through the menu a double click opens.
        v->Assign(0, 1);
        // The first argument is the CSV column and the second the item, both counted from 0.
        // Together with the call before it this swaps the two default assignments.
        v->Assign(1, 0);
        // Set before the double click, because the menu keeps the emit below from returning. The
        // timer fires while the menu is open, picks the entry and closes the menu. If no menu came
        // up it just returns, and the check of the items fails instead.
        QTimer::singleShot(50, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String("mnuEntry38")) a->trigger();
            menu->close();
        });
        v->selectRow(2);
        emit v->cellDoubleClicked(2, 1);
        // Runs inside the dialog callback, after the menu has closed and before accept, so it sees
        // the final assignment of all three columns.
        EXPECT_EQ(column(v, 2), (QStringList{"読み", "氏名", "携帯番号"}));
        dlg->accept();
    });
    frame->findChild<QAction*>(QStringLiteral("cmdOpen"))->trigger();
    ASSERT_EQ(firstSample.size(), 43);
    EXPECT_EQ(firstSample.first(), "氏名");
    EXPECT_EQ(items43.at(0), "氏名");
    EXPECT_EQ(items43.at(40), "備考");
    // The default assigns columns 0 to 40 to the items 0 to 40. The last two of the 43 columns
    // have no item left and show the dashes.
    EXPECT_EQ(items43.at(41), " ---");
    EXPECT_EQ(items43.at(42), " ---");
    EXPECT_EQ(secondSample, (QStringList{"やまだ", "山田 太郎", "090-1111"}));
    ASSERT_EQ(abk().store.VisibleCount(), 2);
    // Positions start at 1. やまだ stands first in the file but is record 2, because すずき comes before
    // it in order of reading.
    const addressbookrec_c* r = abk().store.GetRecord(2);
    EXPECT_EQ(r->m_items[kItemName], "山田 太郎");
    EXPECT_EQ(r->m_items[kItemReading], "やまだ");
    EXPECT_EQ(r->m_items[kItemMobile1], "090-1111");
}

TEST_F(CsvMappingTest, LineThirtyThousandAndOneStopsTheReadingWithTheMessage)
{
    QString text;
    // The loop includes kMaxRecords itself, so the file has exactly one line more than the store
    // can hold.
    for (int i = 0; i <= kMaxRecords; ++i) text += QStringLiteral("名%1,よみ\r\n").arg(i);
    const QString path = writeCsv(text);
    whenModal(QStringLiteral("CCsvMappingDlg"),
              [](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
    boxes.clear();
    frame->OpenFile(path);
    // The records read before the limit was reached stay in the book; only the surplus line is
    // dropped.
    EXPECT_EQ(abk().store.RecordCount(), kMaxRecords);
    EXPECT_EQ(boxes, QStringList{"最大レコード数に達しました。\n以降のデータ追加をｷｬﾝｾﾙします。"});
}

// A CSV copied from an older Windows machine, its name in CP932 bytes, handed to the program
// under the name that machine shows (as the start reads its argument): the sample is shown and
// the records come in.
TEST_F(CsvMappingTest, AFileNamedInCp932BytesOpensUnderItsShownName)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkcp932"));
    // Joined as bytes, because encoding the shown name through Qt would give other bytes on disk.
    // The dot after the last escape also ends it: a hex digit in that place would be read as part
    // of the number.
    const QByteArray raw = QFile::encodeName(dir) + "\x8f\x5a\x8f\x8a\x98\x5e.csv";
    const QByteArray content =
        platform::text::toCp932(QStringLiteral("山田 太郎,やまだ\r\n鈴木 花子,すずき\r\n"));
    // O_EXCL makes the call fail if the name exists, so the file opened later is the one written
    // here.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
    // Deletes the file under its raw bytes when the test ends, including when a failed ASSERT
    // returns early.
    struct Removed
    {
        QByteArray name;
        ~Removed() { ::unlink(name.constData()); }
    } removed{raw};
    // argv needs writable char pointers, so the arguments are arrays and a copy of the path, not
    // literals. The closing nullptr is not included in the count of 3.
    char program[] = "addressbook";
    char lane[] = "/LANE6";
    QByteArray given = raw;
    char* argv[] = {program, lane, given.data(), nullptr};
    const StartCommand command = ParseCommandLine(ShownArguments(3, argv));
    // The switch is not taken for the file, and the raw bytes have become the name as it is shown.
    ASSERT_EQ(command.file, dir + QStringLiteral("住所録.csv"));

    QStringList sample;
    whenModal(QStringLiteral("CCsvMappingDlg"), [&](QWidget* d) {
        sample = column(static_cast<CCsvMappingDlg*>(d)->view(), 1);
        static_cast<QDialog*>(d)->accept();
    });
    boxes.clear();
    // Gets the shown name although the disk holds the raw one, so the opening has to find its way
    // back to the bytes.
    frame->OpenFile(command.file);
    EXPECT_EQ(boxes, QStringList{});
    EXPECT_EQ(sample, (QStringList{"山田 太郎", "やまだ"}));
    ASSERT_EQ(abk().store.VisibleCount(), 2);
    QStringList names;
    for (int i = 1; i <= 2; ++i) names << abk().store.GetRecord(i)->m_items[kItemName];
    // Sorted so that the check does not depend on the order the store gives the two records.
    names.sort();
    EXPECT_EQ(names, (QStringList{"山田 太郎", "鈴木 花子"}));
}

TEST_F(CsvMappingTest, AnItemHasOneColumnAndNoneUnmapsOnlyItsColumn)
{
    // The mapping is indexed by item and holds that item's column, or -1 for none.
    // AssignedCsvEntry looks the other way, from a column to its item, and also gives -1 when
    // there is none.
    CsvMapping m = DefaultCsvAssignment();
    EXPECT_EQ(AssignedCsvEntry(m, 0), 0);  // 氏名
    EXPECT_EQ(AssignedCsvEntry(m, 1), 1);  // 読み
    // 読み to the column of 氏名: 氏名 is unmapped and 読み leaves column 1.
    AssignCsvColumn(m, 0, 1);
    EXPECT_EQ(AssignedCsvEntry(m, 0), 1);
    EXPECT_EQ(AssignedCsvEntry(m, 1), -1);
    EXPECT_EQ(m[kItemName], -1);
    // 氏名 to another column moves it there.
    AssignCsvColumn(m, 5, 0);
    EXPECT_EQ(m[kItemName], 5);
    // " ---" unmaps only that column.
    AssignCsvColumn(m, 5, 41);
    EXPECT_EQ(AssignedCsvEntry(m, 5), -1);
    // Column 0 still holds 読み and column 2 its default, so clearing column 5 touched nothing else.
    EXPECT_EQ(AssignedCsvEntry(m, 0), 1);
    EXPECT_EQ(AssignedCsvEntry(m, 2), 2);
}

TEST_F(CsvMappingTest, CancelOrAnUnreadableFileLeavesTheBook)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    abk().store.m_modified = 0;
    const QString path = writeCsv(QStringLiteral("a,b\r\n"));
    frame->setFileChooser([path](bool, const QString&) { return path; });
    whenModal(QStringLiteral("CCsvMappingDlg"),
              [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    frame->OpenFile(path);
    EXPECT_EQ(abk().store.VisibleCount(), 1);

    // Constructed but not shown: SetFile alone reports the failure, by its result and by a
    // message.
    CCsvMappingDlg dlg(frame);
    boxes.clear();
    EXPECT_FALSE(dlg.SetFile(QStringLiteral("/no/such/folder/x.csv")));
    EXPECT_EQ(boxes, QStringList{"ファイルが開けない"});
}

TEST_F(CsvMappingTest, OlderFileDialogChoosesTheSideOrAClassificationRule)
{
    // Indexes 3 and 7 leave gaps on purpose. The box lists the two names at 0 and 1, so a position
    // in the box differs from the classification's own number.
    abk().store.m_classNames[3] = QStringLiteral("親類");
    abk().store.m_classNames[7] = QStringLiteral("仕事");
    COlderFileDlg dlg(frame);
    auto* classes = dlg.findChild<QComboBox*>(QStringLiteral("cmbClass"));
    ASSERT_EQ(classes->count(), 2);  // only classifications the user named
    EXPECT_EQ(classes->itemText(1), "仕事");
    // The classification box is usable only while reading by classification is chosen; the side
    // buttons are then disabled in turn.
    EXPECT_FALSE(classes->isEnabled());
    dlg.findChild<QRadioButton*>(QStringLiteral("optCompanySide"))->setChecked(true);
    OlderFileChoice c = dlg.choice();
    EXPECT_EQ(c.mode, 0);
    EXPECT_EQ(c.side, 1);

    dlg.findChild<QRadioButton*>(QStringLiteral("optByClass"))->setChecked(true);
    EXPECT_TRUE(classes->isEnabled());
    EXPECT_FALSE(dlg.findChild<QRadioButton*>(QStringLiteral("optHomeSide"))->isEnabled());
    classes->setCurrentIndex(1);
    dlg.findChild<QComboBox*>(QStringLiteral("cmbOnOff"))->setCurrentIndex(1);
    dlg.findChild<QComboBox*>(QStringLiteral("cmbTarget"))->setCurrentIndex(1);
    c = dlg.choice();
    EXPECT_EQ(c.mode, 1);
    // Box position 1 has been translated back to the index of 仕事 in m_classNames.
    EXPECT_EQ(c.bit, 7);
    EXPECT_EQ(c.onOff, 1);
    EXPECT_EQ(c.side, 1);

    // A book whose classifications all carry their built-in names offers no rule to read by.
    abk().store.m_classNames[3].clear();
    abk().store.m_classNames[7].clear();
    COlderFileDlg unnamed(frame);
    EXPECT_EQ(unnamed.findChild<QComboBox*>(QStringLiteral("cmbClass"))->count(), 0);
    EXPECT_FALSE(unnamed.findChild<QRadioButton*>(QStringLiteral("optByClass"))->isEnabled());
    EXPECT_EQ(unnamed.choice().mode, 0);

    COlderFileDlg sideOnly(frame);
    // Side-only mode rules out the choice by classification and keeps the side buttons usable.
    sideOnly.SetSideOnly(true);
    EXPECT_FALSE(sideOnly.findChild<QRadioButton*>(QStringLiteral("optByClass"))->isEnabled());
    EXPECT_TRUE(sideOnly.findChild<QRadioButton*>(QStringLiteral("optCompanySide"))->isEnabled());
}

}  // namespace
}  // namespace addressbook
