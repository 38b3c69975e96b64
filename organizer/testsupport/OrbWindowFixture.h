#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

#include "organizer/testsupport/OrbDataFixture.h"

namespace organizer {
class clsSeiri;
}

// The organizer's windows on a fresh data root for every test (OrbDataTest's): the root named
// in the registry store, the program's and the list's windows registered with the data layer
// behind them, the card services' and the shell's state reset, no advice window in the way,
// and the message boxes answered from a queue (OK when it is empty) with every prompt kept.
// cls is the class the tests start the organizer through; what a test leaves open goes with
// it.
namespace organizer::orbtest {

class OrbWindowTest : public OrbDataTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A book card (a kind of the belongings box) with its name, price and home page.
    static void addBook(const QString& name, int32_t price, const QString& url = {});
    // Answers the list window's box password question, when it comes, with typed (empty:
    // cancel).
    static void answerPassword(const QString& typed);

    clsSeiri* cls = nullptr;
    std::vector<QString> asked;
    std::deque<int16_t> answers;
};

}  // namespace organizer::orbtest
