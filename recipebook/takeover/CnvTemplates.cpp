/*
 * Writes a set of template record files below the given root: five without records and a list of
 * shape names in the Cnv folder, and a list of comments one folder above. Each file is built from
 * a layout and a list of record slots, and the first failure ends the run with false. Files
 * written before that stay on disk.
 */
#include "recipebook/takeover/CnvTemplates.h"

#include <QDir>
#include <vector>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/oldrecords/RecordFields.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/takeover/OldLayouts.h"

namespace recipebook::takeover {

namespace fields = platform::oldrecords::fields;
using platform::oldrecords::OldRecordFile;
using platform::oldrecords::WriteSlot;

namespace {

// The error text is optional: with a null pointer the caller learns of the failure from the result
// alone.
bool write(const QString& path, const platform::oldrecords::FileLayout& layout,
           const std::vector<WriteSlot>& slots, QString* error)
{
    if (OldRecordFile::writeFile(path, layout, slots) == platform::oldrecords::Ok) return true;
    if (error) *error = QStringLiteral("%1 を作成できませんでした。").arg(path);
    return false;
}

}  // namespace

bool buildTakeoverTemplates(const QString& root, QString* error)
{
    const QString tpl = root + RyoriTemplates::kFolder;
    const QString cnv = tpl + QStringLiteral("Cnv/");
    // mkpath() also creates the missing parent folders, so the folder of the last file exists too,
    // and it succeeds when the folder is already there.
    if (!QDir().mkpath(cnv)) {
        if (error) *error = QStringLiteral("%1 を作成できませんでした。").arg(cnv);
        return false;
    }
    if (!write(cnv + QStringLiteral("Convinf.dat"), layouts::convinf(), {}, error) ||
        !write(cnv + QStringLiteral("Convinf2.dat"), layouts::convinf2(), {}, error) ||
        !write(cnv + QStringLiteral("WkSh.dat"), layouts::shokum5(), {}, error) ||
        !write(cnv + QStringLiteral("Shokum5.org"), layouts::shokum5(), {}, error) ||
        !write(cnv + QStringLiteral("kosusume5.dat"), layouts::kosusume5(), {}, error))
        return false;

    std::vector<WriteSlot> shapes;
    const QStringList names = RyoriTemplates::shapeNames();
    // Takes at most 79 names; the number written is i + 1 with two digits, from "01" to "79".
    for (int i = 0; i < names.size() && i < 79; ++i) {
        std::vector<uint8_t> r(64, 0);
        // The fields follow each other without a gap and fill the record: 1 + 2 + 20 + 41 = 64
        // bytes. Changing one width moves the offsets behind it.
        fields::putText(r, 0, 1, QStringLiteral("0"));
        fields::putText(r, 1, 2, QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0')));
        fields::putText(r, 3, 20, names[i]);
        fields::putText(r, 23, 41, QString());
        shapes.push_back({r, false});
    }
    if (!write(cnv + QStringLiteral("Code5.org"), layouts::code5(), shapes, error)) return false;

    // The two comment lists of the recipe card (0: how it turned out, 1: when it suits).
    const char* const comments[][2] = {{"0", "家族に好評"},     {"0", "また作りたい"},
                                       {"0", "手早くできた"},   {"1", "お弁当向き"},
                                       {"1", "おもてなし向き"}, {"1", "作り置き向き"}};
    std::vector<WriteSlot> rycom;
    int n = 0;
    for (const auto& c : comments) {
        std::vector<uint8_t> r(64, 0);
        fields::putText(r, 0, 1, QString::fromLatin1(c[0]));
        // The number runs on through both lists and does not restart: the first entry of list 1
        // gets "0004". The fields add up to 1 + 4 + 40 + 19 = 64 bytes.
        fields::putText(r, 1, 4, QStringLiteral("%1").arg(++n, 4, 10, QChar(u'0')));
        fields::putText(r, 5, 40, QString::fromUtf8(c[1]));
        fields::putText(r, 45, 19, QString());
        rycom.push_back({r, false});
    }
    return write(tpl + QStringLiteral("rycom.dat"), layouts::rycom(), rycom, error);
}

}  // namespace recipebook::takeover
