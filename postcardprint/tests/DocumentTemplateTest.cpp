// Saving a layout, asking before it is closed, the record counts the address side tells its
// views, and the template that keeps one document and one frame per side.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMap>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CMyDocTemplate.h"
#include "postcardprint/document/CTailDoc.h"

using namespace postcardprint;
using Answer = CLane2App::Answer;

namespace {

// Stands in for the save dialog: collects the names it was offered and gives back `answer`.
struct Prompted
{
    QStringList proposed;
    QString answer;  // empty: cancelled
};

// The prompt keeps a reference to `p`, so `p` must live as long as the test saves anything. A
// later call replaces the prompt set before.
void answerPrompts(Prompted& p)
{
    CLane2App::instance().saveFilePrompt = [&p](const QString& proposed, const QString&,
                                                CBaseDocument*) {
        p.proposed << proposed;
        return p.answer;
    };
}

struct Question
{
    QStringList texts, captions;
    // By default a question that a test did not expect keeps the layout, and so makes the open or
    // close under test fail.
    Answer answer = Answer::Cancel;
    bool askingWhileShown = false;
};

// Besides the texts, this notes whether the document reports itself as asking while the question
// is up. Both `q` and `doc` are held by reference and must outlive the questions.
void answerQuestions(Question& q, const CBaseDocument& doc)
{
    CLane2App::instance().askSaveChanges = [&q, &doc](const QString& text, const QString& caption) {
        q.texts << text;
        q.captions << caption;
        q.askingWhileShown = doc.isAsking();
        return q.answer;
    };
}

// Keeps what the document tells its views, in order, so a test can check the number of notices as
// well as their values.
class RecordingView : public DocumentView
{
public:
    std::vector<std::pair<int, int>> counts;
    std::vector<bool> enabled;
    void OnRecordCount(int count, int index) override { counts.emplace_back(count, index); }
    void EnableFrame(bool enable) override { enabled.push_back(enable); }
};

class TwelveRecords : public CsvDataBase
{
public:
    int GetRecordCount() const override { return 12; }
};

// Writes the layout directly, without a prompt or a path check, and returns the path so that the
// caller can open it or assign it. EXPECT is used because ASSERT cannot stand in a function that
// returns a value.
QString makeLayout(const QString& path, CBaseDocument& doc)
{
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
}

}  // namespace

class Documents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        messages = &test::resetContext();
        folder = platform::testing::makeTempFolder();
    }
    QStringList* messages = nullptr;
    QString folder;
};

TEST_F(Documents, SavingAsksForANameWhenThePathIsNotALayoutOfTheSide)
{
    const struct
    {
        const char* name;
        bool head;
        // `current` is the document's path before the save, `given` the path passed to DoSave(),
        // and `proposed` the name the prompt must offer. The current path is offered only when no
        // path is given; a given path with a wrong or absent extension falls back to the name for
        // a new layout.
        QString current, given, proposed;
    } cases[] = {
        {"untitled address side", true, {}, {}, QStringLiteral("新規.QLF")},
        {"untitled picture side", false, {}, {}, QStringLiteral("新規.QLR")},
        {"other extension", true, {}, QStringLiteral("/tmp/card.txt"), QStringLiteral("新規.QLF")},
        {"no extension", true, QStringLiteral("/tmp/old.qlf"), QStringLiteral("/tmp/card"),
         QStringLiteral("新規.QLF")},
        {"current path", false, QStringLiteral("/tmp/old.qlr"), {}, QStringLiteral("/tmp/old.qlr")},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CBaseDocument> doc;
        if (c.head)
            doc = std::make_unique<CHeadDoc>();
        else
            doc = std::make_unique<CTailDoc>();
        doc->pathName = c.current;
        Prompted prompt;
        // The answer is left empty, so each prompt counts as cancelled, and the document must keep
        // the path it had.
        answerPrompts(prompt);
        EXPECT_FALSE(doc->DoSave(c.given, true)) << c.name;  // the prompt is cancelled
        EXPECT_EQ(prompt.proposed, QStringList{c.proposed}) << c.name;
        EXPECT_EQ(doc->pathName, c.current) << c.name;
    }
}

TEST_F(Documents, ASavedLayoutTakesItsPathAndBecomesTheLastFileOfItsSide)
{
    CHeadDoc head;
    // Marks the layout as changed, so that the check after the save shows that saving cleared the
    // mark.
    head.SetModifiedFlag(true);
    Prompted prompt{{}, folder + "card.qlf"};
    answerPrompts(prompt);
    ASSERT_TRUE(head.OnFileSaveAs());
    EXPECT_TRUE(QFileInfo::exists(folder + "card.qlf"));
    EXPECT_EQ(head.pathName, folder + "card.qlf");
    EXPECT_FALSE(head.IsModified());
    EXPECT_EQ(CLane2App::instance().lastHeadFile, folder + "card.qlf");

    CTailDoc tail;
    ASSERT_TRUE(tail.DoSave(folder + "copy.QLR", false));  // a copy: the document keeps no path
    EXPECT_TRUE(tail.pathName.isEmpty());
    EXPECT_EQ(CLane2App::instance().lastTailFile, folder + "copy.QLR");
}

TEST_F(Documents, SaveWritesInPlaceOnlyWhileTheFileIsThere)
{
    CHeadDoc doc;
    // The path is assigned by hand, which makes the document one that already has a file of its
    // own.
    doc.pathName = makeLayout(folder + "card.qlf", doc);
    Prompted prompt{{}, folder + "other.qlf"};
    answerPrompts(prompt);
    ASSERT_TRUE(doc.OnFileSave());
    // Nothing was proposed: the file was still there and was written without asking.
    EXPECT_TRUE(prompt.proposed.isEmpty());

    QFile::remove(folder + "card.qlf");
    ASSERT_TRUE(doc.OnFileSave());  // deleted meanwhile: asks for a new name
    EXPECT_EQ(prompt.proposed, QStringList{folder + "card.qlf"});
    EXPECT_EQ(doc.pathName, folder + "other.qlf");
}

TEST_F(Documents, TheCloseQuestionDecidesWhetherTheLayoutMayGo)
{
    const struct
    {
        const char* name;
        bool modified;
        Answer answer;
        QString promptAnswer;  // the name chosen when Yes asks for one
        // `goesOn` is what SaveModified() returns, `asked` whether the question came up, and
        // `saved` whether the file exists afterwards.
        bool goesOn, asked, saved;
    } cases[] = {
        {"unmodified", false, Answer::Cancel, {}, true, false, false},
        {"cancel", true, Answer::Cancel, {}, false, true, false},
        {"no", true, Answer::No, {}, true, true, false},
        {"yes", true, Answer::Yes, QStringLiteral("saved.qlf"), true, true, true},
        {"yes but the name is not given", true, Answer::Yes, {}, false, true, false},
    };
    for (const auto& c : cases) {
        CHeadDoc doc;
        RecordingView view;
        doc.addView(&view);
        doc.SetModifiedFlag(c.modified);
        Question q;
        q.answer = c.answer;
        answerQuestions(q, doc);
        // An empty answer cancels the name prompt. After a Yes this must hold the layout back,
        // because its changes have not been written.
        Prompted prompt{{}, c.promptAnswer.isEmpty() ? QString() : folder + c.promptAnswer};
        answerPrompts(prompt);
        EXPECT_EQ(doc.SaveModified(), c.goesOn) << c.name;
        EXPECT_EQ(q.texts.size(), c.asked ? 1 : 0) << c.name;
        if (c.asked) {
            EXPECT_TRUE(q.texts[0].contains(QStringLiteral("新規のQLFファイル"))) << c.name;
            EXPECT_EQ(q.captions[0], QStringLiteral("はがき印刷")) << c.name;
            EXPECT_TRUE(q.askingWhileShown) << c.name;
            // The frame is disabled for the question and enabled again afterwards, whichever
            // answer is given.
            EXPECT_EQ(view.enabled, (std::vector<bool>{false, true})) << c.name;
        }
        EXPECT_FALSE(doc.isAsking()) << c.name;
        EXPECT_EQ(QFile::exists(folder + "saved.qlf"), c.saved) << c.name;
        // The next case checks for the same file, so it must not find this one's.
        QFile::remove(folder + "saved.qlf");
    }
}

TEST_F(Documents, TheAddressSideTellsItsViewsTheRecordCount)
{
    CHeadDoc doc;
    doc.setAddressRecords(std::make_unique<TwelveRecords>());
    RecordingView view;
    doc.addView(&view);
    // The two counts differ: GetRecordCount() gives what the records hold, GetDataRecordCount()
    // gives 0 until the layout has an addressee field to show them in.
    EXPECT_EQ(doc.GetRecordCount(), 12);
    EXPECT_EQ(doc.GetDataRecordCount(), 0);  // no addressee field, no record pages
    auto* address = doc.CreateObjectForCode(TypeCode::Address);
    auto* name = doc.CreateObjectForCode(TypeCode::Name);
    auto* text = doc.CreatePostTextObject();
    EXPECT_EQ(doc.GetDataRecordCount(), 12);

    const QString path = makeLayout(folder + "card.qlf", doc);
    CHeadDoc opened;
    opened.setAddressRecords(std::make_unique<TwelveRecords>());
    RecordingView openedView;
    opened.addView(&openedView);
    ASSERT_TRUE(opened.OnOpenDocument(path));
    // Opening a layout with addressee fields tells the view once: twelve records, starting at
    // index 0.
    EXPECT_EQ(openedView.counts, (std::vector<std::pair<int, int>>{{12, 0}}));

    // The text goes first, then one of the two addressee fields. The view hears nothing, since a
    // field that uses the records is left; the empty list also shows that creating the fields sent
    // no notice.
    EXPECT_TRUE(doc.DeleteObject(text));
    EXPECT_TRUE(doc.DeleteObject(address));
    EXPECT_TRUE(view.counts.empty());  // an addressee field is left
    EXPECT_TRUE(doc.DeleteObject(name));
    // With the last addressee field gone, the views are told that there are no records to page
    // through.
    EXPECT_EQ(view.counts, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FALSE(doc.DeleteObject(nullptr));
}

namespace {

// Kept apart from the frame, which belongs to the template once it is made. The log must outlive
// the template, so the tests declare it first.
struct FrameLog
{
    int made = 0;
    std::vector<int> savedRects;
    int updates = 0;
};

class TestFrame : public CDocFrame
{
public:
    // Counting in the constructor makes `made` the number of frames ever created, which shows
    // whether a frame was reused.
    explicit TestFrame(FrameLog& log) : m_log(log) { ++m_log.made; }
    void SaveWindowRect(int paperIndex) override { m_log.savedRects.push_back(paperIndex); }
    void InitialUpdateFrame(CBaseDocument&, bool) override { ++m_log.updates; }

private:
    FrameLog& m_log;
};

// Builds an address-side template from two factories, one for the document and one for the frame.
// The log is captured by reference, so each frame the template makes writes to the same one.
CMyDocTemplate headTemplate(FrameLog& log)
{
    return CMyDocTemplate(
        QString(), [] { return std::make_unique<CHeadDoc>(); },
        [&log](CBaseDocument&) { return std::make_unique<TestFrame>(log); });
}

}  // namespace

TEST_F(Documents, TheTemplateKeepsOneDocumentAndReusesItsFrame)
{
    FrameLog log;
    CMyDocTemplate side = headTemplate(log);
    EXPECT_EQ(side.GetFirstDocPosition(), nullptr);
    CBaseDocument* doc = side.OpenDocumentFile(QString());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->title, QStringLiteral("無題"));
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.updates, 1);
    // GetNextDoc() returns the document and moves the position on. With a single document the
    // position is null after one step, and a null position gives no document.
    auto position = side.GetFirstDocPosition();
    EXPECT_EQ(side.GetNextDoc(position), doc);
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(side.GetNextDoc(position), nullptr);

    // Two layouts on different papers; the first is open and changed.
    CHeadDoc other;
    // The index, name and size are set together from the application's paper tables, so that the
    // saved layout describes one real paper.
    other.paperIndex = 21;
    other.paperName = CLane2App::instance().GetPaperName(21);
    const QSize b5 = CLane2App::instance().GetPaperSize(21);
    other.paperWidth = b5.width();
    other.paperHeight = b5.height();
    const QString second = makeLayout(folder + "second.qlf", other);
    // The same pointer comes back: the file is read into the document that is already there.
    ASSERT_EQ(side.OpenDocumentFile(second), doc);
    const int firstPaper = doc->paperIndex;
    doc->SetModifiedFlag(true);

    Question q;
    answerQuestions(q, *doc);
    // A cancelled question makes the open return null and leaves path and changes alone. No
    // further window position is saved for it either, as the log shows below.
    q.answer = Answer::Cancel;
    EXPECT_EQ(side.OpenDocumentFile(QString()), nullptr);  // the user keeps the layout
    EXPECT_EQ(doc->pathName, second);
    EXPECT_TRUE(doc->IsModified());

    q.answer = Answer::No;
    ASSERT_EQ(side.OpenDocumentFile(QString()), doc);
    EXPECT_EQ(q.texts.size(), 2);
    EXPECT_TRUE(q.texts.last().contains(second));
    EXPECT_EQ(log.made, 1);  // one frame all along
    // The position is saved under the paper of the layout being left: 0 for the first, untitled
    // one, then that of the layout read from the file.
    EXPECT_EQ(log.savedRects, (std::vector<int>{0, firstPaper}));
    // Untitled layouts do not enter the list of recent files.
    EXPECT_EQ(CLane2App::instance().recentFiles, QStringList{second});
}

// A file that cannot be read leaves the open layout as it was, changed or not, and is told
// once; a FIFO or a device is refused at once, before anything asks or reads.
TEST_F(Documents, AFailedOpenLeavesTheOpenLayoutAsItWasAndIsToldOnce)
{
    FrameLog log;
    CMyDocTemplate side = headTemplate(log);
    CBaseDocument* doc = side.OpenDocumentFile(QString());
    ASSERT_TRUE(doc);
    // Two items give the layout contents that a failed open could lose; their number is checked
    // after each attempt.
    doc->CreateObjectForCode(TypeCode::Address);
    doc->CreatePostTextObject()->SetRect({100, 100, 400, 300});
    const QString good = makeLayout(folder + "victim.QLF", *doc);
    ASSERT_EQ(side.OpenDocumentFile(good), doc);
    const QString title = doc->title;
    ASSERT_EQ(doc->items().size(), 2u);

    EXPECT_EQ(side.OpenDocumentFile(folder + "missing.qlf"), nullptr);  // not even opened
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->items().size(), 2u);
    EXPECT_EQ(doc->pathName, good);

    QFile victim(good);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    const QByteArray whole = victim.readAll();
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile f(folder + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return folder + name;
    };
    QByteArray noise = whole;
    // Each byte is replaced by a fixed pattern, so the file keeps its size but nothing of its
    // structure, and the test runs the same way every time.
    for (qsizetype i = 0; i < noise.size(); ++i) noise[i] = char(0xA5 ^ (i * 31));
    // The first file lacks just its last 7 bytes, so reading gets far before it fails; the second
    // ends within its first few bytes. `told` is only a part of the expected message.
    const struct
    {
        const char* name;
        QString path;
        const char16_t* told;
    } cases[] = {
        {"cut", write("cut.QLF", whole.left(whole.size() - 7)), u"ファイルが途中で終わっています"},
        {"cut in the header", write("header.QLF", "Post600"), u"ファイルが途中で終わっています"},
        {"noise", write("noise.QLF", noise), u"を開けませんでした"},
    };
    // Both states matter: the failed open must neither mark an unchanged layout as changed nor
    // lose the mark of a changed one.
    for (bool changed : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (changed ? ", changed layout" : ""));
            doc->SetModifiedFlag(changed);
            Question q;
            answerQuestions(q, *doc);
            // No lets the open go ahead past the question, so it is the reading that fails and the
            // old layout has to survive that.
            q.answer = Answer::No;
            messages->clear();
            EXPECT_EQ(side.OpenDocumentFile(c.path), nullptr);
            ASSERT_EQ(messages->size(), 1) << messages->join('|').toStdString();
            EXPECT_TRUE(messages->first().contains(QString::fromUtf16(c.told)))
                << messages->first().toStdString();
            EXPECT_EQ(doc->title, title);
            EXPECT_EQ(doc->pathName, good);
            EXPECT_EQ(doc->items().size(), 2u);
            EXPECT_EQ(doc->IsModified(), changed);
            EXPECT_EQ(side.document(), doc);
        }
    }

    // The next open asks about changes only when there are some.
    doc->SetModifiedFlag(false);
    Question q;
    answerQuestions(q, *doc);
    // Cancel would make this open return null if a question came up, so getting the document back
    // already shows that none did.
    q.answer = Answer::Cancel;
    ASSERT_EQ(side.OpenDocumentFile(good), doc);
    EXPECT_TRUE(q.texts.isEmpty()) << q.texts.join('|').toStdString();

    // A FIFO named as a layout: refused at once (opening it would wait for a writer for good).
    const QString fifo = folder + "pipe.QLF";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A changed layout would bring up the question, so the empty list below proves that the
    // refusal comes before it.
    doc->SetModifiedFlag(true);
    messages->clear();
    q.texts.clear();
    EXPECT_EQ(side.OpenDocumentFile(fifo), nullptr);
    EXPECT_TRUE(q.texts.isEmpty()) << "asked before refusing";
    ASSERT_EQ(messages->size(), 1) << messages->join('|').toStdString();
    EXPECT_TRUE(messages->first().contains(QStringLiteral("ファイルではないため")));
    EXPECT_EQ(doc->items().size(), 2u);
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);
}

TEST_F(Documents, NoFrameMeansNoDocument)
{
    // The document factory works but the frame factory gives null. The template must then drop the
    // document it made, so document() is null as well.
    CMyDocTemplate side(
        QStringLiteral("はがき"), [] { return std::make_unique<CTailDoc>(); },
        [](CBaseDocument&) { return std::unique_ptr<CDocFrame>(); });
    EXPECT_EQ(side.OpenDocumentFile(QString()), nullptr);
    EXPECT_EQ(side.document(), nullptr);
    ASSERT_FALSE(messages->isEmpty());
    EXPECT_EQ(messages->last(), QStringLiteral("ドキュメントを作成できませんでした。"));
}

namespace {
// Holds a reference to the test's own document pointer and reads the title at the moment of the
// notice. A document that told its views before changing the title would leave the old one in the
// list.
class TitleView : public DocumentView
{
public:
    explicit TitleView(CBaseDocument*& doc) : m_doc(doc) {}
    QStringList titles;
    void OnTitleChanged() override { titles << m_doc->title; }

private:
    CBaseDocument*& m_doc;
};
}  // namespace

TEST_F(Documents, ANewLayoutAfterAnOpenedOneIsSavedUnderANewNameOnBothSides)
{
    for (bool addressSide : {true, false}) {
        SCOPED_TRACE(addressSide ? "address side" : "picture side");
        FrameLog log;
        // The return type is spelled out because the two branches return different pointer types,
        // which a lambda could not deduce.
        CMyDocTemplate side(
            QString(),
            [addressSide]() -> std::unique_ptr<CBaseDocument> {
                if (addressSide) return std::make_unique<CHeadDoc>();
                return std::make_unique<CTailDoc>();
            },
            [&log](CBaseDocument&) { return std::make_unique<TestFrame>(log); });
        CBaseDocument* doc = side.OpenDocumentFile(QString());
        ASSERT_TRUE(doc);
        doc->CreatePostTextObject();
        const QString ext = doc->fileExtension();
        const QString victim = makeLayout(folder + "victim" + ext, *doc);
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The opened file's bytes are kept to show later that nothing overwrote it.
        const QByteArray before = f.readAll();
        f.close();
        ASSERT_EQ(side.OpenDocumentFile(victim), doc);
        TitleView view(doc);
        // Added only after the file was opened, so the list of titles starts with the new layout.
        doc->addView(&view);

        ASSERT_EQ(side.OpenDocumentFile(QString()), doc);
        EXPECT_TRUE(doc->pathName.isEmpty());
        EXPECT_EQ(doc->title, QStringLiteral("無題"));
        // Two texts, where the file has one, so that a save into the old file would change its
        // bytes.
        doc->CreatePostTextObject();
        doc->CreatePostTextObject();
        doc->SetModifiedFlag(true);

        // The leave question names no file.
        Question q;
        answerQuestions(q, *doc);
        q.answer = Answer::Cancel;
        EXPECT_FALSE(doc->SaveModified());
        ASSERT_EQ(q.texts.size(), 1);
        EXPECT_FALSE(q.texts[0].contains(victim));
        // The extension comes with its dot, which mid(1) drops: `.QLF` gives `QLF` in the
        // question.
        EXPECT_TRUE(q.texts[0].contains(QStringLiteral("新規の%1ファイル").arg(ext.mid(1))));

        // 上書き保存 asks for a name; cancelled, nothing is written.
        Prompted prompt;
        answerPrompts(prompt);
        EXPECT_FALSE(doc->OnFileSave());
        EXPECT_EQ(prompt.proposed, QStringList{QStringLiteral("新規") + ext});
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();

        // Saved under a new name, the title follows it.
        prompt.answer = folder + "new" + ext;
        EXPECT_TRUE(doc->OnFileSaveAs());
        EXPECT_EQ(doc->pathName, folder + "new" + ext);
        EXPECT_EQ(doc->title, QStringLiteral("new") + ext);
        // Exactly two notices: the new layout and the save under a name. The cancelled save
        // between them sent none.
        EXPECT_EQ(view.titles, (QStringList{QStringLiteral("無題"), QStringLiteral("new") + ext}));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
        // The view is destroyed before the template that owns the document, so it has to be taken
        // off first.
        doc->removeView(&view);
    }
}

TEST_F(Documents, ATemplateDesignWritesItsTextsInTheBrushFontWhereInstalledElseTheGothic)
{
    CHeadDoc made;
    LOGFONT face;
    // Font records hold the face name as CP932 bytes, so it is converted here and back again when
    // the faces are compared.
    face.setFaceName(platform::text::toCp932(QStringLiteral("ＭＳ明朝")));
    auto* name = dynamic_cast<CPostDataObject*>(made.CreateObjectForCode(TypeCode::Name));
    auto* zip = dynamic_cast<CPostDataObject*>(made.CreateObjectForCode(TypeCode::ZipCode7));
    auto* sender = dynamic_cast<CMyDataObject*>(made.CreateObjectForCode(TypeCode::MyAddress));
    auto* senderZip = dynamic_cast<CMyDataObject*>(made.CreateObjectForCode(TypeCode::MyZipCode7));
    CPostTextObject* text = made.CreatePostTextObject();
    ASSERT_TRUE(name && zip && sender && senderZip && text);
    name->SetLogFont(face);
    zip->SetLogFont(face);
    sender->SetFieldLogFont(face);
    senderZip->SetFieldLogFont(face);
    text->SetLogFont(face, true);
    const QString path = makeLayout(folder + QStringLiteral("design.QLF"), made);

    // The expected face depends on the machine: the brush font if it is installed, otherwise the
    // Gothic one.
    const QString expected = QFontDatabase::families().contains(QStringLiteral("HG祥南行書体"))
                                 ? QStringLiteral("HG祥南行書体")
                                 : QStringLiteral("ＭＳゴシック");
    struct Case
    {
        // The same file is used for both papers: 457 replaces the text faces, while 20 leaves the
        // template's own face everywhere.
        int paperId;
        QString textFace;  // of the name, the sender's address and the free text
    } cases[] = {{457, expected}, {20, QStringLiteral("ＭＳ明朝")}};
    for (const Case& c : cases) {
        CHeadDoc doc;
        HeadNewFileChoice choice;
        choice.paperId = c.paperId;
        choice.templatePath = path;
        ASSERT_TRUE(doc.OnNewDocument(choice));
        // Keyed by type code, which works because the design holds one item of each type.
        QMap<uint16_t, QString> faces;
        for (const auto& item : doc.items()) {
            QByteArray f;
            // The three kinds of item give their font in different ways, so each cast is tried in
            // turn. An item of none of these kinds would be listed with an empty face.
            if (auto* d = dynamic_cast<CPostDataObject*>(item.get())) f = d->font.faceName();
            if (auto* m = dynamic_cast<CMyDataObject*>(item.get())) f = m->font.faceName();
            if (auto* t = dynamic_cast<CPostTextObject*>(item.get()))
                f = t->GetLogFont().faceName();
            faces[item->typeCode()] = platform::text::fromCp932(f);
        }
        // An automatic layout reads its name field back as the combined one.
        EXPECT_EQ(faces.value(TypeCode::NameRenmei), c.textFace) << c.paperId;
        EXPECT_EQ(faces.value(TypeCode::MyAddress), c.textFace) << c.paperId;
        EXPECT_EQ(faces.value(TypeCode::Text), c.textFace) << c.paperId;
        // The postal codes keep the template's own font.
        EXPECT_EQ(faces.value(TypeCode::ZipCode7), QStringLiteral("ＭＳ明朝")) << c.paperId;
        EXPECT_EQ(faces.value(TypeCode::MyZipCode7), QStringLiteral("ＭＳ明朝")) << c.paperId;
    }
}
