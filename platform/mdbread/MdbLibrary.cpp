/*
 * Reads a Jet database through libmdb into an MdbContent. FncReadWithLibrary() opens the file,
 * walks its catalog and, for each user table, has readTable() load the definition and readRows()
 * bind a text buffer per column and fetch the rows. valueOf() turns each fetched text into a typed
 * value. The date format and bind size are set on the handle before any table is read, because
 * valueOf() and the buffers depend on them.
 */
#include "platform/mdbread/MdbLibrary.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include "platform/mdbread/MdbFile.h"

namespace platform::mdbread {

namespace {

// libmdb hands every column out as text; the widths it writes are bounded by its bind size.
constexpr int kBindSize = MDB_BIND_SIZE;

QVariant valueOf(int type, const char* text, int length)
{
    // NULL and an empty text both arrive with length 0 and both become an invalid QVariant.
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
            // Money and numeric values become doubles as well, which hold about 15 significant
            // digits.
            const double v = bytes.trimmed().toDouble(&ok);
            return ok ? QVariant(v) : QVariant();
        }
        case MDB_DATETIME: {
            // This pattern must describe the same text as the format given to mdb_set_date_fmt();
            // if they differ, dates fail to parse and are stored as NULL.
            const QDateTime t = QDateTime::fromString(QString::fromLatin1(bytes.trimmed()),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            return t.isValid() ? QVariant(t) : QVariant();
        }
        default:
            return QString::fromUtf8(bytes);
    }
}

// The table's definition and columns, or null. A damaged table page can leave the table
// without its page usage map, and the library walks the map without looking: such a table
// cannot be read.
MdbTableDef* readTable(MdbCatalogEntry* e)
{
    // The caller owns the returned definition and releases it with mdb_free_tabledef(); the
    // failing paths below release it themselves.
    MdbTableDef* t = mdb_read_table(e);
    if (!t) return nullptr;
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

void readRows(MdbTableDef* t, MdbTableContent& out)
{
    const int n = int(t->num_cols);
    // All buffers exist before the first is bound, since the library keeps their addresses and the
    // vectors must not grow afterwards. The extra byte leaves room for a closing zero.
    std::vector<QByteArray> buffers(size_t(n), QByteArray(kBindSize + 1, '\0'));
    std::vector<int> lengths(size_t(n), 0);
    std::vector<int> types(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        out.columns << QString::fromUtf8(column->name);
        types[size_t(i)] = column->col_type;
        // Columns are numbered from 1 here. The copies in the vector share one block of memory
        // until the non-const data() detaches them, which gives each column its own buffer.
        mdb_bind_column(t, i + 1, buffers[size_t(i)].data(), &lengths[size_t(i)]);
    }
    out.rowCount = t->num_rows;
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        std::vector<QVariant> row(static_cast<size_t>(n));
        // Each fetch overwrites the buffers, so valueOf() has to copy the text. The length is
        // capped so that it cannot read past the bind size.
        for (int i = 0; i < n; ++i)
            row[size_t(i)] = valueOf(types[size_t(i)], buffers[size_t(i)].constData(),
                                     std::min(lengths[size_t(i)], kBindSize));
        out.rows.push_back(std::move(row));
    }
}

}  // namespace

bool FncReadWithLibrary(const QString& path, MdbContent& content, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return false;
    };
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
        if (!LooksLikeJetFile(f.peek(32))) return fail(QStringLiteral("not a Jet database"));
    }
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb) return fail(QStringLiteral("the Jet database cannot be opened"));
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    // The same constant sizes the buffers in readRows(); a larger value here alone would let the
    // library write past them.
    mdb_set_bind_size(mdb, kBindSize);
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        mdb_close(mdb);
        return fail(QStringLiteral("the Jet database's catalog cannot be read"));
    }
    // Cleared only now: when the file or its catalog cannot be read, the caller's content is left
    // as it was.
    content = {};
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (e->object_type != MDB_TABLE || mdb_is_system_table(e)) continue;
        MdbTableContent table;
        table.name = QString::fromUtf8(e->object_name);
        // A table that fails here is still added, with its name, no columns and a row count of -1.
        if (MdbTableDef* t = readTable(e)) {
            readRows(t, table);
            table.readable = true;
            mdb_free_tabledef(t);
        }
        content.tables.push_back(std::move(table));
    }
    // The catalog entries belong to the handle, so it is closed only after the last table; names
    // and values were copied out before.
    mdb_close(mdb);
    return true;
}

}  // namespace platform::mdbread
