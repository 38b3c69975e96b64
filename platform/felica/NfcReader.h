#pragma once

#include "platform/felica/FelicaReader.h"

struct nfc_context;
struct nfc_device;

namespace platform::felica {

// PN533 readers (and the other readers libnfc drives) through libnfc: the first device the
// library finds, FeliCa at 212 kbps, raw Polling and Read Without Encryption frames.
class NfcReader : public FelicaReader
{
public:
    NfcReader() = default;
    ~NfcReader() override;
    QString kind() const override { return QStringLiteral("libnfc"); }
    bool open(QString* error) override;
    bool libraryMissing() const override { return m_libraryMissing; }
    void close() override;
    bool poll(uint16_t systemCode, Idm& idm) override;
    bool readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                    std::vector<Block>& blocks) override;

private:
    bool m_libraryMissing = false;
    nfc_context* m_context = nullptr;
    nfc_device* m_device = nullptr;
};

}  // namespace platform::felica
