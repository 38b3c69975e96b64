// Fuzz target of the update list reader: any bytes as "updatelist.xml". The reader is lenient
// by design (the list is signed, and the downloader refuses a process whose digests are not 16
// and 32 bytes); what must hold is that no list, however damaged, crashes or overruns it, and
// that reading the same list twice gives the same processes. And a list without declarations,
// sections or references ("<!", "&"), read here a second way (Qt's stream reader into a tree of
// its own, searched as the reader searches: the first element of a name below another, the
// first child's text), gives the same items (number, shown, chosen) and processes, depth first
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        platform::testing::scratchFolder("updatelist-fuzz") + QStringLiteral("updatelist.xml");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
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
