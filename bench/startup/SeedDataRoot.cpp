// Fills a prepared data root as a family's would be after some use, through the programs' own
// data layers: one ledger with a year of cash-book entries (its first-start question already
// answered), three members in the family registry and a few organizer cards (books), and the
// suite's first set-up recorded as done, so the panel's start is its usual one and does not put
// the seeded data aside as a first start's take-over would.
//
// Usage: bench_startup_seed DATA_ROOT
// The registry store is the one $LUMORA6_CONFIG_DIR names, as for the programs. Exits 0 when
// every part was written; 1 with a line on stderr otherwise.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/cards/CardsState.h"
#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/testsupport/SampleEntries.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBIoOrb.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/familyctl/FamilyRegistry.h"
#include "platform/ini/Profile.h"

namespace {

bool fail(const char* what)
{
    std::fprintf(stderr, "seed: %s\n", what);
    return false;
}

// Ledger 1, "わが家", with this year's database: its start information and 300 entries over
// the first months of the year, the way the wizard and the cash book leave them.
bool seedLedger(const QString& root)
{
    using namespace homeledger;
    const int year = QDate::currentDate().year();
    kakei().DataRootPath = root;
    kakei().KakeiSubDir = kakei().KakeiPath = QStringLiteral("kakeibo/");
    kakei().KakeiIniPath = root + QStringLiteral("kakeibo/kakei.ini");
    const QString list = root + kakei().KakeiSubDir + basFileIO::kKakeiboFile;
    if (!QFile::exists(list) && !basFileIO::FncCopyTemplate(basFileIO::kKakeiboFile, list, false))
        return fail("the ledger list");
    kakei().KakeiFolder = root + QStringLiteral("kakeibo/kakeibo1/");
    if (!QDir().mkpath(kakei().KakeiFolder)) return fail("the ledger's folder");
    kakei().CurDataYear = int16_t(year);
    for (const QString& f : {basFileIO::kKakeisetFile, basFileIO::kHimokdefFile})
        if (!basFileIO::FncCopyTemplate(f, kakei().KakeiFolder + f, true))
            return fail("the ledger's master database");
    if (!basFileIO::FncCopyTemplate(QStringLiteral("kakeidat.mdb"),
                                    kakei().KakeiFolder + basFileIO::FncKakeiDataFileName(year),
                                    true))
        return fail("the ledger's year");
    if (!basFileIO::FncOpenKakeibo()) return fail("the ledger list does not open");
    kakei().KankyouRec = KankyouRecord{0, 1, QStringLiteral("わが家"), 0, QString()};
    if (!basIOKankyou::FncKankyouInsert()) return fail("the ledger's row");
    {
        QFile nendo(kakei().KakeiFolder + QStringLiteral("nendo.ini"));
        if (!nendo.open(QIODevice::WriteOnly)) return fail("nendo.ini");
        nendo.write(QStringLiteral("[年度]\r\n年度=%1\r\n").arg(year).toUtf8());
    }
    common::basApi::SubWriteIni(QStringLiteral("ｵﾌﾟｼｮﾝ"), QStringLiteral("FelicaAsk"),
                                QStringLiteral("1"), kakei().KakeiIniPath);
    common::basApi::SubWriteIni(QStringLiteral("ｵﾌﾟｼｮﾝ"), QStringLiteral("Felica"),
                                QStringLiteral("0"), kakei().KakeiIniPath);
    if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData())
        return fail("the ledger's databases do not open");
    basKeisan::SubMakeQuerySuitou();
    common::TransactionGuard tx(*kakei().DbKakeiData);
    kakei().StartRec = StartRecord{};
    kakei().StartRec.DataYear = int16_t(year);
    kakei().StartRec.StartDate = year * 10000 + 101;
    kakei().StartRec.KikanStartMonth = 1;
    for (int m = 0; m < 12; ++m)
        kakei().StartRec.KikanStartDate[size_t(m)] = year * 10000 + (m + 1) * 100 + 1;
    if (!basIOStart::FncStartInsert()) return fail("the year's start");
    if (!homeledger::cashtest::InsertSampleEntries(year, 300, 60)) return fail("an entry");
    if (!tx.commit()) return fail("the entries");
    basFileIO::SubDbCloseAll();
    return true;
}

bool seedFamily(const QString& root)
{
    const QString com = root + QStringLiteral("com/");
    if (!platform::familyctl::FncEnsureRegistry(com)) return fail("the family registry");
    for (const char* name : {"父", "母", "長女"}) {
        QString error;
        if (platform::familyctl::FncAddMember(com, QString::fromUtf8(name), &error) <= 0)
            return fail("a family member");
    }
    return true;
}

bool seedCards(const QString& root)
{
    using namespace organizer;
    common::cards::cards().DataPath = root;
    basMDBIoOrb::SubDBOpen(301);
    if (!basMDBIoOrb::FncGetDBIO(301)) return fail("the organizer's books do not open");
    const char* titles[] = {"家庭料理の基本", "庭づくり入門", "旅のノート", "子どもの図鑑"};
    int32_t code = 0;
    for (const char* title : titles) {
        BookRecord& r = seiri().BookRec;
        r = BookRecord{};
        r.RecSeqCd = ++code;
        r.BookNm = QString::fromUtf8(title);
        r.Price = 1200 + code * 300;
        r.BuyYear = 2024;
        r.BuyMonth = int16_t(code);
        r.BuyDay = 10;
        if (!basMDBBook::FncBookInsert()) return fail("a book card");
    }
    basMDBIoOrb::FncDBClose(301);
    return true;
}

}  // namespace

// What the first set-up leaves in the data root once it has run.
bool seedFirstSetup(const QString& root)
{
    return platform::ini::writeString(root + QStringLiteral("bootlog.ini"),
                                      QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                      QStringLiteral("success")) ||
           fail("bootlog.ini");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_ROOT\n", argv[0]);
        return 1;
    }
    QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!root.endsWith(u'/')) root += u'/';
    return seedLedger(root) && seedFamily(root) && seedCards(root) && seedFirstSetup(root) ? 0 : 1;
}
