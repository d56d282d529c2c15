#include "support/Recorder.h"

#include <TolvenarApi.h>
#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>

using namespace support;

static_assert(!std::is_copy_constructible_v<Api> && !std::is_copy_assignable_v<Api>);
static_assert(!std::is_copy_constructible_v<ConnectionInfo>);
static_assert(std::is_trivially_copy_constructible_v<VoicemailData>);

TEST(Values, ConnectionInfoIsAssignedDeeply)
{
    ConnectionInfo source;
    source.uuid = "u";
    source.version = "v";
    source.usbHeadset = true;
    source.localizedStrings["de"]["hold"] = "Halten";
    ConnectionInfo target;
    target.localizedStrings["fr"]["hold"] = "Attente";

    target = source;
    source.localizedStrings["de"]["hold"] = "changed";
    const ConnectionInfo& itself = target;
    target = itself;

    EXPECT_EQ(bytesOf(target.uuid) + bytesOf(target.version), "uv");
    EXPECT_TRUE(target.usbHeadset);
    EXPECT_EQ(target.localizedStrings.size(), 1U);
    EXPECT_EQ(bytesOf(target.localizedStrings["de"]["hold"]), "Halten");
}

TEST(Values, CallHasItsDefaultsAndIsCopiedWhole)
{
    const auto fields = [](const Call& call) {
        return std::tuple(bytesOf(call.address), call.contactId, call.outgoing, call.video);
    };
    Call call;
    EXPECT_EQ(fields(call), std::tuple("", -1, 0, 0));

    call.address = "sip:ada";
    call.contactId = 7;
    call.outgoing = 0x10000;
    call.video = 0x20000;
    Call assigned;
    assigned = Call(call);
    EXPECT_EQ(fields(assigned), fields(call));
}

TEST(Values, PresenceAndVoicemailAreCopiedWhole)
{
    const Presence source(7, Away, "At lunch", "Oslo");
    Presence presence(0, Offline, "", "");
    presence = Presence(source);
    EXPECT_EQ(std::tuple(presence.getContactId(), presence.getState(),
                         bytesOf(presence.getFreeText()), bytesOf(presence.getLocation())),
              std::tuple(7, Away, "At lunch", "Oslo"));

    VoicemailData counts(0, 0, 0, 0);
    counts = VoicemailData(1, 2, 3, 4);
    EXPECT_EQ(
        std::tuple(counts.newCount, counts.oldCount, counts.newUrgentCount, counts.oldUrgentCount),
        std::tuple(1, 2, 3, 4));
}
