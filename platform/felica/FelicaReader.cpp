/*
 * Turns a reader setting into a reader object, and FncOpenReader() goes through the names in order
 * until one opens, destroying a failed reader before the next is created and keeping only its
 * reason.
 */
#include "platform/felica/FelicaReader.h"

#include "platform/felica/NfcReader.h"
#include "platform/felica/PcscReader.h"
#include "platform/felica/ReplayReader.h"

namespace platform::felica {

std::unique_ptr<FelicaReader> createReader(const QString& setting)
{
    const QString s = setting.trimmed();
    if (s.compare(QLatin1String("libnfc"), Qt::CaseInsensitive) == 0)
        return std::make_unique<NfcReader>();
    if (s.compare(QLatin1String("pcsc"), Qt::CaseInsensitive) == 0)
        return std::make_unique<PcscReader>();
    // The path starts after the 7 characters of the prefix: replay:card.txt gives card.txt.
    if (s.startsWith(QLatin1String("replay:"), Qt::CaseInsensitive))
        return std::make_unique<ReplayReader>(s.mid(7));
    return nullptr;
}

std::unique_ptr<FelicaReader> FncOpenReader(const QString& setting, QString* error, bool* noLibrary)
{
    QStringList reasons;
    int tried = 0, unloadable = 0;
    QStringList order;
    if (setting.trimmed().isEmpty())
        order << QStringLiteral("libnfc") << QStringLiteral("pcsc");
    else
        order << setting;
    for (const QString& name : order) {
        std::unique_ptr<FelicaReader> reader = createReader(name);
        if (!reader) {
            reasons << QStringLiteral("unknown reader setting: ") + name;
            continue;
        }
        QString why;
        if (reader->open(&why)) return reader;
        ++tried;
        if (reader->libraryMissing()) ++unloadable;
        reasons << why;
    }
    if (error) *error = reasons.join(QStringLiteral("; "));
    // Both libraries missing is 2 of 2 and true; one missing and one loaded without a reader is 1
    // of 2 and false. An unknown setting leaves tried at 0, which must not count as a missing
    // library.
    if (noLibrary) *noLibrary = tried > 0 && unloadable == tried;
    return nullptr;
}

}  // namespace platform::felica
