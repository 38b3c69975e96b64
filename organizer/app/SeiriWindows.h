#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "common/cards/CardWindows.h"

namespace common {
class clsPrint;
}

class QComboBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QShowEvent;

namespace common::cards {
class LeadImage;
class frmPhoto;
class frmPrint;
}  // namespace common::cards

// The contracts of the organizer's list window and card windows as the shell uses them. The
// windows themselves are other areas' work: they derive from these bases and are made by form
// name ("frmList", "frmSeiri", "frmKiroku", "frmKinko") through the window registry.
namespace organizer {

class ListWindowBase : public QWidget, public common::cards::CardListWindow
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The box tab to show: 0 belongings, 1 records, 2 safe keeper, -1 the box shown last.
    virtual void PROSlelctTab(int16_t tab) = 0;
    virtual void setVisibleMode(int16_t mode) = 0;
    // Refuses (cancel 1) while the modal-busy flag is 1; otherwise unloads the list window.
    virtual void FrmUnload(int16_t& cancel) = 0;
    // Starts the one-second timer after which the advice window comes (unless switched off).
    virtual void startAdviceTimer() = 0;

Q_SIGNALS:
    // The list window has unloaded.
    void ULoadForm();
};

class CardWindowBase : public QWidget, public common::cards::CardWindow
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the card tab of that index (a kind of the box).
    virtual void PROSelelct(int16_t tab) = 0;
    // Asks itself to close: nothing while the modal-busy flag is 1; stays when the save question
    // is cancelled; unloads otherwise (ULoadForm).
    virtual void SUBFrmUnLoad();

    // The commands of the card menus and tool icons every card window has: a new card, save
    // (mode 0 as new, 1 over the stored card), delete, the card before (0) or after (1) in the
    // list, closing the program. The card commands leave the focus on the card's first box.
    void SubMenuNew();
    void SubMenuSave(int16_t mode);
    void SubMenuDelete();
    void SubPageMove(int16_t direction);
    static void SubMenuClose();
    // The tool icon of that index when it is one of the commands above (0 new, 1 save as new,
    // 2 save over, 3 delete, 7 close, 10 back, 11 forward); false for the window's own icons.
    bool runCardIcon(int index);

    // 1 while the window is shown, 0 while hidden or unloaded.
    int16_t VisibleMode() const { return m_visibleMode; }
    void setVisibleMode(int16_t mode) { m_visibleMode = mode; }

Q_SIGNALS:
    void ULoadForm();

protected:
    // The focus on the first box of the card in view (nothing when the window cannot take it).
    virtual void SubFirstFocus() = 0;
    // A column of the kind's record in the window's record module.
    virtual int64_t recordNumber(int16_t kind, const QString& column) const = 0;

    // The commands behind the menus that differ per window.
    struct CardCommands
    {
        std::function<void()> print, list;
        std::function<void(QMenuBar* bar)> ownMenus;  // the window's own, before "オプション"
    };
    // The printed sheet of the card in view. The card is read as stored, apart from the card in
    // view (its unsaved memo, picture and change state stay as they are), with its memo and
    // picture; false, after saying noCard or that the read failed, when there is none.
    static bool readStoredCard(const QString& noCard, QString& memo, QString& photo);
    // A new A4 job on the current printer, its first page begun.
    static std::unique_ptr<common::clsPrint> startSheet();
    // Lets the cancel dialog answer; true when the user cancelled printing.
    static bool sheetCancelled();
    // Ends the job, thrown away when cancelled; true when it was printed.
    static bool endSheet(common::clsPrint& print, bool cancelled);

    // The text of a field's control (a line box, a combo box's current text or a text area),
    // and setting it; "" and nothing for any other control or none.
    static QString controlText(QWidget* control);
    static void setControlText(QWidget* control, const QString& text);
    // A control of the window by its objectName; nullptr when there is none.
    QWidget* control(const QString& name) const { return findChild<QWidget*>(name); }
    // The text of a field of the window's layout (a record naming its control's objectName in
    // `control`), and setting it.
    template <class Field>
    QString fieldText(const Field& f) const
    {
        return controlText(control(f.control));
    }
    template <class Field>
    void setFieldText(const Field& f, const QString& text)
    {
        setControlText(control(f.control), text);
    }

    // The number a new card of the kind is stored under: the next free code of its main table,
    // 1 when its database is not open.
    static int32_t nextCardCode(int16_t kind);
    // The kind of the card tab of that index in an area whose kinds are areaBase + 1 onwards:
    // the six fixed kinds, then the four added ones (item codes 11 to 14). A tab the list window
    // does not count stands for the kind of that place in the area's order, held to its ten.
    static int16_t kindOfCardTab(int16_t tab, int16_t areaBase);
    // A date row (era, year, month and day boxes) emptied: the first era, a four-digit year.
    // Filled with a date as stored under its era flag. eraBefore keeps the era then shown.
    static void clearDateRow(QComboBox* reki, QLineEdit* nen, QLineEdit* tuki, QLineEdit* hi,
                             QString& eraBefore);
    static void showDateRow(uint8_t flag, int16_t y, int16_t m, int16_t d, QComboBox* reki,
                            QLineEdit* nen, QLineEdit* tuki, QLineEdit* hi, QString& eraBefore);

    // One tool icon: its index (the command it runs) and its caption.
    struct ToolIcon
    {
        int index;
        const char* caption;
    };
    // The tool bar's icons "imgToolIcon_n" in a row from the left, in the order given, with
    // greyed twins "imgToolIconF_n" of save over (2) and delete (3) for a new card. A click runs
    // the card command of that index (runCardIcon) or else ownIcon; with focusFirst the window
    // takes the focus before either.
    void buildToolIcons(std::span<const ToolIcon> icons, std::function<void(int)> ownIcon,
                        bool focusFirst = false);

    // The drawn look of the card window, once its controls are built: the pictures of the tool
    // icons "imgToolIcon_n" (greyed for their twins "imgToolIconF_n"), of the memo icon
    // "imgSubToolIcon_0" and the score icon "imgSubToolIcon_1", the tool-bar strip "picTool"
    // behind the icons with one slot per icon, and the balloon picture "imgHukidasi" holding
    // "lblHukidasi", shown beside the memo icon exactly while the balloon's text is.
    void dressCardWindow();

    // The window's menu bar, hidden (the shell shows the card window's menus; the items stay
    // reachable here), with "カード", "ページ送り", the window's own menus and "オプション";
    // the window adds "ヘルプ".
    QMenuBar* buildCardMenus(const CardCommands& commands);

    // This window's part in a step of the card services.
    struct CardSteps
    {
        bool mine = false;                               // the kind in view is one of this window's
        std::function<void()> clear, show, read, check;  // the boxes emptied, filled, read, checked
        // The window's record module: the record read from the boxes stored as a new card or
        // over the stored card under the condition, the stored card deleted, a column read.
        bool (*insert)(int16_t kind) = nullptr;
        bool (*update)(int16_t kind, const QString& condition) = nullptr;
        bool (*remove)(int16_t kind, const QString& condition) = nullptr;
        int64_t (*number)(int16_t kind, const QString& column) = nullptr;
        // What else is stored or deleted with the card (none when empty); true when done.
        std::function<bool(int16_t kind, bool asNew)> storeMore;
        std::function<bool(int16_t kind, const QString& condition)> removeMore;
    };
    // A step of the card services for the card in view: 1 clear, 2 show (with its memo balloon
    // and picture), 3 store as new, 4 store over, 5 delete (with its memo and picture), 6 check
    // the required fields. Steps on another window's kind touch only the picture, memo and
    // picture rows. False when storing or deleting failed.
    bool runCardStep(int16_t shori, common::cards::LeadImage* image, const CardSteps& steps);

    // The card page's background, a picture file below the data root, put on `back` when the
    // window is first shown: a card window is built behind the list window at start and may
    // never be shown, and decoding the page's picture is a large part of its build.
    void setPageBack(QLabel* back, const QString& subFolder, const QString& fileName);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The menu commands every box's card window has alike.
    // The print dialog over this window for the card in view, titled for the kind shown, to
    // be finished (its owner set) and shown by the window. nullptr when it cannot be made.
    common::cards::frmPrint* makePrintDialog(const QString& kindTitle);
    // The list window brought back and to the front; nothing when there is none.
    static void showListWindow(QWidget* list);
    // The card memo dialog, unless one is open already.
    void openCardMemo();
    // The picture dialog, modal over this window at its remembered place, for the card's
    // picture; onUnload gets its answer (changed, path). nullptr when it cannot be made.
    common::cards::frmPhoto* openPictureDialog(const QString& photoNm,
                                               std::function<void(bool, const QString&)> onUnload);
    // The picture dialog's answer for the card in view: a different path marks the picture
    // changed; a changed answer becomes the card's picture and is shown in image.
    static void takePicture(common::cards::LeadImage* image, bool changed, const QString& path);
    // The memo balloon and the picture of the card in view; a card without a picture shows
    // none, without an error.
    void showMemoAndPicture(common::cards::LeadImage* image);
    // Leaving one of the named one-line boxes or editable combos puts its caret back to the
    // start, so that a long text shows its beginning.
    void caretToStartOnLeaving(const QStringList& names);

private:
    void loadPageBack();
    void placeBalloon(QLabel* balloon, QLabel* label);

    int16_t m_visibleMode = 0;
    QPointer<QLabel> m_pageBack;
    QString m_pageBackFolder;
    QString m_pageBackFile;
};

}  // namespace organizer
