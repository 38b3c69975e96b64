#pragma once

#include <QFile>
#include <QString>

#include "recipebook/nutrition/tests/NutritionFixture.h"

// Menus of member 1 on three days of June 2010 (the energy counted: 200 kcal on the 1st,
// nothing on the 2nd, 1700 kcal on the 3rd) and the question the daily log writes.
namespace recipebook::nutrition::test {

class DNaviTest : public NutritionTest
{
protected:
    void menus()
    {
        // Food T1: 100 kcal per 100 g.
        for (int row = 1; row <= 5; ++row)
            exec(ryoriFolder(), "Shoku.mdb",
                 QStringLiteral("INSERT INTO S_栄養成分値 VALUES(9,'T1',0,%1,0,%2,0,0,0,0,0,0,0,0)")
                     .arg(row)
                     .arg(row == 1 ? 100 : 0));
        auto kondt = [this](const QString& values) {
            exec(ryoriFolder(), "Kondt.mdb",
                 QStringLiteral("INSERT INTO K_献立材料 VALUES(") + values + u')');
        };
        // 1st: a family breakfast of 200 g (counts without a person row).
        kondt("1,1,0,0,0,20100601,1,1,1,9,0,'T1',0,0,200,30,1");
        // 2nd: a family snack without a person row (does not count).
        kondt("1,4,0,0,0,20100602,1,1,1,9,0,'T1',0,0,300,30,1");
        // 3rd: the member eats out 2.5 portions of an 850 kcal dish (counts 2).
        kondt("1,6,1,1,0,20100603,1,1,3,2,3,'',0,0,2.5,0,1");
        exec(ryoriFolder(), "Shoku2.mdb",
             "INSERT INTO S_外食マスタ VALUES(2,3,'定食',850,0,0,0,0)");
    }
    void ask(const QString& text)
    {
        QFile f(m_root + QStringLiteral("DNavi1.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString answer() const
    {
        QFile f(m_root + QStringLiteral("DNavi2.ini"));
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(none)");
        return QString::fromUtf8(f.readAll()).remove(u'\r').trimmed();
    }
    static QString threeDays()
    {
        return QStringLiteral(
            "[KazokuCd]\nKazokuCd=1\n[KDate]\nKDate1=20100601\nKDate2=20100602\n"
            "KDate3=20100603\n");
    }
};

}  // namespace recipebook::nutrition::test
