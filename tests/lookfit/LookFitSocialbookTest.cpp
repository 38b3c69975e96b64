// Every window the social book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <iostream>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/ui/basModalShow.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/app/frmList.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/program/OtukiaiProgram.h"
#include "socialbook/testsupport/FamilyBook.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// A new user's first start: the book and its list open on book 1.
class LookFitSocialbook : public socialbook::test::OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        socialbook::SubRegisterProgramWindows();
        m_saved = socialbook::basStart::hooks();
        socialbook::basStart::hooks().familyRead = [] {};
        common::basModalShow::SetMsgBoxAnswerer(
            [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        socialbook::basStart::hooks() = m_saved;
        OtukiaiTest::TearDown();
    }
    socialbook::basStart::DispatchHooks m_saved;
};

TEST_F(LookFitSocialbook, EveryWindowShowsItsContentWhole)
{
    socialbook::clsOtukiai cls;
    cls.MainShow(QString());
    QApplication::processEvents();
    ASSERT_NE(cls.mainWindow(), nullptr);
    // One card of every kind in the book the start opened, as the family typed them.
    QMap<int16_t, int32_t> codes;
    QString failure;
    ASSERT_TRUE(socialbook::test::FncAddFamilyBookCards(codes, &failure)) << failure.toStdString();

    lookfit::ProgramRun run;
    run.program = QStringLiteral("socialbook");
    run.mainWindow = cls.mainWindow();
    // The book and its list are the windows the start opens; they are seen as it opened them.
    run.openers.insert(QStringLiteral("frmOtukiai"),
                       [&cls] { return static_cast<QWidget*>(cls.mainWindow()); });
    run.openers.insert(QStringLiteral("frmList"),
                       [&cls] { return static_cast<QWidget*>(cls.listWindow()); });
    run.kept << cls.listWindow();
    // The book at each card kind it offers, on the family's card of that kind: "frmOtukiai" at
    // its first, "frmOtukiai-1" … at the others, as the list's kind tabs show them.
    socialbook::frmOtukiai* book = cls.mainWindow();
    // A tab the book does not offer leaves the kind as it was.
    int kinds = 0;
    for (int16_t last = -1; kinds < 8; ++kinds) {
        book->PROSelelct(int16_t(kinds));
        QApplication::processEvents();
        if (book->PROSelelct() == last) break;
        last = book->PROSelelct();
    }
    book->PROSelelct(0);
    for (int tab = 0; tab < kinds; ++tab) {
        const QString name =
            tab == 0 ? QStringLiteral("frmOtukiai") : QStringLiteral("frmOtukiai-%1").arg(tab);
        run.openers.insert(name, [book, tab, codes]() -> QWidget* {
            book->show();
            book->PROSelelct(int16_t(tab));
            QApplication::processEvents();
            const int32_t code = codes.value(common::cards::cardState().CardType);
            if (code > 0) common::cards::basCard::SubCardDisp(code);
            QApplication::processEvents();
            return book;
        });
    }
    // The choice-list editor opens, titled by its opener, as the card's first list box opens it
    // from its entry "<<編集>>".
    run.openers.insert(QStringLiteral("frmSyurui"), [book]() -> QWidget* {
        book->show();
        book->PROSelelct(0);
        QApplication::processEvents();
        auto* box = book->findChild<QComboBox*>(QStringLiteral("cboBunruiNm_1"));
        const int edit = box ? box->findText(QStringLiteral("<<編集>>")) : -1;
        if (edit < 0) return nullptr;
        box->setCurrentIndex(edit);
        emit box->activated(edit);
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmSyurui") && top->isVisible()) return top;
        return nullptr;
    });
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    EXPECT_TRUE(report.notOpened.isEmpty());
    if (cls.listWindow()) cls.listWindow()->close();
    if (cls.mainWindow()) cls.mainWindow()->close();
    QApplication::processEvents();
}

}  // namespace
