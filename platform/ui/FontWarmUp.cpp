#include "platform/ui/FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <thread>

namespace platform::ui {

struct FontWarmUp::Helper
{
    std::thread thread;
};

FontWarmUp::FontWarmUp()
{
    // The font database needs the GUI application's platform; without one there is nothing to
    // read ahead.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    m_helper = std::make_unique<Helper>();
    // The database serialises its readers: a window that needs a font meanwhile waits for this
    // one read instead of making its own.
    m_helper->thread = std::thread([] { (void)QFontDatabase::families(); });
}

FontWarmUp::~FontWarmUp()
{
    if (m_helper && m_helper->thread.joinable()) m_helper->thread.join();
}

}  // namespace platform::ui
