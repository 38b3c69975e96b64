#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QColor;
class QComboBox;
class QImage;
class QLineEdit;
class QPixmap;
class QWidget;

// Small helpers that the daily log's views share.
namespace dailylog::basOrb2 {
// 0 when the file opens for reading, 1 otherwise (missing, a folder, no access).
int16_t FncFileOpenChk(const QString& path);
}  // namespace dailylog::basOrb2

namespace dailylog::basFixed {
// Days of the month (month 13 is January of the next year).
int16_t FncMonthDays(int16_t year, int16_t month);
// Converts the date of three boxes when the user picks another era in the combo (西暦, 令和,
// 平成, 昭和, 大正, 明治): a Western date becomes its era year, or the year box is emptied
// when the date lies in another era; an era year becomes the Western year; one era to another
// empties the year. previousEra is the era the year box was written in until now.
void SubChkGengoYear(QLineEdit* year, QLineEdit* month, QLineEdit* day, QComboBox* era,
                     const QString& previousEra);
}  // namespace dailylog::basFixed

namespace dailylog::basOrb {
// Draws a row of page tabs on the picture boxes picTab_<start> … of the window (twips in the
// boxes' own coordinates); every tab but the selected one is closed at its bottom.
void SubDrawTabBar(int16_t start, int16_t count, QWidget* window, const QStringList& captions,
                   float height, int16_t selected);
}  // namespace dailylog::basOrb

namespace dailylog::basOrb {
// The strip behind a date row of the period dialogs, 349 x 32 dots with a sunken edge: the
// active row light yellow with a red dot at its left end, the other row in the dialog's back
// colour without the dot.
QPixmap FncRowStripPicture(bool active, const QColor& back);
}  // namespace dailylog::basOrb

namespace dailylog::basOrb {
// The health view's check-up records: StoredFlg and ChgFlg as given.
void SetKenkouSelection(int16_t stored, int16_t changed);
// No record: ChgFlg, StoredFlg, RecSeqCd 0 and no picture.
void SubCardStateClear();
}  // namespace dailylog::basOrb

namespace dailylog::basMoji {
// The box takes digits only.
void SubSetNumberOnly(QLineEdit* box);
}  // namespace dailylog::basMoji

namespace dailylog::basApi2 {
// Each time the box gets the focus its input method is switched on (open non-zero, Japanese
// text) or off (0, digits and letters), as the daily log's entry boxes do.
void SubImeOnFocus(QWidget* box, int16_t open);
// On losing the focus the box's caret goes back to the start of its text.
void SubCaretHomeOnBlur(QWidget* box);
}  // namespace dailylog::basApi2

namespace dailylog::basMDBFamily {
// The picture of a family seal (common folder + "FamBmp/" + the name 家族シール keeps for the
// code); a null image for code 0, a registry that does not open, no row, no name or no file.
QImage FncGetSealPicture(const QString& comFolder, int16_t sealCd);
}  // namespace dailylog::basMDBFamily
