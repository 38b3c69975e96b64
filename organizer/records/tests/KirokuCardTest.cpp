// The record card window as a person uses it in the organizer: the kinds' fields, the dates,
// the golf total, saving golf and grades cards with their rows, and the subject patterns.
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QUrl>
#include <tuple>

#include "common/cards/CardMessages.h"
#include "common/cards/basCard.h"
#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "organizer/records/frmKamoku.h"
#include "organizer/records/tests/KirokuFixture.h"
#include "organizer/testsupport/CardDateCases.h"
#include "organizer/testsupport/CaretChecks.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/jet/Jet.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/ui/Twips.h"

namespace organizer::recordstest {
namespace {

namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

// Each row is turned to with showKind and checked for what sets its kind apart: the picture
// button's TabIndex, one field of its layout, and the four widgets that appear on some kinds and
// not on others. isVisibleTo(win) tells whether a widget would show once the window does, so
// nothing here depends on the window being on screen.
TEST_F(Records, EachKindShowsItsFieldsAndEndsWithThePictureButton)
{
    struct Case
    {
        int16_t kind;
        // The TabIndex property expected on btnGazou_1. It shifts with the number of fields in
        // front of it, from 20 on the golf card down to 11 on 406, so adding a field to a layout
        // means changing this figure too.
        int photoTab;
        const char* first;  // a field only this kind's layout shows here
    };
    const Case cases[] = {{401, 20, "txtDataNum_0"}, {402, 16, "txtDataB_1"},
                          {403, 16, "txtDataB_1"},   {404, 12, "grdSeiseki"},
                          {405, 14, "cboData_3"},    {406, 11, "txtDataB_0"},
                          {407, 12, "cboData_4"},    {408, 12, "cboData_4"},
                          {409, 12, "cboData_4"},    {410, 12, "cboData_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        showKind(c.kind);
        EXPECT_EQ(get<QPushButton>(QStringLiteral("btnGazou_1"))->property("TabIndex").toInt(),
                  c.photoTab);
        EXPECT_TRUE(get<QWidget>(QString::fromLatin1(c.first))->isVisibleTo(win));
        EXPECT_EQ(get<QWidget>(QStringLiteral("lblGolfTotalScore"))->isVisibleTo(win),
                  c.kind == 401);
        EXPECT_EQ(get<QWidget>(QStringLiteral("imgSubToolIcon_1"))->isVisibleTo(win),
                  c.kind == 401);
        // This icon is absent on 406 alone, while imgSubToolIcon_1 above belongs to 401 alone. On
        // 406 neither of the two is therefore expected to show.
        EXPECT_EQ(get<QWidget>(QStringLiteral("imgSubToolIcon_0"))->isVisibleTo(win),
                  c.kind != 406);
        EXPECT_EQ(get<QWidget>(QStringLiteral("grdSeiseki"))->isVisibleTo(win), c.kind == 404);
        // Turning to a kind rewrites captions, lists and fields, and none of that may count as an
        // edit by the user. A flag other than 0 here would mean a card nobody touched is treated
        // as changed.
        EXPECT_EQ(cc::cardState().ChgFlg, 0);
    }
    showKind(401);
    EXPECT_EQ(cls->mainWindow()->windowTitle(), QStringLiteral("記録(ゴルフ カード)"));
    showKind(402);
    // 402 and 403 use the same layout and the same label widget; just the wording differs. Going
    // from one to the other shows that the caption is written anew on each turn and does not keep
    // the text of the kind before.
    EXPECT_EQ(text(QStringLiteral("lblR_1")), QStringLiteral("休日"));
    showKind(403);
    EXPECT_EQ(text(QStringLiteral("lblR_1")), QStringLiteral("定休日"));
}

// Whichever kind was shown before, the page shows the new kind's fields and their captions and
// nothing of the others, each caption above its field at its left edge, and Tab runs through
// the fields in the kind's order to the picture button.
TEST_F(Records, EachKindShowsOnlyItsFieldsUnderTheirCaptionsInItsTabOrder)
{
    // One layout and what it must put on the page. Kinds that share a layout share a row, so 402
    // and 403 are both checked against the same lists.
    struct Kind
    {
        // The kinds that use this layout. The loop below looks a kind up here, so a kind put into
        // its order without a row in the table stops the test at the ASSERT, except 404, which is
        // handled before the lookup.
        std::vector<int16_t> kinds;
        // The fields in their Tab order, each with its caption ("" for none).
        std::vector<std::pair<const char*, const char*>> fields;
        std::vector<const char*> others;  // shown with them, outside the Tab order
    };
    // The four date controls that stand together on each of these layouts. The null caption of the
    // first is a placeholder: withDate takes just the name from it and supplies the caption of the
    // layout, which differs between them (lblL_1 on golf, lblL_4 on leisure). The other three have
    // no caption above them.
    const std::pair<const char*, const char*> date[] = {
        {"cboReki_0", nullptr}, {"txtNen_0", ""}, {"txtTuki_0", ""}, {"txtHi_0", ""}};
    // Puts the four date controls in front of the field at index at, so a layout can be written as
    // its own fields plus a position. For golf, at = 1 gives cboPersonNm, cboReki_0, txtNen_0,
    // txtTuki_0, txtHi_0, cboData_0 and so on; for 405, at = 9 places the date just before the
    // last of ten fields. The index must not exceed the number of fields, since it is used for
    // iterator arithmetic.
    auto withDate = [&date](std::vector<std::pair<const char*, const char*>> fields, size_t at,
                            const char* caption) {
        std::vector<std::pair<const char*, const char*>> out(fields.begin(), fields.begin() + at);
        out.push_back({date[0].first, caption});
        out.insert(out.end(), date + 1, date + 4);
        out.insert(out.end(), fields.begin() + at, fields.end());
        return out;
    };
    // These labels are expected on the page but take no part in the Tab walk, so they belong in
    // others and not in fields. The longer lists for golf and leisure are built from copies of
    // this one.
    const std::vector<const char*> dateUnits = {"lblDateUnit_0", "lblDateUnit_1", "lblDateUnit_2"};
    std::vector<const char*> golfOthers = dateUnits;
    golfOthers.insert(golfOthers.end(), {"lblEn_0", "lblGolfTotalScore", "lblR_5", "lblR_10"});
    std::vector<const char*> leisureOthers = dateUnits;
    leisureOthers.push_back("lblEn_0");
    // Expected layouts, each field paired with the label that must stand above it. The order
    // inside a row is significant, because it is also the Tab order compared at the end of the
    // loop. cmdURL has an empty caption, so it is checked for being shown and for its place in the
    // Tab order but not for a label.
    const Kind kinds[] = {{{401},
                           withDate({{"cboPersonNm", "lblL_0"},
                                     {"cboData_0", "lblL_2"},
                                     {"txtTel_0", "lblL_3"},
                                     {"cboData_1", "lblL_4"},
                                     {"cboData_3", "lblR_4"},
                                     {"txtDataB_0", "lblL_5"},
                                     {"txtKingaku_0", "lblR_2"},
                                     {"txtData_1", "lblR_0"},
                                     {"txtData_2", "lblR_1"},
                                     {"cboData_2", "lblR_3"},
                                     {"txtDataNum_0", "lblR_6"},
                                     {"txtDataNum_1", "lblR_7"},
                                     {"txtDataNum_2", "lblR_8"},
                                     {"txtDataNum_3", "lblR_9"},
                                     {"txtURL", "lblR_11"},
                                     {"cmdURL", ""}},
                                    1, "lblL_1"),
                           golfOthers},
                          {{402, 403},
                           withDate({{"txtData_0", "lblL_0"},
                                     {"cboData_0", "lblL_1"},
                                     {"cboData_1", "lblL_2"},
                                     {"cboData_2", "lblL_3"},
                                     {"cboPersonNm", "lblL_5"},
                                     {"txtDataB_1", "lblR_4"},
                                     {"txtKingaku_0", "lblR_0"},
                                     {"txtData_1", "lblR_1"},
                                     {"txtTel_0", "lblR_2"},
                                     {"txtDataB_0", "lblR_3"},
                                     {"txtURL", "lblL_6"},
                                     {"cmdURL", ""}},
                                    4, "lblL_4"),
                           leisureOthers},
                          {{405},
                           withDate({{"txtData_0", "lblL_0"},
                                     {"txtData_1", "lblL_1"},
                                     {"txtURL", "lblL_2"},
                                     {"cmdURL", ""},
                                     {"cboData_0", "lblL_3"},
                                     {"txtData_2", "lblR_0"},
                                     {"cboData_3", "lblR_3"},
                                     {"cboData_2", "lblR_2"},
                                     {"cboData_1", "lblR_1"},
                                     {"cboPersonNm", "lblR_4"}},
                                    9, "lblL_4"),
                           dateUnits},
                          {{406},
                           withDate({{"txtData_0", "lblL_0"},
                                     {"cboPersonNm", "lblL_1"},
                                     {"cboData_0", "lblR_0"},
                                     {"cboData_1", "lblR_1"},
                                     {"txtURL", "lblL_3"},
                                     {"cmdURL", ""},
                                     {"txtDataB_0", "lblL_4"}},
                                    2, "lblL_2"),
                           dateUnits},
                          {{407, 410},
                           withDate({{"txtData_0", "lblL_0"},
                                     {"txtData_1", "lblL_1"},
                                     {"cboData_0", "lblL_2"},
                                     {"cboData_1", "lblL_3"},
                                     {"txtData_2", "lblR_0"},
                                     {"cboData_2", "lblR_1"},
                                     {"cboData_3", "lblR_2"},
                                     {"cboData_4", "lblR_3"}},
                                    4, "lblL_4"),
                           dateUnits}};
    // The page's own controls: the shared pool, the grades grid and the picture button.
    QStringList pool = {"txtData_0",    "txtData_1",  "txtData_2",     "txtDataB_0",
                        "txtDataB_1",   "txtTel_0",   "txtKingaku_0",  "lblEn_0",
                        "txtURL",       "cmdURL",     "cboPersonNm",   "cboReki_0",
                        "txtNen_0",     "txtTuki_0",  "txtHi_0",       "lblGolfTotalScore",
                        "grdSeiseki",   "btnGazou_1", "lblDateUnit_0", "lblDateUnit_1",
                        "lblDateUnit_2"};
    // The numbered controls complete the pool. A control missing from the pool is skipped by both
    // the visibility check and the Tab walk, so a new control on the page has to be added here
    // before a stray appearance of it can be noticed.
    for (int i = 0; i <= 3; ++i) pool << QStringLiteral("txtDataNum_%1").arg(i);
    for (int i = 0; i <= 4; ++i) pool << QStringLiteral("cboData_%1").arg(i);
    for (int i = 0; i <= 6; ++i) pool << QStringLiteral("lblL_%1").arg(i);
    for (int i = 0; i <= 11; ++i) pool << QStringLiteral("lblR_%1").arg(i);
    // From each kind to every other, the grades card between them as well.
    const int16_t order[] = {401, 402, 403, 405, 406, 407, 410, 401, 406, 404, 405, 402, 410, 403};
    for (const int16_t kind : order) {
        // The grades card has no row in the table. It is shown merely so that the following kind,
        // 405, has to clear away the grid and whatever else 404 put up.
        if (kind == 404) {
            showKind(kind);
            continue;
        }
        const Kind* k = nullptr;
        for (const Kind& c : kinds)
            if (std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end()) k = &c;
        // k points into the kinds array and stays null when no row lists the kind, so this must
        // hold before the fields are read through it.
        ASSERT_TRUE(k);
        SCOPED_TRACE(kind);
        showKind(kind);
        // The picture button is expected on each of these kinds and is no entry of fields, so it
        // starts the list. Fields, their captions and the others are then added to make the
        // complete set of pool controls that should be showing.
        QStringList expected = {QStringLiteral("btnGazou_1")};
        for (const auto& [field, caption] : k->fields) {
            expected << QString::fromLatin1(field);
            if (caption && *caption) expected << QString::fromLatin1(caption);
        }
        for (const char* other : k->others) expected << QString::fromLatin1(other);
        QStringList shown;
        for (const QString& name : pool)
            if (get<QWidget>(name)->isVisibleTo(win)) shown << name;
        // The pool and the table name the controls in different orders, so both lists are sorted
        // and the comparison is one of sets. Joining them into one string makes a failure print
        // the whole of both lists, which shows at once what is missing and what is left over.
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown.join(u' ').toStdString(), expected.join(u' ').toStdString());
        for (const auto& [field, caption] : k->fields) {
            if (!caption || !*caption) continue;
            const QRect f = get<QWidget>(QString::fromLatin1(field))->geometry();
            const QRect c = get<QWidget>(QString::fromLatin1(caption))->geometry();
            // QRect::bottom() is the last row inside the rectangle, top + height - 1. A caption at
            // y 10 with height 14 has bottom 23, so a field starting at 24 directly beneath it
            // passes. The left edges may differ by up to 2 pixels.
            EXPECT_LE(c.bottom(), f.top()) << field;
            EXPECT_NEAR(c.left(), f.left(), 2) << field;
        }
        // Tab from the first field runs through them all to the picture button.
        QStringList tabs;
        QWidget* w = get<QWidget>(QString::fromLatin1(k->fields.front().first));
        // Follows Qt's focus chain from the first field and records the names met. The chain is a
        // ring that runs through other widgets too, so the number of steps is fixed at the fields
        // plus the picture button: on 406 that is 7 fields and 4 date controls, hence 12 steps
        // with btnGazou_1 as the last.
        for (size_t n = 0; n < k->fields.size() + 1 && w; ++n) {
            tabs << w->objectName();
            // Moves on to the next widget a Tab press could reach on this page. Hidden pool
            // controls, widgets without Tab focus and those outside the pool are passed over,
            // because they remain in the chain between the fields of the kind shown.
            do {
                w = w->nextInFocusChain();
            } while (w && (!w->isVisibleTo(win) || !(w->focusPolicy() & Qt::TabFocus) ||
                           !pool.contains(w->objectName())));
        }
        QStringList tabOrder;
        for (const auto& f : k->fields) tabOrder << QString::fromLatin1(f.first);
        tabOrder << QStringLiteral("btnGazou_1");
        EXPECT_EQ(tabs.join(u' ').toStdString(), tabOrder.join(u' ').toStdString());
    }
}

// "開く" hands the address box's text to the desktop, and nothing when the box is empty or
// holds only blanks.
TEST_F(Records, TheOpenButtonOpensTheAddressUnlessTheBoxIsBlank)
{
    std::vector<QUrl> opened;
    // Takes the place of the desktop so that no browser is started; returning true reports the
    // address as opened. The lambda records into the local vector, which is why the hook is
    // emptied again at the end of the test.
    cc::cardForms().OpenUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    // Kinds whose layouts contain the address box, one for each distinct layout; 403 shares that
    // of 402.
    for (const int16_t kind : {401, 402, 405, 406}) {
        SCOPED_TRACE(kind);
        showKind(kind);
        opened.clear();
        for (const char* blank : {"", "   "}) {
            type(QStringLiteral("txtURL"), QString::fromLatin1(blank));
            click(QStringLiteral("cmdURL"));
        }
        // The blanks around the address must be gone in the URL that is handed over. The count of
        // exactly one afterwards also covers the two clicks before it: had an empty or a blank box
        // opened anything, there would be two or three entries.
        type(QStringLiteral("txtURL"), QStringLiteral(" https://example.org/golf "));
        click(QStringLiteral("cmdURL"));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/golf")));
    }
    cc::cardForms().OpenUrl = {};
}

// The fields are written in 9.75-point Gothic; the amount, the parts of the date and the golf
// total in 11.25 points, each still a line of its box high and its longest number drawn whole.
TEST_F(Records, AmountDateAndGolfTotalStandInALargerTypeThanTheOtherFields)
{
    // Sizes are read from the widgets' own fonts after the golf layout is up. 9.75 and 11.25 are
    // exact in binary, so comparing them as doubles needs no tolerance.
    showKind(401);
    EXPECT_DOUBLE_EQ(win->font().pointSizeF(), 9.75);
    EXPECT_EQ(win->font().family(),
              platform::ui::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")));
    struct Case
    {
        const char* control;
        double points;
        // Typed key by key into the box, so the box must accept it as well as have room to draw
        // it. An empty string ends the checks for that control after its font, which is also how
        // the label and the combo avoid the cast to QLineEdit.
        const char* longest;  // the longest number the box takes, or nothing
    };
    const Case cases[] = {{"txtData_0", 9.75, ""},     {"txtDataNum_0", 9.75, "999"},
                          {"cboPersonNm", 9.75, ""},   {"txtKingaku_0", 11.25, "999999999"},
                          {"txtNen_0", 11.25, "2026"}, {"txtTuki_0", 11.25, "12"},
                          {"txtHi_0", 11.25, "28"},    {"lblGolfTotalScore", 11.25, ""}};
    for (const Case& c : cases) {
        auto* w = get<QWidget>(QString::fromLatin1(c.control));
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points) << c.control;
        // Picks out the controls in the larger type. They have to fit the height of a box, so the
        // line height of the font is compared with the height of the widget; a control hidden on
        // this kind is left out of the size check.
        if (c.points > 10 && w->isVisibleTo(win)) {
            EXPECT_LE(w->fontMetrics().height(), w->height()) << c.control;
        }
        if (*c.longest == 0) continue;
        auto* box = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(box) << c.control;
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.longest));
        // Shows that the box takes the whole number before its width is measured; a shortened text
        // would make the width check pass for the wrong reason. 2026 fits only while the year box
        // takes four digits, as it does for 西暦; under 平成 or 昭和 its length is 2.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.longest)) << c.control;
        if (box->isVisibleTo(win)) {
            // Room left for the box's frame.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 2)
                << c.control;
        }
        // The day is checked against the month and year boxes, so each box is emptied before the
        // next number is typed and no earlier entry can influence it.
        box->clear();
    }
}

// Leaving a one-line box or an editable combo puts its caret back to the start, so that a long
// text shows its beginning.
TEST_F(Records, LeavingATextBoxShowsItsTextFromTheStart)
{
    organizer::orbtest::expectCaretBackToStartOnLeaving(
        win,
        {"txtData_0", "txtData_2", "txtTel_0", "txtURL", "cboData_0", "cboData_3", "cboPersonNm"});
}

// The last entry of a choice list is the command <<編集>>, and choosing it opens the frmSyurui
// window titled with the kind and the field. The rows cover five kinds and different combo
// numbers, since the same combo serves another purpose on another kind: cboData_0 is the course on
// golf and the school on grades.
TEST_F(Records, EachChoiceListOpensItsEditorUnderItsTitle)
{
    struct Case
    {
        int16_t kind;
        int combo;
        const char* title;
    };
    const Case cases[] = {
        {401, 0, "ゴルフ ： コース名"},       {401, 3, "ゴルフ ： 幹事"},
        {402, 2, "レジャー ： 分類３"},       {404, 0, "成績 ： 学校"},
        {405, 0, "ホームページ ： ジャンル"}, {405, 3, "ホームページ ： メールアドレス"},
        {406, 1, "フリー ： 分類２"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        showKind(c.kind);
        auto* box = get<QComboBox>(QStringLiteral("cboData_%1").arg(c.combo));
        // At least one entry has to stand in front of <<編集>>. The check also keeps the index used
        // below from being that of an empty list.
        ASSERT_GE(box->count(), 2);
        EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("<<編集>>"));
        // Selecting an entry from code does not make Qt emit activated, which is meant for a
        // choice by the user. The signal is emitted by hand with the index of the last entry to
        // stand for that choice.
        Q_EMIT box->activated(box->count() - 1);
        QWidget* editor = nullptr;
        // The editor is not returned by anything the test calls, so it is found among the
        // application's top-level windows by its object name. Asking for a visible one leaves out
        // a window of that name that is closed but still exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmSyurui") && w->isVisible()) editor = w;
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->windowTitle(), QString::fromUtf8(c.title));
        // Removed at once so that the search in the next round cannot find this window again and
        // compare the title of the previous case.
        delete editor;
    }
    // The site password keeps no shared pick list.
    showKind(405);
    // The last case above left cboData_1 on 406 with a filled list. A count of 0 now shows that
    // turning to 405 empties the shared combo completely, the <<編集>> entry included.
    EXPECT_EQ(get<QComboBox>(QStringLiteral("cboData_1"))->count(), 0);
    // The input method is switched off for this combo and stays on for its neighbour cboData_0, so
    // the setting belongs to the single box and not to the whole page.
    EXPECT_FALSE(
        get<QComboBox>(QStringLiteral("cboData_1"))->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(
        get<QComboBox>(QStringLiteral("cboData_0"))->testAttribute(Qt::WA_InputMethodEnabled));
}

// The limits count bytes, and a kana counts as two. txtData_1 holds 20 bytes: of 21 letters 20
// remain, of 11 kana 10 remain. Typing, inserting and an input method commit reach the box by
// different routes, so each of them is tried.
TEST_F(Records, FieldsTakeNoMoreBytesThanTheirLimit)
{
    type(QStringLiteral("txtData_1"), QString(21, QLatin1Char('x')));
    EXPECT_EQ(text(QStringLiteral("txtData_1")).size(), 20);
    get<QLineEdit>(QStringLiteral("txtData_1"))->clear();
    // Inserted one at a time, so the box is offered the eleventh character when it already holds
    // 20 bytes and has to refuse just that one.
    for (int i = 0; i < 11; ++i)
        get<QLineEdit>(QStringLiteral("txtData_1"))->insert(QString(QChar(0x3042)));
    EXPECT_EQ(text(QStringLiteral("txtData_1")).size(), 10);
    // One input-method commit longer than the box keeps what fits, never nothing.
    get<QLineEdit>(QStringLiteral("txtData_1"))->clear();
    get<QLineEdit>(QStringLiteral("txtData_1"))->setFocus();
    // The whole word arrives in a single event here, unlike the loop above. The box must cut the
    // 22 bytes to the first 10 characters instead of rejecting the commit as a whole, which would
    // lose what the user composed.
    QInputMethodEvent commit;
    commit.setCommitString(QString(11, QChar(0x3042)));
    QApplication::sendEvent(get<QLineEdit>(QStringLiteral("txtData_1")), &commit);
    EXPECT_EQ(text(QStringLiteral("txtData_1")), QString(10, QChar(0x3042)));
    showKind(406);
    auto* memo = get<QPlainTextEdit>(QStringLiteral("txtDataB_0"));
    memo->setFocus();
    // 801 one-byte letters are typed into the multi-line box, so the last key is the one that must
    // have no effect.
    QTest::keyClicks(memo, QString(801, QLatin1Char('m')));
    EXPECT_EQ(memo->toPlainText().size(), 800);
}

TEST_F(Records, TheOwnerListOpensTheFamilyRegistration)
{
    int opened = 0;
    platform::familyctl::ComFamily::SetEditor([&opened](QWidget*, const QString&, int16_t mode) {
        // Adds the mode and not simply 1, so the final value checks the argument as well: one call
        // with mode 1 gives 1, while a second such call would give 2.
        opened += mode;
        return true;
    });
    auto* owner = get<QComboBox>(QStringLiteral("cboPersonNm"));
    owner->setEditText(QStringLiteral("誰か"));
    ASSERT_GE(owner->count(), 2);
    EXPECT_EQ(owner->itemText(owner->count() - 1), QStringLiteral("<<編集>>"));
    // The index is set first and the signal emitted after it, as happens when a user picks an
    // entry. Without the first step the combo would still hold 誰か, and the empty text checked
    // below would say nothing about the command's own text being cleared away.
    owner->setCurrentIndex(owner->count() - 1);
    Q_EMIT owner->activated(owner->count() - 1);
    // The editor is a static setting and its lambda refers to the local counter, so it is taken
    // out before the result is looked at and before the counter disappears.
    platform::familyctl::ComFamily::SetEditor({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(owner->currentText(), QString());
    EXPECT_EQ(owner->itemText(owner->count() - 1), QStringLiteral("<<編集>>"));
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
}

// Each date box is followed by its caption, on every kind.
TEST_F(Records, TheDateBoxesCarryTheirYearMonthAndDayCaptions)
{
    // The grades card 404 is included here although it is absent from the layout table further up,
    // as it shows the same three date boxes.
    win->show();
    const char* const units[3] = {"年", "月", "日"};
    const char* const boxes[3] = {"txtNen_0", "txtTuki_0", "txtHi_0"};
    for (int16_t kind : {401, 402, 403, 404, 405, 406, 407}) {
        SCOPED_TRACE(kind);
        showKind(kind);
        for (int p = 0; p < 3; ++p) {
            auto* unit = get<QLabel>(QStringLiteral("lblDateUnit_%1").arg(p));
            auto* box = get<QLineEdit>(QString::fromLatin1(boxes[p]));
            EXPECT_EQ(unit->text(), QString::fromUtf8(units[p]));
            EXPECT_TRUE(unit->isVisibleTo(win));
            // The unit label must start at or below the top of its box and to the right of it.
            // Together with the check against the next box this places it in the gap between the
            // two: 年 between year and month, 月 between month and day. The day's label has no box
            // after it, hence the p < 2.
            EXPECT_GE(unit->geometry().top(), box->geometry().top());
            EXPECT_GE(unit->geometry().left(), box->geometry().right());
            // Measured with the label's own font, so a change of type size that would clip the
            // character is noticed.
            EXPECT_GE(unit->width(), unit->fontMetrics().horizontalAdvance(unit->text()));
            if (p < 2) {
                auto* next = get<QLineEdit>(QString::fromLatin1(boxes[p + 1]));
                EXPECT_LE(unit->geometry().right(), next->geometry().left());
            }
        }
    }
}

// A change of the family registry refills the owner list, which then shows no owner.
TEST_F(Records, AChangedFamilyRegistryRefillsTheOwnerListWithoutAnOwner)
{
    {
        // The start copied the install's empty registry: this test's own takes its place.
        QFile::remove(cc::comFolder() + "Family.mdb");
        platform::jet::Error error;
        // Creates a registry with the member table and no members, so that 次郎 can come only from
        // the editor below. db is confined to this block and goes out of scope before that editor
        // adds a member.
        auto db = platform::jet::Database::create(cc::comFolder() + "Family.mdb", &error);
        ASSERT_TRUE(db) << error.text.toStdString();
        ASSERT_TRUE(db->execute(
            "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
            "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
            "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
            "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
            &error));
    }
    // Plays the part of a user who registers one person. FncAddMember gives a number above 0 on
    // success, and the editor passes that on as its answer whether the registry changed.
    platform::familyctl::ComFamily::SetEditor([](QWidget*, const QString& folder, int16_t) {
        return platform::familyctl::FncAddMember(folder, QStringLiteral("次郎"), nullptr) > 0;
    });
    auto* owner = get<QComboBox>(QStringLiteral("cboPersonNm"));
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    owner->setCurrentIndex(owner->count() - 1);
    Q_EMIT owner->activated(owner->count() - 1);
    platform::familyctl::ComFamily::SetEditor({});
    // Index 1 or higher, because the refilled list begins with an empty entry and ends with
    // <<編集>>; the new member has to stand between them.
    EXPECT_GE(owner->findText(QStringLiteral("次郎")), 1);
    EXPECT_EQ(owner->itemText(0), QString());
    EXPECT_EQ(owner->itemText(owner->count() - 1), QStringLiteral("<<編集>>"));
    // The refill drops the 花子 typed before. Both index and text are checked, since an editable
    // combo can have no current entry and still show a text.
    EXPECT_EQ(owner->currentIndex(), -1);
    EXPECT_EQ(owner->currentText(), QString());
    // The modal state has to be back at 0 once the editor has returned; a value left over would
    // keep the program believing that a modal window is open.
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
}

// Runs each kind through the same cycle: store without the required field and be refused, fill it
// in and store, read the card back from the database and compare. 404 and 401 have tests of their
// own because they store rows besides the card.
TEST_F(Records, EachKindStoresItsCardAndShowsItAgain)
{
    struct Case
    {
        int16_t kind;
        // The field the card cannot be stored without. It is txtData_0 on each of these kinds, but
        // the name used for it in the refusal differs, as the last column shows.
        const char* required;
        const char* other;  // a second field of the kind
        const char* refusal;
    };
    const Case cases[] = {{402, "txtData_0", "txtDataB_1", "名称 を入力してください"},
                          {403, "txtData_0", "txtTel_0", "名称 を入力してください"},
                          {405, "txtData_0", "cboData_3", "サイト名 を入力してください"},
                          {406, "txtData_0", "txtDataB_0", "タイトル を入力してください"},
                          {407, "txtData_0", "cboData_4", " を入力してください"},
                          {410, "txtData_0", "txtData_2", " を入力してください"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        showKind(c.kind);
        asked.clear();
        // Filled before the required field, so the refusal cannot be explained by an empty card.
        // The same value is compared after reading back, which shows that the refusal did not
        // discard it.
        type(QString::fromLatin1(c.other), QStringLiteral("その他 %1").arg(c.kind));
        click(QStringLiteral("imgToolIcon_1"));
        ASSERT_EQ(asked.size(), 1u);
        // The added lists' refusal names their first item (none given in this box).
        EXPECT_TRUE(asked[0].endsWith(QString::fromUtf8(c.refusal))) << asked[0].toStdString();
        type(QString::fromLatin1(c.required), QStringLiteral("題 %1").arg(c.kind));
        era(QStringLiteral("平成"));
        type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
        click(QStringLiteral("imgToolIcon_1"));
        // Still one question in total, the refusal from the first attempt, so the second click
        // stored the card without a word. The date had just an era and a year at that point, which
        // is accepted without month and day.
        ASSERT_EQ(asked.size(), 1u);
        // Each kind's database numbers its own cards from 1.
        EXPECT_EQ(count(c.kind, QStringLiteral("メモ"), QStringLiteral("RecSeqCd=1")), 1);
        // Reads record 1 back into the same window. StoredFlg then tells that the window shows a
        // stored card, and ChgFlg must be 0 at the end, since filling the fields from the database
        // is no edit.
        cc::basCard::SubCardDisp(1);
        EXPECT_EQ(cc::cardState().StoredFlg, 1);
        EXPECT_EQ(text(QString::fromLatin1(c.required)), QStringLiteral("題 %1").arg(c.kind));
        EXPECT_EQ(text(QString::fromLatin1(c.other)), QStringLiteral("その他 %1").arg(c.kind));
        EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
        EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("15"));
        EXPECT_EQ(cc::cardState().ChgFlg, 0);
    }
}

// The owner is typed so that the card is not blank; what prevents printing is that it has never
// been stored. The message asks for a selection from the list, and frmPrint must not appear among
// the dialogs.
TEST_F(Records, PrintingNeedsAStoredCard)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("未保存"));
    click(QStringLiteral("imgToolIcon_4"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("一覧表から、印刷するデータを１件選択してください。"));
    EXPECT_FALSE(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
}

// ChgFlg keeps two marks in one number: 1 for a changed field and 100 for a changed picture. A new
// picture on an untouched card gives 100, and on a card with edited fields 101, so neither mark
// may overwrite the other. Taking the picture away, an empty path, counts as a change too.
TEST_F(Records, ANewPictureMarksThePictureDigitOnly)
{
    const QString path = m_root + QStringLiteral("none.jpg");
    struct Case
    {
        // The flag as it stands before the picture comes in. The path of each row differs from
        // that of the row before it, because a path that is already shown leaves the flag alone,
        // as the end of the test checks.
        int16_t before;
        QString path;
        int16_t after;
    };
    const Case cases[] = {
        {0, path, 100}, {1, m_root + QStringLiteral("other.jpg"), 101}, {1, QString(), 101}};
    for (const Case& c : cases) {
        cc::cardState().ChgFlg = c.before;
        win->EvtPhoto_PhotoUnload(true, c.path);
        EXPECT_EQ(cc::cardState().ChgFlg, c.after) << c.path.toStdString();
    }
    // The path already shown is shown again without marking the card.
    cc::cardState().ChgFlg = 0;
    cc::cardState().PhotoNm = path;
    win->EvtPhoto_PhotoUnload(true, path);
    EXPECT_EQ(cc::cardState().ChgFlg, 0);
}

// Exercises the era combo and the number boxes together: a year kept although the era never
// reached it, a date carried from one era to another and back, and a month that does not exist.
TEST_F(Records, DatesAreCheckedAndConvertedWhileTyped)
{
    // A year beyond its era stays whole for storing to refuse, never its first digit.
    era(QStringLiteral("昭和"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("65"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("65"));

    era(QStringLiteral("西暦"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("2003"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("4"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("1"));
    // Changing the era converts the year already entered: 平成 15 is 2003, as 2003 - 1988 = 15. The
    // full date is given first, because where one era ends and the next begins is settled by the
    // day and not by the year alone.
    era(QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("15"));
    // The length limit follows the era, two digits for 平成 and four for 西暦. If it stayed at 2 after
    // changing back, 2003 could not be typed again.
    EXPECT_EQ(common::numberbox::FncNumberBoxLength(get<QLineEdit>(QStringLiteral("txtNen_0"))), 2);
    era(QStringLiteral("西暦"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("2003"));
    EXPECT_EQ(common::numberbox::FncNumberBoxLength(get<QLineEdit>(QStringLiteral("txtNen_0"))), 4);
    // No month begins with 13, so the second digit is not taken and the 1 stays. The year above is
    // treated differently and is kept whole.
    type(QStringLiteral("txtTuki_0"), QStringLiteral("13"));
    EXPECT_EQ(text(QStringLiteral("txtTuki_0")), QStringLiteral("1"));
}

// A typed day that the month cannot hold is cut back to its first digit; with year and month
// given the calendar decides, so 29 February stands only in a leap year.
TEST_F(Records, ADayTheMonthCannotHoldIsCutBack)
{
    // One typed day and what remains of it. The era, year and month are entered first, since the
    // day is judged against what those boxes hold at the moment it is typed.
    struct Case
    {
        const char* era;
        const char* year;
        const char* month;
        const char* typed;
        const char* left;
    };
    // April has 30 days, so 31 becomes 3 even without a year, whereas without a month 31 stands.
    // For February the year decides: without one 29 stands, in 2003 it becomes 2, in 2004 it
    // stands. The 平成 rows repeat this, with 15 being 2003 and 16 being 2004, so the era has to be
    // converted before the leap year is determined.
    const Case cases[] = {
        {"西暦", "", "4", "31", "3"},      {"西暦", "", "", "31", "31"},
        {"西暦", "", "2", "29", "29"},     {"西暦", "2003", "2", "29", "2"},
        {"西暦", "2004", "2", "29", "29"}, {"平成", "15", "2", "29", "2"},
        {"平成", "16", "2", "29", "29"},   {"西暦", "2003", "4", "30", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.era) + " " + c.year + "/" + c.month + "/" + c.typed);
        // The year goes before the era is set, as a change of era converts or empties the year it
        // finds. Left in place, the year of the previous case would be worked on while the boxes
        // still hold its month and day.
        get<QLineEdit>(QStringLiteral("txtNen_0"))->clear();
        era(QString::fromUtf8(c.era));
        type(QStringLiteral("txtNen_0"), QString::fromUtf8(c.year));
        type(QStringLiteral("txtTuki_0"), QString::fromUtf8(c.month));
        type(QStringLiteral("txtHi_0"), QString::fromUtf8(c.typed));
        EXPECT_EQ(text(QStringLiteral("txtHi_0")), QString::fromUtf8(c.left));
    }
}

// The year box hands on to the month box once it is full, and the month box to the day box;
// a year the era cannot have stays whole (storing refuses it) and hands on too.
TEST_F(Records, AFullDatePartMovesOnToTheNext)
{
    // Focus has to be able to move, so the window is shown and made the active one. The checks ask
    // the window for its focusWidget(), which names the child that has or would get the focus, so
    // they do not fail where the desktop refuses to activate a test window.
    win->show();
    QApplication::setActiveWindow(win->window());
    auto* year = get<QLineEdit>(QStringLiteral("txtNen_0"));
    auto* month = get<QLineEdit>(QStringLiteral("txtTuki_0"));
    auto* day = get<QLineEdit>(QStringLiteral("txtHi_0"));
    era(QStringLiteral("昭和"));
    year->setFocus();
    year->clear();
    // 昭和 ended in its year 64, so 65 is a year that never was. It fills the two places all the
    // same, and the focus must go on to the month.
    QTest::keyClicks(year, QStringLiteral("65"));
    EXPECT_EQ(year->text(), QStringLiteral("65"));
    EXPECT_EQ(win->window()->focusWidget(), month);
    year->setFocus();
    year->clear();
    QTest::keyClicks(year, QStringLiteral("6"));
    EXPECT_EQ(win->window()->focusWidget(), year);
    QTest::keyClicks(year, QStringLiteral("4"));
    EXPECT_EQ(win->window()->focusWidget(), month);
    // A single 1 may still become 10, 11 or 12, so the month box keeps the focus until the second
    // digit arrives.
    QTest::keyClicks(month, QStringLiteral("1"));
    EXPECT_EQ(win->window()->focusWidget(), month);
    QTest::keyClicks(month, QStringLiteral("2"));
    EXPECT_EQ(win->window()->focusWidget(), day);
    // With 西暦 the year box takes four digits, so three of them must not move the focus and the
    // fourth must. This would fail if the hand-over were tied to two digits and not to the current
    // length of the box.
    era(QStringLiteral("西暦"));
    year->setFocus();
    year->clear();
    QTest::keyClicks(year, QStringLiteral("198"));
    EXPECT_EQ(win->window()->focusWidget(), year);
    QTest::keyClicks(year, QStringLiteral("9"));
    EXPECT_EQ(win->window()->focusWidget(), month);
}

// Leaving a date part shows it as a plain number; an era that the date does not fall into
// empties the year.
TEST_F(Records, DatePartsAreTidiedOnLeavingAndAnEraOutsideTheDateEmptiesTheYear)
{
    for (const char* name : {"txtNen_0", "txtTuki_0", "txtHi_0"}) {
        auto* box = get<QLineEdit>(QString::fromLatin1(name));
        // The event is sent straight to the box, so the tidying is tested without moving the focus
        // about. setText puts the text in directly, which allows values such as 00 to be there
        // whatever the keys would permit.
        QFocusEvent out(QEvent::FocusOut);
        box->setText(QStringLiteral("05"));
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(box->text(), QStringLiteral("5")) << name;
        // Zero is no year, month or day, so a part that comes to 0 is emptied, however many zeros
        // were written.
        box->setText(QStringLiteral("0"));
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(box->text(), QString()) << name;
        box->setText(QStringLiteral("00"));
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(box->text(), QString()) << name;
    }
    era(QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("4"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("1"));
    // 平成 15, April 1 is in 2003, long after 昭和 ended, so there is no 昭和 year to convert to. An
    // empty box is expected and not an impossible figure, and the length limit is still the two
    // digits of an era.
    era(QStringLiteral("昭和"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QString());
    EXPECT_EQ(common::numberbox::FncNumberBoxLength(get<QLineEdit>(QStringLiteral("txtNen_0"))), 2);
}

// Only the golf card counts OUT and IN into its total.
TEST_F(Records, TheGolfTotalIsLeftAloneOnOtherKinds)
{
    // The score boxes belong to the shared pool and go on existing, hidden, on the other kinds.
    // Text put into them there still reaches their change handling, so the total must stay at 45
    // and not become 7 + 8 = 15. The first check also shows that an empty IN counts as 0.
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("45"));
    ASSERT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("45"));
    showKind(406);
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("7"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("8"));
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("45"));
}

// A memo of blanks only shows no balloon.
TEST_F(Records, AMemoOfBlanksHidesTheBalloon)
{
    // Each call that should hide the balloon comes after one that showed it, first with blanks and
    // then with an empty text. That way a hidden balloon is the result of the call and not just
    // the state it began in. Events are processed before each look, so anything the call leaves to
    // the event loop has been done.
    win->show();
    auto* balloon = get<QLabel>(QStringLiteral("imgHukidasi"));
    common::cards::basCard::SubSetHukidasi(QStringLiteral("雨のラウンド"), win);
    QApplication::processEvents();
    EXPECT_TRUE(balloon->isVisibleTo(win));
    common::cards::basCard::SubSetHukidasi(QStringLiteral("   "), win);
    QApplication::processEvents();
    EXPECT_FALSE(balloon->isVisibleTo(win));
    common::cards::basCard::SubSetHukidasi(QStringLiteral("晴れ"), win);
    QApplication::processEvents();
    EXPECT_TRUE(balloon->isVisibleTo(win));
    common::cards::basCard::SubSetHukidasi(QString(), win);
    QApplication::processEvents();
    EXPECT_FALSE(balloon->isVisibleTo(win));
}

// The total is formed anew at each change of a score, with an empty box counting as 0: 0 at the
// start, 45 + 47 = 92 after both scores, and 47 once OUT is cleared.
TEST_F(Records, TheGolfTotalIsOutPlusIn)
{
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("0"));
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("45"));
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("47"));
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("92"));
    // A score that is no number stays for correcting; the total stands at the last figure the
    // box held ("4" before the "x"), never one made of the digits around the "x".
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("4x5"));
    EXPECT_EQ(text(QStringLiteral("txtDataNum_0")), QStringLiteral("4x5"));
    // The keys arrive one by one: after the 4 the total is 4 + 47 = 51, and with x the text is no
    // longer a number, so that sum stays. Reading 4x5 as 45 would give 92.
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("51"));
    get<QLineEdit>(QStringLiteral("txtDataNum_0"))->clear();
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("47"));
}

// The card's figures count from 0: a minus typed, committed or pasted is told at once naming the
// box (by its caption on the golf card), as every box of the suite that takes no figure below
// zero tells it, and kept for correcting; storing the card refuses it and stores nothing, and the
// total never takes the figure without its sign. Corrected, the card is stored. A plus is no
// minus: the figure is read as it is.
TEST_F(Records, AMinusInTheCardsFiguresIsToldNamingTheBoxAndNothingIsStored)
{
    const char* const boxes[] = {"txtDataNum_0", "txtDataNum_1", "txtDataNum_3", "txtKingaku_0",
                                 "txtNen_0",     "txtTuki_0",    "txtHi_0"};
    using platform::testing::InputWay;
    // The same figure by three routes. The committed one is in full-width characters and must end
    // up in the box as the plain -4, the text that the check further down expects for each route.
    const std::pair<InputWay, QString> puts[] = {{InputWay::Keys, QStringLiteral("-4")},
                                                 {InputWay::Commit, QStringLiteral("－４")},
                                                 {InputWay::Paste, QStringLiteral("-4")}};
    for (const char* name : boxes) {
        auto* box = get<QLineEdit>(QString::fromLatin1(name));
        ASSERT_TRUE(box);
        // The expected message is built from the name that the box itself reports. The name must
        // not be empty, or the comparison would pass with a message that names nothing.
        const QString caption = common::numberbox::FncNumberBoxName(box);
        ASSERT_FALSE(caption.isEmpty()) << name;
        const QString told = common::numberbox::FncBelowZeroMessage(caption);
        for (const auto& [way, put] : puts) {
            SCOPED_TRACE(std::string(name) + " " + platform::testing::inputWayName(way));
            // Name and scores are entered afresh in each round, so the card could be stored but
            // for the one bad figure. When the box under test is itself a score, the bad figure
            // then replaces this value.
            type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
            type(QStringLiteral("txtDataNum_0"), QStringLiteral("45"));
            type(QStringLiteral("txtDataNum_1"), QStringLiteral("47"));
            asked.clear();
            platform::testing::putInto(box, way, put);
            // Exactly one message, given as soon as the figure is in the box. Comparing the whole
            // vector also catches the same text being shown twice, which a look at the last
            // message would miss.
            EXPECT_EQ(asked, std::vector<QString>{told});
            EXPECT_EQ(box->text(), QStringLiteral("-4"));
            // OUT counts as nothing while it holds -4, leaving the 47 of IN. Dropping the sign
            // would give 51 and honouring it 43.
            if (box->objectName() == QLatin1String("txtDataNum_0"))
                EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("47"));
            asked.clear();
            // The number of rows is taken right before the click and compared after it. The
            // refusal must repeat the message of the entry and leave the golf table as it was.
            const int32_t before = count(401, QStringLiteral("ゴルフメイン"), QString());
            click(QStringLiteral("imgToolIcon_1"));
            EXPECT_EQ(asked, std::vector<QString>{told});
            EXPECT_EQ(count(401, QStringLiteral("ゴルフメイン"), QString()), before);
            // Emptied so that this box does not stop the card in the following rounds, which must
            // be refused on account of the box they test.
            box->clear();
        }
    }
    asked.clear();
    // OUT holds 45 from the last round above, so a total of 92 shows +47 being read as 47. The
    // card is then stored and the table grows by one, which also proves that the refusals before
    // it left the card in a state that can be stored.
    type(QStringLiteral("txtDataNum_1"), QStringLiteral("+47"));
    EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("92"));
    const int32_t before = count(401, QStringLiteral("ゴルフメイン"), QString());
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
    EXPECT_EQ(count(401, QStringLiteral("ゴルフメイン"), QString()), before + 1);
}

// Follows one golf card from storing to deletion across its four tables. Memo and picture are put
// straight into the shared card state, so their own windows are not needed.
TEST_F(Records, AGolfCardStoresFiveScoreRowsAndLosesThemWithItsMemoAndPicture)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("45"));
    cc::cardState().MemoText = QStringLiteral("雨のラウンド");
    cc::cardState().PhotoNm = QStringLiteral("/tmp/none.jpg");
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());
    // Five score rows are written with each golf card, whether or not anyone filled in the score
    // sheet. The next check looks at the first of them, which has an empty name and a handicap of
    // 0 as nothing was entered.
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"), QStringLiteral("RecSeqCd=1")), 5);
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"),
                    QStringLiteral("RecSeqCd=1 AND RecSeqCdSub=1 AND PlayerNm='' AND Handicap=0")),
              1);
    EXPECT_EQ(count(401, QStringLiteral("メモ"), QStringLiteral("RecSeqCd=1")), 1);
    EXPECT_EQ(count(401, QStringLiteral("画像"), QStringLiteral("RecSeqCd=1")), 1);

    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("cboPersonNm")), QStringLiteral("太郎"));
    // Shown again after reading the card back: OUT is 45 and IN was left empty, so the total comes
    // to 45.
    EXPECT_EQ(text(QStringLiteral("lblGolfTotalScore")), QStringLiteral("45"));
    // Answers are queued before the click that asks, because the message box is answered from this
    // queue while the click is still being handled. Yes lets the deletion go ahead.
    answers.push_back(ms::vbYes);
    click(QStringLiteral("imgToolIcon_3"));
    EXPECT_EQ(asked.back(), QStringLiteral("削除します。よろしいですか？"));
    // The deletion has to reach the dependent tables too. A score, memo or picture row left under
    // number 1 would belong to no card.
    for (const char* table : {"ゴルフメイン", "ゴルフスコア", "メモ", "画像"})
        EXPECT_EQ(count(401, QString::fromUtf8(table), QStringLiteral("RecSeqCd=1")), 0) << table;
}

// Overwriting a golf card replaces its five score rows with the sheet's rows.
TEST_F(Records, OverwritingAGolfCardReplacesItsFiveScoreRows)
{
    // A golf card is stored and shown again first, since overwriting needs a stored card in the
    // window. Then one row of the sheet is changed in the shared work array and the card is
    // overwritten.
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(count(401, QStringLiteral("ゴルフスコア"), QStringLiteral("RecSeqCd=1")), 5);
    cc::basCard::SubCardDisp(1);
    ASSERT_EQ(cc::cardState().StoredFlg, 1);
    // The entry at index 2 of the work array is stored as RecSeqCdSub 2, so the index and the row
    // number agree.
    seiri().GolfScoreWork[2].PlayerNm = QStringLiteral("次郎");
    seiri().GolfScoreWork[2].Handicap = 12;
    // Writing to the array passes no field of the window, so nothing marks the card as changed;
    // the test sets the flag itself to give the overwriting something to store.
    cc::cardState().ChgFlg = 1;
    click(QStringLiteral("imgToolIcon_2"));
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"), QStringLiteral("RecSeqCd=1")), 5);
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"),
                    QStringLiteral("RecSeqCd=1 AND RecSeqCdSub=2 AND PlayerNm='次郎' AND "
                                   "Handicap=12")),
              1);
    // Five rows in total could also mean that one number occurs twice and another is missing, so
    // each number from 1 to 5 is counted separately.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"),
                        QStringLiteral("RecSeqCd=1 AND RecSeqCdSub=%1").arg(n)),
                  1)
            << n;
}

// The store button used on a card that is already stored makes a second card. Record 1 is read
// back, its name changed and stored again: the new name must appear under number 2, with five
// score rows of its own, while record 1 keeps 一人目.
TEST_F(Records, SaveAsNewTakesTheNextNumberAndKeepsTheOriginal)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("一人目"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    type(QStringLiteral("cboPersonNm"), QStringLiteral("二人目"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_EQ(count(401, QStringLiteral("ゴルフメイン"),
                    QStringLiteral("RecSeqCd=1 AND PersonNm='一人目'")),
              1);
    EXPECT_EQ(count(401, QStringLiteral("ゴルフメイン"),
                    QStringLiteral("RecSeqCd=2 AND PersonNm='二人目'")),
              1);
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"), QStringLiteral("RecSeqCd=2")), 5);
}

// A golf score left uncorrected when the family turns to the leisure tab stays in its hidden box
// for the golf card; the leisure card, which has no such box, is stored as it is.
TEST_F(Records, AFigureLeftOnAnotherKindsCardDoesNotStopThisCard)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("一郎"));
    auto* out = get<QLineEdit>(QStringLiteral("txtDataNum_0"));
    // An input method commit places the text in the box as a whole. 1e3 would pass as 1000 for a
    // parser of floating-point numbers, but the box reports it as no number, naming it OUT after
    // its caption on the golf card.
    platform::testing::putInto(out, platform::testing::InputWay::Commit, QStringLiteral("1e3"));
    EXPECT_EQ(asked,
              std::vector<QString>{platform::text::notANumberMessage(QStringLiteral("OUT"))});
    asked.clear();
    showKind(402);
    // The wrong score has to be in a hidden box for this test to mean anything; the check on
    // storing must look at the fields of the kind being shown and pass over the rest of the pool.
    ASSERT_FALSE(out->isVisibleTo(win));
    type(QStringLiteral("txtData_0"), QStringLiteral("海の家"));
    type(QStringLiteral("txtKingaku_0"), QStringLiteral("3000"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(402);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->GetRcCount(QStringLiteral("レジャーメイン"), QStringLiteral("Price=3000")), 1);
}

// The refusal names the missing field, writes nothing to the main table and leaves the score in
// its box, so the user only has to add the name.
TEST_F(Records, AGolfCardNeedsAName)
{
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("45"));
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("名前 を入力してください"));
    EXPECT_EQ(count(401, QStringLiteral("ゴルフメイン"), QString()), 0);
    EXPECT_EQ(text(QStringLiteral("txtDataNum_0")), QStringLiteral("45"));
}

// The grades card's figures as the suite tries every number box: the cell takes the figure read,
// or it stays open naming its heading and keeps nothing.
TEST_F(Records, TheGradesFiguresReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    showKind(404);
    auto* grid = get<FlexGrid>(QStringLiteral("grdSeiseki"));
    QStringList told;
    // Takes the place of the fixture's answering for this test: each message is collected in told
    // and acknowledged with OK. The fixture's own queue is put back at the end, before told goes
    // out of scope.
    common::basModalShow::SetMsgBoxAnswerer([&told](const common::basModalShow::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
    // Finds the editor that is open in the grid at the moment. An editor that has been closed can
    // remain among the children until its deferred deletion runs, so only a visible one counts,
    // and the result is null when no cell is being edited.
    const auto editor = [grid]() -> QLineEdit* {
        QLineEdit* open = nullptr;
        for (QLineEdit* e : grid->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
            if (e->isVisibleTo(grid)) open = e;
        return open;
    };
    // Adapts one grid column to the shared number cases: open prepares an empty cell in edit mode,
    // take confirms the entry and reports the figure kept, or nothing if it was refused.
    const auto run = [&](const SuiteNumberBox& b) {
        // The column is found by its heading among columns 1 to 3. If none matches, the loop ends
        // at 4 and the ASSERT below leaves the lambda before a wrong column is used.
        int col = 1;
        while (col <= 3 && grid->TextMatrix(0, col) != QString::fromUtf8(b.name)) ++col;
        ASSERT_LE(col, 3) << b.name;
        platform::testing::SuiteNumberWindow window;
        // The cell is emptied and editors waiting for deletion are removed first, so each case
        // starts without the figure or the editor of the one before. Returning null tells the
        // caller that no cell could be opened.
        window.open = [&]() -> QWidget* {
            grid->setTextMatrix(1, col, QString());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            grid->setFocus();
            grid->Select(1, col);
            grid->EditCell();
            return editor() != nullptr ? win : nullptr;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            // A cell still open after Return means that the figure was refused. Nothing may have
            // reached the grid by then, and Escape closes the editor so that the next case can
            // open its own.
            if (grid->isEditing()) {
                EXPECT_EQ(grid->TextMatrix(1, col), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return std::nullopt;
            }
            const QString figure = grid->TextMatrix(1, col);
            if (figure.isEmpty()) return std::nullopt;
            return figure.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, told);
    };
    platform::testing::forEachSuiteNumberBox("frmKiroku", run);
    // The deviation, a figure with a point as the average is.
    using K = platform::text::NumberKind;
    // Describes the deviation column by hand and sends it through the same cases as the listed
    // boxes, with 55.5 as its good figure, so that a decimal point is covered here as well.
    const SuiteNumberBox deviation{"organizer", "frmKiroku", "flexEditor", "偏差値",
                                   K::Decimal,  "55.5",      true};
    SCOPED_TRACE("frmKiroku.flexEditor 偏差値");
    run(deviation);
    shelltest::answerFromQueue(asked, answers);
}

// The golf card's amount, scores and date parts as the suite tries every number box: storing
// the card keeps the figure read, or it is refused naming the box by its caption on the card
// and nothing is stored.
TEST_F(Records, TheGolfCardsFiguresReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    // The boxes to be tried, each with the caption that a refusal must name and a figure that is
    // good for it. The date parts are chosen to form a real date together, 2004/5/15.
    const SuiteNumberBox rows[] = {
        {"organizer", "frmKiroku", "txtKingaku_0", "費用", K::Whole, "12000", false, true},
        {"organizer", "frmKiroku", "txtDataNum_0", "OUT", K::Whole, "52", false, true},
        {"organizer", "frmKiroku", "txtDataNum_1", "IN", K::Whole, "102", false, true},
        {"organizer", "frmKiroku", "txtNen_0", "年", K::Whole, "2004"},
        {"organizer", "frmKiroku", "txtTuki_0", "月", K::Whole, "5"},
        {"organizer", "frmKiroku", "txtHi_0", "日", K::Whole, "15"},
    };
    QStringList told;
    common::basModalShow::SetMsgBoxAnswerer([&told](const common::basModalShow::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(401);
    ASSERT_TRUE(db);
    const QString table = QStringLiteral("ゴルフメイン");
    // What the golf table holds of the box: the amount, a score, or a part of the date.
    const auto storedOf = [db](int16_t h, const QString& box) -> double {
        if (box == QLatin1String("txtKingaku_0"))
            return db->GetData(h, QStringLiteral("Price"), 0).toDouble();
        if (box == QLatin1String("txtDataNum_0"))
            return db->GetData(h, QStringLiteral("ScoreOut"), 0).toDouble();
        if (box == QLatin1String("txtDataNum_1"))
            return db->GetData(h, QStringLiteral("ScoreIn"), 0).toDouble();
        const int date = db->GetData(h, QStringLiteral("PlayDate"), 0).toInt();
        if (box == QLatin1String("txtNen_0")) return date / 10000;
        if (box == QLatin1String("txtTuki_0")) return date / 100 % 100;
        return date % 100;
    };
    for (const SuiteNumberBox& b : rows) {
        SCOPED_TRACE(b.box);
        platform::testing::SuiteNumberWindow window;
        // Prepares a card that can be stored except for the box under test, which ends up empty.
        // The other date parts are filled in because a part is judged together with the rest, and
        // everything is cleared first so that no figure from the previous case takes part.
        window.open = [&]() -> QWidget* {
            type(QStringLiteral("cboPersonNm"), QStringLiteral("一郎"));
            for (const char* box : {"txtKingaku_0", "txtDataNum_0", "txtDataNum_1", "txtNen_0",
                                    "txtTuki_0", "txtHi_0"})
                get<QLineEdit>(QString::fromLatin1(box))->clear();
            type(QStringLiteral("txtNen_0"), QStringLiteral("2004"));
            type(QStringLiteral("txtTuki_0"), QStringLiteral("5"));
            type(QStringLiteral("txtHi_0"), QStringLiteral("15"));
            get<QLineEdit>(QString::fromLatin1(b.box))->clear();
            return win;
        };
        // Stores the card and reports what the database kept. An unchanged number of rows means
        // the card was refused, which the shared cases expect for a figure that cannot be read.
        window.take = [&](const SuiteNumberBox& box) -> std::optional<double> {
            const int32_t before = db->GetRcCount(table, QString());
            click(QStringLiteral("imgToolIcon_1"));
            if (db->GetRcCount(table, QString()) == before) return std::nullopt;
            // Storing gives the next higher number, so the first record in descending order is the
            // card just added. A handle below 1 means the query failed. The value is read before
            // the recordset is closed.
            const int16_t h =
                db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                           QStringLiteral(" ORDER BY RecSeqCd DESC"));
            if (h < 1) return std::nullopt;
            const double stored = storedOf(h, QString::fromLatin1(box.box));
            db->RcClose(h);
            return stored;
        };
        platform::testing::expectSuiteNumberCases(b, window, told);
        // The second pass runs through the pasted texts with the same window, since a paste
        // delivers separators and line breaks in one piece where typed keys arrive singly.
        platform::testing::expectSuiteNumberCases(b, window, told,
                                                  platform::testing::suiteNumberPastedCases(b));
    }
    shelltest::answerFromQueue(asked, answers);
}

// The leisure and gourmet cards' amount and date parts as the suite tries every number box, and
// with a yen sign, two lines pasted or a point for a separator: storing the card keeps the figure
// read, or it is refused naming the box by its caption on the card and nothing is stored.
TEST_F(Records, TheLeisureAndGourmetCardsFiguresReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    // Where a kind keeps its cards. The amount is in a column of the same name in both tables,
    // whereas the date column is named differently in each, so just the latter has to be given.
    struct Kind
    {
        int16_t kind;
        const char* table;
        const char* dateColumn;
    };
    const Kind kinds[] = {{402, "レジャーメイン", "RejyaDate"},
                          {403, "グルメメイン", "GurumeDate"}};
    // The amount box is the same widget as on the golf card, but its caption here is 金額 and there
    // 費用. A refusal must use the caption of the kind shown, so the expected name differs from that
    // test.
    const SuiteNumberBox rows[] = {
        {"organizer", "frmKiroku", "txtKingaku_0", "金額", K::Whole, "3000", false, true},
        {"organizer", "frmKiroku", "txtNen_0", "年", K::Whole, "2004"},
        {"organizer", "frmKiroku", "txtTuki_0", "月", K::Whole, "5"},
        {"organizer", "frmKiroku", "txtHi_0", "日", K::Whole, "15"},
    };
    QStringList told;
    common::basModalShow::SetMsgBoxAnswerer([&told](const common::basModalShow::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        showKind(k.kind);
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(k.kind);
        ASSERT_TRUE(db);
        const QString table = QString::fromUtf8(k.table);
        const QString dateColumn = QString::fromLatin1(k.dateColumn);
        for (const SuiteNumberBox& b : rows) {
            SCOPED_TRACE(b.box);
            platform::testing::SuiteNumberWindow window;
            // txtData_0 is the field these two kinds cannot be stored without, and the date is
            // made complete before the box under test is emptied. A refusal can then come only
            // from that box.
            window.open = [&]() -> QWidget* {
                type(QStringLiteral("txtData_0"), QStringLiteral("海の家"));
                for (const char* box : {"txtKingaku_0", "txtNen_0", "txtTuki_0", "txtHi_0"})
                    get<QLineEdit>(QString::fromLatin1(box))->clear();
                type(QStringLiteral("txtNen_0"), QStringLiteral("2004"));
                type(QStringLiteral("txtTuki_0"), QStringLiteral("5"));
                type(QStringLiteral("txtHi_0"), QStringLiteral("15"));
                get<QLineEdit>(QString::fromLatin1(b.box))->clear();
                return win;
            };
            window.take = [&](const SuiteNumberBox& box) -> std::optional<double> {
                const int32_t before = db->GetRcCount(table, QString());
                click(QStringLiteral("imgToolIcon_1"));
                if (db->GetRcCount(table, QString()) == before) return std::nullopt;
                const int16_t h =
                    db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                               QStringLiteral(" ORDER BY RecSeqCd DESC"));
                if (h < 1) return std::nullopt;
                const QString name = QString::fromLatin1(box.box);
                double stored = 0;
                if (name == QLatin1String("txtKingaku_0")) {
                    stored = db->GetData(h, QStringLiteral("Price"), 0).toDouble();
                } else {
                    const int date = db->GetData(h, dateColumn, 0).toInt();
                    // The same division as for the golf date, on a number such as 20040515. The
                    // kind decides the column, the box decides which part of it is compared.
                    stored = name == QLatin1String("txtNen_0")    ? date / 10000
                             : name == QLatin1String("txtTuki_0") ? date / 100 % 100
                                                                  : date % 100;
                }
                db->RcClose(h);
                return stored;
            };
            platform::testing::expectSuiteNumberCases(b, window, told);
            platform::testing::expectSuiteNumberCases(b, window, told,
                                                      platform::testing::suiteNumberPastedCases(b));
        }
    }
    // Puts the fixture's queue back in charge of message boxes; the lambda installed above writes
    // to the local list told.
    shelltest::answerFromQueue(asked, answers);
}

// A date pasted or committed that the calendar does not have is refused on storing, naming the
// date by its caption, and nothing is stored; a date that can be goes in as before
// (orbtest::cardDateCases). Pasted, a month or a day is never cut to its first digit; an era year
// beyond its era (昭和 70) is never, typed too, and is refused the same way.
TEST_F(Records, ADateThatCannotBeIsRefusedNamingItAndNothingIsStored)
{
    showKind(402);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(402);
    ASSERT_TRUE(db);
    const QString table = QStringLiteral("レジャーメイン");
    auto* year = get<QLineEdit>(QStringLiteral("txtNen_0"));
    auto* month = get<QLineEdit>(QStringLiteral("txtTuki_0"));
    auto* day = get<QLineEdit>(QStringLiteral("txtHi_0"));
    // Each run joins a date with a way of entering it, so the same dates are tried by several
    // routes. The trace names both, as the case could not be told from the refusal alone.
    for (const auto& [way, c] : orbtest::cardDateRuns()) {
        SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " + c.era + c.year +
                     "/" + c.month + "/" + c.day);
        type(QStringLiteral("txtData_0"), QStringLiteral("海の家"));
        // The parts are emptied before the era is set. Otherwise the change of era would convert
        // the year left from the previous run, and its month and day would be checked against the
        // new entries.
        for (QLineEdit* part : {year, month, day}) part->clear();
        era(QString::fromUtf8(c.era));
        orbtest::putCardDate(year, month, day, {way, c});
        asked.clear();
        const int32_t before = db->GetRcCount(table, QString());
        click(QStringLiteral("imgToolIcon_1"));
        // A stored value of 0 marks a date that must be refused. The message names the whole date
        // as 日付 and not the single box, since each part may be possible by itself and only the
        // combination wrong.
        if (c.stored == 0) {
            EXPECT_EQ(asked,
                      std::vector<QString>{common::cards::msg::badDate(QStringLiteral("日付"))});
            EXPECT_EQ(db->GetRcCount(table, QString()), before);
            continue;
        }
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
        // Ensures that a new row exists before the newest one is read; otherwise the row of an
        // earlier run would be compared with this date.
        ASSERT_EQ(db->GetRcCount(table, QString()), before + 1);
        const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                                     QStringLiteral(" ORDER BY RecSeqCd DESC"));
        ASSERT_GT(h, 0);
        EXPECT_EQ(db->GetData(h, QStringLiteral("RejyaDate"), 0).toInt(), c.stored);
        db->RcClose(h);
    }
}

// A figure pasted longer than its box takes goes in not at all, never as its first digits.
TEST_F(Records, AFigureTooLongForItsBoxIsNotCutToASmallerOne)
{
    // Separators do not count towards the length: 1,234,567,890 has ten digits for a box that
    // takes nine, and 1,234 has four for one that takes three. The full-width １２３４ is too long in
    // the same way. Cut off, the amount would be stored as 123456789, a wrong figure that looks
    // like a right one.
    for (const auto& [box, pasted] :
         {std::pair{"txtKingaku_0", "1,234,567,890"}, std::pair{"txtDataNum_0", "1,234"},
          std::pair{"txtDataNum_1", "１２３４"}}) {
        SCOPED_TRACE(box);
        auto* edit = get<QLineEdit>(QString::fromLatin1(box));
        platform::testing::putInto(edit, platform::testing::InputWay::Paste,
                                   QString::fromUtf8(pasted));
        EXPECT_EQ(edit->text(), QString());
    }
}

// Takes a grades card through entry, storing, reading back, overwriting and deletion. The 23 rows
// are stored each time however few of them are filled, so the count is the same for a card with a
// single subject.
TEST_F(Records, AGradesCardStoresItsTwentyThreeRows)
{
    showKind(404);
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    type(QStringLiteral("cboData_0"), QStringLiteral("第一中学"));
    auto* grid = get<FlexGrid>(QStringLiteral("grdSeiseki"));
    typeCell(grid, 1, 0, QStringLiteral("Math"));
    // A letter or a second point is no key dropped to make another figure: the cell stays open
    // and is put right.
    for (const auto& [col, wrong, right] :
         {std::tuple{1, "85x", "85"}, std::tuple{2, "60.5.5", "60.55"}}) {
        // The second example is chosen with care: 60.5.5 with its second point dropped would be
        // 60.55, the very figure typed afterwards. An empty cell at this stage shows that the
        // wrong entry was refused and not quietly repaired.
        typeCell(grid, 1, col, QString::fromLatin1(wrong));
        EXPECT_TRUE(grid->isEditing()) << wrong;
        EXPECT_EQ(grid->TextMatrix(1, col), QString()) << wrong;
        // Escape closes the refused editor, and the deferred deletion is carried out right away.
        // The next typeCell on the same cell then deals with a new editor and not with the one
        // that is on its way out.
        for (QLineEdit* e : grid->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
            if (e->isVisibleTo(grid)) QTest::keyClick(e, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        typeCell(grid, 1, col, QString::fromLatin1(right));
    }
    typeCell(grid, 1, 3, QStringLiteral("55"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("85"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("60.55"));
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_EQ(count(404, QStringLiteral("成績表"), QStringLiteral("RecSeqCd=1")), 23);

    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("cboData_0")), QStringLiteral("第一中学"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("Math"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("85"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("60.55"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("55"));
    // A figure never entered comes back as an empty cell and not as 0, which would look like a
    // mark the pupil was given.
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());

    // A card whose rows were lost gets them back when it is overwritten.
    basMDBIoOrb::FncGetDBIO(404)->DbDelete(QStringLiteral("成績表"),
                                           QStringLiteral("RecSeqCdSub>20"));
    // Rows 21 to 23 have just been deleted, leaving 20. Overwriting has to produce the full 23
    // again, so it cannot rely on updating the rows it finds. The new subject in row 2 shows that
    // the changes are stored along with them.
    typeCell(grid, 2, 0, QStringLiteral("Art"));
    click(QStringLiteral("imgToolIcon_2"));
    EXPECT_EQ(count(404, QStringLiteral("成績表"), QStringLiteral("RecSeqCd=1")), 23);
    EXPECT_EQ(
        count(404, QStringLiteral("成績表"), QStringLiteral("RecSeqCd=1 AND SubjectNm='Art'")), 1);

    answers.push_back(ms::vbYes);
    click(QStringLiteral("imgToolIcon_3"));
    EXPECT_EQ(count(404, QStringLiteral("成績表"), QStringLiteral("RecSeqCd=1")), 0);
}

// Dropping the table of the rows makes storing fail partway. The main table must then hold no card
// either, or a card without rows would be left behind. In the window the name stays, the card
// still counts as changed and not as stored, so the user loses nothing and can try again.
TEST_F(Records, AFailingGradesRowStoresNothingAndKeepsTheCard)
{
    showKind(404);
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(404)->DbExecute(QStringLiteral("DROP TABLE 成績表")));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(count(404, QStringLiteral("成績メイン"), QString()), 0);
    EXPECT_EQ(text(QStringLiteral("cboPersonNm")), QStringLiteral("花子"));
    EXPECT_GT(cc::cardState().ChgFlg, 0);
    EXPECT_EQ(cc::cardState().StoredFlg, 0);
}

// The way of a subject pattern from the list to the grades card: subjects are picked into lines, a
// line is deleted, the pattern is stored under a name, and its lines are transferred to the first
// column of the grades grid.
TEST_F(Records, APatternIsComposedStoredAndTransferred)
{
    showKind(404);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    // The subjects go into the table before the window is opened, so that they are there when its
    // list is filled.
    for (const char* name : {"国語", "数学", "理科"})
        ASSERT_TRUE(
            db->FncInsertBound(QStringLiteral("選択入力項目"), {}, {4, QString::fromUtf8(name)}));
    click(QStringLiteral("cmdKamoku"));
    records::frmKamoku* window = win->kamoku();
    ASSERT_TRUE(window);
    auto* list = window->findChild<QListWidget*>(QStringLiteral("List"));
    ASSERT_EQ(list->count(), 3);
    for (int i : {1, 0, 2})
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(i)).center());
    auto* grid = window->findChild<FlexGrid*>(QStringLiteral("grdKamoku"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("数学"));
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("理科"));
    grid->Select(1, 1);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdDelLine")),
                      Qt::LeftButton);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("国語"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("理科"));
    EXPECT_EQ(grid->TextMatrix(3, 1), QString());

    auto* name = window->findChild<QComboBox*>(QStringLiteral("cboPattern"));
    // First without a name, which is asked for and stores nothing: the pattern stored afterwards
    // gets code 1. Its two subjects are written as 23 lines, the rest of them empty.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdEntry")), Qt::LeftButton);
    EXPECT_EQ(asked.back(), QStringLiteral("パターン名を入力してください。"));
    name->setEditText(QStringLiteral("中間テスト"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdEntry")), Qt::LeftButton);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"), QStringLiteral("KmkPtnCd=1")), 1);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"), QStringLiteral("KmkPtnCd=1")), 23);
    // Overwriting asks first; Cancel leaves the stored lines.
    answers.push_back(ms::vbCancel);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdEntry")), Qt::LeftButton);
    EXPECT_EQ(asked.back(), QStringLiteral("「中間テスト」に上書きします。\nよろしいですか？"));

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdTenki")), Qt::LeftButton);
    auto* subjects = get<FlexGrid>(QStringLiteral("grdSeiseki"));
    // The transfer takes what the window shows, and the cancelled overwriting has not disturbed
    // that. Receiving the subjects marks the grades card as changed.
    EXPECT_EQ(subjects->TextMatrix(1, 0), QStringLiteral("国語"));
    EXPECT_EQ(subjects->TextMatrix(2, 0), QStringLiteral("理科"));
    EXPECT_EQ(subjects->TextMatrix(3, 0), QString());
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
}

TEST_F(Records, ThePatternWindowOpensOnTheLowestCodeAndLocksAChosenName)
{
    showKind(404);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    // Stored out of code order: the window lists them by code.
    for (const auto& [code, name, subject] :
         {std::tuple{7, "期末", "英語"}, std::tuple{3, "中間", "国語"}}) {
        ASSERT_TRUE(db->FncInsertBound(QStringLiteral("科目パターン"), {},
                                       {code, QString::fromUtf8(name)}));
        // A stored pattern consists of 23 lines. Just the first carries a subject, which is enough
        // to tell from the grid which of the two patterns is shown.
        for (int line = 1; line <= 23; ++line)
            ASSERT_TRUE(db->FncInsertBound(
                QStringLiteral("科目パターン明細"), {},
                {code, line, line == 1 ? QString::fromUtf8(subject) : QString()}));
    }
    click(QStringLiteral("cmdKamoku"));
    records::frmKamoku* window = win->kamoku();
    ASSERT_TRUE(window);
    auto* name = window->findChild<QComboBox*>(QStringLiteral("cboPattern"));
    auto* grid = window->findChild<FlexGrid*>(QStringLiteral("grdKamoku"));
    auto* remove = window->findChild<QPushButton*>(QStringLiteral("cmdDelete"));
    ASSERT_EQ(name->count(), 2);
    EXPECT_EQ(name->itemText(0), QStringLiteral("中間"));
    EXPECT_EQ(name->itemText(1), QStringLiteral("期末"));
    // The pattern with the lowest code, 3, is shown on opening, but it does not count as chosen
    // yet: the delete button is disabled and the name can be overtyped.
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("国語"));
    EXPECT_FALSE(remove->isEnabled());

    // Right after opening the name still takes typing; a name of 20 bytes takes no more.
    name->lineEdit()->selectAll();
    // 22 letters replace the selected name, and the last two, U and V, are refused.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
    EXPECT_EQ(name->currentText(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));

    // A pattern chosen from the list is shown and its name is locked against every key.
    name->setCurrentIndex(1);
    // The signal stands for the user's choice, which changing the index from code does not
    // announce. From here on the pattern is a chosen one: its lines are loaded, it can be deleted,
    // and its name takes neither letters nor Backspace.
    Q_EMIT name->activated(1);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("英語"));
    EXPECT_TRUE(remove->isEnabled());
    QTest::keyClicks(name->lineEdit(), QStringLiteral("xyz"));
    QTest::keyClick(name->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(name->currentText(), QStringLiteral("期末"));

    // Deleting asks nothing and leaves the window composing a new pattern.
    const size_t questions = asked.size();
    // The count of questions is compared and not just the last one, because an extra message with
    // the same text would otherwise go unnoticed. Head and lines of code 7 must both be gone.
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(asked.size(), questions);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"), QStringLiteral("KmkPtnCd=7")), 0);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"), QStringLiteral("KmkPtnCd=7")), 0);
    EXPECT_EQ(name->count(), 1);
    EXPECT_EQ(name->currentText(), QString());
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    EXPECT_FALSE(remove->isEnabled());
    // The lock on the name belonged to the pattern that was deleted, so typing has to work again
    // straight away.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(name->currentText(), QStringLiteral("abc"));
    name->setEditText(QStringLiteral("中間"));

    // A typed name that already exists makes a second pattern with its own code, one above
    // the largest left.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdEntry")), Qt::LeftButton);
    // 中間 is now there twice, under code 3 and under the new code 4: with 7 deleted the largest
    // code left is 3, and the next is 3 + 1. A name is no key for a pattern, only its code is.
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"), QStringLiteral("KmkPtnNm='中間'")), 2);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"), QStringLiteral("KmkPtnCd=4")), 23);
    window->close();
}

// Picks fill the lines in turn and then keep replacing line 23; 項目削除 moves the lines below
// up; overwriting with OK replaces the pattern's 23 lines; 転記 hands over every line, the
// empty ones as empty texts.
TEST_F(Records, APatternsLinesAreFilledMovedUpOverwrittenAndHandedOver)
{
    showKind(404);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    // 25 subjects, two more than a pattern has lines, so that the picks run past the last line.
    // The numbers are padded to two digits, 01 to 25, so their order as text is also their order
    // as numbers.
    for (int i = 1; i <= 25; ++i)
        ASSERT_TRUE(
            db->FncInsertBound(QStringLiteral("選択入力項目"), {},
                               {4, QStringLiteral("科目%1").arg(i, 2, 10, QLatin1Char('0'))}));
    click(QStringLiteral("cmdKamoku"));
    records::frmKamoku* window = win->kamoku();
    ASSERT_TRUE(window);
    auto* list = window->findChild<QListWidget*>(QStringLiteral("List"));
    auto* grid = window->findChild<FlexGrid*>(QStringLiteral("grdKamoku"));
    ASSERT_EQ(list->count(), 25);
    // An item out of view has its rectangle outside the viewport, and a click there would hit
    // nothing. Scrolling to it first makes the click land on the item.
    auto pick = [list](int item) {
        list->scrollToItem(list->item(item));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(item)).center());
    };
    for (int i = 0; i < 25; ++i) pick(i);
    EXPECT_EQ(grid->TextMatrix(22, 1), QStringLiteral("科目22"));
    EXPECT_EQ(grid->TextMatrix(23, 1), QStringLiteral("科目25"));
    EXPECT_EQ(grid->Row(), 23);

    // Lines 1-8 only, then line 5 deleted.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdNew")), Qt::LeftButton);
    for (int i = 0; i < 8; ++i) pick(i);
    grid->Select(5, 1);
    auto* delLine = window->findChild<QPushButton*>(QStringLiteral("cmdDelLine"));
    QTest::mouseClick(delLine, Qt::LeftButton);
    const char* const moved[] = {"科目01", "科目02", "科目03", "科目04",
                                 "科目06", "科目07", "科目08"};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QString::fromUtf8(moved[r - 1]));
    for (int r = 8; r <= 23; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QString()) << r;
    EXPECT_EQ(grid->Row(), 5);
    // An empty line changes nothing.
    grid->Select(9, 1);
    QTest::mouseClick(delLine, Qt::LeftButton);
    EXPECT_EQ(grid->TextMatrix(7, 1), QStringLiteral("科目08"));

    auto* name = window->findChild<QComboBox*>(QStringLiteral("cboPattern"));
    name->setEditText(QStringLiteral("前期"));
    auto* entry = window->findChild<QPushButton*>(QStringLiteral("cmdEntry"));
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"),
                    QStringLiteral("KmkPtnCd=1 AND SubjectNm='科目06' AND KmkPtnCdSub=5")),
              1);
    // Overwritten with OK: line 1 moved away, the pattern stored again with its 23 lines.
    grid->Select(1, 1);
    QTest::mouseClick(delLine, Qt::LeftButton);
    // The answer must be waiting before the click, as the question comes up while the click is
    // being handled.
    answers.push_back(ms::vbOK);
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_EQ(asked.back(), QStringLiteral("「前期」に上書きします。\nよろしいですか？"));
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"), QString()), 1);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"), QStringLiteral("KmkPtnCd=1")), 23);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"),
                    QStringLiteral("KmkPtnCd=1 AND KmkPtnCdSub=1 AND SubjectNm='科目02'")),
              1);
    // Six subjects are left after the second deletion, 02, 03, 04, 06, 07 and 08, and 23 - 6 = 17
    // lines are empty. Together with the total of 23 this shows that the old lines were replaced
    // and not added to.
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"),
                    QStringLiteral("KmkPtnCd=1 AND SubjectNm=''")),
              17);

    auto* subjects = get<FlexGrid>(QStringLiteral("grdSeiseki"));
    for (int r = 1; r <= 23; ++r) subjects->setTextMatrix(r, 0, QStringLiteral("old"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdTenki")), Qt::LeftButton);
    EXPECT_EQ(subjects->TextMatrix(1, 0), QStringLiteral("科目02"));
    EXPECT_EQ(subjects->TextMatrix(6, 0), QStringLiteral("科目08"));
    for (int r = 7; r <= 23; ++r) EXPECT_EQ(subjects->TextMatrix(r, 0), QString()) << r;
}

// A name typed into the box chooses no pattern, however it was typed: committed by the input
// method right after opening (the first pattern shown), it is stored as a new pattern and the
// pattern shown is left as it was, with no question about overwriting it.
TEST_F(Records, ANameTypedByTheInputMethodMakesANewPattern)
{
    showKind(404);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    // One pattern, code 1, exists before the window opens, so its name stands in the box when the
    // typing begins.
    ASSERT_TRUE(
        db->FncInsertBound(QStringLiteral("科目パターン"), {}, {1, QStringLiteral("中間")}));
    for (int line = 1; line <= 23; ++line)
        ASSERT_TRUE(db->FncInsertBound(QStringLiteral("科目パターン明細"), {},
                                       {1, line, line == 1 ? QStringLiteral("国語") : QString()}));
    click(QStringLiteral("cmdKamoku"));
    records::frmKamoku* window = win->kamoku();
    ASSERT_TRUE(window);
    auto* name = window->findChild<QComboBox*>(QStringLiteral("cboPattern"));
    ASSERT_EQ(name->currentText(), QStringLiteral("中間"));
    name->lineEdit()->setFocus();
    // The old name is selected, so the commit replaces it. Without this the two names would be
    // joined and the stored name would not be 期末.
    name->lineEdit()->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("期末"));
    QCoreApplication::sendEvent(name->lineEdit(), &commit);
    ASSERT_EQ(name->currentText(), QStringLiteral("期末"));
    const size_t questions = asked.size();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdEntry")), Qt::LeftButton);
    // No question may appear, because one would mean that the window still took the entry for the
    // pattern it showed on opening and was about to overwrite it.
    EXPECT_EQ(asked.size(), questions);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"),
                    QStringLiteral("KmkPtnCd=1 AND KmkPtnNm='中間'")),
              1);
    // The new pattern takes code 2, one above the existing one, and has its own 23 lines, while 中間
    // keeps its name under code 1.
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"),
                    QStringLiteral("KmkPtnCd=2 AND KmkPtnNm='期末'")),
              1);
    EXPECT_EQ(count(404, QStringLiteral("科目パターン明細"), QStringLiteral("KmkPtnCd=2")), 23);
    ASSERT_EQ(name->count(), 2);
    EXPECT_EQ(name->itemText(0), QStringLiteral("中間"));
    // After storing, the list holds both patterns in the order of their codes and the new one is
    // selected.
    EXPECT_EQ(name->currentIndex(), 1);
    window->close();
}

// The table of the lines is dropped after the window has opened, so that the failure falls on
// storing and not on loading. The user has to be told, and the table of names must stay empty,
// since a name without its lines would be offered as a pattern the next time.
TEST_F(Records, APatternThatCannotBeStoredIsReported)
{
    showKind(404);
    click(QStringLiteral("cmdKamoku"));
    records::frmKamoku* window = win->kamoku();
    ASSERT_TRUE(window);
    ASSERT_TRUE(
        basMDBIoOrb::FncGetDBIO(404)->DbExecute(QStringLiteral("DROP TABLE 科目パターン明細")));
    window->findChild<QComboBox*>(QStringLiteral("cboPattern"))
        ->setEditText(QStringLiteral("期末"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdEntry")), Qt::LeftButton);
    EXPECT_EQ(asked.back(), QStringLiteral("パターンを保存できませんでした。"));
    EXPECT_EQ(count(404, QStringLiteral("科目パターン"), QString()), 0);
}

}  // namespace
}  // namespace organizer::recordstest
