#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <utility>

class QBoxLayout;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace postcardprint {

class CBaseDocument;
class CLayoutPreview;
class CSealSheet;

// The pieces the pages of the new-file and paper sheets are built of. Each makes its widgets
// with the page as parent and the object names the pages are found by, and adds them to the
// layout given; what a click means stays with the page.
namespace pages {

// A pair of plain radio buttons "たて" and "よこ" in a "用紙の向き" box; the page checks them.
std::pair<QRadioButton*, QRadioButton*> orientationButtons(QWidget* page, QLayout* into);
// "書き方向" with 縦書き and 横書き beside it in a row of their own: {vertical, horizontal}.
std::pair<QRadioButton*, QRadioButton*> writingButtons(QWidget* page, QVBoxLayout* into);
// The paper size under a page's choices, centred.
QLabel* sizeLabel(QWidget* page, QLayout* into);
// The miniature of the template chosen, taking what height its column has.
CLayoutPreview* layoutPreview(QWidget* page, QVBoxLayout* into);
// A column of its own at the right of the page's choices, taking the width they leave: the
// miniature over the paper size. {preview, size}
std::pair<CLayoutPreview*, QLabel*> previewColumn(QWidget* page, QBoxLayout* columns);
QRadioButton* plainRadio(QWidget* page, const char* text, const char* name);
QComboBox* layoutList(QWidget* page, const char* name);
QComboBox* zipList(QWidget* page, const char* name, bool fivePlusTwo);
int codeOfLayout(int item);
int codeOfZip(int item);
// The program folder followed by a path below it; an empty path stays empty.
QString inProgramFolder(const QString& relative);

// The address blocks a new layout is to carry: "宛名をﾚｲｱｳﾄ", "差出人をﾚｲｱｳﾄ", "郵便番号"
// and the "無地" box, in a grid of their own.
struct AddressBlocks
{
    QComboBox* addressee = nullptr;
    QComboBox* sender = nullptr;
    QComboBox* zip = nullptr;
    QCheckBox* plain = nullptr;

    static AddressBlocks add(QWidget* page, QBoxLayout* into, bool fivePlusTwo);

    // "無地" ticked sets the lists to "なし" and the blocks to none, and locks the lists;
    // unticked frees them again, the sender's only where the page lets it be chosen.
    template <class Options>
    void applyPlain(Options& options, bool checked, bool senderChosen = true) const
    {
        options.plain = checked ? 1 : 0;
        if (checked) {
            for (QComboBox* c : {addressee, sender, zip}) c->setCurrentIndex(0);
            options.addressee = options.sender = options.zip = 0;
        }
        for (QComboBox* c : {addressee, sender, zip})
            if (c != sender || senderChosen) c->setEnabled(!checked);
    }
};

// The label sheets of the application by maker ("メーカー名") and product ("品番"), with the
// "ユーザ定義..." button that adds a sheet under them.
struct LabelSheetLists
{
    QListWidget* makers = nullptr;
    QListWidget* products = nullptr;
    QPushButton* userDefined = nullptr;

    static LabelSheetLists add(QWidget* page, QBoxLayout* into);
};
// Adds each maker of the application's label sheets that the list does not hold yet.
void addSheetMakers(QListWidget* makers);
// The products of the maker, in place of what the list held, the first one selected.
void listSheetProducts(QListWidget* products, const QString& maker);
// The application's first sheet of the maker and product, or null.
const CSealSheet* findSheet(const QString& maker, const QString& product);

// What the paper sheets' Apply does with a paper of the paper table once the layout's objects
// are placed for it (each side does that in its own way): the layout keeps the paper's index,
// size (shorter side first) and name, the orientation and the id given.
void takeTablePaper(CBaseDocument& doc, int paperIndex, int paperId, int orientation);

// The wait cursor while a preview is drawn.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace pages
}  // namespace postcardprint
