/*
 * Builds a throwaway ledger in a temporary folder and fills its yearly databases with generated
 * cash-book rows. The functions share the process-wide kakei() state: copyLedgerFiles points it at
 * the folder, the year openers choose the current yearly database, and the row writers work on
 * whichever one is open. The order is therefore folder first, then a year, then rows.
 * runLedgerBenchmarks wraps the run and closes the databases before the folder is deleted at exit.
 */
#include "bench/ledgerseed/LedgerSeed.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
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
    // The initialiser runs once, so later calls just return the path. dir is declared first
    // because the path depends on it.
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

// FILES is a sum of LedgerFile bits: kList | kItems, 5, leaves the settings out. QFile::copy does
// not overwrite, so a file already in place keeps its contents.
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
    // The copy takes on the template's permissions, so write access is granted before the database
    // is opened.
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

// Each year is closed before the next is opened, and none is left open at the end; a caller that
// needs one follows with openYear.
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

SuitouRecord monthRow(int year, int month, int i, int rows, int32_t& seq)
{
    const int days = QDate(year, month, 1).daysInMonth();
    SuitouRecord r;
    r.SuitouDate = year * 10000 + month * 100 + 1 + i * days / rows;
    r.SuitouSeqNo = ++seq;
    r.DispNo = seq;
    r.Price = 100 + (i * 37) % 20000;
    r.HmkTaniNm = i % 3 == 0 ? QStringLiteral("個") : QString();
    r.SMemo = QStringLiteral("メモ%1").arg(i);
    r.SyuruiFlg = 1;
    return r;
}

void putTenRowsADay(int rows)
{
    kakei().DbKakeiData->DBBeginTrans();
    for (int i = 0; i < rows; ++i) {
        const QDate d = QDate(2005, 4, 1).addDays(i / 10);
        const int ymd = d.year() * 10000 + d.month() * 100 + d.day();
        // Row 25 is dated 3 April with item 6, number 6 within its day and price 125. QString::arg
        // fills both %3 places with that same number, which restarts each day.
        kakei().DbKakeiData->DbExecute(
            QStringLiteral(
                "INSERT INTO 出納帳 VALUES (1,%1,%2,0,0,%3,1,'個',%4,0,0,0,0,0,'メモ',1,0,0,%3)")
                .arg(i % 20 + 1)
                .arg(ymd)
                .arg(i % 10 + 1)
                .arg(100 + i));
    }
    kakei().DbKakeiData->DBCommitTrans();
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

int runLedgerBenchmarks(int argc, char** argv, const std::function<void()>& beforeClose)
{
    // Qt reads the platform name when the application object is made, so it is set before that.
    // beforeClose runs while the application and the databases are both still alive.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (beforeClose) beforeClose();
    basFileIO::SubDbCloseAll();
    return 0;
}

}  // namespace bench::ledgerseed
