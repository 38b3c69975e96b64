/*
 * Drives the pictures panel through its public calls against a real database file and real image
 * files, checking its list, the files on disk and the recorded messages together. The fixture
 * opens the database, loads the skin and diverts message boxes into a list; a test then calls
 * open() to build the panel on top of these. Adding a picture copies its file into the folder and
 * lists it with a title and a file name, and tests alter the copies or the t_pictures rows behind
 * the panel's back to see how it copes. The hooks chooseFile and askTitle take the place of
 * dialogs, so commands run without a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/parts/PicturesPlugin.h"
#include "infopanel/tests/PanelTestSupport.h"

using namespace infopanel;
using namespace common::basModalShow;

namespace {

// Everything the panel works on lives here and outlives it: the panel is handed a pointer to db,
// and the message box hook captures the fixture itself. Paths are made by plain joining, so folder
// has to end in a slash.
class Album : public ::testing::Test
{
protected:
    // A failed ASSERT here makes gtest skip the test body, but TearDown still runs, so that has to
    // cope with a panel that was never built.
    void SetUp() override
    {
        paneltest::setUpSuite();
        folder = paneltest::templateFolder();
        ASSERT_TRUE(db.DbOpenWt(folder, QStringLiteral("PanelDat.mdb")));
        sources = folder + QStringLiteral("sources/");
        // QImage::save does not create directories, so this one must exist before picture() writes
        // into it.
        QDir().mkpath(sources);
        ASSERT_TRUE(modSkin::skin_load(skin, QStringLiteral("default"), 1024));
        // The hook reads answer at the moment a box is raised, so a test can switch between vbNo
        // and vbYes from one command to the next. Recording the prompt lets tests check both the
        // wording and how often the user was told.
        SetMsgBoxAnswerer([this](const MsgBoxRequest& r) -> int16_t {
            boxes << r.prompt;
            return answer;
        });
    }
    void TearDown() override
    {
        // The panel goes first because it was given a pointer to the database that is closed next.
        album.reset();
        db.DbClose();
        // The installed hook holds this fixture's address, so it must not stay behind once the
        // fixture is destroyed.
        SetMsgBoxAnswerer({});
    }
    // May be called again within a test: the old panel is replaced, while the database and folder
    // stay, so the new one shows what was really stored. An ASSERT failing in here leaves only
    // this function, not the test that called it.
    void open()
    {
        album = std::make_unique<PicturesPlugin>();
        album->PLUGIN_initialize(&db, folder);
        ASSERT_TRUE(album->PLUGIN_set_skin(skin));
    }
    // A real picture file of the given name (JPEG or BMP by its extension).
    QString picture(const QString& name, QColor colour = Qt::red)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = sources + name;
        const QString lower = name.toLower();
        // The format is passed explicitly, so the bytes do not follow the extension: "photo.png"
        // gets sound JPEG data, and its refusal can't come from an unreadable file.
        const char* format = lower.endsWith(QStringLiteral("bmp")) ? "BMP" : "JPG";
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(image.save(path, format)) << name.toStdString();
        return path;
    }

    common::clsDBIO db;
    QString folder, sources;
    PanelSkinType skin;
    std::unique_ptr<PicturesPlugin> album;
    QStringList boxes;
    int16_t answer = vbYes;
};

}  // namespace

TEST_F(Album, PicturesAreCopiedUnderTheirRowNumberAndOnlyFiveAreKept)
{
    open();
    EXPECT_EQ(album->count(), 0);
    // Stepping through an empty album must be harmless. A freshly opened empty album stays at
    // index 0, unlike one emptied by deleting, which ends at -1.
    album->show_next();
    album->show_previous();
    EXPECT_EQ(album->currentIndex(), 0);

    EXPECT_FALSE(album->add_picture_file(picture(QStringLiteral("photo.png")))) << "not a kind";
    ASSERT_TRUE(album->add_picture_file(picture(QStringLiteral("Summer.JPG"))));
    // The copy takes the row number, padded to two digits, and the source's extension in its own
    // upper or lower case.
    EXPECT_EQ(album->entry(0).filename, QStringLiteral("Pict01.JPG"));
    EXPECT_EQ(album->entry(0).title, QString::fromUtf8("無題"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Pict01.JPG")));
    EXPECT_TRUE(QFile::exists(sources + QStringLiteral("Summer.JPG"))) << "the source stays";
    ASSERT_TRUE(album->add_picture_file(picture(QStringLiteral("Winter.jpeg"))));
    EXPECT_EQ(album->entry(1).filename, QStringLiteral("Pict02.jpeg"));
    EXPECT_EQ(album->currentIndex(), 1) << "the newest is shown";
    // A name without a full stop is one whole extension.
    QFile::copy(picture(QStringLiteral("x.jpg")), sources + QStringLiteral("myjpg"));
    ASSERT_TRUE(album->add_picture_file(sources + QStringLiteral("myjpg")));
    EXPECT_EQ(album->entry(2).filename, QStringLiteral("Pict03myjpg"));
    // Two digits is a minimum width, not a limit: 1 gives "01" but 100 stays "100".
    EXPECT_EQ(PicturesStore::copyName(100, QStringLiteral("a.bmp")), QStringLiteral("Pict100.bmp"));

    for (const char* name : {"d.bmp", "e.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    EXPECT_EQ(album->count(), 5);
    // The file offered is a good picture, so only the limit of five can keep the count from
    // rising.
    album->chooseFile = [&] { return picture(QStringLiteral("f.bmp")); };
    album->addCommand();
    EXPECT_EQ(album->count(), 5);
    // This being the first message also shows that the refused "photo.png" raised none. value(0)
    // gives an empty string on an empty list, so a missing message fails the check instead of
    // crashing.
    EXPECT_EQ(boxes.value(0),
              QString::fromUtf8("登録できる画像は５枚までです。\r\n"
                                "不要な写真を削除してからもう一度やり直してください。"));

    // A sixth row put in by another way: only the five earliest show.
    ASSERT_TRUE(db.FncInsertBound(
        QStringLiteral("t_pictures"),
        {QStringLiteral("title"), QStringLiteral("filename"), QStringLiteral("registered")},
        {QStringLiteral("late"), QStringLiteral("late.bmp"),
         QDateTime::currentDateTime().addDays(1)}));
    // The row went straight into the table, so a new panel is needed to read it. Loading starts at
    // the first picture, whereas adding moves to the newest.
    open();
    EXPECT_EQ(album->count(), 5);
    EXPECT_EQ(album->currentIndex(), 0);
}

TEST_F(Album, AMissingCopyIsToldAndItsRowGoesAndDeletingKeepsANeighbourShown)
{
    open();
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    // Only the file goes; the row remains until the panel tries to show that picture.
    ASSERT_TRUE(QFile::remove(folder + album->entry(1).filename));
    album->show_next();  // from the last to the first
    EXPECT_EQ(album->currentIndex(), 0);
    // The step from 0 reaches index 1, whose file is missing. Its row is dropped and the third
    // picture moves into its place, which is why the check below goes by file name: Pict03 keeps
    // its number although it is now second.
    album->show_next();  // the second is gone: told, removed, the next one shown
    EXPECT_EQ(boxes.value(0), QString::fromUtf8("画像ファイルが削除されました"));
    EXPECT_EQ(album->count(), 2);
    EXPECT_EQ(album->entry(album->currentIndex()).filename, QStringLiteral("Pict03.bmp"));

    // Deleting the last one while it is shown: the one before it is shown.
    answer = vbNo;
    // With vbNo as the answer the confirmation is declined, so both pictures stay.
    album->deleteCommand();
    EXPECT_EQ(album->count(), 2);
    answer = vbYes;
    // Pict03 is second of two, so no picture follows it and the index falls back from 1 to 0. The
    // copied file is removed along with the entry.
    album->deleteCommand();
    EXPECT_EQ(album->count(), 1);
    EXPECT_EQ(album->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Pict03.bmp")));
    album->deleteCommand();
    EXPECT_EQ(album->count(), 0);
    EXPECT_EQ(album->currentIndex(), -1);
    EXPECT_FALSE(album->picture()->isVisible());
}

TEST_F(Album, TitlesAreCutToTheSkinsLimitAndBlanksChangeNothing)
{
    open();
    ASSERT_TRUE(album->add_picture_file(picture(QStringLiteral("a.bmp"))));
    QString prompt;
    // The hook receives the prompt and the present title, and what it returns is the new title.
    // Text of blanks only counts as no input and leaves the old title.
    album->askTitle = [&](const QString& p, const QString& current) {
        prompt = p;
        EXPECT_EQ(current, QString::fromUtf8("無題"));
        return QStringLiteral("   ");
    };
    album->edit_title();
    EXPECT_EQ(album->entry(0).title, QString::fromUtf8("無題"));
    EXPECT_EQ(prompt, QString::fromUtf8("タイトルを、全角２０文字（半角４０文字）以内で記入して"
                                        "ください。これを超えた文字は切り取られます。"));
    // 39 single bytes and then a double-byte character that would cross the limit.
    album->askTitle = [](const QString&, const QString&) {
        return QString(39, u'a') + QString::fromUtf8("海");
    };
    // The limit counts a full-width character as two: 39 + 2 = 41 exceeds 40, so the last
    // character is dropped whole instead of being split, leaving 39.
    album->edit_title();
    EXPECT_EQ(album->entry(0).title, QString(39, u'a'));
    EXPECT_EQ(album->titleLabel()->text(), QString(39, u'a'));
    // Only half-width blanks are trimmed: full-width ones are the family's text.
    album->askTitle = [](const QString&, const QString&) { return QString::fromUtf8(" 　夏　 "); };
    // One half-width space goes from each end and the full-width ones inside them stay.
    // QString::trimmed() would not do for this, as it strips U+3000 too.
    album->edit_title();
    EXPECT_EQ(album->entry(0).title, QString::fromUtf8("　夏　"));
}

TEST_F(Album, TheTitleIsCentredOnItsBandAndALongOneOverhangsItOnBothSides)
{
    open();
    ASSERT_TRUE(album->add_picture_file(picture(QStringLiteral("a.bmp"))));
    const int bandLeft = skin.pictures_normal_lngLabel_left;
    const int bandWidth = skin.pictures_normal_lngLabel_width;
    // Forty half-width letters are exactly the limit, so the long title reaches the label uncut.
    for (const QString& title : {QString::fromUtf8("夏"), QString(40, u'W')}) {
        SCOPED_TRACE(title.toStdString());
        album->askTitle = [&](const QString&, const QString&) { return title; };
        album->edit_title();
        const QLabel* label = album->titleLabel();
        ASSERT_EQ(label->text(), title);
        EXPECT_EQ(label->width(), label->sizeHint().width()) << "the whole title is shown";
        // The same formula serves both cases, because the difference simply turns negative for a
        // wide label: with a band of 100 and a label of 140, x is bandLeft - 20, leaving 20 over
        // on each side.
        EXPECT_EQ(label->x(), bandLeft + (bandWidth - label->width()) / 2);
    }
    // The label still holds the long title from the last round; this makes sure that round really
    // tested an overhang.
    EXPECT_GT(album->titleLabel()->width(), bandWidth) << "the long title is wider than its band";
    EXPECT_LT(album->titleLabel()->x(), bandLeft);
}

TEST_F(Album, TheSlideShowRunsInPeriodsOfAtMostThirtySeconds)
{
    open();
    for (const char* name : {"a.bmp", "b.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    album->PLUGIN_start_slide_show(65000);
    EXPECT_TRUE(album->slideTimer().isActive());
    EXPECT_EQ(album->slideTimer().interval(), 30000);
    // remaining() is what is left after the period now running: 65000 - 30000 = 35000.
    EXPECT_EQ(album->remaining(), 35000);
    QList<int> periods{album->slideTimer().interval()};
    const int shownBefore = album->currentIndex();
    for (int i = 0; i < 2; ++i) {
        // Emits the timer's signal by name, so a period ends at once without waiting. The first
        // call leaves 35000 - 30000 = 5000, and the second starts that last short period.
        QMetaObject::invokeMethod(&album->slideTimer(), "timeout", Qt::DirectConnection);
        periods << album->slideTimer().interval();
    }
    EXPECT_EQ(periods, (QList<int>{30000, 30000, 5000}));
    // The ends of the first two periods only restart the timer; the picture changes when the third
    // one ends.
    EXPECT_EQ(album->currentIndex(), shownBefore);
    QMetaObject::invokeMethod(&album->slideTimer(), "timeout", Qt::DirectConnection);
    EXPECT_NE(album->currentIndex(), shownBefore) << "the next picture after the whole interval";
    EXPECT_EQ(album->slideTimer().interval(), 30000);

    // The enlarged album stops the show; back to normal it goes on.
    album->PLUGIN_size_maximize();
    EXPECT_FALSE(album->slideTimer().isActive());
    // isVisibleTo() asks whether the label would show if the panel did. The panel is never shown
    // in this test, so isVisible() would be false in either layout.
    EXPECT_TRUE(album->indexLabel()->isVisibleTo(album.get()));
    EXPECT_TRUE(album->button(0)->isVisibleTo(album.get()));
    album->PLUGIN_size_normalize();
    EXPECT_TRUE(album->slideTimer().isActive());
    EXPECT_FALSE(album->button(0)->isVisibleTo(album.get()));

    // The timer is running again at this point, so the check below proves that the call stops it.
    album->PLUGIN_start_slide_show(4999);
    EXPECT_FALSE(album->slideTimer().isActive());
    EXPECT_TRUE(album->slideShowOn()) << "a too short interval stops the timer but keeps the show";
}

TEST_F(Album, ADroppedFileIsAddedAndOnlyTheFirstOfSeveral)
{
    open();
    // The picture is tested with isVisible() below, which needs a window that is really on screen.
    album->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(album.get()));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(picture(QStringLiteral("one.bmp"))),
                  QUrl::fromLocalFile(picture(QStringLiteral("two.bmp"))),
                  QUrl::fromLocalFile(picture(QStringLiteral("three.bmp")))});
    // Both events are made by hand and sent directly, as no real drag takes place. They only point
    // to the mime data, which therefore has to outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(album.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(album.get(), &drop);
    ASSERT_EQ(album->count(), 1);
    EXPECT_EQ(album->entry(0).filename, QStringLiteral("Pict01.bmp"));
    EXPECT_TRUE(album->picture()->isVisible());
    // Fitted and centred in the frame, keeping its proportions (64 x 48).
    const QRect shown = album->picture()->geometry();
    // The tolerance allows for sizes rounded to whole pixels; the exact ratio is 1.333.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 64.0 / 48.0, 0.05);
}

TEST_F(Album, AFileThatIsNoPictureIsRefusedAndACopyThatStopsReadingStaysListed)
{
    open();
    // Named like a picture, but no picture: refused at the drop with its message, nothing kept.
    const QString fake = sources + QStringLiteral("fake.jpg");
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The extension is an accepted one, so only reading the content can reveal that this is no
    // picture.
    f.write("not a picture at all");
    f.close();
    EXPECT_FALSE(album->add_picture_file(fake));
    EXPECT_EQ(album->count(), 0);
    EXPECT_EQ(boxes,
              QStringList{QString::fromUtf8("画像ファイルが壊れているか、データがありません")});
    // A refused file must not leave a numbered copy behind in the folder either.
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("Pict*")}, QDir::Files).isEmpty());

    // A copy that later stops reading is told once and stays, file and row.
    boxes.clear();
    for (const char* name : {"a.bmp", "b.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    const QString broken = folder + album->entry(0).filename;
    QFile copy(broken);
    // Overwriting the copy keeps the file present but unreadable. That differs from a missing
    // file, whose row is removed: here the entry stays until the user deletes it.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("damaged");
    copy.close();
    album->show_next();  // from the last to the first, the damaged one
    EXPECT_EQ(boxes,
              QStringList{QString::fromUtf8("画像ファイルが壊れているか、データがありません")});
    EXPECT_EQ(album->count(), 2);
    EXPECT_EQ(album->currentIndex(), 0);
    EXPECT_TRUE(QFile::exists(broken));
    EXPECT_FALSE(album->picture()->isVisible());
    album->show_next();
    // With two entries, two steps go 0, 1, 0 and so meet the damaged copy a second time.
    album->show_next();  // round again: not told twice
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(album->count(), 2);
    // The family deletes it.
    answer = vbYes;
    // deleteCommand() acts on the picture being shown, so the damaged one has to be current.
    ASSERT_EQ(album->currentIndex(), 0);
    album->deleteCommand();
    EXPECT_EQ(album->count(), 1);
    EXPECT_FALSE(QFile::exists(broken));
}

TEST_F(Album, TheTitleAndTipsSayWhatADoubleClickDoesAndTheIndexCountsTheAlbum)
{
    open();
    // The labels are looked up by object name, so renaming them in the panel makes the ASSERT
    // below fail.
    QLabel* title = album->findChild<QLabel*>(QStringLiteral("lblTitle"));
    QLabel* shown = album->findChild<QLabel*>(QStringLiteral("imgPicture"));
    QLabel* index = album->findChild<QLabel*>(QStringLiteral("lblIndex"));
    ASSERT_TRUE(title && shown && index);
    // An empty album says so and offers the title of a picture yet to come.
    EXPECT_EQ(title->text(), QString::fromUtf8("(登録なし)"));
    EXPECT_EQ(
        title->toolTip(),
        QString::fromUtf8("ダブルクリックすると登録した画像にタイトルをつけることができます。"));
    album->PLUGIN_size_maximize();
    // An empty album shows dashes in place of both numbers, not "0 / 0".
    EXPECT_EQ(index->text(), QStringLiteral("- / -"));
    EXPECT_TRUE(index->isVisibleTo(album.get()));
    album->PLUGIN_size_normalize();

    for (const char* name : {"a.bmp", "b.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    album->show_next();  // from the second to the first
    EXPECT_EQ(title->text(), QString::fromUtf8("無題"));
    EXPECT_EQ(title->toolTip(), QString::fromUtf8("ダブルクリックで変更できます"));
    EXPECT_EQ(shown->toolTip(), QString::fromUtf8("ダブルクリックすると拡大して表示します。"));
    // Enlarged, the picture has no tip and the index reads the entry of the count.
    album->PLUGIN_size_maximize();
    EXPECT_EQ(shown->toolTip(), QString());
    // The index label counts from one, while currentIndex() counts from zero.
    EXPECT_EQ(index->text(), QStringLiteral("1 / 2"));
    album->show_next();
    EXPECT_EQ(index->text(), QStringLiteral("2 / 2"));

    // A copy that stops reading stays listed under its title.
    QFile broken(folder + album->entry(1).filename);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no picture");
    broken.close();
    // The damage is noticed only when the file is read again, which the change of layout brings
    // about here.
    album->PLUGIN_size_normalize();
    EXPECT_FALSE(shown->isVisibleTo(album.get()));
    EXPECT_EQ(title->text(), QString::fromUtf8("無題"));
}

TEST_F(Album, ARowNamingALinkOrAFileOutsideTheFolderNeitherShowsNorRemovesIt)
{
    open();
    for (const char* name : {"a.bmp", "b.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    // Another account put a link where the first copy lies: it is never followed.
    const QString first = folder + album->entry(0).filename;
    const QString target = picture(QStringLiteral("elsewhere.bmp"), Qt::blue);
    // The copy has to go first, since QFile::link does not replace an existing file.
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QFile::link(target, first));
    // And the second row names a picture outside the album's folder.
    const QString outside = QDir::cleanPath(folder + QStringLiteral("../outside.bmp"));
    // Clears a file left by an earlier run, because QFile::copy refuses to overwrite.
    QFile::remove(outside);
    ASSERT_TRUE(QFile::copy(picture(QStringLiteral("outside.bmp"), Qt::green), outside));
    // This changes the table only; the panel keeps its loaded list, with the old name, until it is
    // reloaded further down.
    ASSERT_TRUE(db.FncUpdateBound(QStringLiteral("t_pictures"),
                                  {{QStringLiteral("filename"), QStringLiteral("../outside.bmp")}},
                                  QStringLiteral("id=?"), {album->entry(1).id}));
    boxes.clear();
    // A link is treated like a damaged copy, not a missing one: the message says so and the entry
    // stays in the list.
    album->show_next();  // from the second to the first, the link
    EXPECT_EQ(album->currentIndex(), 0);
    EXPECT_FALSE(album->picture()->isVisible()) << "the link is not shown";
    EXPECT_EQ(boxes,
              QStringList{QString::fromUtf8("画像ファイルが壊れているか、データがありません")});
    EXPECT_TRUE(QFileInfo(first).isSymLink()) << "kept as it is";
    // Reloaded from the table, the second row names a file outside: no picture of the album.
    album->PLUGIN_set_skin(skin);
    album->show_next();
    // A name leading out of the folder is handled as a missing file: the user is told and the row
    // goes, but the file it names is left alone. As this is the second message, the link was not
    // reported again after the reload.
    EXPECT_EQ(boxes.value(1), QString::fromUtf8("画像ファイルが削除されました"));
    EXPECT_EQ(album->count(), 1);
    EXPECT_TRUE(QFile::exists(outside)) << "a file outside the folder is never removed";
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(Album, TheEnlargedAlbumsButtonsRunOnAnyMouseButtonAndStartEachLayoutInTheirNormalLook)
{
    open();
    for (const char* name : {"a.bmp", "b.bmp"})
        ASSERT_TRUE(album->add_picture_file(picture(QLatin1String(name))));
    album->PLUGIN_size_maximize();
    QLabel* next = album->button(0);
    ASSERT_TRUE(next->isVisibleTo(album.get()));
    ASSERT_EQ(album->currentIndex(), 1);
    // The right button presses and runs it like the left one.
    QTest::mousePress(next, Qt::RightButton, {}, QPoint(2, 2));
    // As the checks here show, 2 is the pressed look, 1 the hot look with the pointer over the
    // button, and 0 the normal one.
    EXPECT_EQ(album->buttonState(), 2);
    QTest::mouseRelease(next, Qt::RightButton, {}, QPoint(2, 2));
    // With only two pictures each run flips the index between 0 and 1, so an extra or a missing
    // run shows up at once.
    EXPECT_EQ(album->currentIndex(), 0);
    // Released on the row just below it, it still runs.
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(2, 2));
    // Rows run from 0 to height - 1, so y = height is one pixel outside the button.
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(2, next->height()));
    EXPECT_EQ(album->currentIndex(), 1);
    // A release without a press does nothing.
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(album->currentIndex(), 1);
    // A double click runs it once: the button gets press, release, press, double click,
    // release, and the second press is the double click's.
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseDClick(next, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(2, 2));
    // The index was 1 before the double click: one run gives 0, while a second would have brought
    // it back to 1.
    EXPECT_EQ(album->currentIndex(), 0);
    // A plain click afterwards still runs the button, so the double click left no half-finished
    // press behind.
    QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(album->currentIndex(), 1);
    // Left hot, the button is normal again at the next enlarged layout.
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(album->buttonState(), 1);
    album->PLUGIN_size_normalize();
    album->PLUGIN_size_maximize();
    EXPECT_EQ(album->buttonState(), 0);

    // The menu opens over the album and its picture, not over the title.
    album->PLUGIN_size_normalize();
    // The title is tried before the album, because a menu already open from the album would spoil
    // this check.
    QTest::mouseClick(album->titleLabel(), Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_FALSE(album->menu()->isVisible());
    QTest::mouseClick(album.get(), Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_TRUE(album->menu()->isVisible());
    // An open popup menu grabs mouse input, so it is closed before the test ends.
    album->menu()->hide();
}

TEST_F(Album, TheAddDialogOffersThePictureKindsUnderTheirOwnCaption)
{
    open();
    // Without the hook, addCommand() opens a real QFileDialog.
    album->chooseFile = nullptr;
    QString caption;
    // Queued before addCommand() because that call blocks while the dialog is open; the dialog's
    // own event loop then runs this code. The lambda polls for up to 5 seconds until the dialog is
    // visible.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
                return dialog != nullptr;
            },
            5000));
        // "fileTypeCombo" is the object name inside Qt's own, non-native dialog. If the box isn't
        // found, caption stays empty and the check below fails, but the dialog is still dismissed.
        auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (kinds) caption = kinds->currentText();
        // Closing the dialog is what lets the blocked addCommand() return.
        dialog->reject();
    });
    album->addCommand();
    EXPECT_EQ(caption, QString::fromUtf8("ピクチャ (*.bmp;*.jpg;*.jpeg;*.gif)"));
    EXPECT_EQ(album->count(), 0) << "cancelled: nothing added";
}
