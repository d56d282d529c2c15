// The words by which the desktop client knows the library's values. A word matches only as a
// whole and in its exact case.

#pragma once

#include "TolvenarApi.h"

#include <string>

namespace TolvenarApi {

/// A state that cannot be sent gives "offline" and a trace line.
std::string presenceStateToString(PresenceState state);

/// An unknown word gives Offline.
PresenceState presenceStateFromString(const std::string& word);

/// An unknown type gives the empty text.
std::string communicationTypeToString(CommunicationType type);

/// The names of the EventType bits in `mask`, joined by ",".
std::string eventTypesToString(int mask);

/// A CallState; an unknown word gives CallClosed.
int callStateFromString(const std::string& word);

/// The Capability bits of words joined by ","; an unknown word adds nothing.
int commsCapsFromString(const std::string& words);

} // namespace TolvenarApi
