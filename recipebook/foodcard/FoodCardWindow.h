#pragma once

#include <QString>

#include "recipebook/shell/RyoriChildWindow.h"

// "frmF010", the food card, as the menu table opens it by form name through the window
// registry to show the food of a menu row; the card derives from this view.
namespace recipebook {

// The food card opens a draft under this kind once it is made (the program opens it there).
inline const QString kFoodCardDrafts = QStringLiteral("foodCard");

class FoodCardWindow : public RyoriTabWindow
{
    Q_OBJECT

public:
    using RyoriTabWindow::RyoriTabWindow;

    // 1: reference mode, showing the food of another window's row and reporting back through
    // the signals below.
    virtual void setProSansyo(int flag) = 0;
    virtual void SubSetShCd(int kubun, const QString& code, int keijyo) = 0;
    // Before the opener shows another food in the open card: edits not yet stored are asked
    // about; false when the user keeps them (the card stays as it is).
    virtual bool FncShowAnother() { return true; }

Q_SIGNALS:
    // 2 saved as new, 3 overwritten, 4 deleted, 7 closed; name is the first name with its shape.
    void CmdClick(int cmdNo, int kubun, const QString& code, int keijyo, const QString& name);
    void NextPage();
    void PrePage();
};

}  // namespace recipebook
