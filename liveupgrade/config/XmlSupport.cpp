/*
 * Wraps Xerces-C for the updater: library start and stop, parsing a file into a DOM, and small
 * readers that turn elements and attributes into Qt values. An XmlPlatform must be alive before
 * parseXmlFile is called and until the resulting XmlDocument is destroyed, because releasing the
 * parser still needs the library. The readers accept a null element and return null or empty text,
 * so lookups can be chained without checks in between.
 */
#include "liveupgrade/config/XmlSupport.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "liveupgrade/config/CUpdaterLog.h"

using namespace xercesc;

namespace liveupgrade {

namespace {
const XMLCh* x(const char16_t* s) { return reinterpret_cast<const XMLCh*>(s); }
}  // namespace

// Copies the text, so the result stays valid after the document is released.
QString toQString(const XMLCh* text)
{
    if (!text) return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
}

XmlPlatform::XmlPlatform(CUpdaterLog* log)
{
    try {
        XMLPlatformUtils::Initialize();
        m_Ok = true;
    } catch (const XMLException& e) {
        m_Error = toQString(e.getMessage());
        if (log)
            log->Fatal(QStringLiteral("Error during Xerces-c Initialization. Exception message:%1")
                           .arg(m_Error));
    }
}

XmlPlatform::~XmlPlatform()
{
    // Runs only after a successful Initialize, which keeps the library's nesting count balanced.
    if (m_Ok) XMLPlatformUtils::Terminate();
}

// Releasing the parser also frees the document, so no DOM pointer may be used afterwards.
XmlDocument::~XmlDocument()
{
    if (parser) parser->release();
}

namespace {
// Collects the first fatal error so the caller can log it; parsing stops there.
class ErrorCollector : public DOMErrorHandler
{
public:
    // Returning true lets parsing go on, which happens for warnings only. The first message of an
    // error or fatal error is kept and later ones do not replace it.
    bool handleError(const DOMError& error) override
    {
        if (error.getSeverity() != DOMError::DOM_SEVERITY_WARNING && message.isEmpty())
            message = toQString(error.getMessage());
        return error.getSeverity() == DOMError::DOM_SEVERITY_WARNING;
    }
    QString message;
};
}  // namespace

std::unique_ptr<XmlDocument> parseXmlFile(const QString& path, CUpdaterLog* log,
                                          const QString& messageFormat, const QString& codeFormat)
{
    // Owns the parser from its creation, so the early returns below release it too.
    auto result = std::make_unique<XmlDocument>();
    ErrorCollector errors;
    try {
        DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(x(u"LS"));
        result->parser = static_cast<DOMImplementationLS*>(impl)->createLSParser(
            DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
        result->parser->getDomConfig()->setParameter(XMLUni::fgDOMErrorHandler, &errors);
        // Outside entities are never fetched: the files are local and the update list is not
        // trusted until its signature has been checked.
        result->parser->getDomConfig()->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution,
                                                     true);
        result->document =
            result->parser->parseURI(x(reinterpret_cast<const char16_t*>(path.utf16())));
    } catch (const XMLException& e) {
        if (log) log->Fatal(messageFormat.arg(toQString(e.getMessage())));
        return nullptr;
    } catch (const DOMException& e) {
        if (log) log->Fatal(codeFormat.arg(e.code));
        return nullptr;
    } catch (...) {
        if (log) log->Fatal(QStringLiteral("Unexpected Exception."));
        return nullptr;
    }
    if (!errors.message.isEmpty() && log) log->Fatal(messageFormat.arg(errors.message));
    if (!result->document) return nullptr;
    return result;
}

// Searches all depths in document order, not just direct children, so a nested element of the same
// name may be found first.
DOMElement* FirstDescendant(DOMElement* element, const char16_t* name)
{
    if (!element) return nullptr;
    DOMNodeList* list = element->getElementsByTagName(x(name));
    if (!list || list->getLength() == 0) return nullptr;
    return static_cast<DOMElement*>(list->item(0));
}

// Reads the first child only: "<a>5<b/>6</a>" gives "5", and an element that starts with a child
// element gives an empty text.
QString ElementText(DOMElement* element)
{
    if (!element) return QString();
    DOMNode* child = element->getFirstChild();
    if (!child) return QString();
    if (child->getNodeType() == DOMNode::TEXT_NODE ||
        child->getNodeType() == DOMNode::CDATA_SECTION_NODE)
        return toQString(child->getNodeValue());
    return QString();
}

QString DescendantText(DOMElement* element, const char16_t* name)
{
    return ElementText(FirstDescendant(element, name));
}

// A missing attribute and an empty one both read as empty, as getAttribute returns an empty string
// for either.
QString AttributeText(DOMElement* element, const char16_t* name)
{
    if (!element) return QString();
    return toQString(element->getAttribute(x(name)));
}

// The text is not trimmed, so " true" is false, as is "1".
bool flagOf(const QString& text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Takes an optional sign, then digits up to the first other character: "-12ab" gives -12. Text
// without leading digits, including one that starts with a space, gives 0.
int numberOf(const QString& text)
{
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = value * 10 + (text[i].unicode() - '0');
        // Clamping after each digit keeps the 64-bit value from overflowing on long input:
        // "4294967296" ends as 2147483647, and with a minus sign as -2147483647.
        if (value > 0x7fffffff) value = 0x7fffffff;
        any = true;
        ++i;
    }
    if (!any) return 0;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace liveupgrade
