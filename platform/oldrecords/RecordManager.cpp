#include "platform/oldrecords/RecordManager.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace platform::oldrecords {

namespace {

QString pathFromKeyBuffer(std::span<const uint8_t> key)
{
    auto end = std::find(key.begin(), key.end(), uint8_t(0));
    size_t n = size_t(end - key.begin());
    while (n > 0 && key[n - 1] == ' ') --n;
    QByteArray bytes(reinterpret_cast<const char*>(key.data()), qsizetype(n));
    return platform::paths::fromWindows(platform::text::fromCp932(bytes).trimmed());
}

bool insideWorkFolder(const PositionBlock& position, const QString& path)
{
    return !position.workFolder.isEmpty() &&
           platform::paths::isInside(path, platform::paths::withSlash(position.workFolder));
}

uint16_t get16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// The create operation's file definition: 16 bytes (record length, page size, number of
// keys, file flags at 10), then 16 bytes per key segment (1-based position, length, flags,
// extended type at 10).
Status layoutFromDefinition(std::span<const uint8_t> definition, FileLayout& layout)
{
    if (definition.size() < 16) return DataBufferTooShort;
    layout = FileLayout();
    layout.format = PageFormat::Pre6;
    layout.recordLength = get16(definition, 0);
    layout.pageSize = get16(definition, 2);
    const uint16_t keys = get16(definition, 4);
    const uint16_t flags = get16(definition, 10);
    if (flags & ~uint16_t(0x1)) return InvalidOperation;
    layout.variable = flags & 0x1;
    size_t at = 16;
    for (uint16_t k = 0; k < keys; ++k) {
        KeyDefinition key;
        for (;;) {
            if (at + 16 > definition.size() || key.segments.size() > 119) return DataBufferTooShort;
            KeySegment seg;
            uint16_t position = get16(definition, at);
            seg.length = get16(definition, at + 2);
            seg.flags = get16(definition, at + 4);
            seg.type = definition[at + 10];
            if (position < 1 || (seg.flags & KeyAlternateCollation)) return InvalidOperation;
            seg.offset = uint16_t(position - 1);
            key.segments.push_back(seg);
            at += 16;
            if (!(seg.flags & KeySegmented)) break;
        }
        layout.keys.push_back(std::move(key));
    }
    return Ok;
}

int16_t read(PositionBlock& position, int16_t operation, std::span<uint8_t> data,
             int32_t& dataLength, std::span<uint8_t> keyBuffer, int16_t keyNumber)
{
    OldRecordFile& f = position.file;
    Status s;
    switch (operation) {
        case OpGetFirst:
            s = f.getFirst(keyNumber);
            break;
        case OpGetNext:
            s = f.getNext(keyNumber);
            break;
        case OpGetEqual:
            s = f.getEqual(keyNumber, keyBuffer);
            break;
        case OpGetGreater:
            s = f.getGreater(keyNumber, keyBuffer);
            break;
        default:
            s = f.getGreaterOrEqual(keyNumber, keyBuffer);
            break;
    }
    if (s != Ok) return s;
    const std::vector<uint8_t>& record = f.record();
    const size_t room = std::min(size_t(std::max(dataLength, 0)), data.size());
    const size_t copied = std::min(room, record.size());
    std::memcpy(data.data(), record.data(), copied);
    dataLength = int32_t(record.size());
    std::vector<uint8_t> key = f.keyBytes();
    std::memcpy(keyBuffer.data(), key.data(), std::min(key.size(), keyBuffer.size()));
    return record.size() > room ? DataBufferTooShort : Ok;
}

}  // namespace

int16_t BTRV(int16_t operation, PositionBlock& position, std::span<uint8_t> data,
             int32_t& dataLength, std::span<uint8_t> keyBuffer, int16_t /*keyLength*/,
             int16_t keyNumber)
{
    OldRecordFile& f = position.file;
    const size_t given = std::min(size_t(std::max(dataLength, 0)), data.size());
    switch (operation) {
        case OpOpen: {
            const QString path = pathFromKeyBuffer(keyBuffer);
            if (path.isEmpty()) return InvalidFileName;
            auto owner = data.first(given);
            auto end = std::find(owner.begin(), owner.end(), uint8_t(0));
            QByteArray ownerName(reinterpret_cast<const char*>(owner.data()),
                                 qsizetype(end - owner.begin()));
            const QString resolved = platform::paths::resolve(path);
            auto access = insideWorkFolder(position, resolved) ? OldRecordFile::Access::WorkCopy
                                                               : OldRecordFile::Access::ReadOnly;
            const Status status = f.open(resolved, ownerName, access);
            if (status == Ok || status == FileNotFound ||
                access != OldRecordFile::Access::ReadOnly || !position.unloadLayout)
                return status;
            const FileLayout layout = position.unloadLayout(resolved);
            if (!layout.keys.empty() && f.openUnload(resolved, layout) == Ok) return Ok;
            return status;
        }
        case OpClose:
            return f.close();
        case OpGetFirst:
        case OpGetNext:
        case OpGetEqual:
        case OpGetGreater:
        case OpGetGreaterOrEqual:
            return read(position, operation, data, dataLength, keyBuffer, keyNumber);
        case OpInsert:
        case OpUpdate: {
            Status s = operation == OpInsert ? f.insert(data.first(given), keyNumber)
                                             : f.update(data.first(given), keyNumber);
            if (s == Ok) {
                std::vector<uint8_t> key = f.keyBytes();
                std::memcpy(keyBuffer.data(), key.data(), std::min(key.size(), keyBuffer.size()));
            }
            return s;
        }
        case OpCreate: {
            const QString path = platform::paths::resolve(pathFromKeyBuffer(keyBuffer));
            if (path.isEmpty()) return InvalidFileName;
            if (!insideWorkFolder(position, path)) return AccessDenied;
            FileLayout layout;
            if (Status s = layoutFromDefinition(data.first(given), layout); s != Ok) return s;
            OldRecordFile created;
            Status s = created.create(path, layout, keyNumber == -1);
            if (s == Ok) s = created.close();
            return s;
        }
        case OpSetOwner: {
            auto owner = data.first(given);
            auto end = std::find(owner.begin(), owner.end(), uint8_t(0));
            return f.setOwner(QByteArray(reinterpret_cast<const char*>(owner.data()),
                                         qsizetype(end - owner.begin())));
        }
        default:
            return InvalidOperation;
    }
}

void BCOPY(std::span<uint8_t> destination, std::span<const uint8_t> source, int count)
{
    if (count <= 0) return;
    std::memcpy(destination.data(), source.data(),
                std::min({size_t(count), destination.size(), source.size()}));
}

}  // namespace platform::oldrecords
