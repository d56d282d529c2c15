#include "standin/DesktopClient.h"
#include "standin/Frames.h"
#include "support/System.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace standin;

namespace {

using Action = void (*)(void* desktop);

void staySilent(void* /*desktop*/) {}

/// The channel thread is then on its last steps, or past them, when the Api is destroyed.
void endTheChannel(void* desktop)
{
    static_cast<DesktopClient*>(desktop)->sendRaw(frame(kClose));
    static_cast<DesktopClient*>(desktop)->awaitChannelEnd();
}

bool libraryIsLoaded()
{
    return GetModuleHandleW(L"TolvenarApiV2.dll") != nullptr;
}

void loadRunAndUnload(DesktopClient& desktop, Action whileConnected)
{
    const HMODULE plugin = LoadLibraryW(L"plugin.dll");
    ASSERT_NE(plugin, nullptr) << GetLastError();
    EXPECT_TRUE(libraryIsLoaded());
    const auto address = reinterpret_cast<void (*)()>(GetProcAddress(plugin, "runSession"));
    EXPECT_TRUE(reinterpret_cast<bool (*)(Action, void*)>(address)(whileConnected, &desktop));
    FreeLibrary(plugin);
    EXPECT_FALSE(libraryIsLoaded());
}

} // namespace

TEST(Unload, TheLibraryCanBeLoadedUsedAndUnloadedManyTimes)
{
    EXPECT_FALSE(support::leaksHandles([] {
        DesktopClient desktop;
        for (int round = 0; round < 25 && !HasFailure(); ++round) {
            loadRunAndUnload(desktop, staySilent);
            loadRunAndUnload(desktop, endTheChannel);
        }
    }));
}
