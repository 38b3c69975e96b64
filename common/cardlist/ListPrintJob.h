#pragma once

#include <QString>
#include <QStringList>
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
    // The card formats: cards (address parts) on the page, the name line of a grades card and
    // the state of the address rows.
    int16_t PrCardCnt = 0;
    QString CardPersonNm;
    uint8_t AddrNextPart = 0;
    uint8_t AddrPartKind = 0;
    // The golf sheets: page number of the heading, the value range shared by every graph of
    // the job, whether it is rounded yet, and IN, OUT, TOTAL and putts of each round by slot.
    int16_t PrPageNo = 0;
    float GraphMax = 0;
    float GraphMin = 999;
    int16_t GraphScaled = 0;
    std::vector<std::array<int16_t, 5>> GolfScores;
    // The list in view is narrowed by a search: the card pages print its keys.
    bool searched = false;
    // Secrets (PINs, web passwords, account numbers) are printed in clear only when the user
    // asked for it.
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

// What a program that prints kinds of its own hands the dialog (the social book: its address
// book and its gift lists). The dialog asks it first for the title, the captions and the values
// of a kind; a kind it does not know is the dialog's own.
class ListPrintProvider
{
public:
    virtual ~ListPrintProvider() = default;
    // The title and the captions of the kind; false for a kind the program does not print.
    virtual bool SubSetKindCaptions(ListPrintJob& job) = 0;
    // The values of the card just read into CellValue; false for a kind it does not print.
    virtual bool SubSetFixedValues(ListPrintJob& job) = 0;
    // The address rows: part 0 the home part, 1 the work part of the entry just read, into
    // CellValue; AddrNextPart 1 when the work part follows the home part, AddrPartKind the part.
    virtual void SubSetAddressPart(ListPrintJob& job, int part) = 0;
    // The cells of the list order (cell n the value of list item n) of the card just read;
    // false for a kind the program does not print.
    virtual bool SubSetListValues(ListPrintJob& /*job*/) { return false; }
    // Whether Cancel at the memo question leaves the dialog open (else it closes it).
    virtual bool FncMemoCancelKeepsDialog() const { return false; }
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

// The fixed format of the kind: title, captions and columns. A provider that knows the kind
// gives its title and captions.
bool SubSetKindCaptions(ListPrintJob& job, ListPrintProvider* provider = nullptr);
// The search keys of the list in view, packed from index 0 (six at most).
void SubSetSearchKeys(ListPrintJob& job, const QStringList& keys);
void SubSetFixedColumns(ListPrintJob& job);
// Values of the card just read.
void SubSetFixedValues(ListPrintJob& job, ListPrintProvider* provider = nullptr);
// Whether the kind has a fixed-format table.
bool FncHasFixedLayout(int16_t kind);

// The row loop of the ruled table; rows with selCount 0 are all rows, else the selected.
void SubPrFixedList(ListPrintJob& job, const ListRows& rows, int selCount, int memoAnswer,
                    ListPrintProvider* provider = nullptr);

// The heading of a card page: the page heading and, when the list is narrowed by a search, its
// first three keys.
void SubPrCardPageHead(ListPrintJob& job);
inline void SubResetCardPage(ListPrintJob& job) { job.PrCardCnt = 0; }

}  // namespace common::cardlist
