#include "dailylog/calendar/basCalSeals.h"
#include "platform/dataroot/DataRoot.h"

// The run-time half of the standard pictures: the sticker folder below the data root is filled
// from the install's template folder through the layer. The drawing lives in basCalSeals.cpp,
// run by the build only.
namespace dailylog::basCalSeals {

void SubCopyMissingSeals(const QString& templateFolder, const QString& sealFolder)
{
    // Through the layer: a link where the seal folder belongs is refused, never followed, and
    // only plain files of the template folder are copied.
    namespace dr = platform::dataroot;
    // The seal folder is looked at first: something planted there is told even where the
    // install has no pictures to copy.
    const dr::Kind there = dr::kindOf(sealFolder);
    if (there != dr::Kind::Folder && there != dr::Kind::Missing) {
        dr::refuse(sealFolder);
        return;
    }
    if (dr::kindOf(templateFolder) != dr::Kind::Folder) return;
    if (!dr::makeFolder(sealFolder)) return;
    QStringList names;
    for (int n = 1; n <= 36; ++n) names << sealName(n);
    for (int n = 1; n <= 6; ++n) names << tenkiName(n);
    const std::vector<dr::Item> present = dr::list(sealFolder);
    const std::vector<dr::Item> offered = dr::list(templateFolder);
    for (const QString& name : names) {
        bool have = false;
        for (const dr::Item& f : present) {
            if (f.name.compare(name, Qt::CaseInsensitive) != 0) continue;
            have = true;
            if (f.kind != dr::Kind::File) dr::refuse(sealFolder + f.name);
        }
        bool offeredFile = false;
        for (const dr::Item& f : offered) offeredFile = offeredFile || f.name == name;
        if (!have && offeredFile) dr::copyFile(templateFolder + name, sealFolder + name, false);
    }
}

}  // namespace dailylog::basCalSeals
