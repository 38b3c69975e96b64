#include "platform/addrconv5/AddrConv5.h"

#include <QFileInfo>

#include "platform/jet/Jet.h"

namespace platform::addrconv5 {

int32_t VerifyADB(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) return 0;
    platform::jet::Error error;
    auto db = platform::jet::Database::open(path, true, &error);
    if (!db) return 0;
    auto tables = db->openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"), &error);
    // The first main table decides, as the address book itself decides.
    while (tables && !tables->eof()) {
        const QString name = tables->value(0).toString();
        if (name.compare(QLatin1String("Quillane6"), Qt::CaseInsensitive) == 0) return 6;
        if (name.compare(QLatin1String("Quillane5"), Qt::CaseInsensitive) == 0) return 0;
        tables->moveNext();
    }
    return 0;
}

int16_t ConvertADBV5toV6(const QString& source, const QString& target)
{
    Q_UNUSED(source);
    Q_UNUSED(target);
    return 0;
}

}  // namespace platform::addrconv5
