// As much of Win32's threads and synchronisation as the thread primitives use, and no more: every
// wait is INFINITE and for any one object, and attributes, names and flags are ignored.

#pragma once

#include <cstdint>
#include <pthread.h>

using DWORD = std::uint32_t;
using HANDLE = void*;
using CRITICAL_SECTION = pthread_mutex_t;

constexpr DWORD INFINITE = ~DWORD{0};
constexpr DWORD WAIT_OBJECT_0 = 0;

struct SYSTEM_INFO {
    DWORD dwNumberOfProcessors;
};

/// A lock that its owner may enter again.
void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

/// A manual-reset event releases every waiter until it is reset. An auto-reset event releases one
/// waiter, now or later, and is cleared by that.
HANDLE CreateEventW(void* attributes, bool manualReset, bool signalled, const wchar_t* name);
void SetEvent(HANDLE event);
void ResetEvent(HANDLE event);

/// Waits for one of the events and returns its index, the lowest if several are set.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* events, bool waitForAll, DWORD timeout);

/// Runs `routine(argument)` on a new thread and returns its handle, or 0 on failure.
std::uintptr_t _beginthreadex(void* attributes, unsigned stackSize, unsigned (*routine)(void*),
                              void* argument, unsigned flags, unsigned* threadId);

/// Waits until the thread has ended.
void WaitForSingleObject(HANDLE thread, DWORD timeout);

/// Releases an event or the handle of a thread. The thread itself runs on.
void CloseHandle(HANDLE handle);

DWORD GetCurrentThreadId();
void GetSystemInfo(SYSTEM_INFO* info);
void Sleep(DWORD milliseconds);
