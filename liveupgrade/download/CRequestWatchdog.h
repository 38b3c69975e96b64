#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace liveupgrade {

// Closes a network request that has not been touched for the time-out. The target is a
// callable that aborts the request; it is called from the watch thread, so it must be safe
// to call from another thread.
class CRequestWatchdog
{
public:
    ~CRequestWatchdog();

    void SetTarget(std::function<void()> target) { m_Target = std::move(target); }
    // 0 running; -1 already running; -2 no target; -3 the thread did not start in time.
    int Start(int timeoutMs);
    void Touch()
    {
        m_Ticks = 0;
        m_Pause = 0;
    }
    void Stop();
    void SetPause(bool pause) { m_Pause = pause ? 1 : 0; }
    bool IsRunning() const { return m_Running != 0; }

private:
    void Watch();

    std::atomic<int> m_Pause{0};
    std::atomic<int> m_Ticks{0};
    std::atomic<int> m_Timeout{0};
    std::atomic<int> m_Running{0};
    std::atomic<int> m_StopRequest{0};
    std::atomic<int> m_Started{0};
    std::function<void()> m_Target;
    std::thread m_Thread;
};

}  // namespace liveupgrade
