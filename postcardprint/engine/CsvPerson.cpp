#include "postcardprint/engine/CsvPerson.h"

namespace postcardprint {

QByteArray& CsvPerson::GetField(int number)
{
    static QByteArray empty;
    if (number < 0 || number >= int(fields.size())) {
        empty.clear();
        return empty;
    }
    if (printMode == 1 && (number == Company || number == Section || number == Title))
        fields[size_t(number)].clear();
    return fields[size_t(number)];
}

}  // namespace postcardprint
