#pragma once

#include <memory>

namespace platform::ui {

// Reads the system's font list on a helper thread while the program's start goes on, so that
// the first window's first text does not wait for it. Create it right after the application
// object and keep it alive no longer than that object: it waits for the helper when destroyed.
// Nothing a window shows depends on it; without it the first text reads the list itself.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    struct Helper;
    std::unique_ptr<Helper> m_helper;
};

}  // namespace platform::ui
