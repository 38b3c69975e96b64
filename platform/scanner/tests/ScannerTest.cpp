// Reading pictures from SANE's test device, which the test enables in a configuration of its own.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/scanner/Scanner.h"
#include "platform/scanner/tests/SaneTestDevice.h"

namespace platform::scanner {
namespace {

// useTestDevice has to come first: devices() initialises SANE anew, and the configuration folder
// is read from the environment then.
TEST(Scanner, FindsTheTestDevice)
{
    sanetest::useTestDevice();
    QString error;
    const QStringList found = devices(&error);
    EXPECT_TRUE(found.contains(QStringLiteral("test:0")))
        << found.join(',').toStdString() << error.toStdString();
}

TEST(Scanner, ReadsOneFrameFromTheTestDevice)
{
    sanetest::useTestDevice();
    const ScanResult result = acquire(QStringLiteral("test:0"));
    ASSERT_EQ(result.status, Status::Good) << result.message.toStdString();
    // The size depends on the backend's default settings, so only a non-empty picture is asked
    // for.
    EXPECT_GT(result.image.width(), 0);
    EXPECT_GT(result.image.height(), 0);
}

// The device list is not consulted for a named device; the failed open alone yields NoDevice, with
// the library's text as the message.
TEST(Scanner, AnUnknownDeviceIsReportedAsMissing)
{
    sanetest::useTestDevice();
    const ScanResult result = acquire(QStringLiteral("nosuch:0"));
    EXPECT_EQ(result.status, Status::NoDevice);
    EXPECT_FALSE(result.message.isEmpty());
}

}  // namespace
}  // namespace platform::scanner
