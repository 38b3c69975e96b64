/*
 * Reads, writes and creates the address side of a postcard layout. A layout arrives either through
 * Serialize, which matches the stored paper to the application's paper table, or through
 * OnNewDocument, which clears the document, loads a template and fits it to the chosen paper.
 * IsLayoutFile walks the same file header without a document, so its steps have to stay in line
 * with Serialize. The current paper index and the head offsets live in the CLane2App instance, so
 * loading or creating a layout changes them for the whole application.
 */
#include "postcardprint/document/CHeadDoc.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <span>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/OlderFiles.h"
#include "postcardprint/document/PostPictureObjects.h"

namespace postcardprint {

// Takes entry 0 of the paper table and also makes it the application's current address-side paper,
// so constructing a document already changes shared state.
CHeadDoc::CHeadDoc()
{
    auto& ctx = CLane2App::instance();
    paperIndex = 0;
    const QSize s = ctx.GetPaperSize(0);
    paperWidth = s.width();
    paperHeight = s.height();
    orientation = 0;
    paperId = -1;
    ctx.currentHeadPaper = 0;
}

bool CHeadDoc::isOwnExtension(const QString& path)
{
    // Only the part after the last dot counts, so "a.b.QLF" matches.
    return QFileInfo(path).suffix().compare(QLatin1String("qlf"), Qt::CaseInsensitive) == 0;
}

namespace {
// The list of codes that Serialize accepts through readObjects and that IsLayoutFile accepts for
// the first record. A new kind of address-side object has to be added here before files holding it
// can be read.
bool addressSideReads(uint16_t code)
{
    switch (code) {
        case TypeCode::Ole:
        case TypeCode::Text:
        case TypeCode::OldBitmap:
        case TypeCode::OldMetafile:
        case TypeCode::ZipCode:
        case TypeCode::Address:
        case TypeCode::Name:
        case TypeCode::MyZipCode:
        case TypeCode::MyAddress:
        case TypeCode::MyName:
        case TypeCode::Company:
        case TypeCode::Group:
        case TypeCode::Title:
        case TypeCode::Renmei:
        case TypeCode::MyRenmei:
        case TypeCode::MyTel:
        case TypeCode::MyFax:
        case TypeCode::MyCompany:
        case TypeCode::MySection:
        case TypeCode::BackgroundBitmap:
        case TypeCode::MyTitle:
        case TypeCode::MyEmail:
        case TypeCode::MyURL:
        case TypeCode::NameRenmei:
        case TypeCode::MyNameRenmei:
        case TypeCode::ZipCode52:
        case TypeCode::ZipCode7:
        case TypeCode::MyZipCode7:
        case TypeCode::MyKeitai:
        case TypeCode::Chu:
        case TypeCode::Biko:
        case TypeCode::Keitai:
        case TypeCode::Tel:
        case TypeCode::Fax:
        case TypeCode::Email:
        case TypeCode::URL:
        case TypeCode::Furi:
        case TypeCode::Kuniban:
        case TypeCode::Tiff:
        case TypeCode::Jpeg:
        case TypeCode::Png:
        case TypeCode::Bitmap:
        case TypeCode::Metafile:
            return true;
        default:
            return false;
    }
}

// The printed picture of each postcard kind, by its template id.
struct KindPicture
{
    const char* path;
    int id;
};
// The paths are in upper case with backslashes because paperIdFromBackground brings the stored
// path to that form before searching it; an entry in another form would not match.
// SetKindBackground uses the same tables the other way round, from id to path.
const KindPicture kPostcardPictures[] = {
    {"TEMPLATE\\NENGA\\NENGA.BMP", 460},    {"TEMPLATE\\KAMOME\\KAMOME.BMP", 458},
    {"TEMPLATE\\ECHO\\ECHO.BMP", 456},      {"TEMPLATE\\HEART\\HEART.BMP", 466},
    {"TEMPLATE\\KANSEI\\KANSEI.BMP", 454},  {"TEMPLATE\\SAKURA\\SAKURA.BMP", 468},
    {"TEMPLATE\\NENGA\\NENGAY.BMP", 461},   {"TEMPLATE\\KAMOME\\KAMOMEY.BMP", 459},
    {"TEMPLATE\\ECHO\\ECHOY.BMP", 457},     {"TEMPLATE\\HEART\\HEARTY.BMP", 467},
    {"TEMPLATE\\KANSEI\\KANSEIY.BMP", 455}, {"TEMPLATE\\SAKURA\\SAKURAY.BMP", 469},
};
// The reply-postcard designs take the ids of the design table that new files carry.
const KindPicture kReplyPictures[] = {
    {"TEMPLATE\\OUSIN\\OUSIN.BMP", 465},
    {"TEMPLATE\\HENSIN\\HENSIN.BMP", 463},
    {"TEMPLATE\\OUSIN\\OUSINY.BMP", 464},
    {"TEMPLATE\\HENSIN\\HENSINY.BMP", 462},
};

// Older files named their background by path; the path tells the template design.
void paperIdFromBackground(CHeadDoc& doc, const QString& storedPath)
{
    const auto& ctx = CLane2App::instance();
    QString path = storedPath.toUpper();
    path.replace('/', '\\');
    // Shorter side first, as the sizes in the paper table are compared here: a 1480 x 1000 layout
    // is looked up as 1000 x 1480.
    const QSize paper(std::min(doc.paperWidth, doc.paperHeight),
                      std::max(doc.paperWidth, doc.paperHeight));
    // The paper size picks the table. On any other size, or when no path matches, paperId keeps
    // the value Serialize gave it.
    if (paper == ctx.GetPaperSize(0)) {
        for (const auto& p : kPostcardPictures)
            if (path.contains(QLatin1String(p.path))) doc.paperId = p.id;
    } else if (paper == ctx.GetPaperSize(1)) {
        for (const auto& p : kReplyPictures)
            if (path.contains(QLatin1String(p.path))) doc.paperId = p.id;
    }
}
}  // namespace

// Storing and loading share one field order. Loading takes older versions too, so each field added
// later is read behind a version test, and a new field needs the same here and in IsLayoutFile.
void CHeadDoc::Serialize(Archive& ar)
{
    auto& ctx = CLane2App::instance();
    if (ar.isStoring()) {
        // Length 8 takes in the terminating zero after the seven characters, which fills the
        // 8-byte header that PostVersion examines.
        ar.writeBytes(QByteArray("Post600", 8));
        // The sender written is the application's current one, not this document's sender member.
        WriteSenderStrings(ar, ctx.currentSender);
        ar.writeWord(static_cast<uint16_t>(paperIndex));
        ar.writeShort(static_cast<int16_t>(paperWidth));
        ar.writeShort(static_cast<int16_t>(paperHeight));
        ar.writeShort(static_cast<int16_t>(orientation));
        ar.writeString(paperName);
        ar.writeString(memo);
        ar.writeWord(layoutMode);
        ar.writeLong(ctx.headOffsets.vertical);
        ar.writeLong(ctx.headOffsets.horizontal);
        ar.writeLong(paperId);
        // The label sheet is present in the file only under id 10000; the reader decides by the
        // same id, which therefore has to precede it.
        if (paperId == 10000) labelSheet.Serialize(ar);
        writeObjects(ar, true);
        return;
    }
    const int version = readVersion(ar);
    // Told once, by whoever reads the file.
    if (version < 301) {
        throw ArchiveException(QString::fromUtf16(DocMessages::kCannotHandle));
    }
    ar.setVersion(version);
    if (version >= 303) {
        // The strings must be read to reach the paper fields, but the file's sender replaces
        // neither the application's sender nor the document's.
        CMyAddress discarded;
        ReadSenderStrings(ar, discarded);
    }
    // This index is provisional: it supplies the name for version 301, which stores none, and is
    // replaced once name and size have been matched to an entry of the present table.
    const int storedIndex = ar.readWord();
    paperIndex = storedIndex;
    ctx.currentHeadPaper = storedIndex;
    paperWidth = ar.readShort();
    paperHeight = ar.readShort();
    orientation = ar.readShort();
    // A first value for files below version 600, which carry no id; their background pictures may
    // still replace it below. From version 600 on the stored id overrides it.
    paperId = ctx.FindPaperBySize(paperWidth, paperHeight);
    paperName = version >= 302 ? ar.readString() : ctx.GetPaperName(storedIndex);
    paperIndex = ctx.FindOrAddPaper(paperName, paperWidth, paperHeight);
    ctx.currentHeadPaper = paperIndex;
    memo = ar.readString();
    layoutMode = ar.readWord();
    if (version >= 400) {
        ctx.headOffsets.vertical = ar.readLong();
        ctx.headOffsets.horizontal = ar.readLong();
    } else {
        // The offsets are shared by the application, so they are cleared here; otherwise those of
        // the previously opened layout would stay in force.
        ctx.headOffsets = {};
    }
    if (version >= 600) {
        paperId = ar.readLong();
        if (paperId == 10000) {
            labelSheet.Serialize(ar);
            ctx.addLabelSheet(labelSheet);
        }
    }
    const int count = ar.readWord();
    // Marks where this file's pictures begin, so that only those read now are searched for a
    // design.
    const size_t backgroundBefore = m_background.size();
    readObjects(ar, count, addressSideReads);
    if (version < 600)
        for (size_t i = backgroundBefore; i < m_background.size(); ++i)
            paperIdFromBackground(*this, m_background[i]->linkedPath());
    // Automatic layout (mode 1) passes 0 and joins name and joint names in one field; mode 0
    // passes 1 and keeps them separate.
    RearrangeNameFields(layoutMode ? 0 : 1);
}

// Tests the bytes without changing a document or the application: what is read goes into discarded
// objects. Data that ends too early raises ArchiveException, which counts as no layout.
bool CHeadDoc::IsLayoutFile(const QByteArray& bytes)
{
    try {
        Archive ar(bytes);
        const int version = PostVersion(ar.readBytes(8));
        if (version < 301) return false;
        ar.setVersion(version);
        if (version >= 303) {
            CMyAddress discarded;
            ReadSenderStrings(ar, discarded);
        }
        ar.readWord();
        if (!PlausiblePaper(ar)) return false;
        if (version >= 302) ar.readString();
        ar.readString();
        ar.readWord();
        // The two offsets, four bytes each.
        if (version >= 400) ar.skip(8);
        if (version >= 600 && ar.readLong() == 10000) {
            CSealSheet discarded;
            discarded.Serialize(ar);
        }
        const int count = ar.readWord();
        // An empty layout must end right after its count. Otherwise only the first record's code
        // is tested, so a true result does not promise that the remaining records can be read.
        return count == 0 ? ar.remaining() == 0 : addressSideReads(ar.readWord());
    } catch (const ArchiveException&) {
        return false;
    }
}

bool CHeadDoc::OnOpenDocument(const QString& path)
{
    // Must come first, because the tests below look into the file and opening a FIFO would block.
    if (RefuseNonRegularFile(path)) return false;
    if (IsOldTailFile(path) || IsOtherSideLayout(path, IsLayoutFile, CTailDoc::IsLayoutFile)) {
        CLane2App::instance().showMessage(QString::fromUtf16(DocMessages::kPictureSideFile));
        return false;
    }
    // Older address files are converted by their own importer, whose result is returned directly,
    // without the record update below.
    if (IsOldHeadFile(path)) return ImportOlderDataFile(path);
    const bool opened = CBaseDocument::OnOpenDocument(path);
    if (opened) UpdateRecordCount(GetRecordCount(), 0);
    return opened;
}

bool CHeadDoc::OnNewDocument()
{
    // Without an installed newFileChoice callback the default choice is used.
    return OnNewDocument(newFileChoice ? newFileChoice() : HeadNewFileChoice{});
}

bool CHeadDoc::DeleteObject(CDocItem* item)
{
    if (!item) return false;
    // The class is determined before the deletion, since the item may not be used afterwards.
    const bool wasAddresseeField = dynamic_cast<CPostDataObject*>(item) != nullptr;
    if (!CBaseDocument::DeleteObject(item)) return false;
    // With the last addressee field gone GetDataRecordCount gives 0, so the views have no records
    // left to page through.
    if (wasAddresseeField && !HasDataObject()) UpdateRecordCount(GetDataRecordCount(), 0);
    return true;
}

void CHeadDoc::setAddressRecords(std::unique_ptr<CsvDataBase> records)
{
    // Null is turned into an empty database, so that GetRecordCount can use m_records without a
    // test. The views are not told here.
    m_records = records ? std::move(records) : std::make_unique<CsvDataBase>();
}

int CHeadDoc::GetRecordCount() const { return m_records->GetRecordCount(); }

// Records count only while the layout has a field to show them in; the database itself is not
// touched.
int CHeadDoc::GetDataRecordCount() const { return HasDataObject() ? GetRecordCount() : 0; }

void CHeadDoc::UpdateRecordCount(int count, int index)
{
    for (DocumentView* v : views()) v->OnRecordCount(count, index);
}

// Adds a postal code field for kind 7 or 52 and returns it, still owned by the document; any other
// kind gives null and adds nothing. The positions are set out on a 1000 x 1480 paper and scaled:
// for horizontal writing on 2000 x 2960, kind 7 gets left 500, top 400, right 960, bottom 620.
CDocItem* CHeadDoc::AddZipCodeFrame(int kind, int horizontal)
{
    if (kind != 7 && kind != 52) return nullptr;
    // The cast is unchecked, so both codes must create classes derived from CPostDataObject.
    auto* zip = static_cast<CPostDataObject*>(
        CreateObjectForCode(kind == 7 ? TypeCode::ZipCode7 : TypeCode::ZipCode52));
    if (!zip) return nullptr;
    const QSize paper = GetPaperSize();
    const int W = paper.width(), H = paper.height();
    PRect r;
    if (horizontal) {
        r = {MulDiv(250, W, 1000), MulDiv(200, H, 1480), MulDiv(480, W, 1000),
             kind == 7 ? MulDiv(310, H, 1480) : MulDiv(420, H, 1480)};
        zip->vertical = 0;
    } else if (W < H) {
        r = {MulDiv(440, W, 1000), MulDiv(120, H, 1480), MulDiv(920, W, 1000),
             MulDiv(200, H, 1480)};
    } else {
        r = {MulDiv(110, W, 1480), MulDiv(90, H, 1000), MulDiv(210, W, 1480), MulDiv(520, H, 1000)};
    }
    zip->SetPosition(r, this);
    return zip;
}

// An id found in neither table leaves the present background alone. The picture is stretched over
// the paper as GetPaperSize gives it, so size and orientation have to be set before the call.
void CHeadDoc::SetKindBackground(int templateId)
{
    QString picture;
    for (const auto& table : {std::span<const KindPicture>(kPostcardPictures),
                              std::span<const KindPicture>(kReplyPictures)})
        for (const KindPicture& p : table)
            if (p.id == templateId) picture = QString::fromLatin1(p.path);
    if (picture.isEmpty()) return;
    picture.replace(u'\\', u'/');
    DeleteBackgroundPictures();
    std::unique_ptr<CPostBitmapObjectNp> background =
        CreateBitmapObjectNp(CLane2App::instance().programFolder + picture);
    const QSize paper = GetPaperSize();
    background->SetPosition(PRect{0, 0, paper.width(), paper.height()}, this);
    addBackgroundPicture(std::move(background));
}

// Turns the sheet a quarter counterclockwise: the right edge becomes the top and the top becomes
// the left. Margins left 10, top 20, right 30, bottom 40 become left 20, top 30, right 40, bottom
// 10, and 2 columns by 5 rows become 5 by 2. Members not assigned here are copied unchanged.
CSealSheet CHeadDoc::RotateSealSheet(const CSealSheet& s)
{
    CSealSheet t = s;
    t.Col = s.Row;
    t.Row = s.Col;
    t.HCardMargin = s.VCardMargin;
    t.VCardMargin = s.HCardMargin;
    t.PaperSize = QSize(s.PaperSize.height(), s.PaperSize.width());
    t.LeftMargin = s.TopMargin;
    t.TopMargin = s.RightMargin;
    t.RightMargin = s.BottomMargin;
    t.BottomMargin = s.LeftMargin;
    return t;
}

namespace {

// Once the brush font is seen installed it stays the template designs' face for the run.
bool s_brushFontInstalled = false;

const QString kBrushFont = QStringLiteral("HG祥南行書体");
const QString kPlainFont = QStringLiteral("ＭＳゴシック");

bool isZipField(const CDocItem* item)
{
    return dynamic_cast<const CZipCodeObject*>(item) ||
           dynamic_cast<const CMyZipCodeObject*>(item) ||
           dynamic_cast<const CMyZipCode7Object*>(item);
}

}  // namespace

QString CHeadDoc::TemplateFaceName()
{
    // Only a positive answer is kept. While the font is missing, each call asks again, so a font
    // installed during the run is found.
    if (!s_brushFontInstalled)
        s_brushFontInstalled = QFontDatabase::families().contains(kBrushFont);
    return s_brushFontInstalled ? kBrushFont : kPlainFont;
}

void CHeadDoc::SetTemplateFaces(const QString& face)
{
    const QByteArray name = platform::text::toCp932(face);
    for (const auto& item : m_items) {
        // Tested before the class branches, because a postal code field is also a data object and
        // would otherwise get the new face.
        if (isZipField(item.get())) continue;
        if (auto* text = dynamic_cast<CPostTextObject*>(item.get())) {
            LOGFONT f = text->GetLogFont();
            f.setFaceName(name);
            text->SetLogFont(f, true);
        } else if (auto* field = dynamic_cast<CPostDataObject*>(item.get())) {
            field->font.setFaceName(name);
        } else if (auto* sender = dynamic_cast<CMyDataObject*>(item.get())) {
            sender->font.setFaceName(name);
        }
    }
}

// The first chain of tests takes over the choice, the second builds the layout. The second goes by
// the member paperId, so an id outside the ranges leaves it to the value the document already
// holds. The ranges overlap at their ends: 454 is taken as a design, and 16 is built as an
// envelope.
bool CHeadDoc::OnNewDocument(const HeadNewFileChoice& choice)
{
    auto& ctx = CLane2App::instance();
    const QString templateFace = TemplateFaceName();
    DeleteContents();
    const int id = choice.paperId;
    const bool design = id >= 454 && id <= 469;
    const bool envelope = id >= 2 && id <= 16;
    const bool form = id >= 16 && id <= 454;
    if (design) {
        paperId = id;
        templatePath = choice.templatePath;
    } else if (envelope || form) {
        paperId = id;
        templatePath = choice.templatePath;
        newLayout = choice;
    } else if (id == 10000) {
        templatePath = choice.templatePath;
        labelSheet = choice.labelSheet;
        paperId = 10000;
        newLayout = choice;
    }
    // Has to precede LoadTemplate, or the pictures the template brings would be deleted as well.
    DeleteBackgroundPictures();
    auto fitToParameters = [&]() {
        // The paper goes in shorter side first; the orientation turns it.
        const QSize s = ctx.GetPaperSize(newLayout.paperIndex);
        // Done while paperWidth and paperHeight still hold the template's size; the members take
        // the new paper only afterwards.
        FitObjectsToPaper(s, newLayout.horizontal ? 1 : 0);
        paperIndex = newLayout.paperIndex;
        paperWidth = s.width();
        paperHeight = s.height();
        orientation = newLayout.horizontal ? 1 : 0;
        // Replaces the chosen template id with the index of the paper.
        paperId = paperIndex;
    };
    if (paperId >= 454 && paperId <= 469) {
        if (!templatePath.isEmpty()) LoadTemplate(templatePath);
        RearrangeNameFields(0);
        // The size comes from the loaded template. A size missing from the table gives -1, which
        // becomes entry 0.
        paperIndex = std::max(0, ctx.FindPaperBySize(std::min(paperWidth, paperHeight),
                                                     std::max(paperWidth, paperHeight)));
        SetTemplateFaces(templateFace);
    } else if (paperId > 16 && paperId <= 454) {
        if (!templatePath.isEmpty()) LoadTemplate(templatePath);
        fitToParameters();
    } else if (paperId >= 2 && paperId <= 16) {
        if (!templatePath.isEmpty()) LoadTemplate(templatePath);
        // Added before the fitting, so that the frame is placed on the template's paper and then
        // fitted together with the other objects.
        AddZipCodeFrame(newLayout.zipKind, newLayout.horizontal);
        fitToParameters();
    } else if (paperId == 10000) {
        // Kept in a local copy, because a template that stores a label sheet of its own overwrites
        // the member while loading.
        CSealSheet sheet = labelSheet;
        if (!templatePath.isEmpty()) LoadTemplate(templatePath);
        if (newLayout.horizontal == 1) sheet = RotateSealSheet(sheet);
        QSize label = sheet.GetLabelSize();
        // Swapping the sides does not change the orientation worked out below: a label of 900 x
        // 500 gives 1 unturned, and also 1 when turned to 500 x 900, since the comparison is
        // swapped with it.
        if (newLayout.labelTurned == 1) label = QSize(label.height(), label.width());
        FitObjectsToPaper(label, newLayout.labelTurned == 1 ? 1 : 0);
        labelSheet = sheet;
        paperWidth = label.width();
        paperHeight = label.height();
        // The layout keeps the shape of the label on the sheet, turned for horizontal writing
        // as the fitting above turned it.
        orientation = (newLayout.labelTurned == 1 ? label.height() >= label.width()
                                                  : label.width() >= label.height())
                          ? 1
                          : 0;
        // For labels the index names the sheet's paper, while paperWidth and paperHeight hold the
        // size of a single label.
        paperIndex =
            std::max(0, ctx.FindPaperBySize(sheet.PaperSize.width(), sheet.PaperSize.height()));
        ctx.currentHeadPaper = paperIndex;
        SetModifiedFlag(true);
        paperName = ctx.GetPaperName(paperIndex);
        memo.clear();
        ctx.headOffsets = {};
        layoutMode = 1;
        return true;
    }
    paperName = ctx.GetPaperName(paperIndex);
    // Loading a template fills the memo, the shared offsets and the layout mode from its file, so
    // they are reset here, after it.
    memo.clear();
    // A layout without objects counts as unmodified, so closing it asks nothing; the label branch
    // above marks its layout modified in every case.
    SetModifiedFlag(!items().empty());
    ctx.currentHeadPaper = paperIndex;
    ctx.headOffsets = {};
    layoutMode = 1;
    return true;
}

}  // namespace postcardprint
