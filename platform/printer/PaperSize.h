#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

// Paper sizes by the Windows paper numbers that settings and callers keep (9 A4, 13 JIS B5,
// 12 JIS B4, 8 A3 …), and the measure texts of the preview control ("5mm", "-5mm", "1in").
namespace platform::printer {

constexpr int kPaperLetter = 1;
constexpr int kPaperLegal = 5;
constexpr int kPaperA3 = 8;
constexpr int kPaperA4 = 9;
constexpr int kPaperA5 = 11;
constexpr int kPaperB4 = 12;
constexpr int kPaperB5 = 13;
constexpr int kPaperPostcard = 43;

// True for a number this layer knows.
bool isKnownPaper(int code);
// QPageSize of a known number; an invalid QPageSize otherwise.
QPageSize pageSizeOf(int code);
// The number of a page size, 0 when it has none here.
int paperCodeOf(const QPageSize& size);
// Portrait size in twips of a known number; an empty size otherwise.
QSizeF paperTwips(int code);

// A measure text in twips: a bare number is twips; units "tw", "mm", "cm", "in", "pt" and
// "pix" (screen pixels) are understood, with blanks allowed before the unit. ok is false for
// anything else.
double measureToTwips(const QString& measure, bool* ok = nullptr);

}  // namespace platform::printer
