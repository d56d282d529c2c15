#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Tests `holds` until it is true; false if the deadline comes first. The deadline is generous
/// because the Windows tests may run on an emulated processor.
template <typename Condition>
[[nodiscard]] bool eventually(Condition holds,
                              std::chrono::microseconds pause = std::chrono::milliseconds(1))
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        std::this_thread::yield(); // A pause of zero does not.
    }
    return true;
}

} // namespace support
