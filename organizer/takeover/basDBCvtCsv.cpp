/*
 * Imports one comma-separated backup file into the databases of its card kinds. FncCovCsv finds
 * the file's layout in the csvFiles table and importFile rebuilds the kinds line by line: the
 * split fields go through a converter into the shared records of seiri() and cardsData(), and the
 * kind's insert function then writes those records. A converter and its insert therefore form a
 * pair that must run in that order, one card at a time. A field that cannot be converted throws, a
 * write that fails returns false, and both end in the same undo in importFile.
 */
#include "organizer/takeover/basDBCvtCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "common/cards/CardsData.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basDBCvtCsv.h"
#include "common/cards/basFixed.h"
#include "common/cards/basMDBOrbCom.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basKinkoban.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/data/basMDBSoft.h"
#include "organizer/takeover/KindRebuild.h"
#include "organizer/takeover/TakeoverMessages.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

Q_LOGGING_CATEGORY(lcCsvImport, "suite.organizer.csv")

namespace organizer::takeover::basDBCvtCsv {

namespace shared = common::cards::basDBCvtCsv;

namespace {

// The calendar name handed to the date routines, so that years in the file are read as Western
// years.
const QString kWestern = QStringLiteral("西暦");

// Thrown for a field, line or write that must end the import; importFile catches it, logs the text
// and undoes the rebuild. The type is local to this source, so a caller of the public converters
// can catch it just as std::runtime_error.
struct CsvFieldError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Field n (from 1) of a line and its conversions.
class Fields
{
public:
    // Keeps a reference to the list, not a copy, so the list must outlive the object and must not
    // be a temporary.
    explicit Fields(const QStringList& f) : m_f(f) {}
    // A field number outside the list gives an empty text instead of an error. This lets a line
    // shorter than its layout pass, as far as its missing fields are not strict ones.
    QString text(int n) const { return n >= 1 && n <= m_f.size() ? m_f[n - 1] : QString(); }

    // strict number: the whole field is a number, rounded half to even.
    double strict(int n) const
    {
        bool ok = false;
        const double v = platform::vb::Trim(text(n)).toDouble(&ok);
        if (!ok || !std::isfinite(v)) throw CsvFieldError("not a number");
        // Half goes to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
        return platform::vb::Round(v);
    }
    // number: the number at the start of the field (0 without one), rounded half to even.
    double number(int n) const { return platform::vb::Round(platform::vb::Val(text(n))); }
    // real number: as number, unrounded, in a 32-bit floating-point value it must fit.
    float real(int n) const
    {
        // The range is checked as a double, before the cast, because converting a value beyond the
        // float range is undefined. "1e40" throws, "3.4e38" still fits.
        const double v = platform::vb::Val(text(n));
        if (std::abs(v) > double(std::numeric_limits<float>::max()))
            throw CsvFieldError("number out of range");
        return float(v);
    }

    // Expects a value already rounded; the cast would cut off a fraction. Out of range throws
    // instead of wrapping, so an oversized amount fails the whole import.
    static int32_t toLong(double v)
    {
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw CsvFieldError("number out of range");
        return int32_t(v);
    }
    // As toLong, for columns of 16 bits: 32767 passes, 32768 throws.
    static int16_t toInt(double v)
    {
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            throw CsvFieldError("number out of range");
        return int16_t(v);
    }
    int32_t numL(int n) const { return toLong(number(n)); }
    int16_t numI(int n) const { return toInt(number(n)); }
    int32_t strictL(int n) const { return toLong(strict(n)); }

    // date (strict): three strict numbers, normalised in the Western calendar.
    void dateStrict(int n, int16_t& y, int16_t& m, int16_t& d) const
    {
        // The routine also returns a calendar flag, which is dropped here; the records keep the
        // default from their reset. Days beyond the month roll over: 2001, 2, 30 becomes 2 March
        // 2001. Three zeros stay an empty date, but an empty field throws.
        uint8_t reki = 0;
        common::cards::basCard::SubGetCardDate(kWestern, toInt(strict(n)), toInt(strict(n + 1)),
                                               toInt(strict(n + 2)), reki, y, m, d);
    }
    // date (lenient): three numbers, normalised the same way.
    void dateLenient(int n, int16_t& y, int16_t& m, int16_t& d) const
    {
        // The members serve as input and output: they are loaded first and then normalised in
        // place. 2003, 13, 1 becomes 1 January 2004, while an empty year with 5 and 6 stays 0, 5,
        // 6.
        y = numI(n);
        m = numI(n + 1);
        d = numI(n + 2);
        common::cards::basFixed::SubWarekiToSeireki(kWestern, y, m, d);
    }
    // date (raw): three numbers, unchanged.
    void dateRaw(int n, int16_t& y, int16_t& m, int16_t& d) const
    {
        // No calendar check at all, so month 13 is stored as month 13; only the 16-bit range is
        // enforced.
        y = numI(n);
        m = numI(n + 1);
        d = numI(n + 2);
    }
    // Turns the unit text of field n into its code. The amount takes part in the result: "億円" with
    // an amount of 0 gives code 0, so the amount must be converted before its unit.
    uint8_t unit(int64_t amount, int n) const
    {
        return organizer::basKinkoban::FncTaniCode(text(n), amount);
    }
    // Exactly "有" gives 1; every other text, an empty one included, gives 0.
    uint8_t ari(int n) const { return text(n) == QStringLiteral("有") ? 1 : 0; }

private:
    const QStringList& m_f;
};

// Copies the texts of the listed fields (numbered from 1) into the record's members, in the
// order given. Text never fails, so a run of them is one table.
template <class Rec>
void takeTexts(const Fields& f, Rec& r,
               std::initializer_list<std::pair<int, QString Rec::*>> fields)
{
    // The pointers to members are resolved at compile time, so a table can name just QString
    // members of the record in hand. Numbers and dates need their own lines because their
    // conversion can throw.
    for (const auto& [n, member] : fields) r.*member = f.text(n);
}

// Sets both shared rows on each call, with an empty text for the one a kind lacks, so nothing of
// the previous card's memo or picture can be written under the new code. writeMemoPhoto reads them
// after the card's insert.
void setMemoPhoto(int32_t code, const QString& memo, const QString& photo)
{
    auto& d = common::cards::cardsData();
    d.MemoRec = {code, memo};
    d.PhotoRec = {code, photo};
}

// Each season is set when its character occurs anywhere in the field, so "春秋" sets spring and
// autumn.
template <class Rec>
void seasons(Rec& r, const QString& field)
{
    r.SpringFlg = field.contains(u'春');
    r.SummerFlg = field.contains(u'夏');
    r.AutumnFlg = field.contains(u'秋');
    r.WinterFlg = field.contains(u'冬');
    // A garment without any season named counts as wearable all year, so all four flags are set.
    if (!r.SpringFlg && !r.SummerFlg && !r.AutumnFlg && !r.WinterFlg)
        r.SpringFlg = r.SummerFlg = r.AutumnFlg = r.WinterFlg = 1;
}

// Shared by music and video, whose records have the same member names. Fields 1 to 11 are read
// here; field 12 is the sub-kind, which importFile has already used to choose the converter.
template <class Rec>
void toOn(Rec& r, const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    // The record is shared between cards, so it is emptied before filling; members the file has no
    // field for would otherwise keep the values of the card before.
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r, {{1, &Rec::TitleNm}, {2, &Rec::Performer}, {3, &Rec::BunruiNm1}});
    f.dateStrict(4, r.BuyYear, r.BuyMonth, r.BuyDay);
    r.Price = f.numL(7);
    takeTexts(f, r, {{8, &Rec::ShopNm}, {9, &Rec::PersonNm}, {10, &Rec::PlaceNm}});
    setMemoPhoto(code, f.text(11), QString());
}

// Shared by clothes and accessories. Their records differ in the name of the size member, so the
// caller passes a pointer to it.
template <class Rec>
void toIrui(Rec& r, QString Rec::*size, const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    r = {};
    r.RecSeqCd = code;
    r.BunruiNm = f.text(1);
    seasons(r, f.text(2));
    r.PersonNm = f.text(3);
    // The price is strict here, while the other kinds read theirs leniently: an empty price in
    // this file fails the whole import instead of giving 0.
    r.Price = f.strictL(4);
    r.*size = f.text(5);
    r.Form = f.text(6);
    f.dateStrict(7, r.BuyYear, r.BuyMonth, r.BuyDay);
    r.PlaceNm = f.text(10);
    // Field 12 is skipped because it holds the sub-kind; the picture name follows it in field 13.
    setMemoPhoto(code, f.text(11), f.text(13));
}

// Shared by leisure and gourmet cards. There is no date and the price is lenient, so even an empty
// line converts and gives a card with empty texts and price 0.
template <class Rec>
void toRejya(Rec& r, const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r, {{1, &Rec::TitleNm}, {2, &Rec::BunruiNm1}, {3, &Rec::BunruiNm2}});
    r.Price = f.numL(4);
    takeTexts(f, r, {{5, &Rec::Place}, {6, &Rec::Tel}, {7, &Rec::Holiday}});
    setMemoPhoto(code, f.text(8), f.text(9));
}

}  // namespace

void SubCsvToBook(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    BookRecord& r = seiri().BookRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r,
              {{1, &BookRecord::BookNm}, {2, &BookRecord::WriterNm}, {3, &BookRecord::BunruiNm1}});
    f.dateStrict(4, r.BuyYear, r.BuyMonth, r.BuyDay);
    // A line has just one date, in fields 4 to 6, so the release date takes the purchase date. The
    // copy must come after dateStrict so that it gets the normalised values.
    r.SaleYear = r.BuyYear;
    r.SaleMonth = r.BuyMonth;
    r.SaleDay = r.BuyDay;
    r.PlaceNm = f.text(7);
    r.Price = f.numL(8);
    takeTexts(
        f, r,
        {{9, &BookRecord::ShopNm}, {10, &BookRecord::CompanyNm}, {11, &BookRecord::PersonNm}});
    setMemoPhoto(code, f.text(12), QString());
}

void SubCsvToOngaku(const QStringList& fields, int32_t code)
{
    toOn(seiri().OngakuRec, fields, code);
}

void SubCsvToEizou(const QStringList& fields, int32_t code)
{
    toOn(seiri().EizouRec, fields, code);
}

void SubCsvToSoft(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    SoftRecord& r = seiri().SoftRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r,
              {{1, &SoftRecord::SoftNm}, {2, &SoftRecord::Version}, {3, &SoftRecord::CompanyNm}});
    r.Price = f.numL(4);
    takeTexts(f, r, {{5, &SoftRecord::SerNo}, {6, &SoftRecord::UserId}, {7, &SoftRecord::ShopNm}});
    // The date takes fields 8 to 10, which is why the texts go on at 11.
    f.dateStrict(8, r.BuyYear, r.BuyMonth, r.BuyDay);
    takeTexts(f, r,
              {{11, &SoftRecord::PersonNm},
               {12, &SoftRecord::PlaceNm},
               {13, &SoftRecord::BunruiNm},
               {14, &SoftRecord::ComZip},
               {15, &SoftRecord::ComAddress},
               {16, &SoftRecord::ComTel},
               {17, &SoftRecord::ComFax},
               {18, &SoftRecord::ComEmail}});
    setMemoPhoto(code, f.text(19), QString());
}

void SubCsvToIrui(const QStringList& fields, int32_t code)
{
    toIrui(seiri().IruiRec, &IruiRecord::IruiSize, fields, code);
}

void SubCsvToKomono(const QStringList& fields, int32_t code)
{
    toIrui(seiri().KomonoRec, &KomonoRecord::KomonoSize, fields, code);
}

void SubCsvToRejya(const QStringList& fields, int32_t code)
{
    toRejya(seiri().RejyaRec, fields, code);
}

void SubCsvToGurume(const QStringList& fields, int32_t code)
{
    toRejya(seiri().GurumeRec, fields, code);
}

void SubCsvToFree(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    FreeRecord& r = seiri().FreeRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r, {{1, &FreeRecord::TitleNm}, {2, &FreeRecord::PersonNm}});
    f.dateLenient(3, r.FreeYear, r.FreeMonth, r.FreeDay);
    // The body text in field 8 belongs to the card itself. The shared memo is therefore left
    // empty, and the table entry of this kind has its memo flag off so that no memo row is
    // written.
    takeTexts(
        f, r,
        {{6, &FreeRecord::BunruiNm1}, {7, &FreeRecord::BunruiNm2}, {8, &FreeRecord::FreeMemo}});
    setMemoPhoto(code, QString(), f.text(9));
}

// Reads just the first 17 fields, the card itself. golfLine uses it for both golf files and deals
// with the score sheets afterwards.
void SubCsvToGolf(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    GolfRecord& r = seiri().GolfRec;
    r = {};
    r.RecSeqCd = code;
    r.PersonNm = f.text(1);
    f.dateLenient(2, r.PlayYear, r.PlayMonth, r.PlayDay);
    takeTexts(f, r,
              {{5, &GolfRecord::CourseNm},
               {6, &GolfRecord::CourseTel},
               {7, &GolfRecord::CompeNm},
               {8, &GolfRecord::Player},
               {9, &GolfRecord::PlayTime},
               {10, &GolfRecord::Weather}});
    r.Price = f.numL(11);
    r.AwardNm = f.text(12);
    r.ScoreIn = f.numI(13);
    r.ScoreOut = f.numI(14);
    r.ScorePutt = f.numI(15);
    r.Handicap = f.numI(16);
    setMemoPhoto(code, f.text(17), QString());
}

void SubCsvToBuppin(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    BuppinRecord& r = seiri().BuppinRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(
        f, r,
        {{1, &BuppinRecord::ItemNm}, {2, &BuppinRecord::MakerNm}, {3, &BuppinRecord::ItemNo}});
    f.dateStrict(4, r.BuyYear, r.BuyMonth, r.BuyDay);
    takeTexts(f, r, {{7, &BuppinRecord::ShopNm}, {8, &BuppinRecord::PersonNm}});
    r.Price = f.numL(9);
    // Each unit code is worked out from the amount converted just before it, so every pair has to
    // stay in this order: amount, then unit.
    r.PriceTani = f.unit(r.Price, 10);
    r.RoonFlg = f.ari(11);
    r.RoonPrice = f.numL(12);
    r.RoonPriceTani = f.unit(r.RoonPrice, 13);
    r.RoonCount = f.numI(14);
    r.BonusPrice = f.numL(15);
    r.BonusPriceTani = f.unit(r.BonusPrice, 16);
    r.GoingPrice = f.numL(17);
    r.GoingPriceTani = f.unit(r.GoingPrice, 18);
    r.PlaceNm = f.text(19);
    setMemoPhoto(code, f.text(20), QString());
}

void SubCsvToKenho(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    KenhoRecord& r = seiri().KenhoRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r,
              {{1, &KenhoRecord::BunruiNm},
               {2, &KenhoRecord::Kigou},
               {3, &KenhoRecord::Bangou},
               {4, &KenhoRecord::PersonNm}});
    // Start and limit dates are both strict: a card without a limit must hold zeros in fields 8 to
    // 10, since empty fields fail the import.
    f.dateStrict(5, r.StartYear, r.StartMonth, r.StartDay);
    f.dateStrict(8, r.LimitYear, r.LimitMonth, r.LimitDay);
    takeTexts(f, r, {{11, &KenhoRecord::Contact}, {12, &KenhoRecord::PlaceNm}});
    setMemoPhoto(code, f.text(13), QString());
}

void SubCsvToYokin(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    YokinRecord& r = seiri().YokinRec;
    r = {};
    r.RecSeqCd = code;
    r.BunruiNm = f.text(1);
    f.dateStrict(2, r.StartYear, r.StartMonth, r.StartDay);
    r.Span = f.text(5);
    // The balance is stored as written and its unit separately as a code: "500" with "万円" gives
    // 500 and code 2, with "円" or no unit 500 and code 0.
    r.Balance = f.numL(6);
    r.BalanceTani = f.unit(r.Balance, 7);
    takeTexts(f, r,
              {{8, &YokinRecord::PersonNm},
               {9, &YokinRecord::BankNm},
               {10, &YokinRecord::SitenNm},
               {11, &YokinRecord::KouzaNo},
               {12, &YokinRecord::Rate},
               {13, &YokinRecord::PlaceNm}});
    setMemoPhoto(code, f.text(14), QString());
}

void SubCsvToCard(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    CardRecord& r = seiri().CardRec;
    r = {};
    r.RecSeqCd = code;
    // The number and the pass word are kept as texts, so leading zeros survive: "0012" stays
    // "0012".
    takeTexts(
        f, r,
        {{1, &CardRecord::BunruiNm}, {2, &CardRecord::CardNo}, {3, &CardRecord::CardPassWord}});
    f.dateStrict(4, r.LimitYear, r.LimitMonth, r.LimitDay);
    takeTexts(f, r,
              {{7, &CardRecord::PersonNm},
               {8, &CardRecord::BankNm},
               {9, &CardRecord::SitenNm},
               {10, &CardRecord::KouzaNo}});
    // Closing and payment days are numbers, but the payment month between them is a text such as
    // "翌月".
    r.SimeDay = f.numI(11);
    r.HikiMonth = f.text(12);
    r.HikiDay = f.numI(13);
    takeTexts(f, r, {{14, &CardRecord::Contact}, {15, &CardRecord::PlaceNm}});
    setMemoPhoto(code, f.text(16), QString());
}

void SubCsvToHoken(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    HokenRecord& r = seiri().HokenRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(f, r, {{1, &HokenRecord::BunruiNm}, {2, &HokenRecord::CompanyNm}});
    f.dateStrict(3, r.MankiYear, r.MankiMonth, r.MankiDay);
    // Three amounts of this record carry units (fields 6, 14 and 16), each with its unit in the
    // next field.
    r.MankiCost = f.numL(6);
    r.MankiCostTani = f.unit(r.MankiCost, 7);
    takeTexts(f, r,
              {{8, &HokenRecord::Securities},
               {9, &HokenRecord::PersonNm},
               {10, &HokenRecord::BankNm},
               {11, &HokenRecord::SitenNm},
               {12, &HokenRecord::KouzaNo},
               {13, &HokenRecord::HokenPayRhythm}});
    r.HokenPay = f.numL(14);
    r.HokenPayTani = f.unit(r.HokenPay, 15);
    r.HokenCost = f.numL(16);
    r.HokenCostTani = f.unit(r.HokenCost, 17);
    r.PlaceNm = f.text(18);
    setMemoPhoto(code, f.text(19), QString());
}

void SubCsvToKabuken(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    KabukenRecord& r = seiri().KabukenRec;
    r = {};
    r.RecSeqCd = code;
    r.CompanyNm = f.text(1);
    f.dateStrict(2, r.BuyYear, r.BuyMonth, r.BuyDay);
    r.Gakumen = f.numL(5);
    r.KabuNum = f.numL(6);
    r.Tanka = f.numL(7);
    takeTexts(f, r,
              {{8, &KabukenRecord::PersonNm},
               {9, &KabukenRecord::BankNm},
               {10, &KabukenRecord::SitenNm},
               {11, &KabukenRecord::KouzaNo},
               {12, &KabukenRecord::DairiNm}});
    // Needs the exact mark "有" to set the flag; any other wording in field 13 is stored as 0
    // without an error.
    r.KakikaeFlg = f.ari(13);
    r.PlaceNm = f.text(14);
    setMemoPhoto(code, f.text(15), QString());
}

void SubCsvToNenkin(const QStringList& fields, int32_t code)
{
    const Fields f(fields);
    NenkinRecord& r = seiri().NenkinRec;
    r = {};
    r.RecSeqCd = code;
    takeTexts(
        f, r,
        {{1, &NenkinRecord::BunruiNm}, {2, &NenkinRecord::Kigou}, {3, &NenkinRecord::Bangou}});
    f.dateStrict(4, r.StartYear, r.StartMonth, r.StartDay);
    takeTexts(f, r,
              {{7, &NenkinRecord::PersonNm},
               {8, &NenkinRecord::BankNm},
               {9, &NenkinRecord::SitenNm},
               {10, &NenkinRecord::KouzaNo},
               {11, &NenkinRecord::UkeMonth}});
    // The month of receipt in field 11 is a text, the day in field 12 a number that falls back to
    // 0 when the field is empty.
    r.UkeDay = f.numI(12);
    r.PlaceNm = f.text(13);
    setMemoPhoto(code, f.text(14), QString());
}

namespace {

// How one kind of a file is written.
struct CsvKind
{
    // The number by which the kind is rebuilt and its database fetched; it must match the insert
    // function beside it.
    int16_t kind;
    // Null for the grades file, whose record is filled by seisekiLine. importFile calls it
    // unchecked in the whole-line branch, so an entry with Parts::Line must have one.
    std::function<void(const QStringList&, int32_t)> convert;
    std::function<bool()> insert;
    // Tells writeMemoPhoto whether the kind gets a memo row; photo does the same for the picture
    // row. A set flag writes a row for each card, even with an empty text.
    bool memo;
    bool photo;
};

// Layout of one file and the kinds its lines go to.
struct CsvFile
{
    const char* name;
    // Slots of a whole line, used when parts is Line. The grades and golf readers split by their
    // own counts, and the number in their entries is just the sum: 7 + 5 * 23 + 1 = 123 for
    // grades, 17 + 36 + 4 * 38 = 205 for golf with sheets.
    int fields;
    QList<CsvKind> kinds;  // two: field 12 "1" the first, "2" the second
    // Line splits the line in one go and uses convert; the others take it in portions through
    // seisekiLine or golfLine, with Golf3 adding the score sheets.
    enum class Parts { Line, Seiseki, Golf, Golf3 } parts = Parts::Line;
};

// In an entry with two kinds the order matters: the first one takes the lines marked "1", the
// second those marked "2". The two golf files share kind 401, so importing one replaces the cards
// brought in by the other.
QList<CsvFile> csvFiles()
{
    using P = CsvFile::Parts;
    return {
        {"IRUI.CSV",
         13,
         {{305, SubCsvToIrui, basMDBIrui::FncIruiInsert, true, true},
          {306, SubCsvToKomono, basMDBKomono::FncKomonoInsert, true, true}}},
        {"BOOK.CSV", 12, {{301, SubCsvToBook, basMDBBook::FncBookInsert, true, false}}},
        {"ON.CSV",
         12,
         {{302, SubCsvToOngaku, basMDBOngaku::FncOngakuInsert, true, false},
          {303, SubCsvToEizou, basMDBEizou::FncEizouInsert, true, false}}},
        {"SOFT.CSV", 19, {{304, SubCsvToSoft, basMDBSoft::FncSoftInsert, true, false}}},
        {"BUPPIN.CSV", 20, {{507, SubCsvToBuppin, basMDBKinkoban::FncBuppinInsert, true, false}}},
        {"KENHO.CSV", 13, {{505, SubCsvToKenho, basMDBKinkoban::FncKenhoInsert, true, false}}},
        {"YOKIN.CSV", 14, {{501, SubCsvToYokin, basMDBKinkoban::FncYokinInsert, true, false}}},
        {"CARD.CSV", 16, {{502, SubCsvToCard, basMDBKinkoban::FncCardInsert, true, false}}},
        {"HOKEN.CSV", 19, {{504, SubCsvToHoken, basMDBKinkoban::FncHokenInsert, true, false}}},
        {"KABU.CSV", 15, {{503, SubCsvToKabuken, basMDBKinkoban::FncKabukenInsert, true, false}}},
        {"NENKIN.CSV", 14, {{506, SubCsvToNenkin, basMDBKinkoban::FncNenkinInsert, true, false}}},
        {"REJYA.CSV", 9, {{402, SubCsvToRejya, basMDBRejya::FncRejyaInsert, true, true}}},
        {"GURUME.CSV", 9, {{403, SubCsvToGurume, basMDBGurume::FncGurumeInsert, true, true}}},
        {"FREE.CSV", 9, {{406, SubCsvToFree, basMDBFree::FncFreeInsert, false, true}}},
        {"SEISEKI.CSV",
         123,
         {{404, nullptr, basMDBSeiseki::FncSeisekiInsert, true, false}},
         P::Seiseki},
        {"GOLF.CSV", 17, {{401, SubCsvToGolf, basMDBGolf::FncGolfInsert, true, false}}, P::Golf},
        {"GOLF3.CSV", 205, {{401, SubCsvToGolf, basMDBGolf::FncGolfInsert, true, false}}, P::Golf3},
    };
}

// Writes the memo and picture rows of the card just inserted.
bool writeMemoPhoto(const CsvKind& k, int32_t code)
{
    // Fetches the database the insert has just used, so the rows land in the same rebuild as the
    // card and are undone with it.
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(k.kind);
    const auto& d = common::cards::cardsData();
    if (k.memo && !common::cards::basMDBOrbCom::FncMemoSave(*db, code, d.MemoRec.CardMemo))
        return false;
    if (k.photo && !common::cards::basMDBOrbCom::FncPhotoSave(*db, code, d.PhotoRec.PhotoName))
        return false;
    return true;
}

// The parts of a grades line: the card, then subjects, scores, averages, class curves and
// rankings of the 23 lines, then the memo.
bool seisekiLine(shared::CsvLine& csv, int32_t code, const CsvKind& k)
{
    // The line is taken in portions: each SubRedim sets the slots and each split goes on where the
    // last one ended. The counts 7, five times 23 and 1 must therefore follow the file's field
    // order exactly.
    csv.SubRedim(7);
    if (!csv.SubSplitCsvFields(7)) return false;
    {
        const Fields f(csv.gCsvItem);
        SeisekiRecord& r = seiri().SeisekiRec;
        r = {};
        r.RecSeqCd = code;
        r.PersonNm = f.text(1);
        // The test date is kept as written, without calendar correction.
        f.dateRaw(2, r.TestYear, r.TestMonth, r.TestDay);
        takeTexts(f, r,
                  {{5, &SeisekiRecord::SchoolNm},
                   {6, &SeisekiRecord::BunruiNm},
                   {7, &SeisekiRecord::GakkiNm}});
    }
    // The 23 rows are numbered from 1 to match RecSeqCdSub and are emptied before the portions
    // fill them column by column.
    auto& hyo = seiri().SeisekiHyoRow;
    for (int i = 1; i <= 23; ++i) {
        hyo[size_t(i)] = {};
        hyo[size_t(i)].RecSeqCd = code;
        hyo[size_t(i)].RecSeqCdSub = i;
    }
    // Each portion holds one column for all 23 subjects, not one subject's values, so a row is
    // complete only after the fifth pass.
    for (int part = 0; part < 5; ++part) {
        csv.SubRedim(23);
        if (!csv.SubSplitCsvFields(23)) return false;
        const Fields f(csv.gCsvItem);
        for (int i = 1; i <= 23; ++i) {
            SeisekiHyoRowRecord& row = hyo[size_t(i)];
            switch (part) {
                case 0:
                    row.SubjectNm = f.text(i);
                    break;
                case 1:
                    // Goes through the float value first and is then rounded half to even: "79.5"
                    // gives 80 and "78.5" gives 78. The result must also fit 16 bits, or the
                    // import fails.
                    row.Score = Fields::toInt(platform::vb::Round(double(f.real(i))));
                    break;
                case 2:
                    row.AverageScore = f.real(i);
                    break;
                case 3:
                    row.ClassCurve = f.real(i);
                    break;
                default:
                    row.Ranking = f.text(i);
                    break;
            }
        }
    }
    csv.SubRedim(1);
    if (!csv.SubSplitCsvFields(1)) return false;
    setMemoPhoto(code, csv.gCsvItem.value(0), QString());
    // Nothing is written until the whole line has been converted. All 23 rows are then inserted,
    // empty subjects included, so each card has a full set.
    if (!k.insert()) return false;
    for (int i = 1; i <= 23; ++i)
        if (!basMDBSeiseki::FncSeisekiHyoInsert(i)) return false;
    return writeMemoPhoto(k, code);
}

// Writes the card from the first 17 fields and, when withScores is set, five score rows from the
// rest. The card is inserted before its sheets are converted; if a score fails, the undo in
// importFile removes the card too.
bool golfLine(shared::CsvLine& csv, int32_t code, const CsvKind& k, bool withScores)
{
    csv.SubRedim(17);
    if (!csv.SubSplitCsvFields(17)) return false;
    SubCsvToGolf(csv.gCsvItem, code);
    if (!k.insert() || !writeMemoPhoto(k, code)) return false;
    // Without sheets the rest of the line is never split, so surplus fields are ignored here,
    // whereas a whole-line file refuses them.
    if (!withScores) return true;
    for (int line = 1; line <= 5; ++line) {
        // The first sheet has 18 holes with score and putts, 36 fields. The other four have a
        // player's name before and a handicap after them, 38 fields.
        const int count = line == 1 ? 36 : 38;
        csv.SubRedim(count);
        if (!csv.SubSplitCsvFields(int16_t(count))) return false;
        const Fields f(csv.gCsvItem);
        GolfScoreRowRecord& r = seiri().GolfScoreRow[size_t(line)];
        r = {};
        r.RecSeqCd = code;
        r.RecSeqCdSub = int16_t(line);
        // Field of the first hole's score: 1 on the first sheet, 2 on the others, where the name
        // takes field 1.
        const int first = line == 1 ? 1 : 2;
        if (line > 1) {
            r.PlayerNm = f.text(1);
            r.Handicap = f.numI(38);
        }
        for (int h = 1; h <= 18; ++h) {
            // Score and putts alternate. On a sheet with a name, hole 1 is in fields 2 and 3 and
            // hole 18 in 2 + 34 = 36 and 37, just before the handicap in 38.
            r.Score[size_t(h)] = f.numI(first + 2 * (h - 1));
            r.ScorePutt[size_t(h)] = f.numI(first + 2 * (h - 1) + 1);
        }
        if (!basMDBGolf::FncGolfScoreInsert(line)) return false;
    }
    return true;
}

// Rebuilds the kinds of one file from its lines. Once begin has succeeded, the failures handled
// here go through finish(false), which puts the old databases back.
bool importFile(const CsvFile& file, const QString& path)
{
    // Both kinds of a two-kind file are rebuilt together, so a file with lines for just one of
    // them still replaces the cards of the other.
    QList<int16_t> kinds;
    for (const CsvKind& k : file.kinds) kinds << k.kind;
    KindRebuild rebuild;
    if (!rebuild.begin(kinds)) return false;
    QStringList lines;
    // The rebuild has already begun at this point, so an unreadable or empty file needs the undo
    // as well.
    if (!shared::FncReadLines(path, lines)) {
        rebuild.finish(false);
        return false;
    }
    try {
        shared::CsvLine csv;
        // The next card code of each kind, from 1. The codes are given anew in line order; those
        // of the replaced cards are not carried over.
        QList<int32_t> codes(file.kinds.size(), 1);
        for (const QString& line : lines) {
            csv.gCsvLine = line;
            bool ok = false;
            if (file.parts == CsvFile::Parts::Seiseki) {
                ok = seisekiLine(csv, codes[0]++, file.kinds[0]);
            } else if (file.parts != CsvFile::Parts::Line) {
                ok = golfLine(csv, codes[0]++, file.kinds[0], file.parts == CsvFile::Parts::Golf3);
            } else {
                csv.SubRedim(file.fields);
                // A line with more fields than slots fails the import; missing fields at the end
                // are left to the converter.
                if (!csv.SubSplitCsvLine()) throw CsvFieldError("line does not split");
                int which = 0;
                if (file.kinds.size() > 1) {
                    // Slot 11 is field 12, the sub-kind. A line with another value is passed over
                    // without an error and uses up no code, so the codes stay free of gaps.
                    const QString sub = csv.gCsvItem.value(11);
                    if (sub == u"1")
                        which = 0;
                    else if (sub == u"2")
                        which = 1;
                    else
                        continue;
                }
                const CsvKind& k = file.kinds[which];
                const int32_t code = codes[which]++;
                k.convert(csv.gCsvItem, code);
                ok = k.insert() && writeMemoPhoto(k, code);
            }
            // A false result becomes an exception too, so that conversion and write failures share
            // one undo and one log entry.
            if (!ok) throw CsvFieldError("a card cannot be written");
        }
    } catch (const CsvFieldError& e) {
        qCWarning(lcCsvImport) << "CSV import of" << file.name << "failed:" << e.what();
        rebuild.finish(false);
        return false;
    }
    // The import counts as done only if the rebuild can also be completed, so its result is passed
    // on.
    return rebuild.finish(true);
}

}  // namespace

bool FncCovCsv(const QString& folderText, const QString& fileNameText)
{
    // Blanks are removed and a Windows-style path is converted before the absolute check, which
    // therefore judges the converted folder.
    const QString folder =
        platform::paths::withSlash(platform::paths::fromWindows(folderText.trimmed()));
    const QString fileName = fileNameText.trimmed();
    bool ok = false;
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && !fileName.contains(u'/')) {
        for (const CsvFile& f : csvFiles()) {
            if (fileName.compare(QString::fromLatin1(f.name), Qt::CaseInsensitive) != 0) continue;
            // The path uses the caller's spelling of the name, not the table's; resolve then finds
            // the file on disk, whose letter case may differ.
            ok = importFile(f, platform::paths::resolve(folder + fileName));
            break;
        }
    }
    // The one place that reports a failure, whatever its cause. Without a ShowMessage handler the
    // text goes to the log, since calling an empty std::function would throw.
    if (!ok) {
        const auto& show = seiri().ShowMessage;
        if (show)
            show(kUtilityTitle, kCsvFailMessage);
        else
            qCWarning(lcCsvImport).noquote() << kCsvFailMessage;
    }
    return ok;
}

}  // namespace organizer::takeover::basDBCvtCsv
