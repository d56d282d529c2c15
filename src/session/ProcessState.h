// What every Api in the process shares. It is built when the library is loaded.

#pragma once

#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"

#include <deque>
#include <string>

namespace TolvenarApi {

/// Tells a waiting connect that a channel thread has tried to open its channel.
extern ConditionVariable g_connectCondition;
extern Mutex g_connectMutex;

/// The texts received and not yet handled, oldest first. The mutex is held for one append or one
/// removal, and never together with g_connectMutex.
extern Mutex g_eventQueueMutex;
extern std::deque<std::string> g_eventQueue;

} // namespace TolvenarApi
