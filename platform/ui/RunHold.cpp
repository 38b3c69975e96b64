#include "platform/ui/RunHold.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace platform::ui {

namespace {

int g_fd = -1;
pid_t g_owner = 0;
bool g_atExit = false;

std::string runFile()
{
    const char* file = std::getenv("LUMORA6_RUN_FILE");
    return file ? std::string(file) : std::string();
}

std::string linkTarget(const std::string& path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::string(buffer, size_t(n));
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the NUL-separated environment holds the entry exactly.
bool environmentHolds(const std::string& environment, const std::string& entry)
{
    size_t start = 0;
    while (start < environment.size()) {
        size_t end = environment.find('\0', start);
        if (end == std::string::npos) end = environment.size();
        if (environment.compare(start, end - start, entry) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The run is ending once its file is gone or is another one than the file this program holds:
// the start script removes the run's folder at its end (a logout), and no program of the run is
// waited for any more.
bool runEnding(const std::string& file)
{
    struct stat now = {};
    if (::stat(file.c_str(), &now) != 0) return true;
    struct stat held = {};
    if (g_fd < 0 || g_owner != ::getpid() || ::fstat(g_fd, &held) != 0) return false;
    return held.st_dev != now.st_dev || held.st_ino != now.st_ino;
}

void atProgramEnd()
{
    if (g_fd >= 0 && g_owner == ::getpid()) RunHold::handOver();
}

}  // namespace

bool RunHold::hold()
{
    if (g_fd >= 0 && g_owner == ::getpid()) return true;
    const std::string file = runFile();
    if (file.empty()) return true;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Once the run is ending (start-suite.sh holds its exclusive lock) no lock is given.
    if (fd < 0 || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    // After a fork the parent's descriptor stays the parent's: this process holds its own.
    if (g_fd >= 0) ::close(g_fd);
    g_fd = fd;
    g_owner = ::getpid();
    if (!g_atExit) {
        g_atExit = true;
        std::atexit(atProgramEnd);
    }
    return true;
}

bool RunHold::held() { return g_fd >= 0 && g_owner == ::getpid(); }

std::vector<pid_t> RunHold::lockHolders(const std::string& file)
{
    std::vector<pid_t> out;
    struct stat st = {};
    if (::stat(file.c_str(), &st) != 0) return out;
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::istringstream locks(readWhole("/proc/locks"));
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words),
                                   std::istream_iterator<std::string>()};
        // "1: FLOCK  ADVISORY  READ  1234 08:01:131073 0 EOF"; a waiting lock reads "1: -> …".
        if (w.size() < 6 || w[1] != "FLOCK" || w[5] != device) continue;
        out.push_back(pid_t(std::atol(w[4].c_str())));
    }
    return out;
}

std::vector<pid_t> RunHold::startingPrograms()
{
    std::vector<pid_t> out;
    const std::string file = runFile();
    if (file.empty()) return out;
    const std::string folder = folderOf(linkTarget("/proc/self/exe"));
    if (folder.empty()) return out;
    const std::vector<pid_t> holders = lockHolders(file);
    const std::string entry = "LUMORA6_RUN_FILE=" + file;
    DIR* proc = ::opendir("/proc");
    if (!proc) return out;
    const pid_t self = ::getpid();
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (pid <= 0 || *end != '\0' || pid_t(pid) == self) continue;
        const std::string base = "/proc/" + std::string(e->d_name);
        // A program of this install (an ended one has no program any more) …
        const std::string program = linkTarget(base + "/exe");
        if (program.empty() || folderOf(program) != folder) continue;
        if (std::find(holders.begin(), holders.end(), pid_t(pid)) != holders.end()) continue;
        // … of this run. A program in the middle of its exec reads an empty environment until
        // the kernel has laid out its new one (its starter has already seen it start): it is
        // taken as starting, and the next look tells whose run it is. Another account's
        // program cannot be read at all and is not.
        std::ifstream in(base + "/environ", std::ios::binary);
        if (!in) continue;
        const std::string environment{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        if (!environment.empty() && !environmentHolds(environment, entry)) continue;
        out.push_back(pid_t(pid));
    }
    ::closedir(proc);
    return out;
}

void RunHold::handOver(int waitMs)
{
    const std::string file = runFile();
    if (file.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!runEnding(file) && !startingPrograms().empty() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void RunHold::releaseForTests()
{
    if (g_fd >= 0) ::close(g_fd);
    g_fd = -1;
    g_owner = 0;
}

}  // namespace platform::ui
