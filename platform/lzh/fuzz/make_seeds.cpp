// Writes the seeds of the archive fuzz targets into the folder given: LZH archives as the
// backups write them (level 1 and level 2 headers, a compressible and an incompressible member,
// a member in a folder) and ZIP archives as older versions left them.
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

#include "platform/lzh/LzhArchive.h"

namespace {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

bool writeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members)
{
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) return false;
    for (const auto& [name, data] : members) {
        zip_source_t* src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        if (!src || zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW) < 0) {
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
    }
    return zip_close(za) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString files = root + QStringLiteral("/files/");
    QByteArray noise(700, '\0');
    for (char& c : noise) c = char(QRandomGenerator::global()->bounded(256));
    const QString text =
        writeFile(files + QStringLiteral("memo.txt"), QByteArray("家族のメモ\r\n").repeated(40));
    const QString bin = writeFile(files + QStringLiteral("photo.bin"), noise);
    const QString deep = writeFile(files + QStringLiteral("sub/Book.mdb"), QByteArray(300, 'x'));
    const QList<platform::lzh::Member> members{{QStringLiteral("memo.txt"), text},
                                               {QStringLiteral("photo.bin"), bin},
                                               {QStringLiteral("sub/Book.mdb"), deep}};
    QDir().mkpath(root + QStringLiteral("/lzh"));
    QDir().mkpath(root + QStringLiteral("/zip"));
    QString error;
    bool ok =
        platform::lzh::writeArchive(root + QStringLiteral("/lzh/level1.lzh"), members, &error,
                                    platform::lzh::HeaderLevel::One) &&
        platform::lzh::writeArchive(root + QStringLiteral("/lzh/level2.lzh"), members, &error,
                                    platform::lzh::HeaderLevel::Two) &&
        platform::lzh::writeArchive(root + QStringLiteral("/lzh/one.lzh"), {members[0]}, &error);
    ok = ok && writeZip(root + QStringLiteral("/zip/ledger.zip"),
                        {{"Kakeibo1/Kakei2004.mdb", QByteArray(400, 'k')},
                         {"Kakeibo1/", QByteArray()},
                         {"readme.txt", QByteArray("old ledger")}});
    // Members of known bytes for the properties that pack them (first byte 0): the header
    // level or the methods, then the members' bytes split at 0xFE.
    const QByteArray known = QByteArray("\0\1", 2) + QByteArray("家族のメモ\r\n").repeated(20) +
                             '\xFE' + noise.left(300) + '\xFE' + QByteArray(200, 'x');
    writeFile(root + QStringLiteral("/lzh/known"), known);
    writeFile(root + QStringLiteral("/zip/known"), QByteArray("\0\x05", 2) + known.mid(2));
    QDir(files).removeRecursively();
    if (!ok) std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return ok ? 0 : 1;
}
