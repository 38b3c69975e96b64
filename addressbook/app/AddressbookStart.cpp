#include "addressbook/app/AddressbookStart.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "addressbook/data/AddressbookState.h"
#include "platform/ini/Profile.h"

namespace addressbook {

StartCommand ParseCommandLine(const QStringList& arguments)
{
    StartCommand c;
    if (arguments.isEmpty()) return c;
    const QString first = arguments.first();
    const QString joined = arguments.join(QLatin1Char(' '));
    c.debug = joined.compare(QLatin1String("-DEBUG"), Qt::CaseInsensitive) == 0 ||
              joined.compare(QLatin1String("/DEBUG"), Qt::CaseInsensitive) == 0;
    const bool lane = first.compare(QLatin1String("/LANE6"), Qt::CaseInsensitive) == 0 ||
                      first.compare(QLatin1String("/ORBWIDE6"), Qt::CaseInsensitive) == 0;
    c.accepted = lane || first.mid(1, 5).contains(QLatin1String("DEBUG"), Qt::CaseInsensitive);
    if (lane && arguments.size() >= 2) c.file = arguments.at(1);
    return c;
}

bool IsDataFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("nma") || suffix == QLatin1String("csv") ||
           suffix == QLatin1String("qla") || suffix == QLatin1String("adb");
}

QString ProfilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/lumora6/");
    QDir().mkpath(folder);
    return folder + QStringLiteral("lane65.ini");
}

namespace {
const QString kSection = QStringLiteral("DIZUDI");
}

void ReadProfileSettings()
{
    using namespace platform::ini;
    AddressbookState& s = abk();
    const QString f = ProfilePath();
    s.confirmDelete = getInt(f, kSection, QStringLiteral("DelMessage"), 1);
    s.confirmOverwrite = getInt(f, kSection, QStringLiteral("OverWriteMessage"), 1);
    s.loadBook = getInt(f, kSection, QStringLiteral("LoadBook"), 0);
    s.phoneFile = getString(f, kSection, QStringLiteral("PhoneFile"), {}, 1024);
    s.masterFile = getString(f, kSection, QStringLiteral("MasterFile"), {}, 1024);
    s.labelX = getInt(f, kSection, QStringLiteral("labelX"), 0);
    s.labelY = getInt(f, kSection, QStringLiteral("labelY"), 0);
    s.printFont = getString(f, kSection, QStringLiteral("PrintFont"));
    s.printFontSize = getInt(f, kSection, QStringLiteral("PrintFontSize"), 0);
    s.orbwideAddress = getInt(f, kSection, QStringLiteral("OrbwideAddress"), 0);
}

void WriteProfileSettings()
{
    using namespace platform::ini;
    const AddressbookState& s = abk();
    const QString f = ProfilePath();
    auto num = [](int v) { return QString::number(v); };
    writeString(f, kSection, QStringLiteral("DelMessage"), num(s.confirmDelete));
    writeString(f, kSection, QStringLiteral("OverWriteMessage"), num(s.confirmOverwrite));
    writeString(f, kSection, QStringLiteral("LoadBook"), num(s.loadBook));
    writeString(f, kSection, QStringLiteral("labelX"), num(s.labelX));
    writeString(f, kSection, QStringLiteral("labelY"), num(s.labelY));
    writeString(f, kSection, QStringLiteral("PhoneFile"), s.phoneFile);
    writeString(f, kSection, QStringLiteral("MasterFile"), s.masterFile);
    writeString(f, kSection, QStringLiteral("PrintFont"), s.printFont);
    writeString(f, kSection, QStringLiteral("PrintFontSize"), num(s.printFontSize));
    writeString(f, kSection, QStringLiteral("OrbwideAddress"), num(s.orbwideAddress));
}

void WriteHandedOverFile(const QString& path)
{
    platform::ini::writeString(ProfilePath(), QStringLiteral("ORBWIDE"), QStringLiteral("File"),
                               path);
}

QString ReadHandedOverFile()
{
    return platform::ini::getString(ProfilePath(), QStringLiteral("ORBWIDE"),
                                    QStringLiteral("File"), {}, 4096);
}

}  // namespace addressbook
