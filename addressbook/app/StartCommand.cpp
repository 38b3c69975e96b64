/*
 * Turns the command line into a StartCommand and recognises data files by their suffix.
 * ShownArguments makes the list, without the program's name, that ParseCommandLine can read.
 */
#include <QFileInfo>

#include "addressbook/app/AddressbookStart.h"
#include "platform/paths/ByteNames.h"

// The address book's command line, apart from its start's windows and settings, so that the
// reading can be tried alone.
namespace addressbook {

StartCommand ParseCommandLine(const QStringList& arguments)
{
    StartCommand c;
    if (arguments.isEmpty()) return c;
    const QString first = arguments.first();
    // The debug switch must be the whole command line: "-DEBUG x" is still accepted below, but
    // debug stays false.
    const QString joined = arguments.join(QLatin1Char(' '));
    c.debug = joined.compare(QLatin1String("-DEBUG"), Qt::CaseInsensitive) == 0 ||
              joined.compare(QLatin1String("/DEBUG"), Qt::CaseInsensitive) == 0;
    const bool lane = first.compare(QLatin1String("/LANE6"), Qt::CaseInsensitive) == 0 ||
                      first.compare(QLatin1String("/ORBWIDE6"), Qt::CaseInsensitive) == 0;
    // Five characters can contain "DEBUG" only by being it. "-DEBUGGER" is therefore accepted,
    // while a bare "DEBUG" yields "EBUG" and is not.
    c.accepted = lane || first.mid(1, 5).contains(QLatin1String("DEBUG"), Qt::CaseInsensitive);
    if (lane && arguments.size() >= 2) c.file = arguments.at(1);
    return c;
}

QStringList ShownArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << platform::paths::shownPath(QByteArray(argv[i]));
    return arguments;
}

bool IsDataFileName(const QString& path)
{
    // Only the part after the last dot counts, so "a.b.CSV" gives "csv".
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("nma") || suffix == QLatin1String("csv") ||
           suffix == QLatin1String("qla") || suffix == QLatin1String("adb");
}

}  // namespace addressbook
