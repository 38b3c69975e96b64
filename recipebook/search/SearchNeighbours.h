#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "recipebook/shell/RyoriChildWindow.h"

// What the search windows need of the windows of other areas that work with them. Each is
// opened by its form name through common::WindowRegistry and seen through one of these
// interfaces; until its area registers it, the search window says the screen is not ready.
namespace recipebook {

// The search window as the ingredient windows call it: they collect up to three foods, copy
// the user's AND/OR choice and start the search by ingredients.
class IngredientSearchHost
{
public:
    virtual ~IngredientSearchHost() = default;
    // Removes ingredient line index (0-based); later lines move up.
    virtual void SubCmdClearClick(int16_t index) = 0;
    virtual void SubCmdSearchClearClick() = 0;
    // 0 selects AND, 1 OR.
    virtual void setOptAndOr(int16_t index) = 0;
    // Chooses the entry "全料理集から".
    virtual void SubSetReizoukoMode() = 0;
    virtual void SubCmdSearchStartClick() = 0;
    // The number of recipes the last search by ingredients listed.
    virtual int16_t ProKekkaNum() const = 0;
};

// "frmP009": the window of the search by several ingredients. It keeps the host, lists the
// names it is given (three at most) and, on its search key, drives the host. CmdClose is
// raised by its cancel key; the window does not close itself then.
class MultiIngredientWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;
    virtual void SubSetP001(IngredientSearchHost* host) = 0;
    // 2: the search key first chooses "全料理集から" in the host.
    virtual void ProKenType(int16_t type) = 0;
    // Shown after "複数の材料から検索：" in the caption.
    virtual void ProKenRyNm(const QString& name) = 0;
    virtual void SubSlistClick(const QString& name) = 0;
    virtual void SubFrmUnload() = 0;

Q_SIGNALS:
    void CmdClose();
};

// "frmReizouko": the fridge check. A food clicked in it is reported with SListClick and, right
// after, SendSearchCode with the first and last food of the code range it stands for.
class FridgeCheckWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;
    virtual void SubSetP001(IngredientSearchHost* host) = 0;
    virtual void SubFrmUnload() = 0;

Q_SIGNALS:
    void SListClick(uint8_t datano, const QString& code, int16_t keijyo, const QString& name);
    void SendSearchCode(uint8_t datano, const QString& code, int16_t keijyo, uint8_t datano2,
                        const QString& code2, int16_t keijyo2);
};

// A window whose print routine watches a cancel flag of its own (print mode 41, the shopping
// list): the print dialog sets it to 0 before GoPrint and to 1 on a confirmed cancel.
class PrintCancelOwner
{
public:
    virtual ~PrintCancelOwner() = default;
    virtual void SubSetPrKACancelFlag(int16_t flag) = 0;
};

// "frmPr001": the recipe book's print dialog. GoPrint is raised once the dialog has prepared
// the printer or the preview and shown its progress box; the receiver then prints with the
// list prints below, which draw on what the dialog prepared.
class PrintDialogWindow : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;
    virtual void ProTitleCap(const QString& text) = 0;
    virtual void ProPRCap(const QString& text) = 0;
    // 21 the list of recipe names, 22 the list of foods, 31 a menu collection.
    virtual void ProPrMode(uint8_t mode) = 0;
    virtual void SubFrmUnload() = 0;
    // The owner of the print, for the modes whose routine keeps its own cancel flag.
    virtual void SubSetPr001(PrintCancelOwner* owner) { Q_UNUSED(owner); }
    // The owner's own cancel flag: 0 before each run, 1 on a confirmed cancel. Dialogs that
    // keep no owner's flag ignore it.
    virtual void SetCancelReceiver(std::function<void(int16_t)> receiver) { Q_UNUSED(receiver); }
    // The recipe names, two columns of fifty to an A4 page; true also when cancelled.
    virtual bool basPrRyM(const QString& text, const QStringList& names) = 0;
    // The food list: the start with the last index, then one call per food until one
    // answers false (cancelled).
    virtual bool basPrShStart(const QString& text, int16_t lastIndex) = 0;
    virtual bool basPrShLine(int16_t index, uint8_t kubun, const QString& cd, int16_t keijyo) = 0;

Q_SIGNALS:
    void GoPrint();
};

}  // namespace recipebook
