/*
 * Lets the tests drive the card services without the real forms. Building a window registers it in
 * cards() and cardForms(), so those must be reset before it is made, not after. The services then
 * reach it through the notify methods, which record some of what arrives and pass the result of a
 * write on from the test's onWrite. Card state is shared with the services: the card window puts
 * the code of a new card there, and fill sets the last list row to match the grid.
 */
#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "common/cards/CardForms.h"
#include "common/cards/CardWindows.h"
#include "common/cards/CardsState.h"
#include "platform/flexgrid/FlexGrid.h"

// A card window and a list window for the tests of the card services: the card window records
// the notifications and answers store, overwrite and delete as the test says; the list window
// holds a real grid.
namespace cardtest {

class TestCardWindow : public QWidget, public common::cards::CardWindow
{
public:
    TestCardWindow()
    {
        setObjectName(QStringLiteral("frmSeiri"));
        auto* layout = new QVBoxLayout(this);
        balloon = new QLabel(this);
        balloon->setObjectName(QStringLiteral("lblHukidasi"));
        layout->addWidget(balloon);
        common::cards::cards().CardNotifier->Add(this);
        common::cards::cardForms().CardForm = this;
    }
    QString Keyget() const override { return objectName(); }
    bool CardNotify(int16_t shori, QString& /*no*/) override
    {
        codes.push_back(shori);
        // The new code is set before onWrite is asked, so a failing store leaves a number behind
        // that the service has to take back.
        if (shori == 3) common::cards::cardState().RecSeqCd = ++lastCode;
        // A failed check is told through CheckAnswer; the return value stays true.
        if (shori == 6 && failCheck) common::cards::cardState().CheckAnswer = QStringLiteral("f");
        // Only the codes 3 to 5 ask the test; without an onWrite they succeed like the rest.
        if (onWrite && shori >= 3 && shori <= 5) return onWrite(shori);
        return true;
    }

    std::vector<int16_t> codes;
    int32_t lastCode = 100;
    bool failCheck = false;
    std::function<bool(int16_t)> onWrite;
    QLabel* balloon = nullptr;
};

class TestListWindow : public QWidget, public common::cards::CardListWindow
{
public:
    TestListWindow()
    {
        setObjectName(QStringLiteral("frmList"));
        grid = new platform::flexgrid::FlexGrid(this);
        // Row 0 is the heading, so a grid of one row is an empty list.
        grid->setRows(1);
        grid->setCols(3);
        common::cards::cards().ListNotifier->Add(this);
        common::cards::cardForms().ListForm = this;
    }
    QString Keyget() const override { return objectName(); }
    void ListNotify(int16_t& shori, QString& /*no*/) override { notes.push_back(shori); }
    void ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow) override
    {
        if (flag == 1 && selNo == 1) selected = gridRow;
    }
    int16_t VisibleMode() const override { return 1; }
    platform::flexgrid::FlexGrid* listGrid() override { return grid; }
    void SetHighLight(int16_t mode) override { highLight = mode; }
    void SubClearSearchKeys() override { ++searchCleared; }

    // Rows for the codes given, as the list window fills them.
    void fill(std::initializer_list<int32_t> codes)
    {
        for (int32_t code : codes) {
            grid->setRows(grid->Rows() + 1);
            grid->setRowData(grid->Rows() - 1, code);
        }
        // The heading and the count from 0 take off two: three codes make four rows and a last row
        // of 2, and no codes at all give -1.
        common::cards::cardState().ListLastRow = int16_t(grid->Rows() - 2);
    }

    platform::flexgrid::FlexGrid* grid = nullptr;
    std::vector<int16_t> notes;
    int32_t selected = -1;
    int16_t highLight = -1;
    int searchCleared = 0;
};

}  // namespace cardtest
