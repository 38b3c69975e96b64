/*
 * Builds the updater's configuration from XML: the product table, and a table of run modes with
 * their commands and actions. Load() reads products first, then the full entries, then the
 * aliases, because an alias borrows the command and action tables of a mode already in the table.
 * Tables are held by shared pointers, so an entry and its aliases see the same content.
 * AddCommand() and AddAction() extend an entry afterwards under a lock.
 */
#include "liveupgrade/config/CUpdaterConfig.h"

#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/config/XmlSupport.h"
#include "platform/text/Cp932.h"

using namespace xercesc;

namespace liveupgrade {

namespace {
const XMLCh* x(const char16_t* s) { return reinterpret_cast<const XMLCh*>(s); }

// Attribute values are kept to 99 bytes and element texts to 1023 bytes of the Japanese code page.
QString attr(DOMElement* e, const char16_t* name)
{
    return platform::text::cutCp932(AttributeText(e, name), 99);
}

QString text(DOMElement* e) { return platform::text::cutCp932(ElementText(e), 1023); }

// Accepts a null element and then returns null, which is why the callers test the list before
// using it. The search covers the whole subtree, not only direct children.
DOMNodeList* descendants(DOMElement* e, const char16_t* name)
{
    return e ? e->getElementsByTagName(x(name)) : nullptr;
}
}  // namespace

// Clears value when the name is unknown, so a caller never goes on with an old text; the return
// value tells a missing parameter from an empty one.
bool CCommandDef::GetCommandParameter(const QString& name, QString& value) const
{
    auto it = m_Params.constFind(name);
    if (it == m_Params.constEnd()) {
        value.clear();
        return false;
    }
    value = it.value();
    return true;
}

// The pointer is borrowed: the mode table owns the entry, so callers must not delete it.
CConfigEntry* CUpdaterConfig::FindEntry(const QString& mode) const
{
    auto it = m_ModeTbl.constFind(mode);
    return it == m_ModeTbl.constEnd() ? nullptr : it.value().get();
}

const CProductInfo* CUpdaterConfig::GetProduct(int index) const
{
    if (index < 0 || index >= m_ProductTbl.size()) return nullptr;
    return &m_ProductTbl[index];
}

// Appends to the given list without clearing it, and returns the number of modes added.
int CUpdaterConfig::ListModes(QStringList& modes) const
{
    int n = 0;
    for (auto it = m_ModeTbl.constBegin(); it != m_ModeTbl.constEnd(); ++it, ++n)
        modes << it.value()->m_Mode;
    return n;
}

void CUpdaterConfig::AddCommand(CConfigEntry* entry, std::shared_ptr<CCommandDef> command)
{
    if (!entry || !command) return;
    // Covers both the creation of the table and the insertion, so two threads adding to an entry
    // without a table cannot each create one and lose a command.
    QMutexLocker lock(&m_TablesLock);
    // An existing table may be shared with aliases, and a command added to it then appears in them
    // as well.
    if (!entry->m_CmdDefineTbl) entry->m_CmdDefineTbl = std::make_shared<CommandTable>();
    entry->m_CmdDefineTbl->insert(command->m_Id, std::move(command));
}

void CUpdaterConfig::AddAction(CConfigEntry* entry, std::shared_ptr<CActionDef> action)
{
    if (!entry || !action) return;
    QMutexLocker lock(&m_TablesLock);
    if (!entry->m_CmdActionTbl) entry->m_CmdActionTbl = std::make_shared<ActionTable>();
    entry->m_CmdActionTbl->insert(action->m_Id, std::move(action));
}

namespace {

void loadCommands(DOMElement* definition, CConfigEntry& entry, CUpdaterLog* log)
{
    DOMNodeList* list = descendants(definition, u"Command");
    if (!list) {
        if (log) log->Fatal(QStringLiteral("Not found Command element."));
        return;
    }
    // Created even when no Command element is found, so a definition that is present but empty
    // leads to an empty table rather than a null one.
    entry.m_CmdDefineTbl = std::make_shared<CommandTable>();
    for (XMLSize_t i = 0; i < list->getLength(); ++i) {
        auto* e = static_cast<DOMElement*>(list->item(i));
        auto cmd = std::make_shared<CCommandDef>();
        cmd->m_Id = attr(e, u"id");
        cmd->m_Type = attr(e, u"type");
        cmd->m_DlgNo = numberOf(attr(e, u"dlgno"));
        cmd->m_FuncNo = numberOf(attr(e, u"funcno"));
        // Stored as a number, 1 or 0, although the attribute is read as a flag.
        cmd->m_Visible = flagOf(attr(e, u"visible")) ? 1 : 0;
        DOMNodeList* params = descendants(e, u"Parameter");
        for (XMLSize_t p = 0; params && p < params->getLength(); ++p) {
            auto* pe = static_cast<DOMElement*>(params->item(p));
            cmd->m_Params.insert(attr(pe, u"name"), text(pe));
        }
        entry.m_CmdDefineTbl->insert(cmd->m_Id, cmd);
    }
}

void loadActions(DOMElement* table, CConfigEntry& entry, CUpdaterLog* log)
{
    // Start and cancel commands are attributes of the table element itself, so they are read
    // before its actions.
    entry.m_InitCmd = attr(table, u"initcmd");
    entry.m_CancelCmd = attr(table, u"cancelcmd");
    DOMNodeList* list = descendants(table, u"Action");
    if (!list) {
        if (log) log->Fatal(QStringLiteral("Not found Action element."));
        return;
    }
    entry.m_CmdActionTbl = std::make_shared<ActionTable>();
    for (XMLSize_t i = 0; i < list->getLength(); ++i) {
        auto* e = static_cast<DOMElement*>(list->item(i));
        auto action = std::make_shared<CActionDef>();
        action->m_Id = attr(e, u"id");
        action->m_CmdNo = numberOf(attr(e, u"cmdno"));
        action->m_Now = attr(e, u"now");
        action->m_Next = attr(e, u"next");
        // The first action with an id is kept; a later one is logged and skipped. Commands go into
        // their table without such a check.
        if (entry.m_CmdActionTbl->contains(action->m_Id)) {
            if (log)
                log->Fatal(QStringLiteral("Already define action entry=%1 in %2")
                               .arg(action->m_Id, entry.m_Mode));
            continue;
        }
        entry.m_CmdActionTbl->insert(action->m_Id, action);
    }
}

}  // namespace

bool CUpdaterConfig::Load(const QString& path)
{
    // Must outlive the parsed document, so it is declared first and destroyed last.
    XmlPlatform platform(m_Log);
    if (!platform.ok()) return false;
    auto doc = parseXmlFile(path, m_Log, QStringLiteral("Exception message is: %1"),
                            QStringLiteral("Exception code is: %1"));
    if (!doc) return false;
    DOMElement* root = doc->document->getDocumentElement();
    if (!root) {
        if (m_Log) m_Log->Fatal(QStringLiteral("Not found Configure."));
        return false;
    }
    // The product list is required, and its absence ends loading before any field is changed.
    // Missing ConfigEntry or ConfigAlias elements are no error.
    DOMElement* productList = FirstDescendant(root, u"ProductList");
    if (!productList) {
        if (m_Log) m_Log->Fatal(QStringLiteral("Not found ProductList."));
        return false;
    }
    m_RegPath = text(FirstDescendant(root, u"RegPath"));
    // An empty path is replaced, so m_RegPath is never empty after a successful load.
    if (m_RegPath.isEmpty()) m_RegPath = QStringLiteral("OnLineUpdater");

    DOMNodeList* products = descendants(productList, u"Product");
    for (XMLSize_t i = 0; products && i < products->getLength(); ++i) {
        auto* e = static_cast<DOMElement*>(products->item(i));
        CProductInfo p;
        p.id = attr(e, u"id");
        p.prodname = attr(e, u"prodname");
        p.prodtype = attr(e, u"prodtype");
        p.prodver = attr(e, u"prodver");
        p.updatever = attr(e, u"updatever");
        // A product without its own update version counts as being at its product version: prodver
        // "6.0" and no updatever give updatever "6.0".
        if (p.updatever.isEmpty()) p.updatever = p.prodver;
        p.ostype = attr(e, u"ostype");
        p.osver = attr(e, u"osver");
        p.path = attr(e, u"path");
        // Products keep the order of the document, and GetProduct() takes the position in this
        // table as its index.
        m_ProductTbl.append(p);
        if (m_Log)
            m_Log->Infom(QStringLiteral("LoadConf:ProductInfo[%1]:Type=%2:Ver=%3")
                             .arg(i)
                             .arg(p.prodtype, p.prodver));
    }

    DOMNodeList* entries = descendants(root, u"ConfigEntry");
    for (XMLSize_t i = 0; entries && i < entries->getLength(); ++i) {
        auto* e = static_cast<DOMElement*>(entries->item(i));
        auto entry = std::make_shared<CConfigEntry>();
        entry->m_Mode = attr(e, u"mode");
        entry->m_WindowMode = attr(e, u"windowmode");
        entry->m_Default = attr(e, u"default");
        if (flagOf(attr(e, u"nodialog"))) entry->m_NoDialog = QStringLiteral("nodialog");
        // A later entry marked as default replaces an earlier one. Aliases are read after all
        // entries, so an alias marked as default takes precedence over them.
        if (flagOf(entry->m_Default)) m_DefaultMode = entry->m_Mode;
        if (DOMElement* def = FirstDescendant(e, u"CommandDefinition"))
            loadCommands(def, *entry, m_Log);
        if (DOMElement* table = FirstDescendant(e, u"ActionTable"))
            loadActions(table, *entry, m_Log);
        m_ModeTbl.insert(entry->m_Mode, entry);
        if (m_Log)
            m_Log->Infom(
                QStringLiteral("LoadConf:ConfigEntry[%1]:mode=%2").arg(i).arg(entry->m_Mode));
    }

    // Reading aliases last lets one refer to an entry anywhere in the document. An alias can also
    // refer to an alias above it, which is in the table by then, but not to one below it.
    DOMNodeList* aliases = descendants(root, u"ConfigAlias");
    for (XMLSize_t i = 0; aliases && i < aliases->getLength(); ++i) {
        auto* e = static_cast<DOMElement*>(aliases->item(i));
        auto alias = std::make_shared<CConfigEntry>();
        alias->m_Mode = attr(e, u"mode");
        alias->m_WindowMode = attr(e, u"windowmode");
        alias->m_Default = attr(e, u"default");
        alias->m_InitCmd = attr(e, u"initcmd");
        const QString ref = attr(e, u"ref");
        // Without a reference there is nothing to borrow, so the element is dropped before it can
        // affect the default mode.
        if (ref.isEmpty()) continue;
        alias->m_IsAlias = 1;
        if (flagOf(alias->m_Default)) m_DefaultMode = alias->m_Mode;
        CConfigEntry* target = FindEntry(ref);
        if (!target) {
            if (m_Log) m_Log->Fatal(QStringLiteral("Not found config entry=%1").arg(ref));
            continue;
        }
        // Copies the pointers, not the tables, so the alias runs the same commands and actions as
        // its target. Its mode, window mode and start command are its own, and the target's cancel
        // command is not taken over.
        alias->m_CmdDefineTbl = target->m_CmdDefineTbl;
        alias->m_CmdActionTbl = target->m_CmdActionTbl;
        m_ModeTbl.insert(alias->m_Mode, alias);
        if (m_Log)
            m_Log->Infom(
                QStringLiteral("LoadConf:ConfigAlias[%1]:mode=%2").arg(i).arg(alias->m_Mode));
    }

    // Set only at the end, so a failed load leaves the earlier file name in place.
    m_ConfFile = path;
    if (m_Log) m_Log->Infom(QStringLiteral("Loaded conf file=%1").arg(path));
    return true;
}

}  // namespace liveupgrade
