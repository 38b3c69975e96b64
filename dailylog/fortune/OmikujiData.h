#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The fortune draw's data: the number drawn, the fortunes of "Omikuji.ini" (section
// "Omikuji", keys "Kekka1" to "Kekka100": text lines then the picture's file name, separated
// by ","), and the pictures of the install's folder "Def/Picture/Omikuji/".
namespace dailylog::fortune {

// Splits text at every ","; a "," at the very end adds no empty last part; an empty text
// gives no parts and leaves parts as they were.
void StringSeparate2(QStringList& parts, const QString& text, int16_t& count);

// Int(100 × r + 1) for 0 ≤ r < 1: 1 to 100, each as likely; r outside that range is held in it.
int FncDrawNumber(double r);

struct Fortune
{
    QStringList lines;
    QString picture;  // full path; empty when there is none or the name was refused
};

// The fortune of number n from folder + "Omikuji.ini". A picture name that holds a folder part
// ("/", "\" or "..") is refused: the fortune then has its lines and no picture.
Fortune FncReadFortune(const QString& folder, int n);

// The folder of the pictures and "Omikuji.ini": the install's own "Def/Picture/Omikuji/", ""
// when there is no install tree.
QString FncOmikujiFolder();

}  // namespace dailylog::fortune
