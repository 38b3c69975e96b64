/*
 * Answers the print program's questions about address records by blocking method calls on the
 * session bus. The questions go through call(), and those answered by a number through intCall(),
 * which turns a missing or non-numeric answer into the caller's fallback. Connect() has to find
 * the bus name first: while m_peer is false, the questions return their empty-book values without
 * touching the bus.
 */
#include "postcardprint/app/AddressBookRecords.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <limits>

#include "common/postcardlink/HandOverRecord.h"
#include "common/postcardlink/PostcardNotifier.h"

namespace postcardprint {

namespace {

// The limit holds for one call, and the caller is blocked meanwhile: FetchRecord() makes two, so
// it can take up to 20 seconds.
constexpr int kQuestionTimeoutMs = 10000;
// Moving the address book's current record may wait for its user (an open card asks whether
// to store its changes), so that call waits as long as it takes.
constexpr int kNoTimeout = std::numeric_limits<int>::max();

}  // namespace

AddressBookRecords::AddressBookRecords(const QDBusConnection& bus)
    : m_bus(bus), m_peerName(QStringLiteral("jp.orvanta.Lumora6.addressbook"))
{
}

AddressBookRecords::~AddressBookRecords() { Disconnect(); }

bool AddressBookRecords::call(const QString& method, const QVariantList& arguments,
                              QVariantList& answer, int timeoutMs) const
{
    const QString cls = common::postcardlink::addressbookClassName();
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_peerName, QLatin1Char('/') + cls, QStringLiteral("jp.orvanta.Lumora6.") + cls, method);
    message.setArguments(arguments);
    // Only a running address book answers; a question never starts one.
    message.setAutoStartService(false);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) return false;
    // Written only on success; after a failure the caller's list is as it was.
    answer = reply.arguments();
    return true;
}

int AddressBookRecords::intCall(const QString& method, const QVariantList& arguments, int fallback,
                                int timeoutMs) const
{
    QVariantList answer;
    if (!call(method, arguments, answer, timeoutMs) || answer.isEmpty()) return fallback;
    bool ok = false;
    const int value = answer.constFirst().toInt(&ok);
    return ok ? value : fallback;
}

int AddressBookRecords::Connect()
{
    m_peer = m_bus.isConnected() && m_bus.interface() &&
             m_bus.interface()->isServiceRegistered(m_peerName).value();
    if (!m_peer) return 0;
    // The answer is dropped: a registered name alone makes the connection count, even if this call
    // fails.
    intCall(QStringLiteral("QLNCMD_CONNECT"), {0}, 0, kQuestionTimeoutMs);
    return 1;
}

void AddressBookRecords::Disconnect()
{
    if (m_peer) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            m_peerName, QLatin1Char('/') + common::postcardlink::addressbookClassName(),
            QStringLiteral("jp.orvanta.Lumora6.") + common::postcardlink::addressbookClassName(),
            QStringLiteral("QLNCMD_DISCONNECT"));
        message << 0;
        message.setAutoStartService(false);
        // Sent without waiting for a reply, so the destructor is not held up. Clearing m_peer next
        // keeps a second Disconnect() from sending again.
        m_bus.send(message);
        m_peer = false;
    }
    m_mapped = false;
}

int AddressBookRecords::GetRecordCount() const
{
    if (!m_peer) return 0;
    // A negative answer counts as an empty book: -1 becomes 0.
    return qMax(0, intCall(QStringLiteral("QLNCMD_GETCOUNT"), {}, 0, kQuestionTimeoutMs));
}

int AddressBookRecords::GetCurrentIndex() const
{
    if (!m_peer) return -1;
    return intCall(QStringLiteral("QLNCMD_GETCURRENT"), {}, -1, kQuestionTimeoutMs);
}

int AddressBookRecords::MoveTo(int index)
{
    if (!m_peer) return -1;
    return intCall(QStringLiteral("QLNCMD_SETCURRENT"), {index}, -1, kNoTimeout);
}

bool AddressBookRecords::FetchRecord(int index, CsvPerson& record)
{
    if (!m_peer) return false;
    QVariantList answer;
    // The result is asked for in a second call that names no index, so no other record request
    // should come between the two.
    if (!call(QStringLiteral("QLNCMD_GETRECORD"), {index}, answer, kQuestionTimeoutMs) ||
        answer.isEmpty())
        return false;
    // The address book answers -1 when it has no record at the position: the record stays
    // cleared.
    if (intCall(QStringLiteral("GetRecordResult"), {}, -1, kQuestionTimeoutMs) != 0) return false;
    const QByteArray bytes = answer.constFirst().toByteArray();
    // The emptiness test must come first, as at(0) needs at least one byte. A leading zero byte
    // also means no record, and nothing is parsed.
    if (bytes.isEmpty() || bytes.at(0) == '\0') return false;
    ParseRecord(bytes, record);
    return true;
}

}  // namespace postcardprint
