#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// What the shared card data routines keep between calls, for every application that carries
// them (the organizer, the daily log, the social book, the recipe book, the suite utility and
// the life planner): the family registry as last loaded, the
// memo, picture and choice-item records, and the hook that raises the modal-busy flag while
// the end-of-run backup runs. cardsData() is the one object; resetCardsData() gives a fresh one
// (tests start each case from it).
namespace common::cards {

// One member of the family registry, fields in the registry's order. DispNo -1 is hidden.
struct KazokuMember
{
    int32_t KazokuCd = 0;
    QString KazokuNm;
    uint8_t BirthRekiFlg = 0;
    int32_t BirthDate = 0;
    uint8_t SexFlg = 0;
    int16_t IconCd = 0;
    int32_t DispNo = 0;
    int32_t OLDKenkouCd = 0;
    QString OLDKenkouNm;
    int32_t OLDNikkiCd = 0;
    QString OLDNikkiNm;
    int32_t OLDRKijyunCd = 0;
    QString OLDRKijyunNm;
    int32_t OLDKojinCd = 0;
    QString OLDKojinNm;
};

struct MemoRecord
{
    int32_t RecSeqCd = 0;
    QString CardMemo;
};

struct PhotoRecord
{
    int32_t RecSeqCd = 0;
    QString PhotoName;
};

struct SelectItemRecord
{
    int16_t KubunCd = 0;
    QString Name;
};

struct CardsData
{
    // The family registry (loaded by basMDBFamily::FncFamilyRead).
    std::vector<KazokuMember> gKazoku;
    int16_t gKazokuCount = 0;  // -1 when the registry could not be read
    QString gFamilyNm;

    MemoRecord MemoRec;
    PhotoRecord PhotoRec;
    SelectItemRecord SelectItemRec;

    // Called with 1 before and 0 after the end-of-run backup, so no window closes meanwhile.
    std::function<void(int)> SetModalFlag;
    // Tests: whether another program that shares the operation flag runs now. Unset, the
    // presence of the data root answers (the daily log, the social book or the organizer in
    // another process, of any account).
    std::function<bool()> OtherFlagOwnerRunning;
};

CardsData& cardsData();
void resetCardsData();

// The folders come from the card services' state (cards(): DataPath, OrbPath); the templates
// of the organizer's databases lie in the install's own "Def/Orbdef/" (platform::paths::
// installTemplates()), never in the data root's shared "Def/".
QString templateFolder();

}  // namespace common::cards
