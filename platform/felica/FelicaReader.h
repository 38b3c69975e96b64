#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// FeliCa cards on a contactless reader. A reader is opened for one read and closed again, so
// no device stays claimed between reads. Every call blocks until the reader answers or its own
// time-out passes; FelicaReadJob runs a whole read off the user-interface thread.
namespace platform::felica {

using Idm = std::array<uint8_t, 8>;
using Block = std::array<uint8_t, 16>;

class FelicaReader
{
public:
    virtual ~FelicaReader() = default;
    // "libnfc", "pcsc" or "replay".
    virtual QString kind() const = 0;
    // Finds and opens the reader; false with the reason in error when there is none.
    virtual bool open(QString* error) = 0;
    // After a failed open: true when the system library the reader works through could not be
    // loaded at all (not installed or unusable), as against a library without a reader.
    virtual bool libraryMissing() const { return false; }
    // Releases the reader; safe to call when it is not open.
    virtual void close() = 0;
    // Polls one system code (time slot 0); true with the IDm of the card that answered.
    virtual bool poll(uint16_t systemCode, Idm& idm) = 0;
    // Reads blocks 0 to count − 1 of one service without encryption, split into as many
    // commands as the reader and card take. All or nothing: false leaves blocks empty.
    virtual bool readBlocks(const Idm& idm, uint16_t serviceCode, int count,
                            std::vector<Block>& blocks) = 0;
};

// The reader a setting names: "libnfc", "pcsc", "replay:" + the path of a block dump. An empty
// or unknown setting gives none; see FncOpenReader for the automatic choice.
std::unique_ptr<FelicaReader> createReader(const QString& setting);

// Opens the reader the setting names, or with an empty setting the first of libnfc and PC/SC
// that finds a reader. nullptr with the reasons in error when none opens; then noLibrary (when
// given) tells whether every reader tried failed because its library could not be loaded.
std::unique_ptr<FelicaReader> FncOpenReader(const QString& setting, QString* error,
                                            bool* noLibrary = nullptr);

}  // namespace platform::felica
