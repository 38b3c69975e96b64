#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace infopanel {
class MenuControl;
class PanelControlClass;
}  // namespace infopanel

// The panel program's start: folders, log, first-start conversion, the single-instance and
// postcard checks, the command line and the first mode.
namespace infopanel::modMain {

enum class StartMode { None, Panel, Menu, Ql, CloseQl };

// Only word 1 counts; "/ql" and "/closeql" need a second word.
StartMode chooseStartMode(const QStringList& words);

QString& g_strQl_argument();

struct StartOptions
{
    QString programFolder;        // where skins/ and res/ lie
    QString pluginFolder;         // the libraries of panel parts (none when empty)
    QStringList arguments;        // the command line without the program name
    bool automation = false;      // started to serve a class: no command line, no window
    MenuControl* menu = nullptr;  // the launcher the panel hands starts to
    std::function<void(const QString&)> showMessage;
    // Runs the first-start conversion program and waits for it.
    std::function<void(const QString& program)> runConversion;
    // The display's colour depth in bits (the screen's when not given).
    std::function<int()> colorDepth;
    // Plays a sound file without waiting (the desktop's sound player when not given).
    std::function<void(const QString& file)> playSound;
};

struct StartResult
{
    bool run = false;  // false: the program ends now
    int status = 0;    // the program's exit status when it ends now
    StartMode mode = StartMode::None;
    std::unique_ptr<PanelControlClass> panel;
};

StartResult Main(const StartOptions& options);

// The panel's bus name; holding it means this copy is the running panel.
QString busName();
// Releases the single-instance claim (tests, orderly end).
void releaseInstance();

}  // namespace infopanel::modMain
