#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/program/OtukiaiProgram.h"

// The social book opened as a user opens it, with the card window driven through its controls
// and the message boxes answered by the test (every prompt recorded).
namespace socialbook::test {

class CardWindowTest : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        SubRegisterProgramWindows();
        m_saved = basStart::hooks();
        basStart::hooks().familyRead = [] {};
        common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
            prompts.append(r.prompt);
            titles.append(r.title);
            if (!answers.isEmpty()) return answers.takeFirst();
            return int16_t(common::basModalShow::vbOK);
        });
    }
    void TearDown() override
    {
        closeAll();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        basStart::hooks() = m_saved;
        OtukiaiTest::TearDown();
    }

    // Starts the program with a command ("" the stored kind, "2" gifts received). A new list
    // window opens on the address book whatever the command chose, so a gift kind is then
    // picked on the list's main tabs, as a person does.
    void open(const QString& command = QString())
    {
        cls = std::make_unique<clsOtukiai>();
        cls->MainShow(command);
        QApplication::processEvents();
        ASSERT_NE(cls->mainWindow(), nullptr);
        ASSERT_TRUE(cls->mainWindow()->isVisible());
        if (command != QStringLiteral("2")) return;
        ASSERT_NE(cls->listWindow(), nullptr);
        auto* tab = cls->listWindow()->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon1"));
        ASSERT_NE(tab, nullptr);
        tab->click();
        QApplication::processEvents();
    }
    void closeAll()
    {
        if (!cls) return;
        answers.clear();
        for (int i = 0; i < 4; ++i) answers << int16_t(common::basModalShow::vbNo);
        EXPECT_TRUE(cls->FncEndCheck(0));
        QApplication::processEvents();
        cls.reset();
        QApplication::processEvents();
        answers.clear();
    }
    frmOtukiai* w() const { return cls->mainWindow(); }
    template <class T>
    T* find(const QString& name) const
    {
        T* c = w()->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    QComboBox* cbo(const QString& name) const { return find<QComboBox>(name); }
    // Types keys into a box the way a keyboard does (press and release per key).
    void type(QWidget* target, const QString& text)
    {
        target->setFocus();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(target, c.toLatin1());
                continue;
            }
            // A character the keyboard has no key for arrives as text, as the input method
            // would put it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
    }
    void typeInto(const QString& name, const QString& text)
    {
        if (auto* edit = w()->findChild<QLineEdit*>(name)) {
            edit->selectAll();
            type(edit, text);
        } else if (auto* plain = w()->findChild<QPlainTextEdit*>(name)) {
            plain->selectAll();
            type(plain, text);
        } else if (auto* c = w()->findChild<QComboBox*>(name)) {
            c->lineEdit()->selectAll();
            type(c->lineEdit(), text);
        } else {
            ADD_FAILURE() << "no box " << name.toStdString();
        }
    }
    // The input method: the composition's kana shown, then the converted text committed.
    void compose(const QString& name, const QString& kana, const QString& text)
    {
        QLineEdit* edit = box(name);
        edit->setFocus();
        QInputMethodEvent pre(kana, {});
        QApplication::sendEvent(edit, &pre);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
    // Chooses an entry of a list box as a click does.
    void choose(const QString& name, const QString& entry)
    {
        QComboBox* c = cbo(name);
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void tool(int index)
    {
        auto* b = find<QToolButton>(QStringLiteral("imgToolIcon_") + QString::number(index));
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The page button: left half back, right half on.
    void page(bool next)
    {
        auto* b = find<QToolButton>(QStringLiteral("imgToolIcon_5"));
        QTest::mouseClick(b, Qt::LeftButton, {},
                          QPoint(next ? b->width() * 3 / 4 : b->width() / 4, b->height() / 2));
        QApplication::processEvents();
    }
    void menu(const QString& text)
    {
        auto* a = w()->findChild<QAction*>(QStringLiteral("mnu_") + text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        a->trigger();
        QApplication::processEvents();
    }
    // The rows of the list window by their cards' numbers.
    QList<int32_t> listCodes() const
    {
        QList<int32_t> codes;
        auto* list = common::cards::listWindow();
        if (!list || !list->listGrid()) return codes;
        for (int16_t r = 0; r <= common::cards::cardState().ListLastRow; ++r)
            codes << common::cards::basList::FncGetRowRecSeqCd(r);
        return codes;
    }
    // What the list window does when the user picks another kind: it asks the card window, sets
    // the kind and reads its own list again.
    void switchKind(int16_t tab)
    {
        ASSERT_EQ(w()->FncFrmUnLoad(0), -1);
        w()->PROSelelct(tab);
        int16_t reread = 1;
        QString none;
        if (auto* list = common::cards::listWindow()) list->ListNotify(reread, none);
    }
    // A card typed and saved with 追加保存.
    void addCard(const QString& name, const QString& reading)
    {
        typeInto(QStringLiteral("AddTxt_0"), name);
        typeInto(QStringLiteral("AddTxt_1"), reading);
        tool(1);
    }
    QString bookPath() const { return dataFolder() + QStringLiteral("Address1/Address.mdb"); }

    std::unique_ptr<clsOtukiai> cls;
    QStringList prompts;
    QStringList titles;
    QList<int16_t> answers;
    basStart::DispatchHooks m_saved;
};

}  // namespace socialbook::test
