#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/ui/Translations.h"

namespace {

// The standard buttons of a message box read in Japanese once the program loaded Qt's texts.
TEST(Translations, MessageBoxButtonsReadInJapanese)
{
    ASSERT_TRUE(platform::ui::loadQtJapanese(*qApp));
    QMessageBox box(QMessageBox::Question, QStringLiteral("家計簿"),
                    QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const struct
    {
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {{QMessageBox::Yes, "はい"},
                 {QMessageBox::No, "いいえ"},
                 {QMessageBox::Ok, "OK"},
                 {QMessageBox::Cancel, "キャンセル"}};
    for (const auto& c : cases) {
        QAbstractButton* b = box.button(c.button);
        ASSERT_TRUE(b) << c.text;
        // The mnemonic that Qt's Japanese texts carry, "(&Y)", is not part of the word.
        QString text = b->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << b->text().toStdString();
    }
}

// The type column of the file dialogs names a folder in Japanese, as it names a file.
TEST(Translations, FileDialogsNameAFolderInJapanese)
{
    ASSERT_TRUE(platform::ui::loadQtJapanese(*qApp));
    QFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QDir::tempPath())), QStringLiteral("フォルダー"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"),
              QStringLiteral("ドライブ"));
    // Other texts still come from Qt's own translation.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
}

}  // namespace
