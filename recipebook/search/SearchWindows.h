#pragma once

#include <QString>
#include <cstdint>

#include "recipebook/shell/ListPicker.h"
#include "recipebook/shell/RyoriChildWindow.h"

class QLabel;

// The search area's small windows as the card, menu and shopping windows see them. Those
// windows open them by form name through common::WindowRegistry and reach them through these
// views, so they never include the windows' own headers; each window of recipebook/search
// derives from its view. The events are raised synchronously; a handler may hide the window
// but must not delete it.
namespace recipebook {

// "frmP001", the search for foods and recipes. A picked food is reported with SListClick, a
// picked recipe with RListClick. ProKenOpt (1 foods, 2 recipes, 3 both, 9 recipes from the
// fridge check), ProDispChk and ProDispMode are set before the window loads; it loads on its
// first showing or on the first of ProRyoNo, ProActiveTab and ProDispKekkaA.
class FoodSearchWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;

    virtual void ProActiveTab(int16_t tab) = 0;
    // Makes the first button current and runs its click, so the first results show at once.
    virtual void ProDispKekkaA() = 0;
    virtual void ProKenOpt(int16_t option) = 0;
    virtual void ProDispChk(int16_t value) = 0;
    virtual void ProDispMode(uint8_t mode) = 0;
    virtual void ProRyoNo(int16_t collection) = 0;
    // Moves the selection of the current tab's list by step and reports the new entry; false
    // when the list is empty (the caller then moves by its own order). Tab 2 moves nothing.
    virtual bool NextCode(int16_t step) = 0;
    virtual void FrmUnload() = 0;
    // 1 the foods, 0 the recipes and the ingredients, 2 both; the count always.
    virtual void SubListClearLocal(uint8_t kind) = 0;
    // The tab on screen, kept by the menu windows when the window unloads.
    virtual int16_t currentTab() const = 0;

Q_SIGNALS:
    void SListClick(uint8_t& kubun, QString& code, int16_t& keijyo);
    void RListClick(uint8_t& kubun, int32_t& code, int16_t& cardNo);
};

// "frmP002", the number pad ("数値入力") that quantity cells open beside their grid. An entry is
// handed to the owner through CmdClick and the pad empties its display afterwards. ProOpt and
// ProInitNum are read once, when the window loads, so set them before anything else.
class NumberPadWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;

    // 1 plain numbers, 2 with fractions, 4 with the key 吸収, 6 with the key "－".
    virtual void ProOpt(int16_t option) = 0;
    virtual void ProInitNum(const QString& text) = 0;
    virtual void SubFrmUnload() = 0;
    // What the key 入力 does: checks the display, raises CmdClick when the entry is valid and
    // empties the display.
    virtual void SubRequestInput() = 0;
    // The entry typed so far; owners read it to see whether an entry is pending.
    virtual QString display() = 0;
    // Every key of the pad, as the text of its key ("7", ".", "/", "SP", "BS", "AC", "入力",
    // "吸収", "－", or a fraction such as "1/2").
    virtual void SubKeyInput(const QString& key) = 0;

Q_SIGNALS:
    // kind 1 for 入力 and "－", 2 for 吸収; the text as shown, untrimmed; the value it stands
    // for; fraction 1 when the entry holds a "/".
    void CmdClick(int16_t& kind, QString& text, float& value, int16_t& fraction);
};

// "frmP003", the pick list: rows of texts, each with a number (a unit, a comment, a food
// group), and in its editing modes a text box with the keys 登録, 上書き and 削除. It stores
// nothing: every request goes to the owner through CmdClick, and the owner answers a request it
// carried out with SubDataUpdate (or reloads the list with SubSetListData).
class PickListWindow : public RyoriChildWindow, public ListPicker
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;

    // Rows numbered at or below the limit cannot be overwritten or deleted.
    virtual void ProLimitNo(int16_t limit) = 0;
    // 2 adds a row (unless the number is listed), 3 renames every row of the number, 4 removes
    // the first row of the number and empties the text box.
    virtual void SubDataUpdate(int16_t command, const QString& text, int16_t number) = 0;
    virtual void SubFrmUnload() = 0;

Q_SIGNALS:
    // command 2 登録, 3 上書き, 4 削除; the text box's text untrimmed; the current row's number
    // or 0.
    void CmdClick(int16_t command, const QString& text, int16_t number);
    void ListClick(const QString& text, int16_t number);
    void TextChange(const QString& text);
    void TextEnter(const QString& text);
};

// "frmP005", the box a print dialog shows while its print or preview runs ("印刷中"). The owner
// runs its own loop and stops when CmdCancelClick has set its own cancel flag; the box stays
// open after a cancel until the owner closes it with SubFrmUnload.
class PrintProgressWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;

    // 0 printing, 1 preview; read when the box loads.
    virtual void ProPrType(uint8_t type) = 0;
    // Unloads without a question.
    virtual void SubFrmUnload() = 0;
    // Owners may put a message of their own here.
    virtual QLabel* lblMsg() = 0;

Q_SIGNALS:
    // The user asked to cancel and confirmed it; the handler only sets the owner's flag.
    void CmdCancelClick();
};

// "frmP006", the compact food search; a picked food is reported with SListClick and stays
// listed. Set the properties before the window is first shown; loading happens then.
class CompactSearchWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;

    virtual void ProKenOpt(int16_t option) = 0;
    virtual void ProKenType(int16_t type) = 0;
    virtual void ProKenRyNm(const QString& name) = 0;
    // Makes the first button current and searches it.
    virtual void ProDispKekkaA() = 0;
    virtual void SubFrmUnload() = 0;

Q_SIGNALS:
    void SListClick(uint8_t datano, const QString& code, int16_t keijyo, const QString& name);
};

}  // namespace recipebook
