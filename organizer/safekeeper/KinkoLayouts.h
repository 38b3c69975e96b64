#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The field layout of each safe-keeper kind: which controls of the window's one pool a kind
// shows, where (twips of the page area), under which caption label, with which CP932 byte
// limit, and which column of the kind's card record each control holds. The order of a kind's
// fields is its placement order and its tab order.
namespace organizer::safekeeper {

enum class Role {
    Text,    // one-line text (txtData)
    Multi,   // multi-line text (txtDataB)
    Num,     // codes and numbers kept as text (txtDataNum)
    Count,   // the goods card's number of instalments, an Integer (txtDataNum_1)
    Amount,  // txtKingaku_k, with its unit combo when unitColumn is set
    Combo,   // choice combo of the kind's own lists (cboData)
    Date,    // era combo cboReki_k with its date box picDate_k
    Tuki,    // cboTuki_0: debit month, premium rhythm or pension rhythm, kept as text
    Day,     // txtDay_k, an Integer day of the month
    Tel,
    Url,  // txtURL with the button cmdURL behind it
    Person,
    Place,
    Bank,
    Siten,
    Loan,  // the goods card's frame fraBuppin: RoonFlg
    Kabu   // the stock card's frame fraKabu: KakikaeFlg
};

struct KinkoField
{
    Role role = Role::Text;
    QString control;  // objectName (dates: "cboReki_k", frames: "fraBuppin", "fraKabu")
    int left = 0, top = 0;
    int width = 0, height = 0;  // 0: the control keeps its design size
    int limit = 0;              // CP932 bytes; 0 none
    QString label;              // caption label ("lbl_3"), empty for none
    QString caption;            // the caption (added lists: item names); a number box's name
    QString column;             // the card record's column (dates: the date column)
    QString extra;              // dates: the era flag column; amounts: the unit column
    int index = 0;              // dates: row 0 or 1; amounts: k of txtKingaku_k; days: k
};

struct KinkoLayout
{
    std::vector<KinkoField> fields;
    int labels = 0;  // lbl_0 … lbl_(labels-1) belong to the kind
};

// The layout of a kind 501-511 (508-511 share one); an empty layout for any other code.
const KinkoLayout& FncLayout(int16_t kind);
// Tab places one field takes: an era combo with its three boxes, an amount with its unit
// combo, the address with its button, a frame with its two options.
int FncTabPlaces(const KinkoField& field);
// The tab index the picture button takes after the kind's fields (0 outside 501-511).
int FncNextTabIndex(int16_t kind);
// The fixed title of a kind 501-507 ("" otherwise).
QString FncKindTitle(int16_t kind);
// The refusal of an empty required field (its first field); added lists name their first item.
QString FncRequiredMessage(int16_t kind, const QString& firstItemName);

}  // namespace organizer::safekeeper
