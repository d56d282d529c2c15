#include "thread/ConditionVariable.h"

namespace TolvenarApi {
namespace {

constexpr DWORD kOne = 0;
constexpr DWORD kAll = 1;

HANDLE createEvent(bool manualReset)
{
    return CreateEventW(nullptr, manualReset, false, nullptr);
}

} // namespace

ConditionVariable::ConditionVariable() : events{createEvent(false), createEvent(true)}
{
    InitializeCriticalSection(&waitersLock);
}

ConditionVariable::~ConditionVariable()
{
    CloseHandle(events[kOne]);
    CloseHandle(events[kAll]);
    DeleteCriticalSection(&waitersLock);
}

void ConditionVariable::notifyOne()
{
    notify(events[kOne]);
}

void ConditionVariable::notifyAll()
{
    notify(events[kAll]);
}

void ConditionVariable::countWaiter()
{
    EnterCriticalSection(&waitersLock);
    ++waiters;
    LeaveCriticalSection(&waitersLock);
}

void ConditionVariable::waitForEvents()
{
    const DWORD releasedBy = WaitForMultipleObjects(2, events.data(), false, INFINITE);

    // The last one out resets the "all" event. Outside the lock, that could swallow a notification
    // meant for a thread that has begun to wait in the meantime.
    EnterCriticalSection(&waitersLock);
    --waiters;
    if (releasedBy == WAIT_OBJECT_0 + kAll && waiters == 0) {
        ResetEvent(events[kAll]);
    }
    LeaveCriticalSection(&waitersLock);
}

void ConditionVariable::notify(HANDLE event)
{
    EnterCriticalSection(&waitersLock);
    if (waiters > 0) {
        SetEvent(event);
    }
    LeaveCriticalSection(&waitersLock);
}

} // namespace TolvenarApi
