#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "organizer/app/SeiriWindows.h"

class QLabel;

namespace platform::flexgrid {
class FlexGrid;
}

// Stand-ins for the windows other areas build (the list window, the three card windows), so the
// organizer starts, binds its boxes and ends as it will with the real windows. Each real window
// replaces its stand-in by registering its factory under the same form name.
namespace organizer {

// The list window: one grid, the box tabs and the advice timer.
class frmListStandIn : public ListWindowBase
{
    Q_OBJECT

public:
    explicit frmListStandIn(QWidget* parent = nullptr);
    ~frmListStandIn() override;

    QString Keyget() const override { return objectName(); }
    void ListNotify(int16_t& shori, QString& no) override;
    void ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow) override;
    int16_t VisibleMode() const override { return m_visibleMode; }
    void setVisibleMode(int16_t mode) override { m_visibleMode = mode; }
    platform::flexgrid::FlexGrid* listGrid() override { return m_grid; }
    void SetHighLight(int16_t mode) override { m_highLight = mode; }
    void SubClearSearchKeys() override {}
    void PROSlelctTab(int16_t tab) override;
    void FrmUnload(int16_t& cancel) override;
    void startAdviceTimer() override;

    int16_t box() const { return m_box; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showAdvice();

    platform::flexgrid::FlexGrid* m_grid = nullptr;
    QLabel* m_counter = nullptr;
    QTimer m_timAdvice;
    int16_t m_visibleMode = 0;
    int16_t m_box = -1;
    int16_t m_highLight = 0;
    bool m_unloaded = false;
};

}  // namespace organizer
