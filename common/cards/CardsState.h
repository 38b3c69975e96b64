#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/cards/cCard.h"

namespace common {
class clsDBIO;
}

// The card services shared by the organizer, the daily log, the recipe book, the social book and
// the life planner keep everything they hold between calls in one object per program: the card
// in view and its place in the list, the folders the start routine fixed, the list names, the
// columns of the list in view, the titles of the added lists and the colour of the series being
// drawn. Modules reach it through cards(); tests start each case from resetCards().
namespace common::cards {

// The card in view and its place in the list window's grid.
struct CardState
{
    int16_t CardType = 0;   // kind of the cards in view (301-310, 401-410, 501-511); 0 none
    int32_t RecSeqCd = 0;   // code of the card in view; 0 for a new card not stored yet
    int16_t StoredFlg = 0;  // 1 when the card in view is stored, 0 for a new card
    // Three decimal digits: hundreds the picture, tens the memo, units the fields. 999 while
    // the program itself fills the date boxes.
    int16_t ChgFlg = 0;
    QString MemoText;
    QString PhotoNm;  // path of the card's picture file
    int16_t MemoOpen = 0;
    QString CheckAnswer = QStringLiteral("t");  // answer of the required-field check
    int16_t ListLastRow = -1;                   // list rows are counted from 0; -1 when empty
    int16_t ListRow = -1;                       // row of the card in view; -1 when none
    int16_t ListWriteRow = 0;                   // row the row writer fills next

    // Something changed since the card was shown, cleared or saved.
    bool changed() const { return ChgFlg > 0; }
    // A new card with something entered: the decimal text holds the digit 1 (999 does not).
    bool hasInput() const;

    // The memo digit (tens) set to 1, the other two kept: 0 → 10, 1 → 11, 110 stays 110.
    static int16_t withMemoDigit(int16_t chgFlg);
    // The picture digit (hundreds) set to 1, the other two kept: 11 → 111, 999 → 199.
    static int16_t withPhotoDigit(int16_t chgFlg);
};

// The shown columns of the list in view, set by the list window's column layout.
struct ListColumnState
{
    std::vector<int16_t> ListColIds = std::vector<int16_t>(1, 0);  // from index 1
    int16_t ListColCount = 1;                                      // shown columns + 1
    int16_t ListColPos = 1;  // grid column the cell writer fills next
    // PINs, web passwords and account numbers are written into list rows as "****" unless the
    // user asked the list to show them; every writer of a row (reading the list, a card saved
    // or written over) goes through the one cell writer, which applies it.
    bool ShowSecrets = false;
};

// What the card services need of the application's data layer, set by the application when
// it starts (tests set their own). An unset entry answers "nothing found" and does nothing.
struct CardData
{
    // Reads card `code` of `kind` (its main row and lines) into the kind's card record; true
    // when the main row was found. The record keeps what it held otherwise.
    std::function<bool(int16_t kind, int32_t code)> ReadCard;
    // The memo and the picture path of a card; empty texts when it has none.
    std::function<void(int16_t kind, int32_t code, QString& memo, QString& photo)> ReadMemoPhoto;
    // A field of the kind's card record by its column name (a date by its year, month and day
    // columns), for the list cells.
    std::function<QVariant(int16_t kind, const QString& column)> Field;
    // The open connection of the kind: a store, overwrite or delete runs in one workspace
    // transaction begun through it.
    std::function<common::clsDBIO*(int16_t kind)> Connection;
    // Closes the database of the kind; a kind without a database of its own closes only the
    // shared pick lists.
    std::function<void(int16_t kind)> CloseDb;
    // Whether a stage folder whose swap broke off belongs to a change the application had
    // already made final (then the start completes the swap instead of undoing it); unset: no.
    std::function<bool(const QString& stageFolder)> StageStands;
    // Asked after the required-field check and before a card is stored (stored false) or
    // written over (true): false stops the save, which then answers 9 and keeps the card as it
    // is (the social book's question about a name already in the book); unset: go on.
    std::function<bool(int16_t kind, bool stored)> SaveConfirm;
    // The choice-list dialog as a picker of names (the social book's gift persons): the
    // people of the active address book in list order, (RecSeqCd, PersonNm), and the family
    // members' names of one of them. Unset: empty lists.
    std::function<QList<QPair<int32_t, QString>>()> PickerPeople;
    std::function<QStringList(int32_t recSeqCd)> PickerFamily;
    // The end step of the operation check: changed databases compacted and backed up, the run
    // flag set back.
    std::function<bool()> OperateEnd;
    // Kinds whose list the program describes itself (the social book's address book and gift
    // lists): the captions of items 1..n, and the cell text of an item for the card record in
    // hand. Unset: the kind has no list of its own here.
    std::function<QStringList(int16_t kind)> ListCaptions;
    std::function<QString(int16_t kind, int16_t item)> ListCell;
};

struct CardsState
{
    // Folders, each ending with "/": the install folder, the data root, and the organizer's
    // and the common sub-folder names relative to the data root ("DirName.ini").
    QString AppPath;
    QString DataPath;
    QString OrbPath = QStringLiteral("orb/");
    QString ComPath = QStringLiteral("com/");
    QString HelpFile;

    // The list names that name each kind's section of the list settings, entries 1-22.
    std::array<QString, 23> ListName{};

    CardState Card;
    ListColumnState Columns;

    // The added lists of the box in view: titles 1-4 and item names 1-9 of each list.
    std::array<QString, 5> TuikaTitleNm{};
    std::array<std::array<QString, 10>, 5> TuikaKoumokuNm{};

    // Amount-unit names by code 0-5.
    std::array<QString, 6> TaniName{};

    // Search mode per card tab of the open box (1 = all cards), made anew when a card
    // window loads.
    std::vector<int16_t> ListState;
    int16_t CardTabCount = 0;

    // Colour number (16-colour palette) of the graph series being drawn.
    int16_t GraphColor = 0;

    // The notifiers of the card window and the list window. A window that loads makes a new
    // one (drops the subscribers of the earlier).
    std::shared_ptr<cCard> CardNotifier = std::make_shared<cCard>();
    std::shared_ptr<cList> ListNotifier = std::make_shared<cList>();

    CardData Data;
};

CardsState& cards();
inline CardState& cardState() { return cards().Card; }
// A fresh state: nothing of a previous test or card window remains.
void resetCards();

// The organizer data folder (data root + organizer folder name) and the common data folder.
QString orbFolder();
QString comFolder();

}  // namespace common::cards
