#include "postcardprint/dialogs/PaperTemplates.h"

#include <map>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint::templates {

namespace {

// The envelope templates by orientation, writing and addressee (0, 2, 3).
struct EnvelopeRow
{
    int orientation, writing;
    const char* names[3];
};
const EnvelopeRow kEnvelopeRows[] = {
    {0, 0, {"OFU00", "OFU01", "OFU03"}},
    {0, 1, {"OFU00", "OFU04", "OFU06"}},
    {1, 1, {"OFU10", "OFU07", "OFU09"}},
};

// The standard-paper templates by orientation, writing, sender and postal code; addressee 0,
// 2 and 3 in each row ("" where no template exists).
struct StandardRow
{
    int orientation, writing, sender, zip;
    const char* names[3];
};
const StandardRow kStandardRows[] = {
    {0, 0, 0, 7, {"TEIK050", "TEIK001", "TEIK003"}},
    {0, 0, 0, 0, {"TEIK010", "TEIK007", "TEIK009"}},
    {0, 0, 2, 7, {"TEIK014", "TEIK011", "TEIK013"}},
    {0, 0, 2, 0, {"TEIK022", "TEIK019", "TEIK021"}},
    {0, 0, 3, 7, {"TEIK038", "TEIK035", "TEIK037"}},
    {0, 0, 3, 0, {"TEIK046", "TEIK043", "TEIK045"}},
    {0, 1, 0, 7, {"TEIK050", "TEIK047", "TEIK049"}},
    {0, 1, 0, 0, {"TEIK010", "TEIK055", "TEIK057"}},
    {0, 1, 2, 7, {"TEIK061", "TEIK058", "TEIK060"}},
    {0, 1, 2, 0, {"TEIK069", "TEIK066", "TEIK068"}},
    {0, 1, 3, 7, {"TEIK085", "TEIK082", "TEIK084"}},
    {0, 1, 3, 0, {"TEIK093", "TEIK090", "TEIK092"}},
    {1, 1, 0, 7, {"", "TEIK094", "TEIK096"}},
    {1, 1, 0, 0, {"TEIK139", "TEIK100", "TEIK102"}},
    {1, 1, 2, 7, {"TEIK106", "TEIK103", "TEIK105"}},
    {1, 1, 2, 0, {"TEIK114", "TEIK111", "TEIK113"}},
    {1, 1, 3, 7, {"TEIK130", "TEIK127", "TEIK129"}},
    {1, 1, 3, 0, {"TEIK138", "TEIK135", "TEIK137"}},
};

// The label templates in table order: every row once for each orientation, the addressee
// rows before the sender rows; the first match wins.
struct SealRow
{
    int writing, addressee, sender, entry;
    const char* name;
};
const SealRow kSealRows[] = {
    {1, 2, 0, 61295, "AYTS01"}, {1, 3, 0, 61297, "AYTS03"}, {1, 0, 0, 61298, "AYTS04"},
    {0, 2, 0, 61299, "ATTS01"}, {0, 3, 0, 61301, "ATTS03"}, {0, 0, 0, 61302, "ATTS04"},
    {1, 0, 2, 61303, "SYTS01"}, {1, 0, 3, 61305, "SYTS03"}, {1, 0, 0, 61306, "SYTS04"},
    {0, 0, 2, 61307, "STTS01"}, {0, 0, 3, 61309, "STTS03"}, {0, 0, 0, 61310, "STTS04"},
};

int addresseeColumn(int addressee) { return addressee == 2 ? 1 : addressee == 3 ? 2 : 0; }

QString latin(const char* text) { return QString::fromLatin1(text); }

// The default-frame rows of the chosen blocks.
std::vector<int> rowsOf(int addressee, int sender, int zip)
{
    std::vector<int> rows;
    if (zip == 7) rows.push_back(5);
    if (zip == 52) rows.push_back(6);
    if (addressee != 0) rows.insert(rows.end(), {7, 17});
    if (addressee == 3) rows.insert(rows.end(), {2, 3, 4});
    if (sender != 0) rows.insert(rows.end(), {23, 24, 30});
    if (sender == 3) rows.insert(rows.end(), {20, 21, 22});
    return rows;
}

void setPaper(CHeadDoc& doc, int index, int orientation)
{
    CLane2App& app = CLane2App::instance();
    const QSize paper = app.GetPaperSize(index);
    doc.paperIndex = index;
    doc.paperId = index;
    doc.paperWidth = paper.width();
    doc.paperHeight = paper.height();
    doc.orientation = orientation;
    doc.paperName = app.GetPaperName(index);
    doc.memo.clear();
}

// A card for the default frames whose chosen rows, taken together, fill the area: a label
// carries the sender block as large as the addressee's.
QRect cardFilling(const std::vector<int>& rows, bool useUpright, const QRect& area)
{
    const auto& table = geometry::DefaultFrames();
    QRect bounds;
    for (int row : rows) {
        const auto& f = table[size_t(row)];
        bounds = bounds.united(useUpright ? f.upright : f.horizontal);
    }
    if (bounds.isEmpty()) return area;
    const QSize from = useUpright ? QSize(1000, 1480) : QSize(1480, 1000);
    const double sx = double(area.width()) / bounds.width();
    const double sy = double(area.height()) / bounds.height();
    return QRect(area.left() - int(bounds.left() * sx), area.top() - int(bounds.top() * sy),
                 int(from.width() * sx), int(from.height() * sy));
}

}  // namespace

const std::vector<EnvelopeForm>& EnvelopeForms()
{
    static const std::vector<EnvelopeForm> forms = {
        {QStringLiteral("長形"), 2, 4},
        {QStringLiteral("角形"), 5, 11},
        {QStringLiteral("洋形"), 12, 16},
    };
    return forms;
}

int EnvelopeFormOf(int paperIndex)
{
    const auto& forms = EnvelopeForms();
    for (size_t i = 0; i < forms.size(); ++i)
        if (paperIndex >= forms[i].firstIndex && paperIndex <= forms[i].lastIndex) return int(i);
    return -1;
}

QString EnvelopePrefix(int paperIndex)
{
    const int form = EnvelopeFormOf(paperIndex);
    return form < 0 ? QString() : EnvelopeForms()[size_t(form)].name;
}

QString SizeText(QSize s, int orientation)
{
    const QSize shown = orientation == 1 ? s.transposed() : s;
    return QStringLiteral("%1×%2mm").arg(shown.width() / 10).arg(shown.height() / 10);
}

QString EnvelopeTemplateName(int orientation, int writing, int addressee)
{
    for (const EnvelopeRow& r : kEnvelopeRows)
        if (r.orientation == orientation && r.writing == writing &&
            (addressee == 0 || addressee == 2 || addressee == 3))
            return latin(r.names[addresseeColumn(addressee)]);
    return {};
}

QString StandardTemplateName(int orientation, int writing, int addressee, int sender, int zip)
{
    if (addressee != 0 && addressee != 2 && addressee != 3) return {};
    for (const StandardRow& r : kStandardRows)
        if (r.orientation == orientation && r.writing == writing && r.sender == sender &&
            r.zip == zip)
            return latin(r.names[addresseeColumn(addressee)]);
    return {};
}

int SealFindTemplate(int, int writing, int addressee, int sender)
{
    // The orientation does not change the template; the table holds each row for both.
    for (const SealRow& r : kSealRows)
        if (r.writing == writing && r.addressee == addressee && r.sender == sender) return r.entry;
    return 0;
}

QString SealTemplateName(int entry)
{
    for (const SealRow& r : kSealRows)
        if (r.entry == entry) return latin(r.name);
    return {};
}

QString EnvelopeTemplatePath(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral("TEMPLATE/封筒/") + name + ".TEM";
}

QString StandardTemplatePath(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral("TEMPLATE/定型/") + name + ".TEM";
}

QString SealTemplatePath(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral("TEMPLATE/SEAL/") + name + ".TEM";
}

std::vector<std::pair<QString, PaperLayoutOptions>> AllEnvelopeTemplates()
{
    std::vector<std::pair<QString, PaperLayoutOptions>> out;
    std::map<QString, bool> seen;
    for (const EnvelopeRow& r : kEnvelopeRows)
        for (int addressee : {0, 2, 3}) {
            const QString name = latin(r.names[addresseeColumn(addressee)]);
            if (seen[name]) continue;
            seen[name] = true;
            PaperLayoutOptions o;
            o.orientation = r.orientation;
            o.writing = r.writing;
            o.addressee = addressee;
            o.sender = 0;
            o.zip = 0;
            o.entry = 5741;
            o.paperIndex = 3;
            out.emplace_back(name, o);
        }
    return out;
}

std::vector<std::pair<QString, PaperLayoutOptions>> AllStandardTemplates()
{
    std::vector<std::pair<QString, PaperLayoutOptions>> out;
    std::map<QString, bool> seen;
    for (const StandardRow& r : kStandardRows)
        for (int addressee : {0, 2, 3}) {
            const QString name = latin(r.names[addresseeColumn(addressee)]);
            if (name.isEmpty() || seen[name]) continue;
            seen[name] = true;
            PaperLayoutOptions o;
            o.orientation = r.orientation;
            o.writing = r.writing;
            o.addressee = addressee;
            o.sender = r.sender;
            o.zip = r.zip;
            o.entry = 0;
            o.paperIndex = 18;
            out.emplace_back(name, o);
        }
    return out;
}

std::vector<std::pair<QString, PaperLayoutOptions>> AllSealTemplates()
{
    std::vector<std::pair<QString, PaperLayoutOptions>> out;
    for (const SealRow& r : kSealRows) {
        PaperLayoutOptions o;
        o.orientation = 0;
        o.writing = r.writing;
        o.addressee = r.addressee;
        o.sender = r.sender;
        o.zip = r.addressee != 0 ? 7 : 0;
        o.paperIndex = 0;
        out.emplace_back(latin(r.name), o);
    }
    return out;
}

void BuildEnvelopeTemplate(const PaperLayoutOptions& o, CHeadDoc& doc)
{
    // Drawn on 長形３号; the page fits it to the envelope chosen. The postal code is added by
    // the new layout itself, at the place of its kind.
    setPaper(doc, 3, o.orientation);
    const QSize sheet = doc.GetPaperSize();
    const bool useUpright = o.orientation == 0 && o.writing == 0;
    const std::vector<int> rows = rowsOf(o.addressee, 0, 0);
    // The address block in the middle of the envelope's face.
    const QRect area = o.orientation == 0 ? QRect(sheet.width() / 8, sheet.height() / 5,
                                                  sheet.width() * 3 / 4, sheet.height() * 3 / 5)
                                          : QRect(sheet.width() / 4, sheet.height() / 4,
                                                  sheet.width() / 2, sheet.height() / 2);
    PlaceDefaultFrames(doc, rows, cardFilling(rows, useUpright, area), useUpright, o.writing);
}

void BuildStandardTemplate(const PaperLayoutOptions& o, CHeadDoc& doc)
{
    // Drawn on Ａ４; the page fits it to the paper chosen.
    setPaper(doc, 18, o.orientation);
    const QRect card(QPoint(0, 0), doc.GetPaperSize());
    const bool useUpright = o.orientation == 0 && o.writing == 0;
    PlaceDefaultFrames(doc, rowsOf(o.addressee, o.sender, o.zip), card, useUpright, o.writing);
}

void BuildSealTemplate(const PaperLayoutOptions& o, CHeadDoc& doc)
{
    // Drawn on one label of the ten-label A4 sheet, 95 × 55.4 mm. The page fits the stored
    // width and height to the label chosen, exchanged for horizontal writing, so the label is
    // kept in that order: the fields stay where they are drawn here.
    doc.paperId = 10000;
    doc.paperIndex = 18;
    doc.paperWidth = o.writing == 1 ? 554 : 950;
    doc.paperHeight = o.writing == 1 ? 950 : 554;
    doc.orientation = o.writing;
    // A label layout names the paper of its sheet.
    doc.paperName = CLane2App::instance().GetPaperName(18);
    doc.memo.clear();
    const QSize label(950, 554);
    const bool useUpright = o.writing == 0;
    const std::vector<int> rows = rowsOf(o.addressee, o.sender, o.addressee != 0 ? 7 : 0);
    const QRect area(label.width() / 20, label.height() / 20, label.width() * 9 / 10,
                     label.height() * 9 / 10);
    PlaceDefaultFrames(doc, rows, cardFilling(rows, useUpright, area), useUpright, o.writing);
}

}  // namespace postcardprint::templates
