#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// A fresh recipe-book installation for every test: a data root named in the registry store,
// the templates under its "Def/Ryodef/", the seven databases copied into "ryori/", the state
// object reset, and every message box answered OK and kept in shownMessages.
namespace recipebook::ryoritest {

class RyoriTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The templates built once per test program.
    static QString templateRoot();
    // data root + "ryori/"
    QString ryoriFolder() const { return m_root + QStringLiteral("ryori/"); }
    // The start routine's folders and the code tables, as a start would leave them.
    void loadTables();
    // Runs one statement on a recipe database (writable; leaves the change marker).
    static void exec(const QString& folder, const QString& file, const QString& sql);
    int operateFlag() const;

    QString m_root;
    QStringList shownMessages;
};

}  // namespace recipebook::ryoritest
