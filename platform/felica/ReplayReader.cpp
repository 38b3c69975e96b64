/*
 * Stands in for a reader by answering from a text dump. open() loads the file, and parse() turns
 * it into systems, each with an IDm and services that hold lists of 16-byte blocks. The lines
 * build on each other: a service belongs to the system line above it and a block to the service
 * line above it. poll() picks a system by its code, and readBlocks() gives nothing until a poll
 * has succeeded.
 */
#include "platform/felica/ReplayReader.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QThread>

namespace platform::felica {

namespace {

bool hexBytes(const QString& text, int size, QByteArray& out)
{
    // size counts bytes, so an IDm of 8 needs 16 digits. The characters are checked beforehand
    // because fromHex() skips invalid ones instead of failing.
    if (text.size() != size * 2) return false;
    // Only ASCII hex: other scripts' digits pass isDigit() but are no hex digit at all.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!(u >= u'0' && u <= u'9') && !(u >= u'A' && u <= u'F') && !(u >= u'a' && u <= u'f'))
            return false;
    }
    out = QByteArray::fromHex(text.toLatin1());
    return out.size() == size;
}

bool hexWord(const QString& text, uint16_t& value)
{
    QByteArray b;
    if (!hexBytes(text, 2, b)) return false;
    // High byte first: the text 090F gives 0x090F.
    value = uint16_t((uint8_t(b.at(0)) << 8) | uint8_t(b.at(1)));
    return true;
}

}  // namespace

bool ReplayReader::parse(const QString& text, QString* error)
{
    m_systems.clear();
    m_delayMs = 0;
    System* system = nullptr;
    std::vector<Block>* service = nullptr;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        const int hash = line.indexOf(u'#');
        if (hash >= 0) line.truncate(hash);
        const QStringList w = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (w.isEmpty()) continue;
        auto bad = [&] {
            if (error) *error = QStringLiteral("replay: line %1 is not understood").arg(n + 1);
            // Entries from earlier lines go too, so no half-read dump is left behind.
            m_systems.clear();
            return false;
        };
        if (w[0] == u"delay" && w.size() == 2) {
            bool ok = false;
            m_delayMs = w[1].toInt(&ok);
            if (!ok || m_delayMs < 0) return bad();
        } else if (w[0] == u"system" && w.size() == 3) {
            uint16_t code = 0;
            QByteArray idm;
            if (!hexWord(w[1], code) || !hexBytes(w[2], 8, idm)) return bad();
            // A code seen before keeps its services and takes the new IDm.
            system = &m_systems[code];
            for (int i = 0; i < 8; ++i) system->idm[size_t(i)] = uint8_t(idm.at(i));
            // Block lines are refused until a service line follows, so none can land in a service
            // of the previous system.
            service = nullptr;
        } else if (w[0] == u"service" && w.size() == 2) {
            uint16_t code = 0;
            if (!system || !hexWord(w[1], code)) return bad();
            service = &system->services[code];
        } else if (w.size() == 1) {
            QByteArray data;
            if (!service || !hexBytes(w[0], 16, data)) return bad();
            Block block{};
            for (int i = 0; i < 16; ++i) block[size_t(i)] = uint8_t(data.at(i));
            service->push_back(block);
        } else {
            return bad();
        }
    }
    return true;
}

bool ReplayReader::open(QString* error)
{
    m_open = false;
    m_hasPolled = false;
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("replay: no dump at ") + m_path;
        return false;
    }
    if (!parse(QString::fromUtf8(file.readAll()), error)) return false;
    m_open = true;
    return true;
}

bool ReplayReader::poll(uint16_t systemCode, Idm& idm)
{
    if (!m_open) return false;
    // The wait comes before the lookup, so it also delays a poll that finds nothing. A delay of
    // 3000 makes FncReadCardAsync() with a timeoutMs of 1000 end in TimedOut.
    if (m_delayMs > 0) QThread::msleep(ulong(m_delayMs));
    const auto it = m_systems.find(systemCode);
    if (it == m_systems.end()) return false;
    idm = it->second.idm;
    m_polled = systemCode;
    m_hasPolled = true;
    return true;
}

bool ReplayReader::readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                              std::vector<Block>& blocks)
{
    blocks.clear();
    if (!m_open || !m_hasPolled || count <= 0) return false;
    // poll() sets m_polled only to a code it has found, and open() resets m_hasPolled before it
    // loads anew, so the entry exists.
    const System& system = m_systems.at(m_polled);
    if (system.idm != idm) return false;
    const auto it = system.services.find(serviceCode);
    if (it == system.services.end()) return false;  // the card has no such service
    // Blocks the dump does not hold come back as zeros: with 3 stored and 5 asked for, the last
    // two are zero. Stored blocks beyond count are left out.
    blocks.assign(size_t(count), Block{});
    for (int i = 0; i < count && i < int(it->second.size()); ++i)
        blocks[size_t(i)] = it->second[size_t(i)];
    return true;
}

}  // namespace platform::felica
