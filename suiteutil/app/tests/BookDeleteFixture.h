#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {

// A fresh utility on its own data root, with the program's windows registered and the prompts
// of message boxes kept in boxes; open() shows the deletion window W registered as windowName.
template <class W>
class BookDeleteFixture : public ::testing::Test
{
protected:
    void startIn(const char* folder, const char* windowName)
    {
        m_windowName = windowName;
        resetUtility();
        SubRegisterProgramWindows();
        m_root = platform::testing::makeTempFolder(folder);
        utility().DataRoot = m_root;
    }
    void TearDown() override { common::basModalShow::SetMsgBoxAnswerer(nullptr); }
    std::unique_ptr<W> open()
    {
        std::unique_ptr<W> w(common::WindowRegistry::CreateAs<W>(m_windowName));
        w->show();
        return w;
    }
    static void clickDelete(W& w)
    {
        QTest::mouseClick(w.template findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    }

    QString m_root;
    QStringList boxes;

private:
    QString m_windowName;
};

}  // namespace suiteutil
