#include "common/cards/CardsState.h"

namespace common::cards {

namespace {
// One object for the life of the program; a reset assigns a fresh value, so references that
// modules keep stay valid.
CardsState& holder()
{
    static CardsState state;
    return state;
}
}  // namespace

bool CardState::hasInput() const { return QString::number(ChgFlg).contains(QLatin1Char('1')); }

namespace {
// The state as three digits with leading zeros, one of them replaced by "1".
int16_t withDigit(int16_t chgFlg, int position)
{
    QString digits =
        QStringLiteral("%1").arg(chgFlg < 0 ? 0 : chgFlg % 1000, 3, 10, QLatin1Char('0'));
    digits[position] = QLatin1Char('1');
    return int16_t(digits.toInt());
}
}  // namespace

int16_t CardState::withMemoDigit(int16_t chgFlg) { return withDigit(chgFlg, 1); }
int16_t CardState::withPhotoDigit(int16_t chgFlg) { return withDigit(chgFlg, 0); }

CardsState& cards() { return holder(); }

void resetCards() { holder() = CardsState{}; }

QString orbFolder() { return cards().DataPath + cards().OrbPath; }
QString comFolder() { return cards().DataPath + cards().ComPath; }

}  // namespace common::cards
