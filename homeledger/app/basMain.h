#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The start module: command texts and the start routine that every member of clsKakeibo runs.
namespace homeledger::basMain {

// Splits at ",": empty fields inside are kept, a trailing comma adds no field, "" gives none.
// Fields are not trimmed.
void SubSplitCommand(QStringList& fields, const QString& command, int16_t& count);
// Field 0, then "," and each of fields 1 to 2 × pairs − 1.
void SubJoinCommand(const QStringList& fields, QString& text, int16_t pairs);

// The start routine: folders, the crash marker, the ledger list, then the job of the
// command's code ("14", "19", "20") or, for an empty command, the interactive start.
bool FncKakeiboStart(const QString& command);

// Whether a ledger of this process is open (its windows or its databases). Jobs that close or
// replace the ledger's files refuse then.
bool FncLedgerInUse();
// Lets the next start run the crash-marker check and repair again, as a new process would.
void SubResetStartCheck();

// One line of the take-over log "cvtkakei.log", without its line end.
using ConvertLog = std::function<void(const QString& line)>;
// The take-over and restore of older data (folder, version, ledger code, kind, the log the
// start routine keeps open), written by the conversion; without one the jobs fail.
using ConvertJob = std::function<bool(const QString& folder, int16_t version, int16_t kakeiCd,
                                      uint8_t kind, const ConvertLog& log)>;
void SubSetConvertJob(ConvertJob job);
// The FeliCa data check (the FeliCa function's templates are present); false without one.
void SubSetFelicaDataCheck(std::function<bool()> check);
// Runs the FeliCa data check (it tells the user when the data are missing); false without one.
bool FncFelicaDataCheck();

}  // namespace homeledger::basMain
