/*
 * Checks the tables that translate between the protocol's words and the library's enumerations and
 * bit masks, including what unknown words and values give. The mappings are written out here as
 * literal words and numbers, so a reordered enumeration makes a test fail.
 */
#include "session/Words.h"
#include "support/TraceOf.h"

#include <gtest/gtest.h>

using namespace TolvenarApi;
using support::Lines;
using support::traceOf;

// In these lists, the position of a word is its value.

TEST(Words, AllPresenceStatesAreReadButOnlySixAreSent)
{
    const Lines words{"offline", "online", "chatty",     "away",
                      "extaway", "busy",   "busyincall", "busyinmeeting"};
    const Lines trace = traceOf([&] {
        int value = 0;
        for (const std::string& word : words) {
            const auto state = static_cast<PresenceState>(value++);
            EXPECT_EQ(presenceStateFromString(word), state);
            // The values 6 and 7 can be read but not sent: they turn into "offline", and each
            // leaves one line in the trace.
            EXPECT_EQ(presenceStateToString(state), state <= 5 ? word : "offline");
        }
    });
    EXPECT_EQ(trace, (Lines{"Unknown presence state6", "Unknown presence state7"}));

    // Matching is exact: case, surrounding spaces and a missing letter all lead to Offline.
    for (const char* unknown : {"", "Online", " online", "online ", "onlin"}) {
        EXPECT_EQ(presenceStateFromString(unknown), Offline) << unknown;
    }
}

TEST(Words, CommunicationTypes)
{
    // Starts one below the first value and ends at 8, one past "Voicemail", so both neighbours of
    // the range must give an empty word.
    int value = -1;
    for (const char* word : {"", "SMS", "IM", "VoIPCall", "DraviCall", "VideoCall", "WebCollab",
                             "Nestory", "Voicemail", ""}) {
        EXPECT_EQ(communicationTypeToString(static_cast<CommunicationType>(value++)), word);
    }
}

TEST(Words, CallStates)
{
    int value = 0;
    for (const char* word : {"closed", "ringing", "open", "onhold", "onholdbypeer"}) {
        EXPECT_EQ(callStateFromString(word), value++);
    }
    // An unknown word, here one with a different case, counts as closed.
    EXPECT_EQ(callStateFromString("Ringing"), CallClosed);
}

TEST(Words, EventTypes)
{
    // The words come in a fixed order that is not the order of the bits: 4, 2, 1, 8, 16. Bits
    // without a word, such as 32, add nothing, so -1 yields just the five words.
    const std::pair<int, const char*> cases[] = {
        {1, "ContactChanges"},
        {2, "PresenceChanges"},
        {4, "Calls"},
        {8, "Voicemail"},
        {16, "LanguageChange"},
        {32, ""},
        {-1, "Calls,PresenceChanges,ContactChanges,Voicemail,LanguageChange"},
    };
    for (const auto& [mask, words] : cases) {
        EXPECT_EQ(eventTypesToString(mask), words);
    }
}

TEST(Words, Capabilities)
{
    // Words are not trimmed, so " VoiceCall" is unknown and "IM, VoiceCall" gives 1. A repeated
    // word sets its bit once, and the unknown "Fax" is passed over: 1 and 4 make 5.
    const std::pair<const char*, int> cases[] = {
        {"IM", 1},         {"FileTransfer", 2},  {"VoiceCall", 4},  {"VideoCall", 8},
        {"WebCollab", 32}, {"GroupChat", 64},    {"Contacts", 128}, {"", 0},
        {"im", 0},         {"IM, VoiceCall", 1}, {",IM,IM,", 1},    {"IM,Fax,VoiceCall", 5},
    };
    for (const auto& [words, bits] : cases) {
        EXPECT_EQ(commsCapsFromString(words), bits) << words;
    }
}
