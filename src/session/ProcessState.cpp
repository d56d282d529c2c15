#include "session/ProcessState.h"

namespace TolvenarApi {

ConditionVariable g_connectCondition;
Mutex g_connectMutex;
Mutex g_eventQueueMutex;
std::deque<std::string> g_eventQueue;

} // namespace TolvenarApi
