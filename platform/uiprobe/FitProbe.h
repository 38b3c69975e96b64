#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;

// The window probe's look-and-fit op: the rules of the look-and-fit check (LookAndFit.h) over a
// window a running program shows, as it stands, with the check's tables passed by path. The
// end-to-end test asks it of an installed program, so what a person sees of the family's data
// is measured where the family sees it.
namespace platform::uiprobe {

// The report of window of program, for a request with (all optional):
//   as          the window's name in the tables (default: its object name)
//   exemptions  absolute path of the table of intended faults (readFitExemptions)
//   known       absolute path of a table of the same form naming faults not mended yet
//   screen      {"w", "h"}: the smallest screen the window must fit (default 800×600)
//   texts       texts of the window's data that must be painted whole
//   modes       the buttons that switch its graph between its modes (FitOptions::modes)
// Answers "ok", "window", "w" and "h", "faults" (each {kind, control, detail}) after the
// exemptions, "known" (the faults the second table names, as text), "exempted" (how many);
// "ok" false with "error" when a table is named by a relative path or cannot be read or parsed.
QJsonObject fitReport(QWidget* window, const QString& program, const QJsonObject& request);

}  // namespace platform::uiprobe
