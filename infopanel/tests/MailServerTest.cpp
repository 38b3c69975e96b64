#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "infopanel/net/modInet.h"
#include "platform/testing/LoopbackCertificate.h"

// The mail count against a real POP3 server on the loopback: dovecot with a certificate the test
// makes, one mailbox of twelve mails, and the password known only to the test.
namespace infopanel {
namespace {

// A loopback port free now that no connection is handed as its own end: below the range the
// system takes those from (a port of that range, free when chosen, may be some connection's
// end by the time the server listens on it).
int freePort()
{
    int handedOut = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> bounds = range.readAll().simplified().split(' ');
        if (!bounds.isEmpty() && bounds.front().toInt() > 12000) handedOut = bounds.front().toInt();
    }
    static std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<int> below(10000, handedOut - 1);
    for (int tries = 0; tries < 100; ++tries) {
        const int port = below(pick);
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, quint16(port))) return port;
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class MailServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dovecot = QStandardPaths::findExecutable(QStringLiteral("dovecot"),
                                                 {QStringLiteral("/usr/sbin")});
        ASSERT_FALSE(dovecot.isEmpty()) << "dovecot is installed by the project's package list";
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(tls.certificate.isNull());
        root = dir.path();
        // dovecot's own users read the password file and the certificate.
        QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ExeOther |
                                        QFileDevice::ReadOther | QFileDevice::ExeGroup |
                                        QFileDevice::ReadGroup);
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(root + u'/' + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup);
        };
        write(QStringLiteral("cert.pem"), tls.certificate.toPem());
        write(QStringLiteral("key.pem"), tls.key.toPem());
        write(QStringLiteral("passwd"), "taro:{PLAIN}secret\n");
        // Twelve mails waiting in the mailbox.
        const QString mail = root + QStringLiteral("/home/taro/Maildir");
        for (const char* sub : {"new", "cur", "tmp"})
            QDir().mkpath(mail + u'/' + QLatin1String(sub));
        for (int i = 0; i < 12; ++i) {
            QFile m(mail + QStringLiteral("/new/%1.test").arg(1000 + i));
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
            m.write("From: a@example.jp\r\nSubject: test\r\n\r\nbody\r\n");
        }
        // dovecot runs as the account running the test, its mailbox that account's own. Only
        // root may not read mail as itself: its dovecot reads the mailbox as nobody, which the
        // test opens to it (the mailbox is the test's own, in its own folder).
        asRoot = ::geteuid() == 0;
        if (asRoot) {
            mailUser = QStringLiteral("nobody");
            mailGroup = QStringLiteral("nogroup");
            QDirIterator it(root + QStringLiteral("/home"), QDir::AllEntries | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            QFile::setPermissions(root + QStringLiteral("/home"), QFileDevice::Permissions(0x7777));
            while (it.hasNext()) QFile::setPermissions(it.next(), QFileDevice::Permissions(0x7777));
        } else {
            const passwd* me = ::getpwuid(::geteuid());
            const group* mine = ::getgrgid(::getegid());
            ASSERT_NE(me, nullptr);
            ASSERT_NE(mine, nullptr);
            mailUser = QString::fromLocal8Bit(me->pw_name);
            mailGroup = QString::fromLocal8Bit(mine->gr_name);
        }
        pickPorts();
    }

    void pickPorts()
    {
        plainPort = freePort();
        tlsPort = freePort();
        while (tlsPort == plainPort || tlsPort == 995) tlsPort = freePort();
    }

    void TearDown() override { stop(); }

    // starttls: the plain port offers STLS (else the server offers no TLS there at all).
    void start(bool starttls, int tries = 3)
    {
        stop();
        const QString conf =
            QStringLiteral(
                "protocols = pop3\n"
                "listen = 127.0.0.1\n"
                "base_dir = %1/run\n"
                "state_dir = %1/state\n"
                "log_path = %1/dovecot.log\n"
                "instance_name = panel-mail-test-%2\n"
                "ssl = %3\n"
                "ssl_cert = <%1/cert.pem\n"
                "ssl_key = <%1/key.pem\n"
                "disable_plaintext_auth = %4\n"
                "auth_mechanisms = plain\n"
                "auth_verbose = yes\n"
                "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN %1/passwd\n}\n"
                "userdb {\n  driver = static\n  args = uid=%7 gid=%8 home=%1/home/%u\n}\n"
                "first_valid_uid = 1\n"
                "mail_location = maildir:~/Maildir\n"
                "service pop3-login {\n"
                "%9"
                "  inet_listener pop3 {\n    port = %5\n  }\n"
                "  inet_listener pop3s {\n    port = %6\n    ssl = yes\n  }\n"
                "}\n"
                "service anvil {\n  chroot =\n}\n")
                .arg(root)
                .arg(::getpid())
                .arg(starttls ? QStringLiteral("required") : QStringLiteral("no"))
                .arg(starttls ? QStringLiteral("yes") : QStringLiteral("no"))
                .arg(plainPort)
                .arg(starttls ? tlsPort : 0)
                .arg(mailUser, mailGroup)
                // Not root: no chroot for the login processes, which run as the account too.
                .arg(asRoot ? QString() : QStringLiteral("  chroot =\n"));
        // Not root: dovecot's own processes run as the account (its default users are other
        // accounts, which only root may become).
        const QString own = asRoot ? QString()
                                   : QStringLiteral(
                                         "default_internal_user = %1\n"
                                         "default_internal_group = %2\n"
                                         "default_login_user = %1\n")
                                         .arg(mailUser, mailGroup);
        QFile f(root + QStringLiteral("/dovecot.conf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((own + conf).toUtf8());
        f.close();
        const qsizetype logged = log().size();
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(dovecot, {QStringLiteral("-F"), QStringLiteral("-c"), f.fileName()});
        ASSERT_TRUE(server.waitForStarted(5000));
        // Ready when the plain port answers and the server still runs a moment later: a server
        // that could not listen gives up at once, and a connection to a port nobody listens on
        // may meet itself (its own end on that port).
        const bool answers = QTest::qWaitFor(
            [&] {
                if (server.state() != QProcess::Running) return true;
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, quint16(plainPort));
                return s.waitForConnected(200) && s.localPort() != s.peerPort();
            },
            10000);
        const bool up = answers && !server.waitForFinished(300);
        // Another program took one of the ports meanwhile: the server is started on two others.
        if (!up && tries > 1 &&
            log().mid(logged).contains(QStringLiteral("Address already in use"))) {
            stop();
            pickPorts();
            start(starttls, tries - 1);
            return;
        }
        ASSERT_TRUE(up) << server.readAll().toStdString() << log().toStdString();
    }

    void stop()
    {
        if (server.state() == QProcess::NotRunning) return;
        server.terminate();
        if (!server.waitForFinished(5000)) server.kill();
        server.waitForFinished(2000);
        // The server's login processes end a moment after it and may still take a connection
        // meanwhile: it is stopped once its ports refuse one.
        for (int port : {plainPort, tlsPort}) {
            QTest::qWaitFor(
                [port] {
                    QTcpSocket probe;
                    probe.connectToHost(QHostAddress::LocalHost, quint16(port));
                    const bool taken = probe.waitForConnected(500);
                    probe.abort();
                    return !taken;
                },
                10000);
        }
    }

    QString log() const
    {
        QFile f(root + QStringLiteral("/dovecot.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // One count as the panel runs it; the count the session left.
    int count(int port, const QString& password, bool trusted = true)
    {
        modInet::Pop3Session pop3;
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        if (trusted) client.setCaCertificates({tls.certificate});
        pop3.setSslConfiguration(client);
        // The plain port greets in plain text; on a loaded machine that greeting may come later
        // than the wait after which a silent server is asked over TLS. The TLS port stays silent
        // and keeps the panel's own wait.
        if (port == plainPort) pop3.setGreetingWaitMs(9000);
        QSignalSpy ended(&pop3, &modInet::Pop3Session::countEnded);
        EXPECT_TRUE(
            pop3.pop3_start(QStringLiteral("127.0.0.1"), port, QStringLiteral("taro"), password));
        EXPECT_TRUE(ended.wait(20000)) << log().toStdString();
        failure = pop3.failure();
        return modInet::g_lngMail_count();
    }

    QString dovecot;
    QTemporaryDir dir;
    QString root;
    platform::testing::LoopbackCertificate tls;
    QProcess server;
    bool asRoot = false;
    QString mailUser, mailGroup;
    int plainPort = 0;
    int tlsPort = 0;
    modInet::Pop3Session::Failure failure = modInet::Pop3Session::Failure::None;
};

TEST_F(MailServer, TheCountComesOnlyOverAVerifiedEncryptedLogin)
{
    start(true);
    EXPECT_EQ(count(plainPort, QStringLiteral("secret")), 12) << "STLS on the plain port";
    EXPECT_EQ(count(plainPort, QStringLiteral("wrong")), 0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log().contains(QStringLiteral("auth failed")); }, 5000))
        << log().toStdString();
    // A certificate nobody vouches for: no login is tried at all.
    const QString before = log();
    EXPECT_EQ(count(plainPort, QStringLiteral("secret"), false), 0);
    EXPECT_FALSE(log().mid(before.size()).contains(QStringLiteral("user=<taro>, method=PLAIN")))
        << log().toStdString();
}

TEST_F(MailServer, PopOverTlsOnAPortOfTheFamilysChoiceAndARefusedCertificateIsNamed)
{
    using F = modInet::Pop3Session::Failure;
    start(true);
    // The POP3S port is neither 995 nor the plain one: the silent server is asked over TLS.
    EXPECT_EQ(count(tlsPort, QStringLiteral("secret")), 12) << log().toStdString();
    EXPECT_EQ(failure, F::None);
    // The server's own certificate, which nobody vouches for: refused, and the panel says so.
    EXPECT_EQ(count(tlsPort, QStringLiteral("secret"), false), 0);
    EXPECT_EQ(failure, F::Certificate);
    EXPECT_EQ(modInet::Pop3Session::failureText(failure),
              QString::fromUtf8(
                  "メールを確認できませんでした（メールサーバーの証明書を確認できません）"));
    EXPECT_EQ(count(plainPort, QStringLiteral("secret"), false), 0);
    EXPECT_EQ(failure, F::Certificate) << "STLS on the plain port";
    EXPECT_EQ(count(plainPort, QStringLiteral("wrong")), 0);
    EXPECT_EQ(failure, F::Login);
    stop();
    EXPECT_EQ(count(plainPort, QStringLiteral("secret")), 0);
    EXPECT_EQ(failure, F::NoAnswer) << "no server listens any more";
}

TEST_F(MailServer, AServerWithoutEncryptionNeverSeesThePassword)
{
    start(false);
    using F = modInet::Pop3Session::Failure;
    int refusals = 0;
    F last = F::None;
    for (int attempt = 0; attempt < 3 && refusals == 0; ++attempt) {
        modInet::Pop3Session pop3;
        // This server greets in plain text; on a loaded machine its greeting may come later
        // than the wait after which a silent server is asked over TLS, which this case is not
        // about.
        pop3.setGreetingWaitMs(9000);
        QSignalSpy refused(&pop3, &modInet::Pop3Session::plainTextRefused);
        QSignalSpy ended(&pop3, &modInet::Pop3Session::countEnded);
        ASSERT_TRUE(pop3.pop3_start(QStringLiteral("127.0.0.1"), plainPort, QStringLiteral("taro"),
                                    QStringLiteral("secret")));
        ASSERT_TRUE(ended.wait(15000));
        refusals = int(refused.count());
        last = pop3.failure();
        // A server whose login processes are still starting may close the first connection
        // without a word: it is asked once more. Any other outcome is the answer.
        if (refusals == 0 && last != F::NoAnswer) break;
        if (refusals == 0) QTest::qWait(500);
    }
    EXPECT_EQ(refusals, 1) << int(last) << log().toStdString();
    EXPECT_EQ(last, F::PlainTextRefused);
    EXPECT_EQ(modInet::g_lngMail_count(), 0);
    EXPECT_FALSE(log().contains(QStringLiteral("user=<taro>"))) << log().toStdString();
}

}  // namespace
}  // namespace infopanel
