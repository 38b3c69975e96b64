#include "platform/addrconv5/AddrConv5.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"

namespace platform::addrconv5 {

int32_t VerifyADB(const QString& path)
{
    // Looked at through an open of its own that follows no link at the name and does not
    // block until the descriptor shows a plain file: a link, a FIFO or a device by the name is
    // refused (kept, noted for the family) and is no address book. The database engine's own
    // open is checked the same way, so a name swapped after this look is refused there too.
    const QString file = QFileInfo(path).absoluteFilePath();
    const int fd = path.isEmpty() ? -1 : platform::dataroot::openFile(file, O_RDONLY);
    if (fd < 0) return 0;
    struct stat st
    {
    };
    const bool empty = ::fstat(fd, &st) != 0 || st.st_size == 0;
    ::close(fd);
    if (empty) return 0;
    platform::jet::Error error;
    auto db = platform::jet::Database::open(file, true, &error);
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
