/*
 * Reads, writes, recognises and creates picture-side layouts. Opening first turns away files of
 * the address side, then sends older files to their importer and the rest to the base class. The
 * current paper, the sender and the print offsets live in the application object, so loading a
 * layout changes the shared paper and offsets, and creating one changes the shared paper.
 * IsLayoutFile walks the same fields as Serialize, so a change to the stored order has to be made
 * in both.
 */
#include "postcardprint/document/CTailDoc.h"

#include <QFileInfo>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/OlderFiles.h"

namespace postcardprint {

CTailDoc::CTailDoc()
{
    auto& ctx = CLane2App::instance();
    const QSize s = ctx.GetPaperSize(0);
    paperWidth = s.width();
    paperHeight = s.height();
    paperIndex = 0;
    orientation = 0;
    // Serialize gives the same id to a loaded layout whose size is that of paper 0.
    paperId = 460;
    ctx.currentTailPaper = 0;
}

bool CTailDoc::isOwnExtension(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("qlr"), Qt::CaseInsensitive) == 0;
}

namespace {
bool pictureSideReads(uint16_t code)
{
    switch (code) {
        case TypeCode::Ole:
        case TypeCode::Text:
        case TypeCode::OldBitmap:
        case TypeCode::OldMetafile:
        case TypeCode::MyZipCode:
        case TypeCode::MyAddress:
        case TypeCode::MyName:
        case TypeCode::MyRenmei:
        case TypeCode::MyTel:
        case TypeCode::MyFax:
        case TypeCode::MyCompany:
        case TypeCode::MySection:
        case TypeCode::MyTitle:
        case TypeCode::MyEmail:
        case TypeCode::MyURL:
        case TypeCode::MyNameRenmei:
        case TypeCode::MyZipCode7:
        case TypeCode::MyKeitai:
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
}  // namespace

void CTailDoc::Serialize(Archive& ar)
{
    auto& ctx = CLane2App::instance();
    if (ar.isStoring()) {
        // Seven characters and the terminating null make up the eight bytes that IsLayoutFile
        // takes the version from.
        ar.writeBytes(QByteArray("Post600", 8));
        ar.writeWord(static_cast<uint16_t>(paperIndex));
        ar.writeShort(static_cast<int16_t>(paperWidth));
        ar.writeShort(static_cast<int16_t>(paperHeight));
        ar.writeShort(static_cast<int16_t>(orientation));
        ar.writeString(paperName);
        ar.writeString(memo);
        WriteSenderStrings(ar, ctx.currentSender);
        ar.writeWord(layoutMode);
        ar.writeLong(ctx.tailOffsets.vertical);
        ar.writeLong(ctx.tailOffsets.horizontal);
        writeObjects(ar, false);
        return;
    }
    const int version = readVersion(ar);
    // Told once, by whoever reads the file.
    if (version < 302) {
        throw ArchiveException(QString::fromUtf16(DocMessages::kCannotHandle));
    }
    ar.setVersion(version);
    const int storedIndex = ar.readWord();
    ctx.currentTailPaper = storedIndex;
    paperWidth = ar.readShort();
    paperHeight = ar.readShort();
    orientation = ar.readShort();
    paperName = ar.readString();
    // The paper is looked up by the stored name and size, and the index found replaces the one
    // from the file, in the shared current paper too.
    paperIndex = ctx.FindOrAddPaper(paperName, paperWidth, paperHeight);
    ctx.currentTailPaper = paperIndex;
    paperId = paperIndex;
    // Shorter side first, so a horizontal 1480 by 1000 layout still matches a paper 0 of 1000 by
    // 1480 and gets id 460.
    const QSize stored(std::min(paperWidth, paperHeight), std::max(paperWidth, paperHeight));
    if (stored == ctx.GetPaperSize(0)) paperId = 460;
    memo = ar.readString();
    // The sender in the file is read only to move past it; the application's current sender stays
    // in force, and storing writes that one.
    CMyAddress discarded;
    ReadSenderStrings(ar, discarded);
    layoutMode = ar.readWord();
    if (version >= 400) {
        ctx.tailOffsets.vertical = ar.readLong();
        ctx.tailOffsets.horizontal = ar.readLong();
    } else {
        // Files before 400 have no offsets, so both are reset rather than kept from the layout
        // open before.
        ctx.tailOffsets = {};
    }
    const int count = ar.readWord();
    readObjects(ar, count, pictureSideReads);
    RearrangeNameFields(layoutMode ? 0 : 1);
}

bool CTailDoc::IsLayoutFile(const QByteArray& bytes)
{
    try {
        Archive ar(bytes);
        const int version = PostVersion(ar.readBytes(8));
        if (version < 302) return false;
        ar.setVersion(version);
        ar.readWord();
        if (!PlausiblePaper(ar)) return false;
        ar.readString();
        ar.readString();
        CMyAddress discarded;
        ReadSenderStrings(ar, discarded);
        ar.readWord();
        // The two offsets, four bytes each, which only files from 400 on have.
        if (version >= 400) ar.skip(8);
        const int count = ar.readWord();
        // With no objects the file must end right here; otherwise the first object's code decides,
        // and the objects after it are not looked at.
        return count == 0 ? ar.remaining() == 0 : pictureSideReads(ar.readWord());
    } catch (const ArchiveException&) {
        return false;
    }
}

bool CTailDoc::OnOpenDocument(const QString& path)
{
    if (RefuseNonRegularFile(path)) return false;
    if (IsOldHeadFile(path) || IsOtherSideLayout(path, IsLayoutFile, CHeadDoc::IsLayoutFile)) {
        CLane2App::instance().showMessage(QString::fromUtf16(DocMessages::kAddressSideFile));
        return false;
    }
    if (IsOldTailFile(path)) return ImportOlderLayoutFile(path);
    return CBaseDocument::OnOpenDocument(path);
}

bool CTailDoc::OnNewDocument()
{
    return OnNewDocument(newFileChoice ? newFileChoice() : TailNewFileChoice{});
}

bool CTailDoc::OnNewDocument(const TailNewFileChoice& choice)
{
    auto& ctx = CLane2App::instance();
    DeleteContents();
    paperId = choice.paperId;
    templatePath = choice.templatePath;
    // Ids 454 to 469 are designs, which take neither orientation nor size from the choice; any
    // other id is used below as an index into the paper list.
    const bool design = paperId >= 454 && paperId <= 469;
    if (!design) orientation = choice.horizontal ? 1 : 0;
    if (design) {
        if (!templatePath.isEmpty()) LoadTemplate(templatePath);
        // The template's own paper id gives way to the one chosen.
        paperId = choice.paperId;
        // The paper is found from the width and height in force after the template, shorter side
        // first; a negative result falls back to paper 0.
        paperIndex = std::max(0, ctx.FindPaperBySize(std::min(paperWidth, paperHeight),
                                                     std::max(paperWidth, paperHeight)));
        paperName = ctx.GetPaperName(paperIndex);
        ctx.currentTailPaper = paperIndex;
    } else {
        if (!templatePath.isEmpty()) LoadTemplate(templatePath);
        // The template's own paper gives way to the one chosen, shorter side first, turned by
        // the orientation chosen.
        paperId = choice.paperId;
        const QSize s = ctx.GetPaperSize(paperId);
        // Objects are fitted while the document still has the size it had after the template; the
        // size chosen is assigned only afterwards.
        if (!s.isEmpty()) FitObjectsToPaper(s, choice.horizontal ? 1 : 0);
        orientation = choice.horizontal ? 1 : 0;
        paperIndex = paperId;
        ctx.currentTailPaper = paperIndex;
        if (s.width() && s.height()) {
            paperWidth = s.width();
            paperHeight = s.height();
        }
        const QByteArray name = ctx.GetPaperName(paperId);
        if (!name.isEmpty()) paperName = name;
    }
    memo.clear();
    layoutMode = 1;
    // The old contents were deleted at the start, so a layout that has objects here got them from
    // the template and counts as changed, while an empty one counts as unchanged.
    SetModifiedFlag(!items().empty());
    return true;
}

}  // namespace postcardprint
