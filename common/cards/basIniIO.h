#pragma once

#include <QString>
#include <cstdint>

// The choices the organizer remembers in "Orbwide6.ini": the last tab of each window, the sort
// of each list and the switch of the one-point advice window. Reads give the defaults when the
// file or key is missing; a write that fails keeps the old values and reports nothing.
namespace common::cards::basIniIO {

// Section "カードタブ", key word ("Dozuzaroz", "Mochimono", "Kiroku", "Kinkoban"); default 0.
int16_t FncGetCardTab(const QString& word);
void SubSaveCardTab(const QString& word, int16_t tab);
// Section "一覧表のソート", keys listName + "項目個所" (default 1 for the address book, kind
// 101, else 0) and listName + "ソート" (default 1).
void SubGetListSort(const QString& listName, int16_t& column, int16_t& order);
void SubSaveListSort(const QString& listName, int16_t column, int16_t order);
// Section "dez", key "ワンポイントアドバイス": 1 = no advice window at start; default 0.
int16_t FncGetAdviceFlg();
void SubSaveAdviceFlg(uint8_t flag);

}  // namespace common::cards::basIniIO
