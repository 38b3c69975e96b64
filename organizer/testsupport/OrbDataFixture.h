#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "common/db/clsDBIO.h"

namespace organizer::orbtest {

// A fresh organizer for every test: the templates are built once per program, then each test
// gets its own folder with "Def/Orbdef/" filled, which serves as the install's own tree of
// templates and as the data root, the organizer folder "orb/" (empty: kinds
// are copied from their templates when first opened), the data state reset and every
// connection closed.
class OrbDataTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder holding the built templates.
    static QString templateRoot();
    // The organizer's data folder of this test (root + "orb/").
    QString orbFolder() const { return m_root + QStringLiteral("orb/"); }

    // The first column of the first row of a query on a file of the organizer folder, read
    // through a read-only connection of its own; an invalid value when there is no row.
    QVariant scalar(const QString& file, const QString& sql) const;
    // The rows of a query as texts joined by "|" per row.
    QStringList rows(const QString& file, const QString& sql) const;

    QString m_root;
    QByteArray m_install;  // the install folder before the test
};

// Bytes of a file ("" when it cannot be read).
QByteArray fileBytes(const QString& path);

}  // namespace organizer::orbtest
