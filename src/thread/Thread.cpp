#include "thread/Thread.h"

#include <exception>
#include <memory>
#include <utility>

namespace TolvenarApi {
namespace {

void dropReference(ThreadStartInfo* record)
{
    if (record->release()) {
        delete record;
    }
}

} // namespace

Thread::Thread(ThreadStartInfo::Function func, void* arg)
{
    auto record = std::make_unique<ThreadStartInfo>(func, arg);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the C runtime returns the handle as an integer.
    handle = reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, &threadEntry, record.get(), 0, &threadId));
    if (handle != nullptr) {
        startInfo = record.release();
    }
}

Thread::~Thread()
{
    if (joinable()) {
        std::terminate();
    }
    detach();
}

void Thread::join()
{
    // Also when the function has returned: the thread may still be in this library's code, which
    // the caller is free to unload after the join.
    if (startInfo != nullptr) {
        WaitForSingleObject(handle, INFINITE);
    }
    detach();
}

bool Thread::joinable() const
{
    return startInfo != nullptr && startInfo->running();
}

void Thread::detach()
{
    if (startInfo != nullptr) {
        CloseHandle(std::exchange(handle, nullptr));
        dropReference(std::exchange(startInfo, nullptr));
    }
}

Thread::Id Thread::getId() const
{
    return joinable() ? Id(threadId) : Id();
}

Thread::Id Thread::currentId()
{
    return Id(GetCurrentThreadId());
}

unsigned Thread::hardwareConcurrency()
{
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors;
}

unsigned PLATFORM_THREAD_CALL Thread::threadEntry(void* record) noexcept
{
    auto* const info = static_cast<ThreadStartInfo*>(record);
    info->run();
    dropReference(info);
    return 0;
}

} // namespace TolvenarApi
