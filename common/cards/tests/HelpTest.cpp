// Help of the applications of the card services, opened with the desktop's viewer.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWidget>

#include "common/cards/CardsState.h"
#include "common/cards/basStart.h"
#include "common/ui/basModalShow.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {

namespace cc = common::cards;
namespace registry = platform::registry;

// Stands in for the desktop's viewer: records what the program asked it to open.
class Viewer : public QObject
{
    Q_OBJECT

public:
    // Keeps the order of the calls and any repeats, so one comparison shows which page was opened
    // at which step.
    QList<QUrl> opened;

public Q_SLOTS:
    // Found by its name as a string when the handler is set, so it must stay a slot with this name
    // and a single QUrl parameter.
    void open(const QUrl& url) { opened << url; }
};

// Creates an empty file together with the folders above it. The help lookup is tested on the
// presence of files alone, so no content is needed.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The same call is made three times while files appear. With no page it shows a message, with
// lumora6.html it opens that, and with help/organizer.html it prefers this one.
TEST(CardHelp, TheHtmlHelpComesFirstThenTheSuitesHelpThenAMessage)
{
    namespace ms = common::basModalShow;
    cc::resetCards();
    const QString install = platform::testing::makeTempFolder(QStringLiteral("helpinstall"));
    registry::setString(registry::Root::LocalMachine, registry::kSuiteKey, QStringLiteral("Path"),
                        install);
    // An old help file whose base name, organizer, is also that of the page expected in the last
    // step.
    cc::cards().HelpFile = install + QStringLiteral("organizer.hlp");
    Viewer viewer;
    // From here on Qt hands file addresses to the viewer object instead of the desktop, so no real
    // program starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    QStringList asked;
    // Answers the message box at once, so the test does not wait for a person, and keeps the text
    // for the comparison.
    ms::SetMsgBoxAnswerer([&asked](const ms::MsgBoxRequest& r) {
        asked << r.prompt;
        return int16_t(ms::vbOK);
    });
    QWidget form;

    cc::basStart::SubShowHelp(&form);
    EXPECT_TRUE(viewer.opened.isEmpty()) << "no help shipped: nothing opens";
    EXPECT_EQ(asked, QStringList{QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") +
                                 install + QStringLiteral("lumora6.html")});

    // A help file of the old kind is no page: the suite's pages open instead.
    touch(install + QStringLiteral("organizer.hlp"));
    touch(install + QStringLiteral("lumora6.html"));
    cc::basStart::SubShowHelp(&form);
    touch(install + QStringLiteral("help/organizer.html"));
    cc::basStart::SubShowHelp(&form);
    const QList<QUrl> expected = {
        QUrl::fromLocalFile(install + QStringLiteral("lumora6.html")),
        QUrl::fromLocalFile(install + QStringLiteral("help/organizer.html"))};
    EXPECT_EQ(viewer.opened, expected);
    // Still the one message of the first call: the two calls that found a page asked nothing.
    EXPECT_EQ(asked.size(), 1);

    // The answerer refers to asked and the address handler to viewer, both locals of this test, so
    // both must be taken out before it returns. The registry value goes too, because it would
    // outlive the test.
    ms::SetMsgBoxAnswerer({});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    registry::deleteValue(registry::Root::LocalMachine, registry::kSuiteKey,
                          QStringLiteral("Path"));
    cc::resetCards();
}

}  // namespace

#include "HelpTest.moc"
