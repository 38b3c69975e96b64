#pragma once

#include <QString>
#include <memory>
#include <xercesc/dom/DOM.hpp>

namespace liveupgrade {

class CUpdaterLog;

// Keeps the XML library initialised for its lifetime; initialisations nest, and every one
// is matched by exactly one termination.
class XmlPlatform
{
public:
    explicit XmlPlatform(CUpdaterLog* log = nullptr);
    ~XmlPlatform();
    bool ok() const { return m_Ok; }
    QString error() const { return m_Error; }

private:
    bool m_Ok = false;
    QString m_Error;
};

// A parsed document and its parser, released together.
struct XmlDocument
{
    xercesc::DOMLSParser* parser = nullptr;
    xercesc::DOMDocument* document = nullptr;  // owned by the parser
    ~XmlDocument();
};

// Parses a file synchronously with the "LS" implementation. Failures are logged at FATAL with
// the texts of the caller (`messageFormat` for parser errors, `codeFormat` for DOM errors);
// the result is null then. `messageFormat` and `codeFormat` take one %1.
std::unique_ptr<XmlDocument> parseXmlFile(const QString& path, CUpdaterLog* log,
                                          const QString& messageFormat, const QString& codeFormat);

QString toQString(const XMLCh* text);

xercesc::DOMElement* FirstDescendant(xercesc::DOMElement* element, const char16_t* name);
QString ElementText(xercesc::DOMElement* element);
QString DescendantText(xercesc::DOMElement* element, const char16_t* name);
QString AttributeText(xercesc::DOMElement* element, const char16_t* name);

// Flags are true only for "true" in any letter case; numbers are a leading decimal integer.
bool flagOf(const QString& text);
int numberOf(const QString& text);

}  // namespace liveupgrade
