// The Win32 operations under the thread primitives: the system's own on Windows, ours on Linux.

#pragma once

#ifdef _WIN32
#include <process.h>
#include <windows.h>
/// The calling convention of a routine that _beginthreadex starts.
#define PLATFORM_THREAD_CALL __stdcall
#else
#include "platform/linux/Win32Threading.h"
#define PLATFORM_THREAD_CALL
#endif
