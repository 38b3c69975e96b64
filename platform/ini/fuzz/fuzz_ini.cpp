// Fuzz target of the INI reader as the programs read their settings: any bytes as a settings
// file. Properties: reading never changes the file; an entry read whose section, key and value a
// write accepts reads back the same after it is written into a new file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/ini/Profile.h"
#include "platform/testing/FuzzSupport.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "property failed: %s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

// The reader trims values and strips one pair of enclosing quotes, as the profile functions
// always have: such values are not expected to read back as written.
bool roundTrips(const QString& v)
{
    if (v != v.trimmed()) return false;
    if (v.size() >= 2 &&
        ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzzsupport::scratchFolder("ini-fuzz") + QStringLiteral("input.ini");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    // One parse of the file for all its reads, as the programs' routines read many keys.
    const platform::ini::ReadBatch batch;
    int written = 0;
    for (const QString& section : platform::ini::sectionNames(file)) {
        for (const QString& key : platform::ini::keyNames(file, section)) {
            const QString value = platform::ini::getString(file, section, key, QString(), 1 << 20);
            platform::ini::getInt(file, section, key, 0);
            if (written >= 3 || !platform::ini::validSection(section) ||
                !platform::ini::validKey(key) || !platform::ini::validValue(value) ||
                !roundTrips(value))
                continue;
            // Each write replaces a file on disk; a few per input keep the run fast.
            ++written;
            const QString copy =
                fuzzsupport::scratchFolder("ini-fuzz") + QStringLiteral("copy.ini");
            QFile::remove(copy);
            if (!platform::ini::writeString(copy, section, key, value))
                fail("write refused an accepted entry", section + u'/' + key);
            const QString back = platform::ini::getString(copy, section, key, QString(), 1 << 20);
            if (back != value) fail("value did not read back", key + u'=' + value + u'|' + back);
        }
    }
    if (readAll(file) != bytes) fail("reading changed the file", file);
    return 0;
}
