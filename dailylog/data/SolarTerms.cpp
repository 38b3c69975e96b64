#include "dailylog/data/SolarTerms.h"

#include <QTimeZone>
#include <cmath>
#include <iterator>

namespace dailylog::SolarTerms {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcSecond = kDegree / 3600.0;
constexpr double kJ2000 = 2451545.0;

// One periodic term of a VSOP87 series: amplitude × cos(phase + frequency × τ).
struct Term
{
    double a;
    double b;
    double c;
};

// The Earth's heliocentric longitude (radians) and distance (AU), VSOP87 series D, every term
// with an amplitude of 1e-6 and above (Bretagnon and Francou, 1988).
constexpr Term kL0[] = {
    {1.75347045673, 0.00000000000, 0.00000000000},
    {0.03341656456, 4.66925680417, 6283.07584999140},
    {0.00034894275, 4.62610241759, 12566.15169998280},
    {0.00003417571, 2.82886579606, 3.52311834900},
    {0.00003497056, 2.74411800971, 5753.38488489680},
    {0.00003135896, 3.62767041758, 77713.77146812050},
    {0.00002676218, 4.41808351397, 7860.41939243920},
    {0.00002342687, 6.13516237631, 3930.20969621960},
    {0.00001273166, 2.03709655772, 529.69096509460},
    {0.00001324292, 0.74246356352, 11506.76976979360},
    {0.00000901855, 2.04505443513, 26.29831979980},
    {0.00001199167, 1.10962944315, 1577.34354244780},
    {0.00000857223, 3.50849156957, 398.14900340820},
    {0.00000779786, 1.17882652114, 5223.69391980220},
    {0.00000990250, 5.23268129594, 5884.92684658320},
    {0.00000753141, 2.53339053818, 5507.55323866740},
    {0.00000505264, 4.58292563052, 18849.22754997420},
    {0.00000492379, 4.20506639861, 775.52261132400},
    {0.00000356655, 2.91954116867, 0.06731030280},
    {0.00000284125, 1.89869034186, 796.29800681640},
    {0.00000242810, 0.34481140906, 5486.77784317500},
    {0.00000317087, 5.84901952218, 11790.62908865880},
    {0.00000271039, 0.31488607649, 10977.07880469900},
    {0.00000206160, 4.80646606059, 2544.31441988340},
    {0.00000205385, 1.86947813692, 5573.14280143310},
    {0.00000202261, 2.45767795458, 6069.77675455340},
    {0.00000126184, 1.08302630210, 20.77539549240},
    {0.00000155516, 0.83306073807, 213.29909543800},
    {0.00000115132, 0.64544911683, 0.98032106820},
    {0.00000102851, 0.63599846727, 4694.00295470760},
    {0.00000101724, 4.26679821365, 7.11354700080},
    {0.00000132212, 3.41118275555, 2942.46342329160},
    {0.00000101895, 0.97569221824, 15720.83878487840},
};
constexpr Term kL1[] = {
    {6283.31966747491, 0.00000000000, 0.00000000000},
    {0.00206058863, 2.67823455584, 6283.07584999140},
    {0.00004303430, 2.63512650414, 12566.15169998280},
    {0.00000425264, 1.59046980729, 3.52311834900},
    {0.00000108977, 2.96618001993, 1577.34354244780},
    {0.00000119261, 5.79557487799, 26.29831979980},
};
constexpr Term kL2[] = {
    {0.00052918870, 0.00000000000, 0.00000000000},
    {0.00008719837, 1.07209665242, 6283.07584999140},
    {0.00000309125, 0.86728818832, 12566.15169998280},
};
constexpr Term kL3[] = {
    {0.00000289226, 5.84384198723, 6283.07584999140},
};
constexpr Term kL4[] = {
    {0.00000114084, 3.14159265359, 0.00000000000},
};
constexpr Term kR0[] = {
    {1.00013988799, 0.00000000000, 0.00000000000},
    {0.01670699626, 3.09846350771, 6283.07584999140},
    {0.00013956023, 3.05524609620, 12566.15169998280},
    {0.00003083720, 5.19846674381, 77713.77146812050},
    {0.00001628461, 1.17387749012, 5753.38488489680},
    {0.00001575568, 2.84685245825, 7860.41939243920},
    {0.00000924799, 5.45292234084, 11506.76976979360},
    {0.00000542444, 4.56409149777, 3930.20969621960},
    {0.00000472110, 3.66100022149, 5884.92684658320},
};
constexpr Term kR1[] = {
    {0.00103018608, 1.10748969588, 6283.07584999140},
    {0.00001721238, 1.06442301418, 12566.15169998280},
};

template <size_t N>
double series(const Term (&terms)[N], double tau)
{
    double sum = 0;
    for (const Term& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
    return sum;
}

// The largest terms of the IAU 1980 nutation in longitude: multiples of the mean elongation
// of the Moon, the anomalies of the Sun and the Moon, the Moon's argument of latitude and the
// longitude of its ascending node; coefficients in 0.0001".
struct NutationTerm
{
    int d, m, mp, f, om;
    double s0, s1;
};
constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
};

// Nutation in longitude, in degrees, at T Julian centuries from J2000.
double nutationInLongitude(double T)
{
    const double T2 = T * T, T3 = T2 * T;
    const double d = (297.85036 + 445267.111480 * T - 0.0019142 * T2 + T3 / 189474) * kDegree;
    const double m = (357.52772 + 35999.050340 * T - 0.0001603 * T2 - T3 / 300000) * kDegree;
    const double mp = (134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250) * kDegree;
    const double f = (93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270) * kDegree;
    const double om = (125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000) * kDegree;
    double sum = 0;
    for (const NutationTerm& n : kNutation)
        sum += (n.s0 + n.s1 * T) * std::sin(n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om);
    return sum * 0.0001 / 3600.0;
}

// Dynamical time minus universal time, in seconds, for a decimal year (Espenak and Meeus's
// polynomials, 2006).
double deltaT(double y)
{
    if (y >= 2050 && y < 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    }
    if (y >= 2005) {
        const double t = y - 2000;
        if (y < 2050) return 62.92 + 0.32217 * t + 0.005589 * t * t;
    } else if (y >= 1986) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    } else if (y >= 1961) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    } else if (y >= 1941) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    } else if (y >= 1920) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    } else if (y >= 1900) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

// The signed difference a - b of two angles in degrees, in (-180, 180].
double angleDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

// Julian day at 0h UT of a Gregorian date.
double julianDay(const QDate& date) { return double(date.toJulianDay()) - 0.5; }

}  // namespace

double apparentSolarLongitude(double jde)
{
    const double tau = (jde - kJ2000) / 365250.0;  // Julian millennia
    const double T = tau * 10;                     // Julian centuries
    const double L =
        series(kL0, tau) +
        tau * (series(kL1, tau) +
               tau * (series(kL2, tau) + tau * (series(kL3, tau) + tau * series(kL4, tau))));
    const double R = series(kR0, tau) + tau * series(kR1, tau);
    // The sun is seen opposite the Earth; the theory's dynamical equinox is moved to the FK5
    // frame, then nutation and aberration give where the sun appears.
    double lambda = L / kDegree + 180.0;
    lambda += -0.09033 / 3600.0;
    lambda += nutationInLongitude(T);
    lambda += -20.4898 / 3600.0 / R;
    lambda = std::fmod(lambda, 360.0);
    return lambda < 0 ? lambda + 360 : lambda;
}

QDateTime solarTermJst(int year, int longitude)
{
    if (year < 1600 || year > 2400 || longitude % 15 != 0 || longitude < 0 || longitude >= 360)
        return {};
    // The sun is near the vernal equinox about 20 March and moves close to a degree a day;
    // start from the mean place and step along the true motion.
    const double days = longitude * 365.2422 / 360.0;
    double jde = julianDay(QDate(year, 3, 20)) + days;
    if (jde >= julianDay(QDate(year + 1, 1, 1))) jde -= 365.2422;
    for (int i = 0; i < 20; ++i) {
        const double step =
            angleDifference(double(longitude), apparentSolarLongitude(jde)) * 365.2422 / 360.0;
        jde += step;
        if (std::abs(step) < 1e-8) break;
    }
    const double ut = jde - deltaT(year + (jde - julianDay(QDate(year, 1, 1))) / 365.25) / 86400.0;
    const double jst = ut + 9.0 / 24.0;
    const double shifted = jst + 0.5;
    const qint64 dayNumber = qint64(std::floor(shifted));
    const qint64 msecs = qint64(std::llround((shifted - double(dayNumber)) * 86400000.0));
    QDateTime result(QDate::fromJulianDay(dayNumber), QTime(0, 0), QTimeZone(9 * 3600));
    return result.addMSecs(msecs);
}

QDate risshunDate(int year)
{
    const QDateTime at = solarTermJst(year, 315);
    return at.isValid() ? at.date() : QDate();
}

QDate setsubunDate(int year)
{
    const QDate risshun = risshunDate(year);
    return risshun.isValid() ? risshun.addDays(-1) : QDate();
}

}  // namespace dailylog::SolarTerms
