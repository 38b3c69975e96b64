#include "postcardprint/app/Lane2Start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace postcardprint {

namespace {

bool startsWithSwitch(const QString& argument, const QString& name)
{
    return argument.left(name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

QStringList FindAddressFileOption(const QStringList& arguments)
{
    // The option is an argument of its own: a path such as "/Games/a.csv" is never taken for
    // it.
    for (int i = 1; i + 1 < arguments.size(); ++i)
        if (arguments.at(i).compare(QLatin1String("/G"), Qt::CaseInsensitive) == 0)
            return arguments.mid(i);
    return {};
}

Lane2Command ParseLane2Command(const QStringList& arguments)
{
    Lane2Command c;
    c.arguments = arguments;
    if (arguments.isEmpty()) return c;
    const QString& first = arguments.first();
    if (startsWithSwitch(first, QStringLiteral("/LANE6")))
        c.kind = Lane2Command::Switch::Lane6;
    else if (startsWithSwitch(first, QStringLiteral("/ORBWIDE6")))
        c.kind = Lane2Command::Switch::Orbwide6;
    else
        return c;
    c.handBack = first.size() > 1 && first.at(1) == QLatin1Char('L');
    if (arguments.size() > 1 && arguments.at(1).compare(QLatin1String("/G"), Qt::CaseInsensitive))
        c.handOverFile = arguments.at(1);
    if (c.kind == Lane2Command::Switch::Orbwide6 && arguments.size() > 2 &&
        arguments.at(2).compare(QLatin1String("/G"), Qt::CaseInsensitive))
        c.postcardFile = arguments.at(2);
    c.addressFileOption = FindAddressFileOption(arguments);
    return c;
}

HandBack ReadHandBack(const QString& handOverFile, const QString& installFolder)
{
    HandBack h;
    if (handOverFile.isEmpty()) return h;
    // The hand-over file lies in the household's shared folder: through the layer, a link, FIFO
    // or device at its name is refused (told at the start) and never opened or followed.
    QFile file;
    if (!platform::dataroot::openFile(file, platform::dataroot::chosenPath(handOverFile),
                                      QIODevice::ReadOnly))
        return h;
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    // The file is written in CP932; the line's separators are "/", its paths use "\".
    const QString text = platform::text::fromCp932(line);
    const int first = text.indexOf(QLatin1Char('/'));
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0) return h;
    h.program = platform::paths::fromWindows(text.mid(first + 1, second - first - 1));
    h.folder = platform::paths::fromWindows(text.mid(second + 1));
    if (h.program.isEmpty() || h.folder.isEmpty()) return h;
    // Only the suite's own panel in the install folder is started again.
    const QString install = QDir::cleanPath(QFileInfo(installFolder).absoluteFilePath());
    const QString program = QDir::cleanPath(h.program);
    const QString folder = QDir::cleanPath(h.folder);
    h.allowed = QFileInfo(program).isAbsolute() &&
                program == install + QStringLiteral("/infopanel") &&
                (folder == install || platform::paths::isInside(folder, install)) &&
                QFileInfo(program).isExecutable();
    return h;
}

QStringList HandBackArguments(const QString& handOverFile)
{
    return {QStringLiteral("/CLOSEQL"), handOverFile};
}

}  // namespace postcardprint
