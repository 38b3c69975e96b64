#include "platform/mdbread/MdbFile.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>

namespace platform::mdbread {

namespace {

// libmdb hands every column out as text; the widths it writes are bounded by its bind size.
constexpr int kBindSize = MDB_BIND_SIZE;

QVariant valueOf(int type, const char* text, int length)
{
    if (length <= 0) return {};
    const QByteArray bytes(text, length);
    switch (type) {
        case MDB_BOOL:
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT: {
            bool ok = false;
            const qint64 v = bytes.trimmed().toLongLong(&ok);
            return ok ? QVariant(v) : QVariant();
        }
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_MONEY:
        case MDB_NUMERIC: {
            bool ok = false;
            const double v = bytes.trimmed().toDouble(&ok);
            return ok ? QVariant(v) : QVariant();
        }
        case MDB_DATETIME: {
            const QDateTime t = QDateTime::fromString(QString::fromLatin1(bytes.trimmed()),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            return t.isValid() ? QVariant(t) : QVariant();
        }
        default:
            return QString::fromUtf8(bytes);
    }
}

}  // namespace

bool LooksLikeJetFile(const QByteArray& head)
{
    return head.size() >= 19 && head.startsWith(QByteArray("\x00\x01\x00\x00", 4)) &&
           (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB");
}

struct MdbFile::Impl
{
    MdbHandle* mdb = nullptr;
    QStringList tables;

    ~Impl()
    {
        if (mdb) mdb_close(mdb);
    }

    MdbCatalogEntry* entryOf(const QString& name) const
    {
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (e->object_type == MDB_TABLE && QString::fromUtf8(e->object_name) == name) return e;
        }
        return nullptr;
    }

    // The table's definition and columns, or null.
    MdbTableDef* readTable(const QString& name) const
    {
        MdbCatalogEntry* e = entryOf(name);
        if (!e) return nullptr;
        MdbTableDef* t = mdb_read_table(e);
        if (!t) return nullptr;
        // A damaged table page can leave the table without its page usage map, and the library
        // walks the map without looking: such a table cannot be read.
        if (!t->usage_map || t->map_sz == 0) {
            mdb_free_tabledef(t);
            return nullptr;
        }
        if (!mdb_read_columns(t)) {
            mdb_free_tabledef(t);
            return nullptr;
        }
        return t;
    }
};

MdbFile::MdbFile(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

MdbFile::~MdbFile() = default;

std::unique_ptr<MdbFile> MdbFile::open(const QString& path, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return std::unique_ptr<MdbFile>();
    };
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
        if (!LooksLikeJetFile(f.peek(32))) return fail(QStringLiteral("not a Jet database"));
    }
    auto impl = std::make_unique<Impl>();
    impl->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!impl->mdb) return fail(QStringLiteral("the Jet database cannot be opened"));
    mdb_set_date_fmt(impl->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_bind_size(impl->mdb, kBindSize);
    if (!mdb_read_catalog(impl->mdb, MDB_TABLE))
        return fail(QStringLiteral("the Jet database's catalog cannot be read"));
    for (unsigned i = 0; i < impl->mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(impl->mdb->catalog, i));
        if (e->object_type != MDB_TABLE || mdb_is_system_table(e)) continue;
        impl->tables << QString::fromUtf8(e->object_name);
    }
    return std::unique_ptr<MdbFile>(new MdbFile(std::move(impl)));
}

QStringList MdbFile::tables() const { return d->tables; }

QString MdbFile::findTable(const QString& name) const
{
    for (const QString& t : d->tables)
        if (t.compare(name, Qt::CaseInsensitive) == 0) return t;
    return {};
}

QStringList MdbFile::columns(const QString& table) const
{
    QStringList names;
    MdbTableDef* t = d->readTable(table);
    if (!t) return names;
    for (unsigned i = 0; i < t->num_cols; ++i)
        names << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i))->name);
    mdb_free_tabledef(t);
    return names;
}

qint64 MdbFile::rowCount(const QString& table) const
{
    MdbTableDef* t = d->readTable(table);
    if (!t) return -1;
    const qint64 n = t->num_rows;
    mdb_free_tabledef(t);
    return n;
}

bool MdbFile::forEachRow(const QString& table, const RowCallback& callback, QString* error) const
{
    MdbTableDef* t = d->readTable(table);
    if (!t) {
        if (error) *error = QStringLiteral("the table %1 cannot be read").arg(table);
        return false;
    }
    const int n = int(t->num_cols);
    std::vector<QByteArray> buffers(size_t(n), QByteArray(kBindSize + 1, '\0'));
    std::vector<int> lengths(size_t(n), 0);
    std::vector<int> types(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        types[size_t(i)] = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i))->col_type;
        mdb_bind_column(t, i + 1, buffers[size_t(i)].data(), &lengths[size_t(i)]);
    }
    mdb_rewind_table(t);
    std::vector<QVariant> row;
    row.resize(size_t(n));
    while (mdb_fetch_row(t)) {
        for (int i = 0; i < n; ++i)
            row[size_t(i)] = valueOf(types[size_t(i)], buffers[size_t(i)].constData(),
                                     std::min(lengths[size_t(i)], kBindSize));
        if (!callback(row)) break;
    }
    mdb_free_tabledef(t);
    return true;
}

}  // namespace platform::mdbread
