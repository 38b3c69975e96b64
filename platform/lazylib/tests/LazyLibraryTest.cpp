// Libraries opened on first use: mapped only when first asked for, functions found in them, and
// a missing library or function reported instead of ending the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>

#include "platform/lazylib/LazyLibrary.h"

namespace platform::lazylib {
namespace {

bool mapped(const char* soname)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(soname);
}

TEST(LazyLibrary, IsMappedOnlyWhenFirstAskedFor)
{
    // The scanner library: the suite needs it installed, and nothing in this test links it.
    ASSERT_FALSE(mapped("libsane.so"));
    LazyLibrary sane("libsane.so.1");
    EXPECT_FALSE(mapped("libsane.so"));
    void (*exitFn)() = nullptr;
    ASSERT_TRUE(sane.resolve("sane_exit", exitFn)) << sane.error().toStdString();
    EXPECT_TRUE(mapped("libsane.so"));
    EXPECT_TRUE(sane.error().isEmpty());
}

TEST(LazyLibrary, FindsTheSameFunctionTheLinkerWould)
{
    LazyLibrary c("libc.so.6");
    pid_t (*pidFn)() = nullptr;
    ASSERT_TRUE(c.resolve("getpid", pidFn));
    EXPECT_EQ(pidFn(), ::getpid());
    EXPECT_TRUE(c.load());
}

TEST(LazyLibrary, MissingLibrariesAndFunctionsAreReported)
{
    struct Case
    {
        const char* soname;
        const char* function;
        bool loads;
        const char* named;  // what the error names
    };
    const Case cases[] = {
        {"libno-such-library-here.so.7", "anything", false, "libno-such-library-here.so.7"},
        {"libc.so.6", "no_such_function_here", true, "no_such_function_here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        LazyLibrary lib(c.soname);
        void* found = lib.symbol(c.function);
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(lib.load(), c.loads);
        // Asked again, the answer stays the same.
        EXPECT_EQ(lib.symbol(c.function), nullptr);
        EXPECT_TRUE(lib.error().contains(QLatin1String(c.named))) << lib.error().toStdString();
    }
}

}  // namespace
}  // namespace platform::lazylib
