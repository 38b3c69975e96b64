#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardRecords.h"

// Everything the organizer's data layer keeps between calls: the open connections (one per
// card-kind database, one shared by the twelve added lists, "ComCard.mdb" and the settings
// database), the card records of the table modules with their row arrays, and the settings read
// from "ZozUravi.dir". seiri() is the one object; resetSeiri() closes every connection and gives
// a fresh one (tests start each case from it). The folders come from common::cards::cardsData().
namespace organizer {

// One row of カード設定.
struct CardSetRecord
{
    int32_t MenuFlg = 0;
    int16_t KoumokuCd = 0;
    QString TitleNm;
    uint8_t DispFlg = 0;
    uint8_t DispTurnNo = 0;
};

// One row of 入力項目名: the nine item names of an added list (index 1-9).
struct KoumokuNmRecord
{
    uint8_t MenuFlg = 0;
    int16_t KoumokuCd = 0;
    std::array<QString, 10> KoumokuNm;
};

struct SeiriState
{
    // Connections, created on first open and kept until closed.
    std::map<int16_t, std::unique_ptr<common::clsDBIO>> KindDb;  // fixed kinds
    std::unique_ptr<common::clsDBIO> TuikaDb;                    // the one open added list
    int16_t TuikaKind = 0;                   // the added-list kind TuikaDb holds
    std::unique_ptr<common::clsDBIO> ComDb;  // "ComCard.mdb"
    std::unique_ptr<common::clsDBIO> SetDb;  // "ZozUravi.dir" (kind 600)

    // Card records of the table modules.
    BookRecord BookRec;
    OngakuRecord OngakuRec;
    EizouRecord EizouRec;
    SoftRecord SoftRec;
    IruiRecord IruiRec;
    KomonoRecord KomonoRec;
    TuikaRecord TuikaRec;
    GolfRecord GolfRec;
    std::array<GolfScoreRowRecord, 6> GolfScoreRow{};   // lines 1-5 as saved
    std::array<GolfScoreRowRecord, 6> GolfScoreWork{};  // lines 1-5 of the score window
    RejyaRecord RejyaRec;
    GurumeRecord GurumeRec;
    SeisekiRecord SeisekiRec;
    std::array<SeisekiHyoRowRecord, 24> SeisekiHyoRow{};  // lines 1-23
    KamokuPatternRecord KamokuPattern;
    HomePageRecord HomePageRec;
    FreeRecord FreeRec;
    YokinRecord YokinRec;
    CardRecord CardRec;
    KabukenRecord KabukenRec;
    HokenRecord HokenRec;
    KenhoRecord KenhoRec;
    NenkinRecord NenkinRec;
    BuppinRecord BuppinRec;

    // Settings of the box in view (basMDBSetSeiri).
    std::array<CardSetRecord, 11> gCardSetTab{};  // the shown tabs, from index 0
    int16_t gCardSetCount = 0;
    std::array<QString, 5> gTuikaTitle;                // lists 1-4
    std::array<KoumokuNmRecord, 5> gTuikaKoumokuNm{};  // lists 1-4
    QString gKinkoPassWord;                            // the stored form (a salted hash)
    uint8_t gKinkoPassWordFlg = 0;

    // The owner name with which the older versions' record files open (the suite's setting;
    // the start routine sets it).
    QByteArray OwnerName;

    // Shows the one failure message of a take-over or CSV import (title, text). The
    // application routes it to its message box; without it the text is only logged.
    std::function<void(const QString& title, const QString& text)> ShowMessage;
};

SeiriState& seiri();
void resetSeiri();
// The whole state the organizer's data layer works on, fresh: its own object and the shared
// card services' state and settings. What a test calls before and after it runs.
void resetSeiriData();

}  // namespace organizer
