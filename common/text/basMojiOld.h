#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Older text helpers and key-press filters. A filter receives the key's character code and
// cancels the key by setting it to 0 (codes: 8 Backspace, 46 ".").
namespace common::basMojiOld {

// Splits text at a one-character separator: elements 0..lastIndex. A text without the
// separator gives one element; a trailing separator gives an empty last element.
void SubSplit(QStringList& parts, const QString& text, int& lastIndex, const QString& separator);

// Removes every occurrence of search from text; an empty search changes nothing.
void SubRemoveStr(QString& text, const QString& search);
QString FncStrCut(QString& text, const QString& search);

// Lets Backspace and the digits "0".."9" pass.
void SubKeyNumOnly(int16_t& keyAscii);
// Lets Backspace and the digits pass, and "." while the field holds no "." yet.
void SubNumKeyDot(int16_t& keyAscii, const QString& currentText);

// The text before its first NUL (the whole text without one), cut on its CP932 bytes.
QString FncCutNullB(const QString& text);

}  // namespace common::basMojiOld
