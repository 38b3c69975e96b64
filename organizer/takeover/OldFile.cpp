#include "organizer/takeover/OldFile.h"

#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace organizer::takeover {

using namespace platform::oldrecords;

int16_t OldFile::open(const QString& folder, const QString& name, const QByteArray& owner)
{
    close();
    const QString path =
        platform::paths::withSlash(platform::paths::fromWindows(folder)) + name + ".dat";
    return int16_t(m_file.open(path, owner, OldRecordFile::Access::ReadOnly));
}

void OldFile::close()
{
    if (m_file.isOpen()) m_file.close();
}

int16_t OldFile::getFirst(int key)
{
    if (!m_file.isOpen()) return FileNotOpen;
    m_key = key;
    return int16_t(m_file.getFirst(key));
}

int16_t OldFile::getNext()
{
    if (!m_file.isOpen()) return FileNotOpen;
    return int16_t(m_file.getNext(m_key));
}

int16_t OldFile::getEqual(int key, const QString& keyText)
{
    if (!m_file.isOpen()) return FileNotOpen;
    if (key < 0 || key >= int(m_file.layout().keys.size())) return InvalidKeyNumber;
    m_key = key;
    QByteArray value = platform::text::toCp932(keyText);
    const int length = m_file.layout().keys[size_t(key)].length();
    if (value.size() < length) value.append(QByteArray(length - value.size(), ' '));
    value.truncate(length);
    return int16_t(m_file.getEqual(
        key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(value.constData()),
                                      size_t(value.size()))));
}

const std::vector<uint8_t>& OldFile::record() const
{
    return m_file.isOpen() ? m_file.record() : m_empty;
}

QString OldFile::keyText() const { return m_file.isOpen() ? m_file.keyText() : QString(); }

}  // namespace organizer::takeover
