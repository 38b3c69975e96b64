#pragma once

#include <QByteArray>
#include <cstdint>

#include "platform/felica/FelicaReader.h"

namespace platform::felica {

// PC/SC readers with FeliCa pass-through, through pcsc-lite: the first reader the daemon lists.
// Frames go to the card through the transparent exchange of the PC/SC contactless commands
// (start session, switch to FeliCa, transceive, end session).
class PcscReader : public FelicaReader
{
public:
    PcscReader() = default;
    ~PcscReader() override;
    QString kind() const override { return QStringLiteral("pcsc"); }
    bool open(QString* error) override;
    bool libraryMissing() const override { return m_libraryMissing; }
    void close() override;
    bool poll(uint16_t systemCode, Idm& idm) override;
    bool readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                    std::vector<Block>& blocks) override;

private:
    bool m_libraryMissing = false;
    bool transmit(const QByteArray& command, QByteArray& response);
    bool exchange(const QByteArray& frame, QByteArray& answer);
    void disconnect();

    intptr_t m_context = 0;
    intptr_t m_card = 0;
    bool m_hasContext = false;
    bool m_connected = false;
    bool m_session = false;
    unsigned long m_protocol = 0;
    QByteArray m_readerName;
};

}  // namespace platform::felica
