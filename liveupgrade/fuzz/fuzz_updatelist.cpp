// Fuzz target of the update list reader. An even first byte: the input as it is is
// "updatelist.xml". An odd one: the rest are choices from which a list is written here (items and
// processes nested as the service nests them, every field the reader takes with values near their
// edges: numbers at the bounds of their digits and of int, flags in any letter case, digests of
// any length, texts past the 255 bytes kept, fields missing, repeated or out of their order), so
// that nearly every such input reaches the comparison of values.
//
// The reader is lenient by design (the list is signed, and the downloader refuses a process whose
// digests are not 16 and 32 bytes); what must hold is that no list, however damaged, crashes or
// overruns it. A written list reads as the tree it was written from: every item and process,
// every field's value as it was chosen before it became text (the number it was written with, cut
// to the range of an int; the digest's bytes; the text cut to 255 bytes of CP932), searched as the
// reader searches (the first element of a name below another, in document order, and its first
// child's text). A list as it is reads twice alike; and without declarations, sections or
// references ("<!", "&") it gives, read here a second way (Qt's stream reader into a tree of its
// own, searched alike), the same items (number, shown, chosen) and processes, depth first
// (number, kind and window, URL, local path, size).
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <xercesc/util/PlatformUtils.hpp>

#include "liveupgrade/config/CUpdateList.h"
#include "platform/testing/FuzzSupport.h"
#include "platform/text/Cp932.h"

namespace {

// Every process of the list, depth first, as a line of what the downloader acts on.
void describe(const liveupgrade::CUpdateProcess& p, QStringList& out)
{
    out << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(p.number)
               .arg(p.DownloadURL, p.LocalFilePath,
                    QString::fromLatin1(p.DownloadFileSha256.toHex()))
               .arg(p.DownloadSize);
    for (const auto& child : p.processes) describe(*child, out);
}

// The list as a tree of elements and texts, read by Qt's stream reader.
struct Node
{
    QString name;  // empty for a text
    QString text;
    QXmlStreamAttributes attributes;
    std::vector<std::unique_ptr<Node>> children;
};

// A name of letters, digits and "_.:-" that starts with a letter or "_": the names both readers
// take alike (the stream reader lets through some that no XML may hold).
bool plainName(QStringView name)
{
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_')) return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u':' || c == u'-'))
            return false;
    return true;
}

std::unique_ptr<Node> parseTree(const QByteArray& bytes)
{
    QXmlStreamReader in(bytes);
    auto root = std::make_unique<Node>();
    std::vector<Node*> open{root.get()};
    while (!in.atEnd()) {
        switch (in.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto e = std::make_unique<Node>();
                e->name = in.qualifiedName().toString();
                e->attributes = in.attributes();
                if (!plainName(e->name)) return nullptr;
                for (const QXmlStreamAttribute& a : e->attributes)
                    if (!plainName(a.qualifiedName())) return nullptr;
                Node* raw = e.get();
                open.back()->children.push_back(std::move(e));
                open.push_back(raw);
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters: {
                auto t = std::make_unique<Node>();
                t->text = in.text().toString();
                open.back()->children.push_back(std::move(t));
                break;
            }
            case QXmlStreamReader::ProcessingInstruction:
                open.back()->children.push_back(std::make_unique<Node>());
                open.back()->children.back()->name = QStringLiteral("?");
                break;
            default:
                break;
        }
    }
    if (in.hasError() || root->children.empty()) return nullptr;
    return root;
}

// Every element of the name below e, in document order.
void descendants(const Node* e, const QString& name, std::vector<const Node*>& out)
{
    for (const auto& c : e->children) {
        if (c->name.isEmpty()) continue;
        if (c->name == name) out.push_back(c.get());
        descendants(c.get(), name, out);
    }
}
const Node* first(const Node* e, const QString& name)
{
    std::vector<const Node*> all;
    descendants(e, name, all);
    return all.empty() ? nullptr : all.front();
}
QString cut(const QString& s) { return platform::text::cutCp932(s, 255); }
QString textOf(const Node* e)
{
    if (!e || e->children.empty() || !e->children.front()->name.isEmpty()) return {};
    return cut(e->children.front()->text);
}
QString attribute(const Node* e, const char* name)
{
    return e ? cut(e->attributes.value(QLatin1String(name)).toString()) : QString();
}
// A number as the list holds it: a sign, then digits as far as they go, at most 2^31 - 1.
int number(const QString& t)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
    qint64 v = 0;
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i)
        v = std::min<qint64>(v * 10 + (t[i].unicode() - u'0'), 0x7fffffff);
    return int(negative ? -v : v);
}
bool flag(const QString& t) { return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }

void describeTree(const Node* process, QStringList& out)
{
    const Node* kind = first(process, QStringLiteral("EntryType"));
    out << QStringLiteral("%1|%2|%3|%4|%5|%6")
               .arg(number(attribute(process, "no")))
               .arg(textOf(kind), attribute(kind, "show"),
                    textOf(first(process, QStringLiteral("DownloadURL"))),
                    textOf(first(process, QStringLiteral("LocalFilePath"))))
               .arg(number(textOf(first(process, QStringLiteral("DownloadSize")))));
    if (const Node* list = first(process, QStringLiteral("Processes")))
        for (const auto& c : list->children)
            if (c->name == u"Process") describeTree(c.get(), out);
}

std::optional<QStringList> readTree(const QByteArray& bytes)
{
    const auto tree = parseTree(bytes);
    if (!tree) return std::nullopt;
    const Node* root = nullptr;
    for (const auto& c : tree->children)
        if (!c->name.isEmpty() && c->name != u"?") root = c.get();
    const Node* product = root ? first(root, QStringLiteral("ProductUpdate")) : nullptr;
    if (!product) return QStringList{QStringLiteral("refused")};
    std::vector<const Node*> items;
    descendants(product, QStringLiteral("UpdateItem"), items);
    QStringList out;
    for (const Node* item : items) {
        out << QStringLiteral("item %1|%2|%3")
                   .arg(number(attribute(item, "no")))
                   .arg(flag(attribute(item, "visible")))
                   .arg(flag(attribute(item, "selected")));
        if (const Node* list = first(item, QStringLiteral("Processes")))
            for (const auto& c : list->children)
                if (c->name == u"Process") describeTree(c.get(), out);
    }
    return out;
}

// Every item and process of the list as the property compares them.
QStringList readCompared(const QString& path)
{
    liveupgrade::CUpdateList list;
    list.SetPath(path);
    auto items = list.Load();
    if (!items) return {QStringLiteral("refused")};
    QStringList out;
    std::function<void(const liveupgrade::CUpdateProcess&)> walk =
        [&](const liveupgrade::CUpdateProcess& p) {
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(p.number)
                       .arg(p.EntryType, p.show, p.DownloadURL, p.LocalFilePath)
                       .arg(p.DownloadSize);
            for (const auto& child : p.processes) walk(*child);
        };
    for (const auto& item : *items) {
        out << QStringLiteral("item %1|%2|%3")
                   .arg(item->number)
                   .arg(item->visible)
                   .arg(item->selected);
        for (const auto& p : item->processes) walk(*p);
    }
    return out;
}

QStringList read(const QString& path)
{
    liveupgrade::CUpdateList list;
    list.SetPath(path);
    QStringList out;
    auto items = list.Load();
    if (!items) return {QStringLiteral("refused")};
    for (const auto& item : *items)
        for (const auto& p : item->processes) describe(*p, out);
    return out;
}

// ---- Lists written from choices ----------------------------------------------------------------

using Choices = platform::testing::FuzzChoices;

// A value as written, and what the reader must make of it, fixed when it was chosen.
struct Value
{
    QString written;    // the text before escaping
    QString kept;       // a text: cut to 255 bytes of CP932
    qint64 number = 0;  // a number
    bool flag = false;
    QByteArray bytes;  // a digest
};

struct Element;
struct Text
{
    Value value;
    bool cdata = false;
};
struct Element
{
    QString name;
    std::vector<std::pair<QString, Value>> attributes;
    std::vector<std::variant<Text, Element>> children;
};

using Wide = unsigned __int128;

// A text of letters, blanks, marks that need escaping and characters of one and two bytes, now
// and then longer than the 255 bytes the reader keeps. No tab or line end in an attribute, which
// XML turns into a blank there.
Value textValue(Choices& in, bool attribute)
{
    struct Sample
    {
        const char16_t* text;
        int bytes;  // in CP932
    };
    static const Sample samples[] = {{u"a", 1},  {u"Z", 1},  {u"7", 1},  {u" ", 1},  {u"<", 1},
                                     {u">", 1},  {u"&", 1},  {u"\"", 1}, {u"'", 1},  {u"/", 1},
                                     {u"あ", 2}, {u"漢", 2}, {u"ｱ", 1},  {u"\n", 1}, {u"\t", 1}};
    const int kinds = attribute ? 13 : 15;
    const int length = in.pick(6) == 0 ? 100 + in.pick(200) : in.pick(9);
    Value v;
    int bytes = 0;
    bool cut = false;
    for (int k = 0; k < length; ++k) {
        const Sample& s = samples[in.pick(kinds)];
        const QString c = QString::fromUtf16(s.text);
        v.written += c;
        if (!cut && bytes + s.bytes <= 255) {
            v.kept += c;
            bytes += s.bytes;
        } else {
            cut = true;
        }
    }
    return v;
}

// A number: a blank before it (no number then), a sign, zeros, then digits near a boundary of
// their count or of int (10^k, 2^31, 2^32, 2^63, a few either side) or as they come, and
// something after them, which the reader ignores.
Value numberValue(Choices& in)
{
    Value v;
    const bool blank = in.pick(16) == 0;
    if (blank) v.written += u' ';
    const int sign = in.pick(6);
    if (sign == 0) v.written += u'-';
    if (sign == 1) v.written += u'+';
    for (int zeros = in.pick(4) == 0 ? 1 + in.pick(3) : 0; zeros > 0; --zeros) v.written += u'0';
    Wide value = 0;
    bool digits = true;
    switch (in.pick(8)) {
        case 0:
            digits = false;
            break;
        case 1:
        case 2: {
            const int length = 1 + in.pick(20);
            for (int k = 0; k < length; ++k) {
                const int d = in.pick(10);
                v.written += QChar(u'0' + d);
                value = value * 10 + unsigned(d);
            }
            break;
        }
        default: {
            static const int powersOfTwo[] = {31, 32, 63};
            const int base = in.pick(23);
            Wide b = 1;
            if (base < 20)
                for (int k = 0; k < base; ++k) b *= 10;
            else
                b = Wide(1) << powersOfTwo[base - 20];
            const int delta = in.pick(7) - 3;
            value = delta < 0 && b < Wide(-delta) ? 0 : b + delta;
            QString text;
            Wide rest = value;
            do {
                text.prepend(QChar(u'0' + int(rest % 10)));
                rest /= 10;
            } while (rest > 0);
            v.written += text;
            break;
        }
    }
    static const char16_t* after[] = {u"", u"", u"", u"KB", u" 12", u".5", u"-3", u"x"};
    // Only after digits: with none before it, "-3" would be the number.
    const QString tail = QString::fromUtf16(after[in.pick(8)]);
    if (digits) v.written += tail;
    const qint64 kept = std::min<Wide>(value, 0x7fffffff);
    v.number = blank || !digits ? 0 : sign == 0 ? -kept : kept;
    v.kept = v.written;
    return v;
}

// A flag: only "true" in any letter case is true.
Value flagValue(Choices& in)
{
    static const char16_t* texts[] = {u"true", u"TRUE", u"True",  u"tRUe",  u"false", u"yes",
                                      u"1",    u"",     u"true ", u" true", u"truee", u"tru"};
    static const bool flags[] = {true,  true,  true,  true,  false, false,
                                 false, false, false, false, false, false};
    const int k = in.pick(12);
    Value v;
    v.written = v.kept = QString::fromUtf16(texts[k]);
    v.flag = flags[k];
    return v;
}

// A digest: bytes of any number (16 and 32 the most), as hexadecimal digits in either case, now
// and then with a pair that is no digit (skipped) or a last digit without its pair (dropped).
Value digestValue(Choices& in)
{
    Value v;
    const int lengths[] = {16, 32, 0, 1, 15, 17, 31, 33};
    const int length = lengths[in.pick(8)];
    const bool upper = in.pick(2) == 1;
    for (int k = 0; k < length; ++k) {
        if (in.pick(32) == 0) v.written += QStringLiteral("zz");
        const uint8_t b = in.byte();
        v.bytes.append(char(b));
        QString pair = QStringLiteral("%1").arg(b, 2, 16, QChar(u'0'));
        v.written += upper ? pair.toUpper() : pair;
    }
    if (in.pick(8) == 0) v.written += u'F';
    v.kept = v.written;
    return v;
}

enum class Kind { Text, Number, Flag, Digest };

Element field(Choices& in, const char* name, Kind kind)
{
    Element e;
    e.name = QString::fromLatin1(name);
    // An empty element has no text: the reader takes "" from it, as from one not there.
    if (in.pick(16) == 0) return e;
    Text t;
    switch (kind) {
        case Kind::Text:
            t.value = textValue(in, false);
            t.cdata = in.pick(4) == 0;
            break;
        case Kind::Number:
            t.value = numberValue(in);
            break;
        case Kind::Flag:
            t.value = flagValue(in);
            break;
        case Kind::Digest:
            t.value = digestValue(in);
            break;
    }
    e.children.emplace_back(std::move(t));
    return e;
}

// Now and then one child moved elsewhere among its siblings, or a copy of one put after it (the
// reader takes the first of a name, in document order).
void disorder(Choices& in, Element& e)
{
    auto& c = e.children;
    if (c.size() < 2) return;
    switch (in.pick(8)) {
        case 0: {
            const size_t from = in.pick(int(c.size())), to = in.pick(int(c.size()));
            auto moved = std::move(c[from]);
            c.erase(c.begin() + qsizetype(from));
            c.insert(c.begin() + qsizetype(std::min(to, c.size())), std::move(moved));
            break;
        }
        case 1: {
            const size_t from = in.pick(int(c.size()));
            auto copy = c[from];
            c.insert(c.begin() + qsizetype(std::min<size_t>(from + 1 + in.pick(3), c.size())),
                     std::move(copy));
            break;
        }
        default:
            break;
    }
}

Element processesOf(Choices& in, int depth);

Element process(Choices& in, int depth)
{
    Element e;
    e.name = QStringLiteral("Process");
    if (in.pick(8) != 0) e.attributes.emplace_back(QStringLiteral("no"), numberValue(in));
    if (in.pick(8) != 0) {
        Element kind = field(in, "EntryType", Kind::Text);
        if (in.pick(2)) kind.attributes.emplace_back(QStringLiteral("show"), textValue(in, true));
        if (in.pick(2)) kind.attributes.emplace_back(QStringLiteral("nowait"), flagValue(in));
        if (in.pick(2)) kind.attributes.emplace_back(QStringLiteral("noerror"), flagValue(in));
        e.children.emplace_back(std::move(kind));
    }
    static const std::pair<const char*, Kind> fields[] = {{"LocalFilePath", Kind::Text},
                                                          {"LocalFileDigest", Kind::Digest},
                                                          {"DownloadFileDigest", Kind::Digest},
                                                          {"DownloadFileSha256", Kind::Digest},
                                                          {"DownloadCondition", Kind::Text},
                                                          {"DownloadSize", Kind::Number},
                                                          {"DownloadURL", Kind::Text},
                                                          {"Description", Kind::Text},
                                                          {"Guidance", Kind::Text}};
    for (const auto& [name, kind] : fields)
        if (in.pick(4) != 0) e.children.emplace_back(field(in, name, kind));
    static const char16_t* names[] = {u"K", u"L", u"", u"名前"};
    for (int k = in.pick(4); k > 0; --k) {
        Element parameter = field(in, "Parameter", Kind::Text);
        if (in.pick(3) != 0)
            parameter.attributes.emplace_back(
                QStringLiteral("name"),
                Value{QString::fromUtf16(names[in.pick(4)]), {}, 0, false, {}});
        e.children.emplace_back(std::move(parameter));
    }
    if (depth < 3 && in.pick(3) == 0) e.children.emplace_back(processesOf(in, depth + 1));
    disorder(in, e);
    return e;
}

// A list of processes; now and then an element of another name among them, which the reader
// passes over, and blanks between them.
Element processesOf(Choices& in, int depth)
{
    Element list;
    list.name = QStringLiteral("Processes");
    for (int k = in.pick(5); k > 0; --k) {
        if (in.pick(8) == 0)
            list.children.emplace_back(
                Text{Value{QStringLiteral("\n  "), {}, 0, false, {}}, false});
        if (in.pick(16) == 0) {
            Element other;
            other.name = QStringLiteral("Step");
            list.children.emplace_back(std::move(other));
        }
        list.children.emplace_back(process(in, depth));
    }
    return list;
}

Element item(Choices& in)
{
    Element e;
    e.name = QStringLiteral("UpdateItem");
    if (in.pick(8) != 0) e.attributes.emplace_back(QStringLiteral("no"), numberValue(in));
    if (in.pick(4) != 0) e.attributes.emplace_back(QStringLiteral("visible"), flagValue(in));
    if (in.pick(4) != 0) e.attributes.emplace_back(QStringLiteral("requirement"), flagValue(in));
    if (in.pick(4) != 0) e.attributes.emplace_back(QStringLiteral("selected"), flagValue(in));
    if (in.pick(4) != 0) e.children.emplace_back(field(in, "Description", Kind::Text));
    if (in.pick(4) != 0) e.children.emplace_back(field(in, "Guidance", Kind::Text));
    if (in.pick(6) != 0) e.children.emplace_back(processesOf(in, 0));
    disorder(in, e);
    return e;
}

// The whole list: the items below ProductUpdate, some in an UpdateList; ProductUpdate below the
// root element, now and then the root itself.
Element writeList(Choices& in)
{
    Element product;
    product.name = QStringLiteral("ProductUpdate");
    product.attributes.emplace_back(QStringLiteral("prodtype"),
                                    Value{QStringLiteral("L6"), {}, 0, false, {}});
    Element* list = &product;
    if (in.pick(4) == 0) {
        Element wrapper;
        wrapper.name = QStringLiteral("UpdateList");
        product.children.emplace_back(std::move(wrapper));
        list = &std::get<Element>(product.children.back());
    }
    for (int k = in.pick(5); k > 0; --k) list->children.emplace_back(item(in));
    if (in.pick(16) == 0) return product;
    Element root;
    root.name = QStringLiteral("W");
    root.children.emplace_back(std::move(product));
    return root;
}

QString escaped(const QString& text, bool attribute)
{
    QString out;
    for (QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (attribute && c == u'"')
            out += QStringLiteral("&quot;");
        else
            out += c;
    }
    return out;
}

void writeXml(const Element& e, QString& out)
{
    out += u'<' + e.name;
    for (const auto& [name, value] : e.attributes)
        out += u' ' + name + QStringLiteral("=\"") + escaped(value.written, true) + u'"';
    if (e.children.empty()) {
        out += QStringLiteral("/>");
        return;
    }
    out += u'>';
    for (const auto& c : e.children) {
        if (const auto* t = std::get_if<Text>(&c))
            out += t->cdata ? QStringLiteral("<![CDATA[") + t->value.written + QStringLiteral("]]>")
                            : escaped(t->value.written, false);
        else
            writeXml(std::get<Element>(c), out);
    }
    out += QStringLiteral("</") + e.name + u'>';
}

// ---- The written list as the reader must take it -------------------------------------------

void below(const Element& e, const QString& name, std::vector<const Element*>& out)
{
    for (const auto& c : e.children)
        if (const auto* child = std::get_if<Element>(&c)) {
            if (child->name == name) out.push_back(child);
            below(*child, name, out);
        }
}
const Element* firstBelow(const Element& e, const char* name)
{
    std::vector<const Element*> all;
    below(e, QString::fromLatin1(name), all);
    return all.empty() ? nullptr : all.front();
}
// The value of an element's first child when that is a text.
const Value* valueOf(const Element* e)
{
    if (!e || e->children.empty()) return nullptr;
    const auto* t = std::get_if<Text>(&e->children.front());
    return t ? &t->value : nullptr;
}
const Value* attributeOf(const Element* e, const char* name)
{
    if (!e) return nullptr;
    for (const auto& [n, v] : e->attributes)
        if (n == QLatin1String(name)) return &v;
    return nullptr;
}
QString keptText(const Value* v) { return v ? v->kept : QString(); }
qint64 keptNumber(const Value* v) { return v ? v->number : 0; }
bool keptFlag(const Value* v) { return v && v->flag; }
QString keptBytes(const Value* v) { return v ? QString::fromLatin1(v->bytes.toHex()) : QString(); }

// One line per process: what the downloader and the installer act on.
QString processLine(qint64 number, const QString& kind, const QString& show, bool nowait,
                    bool noerror, const QStringList& texts, const QStringList& digests, qint64 size,
                    const QString& parameter, const QMap<QString, QString>& params, bool hasList)
{
    QStringList named;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        named << it.key() + u'=' + it.value();
    return QStringLiteral("process %1|%2|%3|%4%5|%6|%7|size %8|%9|[%10]|%11")
        .arg(number)
        .arg(kind, show)
        .arg(int(nowait))
        .arg(int(noerror))
        .arg(texts.join(u'|'), digests.join(u'|'))
        .arg(size)
        .arg(parameter, named.join(u','))
        .arg(int(hasList));
}

void expectProcesses(const Element& owner, QStringList& out);

void expectProcess(const Element& e, QStringList& out)
{
    const Element* kind = firstBelow(e, "EntryType");
    QString parameter;
    QMap<QString, QString> params;
    for (const auto& c : e.children) {
        const auto* p = std::get_if<Element>(&c);
        if (!p || p->name != u"Parameter") continue;
        if (const Value* name = attributeOf(p, "name"))
            params.insert(name->written, keptText(valueOf(p)));
        else
            parameter = keptText(valueOf(p));
    }
    const Element* list = firstBelow(e, "Processes");
    out << processLine(keptNumber(attributeOf(&e, "no")), keptText(valueOf(kind)),
                       keptText(attributeOf(kind, "show")), keptFlag(attributeOf(kind, "nowait")),
                       keptFlag(attributeOf(kind, "noerror")),
                       {keptText(valueOf(firstBelow(e, "LocalFilePath"))),
                        keptText(valueOf(firstBelow(e, "DownloadCondition"))),
                        keptText(valueOf(firstBelow(e, "DownloadURL"))),
                        keptText(valueOf(firstBelow(e, "Description"))),
                        keptText(valueOf(firstBelow(e, "Guidance")))},
                       {keptBytes(valueOf(firstBelow(e, "LocalFileDigest"))),
                        keptBytes(valueOf(firstBelow(e, "DownloadFileDigest"))),
                        keptBytes(valueOf(firstBelow(e, "DownloadFileSha256")))},
                       keptNumber(valueOf(firstBelow(e, "DownloadSize"))), parameter, params,
                       list != nullptr);
    expectProcesses(e, out);
}

void expectProcesses(const Element& owner, QStringList& out)
{
    const Element* list = firstBelow(owner, "Processes");
    if (!list) return;
    for (const auto& c : list->children)
        if (const auto* p = std::get_if<Element>(&c); p && p->name == u"Process")
            expectProcess(*p, out);
}

QStringList expected(const Element& root)
{
    // ProductUpdate is looked for below the root: a list that is ProductUpdate alone is refused.
    const Element* product = firstBelow(root, "ProductUpdate");
    if (!product) return {QStringLiteral("refused")};
    std::vector<const Element*> items;
    below(*product, QStringLiteral("UpdateItem"), items);
    QStringList out;
    for (const Element* item : items) {
        out << QStringLiteral("item %1|%2%3%4|%5|%6|%7")
                   .arg(keptNumber(attributeOf(item, "no")))
                   .arg(int(keptFlag(attributeOf(item, "visible"))))
                   .arg(int(keptFlag(attributeOf(item, "requirement"))))
                   .arg(int(keptFlag(attributeOf(item, "selected"))))
                   .arg(keptText(valueOf(firstBelow(*item, "Description"))),
                        keptText(valueOf(firstBelow(*item, "Guidance"))))
                   .arg(int(firstBelow(*item, "Processes") != nullptr));
        expectProcesses(*item, out);
    }
    return out;
}

// The reader's list in the same lines.
void describeRead(const liveupgrade::CUpdateProcess& p, QStringList& out)
{
    auto hex = [](const QByteArray& b) { return QString::fromLatin1(b.toHex()); };
    out << processLine(
        p.number, p.EntryType, p.show, p.nowait, p.noerror,
        {p.LocalFilePath, p.DownloadCondition, p.DownloadURL, p.Description, p.Guidance},
        {hex(p.LocalFileDigest), hex(p.DownloadFileDigest), hex(p.DownloadFileSha256)},
        p.DownloadSize, p.Parameter, p.params, p.hasProcesses);
    for (const auto& child : p.processes) describeRead(*child, out);
}

QStringList readWhole(const QString& path)
{
    liveupgrade::CUpdateList list;
    list.SetPath(path);
    auto items = list.Load();
    if (!items) return {QStringLiteral("refused")};
    QStringList out;
    for (const auto& item : *items) {
        out << QStringLiteral("item %1|%2%3%4|%5|%6|%7")
                   .arg(item->number)
                   .arg(int(item->visible))
                   .arg(int(item->requirement))
                   .arg(int(item->selected))
                   .arg(item->Description, item->Guidance)
                   .arg(int(item->hasProcesses));
        for (const auto& p : item->processes) describeRead(*p, out);
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

}  // namespace

// The XML library stays initialised for the whole run: the reader's own initialisation nests in
// this one and costs nothing then, where a first one costs more than the read.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        platform::testing::scratchFolder("updatelist-fuzz") + QStringLiteral("updatelist.xml");
    if (size > 0 && data[0] % 2 == 1) {
        Choices choices(data + 1, size - 1);
        const Element root = writeList(choices);
        QString xml;
        if (choices.pick(2)) xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        writeXml(root, xml);
        if (!writeFile(path, xml.toUtf8())) return 0;
        const QStringList got = readWhole(path);
        const QStringList want = expected(root);
        if (got != want)
            platform::testing::failProperty("the written list read otherwise than it was written",
                                            got.join(u';') + QStringLiteral("\n  / ") +
                                                want.join(u';') + QStringLiteral("\n  list: ") +
                                                xml);
        return 0;
    }
    if (!writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    if (read(path) != read(path))
        platform::testing::failProperty("the same list read twice gave other processes");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.contains("<!") || bytes.contains('&')) return 0;
    const std::optional<QStringList> want = readTree(bytes);
    if (!want) return 0;  // not well-formed for the second reader: nothing to compare
    const QStringList got = readCompared(path);
    if (got.size() == 1 && got.front() == u"refused") return 0;  // the first reader's refusal
    if (got != *want)
        platform::testing::failProperty("the list read otherwise than its tree",
                                        got.join(u';') + QStringLiteral(" / ") + want->join(u';'));
    return 0;
}
