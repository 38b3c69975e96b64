#include "recipebook/shell/basApiShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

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
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        const QString line = (QStringList{program} + arguments).join(u' ');
        common::basModalShow::FncMsgBox(line + msg::kShellFailed, common::basModalShow::vbOKOnly,
                                        msg::kAppTitle);
        return false;
    }
    process.waitForFinished(-1);
    return true;
}

void SubShowHelpPage(QWidget* form, const QString& page)
{
    const QString file =
        QFileInfo(ryori().HelpFilePath).absolutePath() + QStringLiteral("/help/") + page;
    if (!ryori().HelpFilePath.isEmpty() && QFileInfo::exists(file)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    common::basApiOld::SubShowHelp(form);
}

}  // namespace recipebook::basApi
