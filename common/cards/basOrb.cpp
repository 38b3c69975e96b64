/*
 * Turns the texts and dates of a card into what lists, CSV output and the date boxes show, and
 * checks day and month while they are typed. The box routines work on plain texts and on
 * DateBoxes, and the calendar and era arithmetic is left to basFixed. SubSetDateBox and
 * SubRekiChange are tied together by ChgFlg in the shared card state: filling the boxes raises it
 * to 999, which keeps the conversion from running on a date that is just being shown.
 */
#include "common/cards/basOrb.h"

#include <QDate>
#include <QDir>
#include <cstdlib>

#include "common/cards/CardsState.h"
#include "common/cards/basFixed.h"
#include "platform/vb/Vb.h"

namespace common::cards::basOrb {

namespace vb = platform::vb;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kIdeographicSpace = QStringLiteral("　");

// Kinds of the daily log and the life planner, whose list dates read with 年, 月 and 日.
bool isDiaryKind(int16_t kind) { return kind == 31 || kind == 32 || kind == 211 || kind == 212; }

// Pads with a blank, not a zero: 5 gives " 5" and 12 stays "12".
QString right2(int value) { return QString::number(value).rightJustified(2, QLatin1Char(' ')); }

// A box's value: 0 for an empty box or no number.
int boxValue(const QString& text) { return int(vb::Val(vb::Trim(text))); }
// A box's text that is no figure (a number box keeps it for the family to correct): the range
// checks leave it whole, never cutting it into a figure of its own.
bool noFigure(const QString& text)
{
    // A sign, a decimal point or a blank between digits also counts as no figure; an empty text
    // does not.
    for (const QChar ch : vb::Trim(text))
        if (ch < u'0' || ch > u'9') return true;
    return false;
}
}  // namespace

QString FncCsvText(const QString& text)
{
    QString result = vb::Trim(text);
    SubReplaceLineBreaks(result, QString());
    result.remove(QLatin1Char('\t'));
    result.remove(QLatin1Char('"'));
    result.remove(QLatin1Char(','));
    return result;
}

void SubReplaceLineBreaks(QString& text, const QString& with)
{
    // The pair has to go first, or one CR+LF would be replaced twice and give two ideographic
    // spaces. The later passes also run over text already put in, so the replacement should hold
    // no CR or LF of its own.
    text.replace(kCrLf, with);
    text.replace(QLatin1Char('\n'), with);
    text.replace(QLatin1Char('\r'), with);
}

QString FncCrLfToSpace(const QString& text)
{
    QString result = vb::Trim(text);
    SubReplaceLineBreaks(result, kIdeographicSpace);
    result.replace(QLatin1Char('\t'), kIdeographicSpace);
    return result;
}

QString FncIniPath(int16_t type)
{
    // Without a data root (a window shown before the program's start named it) there is no
    // settings file: a relative name would put it in whatever folder the process runs in.
    if (!QDir::isAbsolutePath(cards().DataPath)) return QString();
    switch (type) {
        case 1:
            return orbFolder() + QStringLiteral("Orbwide6.ini");
        case 2:
            return orbFolder() + QStringLiteral("OrbList.ini");
        case 3:
            return orbFolder() + QStringLiteral("CalBmp/OrbCal.ini");
        default:
            return QString();
    }
}

QString FncCutNull(const QString& text)
{
    const qsizetype at = text.indexOf(QChar(0));
    return at < 0 ? text : text.left(at);
}

QString FncListDateText(int16_t year, int16_t month, int16_t day)
{
    QString era;
    int16_t eraYear = year;
    // eraYear goes in as the Western year and comes back as the year within the era; year itself
    // stays Western for the text below.
    basFixed::SubStoredDateEra(era, eraYear, month, day);
    const QString initial = era.left(1);
    QString text;
    if (isDiaryKind(cardState().CardType)) {
        if (year != 0) {
            text += QString::number(year);
            // A value of 100 or more is still a Western year, so no era is shown in brackets.
            if (eraYear < 100)
                text += QStringLiteral("(") + initial + right2(eraYear) + QStringLiteral(")");
            text += QStringLiteral("年");
        }
        if (month != 0) text += right2(month) + QStringLiteral("月");
        if (day != 0) text += right2(day) + QStringLiteral("日");
        return text;
    }
    if (year != 0) text += QString::number(year) + QLatin1Char('.');
    // The dot belongs to the month, so 2003, 5 and a day of 0 give "2003.05." ahead of the era
    // part.
    if (month != 0) text += QStringLiteral("%1.").arg(month, 2, 10, QLatin1Char('0'));
    if (day != 0) text += QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    if (year != 0 && eraYear > 0)
        text += QStringLiteral("(") + initial + QString::number(eraYear) + QStringLiteral(")");
    return text;
}

void SubSetTaniNames()
{
    static const char* const kNames[] = {"円", "千円", "万円", "百万円", "千万円", "億円"};
    for (int i = 0; i < 6; ++i) cards().TaniName[i] = QString::fromUtf8(kNames[i]);
}

QString FncChkMonthInput(const QString& month)
{
    if (vb::Trim(month).isEmpty() || noFigure(month)) return month;
    // "13" becomes "1", while "12" stays as typed.
    return boxValue(month) > 12 ? month.left(1) : month;
}

QString FncChkDayInput(int eraIndex, const QString& year, const QString& month, const QString& day)
{
    // Empty boxes and texts that are no figure go back untouched, so the user can correct them.
    if (vb::Trim(day).isEmpty() || noFigure(day)) return day;
    const bool noYear = vb::Trim(year).isEmpty();
    const bool noMonth = vb::Trim(month).isEmpty();
    const int d = boxValue(day);
    const int m = boxValue(month);
    bool accepted = false;
    // Without a full date the longest form of the month decides: February allows 29, so "30"
    // becomes "3", and April turns "31" into "3". With no month, anything up to 31 passes.
    if (noYear || noMonth) {
        if (noMonth)
            accepted = d < 32;
        else if (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12)
            accepted = d < 32;
        else if (m == 2)
            accepted = d < 30;
        else
            accepted = d <= 30;
    } else if (d < 32) {
        int western = 0;
        // An index outside the era list leaves the year at 0, which QDate never accepts, so the
        // day is cut. An era year is first made Western: where 15 stands for 2003, "29" in
        // February becomes "2", because 2003 is no leap year.
        if (eraIndex == 0)
            western = boxValue(year);
        else if (eraIndex > 0 && eraIndex < basFixed::kGengoCount)
            western = boxValue(year) + basFixed::FncEraOffset(eraIndex);
        accepted = QDate::isValid(western, m, d);
    }
    return accepted ? day : day.left(1);
}

void SubRekiChange(DateBoxes& boxes, const QString& eraBefore)
{
    CardState& card = cardState();
    if (vb::Trim(boxes.year).isEmpty() || card.ChgFlg == 999) return;
    const QString western = basFixed::GengoNames().at(0);
    const bool fromWestern = eraBefore == western;
    if (boxes.eraIndex == 0 && fromWestern) return;
    if (fromWestern) {
        if (boxValue(boxes.year) > basFixed::FncNewestWesternYear()) boxes.eraIndex = 0;
    } else if (boxes.eraIndex != 0) {
        // Between two eras nothing is converted: the same number would mean another year, so the
        // year box is emptied. Choosing the same era again keeps it.
        if (boxes.eraIndex != basFixed::FncGengoIndex(eraBefore)) boxes.year.clear();
        return;
    }

    // An empty box, or one without a number, takes part as 1 and stays empty.
    auto read = [](const QString& text, bool& empty) {
        // The 1 only completes the date for the conversion, and the flag keeps it out of the box.
        // A year typed alone is therefore judged as 1 January, which decides the era in a year
        // where one gave way to another.
        const int value = boxValue(text);
        empty = value == 0;
        return int16_t(empty ? 1 : value);
    };
    bool yearEmpty = false, monthEmpty = false, dayEmpty = false;
    int16_t year = read(boxes.year, yearEmpty);
    int16_t month = read(boxes.month, monthEmpty);
    int16_t day = read(boxes.day, dayEmpty);

    if (boxes.eraIndex != 0) {
        QString era;
        basFixed::SubSeirekiToWareki(era, year, month, day);
        // The date itself determines the era. If that is not the chosen one, only the year is
        // emptied; month, day and ChgFlg stay as they were.
        if (era != basFixed::GengoNames().at(boxes.eraIndex)) {
            boxes.year.clear();
            return;
        }
        boxes.yearMaxLength = 2;
    } else {
        basFixed::SubWarekiToSeireki(eraBefore, year, month, day);
        boxes.yearMaxLength = 4;
    }
    // Boxes that held a number are rewritten from it, so "05" becomes "5".
    if (!yearEmpty && year > 0) boxes.year = QString::number(year);
    if (!monthEmpty) boxes.month = QString::number(month);
    if (!dayEmpty) boxes.day = QString::number(day);
    card.ChgFlg = 0;
}

void SubSetDateBox(uint8_t eraFlg, int16_t year, int16_t month, int16_t day, DateBoxes& boxes)
{
    // The conversion needs a complete date, so parts of 0 take part as 1; a negative year is shown
    // without its sign.
    int16_t workYear = int16_t(year == 0 ? 1 : std::abs(year));
    const int16_t workMonth = month == 0 ? 1 : month;
    const int16_t workDay = day == 0 ? 1 : day;
    QString era;
    // Replaces workYear by the year within the era, 2003 by 15 for example; without eraFlg 1 it
    // stays Western.
    if (eraFlg == 1) basFixed::SubSeirekiToWareki(era, workYear, workMonth, workDay);
    boxes.yearMaxLength = 4;
    boxes.eraIndex = 0;
    if (year != 0 && eraFlg == 1) {
        for (int i = 0; i < basFixed::kGengoCount; ++i) {
            // Raised before the index changes, because SubRekiChange returns at once on 999 and so
            // leaves the stored date unconverted.
            cardState().ChgFlg = 999;
            boxes.eraIndex = i;
            if (basFixed::GengoNames().at(i) == era) break;
        }
    }
    boxes.yearMaxLength = boxes.eraIndex == 0 ? 4 : 2;
    // The original arguments decide what is shown, so the 1 put in for a missing part never
    // reaches a box: 0, 5, 0 shows only the month.
    boxes.year = year != 0 ? QString::number(workYear) : QString();
    boxes.month = month != 0 ? QString::number(workMonth) : QString();
    boxes.day = day != 0 ? QString::number(workDay) : QString();
}

}  // namespace common::cards::basOrb
