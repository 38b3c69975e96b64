#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// What the subject-pattern window and the golf graph read and write, on the open grades and
// golf databases, so that the windows hold no statements of their own.
namespace organizer::records::data {

struct KamokuPattern
{
    int32_t code = 0;
    QString name;
};

// The stored patterns in ascending code order (empty when the grades database is not open).
std::vector<KamokuPattern> FncKamokuPatterns();
// The subjects of a pattern's lines in ascending line order, at most 23.
std::vector<QString> FncKamokuLines(int32_t code);
// Stores a pattern with its 23 lines in one transaction: code 0 takes the largest code + 1,
// another code replaces that pattern's name and lines. The code written, or 0 when nothing
// was stored (every statement rolled back).
int32_t FncKamokuSave(int32_t code, const QString& name, const std::array<QString, 24>& subjects);
// Deletes a pattern with its lines in one transaction; false when nothing was deleted.
bool FncKamokuDelete(int32_t code);

// The values of a golf card the graph shows; found false when its row could not be read.
struct GolfGraphRow
{
    bool found = false;
    uint8_t rekiFlg = 0;
    int32_t playDate = 0;
    int16_t scoreIn = 0, scoreOut = 0, scorePutt = 0;
};
GolfGraphRow FncGolfGraphRow(int32_t code);

}  // namespace organizer::records::data
