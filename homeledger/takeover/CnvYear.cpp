// The converters of one data year: start information, opening balances, salary data, cash
// book, instalments, revolving credit, budget, totals and garbage; and the revolving rebuild.
#include <QFile>
#include <algorithm>
#include <optional>
#include <tuple>

#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/takeover/TakeoverMessages.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace homeledger::basDbCnvKakeibo {

namespace {

int16_t nendo() { return kakei().CurDataYear; }

QString yy(int16_t year) { return QString::number(year).right(2); }

bool allDigits(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A field of the start text that passes when, zero-padded to width, it lies between lo and
// hi (exclusive or inclusive) in character order and is a number.
bool validField(const QString& raw, int width, const QString& lo, const QString& hi, bool exclusive,
                int16_t& out)
{
    const QString t = raw.trimmed();
    if (t.isEmpty()) return false;
    const QString padded = t.rightJustified(width, '0');
    const bool inRange = exclusive ? (padded > lo && padded < hi) : (padded >= lo && padded <= hi);
    if (!inRange || !allDigits(t)) return false;
    out = int16_t(t.toInt());
    return true;
}

}  // namespace

int16_t CnvKakeibo::FncReadStartTmp(const QString& path, int16_t defaultYear, QString& name,
                                    int16_t& year, int16_t& month, int16_t& day)
{
    year = defaultYear;
    month = 1;
    day = 1;
    name.clear();
    // The old start file is one short line; a link or a FIFO at its name is refused unread.
    QFile f;
    if (!platform::dataroot::openFile(f, platform::paths::resolve(path), QIODevice::ReadOnly))
        return 0;
    QByteArray line = f.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    const QStringList fields = platform::text::fromCp932(line).split(',');
    name = fields.value(0);
    validField(fields.value(1), 4, QStringLiteral("1900"), QStringLiteral("5000"), true, year);
    validField(fields.value(2), 2, QStringLiteral("01"), QStringLiteral("12"), false, month);
    validField(fields.value(3), 2, QStringLiteral("01"), QStringLiteral("31"), false, day);
    return 1;
}

bool CnvKakeibo::FncCnvStart(const QString& folder)
{
    Btr.BtrFileType = 11;
    bool present = false;
    if (!openMain(folder, QStringLiteral("start"), nendo(), present)) return false;
    const int16_t second = Btr.FncBtrOpen(folder, QStringLiteral("kikan"), nendo(), 2);
    auto closeBoth = [this] {
        Btr.BtrFileType = 11;
        Btr.FncBtrClose(0);
        Btr.FncBtrClose(2);
    };
    if (second != 0 && second != BtrAccess::kFileNotFound) {
        closeBoth();
        return false;
    }
    basIOStart::SubStartClear();
    StartRecord& r = kakei().StartRec;
    Btr.BtrKeyNum = 0;
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    BtrAccess::putKey16(Btr.BtrKeyBuf, 0, nendo());
    if (present && Btr.FncBtrGet(BtrAccess::kGetEqual, 0) == 0) {
        r.DataYear = Btr.i16(0, 0);
        QVariant value;
        int16_t y = Btr.i16(0, 2), m = Btr.i16(0, 4), d = Btr.i16(0, 6);
        common::basUniChgAnsi::SubDateChg(4, value, y, m, d);
        r.StartDate = value.toInt();
    } else {
        r.DataYear = nendo();
    }
    if (second == 0) {
        Btr.BtrKeyNum2 = 0;
        BtrAccess::clearKey(Btr.BtrKeyBuf2);
        int16_t status = Btr.FncBtrGet(BtrAccess::kGetGreaterOrEqual, 2);
        for (int i = 1; status == 0 && i <= 12; ++i) {
            r.KikanStartDate[size_t(i - 1)] = Btr.date(2, 4);
            if (i == 1) r.KikanStartMonth = Btr.i16(2, 2);
            status = Btr.FncBtrGet(BtrAccess::kGetNext, 2);
        }
    }
    QString name;
    int16_t y = 0, m = 0, d = 0;
    FncReadStartTmp(folder + QString::number(nendo()) + ".tmp", nendo(), name, y, m, d);
    if (r.DataYear == 0) r.DataYear = nendo();
    if (r.StartDate == 0) {
        QVariant value;
        common::basUniChgAnsi::SubDateChg(4, value, y, m, d);
        r.StartDate = value.toInt();
        KikanTable table{};
        basKikan::SubMakeKikan(r.StartDate, table);
        r.KikanStartMonth = table[1].KikanMonth;
        for (size_t i = 0; i < 12; ++i) r.KikanStartDate[i] = table[i + 1].KikanStartDate;
    }
    const bool ok = basIOStart::FncStartInsert();
    if (ok) CnvStartDate = r.StartDate;
    closeBoth();
    return ok;
}

bool CnvKakeibo::FncCnvZan(const QString& folder)
{
    return standard(21, folder, QStringLiteral("zan"), nendo(), 0, [this] {
        basIOZan::SubZanClear();
        kakei().ZanRec.KouzaCd = Btr.i16(0, 0);
        kakei().ZanRec.StartBalance = Btr.i32(0, 2);
        return basIOZan::FncZanInsert();
    });
}

bool CnvKakeibo::FncCnvKyuyoData(const QString& folder)
{
    Btr.BtrFileType = 12;
    bool present = false;
    if (!openMain(folder, QStringLiteral("kyuyo"), nendo(), present)) return false;
    auto close = [this] {
        Btr.BtrFileType = 12;
        Btr.FncBtrClose(0);
    };
    if (!present) {
        close();
        return true;
    }
    // No group is remembered at first, so that the first group is written even when its
    // kind, code and number are all 0.
    std::optional<std::tuple<int16_t, int16_t, int16_t>> remembered;
    int16_t kindNumber = 0;
    Btr.BtrKeyNum = 3;
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    int16_t status = Btr.FncBtrGet(BtrAccess::kGetGreaterOrEqual, 0);
    const QString file = "kyuyo" + yy(nendo()) + ".dat";
    for (; status == 0; status = Btr.FncBtrGet(BtrAccess::kGetNext, 0)) {
        basIOKyuyoData::SubKyuyoDataClear();
        const int16_t type = Btr.i16(0, 0);
        KyuyoDataRecord& r = kakei().KyuyoDataRec;
        const int16_t group = Btr.i16(0, 4);
        r.KyuyoCd = Btr.i16(0, 2);
        r.KyuyoHmkSeqNo = Btr.i16(0, 6);
        r.KyuyoDate = Btr.date(0, 8);
        r.KyuyoPrice = Btr.i32(0, 12);
        if (r.KyuyoDate == 0 ||
            std::find(KyuyoCodes.begin(), KyuyoCodes.end(), r.KyuyoCd) == KyuyoCodes.end())
            continue;
        if (type < 0 || type > 255) {
            skipped(file);
            continue;
        }
        r.KyuyoType = uint8_t(type);
        if (r.KyuyoHmkSeqNo > 0) {
            if (!basIOKyuyoData::FncKyuyoDataInsert()) {
                close();
                return false;
            }
            kindNumber = 1;
        } else {
            kindNumber = int16_t(Btr.i16(0, 8) + 1);
            // Bytes 8-9 are the low half of the pay date: a value outside the five kinds is
            // not a kind number.
            if (kindNumber < 1 || kindNumber > 5) {
                log(takeovermsg::kSkipTab + takeovermsg::kindNumberReset(file));
                kindNumber = 1;
            }
        }
        const auto group3 = std::make_tuple(type, r.KyuyoCd, group);
        if (!remembered || *remembered != group3) {
            basIOKyuyoDate::SubKyuyoDateClear();
            KyuyoDateRecord& g = kakei().KyuyoDateRec;
            g.KyuyoType = uint8_t(type);
            g.KyuyoCd = r.KyuyoCd;
            g.KyuyoCdSub = kindNumber;
            g.KyuyoDate = r.KyuyoDate;
            if (!basIOKyuyoDate::FncKyuyoDateInsert()) {
                close();
                return false;
            }
            remembered = group3;
        }
    }
    close();
    return status == platform::oldrecords::EndOfFile;
}

bool CnvKakeibo::FncCnvSuitou(const QString& folder)
{
    Btr.BtrFileType = 13;
    bool present = false;
    if (!openMain(folder, QStringLiteral("suitou"), nendo(), present)) return false;
    const int16_t second = Btr.FncBtrOpen(folder, QStringLiteral("suisub"), nendo(), 2);
    auto closeBoth = [this] {
        Btr.BtrFileType = 13;
        Btr.FncBtrClose(0);
        Btr.FncBtrClose(2);
    };
    if (second != 0 && second != BtrAccess::kFileNotFound) {
        closeBoth();
        return false;
    }
    if (!present) {
        closeBoth();
        return true;
    }
    Btr.BtrKeyNum = 0;
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    int16_t status = Btr.FncBtrGet(BtrAccess::kGetFirst, 0);
    bool first = true;
    int32_t prevDate = 0;
    int32_t prevDisp = 0;
    for (; status == 0; status = Btr.FncBtrGet(BtrAccess::kGetNext, 0)) {
        basIOSuitou::SubSuitouClear();
        SuitouRecord& r = kakei().SuitouRec;
        r.HmkType = Btr.u8(0, 0);
        r.HmkSeqCd = FncCnvHmkSeqCd(r.HmkType, Btr.i16(0, 5), Btr.i16(0, 3), Btr.i16(0, 1));
        r.SuitouDate = Btr.date(0, 7);
        r.CreditCd = Btr.i16(0, 11);
        r.KouzaCd = Btr.i16(0, 13);
        r.SuitouSeqNo = Btr.i16(0, 15);
        r.TenkiCd = Btr.i16(0, 17);
        r.HmkBunryo = Btr.i32(0, 19);
        r.HmkTaniNm = Btr.textNul(0, 23, 10);
        r.Price = Btr.i32(0, 33);
        const bool cash = Btr.u8(0, 41) == 1, book = Btr.u8(0, 42) == 1;
        r.SyuruiFlg = cash && book ? 2 : cash ? 1 : book ? 3 : 0;
        const bool automatic = Btr.u8(0, 43) == 1, salary = Btr.u8(0, 44) == 1;
        r.OrgFlg = automatic ? 1 : salary ? 2 : 0;
        r.RevoFlg = Btr.u8(0, 45);
        r.SMemo = Btr.textNul(0, 49, 30);
        if (second == 0) {
            // The sub-record's key: the entry's stored day number and number, as stored.
            Btr.BtrKeyNum2 = 1;
            BtrAccess::clearKey(Btr.BtrKeyBuf2);
            std::span<uint8_t> rec = Btr.buffer(0);
            std::copy(rec.begin() + 7, rec.begin() + 11, Btr.BtrKeyBuf2.begin());
            std::copy(rec.begin() + 15, rec.begin() + 17, Btr.BtrKeyBuf2.begin() + 4);
            if (Btr.FncBtrGet(BtrAccess::kGetEqual, 2) == 0) {
                r.PackCd = Btr.i16(2, 6);
                r.PackBunryo = Btr.i32(2, 8);
                r.PullDate = Btr.date(2, 12);
                r.PullChkFlg = Btr.u8(2, 16);
            }
        }
        r.DispNo = (!first && r.SuitouDate == prevDate) ? prevDisp + 1 : 1;
        first = false;
        prevDate = r.SuitouDate;
        prevDisp = r.DispNo;
        if (!basIOSuitou::FncSuitouInsert()) {
            closeBoth();
            return false;
        }
    }
    closeBoth();
    return status == platform::oldrecords::EndOfFile;
}

bool CnvKakeibo::FncCnvBunkatu(const QString& folder)
{
    return standard(14, folder, QStringLiteral("bunkat"), nendo(), 0, [this] {
        basIOBunkatu::SubBunkatuClear();
        BunkatuRecord& r = kakei().BunkatuRec;
        r.HmkType = Btr.u8(0, 0);
        r.HmkSeqCd = FncCnvHmkSeqCd(r.HmkType, Btr.i16(0, 5), Btr.i16(0, 3), Btr.i16(0, 1));
        r.CreditCd = Btr.i16(0, 7);
        r.SuitouDate = Btr.date(0, 9);
        r.SuitouSeqNo = Btr.i16(0, 13);
        r.HikiDate = Btr.date(0, 15);
        r.BunkatuPrice = Btr.i32(0, 19);
        r.BunkatuSeqNo = Btr.i16(0, 23);
        r.TotalNum = Btr.i16(0, 25);
        return basIOBunkatu::FncBunkatuInsert();
    });
}

bool CnvKakeibo::FncCnvSuiRev(const QString& folder)
{
    return standard(15, folder, QStringLiteral("suirev"), nendo(), 0, [this] {
        basIOSuiRev::SubSuiRevClear();
        SuiRevRecord& r = kakei().SuiRevRec;
        r.HmkType = Btr.u8(0, 0);
        const int16_t cd1 = Btr.i16(0, 5);
        if (cd1 == -1) {
            r.HmkSeqCd = -1;
            r.SuitouSeqNo = -1;
        } else {
            r.HmkSeqCd = FncCnvHmkSeqCd(r.HmkType, cd1, Btr.i16(0, 3), Btr.i16(0, 1));
            r.SuitouSeqNo = Btr.i16(0, 15);
        }
        r.SuitouDate = Btr.date(0, 7);
        r.CreditCd = Btr.i16(0, 11);
        r.KouzaCd = Btr.i16(0, 13);
        r.Price = Btr.i32(0, 33);
        return basIOSuiRev::FncSuiRevInsert();
    });
}

bool CnvKakeibo::FncCnvRevo(const QString& folder)
{
    return standard(16, folder, QStringLiteral("revo"), nendo(), 0, [this] {
        basIORevo::SubRevoClear();
        RevoRecord& r = kakei().RevoRec;
        r.CreditCd = Btr.i16(0, 0);
        r.HikiDate = Btr.date(0, 2);
        r.DataFlg = Btr.i16(0, 6);
        r.simeDate = Btr.i32(0, 8);
        r.RevoPrice = Btr.i32(0, 12);
        r.RevoBalance = Btr.i32(0, 16);
        return basIORevo::FncRevoInsert();
    });
}

bool CnvKakeibo::FncCnvYosan(const QString& folder, int16_t /*version*/)
{
    // A ledger without the year's budget file uses its one budget file in every year.
    Btr.BtrFileType = 17;
    const bool yearFile =
        platform::paths::fileExists(folder + "yosan" + yy(nendo()) + QStringLiteral(".dat"));
    return standard(
        17, folder, QStringLiteral("yosan"), yearFile ? nendo() : int16_t(0), 0, [this] {
            basIOYosan::SubYosanClear();
            YosanRecord& r = kakei().YosanRec;
            r.YosanMonth = Btr.u8(0, 0);
            r.HmkType = Btr.u8(0, 1);
            r.HmkSeqCd = FncCnvHmkSeqCd(r.HmkType, Btr.i16(0, 6), Btr.i16(0, 4), Btr.i16(0, 2));
            r.YosanPrice = Btr.i32(0, 8);
            return r.HmkSeqCd <= 0 || basIOYosan::FncYosanInsert();
        });
}

bool CnvKakeibo::FncCnvSyukei(const QString& folder)
{
    return standard(18, folder, QStringLiteral("syukei"), nendo(), 0, [this] {
        basIOSyukei::SubSyukeiClear();
        SyukeiRecord& r = kakei().SyukeiRec;
        r.SyukeiMonth = Btr.u8(0, 0);
        r.HmkType = Btr.u8(0, 1);
        r.HmkSeqCd = FncCnvHmkSeqCd(r.HmkType, Btr.i16(0, 6), Btr.i16(0, 4), Btr.i16(0, 2));
        r.SyukeiPrice = Btr.i32(0, 8);
        r.HmkNm.clear();
        r.AccountNm.clear();
        r.YosanPrice = 0;
        return basIOSyukei::FncSyukeiInsert();
    });
}

bool CnvKakeibo::FncCnvDust1(const QString& folder)
{
    return standard(19, folder, QStringLiteral("dust1"), nendo(), 0, [this] {
        basIODust1::SubDust1Clear();
        Dust1Record& r = kakei().Dust1Rec;
        r.DustDate = Btr.date(0, 0);
        r.SmlDustNum = Btr.i16(0, 4);
        r.MdlDustNum = Btr.i16(0, 6);
        r.BigDustNum = Btr.i16(0, 8);
        r.SonotaDustNum = Btr.i16(0, 10);
        for (int i = 0; i < 10; ++i) {
            r.SonotaDustNm[size_t(i)] = Btr.text(0, 42 + 70 * i, 30);
            r.SonotaDustBunryo[size_t(i)] = Btr.text(0, 72 + 70 * i, 40);
        }
        return basIODust1::FncDust1Insert();
    });
}

bool CnvKakeibo::FncCnvDust2(const QString& folder)
{
    return standard(20, folder, QStringLiteral("dust2"), nendo(), 0, [this] {
        basIODust2::SubDust2Clear();
        Dust2Record& r = kakei().Dust2Rec;
        r.DustDate = Btr.date(0, 0);
        r.PackCd = Btr.i16(0, 4);
        r.RecycleDustNum = Btr.i32(0, 6);
        r.DumpDustNum = Btr.i32(0, 10);
        return basIODust2::FncDust2Insert();
    });
}

bool CnvKakeibo::FncSuiRevRebuild(uint8_t mode, const QString& folder)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return false;
    if (CnvCreditList.empty()) return true;
    const int32_t statements = db->GetRcCount(basIORevo::kTable, QString());
    if (statements < 0) return false;
    if (statements == 0) return true;

    if (mode == 2 && !platform::paths::fileExists(folder + "suirev" + yy(nendo()) + ".dat")) {
        std::vector<SuiRevRecord> rows;
        const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOSuitou::kTable,
                                     QStringLiteral("WHERE RevoFlg=1"));
        if (h < 0) return false;
        if (h > 0) {
            do {
                SuiRevRecord r;
                r.HmkType = uint8_t(db->GetData(h, "HmkType", 0).toInt());
                r.HmkSeqCd = db->GetData(h, "HmkSeqCd", 0).toInt();
                r.SuitouDate = db->GetData(h, "SuitouDate", 0).toInt();
                r.CreditCd = int16_t(db->GetData(h, "CreditCd", 0).toInt());
                r.KouzaCd = 0;
                r.SuitouSeqNo = db->GetData(h, "SuitouSeqNo", 0).toInt();
                r.Price = db->GetData(h, "Price", 0).toInt();
                rows.push_back(r);
            } while (db->RCNext(h));
            db->RcClose(h);
        }
        for (const SuiRevRecord& r : rows) {
            kakei().SuiRevRec = r;
            if (!basIOSuiRev::FncSuiRevInsert()) return false;
        }
    }

    // The first closing date is searched from the start of the year being converted.
    const int32_t keptFrom = kakei().NendoFrDate;
    kakei().NendoFrDate = CnvStartDate;
    bool ok = true;
    for (const CnvCreditRec& card : CnvCreditList) {
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIORevo::kTable,
                       "WHERE CreditCd=" + QString::number(card.CreditCd) + " ORDER BY HikiDate");
        if (h < 0) {
            ok = false;
            break;
        }
        if (h == 0) continue;
        const int32_t hiki = db->GetData(h, "HikiDate", 0).toInt();
        const int64_t amount = int64_t(db->GetData(h, "RevoPrice", 0).toInt()) +
                               int64_t(db->GetData(h, "RevoBalance", 0).toInt());
        db->RcClose(h);
        const int32_t c = basRevo::FncSimeDate(hiki, card.HikiMonthType, card.SimeDay);
        const int32_t d = basRevo::FncFirstSimeDate(CnvStartDate, card.SimeDay);
        if (c != d) continue;
        // Each card has its own balance carried over; one card's row does not stand for
        // another's.
        const int32_t carried =
            db->GetRcCount(basIOSuiRev::kTable, "SuitouSeqNo=-1 AND HmkSeqCd=-1 AND CreditCd=" +
                                                    QString::number(card.CreditCd));
        if (carried < 0 || amount > INT32_MAX || amount < INT32_MIN) {
            ok = false;
            break;
        }
        if (carried > 0) continue;
        basIOSuiRev::SubSuiRevClear();
        SuiRevRecord& r = kakei().SuiRevRec;
        r.HmkType = 0;
        r.HmkSeqCd = -1;
        r.SuitouDate = c;
        r.CreditCd = card.CreditCd;
        r.KouzaCd = 0;
        r.SuitouSeqNo = -1;
        r.Price = int32_t(amount);
        if (!basIOSuiRev::FncSuiRevInsert()) {
            ok = false;
            break;
        }
    }
    kakei().NendoFrDate = keptFrom;
    return ok;
}

}  // namespace homeledger::basDbCnvKakeibo
