#include "platform/ui/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <future>
#include <thread>

namespace platform::ui {

namespace {

// The configuration read started before the application object: ready once it is read. The
// last reference to a read made by std::async waits for it, so the read ends before the exit.
std::shared_future<void>& configurationRead()
{
    static std::shared_future<void> read;
    return read;
}

}  // namespace

void fixFontLanguage()
{
    static const bool fixed = [] {
        // fontconfig reads FC_LANG before the locale's variables, once, and keeps what it read.
        const QByteArray given = qgetenv("FC_LANG");
        const bool wasSet = qEnvironmentVariableIsSet("FC_LANG");
        qputenv("FC_LANG", "en");
        FcStrSetDestroy(FcGetDefaultLangs());
        if (wasSet)
            qputenv("FC_LANG", given);
        else
            qunsetenv("FC_LANG");
        return true;
    }();
    (void)fixed;
}

struct FontWarmUp::Helper
{
    std::thread thread;
};

void FontWarmUp::readConfigurationAhead()
{
    std::shared_future<void>& read = configurationRead();
    if (read.valid()) return;
    fixFontLanguage();
    // The font list reads the configuration through the same call, which then finds it read.
    read = std::async(std::launch::async, [] { (void)FcInit(); }).share();
}

FontWarmUp::FontWarmUp()
{
    // The font database needs the GUI application's platform; without one there is nothing to
    // read ahead.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    m_helper = std::make_unique<Helper>();
    // The database serialises its readers: a window that needs a font meanwhile waits for this
    // one read instead of making its own.
    m_helper->thread = std::thread([] {
        waitForConfiguration();
        (void)QFontDatabase::families();
    });
}

FontWarmUp::~FontWarmUp()
{
    if (m_helper && m_helper->thread.joinable()) m_helper->thread.join();
}

void FontWarmUp::waitForConfiguration()
{
    const std::shared_future<void>& read = configurationRead();
    if (read.valid()) read.wait();
}

}  // namespace platform::ui
