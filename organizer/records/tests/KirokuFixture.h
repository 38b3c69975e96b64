/*
 * Starts a test on an open records window backed by its own copies of the card databases, and
 * gives it helpers to act on that window. SetUp copies the databases, points the shared card state
 * at them, and then shows the main window and borrows the records form from it. The helpers find
 * widgets by object name below that form, so a test works through fields and buttons as a user
 * would. Kinds 401 and up select the tab and the database; a test that calls no showKind stays on
 * 401.
 */
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/list/ListWindows.h"
#include "organizer/records/frmKiroku.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

// The organizer opened on the records box, as a new user finds it: the card databases copied
// from their templates, the real list window, the card window of the records box in view.
namespace organizer::recordstest {

namespace cc = common::cards;

class Records : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SubRegisterListWindows();
        // Built once per process, by the first test to get here; later tests just copy the files.
        // QFile::copy refuses to overwrite, so the target folder must not hold them yet.
        static const QString templates = [] {
            const QString r = platform::testing::makeTempFolder(QStringLiteral("orbtemplates"));
            QString error;
            EXPECT_TRUE(OrbTemplates::buildOrbTemplates(r, &error)) << error.toStdString();
            return r + OrbTemplates::kFolder;
        }();
        const QString to = m_root + OrbTemplates::kFolder;
        QDir().mkpath(to);
        for (const QString& f : QDir(templates).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(templates + f, to + f));
        cls = new clsSeiri();
        cc::cards().DataPath = m_root;
        cc::basIniIO::SubSaveAdviceFlg(1);
        cls->MainShow(QStringLiteral("2"));
        ASSERT_TRUE(cls->mainWindow());
        win = qobject_cast<records::frmKiroku*>(cls->mainWindow()->boundWindow(1));
        ASSERT_TRUE(win);
        ASSERT_EQ(cc::cardState().CardType, 401);
    }
    void TearDown() override
    {
        // The main window behind win goes with the organizer; win is borrowed and not deleted
        // here.
        delete cls;
        ShellTest::TearDown();
    }

    // Shows the tab of a kind, adding the added list's tab when the box hides it.
    void showKind(int16_t kind)
    {
        SeiriState& s = seiri();
        // Kinds up to 406 map to codes from 1 (401 gives 1, 406 gives 6); added lists start at 11,
        // so 407 gives 11 and 408 gives 12.
        const int16_t code = kind <= 406 ? int16_t(kind - 400) : int16_t(kind - 407 + 11);
        int16_t tab = -1;
        for (int16_t i = 0; i < s.gCardSetCount; ++i)
            if (s.gCardSetTab[size_t(i)].KoumokuCd == code) tab = i;
        if (tab < 0) {
            // The old count is the new tab's index. With 6 tabs the new one gets index 6, its last
            // field is 7 and the count becomes 7.
            tab = s.gCardSetCount++;
            s.gCardSetTab[size_t(tab)] = {2, code, QStringLiteral("追加%1").arg(kind - 406), 1,
                                          uint8_t(tab + 1)};
        }
        cls->mainWindow()->PROSelelctSub(tab);
        ASSERT_EQ(cc::cardState().CardType, kind);
    }

    template <class W>
    W* get(const QString& name)
    {
        W* w = win->findChild<W*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    void type(const QString& name, const QString& text)
    {
        QWidget* w = win->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        // ASCII text goes in key by key, so the field sees real key events; text such as 太郎 has no
        // plain keys and is inserted whole. The old content is cleared first in both cases.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
            bool ascii = true;
            for (QChar ch : text) ascii = ascii && ch.unicode() < 0x7f;
            if (ascii)
                QTest::keyClicks(e, text);
            else
                e->insert(text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setEditText(text);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setPlainText(text);
        }
    }
    void era(const QString& name)
    {
        auto* combo = get<QComboBox>(QStringLiteral("cboReki_0"));
        const int index = combo->findText(name);
        combo->setCurrentIndex(index);
        // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand.
        Q_EMIT combo->activated(index);
    }
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    QString text(const QString& name)
    {
        QWidget* w = win->findChild<QWidget*>(name);
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return {};
    }
    // Rows of a table of the kind's database under a condition.
    static int32_t count(int16_t kind, const QString& table, const QString& condition)
    {
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
        // -1 tells a missing database from a table with no matching rows.
        return db ? db->GetRcCount(table, condition) : -1;
    }

    clsSeiri* cls = nullptr;
    records::frmKiroku* win = nullptr;
};

// Types a value into a grid cell as a person does: the cell opened, its text replaced by the
// keys, then Enter.
inline void typeCell(platform::flexgrid::FlexGrid* grid, int row, int col, const QString& keys)
{
    grid->setFocus();
    grid->Select(row, col);
    grid->EditCell();
    QLineEdit* editor = nullptr;
    // An editor closed earlier may still be among the children, so the visible one is taken.
    for (QLineEdit* e : grid->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
        if (e->isVisibleTo(grid)) editor = e;
    if (!editor) return;
    // With the old text selected, the first key replaces it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes before the next cell is typed into.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace organizer::recordstest
