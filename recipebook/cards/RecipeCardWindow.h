#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "common/ui/Drafts.h"
#include "recipebook/shell/RyoriChildWindow.h"

// "frmC010", the recipe card, as the menu table opens it by form name through the window
// registry to show or pick the recipe of a menu row; the card derives from this view.
namespace recipebook::cards {

// The recipe card opens a draft under this kind once it is loaded (the program opens it there).
inline const QString kRecipeCardDrafts = QStringLiteral("recipeCard");

class RecipeCardWindow : public RyoriTabWindow
{
    Q_OBJECT

public:
    using RyoriTabWindow::RyoriTabWindow;

    // 1: opened by the menu table to show or pick the recipe of a menu row. Set before the
    // window is first shown.
    virtual void ProSansyo(uint8_t mode) = 0;
    // Shows the recipe for the menu table; no question about changes.
    virtual void SubNaiyouRyCd(uint8_t kubun, int32_t cd, int16_t sub) = 0;
    // Before the menu table shows another recipe in the open card: edits not yet stored are
    // asked about; false when the user keeps them (the card stays as it is).
    virtual bool FncShowAnother() { return true; }
    // Servings shown (0 leaves the box).
    virtual void ProDispRyNum(float num) = 0;
    // Shows the card with every food quantity multiplied by the factor (the menu's servings over
    // the recipe's). Only the display changes: the card is not marked changed.
    virtual void ProKeisu(float keisu) = 0;
    // The standards of the menu table's person (46 values each, index 1 to 46); recomputes.
    virtual void SubGetKoKijunData(const std::array<float, 47>& lower,
                                   const std::array<float, 47>& upper) = 0;
    // A recipe left as a draft at the session's end, shown again as it was typed (the stored
    // recipe it was typed over first); false when it cannot be.
    virtual bool SubOpenDraft(const common::drafts::Draft& draft) = 0;

Q_SIGNALS:
    void NextPage();
    void PrePage();
    void SubRetRYData(int16_t& cmdNo, uint8_t& kubun, int32_t& cd, int16_t& sub, QString& name);
};

}  // namespace recipebook::cards
