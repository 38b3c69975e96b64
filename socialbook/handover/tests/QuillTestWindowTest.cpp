// The developer's import window, used as a person would: a path typed in, the import run, its
// answer read from the box it shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "platform/text/Cp932.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/handover/frmQuillTest.h"

namespace socialbook::test {
namespace {

// Gives the window tests a working data layer and stands in for the person at the message boxes:
// each prompt lands in shown and is answered at once, so a click on the import button returns
// without waiting.
class QuillTestWindow : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        otukiai().ShowMessage = [](const QString&, const QString&) {};
        basMDBIoOrb::SubDBOpen(104);
        basMDBIoOrb::FncDBClose(104);
        // The answerer captures this and appends to a member, so it may stay registered only while
        // the fixture lives.
        common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
            shown.append(r.prompt);
            return int16_t(common::basModalShow::vbOK);
        });
    }
    void TearDown() override
    {
        // Unregistered before the base clean-up; left in place, it would point at a destroyed
        // fixture when the next box appears.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        OtukiaiTest::TearDown();
    }
    QStringList shown;
};

TEST_F(QuillTestWindow, ATypedFileIsImportedAndTheAnswerShown)
{
    QStringList fields;
    for (int i = 1; i <= 44; ++i) fields << QStringLiteral("f%1").arg(i);
    // Index 0 replaces f1 and index 41 replaces f42; the other fields keep their numbered fillers.
    fields[0] = QStringLiteral("田中");
    fields[41] = QStringLiteral("1");
    const QString good = m_root + QStringLiteral("list.csv");
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The join puts quotes and commas between fields, and the outer quotes complete the first and
    // last. Only the row needs converting, since the title line is plain ASCII.
    f.write("title\r\n" +
            platform::text::toCp932(QLatin1Char('"') + fields.join(QStringLiteral("\",\"")) +
                                    QStringLiteral("\"\r\n")));
    // Closing flushes the buffered bytes, so the import reads a complete file.
    f.close();

    handover::frmQuillTest w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quillane読みこみテスト"));
    QStringList labels;
    for (auto* l : w.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("本来はﾕｰﾃｨﾘﾃｨでの操作です")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Quillane６データファイル名")));
    auto* path = w.findChild<QLineEdit*>(QStringLiteral("txtQuillDatNm"));
    auto* run = w.findChild<QPushButton*>(QStringLiteral("cmdEdit_0"));
    auto* close = w.findChild<QPushButton*>(QStringLiteral("cmdEdit_1"));
    ASSERT_TRUE(path && run && close);
    EXPECT_EQ(run->text(), QStringLiteral("読込実行"));
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));

    QTest::keyClicks(path, m_root + QStringLiteral("missing.csv"));
    QTest::mouseClick(run, Qt::LeftButton);
    // Comparing the whole list also proves that exactly one box has appeared so far.
    EXPECT_EQ(shown, QStringList{QStringLiteral("失敗しました。")});

    // Read before the import, because the new card's folder is expected to carry this number.
    const int32_t next = basAddress::FncNextAddressCd();
    // Typed keys are added to the text already there, so the missing file's path must go first.
    path->clear();
    QTest::keyClicks(path, good);
    QTest::mouseClick(run, Qt::LeftButton);
    // The earlier failure is still in shown, so only the last prompt belongs to this run.
    EXPECT_EQ(shown.last(),
              QStringLiteral("成功しました。再起動したらコンボボックスにあらわれます。"));
    EXPECT_TRUE(QDir(dataFolder() + QStringLiteral("Address%1").arg(next)).exists());

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace socialbook::test
