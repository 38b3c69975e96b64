#pragma once

#include <QDate>
#include <QDateTime>

// The seasonal days that follow the sun rather than the calendar: a solar term falls at the
// instant the sun's apparent ecliptic longitude reaches a multiple of 15 degrees, and the day
// in Japan is the day of that instant in Japan Standard Time. The sun is placed by the VSOP87
// planetary theory (series D, the ecliptic and equinox of date, truncated to the terms of
// 1e-6 and above), with the IAU 1980 nutation, the annual aberration and the usual model of
// the difference between dynamical and universal time. The instant is good to about a minute
// from 1900 to 2100, which is what deciding the day needs: the closest call from 2000 to 2050,
// 立春 2021 at 23:59 JST, comes out on the right side of midnight.
namespace dailylog::SolarTerms {

// The sun's apparent geocentric longitude, in degrees [0, 360), at a Julian ephemeris day
// (dynamical time).
double apparentSolarLongitude(double julianEphemerisDay);

// The instant, in Japan Standard Time, when the sun's apparent longitude reaches the given
// multiple of 15 degrees in the given year (0 the vernal equinox, 315 立春). Invalid for a
// longitude that is not a multiple of 15 or a year outside 1600-2400.
QDateTime solarTermJst(int year, int longitude);

// 立春 (longitude 315) of the year, as a date in Japan; invalid outside 1600-2400.
QDate risshunDate(int year);

// 節分: the day before 立春.
QDate setsubunDate(int year);

}  // namespace dailylog::SolarTerms
