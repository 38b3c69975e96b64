#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsPrint;
}

// The state one card-list print job shares between the dialog and the formats that draw its
// pages: margins, columns, captions, the values of the card being printed and the outcome.
// One job record is made for every print or preview, so nothing of an earlier job remains.
namespace common::cardlist {

struct ListPrintJob
{
    common::clsPrint* print = nullptr;  // the drawing interface of this job
    int16_t kind = 0;
    float PrLeft = 15;
    float PrTop = 20;
    float PrRowH = 5;
    std::array<float, 24> ColX{};
    int16_t ColCount = 0;
    QString KindTitle;
    std::array<QString, 24> ColCaption{};
    std::vector<QString> CellValue;  // from index 1
    std::array<QString, 6> SearchKey{};
    QString CardUrl;
    int16_t PrCancelFlg = 0;
    int16_t RowSlot = 0;
    // Secrets (PINs, web passwords) are printed in clear only when the user asked for it.
    bool printSecrets = false;
    // Listed cards that could not be read any more: skipped and counted.
    int skipped = 0;
    int printedRows = 0;

    QString cell(size_t slot) const
    {
        return slot < CellValue.size() ? CellValue[slot] : QString();
    }
};

// What a program offers the dialog of the list in view: its rows, which of them are selected
// and the card code of each.
class ListRows
{
public:
    virtual ~ListRows() = default;
    virtual int lastRow() const = 0;  // -1 when the list is empty
    virtual bool isSelected(int row) const = 0;
    virtual int32_t code(int row) const = 0;
};

// The kinds laid out on A4 landscape.
bool isLandscapeKind(int16_t kind);

// "1,000円"; empty for 0 and below.
QString SubKingakuText(int32_t amount);

// Lets pending events run and reads the cancel window's flag; true (and PrCancelFlg 1) once
// the user confirmed the cancel.
bool FncCancelled(ListPrintJob& job);

// The page heading: "<<    title    >>" + suffix and the page number.
void SubPrPageHead(ListPrintJob& job, const QString& suffix);

// The fixed format of the kind: title, captions and columns.
bool SubSetKindCaptions(ListPrintJob& job);
void SubSetFixedColumns(ListPrintJob& job);
// Values of the card just read.
void SubSetFixedValues(ListPrintJob& job);
// Whether the kind has a fixed-format table.
bool FncHasFixedLayout(int16_t kind);

// The row loop of the ruled table; rows with selCount 0 are all rows, else the selected.
void SubPrFixedList(ListPrintJob& job, const ListRows& rows, int selCount, int memoAnswer);

}  // namespace common::cardlist
