/*
 * Turns CSV tables of foods and intake standards into comma-separated SQL value rows for the
 * template databases. Cells are found by column name, so the order of columns in the source files
 * does not matter. Amounts become floats in which negative codes mark traces and missing values,
 * and the food group and keyword flags are derived from those same floats. Rows are collected in
 * lists and handed to the catalog only after both tables have been read and checked. The build's
 * entry point adds the recipe templates first, then the foods, then the supplied recipes, and
 * reports a failure through the catalog.
 */
#include "recipebook/nutrition/FoodTables.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <vector>

#include "common/db/TemplateCatalog.h"
#include "recipebook/data/RyoriTemplates.h"

namespace recipebook::nutrition::FoodTables {
namespace {

// One line of an RFC 4180 file (quoted fields may hold commas and doubled quotes).
QStringList splitCsvLine(const QString& line)
{
    // One pass with a single flag for "inside quotes". The line a,"b,""c""" gives two cells, a and
    // b,"c": the comma inside the quotes is kept as text and each doubled quote becomes one.
    QStringList out;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                // The look-ahead tells a doubled quote from the closing one. The extra step of i
                // skips the second quote, which would otherwise end the quoted part.
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            out << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last cell has no comma after it, so it is added here. A line ending in a comma therefore
    // gets an empty last cell, which keeps its count equal to the header's.
    out << field;
    return out;
}

// A table as readCsv() fills it: each row has as many cells as the header, so an index from
// column() that is not negative is valid in all rows.
struct CsvTable
{
    QStringList header;
    std::vector<QStringList> rows;
    // Gives -1 for a name that is not in the header; a caller must check for that before indexing
    // a row.
    int column(const char* name) const { return header.indexOf(QString::fromLatin1(name)); }
};

// The first line that is not empty becomes the header and the others become rows. On false the
// table may already hold some rows, so callers must drop it. A file with only a header line is
// accepted and gives no rows.
bool readCsv(const QString& path, CsvTable& table, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("参照データを読めません: ") + path;
        return false;
    }
    // The text is cut at line feeds before quotes are looked at, so a quoted cell must not contain
    // a line break.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    bool first = true;
    for (QString line : lines) {
        // With CRLF line ends the carriage return would stay in the last cell, and the last header
        // name would no longer match in column().
        if (line.endsWith(u'\r')) line.chop(1);
        // A line feed at the end of the file leaves an empty piece after it, which would fail the
        // column count below.
        if (line.isEmpty()) continue;
        const QStringList cells = splitCsvLine(line);
        if (first) {
            table.header = cells;
            first = false;
            continue;
        }
        // This check is what lets the callers index rows without testing their size.
        if (cells.size() != table.header.size()) {
            if (error) *error = QStringLiteral("参照データの列数が違います: ") + path;
            return false;
        }
        table.rows.push_back(cells);
    }
    return !table.header.isEmpty();
}

// Makes an SQL text literal: an apostrophe inside the text is doubled so that it does not end the
// literal, as in O'Neil to 'O''Neil'.
QString quoted(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Seven significant digits hide the noise of the widening to double: 0.1f is 0.100000001... as a
// double but is written as 0.1.
QString numberText(float v) { return QString::number(double(v), 'g', 7); }

// The reading used by the search by initial sound: the leading kana word of the name, in
// hiragana, after the bracketed class names that some names begin with. Names that begin
// with a kanji have no reading here.
QString readingOf(const QString& name)
{
    QString s = name.trimmed();
    // The two strings are pairs by position: the index of an opening bracket in the first picks
    // its closing bracket in the second. Their order must be kept the same.
    const QString open = QStringLiteral("（＜［(");
    const QString close = QStringLiteral("）＞］)");
    // Repeats because a name may begin with several bracketed parts. With no closing bracket the
    // loop stops, and as a bracket is not kana the reading then comes out empty.
    while (!s.isEmpty() && open.contains(s.at(0))) {
        const int end = s.indexOf(close.at(open.indexOf(s.at(0))));
        if (end < 0) break;
        s = s.mid(end + 1).trimmed();
    }
    QString out;
    for (const QChar c : s) {
        char16_t u = c.unicode();
        // The two kana blocks lie 0x60 apart: ア (0x30A2) becomes あ (0x3042).
        if (u >= 0x30A1 && u <= 0x30F6) u = char16_t(u - 0x60);  // katakana to hiragana
        // The long vowel mark 0x30FC has no hiragana twin and is kept. The first other character
        // ends the reading, so "トマト 生" gives "とまと".
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x30FC)
            out += QChar(u);
        else
            break;
    }
    return out;
}

// The reading of every food by its number ("food-readings.csv" beside this file: food_number,
// reading in hiragana), so that names beginning with a kanji are found by their kana key too.
bool readReadings(const QString& path, QHash<QString, QString>& readings, QString* error)
{
    CsvTable table;
    if (!readCsv(path, table, error)) return false;
    const int cNumber = table.column("food_number");
    const int cReading = table.column("reading");
    if (cNumber < 0 || cReading < 0) {
        if (error) *error = QStringLiteral("読みの表の見出しが違います: ") + path;
        return false;
    }
    // A blank reading is left out so that addFoodRows() falls back on readingOf() for that food.
    // If a number occurs twice, the later line wins.
    for (const QStringList& r : table.rows)
        if (!r[cReading].trimmed().isEmpty()) readings.insert(r[cNumber], r[cReading].trimmed());
    return true;
}

// Food group of the 2020 tables (first two digits of the code) to the group and sub-group of
// grouping scheme 3 (the six basic food groups of the templates).
std::pair<int, int> basicGroupOf(int tableGroup, bool greenYellow)
{
    // Group 6 is the one case that looks at greenYellow; for the other groups the table's number
    // alone decides.
    switch (tableGroup) {
        case 1:
            return {5, 1};
        case 2:
            return {5, 2};
        case 3:
            return {5, 3};
        case 4:
            return {1, 4};
        case 5:
            return {6, 2};
        case 6:
            return greenYellow ? std::pair<int, int>{3, 1} : std::pair<int, int>{4, 1};
        case 7:
            return {4, 3};
        case 8:
            return {4, 2};
        case 9:
            return {2, 2};
        case 10:
            return {1, 1};
        case 11:
            return {1, 2};
        case 12:
            return {1, 3};
        case 13:
            return {2, 1};
        case 14:
            return {6, 1};
        case 15:
            return {90, 3};
        case 16:
            return {90, 2};
        case 17:
            return {90, 1};
        // Takes numbers outside 1 to 17, including the 0 that toInt() gives for a group that is
        // not a number.
        default:
            return {90, 0};
    }
}

// The ten keyword flags of type 1 set on the foods rich (or, for flag 10, low) in a nutrient,
// per 100 g: calcium, iron, vitamin A, vitamin C, fibre, protein, vitamin B1, vitamin D,
// potassium, low energy.
struct KeywordRule
{
    // An index into nutrientColumns(), and so into the values of a food in addFoodRows().
    int nutrient;
    float threshold;
    // True sets the flag at or below the threshold, false at or above it. The threshold itself
    // counts in both cases.
    bool atMost;
};
// The flags are written by position, so the order here is the order of the flag columns. The first
// rule sets flag 1 from 100 mg of calcium (nutrient 10), the last sets flag 10 up to 30 kcal
// (nutrient 1).
constexpr KeywordRule kKeywords[10] = {
    {10, 100.f, false}, {13, 2.f, false},  {23, 200.f, false}, {35, 30.f, false}, {45, 3.f, false},
    {4, 15.f, false},   {27, 0.3f, false}, {24, 5.f, false},   {9, 500.f, false}, {1, 30.f, true}};

}  // namespace

QString listedName(const QString& name)
{
    QString s = name.trimmed();
    // Only one heading in ＜＞ is removed; other brackets stay, as they are part of the listed name.
    // readingOf() strips more kinds and is therefore given the raw name.
    if (s.startsWith(QChar(0xFF1C))) {             // ＜
        const int end = s.indexOf(QChar(0xFF1E));  // ＞
        // Without a closing bracket, or with nothing but blanks after it, the name is kept whole,
        // so a name that had text never becomes empty.
        if (end > 0 && !s.mid(end + 1).trimmed().isEmpty()) s = s.mid(end + 1).trimmed();
    }
    return s;
}

// The position is the nutrient number, used as it is by the keyword rules, the food group test and
// the layout of the value rows. Moving an entry would change which nutrient is stored under a
// number. Element 0 is null and must not be looked up.
const std::array<const char*, 47>& nutrientColumns()
{
    static const std::array<const char*, 47> columns = {
        nullptr,
        "energy_kcal",                         // 1
        "energy_kj",                           // 2
        "water_g",                             // 3
        "protein_g",                           // 4
        "fat_g",                               // 5
        "carbohydrate_g",                      // 6
        "ash_g",                               // 7
        "sodium_mg",                           // 8
        "potassium_mg",                        // 9
        "calcium_mg",                          // 10
        "magnesium_mg",                        // 11
        "phosphorus_mg",                       // 12
        "iron_mg",                             // 13
        "zinc_mg",                             // 14
        "copper_mg",                           // 15
        "manganese_mg",                        // 16
        "iodine_ug",                           // 17
        "selenium_ug",                         // 18
        "chromium_ug",                         // 19
        "molybdenum_ug",                       // 20
        "retinol_ug",                          // 21
        "beta_carotene_eq_ug",                 // 22
        "retinol_activity_eq_ug",              // 23
        "vitamin_d_ug",                        // 24
        "alpha_tocopherol_mg",                 // 25
        "vitamin_k_ug",                        // 26
        "vitamin_b1_mg",                       // 27
        "vitamin_b2_mg",                       // 28
        "niacin_mg",                           // 29
        "niacin_eq_mg",                        // 30
        "vitamin_b6_mg",                       // 31
        "vitamin_b12_ug",                      // 32
        "folate_ug",                           // 33
        "pantothenic_acid_mg",                 // 34
        "vitamin_c_mg",                        // 35
        "biotin_ug",                           // 36
        "cholesterol_mg",                      // 37
        "fat_triacylglycerol_eq_g",            // 38
        "protein_amino_acid_g",                // 39
        "carb_available_monosaccharide_eq_g",  // 40
        "carb_available_mass_g",               // 41
        "carb_available_by_difference_g",      // 42
        "sugar_alcohol_g",                     // 43
        "organic_acid_g",                      // 44
        "fiber_total_g",                       // 45
        "salt_eq_g",                           // 46
    };
    return columns;
}

float storedValue(const QString& cell)
{
    QString t = cell.trimmed();
    // The special texts are tested before the brackets are removed below; otherwise "(0)" would be
    // stored as a plain 0 and lose its own code.
    if (t == QStringLiteral("Tr") || t == QStringLiteral("(Tr)")) return -1.f;
    if (t == QStringLiteral("(0)")) return -99.f;
    if (t.isEmpty() || t == QStringLiteral("-")) return -9.f;
    // An estimate is stored like a measured value: "(12.3)" gives 12.3.
    if (t.startsWith(u'(') && t.endsWith(u')')) t = t.mid(1, t.size() - 2);
    // The dagger is a mark on the figure, and toFloat() would reject the text with it.
    t.remove(u'†');
    bool ok = false;
    const float v = t.toFloat(&ok);
    return ok ? v : -9.f;
}

bool addFoodRows(common::TemplateCatalog& catalog, const QString& foodsDir, QString* error)
{
    const QString dir = foodsDir.endsWith(u'/') ? foodsDir : foodsDir + u'/';
    CsvTable foods;
    CsvTable intakes;
    if (!readCsv(dir + QStringLiteral("foods-2020-raw.csv"), foods, error)) return false;
    if (!readCsv(dir + QStringLiteral("intakes-2020.csv"), intakes, error)) return false;

    // Maps nutrient numbers to CSV columns. A missing column stops the work here with its name in
    // the message, before a row is built; element 0 is not used.
    std::array<int, 47> col{};
    for (int n = 1; n <= 46; ++n) {
        col[size_t(n)] = foods.column(nutrientColumns()[size_t(n)]);
        if (col[size_t(n)] < 0) {
            if (error)
                *error = QStringLiteral("参照データに列がありません: ") +
                         QString::fromLatin1(nutrientColumns()[size_t(n)]);
            return false;
        }
    }
    const int cNumber = foods.column("food_number");
    const int cGroup = foods.column("food_group");
    const int cName = foods.column("name");
    const int cRefuse = foods.column("refuse_pct");
    if (cNumber < 0 || cGroup < 0 || cName < 0 || cRefuse < 0) {
        if (error) *error = QStringLiteral("参照データの見出しが違います");
        return false;
    }

    // Stays empty when the build does not define RECIPEBOOK_FOOD_READINGS; the readings then come
    // from the names alone.
    QHash<QString, QString> readings;
#ifdef RECIPEBOOK_FOOD_READINGS
    if (!readReadings(QStringLiteral(RECIPEBOOK_FOOD_READINGS), readings, error)) return false;
#endif

    QStringList master, sub, values, groups, conversions, keywords;
    for (const QStringList& r : foods.rows) {
        // The leading key columns shared by the rows of a food in all six tables: food number
        // 01001 gives 1,'01001',0.
        const QString key = QStringLiteral("%1,%2,0").arg(kKubun).arg(quoted(r[cNumber]));
        const QString name = listedName(r[cName]);
        const QString reading = readings.value(r[cNumber], readingOf(r[cName]));
        // Both texts go into one arg() call, so a percent sign with a digit inside a name is not
        // taken for a placeholder of the reading.
        master << key + QStringLiteral(",%1,'',%2,'','','','',2020,20201225,0,0,0,0,0")
                            .arg(quoted(name), quoted(reading));
        sub << key + QStringLiteral(",0,1,0,0,0");
        std::array<float, 47> v{};
        for (int n = 1; n <= 46; ++n) v[size_t(n)] = storedValue(r[col[size_t(n)]]);
        // A refuse cell that is empty or a trace has a negative code, which here counts as no
        // refuse.
        const float refuse = std::max(0.f, storedValue(r[cRefuse]));
        // Cell 1 of row 1 is the refuse rate; nutrient n sits in row n div 10 + 1, column
        // n mod 10 + 1.
        for (int row = 1; row <= 5; ++row) {
            QStringList cells;
            for (int c = 1; c <= 10; ++c) {
                // The inverse of that layout: row 3, cell 4 gives 2 * 10 + 3 = 23. Row 5 runs from
                // 40 to 49, and as 47 to 49 are no nutrients its last three cells are Null.
                const int n = (row - 1) * 10 + (c - 1);
                if (n == 0)
                    cells << numberText(refuse);
                else if (n <= 46)
                    cells << numberText(v[size_t(n)]);
                else
                    cells << QStringLiteral("Null");
            }
            values << key + QStringLiteral(",%1,").arg(row) + cells.join(u',');
        }
        // Nutrient 22 is the beta-carotene equivalent. A vegetable (group 6) with 600 µg goes to
        // group 3, sub-group 1, and one with 599 µg or no value to group 4, sub-group 1.
        const auto [g, s] = basicGroupOf(r[cGroup].toInt(), v[22] >= 600.f);
        groups << key + QStringLiteral(",1,3,%1,%2,100,1").arg(g).arg(s);
        conversions << key + QStringLiteral(",1,30,1") << key + QStringLiteral(",2,40,1000");
        QStringList flags;
        for (const KeywordRule& k : kKeywords) {
            const float x = v[size_t(k.nutrient)];
            // The test for x >= 0 keeps the negative codes out of an "at most" rule: a missing
            // energy of -9 would otherwise count as low. The "at least" rules need no such test,
            // since their thresholds are positive.
            const bool on = k.atMost ? (x >= 0.f && x <= k.threshold) : x >= k.threshold;
            flags << (on ? QStringLiteral("1") : QStringLiteral("0"));
        }
        keywords << key + QStringLiteral(",1,") + flags.join(u',');
    }

    // Standards: sex 1 female, 2 male; activity Ⅰ and Ⅱ take the low level, Ⅲ the moderate
    // and Ⅳ the high one; an empty level takes the moderate one.
    QStringList standards;
    // A column that does not exist reads as an empty cell, and add() and addUpper() write no row
    // for an empty value.
    auto cell = [&](const QStringList& r, const char* name) {
        const int c = intakes.column(name);
        return c < 0 ? QString() : r[c].trimmed();
    };
    for (const QStringList& r : intakes.rows) {
        const int sex = cell(r, "sex") == QStringLiteral("male") ? 2 : 1;
        const int age1 = cell(r, "age_min").toInt();
        const QString maxText = cell(r, "age_max");
        // An empty upper age means an open-ended group: 75 and over is stored as 75 to 255.
        const int age2 = maxText.isEmpty() ? 255 : maxText.toInt();
        const QString head = QStringLiteral("%1,%2,0,").arg(age1).arg(age2);
        // The value is the lower standard and the upper limit is Null. For men of 18 to 29, a
        // moderate energy of 2650 gives 18,29,0,1,2,3,2650,Null.
        auto add = [&](int n, int activ, const QString& value) {
            if (value.isEmpty()) return;
            standards
                << head + QStringLiteral("%1,%2,%3,%4,Null").arg(n).arg(sex).arg(activ).arg(value);
        };
        // A goal of "less than" is an upper limit with no lower standard.
        auto addUpper = [&](int n, const QString& value) {
            if (value.isEmpty()) return;
            standards << head + QStringLiteral("%1,%2,0,Null,%3").arg(n).arg(sex).arg(value);
        };
        // If the moderate level is empty too, the fallback stays empty and add() skips that energy
        // row.
        const QString moderate = cell(r, "energy_kcal_pal_moderate");
        auto orModerate = [&](const QString& v) { return v.isEmpty() ? moderate : v; };
        const QString low = orModerate(cell(r, "energy_kcal_pal_low"));
        const QString high = orModerate(cell(r, "energy_kcal_pal_high"));
        add(1, 1, low);
        add(1, 2, low);
        add(1, 3, moderate);
        add(1, 4, high);
        // Fibre is stored once for each activity level with the same value, while the nutrients
        // below have one row with activity 0.
        for (int activ = 1; activ <= 4; ++activ) add(45, activ, cell(r, "fiber_g_min"));
        add(4, 0, cell(r, "protein_g"));
        add(10, 0, cell(r, "calcium_mg"));
        // Women of the ages that have menses plan with the iron they then need.
        const QString ironMenses = cell(r, "iron_menstruating_mg");
        // With 6.5 in the plain column and 10.5 in the one for menses, 10.5 is stored; rows
        // without the second value keep the plain one.
        add(13, 0, ironMenses.isEmpty() ? cell(r, "iron_mg") : ironMenses);
        add(23, 0, cell(r, "vitamin_a_ug_rae"));
        add(24, 0, cell(r, "vitamin_d_ug"));
        add(27, 0, cell(r, "vitamin_b1_mg"));
        add(28, 0, cell(r, "vitamin_b2_mg"));
        add(35, 0, cell(r, "vitamin_c_mg"));
        addUpper(46, cell(r, "salt_g_max"));
    }

    // No step from here on returns false, which is why a false result means that no rows were
    // added.
    const QString folder = RyoriTemplates::kFolder;
    auto& shoku = catalog.database(folder, QStringLiteral("Shoku.mdb"));
    shoku.addRows(QStringLiteral("S_食品マスタ"), master);
    shoku.addRows(QStringLiteral("S_食品サブマスタ"), sub);
    shoku.addRows(QStringLiteral("S_栄養成分値"), values);
    shoku.addRows(QStringLiteral("S_食品分類"), groups);
    shoku.addRows(QStringLiteral("S_換算値"), conversions);
    shoku.addRows(QStringLiteral("S_食品検索"), keywords);
    catalog.database(folder, QStringLiteral("KJNEi.mdb"))
        .addRows(QStringLiteral("J_栄養基準"), standards);
    return true;
}

QString referenceFolder()
{
    const QString folder = qEnvironmentVariable("SUITE_REFERENCE_FOODS");
    // An empty setting must stay empty: with a slash added it would name the root folder, and
    // addDeliveredTemplates() could not tell that it is not set.
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

void addDeliveredTemplates(common::TemplateCatalog& catalog)
{
    // Comes first because addFoodRows() needs the tables that these templates create.
    RyoriTemplates::addRecipeTemplates(catalog);
    const QString folder = referenceFolder();
    if (folder.isEmpty()) {
        catalog.fail(QStringLiteral("SUITE_REFERENCE_FOODS names no folder of reference tables"));
        return;
    }
    QString error;
    // On a failure the supplied recipes are left out as well, and the catalog carries the message.
    if (!addFoodRows(catalog, folder, &error)) {
        catalog.fail(error);
        return;
    }
    RyoriTemplates::addSuppliedRecipes(catalog);
}

}  // namespace recipebook::nutrition::FoodTables
