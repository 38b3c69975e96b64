// Writes the seeds of the older database fuzz target into the folder given: Jet files as the
// take-over tests make them, one with rows of every column type and one with an empty table.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "platform/mdbread/MdbContent.h"
#include "platform/mdbread/testsupport/JetTestFile.h"

using namespace platform::mdbread::testsupport;

namespace {

// A table shaped as the older address books are: a name, numbers and many short texts.
JetTable contacts()
{
    JetTable t{QStringLiteral("Contacts"),
               {{QStringLiteral("ContactName"), JetType::Text, 40},
                {QStringLiteral("BunruiFlag"), JetType::Integer},
                {QStringLiteral("ID1"), JetType::Long}},
               {}};
    for (const char* name : {"Yomi", "Zip", "Address1", "Address2", "Tel", "Fax", "Mail", "Memo"})
        t.columns.push_back({QString::fromLatin1(name), JetType::Text, 60});
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/mdb/");
    QDir().mkpath(dir);
    JetTable main = contacts();
    main.addRow({{"ContactName", QStringLiteral("山田 太郎")}, {"BunruiFlag", 5}, {"ID1", 3}});
    main.addRow({{"ContactName", QStringLiteral("佐藤 花子")}, {"BunruiFlag", 1}});
    JetTable types{QStringLiteral("Types"),
                   {{QStringLiteral("B"), JetType::Byte},
                    {QStringLiteral("I"), JetType::Integer},
                    {QStringLiteral("L"), JetType::Long},
                    {QStringLiteral("D"), JetType::Double},
                    {QStringLiteral("T"), JetType::DateTime},
                    {QStringLiteral("S"), JetType::Text, 20}},
                   {}};
    types.rows.push_back({7, -3, 100000, 2.5, QDateTime(QDate(2004, 2, 29), QTime(12, 30)),
                          QStringLiteral("ｶﾅ漢字")});
    QString error;
    JetTable joints{
        QStringLiteral("Joints"),
        {{QStringLiteral("ID"), JetType::Long}, {QStringLiteral("Name"), JetType::Text, 40}},
        {{3, QStringLiteral("一郎")}}};
    const std::vector<JetTable> full{main, joints, types};
    if (!WriteJetFile(dir + QStringLiteral("full.mdb"), full, &error) ||
        !WriteJetFile(dir + QStringLiteral("empty.mdb"), {contacts()}, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    // Rows of known values (first byte 0xFF) for the property that writes them.
    {
        QFile known(dir + QStringLiteral("known-rows"));
        if (!known.open(QIODevice::WriteOnly)) return 1;
        known.write(
            QByteArray("\xFF\x00\x07\xFF\xFE\x00\x01\x86\xA0\x00\x0A\x28\x00\x16\x80"
                       "\x05\x01\x02\x03\x04\x05\x22\x09\x00\x00\x00\x00\x00\x00"
                       "\x00\x00\x00\x00\x00\x00\x00",
                       37));
    }
    // What the helper hands back for a small file, for the content target.
    const QString contentDir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/content/");
    QDir().mkpath(contentDir);
    platform::mdbread::MdbContent content;
    platform::mdbread::MdbTableContent table;
    table.name = QStringLiteral("Contacts");
    table.readable = true;
    table.columns = {QStringLiteral("ContactName"), QStringLiteral("ID1"), QStringLiteral("D")};
    table.rowCount = 2;
    table.rows = {{QStringLiteral("山田 太郎"), qint64(3), QDateTime(QDate(2004, 2, 29), QTime())},
                  {QVariant(), 2.5, QVariant()}};
    content.tables.push_back(table);
    content.tables.push_back({QStringLiteral("Broken"), false, {}, -1, {}});
    QFile out(contentDir + QStringLiteral("two-tables.bin"));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(platform::mdbread::encode(content));
    return 0;
}
