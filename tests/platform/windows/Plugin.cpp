// What UnloadTest.cpp loads: a plug-in that links the library.

#include <TolvenarApi.h>

/// Connects, runs `whileConnected` and destroys the Api; true when the connect succeeded.
extern "C" __declspec(dllexport) bool runSession(void (*whileConnected)(void*), void* context)
{
    TolvenarApi::ApiObserver observer;
    TolvenarApi::Api api(observer);
    if (api.connect(TolvenarApi::ConnectionInfo()) != TolvenarApi::Success) {
        return false;
    }
    whileConnected(context);
    return true;
}
