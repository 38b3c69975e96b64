#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Older life-plan files written by the suite's page writer with the older layouts, for the
// take-over's tests.
namespace lifeplanner::test {

class OldRec
{
public:
    explicit OldRec(int length) : m_bytes(size_t(length), 0) {}
    OldRec& text(int offset, int width, const QString& value);
    OldRec& int16(int offset, int16_t value);
    OldRec& int32(int offset, int32_t value);
    OldRec& single(int offset, float value);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// A placement of a year cell: sticker, year count, amount, loan amount.
struct Placement
{
    QString sticker;
    int16_t years = 0;
    int32_t amount = 0;
    int32_t loan = 0;
};

// Records of each file (base name without ".dat"; "kojin", "life2", "lifesub", ...).
OldRec kojinRec(int32_t code, const QString& name, int sex, int y, int m, int d);
// A life2.dat (910 bytes) or, with oldFormat, a life.dat record (person code at 7).
OldRec planRec(int32_t plan, const QString& mark, int16_t startYear, const QString& name,
               const QString& personCode = QString());
// Sets cell c (1-30): its age and placement 1 or 2.
void setCell(OldRec& plan, int cell, int age, int sub, const Placement& p);
OldRec lifeSubRec(int32_t plan, int person, const QString& birth, const QString& name,
                  const QString& relation);
OldRec planimRec(int code, const QString& name, const QString& bmp, int16_t budget, int category);
OldRec koumokuRec(const QString& block, const QString& name);
OldRec chokinRec(int32_t plan, int line, const QString& holder, const QString& product,
                 const QString& bank, int32_t amount);
OldRec moneyRec(int32_t plan, int index, const QString& name, float rate, int32_t firstAmount);
OldRec roonRec(int32_t plan, int row, int cell, float price, int16_t years, float rate, float down);

// Writes the file "<base>.dat" into folder with its older keys.
void writeLifeFile(const QString& folder, const QString& base, const std::vector<OldRec>& records);

}  // namespace lifeplanner::test
