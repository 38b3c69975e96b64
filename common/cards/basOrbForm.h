#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;

namespace platform::flexgrid {
class FlexGrid;
}
namespace common {
class clsDBIO;
}

// The card-window side of basOrb: the date boxes and their era combo, the tool icons, the fixed
// questions, the pick-list and family combos and the set-up and clean-up of the card state
// when a card window loads and unloads.
namespace common::cards::basOrb {

// Clears the combo, adds "西暦", "令和", "平成", "昭和", "大正", "明治" and selects "西暦".
void SubSetGengoCombo(QComboBox* combo);
// Handler of the era combo's click; eraBefore is the era shown before the click.
void SubRekiChange(QLineEdit* year, QLineEdit* month, QLineEdit* day, QComboBox* era,
                   const QString& eraBefore);
// Key-up handlers of the month and day boxes. The year box has none: a year beyond its era stays
// whole, for FncCardDateCheck to refuse naming the date (its first digit would be another year).
void SubChkMonthInput(QLineEdit* month);
void SubChkDayInput(int eraIndex, const QString& year, const QString& month, QLineEdit* day);
// Runs `check` after each edit of the box by the family that put in one character more (a typed
// key), never after a paste or a commit of the input method: the key-up checks cut a typed month
// or day above what can be back to its first digit, and a whole figure put in at once cut so would
// be another date (FncCardDateCheck refuses it on storing instead).
void SubOnTypedKey(QLineEdit* box, const std::function<void(const QString&)>& check);
// Whether the date boxes hold a date that can be, for a card about to be stored: an era year
// below the era's limit (basFixed::FncEraYearLimit: 昭和 70 or 平成 35 is no year), a month from 1
// to 12, a day from 1 to 31 that the month holds (by the calendar, leap years counted, when the
// year is given too; 29 for February without a year). A part left empty is no fault, and a part
// that is no number is the number boxes' to refuse. A month 13 or 31 April pasted would otherwise
// be stored as another date (the next year's January, 1 May). The first part that cannot be is
// told naming the date by its caption (`name`) and takes the focus; false then. A month or a day
// box not given (nullptr) is a part left empty: a year alone, such as a search's, is checked.
bool FncCardDateCheck(int eraIndex, QLineEdit* year, QLineEdit* month, QLineEdit* day,
                      const QString& name);
// A stored date in the boxes (ChgFlg left at 999 when an era was selected).
void SubSetDateBox(uint8_t eraFlg, int16_t year, int16_t month, int16_t day, QComboBox* era,
                   QLineEdit* yearBox, QLineEdit* monthBox, QLineEdit* dayBox);

// The tool icons and buttons of the card window in view by StoredFlg: imgToolIcon_2/_3 shown
// and imgToolIconF_2/_3 hidden, btn_del and btn_insart_1 enabled for a stored card; the
// reverse for a new card; btn_cls always enabled. A window without such a control is skipped.
void SubToolIconState();

// 3 "作成中のカードを保存しますか？", 4 "変更を上書きしますか？" (yes, no, cancel), 5
// "削除します。よろしいですか？" (yes, no), 6 "プリンターの準備はよろしいですか?" (OK,
// cancel), titled "メッセージ": the button pressed; any other number asks nothing and gives 0.
int16_t FncConfirmMsg(int16_t question);

// Rows from first to last (both included) the grid reports selected.
int16_t FncSelectedCount(const platform::flexgrid::FlexGrid& grid, int first, int last);

// Fills a combo with the pick list of a category (table 選択入力項目 of the connection), with a
// blank first item and "<<編集>>" last when withEdit is 1, keeping its text when keepText is 1;
// no item selected. With withEdit 1 the social book's kinds add their own entries: the address
// book (101) "誕生日" and "法事" at 1 and 2 of category 5; the gifts (102, 103) the family's
// names from 1 and "<<住所録の名前>>" last in categories 2 and 3.
void SubSetKubunCombo(clsDBIO* db, uint8_t category, QComboBox* combo, uint8_t withEdit,
                      uint8_t keepText);
// A blank item, the family members in registry order and, with withEdit 1, "<<編集>>".
void SubSetPersonCombo(QComboBox* combo, uint8_t withEdit, const QStringList& family);

// A card window loads: ChgFlg, StoredFlg and RecSeqCd 0, the search mode of every card tab 1,
// no picture.
void SubCardGlobalInit();
// A card window unloads: the state cleared, the kind's database closed, CardType 0.
void SubCardGlobalTerm();

}  // namespace common::cards::basOrb
