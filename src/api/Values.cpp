// The value classes. Even their defaulted members are defined here and not in the header, so that
// memory is always released by the module that allocated it.

#include "TolvenarApi.h"

namespace TolvenarApi {

ConnectionInfo::ConnectionInfo() = default;
ConnectionInfo::~ConnectionInfo() = default;
ConnectionInfo& ConnectionInfo::operator=(const ConnectionInfo& other) = default;

Call::Call() = default;
Call::Call(const Call& other) = default;
Call::~Call() = default;
Call& Call::operator=(const Call& other) = default;

Presence::Presence(int contactId, PresenceState state, const String& freeText,
                   const String& location)
    : contactId(contactId), state(state), freeText(freeText), location(location)
{
}

Presence::Presence(const Presence& other) = default;
Presence::~Presence() = default;
Presence& Presence::operator=(const Presence& other) = default;

int Presence::getContactId() const
{
    return contactId;
}

PresenceState Presence::getState() const
{
    return state;
}

String Presence::getFreeText() const
{
    return freeText;
}

String Presence::getLocation() const
{
    return location;
}

VoicemailData::VoicemailData(int newCount, int oldCount, int newUrgentCount, int oldUrgentCount)
    : newCount(newCount), oldCount(oldCount), newUrgentCount(newUrgentCount),
      oldUrgentCount(oldUrgentCount)
{
}

VoicemailData& VoicemailData::operator=(const VoicemailData& other) = default;

} // namespace TolvenarApi
