/*
 * Fills the test databases through plain INSERT statements and points the printer at a PDF file. A
 * food needs a master row in Shoku.mdb and a menu row in Kondt.mdb that names it by code; addDay
 * writes both for each row.
 */
#include "MenuPrintFixture.h"

#include <QFile>

#include "common/print/PrintState.h"
#include "platform/printer/Printer.h"
#include "platform/testing/TestSupport.h"

namespace recipebook::menuprinttest {

void MenuPrintTest::SetUp()
{
    RyoriTest::SetUp();
    loadTables();
    // The print target is global, so one left by an earlier test is dropped.
    common::PrnTarget = nullptr;
}

void MenuPrintTest::addFood(const QString& cd, const QString& name)
{
    // Both values are filled in by one arg() call, so a %1 inside a name stays as it is.
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_食品マスタ VALUES(1,'%1',0,'%2','','','','','','',"
                        "0,0,0,0,0,0,0)")
             .arg(cd, name));
}

void MenuPrintTest::addMenuFood(int date, int meal, int seq, const QString& cd)
{
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,%3,0,1,1,0,'%4',0,0,100,30,"
                        "1)")
             .arg(meal)
             .arg(date)
             .arg(seq)
             .arg(cd));
}

void MenuPrintTest::addMenuEatingOut(int date, int meal, int seq, int number, const QString& name)
{
    exec(ryoriFolder(), "Shoku2.mdb",
         QStringLiteral("INSERT INTO S_外食マスタ VALUES(1,%1,'%2',0,0,0,0,0)")
             .arg(number)
             .arg(name));
    // This row has 3 and a number where a food row has 1 and a code.
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,%3,0,3,1,%4,'',0,0,1,0,1)")
             .arg(meal)
             .arg(date)
             .arg(seq)
             .arg(number));
}

void MenuPrintTest::addDay(int date, int meal, int count)
{
    for (int i = 1; i <= count; ++i) {
        // The counter runs on through the test, so codes stay unique across calls: 1000001,
        // 1000002 and so on.
        const QString cd = QString::number(++m_nextCode);
        // Only the day goes into the name: 20240105 gives 5.
        addFood(cd, QStringLiteral("食品%1_%2_%3").arg(date % 100).arg(meal).arg(i));
        addMenuFood(date, meal, i, cd);
    }
}

QString MenuPrintTest::pdfFor(const QString& name)
{
    const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    return pdf;
}

const pdftext::Word* MenuPrintTest::findText(const pdftext::Document& doc, const QString& text,
                                             int page)
{
    if (const pdftext::Word* w = doc.find(text, page)) return w;
    QString read = text;
    read.replace(QChar(0xFF5E), QChar(0x301C));
    return doc.find(read, page);
}

}  // namespace recipebook::menuprinttest
