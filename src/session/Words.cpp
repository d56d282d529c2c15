#include "session/Words.h"

#include "platform/Trace.h"
#include "session/Text.h"

#include <string_view>
#include <vector>

namespace TolvenarApi {
namespace {

struct Word {
    int value;
    std::string_view text;
};

// clang-format off
constexpr Word kPresenceStates[] = {
    {Online,        "online"},
    {Chatty,        "chatty"},
    {Away,          "away"},
    {ExtendedAway,  "extaway"},
    {Busy,          "busy"},
    {Offline,       "offline"},
    {BusyInCall,    "busyincall"},    // Read, never sent.
    {BusyInMeeting, "busyinmeeting"}, // Read, never sent.
};

constexpr Word kCommunicationTypes[] = {
    {SMS,       "SMS"},
    {IM,        "IM"},
    {VoIPCall,  "VoIPCall"},
    {DraviCall, "DraviCall"},
    {VideoCall, "VideoCall"},
    {WebCollab, "WebCollab"},
    {Nestory,   "Nestory"},
    {Voicemail, "Voicemail"},
};

// In the order in which they are sent.
constexpr Word kEventTypes[] = {
    {EventCalls,           "Calls"},
    {EventPresenceChanges, "PresenceChanges"},
    {EventContactChanges,  "ContactChanges"},
    {EventVoicemail,       "Voicemail"},
    {EventLanguageChange,  "LanguageChange"},
};

constexpr Word kCallStates[] = {
    {CallOpen,         "open"},
    {CallClosed,       "closed"},
    {CallOnHold,       "onhold"},
    {CallOnHoldByPeer, "onholdbypeer"},
    {CallRinging,      "ringing"},
};

constexpr Word kCapabilities[] = {
    {CapabilityIM,           "IM"},
    {CapabilityVoiceCall,    "VoiceCall"},
    {CapabilityVideoCall,    "VideoCall"},
    {CapabilityFileTransfer, "FileTransfer"},
    {CapabilityWebCollab,    "WebCollab"},
    {CapabilityGroupChat,    "GroupChat"},
    {CapabilityContacts,     "Contacts"},
};
// clang-format on

template <typename Table>
std::string textOf(const Table& table, int value)
{
    for (const Word& word : table) {
        if (word.value == value) {
            return std::string(word.text);
        }
    }
    return {};
}

template <typename Table>
int valueOf(const Table& table, std::string_view text, int fallback)
{
    for (const Word& word : table) {
        if (word.text == text) {
            return word.value;
        }
    }
    return fallback;
}

} // namespace

std::string presenceStateToString(PresenceState state)
{
    if (state < Offline || state > Busy) {
        platform::trace("Unknown presence state", static_cast<int>(state));
        state = Offline;
    }
    return textOf(kPresenceStates, state);
}

PresenceState presenceStateFromString(const std::string& word)
{
    return static_cast<PresenceState>(valueOf(kPresenceStates, word, Offline));
}

std::string communicationTypeToString(CommunicationType type)
{
    return textOf(kCommunicationTypes, type);
}

std::string eventTypesToString(int mask)
{
    std::vector<std::string_view> names;
    for (const Word& word : kEventTypes) {
        if ((mask & word.value) != 0) {
            names.push_back(word.text);
        }
    }
    return join(names.begin(), names.end(), ",");
}

int callStateFromString(const std::string& word)
{
    return valueOf(kCallStates, word, CallClosed);
}

int commsCapsFromString(const std::string& words)
{
    int capabilities = 0;
    for (const std::string& word : split(words, ',')) {
        capabilities |= valueOf(kCapabilities, word, 0);
    }
    return capabilities;
}

} // namespace TolvenarApi
