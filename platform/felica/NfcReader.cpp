/*
 * Talks to FeliCa cards through libnfc, whose functions are looked up at run time so that a
 * missing library becomes a failed open(). open() takes a context and then a device, poll()
 * selects a card on that device, and readBlocks() exchanges frames with it; the last two return
 * false without a device. m_context and m_device carry the state between calls, null meaning not
 * held.
 */
#include "platform/felica/NfcReader.h"

#include <nfc/nfc.h>

#include <QByteArray>

#include "platform/felica/FelicaFrames.h"
#include "platform/lazylib/LazyLibrary.h"

namespace platform::felica {

namespace {
// How long the card may take to answer one command, in milliseconds.
constexpr int kCommandTimeoutMs = 500;

// libnfc is opened when a reader is first opened, not at every start of the ledger.
struct NfcApi
{
    decltype(&::nfc_init) init = nullptr;
    decltype(&::nfc_exit) exit = nullptr;
    decltype(&::nfc_open) open = nullptr;
    decltype(&::nfc_close) close = nullptr;
    decltype(&::nfc_idle) idle = nullptr;
    decltype(&::nfc_initiator_init) initiatorInit = nullptr;
    decltype(&::nfc_initiator_select_passive_target) selectPassiveTarget = nullptr;
    decltype(&::nfc_initiator_transceive_bytes) transceiveBytes = nullptr;
    decltype(&::nfc_strerror) strerror = nullptr;
    bool ok = false;
    QString error;
};

const NfcApi& nfc()
{
    // Runs once per process, on the first call, and other threads that arrive meanwhile wait for
    // it. A failed load is kept too, so a library installed later is noticed only after a restart.
    static const NfcApi api = [] {
        static platform::lazylib::LazyLibrary library("libnfc.so.6");
        NfcApi a;
        // The chain stops at the first name that is not found, so with ok false the later pointers
        // are still null and must not be called.
        a.ok = library.resolve("nfc_init", a.init) && library.resolve("nfc_exit", a.exit) &&
               library.resolve("nfc_open", a.open) && library.resolve("nfc_close", a.close) &&
               library.resolve("nfc_idle", a.idle) &&
               library.resolve("nfc_initiator_init", a.initiatorInit) &&
               library.resolve("nfc_initiator_select_passive_target", a.selectPassiveTarget) &&
               library.resolve("nfc_initiator_transceive_bytes", a.transceiveBytes) &&
               library.resolve("nfc_strerror", a.strerror);
        if (!a.ok) a.error = library.error();
        return a;
    }();
    return api;
}
}  // namespace

NfcReader::~NfcReader() { close(); }

bool NfcReader::open(QString* error)
{
    close();
    m_libraryMissing = !nfc().ok;
    if (m_libraryMissing) {
        if (error) *error = QStringLiteral("libnfc: ") + nfc().error;
        return false;
    }
    nfc().init(&m_context);
    if (!m_context) {
        if (error) *error = QStringLiteral("libnfc: the library cannot start");
        return false;
    }
    m_device = nfc().open(m_context, nullptr);
    if (!m_device) {
        if (error) *error = QStringLiteral("libnfc: no reader found");
        close();
        return false;
    }
    if (nfc().initiatorInit(m_device) < 0) {
        // The text is fetched before close(), which gives up the device it is asked from.
        if (error)
            *error = QStringLiteral("libnfc: ") + QString::fromLocal8Bit(nfc().strerror(m_device));
        close();
        return false;
    }
    return true;
}

void NfcReader::close()
{
    // The device goes before the context it was opened from. Nulling both makes a second call do
    // nothing, and an object that was never opened does not load the library just to be destroyed.
    if (m_device) {
        nfc().idle(m_device);
        nfc().close(m_device);
        m_device = nullptr;
    }
    if (m_context) {
        nfc().exit(m_context);
        m_context = nullptr;
    }
}

bool NfcReader::poll(uint16_t systemCode, Idm& idm)
{
    if (!m_device) return false;
    // libnfc sends the Polling payload itself (without the length byte) and hands back the
    // card's IDm.
    const QByteArray frame = frames::polling(systemCode);
    const QByteArray payload = frame.mid(1);
    nfc_modulation modulation{};
    modulation.nmt = NMT_FELICA;
    modulation.nbr = NBR_212;
    nfc_target target{};
    const int found = nfc().selectPassiveTarget(
        m_device, modulation, reinterpret_cast<const uint8_t*>(payload.constData()),
        size_t(payload.size()), &target);
    // Zero means no card answered and a negative value is an error; idm stays as it was in both
    // cases.
    if (found <= 0) return false;
    for (int i = 0; i < 8; ++i) idm[size_t(i)] = target.nti.nfi.abtId[i];
    return true;
}

bool NfcReader::readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                           std::vector<Block>& blocks)
{
    blocks.clear();
    if (!m_device || count <= 0) return false;
    // Parts gather here and reach blocks only after the last command, so a failure halfway leaves
    // blocks empty.
    std::vector<Block> all;
    for (int first = 0; first < count; first += frames::kBlocksPerRead) {
        // A count of 10 gives commands of 4, 4 and 2 blocks, starting at 0, 4 and 8.
        const int n = std::min(frames::kBlocksPerRead, count - first);
        const QByteArray command = frames::readWithoutEncryption(idm, serviceCode, first, n);
        uint8_t answer[264] = {};
        // Here the length byte stays in the frame, unlike in poll(). An answer with 4 blocks is 77
        // bytes, well within the buffer.
        const int got = nfc().transceiveBytes(
            m_device, reinterpret_cast<const uint8_t*>(command.constData()), size_t(command.size()),
            answer, sizeof(answer), kCommandTimeoutMs);
        if (got <= 0) return false;
        std::vector<Block> part;
        if (!frames::readAnswer(QByteArray(reinterpret_cast<const char*>(answer), got), idm, n,
                                part))
            return false;
        all.insert(all.end(), part.begin(), part.end());
    }
    blocks = std::move(all);
    return true;
}

}  // namespace platform::felica
