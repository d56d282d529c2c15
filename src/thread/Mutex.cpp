#include "thread/Mutex.h"

namespace TolvenarApi {

Mutex::Mutex()
{
    InitializeCriticalSection(&criticalSection);
}

Mutex::~Mutex()
{
    DeleteCriticalSection(&criticalSection);
}

void Mutex::lock()
{
    EnterCriticalSection(&criticalSection);
    // A critical section lets its owner in again. Only that mistake can find the flag set.
    while (locked) {
        Sleep(1000);
    }
    locked = true;
}

void Mutex::unlock()
{
    locked = false;
    LeaveCriticalSection(&criticalSection);
}

} // namespace TolvenarApi
