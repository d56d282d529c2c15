#pragma once

#include "standin/DesktopClient.h"
#include "support/TraceOf.h"
#include "websocket/WebSocket.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

/// A WebSocket client driven from the test's thread. The stand-in keeps Windows Sockets up.
class WebSocketTest : public testing::Test {
protected:
    /// Tries to open `client`, and returns the trace of that.
    support::Lines open(const std::string& url = "ws://127.0.0.1:5505/channel?id=secret",
                        const std::string& userAgent = "Agent 1.0")
    {
        return support::traceOf([&] { client = websocket::WebSocket::from_url(url, userAgent); });
    }

    void dispatch()
    {
        client->dispatch([&](const std::string& message) { messages.push_back(message); });
    }

    /// One poll and one dispatch; returns their trace.
    support::Lines pass()
    {
        return support::traceOf([&] {
            client->poll();
            dispatch();
        });
    }

    standin::DesktopClient desktop;
    std::unique_ptr<websocket::WebSocket> client;
    std::vector<std::string> messages;
};
