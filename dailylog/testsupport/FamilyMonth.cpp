#include "dailylog/testsupport/FamilyMonth.h"

#include <QMap>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/health/KenkouBook.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "tests/fixtures/family/FamilyData.h"
#include "tests/fixtures/family/FamilyDiary.h"

namespace dailylog::test {
namespace {

constexpr int kYear = 2026;
constexpr int kMonth = 12;

int32_t dayNumber(const QDate& date) { return int32_t(QDate(1899, 12, 30).daysTo(date)); }

// The registry's KazokuCd of each fixture member number, found by name in the family the daily
// log reads: a registry that numbered the family otherwise (members added before them) still
// gets every page and measurement in its own member's diary and records.
QMap<int, int32_t> registryCodes()
{
    QList<KazokuMember> members;
    if (!nikkaHooks().familyRead || nikkaHooks().familyRead(nikka().ComFolder(), members) < 0)
        return {};
    QMap<int, int32_t> codes;
    for (const auto& m : familyfixture::family())
        for (const KazokuMember& k : members)
            if (k.KazokuNm == m.name) codes.insert(m.no, k.KazokuCd);
    return codes;
}

}  // namespace

bool FncFillFamilyDiaries()
{
    basNikkaNikki::SubMakeNikkiList(1);
    const QMap<int, int32_t> codes = registryCodes();
    QMap<int, QList<familyfixture::DiaryPage>> byMember;
    for (const auto& page : familyfixture::decemberDiaries()) byMember[page.member].append(page);
    int32_t first = 0;
    for (auto it = byMember.cbegin(); it != byMember.cend(); ++it) {
        const int32_t code = codes.value(it.key());
        const int32_t seq = code == 0 ? 0 : basNikkaNikki::FncMemberDiary(code);
        if (seq == 0) return false;
        if (first == 0) first = seq;
        basNikkaNikki::FncOpenNikki(1, code, seq, dayNumber(QDate(kYear, kMonth, 1)));
        for (const auto& page : it.value())
            if (!basNikkaNikki::FncSaveNikkiPage(page.date.year(), page.date.month(),
                                                 page.date.day(), page.text, {}))
                return false;
    }
    basMDBIoOrb::FncDBClose(204);
    basNikkaNikki::FncClearUseFlg();
    return first != 0 && basNikkaNikki::FncSetUseFlg(first);
}

namespace {

// The texts the daily grid's columns 1-7 take for a day: weight, temperature, the two blood
// pressures, body fat, pulse and calories ("" where nothing was measured).
QStringList dayTexts(const familyfixture::HealthDay& h)
{
    const auto decimal = [](double v) { return v > 0 ? QString::number(v, 'f', 1) : QString(); };
    const auto whole = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    return {decimal(h.weight), decimal(h.temperature), whole(h.systolic), whole(h.diastolic),
            whole(h.bodyFat),  whole(h.pulse),         whole(h.kcal)};
}

}  // namespace

bool FncFillFamilyHealth()
{
    basNikkaKenkou::SubGetKenkouList(1);
    const QList<KenkouPerson> persons = nikka().KenkouList;
    if (persons.isEmpty()) return false;
    const QMap<int, int32_t> codes = registryCodes();
    if (codes.size() != familyfixture::family().size()) return false;
    const QList<familyfixture::HealthDay> days = familyfixture::decemberHealth();
    for (const KenkouPerson& p : persons) {
        basNikkaKenkou::SubKenkouChange(p.KazokuFlg, p.KenkouCd, p.KenkouSeqCd);
        health::KenkouBook book;
        book.dayYear = kYear;
        book.dayMonth = kMonth;
        if (!book.SubDayFill()) return false;
        for (const auto& h : days) {
            if (codes.value(h.member) != p.KenkouCd) continue;
            const QStringList texts = dayTexts(h);
            for (int col = 1; col <= 7; ++col)
                if (!texts[col - 1].isEmpty()) book.FncDayEdit(h.date.day(), col, texts[col - 1]);
        }
        if (!book.FncDaySave()) return false;
    }
    const KenkouPerson& first = persons.first();
    basNikkaKenkou::SubKenkouChange(first.KazokuFlg, first.KenkouCd, first.KenkouSeqCd);
    for (int16_t kind = 208; kind <= 212; ++kind) basMDBIoOrb::FncDBClose(kind);
    return true;
}

QList<KazokuMember> FncFixtureFamily()
{
    QList<KazokuMember> out;
    for (const auto& m : familyfixture::family()) {
        KazokuMember k;
        k.KazokuCd = m.no;
        k.KazokuNm = m.name;
        k.BirthDate = m.birthday.year() * 10000 + m.birthday.month() * 100 + m.birthday.day();
        // The father and the son, the mother and the daughter.
        k.SexFlg = m.no % 2 == 1 ? 2 : 1;
        out.append(k);
    }
    return out;
}

}  // namespace dailylog::test
