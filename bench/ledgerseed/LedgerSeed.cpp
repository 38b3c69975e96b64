#include "bench/ledgerseed/LedgerSeed.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/CashYear.h"

namespace bench::ledgerseed {

using namespace homeledger;

QString root()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString r = dir.path() + "/";
        qputenv("LUMORA6_CONFIG_DIR", (r + "config").toUtf8());
        QString error;
        if (!KakeiTemplates::buildLedgerTemplates(r, &error))
            qFatal("templates: %s", qPrintable(error));
        return r;
    }();
    return path;
}

QString templates() { return root() + KakeiTemplates::kFolder; }

void copyLedgerFiles(int files)
{
    const QString from = templates();
    kakei().DataRootPath = root();
    kakei().KakeiSubDir = "kakeibo/";
    kakei().KakeiFolder = root() + "kakeibo/kakeibo1/";
    QDir().mkpath(kakei().KakeiFolder);
    if (files & kList) QFile::copy(from + "Kakeibo.mdb", root() + "kakeibo/Kakeibo.mdb");
    if (files & kSettings) QFile::copy(from + "kakeiset.mdb", kakei().KakeiFolder + "kakeiset.mdb");
    if (files & kItems) QFile::copy(from + "himokdef.mdb", kakei().KakeiFolder + "himokdef.mdb");
}

void openFreshYear(int year)
{
    const QString file = kakei().KakeiFolder + basFileIO::FncKakeiDataFileName(year);
    QFile::copy(templates() + "kakeidat.mdb", file);
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    openYear(year);
}

void openYear(int year)
{
    kakei().CurDataYear = int16_t(year);
    if (!basFileIO::FncOpenKakeiData()) qFatal("cannot open the year %d", year);
}

void inTransaction(const std::function<void()>& fill)
{
    kakei().DbKakeiData->DBBeginTrans();
    fill();
    kakei().DbKakeiData->DBCommitTrans();
}

void seedYears(int first, int last, const std::function<void(int)>& fill)
{
    for (int year = first; year <= last; ++year) {
        openFreshYear(year);
        inTransaction([&] { fill(year); });
        basFileIO::SubCloseKakeiData();
    }
}

void openCashYear2005()
{
    copyLedgerFiles(kList | kSettings | kItems);
    QFile::copy(templates() + "kakeidat.mdb", kakei().KakeiFolder + "kakei05.mdb");
    kakei().CurDataYear = 2005;
    if (!basFileIO::FncOpenKakeibo() || !basFileIO::FncOpenKakeiset() ||
        !basFileIO::FncOpenKakeiData())
        qFatal("cannot open the ledger");
    kakei().JokenOpe = "=";
    kakei().JokenOpe2 = "<>";
    cashtest::SetCalendarYear2005();
}

void insertRow(const SuitouRecord& r)
{
    kakei().SuitouRec = r;
    if (!basIOSuitou::FncSuitouInsert()) qFatal("insert failed");
}

void failOnMessages()
{
    common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest& r) {
        qFatal("unexpected message: %s", qPrintable(r.prompt));
        return int16_t(common::basModalShow::vbOK);
    });
}

}  // namespace bench::ledgerseed
