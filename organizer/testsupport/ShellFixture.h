#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <vector>

// A fresh organizer shell for every test: a data root named in the registry store, the program's
// windows registered, the card services' state reset, and the message boxes answered from a
// queue (OK when it is empty) with every prompt kept.
namespace organizer::shelltest {

// The message boxes answered from answers (OK when it is empty), every prompt kept in asked;
// both stay the caller's until the answerer is taken away.
void answerFromQueue(std::vector<QString>& asked, std::deque<int16_t>& answers);
// Deletes the top-level windows a test left open; children go with their parents.
void deleteLeftWindows();

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The organizer's data folder of this test (root + "orb/").
    QString orbFolder() const { return m_root + QStringLiteral("orb/"); }

    QString m_root;
    std::vector<QString> asked;
    std::deque<int16_t> answers;
};

}  // namespace organizer::shelltest
