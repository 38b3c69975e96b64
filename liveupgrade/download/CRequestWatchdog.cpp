/*
 * Counts idle time in 10 ms ticks on a thread of its own and calls the target once they reach the
 * time-out.
 */
#include "liveupgrade/download/CRequestWatchdog.h"

#include <chrono>

namespace liveupgrade {

using namespace std::chrono_literals;

CRequestWatchdog::~CRequestWatchdog()
{
    if (m_Thread.joinable()) {
        m_StopRequest = 1;
        m_Thread.join();
    }
}

int CRequestWatchdog::Start(int timeoutMs)
{
    if (m_Running) return -1;
    if (!m_Target) return -2;
    // A watch that ended by itself leaves its thread joinable, and assigning over a joinable
    // std::thread terminates the program.
    if (m_Thread.joinable()) m_Thread.join();
    m_Timeout = timeoutMs;
    m_Started = 0;
    m_Thread = std::thread(&CRequestWatchdog::Watch, this);
    for (int i = 0; i < 1000; ++i) {
        if (m_Started) return 0;
        std::this_thread::sleep_for(10ms);
    }
    return -3;
}

void CRequestWatchdog::Stop()
{
    m_StopRequest = 1;
    const int steps = m_Timeout / 10;
    for (int i = 0; i < steps && m_Running; ++i) std::this_thread::sleep_for(10ms);
    if (m_Thread.joinable()) m_Thread.join();
    // A watch that had already ended does not take the request, which would otherwise end the next
    // one at once.
    m_StopRequest = 0;
}

void CRequestWatchdog::Watch()
{
    // 20000 ms gives 2000 steps.
    const int steps = m_Timeout / 10;
    m_Ticks = 0;
    m_Running = 1;
    m_Started = 1;
    while (m_Ticks < steps) {
        if (m_StopRequest == 1) {
            m_Running = 0;
            m_StopRequest = 0;
            return;
        }
        std::this_thread::sleep_for(10ms);
        if (m_Pause == 0) ++m_Ticks;
    }
    if (m_Target) m_Target();
    m_Running = 0;
    m_StopRequest = 0;
}

}  // namespace liveupgrade
