#include "infopanel/net/modInet.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTime>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>

#include "infopanel/data/PanelRefusals.h"
#include "platform/dataroot/DataRoot.h"

namespace infopanel::modInet {

int32_t& g_lngMail_count()
{
    static int32_t count = 0;
    return count;
}

// ---- POP3 -----------------------------------------------------------------------------------

QString Pop3Session::failureText(Failure failure)
{
    const char* why = nullptr;
    switch (failure) {
        case Failure::None:
            return QString();
        case Failure::Certificate:
            why = "メールサーバーの証明書を確認できません";
            break;
        case Failure::PlainTextRefused:
            why = "メールサーバーが暗号化に対応していません";
            break;
        case Failure::Login:
            why = "アカウント名またはパスワードが違います";
            break;
        case Failure::NoAnswer:
            why = "メールサーバーから応答がありません";
            break;
        case Failure::BadAnswer:
            why = "メールサーバーの応答が正しくありません";
            break;
    }
    return QString::fromUtf8("メールを確認できませんでした（%1）").arg(QString::fromUtf8(why));
}

void Pop3Session::fail(Failure failure)
{
    if (m_failure == Failure::None) m_failure = failure;
}

Pop3Session::Pop3Session(QObject* parent) : QObject(parent)
{
    m_tmrTimeout.setSingleShot(false);
    connect(&m_tmrTimeout, &QTimer::timeout, this, [this] {
        fail(Failure::NoAnswer);
        pop3_stop();
        Q_EMIT countEnded();
    });
    // A server silent after the connection may be one that speaks TLS at once.
    m_greeting.setSingleShot(true);
    connect(&m_greeting, &QTimer::timeout, this, [this] {
        if (m_state != 1 || m_sock.isEncrypted()) return;
        m_sock.abort();
        m_buffer.clear();
        m_tmrTimeout.start();
        m_sock.connectToHostEncrypted(m_server, m_port);
    });
    connect(&m_sock, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError>&) { m_certificateRefused = true; });
    connect(&m_sock, &QTcpSocket::readyRead, this, [this] {
        m_greeting.stop();
        m_buffer += m_sock.readAll();
        // A reply is one line; it may arrive in pieces.
        int end;
        while ((end = m_buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            if (pop3_data_arrival(line)) {
                Q_EMIT countEnded();
                return;
            }
        }
        if (m_buffer.size() > 4096)  // no sane reply is this long
            m_buffer.clear();
    });
    connect(&m_sock, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // The dialogue is over for the panel; the timer closes the socket later.
        if (m_state == 0) return;
        m_greeting.stop();
        if (m_certificateRefused)
            fail(Failure::Certificate);
        else if (m_state != 5)
            fail(Failure::NoAnswer);
        Q_EMIT countEnded();
    });
    // After STLS the dialogue goes on once the server's certificate checked out; a certificate
    // that does not is an error of the socket, which ends the count without a word sent.
    connect(&m_sock, &QSslSocket::encrypted, this, [this] {
        if (m_state == 7) sendUser();
    });
}

void Pop3Session::sendUser()
{
    m_state = 2;
    send("USER " + m_user.toUtf8());
}

bool Pop3Session::pop3_start(const QString& server, int port, const QString& user,
                             const QString& password)
{
    if (m_sock.state() != QAbstractSocket::UnconnectedState) m_sock.abort();
    m_buffer.clear();
    m_state = 1;
    m_user = user;
    m_pass = password;
    m_failure = Failure::None;
    m_certificateRefused = false;
    m_tmrTimeout.setInterval(10000);
    m_tmrTimeout.start();
    g_lngMail_count() = 0;
    if (server.isEmpty() || port < 1 || port > 65535) {
        fail(Failure::NoAnswer);
        return false;
    }
    m_server = server;
    m_port = quint16(port);
    if (port == 995) {
        m_sock.connectToHostEncrypted(server, quint16(port));
    } else {
        m_sock.connectToHost(server, quint16(port));
        m_greeting.start(m_greetingWaitMs);
    }
    return true;
}

void Pop3Session::pop3_stop()
{
    m_tmrTimeout.stop();
    m_greeting.stop();
    m_sock.abort();
    m_state = 0;
}

void Pop3Session::send(const QByteArray& line) { m_sock.write(line + "\r\n"); }

bool Pop3Session::pop3_data_arrival(const QByteArray& reply)
{
    m_tmrTimeout.start();
    // "+OK" alone or followed by a blank is positive; anything else is not.
    const bool ok = reply.startsWith("+OK ") || reply == "+OK";
    if (m_state == 5) {
        pop3_stop();
        return true;
    }
    if (m_state == 6 && !ok) {
        if (m_allowPlainText) {
            sendUser();
        } else {
            fail(Failure::PlainTextRefused);
            Q_EMIT plainTextRefused();
            m_state = 5;
            send("QUIT");
        }
        return false;
    }
    if (!ok || m_state == 7) {
        fail(m_state == 2 || m_state == 3 ? Failure::Login : Failure::BadAnswer);
        m_state = 5;
        send("QUIT");
        return false;
    }
    switch (m_state) {
        case 1:
            if (m_sock.isEncrypted()) {
                sendUser();
            } else {
                m_state = 6;
                send("STLS");
            }
            break;
        case 6:
            m_state = 7;
            m_buffer.clear();
            m_sock.startClientEncryption();
            break;
        case 2:
            m_state = 3;
            send("PASS " + m_pass.toUtf8());
            break;
        case 3:
            m_state = 4;
            send("STAT");
            break;
        case 4: {
            const QList<QByteArray> words = reply.mid(4).trimmed().split(' ');
            bool number = false;
            const int n = words.isEmpty() ? 0 : words.first().toInt(&number);
            // A count below zero is no count: it is refused, not stored.
            if (number && n >= 0)
                g_lngMail_count() = n;
            else
                fail(Failure::BadAnswer);
            m_state = 5;
            send("QUIT");
            break;
        }
        default:
            break;
    }
    return false;
}

// ---- Weather --------------------------------------------------------------------------------

WeatherFetcher::WeatherFetcher(QObject* parent)
    : QObject(parent), m_net(new QNetworkAccessManager(this))
{
}

void WeatherFetcher::weather_set_config(const QString& folder, const QString& baseUrl)
{
    m_folder = folder;
    m_baseUrl = baseUrl;
}

QString WeatherFetcher::savedFile(int index) const
{
    return m_folder + QStringLiteral("weather%1.xml").arg(index);
}

bool WeatherFetcher::weather_load_tmp_data(WeatherType& record, const QString& code,
                                           int index) const
{
    record.valid = false;
    if (index < 0 || index > 1 || m_folder.isEmpty()) return false;
    QFile file;
    if (!platform::dataroot::openFile(file, savedFile(index), QIODevice::ReadOnly) ||
        file.size() > kMaxBytes)
        return false;
    if (!modWeather::weather_parse_data(record, file.readAll()) || record.code != code) {
        record.valid = false;
        return false;
    }
    record.file = savedFile(index);
    return true;
}

bool WeatherFetcher::weather_update(WeatherType& record, const QString& code, int index,
                                    const QDateTime& now)
{
    if (index < 0 || index > 1 || code.isEmpty()) return false;
    // Only a five-digit code goes into the address: anything else could reach another document.
    if (!modWeather::isAreaCode(code)) return false;
    switch (modWeather::weather_check_data(record, code, now)) {
        case 0:
            Q_EMIT areaDone(index, true);
            return true;
        case 1:
            break;
        default:
            // Expired, or another area's: its file must not come back at the next start.
            if (!record.file.isEmpty()) platform::dataroot::removeFile(record.file);
            break;
    }
    record.valid = false;
    if (m_replies[size_t(index)]) m_replies[size_t(index)]->abort();
    const QUrl url(m_baseUrl + code + QStringLiteral(".xml"));
    if (m_baseUrl.isEmpty() || !url.isValid() ||
        (url.scheme() != u"http" && url.scheme() != u"https")) {
        Q_EMIT areaDone(index, false);
        return true;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setMaximumRedirectsAllowed(3);
    // The forecasts come only from the address the household set: a redirect is followed
    // within its host alone, and never from https down to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    if (m_ssl) request.setSslConfiguration(*m_ssl);
    QNetworkReply* reply = m_net->get(request);
    m_records[size_t(index)] = &record;
    m_replies[size_t(index)] = reply;
    connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl& to) {
        const bool sameHost = to.host().compare(url.host(), Qt::CaseInsensitive) == 0;
        const bool noLessSafe = url.scheme() != u"https" || to.scheme() == u"https";
        if (sameHost && noLessSafe && (to.scheme() == u"http" || to.scheme() == u"https"))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    // The inactivity limit above ends a silent server; this one ends a transfer that drips on
    // for longer than a whole forecast may take.
    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    connect(whole, &QTimer::timeout, reply, &QNetworkReply::abort);
    whole->start(m_wholeTransferMs);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxBytes || total > kMaxBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, index, reply] { finish(index, reply); });
    return true;
}

void WeatherFetcher::finish(int index, QNetworkReply* reply)
{
    reply->deleteLater();
    if (m_replies[size_t(index)] != reply) return;
    m_replies[size_t(index)] = nullptr;
    WeatherType* record = m_records[size_t(index)];
    record->valid = false;
    bool ok = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        const QByteArray body = reply->read(kMaxBytes + 1);
        if (modWeather::weather_document_ok(body)) {
            const bool saved = platform::dataroot::replaceFileBelow(savedFile(index), body);
            // A forecast that could not be saved is still shown; the call reports the failure.
            if (modWeather::weather_parse_checked_data(*record, body)) {
                record->file = savedFile(index);
                ok = saved;
            }
        }
    }
    // A link or a FIFO where the forecast is saved is told, once per cause.
    PanelRefusals::tell();
    Q_EMIT areaDone(index, ok);
}

}  // namespace infopanel::modInet
