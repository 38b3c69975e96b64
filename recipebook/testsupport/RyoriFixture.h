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

// Makes every commit that writes into a database file fail, as a lock that another program
// holds past the busy timeout does: another process reads the file in an open transaction
// until disarm() (or the end of the object). Statements still succeed; only the commit is
// refused, after the timeout.
class CommitBreaker
{
public:
    CommitBreaker(const QString& folder, const QString& file);
    ~CommitBreaker();
    CommitBreaker(const CommitBreaker&) = delete;
    CommitBreaker& operator=(const CommitBreaker&) = delete;
    void disarm();
    bool armed() const { return m_armed; }

private:
    class Impl;
    Impl* m_impl;
    bool m_armed = false;
};

}  // namespace recipebook::ryoritest
