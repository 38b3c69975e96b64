#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The field layout of each belongings kind: which controls of the window's one pool a kind
// shows, where (twips), under which caption, in which tab order, with which CP932 byte limit,
// and which column of the kind's card record each control holds.
namespace organizer::belongings {

enum class Input { Text, Multi, Choice, Date, Amount, Owner, Place, Url, Open, Seasons, Tel };

struct SeiriField
{
    int tab = 0;
    QString caption;  // empty: no caption label
    QString label;    // the caption label's name ("lblL_0"), empty for none
    Input input = Input::Text;
    QString control;  // objectName of the control (date rows: "cboReki_r", seasons: "Frame1")
    int left = 0, top = 0, width = 0, height = 0;
    int limit = 0;        // CP932 bytes; 0 none
    QString column;       // the record's column (date rows: the date column)
    QString flagColumn;   // date rows: the era flag column
    int dateRow = -1;     // date rows: 0 or 1
    bool imeOff = false;  // version and postal code take no input method
    bool required = false;
    int labelLeft = -1;  // a label beside its field: its Left, at the field's Top
};

// A caption of its own that heads a group of fields and belongs to none.
struct SeiriHeading
{
    QString label;  // the label's name
    QString caption;
    int left = 0, top = 0;
};

struct SeiriLayout
{
    std::vector<SeiriField> fields;
    int photoTab = 0;  // the tab index btnGazou_1 takes after the kind's fields
    std::vector<SeiriHeading> headings = {};
};

// The layout of a kind 301-310 (307-310 share one, captioned by the added list's item names).
const SeiriLayout& FncLayout(int16_t kind);

// The required field of the kind: its control and its caption as the refusal names it.
const SeiriField* FncRequiredField(int16_t kind);

// The number of selection lists of the kind's database that cboData_0 … take (list i + 1).
int FncChoiceCount(int16_t kind);

}  // namespace organizer::belongings
