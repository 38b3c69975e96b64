#pragma once

// The installed suite on a desktop of the test's own (an X server with a window manager), for
// the cases that need what a window manager does: frames, which window is in front, where a
// window is placed.
#include <memory>

#include "tests/e2e/E2eHarness.h"
#include "tests/e2e/XSession.h"

namespace e2e {

class DesktopSuite : public InstalledSuite
{
protected:
    // The size of the desktop's screen.
    virtual QSize screenSize() const { return QSize(1280, 1024); }

    void SetUp() override
    {
        InstalledSuite::SetUp();
        if (HasFatalFailure()) return;
        m_x = std::make_unique<XSession>(screenSize());
        ASSERT_TRUE(m_x->ready()) << "no X server with a window manager (Xvfb, openbox)";
        m_env = m_x->environment(m_env);
    }
    void TearDown() override
    {
        InstalledSuite::TearDown();
        m_x.reset();
    }

    std::unique_ptr<XSession> m_x;
};

}  // namespace e2e
