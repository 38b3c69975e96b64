// The installed utility, started from the panel, backs up the recipes while the data root's
// work folder for them ("Tmp/ryori") is a link that another account left to a folder of the
// family's other papers. Once the backup emptied that folder and said it was done; now nothing
// outside the data root changes, the link stays, and the family is told in Japanese which name
// is a link, not that the backup was done.
#include <QDirIterator>

#include "tests/e2e/E2eHarness.h"

namespace e2e {
namespace {

// Every entry below folder with its bytes.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        out.insert(path.mid(folder.size()),
                   f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(folder)"));
    }
    return out;
}

bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TEST_F(InstalledSuite, TheRecipeBackupWithItsWorkFolderALinkTouchesNothingOutside)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const QString docs = m_root + "docs/";
    ASSERT_TRUE(put(docs + QStringLiteral("写真/a.jpg"), "jpeg"));
    ASSERT_TRUE(put(docs + QStringLiteral("手紙.txt"), "dear"));
    ASSERT_TRUE(put(docs + QStringLiteral("税金.csv"), "tax,1\n"));
    const auto before = treeOf(docs);

    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe utility(m_root + "probe/suiteutil.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("frmPanel"); }, 120))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 6));
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmUtility"); }, 60))
        << utility.describe().toStdString();
    ASSERT_TRUE(utility.click("cmdSyori_1"));
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmBackup"); }, 30))
        << utility.describe().toStdString();
    // The recipes alone, as a person picks them.
    const auto option = [&](const char* name) {
        const QJsonObject o = utility.find(QString::fromLatin1(name));
        return o.value("ok").toBool() &&
               utility.clickAt(QString::fromLatin1(name), 6, o.value("h").toInt() / 2);
    };
    ASSERT_TRUE(option("optKinou_5"));
    ASSERT_TRUE(waitFor([&] { return utility.shown("chkMenuSub_1"); }, 10));
    for (const char* other : {"chkMenuSub_0", "chkMenuSub_2"}) ASSERT_TRUE(option(other));

    // Another account's link where the recipes' work folder belongs.
    const QString work = m_data + "/Tmp/ryori";
    ASSERT_TRUE(QDir().mkpath(m_data + "/Tmp"));
    QDir(work).removeRecursively();
    ASSERT_TRUE(QFile::link(docs.chopped(1), work));

    ASSERT_TRUE(utility.click("CmdOk"));
    QStringList boxes;
    const auto said = [&](const QString& text) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const QString& b) { return b.contains(text); });
    };
    // Every box answered until the job has said its last word.
    ASSERT_TRUE(waitFor(
        [&] {
            for (const QJsonValue& w : utility.windows()) {
                const QJsonObject o = w.toObject();
                if (o.value("class").toString() != QLatin1String("QMessageBox")) continue;
                boxes << o.value("title").toString() + u'|' + o.value("text").toString();
                pictureFront(utility, QStringLiteral("recipe-link-box-%1").arg(boxes.size()));
                const QStringList buttons = utility.messageButtons();
                utility.answerJapanese(buttons.contains(QStringLiteral("はい")) ? "Yes" : "Ok");
                break;
            }
            return said(QStringLiteral("そのまま残しました")) ||
                   said(QStringLiteral("データのバックアップが終了しました。"));
        },
        120))
        << boxes.join('\n').toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString all = boxes.join(u'\n');
    std::printf("the family was told:\n%s\n", qPrintable(all));
    EXPECT_TRUE(all.contains(work)) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("リンク"))) << all.toStdString();
    EXPECT_FALSE(said(QStringLiteral("データのバックアップが終了しました。"))) << all.toStdString();
    EXPECT_TRUE(all.startsWith(QStringLiteral("ユーティリティ|"))) << all.toStdString();
    EXPECT_EQ(treeOf(docs), before) << "a file outside the data root changed";
    EXPECT_TRUE(QFileInfo(work).isSymLink());
}

}  // namespace
}  // namespace e2e
