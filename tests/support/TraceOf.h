#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace support {

using Lines = std::vector<std::string>;

/// The lines that `action` writes to standard error. No channel thread may run across its start or
/// its end.
template <typename Action>
Lines traceOf(Action action)
{
    testing::internal::CaptureStderr();
    try {
        action();
    } catch (...) {
        testing::internal::GetCapturedStderr();
        throw;
    }
    std::istringstream captured(testing::internal::GetCapturedStderr());

    Lines lines;
    for (std::string line; std::getline(captured, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace support
