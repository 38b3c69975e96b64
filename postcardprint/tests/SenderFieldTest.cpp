// Sender fields printed to a real PDF through the program's printer and read back with
// pdftotext: which sender text each field shows, where it stands and how it is written.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "TestHelpers.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PrinterDefaults.h"

using namespace postcardprint;

namespace {

// Sender fields are checked by what reaches paper: place puts fields in a CTailDoc, sender or the
// test fills a CMyAddress, and printSender draws them to a PDF and returns one PrintedChar per
// character found. The tests then compare textIn for a field's frame, or the centres of single
// characters. Frames and centres share one scale, 0.1 mm from the top-left corner, so they compare
// directly. The printer context passes through the shared CLane2App instance, which printSender
// sets before drawing and clears afterwards.
struct PrintedChar
{
    QString text;
    double x, y;  // the character's centre, 0.1 mm from the paper's top-left corner
};

// Prints every sender field of the layout for the sender on one postcard, the printer
// information context made from the same printer, and reads the characters back.
std::vector<PrintedChar> printSender(CBaseDocument& doc, const CMyAddress& sender,
                                     const QString& name, std::vector<int>* results = nullptr)
{
    // The name goes into the file name, so two calls with the same name write to the same PDF;
    // callers put the case or layout mode in it.
    const QString pdf = platform::testing::artifactFolder() + "/postcard-sender-" + name + ".pdf";
    auto printer = PrinterDefaults::defaultPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    // A 100 by 148 mm sheet without margins makes the usable area 0 to 1000 across and 0 to 1480
    // down in tenths of a millimetre; the frames in the tests stay inside it.
    printer->setPageSize(QPageSize(QSizeF(100, 148), QPageSize::Millimeter));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    auto ic = PrinterDefaults::makeInformationContext(*printer);
    // The instance gets a plain pointer while ic keeps ownership, so it must be cleared before
    // this function returns and ic is destroyed.
    CLane2App::instance().printerIC = ic.get();
    {
        // The inner block ends the painter before the file is read; until then the PDF is not
        // completely written.
        QPainter painter(printer.get());
        DrawContext dc(&painter, printer->resolution(), printer->resolution(), DeviceKind::Printer);
        // Items of other types are passed over, so results holds one value per sender field, in
        // document order.
        for (const auto& item : doc.items())
            if (auto* field = dynamic_cast<CMyDataObject*>(item.get())) {
                const int r = field->DrawSender(dc, ic.get(), sender, &doc);
                if (results) results->push_back(r);
            }
    }
    CLane2App::instance().printerIC = nullptr;
    const pdftext::Document read = pdftext::read(pdf);
    // This does not stop the function, as a fatal assertion needs a void return; the caller's own
    // comparisons still run on whatever was read.
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    std::vector<PrintedChar> out;
    // PDF positions are in points, 72 to the inch, and an inch is 254 tenths of a millimetre: 72
    // points become 254.
    const double toTenths = 254.0 / 72.0;
    for (const auto& w : read.words) {
        // Characters may come joined in one word: spread them over its box, down a column or
        // along a line.
        const bool column = w.yMax - w.yMin > w.xMax - w.xMin;
        for (int i = 0; i < w.text.size(); ++i) {
            // The half puts each position at the middle of its share of the box. Four characters
            // in a column from 100 to 140 get the centres 105, 115, 125 and 135. A single
            // character gets the middle of the box whichever way it is taken to run.
            const double f = (i + 0.5) / w.text.size();
            const double x = column ? (w.xMin + w.xMax) / 2 : w.xMin + (w.xMax - w.xMin) * f;
            const double y = column ? w.yMin + (w.yMax - w.yMin) * f : (w.yMin + w.yMax) / 2;
            out.push_back({w.text.mid(i, 1), x * toTenths, y * toTenths});
        }
    }
    return out;
}

// The characters whose centre lies in the frame, in reading order of a vertical field (columns
// right to left, each top to bottom) or of a horizontal one.
QString textIn(const std::vector<PrintedChar>& chars, const PRect& frame, bool vertical = true)
{
    // Left and top edges count as inside, right and bottom ones as outside, so a character on the
    // edge shared by two frames belongs to just one of them: x 550 is in kSection, not in kName.
    std::vector<PrintedChar> in;
    for (const auto& c : chars)
        if (c.x >= frame.left && c.x < frame.right && c.y >= frame.top && c.y < frame.bottom)
            in.push_back(c);
    // Centres up to 15 apart (1.5 mm) count as one column or line, because glyphs do not share an
    // exact centre. In a vertical field, x 480 and 470 are ordered by y, while 480 comes before
    // 440 whatever their heights.
    std::stable_sort(in.begin(), in.end(), [&](const PrintedChar& a, const PrintedChar& b) {
        if (vertical) return std::abs(a.x - b.x) > 15 ? a.x > b.x : a.y < b.y;
        return std::abs(a.y - b.y) > 15 ? a.y < b.y : a.x < b.x;
    });
    QString s;
    for (const auto& c : in) s += c.text;
    return s;
}

// The four frames stand side by side without overlapping, title, name, section and company from
// left to right, so text printed in the wrong field shows up in another frame's result.
const PRect kName{400, 100, 550, 1300}, kCompany{700, 100, 850, 1300},
    kSection{550, 100, 700, 1300}, kTitle{250, 100, 400, 1300};

// The cast is unchecked: T must fit the object that the code creates. The document holds the
// object, as printSender finds it through doc.items(), so the pointer must not be deleted or used
// after the document is gone.
template <class T>
T* place(CBaseDocument& doc, uint16_t code, const PRect& r, int vertical = 1)
{
    auto* f = static_cast<T*>(doc.CreateObjectForCode(code));
    f->SetPosition(r, &doc);
    f->vertical = vertical;
    f->font.lfHeight = 60;
    return f;
}

// An empty string stands for a missing text. Telephone, e-mail and joint names are left unset
// here; tests that need them fill a CMyAddress themselves.
CMyAddress sender(const char16_t* company, const char16_t* section, const char16_t* title,
                  const char16_t* name)
{
    CMyAddress s;
    s[CMyAddress::Company] = sjis(QString::fromUtf16(company));
    s[CMyAddress::Section] = sjis(QString::fromUtf16(section));
    s[CMyAddress::Title] = sjis(QString::fromUtf16(title));
    s[CMyAddress::Name] = sjis(QString::fromUtf16(name));
    return s;
}

}  // namespace

class SenderFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::resetContext();
        // A missing pdftotext fails the test rather than skipping it, and a fatal failure here
        // keeps the test body from running.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    }
};

// The first four texts are the sender's input, the last four what each field must show. The name
// becomes both the test's suffix and part of the PDF's name, so it must be unique and made of
// letters, digits or underscores.
struct FallbackCase
{
    const char* name;
    int layoutMode;
    const char16_t *company, *section, *title, *person;
    const char16_t *nameField, *companyField, *sectionField, *titleField;
};

// SenderFields is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class SenderFallbacks : public SenderFields, public ::testing::WithParamInterface<FallbackCase>
{
};

// No sender text shows twice: a missing name is taken from the job title, then the department,
// then the company, and the field it came from stays empty.
TEST_P(SenderFallbacks, EachTextStandsInOneFieldOnly)
{
    const auto& c = GetParam();
    CTailDoc doc;
    doc.layoutMode = uint16_t(c.layoutMode);
    place<CMyDataObject>(doc, TypeCode::MyName, kName);
    place<CMyDataObject>(doc, TypeCode::MyCompany, kCompany);
    place<CMyDataObject>(doc, TypeCode::MySection, kSection);
    place<CMyDataObject>(doc, TypeCode::MyTitle, kTitle);
    const auto chars = printSender(doc, sender(c.company, c.section, c.title, c.person), c.name);
    // A frame without characters gives an empty string, which equals the u"" of the case, so these
    // lines also prove that a field stayed blank.
    EXPECT_EQ(textIn(chars, kName), QString::fromUtf16(c.nameField));
    EXPECT_EQ(textIn(chars, kCompany), QString::fromUtf16(c.companyField));
    EXPECT_EQ(textIn(chars, kSection), QString::fromUtf16(c.sectionField));
    EXPECT_EQ(textIn(chars, kTitle), QString::fromUtf16(c.titleField));
}

// In DepartmentForName both name and title are empty, so 営業部 moves to the name field, the section
// field is blank and the company stays in place. The cases with layout mode 0 cover only the
// fallback to the company.
INSTANTIATE_TEST_SUITE_P(
    Senders, SenderFallbacks,
    ::testing::Values(FallbackCase{"NamePresent", 1, u"山田商店", u"営業部", u"部長", u"山田太郎",
                                   u"山田太郎", u"山田商店", u"営業部", u"部長"},
                      FallbackCase{"TitleForName", 1, u"山田商店", u"営業部", u"部長", u"", u"部長",
                                   u"山田商店", u"営業部", u""},
                      FallbackCase{"DepartmentForName", 1, u"山田商店", u"営業部", u"", u"",
                                   u"営業部", u"山田商店", u"", u""},
                      FallbackCase{"CompanyForName", 1, u"山田商店", u"", u"", u"", u"山田商店",
                                   u"", u"", u""},
                      FallbackCase{"CustomNamePresent", 0, u"山田商店", u"", u"", u"山田太郎",
                                   u"山田太郎", u"山田商店", u"", u""},
                      FallbackCase{"CustomCompanyForName", 0, u"山田商店", u"", u"", u"",
                                   u"山田商店", u"", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

// A company or department in the name field is converted as in its own field (here the
// company form), a name or job title only widened.
TEST_F(SenderFields, ACompanyInTheNameFieldTakesTheCompanyForm)
{
    // The setting belongs to the shared instance, not to a document, so one assignment serves all
    // eight documents made below.
    CLane2App::instance().CompanyConvert = 2;
    const struct
    {
        // The title and the person's name contain 株式会社 on purpose: they must come out unshortened,
        // while the same letters from a company or department become ㈱.
        const char* name;
        const char16_t *company, *section, *title, *person, *shown;
    } cases[] = {
        {"Company", u"株式会社山田", u"", u"", u"", u"㈱山田"},
        {"Department", u"山田商店", u"株式会社山田支店", u"", u"", u"㈱山田支店"},
        {"Title", u"", u"", u"株式会社長", u"", u"株式会社長"},
        {"Name", u"", u"", u"", u"株式会社太郎", u"株式会社太郎"},
    };
    for (const int layoutMode : {1, 0})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (layoutMode ? " automatic" : " custom"));
            CTailDoc doc;
            doc.layoutMode = uint16_t(layoutMode);
            place<CMyDataObject>(doc, TypeCode::MyName, kName);
            const auto chars =
                printSender(doc, sender(c.company, c.section, c.title, c.person),
                            QStringLiteral("form-%1-%2").arg(c.name).arg(layoutMode));
            EXPECT_EQ(textIn(chars, kName), QString::fromUtf16(c.shown));
        }
}

TEST_F(SenderFields, CommaSeparatedNumbersBecomeLinesWithTheTitleBeforeTheFirstOnly)
{
    CTailDoc doc;
    doc.layoutMode = 0;
    const PRect frame{100, 100, 900, 400};
    place<CMyDataObject>(doc, TypeCode::MyTel, frame, 0);
    CMyAddress s;
    s[CMyAddress::Tel] = "03-1234-5678,090-9999-0000";
    const auto chars = printSender(doc, s, "tel");
    const QString printed = textIn(chars, frame, false);
    EXPECT_EQ(printed.count(QStringLiteral("TEL")), 1) << printed.toStdString();
    EXPECT_TRUE(printed.startsWith(QStringLiteral("TEL"))) << printed.toStdString();
    // Each digit looked up occurs in one number only: 3 is not in 090-9999-0000 and 9 is not in
    // 03-1234-5678. A 0 would not tell the lines apart.
    const auto at = [&](const QString& digit) -> const PrintedChar* {
        for (const auto& c : chars)
            if (c.text == digit) return &c;
        return nullptr;
    };
    const PrintedChar* first = at(QStringLiteral("3"));   // 03-…: first line
    const PrintedChar* second = at(QStringLiteral("9"));  // 090-…: second line
    ASSERT_TRUE(first && second);
    // The gap of 20 is 2 mm, more than the 15 within which textIn takes characters as one line.
    EXPECT_GT(second->y, first->y + 20);
}

TEST_F(SenderFields, AVerticalEmailAddressIsWrittenAsLatinTextInBothLayouts)
{
    for (int mode : {1, 0}) {
        CTailDoc doc;
        doc.layoutMode = uint16_t(mode);
        const PRect frame{400, 100, 600, 1400};
        place<CMyDataObject>(doc, TypeCode::MyEmail, frame, 1);
        CMyAddress s;
        s[CMyAddress::Email] = "taro@example.jp";
        const auto chars = printSender(doc, s, QStringLiteral("email-%1").arg(mode));
        QString printed;
        // The characters are joined in the order pdftotext gave them, without textIn, which would
        // sort them by column and height.
        for (const auto& c : chars) printed += c.text;
        EXPECT_TRUE(printed.contains(QStringLiteral("taro@example.jp")))
            << mode << " " << printed.toStdString();
        // A full-width ｔ would mean the address had been widened like Japanese text.
        EXPECT_FALSE(printed.contains(QStringLiteral("ｔ"))) << mode;
    }
}

TEST_F(SenderFields, JointNamesLineUpUnderTheGivenNameAndAreMissedWhenNone)
{
    CTailDoc doc;
    doc.layoutMode = 1;
    const PRect frame{300, 100, 700, 1300};
    place<CMyDataObject>(doc, TypeCode::MyNameRenmei, frame);
    CMyAddress s;
    // The full-width space parts the family name from the given name, and the comma in the next
    // line parts the two joint names.
    s[CMyAddress::Name] = sjis(QStringLiteral("山田　太郎"));
    s[CMyAddress::Renmei] = sjis(QStringLiteral("花子,一郎"));
    const auto chars = printSender(doc, s, "joint");
    auto find = [&](const char16_t* t) -> const PrintedChar* {
        for (const auto& c : chars)
            if (c.text == QString::fromUtf16(t)) return &c;
        return nullptr;
    };
    // 山, 太, 花 and 一 each occur once in the printed names, so the first match is the right one; 郎
    // would occur twice.
    const PrintedChar *yama = find(u"山"), *ta = find(u"太"), *hana = find(u"花"),
                      *ichi = find(u"一");
    ASSERT_TRUE(yama && ta && hana && ichi);
    // Three columns, right to left: the name, then the joint names.
    EXPECT_GT(ta->x, hana->x + 20);
    EXPECT_GT(hana->x, ichi->x + 20);
    // The given names start in one row, below the family name.
    EXPECT_NEAR(ta->y, hana->y, 20);
    EXPECT_NEAR(hana->y, ichi->y, 20);
    EXPECT_GT(ta->y, yama->y);

    CTailDoc alone;
    place<CMyDataObject>(alone, TypeCode::MyRenmei, frame);
    std::vector<int> results;
    CMyAddress none;
    // The name is filled in, so the missing joint names are what this case tests.
    none[CMyAddress::Name] = s[CMyAddress::Name];
    printSender(alone, none, "joint-none", &results);
    // Comparing the whole vector proves two things: exactly one field was drawn, and its
    // DrawSender returned 0.
    EXPECT_EQ(results, std::vector<int>{0});
}
