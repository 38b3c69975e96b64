// The entry of the plug-in "lumora6-uiprobe.so": the window probe and the look-and-fit check,
// opened by a program only when the probe is asked for (platform/probehook). The plug-in's other
// symbols keep their default visibility, so that what the program holds itself (the grid class
// the check recognises and the code of that grid) is the program's copy, not a second one of the
// plug-in's.
#include <QString>
#include <QtGlobal>

#include "platform/uiprobe/UiProbe.h"

extern "C" Q_DECL_EXPORT bool lumora6_uiprobe_start(const char* program)
{
    return platform::uiprobe::startIfAsked(QString::fromUtf8(program));
}
