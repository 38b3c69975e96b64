#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/FelicaRecord.h"

// The work of the FeliCa read window without its widgets: the ledger's FeliCa accounts, the
// card read matched to one of them, the listed entries with their posting rows and marks, and
// the posting into the cash book (出納帳) with the card balances (フェリカ残高).
namespace homeledger {

// One open FeliCa account (a 口座 row with BankType 2).
struct FelicaKouzaRec
{
    int16_t BankCd = 0;
    QString BankNm;
    uint8_t Kind = 0;      // card kind of BranchNm
    QString CardNo;        // BankNo, trimmed
    int32_t HmkSeqCd = 0;  // default expense item of AccountNm
    QString HmkNm;
};

// One listed entry, in the order the window shows them (oldest history number first).
struct FelicaGridRow
{
    // "済", "<他年度>" or "" (to be posted).
    QString Mark;
    QString Date;  // "YYYY/MM/DD"
    QString Item;
    QString Amount;
    QString Balance;
    QString Memo;
    int32_t HistoryNo = 0;
    int32_t Index = 0;  // its posting row in kakei().Felica.FelicaSuitouTbl
};

class FelicaTenki
{
public:
    enum class ReadOutcome {
        Nothing,      // no card, no reader, no railway account: nothing to show, nothing said
        Matched,      // records read and an account chosen (selected)
        UnknownCard,  // an e-money card whose number is no account's (cardNo)
    };

    // The open FeliCa accounts of the ledger, in the order the table gives them.
    std::vector<FelicaKouzaRec> FelicaKouzaTbl;
    // The card kind the held records belong to (0 while none).
    uint8_t ReadCardKind = 0;

    void SubSetKouzaTbl();

    // Reads a card of the kind (0 any: e-money first, then railway) and matches it to an
    // account. Records of an unmatched card are dropped.
    ReadOutcome FncCardRead(uint8_t kind, int& selected, QString& cardNo);

    // The account at the index was chosen: drops held records that belong to another card,
    // then reports whether records are held for it.
    bool FncKeepRecordsFor(int index);

    // Builds the posting rows (kakei().Felica.FelicaSuitouTbl) and the listed rows of the
    // held records for the account. gap is set when an e-money account's first entry to post
    // follows the last posted history number by two or more.
    std::vector<FelicaGridRow> FncFillRows(int index, bool* gap);

    // Posts every listed row without a mark, then the adjustments for the history numbers
    // missing before them, all in one transaction of the yearly database: on any failure
    // neither 出納帳 nor フェリカ残高 changes and false is returned.
    bool FncFelicaTenki(int index, const std::vector<FelicaGridRow>& rows);

    // The item text followed by blanks to 27 CP932 bytes (cut there at a whole character).
    static QString FncMemoText(const QString& text);

    // The TenkiCd of the account's row with the largest TenkiCd below the number; 0 for none.
    static int32_t FncPrevTenkiCd(int16_t bankCd, int32_t number);
};

}  // namespace homeledger
