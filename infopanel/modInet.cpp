#include "infopanel/modInet.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTime>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>

#include "infopanel/modWeatherArea.h"

namespace infopanel::modInet {

int32_t& g_lngMail_count()
{
    static int32_t count = 0;
    return count;
}

// ---- POP3 -----------------------------------------------------------------------------------

Pop3Session::Pop3Session(QObject* parent) : QObject(parent)
{
    m_tmrTimeout.setSingleShot(false);
    connect(&m_tmrTimeout, &QTimer::timeout, this, [this] {
        pop3_stop();
        Q_EMIT countEnded();
    });
    connect(&m_sock, &QTcpSocket::readyRead, this, [this] {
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
        if (m_state != 0) Q_EMIT countEnded();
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
    m_tmrTimeout.setInterval(10000);
    m_tmrTimeout.start();
    g_lngMail_count() = 0;
    if (server.isEmpty() || port < 1 || port > 65535) return false;
    if (port == 995)
        m_sock.connectToHostEncrypted(server, quint16(port));
    else
        m_sock.connectToHost(server, quint16(port));
    return true;
}

void Pop3Session::pop3_stop()
{
    m_tmrTimeout.stop();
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
            Q_EMIT plainTextRefused();
            m_state = 5;
            send("QUIT");
        }
        return false;
    }
    if (!ok || m_state == 7) {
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
            if (number) g_lngMail_count() = n;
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

bool parseWeather(const QByteArray& document, WeatherType& w)
{
    w = WeatherType{};
    QXmlStreamReader xml(document);
    int seen = 0;
    bool days[2] = {false, false};
    // One root element; what follows it is not read.
    if (xml.readNextStartElement()) {
        if (xml.name() == u"weather") {
            const auto a = xml.attributes();
            w.code = a.value(QLatin1String("code")).toString();
            w.timestamp =
                QDateTime::fromString(a.value(QLatin1String("timestamp")).toString(), Qt::ISODate);
            w.expire =
                QDateTime::fromString(a.value(QLatin1String("expire")).toString(), Qt::ISODate);
            seen +=
                w.timestamp.isValid() && w.expire.isValid() && modWeatherArea::isAreaCode(w.code);
            while (xml.readNextStartElement()) {
                if (xml.name() == u"area") {
                    w.areaname = xml.readElementText();
                    seen += !w.areaname.isEmpty();
                } else if (xml.name() == u"day") {
                    const auto d = xml.attributes();
                    const int n = d.value(QLatin1String("n")).toInt();
                    bool all = true;
                    const auto num = [&](const char* key) {
                        bool ok = false;
                        const int v = d.value(QLatin1String(key)).toInt(&ok);
                        all &= ok;
                        return v;
                    };
                    const auto fill = [&](int32_t& weather, int32_t& r1, int32_t& r2, int32_t& r3,
                                          int32_t& high, int32_t& low) {
                        weather = num("weather");
                        r1 = num("rain1");
                        r2 = num("rain2");
                        r3 = num("rain3");
                        high = num("high");
                        low = num("low");
                        days[n - 1] = all;
                    };
                    if (n == 1)
                        fill(w.weather1, w.rain11, w.rain12, w.rain13, w.high1, w.low1);
                    else if (n == 2)
                        fill(w.weather2, w.rain21, w.rain22, w.rain23, w.high2, w.low2);
                    xml.skipCurrentElement();
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    w.valid = !xml.hasError() && seen == 2 && days[0] && days[1];
    return w.valid;
}

bool weather_current(const WeatherType& w, int32_t& code, int32_t& rain, const QDateTime& now)
{
    if (!w.valid) return false;
    const QDate day = w.timestamp.date();
    const QDate today = now.date();
    const int hour = now.time().hour();
    if (hour >= 6) {
        if (day != today) return false;
        code = w.weather1;
        rain = hour < 12 ? w.rain11 : hour < 18 ? w.rain12 : w.rain13;
        return true;
    }
    if (day == today) {
        code = w.weather1;
        rain = w.rain11;
        return true;
    }
    if (day == today.addDays(-1)) {
        code = w.weather2;
        rain = w.rain21;
        return true;
    }
    return false;
}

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
    record = WeatherType{};
    if (index < 0 || index > 1 || m_folder.isEmpty()) return false;
    QFile file(savedFile(index));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) return false;
    WeatherType w;
    if (!parseWeather(file.readAll(), w) || w.code != code) return false;
    record = w;
    return true;
}

bool WeatherFetcher::weather_refresh_area(WeatherType& record, const QString& code, int index)
{
    if (index < 0 || index > 1 || code.isEmpty()) return false;
    // Only a five-digit code goes into the address: anything else could reach another document.
    if (!modWeatherArea::isAreaCode(code)) return false;
    if (record.valid && record.code == code && QDateTime::currentDateTime() < record.expire) {
        Q_EMIT areaDone(index, true);
        return true;
    }
    QFile::remove(savedFile(index));
    if (m_replies[size_t(index)]) m_replies[size_t(index)]->abort();
    const QUrl url(m_baseUrl + code + QStringLiteral(".xml"));
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        record = WeatherType{};
        Q_EMIT areaDone(index, false);
        return true;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setMaximumRedirectsAllowed(3);
    // A redirect may never take an https address down to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (m_ssl) request.setSslConfiguration(*m_ssl);
    QNetworkReply* reply = m_net->get(request);
    m_records[size_t(index)] = &record;
    m_replies[size_t(index)] = reply;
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
    bool ok = false;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray body = reply->read(kMaxBytes + 1);
        WeatherType w;
        if (body.size() <= kMaxBytes && parseWeather(body, w)) {
            QSaveFile file(savedFile(index));
            if (file.open(QIODevice::WriteOnly) && file.write(body) == body.size() &&
                file.commit()) {
                *record = w;
                ok = true;
            }
        }
    }
    if (!ok) {
        *record = WeatherType{};
    }
    Q_EMIT areaDone(index, ok);
}

QString weather_picture_file(int32_t code, bool night, int hour)
{
    if (hour < 0) hour = QTime::currentTime().hour();
    static const int32_t kNightCodes[] = {2020, 2050, 3020, 3050, 4020, 4050};
    const bool nightCode = code < 2000 || std::find(std::begin(kNightCodes), std::end(kNightCodes),
                                                    code) != std::end(kNightCodes);
    const bool dark = hour >= 18 || hour <= 5;
    return QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0')) +
           (night && dark && nightCode ? QStringLiteral("1.gif") : QStringLiteral("0.gif"));
}

}  // namespace infopanel::modInet
