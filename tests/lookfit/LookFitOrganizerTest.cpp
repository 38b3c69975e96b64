// Every window the organizer registers, as a person sees it (see LookFitRun.h); the three card
// boxes inside the main window, each at every card kind it offers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <iostream>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/frmListSet.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/ListWindows.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/frmKiroku.h"
#include "organizer/testsupport/FamilyBoxes.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

namespace cc = common::cards;

// The main window with one card box, as the list window's box tab leaves it: the other boxes'
// card windows closed, this one at the kind of its tab.
void showBox(organizer::frmMain* main, int box, int tab)
{
    main->show();
    for (int other = 0; other < 3; ++other) {
        if (other == box) continue;
        if (auto* card = main->boundWindow(int16_t(other))) card->SUBFrmUnLoad();
    }
    QApplication::processEvents();
    // The list window's box tab reads the box's kinds before it turns the main window to it.
    organizer::basMDBSetSeiri::SubCardTabLoad(box + 1);
    organizer::basMDBSetSeiri::SubKoumokuNmLoad(box + 1);
    main->PROSelelct(int16_t(box));
    main->PROSelelctSub(int16_t(tab));
    QApplication::processEvents();
}

// The box at the kind of its tab with the family's card of that kind in view, as the list
// window's row shows it in the card window.
void showCard(organizer::frmMain* main, int box, int tab, const QMap<int16_t, int32_t>& codes)
{
    showBox(main, box, tab);
    const int32_t code = codes.value(cc::cardState().CardType);
    if (code > 0) cc::basCard::SubCardDisp(code);
    QApplication::processEvents();
}

class LookFitOrganizer : public organizer::shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The real list window, as the installed program opens it, in place of the shell's
        // stand-in.
        organizer::SubRegisterListWindows();
        // The card databases from their templates, as on a new user's machine.
        const QString built = platform::testing::makeTempFolder(QStringLiteral("orbtemplates"));
        QString error;
        ASSERT_TRUE(organizer::OrbTemplates::buildOrbTemplates(built, &error))
            << error.toStdString();
        const QString from = built + organizer::OrbTemplates::kFolder;
        const QString to = m_root + organizer::OrbTemplates::kFolder;
        QDir().mkpath(to);
        for (const QString& f : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + f, to + f));
        cc::cards().DataPath = m_root;
        cc::basIniIO::SubSaveAdviceFlg(1);
        // One card of every kind, as the family typed them.
        QString failure;
        ASSERT_TRUE(organizer::orbtest::FncAddFamilyCards(m_codes, &failure))
            << failure.toStdString();
    }
    QMap<int16_t, int32_t> m_codes;
};

TEST_F(LookFitOrganizer, EveryWindowShowsItsContentWhole)
{
    organizer::clsSeiri cls;
    cls.MainShow(QStringLiteral("1"));
    organizer::frmMain* main = cls.mainWindow();
    ASSERT_TRUE(main);

    lookfit::ProgramRun run;
    run.program = QStringLiteral("organizer");
    run.mainWindow = main;
    // The list window is the one the start opened; a second one would take its place in the
    // program's window table.
    run.kept << cls.listWindow();
    run.openers.insert(QStringLiteral("frmList"),
                       [&cls]() -> QWidget* { return cls.listWindow(); });
    // A card box is seen in the main window, at each of its kinds on the family's card of that
    // kind: "frmSeiri" at its first kind, "frmSeiri-302" … at the others. A box offers fewer
    // kinds when a tab no longer changes the kind.
    const char* const boxes[3] = {"frmSeiri", "frmKiroku", "frmKinko"};
    for (int box = 0; box < 3; ++box) {
        QList<int16_t> kinds;
        for (int tab = 0; tab < 12; ++tab) {
            showBox(main, box, tab);
            const int16_t kind = cc::cardState().CardType;
            if (kinds.contains(kind)) break;
            kinds << kind;
        }
        for (int tab = 0; tab < kinds.size(); ++tab) {
            const QString name =
                tab == 0
                    ? QString::fromLatin1(boxes[box])
                    : QStringLiteral("%1-%2").arg(QString::fromLatin1(boxes[box])).arg(kinds[tab]);
            run.openers.insert(name, [this, main, box, tab]() -> QWidget* {
                showCard(main, box, tab, m_codes);
                return main;
            });
        }
    }
    // The golf card's score sheet, from its score icon on the family's golf card.
    run.openers.insert(QStringLiteral("frmGolfScore"), [this, main]() -> QWidget* {
        showCard(main, 1, 0, m_codes);
        // The card may go while events are processed: it is held by a guard.
        const QPointer<organizer::records::frmKiroku> card =
            qobject_cast<organizer::records::frmKiroku*>(main->boundWindow(1));
        auto* icon =
            card ? card->findChild<QAbstractButton*>(QStringLiteral("imgSubToolIcon_1")) : nullptr;
        if (!icon) return nullptr;
        icon->click();
        QApplication::processEvents();
        return card ? card->golfScore() : nullptr;
    });
    // The list's column settings (設定 → 一覧表の項目並替), as the list window opens them over
    // itself for the book kind.
    run.openers.insert(QStringLiteral("frmListSet"), [&cls, main]() -> QWidget* {
        showBox(main, 0, 0);
        cls.listWindow()->show();
        QApplication::processEvents();
        auto* dialog = new cc::frmListSet(cls.listWindow());
        dialog->setFont(cls.listWindow()->font());
        return dialog;
    });
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
