#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/felica/FelicaReader.h"

namespace platform::felica {

// A card read from a block dump, for tests and for reading a kept dump again. The dump is
// text, one item a line, "#" starting a comment:
//     delay 200                       each poll waits this many milliseconds first
//     system 0003 0102030405060708    a system of the card and the card's IDm
//     service 090F                    a service of that system
//     2000000200000000000001F400002710   one block of 16 bytes, block 0 first
// A missing file is no reader; a dump without a system is a reader with no card on it. Blocks
// the dump does not list read as zeros, as blocks the card never filled.
class ReplayReader : public FelicaReader
{
public:
    explicit ReplayReader(QString path) : m_path(std::move(path)) {}
    QString kind() const override { return QStringLiteral("replay"); }
    bool open(QString* error) override;
    void close() override { m_open = false; }
    bool poll(uint16_t systemCode, Idm& idm) override;
    bool readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                    std::vector<Block>& blocks) override;

    // Reads a dump text; false with the line in error when a line is not understood.
    bool parse(const QString& text, QString* error);

private:
    struct System
    {
        Idm idm{};
        std::map<uint16_t, std::vector<Block>> services;
    };
    QString m_path;
    bool m_open = false;
    int m_delayMs = 0;
    std::map<uint16_t, System> m_systems;
    uint16_t m_polled = 0;
    bool m_hasPolled = false;
};

}  // namespace platform::felica
