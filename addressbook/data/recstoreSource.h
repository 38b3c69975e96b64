#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "addressbook/data/recstore.h"
#include "platform/jet/Jet.h"
#include "platform/mdbread/MdbFile.h"

namespace addressbook {

// The file a load reads from: a database of this version, a previous version's Jet file, or
// the raw bytes of an older binary file.
struct recstore_c::Source
{
    using Row = std::vector<QVariant>;

    std::unique_ptr<platform::jet::Database> db;
    std::unique_ptr<platform::mdbread::MdbFile> jet;  // a previous version's Jet file
    QString table;
    QStringList names;
    QByteArray raw;

    // Calls back with every row of the main table in stored order, read a few thousand at a
    // time so that a large book never sits in memory twice. False when a read failed.
    bool forEachRow(const std::function<bool(const Row&)>& callback, platform::jet::Error* err)
    {
        if (jet) {
            QString text;
            const bool ok = jet->forEachRow(table, callback, &text);
            if (!ok && err) err->text = text;
            return ok;
        }
        qint64 last = 0;
        Row row;
        for (;;) {
            auto rs = db->openRecordset(
                QStringLiteral("SELECT TOP 2000 rowid AS rid__, * FROM [%1] WHERE rowid > %2 "
                               "ORDER BY rowid")
                    .arg(table)
                    .arg(last),
                err);
            if (!rs) return false;
            if (rs->eof()) return true;
            for (; !rs->eof(); rs->moveNext()) {
                last = rs->value(0).toLongLong();
                row.resize(size_t(rs->fieldCount()));
                for (int i = 0; i < rs->fieldCount(); ++i) row[size_t(i)] = rs->value(i);
                if (!callback(row)) return true;
            }
        }
    }

    // Every row of a small side table with its column names. False when the file has no such
    // table or it cannot be read.
    bool readAll(const QString& name, QStringList* columns, std::vector<Row>* rows)
    {
        columns->clear();
        rows->clear();
        if (jet) {
            const QString found = jet->findTable(name);
            if (found.isEmpty()) return false;
            *columns = jet->columns(found);
            QString text;
            return jet->forEachRow(
                found,
                [&](const Row& r) {
                    rows->push_back(r);
                    return true;
                },
                &text);
        }
        platform::jet::Error err;
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(name), &err);
        if (!rs) return false;
        for (int i = 0; i < rs->fieldCount(); ++i) *columns << rs->fieldName(i);
        for (; !rs->eof(); rs->moveNext()) {
            Row r;
            for (int i = 0; i < rs->fieldCount(); ++i) r.push_back(rs->value(i));
            rows->push_back(std::move(r));
        }
        return true;
    }
};

}  // namespace addressbook
