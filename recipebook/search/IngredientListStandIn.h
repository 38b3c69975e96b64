#pragma once

#include <QPointer>
#include <array>

#include "recipebook/search/SearchNeighbours.h"

class QListWidget;
class QPushButton;
class QRadioButton;

namespace recipebook {

// Stands in for the window of the search by several ingredients until the recipe cards bring
// their own: it lists the foods picked (three at most), clears one or all of them in the
// search window too, and starts the search there with the AND/OR choice. It closes itself when
// the search found recipes; its cancel key asks the compact search to close both.
class IngredientListStandIn : public MultiIngredientWindow
{
    Q_OBJECT

public:
    explicit IngredientListStandIn(QWidget* parent = nullptr);

    void SubSetP001(IngredientSearchHost* host) override { m_host = host; }
    void ProKenType(int16_t type) override { m_type = type; }
    void ProKenRyNm(const QString& name) override;
    void SubSlistClick(const QString& name) override;
    void SubFrmUnload() override;

private:
    void onSearch();
    void onClear();
    void onClearAll();

    QListWidget* lstZai = nullptr;
    std::array<QRadioButton*, 2> optAndOr{};
    IngredientSearchHost* m_host = nullptr;
    int16_t m_type = 0;
};

}  // namespace recipebook
