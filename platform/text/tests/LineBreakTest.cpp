#include <gtest/gtest.h>

#include "platform/text/LineBreak.h"

using platform::text::cutCp932Line;

namespace {

struct LineCase
{
    const char* label;
    const char* text;
    int bytes;
    const char* line;
};

class LineBreak : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LineBreak, CutsWithinTheBytesAndKeepsMarksOffTheWrongEnd)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(cutCp932Line(QString::fromUtf8(c.text), c.bytes).toStdString(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineBreak,
    ::testing::Values(
        LineCase{"plain_cut", "防犯登録番号は保証書", 10, "防犯登録番"},
        LineCase{"whole_text_fits", "祖父の形見", 10, "祖父の形見"},
        // The full stop would begin the next line: the character before it goes down with it.
        LineCase{"stop_not_at_a_line_head", "祖父の形見。カバーが", 10, "祖父の形"},
        LineCase{"comma_not_at_a_line_head", "一二三四五、六七", 10, "一二三四"},
        LineCase{"small_kana_not_at_a_line_head", "ラケットとボール", 4, "ラ"},
        // An opening bracket does not end a line.
        LineCase{"opening_not_at_a_line_end", "一二三四「五」", 10, "一二三四"},
        LineCase{"half_width_cut", "abcdefghijkl", 10, "abcdefghij"},
        // A run of closing marks longer than the move back keeps the plain cut.
        LineCase{"only_marks", "。。。。。。。。", 10, "。。。。。"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
