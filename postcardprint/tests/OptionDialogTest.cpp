// The options dialog, the input-method edits and the frame font dialog as a person uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "postcardprint/dialogs/CAddressOptionsDialog.h"
#include "postcardprint/dialogs/CBunreiDlg.h"
#include "postcardprint/dialogs/CFrameFontDialog.h"
#include "postcardprint/dialogs/CImeEdit.h"
#include "postcardprint/dialogs/CSealSheetDialog.h"

using namespace postcardprint;

namespace {

// Searches all levels below the parent by object name. T cannot be deduced and has to be given. A
// missing child is reported by its name without ending the test, and null is returned.
template <class T>
T* named(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QStringList comboItems(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

// Shows the window and makes it the active one, so that focus moves as under a person's hand.
void showAndActivate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    // ASSERT needs a function that returns void, and a failure leaves this helper, not the test
    // that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

}  // namespace

TEST(AddressOptions, StartsEmptyAndOffersTheHonorificsInOrder)
{
    test::resetContext();
    CAddressOptionsDialog dialog;
    // -1 stands for no company form chosen, which shows as four unchecked radio buttons.
    EXPECT_EQ(dialog.m_companyForm, -1);
    EXPECT_TRUE(dialog.m_nameHonorific.isEmpty());
    EXPECT_TRUE(dialog.m_urlTitle.isEmpty());
    // The order counts: the blank entry at the end has index 8, and the test of OK and Cancel
    // picks it by that number.
    const QStringList honorifics = {"様", "御中", "先生", "殿", "さん", "ちゃん", "行", "君", ""};
    EXPECT_EQ(comboItems(named<QComboBox>(&dialog, "cmbKeishou")), honorifics);
    EXPECT_EQ(comboItems(named<QComboBox>(&dialog, "cmbRenmeiKeishou")), honorifics);
    // The name's honorific is typed in Japanese: its box switches the input method.
    EXPECT_NE(qobject_cast<CImeComboBox*>(named<QComboBox>(&dialog, "cmbKeishou")), nullptr);
    // The handler is registered before DoModal, which does not return until the dialog closes; the
    // handler therefore has to close it itself.
    test::onNextDialog([](QDialog* d) {
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(
                d->findChild<QRadioButton*>(QStringLiteral("optCompany%1").arg(i))->isChecked());
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Pressing OK with no button checked leaves -1 and does not turn it into the first form.
    EXPECT_EQ(dialog.m_companyForm, -1);
}

TEST(AddressOptions, TheNumeralChoicesExcludeEachOther)
{
    test::resetContext();
    struct Case
    {
        // The first two values are put into the dialog's members before it opens, the last two are
        // what its check boxes should then allow. With {1, 0} kanji numerals are on, so the box
        // for combined characters is grey.
        int kanji;
        int combined;
        bool kanjiEnabled;
        bool combinedEnabled;
    } starts[] = {{0, 0, true, true}, {1, 0, true, false}, {0, 1, false, true}};
    for (const Case& c : starts) {
        CAddressOptionsDialog dialog;
        dialog.m_kanjiNumerals = c.kanji;
        dialog.m_combinedNumerals = c.combined;
        test::onNextDialog([&c](QDialog* d) {
            auto* kanji = d->findChild<QCheckBox*>(QStringLiteral("chkJapaneseDecimal"));
            auto* combined = d->findChild<QCheckBox*>(QStringLiteral("chkKumimoji"));
            EXPECT_EQ(kanji->text(), QString::fromUtf8("アラビア数字→漢数字"));
            EXPECT_EQ(kanji->isEnabled(), c.kanjiEnabled) << c.kanji << c.combined;
            EXPECT_EQ(combined->isEnabled(), c.combinedEnabled) << c.kanji << c.combined;
            // Closing by reject is enough here, since just the opening state is looked at.
            d->reject();
        });
        EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    }
    // Both off: checking combined characters greys kanji numerals out, unchecking enables them.
    CAddressOptionsDialog dialog;
    test::onNextDialog([](QDialog* d) {
        auto* kanji = d->findChild<QCheckBox*>(QStringLiteral("chkJapaneseDecimal"));
        auto* combined = d->findChild<QCheckBox*>(QStringLiteral("chkKumimoji"));
        // The order of clicks matters, because a click on a grey box does nothing: combined has to
        // be switched off again before kanji can be clicked. The end state is kanji on and
        // combined off, read back below as 1 and 0.
        combined->click();
        EXPECT_FALSE(kanji->isEnabled());
        combined->click();
        EXPECT_TRUE(kanji->isEnabled());
        kanji->click();
        EXPECT_FALSE(combined->isEnabled());
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_kanjiNumerals, 1);
    EXPECT_EQ(dialog.m_combinedNumerals, 0);
}

TEST(AddressOptions, OkTakesEveryValueAndCancelNone)
{
    test::resetContext();
    // Gives each member a value that differs from what the edits below enter, so that a value
    // wrongly taken or wrongly kept shows up.
    auto fill = [](CAddressOptionsDialog& d) {
        d.m_companyForm = 3;
        d.m_nameHonorific = QString::fromUtf8("様");
        d.m_jointHonorific = QString::fromUtf8("様");
        d.m_telTitle = QStringLiteral("TEL");
        d.m_faxTitle = QStringLiteral("FAX");
        d.m_mobileTitle = QString::fromUtf8("携帯");
        d.m_mailTitle = QStringLiteral("Mail");
        d.m_urlTitle = QStringLiteral("URL");
    };
    // Both dialogs get the same edits and differ only in the button pressed afterwards.
    auto edit = [](QDialog* d) {
        d->findChild<QRadioButton*>(QStringLiteral("optCompany2"))->click();
        auto* name = d->findChild<QComboBox*>(QStringLiteral("cmbKeishou"));
        // With the old text selected, the committed text replaces 様 instead of being added to it.
        name->lineEdit()->selectAll();
        // Committed by the input method, and not in the list.
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8("各位"));
        QApplication::sendEvent(name->lineEdit(), &typed);
        // Index 8 is the blank honorific, so OK has to store an empty string over 様.
        d->findChild<QComboBox*>(QStringLiteral("cmbRenmeiKeishou"))->setCurrentIndex(8);
        const char* edits[] = {"edtTelTitle", "edtFaxTitle", "edtKeitaiTitle", "edtMailTitle",
                               "edtUrlTitle"};
        for (const char* e : edits) {
            auto* line = d->findChild<QLineEdit*>(QString::fromLatin1(e));
            line->selectAll();
            // Types three letters taken from the box's own name: "edtTelTitle" gives "Tel" and
            // "edtKeitaiTitle" gives "Kei". A value stored in the wrong member would thus be
            // noticed.
            QTest::keyClicks(line, QString::fromLatin1(e).mid(3, 3));
        }
    };
    CAddressOptionsDialog cancelled;
    fill(cancelled);
    test::onNextDialog([&](QDialog* d) {
        edit(d);
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_EQ(cancelled.DoModal(), QDialog::Rejected);
    // The dialog's members are the caller's values, so after Cancel they must still be those from
    // fill, although the controls showed others.
    EXPECT_EQ(cancelled.m_companyForm, 3);
    EXPECT_EQ(cancelled.m_nameHonorific, QString::fromUtf8("様"));
    EXPECT_EQ(cancelled.m_telTitle, QStringLiteral("TEL"));

    CAddressOptionsDialog taken;
    fill(taken);
    test::onNextDialog([&](QDialog* d) {
        edit(d);
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_EQ(taken.DoModal(), QDialog::Accepted);
    EXPECT_EQ(taken.m_companyForm, 2);
    // An honorific that is not in the list is taken as typed.
    EXPECT_EQ(taken.m_nameHonorific, QString::fromUtf8("各位"));
    EXPECT_EQ(taken.m_jointHonorific, QString());
    EXPECT_EQ(taken.m_telTitle, QStringLiteral("Tel"));
    EXPECT_EQ(taken.m_faxTitle, QStringLiteral("Fax"));
    EXPECT_EQ(taken.m_mobileTitle, QStringLiteral("Kei"));
    EXPECT_EQ(taken.m_mailTitle, QStringLiteral("Mai"));
    EXPECT_EQ(taken.m_urlTitle, QStringLiteral("Url"));
}

TEST(InputMethodEdits, OpenWhileFocusedUnlessTheProgramLeavesTheInputMethodAlone)
{
    struct Case
    {
        // With 0 the edits switch the input method themselves, open on entering and closed on
        // leaving. With 1 they do nothing, so the open state set up before focusing lasts through
        // both steps.
        int noImeControl;
        bool openWhileFocused;
        bool openAfterwards;
    } cases[] = {{0, true, false}, {1, true, true}};
    for (const Case& c : cases) {
        test::resetContext();
        // Set after the reset, which starts each case afresh, and before any widget gets the
        // focus.
        CLane2App::instance().NoIMEControl = c.noImeControl;
        QWidget window;
        // The three children belong to the window and are deleted with it at the end of each
        // round.
        auto* edit = new CImeEdit(&window);
        auto* combo = new CImeComboBox(&window);
        combo->setEditable(true);
        auto* other = new QLineEdit(&window);
        other->move(0, 60);
        combo->move(0, 30);
        showAndActivate(&window);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo)}) {
            // The combo box is what receives the focus, but the typing happens in its line edit,
            // so the state is read there.
            QWidget* typed = w == combo ? static_cast<QWidget*>(combo->lineEdit()) : w;
            // Whatever the input method was, focusing opens it and leaving closes it.
            w->setInputMethodHints(Qt::ImhNone);
            typed->setInputMethodHints(Qt::ImhNone);
            w->setFocus();
            // Focus changes arrive through the event loop, so the test waits up to five seconds
            // instead of checking at once.
            ASSERT_TRUE(QTest::qWaitFor([&] { return w->hasFocus(); }, 5000));
            EXPECT_EQ(IsImeOpen(typed), c.openWhileFocused) << c.noImeControl;
            // A plain line edit has no switching of its own; it is there to take the focus away.
            other->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 5000));
            EXPECT_EQ(IsImeOpen(typed), c.openAfterwards) << c.noImeControl;
        }
    }
    // Without input-method text nothing is switched.
    test::resetContext();
    CImeEdit numbers;
    // A widget that accepts no input-method text gives 0 even when asked to open.
    numbers.setAttribute(Qt::WA_InputMethodEnabled, false);
    EXPECT_EQ(SetImeOpenStatus(&numbers, true), 0);
}

TEST(InputMethodEdits, TheLabelSheetNameKeepsTheInputMethodWhenTheProgramLeavesItAlone)
{
    test::resetContext();
    CLane2App::instance().NoIMEControl = 1;
    CSealSheetDialog dialog;
    showAndActivate(&dialog);
    auto* name = named<QLineEdit>(&dialog, "txtName");
    ASSERT_NE(qobject_cast<CImeEdit*>(name), nullptr);
    // A hint that opening or closing would change serves as a marker: it must still be there after
    // the click.
    name->setInputMethodHints(Qt::ImhPreferLatin);
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 5000));
    EXPECT_EQ(name->inputMethodHints(), Qt::ImhPreferLatin);
    // The program switching it: the name opens the input method.
    CLane2App::instance().NoIMEControl = 0;
    // The focus has to leave the name first; a click on a box that already has it would bring no
    // new focus event to open the input method.
    named<QLineEdit>(&dialog, "txtRows")->setFocus();
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 5000));
    EXPECT_TRUE(IsImeOpen(name));
}

TEST(FrameFontDialog, ModesAndFlagsDecideWhatMayBeChosen)
{
    test::resetContext();
    struct Case
    {
        int flags;
        int mode;
        // An invalid colour means that the caller has none to offer, and the colour list is then
        // grey.
        QColor colour;
        bool effects;
        // In these cases the effects are open in mode 0 alone, and the size is open unless
        // CF_NOSIZESEL is given. CF_FIXEDPITCHONLY with mode 2 therefore leaves the size open and
        // the effects grey.
        bool colourList;
        bool size;
    } cases[] = {
        {0, 0, QColor(Qt::black), true, true, true},          // a text frame
        {CF_FIXEDPITCHONLY, 0, QColor(), true, false, true},  // the default font
        {CF_NOSIZESEL | CF_FIXEDPITCHONLY, 1, QColor(), false, false, false},
        {CF_NOSIZESEL, 1, QColor(), false, false, false},
        {CF_FIXEDPITCHONLY, 2, QColor(), false, false, true},
    };
    for (const Case& c : cases) {
        CFrameFontDialog dialog(QFont(QStringLiteral("IPAGothic"), 12), c.flags, nullptr, c.mode);
        dialog.setColour(c.colour);
        // The dialog adds its own fixed bits to the caller's: flags of 0 read back as 0x30142.
        EXPECT_EQ(dialog.flags(), c.flags | 0x30142);
        dialog.show();
        // Flags and mode together name the failing case, as in "0/0" for the text frame.
        const std::string what = std::to_string(c.flags) + "/" + std::to_string(c.mode);
        // Strike-out stays grey in every case, even where the group around it is enabled, so it is
        // switched apart from underline.
        EXPECT_FALSE(named<QCheckBox>(&dialog, "chkStrikeOut")->isEnabled()) << what;
        EXPECT_EQ(named<QGroupBox>(&dialog, "grpEffects")->isEnabled(), c.effects) << what;
        EXPECT_EQ(named<QCheckBox>(&dialog, "chkUnderline")->isEnabled(), c.effects) << what;
        EXPECT_EQ(named<QComboBox>(&dialog, "cmbColour")->isEnabled(), c.colourList) << what;
        EXPECT_EQ(named<QLineEdit>(&dialog, "edtSize")->isEnabled(), c.size) << what;
        EXPECT_EQ(named<QListView>(&dialog, "lstSize")->isEnabled(), c.size) << what;
        // The colour comes back exactly as given, an invalid one included.
        EXPECT_EQ(dialog.colour(), c.colour) << what;
    }
    // A frame's own colour outside the list is kept.
    CFrameFontDialog own(QFont(QStringLiteral("IPAMincho"), 10), 0, nullptr, 0);
    own.setColour(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(own.colour(), QColor(0x12, 0x34, 0x56));
}

TEST(FrameFontDialog, FixedPitchMeansOneWidthForHalfWidthLetters)
{
    struct Case
    {
        const char* family;
        bool fixed;
    } cases[] = {{"IPAGothic", true},   {"IPAMincho", true},        {"IPAPGothic", false},
                 {"IPAPMincho", false}, {"DejaVu Sans Mono", true}, {"DejaVu Sans", false}};
    // IPAGothic counts as fixed although its full-width characters are wider than its letters,
    // while IPAPGothic, one letter apart in name, does not.
    for (const Case& c : cases)
        EXPECT_EQ(CFrameFontDialog::IsFixedPitchFamily(QString::fromLatin1(c.family)), c.fixed)
            << c.family;
}

TEST(FrameFontDialog, StrikeOutAndUnderlineAreFoundInTheJapaneseDialogToo)
{
    test::resetContext();
    QTranslator japanese;
    // Without the translation the captions would stay English and the test would prove nothing, so
    // it stops here.
    ASSERT_TRUE(japanese.load(QStringLiteral("qtbase_ja"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // The translator has to be in place while the constructor runs, since the captions are made
    // there. It is taken out straight afterwards so that later tests do not run in Japanese.
    QCoreApplication::installTranslator(&japanese);
    CFrameFontDialog dialog(QFont(QStringLiteral("IPAGothic"), 12), 0, nullptr, 1);
    QCoreApplication::removeTranslator(&japanese);
    auto* strikeOut = named<QCheckBox>(&dialog, "chkStrikeOut");
    auto* underline = named<QCheckBox>(&dialog, "chkUnderline");
    ASSERT_TRUE(strikeOut && underline);
    // Just the telling part of the caption is compared, so an added accelerator key does no harm.
    EXPECT_TRUE(strikeOut->text().contains(QString::fromUtf8("取り消し")))
        << strikeOut->text().toStdString();
    EXPECT_TRUE(underline->text().contains(QString::fromUtf8("下線")))
        << underline->text().toStdString();
    // Mode 1 greys both boxes, which shows that the dialog found them under their Japanese
    // captions.
    EXPECT_FALSE(strikeOut->isEnabled());
    EXPECT_FALSE(underline->isEnabled());
}

TEST(TextEditDialog, KeepsItsOwnCaptionTakesTabsAndTellsWhetherTheTextWasEdited)
{
    for (const char* caption : {"", "差出人の編集"}) {
        CTextEditDialog dialog(QString::fromUtf8(caption), QStringLiteral("山田"));
        // An empty caption falls back to the dialog's own title; a given one is shown unchanged.
        EXPECT_EQ(dialog.windowTitle(),
                  *caption ? QString::fromUtf8(caption) : QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
        // Filling in the starting text does not count as an edit.
        EXPECT_FALSE(dialog.changed());
        auto* edit = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtText"));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->font().pointSize(), 9);
        dialog.show();
        edit->setFocus();
        // The cursor moves behind 山田 so that the typing is added after it.
        edit->moveCursor(QTextCursor::End);
        // The Tab key must put a tab into the text and not move the focus on, or the x that
        // follows would go elsewhere.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(dialog.text(), QStringLiteral("山田\tx"));
        EXPECT_TRUE(dialog.changed());
    }
}
