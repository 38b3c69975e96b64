/*
 * Describes the tables of the previous version's address-book files for tests: a name and a list
 * of typed columns, with no rows. The columns stand in the order in which they are added. Each
 * function builds its result anew and returns it by value, so a test can add to its copy without
 * touching another's.
 */
#include "addressbook/testsupport/JetTestFile.h"

namespace addressbook::testsupport {

// Yields 53 columns: 19 single text ones, 13 with a type of their own, and 7 groups of three.
JetTable Quillane5Table()
{
    JetTable t;
    t.name = QStringLiteral("Quillane5");
    // Names the column only, which leaves its type at JetColumn's default. The helpers hold t by
    // reference, so each call appends to the table returned below.
    auto text = [&](const char* n) { t.columns.push_back({QString::fromLatin1(n)}); };
    auto num = [&](const char* n, JetType type) {
        t.columns.push_back({QString::fromLatin1(n), type});
    };
    // Adds three numbered text columns: three("EMailName") gives EMailName1, EMailName2 and
    // EMailName3. The joined QByteArray is a temporary, but it lives until text() has returned,
    // and text() copies the characters into a QString.
    auto three = [&](const char* n) {
        for (int i = 1; i <= 3; ++i) text((QByteArray(n) + QByteArray::number(i)).constData());
    };
    text("Address");
    text("Address2");
    text("Bikou");
    // Despite its name, num also serves for dates: it is the helper for whichever column needs an
    // explicit type.
    num("BirthDay", JetType::DateTime);
    num("BrowsaDispNoFlag", JetType::Byte);
    num("BunruiFlag", JetType::Long);
    text("CallName");
    text("CompanyName");
    text("ContactName");
    three("EMailName");
    three("EMailNo");
    num("EMailSendNoFlag", JetType::Byte);
    text("Fax");
    text("Fax2");
    num("FaxSendFlag", JetType::Byte);
    three("HomePageName");
    three("HomePageNo");
    text("Keisyo");
    text("Keisyo2");
    three("KeitaiName");
    three("KeitaiNo");
    num("KeitaiSelect", JetType::Byte);
    num("Nengo", JetType::Long);
    text("Phone");
    text("Phone2");
    text("PostalCode");
    text("PostalCode2");
    num("PrintJitajuOrCompanyFlag", JetType::Byte);
    text("Renmei");
    text("Renmei2");
    num("SasiKoteiFlag", JetType::Byte);
    text("Section");
    text("Tyuu");
    text("Yakusyoku");
    num("RenmeiPrint", JetType::Byte);
    num("ID", JetType::Long);
    num("ID1", JetType::Long);
    num("ID2", JetType::Long);
    three("Bunrui");
    return t;
}

// Here the numbered groups are written as loops because their types differ: DateTime, default and
// Byte.
JetTable LumoraTable()
{
    JetTable t;
    t.name = QStringLiteral("Lumora");
    for (int i = 1; i <= 3; ++i)
        t.columns.push_back({QStringLiteral("Hizuke%1").arg(i), JetType::DateTime});
    t.columns.push_back({QStringLiteral("Keisyou")});
    for (int i = 1; i <= 3; ++i) t.columns.push_back({QStringLiteral("KoumokuName%1").arg(i)});
    t.columns.push_back({QStringLiteral("Name")});
    // Nengo1 to Nengo3 are Byte here, while the single Nengo of Quillane5 is Long.
    for (int i = 1; i <= 3; ++i)
        t.columns.push_back({QStringLiteral("Nengo%1").arg(i), JetType::Byte});
    t.columns.push_back({QStringLiteral("OsiraseFlag"), JetType::Byte});
    t.columns.push_back({QStringLiteral("Print_Flag"), JetType::Byte});
    t.columns.push_back({QStringLiteral("Zokugara")});
    t.columns.push_back({QStringLiteral("ID"), JetType::Long});
    return t;
}

// Returns the tables in the order Quillane5Bunrui, Quillane5Sub.
std::vector<JetTable> PreviousVersionSideTables()
{
    JetTable bunrui;
    bunrui.name = QStringLiteral("Quillane5Bunrui");
    // The outer braces are the column list, the inner ones its single column.
    bunrui.columns = {{QStringLiteral("m_Bunrui")}};
    JetTable sub;
    sub.name = QStringLiteral("Quillane5Sub");
    sub.columns = {{QStringLiteral("EnvText1")},
                   {QStringLiteral("ID"), JetType::Long},
                   {QStringLiteral("EnvByte2"), JetType::Byte},
                   {QStringLiteral("EnvInt"), JetType::Integer},
                   {QStringLiteral("EnvLong"), JetType::Long}};
    return {bunrui, sub};
}

}  // namespace addressbook::testsupport
