/*
 * Turns the XML update list into a tree of items and steps. Load() parses the file, finds the
 * product element and builds one item per UpdateItem; readProcesses() and readProcess() call each
 * other to follow nested steps. Texts are shortened and digests turned from hex into bytes on the
 * way. What is built here is only the list's content: the fields for a condition result and a
 * downloaded file keep their defaults.
 */
#include "liveupgrade/config/CUpdateList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "liveupgrade/config/CFileDigest.h"
#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/config/XmlSupport.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

using namespace xercesc;

namespace liveupgrade {

namespace {
// Xerces takes names as XMLCh; the cast relies on XMLCh being a 16-bit type like char16_t.
const XMLCh* x(const char16_t* s) { return reinterpret_cast<const XMLCh*>(s); }

// Limits a value to 255 bytes in the Japanese code page, not to 255 characters; a character that
// takes two bytes there counts twice.
QString cut(const QString& s) { return platform::text::cutCp932(s, 255); }

QString child(DOMElement* e, const char16_t* name) { return cut(DescendantText(e, name)); }

QString attr(DOMElement* e, const char16_t* name) { return cut(AttributeText(e, name)); }

// Text that is not proper hex gives a shorter array instead of an error: 64 characters with one
// bad pair become 31 bytes, which CFileDigest::MatchesSha256() then refuses.
QByteArray digest(const QString& text)
{
    QByteArray bytes;
    CFileDigest::HexToBytes(text, bytes);
    return bytes;
}

QString flag(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Declared ahead because the two functions call each other.
std::unique_ptr<CUpdateProcess> readProcess(DOMElement* e);

void readProcesses(DOMElement* owner, std::vector<std::unique_ptr<CUpdateProcess>>& out, bool& has)
{
    DOMElement* list = FirstDescendant(owner, u"Processes");
    // Tells a missing Processes element from one that is present but empty; the vector is empty in
    // both cases.
    has = list != nullptr;
    if (!list) return;
    // Walks direct children only. Steps nested deeper belong to their own parent step and are read
    // by the recursion, so they must not be collected here too.
    for (DOMNode* n = list->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != DOMNode::ELEMENT_NODE) continue;
        auto* pe = static_cast<DOMElement*>(n);
        if (toQString(pe->getTagName()) == QLatin1String("Process")) out.push_back(readProcess(pe));
    }
}

std::unique_ptr<CUpdateProcess> readProcess(DOMElement* e)
{
    auto p = std::make_unique<CUpdateProcess>();
    p->number = numberOf(attr(e, u"no"));
    p->EntryType = child(e, u"EntryType");
    if (DOMElement* et = FirstDescendant(e, u"EntryType")) {
        p->nowait = flagOf(attr(et, u"nowait"));
        p->show = attr(et, u"show");
        p->noerror = flagOf(attr(et, u"noerror"));
    }
    p->LocalFilePath = child(e, u"LocalFilePath");
    p->LocalFileDigest = digest(child(e, u"LocalFileDigest"));
    p->DownloadFileDigest = digest(child(e, u"DownloadFileDigest"));
    p->DownloadFileSha256 = digest(child(e, u"DownloadFileSha256"));
    p->DownloadCondition = child(e, u"DownloadCondition");
    p->DownloadSize = numberOf(child(e, u"DownloadSize"));
    p->DownloadURL = child(e, u"DownloadURL");
    // Looks at direct children, so parameters of nested steps stay with those steps. An element
    // without a name attribute fills Parameter, where the last one wins; named ones go into the
    // map, where a repeated name replaces the earlier value.
    for (DOMNode* n = e->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != DOMNode::ELEMENT_NODE) continue;
        auto* pe = static_cast<DOMElement*>(n);
        if (toQString(pe->getTagName()) != QLatin1String("Parameter")) continue;
        if (!pe->hasAttribute(x(u"name")))
            p->Parameter = cut(ElementText(pe));
        else
            p->params.insert(attr(pe, u"name"), cut(ElementText(pe)));
    }
    p->Description = child(e, u"Description");
    p->Guidance = child(e, u"Guidance");
    readProcesses(e, p->processes, p->hasProcesses);
    return p;
}

// Writes an item and its direct steps to the debug log; nested steps are not listed.
void dump(CUpdaterLog* log, const CUpdateItem& item)
{
    if (!log) return;
    log->Debug(QStringLiteral("UpdateItem:EntryNo:%1").arg(item.number));
    log->Debug(QStringLiteral("-Description:%1").arg(item.Description));
    log->Debug(QStringLiteral("-Guidance:%1").arg(item.Guidance));
    log->Debug(QStringLiteral("-DownloadSelect:%1").arg(flag(item.selected)));
    log->Debug(QStringLiteral("-Visible:%1").arg(flag(item.visible)));
    log->Debug(QStringLiteral("-Requirement:%1").arg(flag(item.requirement)));
    for (const auto& p : item.processes) {
        log->Debug(QStringLiteral("-UpdateProcess:EntryNo:%1").arg(p->number));
        log->Debug(QStringLiteral("--EntryType:%1").arg(p->EntryType));
        log->Debug(QStringLiteral("--LocalFilePath:%1").arg(p->LocalFilePath));
        log->Debug(
            QStringLiteral("--LocalFileDigest:%1").arg(CFileDigest::ToHex(p->LocalFileDigest)));
        log->Debug(QStringLiteral("--DownloadFileDigest:%1")
                       .arg(CFileDigest::ToHex(p->DownloadFileDigest)));
        log->Debug(QStringLiteral("--DownloadCondition:%1").arg(p->DownloadCondition));
        log->Debug(QStringLiteral("--DownloadSize:%1").arg(p->DownloadSize));
        log->Debug(QStringLiteral("--DownloadURL:%1").arg(p->DownloadURL));
        log->Debug(QStringLiteral("--Description:%1").arg(p->Description));
        log->Debug(QStringLiteral("--Guidance:%1").arg(p->Guidance));
        log->Debug(QStringLiteral("--Parameter:%1").arg(p->Parameter));
        for (auto it = p->params.constBegin(); it != p->params.constEnd(); ++it)
            log->Debug(QStringLiteral("----Parameter[%1]:%2").arg(it.key(), it.value()));
        log->Debug(QStringLiteral("--DownloadedFile:%1").arg(p->downloadedFile));
        log->Debug(QStringLiteral("--IsDownload:%1").arg(flag(p->execute)));
    }
}
}  // namespace

// Counts direct steps whose execute flag is set. The flag is false after loading, so the count is
// 0 until the conditions have been tested.
int CUpdateItem::ExecCount() const
{
    int n = 0;
    for (const auto& p : processes) n += p->execute ? 1 : 0;
    return n;
}

// Adds up DownloadSize as the list states it, for the same steps that ExecCount() counts.
int CUpdateItem::ExecSize() const
{
    int n = 0;
    for (const auto& p : processes) n += p->execute ? p->DownloadSize : 0;
    return n;
}

std::unique_ptr<UpdateItems> CUpdateList::Load()
{
    // Declared before the document so that it is destroyed after it; Xerces objects must not
    // outlive the library's initialisation.
    XmlPlatform platform(m_Log);
    if (!platform.ok()) return nullptr;
    auto doc = parseXmlFile(m_Path, m_Log, QStringLiteral("Exception message is:%1"),
                            QStringLiteral("Exception code is:%1"));
    if (!doc) return nullptr;
    DOMElement* root = doc->document->getDocumentElement();
    if (!root) {
        if (m_Log) m_Log->Fatal(QStringLiteral("Could not getDocumentElement"));
        return nullptr;
    }
    // A list without this element is a failure and gives null, while a product without UpdateItem
    // elements gives an empty list. Callers can thus tell a broken list from one with nothing to
    // update.
    DOMElement* product = FirstDescendant(root, u"ProductUpdate");
    if (!product) {
        if (m_Log) m_Log->Fatal(QStringLiteral("Could not 'ProductUpdate' element"));
        return nullptr;
    }
    if (m_Log) {
        m_Log->Trace(QStringLiteral("prodtype=%1")
                         .arg(platform::text::cutCp932(AttributeText(product, u"prodtype"), 99)));
        m_Log->Trace(QStringLiteral("prodver=%1")
                         .arg(platform::text::cutCp932(AttributeText(product, u"prodver"), 99)));
    }
    auto list = std::make_unique<UpdateItems>();
    DOMNodeList* items = product->getElementsByTagName(x(u"UpdateItem"));
    for (XMLSize_t i = 0; items && i < items->getLength(); ++i) {
        auto* e = static_cast<DOMElement*>(items->item(i));
        auto item = std::make_unique<CUpdateItem>();
        item->number = numberOf(attr(e, u"no"));
        item->visible = flagOf(attr(e, u"visible"));
        item->requirement = flagOf(attr(e, u"requirement"));
        item->selected = flagOf(attr(e, u"selected"));
        item->Description = child(e, u"Description");
        item->Guidance = child(e, u"Guidance");
        readProcesses(e, item->processes, item->hasProcesses);
        // Must come before the move below, which leaves item null.
        dump(m_Log, *item);
        list->push_back(std::move(item));
    }
    return list;
}

}  // namespace liveupgrade
