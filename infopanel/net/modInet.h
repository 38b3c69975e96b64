#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>

#include "infopanel/data/modWeather.h"

class QNetworkAccessManager;
class QNetworkReply;

// What the panel needs of the network: the mail count of a POP3 mailbox and the weather
// documents of the two forecast areas.
namespace infopanel::modInet {

// The number of mails the last STAT reported; 0 from the start of every count.
int32_t& g_lngMail_count();

// One POP3 dialogue: greeting, STLS, USER, PASS, STAT, QUIT. Every reply restarts a 10-second
// timer. The user name and password go only over TLS with a verified certificate: port 995
// speaks TLS at once; on any other port a server that greets in plain text is asked STLS, and
// one that stays silent for its greeting (a POP3S server waits for the client) is asked again
// over TLS. A server without STLS gets QUIT and the count stays 0, unless plain text is allowed
// for it. How a count failed is kept for the panel to show.
class Pop3Session : public QObject
{
    Q_OBJECT
public:
    enum class Failure {
        None,
        Certificate,       // the server's certificate did not check out
        PlainTextRefused,  // no TLS offered, and plain text is not allowed
        Login,             // the account or password was refused
        NoAnswer,          // no connection, or no reply in time
        BadAnswer,         // a reply that is no mail count (a negative number, say)
    };
    // The failure of the last count; None after a count that succeeded.
    Failure failure() const { return m_failure; }
    // The failure as the panel tells it (empty for None).
    static QString failureText(Failure failure);
    // Milliseconds a plain connection waits for the greeting before it tries TLS.
    void setGreetingWaitMs(int ms) { m_greetingWaitMs = ms; }

    explicit Pop3Session(QObject* parent = nullptr);
    // False when the connection could not even be asked for (the time-out then ends the count).
    bool pop3_start(const QString& server, int port, const QString& user, const QString& password);
    void pop3_stop();
    int dialogueState() const { return m_state; }
    QTimer& timeoutTimer() { return m_tmrTimeout; }
    void setAllowPlainText(bool allow) { m_allowPlainText = allow; }
    // The authorities the server's certificate is checked against (the system's by default).
    void setSslConfiguration(const QSslConfiguration& ssl) { m_sock.setSslConfiguration(ssl); }

Q_SIGNALS:
    // The count is over for the caller: the dialogue ended, the socket failed or no reply came.
    void countEnded();
    // The server offers no TLS and plain text is not allowed: nothing was sent.
    void plainTextRefused();

private:
    bool pop3_data_arrival(const QByteArray& reply);
    void send(const QByteArray& line);
    void sendUser();

    void fail(Failure failure);

    QSslSocket m_sock;
    QTimer m_tmrTimeout;
    QTimer m_greeting;
    QByteArray m_buffer;
    Failure m_failure = Failure::None;
    QString m_server;
    quint16 m_port = 0;
    int m_greetingWaitMs = 3000;
    bool m_certificateRefused = false;
    int m_state = 0;  // 0 idle, 1 greeting, 2 USER, 3 PASS, 4 STAT, 5 QUIT, 6 STLS, 7 handshake
    QString m_user, m_pass;
    bool m_allowPlainText = false;
};

// One forecast area as the weather document gives it.
using WeatherType = modWeather::WeatherDataType;

// Fetches the weather documents without stopping the window: every download has a time-out and
// a size limit, and only five-digit area codes are asked for.
class WeatherFetcher : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = modWeather::kMaxDocumentBytes;

    explicit WeatherFetcher(QObject* parent = nullptr);
    void weather_set_config(const QString& folder, const QString& baseUrl);
    // Brings area 0 or 1 up to date: a forecast still current is kept and reported done at
    // once; an older one is fetched again; an expired one or another area's has its saved file
    // deleted first. False (and no signal) when nothing is to be fetched: an empty or malformed
    // code, which leaves the record as it is.
    bool weather_update(WeatherType& record, const QString& code, int index,
                        const QDateTime& now = QDateTime::currentDateTime());
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // The longest a whole download may take, however steadily it trickles in.
    void setWholeTransferMs(int ms) { m_wholeTransferMs = ms; }
    // The TLS settings of every download (tests trust their own loopback server's certificate).
    void setSslConfiguration(const QSslConfiguration& ssl) { m_ssl = ssl; }
    QString savedFile(int index) const;
    // Reads the saved weather file of area 0 or 1 into the record, which takes it only when it
    // holds the given area code and has not expired.
    bool weather_load_tmp_data(WeatherType& record, const QString& code, int index) const;

Q_SIGNALS:
    // ok is false also when the forecast arrived and is shown but could not be saved.
    void areaDone(int index, bool ok);

private:
    void finish(int index, QNetworkReply* reply);

    QNetworkAccessManager* m_net;
    QString m_folder;
    QString m_baseUrl;
    int m_timeoutMs = 15000;
    int m_wholeTransferMs = 60000;
    std::optional<QSslConfiguration> m_ssl;
    std::array<WeatherType*, 2> m_records{};
    std::array<QPointer<QNetworkReply>, 2> m_replies{};
};

}  // namespace infopanel::modInet
