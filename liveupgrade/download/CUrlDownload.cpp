/*
 * Downloads over HTTP or HTTPS to a file or to memory, with blocking calls that run a local event
 * loop until the reply has finished. The settings choose between a proxy and direct access, and
 * both downloads call Connect first when the state is not 1. Download follows redirects itself,
 * writes the body as it arrives under a CRequestWatchdog, and can compare the finished file with
 * the digest the server sent. DownloadToMemory is the simpler path: one GET, with redirects left
 * to Qt.
 */
#include "liveupgrade/download/CUrlDownload.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include "liveupgrade/config/CConnectSetting.h"
#include "liveupgrade/config/CFileDigest.h"
#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/config/CUpdaterRegistry.h"
#include "liveupgrade/download/CRequestWatchdog.h"

namespace liveupgrade {

namespace {
void log(CUpdaterLog* l, int level, const QString& text)
{
    if (l) l->Put(level, text);
}
}  // namespace

void CUrlDownload::SetConnectSettings(const CConnectSetting* settings)
{
    // Only the pointer is kept, so the settings must outlive their use here: init, IsConnected and
    // Connect read it later.
    m_Settings = settings;
    if (settings && settings->IsProxy()) {
        QString address;
        int port = 0;
        settings->GetProxy(address, port);
        SetProxy(address, port);
    } else {
        SetDirect();
    }
}

void CUrlDownload::SetProxy(const QString& address, int port)
{
    m_ProxyHost = address;
    m_ProxyPort = port;
    // A port of 0 is left out of this text, which serves the log and the test in init; the
    // downloads then use port 80.
    m_ProxyText = port != 0 ? QStringLiteral("%1:%2").arg(address).arg(port) : address;
    // The access type is 2 for a proxy, 1 for direct access and 0 until one of them is chosen.
    m_AccessType = 2;
}

void CUrlDownload::SetDirect()
{
    m_ProxyText.clear();
    m_ProxyHost.clear();
    m_ProxyPort = 0;
    m_AccessType = 1;
}

int CUrlDownload::init()
{
    if (!m_Settings) return 0;
    // The text is empty only when the proxy has neither address nor port; access then becomes
    // direct.
    if (m_AccessType == 2 && m_ProxyText.isEmpty()) m_AccessType = 1;
    if (m_AccessType == 1) {
        log(m_Log, CLevelLog::TRACE,
            QStringLiteral("CUrlDownload::init(INTERNET_OPEN_TYPE_DIRECT)"));
    } else if (m_AccessType == 2) {
        log(m_Log, CLevelLog::TRACE,
            QStringLiteral("CUrlDownload::init(INTERNET_OPEN_TYPE_PROXY):Server=%1")
                .arg(m_ProxyText));
    } else {
        return 0;
    }
    m_Open = true;
    return 1;
}

void CUrlDownload::Close() { m_Open = false; }

int CUrlDownload::IsConnected()
{
    // With dial-up settings each call overwrites the state with the dialer's answer, even a 2 left
    // by Connect. Otherwise the state last set by Connect or Disconnect is returned.
    if (m_Settings && m_Settings->IsDialUp())
        m_State = m_Ras.IsConnected(m_Settings->RasEntry()) ? 1 : 0;
    return m_State;
}

int CUrlDownload::Connect()
{
    if (!m_Settings || m_AccessType == 0) return 0;
    // State 1 is a connection found or assumed, 2 one that was dialed here; both count as
    // connected.
    if (m_State == 1 || m_State == 2) return 1;
    log(m_Log, CLevelLog::TRACE, QStringLiteral("Connecting..."));
    if (m_Settings->IsDialUp()) {
        if (m_Ras.IsConnected(m_Settings->RasEntry())) {
            m_State = 1;
        } else {
            log(m_Log, CLevelLog::TRACE,
                QStringLiteral("RAS-DialStart1(%1)...").arg(m_Settings->RasEntry()));
            const int rc = m_Ras.Dial(m_Settings->RasEntry());
            if (rc != 0) {
                log(m_Log, CLevelLog::ERROR, QStringLiteral("RAS connect error!:rc=%1").arg(rc));
                m_State = 0;
                return 0;
            }
            m_State = 2;
        }
    } else {
        // Without dial-up nothing is tried: the network is taken as present, and a missing one
        // shows up when the request fails.
        m_State = 1;
    }
    log(m_Log, CLevelLog::TRACE, QStringLiteral("connected!"));
    return 1;
}

int CUrlDownload::Disconnect()
{
    log(m_Log, CLevelLog::TRACE, QStringLiteral("Disconnecting..."));
    if (m_Settings && m_Settings->IsDialUp()) {
        log(m_Log, CLevelLog::TRACE,
            QStringLiteral("RAS-HangUp(%1)...").arg(m_Settings->RasEntry()));
        m_Ras.HangUp(m_Settings->RasEntry());
    }
    m_State = 0;
    log(m_Log, CLevelLog::TRACE, QStringLiteral("disconnected!"));
    return 1;
}

int CUrlDownload::Download(const QString& url, const QString& file)
{
    // Connect's answer is not used, so the request goes ahead in either case and reports its own
    // failure.
    if (IsConnected() != 1) Connect();
    m_BytesRead = 0;
    int result = -1;

    // What follows the first '?' is sent as the body of a POST instead of in the address, and a
    // second '?' with its rest is dropped: "/a?x=1?y=2" gives the address "/a" and the query
    // "x=1".
    const int q = url.indexOf(QLatin1Char('?'));
    QString address = q < 0 ? url : url.left(q);
    QString query;
    if (q >= 0) {
        query = url.mid(q + 1);
        const int q2 = query.indexOf(QLatin1Char('?'));
        if (q2 >= 0) query = query.left(q2);
    }

    QNetworkAccessManager manager;
    // NoProxy is set explicitly in the other case, because a manager without a proxy of its own
    // would use the application's proxy.
    if (m_AccessType == 2 && !m_ProxyHost.isEmpty())
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, m_ProxyHost,
                                       static_cast<quint16>(m_ProxyPort ? m_ProxyPort : 80)));
    else
        manager.setProxy(QNetworkProxy::NoProxy);

    // Stays true after a request without an answer or with an error status, so that the loop makes
    // its second pass; a 200 or a refused redirect clears it, and the digest check can set it
    // again.
    bool retry = true;
    int redirects = 0;
    for (int attempt = 0; attempt <= 1 && retry; ++attempt) {
        if (attempt > 0)
            log(m_Log, CLevelLog::WARNG, QStringLiteral("UrlDownload Retry #%1").arg(attempt));
        // Parsed and checked in each pass, since a redirect may have put another address here.
        const QUrl target(address, QUrl::StrictMode);
        const QString scheme = target.scheme().toLower();
        if (!target.isValid() || target.host().isEmpty() ||
            (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            log(m_Log, CLevelLog::ERROR, QStringLiteral("Invalid URL='%1'").arg(url));
            return -1;
        }
        log(m_Log, CLevelLog::TRACE, QStringLiteral("Succeed GetHttpConnection."));
        QNetworkRequest request(target);
        // Qt must not follow redirects by itself: the loop does it, so that each new address
        // passes the scheme checks and the count.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        QPointer<QNetworkReply> reply;
        if (!query.isEmpty()) {
            log(m_Log, CLevelLog::TRACE, QStringLiteral("Request Method = 'POST'"));
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QStringLiteral("application/x-www-form-urlencoded"));
        } else {
            log(m_Log, CLevelLog::TRACE, QStringLiteral("Request Method = 'GET'"));
        }
        log(m_Log, CLevelLog::TRACE,
            QStringLiteral("OpenRequest:Server=%1:Port=%2:Object=%3")
                .arg(target.host())
                .arg(target.port(scheme == QLatin1String("https") ? 443 : 80))
                .arg(target.path(QUrl::FullyEncoded)));
        reply = query.isEmpty() ? manager.get(request) : manager.post(request, query.toUtf8());

        CRequestWatchdog watchdog;
        QNetworkReply* raw = reply.data();
        // The target runs on the watch thread, while the reply belongs to this one. The queued
        // call hands the abort over to this thread's event loop, which loop.exec() runs below.
        watchdog.SetTarget(
            [raw] { QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection); });
        watchdog.Start(m_WatchdogMs);

        QFile out(file);
        bool outOpen = false;
        bool writeError = false;
        int status = 0;
        int written = 0;
        QEventLoop loop;
        // Runs on each readyRead and once more after the loop. Each call restarts the watchdog's
        // idle count, so a slow transfer that keeps moving is not closed. The body of an answer
        // other than 200 is not written.
        auto readSome = [&] {
            watchdog.Touch();
            status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status != 200 || writeError) return;
            // Opening truncates the file, so it waits for a 200: a failed request or a redirect
            // leaves an existing file as it was.
            if (!outOpen) {
                outOpen = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                if (!outOpen) {
                    writeError = true;
                    // The abort finishes the reply and so ends the event loop; writeError keeps
                    // later calls from writing.
                    raw->abort();
                    return;
                }
            }
            while (raw->bytesAvailable() > 0) {
                // Takes at most m_ReadBufferSize bytes at a time: 250000 waiting bytes are written
                // as 102400, 102400 and 45200.
                const QByteArray chunk = raw->read(m_ReadBufferSize);
                if (out.write(chunk) != chunk.size()) {
                    writeError = true;
                    raw->abort();
                    return;
                }
                written += static_cast<int>(chunk.size());
                // This member is atomic, so another thread can ask GetReadSize for the progress
                // while the download runs.
                m_BytesRead = written;
                log(m_Log, CLevelLog::TRACE, QStringLiteral("Read data:Size=%1").arg(written));
            }
        };
        QObject::connect(raw, &QNetworkReply::readyRead, &loop, readSome);
        QObject::connect(raw, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished sends no further signal, and the loop would never end.
        if (!raw->isFinished()) loop.exec();
        // Picks up bytes that no readyRead has brought to the file yet. For an answer with an
        // empty body it also creates the empty file, since the opening comes before the read loop.
        readSome();
        // Must come before the reply is given up, because the target uses the raw pointer; Stop
        // joins the watch thread, so no call comes after it.
        watchdog.Stop();
        status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

        // The status is 0 when no HTTP answer arrived at all, for instance when the watchdog
        // closed the request before the headers came.
        if (status == 0) {
            log(m_Log, CLevelLog::ERROR, QStringLiteral("SendRequest failed"));
            log(m_Log, CLevelLog::ERROR,
                QStringLiteral("Download CInternetException:%1").arg(raw->errorString()));
        } else {
            log(m_Log, CLevelLog::TRACE, QStringLiteral("Send Request:Query='%1'").arg(query));
            log(m_Log, CLevelLog::TRACE, QStringLiteral("Received Status-Code=%1").arg(status));
            if (status == 200) {
                QString digest;
                if (m_DigestCheck == 1) {
                    if (raw->hasRawHeader("Digest")) {
                        digest = QString::fromLatin1(raw->rawHeader("Digest").left(4095));
                        log(m_Log, CLevelLog::TRACE, QStringLiteral("Digest='%1'").arg(digest));
                    } else {
                        log(m_Log, CLevelLog::WARNG,
                            QStringLiteral("Not found digest:LastError=%1").arg(0));
                    }
                }
                if (!outOpen && !writeError) {
                    outOpen = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                    writeError = !outOpen;
                }
                // From here the result is the number of bytes written, also for a transfer that
                // broke off; the errors below are logged and do not change it.
                result = written;
                retry = false;
                if (writeError)
                    log(m_Log, CLevelLog::ERROR,
                        QStringLiteral("Download Read&Write CFileException:%1")
                            .arg(out.errorString()));
                else if (raw->error() != QNetworkReply::NoError)
                    log(m_Log, CLevelLog::ERROR,
                        QStringLiteral("Download Read CInternetException:%1")
                            .arg(raw->errorString()));
                // Closed before the digest check, so that buffered bytes have reached the file
                // when Compare reads it.
                if (outOpen) {
                    out.close();
                    outOpen = false;
                }
                if (m_DigestCheck == 1) {
                    // The server vouches for its answer: a file that differs is fetched once
                    // more.
                    QByteArray expected;
                    // The header must be 32 hex digits, which make 16 bytes. A missing header
                    // leaves the text empty and fails the size test as well.
                    if (digest.size() != 32 || CFileDigest::HexToBytes(digest, expected) != 16) {
                        log(m_Log, CLevelLog::ERROR,
                            QStringLiteral("Invalid digest in HTTP-Response-Header."));
                        retry = true;
                    } else if (CFileDigest(m_Log).Compare(file, expected) == 1) {
                        log(m_Log, CLevelLog::TRACE,
                            QStringLiteral("Identical digest='%1'").arg(digest));
                    } else {
                        log(m_Log, CLevelLog::ERROR,
                            QStringLiteral("Differential digest='%1'").arg(digest));
                        // A mismatch replaces the byte count, so 0 is returned unless a later pass
                        // changes it.
                        result = 0;
                        retry = true;
                    }
                }
            } else if ((status >= 300 && status <= 304) || status == 307 || status == 308) {
                // Location may be relative: "b" received for "/x/a" leads to "/x/b" on the same
                // server.
                const QUrl location =
                    target.resolved(QUrl(QString::fromUtf8(raw->rawHeader("Location"))));
                if (scheme == QLatin1String("https") &&
                    location.scheme().toLower() != QLatin1String("https")) {
                    // What began encrypted never goes on in the clear.
                    log(m_Log, CLevelLog::ERROR,
                        QStringLiteral("Redirect refused:From=%1:To=%2")
                            .arg(target.toString(QUrl::RemoveUserInfo),
                                 location.toString(QUrl::RemoveUserInfo)));
                    retry = false;
                } else if (++redirects > kMaxRedirects) {
                    // With kMaxRedirects at 5, the sixth redirect ends here.
                    log(m_Log, CLevelLog::ERROR,
                        QStringLiteral("Too many redirects:From=%1").arg(url));
                    retry = false;
                } else {
                    address = location.toString(QUrl::FullyEncoded);
                    log(m_Log, CLevelLog::TRACE, QStringLiteral("Redirected to=%1").arg(address));
                    // The loop's increment makes this 1, so the new address gets its pass even
                    // when the redirect came in the second one. That pass is the last unless it
                    // redirects again.
                    attempt = 0;
                }
            } else {
                log(m_Log, CLevelLog::ERROR,
                    QStringLiteral("Error response:Status=%1").arg(status));
            }
        }
        if (outOpen) out.close();
        // Deleted later because a queued abort may still be waiting for it; the manager, as its
        // parent, deletes it at the latest on return.
        raw->deleteLater();
    }
    log(m_Log, CLevelLog::TRACE,
        QStringLiteral("URL Downloaded:File=%1:Leng=%2:From=%3").arg(file).arg(result).arg(url));
    return result;
}

// Appends to data instead of replacing it and returns the size of this body alone. Unlike Download
// it keeps the query in the address, and it leaves m_BytesRead as it was.
int CUrlDownload::DownloadToMemory(const QString& url, QByteArray& data)
{
    if (IsConnected() != 1) Connect();
    const QUrl target(url);
    if (!target.isValid() ||
        (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")))
        return -1;
    QNetworkAccessManager manager;
    if (m_AccessType == 2 && !m_ProxyHost.isEmpty())
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, m_ProxyHost,
                                       static_cast<quint16>(m_ProxyPort ? m_ProxyPort : 80)));
    else
        manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(target);
    // This policy lets Qt follow redirects but refuses one from https to http, as Download's own
    // check does.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    log(m_Log, CLevelLog::TRACE, QStringLiteral("URL opened:URL=%1").arg(url));
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    log(m_Log, CLevelLog::TRACE,
        QStringLiteral("Status Code=%1")
            .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
    // Only an error without a body gives -1; an error answer that carries one is appended and
    // counted like any other.
    if (reply->error() != QNetworkReply::NoError && reply->bytesAvailable() == 0) {
        log(m_Log, CLevelLog::ERROR,
            QStringLiteral("Download CInternetException:%1").arg(reply->errorString()));
        delete reply;
        return -1;
    }
    const QByteArray body = reply->readAll();
    data.append(body);
    delete reply;
    return static_cast<int>(body.size());
}

}  // namespace liveupgrade
