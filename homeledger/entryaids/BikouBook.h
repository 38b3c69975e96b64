#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The remark phrase editor's work without widgets: adding, replacing, deleting phrases of the
// open ledger's 備考 and storing their order. Phrases are stored without surrounding half-width
// blanks and cut to 60 CP932 bytes, the length of the cash book's remark. Nothing is shown to
// the user; frmBikouSet turns the results into messages.
namespace homeledger {

class BikouBook
{
public:
    enum class Result {
        Done,       // written
        Empty,      // no text: nothing to do
        Duplicate,  // another phrase has the text: nothing written
        Failed      // the statement failed: nothing written
    };

    // The phrase as it is stored: blanks around it removed, cut to 60 bytes.
    static QString FncStoredText(const QString& typed);
    // A new phrase: largest BikouCd + 1, largest DispNo of group 0 + 1; code receives the code.
    static Result FncAdd(const QString& typed, int16_t& code);
    // Replaces the text of the phrase; its code and position stay.
    static Result FncReplace(int16_t code, const QString& typed);
    static Result FncDelete(int16_t code);
    // Every code gets its position in the list (1..n), all or nothing.
    static Result FncSaveOrder(const QList<int16_t>& codes);
};

}  // namespace homeledger
