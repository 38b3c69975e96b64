/*
 * Reaches FeliCa cards through pcsc-lite by wrapping card frames in commands to the reader. open()
 * only takes a context and picks a reader name; the connection is made in poll(), which starts a
 * session, switches it to FeliCa and sends Polling. readBlocks() relies on that connection, so it
 * has to follow poll(). exchange() wraps and unwraps frames on top of transmit(), and close()
 * gives up session, connection and context in that order.
 */
#include "platform/felica/PcscReader.h"

#include <winscard.h>
#include <wintypes.h>

#include <algorithm>

#include "platform/felica/FelicaFrames.h"
#include "platform/lazylib/LazyLibrary.h"

namespace platform::felica {

namespace {
constexpr uint32_t kCardTimeoutUs = 500000;

// pcsc-lite is opened when a reader is first opened, not at every start of the ledger.
struct PcscApi
{
    decltype(&::SCardEstablishContext) establishContext = nullptr;
    decltype(&::SCardReleaseContext) releaseContext = nullptr;
    decltype(&::SCardListReaders) listReaders = nullptr;
    decltype(&::SCardConnect) connect = nullptr;
    decltype(&::SCardDisconnect) disconnect = nullptr;
    decltype(&::SCardTransmit) transmit = nullptr;
    decltype(&::pcsc_stringify_error) stringifyError = nullptr;
    // These are addresses of data in the library, not of functions. The header's SCARD_PCI_T0 and
    // SCARD_PCI_T1 name the same objects directly and would need the library at link time.
    const SCARD_IO_REQUEST* pciT0 = nullptr;
    const SCARD_IO_REQUEST* pciT1 = nullptr;
    bool ok = false;
    QString error;
};

const PcscApi& pcsc()
{
    // Loaded once, on first use, and kept with its outcome, good or bad; threads that arrive
    // meanwhile wait for it.
    static const PcscApi api = [] {
        static platform::lazylib::LazyLibrary library("libpcsclite.so.1");
        PcscApi a;
        a.ok = library.resolve("SCardEstablishContext", a.establishContext) &&
               library.resolve("SCardReleaseContext", a.releaseContext) &&
               library.resolve("SCardListReaders", a.listReaders) &&
               library.resolve("SCardConnect", a.connect) &&
               library.resolve("SCardDisconnect", a.disconnect) &&
               library.resolve("SCardTransmit", a.transmit) &&
               library.resolve("pcsc_stringify_error", a.stringifyError) &&
               library.resolve("g_rgSCardT0Pci", a.pciT0) &&
               library.resolve("g_rgSCardT1Pci", a.pciT1);
        if (!a.ok) a.error = library.error();
        return a;
    }();
    return api;
}
}  // namespace

PcscReader::~PcscReader() { close(); }

bool PcscReader::open(QString* error)
{
    close();
    m_libraryMissing = !pcsc().ok;
    if (m_libraryMissing) {
        if (error) *error = QStringLiteral("pcsc: ") + pcsc().error;
        return false;
    }
    SCARDCONTEXT context = 0;
    LONG rc = pcsc().establishContext(SCARD_SCOPE_USER, nullptr, nullptr, &context);
    if (rc != SCARD_S_SUCCESS) {
        if (error)
            *error = QStringLiteral("pcsc: ") + QString::fromLocal8Bit(pcsc().stringifyError(rc));
        return false;
    }
    m_context = intptr_t(context);
    // Set before the readers are listed, so that close() in the failure branches below releases
    // the context. The flag, not the handle's value, tells that one is held.
    m_hasContext = true;
    DWORD length = 0;
    // Without a buffer the call only reports the size needed; the second call fills the buffer
    // with names, each ended by a zero byte. A zero in first place therefore means an empty list.
    rc = pcsc().listReaders(context, nullptr, nullptr, &length);
    if (rc != SCARD_S_SUCCESS || length == 0) {
        if (error) *error = QStringLiteral("pcsc: no reader found");
        close();
        return false;
    }
    QByteArray names(int(length), '\0');
    rc = pcsc().listReaders(context, nullptr, names.data(), &length);
    if (rc != SCARD_S_SUCCESS || names.isEmpty() || names.at(0) == '\0') {
        if (error) *error = QStringLiteral("pcsc: no reader found");
        close();
        return false;
    }
    m_readerName = QByteArray(names.constData());  // the first name of the list
    return true;
}

void PcscReader::disconnect()
{
    if (m_connected) {
        // The end command has to go out while m_connected is still set, because transmit() refuses
        // without it. Its outcome is ignored, as the connection is dropped next anyway.
        if (m_session) {
            QByteArray ignored;
            transmit(frames::pcscEndSession(), ignored);
            m_session = false;
        }
        pcsc().disconnect(SCARDHANDLE(m_card), SCARD_LEAVE_CARD);
        m_connected = false;
    }
}

void PcscReader::close()
{
    disconnect();
    if (m_hasContext) {
        pcsc().releaseContext(SCARDCONTEXT(m_context));
        m_hasContext = false;
    }
}

bool PcscReader::transmit(const QByteArray& command, QByteArray& response)
{
    response.clear();
    if (!m_connected) return false;
    uint8_t buffer[512] = {};
    DWORD length = sizeof(buffer);
    // poll() offers only T0 and T1 when it connects, so a protocol other than T0 is T1.
    const SCARD_IO_REQUEST* pci = m_protocol == SCARD_PROTOCOL_T0 ? pcsc().pciT0 : pcsc().pciT1;
    // length goes in as the buffer size and comes back as the number of bytes received. Success
    // here covers the transport only; the status words are still at the end of response.
    const LONG rc = pcsc().transmit(SCARDHANDLE(m_card), pci,
                                    reinterpret_cast<const BYTE*>(command.constData()),
                                    DWORD(command.size()), nullptr, buffer, &length);
    if (rc != SCARD_S_SUCCESS) return false;
    response = QByteArray(reinterpret_cast<const char*>(buffer), int(length));
    return true;
}

bool PcscReader::exchange(const QByteArray& frame, QByteArray& answer)
{
    QByteArray response;
    if (!transmit(frames::pcscTransceive(frame, kCardTimeoutUs), response)) return false;
    return frames::pcscAnswer(response, answer);
}

bool PcscReader::poll(uint16_t systemCode, Idm& idm)
{
    if (!m_hasContext) return false;
    // A repeated poll starts from a fresh connection and session instead of reusing the old ones.
    disconnect();
    SCARDHANDLE card = 0;
    DWORD protocol = 0;
    const LONG rc =
        pcsc().connect(SCARDCONTEXT(m_context), m_readerName.constData(), SCARD_SHARE_SHARED,
                       SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &card, &protocol);
    if (rc != SCARD_S_SUCCESS) return false;  // no card on the reader
    m_card = intptr_t(card);
    m_protocol = protocol;
    // Set at once, since transmit() needs it. If a later step fails, the connection stays marked
    // and the next poll() or close() ends it.
    m_connected = true;
    QByteArray response;
    if (!transmit(frames::pcscStartSession(), response)) return false;
    m_session = true;
    // Switch the session to FeliCa (protocol 03, layer 00).
    const QByteArray toFelica = QByteArray::fromHex(
        "FFC200020"
        "48F020300"
        "00");
    if (!transmit(toFelica, response)) return false;
    QByteArray answer;
    if (!exchange(frames::polling(systemCode), answer)) return false;
    return frames::pollingAnswer(answer, idm);
}

bool PcscReader::readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                            std::vector<Block>& blocks)
{
    blocks.clear();
    if (!m_connected || count <= 0) return false;
    // Filled command by command and moved to blocks at the end, so false leaves blocks empty; a
    // count of 6 takes commands of 4 and 2 blocks.
    std::vector<Block> all;
    for (int first = 0; first < count; first += frames::kBlocksPerRead) {
        const int n = std::min(frames::kBlocksPerRead, count - first);
        QByteArray answer;
        if (!exchange(frames::readWithoutEncryption(idm, serviceCode, first, n), answer))
            return false;
        std::vector<Block> part;
        if (!frames::readAnswer(answer, idm, n, part)) return false;
        all.insert(all.end(), part.begin(), part.end());
    }
    blocks = std::move(all);
    return true;
}

}  // namespace platform::felica
