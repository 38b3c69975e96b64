#pragma once

#include <QString>

// What every program of the suite carries of its test machinery: nothing but this call. The
// window probe and the look-and-fit check (platform/uiprobe) lie in a plug-in of their own,
// "lumora6-uiprobe.so", which is opened only when the environment asks for the probe, and only
// from the installation's own library folder beside the programs ("../lib/lumora6/" from the
// program's folder, found through the running executable): no path from the environment or the
// data folder ever names the code that is loaded.
namespace platform::probehook {

// With $LUMORA6_START_TRACE set, marks the start trace ("qt") and watches for the first window
// shown and painted (traceFirstPaint). With $LUMORA6_UI_PROBE set, opens the plug-in and starts
// the probe for program through it; true when the probe listens. A plug-in that is missing or
// cannot be opened while the probe is asked for is said in one line on stderr, and the program
// runs on without the probe.
bool startIfAsked(const QString& program);

// The start trace's marks of the start's first window: "qt" now, "shown" when the first window
// is shown, "paint" and "painted" around its first paint. Does nothing unless the start trace is
// on.
void traceFirstPaint();

// The plug-in file a program in folder programFolder opens.
QString pluginFile(const QString& programFolder);

}  // namespace platform::probehook
