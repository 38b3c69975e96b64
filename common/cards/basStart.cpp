/*
 * Prepares the shared cards() state before an application's own dispatcher runs. SubStartPaths
 * takes the steps in an order that matters: the install folder first, then the help file and
 * "DirName.ini" found through it, then the folder names read there, and last the folders
 * themselves. The help file stored on the way is what SubShowHelp later turns into a page name.
 * The splitting, folder-listing and picture helpers stand apart from this sequence.
 */
#include "common/cards/basStart.h"

#include <QDir>
#include <QFileInfo>

#include "common/cards/CardsState.h"
#include "common/cards/basLeadControl.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/DataFolders.h"
#include "platform/paths/Paths.h"

namespace common::cards::basStart {

void SubSplitComma(const QString& text, QStringList& fields, int16_t& count)
{
    fields = text.split(QLatin1Char(','));
    // At most one empty piece is dropped: "a,b," gives 2 fields, "a,,b" gives 3 and "a,," gives 2.
    // The empty text splits into one empty piece and so ends with 0.
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    count = int16_t(fields.size());
}

int16_t FncFolderList(const QString& folder, QStringList& names)
{
    // Real folders only: a link by a folder's name is none of the family's.
    names = platform::dataroot::names(platform::paths::resolve(folder),
                                      platform::dataroot::Kind::Folder);
    return int16_t(names.size());
}

void SubSetAppInfo(const QString& helpName) { cards().HelpFile = cards().AppPath + helpName; }

void SubSetListName()
{
    static const char* const kNames[] = {
        "住所録     (rorov)",        "おくり物     　(rorov)",    "いただき物     　(rorov)",
        "衣類       (持ち物リスト)", "小物       (持ち物リスト)", "書籍       (持ち物リスト)",
        "音楽       (持ち物リスト)", "映像       (持ち物リスト)", "購入ソフト (持ち物リスト)",
        "物品       (ziv)",          "健康保険証 (ziv)",          "預金       (ziv)",
        "カード     (ziv)",          "保険       (ziv)",          "株券       (ziv)",
        "年金       (ziv)",          "レジャー   (記録)",         "グルメ     (記録)",
        "フリー     (記録)",         "成績       (記録)",         "ゴルフ     (記録)",
        "ホームページ(記録)"};
    // List numbers start at 1, so entry 0 is left alone. The 22 is the length of kNames and must
    // change with it, as must the room in ListName.
    for (int i = 0; i < 22; ++i) cards().ListName[size_t(i + 1)] = QString::fromUtf8(kNames[i]);
}

namespace {
QString folderName(const QString& key, const QString& defaultValue, const QString& ini)
{
    // A folder of the data root by its plain name: one that leads elsewhere is not taken.
    return platform::ini::dataFolderName(ini, key, defaultValue) + QLatin1Char('/');
}

void makeFolder(const QString& folder)
{
    if (platform::paths::folderExists(folder)) return;
    QString path = folder;
    basUniChgAnsi::FncMakePath(path);
}
}  // namespace

void SubStartPaths(const QString& helpName)
{
    CardsState& s = cards();
    basUniChgAnsi::SubAppInit();
    s.AppPath = basRegist::FncGetPath();
    SubSetAppInfo(helpName);
    s.DataPath = basRegist::FncGetDataPath();
    // The name is joined without a separator, here and in SubSetAppInfo, so AppPath has to end
    // with one.
    const QString ini = s.AppPath + QStringLiteral("DirName.ini");
    s.OrbPath = folderName(QStringLiteral("orbPath"), QStringLiteral("orb"), ini);
    s.ComPath = folderName(QStringLiteral("comPath"), QStringLiteral("com"), ini);
    // The data root comes first, as the organizer and common folders belong in it.
    makeFolder(s.DataPath);
    makeFolder(orbFolder());
    makeFolder(comFolder());
    SubSetListName();
}

void SubShowHelp(QWidget* form)
{
    const QString helpFile = cards().HelpFile;
    QStringList files;
    if (!helpFile.isEmpty()) {
        // A help file "organizer.hlp" gives "help/organizer.html" beside it. Only the last suffix
        // is dropped, so "a.b.hlp" gives "a.b.html". With no help file set the list stays empty.
        const QFileInfo info(helpFile);
        // The application's own pages; the name of its help file gives their name.
        files << info.absolutePath() + QStringLiteral("/help/") + info.completeBaseName() +
                     QStringLiteral(".html");
    }
    common::basApiOld::SubShowHelpFirst(form, files);
}

void SubLeadFitRect(LeadImage* control, int width, int height)
{
    if (control) control->showAt(width, height);
}

}  // namespace common::cards::basStart
