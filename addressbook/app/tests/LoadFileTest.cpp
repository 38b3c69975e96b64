// A second start hands its file over with QLNCMD_LOADFILE: the running address book answers at
// once and opens the file after the reply, so the second start never waits for the opening.
#include <gtest/gtest.h>

#include <QTest>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/QlnLinkServer.h"

namespace addressbook {
namespace {

class OpeningHost : public QObject, public LinkHost
{
public:
    int FirstSelectedRow() const override { return 0; }
    bool MoveToRow(int) override { return true; }
    void ShowAndClose() override {}
    void OpenFile(const QString& path) override { opened << path; }
    QStringList opened;
};

TEST(LoadFile, TheReplyComesBeforeTheFileOpens)
{
    WriteHandedOverFile(QStringLiteral("/home/family/book.adb"));
    QlnLinkServer server;
    auto* host = new OpeningHost;
    server.setHost(host);
    EXPECT_EQ(server.QLNCMD_LOADFILE(), 1);
    EXPECT_TRUE(host->opened.isEmpty());
    QTest::qWait(20);
    EXPECT_EQ(host->opened, QStringList{QStringLiteral("/home/family/book.adb")});
    // A window that went before the queued open is not reached.
    EXPECT_EQ(server.QLNCMD_LOADFILE(), 1);
    delete host;
    QTest::qWait(20);
}

}  // namespace
}  // namespace addressbook
