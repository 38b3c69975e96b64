// The drafts kept at the session's end: written below the data root with the folder's rights,
// offered once naming when they were left and what they are, removed when declined or opened,
// and never taken from a file that is no draft of this program and account (the household
// shares the folder: a link, a planted or broken file is kept as it is, never opened).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include "common/ui/Drafts.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ui/SessionEnd.h"

namespace {

namespace cd = common::drafts;
namespace ms = common::basModalShow;

class Drafts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::dataroot::clearRoot();
        cd::resetForTests();
        cd::setRootForTests(m_dir.path() + u'/');
        cd::setProgram(QStringLiteral("testprogram"));
        m_folder = m_dir.path() + QStringLiteral("/Drafts/testprogram/");
    }
    void TearDown() override
    {
        ms::SetMsgBoxAnswerer({});
        cd::resetForTests();
        cd::setRootForTests(QString());
        platform::dataroot::clearRoot();
    }
    // A window with one box, kept at the session's end while it holds text.
    std::unique_ptr<QWidget> typedWindow(const QString& text)
    {
        auto w = std::make_unique<QWidget>();
        auto* box = new QLineEdit(w.get());
        box->setObjectName(QStringLiteral("txtName"));
        box->setText(text);
        cd::keepAtSessionEnd(w.get(), [box]() -> std::optional<cd::Draft> {
            if (box->text().isEmpty()) return std::nullopt;
            cd::Draft d;
            d.kind = QStringLiteral("card");
            d.what = QStringLiteral("カード「") + box->text() + QStringLiteral("」");
            d.data.insert("fields", cd::typedFields(box->parentWidget()));
            return d;
        });
        return w;
    }
    QStringList files() const { return QDir(m_folder).entryList(QDir::Files | QDir::System); }

    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_F(Drafts, WhatWasTypedIsKeptOfferedOnceAndOpensAsTyped)
{
    auto window = typedWindow(QStringLiteral("山川花子"));
    auto empty = typedWindow(QString());
    EXPECT_EQ(cd::keepAll(), 1) << "only the window with something typed keeps a draft";
    ASSERT_EQ(files().size(), 1);
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(m_folder + files().first()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u) << "the draft is open to others";

    QString asked;
    ms::SetMsgBoxAnswerer([&](const ms::MsgBoxRequest& r) {
        asked = r.prompt;
        return int16_t(ms::vbYes);
    });
    QWidget opened;
    auto* box = new QLineEdit(&opened);
    box->setObjectName(QStringLiteral("txtName"));
    cd::openWith(QStringLiteral("card"), [&](const cd::Draft& d) {
        cd::fillFields(&opened, d.data.value("fields").toObject());
        return true;
    });
    EXPECT_EQ(cd::offerNow(), 1);
    EXPECT_TRUE(asked.contains(QStringLiteral("カード「山川花子」"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("下書き"))) << asked.toStdString();
    EXPECT_EQ(box->text(), QStringLiteral("山川花子"));
    EXPECT_TRUE(files().isEmpty()) << "an opened draft stays";
    asked.clear();
    EXPECT_EQ(cd::offerNow(), 0) << "offered twice in one run";
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(Drafts, ADeclinedDraftGoesAndAKindNoOneOpensStays)
{
    auto window = typedWindow(QStringLiteral("山川花子"));
    ASSERT_EQ(cd::keepAll(), 1);
    ms::SetMsgBoxAnswerer([](const ms::MsgBoxRequest&) { return int16_t(ms::vbNo); });
    cd::resetForTests();
    EXPECT_EQ(cd::offerNow(), 0);
    EXPECT_EQ(files().size(), 1) << "a draft no window of this program opens was removed";
    cd::resetForTests();
    cd::openWith(QStringLiteral("card"), [](const cd::Draft&) { return true; });
    EXPECT_EQ(cd::offerNow(), 0);
    EXPECT_TRUE(files().isEmpty()) << "a declined draft stays";
}

// What stands in the shared folder is outside input: only this program's drafts of this account,
// plain files that read as drafts, are offered; anything else is kept and never opened.
TEST_F(Drafts, OnlyPlainDraftsOfThisProgramAndAccountAreOffered)
{
    ASSERT_TRUE(QDir().mkpath(m_folder));
    const auto draft = [](const QString& program, qint64 uid) {
        return QJsonDocument(QJsonObject{{"version", 1},
                                         {"program", program},
                                         {"uid", uid},
                                         {"kind", "card"},
                                         {"what", "カード"},
                                         {"left", "2026-12-30T10:00:00.000"},
                                         {"data", QJsonObject{}}})
            .toJson();
    };
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(m_folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("a-other-program.json", draft("otherprogram", ::getuid()));
    write("b-other-account.json", draft("testprogram", qint64(::getuid()) + 1));
    write("c-broken.json", "{not a draft");
    write("target.json", draft("testprogram", ::getuid()));
    ASSERT_EQ(::symlink(QFile::encodeName(m_folder + "target.json").constData(),
                        QFile::encodeName(m_folder + "d-link.json").constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_folder + "e-fifo.json").constData(), 0600), 0);
    QFile::rename(m_folder + "target.json", m_dir.path() + "/elsewhere.json");

    int asked = 0;
    ms::SetMsgBoxAnswerer([&](const ms::MsgBoxRequest&) {
        ++asked;
        return int16_t(ms::vbNo);
    });
    cd::openWith(QStringLiteral("card"), [](const cd::Draft&) { return true; });
    EXPECT_TRUE(cd::leftDrafts().empty());
    EXPECT_EQ(cd::offerNow(), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(files().size(), 5) << files().join(", ").toStdString();
}

// The session's end keeps the drafts before it closes anything.
TEST_F(Drafts, TheSessionsEndKeepsTheDraftsFirst)
{
    auto window = typedWindow(QStringLiteral("山川花子"));
    bool stopped = false;
    platform::ui::SessionEnd::setStopForTests([&] { stopped = true; });
    platform::ui::SessionEnd::beginForTests();
    EXPECT_EQ(files().size(), 1);
    platform::ui::SessionEnd::resetForTests();
    platform::ui::SessionEnd::setStopForTests({});
}

}  // namespace
