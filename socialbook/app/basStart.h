#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

// The social book's start routine and its command dispatch: every method of clsOtukiai hands
// its command text to FncStart, which prepares the folders and then runs FncCmdDispatch.
namespace socialbook {
class frmOtukiai;
class OtukiaiListWindow;
}  // namespace socialbook

namespace socialbook::basStart {

// The jobs and returns that other parts of the program fill in; while one is empty, its
// command answers false.
struct DispatchHooks
{
    // 14 with "QUILL": the postcard program's address file.
    std::function<bool(const QString& path)> quillImport;
    // 16: the return from the postcard program, after the list window is shown.
    std::function<bool()> quillReturn;
    // 17: the active book handed to the postcard program.
    std::function<bool()> hagakiHide;
    // 14 and 19: the take-over of older data or the restore of a backup.
    std::function<bool(const QString&, int16_t, const QString&, const QString&, const QString&)>
        takeover;
    // 20: the CSV import.
    std::function<bool(const QString&, const QString&, int32_t, const QString&)> csvImport;
    // The family registry read and the run flag (the shared card services by default; tests
    // replace them).
    std::function<void()> familyRead;
    std::function<bool()> operateCheck;
    std::function<bool()> operateEnd;
};
DispatchHooks& hooks();

bool FncStart(const QString& command);
// 0 (also empty or no number): the stored kind; 1-2: the kinds 0-1; 16 the return from the
// postcard program; 14, 19 and 20 the jobs (refused while the windows are open); 17 the
// hand-over; anything else false. After a job that succeeded the run flag is cleared.
bool FncCmdDispatch(const QString& command, const QString& second);

QPointer<frmOtukiai>& MainForm();
QPointer<OtukiaiListWindow>& ListForm();
void SetMainForm(frmOtukiai* form);
void SetListForm(OtukiaiListWindow* form);

}  // namespace socialbook::basStart
