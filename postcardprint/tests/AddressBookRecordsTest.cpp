// The address-side document's records, asked of the address book program itself on the test's
// private bus.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/addressbookrec.h"
#include "addressbook/data/recstore.h"
#include "platform/testing/BusClient.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/AddressBookRecords.h"

using namespace postcardprint;

namespace {

QByteArray sj(const char* utf8) { return platform::text::toCp932(QString::fromUtf8(utf8)); }

void expectCleared(CsvPerson* p)
{
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(p->fields[size_t(i)].isEmpty()) << i;
    EXPECT_EQ(p->flag, 0);
    EXPECT_EQ(p->senderNumber, -1);
}

// A book of three records: a home address with a company it does not print, a record printed
// with its company, and one with only a name.
QString writeBook(const QString& folder)
{
    using namespace addressbook;
    resetAddressbook();
    recstore_c& s = abk().store;
    if (s.NewBook() != 0) return {};
    addressbookrec_c a, b, c;
    a.m_items[kItemReading] = QStringLiteral("あ");
    a.m_items[kItemName] = QStringLiteral("甲野 一郎");
    a.m_items[kItemCompany] = QStringLiteral("甲商事");
    a.m_items[kItemPostal] = QStringLiteral("105-0011");
    a.m_items[kItemAddress] = QStringLiteral("東京都港区芝公園4-2-8見本ビル");
    a.m_printSide = 0;
    a.m_sender = 1;
    b.m_items[kItemReading] = QStringLiteral("い");
    b.m_items[kItemName] = QStringLiteral("乙山 二郎");
    b.m_items[kItemCompany] = QStringLiteral("乙工業");
    b.m_printSide = 1;
    c.m_items[kItemReading] = QStringLiteral("う");
    c.m_items[kItemName] = QStringLiteral("丙川 三子");
    for (const auto* r : {&a, &b, &c})
        if (s.AddRecord(*r, true) != 0) return {};
    const QString book = folder + QStringLiteral("family.adb");
    return s.SaveBookAs(book, true) == 0 ? book : QString();
}

}  // namespace

TEST(AddressBookRecords, AnswersAsAnEmptyBookWithoutTheAddressBook)
{
    ASSERT_TRUE(platform::testing::waitUntilNotServing(QStringLiteral("addressbook")));
    AddressBookRecords records;
    EXPECT_EQ(records.MapSharedMemory(), 0);
    EXPECT_TRUE(records.IsMapped());
    EXPECT_FALSE(records.IsConnected());
    EXPECT_EQ(records.GetCount(), 0);
    EXPECT_EQ(records.GetCurrentIndex(), -1);
    EXPECT_EQ(records.MoveTo(0), -1);
    expectCleared(records.GetRecord(0));
    records.Disconnect();
    EXPECT_FALSE(records.IsMapped());
}

TEST(AddressBookRecords, PagesThroughTheRunningAddressBook)
{
    ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
    ASSERT_TRUE(platform::testing::waitUntilNotServing(QStringLiteral("addressbook")));
    const QString book = writeBook(platform::testing::makeTempFolder(QStringLiteral("records")));
    ASSERT_FALSE(book.isEmpty());

    QProcess program;
    program.start(QStringLiteral(SUITE_BINARY_DIR "/addressbook/addressbook"),
                  {QStringLiteral("/LANE6"), book});
    AddressBookRecords records;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return records.Connect() == 1 && records.GetCount() == 3; }, 30000));

    CsvPerson* home = records.GetRecord(0);
    EXPECT_EQ(home->GetField(CsvPerson::Name), sj("甲野 一郎"));
    EXPECT_EQ(home->GetField(CsvPerson::Zip), "105-0011");
    EXPECT_EQ(home->GetField(CsvPerson::Address), sj("東京都港区芝公園4-2-8\n見本ビル"));
    // Printed with its home address: the company is kept but reads empty.
    EXPECT_TRUE(home->GetField(CsvPerson::Company).isEmpty());
    EXPECT_EQ(home->fields[CsvPerson::Company], sj("甲商事"));
    EXPECT_EQ(home->senderNumber, 1);

    CsvPerson* work = records.GetRecord(1);
    EXPECT_EQ(work->GetField(CsvPerson::Name), sj("乙山 二郎"));
    EXPECT_EQ(work->GetField(CsvPerson::Company), sj("乙工業"));
    EXPECT_EQ(work->senderNumber, -1);

    // The address book moves to the record asked for and reports it as current.
    EXPECT_EQ(records.MoveTo(2), 0);
    EXPECT_EQ(records.GetCurrentIndex(), 2);
    EXPECT_EQ(records.GetRecord(2)->GetField(CsvPerson::Name), sj("丙川 三子"));

    // No record at the position: the record stays cleared.
    expectCleared(records.GetRecord(3));
    expectCleared(records.GetRecord(-1));

    records.Disconnect();
    EXPECT_FALSE(records.IsConnected());
    EXPECT_EQ(records.GetCount(), 0);
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(15000));
}
