/*
 * Runs the updater against a local HTTP server, with lists signed and archives encrypted on the
 * spot, then tests unpacking and setup steps by themselves. The network fixture serves a good
 * update; its tests change what the server, the signature or the install folder holds and call the
 * numbered functions in order: 1 asks for a new version, 2 fetches the list, 3 has to succeed on
 * it, 4 downloads and 5 runs the setup. The application keeps the list and the marks of verified
 * files between these calls. Where an update fails, the install folder must come out unchanged.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <QDirIterator>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "TestHttpServer.h"
#include "UpdaterTestSupport.h"
#include "liveupgrade/app/CSetupExecuter.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"

using namespace liveupgrade;
namespace reg = platform::registry;

namespace {

// The fixture stores it in the registry as ArchivePassword and the test archives are encrypted
// with it. The two must agree, or the updater cannot open what the server sends.
const QString kPassword = QStringLiteral("Test-Archive-Password-28chr!");

// One <Process> of an update list that downloads `content` from `url`.
QString processXml(int no, const char* type, const QByteArray& content, const QString& url,
                   const QString& extra = QString())
{
    // Digests and size come from content, not from what the server hands out, so a test gets a
    // corrupt download by serving other bytes under the same address. The last arg call fills in
    // url and extra together, so a percent sign in the url is not taken for the place of extra.
    return QStringLiteral(
               "<Process no=\"%1\"><EntryType>%2</EntryType>"
               "<DownloadFileDigest>%3</DownloadFileDigest><DownloadFileSha256>%4</"
               "DownloadFileSha256>"
               "<DownloadSize>%5</DownloadSize><DownloadURL>%6</DownloadURL>%7</Process>")
        .arg(no)
        .arg(QString::fromLatin1(type), CFileDigest::ToHex(md5(content)),
             CFileDigest::ToHex(sha256(content)))
        .arg(content.size())
        .arg(url, extra);
}

QString itemXml(int no, const QString& processes)
{
    // The number fills both of its places before the process text goes in, so percent signs inside
    // that text are left alone.
    return QStringLiteral(
               "<UpdateItem no=\"%1\" visible=\"true\" requirement=\"true\" selected=\"true\">"
               "<Description>更新%1</Description><Processes>%2</Processes></UpdateItem>")
        .arg(no)
        .arg(processes);
}

QByteArray listOf(const QStringList& items)
{
    // Root is the wrapper that the list reader needs around ProductUpdate. The result is bytes
    // because the signature is made over exactly the bytes that go into the archive.
    return (QStringLiteral("<Root><ProductUpdate prodtype=\"L6\" prodver=\"6.0.1\"><UpdateList>") +
            items.join(QString()) + QStringLiteral("</UpdateList></ProductUpdate></Root>"))
        .toUtf8();
}

// Every file and folder below `folder` with its kind, rights, size, time and content digest.
QStringList snapshot(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(folder).relativeFilePath(info.filePath());
        const QString rights = QString::number(static_cast<int>(info.permissions()), 16);
        // A folder is noted without its time, because a file that moves in and out changes the
        // time of its folder even when everything is put back.
        if (info.isDir())
            out << QStringLiteral("D %1 %2").arg(relative, rights);
        else
            out << QStringLiteral("F %1 %2 %3 %4 %5")
                       .arg(relative, rights)
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch())
                       .arg(QString::fromLatin1(sha256(readFile(info.filePath())).toHex()));
    }
    // The iterator promises no order, so the lines are sorted to make two snapshots comparable.
    out.sort();
    return out;
}

// One complete updater for each test. The install and work folders lie side by side below root, so
// a test can tell a downloaded file from an installed one.
class UpdaterNetwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("net"));
        install = root + QStringLiteral("install/");
        QDir().mkpath(install);
        app = std::make_unique<CUpdaterApp>();
        app->log.Open(root);
        app->SetInstallFolder(install);
        app->SetWorkFolder(root + QStringLiteral("work/"));
        writeFile(root + QStringLiteral("liveupgrade.xconf"),
                  "<Configure><ProductList><Product prodtype=\"L6\" prodver=\"6.0.0\" "
                  "path=\"Lumora6\"/></ProductList></Configure>");
        ASSERT_TRUE(app->configuration.Load(root + QStringLiteral("liveupgrade.xconf")));
        // The installed version that an answer is compared with: 6.0.1 from the server is new,
        // 6.0.0 is not.
        app->m_Installed.updatever = QStringLiteral("6.0.0");
        // The updater finds the public key through the registry. It belongs to this fixture's
        // signer, so a list signed by another TestSigner must be refused.
        CUpdaterRegistry().SetString(QStringLiteral("PublicKeyFile"), signer.writePublicKey(root));
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("ArchivePassword"),
                       kPassword);
        app->downloader.SetConnectSettings(&app->connectSettings);
        app->downloader.init();

        // setup.sh writes its first argument to marker.txt in the folder it runs in. The marker
        // thus shows that the step ran, where it ran and which argument it got.
        appZip =
            makeZip({{QStringLiteral("bin/tool.txt"), "new tool"},
                     {QStringLiteral("setup.sh"), "#!/bin/sh\necho done \"$1\" > marker.txt\n"}},
                    kPassword, {QStringLiteral("setup.sh")});
        readme = "readme v2";
        server.set("/files/app.zip", appZip);
        server.set("/files/readme.txt", readme);
        server.set("/check", "6.0.1");
    }

    // Takes the digests from appZip and readme as they are at the time of the call. A test that
    // replaces appZip has to build the list again, or the list describes the old archive.
    QByteArray listXml() const
    {
        // A function pointer carries no default arguments, which is why the first call below
        // passes the empty extra text itself.
        const auto process = processXml;
        QString xml = QStringLiteral(
            "<Root><ProductUpdate prodtype=\"L6\" prodver=\"6.0.1\"><UpdateList>"
            "<UpdateItem no=\"1\" visible=\"true\" requirement=\"true\" selected=\"true\">"
            "<Description>本体</Description><Guidance>更新</Guidance><Processes>");
        xml +=
            process(1, "Update", appZip, server.url(QStringLiteral("/files/app.zip")), QString());
        // The download of this step lies in the work folder under UpdateTemp, with its MD5 as the
        // file name. LocalFilePath names that file, and Parameter is the target in the install
        // folder.
        xml += process(2, "Move", readme, server.url(QStringLiteral("/files/readme.txt")),
                       QStringLiteral("<LocalFilePath>UpdateTemp\\%1</"
                                      "LocalFilePath><Parameter>doc\\readme.txt</Parameter>")
                           .arg(CFileDigest::ToHex(md5(readme))));
        // This step downloads nothing. It runs the setup.sh that process 1 brought in, so it has
        // to come after it.
        xml += QStringLiteral(
            "<Process no=\"3\"><EntryType show=\"hide\">Execute</EntryType><Parameter>setup.sh "
            "ok</Parameter></Process>");
        xml += QStringLiteral("</Processes></UpdateItem></UpdateList></ProductUpdate></Root>");
        return xml.toUtf8();
    }

    // The signature is handed in and not made here, so a test can pair a list with a signature
    // that does not fit it, or with none.
    void serveList(const QByteArray& xml, const QByteArray& signature,
                   const QString& password = kPassword)
    {
        server.set("/list", makeZip({{QStringLiteral("updatetemp/updatelist.xml"), xml},
                                     {QStringLiteral("updatetemp/updatelist.sig"), signature}},
                                    password));
    }

    CCommandDef command(int funcno, const QString& path) const
    {
        CCommandDef c;
        c.m_Id = QStringLiteral("f%1").arg(funcno);
        c.m_FuncNo = funcno;
        // Without a path URL1 is left out altogether. Steps that need no address are called this
        // way, and so is the test of a missing one.
        if (!path.isEmpty()) c.m_Params.insert(QStringLiteral("URL1"), server.url(path));
        return c;
    }

    int run(int funcno, const QString& path = QString())
    {
        return app->executer.Execute(command(funcno, path));
    }

    TestSigner signer;
    TestHttpServer server;
    QString root, install;
    // Declared after server, so the application is destroyed before the server it talks to.
    std::unique_ptr<CUpdaterApp> app;
    // The bytes that the list describes. The server has its own copy under each address, and
    // changing only one side makes the digests differ.
    QByteArray appZip, readme;
};

TEST_F(UpdaterNetwork, AnUpdateIsFoundFetchedVerifiedUnpackedAndInstalled)
{
    const QByteArray xml = listXml();
    serveList(xml, signer.sign(xml));

    EXPECT_EQ(run(1, QStringLiteral("/check")), 1);
    const auto check = server.requests().last();
    EXPECT_EQ(check.method, QByteArray("POST"));
    // Product and versions come from the loaded configuration and from m_Installed. The comparison
    // stops at OSTYPE= and leaves the value open.
    EXPECT_TRUE(check.body.startsWith("PRODTYPE=L6&PRODVER=6.0.0&UPDATEVER=6.0.0&OSTYPE="))
        << check.body.toStdString();

    EXPECT_EQ(run(2, QStringLiteral("/list")), 1);
    ASSERT_TRUE(app->m_UpdateList);
    EXPECT_EQ(app->m_UpdateList->size(), 1u);
    EXPECT_EQ(run(3), 1);
    EXPECT_EQ(run(4), 1);
    EXPECT_EQ(run(5), 1);

    EXPECT_EQ(readFile(install + QStringLiteral("bin/tool.txt")), QByteArray("new tool"));
    // The list names the target as doc\readme.txt, so the backslash must have become a folder.
    EXPECT_EQ(readFile(install + QStringLiteral("doc/readme.txt")), readme);
    // The text shows that the Execute step passed ok on as the first argument.
    EXPECT_EQ(readFile(install + QStringLiteral("marker.txt")), QByteArray("done ok\n"));
    // The archive is gone from the work folder once unpacked; nothing was downloaded into
    // the install folder itself.
    EXPECT_FALSE(QFile::exists(app->WorkFolder() + QStringLiteral("UpdateTemp/") +
                               CFileDigest::ToHex(md5(appZip))));
    EXPECT_FALSE(QFile::exists(install + QStringLiteral("UpdateTemp")));
}

TEST_F(UpdaterNetwork, TheSameVersionOrAnEmptyAnswerIsNothingNew)
{
    server.set("/check", "6.0.0");
    EXPECT_EQ(run(1, QStringLiteral("/check")), 2);
    // The answer is compared as it comes. The line feed makes it differ from 6.0.0, so it counts
    // as a new version.
    server.set("/check", "6.0.0\n");
    EXPECT_EQ(run(1, QStringLiteral("/check")), 1);
    server.set("/check", "");
    EXPECT_EQ(run(1, QStringLiteral("/check")), 2);
    // An address that the server does not know is an error and gives 9, while a command without an
    // address is only nothing new and gives 2.
    EXPECT_EQ(run(1, QStringLiteral("/nothing")), 9);
    EXPECT_EQ(run(1), 2);  // no address at all
}

TEST_F(UpdaterNetwork, AFileWhoseDigestDiffersIsRetriedDeletedAndNothingIsInstalled)
{
    const QByteArray xml = listXml();
    serveList(xml, signer.sign(xml));
    // The list was built before and still holds the digest of the real readme, so no attempt can
    // succeed.
    server.set("/files/readme.txt", QByteArray("tampered"));
    ASSERT_EQ(run(2, QStringLiteral("/list")), 1);
    ASSERT_EQ(run(3), 1);
    EXPECT_EQ(run(4), 9);
    // One fetch and three repeats before the step gives up.
    EXPECT_EQ(server.hits("/files/readme.txt"), 4);
    EXPECT_FALSE(QFile::exists(app->WorkFolder() + QStringLiteral("UpdateTemp/") +
                               CFileDigest::ToHex(md5(readme))));
    // The archive was right and comes first in the list, yet none of it may be installed when
    // another file of the update fails.
    EXPECT_FALSE(QFile::exists(install + QStringLiteral("bin/tool.txt")));
    EXPECT_FALSE(QFile::exists(install + QStringLiteral("doc/readme.txt")));
}

TEST_F(UpdaterNetwork, AFailedUpdateLeavesTheInstallFolderByteForByteAsItWas)
{
    // What the family has installed: older files with their own times and rights.
    writeFile(install + QStringLiteral("bin/tool.txt"), "old tool");
    writeFile(install + QStringLiteral("doc/readme.txt"), "old readme");
    writeFile(install + QStringLiteral("conf/app.ini"), "[app]\r\n");
    QFile::setPermissions(install + QStringLiteral("conf/app.ini"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A fixed old time shows up a restore that only writes the content back, because a newly
    // written file would carry the present time.
    for (const char* name : {"bin/tool.txt", "doc/readme.txt", "conf/app.ini"}) {
        QFile f(install + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Append));
        f.setFileTime(QDateTime(QDate(2020, 4, 1), QTime(9, 0)), QFileDevice::FileModificationTime);
    }
    // The digit at the end of Lumora６ is the full-width character. Typed as a plain 6 it would
    // name another key.
    const QString valueKey =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvanta\\Lumora６\\UpdateVer");
    CUpdaterRegistry().SetStringAt(valueKey, QStringLiteral("6.0.0"));
    const QStringList before = snapshot(install);
    // The folders bin, conf and doc with one file in each.
    ASSERT_EQ(before.size(), 6);

    const QByteArray extraZip = makeZip({{QStringLiteral("bin/extra.txt"), "extra"}}, kPassword);
    // Brings a new file next to the failing script, so the rollback has to delete what was not
    // there before as well as restore what was replaced.
    const QByteArray failZip = makeZip({{QStringLiteral("bin/extra.txt"), "extra"},
                                        {QStringLiteral("fail.sh"), "#!/bin/sh\nexit 1\n"}},
                                       kPassword, {QStringLiteral("fail.sh")});
    server.set("/files/extra.zip", extraZip);
    server.set("/files/fail.zip", failZip);
    const QString first =
        itemXml(1, processXml(1, "Update", appZip, server.url(QStringLiteral("/files/app.zip"))));
    // Changes three kinds of state: it replaces readme.txt, adds to app.ini and sets a registry
    // value. All of it must be back when the third item fails.
    const QString second =
        itemXml(2, processXml(1, "Move", readme, server.url(QStringLiteral("/files/readme.txt")),
                              QStringLiteral("<LocalFilePath>UpdateTemp\\%1</"
                                             "LocalFilePath><Parameter>doc\\readme.txt</Parameter>")
                                  .arg(CFileDigest::ToHex(md5(readme)))) +
                       QStringLiteral("<Process "
                                      "no=\"2\"><EntryType>PutFile</"
                                      "EntryType><LocalFilePath>conf\\app.ini</LocalFilePath>"
                                      "<Parameter>Mode=2</Parameter></Process>"
                                      "<Process no=\"3\"><EntryType>RegistrySet</EntryType>"
                                      "<Parameter name=\"Key\">%1</Parameter><Parameter "
                                      "name=\"Value\">\"6.0.1\"</Parameter></Process>")
                           .arg(valueKey));

    struct Case
    {
        const char* name;
        QString third;
        QByteArray served;  // what the server hands out for the third item
        // Expected results of functions 4 and 5. The 0 in the first row is never compared, because
        // setup is not run after a failed download.
        int download, setup;
    };
    // The first row fails while downloading, since the server sends bytes that the list does not
    // describe. In the second all downloads pass and the last step of the last item fails, which
    // leaves the most to undo.
    const Case cases[] = {
        {"third item fails its digest",
         itemXml(3,
                 processXml(1, "Update", extraZip, server.url(QStringLiteral("/files/extra.zip")))),
         "not the archive", 9, 0},
        {"Execute step exits 1",
         itemXml(3,
                 processXml(1, "Update", failZip, server.url(QStringLiteral("/files/fail.zip"))) +
                     QStringLiteral("<Process "
                                    "no=\"2\"><EntryType>Execute</EntryType><Parameter>fail.sh</"
                                    "Parameter></Process>")),
         failZip, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.set(
            c.third.contains(QLatin1String("fail.zip")) ? "/files/fail.zip" : "/files/extra.zip",
            c.served);
        const QByteArray xml = listOf({first, second, c.third});
        serveList(xml, signer.sign(xml));
        ASSERT_EQ(run(2, QStringLiteral("/list")), 1);
        ASSERT_EQ(run(3), 1);
        EXPECT_EQ(run(4), c.download);
        if (c.download == 1) {
            // The download run put the files of all three items in place at once ...
            EXPECT_EQ(readFile(install + QStringLiteral("bin/tool.txt")), QByteArray("new tool"));
            EXPECT_EQ(readFile(install + QStringLiteral("bin/extra.txt")), QByteArray("extra"));
            // ... and the failing setup run puts all of it back.
            EXPECT_EQ(run(5), c.setup);
            EXPECT_TRUE(readFile(app->log.FileName()).contains("Exec error:RC=1:Cmd='fail.sh'"));
        }
        // Checked after both rows without rebuilding the folder, so the second row also starts
        // from what the first has left.
        EXPECT_EQ(snapshot(install), before);
        QString value;
        EXPECT_EQ(CUpdaterRegistry().GetStringAt(valueKey, value), 0);
        EXPECT_EQ(value, QStringLiteral("6.0.0"));
        // Files that are rolled back must lose their verified mark too. The mark goes by path, so
        // another file put there later would otherwise count as verified.
        EXPECT_FALSE(app->IsVerifiedFile(install + QStringLiteral("fail.sh")));
    }
}

TEST_F(UpdaterNetwork, ATamperedOrUnsignedListIsRefused)
{
    const QByteArray xml = listXml();
    QByteArray changed = xml;
    // Only the description changes, so every address and digest in the list stays right and the
    // signature alone can tell. Both words take six bytes in UTF-8, so the length is the same as
    // well.
    changed.replace("本体", "偽物");
    struct Case
    {
        const char* name;
        QByteArray xml;
        QByteArray signature;
        QString password;
    };
    // The third row has a sound signature over the right bytes, but from a new signer whose public
    // key the updater does not have. In the last row the archive cannot be opened with the stored
    // password.
    const Case cases[] = {{"changed list", changed, signer.sign(xml), kPassword},
                          {"no signature", xml, QByteArray(), kPassword},
                          {"other key", xml, TestSigner().sign(xml), kPassword},
                          {"wrong password", xml, signer.sign(xml), QStringLiteral("wrong")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveList(c.xml, c.signature, c.password);
        EXPECT_EQ(run(2, QStringLiteral("/list")), 9);
        EXPECT_FALSE(app->m_UpdateList);
        // With no list kept, functions 4 and 5 have nothing to do and answer 1. Their results do
        // not show the refusal; the download count of 0 and the absent tool.txt do.
        EXPECT_EQ(run(4), 1);
        EXPECT_EQ(run(5), 1);
        EXPECT_EQ(server.hits("/files/app.zip"), 0);
        EXPECT_FALSE(QFile::exists(install + QStringLiteral("bin/tool.txt")));
    }
}

TEST_F(UpdaterNetwork, NotFoundGetsTwoAttemptsThenMinusOne)
{
    const QString file = root + QStringLiteral("out");
    // A 404 is tried once more and then ends in -1, unlike a file with a wrong digest, which is
    // fetched four times.
    EXPECT_EQ(app->downloader.Download(server.url(QStringLiteral("/nothing")), file), -1);
    EXPECT_EQ(server.hits("/nothing"), 2);
    EXPECT_TRUE(readFile(app->log.FileName()).contains("Error response:Status=404"));
    // This address is turned down for its form, with a log line of its own, and not as a failed
    // request.
    EXPECT_EQ(app->downloader.Download(QStringLiteral("ftp://127.0.0.1/x"), file), -1);
    EXPECT_TRUE(readFile(app->log.FileName()).contains("Invalid URL='ftp://127.0.0.1/x'"));
}

TEST_F(UpdaterNetwork, WithTheDigestCheckOnAnAnswerMustMatchTheDigestItsServerSends)
{
    const QString file = root + QStringLiteral("out");
    const QByteArray body = "the body";
    const QByteArray right = CFileDigest::ToHex(md5(body)).toLatin1();
    const QByteArray wrong = CFileDigest::ToHex(md5("another")).toLatin1();
    // Makes Download compare the body with a digest from the response header. On success Download
    // returns the length of the body, here 8.
    app->downloader.SetDigestCheck(1);
    // Only a digest that is complete and different makes the download fail, with 0 after two
    // requests. One that is cut to 31 digits or absent also costs a second request, but then the
    // body is accepted with its length of 8. Capitals and small letters count as equal.
    const struct
    {
        const char* path;
        QByteArray digest;
        int result;
        int hits;
        const char* line;
    } cases[] = {
        {"/right", right, int(body.size()), 1, "Identical digest='"},
        {"/lower", right.toLower(), int(body.size()), 1, "Identical digest='"},
        {"/wrong", wrong, 0, 2, "Differential digest='"},
        {"/short", right.left(31), int(body.size()), 2, "Invalid digest in HTTP-Response-Header."},
        {"/none", {}, int(body.size()), 2, "Not found digest:"},
    };
    for (const auto& c : cases) {
        server.set(c.path, body);
        server.setDigest(c.path, c.digest);
        EXPECT_EQ(app->downloader.Download(server.url(QString::fromLatin1(c.path)), file), c.result)
            << c.path;
        EXPECT_EQ(server.hits(c.path), c.hits) << c.path;
        EXPECT_TRUE(readFile(app->log.FileName()).contains(c.line)) << c.path;
        // The body is in the file even after a wrong digest, so a caller must go by the result and
        // not by the file being there.
        EXPECT_EQ(readFile(file), body) << c.path;
    }
    // Off, as every step of the updater leaves it: the header is not looked at.
    app->downloader.SetDigestCheck(0);
    server.set("/off", body);
    // The same wrong digest gave 0 above. With the check off, the body is accepted at the first
    // request.
    server.setDigest("/off", wrong);
    EXPECT_EQ(app->downloader.Download(server.url(QStringLiteral("/off")), file), body.size());
    EXPECT_EQ(server.hits("/off"), 1);
}

TEST_F(UpdaterNetwork, RedirectsAreFollowedButBounded)
{
    const QString file = root + QStringLiteral("out");
    server.set("/old", TestHttpServer::Answer{302, {}, "/check"});
    // The 5 is the length of 6.0.1, the answer at the end of the redirect, and not of the redirect
    // itself.
    EXPECT_EQ(app->downloader.Download(server.url(QStringLiteral("/old")), file), 5);
    EXPECT_EQ(readFile(file), QByteArray("6.0.1"));
    EXPECT_EQ(server.requests().last().method, QByteArray("GET"));

    server.set("/loop", TestHttpServer::Answer{302, {}, "/loop"});
    EXPECT_EQ(app->downloader.Download(server.url(QStringLiteral("/loop")), file), -1);
    // The first request plus the redirects that are followed. The count also shows that the failed
    // download is not started again from the beginning.
    EXPECT_EQ(server.hits("/loop"), CUrlDownload::kMaxRedirects + 1);
}

TEST_F(UpdaterNetwork, AnHttpsAddressIsNeverRedirectedToPlainHttp)
{
    // Declared before the server that is given its address, so it lives longer. The trust must be
    // in place before the first download, or https would fail for a reason that has nothing to do
    // with redirects.
    const platform::testing::LoopbackCertificate tls;
    tls.trustInThisProcess();
    TestHttpServer secure(&tls);
    secure.set("/check", "6.0.1");
    secure.set("/moved", TestHttpServer::Answer{302, {}, "/check"});
    // Leads from https to /check on the plain server, which would answer if it were asked. The
    // entry after it goes the other way.
    secure.set("/downgrade",
               TestHttpServer::Answer{302, {}, server.url(QStringLiteral("/check")).toUtf8()});
    server.set("/upgrade",
               TestHttpServer::Answer{301, {}, secure.url(QStringLiteral("/check")).toUtf8()});
    const QString file = root + QStringLiteral("out");

    struct Case
    {
        const char* name;
        QString url;
        int length;
        int plainHits;  // requests the plain server has seen for /check afterwards
    };
    // Only the step down to http fails. The plain server must have seen no request for /check in
    // any row, so the refusal comes before the connection and not after the answer.
    const Case cases[] = {{"https to https", secure.url(QStringLiteral("/moved")), 5, 0},
                          {"https to http", secure.url(QStringLiteral("/downgrade")), -1, 0},
                          {"http to https", server.url(QStringLiteral("/upgrade")), 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        EXPECT_EQ(app->downloader.Download(c.url, file), c.length);
        EXPECT_EQ(server.hits("/check"), c.plainHits);
    }
    EXPECT_EQ(secure.hits("/downgrade"), 1);  // refused at once, not tried again
    EXPECT_TRUE(readFile(app->log.FileName())
                    .contains("Redirect refused:From=" +
                              secure.url(QStringLiteral("/downgrade")).toUtf8()));
}

TEST_F(UpdaterNetwork, TheUpdatersOwnVersionIsComparedAsText)
{
    // An answer is newer when it sorts later as text. So 1 gives 1, as its first character comes
    // after 0, although as a number it is far smaller than 10901; and 01090, which is the
    // beginning of 010900, gives 2.
    const QPair<QByteArray, int> cases[] = {{"010901", 1}, {"01090", 2}, {"010900", 2}, {"1", 1}};
    for (const auto& [answer, result] : cases) {
        server.set("/ver", answer);
        EXPECT_EQ(run(15, QStringLiteral("/ver")), result) << answer.toStdString();
    }
}

TEST_F(UpdaterNetwork, TheProgressPageDownloadsAndInstallsInTheBackground)
{
    const QByteArray xml = listXml();
    serveList(xml, signer.sign(xml));
    // The smallest flow that has a progress page. init leads to dialog 10, which ends with command
    // number 1 or 9, and the action table turns these into functions that set ReturnCode to 1 or
    // 9.
    writeFile(root + QStringLiteral("apply.xconf"), R"(<Configure><ProductList/>
      <ConfigEntry mode="Apply"><CommandDefinition>
        <Command id="apply" type="dialog" dlgno="10" visible="true"/>
        <Command id="ok" type="function" funcno="-1"><Parameter name="ReturnCode">1</Parameter></Command>
        <Command id="failed" type="function" funcno="-1"><Parameter name="ReturnCode">9</Parameter></Command>
      </CommandDefinition><ActionTable initcmd="init">
        <Action id="0" cmdno="0" now="init" next="apply"/>
        <Action id="1" cmdno="1" now="apply" next="ok"/>
        <Action id="2" cmdno="9" now="apply" next="failed"/>
      </ActionTable></ConfigEntry></Configure>)");
    ASSERT_TRUE(app->configuration.Load(root + QStringLiteral("apply.xconf")));
    app->m_pEntry = app->configuration.FindEntry(QStringLiteral("Apply"));
    struct Case
    {
        const char* name;
        QByteArray readme;
        QByteArray setupScript;
        int code;
    };
    const QByteArray goodScript = "#!/bin/sh\necho done \"$1\" > marker.txt\n";
    // The good row comes last because it is the one that installs files. The failing rows check
    // that marker.txt and tool.txt do not exist, which only holds in a folder that has not been
    // updated.
    const Case cases[] = {{"tampered file", "tampered", goodScript, 9},
                          {"setup program fails", readme, "#!/bin/sh\nexit 1\n", 9},
                          {"good files", readme, goodScript, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the served copy changes. The member readme keeps the right content, and listXml
        // takes its digest from there, so the first row fails its check.
        server.set("/files/readme.txt", c.readme);
        // Replaces the member and not a local copy, because listXml reads it. The failing script
        // thus passes its digest check and fails only when it is run.
        appZip = makeZip({{QStringLiteral("bin/tool.txt"), "new tool"},
                          {QStringLiteral("setup.sh"), c.setupScript}},
                         kPassword, {QStringLiteral("setup.sh")});
        server.set("/files/app.zip", appZip);
        const QByteArray list = listXml();
        serveList(list, signer.sign(list));
        ASSERT_EQ(run(2, QStringLiteral("/list")), 1);
        ASSERT_EQ(run(3), 1);
        // Cleared so that the code of the row before cannot pass for the result of this one.
        app->m_ReturnCode = 0;
        CUpdateWizardDlg wizard(app.get());
        wizard.open();
        // The work goes on in the background, so the event loop has to keep running until the
        // wizard closes itself. The limit of one minute turns a hanging page into a failure.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 60000));
        EXPECT_EQ(app->m_ReturnCode, c.code);
        EXPECT_EQ(QFile::exists(install + QStringLiteral("marker.txt")), c.code == 1);
        EXPECT_EQ(QFile::exists(install + QStringLiteral("bin/tool.txt")), c.code == 1);
        // Compares the text; with two plain char pointers == would compare addresses. This row
        // fails after files have moved in, so it is the one that has something to roll back.
        if (c.name == std::string("setup program fails"))
            EXPECT_TRUE(readFile(app->log.FileName()).contains("Update rolled back"));
    }
    EXPECT_EQ(readFile(install + QStringLiteral("doc/readme.txt")), readme);
}

// An update of two items killed at points where a half-done update would hurt most: while a
// file of either item moves in, inside an Execute step (the step's program kills the
// updater), between the items' setup and after the last item before the end. The next start
// puts the install folder back to the old version byte for byte and leaves no backup; an
// update that is not killed leaves the new version and no backup either. A journal damaged
// after the kill (cut inside a note that is not the last, overwritten, emptied, a line in the
// middle garbled) is not "nothing to undo": the next start changes nothing, keeps every
// backup byte for byte and tells the family that the update could not be put back.
TEST_F(UpdaterNetwork, AnUpdateKilledAnywhereLeavesTheOldOrTheNewVersionWhole)
{
    // Kills its parent, which is the updater, but only when the variable is set, so one archive
    // serves all rows. The sleep keeps the step from ending normally in the meantime.
    const QByteArray step =
        "#!/bin/sh\nif [ -n \"$LU6_KILL_IN_EXECUTE\" ]; then kill -9 $PPID; sleep 5; fi\nexit 0\n";
    const QByteArray firstZip =
        makeZip({{QStringLiteral("bin/tool.txt"), "new tool"}, {QStringLiteral("step.sh"), step}},
                kPassword, {QStringLiteral("step.sh")});
    const QByteArray secondZip = makeZip({{QStringLiteral("doc/readme.txt"), "new readme"},
                                          {QStringLiteral("bin/extra.txt"), "extra"}},
                                         kPassword);
    server.set("/files/first.zip", firstZip);
    server.set("/files/second.zip", secondZip);
    const QByteArray xml =
        listOf({itemXml(1, processXml(1, "Update", firstZip,
                                      server.url(QStringLiteral("/files/first.zip"))) +
                               QStringLiteral("<Process no=\"2\"><EntryType>Execute</EntryType>"
                                              "<Parameter>step.sh</Parameter></Process>")),
                itemXml(2, processXml(1, "Update", secondZip,
                                      server.url(QStringLiteral("/files/second.zip"))))});
    serveList(xml, signer.sign(xml));

    // Builds the same old version for each row. The folder is emptied first, so nothing that an
    // earlier row left can count as restored.
    const auto makeOldVersion = [&] {
        QDir(install).removeRecursively();
        writeFile(install + QStringLiteral("bin/tool.txt"), "old tool");
        writeFile(install + QStringLiteral("doc/readme.txt"), "old readme");
        // Rights that differ from those of a newly written file, so a restore that forgets them
        // shows up in the snapshot.
        QFile::setPermissions(install + QStringLiteral("doc/readme.txt"),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        for (const char* name : {"bin/tool.txt", "doc/readme.txt"}) {
            QFile f(install + QString::fromLatin1(name));
            // setFileTime needs the file open for writing, which the read-only rights forbid, so
            // the owner may write for this moment.
            QFile::setPermissions(f.fileName(), f.permissions() | QFileDevice::WriteOwner);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Append));
            f.setFileTime(QDateTime(QDate(2020, 4, 1), QTime(9, 0)),
                          QFileDevice::FileModificationTime);
        }
        // Takes the write right away again, so that the snapshot records a read-only file.
        QFile::setPermissions(install + QStringLiteral("doc/readme.txt"),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    };
    makeOldVersion();
    const QStringList oldVersion = snapshot(install);

    // What is done to the journal between the kill and the next start.
    enum class Damage { None, CutInFirstNote, Overwritten, Emptied, MiddleLineGarbled };
    struct Case
    {
        const char* name;
        // Compared with the text that onUpdateStep reports, such as "move bin/tool.txt" or "item
        // 1".
        QString point;  // the step where the updater is killed; empty: not killed
        // The kill then comes from step.sh and not from onUpdateStep, because the moment lies
        // inside the other program.
        bool inExecute = false;
        Damage damage = Damage::None;
    };
    // The damaged journals are tried at two points, while files move in and after the setup of the
    // last item, so both a started and a nearly finished update are covered.
    const Case cases[] = {
        {"moving the first item's file in", QStringLiteral("move bin/tool.txt")},
        {"moving the second item's file in", QStringLiteral("move doc/readme.txt")},
        {"moving the last file in", QStringLiteral("move step.sh")},
        {"inside the Execute step", QString(), true},
        {"between the items' setup", QStringLiteral("item 1")},
        {"after the last item's setup", QStringLiteral("item 2")},
        {"not killed", QString()},
        {"second item, journal cut in its first note", QStringLiteral("move doc/readme.txt"), false,
         Damage::CutInFirstNote},
        {"second item, journal overwritten", QStringLiteral("move doc/readme.txt"), false,
         Damage::Overwritten},
        {"second item, journal emptied", QStringLiteral("move doc/readme.txt"), false,
         Damage::Emptied},
        {"second item, a middle line garbled", QStringLiteral("move doc/readme.txt"), false,
         Damage::MiddleLineGarbled},
        {"last item, journal cut in its first note", QStringLiteral("item 2"), false,
         Damage::CutInFirstNote},
        {"last item, journal overwritten", QStringLiteral("item 2"), false, Damage::Overwritten},
        {"last item, journal emptied", QStringLiteral("item 2"), false, Damage::Emptied},
        {"last item, a middle line garbled", QStringLiteral("item 2"), false,
         Damage::MiddleLineGarbled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeOldVersion();
        const bool killed = !c.point.isEmpty() || c.inExecute;
        // The update runs in a child process, since SIGKILL would otherwise end the test program.
        // The child works on its own copy of app, so app is still unused when the next row forks.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Set in the child alone. step.sh inherits it from there, and the rows that follow do
            // not see it.
            if (c.inExecute) qputenv("LU6_KILL_IN_EXECUTE", "1");
            const QString point = c.point;
            app->onUpdateStep = [point](const QString& at) {
                // This signal cannot be caught, so no destructor or cleanup runs and the folders
                // stay as they are at this step.
                if (at == point) ::kill(::getpid(), SIGKILL);
            };
            const bool ok =
                run(2, QStringLiteral("/list")) == 1 && run(3) == 1 && run(4) == 1 && run(5) == 1;
            // Ends the application by hand, because _exit runs no destructors. A plain exit would
            // also run the end of the test program in the child.
            app->ExitInstance();
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        // Waits until the child is gone, so the next start never meets an updater that is still at
        // work.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child that was to be killed and ended by itself never reached its point, for example
        // because a step is reported under another name. The row would then prove nothing, so the
        // test stops.
        if (killed) {
            ASSERT_TRUE(WIFSIGNALED(status)) << "the updater was not killed";
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // The next start.
        CUpdaterApp next;
        // Uses the same log, install and work folders as the update before, since the journal and
        // the backups have to be found from there.
        next.log.Open(root);
        next.SetInstallFolder(install);
        next.SetWorkFolder(root + QStringLiteral("work/"));
        QStringList shown;
        // Collects the messages for the checks below and answers 0, so no window opens.
        next.messageBox = [&shown](const QString& text, const QString&, int, int, int) {
            shown << text;
            return 0;
        };
        if (c.damage != Damage::None) {
            const QString journal = next.JournalFolder() + QStringLiteral("journal");
            QByteArray bytes = readFile(journal);
            const QList<QByteArray> lines = bytes.split('\n');
            // The damage needs a first line, a first note and a line in the middle. Splitting at
            // line feeds gives one part more than there are line feeds, so four parts stand for
            // three ended lines.
            ASSERT_GE(lines.size(), 4) << bytes.toStdString();
            switch (c.damage) {
                case Damage::CutInFirstNote:
                    // Keeps the first line and half of the second. All later notes are gone and no
                    // line feed ends the file.
                    bytes = lines[0] + '\n' + lines[1].left(lines[1].size() / 2);
                    break;
                case Damage::Overwritten:
                    // Keeps the length but makes every byte 0xff, which does not occur in UTF-8
                    // text.
                    bytes.fill(char(0xff));
                    break;
                case Damage::Emptied:
                    bytes.clear();
                    break;
                case Damage::MiddleLineGarbled:
                    // Puts as many x characters in place of the third line, so the length of the
                    // file and the number of its lines stay the same.
                    bytes.replace(lines[2], QByteArray(lines[2].size(), 'x'));
                    break;
                case Damage::None:
                    break;
            }
            writeFile(journal, bytes);
            const QStringList installBefore = snapshot(install);
            const QStringList backupsBefore = snapshot(next.JournalFolder());
            QStringList contents;
            for (const QString& f : QDir(next.JournalFolder()).entryList(QDir::Files))
                contents << f + u'=' +
                                QString::fromLatin1(readFile(next.JournalFolder() + f).toHex());
            // What the update changed can no longer be read in full, and putting back only a part
            // would mix the two versions. Recovery must therefore report failure and leave both
            // the install folder and the backups alone.
            EXPECT_FALSE(next.RecoverInterruptedUpdate());
            EXPECT_EQ(snapshot(install), installBefore);
            EXPECT_EQ(snapshot(next.JournalFolder()), backupsBefore);
            QStringList after;
            for (const QString& f : QDir(next.JournalFolder()).entryList(QDir::Files))
                after << f + u'=' + QString::fromLatin1(readFile(next.JournalFolder() + f).toHex());
            EXPECT_EQ(after, contents);
            EXPECT_GE(contents.size(), 2) << "the journal and at least one backup";
            // Stops the test on a wrong count, because the next lines read the first message.
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(QStringLiteral("元に戻すことができませんでした")));
            EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(next.JournalFolder())));
            EXPECT_TRUE(readFile(next.log.FileName()).contains("Install rollback incomplete"));
            // A second start says the same and still changes nothing.
            EXPECT_FALSE(next.RecoverInterruptedUpdate());
            EXPECT_EQ(snapshot(install), installBefore);
            // The refused recovery keeps this folder, so the test removes it. Otherwise the
            // updater of the next row would start with this damaged journal.
            QDir(next.JournalFolder()).removeRecursively();
            continue;
        }
        // Also true after an update that was not killed: having nothing to undo is a success and
        // shows no message.
        EXPECT_TRUE(next.RecoverInterruptedUpdate());
        EXPECT_TRUE(shown.isEmpty());
        if (killed) {
            EXPECT_EQ(snapshot(install).join(u'\n').toStdString(),
                      oldVersion.join(u'\n').toStdString());
        } else {
            EXPECT_EQ(readFile(install + QStringLiteral("bin/tool.txt")), QByteArray("new tool"));
            EXPECT_EQ(readFile(install + QStringLiteral("doc/readme.txt")),
                      QByteArray("new readme"));
            EXPECT_EQ(readFile(install + QStringLiteral("bin/extra.txt")), QByteArray("extra"));
        }
        EXPECT_FALSE(QFileInfo::exists(next.JournalFolder()));
        // Searches every level of the work folder, so a backup left somewhere other than in
        // JournalFolder is found too.
        QDirIterator left(root + QStringLiteral("work/"), {QStringLiteral("Backup")},
                          QDir::AllEntries, QDirIterator::Subdirectories);
        EXPECT_FALSE(left.hasNext());
    }
}

// --- archives -------------------------------------------------------------------------------

QString makeRawZip(const QString& folder, const QStringList& names)
{
    // Hands the names to libzip as they are, without a password, so that names like ../x really
    // stand in the archive. Each member holds the single byte x.
    const QString path = folder + QStringLiteral("raw.zip");
    QFile::remove(path);
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const QString& name : names) {
        // libzip does not copy this buffer and reads it only in zip_close, after the loop body has
        // ended, so the data needs static storage. The last argument 0 tells libzip not to free
        // it.
        static const char data[] = "x";
        zip_source_t* src = zip_source_buffer(za, data, 1, 0);
        zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE);
    }
    zip_close(za);
    return path;
}

TEST(Unzip, MembersThatWouldLeaveTheFolderRefuseTheWholeArchive)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("slip"));
    const QString target = root + QStringLiteral("target/");
    QDir().mkpath(target);
    // A step up, an absolute path, a step up hidden behind a folder name, and a step up with a
    // backslash. In a/../../x the first .. only undoes a, and the second one leaves the target.
    const QStringList bad[] = {{QStringLiteral("ok.txt"), QStringLiteral("../x")},
                               {QStringLiteral("ok.txt"), QStringLiteral("/tmp/lumora6-abs")},
                               {QStringLiteral("a/../../x")},
                               {QStringLiteral("ok.txt"), QStringLiteral("..\\x")}};
    for (const QStringList& names : bad) {
        SCOPED_TRACE(names.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(UnzipArchive(makeRawZip(root, names), target, QString()), 3);
        EXPECT_FALSE(QFile::exists(root + QStringLiteral("x")));
        // ok.txt stands before the bad name, so it would be here if members were written before
        // all names are checked.
        EXPECT_FALSE(QFile::exists(target + QStringLiteral("ok.txt")));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/lumora6-abs")));
    // A name with a folder in it is not refused as such, and the folder sub is created.
    EXPECT_EQ(UnzipArchive(makeRawZip(root, {QStringLiteral("sub/ok.txt")}), target, QString()), 0);
    EXPECT_EQ(readFile(target + QStringLiteral("sub/ok.txt")), QByteArray("x"));
}

TEST(Unzip, LinksAreRefused)
{
    const QString stage = platform::testing::makeTempFolder(QStringLiteral("links"));
    QFile::link(QStringLiteral("/etc/passwd"), stage + QStringLiteral("link"));
    QProcess zip;
    zip.setWorkingDirectory(stage);
    // The option -y stores the link itself. Without it zip would store the content of the file
    // behind the link, and the test would see an ordinary member.
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-y"),
                                      QStringLiteral("l.zip"), QStringLiteral("link")});
    zip.waitForFinished(30000);
    const QString target = stage + QStringLiteral("out/");
    QDir().mkpath(target);
    EXPECT_EQ(UnzipArchive(stage + QStringLiteral("l.zip"), target, QString()), 3);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("link")));
}

TEST(Unzip, PasswordProtectedArchivesOverwriteWhatIsThere)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("pw"));
    writeFile(root + QStringLiteral("a.zip"),
              makeZip({{QStringLiteral("f.txt"), "new"}}, kPassword));
    // Lies there before the first attempt, so a wrong password that empties or replaces the file
    // would be noticed.
    writeFile(root + QStringLiteral("t/f.txt"), "old");
    EXPECT_EQ(UnzipArchive(root + QStringLiteral("a.zip"), root + QStringLiteral("t"),
                           QStringLiteral("wrong")),
              4);
    EXPECT_EQ(readFile(root + QStringLiteral("t/f.txt")), QByteArray("old"));
    EXPECT_EQ(UnzipArchive(root + QStringLiteral("a.zip"), root + QStringLiteral("t"), kPassword),
              0);
    EXPECT_EQ(readFile(root + QStringLiteral("t/f.txt")), QByteArray("new"));
    // An archive that is not there has its own code 2, apart from 3 for refused members and 4 for
    // the wrong password.
    EXPECT_EQ(
        UnzipArchive(root + QStringLiteral("missing.zip"), root + QStringLiteral("t"), kPassword),
        2);
}

// --- setup items ----------------------------------------------------------------------------

class SetupItems : public ::testing::Test
{
protected:
    // Prepares an application for setup steps alone. The tests build the steps with add and start
    // them with runSetup, so no server, list or signature takes part.
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("setup"));
        install = root + QStringLiteral("install/");
        QDir().mkpath(install);
        app.log.Open(root);
        app.SetInstallFolder(install);
        app.SetWorkFolder(root + QStringLiteral("work/"));
    }

    // The reference stays valid while more steps are added, because the vector holds pointers and
    // only these move. It ends with processes.clear(). Numbers count from 1 in the order of the
    // calls.
    CUpdateProcess& add(const char* type, const QString& parameter = QString(),
                        const QString& local = QString())
    {
        auto p = std::make_unique<CUpdateProcess>();
        p->number = static_cast<int>(processes.size()) + 1;
        p->EntryType = QString::fromLatin1(type);
        p->Parameter = parameter;
        p->LocalFilePath = local;
        processes.push_back(std::move(p));
        return *processes.back();
    }

    int runSetup()
    {
        // A new executer for each run. Only the application, the folders and the steps themselves
        // carry over, so a test can run the same steps twice with one thing changed.
        CSetupExecuter setup(&app);
        setup.SetFolder(install);
        return setup.setupItem(processes);
    }

    QString root, install;
    CUpdaterApp app;
    std::vector<std::unique_ptr<CUpdateProcess>> processes;
};

TEST_F(SetupItems, OnlyVerifiedFilesAreRun)
{
    writeFile(install + QStringLiteral("evil.sh"), "#!/bin/sh\ntouch ran\n", true);
    add("Execute", QStringLiteral("evil.sh"));
    // The script is in the install folder and complete, but nothing vouches for it, so it must
    // fail without being started.
    EXPECT_EQ(runSetup(), 9);
    EXPECT_FALSE(QFile::exists(install + QStringLiteral("ran")));
    // The mark is the only change between the two runs, so it alone decides.
    app.AddVerifiedFile(install + QStringLiteral("evil.sh"));
    EXPECT_EQ(runSetup(), 1);
    EXPECT_TRUE(QFile::exists(install + QStringLiteral("ran")));
}

TEST_F(SetupItems, AProgramThatFailsOrCrashesFailsTheStep)
{
    struct Case
    {
        const char* name;
        const char* script;
        bool nowait, noerror;
        int result;
    };
    // The crash row lets the shell send itself a signal, so it ends without an exit code of its
    // own and still has to count as a failure. With nowait nobody looks at the code, and with
    // noerror a bad one is passed over, so both give 1 for exit 1.
    const Case cases[] = {{"exit 0", "exit 0", false, false, 1},
                          {"exit 1", "exit 1", false, false, 9},
                          {"exit 3", "exit 3", false, false, 9},
                          {"crash", "kill -SEGV $$", false, false, 9},
                          {"exit 1 without waiting", "exit 1", true, false, 1},
                          {"exit 1 marked noerror", "exit 1", false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        processes.clear();
        writeFile(install + QStringLiteral("step.sh"), QByteArray("#!/bin/sh\n") + c.script + "\n",
                  true);
        app.AddVerifiedFile(install + QStringLiteral("step.sh"));
        CUpdateProcess& p = add("Execute", QStringLiteral("step.sh"));
        p.nowait = c.nowait;
        p.noerror = c.noerror;
        // Shows whether the list went on: after.txt may only appear if the first step let the list
        // continue.
        add("PutFile", QStringLiteral("after"), QStringLiteral("after.txt"));
        // An earlier row may have written the file, and then it would prove nothing here.
        QFile::remove(install + QStringLiteral("after.txt"));
        EXPECT_EQ(runSetup(), c.result);
        EXPECT_EQ(QFile::exists(install + QStringLiteral("after.txt")), c.result == 1);
    }
}

TEST_F(SetupItems, AFailureInsideNestedStepsEndsTheWholeList)
{
    writeFile(install + QStringLiteral("step.sh"), "#!/bin/sh\nexit 1\n", true);
    app.AddVerifiedFile(install + QStringLiteral("step.sh"));
    CUpdateProcess& outer = add("Process");
    auto nested = std::make_unique<CUpdateProcess>();
    nested->number = 10;
    nested->EntryType = QStringLiteral("Execute");
    nested->Parameter = QStringLiteral("step.sh");
    outer.processes.push_back(std::move(nested));
    // Filling the list does not set this flag, so a step built by hand has to set both.
    outer.hasProcesses = true;
    add("PutFile", QStringLiteral("after"), QStringLiteral("after.txt"));
    // The failure has to pass from the nested step through the outer one to the whole list. If it
    // stopped at the outer step, after.txt would be written.
    EXPECT_EQ(runSetup(), 9);
    EXPECT_FALSE(QFile::exists(install + QStringLiteral("after.txt")));
}

TEST_F(SetupItems, OnlyVerifiedLibrariesAreRegisteredAndAFailureFails)
{
    const QString lib = install + QStringLiteral("lib/reg.so");
    QDir().mkpath(install + QStringLiteral("lib"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LU6TESTLIB), lib));
    const QString journal = root + QStringLiteral("register.log");
    // The library is loaded into this process, so it can be told through the environment where to
    // note its calls and which result to give.
    qputenv("LU6_REGISTER_LOG", journal.toLocal8Bit());
    struct Case
    {
        const char* name;
        bool verified;
        const char* entryResult;
        int result;
        const char* calls;
    };
    // In the first row not even the line for loading may appear. Loading a library can already run
    // code in it, so the mark has to be checked before.
    const Case cases[] = {{"not vouched for", false, "0", 9, ""},
                          {"entry reports a failure", true, "-1", 9, "loaded\nregistered\n"},
                          {"registered", true, "0", 1, "loaded\nregistered\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        processes.clear();
        QFile::remove(journal);
        // A fresh copy each time, so the loader really opens it again.
        const QString copy = install + QStringLiteral("lib/reg-%1.so")
                                           .arg(QString::fromLatin1(c.name).replace(
                                               QLatin1Char(' '), QLatin1Char('-')));
        ASSERT_TRUE(QFile::copy(lib, copy));
        if (c.verified) app.AddVerifiedFile(copy);
        qputenv("LU6_REGISTER_RESULT", c.entryResult);
        CUpdateProcess& p = add("RegisterDll");
        p.params.insert(QStringLiteral("DllFile"),
                        QStringLiteral("lib/") + QFileInfo(copy).fileName());
        EXPECT_EQ(runSetup(), c.result);
        EXPECT_EQ(readFile(journal), QByteArray(c.calls));
    }
    // The environment belongs to the whole process and would reach the tests that run after this
    // one.
    qunsetenv("LU6_REGISTER_LOG");
    qunsetenv("LU6_REGISTER_RESULT");
}

TEST_F(SetupItems, PathsAndKeysOutsideTheSuiteAreRefused)
{
    struct Case
    {
        const char* type;
        const char* parameter;
        const char* local;
        const char* key;
    };
    writeFile(install + QStringLiteral("a.txt"), "a");
    // Covers targets and sources outside the install folder, by .. and by absolute path, and
    // registry keys outside the suite. A null key marks a step that works on files.
    const Case cases[] = {{"Move", "../outside.txt", "a.txt", nullptr},
                          {"Move", "/tmp/lumora6-outside.txt", "a.txt", nullptr},
                          {"Delete", "", "/etc/hostname", nullptr},
                          {"PutFile", "x", "../put.txt", nullptr},
                          {"RegistrySet", "", "", "HKEY_LOCAL_MACHINE\\SYSTEM\\Test\\v"},
                          {"RegistryDelete", "", "", "HKEY_CLASSES_ROOT\\.QLF\\B4LMR6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        processes.clear();
        CUpdateProcess& p = add(c.type, QString::fromUtf8(c.parameter), QString::fromUtf8(c.local));
        if (c.key) {
            p.params.insert(QStringLiteral("Key"), QString::fromUtf8(c.key));
            p.params.insert(QStringLiteral("Value"), QStringLiteral("1"));
        }
        EXPECT_EQ(runSetup(), 9);
        // noerror lets the list go on after a refused step but must not let the step through. The
        // checks after the loop therefore cover both runs.
        p.noerror = true;
        EXPECT_EQ(runSetup(), 1);
    }
    // A refused Move must not take its source away either.
    EXPECT_TRUE(QFile::exists(install + QStringLiteral("a.txt")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("outside.txt")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/lumora6-outside.txt")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("put.txt")));
    EXPECT_FALSE(reg::keyExists(reg::Root::LocalMachine, QStringLiteral("SYSTEM\\Test")));
}

TEST_F(SetupItems, FilesAndKeysOfTheSuiteAreWritten)
{
    // Slash and backslash name the same file, and PutFile adds to what is there, so ab written
    // twice becomes abab.
    add("PutFile", QStringLiteral("ab"), QStringLiteral("conf/put.txt"));
    add("PutFile", QStringLiteral("ab"), QStringLiteral("conf\\put.txt"));
    CUpdateProcess& set = add("RegistrySet");
    set.params.insert(QStringLiteral("Key"),
                      QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvanta\\Test\\Name"));
    // The quotes mark a string and are not stored with it. The bare 12 of the next step is stored
    // as a dword.
    set.params.insert(QStringLiteral("Value"), QStringLiteral("\"abc\""));
    CUpdateProcess& number = add("RegistrySet");
    number.params.insert(QStringLiteral("Key"),
                         QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Orvanta\\Test\\Count"));
    number.params.insert(QStringLiteral("Value"), QStringLiteral("12"));
    // A file that is already gone is only logged, so the result stays 1.
    add("Delete", QString(), QStringLiteral("missing.txt"));
    QDir().mkpath(install + QStringLiteral("conf"));
    EXPECT_EQ(runSetup(), 1);
    EXPECT_EQ(readFile(install + QStringLiteral("conf/put.txt")), QByteArray("abab"));
    QString text;
    EXPECT_TRUE(reg::getString(reg::Root::LocalMachine, QStringLiteral("SOFTWARE\\Orvanta\\Test"),
                               QStringLiteral("Name"), text));
    EXPECT_EQ(text, QStringLiteral("abc"));
    uint32_t value = 0;
    EXPECT_TRUE(reg::getDword(reg::Root::CurrentUser, QStringLiteral("SOFTWARE\\Orvanta\\Test"),
                              QStringLiteral("Count"), value));
    EXPECT_EQ(value, 12u);
    EXPECT_TRUE(readFile(app.log.FileName()).contains("File not found:File=missing.txt"));
}

TEST_F(SetupItems, ControlBranches)
{
    // The target is optional because only the jump needs one.
    auto control = [this](const char* action, const char* jump = nullptr) {
        CUpdateProcess& c = add("Control");
        c.params.insert(QStringLiteral("Action"), QString::fromLatin1(action));
        if (jump) c.params.insert(QStringLiteral("JumpTo"), QString::fromLatin1(jump));
    };
    // JumpTo tells how many steps to skip: from index 0 a value of 2 leads to 0 + 2 + 1 = 3.
    control("jump", "2");                                          // 0
    add("PutFile", QStringLiteral("1"), QStringLiteral("t.txt"));  // 1: skipped
    add("PutFile", QStringLiteral("2"), QStringLiteral("t.txt"));  // 2: skipped
    add("PutFile", QStringLiteral("3"), QStringLiteral("t.txt"));  // 3
    control("next");                                               // 4
    add("PutFile", QStringLiteral("5"), QStringLiteral("t.txt"));  // 5: not reached
    // The action next ends the list early with its own code 3, which is not the index of a step.
    EXPECT_EQ(runSetup(), 3);
    // Since PutFile adds to the file, a step that was wrongly run would leave its digit here.
    EXPECT_EQ(readFile(install + QStringLiteral("t.txt")), QByteArray("3"));
}

TEST_F(SetupItems, AJumpThatLoopsEndsWithAnError)
{
    CUpdateProcess& c = add("Control");
    c.params.insert(QStringLiteral("Action"), QStringLiteral("jump"));
    // From index 0 this leads to 0 - 1 + 1 = 0, the jump itself. Without a limit the list would
    // never end, so the executer has to give up with 9.
    c.params.insert(QStringLiteral("JumpTo"), QStringLiteral("-1"));
    EXPECT_EQ(runSetup(), 9);
}

}  // namespace
