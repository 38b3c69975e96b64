#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "panelctl/calendar/CalendBook.h"
#include "panelctl/calendar/basCalMini.h"

namespace panelctl::calendar::test {

// The daily log's calendar files in place (as the daily log leaves them), the standard
// pictures in the bitmap folder, and today fixed by the test (10 May 2024 until it says other).
class CalendFixture : public dailylog::test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        for (const char* f : {"Calender.mdb", "Kinen.mdb"})
            ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/" + f, dataFolder() + f));
        ASSERT_TRUE(dailylog::basCalSeals::FncDrawStandardSeals(dataFolder() + "Calbmp/"));
        basCalMini::SubSetFolders(m_root + "app/", m_root);
        setToday(QDate(2024, 5, 10));
    }
    void TearDown() override
    {
        CalendBook::setClock(nullptr);
        NikkaTest::TearDown();
    }
    static void setToday(const QDate& d)
    {
        CalendBook::setClock([d] { return d; });
    }
};

}  // namespace panelctl::calendar::test
