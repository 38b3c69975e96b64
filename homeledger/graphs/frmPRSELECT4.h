#pragma once

#include <cstdint>
#include <vector>

#include "homeledger/graphs/GraphPrint.h"
#include "homeledger/graphs/PrintStartDialog.h"

namespace homeledger {

// The print dialog of the totals graph: the graph window hands it the kind, the level, the
// comparison and the amount tables, then the title (which builds the window); the dialog
// draws the bar graph pages itself (GraphPrint) on the printer or a preview, A4 portrait.
// The close box is refused while it draws; 閉じる pressed then closes the dialog as soon as the
// drawing under way is done, since the pages still read its tables.
class frmPRSELECT4 : public PrintStartDialog
{
    Q_OBJECT

public:
    explicit frmPRSELECT4(QWidget* parent = nullptr);

    void setOpt2(int16_t kind) { m_input.opt2 = kind; }
    void setSyori(int16_t level) { m_input.syori = level; }
    void setMode(int16_t mode) { m_input.mode = mode; }
    // Copies with the bounds as handed over; the table bound becomes the upper bound.
    void SetTbl(const std::vector<int32_t>& table);
    void PreSetTbl(const std::vector<int32_t>& table);
    void SetForm(QWidget* owner) { m_owner = owner; }

    int16_t itemSide() const { return m_itemSide; }
    QString periodText() const { return m_input.period; }
    int16_t opt2() const { return m_input.opt2; }
    int16_t mode() const { return m_input.mode; }
    const std::vector<int32_t>& comparisonTable() const { return m_input.comp; }

protected:
    void onLoad() override;
    void onPrintClicked(bool preview) override;
    void onCloseClicked() override;
    void onUnload() override;

private:
    GraphPrintInput m_input;
    int16_t m_itemSide = 0;
    QWidget* m_owner = nullptr;
    bool m_closeAsked = false;
};

// "(2008年4月1日から2009年3月31日まで)" from the period of the totals.
QString FncKikanText();

}  // namespace homeledger
