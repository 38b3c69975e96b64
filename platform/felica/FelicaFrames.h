#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/felica/FelicaReader.h"

// The FeliCa command frames the readers pass to the card, and their answers. A frame starts
// with its own length byte, as the card sees it. Pure functions: the backends and the tests
// share them.
namespace platform::felica::frames {

// Blocks read by one Read Without Encryption: the largest number that cards accept in one
// command is 15 for some and fewer for older ones; 4 keeps every card and reader in range.
inline constexpr int kBlocksPerRead = 4;

// Polling: LEN 00 SC(2, big-endian) request code 00, time slot.
QByteArray polling(uint16_t systemCode, uint8_t timeSlot = 0);
// The IDm of a Polling answer (LEN 01 IDm PMm …); false when the answer is not one.
bool pollingAnswer(const QByteArray& answer, Idm& idm);

// Read Without Encryption of blocks first … first + count − 1 of one service:
// LEN 06 IDm 01 service code (low byte first) count, then 80 block-number per block.
QByteArray readWithoutEncryption(const Idm& idm, uint16_t serviceCode, int first, int count);
// The blocks of an answer (LEN 07 IDm status1 status2 count data): false when it is short,
// belongs to another card, or reports an error in its status flags.
bool readAnswer(const QByteArray& answer, const Idm& idm, int count, std::vector<Block>& blocks);

// PC/SC transparent exchange (the pass-through of readers that speak FeliCa through PC/SC):
// start session, the transceive of one frame, end session, and the FeliCa answer from the
// data objects of a response (tag 97), with the response's status words checked.
QByteArray pcscStartSession();
QByteArray pcscEndSession();
QByteArray pcscTransceive(const QByteArray& frame, uint32_t timeoutMicroseconds);
bool pcscAnswer(const QByteArray& response, QByteArray& frame);

}  // namespace platform::felica::frames
