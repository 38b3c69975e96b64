#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "recipebook/search/SearchQueries.h"
#include "recipebook/search/SearchWindows.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

class IngredientSearchHost;
class MultiIngredientWindow;

// "たべもの検索", the compact food search: foods by initial sound, by group or the frequently
// used ones; a picked food is reported with SListClick and stays listed. Opened with
// ProKenType 1 by the search window's "材料から", it also opens the window of the search by
// several ingredients below itself and feeds it every food picked.
//
// Set the properties before the window is first shown; loading happens then.
class frmP006 : public CompactSearchWindow
{
    Q_OBJECT

public:
    explicit frmP006(QWidget* owner = nullptr);
    ~frmP006() override;

    void SubSetP001(IngredientSearchHost* host) { m_P001 = host; }
    void ProKenOpt(int16_t option) override { m_KenOpt = option; }
    void ProKenType(int16_t type) override { m_KenType = type; }
    void ProKenRyNm(const QString& name) override { m_KenRyNm = name; }
    void ProDispKekkaA() override;
    void SubFrmUnload() override;

    const SearchQueries* queries() const { return m_q.get(); }
    MultiIngredientWindow* ingredientWindow() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureLoaded();
    void SubSetButton(const QString& caption, const QString& list, int16_t count);
    void onOptionClicked(QRadioButton* option);
    void onButtonClick();
    void onListClick();
    void showList();
    void placeIngredientWindow();
    QString SubGetKenHouhou() const;

    platform::flexgrid::FlexGrid* grdList = nullptr;
    platform::flexgrid::FlexGrid* grdButton1 = nullptr;
    std::array<QRadioButton*, 2> optA{};
    std::array<QRadioButton*, 3> optS{};
    QLineEdit* txtKensu = nullptr;
    QPushButton* cmdClose = nullptr;

    IngredientSearchHost* m_P001 = nullptr;
    int16_t m_KenOpt = 0;
    int16_t m_KenType = 0;
    QString m_KenRyNm;
    SearchButtonData m_data;
    std::unique_ptr<common::clsDBIO> m_shoku;
    std::unique_ptr<SearchQueries> m_q;
    QPointer<MultiIngredientWindow> EvtZaiKenList;
    bool m_loaded = false;
    bool m_hasCurrentButton = false;
};

}  // namespace recipebook
