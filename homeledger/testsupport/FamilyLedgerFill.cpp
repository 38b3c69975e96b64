/*
 * Fills the ledger that the program would open at its start. The folder globals are set first,
 * because the opens depend on them; then the list and the ledger are opened, the year is written
 * and everything is closed again, on success and on failure alike.
 */
#include "homeledger/testsupport/FamilyLedgerFill.h"

#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/testsupport/FamilyLedgerYear.h"
#include "platform/paths/Paths.h"
#include "tests/fixtures/family/FamilyLedger.h"

namespace homeledger::familyyear {

namespace {

// The data root's sub-folder as the installation's DirName.ini names it.
QString subFolder(const QString& key, const QString& def)
{
    const QString ini = kakei().AppPath + "DirName.ini";
    QString v = common::basApi::FncGetIniStr("DirName", key, def, 256, ini).trimmed();
    // The default passed above covers a missing key; this covers a key that is present but blank.
    if (v.isEmpty()) v = def;
    return platform::paths::withSlash(platform::paths::fromWindows(v));
}

}  // namespace

bool fillStartLedger(QString* why)
{
    // Closes whatever is open by then, so an early return leaves no file held.
    auto fail = [&](const QString& what) {
        if (why) *why = what;
        basFileIO::SubDbCloseAll();
        return false;
    };
    kakei().AppPath = platform::paths::withSlash(common::basRegist::FncGetPath());
    kakei().DataRootPath = platform::paths::withSlash(common::basRegist::FncGetDataPath());
    kakei().ComPath = subFolder("comPath", "com");
    kakei().KakeiPath = subFolder("kakeiPath", "kakeibo");
    kakei().KakeiSubDir = kakei().KakeiPath;
    kakei().KakeiIniPath = kakei().DataRootPath + kakei().KakeiPath + "kakei.ini";
    if (!basFileIO::FncOpenKakeibo())
        return fail(QStringLiteral("the ledger list does not open in ") + kakei().DataRootPath);
    int16_t code = -1;
    basKakei::SubOpenKakeibo(code);
    // SubOpenKakeibo returns no result, so success is read from the two connections.
    if (!kakei().DbKakeiset || !kakei().DbKakeiData)
        return fail(QStringLiteral("the ledger %1 does not open").arg(code));
    QString error;
    const bool written = writeFamilyYear(familyfixture::ledgerYear(kakei().KakeiDataYear()), &error,
                                         Ledger::FromWizard);
    basFileIO::SubDbCloseAll();
    // The caller's text is changed on failure only.
    if (!written && why) *why = error;
    return written;
}

}  // namespace homeledger::familyyear
