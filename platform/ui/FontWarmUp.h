#pragma once

#include <memory>

namespace platform::ui {

// Reads the system's font list, and looks up the fonts that hold Japanese letters in the
// default font, on a helper thread while the program's start goes on, so that the first
// window's first text does not wait for them. Create it right after the application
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
