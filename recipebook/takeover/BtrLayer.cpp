/*
 * Turns opens, reads and writes of old record files into BTRV calls, and their status into a
 * returned value or a thrown TakeoverStop. Apart from create(), the methods reach BTRV through
 * call(), which leaves the status in the shared block. A caller sets Key, Rec and the shared
 * BtrKeyNo first and finds the results in Key and Rec. The key buffer belongs to all handles, so
 * each get, insert and update loads it again from its own Key. m_dataLength is changed for single
 * calls and then put back to the record length.
 */
#include "recipebook/takeover/BtrLayer.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>

#include "common/db/DataMessage.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/takeover/OldLayouts.h"
#include "recipebook/takeover/TakeoverMessages.h"

namespace recipebook::takeover {

namespace fields = platform::oldrecords::fields;
using platform::oldrecords::BTRV;

// Opens nothing; the record length given here takes effect once open() has succeeded.
OldFileHandle::OldFileHandle(BtrShared& shared, QString fileName, int recordLength, bool variable)
    : m_shared(shared),
      m_fileName(std::move(fileName)),
      m_recordLength(recordLength),
      m_variable(variable)
{
}

// Names the file that was last opened or created, which may differ from the handle's own name, and
// falls back to the latter before any open.
void OldFileHandle::stop(const char* operation, int16_t status) const
{
    throw TakeoverStop(msg::stopDetail(m_openName.isEmpty() ? m_fileName : m_openName,
                                       QString::fromUtf8(operation), status));
}

int16_t OldFileHandle::call(int16_t operation, std::vector<uint8_t>& data, int16_t keyNumber)
{
    // Copied on each call, so a work folder set in the shared block after the handle was made
    // still counts.
    m_position.workFolder = m_shared.workFolder;
    const int16_t status =
        BTRV(operation, m_position, data, m_dataLength, m_shared.BtrKeyBuf, 0, keyNumber);
    m_shared.BtrStat = status;
    return status;
}

int16_t OldFileHandle::open(const QString& folder, const QString& fileName)
{
    m_openName = fileName.isEmpty() ? m_fileName : fileName;
    m_dataLength = 5;
    const QString path = platform::paths::withSlash(folder) + m_openName.trimmed();
    // For an open the key buffer carries the path, so whatever key another handle left there is
    // overwritten.
    m_shared.BtrKeyBuf = fields::keyBuffer(path);
    // A user's file that the page reader refuses may be an unload of the record manager: it
    // is read with the keys the take-over reads that file by.
    m_position.unloadLayout = [](const QString& opened) {
        return layouts::forFileName(QFileInfo(opened).fileName());
    };
    // A copy, because call() takes the data as a changeable buffer and the shared owner field must
    // stay as it is for later opens.
    std::vector<uint8_t> owner = m_shared.BtrOwnerBuf;
    const int16_t status = call(platform::oldrecords::OpOpen, owner, 0);
    if (status == 12) return status;
    if (status != 0) stop("開く", status);
    // The length 5 was for the open alone; from here on the handle works with its record length.
    m_dataLength = m_recordLength;
    return status;
}

// The status is not checked here, so a failed close does not end the run; it can be read in
// BtrStat. The buffer has at least one byte even for a record length of 0.
void OldFileHandle::close()
{
    std::vector<uint8_t> local(size_t(std::max(m_recordLength, 1)), 0);
    call(platform::oldrecords::OpClose, local, 0);
}

QString OldFileHandle::get(int16_t operation, bool keyNotFoundContinues)
{
    m_shared.BtrKeyBuf = fields::keyBuffer(Key);
    if (m_variable) m_dataLength = 1024;
    // The buffer holds at least 1024 bytes for either kind of file, and its whole size is offered
    // as the data length.
    std::vector<uint8_t> buffer(size_t(std::max({m_dataLength, int32_t(m_recordLength), 1024})), 0);
    m_dataLength = int32_t(buffer.size());
    const int16_t status = call(operation, buffer, m_shared.BtrKeyNo);
    if (status == 0) {
        // Cuts a fixed record back to what was read, but never below the declared length: with 64
        // declared and 64 read, the 1024 bytes shrink to 64. A record of varying length keeps the
        // full buffer with its zero tail.
        if (!m_variable) buffer.resize(size_t(std::max(m_recordLength, int(m_dataLength))));
        Rec = std::move(buffer);
    } else if (!(status == 9 || (status == 4 && keyNotFoundContinues))) {
        stop("読み込み", status);
    }
    m_dataLength = m_recordLength;
    // The key is read back after status 9 or 4 too, so the returned text alone does not tell a hit
    // from a miss; BtrStat does.
    Key = fields::keyBufferText(m_shared.BtrKeyBuf);
    return Key;
}

QString OldFileHandle::getFirst() { return get(platform::oldrecords::OpGetFirst, false); }
QString OldFileHandle::getNext() { return get(platform::oldrecords::OpGetNext, false); }
QString OldFileHandle::getEqual() { return get(platform::oldrecords::OpGetEqual, true); }
QString OldFileHandle::getGreaterOrEqual(bool notFoundContinues)
{
    return get(platform::oldrecords::OpGetGreaterOrEqual, notFoundContinues);
}
QString OldFileHandle::getGreater() { return get(platform::oldrecords::OpGetGreater, false); }

// Prefers the record length in the layout of the open file and uses the declared one only when the
// layout has none.
std::vector<uint8_t> OldFileHandle::blankRecord() const
{
    const auto& layout = m_position.file.layout();
    size_t length = layout.recordLength ? layout.recordLength : size_t(m_recordLength);
    return std::vector<uint8_t>(length, 0);
}

int16_t OldFileHandle::insert(bool duplicateContinues)
{
    std::vector<uint8_t> buffer = blankRecord();
    const auto& layout = m_position.file.layout();
    if (layout.variable) {
        // A record of varying length is sent up to its last byte that is not zero.
        size_t end = Rec.size();
        while (end > buffer.size() && Rec[end - 1] == 0) --end;
        // With a fixed part of 64 bytes and the last nonzero byte of Rec at index 99, end is 100
        // and so is the buffer. If everything behind the fixed part is zero, 64 bytes are sent.
        buffer.resize(std::max(buffer.size(), end), 0);
    }
    // Copies no more than both sides hold: a short Rec leaves zeros behind it, a long one is cut.
    std::copy_n(Rec.begin(), std::min(Rec.size(), buffer.size()), buffer.begin());
    m_shared.BtrKeyBuf = fields::keyBuffer(Key);
    m_dataLength = int32_t(buffer.size());
    const int16_t status = call(platform::oldrecords::OpInsert, buffer, m_shared.BtrKeyNo);
    m_dataLength = m_recordLength;
    if (status == 0 || (status == 5 && duplicateContinues)) return status;
    stop("書き込み", status);
}

int16_t OldFileHandle::update(bool duplicateContinues)
{
    std::vector<uint8_t> buffer = blankRecord();
    std::copy_n(Rec.begin(), std::min(Rec.size(), buffer.size()), buffer.begin());
    m_shared.BtrKeyBuf = fields::keyBuffer(Key);
    m_dataLength = int32_t(buffer.size());
    const int16_t status = call(platform::oldrecords::OpUpdate, buffer, m_shared.BtrKeyNo);
    m_dataLength = m_recordLength;
    if (status == 0 || (status == 5 && duplicateContinues)) return status;
    if (status == 10) {
        // The one refused write that does not throw: the user is told and the caller gets the 10
        // back.
        common::FncDataMessage(msg::kSameCode, common::basModalShow::vbOKOnly,
                               ryori().AppTitle.isEmpty() ? msg::kRyoriTitle : ryori().AppTitle);
        return status;
    }
    stop("更新", status);
}

void OldFileHandle::create(const QString& folder, const std::vector<uint8_t>& definition)
{
    m_openName = m_fileName;
    m_shared.BtrCreated = 0;
    m_shared.BtrKeyBuf = fields::keyBuffer(platform::paths::withSlash(folder) + m_fileName);
    std::vector<uint8_t> def = definition;
    m_shared.BtrSpecLen = int32_t(def.size());
    // The shared key number stays at -1 after this, so a caller has to set it again before the
    // next get or write on any handle.
    m_shared.BtrKeyNo = -1;
    int32_t length = m_shared.BtrSpecLen;
    m_position.workFolder = m_shared.workFolder;
    const int16_t status =
        BTRV(platform::oldrecords::OpCreate, m_position, def, length, m_shared.BtrKeyBuf, 0, -1);
    m_shared.BtrStat = status;
    // BtrCreated is still 0 when this throws; it becomes -1 for a new file and for one that was
    // already there.
    if (status != 0 && status != 59) stop("作成", status);
    m_shared.BtrCreated = -1;
}

void OldFileHandle::setOwner()
{
    std::vector<uint8_t> owner = m_shared.BtrOwnerBuf;
    m_shared.BtrKeyBuf.fill(0);
    std::copy_n(owner.begin(), std::min<size_t>(4, owner.size()), m_shared.BtrKeyBuf.begin());
    int32_t length = 5;
    // Lends the call a data length of 5 and keeps the current one aside; the second swap puts it
    // back. The status is left in BtrStat without a check.
    std::swap(length, m_dataLength);
    call(platform::oldrecords::OpSetOwner, owner, 0);
    std::swap(length, m_dataLength);
}

}  // namespace recipebook::takeover
