/*
 * Answers a question file with a member's standard energy and the energy eaten per day.
 * SubDNaviMain reads the member and dates, opens five databases, lends two of them to bas000, and
 * makes sure a stored energy standard exists before it writes the answer file. FncDayKcal then
 * totals each date from the family's menu rows, adjusted by the member's own rows, plus the
 * member's eating-out rows. The lent connections are local to SubDNaviMain, so they must be taken
 * back before it returns.
 */
#include "recipebook/nutrition/basDNavi.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "common/db/DataMessage.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::nutrition::basDNavi {
namespace {

// A whole number that fits 32 bits, or nothing: an INI value never reaches a statement as
// text.
bool wholeNumber(const QString& text, int32_t& out)
{
    // On failure out is left untouched, so the caller sets its own default. Surrounding blanks are
    // accepted; an empty text, a decimal or 2147483648 is refused.
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return false;
    out = int32_t(v);
    return true;
}

// Groups the connections one run needs, so that one call opens them and one call closes them on
// each way out.
struct Connections
{
    common::clsDBIO shoku, ryoriDb, kondt, kjnko, shoku2;
    bool open()
    {
        const QString f = RyoriDataFolder();
        // Opening stops at the first database that fails, which leaves the earlier ones open. The
        // caller must still call close(), which checks isOpen for each connection and so copes
        // with a partial opening.
        return shoku.DbOpen(f, QStringLiteral("Shoku.mdb")) &&
               ryoriDb.DbOpen(f, QStringLiteral("Ryori.mdb")) &&
               kondt.DbOpenWt(f, QStringLiteral("Kondt.mdb")) &&
               kjnko.DbOpenWt(f, QStringLiteral("KJNKo.mdb")) &&
               shoku2.DbOpenWt(f, QStringLiteral("Shoku2.mdb"));
    }
    void close()
    {
        for (common::clsDBIO* d : {&shoku, &ryoriDb, &kondt, &kjnko, &shoku2})
            if (d->isOpen()) d->DbClose();
    }
};

// The stored lower energy standard of a member's set, or false when there is no row.
bool energyStandard(common::clsDBIO& kjnko, int32_t code, int32_t idNo3, float& value)
{
    // Kind 3 with nutrient 1 is the row registerMember writes for the lower energy standard. A
    // failed query and a missing row both give false, and value is then left as it was.
    const int16_t h =
        kjnko.RcOpen(QStringLiteral("SELECT KKNo1,KKNum "), QStringLiteral("FROM KK_個人累積値"),
                     QStringLiteral("WHERE KkGroupCd = 1") + QStringLiteral(" AND KkIdNo1 = 1") +
                         QStringLiteral(" AND KkIdNo2 = ") + QString::number(code) +
                         QStringLiteral(" AND KkIdNo3 = ") + QString::number(idNo3) +
                         QStringLiteral(" AND KKSindanDate = 0") +
                         QStringLiteral(" AND KKKubun = 3  AND KKNo1 = 1"));
    if (h <= 0) return false;
    value = kjnko.GetData(h, QStringLiteral("KKNum"), 0).toFloat();
    kjnko.RcClose(h);
    return true;
}

// Copies the current record into memory so that it outlives the record set. Empty columns become 0
// or an empty text, and NoCalcFlg keeps its default 0, so the row will be computed.
bas000::KondtRow rowOf(common::clsDBIO& db, int16_t h)
{
    auto i = [&](const char* c) { return db.GetData(h, QString::fromLatin1(c), 0).toInt(); };
    bas000::KondtRow r;
    r.KoGroupCd = int16_t(i("KoGroupCd"));
    r.KoKubun = uint8_t(i("KoKubun"));
    r.KoBunruiCd1 = int16_t(i("KoBunruiCd1"));
    r.KoBunruiCd2 = i("KoBunruiCd2");
    r.KoBunruiCd3 = int16_t(i("KoBunruiCd3"));
    r.KoDate = i("KoDate");
    r.KoSeqNo = int16_t(i("KoSeqNo"));
    r.KoZaiNo = int16_t(i("KoZaiNo"));
    r.KoZaiType = uint8_t(i("KoZaiType"));
    r.KoZaiKubun = uint8_t(i("KoZaiKubun"));
    r.KoZaiRyCd = i("KoZaiRyCd");
    r.KoZaiShCd = db.GetData(h, QStringLiteral("KoZaiShCd"), QString()).toString();
    r.KoZaiCdSub = int16_t(i("KoZaiCdSub"));
    r.KoDispType = uint8_t(i("KoDispType"));
    r.KoBunryou = db.GetData(h, QStringLiteral("KoBunryou"), 0).toFloat();
    r.KoZaiTaniCd = int16_t(i("KoZaiTaniCd"));
    r.KoEiFlg = uint8_t(i("KoEiFlg"));
    return r;
}

void showNotice(const QString& title, const QString& text)
{
    common::FncDataMessage(text, common::basModalShow::vbOKOnly, title);
}

}  // namespace

// Adds to total without resetting it, so the caller must start it at 0. The energy of family rows
// comes from SubCalcKondtRow, which needs the connections lent through SubSetDbRefs; without them
// these rows would add 0.
bool FncDayKcal(int32_t code, int32_t date, float& total, common::clsDBIO& kondt,
                common::clsDBIO& shoku2)
{
    bool found = false;
    // Entry 0 of a nutrient list is skipped by its readers, so this list asks for nutrient 1
    // alone.
    const basSeibun::SeibunList energy{0, 1};
    std::vector<bas000::KondtRow> family;
    int16_t h =
        kondt.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM K_献立材料"),
                     QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = ") + QString::number(0) +
                         QStringLiteral(" AND KoDate=") + QString::number(date) +
                         QStringLiteral(" ORDER BY KoKubun ASC, KoSeqNo ASC"));
    // The rows are copied out and the record set is closed before the loop below queries kondt
    // again for each of them.
    if (h > 0) {
        do {
            bas000::KondtRow r = rowOf(kondt, h);
            r.NoCalcFlg = 0;
            family.push_back(r);
        } while (kondt.RCNext(h));
        kondt.RcClose(h);
    }
    for (bas000::KondtRow& r : family) {
        // Set before the counting test: a row that does not count still makes the date a found
        // one.
        found = true;
        bool counts = false;
        const int16_t p = kondt.RcOpen(
            QStringLiteral("SELECT *"), QStringLiteral("FROM K_献立個人"),
            QStringLiteral("WHERE KoGroupCd = %1 AND Kokubun = %2 AND KoBunruiCd1 = 1 AND "
                           "KoBunruiCd2 = %3 AND KoDate = %4 AND KoSeqNo = %5")
                .arg(r.KoGroupCd)
                .arg(r.KoKubun)
                .arg(code)
                .arg(r.KoDate)
                .arg(r.KoSeqNo));
        // The member's own row replaces quantity, unit and display type, while the food or recipe
        // stays that of the family row. Its KoEiFlg alone decides whether the row counts.
        if (p > 0) {
            r.KoDispType = uint8_t(kondt.GetData(p, QStringLiteral("KoDispType"), 0).toInt());
            r.KoBunryou = kondt.GetData(p, QStringLiteral("KoBunryou"), 0).toFloat();
            r.KoZaiTaniCd = int16_t(kondt.GetData(p, QStringLiteral("KoZaiTaniCd"), 0).toInt());
            counts = kondt.GetData(p, QStringLiteral("KoEiFlg"), 0).toInt() == 1;
            kondt.RcClose(p);
        } else {
            // Without an own row, only KoKubun 1 to 3 count. A recipe is then taken with quantity
            // 1, which FncGetZaiList divides by RyNum: 200 g of an ingredient in a recipe with
            // RyNum 4 gives 50 g. A food keeps the family row's quantity.
            counts = r.KoKubun >= 1 && r.KoKubun <= 3;
            if (r.KoZaiType == 2) r.KoBunryou = 1;
        }
        if (!counts) continue;
        basSeibun::SeibunArray slot{};
        bas000::SubCalcKondtRow(slot, r, energy);
        total += slot[1];
    }
    h = kondt.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM K_献立材料"),
                     QStringLiteral("WHERE KoGroupCd=") + QString::number(1) +
                         QStringLiteral(" AND KoBunruiCd1 = 1 AND KoBunruiCd2 = ") +
                         QString::number(code) + QStringLiteral(" AND KoKubun = ") +
                         QString::number(6) + QStringLiteral(" AND KoDate=") +
                         QString::number(date) + QStringLiteral(" ORDER BY KoSeqNo ASC"));
    std::vector<bas000::KondtRow> eatingOut;
    if (h > 0) {
        do {
            eatingOut.push_back(rowOf(kondt, h));
        } while (kondt.RCNext(h));
        kondt.RcClose(h);
    }
    for (const bas000::KondtRow& r : eatingOut) {
        found = true;
        // A row that is not flagged adds no energy, though it has already set found.
        if (r.KoEiFlg != 1) continue;
        float kcal = 0;
        const int16_t g = shoku2.RcOpen(
            QStringLiteral("SELECT *"), QStringLiteral("FROM S_外食マスタ"),
            QStringLiteral("WHERE Skubun = %1 AND SNo = %2").arg(r.KoZaiKubun).arg(r.KoZaiRyCd));
        if (g > 0) {
            // The energy of one portion (the dish's first value).
            kcal = shoku2.GetData(g, QStringLiteral("SSeibun(1)"), 0).toFloat();
            shoku2.RcClose(g);
        }
        // The quantity is rounded to a whole number first: 650 kcal with a quantity of 2.2 adds
        // 1300. A dish missing from the master table adds 0.
        total += kcal * float(platform::vb::Round(double(r.KoBunryou), 0));
    }
    return found;
}

void SubDNaviMain()
{
    auto& s = ryori();
    basKazoku::FncFamilyRead();
    const QString answer = s.DataRoot + QStringLiteral("DNavi2.ini");
    // Deleted before the first early return, so a run that stops later cannot leave the previous
    // answer to be read as the new one.
    platform::dataroot::removeFile(answer);
    const QString question = s.DataRoot + QStringLiteral("DNavi1.ini");
    int32_t code = -1;
    if (!wholeNumber(platform::ini::getString(question, QStringLiteral("KazokuCd"),
                                              QStringLiteral("KazokuCd"), QStringLiteral("-1")),
                     code))
        code = -1;
    std::vector<int32_t> dates;
    // The first missing key reads as "0" and ends the list. A text that is no whole number is
    // passed over without ending it, so "valid, abc, valid" gives two dates. The limit of 255
    // applies to accepted dates.
    for (int n = 1; dates.size() < 255; ++n) {
        const QString t =
            platform::ini::getString(question, QStringLiteral("KDate"),
                                     QStringLiteral("KDate%1").arg(n), QStringLiteral("0"), 20);
        if (t == QStringLiteral("0")) break;
        int32_t d = 0;
        if (wholeNumber(t, d)) dates.push_back(d);
    }
    // A known member without dates goes on: the answer then holds the standard energy only.
    if (dates.empty() && code == -1) return;
    if (basKazoku::FncKazokuIndex(code, 0) < 0) return;

    Connections c;
    if (!c.open()) {
        c.close();
        return;
    }
    // Lent by this routine itself, which clears them again: no window owns them.
    bas000::SubSetDbRefs(nullptr, &c.shoku, &c.ryoriDb, &c.ryoriDb);
    // Chooses which of the member's sets supplies the standard; member 3 is looked up in section
    // KJN3. A missing, unreadable or out-of-range number falls back to set 0, the one registration
    // creates.
    int32_t idNo3 = 0;
    if (!wholeNumber(platform::ini::getString(s.KankyouIni, QStringLiteral("KJN%1").arg(code),
                                              QStringLiteral("Idno3"), QStringLiteral("0")),
                     idNo3) ||
        idNo3 < 0 || idNo3 > 32767)
        idNo3 = 0;
    float standard = 0;
    if (!energyStandard(c.kjnko, code, idNo3, standard)) {
        basKazoku::FncFamilyRead();
        c.kjnko.DbClose();  // the registration takes the store on its own connection
        const int16_t index = bas000::SubKijunEntryOne(code, showNotice);
        // The order matters: kjnko was closed for the registration, so it must be open again
        // before the standard is read a second time.
        if (index < 0 || !c.kjnko.DbOpenWt(RyoriDataFolder(), QStringLiteral("KJNKo.mdb")) ||
            !energyStandard(c.kjnko, code, idNo3, standard)) {
            // The shared state still points into c, a local object, so the pointers go first and
            // the connections after them.
            bas000::SubClearDbRefs();
            c.close();
            return;
        }
    }
    // Nothing is written to the answer before this point, so an answer file exists only when a
    // standard was found.
    platform::ini::writeString(answer, QStringLiteral("KazokuCd"), QStringLiteral("KazokuCd"),
                               QString::number(code));
    platform::ini::writeString(answer, QStringLiteral("KazokuCd"), QStringLiteral("KijunKcal"),
                               basSeibun::FncFormatSeibun(standard, 1));
    if (!dates.empty()) {
        s.SeibunSumTbl.fill(0);
        int n = 0;
        for (int32_t date : dates) {
            s.SeibunSumTbl[1] = 0;
            float total = 0;
            const bool found = FncDayKcal(code, date, total, c.kondt, c.shoku2);
            s.SeibunSumTbl[1] = total;
            // n counts answered dates, not asked ones, so the numbers have no gaps: if the first
            // and third dates have energy, they are written as KDate1 and KDate2.
            if (found && total != 0) {
                ++n;
                platform::ini::writeString(answer, QStringLiteral("KDate"),
                                           QStringLiteral("KDate%1").arg(n), QString::number(date));
                platform::ini::writeString(answer, QStringLiteral("KDate"),
                                           QStringLiteral("Kcal%1").arg(n),
                                           basSeibun::FncFormatSeibun(total, 1));
            }
        }
    }
    bas000::SubClearDbRefs();
    c.close();
}

}  // namespace recipebook::nutrition::basDNavi
