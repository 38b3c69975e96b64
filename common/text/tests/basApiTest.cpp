/*
 * Checks the basApi helpers against real files and widgets: reading and writing INI values, window
 * metrics, system queries, input method hints and readings, and the length limits of entry boxes.
 * The INI tests write into a temporary folder and read back through the same functions, except for
 * one that writes raw CP932 bytes. The limit tests set a limit first, then send keys, commits or
 * insertions, and compare what the box kept. SubLimitText and SubLimitNumber count CP932 bytes,
 * where a kanji takes two, while SubLimitChars counts characters; text set by the program is not
 * cut by them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include "Typing.h"
#include "common/text/basApi.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace {

using namespace common;

// gtest builds a new fixture for each test, so files do not carry over between tests. m_folder
// must stay declared before m_ini, which is initialised from it; the INI file itself does not
// exist until a test writes it.
class IniAccess : public ::testing::Test
{
protected:
    QString m_folder = platform::testing::makeTempFolder(QStringLiteral("ini"));
    QString m_ini = m_folder + QStringLiteral("kakeibo.ini");
};

TEST_F(IniAccess, MissingKeyOrFileGivesTheDefault)
{
    // Writing one key makes the file and its section exist, so the next two reads miss only the
    // key. The third read then misses the whole file.
    basApi::SubWriteIni(QStringLiteral("DirName"), QStringLiteral("comPath"), QStringLiteral("com"),
                        m_ini);
    EXPECT_EQ(basApi::FncGetIniStr(QStringLiteral("DirName"), QStringLiteral("kakeiPath"),
                                   QStringLiteral("kakeibo"), 256, m_ini),
              QStringLiteral("kakeibo"));
    EXPECT_EQ(basApi::FncGetIniStr(QStringLiteral("DirName"), QStringLiteral("kakeiPath"),
                                   QString(), 256, m_ini),
              QString());
    EXPECT_EQ(basApi::FncGetIniStr(QStringLiteral("DirName"), QStringLiteral("comPath"),
                                   QStringLiteral("x"), 256, m_folder + QStringLiteral("none.ini")),
              QStringLiteral("x"));
    EXPECT_EQ(basApi::FncGetIniInt(QStringLiteral("DirName"), QStringLiteral("none"), 7, m_ini), 7);
}

TEST_F(IniAccess, ATenCharacterJapaneseValueComesBackWholeThroughA256ByteRead)
{
    const QString value = QStringLiteral("北海道札幌市中央区北");
    ASSERT_EQ(value.size(), 10);
    // These two assertions secure the premise: ten characters make 20 bytes, far below the 256 of
    // the read, so any loss would come from the encoding and not from the buffer.
    ASSERT_EQ(platform::text::cp932Length(value), 20);
    basApi::SubWriteIni(QStringLiteral("住所"), QStringLiteral("町名"), value, m_ini);
    EXPECT_EQ(
        basApi::FncGetIniStr(QStringLiteral("住所"), QStringLiteral("町名"), QString(), 256, m_ini),
        value);
}

TEST_F(IniAccess, AnOlderShiftJisFileIsReadAndMalformedLinesAreSkipped)
{
    QFile file(m_ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as raw bytes, not through SubWriteIni, to get CP932 with a line that has no equals
    // sign and one that has no key. The values after both must still be found, and the quotes
    // around 北海道 are not part of the value.
    file.write(platform::text::toCp932(
        QStringLiteral("[住所]\r\nこれは壊れた行\r\n町名=\"北海道\"\r\n=\r\n番地=1-2\r\n")));
    file.close();
    EXPECT_EQ(
        basApi::FncGetIniStr(QStringLiteral("住所"), QStringLiteral("町名"), QString(), 256, m_ini),
        QStringLiteral("北海道"));
    // The stored text is "1-2"; the integer read stops at the hyphen and gives 1.
    EXPECT_EQ(basApi::FncGetIniInt(QStringLiteral("住所"), QStringLiteral("番地"), 0, m_ini), 1);
}

TEST_F(IniAccess, ALongValueIsCutAtTheBufferLessOneByteWithoutSplittingACharacter)
{
    basApi::SubWriteIni(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("家計簿"), m_ini);
    // The value takes 6 bytes and one byte of the buffer is set aside. A buffer of 7 leaves 6, so
    // it fits; 6 leaves 5, which holds two whole characters; 2 leaves 1, too little for even one.
    // Sizes 1 and 0 give an empty text as well.
    const struct
    {
        int buffer;
        const char* expected;
    } cases[] = {{7, "家計簿"}, {6, "家計"}, {5, "家計"}, {2, ""}, {1, ""}, {0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(basApi::FncGetIniStr(QStringLiteral("S"), QStringLiteral("K"), QString(),
                                       c.buffer, m_ini),
                  QString::fromUtf8(c.expected))
            << "buffer " << c.buffer;
    }
}

TEST_F(IniAccess, WritingCreatesFileAndSectionAndAcceptsEmptyNames)
{
    // Neither new nor sub exists yet, so the write has to create the folders as well as the file.
    const QString file = m_folder + QStringLiteral("new/sub/marker.pre");
    ASSERT_FALSE(QFile::exists(file));
    // An empty section and an empty key are ordinary names here: the value can be read back under
    // them.
    basApi::SubWriteIni(QString(), QString(), QStringLiteral("1"), file);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(basApi::FncGetIniStr(QString(), QString(), QStringLiteral("0"), 256, file),
              QStringLiteral("1"));
    basApi::SubWriteIni(QStringLiteral("Operation"), QStringLiteral("Kakeibo"), QStringLiteral("1"),
                        file);
    // Section and key are found in whatever letter case they are asked for.
    EXPECT_EQ(basApi::FncGetIniInt(QStringLiteral("operation"), QStringLiteral("KAKEIBO"), 0, file),
              1);
}

TEST_F(IniAccess, IntegersReadTheirLeadingDigitsAndHoldTo16Bits)
{
    // A key that is present never gives the default of 99 here: "abc" and an empty value read as
    // 0. Values outside 16 bits stop at the nearest end, so 40000 gives 32767 and -40000 gives
    // -32768; they do not wrap round.
    const struct
    {
        const char* stored;
        int16_t expected;
    } cases[] = {{"12", 12},       {"-3", -3},       {"42abc", 42},      {"abc", 0},
                 {"32767", 32767}, {"40000", 32767}, {"-40000", -32768}, {"", 0}};
    for (const auto& c : cases) {
        basApi::SubWriteIni(QStringLiteral("N"), QStringLiteral("V"), QString::fromUtf8(c.stored),
                            m_ini);
        EXPECT_EQ(basApi::FncGetIniInt(QStringLiteral("N"), QStringLiteral("V"), 99, m_ini),
                  c.expected)
            << c.stored;
    }
}

TEST(WindowMetrics, AreTwipsAndCaptionKindsAddUp)
{
    // Real sizes depend on the desktop and its style, so only signs and relations are checked.
    // Kind 1 is taller than kind 0, and the kinds 2 and -1 give 0. A frame may be 0 wide, hence
    // the weaker check for it.
    const int32_t caption = basApi::FncCaptionHeight(0);
    EXPECT_GT(caption, 0);
    EXPECT_GT(basApi::FncCaptionHeight(1), caption);
    EXPECT_EQ(basApi::FncCaptionHeight(2), 0);
    EXPECT_EQ(basApi::FncCaptionHeight(-1), 0);
    EXPECT_GT(basApi::FncHScrollHeight(), 0);
    EXPECT_GE(basApi::FncFrameWidth(0), 0);
    EXPECT_EQ(basApi::FncFrameWidth(0), basApi::FncFrameWidth(7)) << "the kind is ignored";
    EXPECT_GE(basApi::FncFrameHeight(), 0);
}

TEST(SystemServices, OsNameAndVersion)
{
    // The starting value does not match the pattern of three numbers, so the check fails unless
    // the call overwrites it.
    QString version = QStringLiteral("old");
    EXPECT_EQ(basApi::FncGetOSName(version), QStringLiteral("Linux"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch())
        << version.toStdString();
}

TEST(SystemServices, ShortPathIsThePathAndFileExistsFindsFilesOnly)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("exists"));
    QFile file(folder + QStringLiteral("Kakeibo.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // This folder was never created, so the path has to come back unchanged without having to
    // exist.
    EXPECT_EQ(basApi::FncShortPath(folder + QStringLiteral("長い名前のフォルダ/")),
              folder + QStringLiteral("長い名前のフォルダ/"));
    EXPECT_TRUE(basApi::FncFileExists(folder + QStringLiteral("Kakeibo.mdb")));
    // The file was created as Kakeibo.mdb. Linux file names usually distinguish case, so the
    // lookup has to allow for a different spelling itself.
    EXPECT_TRUE(basApi::FncFileExists(folder + QStringLiteral("KAKEIBO.MDB")));
    EXPECT_FALSE(basApi::FncFileExists(folder + QStringLiteral("Other.mdb")));
    EXPECT_FALSE(basApi::FncFileExists(folder)) << "a folder is no file";
    // An empty variant, as from a missing value, and the number 0 both count as no file.
    EXPECT_FALSE(basApi::FncFileExists(QVariant()));
    EXPECT_FALSE(basApi::FncFileExists(QVariant(0)));
}

TEST(InputMethod, ModeSwitchesTheHintsOfWidgetsThatTakeInputMethodText)
{
    QLineEdit edit;
    // Mode 0 asks for Latin input by setting a hint; -1 takes that hint away again.
    basApi::SubImeMode(&edit, 0);
    EXPECT_TRUE(edit.inputMethodHints().testFlag(Qt::ImhPreferLatin));
    basApi::SubImeMode(&edit, -1);
    EXPECT_FALSE(edit.inputMethodHints().testFlag(Qt::ImhPreferLatin));
    // Mode 1 must remove ImhLatinOnly too, which mode 0 does not set, and must leave hints that do
    // not concern the script.
    edit.setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
    basApi::SubImeMode(&edit, 1);
    EXPECT_EQ(edit.inputMethodHints(), Qt::ImhNoPredictiveText) << "other hints stay";

    QComboBox combo;
    combo.setEditable(true);
    basApi::SubImeMode(&combo, 0);
    // The hint belongs on the combo box's line edit, because that is the widget receiving the
    // composed text.
    EXPECT_TRUE(combo.lineEdit()->inputMethodHints().testFlag(Qt::ImhPreferLatin));

    QLabel label;
    basApi::SubImeMode(&label, 0);
    EXPECT_EQ(label.inputMethodHints(), Qt::ImhNone) << "no input context: left alone";
}

// Sends one step of an input method. With a null commit only the composition changes; with a
// commit and an empty preedit the composition ends and the text goes in.
void compose(QWidget* target, const QString& preedit, const QString& commit = QString())
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isNull()) event.setCommitString(commit);
    QApplication::sendEvent(target, &event);
}

TEST(InputMethod, ReadingOfTheLastCommitComesFromTheComposition)
{
    QLineEdit edit;
    basApi::SubImeMode(&edit, -1);
    EXPECT_EQ(basApi::FncGetImeReading(&edit), QString()) << "nothing typed yet";
    // The composition grows in kana and is then converted to kanji before it is committed. The
    // reading has to be the last kana form, かけいぼ, and neither the first partial か nor the
    // converted text.
    compose(&edit, QStringLiteral("か"));
    compose(&edit, QStringLiteral("かけいぼ"));
    compose(&edit, QStringLiteral("家計簿"));
    compose(&edit, QString(), QStringLiteral("家計簿"));
    EXPECT_EQ(edit.text(), QStringLiteral("家計簿"));
    EXPECT_EQ(basApi::FncGetImeReading(&edit), QStringLiteral("かけいぼ"));

    // A second composition in the same field must replace the reading of the first.
    compose(&edit, QStringLiteral("ｼｮｸﾋ"));
    compose(&edit, QString(), QStringLiteral("食費"));
    EXPECT_EQ(basApi::FncGetImeReading(&edit), QStringLiteral("しょくひ"))
        << "half-width katakana become full-width hiragana";

    QLabel label;
    EXPECT_EQ(basApi::FncGetImeReading(&label), QString());
    EXPECT_EQ(basApi::FncGetImeReading(nullptr), QString());
}

TEST(InputMethod, AReadingOfAComboIsFoundThroughItsEditField)
{
    QComboBox combo;
    combo.setEditable(true);
    // The composition goes to the inner line edit while the reading is asked of the combo box, so
    // the lookup has to get from one to the other.
    compose(combo.lineEdit(), QStringLiteral("ひもく"));
    compose(combo.lineEdit(), QString(), QStringLiteral("費目"));
    EXPECT_EQ(basApi::FncGetImeReading(&combo), QStringLiteral("ひもく"));
}

TEST(LimitText, FiveDoubleByteCharactersFillTenBytesAndASixthIsRefused)
{
    QLineEdit box;
    // A character limit of 3 is in place beforehand. Five characters still go in below, so the
    // byte limit replaces it and does not add to it.
    box.setMaxLength(3);
    basApi::SubLimitText(&box, 10);
    common::testing::typeText(&box, QStringLiteral("家計簿家計簿"));
    EXPECT_EQ(box.text(), QStringLiteral("家計簿家計"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    // After the backspace the text has 8 bytes; a and b fill it to 10 and c is refused.
    common::testing::typeText(&box, QStringLiteral("abc"));
    EXPECT_EQ(box.text(), QStringLiteral("家計簿家ab"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Again from 8 bytes: ｶ makes 9, and 家 would make 11 and is refused whole. One byte stays
    // free, which the next letter takes.
    common::testing::typeText(&box, QStringLiteral("ｶ家"));
    EXPECT_EQ(box.text(), QStringLiteral("家計簿家ｶ")) << "half-width kana count one byte";
    common::testing::typeText(&box, QStringLiteral("a"));
    EXPECT_EQ(platform::text::cp932Length(box.text()), 10);
}

TEST(LimitText, CommittedInputMethodTextIsLimitedToo)
{
    QLineEdit box;
    basApi::SubLimitText(&box, 4);
    // The commit of 6 bytes is cut to the 4 that fit, which is two characters, instead of being
    // refused as a whole.
    compose(&box, QString(), QStringLiteral("家計簿"));
    EXPECT_EQ(box.text(), QStringLiteral("家計")) << "a commit keeps the characters that fit";
    compose(&box, QString(), QStringLiteral("家計"));
    EXPECT_EQ(box.text(), QStringLiteral("家計")) << "a full box takes nothing more";
}

// Every road of user input into a limited box keeps what fits, cut at a whole character, and
// a number box takes full-width digits, signs and separators as digits. Nothing typed is
// dropped whole.
TEST(LimitText, AnInputLongerThanTheRoomLeftKeepsWhatFits)
{
    // The three ways input arrives: single key events, one input method commit, or an insertion at
    // the cursor.
    enum Road { Keys, Commit, Paste };
    // Number and NumberCombo get SubLimitNumber and the others SubLimitText; the widget used also
    // depends on this value.
    enum Box { Line, Number, Combo, NumberCombo, Plain };
    const struct
    {
        const char* name;
        Box box;
        // Counted in CP932 bytes, in number boxes after conversion. １２３４ takes 8 bytes as typed
        // but 4 as digits, so a number box of 6 keeps it whole while a text box of 6 keeps three
        // characters.
        int limit;
        // Typed by keys once the limit is set, so it uses up room: "ab" in a box of 6 leaves 4
        // bytes, enough for 家計.
        const char* before;
        Road road;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"full-width digits committed into a 6-byte box", Line, 6, "", Commit, "１２３４",
         "１２３"},
        {"full-width digits into a 6-byte number box", Number, 6, "", Commit, "１２３４", "1234"},
        {"11 letters committed into a 20-byte box", Line, 20, "", Commit, "あいうえおかきくけこさ",
         "あいうえおかきくけこ"},
        {"a commit after typed text", Line, 6, "ab", Commit, "家計簿", "ab家計"},
        {"a paste longer than the box", Line, 5, "", Paste, "abcdefgh", "abcde"},
        {"a paste cut before a double-byte character", Line, 5, "", Paste, "abcd家", "abcd"},
        {"keys past the limit", Line, 4, "", Keys, "abcdef", "abcd"},
        {"a number with separators", Number, 6, "", Paste, "3,000", "3000"},
        {"a full-width number with separators", Number, 6, "", Commit, "３，０００", "3000"},
        {"a full-width rate", Number, 5, "", Commit, "２．０", "2.0"},
        {"a full-width minus", Number, 6, "", Commit, "－５", "-5"},
        {"an input method's long vowel mark for minus", Number, 6, "", Commit, "ー５", "-5"},
        {"separators typed key by key", Number, 6, "", Keys, "300,000", "300000"},
        {"a number too long after conversion", Number, 4, "", Commit, "１２３４５６", "1234"},
        {"a combo box's edit field", Combo, 4, "", Commit, "食費代", "食費"},
        {"a number combo box", NumberCombo, 4, "", Commit, "１２３４５", "1234"},
        {"a multi-line box", Plain, 6, "", Commit, "家計簿家計簿", "家計簿"},
        {"a multi-line box after a line", Plain, 7, "a", Commit, "家計簿家計簿", "a家計簿"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New widgets for each case, so no limit or text carries over from the one before.
        QLineEdit line;
        QComboBox combo;
        combo.setEditable(true);
        QPlainTextEdit plain;
        QWidget* box = c.box == Plain                             ? static_cast<QWidget*>(&plain)
                       : (c.box == Combo || c.box == NumberCombo) ? static_cast<QWidget*>(&combo)
                                                                  : &line;
        if (c.box == Number || c.box == NumberCombo)
            basApi::SubLimitNumber(box, c.limit);
        else
            basApi::SubLimitText(box, c.limit);
        // The limit is set on the combo box itself, but the input goes to its line edit, as it
        // would for a user.
        QWidget* target = c.box == Combo || c.box == NumberCombo ? combo.lineEdit() : box;
        const QString before = QString::fromUtf8(c.before);
        common::testing::typeText(target, before);
        const QString typed = QString::fromUtf8(c.typed);
        // QLineEdit::insert is checked by the validator as user input is, which setText is not.
        // There is no such branch for the multi-line box, so a Paste case for it would insert
        // nothing.
        if (c.road == Keys)
            common::testing::typeText(target, typed);
        else if (c.road == Commit)
            common::testing::commitText(target, typed);
        else if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->insert(typed);  // what a paste inserts
        const QString text = c.box == Plain  ? plain.toPlainText()
                             : box == &combo ? combo.currentText()
                                             : line.text();
        EXPECT_EQ(text, QString::fromUtf8(c.kept));
        // Holds only while the kept text of each case in the table is not empty.
        EXPECT_FALSE(text.isEmpty()) << "never emptied";
    }
}

TEST(LimitText, ACommitIntoTheMiddleIsCutWhereItWasTyped)
{
    QLineEdit box;
    basApi::SubLimitText(&box, 6);
    common::testing::typeText(&box, QStringLiteral("ab"));
    // With the cursor in front of "ab", 4 bytes are free. The commit loses its own last character,
    // and the text already behind the cursor is not pushed out.
    box.home(false);
    common::testing::commitText(&box, QStringLiteral("家計簿"));
    EXPECT_EQ(box.text(), QStringLiteral("家計ab"));
    EXPECT_EQ(box.cursorPosition(), 2) << "after what was kept of the commit";
}

TEST(LimitText, AProgramsTextBeyondTheLimitStaysAndCanBeShortened)
{
    QLineEdit box;
    basApi::SubLimitNumber(&box, 4);
    // Set by the program, the text keeps its separators and its 9 bytes although the limit is 4.
    box.setText(QStringLiteral("1,234,567"));
    EXPECT_EQ(box.text(), QStringLiteral("1,234,567")) << "the program's text is not touched";
    box.end(false);
    // The result still has 8 bytes, twice the limit. It must be accepted all the same, or a text
    // that is too long could never be shortened by hand.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("1,234,56")) << "an edit that shortens it goes through";
    common::testing::commitText(&box, QStringLiteral("１"));
    EXPECT_EQ(box.text(), QStringLiteral("1,234,56")) << "nothing is added beyond the limit";
}

TEST(LimitText, MultiLineBoxesCountTheirLineBreaksAsTwoBytes)
{
    QPlainTextEdit box;
    basApi::SubLimitText(&box, 8);
    // Only under 7 does the commit below stop after one character: "ab" and the line break take 4
    // bytes, 家 makes 6 and 計 would make 8, which the first limit would have allowed.
    basApi::SubLimitText(&box, 7);  // a second call replaces the limit
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    compose(&box, QString(), QStringLiteral("家計簿"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("ab\n家")) << "a commit keeps what fits";
    // One byte is left of the 7, so x goes in and y and z are refused.
    QTest::keyClicks(&box, QStringLiteral("xyz"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("ab\n家x"));
    box.setPlainText(QStringLiteral("program text beyond the limit"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("program text beyond the limit"));
}

// A box's own length limit counts characters, whatever their bytes: a double-byte character
// takes one place, as a single-byte one does.
TEST(LimitChars, BoxesStopAtTheirNumberOfCharacters)
{
    // The same three ways of input as in the byte limit table, declared again because that enum is
    // local to its test.
    enum Road { Keys, Commit, Paste };
    const struct
    {
        const char* name;
        // True for a QPlainTextEdit, false for a QLineEdit. Paste cases need false, because the
        // insertion below always goes into the line edit.
        bool plain;
        Road road;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"double-byte keys into a line", false, Keys, "家計簿家計簿", "家計簿家計"},
        {"double-byte keys into a multi-line box", true, Keys, "家計簿家計簿", "家計簿家計"},
        {"single-byte keys into a multi-line box", true, Keys, "abcdefg", "abcde"},
        {"a commit into a multi-line box", true, Commit, "あいうえおかき", "あいうえお"},
        {"a paste into a line", false, Paste, "abcdefgh", "abcde"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit line;
        QPlainTextEdit plain;
        QWidget* box = c.plain ? static_cast<QWidget*>(&plain) : &line;
        // The limit is 5 characters in each case, so 家計簿家計 is kept although it takes 10 bytes.
        basApi::SubLimitChars(box, 5);
        const QString typed = QString::fromUtf8(c.typed);
        if (c.road == Keys)
            common::testing::typeText(box, typed);
        else if (c.road == Commit)
            common::testing::commitText(box, typed);
        else
            line.insert(typed);
        EXPECT_EQ(c.plain ? plain.toPlainText() : line.text(), QString::fromUtf8(c.kept));
    }
}

TEST(LimitChars, AMultiLineBoxHoldsOneLimitAtATime)
{
    QPlainTextEdit box;
    basApi::SubLimitText(&box, 4);
    basApi::SubLimitChars(&box, 6);  // replaces the byte limit
    // Six double-byte characters take 12 bytes and would not pass the earlier limit of 4 bytes.
    // The seventh is refused by the limit of 6 characters.
    common::testing::typeText(&box, QStringLiteral("家計簿家計簿家"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("家計簿家計簿"));
    box.setPlainText(QString(250, u'a'));
    EXPECT_EQ(box.toPlainText().size(), 250) << "the program's text is not cut";
}

TEST(LimitText, ComboBoxesAreLimitedThroughTheirEditField)
{
    QComboBox combo;
    combo.setEditable(true);
    // The limit is set on the combo box and has to act on the keys sent to its line edit: two
    // characters fill the 4 bytes and 代 is refused.
    basApi::SubLimitText(&combo, 4);
    common::testing::typeText(combo.lineEdit(), QStringLiteral("食費代"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("食費"));

    // A combo box that is not editable has no line edit, and a label takes no input. Nothing can
    // be compared for these two, so the test only shows that the calls return.
    QComboBox fixed;
    basApi::SubLimitText(&fixed, 4);  // no edit field: left alone
    QLabel label;
    basApi::SubLimitText(&label, 4);
    SUCCEED();
}

TEST(LimitText, KeepsAValidatorTheFieldHadAndASecondCallReplacesTheLimit)
{
    QLineEdit box;
    // The validator belongs to the box as its parent and must stay in force once the limit is set.
    // It allows up to six digits, so the cuts at 3 and 5 below come from the byte limit.
    box.setValidator(new QIntValidator(0, 999999, &box));
    basApi::SubLimitText(&box, 3);
    // The validator refuses the a; 1, 2 and 3 fill the 3 bytes, and 4 and 5 find no room.
    common::testing::typeText(&box, QStringLiteral("1a2345"));
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    basApi::SubLimitText(&box, 5);
    // Two more bytes are free under the new limit: 4 goes in, x is refused by the validator, 5
    // goes in and 6 is too much.
    common::testing::typeText(&box, QStringLiteral("4x56"));
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
    // setText bypasses validation, so neither the digits-only rule nor the limit changes this
    // text.
    box.setText(QStringLiteral("programmatic text is not limited"));
    EXPECT_EQ(box.text(), QStringLiteral("programmatic text is not limited"));
}

}  // namespace
