#include "platform/starttrace/StartTrace.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace platform::starttrace {
namespace {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// The CPU time the process has used, which the machine's other load hardly changes.
long long cpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Taken while the libraries are initialised, before main runs.
const long long g_loaded = nowNs();
const long long g_loadedCpu = cpuNs();

struct Trace
{
    int fd = -1;
};

void writeLine(int fd, const QByteArray& phase, long long ns, long long cpu)
{
    const QByteArray line =
        phase + '\t' + QByteArray::number(ns) + '\t' + QByteArray::number(cpu) + '\n';
    [[maybe_unused]] const ssize_t n = ::write(fd, line.constData(), size_t(line.size()));
}

// The process's start in CLOCK_BOOTTIME ticks: field 22 of /proc/self/stat, after the
// command name in parentheses (which may itself hold blanks).
long long execNs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0) return -1;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // Fields from the state (field 3) on; the start time is field 22.
    if (fields.size() < 20) return -1;
    const long long ticks = fields.at(19).toLongLong();
    return ticks * (1000000000LL / sysconf(_SC_CLK_TCK));
}

Trace& trace()
{
    static Trace t = [] {
        Trace made;
        const char* folder = std::getenv("LUMORA6_START_TRACE");
        if (!folder || folder[0] != '/') return made;
        const QByteArray path =
            QByteArray(folder) + '/' + QByteArray::number(qint64(::getpid())) + ".trace";
        made.fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (made.fd >= 0) {
            writeLine(made.fd, "exec", execNs(), 0);
            writeLine(made.fd, "loaded", g_loaded, g_loadedCpu);
        }
        return made;
    }();
    return t;
}

}  // namespace

bool enabled() { return trace().fd >= 0; }

void mark(const char* phase)
{
    const int fd = trace().fd;
    if (fd >= 0) writeLine(fd, phase, nowNs(), cpuNs());
}

void mark(const char* phase, const char* detail)
{
    const int fd = trace().fd;
    if (fd >= 0) writeLine(fd, QByteArray(phase) + ' ' + detail, nowNs(), cpuNs());
}

}  // namespace platform::starttrace
