/*
 * Drives the panel's online check end to end against small POP3 and HTTP servers on the loopback
 * address, then looks at what the panel holds, what the servers were asked and what the log says.
 * The fixture points the panel's configuration at these servers; a test picks areas, mail settings
 * or server faults, calls PANEL_inet_synchronize and runs the event loop until the state leaves 3.
 * The servers live on the test's own thread, so they answer only while that loop runs. Some tests
 * go to the weather fetcher directly with a clock of their own, and a few check plain functions
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/net/modInet.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/testing/LoopbackCertificate.h"
#include "platform/testing/TestSupport.h"

using namespace infopanel;

namespace {

// Hands each connection over as a TLS-capable socket that starts in plain text.
class StartTlsServer : public QTcpServer
{
public:
    // Must be set before the first connection arrives: a socket accepted without it stays open
    // with nobody reading it.
    std::function<void(QSslSocket*)> accepted;

protected:
    // The base class would make a plain QTcpSocket here, which cannot turn to TLS halfway through
    // a conversation. The server owns the socket as its parent, and the socket does not enter the
    // pending list, so the callback is the one way to get hold of it.
    void incomingConnection(qintptr descriptor) override
    {
        auto* s = new QSslSocket(this);
        if (s->setSocketDescriptor(descriptor) && accepted) accepted(s);
    }
};

// A POP3 mailbox on the loopback address: three mails for taro/secret; silent when told. It
// offers STLS with a certificate of its own unless told not to.
class TinyPop3 : public QObject
{
public:
    TinyPop3()
    {
        // No port is given, so the system picks a free one and tests can run side by side; port()
        // has a meaning only after this call.
        server.listen(QHostAddress::LocalHost);
        tlsServer.setLocalCertificate(tls.certificate);
        tlsServer.setPrivateKey(tls.key);
        server.accepted = [this](QSslSocket* s) {
            // The certificate and key have to be on the socket before STLS arrives, since
            // startServerEncryption uses what is set by then.
            s->setSslConfiguration(tlsServer);
            // The connection stays open without even a greeting, so a client can end the wait only
            // by its own time-out.
            if (silent) return;
            s->write("+OK tiny pop3 ready\r\n");
            // The socket is the context object as well, so the handler goes away with it.
            connect(s, &QSslSocket::readyRead, s, [this, s] {
                // A reply may be sent in two segments: the client reads whole lines.
                const auto reply = [&](const QByteArray& text) {
                    // Cuts after three bytes: "+OK 7 100" leaves as "+OK" and then " 7 100", so a
                    // client that took the first segment for the whole reply would find no count.
                    if (split && text.size() > 3) {
                        s->write(text.left(3));
                        s->flush();
                        // The pause lets the first part travel alone; written back to back, the
                        // two could reach the client as one segment.
                        QTest::qWait(20);
                        s->write(text.mid(3));
                    } else {
                        s->write(text);
                    }
                };
                // Several commands may have come in together, and a line without its end stays
                // buffered until more bytes arrive.
                while (s->canReadLine()) {
                    const QByteArray line = s->readLine().trimmed();
                    commands << QString::fromLatin1(line);
                    // Noted as the command is read, so entry n belongs to commands[n]; the STLS
                    // line itself still counts as plain text.
                    encrypted << s->isEncrypted();
                    if (line == "STLS") {
                        if (!offersTls) {
                            s->write("-ERR no tls\r\n");
                            continue;
                        }
                        // The go-ahead has to leave in plain text before the handshake begins,
                        // because the client waits for it before starting TLS. Afterwards the
                        // decrypted lines come in through this same handler.
                        s->write("+OK begin tls\r\n");
                        s->flush();
                        s->startServerEncryption();
                    } else if (line.startsWith("USER"))
                        reply(line == "USER taro" ? "+OK\r\n" : "-ERR who\r\n");
                    else if (line.startsWith("PASS"))
                        reply(line == "PASS secret" ? "+OK logged in\r\n" : "-ERR wrong\r\n");
                    else if (line == "STAT")
                        reply(statReply);
                    else if (line == "QUIT") {
                        s->write("+OK bye\r\n");
                        // Pending bytes are still sent before the socket closes, so the farewell
                        // is not lost.
                        s->disconnectFromHost();
                    }
                }
            });
        };
    }
    int port() const { return server.serverPort(); }
    // What a client that trusts this mailbox's certificate uses.
    QSslConfiguration clientTls() const
    {
        // Replaces the list of trusted authorities instead of adding to it: with this
        // configuration the mailbox's own certificate is the sole one accepted.
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setCaCertificates({tls.certificate});
        return c;
    }
    const platform::testing::LoopbackCertificate tls;
    QSslConfiguration tlsServer = QSslConfiguration::defaultConfiguration();
    StartTlsServer server;
    QStringList commands;
    QList<bool> encrypted;
    // Sent as it stands, so a test that changes it must supply the line end too; without it the
    // client would go on waiting for a whole line.
    QByteArray statReply = "+OK 3 1200\r\n";
    bool silent = false;
    bool offersTls = true;
    bool split = false;
};

// An HTTP server on the loopback address answering every path from a table (a document or a
// redirect); over TLS when given a server configuration.
class TinyHttp : public QObject
{
public:
    // QSslServer is a QTcpServer, so one connection handler serves both kinds and sees decrypted
    // bytes in either case.
    explicit TinyHttp(const std::optional<QSslConfiguration>& tls = std::nullopt)
    {
        if (tls) {
            auto* secure = new QSslServer(this);
            secure->setSslConfiguration(*tls);
            server = secure;
        } else {
            server = new QTcpServer(this);
        }
        server->listen(QHostAddress::LocalHost);
        connect(server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            QTcpSocket* s = server->nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // Peeking leaves the bytes in the socket, so a request head that arrives in pieces
                // is looked at again from its start until the blank line is there.
                const QByteArray head = s->peek(8192);
                if (!head.contains("\r\n\r\n")) return;
                s->readAll();
                // "GET /tenki/12010.xml HTTP/1.1" split at the blanks has the path at index 1;
                // value() gives an empty path for a malformed line instead of reading past the
                // end.
                const QString path = QString::fromLatin1(head.split(' ').value(1));
                // Noted before the kind of answer is chosen, so requests left silent, redirected
                // or answered with 404 are counted too.
                paths << path;
                if (silentPaths.contains(path)) return;
                if (dripPaths.contains(path)) {
                    // One byte at a time, each well within the inactivity limit, for ever.
                    s->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                        "4000\r\n\r\n<");
                    // Owned by the socket, so the dripping ends when the client hangs up.
                    auto* drip = new QTimer(s);
                    connect(drip, &QTimer::timeout, s, [s] { s->write(" "); });
                    // One byte of the promised 4000 is already out; at one per 300 ms the rest
                    // would take about 20 minutes, so the client has to give up first.
                    drip->start(300);
                    return;
                }
                // Looked up before the documents: a test can redirect a path that the fixture has
                // already given a document, without removing it.
                if (redirects.contains(path)) {
                    s->write("HTTP/1.1 302 Found\r\nLocation: " + redirects.value(path).toLatin1() +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                    return;
                }
                const QByteArray body = documents.value(path);
                // A path missing from the table gets a 404 with an empty body; removing a document
                // is how a test makes the server fail.
                const QByteArray status = documents.contains(path) ? "200 OK" : "404 Not Found";
                s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
                         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        });
    }
    QString base() const
    {
        // The scheme follows from the kind of server made. The closing slash matters, as a file
        // name is appended directly: base() + "12010.xml" asks for /tenki/12010.xml.
        return QStringLiteral("%1://127.0.0.1:%2/tenki/")
            .arg(qobject_cast<QSslServer*>(server) ? QStringLiteral("https")
                                                   : QStringLiteral("http"))
            .arg(server->serverPort());
    }
    QTcpServer* server = nullptr;
    // Keyed by the full path with its leading slash, as it stands in the request line.
    QHash<QString, QByteArray> documents;
    QHash<QString, QString> redirects;
    QStringList silentPaths;
    QStringList dripPaths;
    QStringList paths;
};

using paneltest::weatherDocument;

// Both area codes start out unset and mail is switched on by the tests that need it, so a test
// pays for just the parts of the check it turns on.
class InetSync : public ::testing::Test
{
protected:
    void SetUp() override
    {
        paneltest::setUpSuite();
        modCommon::setLogFolder(modConfig::paths().panelFolder);
        modCommon::init_log(QStringLiteral("test"));
        panel = std::make_unique<PanelControlClass>(&menu);
        // Replaces the question about the machine's real connection, so the outcome does not
        // depend on the network where the tests run. The member is read at each call, so a test
        // can change it after SetUp.
        panel->connectionQuery = [this] {
            ++queries;
            return connection;
        };
        // Long enough for a loopback answer and well below the 8 seconds that waitForEnd allows.
        panel->weatherFetcher().setTimeoutMs(2000);
        modConfig::PanelConfigType& c = panel->config();
        c.inet_lngConnection_type = 2;
        // Both servers have been listening since their construction, so their ports are known
        // here.
        c.weather_strData_url = http.base();
        c.mail_strPOP3_server = QStringLiteral("127.0.0.1");
        c.mail_lngPOP3_port = pop3.port();
        c.mail_strUser = QStringLiteral("taro");
        c.mail_strPass = QStringLiteral("secret");
        // Without this the handshake would fail, as no authority on the machine knows the
        // mailbox's certificate.
        panel->pop3().setSslConfiguration(pop3.clientTls());
        // Dated now, so that a downloaded record counts as current whatever the time of day the
        // tests run.
        http.documents[QStringLiteral("/tenki/12010.xml")] =
            weatherDocument(QStringLiteral("12010"), QString::fromUtf8("東京都東京地方"),
                            QDateTime::currentDateTime());
        http.documents[QStringLiteral("/tenki/27010.xml")] =
            weatherDocument(QStringLiteral("27010"), QString::fromUtf8("大阪府大阪府"),
                            QDateTime::currentDateTime());
    }
    // The log folder is set outside the fixture's own members and would otherwise still point at
    // this test's folder afterwards.
    void TearDown() override { modCommon::setLogFolder(QString()); }
    QByteArray logText() const
    {
        QFile f(modCommon::logFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Counts ended checks, good or failed: the end lines "同期処理終了,OK" and "同期処理終了,ERROR" share the
    // text searched for. A log that does not exist yet counts as 0.
    int endLines() const
    {
        QFile f(modCommon::logFile());
        f.open(QIODevice::ReadOnly);
        return int(f.readAll().count(QString::fromUtf8("同期処理終了").toUtf8()));
    }
    bool waitForEnd(int ms = 8000)
    {
        // State 3 is a check under way. When the check has already ended this is true at once, so
        // a test that cares about the start looks at the state before waiting.
        return QTest::qWaitFor([this] { return panel->inetState() != 3; }, ms);
    }

    // Members are destroyed in reverse order: the panel goes first, while the menu it points to
    // and the servers it may still be talking to exist.
    paneltest::FakeMenuControl menu;
    TinyPop3 pop3;
    TinyHttp http;
    std::unique_ptr<PanelControlClass> panel;
    // As the tests use it, 2 lets a check run and 0 means off the network.
    int connection = 2;
    int queries = 0;
};

}  // namespace

TEST_F(InetSync, MailCountAndBothWeatherAreasEndOneCheck)
{
    panel->config().mail_bEnabled = true;
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    panel->config().weather_strArea_code2 = QStringLiteral("27010");
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    // The call only starts the work. The answers need the event loop, so right after it the check
    // must still be running.
    EXPECT_EQ(panel->inetState(), 3);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(panel->inetState(), 2);
    EXPECT_EQ(pop3.commands, (QStringList{QStringLiteral("STLS"), QStringLiteral("USER taro"),
                                          QStringLiteral("PASS secret"), QStringLiteral("STAT"),
                                          QStringLiteral("QUIT")}));
    // The first entry is STLS itself, which cannot be encrypted yet; the four after it follow the
    // handshake.
    EXPECT_EQ(pop3.encrypted, (QList<bool>{false, true, true, true, true}))
        << "the name and password travel only under TLS";
    EXPECT_EQ(modInet::g_lngMail_count(), 3);
    EXPECT_EQ(panel->mailCount(), 3);
    EXPECT_TRUE(http.paths.contains(QStringLiteral("/tenki/12010.xml")));
    EXPECT_TRUE(http.paths.contains(QStringLiteral("/tenki/27010.xml")));
    ASSERT_TRUE(panel->weather(0).valid);
    EXPECT_EQ(panel->weather(0).areaname, QString::fromUtf8("東京都東京地方"));
    EXPECT_EQ(panel->weather(1).rain12, 20);
    EXPECT_TRUE(QFile::exists(panel->weatherFetcher().savedFile(0)));
    // The limit for the whole check must stop with it, or it would run on into a time when nothing
    // is being checked.
    EXPECT_FALSE(panel->syncTimeoutTimer().isActive());
    EXPECT_EQ(endLines(), 1);

    // A second check keeps the records that are still valid: no new download.
    http.paths.clear();
    // With mail off, the second check has just the forecasts to decide about. It still writes its
    // end line although it downloads nothing, hence two lines below.
    panel->config().mail_bEnabled = false;
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(http.paths.isEmpty());
    EXPECT_EQ(endLines(), 2);
}

// Another member may have put a link where the forecast is saved: the link is kept as it is and
// the family told, the file it pointed at keeps its bytes, and the forecast is still shown.
TEST_F(InetSync, AForecastIsNotSavedWhereALinkStandsAndTheFamilyIsTold)
{
    platform::dataroot::takeNotice();
    QStringList boxes;
    // Answers in place of a real message box, which would wait for a click and hold up the run,
    // and keeps the prompts for the check at the end.
    common::basModalShow::SetMsgBoxAnswerer(
        [&boxes](const common::basModalShow::MsgBoxRequest& r) -> int16_t {
            boxes << r.prompt;
            return common::basModalShow::vbOK;
        });
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    const QString saved = modConfig::paths().panelFolder + QStringLiteral("weather0.xml");
    // The folder has to exist before a link can be planted in it.
    ASSERT_TRUE(QDir().mkpath(modConfig::paths().panelFolder));
    const QString outside = platform::testing::plantLinkElsewhere(saved);
    ASSERT_FALSE(outside.isEmpty());
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(panel->weather(0).valid);
    EXPECT_EQ(panel->weatherFetcher().savedFile(0), saved);
    EXPECT_TRUE(platform::testing::linkedFileIntact(outside));
    EXPECT_TRUE(QFileInfo(saved).isSymLink());
    // Told in a box once the reply's event is done.
    for (int i = 0; i < 3 && boxes.isEmpty(); ++i) QCoreApplication::processEvents();
    // The answerer holds a reference to a local list, so it must not outlive this function.
    common::basModalShow::SetMsgBoxAnswerer({});
    // Joined because the test does not depend on how many boxes appear; one text has to name the
    // path and contain the word for a link.
    const QString notice = boxes.join(u'\n');
    EXPECT_TRUE(notice.contains(saved) && notice.contains(QStringLiteral("リンク")))
        << notice.toStdString();
}

TEST_F(InetSync, TheMailboxIsReadOnlyUnderTlsWithATrustedCertificate)
{
    panel->config().mail_bEnabled = true;
    struct Case
    {
        const char* what;
        bool offersTls;
        bool trusted;
        bool allowPlain;
        QByteArray stat;
        bool split;
        int count;
        // Whether the password reached the server at all. It must not when TLS is missing and
        // plain text is not allowed, nor when the certificate is not trusted.
        bool passSent;
        modInet::Pop3Session::Failure failure;
    };
    using F = modInet::Pop3Session::Failure;
    // STAT answers with the number of mails and their total size, so "+OK 12 34567" counts as 12.
    // The order of the rows matters a little: "no STLS" expects 0 right after a row that counted
    // 7, which shows that an old count does not linger.
    const Case cases[] = {
        {"twelve mails", true, true, false, "+OK 12 34567\r\n", false, 12, true, F::None},
        {"a reply in two segments", true, true, false, "+OK 7 100\r\n", true, 7, true, F::None},
        {"no STLS", false, true, false, "+OK 3 1\r\n", false, 0, false, F::PlainTextRefused},
        {"no STLS, plain text allowed", false, true, true, "+OK 3 1\r\n", false, 3, true, F::None},
        {"a certificate nobody vouches for", true, false, false, "+OK 3 1\r\n", false, 0, false,
         F::Certificate},
        {"a count below zero", true, true, false, "+OK -5 0\r\n", false, 0, true, F::BadAnswer},
    };
    for (const Case& c : cases) {
        // One panel and one mailbox serve all the rows, so what the last row recorded must go, or
        // its PASS would be taken for this row's.
        pop3.commands.clear();
        pop3.encrypted.clear();
        pop3.offersTls = c.offersTls;
        pop3.statReply = c.stat;
        pop3.split = c.split;
        panel->config().mail_bAllowPlainText = c.allowPlain;
        // The default configuration does not know the mailbox's certificate, so the handshake
        // fails and the dialogue stops before the name is sent.
        panel->pop3().setSslConfiguration(c.trusted ? pop3.clientTls()
                                                    : QSslConfiguration::defaultConfiguration());
        panel->PANEL_inet_synchronize();
        ASSERT_TRUE(waitForEnd()) << c.what;
        EXPECT_EQ(panel->mailCount(), c.count) << c.what;
        EXPECT_EQ(pop3.commands.contains(QStringLiteral("PASS secret")), c.passSent) << c.what;
        EXPECT_EQ(panel->pop3().failure(), c.failure) << c.what;
        // True for the "no STLS" row alone. There the connection is still usable, so the session
        // is expected to take its leave with QUIT and to log the reason.
        if (!c.offersTls && !c.allowPlain) {
            EXPECT_EQ(pop3.commands.last(), QStringLiteral("QUIT")) << c.what;
            QFile log(modCommon::logFile());
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(log.readAll())
                            .contains(QString::fromUtf8("暗号化に対応していない")))
                << c.what;
        }
    }
}

TEST_F(InetSync, RefusedLoginQuitsAndCountsNothing)
{
    panel->config().mail_bEnabled = true;
    // The name is still right, so the mailbox refuses at PASS and not at USER; the session must
    // then leave without asking for STAT.
    panel->config().mail_strPass = QStringLiteral("wrong");
    panel->PANEL_inet_synchronize();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(pop3.commands.last(), QStringLiteral("QUIT"));
    EXPECT_FALSE(pop3.commands.contains(QStringLiteral("STAT")));
    EXPECT_EQ(panel->mailCount(), 0);
    EXPECT_EQ(panel->pop3().failure(), modInet::Pop3Session::Failure::Login);
    // The check's end is logged as failed, with the reason the panel tells.
    const QByteArray log = logText();
    // The end line begins alike for both outcomes, so the word after the comma is what tells them
    // apart.
    EXPECT_FALSE(log.contains(QString::fromUtf8("同期処理終了,OK").toUtf8())) << log.constData();
    EXPECT_TRUE(log.contains(QString::fromUtf8("同期処理終了,ERROR").toUtf8())) << log.constData();
    EXPECT_TRUE(log.contains(
        modInet::Pop3Session::failureText(modInet::Pop3Session::Failure::Login).toUtf8()));
}

TEST_F(InetSync, SilentMailServerEndsTheCountByItsTimeOut)
{
    pop3.silent = true;
    panel->config().mail_bEnabled = true;
    panel->PANEL_inet_synchronize();
    EXPECT_EQ(panel->inetState(), 3);
    // Shortened after the check has begun, and started afresh, so the silence costs 200 ms instead
    // of the session's usual limit.
    panel->pop3().timeoutTimer().setInterval(200);
    panel->pop3().timeoutTimer().start();
    ASSERT_TRUE(waitForEnd(5000));
    // The dialogue must be back at rest, not merely the panel's state, so that a later check can
    // start it again.
    EXPECT_EQ(panel->pop3().dialogueState(), 0);
    EXPECT_EQ(panel->mailCount(), 0);
    EXPECT_EQ(panel->pop3().failure(), modInet::Pop3Session::Failure::NoAnswer);
}

TEST_F(InetSync, WeatherDocumentsThatAreTooBigLateOrMalformedAreRefused)
{
    // Area 1 gets a body ten bytes over the fetcher's limit and area 2 no answer at all; the check
    // has to end although neither brings a record.
    http.documents[QStringLiteral("/tenki/12010.xml")] =
        QByteArray(modInet::WeatherFetcher::kMaxBytes + 10, 'x');
    http.silentPaths << QStringLiteral("/tenki/27010.xml");
    // The silent path costs this whole limit, so it is cut from the fixture's 2000 ms.
    panel->weatherFetcher().setTimeoutMs(300);
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    panel->config().weather_strArea_code2 = QStringLiteral("27010");
    panel->PANEL_inet_synchronize();
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(panel->weather(0).valid);
    EXPECT_FALSE(panel->weather(1).valid);
    EXPECT_FALSE(QFile::exists(panel->weatherFetcher().savedFile(0)));

    // A code that is not five digits never reaches the address.
    http.paths.clear();
    // Four digits; five characters that are not all digits; a good code with a path behind it; and
    // five full-width digits. The last are digits to Unicode, so a test by QChar::isDigit would
    // let them through.
    for (const char* bad : {"1201", "../x1", "12010/../../a", "１２０１０"}) {
        panel->config().weather_strArea_code1 = QString::fromUtf8(bad);
        panel->config().weather_strArea_code2.clear();
        panel->PANEL_inet_synchronize();
        ASSERT_TRUE(waitForEnd()) << bad;
    }
    EXPECT_TRUE(http.paths.isEmpty()) << http.paths.join(u' ').toStdString();

    modInet::WeatherType w;
    QByteArray partial =
        weatherDocument(QStringLiteral("12010"), QStringLiteral("x"), QDateTime::currentDateTime());
    // One missing field makes the whole record unusable. The text replaced must match
    // weatherDocument's output to the letter: if it did not, the document would stay complete and
    // be accepted.
    partial.replace("<rain23>60</rain23>", "");
    EXPECT_FALSE(modWeather::weather_parse_data(w, partial));
    EXPECT_FALSE(modWeather::weather_parse_data(w, "<weather"));
}

TEST_F(InetSync, NothingSetUpEndsAtOnceWithOneLogLine)
{
    panel->PANEL_inet_synchronize();
    // No waiting here: with no mail and no area there is nothing to answer, so the check ends
    // inside the call and still logs its end.
    EXPECT_EQ(panel->inetState(), 2);
    EXPECT_EQ(endLines(), 1);
}

TEST_F(InetSync, ClockAdjustmentEndsTheCheckWhenItAnswersLast)
{
    // Registered before the check starts. The check has no work of its own here, so this open task
    // alone keeps it in state 3 until it is reported finished.
    panel->sync_task_started(3);
    panel->PANEL_inet_synchronize();
    EXPECT_EQ(panel->inetState(), 3);
    EXPECT_EQ(endLines(), 0);
    panel->sync_task_finished(3);
    EXPECT_EQ(panel->inetState(), 2);
    EXPECT_EQ(endLines(), 1);
    panel->sync_task_finished(42);  // outside 0-7: ignored
    EXPECT_EQ(endLines(), 1);
}

TEST_F(InetSync, NestedSynchroniseIsRefusedAndALaterOneWorks)
{
    bool nested = true;
    // The query runs inside PANEL_inet_synchronize, which gives the test a place to call it again
    // while the first call is still busy.
    panel->connectionQuery = [&] {
        if (nested) {
            // Cleared before the inner call, so the query cannot nest a second time; it also shows
            // afterwards that the query ran at all.
            nested = false;
            EXPECT_FALSE(panel->PANEL_inet_synchronize());
        }
        return 2;
    };
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    EXPECT_FALSE(nested);
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    // The refused inner call leaves no end line: two lines for the two outer calls.
    EXPECT_EQ(endLines(), 2);
}

TEST_F(InetSync, OfflineAlwaysOnConnectionStartsNoCheck)
{
    connection = 0;
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    // Being offline is not an error: the call returns true, yet the state goes to 0, no server is
    // asked and no end is logged.
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    EXPECT_EQ(panel->inetState(), 0);
    EXPECT_TRUE(http.paths.isEmpty());
    EXPECT_EQ(endLines(), 0);

    // Connection type 0: the check runs without a connection.
    panel->config().inet_lngConnection_type = 0;
    panel->PANEL_inet_synchronize();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(panel->inetState(), 2);
    // The connection still answers 0 here, so the request shows that this type does not depend on
    // it. One path, as one area is set.
    EXPECT_EQ(http.paths, QStringList{QStringLiteral("/tenki/12010.xml")});
}

TEST_F(InetSync, SavedWeatherIsReadBackForItsOwnAreaOnly)
{
    modConfig::PanelConfigType& c = panel->config();
    c.weather_strArea_code1 = QStringLiteral("12010");
    c.weather_strArea_code2 = QStringLiteral("27010");
    // The fetcher needs its folder before savedFile can name the files written below, since no
    // check has run yet.
    panel->weatherFetcher().weather_set_config(modConfig::paths().panelFolder,
                                               c.weather_strData_url);
    const auto save = [&](int index, const QByteArray& doc) {
        QFile f(panel->weatherFetcher().savedFile(index));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc);
    };
    save(0, weatherDocument(QStringLiteral("12010"), QString::fromUtf8("東京都東京地方"),
                            QDateTime::currentDateTime()));
    // The second file holds another area than the one set up now.
    save(1, weatherDocument(QStringLiteral("01010"), QString::fromUtf8("北海道"),
                            QDateTime::currentDateTime()));
    panel->load_saved_weather();
    EXPECT_TRUE(panel->weather(0).valid);
    EXPECT_EQ(panel->weather(0).areaname, QString::fromUtf8("東京都東京地方"));
    // The document is sound in itself; it is passed over because its area 01010 is not the 27010
    // configured.
    EXPECT_FALSE(panel->weather(1).valid);
    // Without a connection type nothing is kept.
    c.inet_lngConnection_type = 0;
    // The record loaded before was valid and its file is still there, so loading again has to
    // clear it.
    panel->load_saved_weather();
    EXPECT_FALSE(panel->weather(0).valid);
}

TEST(WeatherCurrent, PartOfTheDayChoosesTheRainProbability)
{
    modInet::WeatherType w;
    // A fixed day is enough because the time of asking is passed in; the real clock plays no part.
    const QDate today(2026, 12, 16);
    w.valid = true;
    w.timestamp = QDateTime(today, QTime(5, 0));
    w.weather1 = 100;
    w.rain11 = 10;
    w.rain12 = 20;
    w.rain13 = 30;
    w.weather2 = 200;
    w.rain21 = 40;
    // The day turns at 6:00, 12:00 and 18:00, and a boundary belongs to the part it opens: 11:59
    // gives rain11 (10), 12:00 gives rain12 (20). The hours before 6:00 on the next day use the
    // second day's weather2 and rain21, so 5:59 gives 200 and 40. From 6:00 on that day the
    // forecast is too old.
    const struct
    {
        QDateTime now;
        bool ok;
        int code, rain;
    } cases[] = {
        {QDateTime(today, QTime(6, 0)), true, 100, 10},
        {QDateTime(today, QTime(11, 59)), true, 100, 10},
        {QDateTime(today, QTime(12, 0)), true, 100, 20},
        {QDateTime(today, QTime(17, 59)), true, 100, 20},
        {QDateTime(today, QTime(18, 0)), true, 100, 30},
        {QDateTime(today.addDays(1), QTime(5, 59)), true, 200, 40},
        {QDateTime(today.addDays(1), QTime(6, 0)), false, 0, 0},
        {QDateTime(today.addDays(2), QTime(3, 0)), false, 0, 0},
    };
    for (const auto& c : cases) {
        int32_t code = 0, rain = 0;
        EXPECT_EQ(modWeather::weather_current(w, code, rain, c.now), c.ok)
            << c.now.toString().toStdString();
        // After a refusal the two results are not looked at, so callers should go by the return
        // value.
        if (c.ok) {
            EXPECT_EQ(code, c.code);
            EXPECT_EQ(rain, c.rain);
        }
    }
    // At 9:00 the times alone would give an answer, so the refusal comes from the flag.
    w.valid = false;
    int32_t code = 0, rain = 0;
    EXPECT_FALSE(modWeather::weather_current(w, code, rain, QDateTime(today, QTime(9, 0))));
}

TEST_F(InetSync, RedirectFromHttpsDownToHttpIsRefused)
{
    // A certificate of our own for 127.0.0.1, trusted by the panel's downloads in this test only.
    const platform::testing::LoopbackCertificate tls;
    ASSERT_FALSE(tls.certificate.isNull()) << "the test certificate could not be made";
    const QSslCertificate& cert = tls.certificate;
    const QSslKey& key = tls.key;
    QSslConfiguration serverTls = QSslConfiguration::defaultConfiguration();
    serverTls.setLocalCertificate(cert);
    serverTls.setPrivateKey(key);
    TinyHttp https(serverTls);
    QSslConfiguration clientTls = QSslConfiguration::defaultConfiguration();
    clientTls.setCaCertificates({cert});
    // Area 2 must be able to arrive over https; without this trust both downloads would fail and
    // the redirect rule would not be tested.
    panel->weatherFetcher().setSslConfiguration(clientTls);

    const QDateTime now = QDateTime::currentDateTime();
    // Area 1 is sent down to the plain-http server; area 2 moves within https and arrives.
    https.redirects[QStringLiteral("/tenki/12010.xml")] = http.base() + QStringLiteral("12010.xml");
    https.redirects[QStringLiteral("/tenki/27010.xml")] =
        https.base() + QStringLiteral("moved-27010.xml");
    https.documents[QStringLiteral("/tenki/moved-27010.xml")] =
        weatherDocument(QStringLiteral("27010"), QString::fromUtf8("大阪府大阪府"), now);
    modConfig::PanelConfigType& c = panel->config();
    c.weather_strData_url = https.base();
    c.weather_strArea_code1 = QStringLiteral("12010");
    c.weather_strArea_code2 = QStringLiteral("27010");
    c.mail_strPOP3_server.clear();
    c.mail_bEnabled = false;
    panel->PANEL_inet_synchronize();
    ASSERT_TRUE(waitForEnd());
    QStringList asked = https.paths;
    // The order in which the two areas' requests arrive is not fixed.
    asked.sort();
    EXPECT_EQ(asked,
              (QStringList{QStringLiteral("/tenki/12010.xml"), QStringLiteral("/tenki/27010.xml"),
                           QStringLiteral("/tenki/moved-27010.xml")}));
    // The fixture's plain server has a good document for this path, so a redirect followed down to
    // it would show up here and in a valid record below.
    EXPECT_TRUE(http.paths.isEmpty())
        << "the plain-http address was asked: " << http.paths.join(u' ').toStdString();
    EXPECT_FALSE(panel->weather(0).valid);
    EXPECT_FALSE(QFile::exists(panel->weatherFetcher().savedFile(0)));
    EXPECT_TRUE(panel->weather(1).valid);
}

TEST_F(InetSync, AForecastIsFetchedOnlyWhenAReleaseCameSinceAndAFailureKeepsTheSavedOne)
{
    modInet::WeatherFetcher& fetcher = panel->weatherFetcher();
    fetcher.weather_set_config(modConfig::paths().panelFolder, http.base());
    QList<bool> done;
    QObject::connect(&fetcher, &modInet::WeatherFetcher::areaDone, &fetcher,
                     [&](int, bool ok) { done << ok; });
    // Runs one update for index 0 at a given time and returns the outcome reported by areaDone.
    // The lists are cleared before the call because the signal may come during it, when no
    // download is needed. A true return from weather_update means that the request was taken up,
    // not that a forecast arrived.
    const auto update = [&](modInet::WeatherType& w, const QString& code, const QDateTime& now) {
        done.clear();
        http.paths.clear();
        EXPECT_TRUE(fetcher.weather_update(w, code, 0, now));
        return QTest::qWaitFor([&] { return !done.isEmpty(); }, 5000) && done.first();
    };
    // The document's release time. The later steps are times on this same day, so the real hour
    // does not matter.
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(5, 10));
    const QString tokyo = QStringLiteral("12010");
    http.documents[QStringLiteral("/tenki/12010.xml")] = weatherDocument(
        tokyo, QString::fromUtf8("東京都東京地方"), today, 100, 200, QStringLiteral("-"));

    modInet::WeatherType w;
    ASSERT_TRUE(update(w, tokyo, today.addSecs(3600)));
    EXPECT_EQ(http.paths.size(), 1);
    EXPECT_EQ(w.file, fetcher.savedFile(0));
    // 11:30: still the latest release, nothing asked.
    ASSERT_TRUE(update(w, tokyo, QDateTime(today.date(), QTime(11, 30))));
    EXPECT_TRUE(http.paths.isEmpty());
    // 12:00: the 11:00 release is due; the server fails, the saved file stays for the next start.
    http.documents.remove(QStringLiteral("/tenki/12010.xml"));
    EXPECT_FALSE(update(w, tokyo, QDateTime(today.date(), QTime(12, 0))));
    EXPECT_EQ(http.paths.size(), 1);
    // The failed update costs the record in memory but not the file, which the next lines read
    // back.
    EXPECT_FALSE(w.valid);
    EXPECT_TRUE(QFile::exists(fetcher.savedFile(0)));
    modInet::WeatherType reloaded;
    EXPECT_TRUE(fetcher.weather_load_tmp_data(reloaded, tokyo, 0));

    // Another area chosen: the old area's file goes before the download, which fails.
    http.documents.remove(QStringLiteral("/tenki/27010.xml"));
    // The reloaded record still belongs to 12010 and uses the same index 0, so its file must not
    // be left where it could pass for the new area's.
    EXPECT_FALSE(update(reloaded, QStringLiteral("27010"), QDateTime(today.date(), QTime(12, 0))));
    EXPECT_FALSE(QFile::exists(fetcher.savedFile(0)));

    // An empty code changes nothing and asks nothing.
    done.clear();
    EXPECT_FALSE(fetcher.weather_update(w, QString(), 0));
    EXPECT_TRUE(done.isEmpty());

    // Without an address set (the default), nothing is asked of any server.
    fetcher.weather_set_config(modConfig::paths().panelFolder, QString());
    // The helper still expects weather_update to return true here; the missing address shows in
    // the outcome and not in the return value, unlike the empty code above.
    EXPECT_FALSE(update(w, tokyo, QDateTime(today.date(), QTime(12, 0))));
    EXPECT_TRUE(http.paths.isEmpty());
    EXPECT_TRUE(modConfig::defaultWeatherUrl().isEmpty());
}

TEST(DialUp, WithoutADiallingServiceNothingIsConnectedListedOrDialled)
{
    WinInetDUNClass dun;
    EXPECT_FALSE(dun.Connected());
    EXPECT_TRUE(dun.DisconnectOnTerminate());
    dun.setDisconnectOnTerminate(false);
    EXPECT_FALSE(dun.DisconnectOnTerminate());
    // Filled beforehand to show that the list is emptied and not just left alone.
    QStringList entries{QStringLiteral("stale")};
    dun.ListDUNs(entries);
    EXPECT_TRUE(entries.isEmpty());
    // Done twice, so that a failed dial or hang-up is seen to leave nothing behind that changes
    // the next answer.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(dun.StartDUN(QString(), 2), 0) << "a dial never reports a connection";
        EXPECT_EQ(dun.HangUp(), -1) << "nothing dialled, nothing to hang up";
    }
}

TEST_F(InetSync, TheMachinesOwnStateChecksAlsoWithoutNetworkManager)
{
    // Off the network means no check; online, a site, or a state no backend can tell, a check.
    struct Case
    {
        QNetworkInformation::Reachability reachability;
        int connection;
    };
    for (const Case c : {Case{QNetworkInformation::Reachability::Disconnected, 0},
                         Case{QNetworkInformation::Reachability::Local, 0},
                         Case{QNetworkInformation::Reachability::Site, 2},
                         Case{QNetworkInformation::Reachability::Online, 2},
                         Case{QNetworkInformation::Reachability::Unknown, 2}})
        EXPECT_EQ(modConfig::connectionOf(c.reachability), c.connection) << int(c.reachability);

    // The machine as it is (here no NetworkManager runs; Qt's next backend or none answers).
    modConfig::setMachineConnectionDefaultForTests(-1);
    panel->connectionQuery = [] { return modConfig::machineConnectionDefault(); };
    const int state = modConfig::machineConnectionDefault();
    // What follows depends on the machine, so the output records which backend answered;
    // instance() is null when none is loaded.
    std::printf("network information backend: %s, connection %d\n",
                QNetworkInformation::instance()
                    ? qPrintable(QNetworkInformation::instance()->backendName())
                    : "none",
                state);
    // A machine that reports itself off the network checks nothing, rightly.
    if (QNetworkInformation::instance() && QNetworkInformation::instance()->reachability() ==
                                               QNetworkInformation::Reachability::Disconnected) {
        EXPECT_EQ(state, 0);
        // The rest expects a check to run, which a disconnected machine rightly does not start.
        return;
    }
    EXPECT_EQ(state, 2);
    panel->config().weather_strArea_code1 = QStringLiteral("12010");
    EXPECT_TRUE(panel->PANEL_inet_synchronize());
    ASSERT_TRUE(waitForEnd());
    // The server is on the loopback address, so this needs a state that allows a check but no way
    // out to a network.
    EXPECT_TRUE(http.paths.contains(QStringLiteral("/tenki/12010.xml"))) << "no check happened";
}

TEST_F(InetSync, ForecastsFollowRedirectsOnlyWithinTheirHostAndADrippingServerIsCutOff)
{
    // Area 1 is sent to another host (the same machine under another name); area 2 moves
    // within its own host and arrives.
    TinyHttp elsewhere;
    const QString otherHost =
        QStringLiteral("http://localhost:%1/tenki/12010.xml").arg(elsewhere.server->serverPort());
    // The other host has a good document ready, so the invalid record below cannot come from a
    // missing file.
    elsewhere.documents[QStringLiteral("/tenki/12010.xml")] =
        http.documents.value("/tenki/12010.xml");
    http.redirects[QStringLiteral("/tenki/12010.xml")] = otherHost;
    http.documents[QStringLiteral("/tenki/moved-27010.xml")] =
        http.documents.value("/tenki/27010.xml");
    http.redirects[QStringLiteral("/tenki/27010.xml")] =
        http.base() + QStringLiteral("moved-27010.xml");
    modConfig::PanelConfigType& c = panel->config();
    c.weather_strArea_code1 = QStringLiteral("12010");
    c.weather_strArea_code2 = QStringLiteral("27010");
    c.mail_bEnabled = false;
    panel->PANEL_inet_synchronize();
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(elsewhere.paths.isEmpty()) << "another host was asked";
    EXPECT_FALSE(panel->weather(0).valid);
    EXPECT_TRUE(panel->weather(1).valid);
    EXPECT_TRUE(http.paths.contains(QStringLiteral("/tenki/moved-27010.xml")));

    // A server that sends a byte now and then, never idle long enough for the inactivity
    // limit: the whole transfer's limit ends it.
    modInet::WeatherFetcher& fetcher = panel->weatherFetcher();
    // A byte every 300 ms keeps starting the fixture's 2000 ms inactivity limit again, so this
    // limit on the whole transfer is the one that can end it.
    fetcher.setWholeTransferMs(1500);
    http.redirects.clear();
    http.dripPaths << QStringLiteral("/tenki/12010.xml");
    QList<bool> done;
    QObject::connect(&fetcher, &modInet::WeatherFetcher::areaDone,
                     [&](int, bool ok) { done << ok; });
    modInet::WeatherType record;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(
        fetcher.weather_update(record, QStringLiteral("12010"), 0, QDateTime::currentDateTime()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, 8000))
        << "the download never ended";
    EXPECT_LT(clock.elapsed(), 4000);
    // The lower bound shows that the download was not refused early for some other reason; it
    // leaves 100 ms for timer tolerance below the 1500 ms set.
    EXPECT_GE(clock.elapsed(), 1400);
    // Exactly one report, and a failed one: cutting off the transfer must not report the area
    // twice.
    EXPECT_EQ(done, QList<bool>{false});
    EXPECT_FALSE(record.valid);
}
