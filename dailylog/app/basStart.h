#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

// The daily log's start routine and its command dispatch: every method of clsNikka hands its
// command text to FncStart, which prepares the folders and then runs FncCmdDispatch.
namespace dailylog {
class frmNikka;
}

namespace dailylog::basStart {

bool FncStart(const QString& command);
// Code 0 / a text that is no number: the stored tab; 1-6: tabs 0-5; 14 and 19: the take-over;
// 20: the CSV import; anything else false. The run flag is set by the start check and cleared
// after a job that succeeded.
bool FncCmdDispatch(const QString& command, const QString& second);

// The main window the dispatch shows (set by clsNikka::MainShow).
QPointer<frmNikka>& MainForm();
void SetMainForm(frmNikka* form);

}  // namespace dailylog::basStart
