#pragma once

#include <memory>

namespace platform::ui {

// Makes fontconfig name the faces and choose among them in one language, whatever the
// desktop's: it takes its language from the locale, and under ja_JP.UTF-8 it names the IPA faces
// "IPAゴシック" … instead of "IPAGothic" … (the names the suite's font table, its windows and the
// settings they keep use) and prefers them for every face a window does not name. Done once,
// before fontconfig first reads its language (the first font a program reads, or
// FontWarmUp::readConfigurationAhead); the environment is left as it was, so that the programs a
// program starts get the desktop's own.
void fixFontLanguage();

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

    // Most of reading the list is reading the system's font configuration, which needs no
    // application object: called first thing in main, a helper thread reads it while the
    // application object is built, and the list is then made from it. It is the configuration
    // the list would read itself.
    static void readConfigurationAhead();
    // Waits for the configuration read ahead, if any. Two first reads at once would each read
    // all of it, so a program that reads it ahead waits here before the first text of each of
    // its threads.
    static void waitForConfiguration();

private:
    struct Helper;
    std::unique_ptr<Helper> m_helper;
};

}  // namespace platform::ui
