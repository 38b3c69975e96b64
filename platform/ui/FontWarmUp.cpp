#include "platform/ui/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <future>
#include <thread>

namespace platform::ui {

namespace {

// The configuration read started before the application object: done once it is read; its
// thread is waited for at exit.
struct ConfigurationRead
{
    std::thread thread;
    std::shared_future<void> done;
    ~ConfigurationRead()
    {
        if (thread.joinable()) thread.join();
    }
};

ConfigurationRead& configurationRead()
{
    static ConfigurationRead read;
    return read;
}

void waitForRead(const std::shared_future<void>& done)
{
    if (done.valid()) done.wait();
}

}  // namespace

struct FontWarmUp::Helper
{
    std::thread thread;
};

void FontWarmUp::readConfigurationAhead()
{
    ConfigurationRead& read = configurationRead();
    if (read.thread.joinable()) return;
    std::promise<void> finished;
    read.done = finished.get_future().share();
    // The font list reads the configuration through the same call, which then finds it read.
    read.thread = std::thread([finished = std::move(finished)]() mutable {
        FcInit();
        finished.set_value();
    });
}

FontWarmUp::FontWarmUp()
{
    // The font database needs the GUI application's platform; without one there is nothing to
    // read ahead.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    m_helper = std::make_unique<Helper>();
    // The database serialises its readers: a window that needs a font meanwhile waits for this
    // one read instead of making its own.
    m_helper->thread = std::thread([ahead = configurationRead().done] {
        waitForRead(ahead);
        (void)QFontDatabase::families();
    });
}

FontWarmUp::~FontWarmUp()
{
    if (m_helper && m_helper->thread.joinable()) m_helper->thread.join();
}

void FontWarmUp::waitForConfiguration() { waitForRead(configurationRead().done); }

}  // namespace platform::ui
