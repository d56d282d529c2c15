#include "platform/linux/Win32Threading.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

/// What a HANDLE points to.
struct Object {
    virtual ~Object() = default;
};

template <typename Kind>
Kind& objectOf(HANDLE handle)
{
    return static_cast<Kind&>(*static_cast<Object*>(handle));
}

HANDLE handleOf(std::unique_ptr<Object> object)
{
    return object.release();
}

/// A thread inside WaitForMultipleObjects.
struct Waiter {
    std::optional<DWORD> releasedBy;
    std::condition_variable wake;
};

/// Guards all events and waiters, since one wait spans several events.
std::mutex g_eventLock;

struct Event : Object {
    struct Wait {
        Waiter* waiter;
        DWORD index;
    };

    /// Lets one thread through if the event is set.
    bool pass()
    {
        const bool wasSignalled = signalled;
        signalled = signalled && manualReset;
        return wasSignalled;
    }

    bool manualReset = false;
    bool signalled = false;
    std::list<Wait> waits;
};

struct NativeThread : Object {
    ~NativeThread() override
    {
        if (thread.joinable()) {
            thread.detach();
        }
    }

    std::thread thread;
};

// The ids are our own, because the creator of a thread must know its id before it runs.
std::atomic<DWORD> g_lastThreadId{0};
thread_local DWORD t_threadId = 0;

} // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(section, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

void DeleteCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_destroy(section);
}

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_lock(section);
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_unlock(section);
}

HANDLE CreateEventW(void* /*attributes*/, bool manualReset, bool signalled, const wchar_t* /*name*/)
{
    auto event = std::make_unique<Event>();
    event->manualReset = manualReset;
    event->signalled = signalled;
    return handleOf(std::move(event));
}

// The waiters are released here and not when they wake, so that neither a reset nor a second set
// that follows at once can take a release away.
void SetEvent(HANDLE event)
{
    const std::lock_guard lock(g_eventLock);
    auto& self = objectOf<Event>(event);
    self.signalled = true;
    for (const auto& [waiter, index] : self.waits) {
        if (!waiter->releasedBy && self.pass()) {
            waiter->releasedBy = index;
            waiter->wake.notify_one();
        }
    }
}

void ResetEvent(HANDLE event)
{
    const std::lock_guard lock(g_eventLock);
    objectOf<Event>(event).signalled = false;
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* events, bool /*waitForAll*/,
                             DWORD /*timeout*/)
{
    std::unique_lock lock(g_eventLock);
    for (DWORD index = 0; index < count; ++index) {
        if (objectOf<Event>(events[index]).pass()) {
            return WAIT_OBJECT_0 + index;
        }
    }

    // Allocated apart first, so that running out of memory leaves no event pointing at this frame.
    Waiter self;
    std::list<Event::Wait> waits;
    for (DWORD index = 0; index < count; ++index) {
        waits.push_back({&self, index});
    }
    for (DWORD index = 0; index < count; ++index) {
        auto& queue = objectOf<Event>(events[index]).waits;
        queue.splice(queue.end(), waits, waits.begin());
    }

    self.wake.wait(lock, [&] { return self.releasedBy.has_value(); });

    for (DWORD index = 0; index < count; ++index) {
        auto& queue = objectOf<Event>(events[index]).waits;
        queue.remove_if([&](const Event::Wait& wait) { return wait.waiter == &self; });
    }
    return WAIT_OBJECT_0 + *self.releasedBy;
}

std::uintptr_t _beginthreadex(void* /*attributes*/, unsigned /*stackSize*/,
                              unsigned (*routine)(void*), void* argument, unsigned /*flags*/,
                              unsigned* threadId)
{
    try {
        const DWORD id = ++g_lastThreadId;
        auto native = std::make_unique<NativeThread>();
        native->thread = std::thread([=] {
            t_threadId = id;
            routine(argument);
        });
        *threadId = id;
        return reinterpret_cast<std::uintptr_t>(handleOf(std::move(native)));
    } catch (const std::exception&) {
        return 0;
    }
}

void WaitForSingleObject(HANDLE thread, DWORD /*timeout*/)
{
    objectOf<NativeThread>(thread).thread.join();
}

void CloseHandle(HANDLE handle)
{
    delete static_cast<Object*>(handle);
}

DWORD GetCurrentThreadId()
{
    if (t_threadId == 0) {
        t_threadId = ++g_lastThreadId;
    }
    return t_threadId;
}

void GetSystemInfo(SYSTEM_INFO* info)
{
    info->dwNumberOfProcessors = std::thread::hardware_concurrency();
}

void Sleep(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
