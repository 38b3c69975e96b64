// Fuzz target of the weather document reader: any bytes as a downloaded forecast. Properties: a
// document is read only when the checks before reading pass it (the size limit, no document type
// declaration), and a forecast taken is valid with its time stamp. (Numbers out of
// range are kept as read; the panel shows them as no value.)
#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "infopanel/modWeather.h"
#include "platform/testing/FuzzSupport.h"

namespace w = infopanel::modWeather;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 0));
    w::WeatherDataType record;
    const bool taken = w::weather_parse_data(record, document, now);
    if (taken && !w::weather_document_ok(document))
        fuzzsupport::failProperty("a document the checks refuse was read");
    if (taken && !record.valid) fuzzsupport::failProperty("a forecast taken but not valid");
    if (taken) {
        int32_t code = 0, rain = 0;
        w::weather_current(record, code, rain, now);
        if (!record.timestamp.isValid())
            fuzzsupport::failProperty("a forecast taken without its time stamp");
        w::weather_check_data(record, record.code, now);
        w::weather_icon_file(code, true, 20);
    }
    return 0;
}
