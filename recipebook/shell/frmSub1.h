#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "recipebook/shell/RyoriChildWindow.h"

class QPushButton;

namespace recipebook {

// "基本設定": three buttons, each opening one settings window by form name ("frmS003" the
// food search result modes, "frmS002" the head count per meal, "frmS010" the standard values)
// and keeping this window and the main window disabled until it closes. Tells the menu table
// which settings may have changed.
class frmSub1 : public QWidget
{
    Q_OBJECT

public:
    explicit frmSub1(QWidget* owner = nullptr);
    ~frmSub1() override;

    void ProDate(int32_t ymd) { m_date = ymd; }
    void SubFrmUnload();
    RyoriChildWindow* child(int index) const { return m_child[size_t(index)]; }

Q_SIGNALS:
    void ULoadForm();
    void SetNinUnload();
    void SetKijunUnload();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void open(int index);
    void EvtSetShoku_ULoadForm();
    void EvtSetKijun_ULoadForm();
    void EvtSetNin_ULoadForm();
    void enableAll();
    void disableAll();

    std::array<QPushButton*, 3> btnSELECT{};
    QPushButton* btnEDIT = nullptr;
    std::array<QPointer<RyoriChildWindow>, 3> m_child{};
    int32_t m_date = 0;
    bool m_placed = false;
    bool m_unloaded = false;
};

}  // namespace recipebook
