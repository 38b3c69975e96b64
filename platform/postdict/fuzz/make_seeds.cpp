// Writes the seeds of the postal dictionary fuzz target: dictionaries made by the builder from a
// few rows of the addresses' table and of the large offices' table.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "platform/postdict/PostDict.h"

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/postdict/");
    QDir().mkpath(dir);
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir + name);
        if (f.open(QIODevice::WriteOnly)) f.write(text);
        return dir + name;
    };
    const QString towns =
        write(QStringLiteral("towns.csv"),
              "postal_code,prefecture,city,town,prefecture_kana,city_kana,town_kana\n"
              "0600042,北海道,札幌市中央区,大通西（１～１９丁目）,,,\n"
              "1000001,東京都,千代田区,千代田,,,\n"
              "1506210,東京都,渋谷区,渋谷渋谷スクランブルスクエア１０階,,,\n");
    const QString offices = write(QStringLiteral("offices.csv"),
                                  "postal_code,prefecture,city,town,street,office_name\n0018501,"
                                  "北海道,札幌市北区,北十条西,３丁目,札幌\n");
    QString error;
    bool ok = platform::postdict::BuildDictionary(QStringList{towns, offices},
                                                  dir + QStringLiteral("both.dat"), &error) &&
              platform::postdict::BuildDictionary(towns, dir + QStringLiteral("towns.dat"), &error);
    QFile::remove(towns);
    QFile::remove(offices);
    // Each dictionary as the target takes it: first byte 0 and the file, or first byte 1 and
    // the unpacked table the file holds behind its mark.
    for (const QString& name : {QStringLiteral("both.dat"), QStringLiteral("towns.dat")}) {
        QFile f(dir + name);
        if (!ok || !f.open(QIODevice::ReadOnly)) break;
        const QByteArray file = f.readAll();
        f.close();
        const QByteArray payload = qUncompress(file.mid(8));
        QFile raw(dir + name), unpacked(dir + name + QStringLiteral(".table"));
        if (raw.open(QIODevice::WriteOnly)) raw.write(QByteArray(1, '\0') + file);
        if (unpacked.open(QIODevice::WriteOnly)) unpacked.write(QByteArray(1, '\1') + payload);
    }
    if (!ok) std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return ok ? 0 : 1;
}
