#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;

// The forecast areas and the forecast documents of the panel's weather. An area is named by a
// five-digit code: the prefecture's number in two digits (not its place in the list) and the
// area's sub code in three (10 for the first area of a prefecture, 20 for the second, ...). The
// code becomes part of the download address.
namespace infopanel::modWeather {

// ---- Forecast areas ---------------------------------------------------------------------------

// The 47 prefecture names in the table's order.
QStringList prefectureNames();
// The number of the prefecture (1-47), or -2 when the name is not one of the table.
int GetAreaCode(const QString& prefectureName);
// The name of prefecture `number`, or empty outside 1-47.
QString GetPrefName(int number);
// "PPSSS" for the named area of prefecture `number`, or empty when there is none.
QString MakeAreaCode(int number, const QString& areaName);
// Prefecture name followed by area name, or empty for a code the table does not hold.
QString GetAreaName(const QString& code);
// Clears the combo, adds the prefectures and selects the one numbered `number` (none if none).
void FillPrefCombo(QComboBox* combo, int number);
// Clears the combo, adds the areas of prefecture `number` and selects the one with `subCode`,
// else the first; nothing at all for a number outside 1-47.
void FillSubAreaCombo(QComboBox* combo, int number, int subCode);
// True for exactly five ASCII digits: only such a code may go into an address.
bool isAreaCode(const QString& code);

// ---- Forecast documents ---------------------------------------------------------------------

// One area's forecast. A rain probability outside 0-100 or a temperature below -100 is "no
// value"; `expire` invalid means no expiry.
struct WeatherDataType
{
    bool valid = false;
    QString file;
    QDateTime timestamp;
    QDateTime expire;
    QString code;
    QString areaname;
    int32_t weather1 = 0, rain11 = 0, rain12 = 0, rain13 = 0, high1 = 0, low1 = 0;
    int32_t weather2 = 0, rain21 = 0, rain22 = 0, rain23 = 0, high2 = 0, low2 = 0;
};

// The largest document the panel reads; anything bigger is refused unread.
constexpr qint64 kMaxDocumentBytes = 64 * 1024;

// True when the bytes are a well-formed document the panel may read: within the size limit and
// without a document type declaration (so no entity of the sender's is ever expanded).
bool weather_document_ok(const QByteArray& document);
// Fills the record from a document. The record is valid only when the root's timestamp, the
// first child's code, expire, areaname and all twelve numbers are there and the forecast has
// not expired; fields read before a failure stay, invalid.
bool weather_parse_data(WeatherDataType& record, const QByteArray& document,
                        const QDateTime& now = QDateTime::currentDateTime());
// The same for a document weather_document_ok() has already passed, without reading it again.
bool weather_parse_checked_data(WeatherDataType& record, const QByteArray& document,
                                const QDateTime& now = QDateTime::currentDateTime());
// A decimal number as a whole number, halves to the even one; false for anything else.
bool weather_read_number(const QString& text, int32_t& value);
// A date and time as the documents write it (ISO, or "yyyy/MM/dd HH:mm[:ss]"); invalid if not.
QDateTime weather_read_datetime(const QString& text);
// The last release before `now`: 05:00, 11:00 or 17:00, judged by the hour alone.
QDateTime weather_last_release(const QDateTime& now = QDateTime::currentDateTime());
// 0 current, 1 older than the last release, 2 expired, 3 no valid data or another area's.
int weather_check_data(const WeatherDataType& record, const QString& code,
                       const QDateTime& now = QDateTime::currentDateTime());
// The weather code and rain probability for the present part of the day; false when the record
// has none for now.
bool weather_current(const WeatherDataType& record, int32_t& code, int32_t& rain,
                     const QDateTime& now = QDateTime::currentDateTime());
// The picture of a weather code: four digits and "1.gif" for the night picture (night allowed,
// 18:00-05:59, and a code below 2000 or one of the few others that have one), else "0.gif".
// hour -1 takes the present hour.
QString weather_icon_file(int32_t code, bool night, int hour = -1);

}  // namespace infopanel::modWeather
