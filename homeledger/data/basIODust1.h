#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Kitchen and other garbage per day, table 生粗大ごみ of the yearly database (DbKakeiData).
namespace homeledger {

struct Dust1Record
{
    int32_t DustDate = 0;
    int16_t SmlDustNum = 0;
    int16_t MdlDustNum = 0;
    int16_t BigDustNum = 0;
    int16_t SonotaDustNum = 0;                 // entries in use, 0-10
    std::array<QString, 10> SonotaDustNm;      // entries 1-10 (index 0-9)
    std::array<QString, 10> SonotaDustBunryo;  // kg as text
};

namespace basIODust1 {

inline const QString kTable = QStringLiteral("生粗大ごみ");

void SubDust1First(int16_t handle);
void SubDust1Read();
void SubDust1Clear();
bool FncDust1Next(int16_t handle);
// Writes the counts and the first SonotaDustNum names and weights; the others stay as stored.
bool FncDust1Update(const QString& condition);
// Writes the first SonotaDustNum names and weights and '' for the rest. A count above 10 is
// refused (false): the record holds ten entries.
bool FncDust1Insert();
// 0 DustDate, 1 a date range up to JokenToDate.
QString FncDust1Where(int16_t selector);

}  // namespace basIODust1
}  // namespace homeledger
