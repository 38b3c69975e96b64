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

class QNetworkAccessManager;
class QNetworkReply;

// What the panel needs of the network: the mail count of a POP3 mailbox and the weather
// documents of the two forecast areas.
namespace infopanel::modInet {

// The number of mails the last STAT reported; 0 from the start of every count.
int32_t& g_lngMail_count();

// One POP3 dialogue: greeting, STLS, USER, PASS, STAT, QUIT. Every reply restarts a 10-second
// timer. The user name and password go only over TLS with a verified certificate: port 995
// speaks TLS at once, any other port asks STLS first. A server without STLS gets QUIT and the
// count stays 0, unless plain text is allowed for it.
class Pop3Session : public QObject
{
    Q_OBJECT
public:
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

    QSslSocket m_sock;
    QTimer m_tmrTimeout;
    QByteArray m_buffer;
    int m_state = 0;  // 0 idle, 1 greeting, 2 USER, 3 PASS, 4 STAT, 5 QUIT, 6 STLS, 7 handshake
    QString m_user, m_pass;
    bool m_allowPlainText = false;
};

// One forecast area as the weather document gives it.
struct WeatherType
{
    bool valid = false;
    QDateTime timestamp;
    QDateTime expire;
    QString code;
    QString areaname;
    int32_t weather1 = 0, rain11 = 0, rain12 = 0, rain13 = 0, high1 = 0, low1 = 0;
    int32_t weather2 = 0, rain21 = 0, rain22 = 0, rain23 = 0, high2 = 0, low2 = 0;
};

// Reads a weather document; the record is valid only when every element was there.
bool parseWeather(const QByteArray& document, WeatherType& record);
// True with the present weather code and rain probability (see the rules in the source).
// The file name of a forecast picture: the code in four digits and "1.gif" for the night
// picture (night allowed, 18:00-05:59, and a code below 2000 or one of the few others that have
// one), else "0.gif". hour -1 takes the present hour.
QString weather_picture_file(int32_t code, bool night, int hour = -1);
bool weather_current(const WeatherType& record, int32_t& code, int32_t& rain,
                     const QDateTime& now = QDateTime::currentDateTime());

// Fetches the weather documents without stopping the window: every download has a time-out and
// a size limit, and only five-digit area codes are asked for.
class WeatherFetcher : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 64 * 1024;

    explicit WeatherFetcher(QObject* parent = nullptr);
    void weather_set_config(const QString& folder, const QString& baseUrl);
    // Starts the refresh of area 0 or 1 into the record; False (and no signal) when nothing is
    // to be fetched: an empty or malformed code. A record still valid for the code is kept and
    // reported at once as done.
    bool weather_refresh_area(WeatherType& record, const QString& code, int index);
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // The TLS settings of every download (tests trust their own loopback server's certificate).
    void setSslConfiguration(const QSslConfiguration& ssl) { m_ssl = ssl; }
    QString savedFile(int index) const;
    // Reads the saved weather file of area 0 or 1 into the record, which takes it only when it
    // holds the given area code (a file of another area leaves the record empty).
    bool weather_load_tmp_data(WeatherType& record, const QString& code, int index) const;

Q_SIGNALS:
    void areaDone(int index, bool ok);

private:
    void finish(int index, QNetworkReply* reply);

    QNetworkAccessManager* m_net;
    QString m_folder;
    QString m_baseUrl;
    int m_timeoutMs = 15000;
    std::optional<QSslConfiguration> m_ssl;
    std::array<WeatherType*, 2> m_records{};
    std::array<QPointer<QNetworkReply>, 2> m_replies{};
};

}  // namespace infopanel::modInet
