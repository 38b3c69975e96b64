#pragma once

#include <array>

#include "recipebook/shell/RyoriChildWindow.h"

class QCheckBox;

namespace recipebook {

// How the food search lists its results: also the foods kept out of the search lists, and only
// the high-priority names. Kept in "Rkankyou.ini", section "SearchType", "DSPMODE1"/"DSPMODE2".
// A window of the recipe book like the other settings windows, so that the basic settings open
// it by its form name and hear its ULoadForm.
class frmS003 : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmS003(QWidget* parent = nullptr);
    void SubFrmUnload() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QCheckBox*, 2> chk1{};
    bool m_placed = false;
};

}  // namespace recipebook
