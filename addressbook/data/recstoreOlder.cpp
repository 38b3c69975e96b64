/*
 * Brings older books into the store in two ways. A raw binary file, already held as bytes in
 * m_source, is decoded whole by loadFourth: names first, then extraction conditions, then records
 * found through a table of offsets. Each record passes through the shared m_current, which
 * ReadOlderRecord fills, the chosen home or company side may rearrange, and AddRecord stores. A
 * Jet file is only opened by openJetFile, which settles the book's kind, columns and row count and
 * hands the open source to m_source without reading a row.
 */
#include <QByteArray>
#include <algorithm>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/recstore.h"
#include "addressbook/data/recstoreSource.h"
#include "platform/text/Cp932.h"

// Reading the oldest raw record file: bounded little-endian reads over the file's bytes.

namespace addressbook {

namespace {

// Little-endian reads that never pass the end of the file.
struct RawReader
{
    const QByteArray& data;
    qint64 pos = 0;
    // Once false it stays false: later reads give 0 or empty and leave pos alone, so callers may
    // read several values and test once.
    bool ok = true;
    bool need(qint64 n)
    {
        if (pos < 0 || n < 0 || pos + n > data.size()) ok = false;
        return ok;
    }
    qint32 i32()
    {
        if (!need(4)) return 0;
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + pos);
        pos += 4;
        return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 |
                      quint32(p[3]) << 24);
    }
    qint16 i16()
    {
        if (!need(2)) return 0;
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + pos);
        pos += 2;
        return qint16(quint16(p[0]) | quint16(p[1]) << 8);
    }
    quint8 u8()
    {
        if (!need(1)) return 0;
        return quint8(data.at(pos++));
    }
    QByteArray bytes(qint64 n)
    {
        if (!need(n)) return {};
        QByteArray b = data.mid(pos, n);
        pos += n;
        return b;
    }
    // A 16-bit length L, then L bytes ending with the text's NUL.
    QString counted()
    {
        const qint16 len = i16();
        // A length of zero or less takes only its own two bytes, so the next read starts right
        // behind it.
        if (!ok || len < 1) return {};
        QByteArray b = bytes(len);
        const int nul = b.indexOf('\0');
        if (nul >= 0) b.truncate(nul);
        return platform::text::fromCp932(b);
    }
};

}  // namespace

// False means there is no record at this offset, and the caller skips it. Once the 70-byte header
// is read the answer is true: a text that is cut off or has a bad length ends the reading early,
// and m_current keeps what was filled until then, without the rearranging further down.
bool recstore_c::ReadOlderRecord(const QByteArray& file, qint64 offset)
{
    m_current.Clear();
    if (offset < 1) return false;
    RawReader in{file, offset};
    if (in.i16() < 1 || !in.ok) return false;
    const QByteArray header = in.bytes(70);
    if (!in.ok) return false;
    RawReader h{header, 0};
    m_current.m_bunrui = quint32(h.i32());
    // Bytes 4 and 5 are passed over. The header then adds up exactly: 6 + 30 lengths of 2 bytes +
    // 2 + 2 = 70.
    h.pos = 6;
    std::array<int, 30> lengths{};
    for (int& l : lengths) l = h.i16();
    m_current.m_mainMail = h.i16();
    const int mails = h.i16();
    std::vector<int> mailLengths;
    for (int i = 0; i < mails && in.ok; ++i) mailLengths.push_back(in.i16());
    if (!in.ok) return true;
    for (int len : mailLengths) {
        if (len < 0 || len > 256) return true;
        QByteArray block = in.bytes(len);
        if (!in.ok) return true;
        const QList<QByteArray> parts = block.split('\0');
        mailaddr_c m;
        m.address = platform::text::fromCp932(parts.value(0));
        m.connection = platform::text::fromCp932(parts.value(1));
        m.remarks = platform::text::fromCp932(parts.value(2));
        m_current.AddMail(m);
    }
    for (int i = 0; i < 30; ++i) {
        if (lengths[size_t(i)] < 0 || lengths[size_t(i)] > 256) return true;
        QByteArray b = in.bytes(lengths[size_t(i)]);
        if (!in.ok) return true;
        const int nul = b.indexOf('\0');
        if (nul >= 0) b.truncate(nul);
        // Texts 21 to 29 are read but dropped; some of those slots are filled below from other
        // items.
        if (i <= 20) m_current.m_items[size_t(i)] = platform::text::fromCp932(b);
    }
    QString joint = m_current.m_items[9];
    if (!joint.isEmpty()) {
        joint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char(','), QLatin1Char('\n'));
        const QStringList names = joint.split(QLatin1Char('\n'));
        int slot = 0;
        for (int k = 0; k < names.size() && slot < 5; ++k) {
            // An empty piece takes a slot unless it is the last: "A,,B" and a line end give A,
            // empty, B in items 47 to 49, and the piece after the line end is dropped.
            if (names[k].isEmpty() && k == names.size() - 1) break;
            m_current.m_items[size_t(47 + slot)] = names[k];
            m_current.m_homeJointPrint[size_t(slot)] = 1;
            ++slot;
        }
    }
    if (!m_current.m_items[15].isEmpty()) {
        m_current.m_items[35] = m_current.m_items[15];
        m_current.m_items[15].clear();
        m_current.m_mailSel = 1;
    }
    m_current.m_items[21] = m_current.m_items[24] = QStringLiteral("81");
    for (int i = 0; i < 5; ++i)
        m_current.m_items[size_t(52 + i)] = m_current.m_items[size_t(62 + i)] =
            msg::kDefaultHonorific;
    m_current.m_items[27] = m_current.m_items[13];
    m_current.m_items[28] = m_current.m_items[14];
    m_current.m_items[13].clear();
    m_current.m_items[14].clear();
    if (!m_current.m_items[27].isEmpty())
        m_current.m_mobileSel = 1;
    else if (!m_current.m_items[28].isEmpty())
        m_current.m_mobileSel = 2;
    // Item 18 holds the classification bits as hex text and wins over the header's value: "1F"
    // gives 31. Text that does not parse leaves the header's bits.
    if (!m_current.m_items[18].isEmpty()) {
        bool ok = false;
        const uint bits = m_current.m_items[18].toUInt(&ok, 16);
        if (ok) m_current.m_bunrui = bits;
    }
    return true;
}

int recstore_c::loadFourth(bool /*append*/)
{
    const QByteArray& file = m_source->raw;
    RawReader in{file, 7};
    const qint32 count = in.i32();
    const qint32 table = in.i32();
    if (!in.ok || count < 0) return -3;
    int n = in.i16();
    for (int i = 0; i < n && in.ok; ++i) {
        const QString name = in.counted();
        // Names past the thirtieth are still read, since what follows is found only by reading
        // through them.
        if (i < 30) m_itemNames[size_t(i)] = name;
    }
    n = in.i16();
    for (int i = 0; i < n && in.ok; ++i) {
        const QString name = in.counted();
        if (i < 32)
            m_classNames[size_t(i)] = (name.isEmpty() || name == QLatin1String("~~NULL"))
                                          ? BuiltInClassNames().at(i)
                                          : name;
    }
    if (!in.ok) return -1;
    OlderFileChoice choice;
    // A refusal ends the load before any condition or record is added, but the names above are
    // already replaced.
    if (m_askOlderChoice && !m_askOlderChoice(choice)) return -1;
    n = in.i16();
    for (int i = 0; i < n && in.ok; ++i) {
        classdata_c c;
        c.name = in.counted();
        c.mask = quint32(in.i32());
        c.classBits = quint32(in.i32());
        c.allMatch = in.u8();
        c.notStored = 0;
        // A condition cut off by the file's end is left out; the records still load, as their
        // table is found by its own offset.
        if (in.ok) m_classData.push_back(c);
    }
    // The record table must lie wholly inside the file.
    if (table < 0 || qint64(table) + qint64(count) * 16 > file.size()) return -4;
    progress(10);
    for (qint32 i = 0; i < count; ++i) {
        // Each entry is 16 bytes with the record's file offset at byte 8: for a table at 1000,
        // entry 2 is read at 1040.
        RawReader entry{file, qint64(table) + qint64(i) * 16 + 8};
        const qint32 offset = entry.i32();
        if (!ReadOlderRecord(file, offset)) continue;
        if (choice.mode == 1) {
            const std::uint32_t bit = 1u << (choice.bit & 31);
            const bool set = (m_current.m_bunrui & bit) != 0;
            const bool on = choice.onOff == 0;
            const bool company = choice.side == 1;
            // Records whose bit matches onOff (0 means set) belong to the chosen side, the rest to
            // the other. With onOff 0 and side 1, those with the bit set move to company; with
            // side 0, those without it do.
            if (set ? (company == on) : (company != on))
                m_current.MoveHomeToCompany(bit, set ? 1 : 0);
        } else if (choice.side == 1) {
            m_current.MoveHomeToCompany(0, 0);
        }
        m_current.SetDerivedItems();
        if (AddRecord(m_current, true) != 0) {
            // A full book ends the load as a success with the records that fitted; any other
            // failure gives -1.
            if (m_recIndex.Count() >= kMaxRecords) break;
            return -1;
        }
        progress(10 + 90 * (i + 1) / std::max(1, count));
    }
    return 0;
}

// The previous versions' own Jet files are read as they are, never written: the table list is
// walked in its stored order and the first main table decides the kind.
int recstore_c::openJetFile(const QString& path, bool append, std::unique_ptr<Source> src)
{
    QString text;
    src->jet = platform::mdbread::MdbFile::open(path, &text);
    if (!src->jet) {
        setError(text);
        m_kind = kKindNotAddress;
        return -1;
    }
    QString main;
    for (const QString& n : src->jet->tables()) {
        if (n.compare(QLatin1String("Quillane5"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("Quillane6"), Qt::CaseInsensitive) == 0) {
            main = n;
            break;
        }
    }
    // A database without a main table is no error here: it stays open as the source, and m_kind
    // tells the caller.
    if (main.isEmpty()) {
        m_kind = kKindNone;
        m_source = std::move(src);
        return 0;
    }
    m_kind = main.endsWith(QLatin1Char('5')) ? kKindPrevious : kKindCurrent;
    src->table = main;
    src->names = src->jet->columns(main);
    const qint64 rows = src->jet->rowCount(main);
    if (src->names.isEmpty() || rows < 0) {
        setError(QStringLiteral("%1: %2").arg(path, main));
        return -1;
    }
    // One above the limit, so a table that is too long still differs from one that just fits.
    m_sourceRows = int(std::min<qint64>(rows, kMaxRecords + 1));
    m_currentRow = m_sourceRows > 0 ? 0 : -1;
    m_source = std::move(src);
    // Appending, or a book that already has a path, keeps its own file.
    if (m_path.isEmpty() && !append) m_path = path;
    return 0;
}

}  // namespace addressbook
