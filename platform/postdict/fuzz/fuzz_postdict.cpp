// Fuzz target of the postal dictionary reader, searched by a code, by a place and by a place with
// its house number, as the address windows search. The first byte chooses what the rest is: even
// the dictionary file as it lies on disk, odd the unpacked table, which the target packs behind
// the file's mark (so that the table's own reading is reached). Property: every hit of a code
// search is a seven-digit code that begins with what was typed.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/postdict/PostDict.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader keeps each dictionary it read by its path: every input has a path of its own,
    // and the file is gone before the next.
    static int run = 0;
    if (size < 1) return 0;
    const QString path = platform::testing::scratchFolder("postdict-fuzz") +
                         QStringLiteral("postdict-%1.dat").arg(++run);
    {
        const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(data[0] % 2 == 0 ? rest : QByteArrayLiteral("LPDICT\x00\x02") + qCompress(rest, 1));
    }
    namespace pd = platform::postdict;
    pd::Search(path, QStringLiteral("１００"),
               [](const QString&, const QString&, const QString&, const QString&,
                  const QString& code7, int) {
                   if (code7.size() != 7 || !code7.startsWith(QStringLiteral("100"))) {
                       std::fprintf(stderr, "property failed: a code hit %s\n",
                                    code7.toUtf8().constData());
                       std::abort();
                   }
                   return 1;
               });
    const auto any = [](const QString&, const QString&, const QString&, const QString&,
                        const QString&, int) { return 1; };
    pd::Search(path, QStringLiteral("渋谷"), any);
    pd::Search(path, QStringLiteral("北海道札幌市中央区大通西１０丁目"), any);
    pd::Prefectures(path, [](const QString&) { return 1; });
    QFile::remove(path);
    return 0;
}
