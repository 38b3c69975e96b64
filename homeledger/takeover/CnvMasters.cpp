// The ledger list and the master lists of one old ledger: accounts, cards, remark phrases,
// units, automatic entries, salary masters, recycling and packaging kinds.
#include <QDir>
#include <algorithm>

#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/takeover/TakeoverMessages.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "platform/paths/Paths.h"

namespace homeledger::basDbCnvKakeibo {

namespace {

bool fitsByte(int value) { return value >= 0 && value <= 255; }

}  // namespace

CnvKakeibo::CnvKakeibo(LogSink log) : m_log(std::move(log)) { SubHmkCnvClear(); }

void CnvKakeibo::log(const QString& line) const
{
    if (m_log) m_log(line);
}

void CnvKakeibo::skipped(const QString& what) const
{
    log(takeovermsg::kSkipTab + takeovermsg::skippedRecord(what));
}

bool CnvKakeibo::openMain(const QString& folder, const QString& name, int16_t year, bool& present)
{
    const int16_t status = Btr.FncBtrOpen(folder, name, year, 0);
    present = status == 0;
    if (status == 0 || status == BtrAccess::kFileNotFound) return true;
    Btr.FncBtrClose(0);
    return false;
}

bool CnvKakeibo::standard(int16_t type, const QString& folder, const QString& name, int16_t year,
                          int16_t keyNum, const std::function<bool()>& mapAndInsert)
{
    Btr.BtrFileType = type;
    bool present = false;
    if (!openMain(folder, name, year, present)) return false;
    if (!present) {
        Btr.FncBtrClose(0);
        return true;
    }
    Btr.BtrKeyNum = keyNum;
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    int16_t status = Btr.FncBtrGet(BtrAccess::kGetFirst, 0);
    while (status == 0) {
        if (!mapAndInsert()) {
            Btr.FncBtrClose(0);
            return false;
        }
        Btr.BtrFileType = type;
        status = Btr.FncBtrGet(BtrAccess::kGetNext, 0);
    }
    Btr.FncBtrClose(0);
    return status == platform::oldrecords::EndOfFile;
}

QString CnvKakeibo::FncOldLedgerFolder(const QString& oldDataFolder, int16_t version,
                                       uint8_t number, const QString& recordFolder)
{
    const QString base = platform::paths::withSlash(oldDataFolder);
    if (version == 2 || version == 3) {
        // An absolute folder of the old Windows installation: the same folder now lies under
        // the old data folder that was handed over.
        QString path = platform::paths::fromWindows(recordFolder.trimmed());
        while (path.endsWith('/')) path.chop(1);
        const QString last = path.section('/', -1);
        if (last.isEmpty() || last == QStringLiteral(".") || last == QStringLiteral("..") ||
            last.contains(':'))
            return QString();
        return platform::paths::withSlash(platform::paths::resolve(base + last));
    }
    if (version == 4 || version == 5) {
        return platform::paths::withSlash(
            platform::paths::resolve(base + "kakeibo" + QString::number(number)));
    }
    return QString();
}

bool CnvKakeibo::FncCnvKankyou(const QString& oldDataFolder, int16_t version, uint8_t mode)
{
    CnvKakeiCount = 0;
    CnvKakeiList.assign(1, CnvKakeiRec{});
    CnvOldFolder = QStringList{QString()};
    CnvNewFolder = QStringList{QString()};
    Btr.BtrFileType = 1;
    if (Btr.FncBtrOpen(oldDataFolder, QStringLiteral("kankyou"), 0, 0) != 0) {
        Btr.FncBtrClose(0);
        return false;
    }
    int32_t code = 1;
    if (mode == 0) {
        code = basFileIO::FncNewCodeKakeibo(QStringLiteral("KakeiCd"), basIOKankyou::kTable,
                                            QString());
    } else if (!kakei().DbKakeibo ||
               !kakei().DbKakeibo->DbDelete(basIOKankyou::kTable, QString())) {
        code = basFileIO::kNewCodeFailed;
    }
    if (code <= 0) {
        Btr.FncBtrClose(0);
        return false;
    }
    Btr.BtrKeyNum = 1;
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    int16_t status = Btr.FncBtrGet(BtrAccess::kGetFirst, 0);
    while (status == 0) {
        if (code > INT16_MAX) {
            Btr.FncBtrClose(0);
            return false;
        }
        const uint8_t number = Btr.u8(0, 1);
        const QString password = Btr.textNul(0, 16, 4);
        KankyouRecord& r = kakei().KankyouRec;
        r.ActiveFlg = mode == 0 ? 0 : Btr.u8(0, 0);
        r.KakeiCd = int16_t(code);
        r.KakeiNm = Btr.text(0, 32, 20);
        r.PasswordFlg = password.isEmpty() ? 0 : 1;
        // Older data kept the password in the clear; it is hashed on the way in.
        r.KakeiPass = PasswordHash::FncHashPassword(password);
        if (!basIOKankyou::FncKankyouInsert()) {
            Btr.FncBtrClose(0);
            return false;
        }
        ++CnvKakeiCount;
        CnvKakeiList.push_back({int16_t(code), r.KakeiNm});
        CnvOldFolder << FncOldLedgerFolder(oldDataFolder, version, number, Btr.text(0, 52, 256));
        CnvNewFolder << kakei().DataRootPath + kakei().KakeiPath + "kakeibo" +
                            QString::number(code) + "/";
        ++code;
        Btr.BtrFileType = 1;
        status = Btr.FncBtrGet(BtrAccess::kGetNext, 0);
    }
    Btr.FncBtrClose(0);
    return status == platform::oldrecords::EndOfFile;
}

bool CnvKakeibo::FncDelKakeiFolders(const QString& dataRoot)
{
    for (int n = 1; n <= 100; ++n) {
        QString folder = dataRoot + kakei().KakeiPath + "kakeibo" + QString::number(n) + "/";
        if (!platform::paths::folderExists(folder)) continue;
        folder = platform::paths::withSlash(platform::paths::resolve(folder));
        if (common::basUniChgAnsi::FncDelFolder(folder, 1) == 1) return false;
    }
    return true;
}

bool CnvKakeibo::FncCnvKouza(const QString& folder)
{
    return standard(2, folder, QStringLiteral("kouza"), 0, 1, [this] {
        const int16_t bankType = Btr.i16(0, 0);
        if (!fitsByte(bankType)) {
            skipped(QStringLiteral("kouza.dat"));
            return true;
        }
        KouzaRecord& r = kakei().KouzaRec;
        r = KouzaRecord{};
        r.BankType = uint8_t(bankType);
        r.BankCd = Btr.i16(0, 2);
        r.BankNm = Btr.text(0, 4, 20);
        r.BranchNm = Btr.text(0, 24, 20);
        r.AccountNm = Btr.text(0, 54, 20);
        r.BankNo = Btr.text(0, 84, 20);
        r.StartBalance = Btr.i32(0, 104);
        r.CancelFlg = Btr.i16(0, 108);
        r.KMemo = Btr.textNul(0, 136, 800);
        r.DispNo = 0;
        // The memo area is cleared so that a shorter memo of the next record is not followed
        // by the rest of this one.
        std::span<uint8_t> buf = Btr.buffer(0);
        std::fill(buf.begin() + 136, buf.begin() + 936, uint8_t(0));
        return basIOKouza::FncKouzaInsert();
    });
}

bool CnvKakeibo::FncCnvCredit(const QString& folder)
{
    CnvCreditList.clear();
    Btr.BtrFileType = 3;
    bool present = false;
    if (!openMain(folder, QStringLiteral("credit"), 0, present)) return false;
    const int16_t second = Btr.FncBtrOpen(folder, QStringLiteral("credit2"), 0, 2);
    if (second != 0 && second != BtrAccess::kFileNotFound) {
        Btr.FncBtrClose(0);
        Btr.FncBtrClose(2);
        return false;
    }
    auto closeBoth = [this] {
        Btr.BtrFileType = 3;
        Btr.FncBtrClose(0);
        Btr.FncBtrClose(2);
    };
    if (!present) {
        closeBoth();
        return true;
    }
    Btr.BtrKeyNum = 0;
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    int16_t status = Btr.FncBtrGet(BtrAccess::kGetFirst, 0);
    while (status == 0) {
        const int16_t cancel = Btr.i16(0, 32);
        if (!fitsByte(cancel)) {
            skipped(QStringLiteral("credit.dat"));
        } else {
            basIOCredit::SubCreditClear();
            CreditRecord& r = kakei().CreditRec;
            r.CreditCd = Btr.i16(0, 0);
            r.CreditNm = Btr.text(0, 2, 20);
            r.BankCd = Btr.i16(0, 22);
            r.HikiDay = Btr.i16(0, 24);
            r.HikiMonthType = Btr.i16(0, 26);
            r.SimeDay = Btr.i16(0, 28);
            r.RevoFlg = Btr.i16(0, 30);
            r.CancelFlg = uint8_t(cancel);
            r.DispNo = 0;
            Btr.BtrKeyNum2 = 0;
            BtrAccess::clearKey(Btr.BtrKeyBuf2);
            BtrAccess::putKey16(Btr.BtrKeyBuf2, 0, r.CreditCd);
            if (second == 0 && Btr.FncBtrGet(BtrAccess::kGetEqual, 2) == 0) {
                r.RevoLimitPrice = Btr.i32(2, 2);
                r.RevoChargRate = Btr.i16(2, 6);
                r.RevoChargType1 = Btr.i16(2, 8);
                r.RevoPaymentFlg = Btr.i16(2, 10);
                for (int i = 0; i < 5; ++i) {
                    r.RevoPayFrom[size_t(i)] = Btr.i32(2, 12 + 4 * i);
                    r.RevoPayTo[size_t(i)] = Btr.i32(2, 32 + 4 * i);
                }
                r.RevoPayRate = Btr.i16(2, 52);
                r.RevoChargType2 = Btr.i16(2, 54);
            }
            if (!basIOCredit::FncCreditInsert()) {
                closeBoth();
                return false;
            }
            CnvCreditList.push_back({r.CreditCd, r.HikiMonthType, r.SimeDay});
        }
        status = Btr.FncBtrGet(BtrAccess::kGetNext, 0);
    }
    closeBoth();
    return status == platform::oldrecords::EndOfFile;
}

bool CnvKakeibo::FncCnvBikou(const QString& folder)
{
    int16_t disp = 0;
    return standard(4, folder, QStringLiteral("bikou"), 0, 0, [this, &disp] {
        BikouRecord& r = kakei().BikouRec;
        r = BikouRecord{};
        r.BikouCd = Btr.i16(0, 0);
        r.Bikou = Btr.text(0, 2, 30);
        r.BikouGroupCd = 0;
        r.DispNo = ++disp;
        return basIOBikou::FncBikouInsert();
    });
}

bool CnvKakeibo::FncCnvTani(const QString& folder)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->DbDelete(basIOTani::kTable, QString()))
        return false;
    return standard(5, folder, QStringLiteral("tani"), 0, 0, [this] {
        TaniRecord& r = kakei().TaniRec;
        r = TaniRecord{};
        r.TaniCd = Btr.i16(0, 0);
        r.TaniNm = Btr.text(0, 2, 10);
        r.DispNo = 0;
        return basIOTani::FncTaniInsert();
    });
}

bool CnvKakeibo::FncCnvRecycle(const QString& folder)
{
    // The old ledger's own list takes the place of the template's, so that no code is there
    // twice; without an old file the template's list stays.
    if (platform::paths::fileExists(folder + "recycle.dat") &&
        (!kakei().DbKakeiset || !kakei().DbKakeiset->DbDelete(basIORecycle::kTable, QString())))
        return false;
    return standard(9, folder, QStringLiteral("recycle"), 0, 0, [this] {
        RecycleRecord& r = kakei().RecycleRec;
        r = RecycleRecord{};
        r.RecycleCd = Btr.i16(0, 0);
        r.RecycleNm = Btr.text(0, 2, 20);
        r.RecycleDispNo = 0;
        return basIORecycle::FncRecycleInsert();
    });
}

bool CnvKakeibo::FncCnvJidou(const QString& folder)
{
    return standard(7, folder, QStringLiteral("jidou"), 0, 0, [this] {
        JidouRecord& r = kakei().JidouRec;
        r = JidouRecord{};
        r.HmkType = Btr.u8(0, 0);
        const int16_t cd3 = Btr.i16(0, 1), cd2 = Btr.i16(0, 3), cd1 = Btr.i16(0, 5);
        r.HmkSeqCd = FncCnvHmkSeqCd(r.HmkType, cd1, cd2, cd3);
        r.BankCd = Btr.i16(0, 7);
        r.JidouDate = Btr.i32(0, 9);
        r.JidouSeqNo = Btr.i16(0, 13);
        r.TenkiFlg = Btr.i16(0, 15);
        r.HmkBunryo = Btr.i32(0, 17);
        r.HmkTaniNm = Btr.text(0, 21, 10);
        r.Price = Btr.i32(0, 31);
        r.JidouDay = Btr.u8(0, 39);
        r.StartMonth = Btr.u8(0, 40);
        r.KouzaHurikaeCd = Btr.i16(0, 41);
        r.JMemo = Btr.text(0, 43, 30);
        r.JidouType = 0;
        return basIOJidou::FncJidouInsert();
    });
}

bool CnvKakeibo::FncCnvKyuyo(const QString& folder)
{
    KyuyoCodes.clear();
    log(QStringLiteral("\t\t\t給与明細名"));
    Btr.BtrFileType = 8;
    bool present = false;
    if (!openMain(folder, QStringLiteral("kyuyo"), 0, present)) return false;
    auto fail = [this] {
        Btr.BtrFileType = 8;
        Btr.FncBtrClose(0);
        return false;
    };
    if (present) {
        Btr.BtrKeyNum = 0;
        BtrAccess::clearKey(Btr.BtrKeyBuf);
        BtrAccess::putKey16(Btr.BtrKeyBuf, 0, 0);
        int16_t status = Btr.FncBtrGet(BtrAccess::kGetEqual, 0);
        while (status == 0 && Btr.i16(0, 0) == 0) {
            basIOKyuyo::SubKyuyoClear();
            KyuyoRecord& r = kakei().KyuyoRec;
            r.KyuyoCd = Btr.i16(0, 2);
            r.BankCd = Btr.i16(0, 4);
            r.KyuyoNm = Btr.text(0, 6, 20);
            log("\t\t\t\t★" + r.KyuyoNm);
            if (!basIOKyuyo::FncKyuyoInsert()) return fail();
            log(QStringLiteral("\t\t\t\tInsert OK"));
            KyuyoCodes.push_back(r.KyuyoCd);
            status = Btr.FncBtrGet(BtrAccess::kGetNext, 0);
        }
        for (const int16_t code : KyuyoCodes) {
            log(QStringLiteral("\t\t\t\t明細種類"));
            Btr.BtrKeyNum2 = 1;
            BtrAccess::clearKey(Btr.BtrKeyBuf2);
            BtrAccess::putKey16(Btr.BtrKeyBuf2, 0, 2);
            BtrAccess::putKey16(Btr.BtrKeyBuf2, 2, code);
            status = Btr.FncBtrGet(BtrAccess::kGetEqual, 2);
            while (status == 0 && Btr.i16(2, 0) == 2 && Btr.i16(2, 2) == code) {
                KyuyoSyuruiRecord& s = kakei().KyuyoSyuruiRec;
                s = KyuyoSyuruiRecord{};
                s.KyuyoCd = Btr.i16(2, 2);
                s.KyuyoCdSub = int16_t(Btr.i16(2, 4) + 1);
                s.KyuyoNmSub = Btr.text(2, 6, 20);
                log(QStringLiteral("\t\t\t\t明細種類Sub"));
                if (!basIOKyuyoSyurui::FncKyuyoSyuruiInsert()) return fail();
                log(QStringLiteral("\t\t\t\tInsert OK"));
                status = Btr.FncBtrGet(BtrAccess::kGetNext, 2);
            }
            log(QStringLiteral("\t\t\t\t明細費目"));
            BtrAccess::clearKey(Btr.BtrKeyBuf2);
            BtrAccess::putKey16(Btr.BtrKeyBuf2, 0, 1);
            BtrAccess::putKey16(Btr.BtrKeyBuf2, 2, code);
            status = Btr.FncBtrGet(BtrAccess::kGetEqual, 3);
            while (status == 0 && Btr.i16(3, 0) == 1 && Btr.i16(3, 2) == code) {
                KyuyoHimokuRecord& h = kakei().KyuyoHimokuRec;
                h = KyuyoHimokuRecord{};
                h.KyuyoCd = Btr.i16(3, 2);
                h.HmkType = Btr.u8(3, 4);
                h.HmkSeqCd = FncCnvHmkSeqCd(h.HmkType, Btr.i16(3, 9), Btr.i16(3, 7), Btr.i16(3, 5));
                h.BankCd = Btr.i16(3, 11);
                h.KyuyoHmkSeqNo = Btr.i16(3, 13);
                h.KyuyoCdSub = int16_t(Btr.i16(3, 15) + 1);
                log("\t\t\t\t\t" + QString::number(h.HmkType) + " " + QString::number(h.HmkSeqCd) +
                    " " + QString::number(h.BankCd));
                if (!basIOKyuyoHimoku::FncKyuyoHimokuInsert()) return fail();
                log(QStringLiteral("\t\t\t\t\tInsert OK"));
                status = Btr.FncBtrGet(BtrAccess::kGetNext, 3);
            }
        }
    }
    Btr.BtrFileType = 8;
    Btr.FncBtrClose(0);
    return true;
}

bool CnvKakeibo::FncCnvPack(const QString& folder)
{
    Btr.BtrFileType = 10;
    bool present = false;
    if (!openMain(folder, QStringLiteral("pack"), 0, present)) return false;
    auto close = [this] {
        Btr.BtrFileType = 10;
        Btr.FncBtrClose(0);
    };
    if (!present) {
        close();
        return true;
    }
    // The old ledger's own packaging kinds and environmental items take the place of the
    // template's, so that no code is there twice.
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->DbDelete(basIOPack::kTable, QString()) ||
        !kakei().DbKakeiset->DbDelete(basIOEco::kTable, QString())) {
        close();
        return false;
    }
    for (int16_t kind = 0; kind <= 2; ++kind) {
        Btr.BtrKeyNum = 2;
        BtrAccess::clearKey(Btr.BtrKeyBuf);
        BtrAccess::putKey16(Btr.BtrKeyBuf, 0, kind);
        int16_t status = Btr.FncBtrGet(BtrAccess::kGetEqual, 0);
        while (status == 0 && Btr.i16(0, 22) == kind) {
            basIOPack::SubPackClear();
            bool ok = false;
            if (kind == 0) {
                PackRecord& p = kakei().PackRec;
                p.PackCd = Btr.i16(0, 0);
                p.PackNm = Btr.text(0, 2, 20);
                p.PackTaniNm = Btr.text(0, 24, 10);
                p.RecycleNm = Btr.text(0, 34, 20);
                p.Co2Keisu = Btr.f32(0, 54);
                p.N2Keisu = Btr.f32(0, 58);
                p.DispNo = 0;
                ok = basIOPack::FncPackInsert();
            } else {
                EcoRecord& e = kakei().EcoRec;
                e = EcoRecord{};
                e.DataType = uint8_t(kind);
                e.KankyoHmkCd = Btr.i16(0, 0);
                e.Co2Keisu = Btr.f32(0, 54);
                e.N2Keisu = Btr.f32(0, 58);
                if (kind == 1) {
                    e.HmkType = 0;
                    e.HmkSeqCd = 0;
                    e.Bunryo = Btr.i32(0, 68);
                } else {
                    e.KankyoHmkNm = Btr.text(0, 2, 20);
                    e.KankyoHmkTaniNm = Btr.text(0, 24, 10);
                    e.HmkType = 1;
                    e.HmkSeqCd = FncCnvHmkSeqCd(1, Btr.i16(0, 62), Btr.i16(0, 64), Btr.i16(0, 66));
                    e.Bunryo = 0;
                }
                ok = basIOEco::FncEcoInsert();
            }
            if (!ok) {
                close();
                return false;
            }
            status = Btr.FncBtrGet(BtrAccess::kGetNext, 0);
        }
        // A kind without records (or the end of the file) ends its pass normally.
        if (status != 0 && status != platform::oldrecords::EndOfFile &&
            status != platform::oldrecords::KeyNotFound) {
            close();
            return false;
        }
    }
    close();
    return true;
}

}  // namespace homeledger::basDbCnvKakeibo
