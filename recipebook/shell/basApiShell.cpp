/*
 * Runs an external program to its end with a blocking QProcess, and builds the path of a help page
 * for the shared help opener.
 */
#include "recipebook/shell/basApiShell.h"

#include <QFileInfo>
#include <QProcess>

#include "common/text/basApiOld.h"
#include "common/ui/basModalShow.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook::basApi {

bool FncShellWait(const QString& program, const QStringList& arguments, bool hidden)
{
    Q_UNUSED(hidden);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The child's output goes straight to this process's own streams and is not collected here.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        const QString line = (QStringList{program} + arguments).join(u' ');
        common::basModalShow::FncMsgBox(line + msg::kShellFailed, common::basModalShow::vbOKOnly,
                                        msg::kAppTitle);
        return false;
    }
    process.waitForFinished(-1);
    // True reports that the program was started; its exit code plays no part.
    return true;
}

void SubShowHelpPage(QWidget* form, const QString& page)
{
    // Stays empty when no help file is set.
    QStringList pages;
    if (!ryori().HelpFilePath.isEmpty())
        pages << QFileInfo(ryori().HelpFilePath).absolutePath() + QStringLiteral("/help/") + page;
    common::basApiOld::SubShowHelpFirst(form, pages);
}

}  // namespace recipebook::basApi
