#pragma once

#include <QDate>
#include <functional>

#include "panelctl/capture/PanelControl.h"
#include "panelctl/mealplan/TodayMenu.h"

class QLabel;

// Today's menu on the panel: the date and the names planned for breakfast, lunch and dinner.
// A double-click raises DblClick with the name under the pointer (or an empty text); the
// panel then starts the recipe book. The picture is 190 x 118 pixels, laid out so that the
// print's four pieces (the mark, "今日", the date and the meals) each hold their part.
namespace panelctl::mealplan {

class frmKondate : public PanelControl
{
    Q_OBJECT
public:
    explicit frmKondate(const QString& ryoriFolder, QWidget* parent = nullptr);

    int32_t PLUGIN_enum_functions_v2() override { return 0; }
    void DrawData() override;
    const DayMenu& menu() const { return m_menu; }
    static void setClock(std::function<QDate()> clock);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_folder;
    DayMenu m_menu;
    QLabel* imgMark = nullptr;
    QLabel* lblToday = nullptr;
    QLabel* lblDate = nullptr;
    std::array<QLabel*, 4> lblMeal{};
};

}  // namespace panelctl::mealplan
