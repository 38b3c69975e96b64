#include "socialbook/takeover/basAutoBack.h"

#include <QDir>
#include <QFileInfo>

#include "common/cards/OldFields.h"
#include "common/cards/OldFile.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/takeover/OtukiaiStage.h"
#include "socialbook/takeover/basDBCovOrb.h"
#include "socialbook/takeover/basDBCovOtukiai.h"
#include "socialbook/takeover/basDBCvtCsv.h"

namespace socialbook::takeover::basAutoBack {
namespace {

// The job works on its own connections; every kind is closed before and after it, so no
// connection of this program holds a file the job replaces.
void closeAll()
{
    OtukiaiState& s = otukiai();
    for (int16_t kind : {int16_t(101), int16_t(102), int16_t(104)}) basMDBIoOrb::FncDBClose(kind);
    s.AddressConn.reset();
    s.GiftConn.reset();
    s.SetAddConn.reset();
    s.GiftKind = 0;
}

bool fail(const QString& text)
{
    closeAll();
    OtukiaiState& s = otukiai();
    if (s.ShowMessage) s.ShowMessage(text, msg::kUtilityTitle);
    return false;
}

bool fileThere(const QString& folder, const QString& name)
{
    return !name.isEmpty() &&
           QFileInfo(platform::paths::resolve(folder + name + QStringLiteral(".dat"))).isFile();
}

bool opens(const QString& folder, const QString& name)
{
    common::cards::OldFile f;
    return f.open(folder, name, otukiai().OwnerName) == 0;
}

}  // namespace

bool FncCovOldData(const QString& folderText, int16_t version, const QString& /*field3*/,
                   const QString& maskText, const QString& bookText)
{
    const QString trimmed = folderText.trimmed();
    const QString mask = maskText.trimmed().isEmpty() ? QStringLiteral("11") : maskText;
    const bool address = mask.size() >= 1 && mask[0] == u'1';
    const bool gift = mask.size() >= 2 && mask[1] == u'1';
    if (!address && !gift) return true;
    const QString failure = msg::takeoverFailed(version);

    // The source is checked whole before anything is touched.
    const QString folder = platform::paths::withSlash(platform::paths::fromWindows(trimmed));
    if (trimmed.isEmpty() || !QDir::isAbsolutePath(folder)) return fail(failure);
    const QString resolved = platform::paths::withSlash(platform::paths::resolve(folder));
    if (!QFileInfo(resolved).isDir()) return fail(failure);
    bool ok = true;
    const int32_t book = platform::vb::CLng(platform::vb::Val(bookText.trimmed()), &ok);
    if (!ok || book < 0) return fail(failure);
    if (address && (version < 1 || version > 5)) return fail(failure);
    const QString cardFile = basDBCovOtukiai::FncAddressFileName(version, 0);
    const bool cards = address && fileThere(resolved, cardFile);
    const bool gifts = gift && fileThere(resolved, QStringLiteral("otu"));
    if (!cards && !gifts) return fail(failure);
    if ((cards && !opens(resolved, cardFile)) || (gifts && !opens(resolved, QStringLiteral("otu"))))
        return fail(failure);

    closeAll();
    OtukiaiStage stage(otukiai().DataFolder());
    try {
        QString damaged;
        if (cards && !basDBCovOrb::FncCovAddress(resolved, version, book, stage, &damaged))
            return fail(
                damaged.isEmpty()
                    ? failure
                    : failure +
                          QStringLiteral("\n%1 が壊れているため読み込めません。").arg(damaged));
        if (gifts && !basDBCovOrb::FncCovGift(resolved, stage)) return fail(failure);
    } catch (const common::cards::OldFieldError&) {
        return fail(failure);
    }
    closeAll();
    if (!stage.swapIn()) return fail(failure);
    stage.keep();
    return true;
}

bool FncCsvImport(const QString& folderText, const QString& fileText, int32_t addressCd,
                  const QString& /*unused*/)
{
    const QString folder =
        platform::paths::withSlash(platform::paths::fromWindows(folderText.trimmed()));
    const QString name = fileText.trimmed().toUpper();
    if (folderText.trimmed().isEmpty() || !QDir::isAbsolutePath(folder))
        return fail(msg::kCsvFailed);
    closeAll();
    bool ok = false;
    if (name == QStringLiteral("ADD.CSV") || name == QStringLiteral("ADD3.CSV"))
        ok = basDBCvtCsv::FncCsvAddressImport(folder, name, addressCd);
    else if (name == QStringLiteral("OTU.CSV"))
        ok = basDBCvtCsv::FncCsvGiftImport(folder, name);
    closeAll();
    return ok ? true : fail(msg::kCsvFailed);
}

}  // namespace socialbook::takeover::basAutoBack
