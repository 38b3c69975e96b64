/*
 * Turns a comma-separated command text into either a shown list window or one conversion job, and
 * returns whether that succeeded. The work goes through the callbacks in the shared shell state,
 * each tested before its call. A finished job runs the end step at once, while a shown list leaves
 * a flag that SubWindowsEnded acts on later.
 */
#include "organizer/app/basStart.h"

#include <QApplication>
#include <QStringList>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basStart.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/SeiriWindows.h"
#include "platform/vb/Vb.h"

namespace organizer::basStart {

bool FncStart(const QString& command)
{
    common::cards::basStart::SubStartPaths(QStringLiteral("organizer.hlp"));
    // One organizer process serves the bus name; a second one ends before it gets here.
    return FncCmdDispatch(command);
}

bool FncCmdDispatch(const QString& command)
{
    QStringList fields;
    int16_t count = 0;
    common::cards::basStart::SubSplitComma(command, fields, count);
    OrbShellState& shell = orbShell();
    // Missing fields become empty and a seventh or later one is dropped, so f[0] to f[5] can be
    // read for any command and hold nothing from the previous one.
    for (int i = 0; i < 6; ++i) shell.Fields[i] = i < fields.size() ? fields[i] : QString();
    const QString* f = shell.Fields;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OrbShellJobs& jobs = shell.Jobs;
    if (jobs.FamilyRead) jobs.FamilyRead(common::cards::comFolder());
    bool result = false;
    if (!jobs.OperateCheck || jobs.OperateCheck()) {
        const int code = int(platform::vb::Val(f[0]));
        if (code >= 0 && code <= 3) {
            // The list window must be registered in cardForms() before the start runs; otherwise
            // the cast gives null and the result stays false.
            auto* list = qobject_cast<ListWindowBase*>(common::cards::cardForms().ListForm.data());
            if (list) {
                // Code 0 passes -1; codes 1 to 3 pass tabs 0 to 2, so "2" selects tab 1.
                list->PROSlelctTab(int16_t(code == 0 ? -1 : code - 1));
                list->show();
                list->startAdviceTimer();
                result = true;
                shell.RunFlagSet = true;
            }
        } else if (code == 14 || code == 19) {
            const int16_t version = int16_t(platform::vb::Val(f[2]));
            if (jobs.CovOldData)
                result = code == 14
                             ? jobs.CovOldData(f[1], version, QString(), QString(), QString())
                             : jobs.CovOldData(f[1], version, f[3], f[4], f[5]);
        } else if (code == 20) {
            if (jobs.CovCsv) result = jobs.CovCsv(f[1], f[2], 0, QString());
        }
        if ((code == 14 || code == 19 || code == 20) && result && jobs.OperateEnd)
            jobs.OperateEnd();
    }
    QApplication::restoreOverrideCursor();
    return result;
}

void SubWindowsEnded()
{
    OrbShellState& shell = orbShell();
    if (!shell.RunFlagSet) return;
    // Cleared before the call, so a repeated call returns at once.
    shell.RunFlagSet = false;
    if (shell.Jobs.OperateEnd) shell.Jobs.OperateEnd();
}

}  // namespace organizer::basStart
