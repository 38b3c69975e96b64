#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// The calorie exchange with the recipe book: the request file "DNavi1.ini" (the member and
// the days asked for), the call of the recipe book's public class with "18", and the answer
// file "DNavi2.ini" (the member's base calorie and the intake of the days it has menus for),
// all in the data root.
namespace dailylog::health {

struct DnaviAnswer
{
    int32_t kazokuCd = 0;
    int32_t kijunKcal = 0;
    struct Day
    {
        int32_t date = 0;  // yyyymmdd
        float kcal = 0;
    };
    QList<Day> days;
};

class DnaviExchange
{
public:
    // Calls the recipe book; true when the call came back. The answer arrives through
    // onAnswer before the call returns.
    using Caller = std::function<bool(const std::function<void()>& onAnswer)>;

    explicit DnaviExchange(const QString& dataRoot);

    // Replaces any earlier request with one for the member and the dates.
    void SubWriteRequest(int32_t kazokuCd, const QList<int32_t>& dates) const;
    // The answer as it stands; numbers that are not numbers read 0, a missing file member 0.
    DnaviAnswer FncReadAnswer() const;
    QString requestPath() const { return m_root + QStringLiteral("DNavi1.ini"); }
    QString answerPath() const { return m_root + QStringLiteral("DNavi2.ini"); }

    // A caller through the session bus: creates the class of the deliverable, calls
    // SubDietNavi("18") without a timeout (the recipe book may ask its user), takes DnaviEnd
    // as the answer and lets the class go. False when the class cannot be reached.
    static Caller FncBusCaller(const QString& deliverable);

private:
    QString m_root;
};

}  // namespace dailylog::health
