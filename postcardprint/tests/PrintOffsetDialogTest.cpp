// The print position dialog as the views open it: by its form name, with its edits.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "postcardprint/dialogs/CPrintOffsetDialog.h"
#include "postcardprint/program/PostcardProgram.h"

using namespace postcardprint;

TEST(PrintOffset, TheDialogOpensByItsFormNameAndCarriesThatName)
{
    // Registration comes first, since Create below finds the dialog by its form name.
    RegisterPostcardWindows();
    // No parent is passed, so the unique_ptr alone owns the dialog.
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CPrintOffsetDialog"), nullptr));
    ASSERT_TRUE(qobject_cast<CPrintOffsetDialog*>(made.get()));
    EXPECT_EQ(made->objectName(), QStringLiteral("CPrintOffsetDialog"));
    EXPECT_EQ(made->windowTitle(), QStringLiteral("印刷位置の微調整"));
}

TEST(PrintOffset, LeavingAnEditRoundsTheShownValueAndTruncatesTheStoredOne)
{
    CPrintOffsetDialog dialog;
    // The fields hold tenths of the shown unit and are set before OnInitDialog, which fills the
    // edits from them: 12 shows as 1.2.
    dialog.horizontalOffset = 12;
    dialog.verticalOffset = -3000;
    dialog.OnInitDialog();
    auto* right = dialog.findChild<QLineEdit*>("edit252");
    auto* down = dialog.findChild<QLineEdit*>("edit251");
    ASSERT_TRUE(right && down);
    EXPECT_EQ(right->text(), QStringLiteral("1.2"));
    // 1.26 is 12.6 tenths: the text rounds to 1.3 while the field drops the fraction and stays 12.
    right->setText(QStringLiteral("1.26"));
    dialog.leaveEdit(right);
    EXPECT_EQ(right->text(), QStringLiteral("1.3"));
    EXPECT_EQ(dialog.horizontalOffset, 12);
    // Below the lower limit, both text and field stop at it: -300.0 and -3000.
    down->setText(QStringLiteral("-301"));
    dialog.leaveEdit(down);
    EXPECT_EQ(down->text(), QStringLiteral("-300.0"));
    EXPECT_EQ(dialog.verticalOffset, -3000);
    // Text that is no number reads as zero.
    down->setText(QStringLiteral("abc"));
    dialog.leaveEdit(down);
    EXPECT_EQ(down->text(), QStringLiteral("0.0"));
    // updatePreview works from the edit's text without leaveEdit; 200 and 125 both give a shift of
    // 300, so the preview's shift is capped.
    right->setText(QStringLiteral("200"));
    dialog.updatePreview();
    EXPECT_EQ(dialog.preview()->shiftRight(), 300);
    right->setText(QStringLiteral("125"));
    dialog.updatePreview();
    EXPECT_EQ(dialog.preview()->shiftRight(), 300);
}

TEST(PrintOffset, ThePreviewIsFramedAndTheTwoFixedTextsReadZero)
{
    CPrintOffsetDialog dialog;
    // A nonzero offset shows that the two fixed texts don't follow it.
    dialog.horizontalOffset = 55;
    dialog.OnInitDialog();
    auto* frame = dialog.findChild<QFrame*>("framePreview");
    ASSERT_TRUE(frame);
    EXPECT_EQ(dialog.preview()->parentWidget(), frame);
    for (const char* name : {"static253", "static254"}) {
        auto* zero = dialog.findChild<QLabel*>(name);
        ASSERT_TRUE(zero) << name;
        EXPECT_EQ(zero->text(), QStringLiteral("0.0")) << name;
    }
}
