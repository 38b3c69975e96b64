#pragma once

#include <QPointer>
#include <array>

#include "recipebook/search/SearchNeighbours.h"

class QListWidget;
class QRadioButton;

namespace recipebook::cards {

// "複数の材料から検索：": the foods chosen for a recipe search by ingredients (three at most)
// and the AND/OR choice. The search, the foods' codes and the results belong to the search
// window it drives; this window only mirrors the names. "キャンセル" raises CmdClose and leaves
// the closing to the opener. It stands directly below the window that opened it.
class frmP009 : public MultiIngredientWindow
{
    Q_OBJECT

public:
    explicit frmP009(QWidget* parent = nullptr);

    void SubSetP001(IngredientSearchHost* host) override { m_host = host; }
    void ProKenType(int16_t type) override { m_type = type; }
    void ProKenRyNm(const QString& name) override;
    void SubSlistClick(const QString& name) override;
    void SubFrmUnload() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onSearchStart();
    void onClear();
    void onSearchClear();

    QListWidget* lstZairyou = nullptr;
    std::array<QRadioButton*, 2> optAndOr{};
    IngredientSearchHost* m_host = nullptr;
    int16_t m_type = 0;
};

}  // namespace recipebook::cards
