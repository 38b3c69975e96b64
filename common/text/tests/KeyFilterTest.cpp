/*
 * Drives the key filters through real Qt widgets and compares the text that arrives.
 * KeyAsciiFilter::install attaches a callback to a widget; the callback receives a character as a
 * CP932 code by reference, and a code set to 0 keeps that character out of the text. A filter that
 * depends on earlier input captures the field and reads its text, which at that moment does not
 * yet hold the new character. Keys, input method commits and the Tab key are covered, on line
 * edits and on an editable combo box.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "Typing.h"
#include "common/text/KeyAsciiFilter.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/text/basSuji.h"

namespace {

using namespace common;

// The strings are UTF-8 and are converted with fromUtf8 in the test bodies; name becomes part of
// the gtest test name, so it may hold only letters, digits and underscores and must be unique
// within its suite.
struct TypingCase
{
    const char* name;
    const char* typed;
    const char* shown;
};

// An amount field whose key-press event calls a filter, as the entry windows do.
template <typename MakeFilter>
QString typeInto(const QString& typed, MakeFilter makeFilter)
{
    // The field is never shown, since the key events are sent straight to it. Filters may keep the
    // pointer they are given, because the field outlives the typing and no key follows the return.
    QLineEdit field;
    KeyAsciiFilter::install(&field, makeFilter(&field));
    common::testing::typeText(&field, typed);
    return field.text();
}

class NumOnlyTyping : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(NumOnlyTyping, OnlyDigitsReachTheField)
{
    // The factory is handed the field but ignores it, as this filter judges a key by its code
    // alone.
    const QString shown = typeInto(QString::fromUtf8(GetParam().typed), [](QLineEdit*) {
        return [](int16_t& key) { basMojiOld::SubKeyNumOnly(key); };
    });
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
}

// Full-width digits are double-byte characters in CP932 and not the codes '0' to '9', so "１２3"
// keeps only the 3.
INSTANTIATE_TEST_SUITE_P(Cases, NumOnlyTyping,
                         ::testing::Values(TypingCase{"Digits", "0123456789", "0123456789"},
                                           TypingCase{"Letters", "1a2b3", "123"},
                                           TypingCase{"Point", "1.5", "15"},
                                           TypingCase{"Sign", "-7", "7"},
                                           TypingCase{"FullWidthDigits", "１２3", "3"},
                                           TypingCase{"Kanji", "五5", "5"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class NumKeyDotTyping : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(NumKeyDotTyping, AdmitsOnePointPerText)
{
    const QString shown = typeInto(QString::fromUtf8(GetParam().typed), [](QLineEdit* field) {
        // The text is read again at each key. With "1.2.3" the second point meets "1.2", which
        // already has one, and is refused; the 3 then follows, giving "1.23".
        return [field](int16_t& key) { basMojiOld::SubNumKeyDot(key, field->text()); };
    });
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumKeyDotTyping,
                         ::testing::Values(TypingCase{"OnePoint", "1.5", "1.5"},
                                           TypingCase{"SecondPointRefused", "1.2.3", "1.23"},
                                           TypingCase{"LeadingPoint", ".5.", ".5"},
                                           TypingCase{"Letters", "a1.b", "1."}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(KeyNumOnly2Typing, TheFlagDecidesAboutThePointButNotAboutASecondOne)
{
    // Only the flag 1 lets points through, and then without counting them, so "1.2.3" stays whole.
    // With -1 or 0 both points go. The letter x is refused under each of the three flags.
    const auto typeWithFlag = [](int16_t flag) {
        return typeInto(QStringLiteral("1.2.3x"), [flag](QLineEdit*) {
            return [flag](int16_t& key) { basSuji::SubKeyNumOnly2(key, flag); };
        });
    };
    EXPECT_EQ(typeWithFlag(1), QStringLiteral("1.2.3"));
    EXPECT_EQ(typeWithFlag(-1), QStringLiteral("123"));
    EXPECT_EQ(typeWithFlag(0), QStringLiteral("123"));
}

TEST(BackspaceTyping, PassesEveryFilter)
{
    QLineEdit field;
    field.setText(QStringLiteral("12"));
    field.end(false);
    // Backspace has the code 8, which is no digit, so the filter has to let it through or a wrong
    // digit could not be deleted.
    KeyAsciiFilter::install(&field, [](int16_t& key) { basMojiOld::SubKeyNumOnly(key); });
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("1"));
}

TEST(KeyLenLimitTyping, ATextOfTheLimitRefusesEveryKeyButBackspace)
{
    QLineEdit field;
    KeyAsciiFilter::install(
        &field, [&field](int16_t& key) { basMoji::SubKeyLenLimit(field.text(), key, 10); });
    // Six characters of two bytes are typed against a limit of 10. The fifth meets 8 bytes and
    // passes; the sixth meets 10 and is refused.
    common::testing::typeText(&field, QStringLiteral("家計簿家計簿"));
    EXPECT_EQ(field.text(), QStringLiteral("家計簿家計"));
    common::testing::typeText(&field, QStringLiteral("a"));
    EXPECT_EQ(field.text(), QStringLiteral("家計簿家計"));

    field.setSelection(0, 2);  // a selection the key would replace is not taken into account
    common::testing::typeText(&field, QStringLiteral("b"));
    EXPECT_EQ(field.text(), QStringLiteral("家計簿家計"));

    field.end(false);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("家計簿家"));
    // Four characters make 8 bytes: a meets 8, b meets 9, and c meets 10 and is refused.
    common::testing::typeText(&field, QStringLiteral("abc"));
    EXPECT_EQ(field.text(), QStringLiteral("家計簿家ab")) << "the limit counts before the key";
}

TEST(KeyLenLimit, UnitCases)
{
    // Called without a widget, the filter shows its result in the key itself: 0 for refused,
    // unchanged for accepted. A limit of 0 refuses a letter even in an empty text, while backspace
    // passes there too.
    const struct
    {
        const char* text;
        int16_t key;
        int limit;
        int16_t expected;
    } cases[] = {{"0123456789", 'a', 10, 0}, {"0123456789", 8, 10, 8}, {"012345678", 'a', 10, 'a'},
                 {"家計簿家計", 'a', 10, 0}, {"", 'a', 0, 0},          {"", 8, 0, 8}};
    for (const auto& c : cases) {
        int16_t key = c.key;
        basMoji::SubKeyLenLimit(QString::fromUtf8(c.text), key, c.limit);
        EXPECT_EQ(key, c.expected) << c.text;
    }
}

TEST(KeyAscii, CodesAreCp932)
{
    EXPECT_EQ(KeyAsciiFilter::keyAsciiOf(QLatin1Char('5')), '5');
    EXPECT_EQ(KeyAsciiFilter::keyAsciiOf(QChar(0xFF76)), 0xB6) << "half-width ｶ";
    // 0x89C6 does not fit a positive int16_t, so the code of a double-byte character like this one
    // is negative; comparing it needs the cast to uint16_t.
    EXPECT_EQ(static_cast<uint16_t>(KeyAsciiFilter::keyAsciiOf(QChar(0x5BB6))), 0x89C6) << "家";
    EXPECT_EQ(KeyAsciiFilter::keyAsciiOf(QLatin1Char('\b')), 8);
}

TEST(InputMethodText, IsFilteredCharacterByCharacter)
{
    QLineEdit field;
    KeyAsciiFilter::install(&field, [](int16_t& key) { basMojiOld::SubKeyNumOnly(key); });
    QInputMethodEvent event(QString(), {});
    // One commit carries five characters and the filter judges them singly: the two full-width
    // digits and 円 are dropped, while 3 and 4 stay.
    event.setCommitString(QStringLiteral("１２3円4"));
    QApplication::sendEvent(&field, &event);
    EXPECT_EQ(field.text(), QStringLiteral("34"));
}

TEST(TabKeyCancel, KeepsTheFocusInTheField)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    // Tab moves the focus while its press is handled, before any character could reach the text,
    // so this filter is installed for KeyDown and not for the default kind.
    KeyAsciiFilter::install(
        first, [](int16_t& key) { basSuji::SubTabKeyCancel(key); }, KeyAsciiFilter::Kind::KeyDown);
    window.show();
    QApplication::setActiveWindow(&window);
    // A widget has the focus only in an active window; without this wait the focus checks below
    // could fail for reasons that have nothing to do with the filter.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
    common::testing::typeText(first, QStringLiteral("ok"));
    EXPECT_EQ(first->text(), QStringLiteral("ok")) << "other keys pass";

    second->setFocus();
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_FALSE(second->hasFocus()) << "an unfiltered field moves on";
}

}  // namespace

namespace {

TEST(ComboTyping, AFilterOnAnEditableComboSeesItsKeys)
{
    QComboBox combo;
    combo.setEditable(true);
    // Filter and keys both go to the combo box, not to its inner line edit, and the edit's text is
    // still filtered.
    common::KeyAsciiFilter::install(&combo,
                                    [](int16_t& key) { common::basMojiOld::SubKeyNumOnly(key); });
    common::testing::typeText(&combo, QStringLiteral("1a2家3"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("123"));
}

}  // namespace

namespace {

// A digits-only box limited as a number box takes the full-width digits and separators an
// input method commits as digits; a digits-only text box keeps refusing them.
TEST(KeyFilterNumberBox, FullWidthDigitsReachADigitsOnlyNumberBoxAsDigits)
{
    // The full-width text takes 10 bytes against a limit of 9, yet the number box keeps the whole
    // figure, because it becomes "1234" first. In the text box the filter refuses those five
    // characters, so only the later 5 arrives.
    for (const bool number : {true, false}) {
        SCOPED_TRACE(number ? "number box" : "text box");
        QLineEdit box;
        if (number)
            common::basApi::SubLimitNumber(&box, 9);
        else
            common::basApi::SubLimitText(&box, 9);
        common::KeyAsciiFilter::install(
            &box, [](int16_t& key) { common::basSuji::SubKeyNumOnly2(key, 0); });
        box.setFocus();
        common::testing::commitText(&box, QStringLiteral("１，２３４"));
        EXPECT_EQ(box.text(), number ? QStringLiteral("1234") : QString());
        common::testing::typeText(&box, QStringLiteral("5"));
        EXPECT_EQ(box.text(), number ? QStringLiteral("12345") : QStringLiteral("5"));
    }
}

}  // namespace
