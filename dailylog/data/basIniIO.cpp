/*
 * Reads and writes the daily log's display settings through the shared ini functions. Most
 * settings go to the file that view() names, and its path is worked out again on each call, after
 * SubSyncCardFolders has run. The calendar's display item is the exception: its file is addressed
 * directly in the data folder.
 */
#include "dailylog/data/basIniIO.h"

#include "common/cards/basIniIO.h"
#include "common/cards/basOrb.h"
#include "common/text/basApi.h"
#include "dailylog/data/NikkaState.h"
#include "platform/vb/Vb.h"

namespace dailylog::basIniIO {
namespace {

QString view() { return FncIniPath(1); }

}  // namespace

// The sync comes first because the path is supplied by the shared card code; asking that code
// directly would skip this step.
QString FncIniPath(int16_t type)
{
    SubSyncCardFolders();
    return common::cards::basOrb::FncIniPath(type);
}

QString FncGetDiarySelectScreen()
{
    return common::basApi::FncGetIniStr(QStringLiteral("日記"), QStringLiteral("選択画面"),
                                        QStringLiteral("1"), 256, view());
}

void SubSaveDiarySelectScreen(const QString& value)
{
    common::basApi::SubWriteIni(QStringLiteral("日記"), QStringLiteral("選択画面"), value, view());
}

// Goes to the shared reader without passing through view(), so it has to run the sync itself.
int16_t FncGetCardTab(const QString& key)
{
    SubSyncCardFolders();
    return common::cards::basIniIO::FncGetCardTab(key);
}

void SubSaveCardTab(const QString& key, int16_t index)
{
    // In the daily log's own form of a number: a blank before a non-negative index.
    const QString file = view();
    // With no file path there is nothing to write to, and the index is dropped silently.
    if (file.isEmpty()) return;
    common::basApi::SubWriteIni(QStringLiteral("カードタブ"), key, platform::vb::Str(index), file);
}

int16_t FncGetCalScroll()
{
    return common::basApi::FncGetIniInt(QStringLiteral("カレンダー"), QStringLiteral("スクロール"),
                                        0, view());
}

// Str puts a blank before a non-negative number, so 3 is stored as " 3"; SubSaveYearAgo uses
// QString::number and stores "3".
void SubSaveCalScroll(int16_t value)
{
    common::basApi::SubWriteIni(QStringLiteral("カレンダー"), QStringLiteral("スクロール"),
                                platform::vb::Str(value), view());
}

int16_t FncGetYearAgo()
{
    return common::basApi::FncGetIniInt(QStringLiteral("カレンダー"), QStringLiteral("１年前表示"),
                                        0, view());
}

void SubSaveYearAgo(uint8_t value)
{
    common::basApi::SubWriteIni(QStringLiteral("カレンダー"), QStringLiteral("１年前表示"),
                                QString::number(value), view());
}

int16_t FncGetEcoStart()
{
    return common::basApi::FncGetIniInt(QStringLiteral("エコチェック"), QStringLiteral("起動"), 0,
                                        view());
}

// Takes no value, as the switch only goes one way here: FncGetEcoStart gives 0 until this has
// written 1, and no function here sets it back.
void SubSaveEcoStart()
{
    common::basApi::SubWriteIni(QStringLiteral("エコチェック"), QStringLiteral("起動"),
                                QStringLiteral("1"), view());
}

int16_t FncGetBioStart()
{
    return common::basApi::FncGetIniInt(QStringLiteral("バイオリズム"), QStringLiteral("起動"), 0,
                                        view());
}

void SubSaveBioStart()
{
    common::basApi::SubWriteIni(QStringLiteral("バイオリズム"), QStringLiteral("起動"),
                                QStringLiteral("1"), view());
}

// The file name is appended directly to DataFolder(), which therefore has to end with a separator.
// The reader and the writer below must keep naming the same file.
int16_t FncGetCalDispKoumoku()
{
    return int16_t(
        common::basApi::FncGetIniInt(QStringLiteral("カレンダー"), QStringLiteral("表示項目"), 0,
                                     nikka().DataFolder() + QStringLiteral("Orbwide5.ini")));
}

void SubSaveCalDispKoumoku(int16_t value)
{
    common::basApi::SubWriteIni(QStringLiteral("カレンダー"), QStringLiteral("表示項目"),
                                QString::number(value),
                                nikka().DataFolder() + QStringLiteral("Orbwide5.ini"));
}

}  // namespace dailylog::basIniIO
