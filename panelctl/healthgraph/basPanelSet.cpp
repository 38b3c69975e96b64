/*
 * Moves the health graph's person, unit and measure between the settings file and the state object
 * that kenkoG() hands out. SubSetFolders has to run before the other two functions, since it
 * builds the file path that both take from that state.
 */
#include "panelctl/healthgraph/basPanelSet.h"

#include "panelctl/healthgraph/KenkoGState.h"
#include "platform/ini/DataFolders.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"

namespace panelctl::healthgraph::basPanelSet {

namespace {

const QString kSection = QStringLiteral("KenkouG");

QString folderName(const QString& dirName, const char* key, const char* fallback)
{
    return platform::ini::dataFolderName(dirName, QLatin1String(key), QLatin1String(fallback)) +
           u'/';
}

}  // namespace

void SubSetFolders(const QString& appPath, const QString& dataPath)
{
    auto& s = kenkoG();
    s.gAppPath = platform::paths::withSlash(appPath);
    s.gDataPath = platform::paths::withSlash(dataPath);
    const QString dirName = s.gAppPath + QStringLiteral("DirName.ini");
    s.gOrbPath = folderName(dirName, "orbPath", "orb");
    s.gComPath = folderName(dirName, "comPath", "com");
    s.gPanelSetIni = s.gDataPath + QStringLiteral("Panel/PanelSet.ini");
}

void SubKenkouGRead()
{
    auto& s = kenkoG();
    s.gPerson = platform::ini::getString(s.gPanelSetIni, kSection, QStringLiteral("Person"),
                                         QString(), 256);
    // The fallback "1" means the day unit here and weight for Type2; Person falls back to an empty
    // text, which DrawData takes as nobody chosen.
    s.gType1 = platform::ini::getString(s.gPanelSetIni, kSection, QStringLiteral("Type1"),
                                        QStringLiteral("1"), 256);
    s.gType2 = platform::ini::getString(s.gPanelSetIni, kSection, QStringLiteral("Type2"),
                                        QStringLiteral("1"), 256);
}

bool SubKenkouGWrite()
{
    const auto& s = kenkoG();
    bool ok =
        platform::ini::writeString(s.gPanelSetIni, kSection, QStringLiteral("Person"), s.gPerson);
    // The write stands left of && so that it still runs after an earlier one failed; with ok
    // first, one failure would skip the remaining keys.
    ok = platform::ini::writeString(s.gPanelSetIni, kSection, QStringLiteral("Type1"), s.gType1) &&
         ok;
    ok = platform::ini::writeString(s.gPanelSetIni, kSection, QStringLiteral("Type2"), s.gType2) &&
         ok;
    return ok;
}

}  // namespace panelctl::healthgraph::basPanelSet
