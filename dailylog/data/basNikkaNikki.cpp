#include "dailylog/data/basNikkaNikki.h"

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"

namespace dailylog::basNikkaNikki {
namespace {

// Opens kind 205 when it is closed and closes it again afterwards.
template <class F>
auto withSettings(F work)
{
    NikkaState& s = nikka();
    const bool opened = !s.DbSetNikki;
    if (opened) basMDBIoOrb::SubDBOpen(205);
    auto result = work(s.DbSetNikki.get());
    if (opened) basMDBIoOrb::FncDBClose(205);
    return result;
}

}  // namespace

NikkiPass SubGetNikkiPass(int16_t mode, int32_t key)
{
    return withSettings([&](common::clsDBIO* db) {
        NikkiPass pass;
        if (!db) return pass;
        QString where;
        if (mode == 1)
            where = QStringLiteral("WHERE NikkiSeqCd=") + QString::number(key);
        else if (mode == 2)
            where = QStringLiteral("WHERE UseFlg=1");
        else if (mode == 3)
            where = QStringLiteral("WHERE KazokuFlg=1 AND NikkiCd=") + QString::number(key);
        else
            return pass;
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記設定"), where);
        if (h > 0) {
            pass.NikkiSeqCd = db->GetData(h, QStringLiteral("NikkiSeqCd"), 0).toInt();
            pass.PassWordFlg =
                uint8_t(db->GetData(h, QStringLiteral("NikkiPassWordFlg"), 0).toInt());
            pass.PassWord = db->GetData(h, QStringLiteral("NikkiPassWord"), QString()).toString();
            pass.Name = db->GetData(h, QStringLiteral("NikkiNm"), QString()).toString();
            db->RcClose(h);
        }
        return pass;
    });
}

bool FncNikkiSetExists()
{
    return withSettings([](common::clsDBIO* db) {
        return db && basMDBIoOrb::FncRecExist(*db, QStringLiteral("日記設定"), QString());
    });
}

void SubClearUseFlg()
{
    withSettings([](common::clsDBIO* db) {
        return db && db->FncUpdateBound(QStringLiteral("日記設定"), {{QStringLiteral("UseFlg"), 0}},
                                        QStringLiteral("UseFlg=1"));
    });
}

void SubSetUseFlg(int32_t nikkiSeqCd)
{
    withSettings([&](common::clsDBIO* db) {
        return db && db->FncUpdateBound(QStringLiteral("日記設定"), {{QStringLiteral("UseFlg"), 1}},
                                        QStringLiteral("NikkiSeqCd=?"), {nikkiSeqCd});
    });
}

int32_t FncMemberDiary(int32_t kazokuCd) { return SubGetNikkiPass(3, kazokuCd).NikkiSeqCd; }

QList<int> FncDiaryDays(int year, int month)
{
    QList<int> days;
    common::clsDBIO* db = nikka().DbNikki.get();
    if (!db) return days;
    const QString ym = QStringLiteral("%1%2")
                           .arg(year, 4, 10, QLatin1Char('0'))
                           .arg(month, 2, 10, QLatin1Char('0'));
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT DISTINCT NikkiDate "), QStringLiteral("FROM 日記"),
                   QStringLiteral("WHERE NikkiDate BETWEEN ") + ym + QStringLiteral("01 AND ") +
                       ym + QStringLiteral("31 AND Nikki<>''"));
    if (h > 0) {
        do {
            const int32_t date = db->GetData(h, QStringLiteral("NikkiDate"), 0).toInt();
            if (date != 0) days.append(date % 100);
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    return days;
}

}  // namespace dailylog::basNikkaNikki
