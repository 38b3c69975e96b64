#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The field layout of each record kind (401-410): which controls of the card window's one pool
// a kind shows, where (twips on the card page), under which caption label, in which tab order,
// with which CP932 byte limit, which column of the kind's card record each control holds and
// which choice list of the kind's database a combo offers.
namespace organizer::records {

enum class In {
    Text,
    Multi,
    Choice,
    Date,
    Amount,
    Owner,
    Url,
    Open,
    Tel,
    Num,
    Total,
    Heading,
    Grid
};

struct KirokuField
{
    int tab = -1;     // first tab position (-1: takes no focus)
    QString caption;  // caption text (the added lists: item name index in `item`)
    QString label;    // the caption label's name ("lblL_0"), empty for none
    In input = In::Text;
    QString control;  // objectName (a date: "cboReki_0"; a heading: its label)
    int left = 0, top = 0, width = 0, height = 0;
    int limit = 0;       // CP932 bytes; 0 none
    QString column;      // the record's column (a date: its date column)
    QString flagColumn;  // a date: its era flag column
    int list = 0;        // choice list number (KubunCd) of a combo; 0 none
    int item = 0;        // the added lists: the item name (1-9) that captions the field
};

struct KirokuLayout
{
    std::vector<KirokuField> fields;
    int photoTab = 0;      // the tab position the picture button takes after the kind's fields
    QString required;      // the control the required-field check looks at
    QString requiredName;  // its name in the refusal (the added lists: item name 1)
};

// The layout of a kind 401-410 (407-410 share one, captioned by the added list's item names);
// an empty layout for any other code.
const KirokuLayout& FncLayout(int16_t kind);

// The title of the pick-list editor of choice combo `index` (cboData_index) of a kind; the
// added lists' titles come from their list title and item names. Empty for a combo without
// a list.
QString FncEditorTitle(int16_t kind, int index);

}  // namespace organizer::records
