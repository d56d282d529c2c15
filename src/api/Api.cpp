/*
 * Passes the public operations of Api on to the ApiPrivate object that the constructor allocates
 * and the destructor deletes. Arguments go through as they are and the result comes straight back,
 * so session state and the rules on the order of calls are ApiPrivate's concern. The one decision
 * taken here is in setPresence, which turns four states away before ApiPrivate sees them.
 */
#include "TolvenarApi.h"

#include "session/ApiPrivate.h"

namespace TolvenarApi {

Api::Api(ApiObserver& observer) : d(new ApiPrivate(observer)) {}

// `d` is a plain pointer because it must still lead to the session while the session's destructor
// calls the observer, which may call back. A smart pointer does not promise that.
Api::~Api()
{
    delete d;
}

ApiResult Api::connect(const ConnectionInfo& info)
{
    return d->connect(info);
}

ApiResult Api::processEvents()
{
    return d->processEvents();
}

ApiResult Api::answerCall()
{
    return d->answerCall();
}

ApiResult Api::hangupCall()
{
    return d->hangupCall();
}

ApiResult Api::holdCall(bool hold)
{
    return d->holdCall(hold);
}

ApiResult Api::muteCall(bool mute)
{
    return d->muteCall(mute);
}

ApiResult Api::setCallVolume(bool adjust)
{
    return d->setCallVolume(adjust);
}

ApiResult Api::sendDTMF(char character)
{
    return d->sendDTMF(character);
}

ApiResult Api::receiveEvents(int eventTypes)
{
    return d->receiveEvents(eventTypes);
}

ApiResult Api::requestContactPresence(int contactId)
{
    return d->requestContactPresence(contactId);
}

ApiResult Api::requestContactProperties(const String& address)
{
    return d->requestContactProperties(address);
}

ApiResult Api::requestContactProperties(int contactId)
{
    return d->requestContactProperties(contactId);
}

ApiResult Api::requestContacts()
{
    return d->requestContacts();
}

ApiResult Api::requestGroups()
{
    return d->requestGroups();
}

ApiResult Api::setPresence(PresenceState state, const String& freeText)
{
    // The test names the states to refuse, not those to accept, so a value outside the
    // enumeration, such as 9, passes on to ApiPrivate. A state added to PresenceState would also
    // pass until it is listed here.
    if (state == Chatty || state == ExtendedAway || state == BusyInCall || state == BusyInMeeting) {
        return InvalidArgument;
    }
    return d->setPresence(state, freeText);
}

ApiResult Api::showClientWindow()
{
    return d->showClientWindow();
}

ApiResult Api::startCommunication(CommunicationType type, const std::list<int>& contactIds)
{
    return d->startCommunication(type, contactIds);
}

ApiResult Api::startCommunication(CommunicationType type, const std::list<String>& addresses)
{
    return d->startCommunication(type, addresses);
}

} // namespace TolvenarApi
