#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the scratch folder a target may write in, and the end of a run
// whose property failed (libFuzzer keeps the input that did it).
namespace platform::testing {

// The scratch folder of this run of the target alone, with a slash: made once, below
// FUZZ_SCRATCH as the runner sets it, else in the temporary folder, named after `name`, and
// removed when the run ends. Two runs at once (the tests and a long run by hand, or two targets
// of one area) never see each other's files, which would fail their properties at random.
inline QString scratchFolder(const char* name)
{
    static QTemporaryDir dir = [name] {
        QString base = qEnvironmentVariable("FUZZ_SCRATCH");
        if (base.isEmpty()) base = QDir::tempPath();
        QDir().mkpath(base);
        return QTemporaryDir(base + u'/' + QString::fromLatin1(name) + QStringLiteral("-XXXXXX"));
    }();
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder of the run: %s\n",
                     dir.errorString().toUtf8().constData());
        std::abort();
    }
    static const QString path = dir.path() + u'/';
    return path;
}

// The fuzzer's bytes taken one by one as the choices of a target that writes its input itself;
// 0 once they run out, so that everything written from them ends.
class FuzzChoices
{
public:
    FuzzChoices(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // One of n choices, 0 .. n - 1.
    int pick(int n) { return byte() % n; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

[[noreturn]] inline void failProperty(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "property failed: %s%s%s\n", what, detail.isEmpty() ? "" : ": ",
                 detail.toUtf8().constData());
    std::abort();
}

}  // namespace platform::testing
