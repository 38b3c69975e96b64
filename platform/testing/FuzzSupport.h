#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the scratch folder a target may write in, and the end of a run
// whose property failed (libFuzzer keeps the input that did it).
namespace platform::testing {

// The target's scratch folder with a slash: FUZZ_SCRATCH as the runner sets it, else
// `fallbackName` in the temporary folder. Made when missing.
inline QString scratchFolder(const char* fallbackName)
{
    static const QString dir = [fallbackName] {
        QString d = QString::fromLocal8Bit(qgetenv("FUZZ_SCRATCH"));
        if (d.isEmpty()) d = QDir::tempPath() + u'/' + QString::fromLatin1(fallbackName);
        QDir().mkpath(d);
        return d + u'/';
    }();
    return dir;
}

[[noreturn]] inline void failProperty(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "property failed: %s%s%s\n", what, detail.isEmpty() ? "" : ": ",
                 detail.toUtf8().constData());
    std::abort();
}

}  // namespace platform::testing
