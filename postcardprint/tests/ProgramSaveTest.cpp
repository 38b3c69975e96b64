// The postcard program itself, started as a person starts it (the installed one when
// SUITE_E2E_PREFIX names an installed tree, else the one just built), offscreen, worked through
// the window probe it carries: on both sides a layout is saved and opened again, a new layout
// is made, and its 上書き保存 asks for a name instead of writing over the file opened before;
// after 名前を付けて保存 the caption names the new file. A layout of the other side and a cut
// file are refused with a message in Japanese.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include "platform/testing/Leftovers.h"
#include "platform/testing/ProbeClient.h"
#include "platform/testing/TestSupport.h"

namespace {

using platform::testing::waitFor;
using Program = platform::testing::Probe;

// The file's bytes, and which file it is: a layout written again, even with the same bytes, is
// a new file (the program replaces a file whole).
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex() + ' ' +
           QByteArray::number(qulonglong(st.st_ino));
}

struct Side
{
    const char* name;
    const char* launcher;  // the strip's button
    const char* frame;
    const char* extension;
    const char* otherExtension;
    const char* wrongKind;  // what opening the other side's layout says
};

class ProgramSave : public ::testing::TestWithParam<Side>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_root = m_tmp.path() + u'/';
        for (const char* sub : {"home", "probe", "config", "layouts"})
            ASSERT_TRUE(QDir().mkpath(m_root + sub));
        const QString prefix = qEnvironmentVariable("SUITE_E2E_PREFIX");
        const QString program = prefix.isEmpty() ? QStringLiteral(POSTCARD_PROGRAM)
                                                 : prefix + QStringLiteral("/bin/postcardprint");
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
        const QProcessEnvironment env = platform::testing::probedEnvironment(m_root);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A process group of its own: whatever the program starts (an installed address book)
        // ends with it.
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start(program, {QStringLiteral("/ORBWIDE6")});
        ASSERT_TRUE(m_process.waitForStarted());
        m_group = pid_t(m_process.processId());
        m_card = std::make_unique<Program>(m_root + "probe/postcardprint.sock");
        ASSERT_TRUE(waitFor([&] { return m_card->shown("CMainFrame"); }, 60))
            << m_process.readAll().toStdString();
        // Without an address book beside the program the strip says so once; the layouts are
        // made all the same.
        if (waitFor([&] { return !m_card->messageBox().isEmpty(); }, 3)) {
            EXPECT_TRUE(m_card->messageBox().startsWith(QStringLiteral("住所録を起動出来ません")))
                << m_card->messageBox().toStdString();
            ASSERT_TRUE(m_card->answer("Ok"));
        }
    }
    void TearDown() override
    {
        // Only while the group is still this test's: its number may be another's by now.
        const QByteArray probe = platform::testing::probeSetting(m_root + "probe");
        platform::testing::signalGroupCarrying(m_group, probe, SIGTERM);
        if (!m_process.waitForFinished(5000))
            platform::testing::signalGroupCarrying(m_group, probe, SIGKILL);
        m_process.waitForFinished(2000);
        // The address book the installed program starts detached, outside the group.
        platform::testing::endProgramsStartedWith(m_root + "probe");
    }

    // A file dialog in front, its name typed and taken as a person does.
    void typeFileName(const QString& path)
    {
        ASSERT_TRUE(waitFor([&] { return m_card->shown("fileNameEdit"); }))
            << m_card->describe().toStdString();
        ASSERT_TRUE(m_card->type("fileNameEdit", path));
        ASSERT_TRUE(m_card->key("fileNameEdit", "Return"));
        ASSERT_TRUE(waitFor([&] { return !m_card->shown("fileNameEdit"); }))
            << m_card->describe().toStdString();
    }
    // The message box in front: its text, answered with OK.
    QString takeMessage()
    {
        QString text;
        EXPECT_TRUE(waitFor([&] { return !(text = m_card->messageBox()).isEmpty(); }))
            << m_card->describe().toStdString();
        EXPECT_TRUE(m_card->answer("Ok"));
        EXPECT_TRUE(waitFor([&] { return m_card->messageBox().isEmpty(); }));
        return text;
    }

    QTemporaryDir m_tmp;
    QString m_root;
    QProcess m_process;
    pid_t m_group = 0;
    std::unique_ptr<Program> m_card;
};

}  // namespace

TEST_P(ProgramSave, ANewLayoutIsSavedUnderANewNameAndTheOpenedOneStaysAsItWas)
{
    const Side side = GetParam();
    const QString frame = QString::fromLatin1(side.frame);
    const QString suffix = side.frame == QLatin1String("CHeadFrame")
                               ? QStringLiteral(" - はがき印刷 －表面－")
                               : QStringLiteral(" - はがき印刷 －裏面－");
    const QString victim = m_root + "layouts/victim" + side.extension;
    ASSERT_TRUE(m_card->click(QString::fromLatin1(side.launcher)));
    ASSERT_TRUE(waitFor([&] { return m_card->shown(frame); })) << m_card->describe().toStdString();

    // A layout of the side, written by the program and opened again.
    ASSERT_TRUE(m_card->command("mnu57604"));
    ASSERT_NO_FATAL_FAILURE(typeFileName(victim));
    // The dialog closes before the layout reaches the disk.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(victim); }));
    ASSERT_TRUE(m_card->command("mnu57601"));
    ASSERT_NO_FATAL_FAILURE(typeFileName(victim));
    EXPECT_EQ(m_card->caption(frame), "victim" + QString::fromLatin1(side.extension) + suffix);
    const QByteArray before = digest(victim);

    // 新規作成 with the sheet as it opens.
    ASSERT_TRUE(m_card->command("mnu57600"));
    ASSERT_TRUE(waitFor([&] { return m_card->shown("cmdOK"); }))
        << m_card->describe().toStdString();
    ASSERT_TRUE(m_card->click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !m_card->shown("cmdOK"); }));
    EXPECT_EQ(m_card->caption(frame), QStringLiteral("無題") + suffix);

    // A text frame makes the new layout a changed one; closing the side asks about it by its
    // new name, not by the file opened before. Cancel keeps the side open.
    ASSERT_TRUE(m_card->command("mnu32793"));
    ASSERT_TRUE(waitFor([&] { return m_card->shown("txtText"); }))
        << m_card->describe().toStdString();
    ASSERT_TRUE(m_card->type("txtText", QStringLiteral("謹賀新年")));
    ASSERT_TRUE(m_card->click("cmdOK"));
    ASSERT_TRUE(waitFor([&] { return !m_card->shown("txtText"); }));
    ASSERT_TRUE(m_card->ok({{"op", "close"}, {"name", frame}}));
    QString question;
    ASSERT_TRUE(waitFor([&] { return !(question = m_card->messageBox()).isEmpty(); }))
        << m_card->describe().toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("新規の%1ファイル").arg(side.extension + 1)))
        << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("victim"))) << question.toStdString();
    ASSERT_TRUE(m_card->answer("Cancel"));
    ASSERT_TRUE(waitFor([&] { return m_card->messageBox().isEmpty(); }));
    ASSERT_TRUE(m_card->shown(frame));

    // 上書き保存 asks for a name; cancelled, the opened file is as it was, byte for byte.
    ASSERT_TRUE(m_card->command("mnu57603"));
    ASSERT_TRUE(waitFor([&] { return m_card->shown("CFileSaveDialog"); }))
        << "上書き保存 wrote without asking: " << m_card->describe().toStdString();
    ASSERT_TRUE(m_card->key("fileNameEdit", "Escape"));
    ASSERT_TRUE(waitFor([&] { return !m_card->shown("CFileSaveDialog"); }));
    EXPECT_EQ(digest(victim), before);

    // 名前を付けて保存: the caption names the new file; the old one is still as it was.
    const QString fresh = m_root + "layouts/fresh" + side.extension;
    ASSERT_TRUE(m_card->command("mnu57604"));
    // The name it proposes is a new one, not the file opened before.
    ASSERT_TRUE(waitFor([&] { return m_card->shown("fileNameEdit"); }));
    EXPECT_EQ(m_card->call({{"op", "find"}, {"name", "fileNameEdit"}}).value("text").toString(),
              QStringLiteral("新規") + side.extension);
    ASSERT_NO_FATAL_FAILURE(typeFileName(fresh));
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(fresh); }));
    EXPECT_EQ(m_card->caption(frame), "fresh" + QString::fromLatin1(side.extension) + suffix);
    // The frame as the person sees it now, kept with the test's pictures.
    const QString picture = platform::testing::artifactFolder() + "postcard-program-" +
                            QString::fromLatin1(side.name) + "-saved.png";
    EXPECT_TRUE(m_card->ok({{"op", "grab"}, {"name", frame}, {"file", picture}}));
    EXPECT_EQ(digest(victim), before);
}

TEST_P(ProgramSave, AWrongKindOfLayoutAndACutFileAreToldInJapanese)
{
    const Side side = GetParam();
    const QString frame = QString::fromLatin1(side.frame);
    const bool addressSide = side.frame == QLatin1String("CHeadFrame");
    // The other side's layout, written by the program's other side, whose frame is then closed
    // (one frame at a time, so each command goes to the side meant).
    const QString other = m_root + "layouts/other" + side.otherExtension;
    const QString otherFrame =
        addressSide ? QStringLiteral("CTailFrame") : QStringLiteral("CHeadFrame");
    ASSERT_TRUE(m_card->click(addressSide ? QStringLiteral("cmdPictureSide")
                                          : QStringLiteral("cmdAddressSide")));
    ASSERT_TRUE(waitFor([&] { return m_card->shown(otherFrame); }));
    ASSERT_TRUE(m_card->command("mnu57604"));
    ASSERT_NO_FATAL_FAILURE(typeFileName(other));
    // The dialog closes before the layout reaches the disk.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(other); }));
    ASSERT_TRUE(m_card->ok({{"op", "close"}, {"name", otherFrame}}));
    ASSERT_TRUE(waitFor([&] { return !m_card->shown(otherFrame); }))
        << m_card->describe().toStdString();
    // A layout of this side, cut short.
    const QString cut = m_root + "layouts/cut" + side.extension;
    ASSERT_TRUE(m_card->click(QString::fromLatin1(side.launcher)));
    ASSERT_TRUE(waitFor([&] { return m_card->shown(frame); })) << m_card->describe().toStdString();
    ASSERT_TRUE(m_card->command("mnu57604"));
    ASSERT_NO_FATAL_FAILURE(typeFileName(cut));
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - 5));
    }

    static const QRegularExpression developerText(QStringLiteral("[A-Za-z0-9_（]"));
    const struct
    {
        QString path;
        QString expected;
    } cases[] = {
        {other, QString::fromUtf8(side.wrongKind)},
        {cut, QStringLiteral("ファイルが途中で終わっています")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_TRUE(m_card->command("mnu57601"));
        ASSERT_NO_FATAL_FAILURE(typeFileName(c.path));
        QString message = takeMessage();
        EXPECT_TRUE(message.contains(c.expected)) << message.toStdString();
        message.remove(c.path);
        EXPECT_FALSE(message.contains(developerText)) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, ProgramSave,
                         ::testing::Values(Side{"AddressSide", "cmdAddressSide", "CHeadFrame",
                                                ".QLF", ".QLR", "このファイルはハガキ裏面用です"},
                                           Side{"PictureSide", "cmdPictureSide", "CTailFrame",
                                                ".QLR", ".QLF", "このファイルはハガキ表面用です"}),
                         [](const auto& info) { return std::string(info.param.name); });
