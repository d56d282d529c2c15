/// \file
/// Remote control of the Tolvenar desktop client that runs on the same machine.
///
/// Derive a class from ApiObserver, construct an Api with it, call Api::connect, and from then on
/// call Api::processEvents regularly: that is where notifications reach the observer.
///
/// - Failures are result codes. The only exceptions that leave the library are std::bad_alloc and
///   whatever the observer throws.
/// - No object takes a lock: use each from one thread at a time. Distinct values are independent.
/// - Standard containers cross the boundary, so build the calling program with the same compiler
///   family and standard library as the library.

#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#define TOLVENAR_API __attribute__((visibility("default")))
#elif defined(TOLVENAR_API_EXPORTS)
#define TOLVENAR_API __declspec(dllexport)
#else
#define TOLVENAR_API __declspec(dllimport)
#endif

namespace TolvenarApi {

/// The result of every operation of Api.
enum ApiResult : int {
    Success = 0,         ///< The operation did its job.
    ConnectionError = 1, ///< No session, a connect refused or failed, or the connection ended.
    RequestFailed = 2,   ///< The HTTP exchange of a command did not complete.
    InvalidArgument = 3, ///< Api::setPresence refused its state.
};

/// Someone's availability. Any of these can be reported; Api::setPresence accepts only four.
enum PresenceState : int {
    Offline = 0,
    Online = 1,
    Chatty = 2,
    Away = 3,
    ExtendedAway = 4,
    Busy = 5,
    BusyInCall = 6,
    BusyInMeeting = 7,
};

/// What Api::startCommunication starts.
enum CommunicationType : int {
    SMS = 0,
    IM = 1,
    VoIPCall = 2,
    DraviCall = 3,
    VideoCall = 4,
    WebCollab = 5,
    Nestory = 6,
    Voicemail = 7,
};

/// The values that ApiObserver::onConnectionState receives.
enum ConnectionState : int {
    Disconnected = 0,
    Connecting = 1,
    Registered = 2,
};

/// The values that ApiObserver::onCallState receives.
enum CallState : int {
    CallClosed = 0,
    CallRinging = 1,
    CallOpen = 2,
    CallOnHold = 3,
    CallOnHoldByPeer = 4,
};

/// The bits that tell what a session or a contact can do.
enum Capability : int {
    CapabilityIM = 1,
    CapabilityFileTransfer = 2,
    CapabilityVoiceCall = 4,
    CapabilityVideoCall = 8,
    CapabilityWebCollab = 32,
    CapabilityGroupChat = 64,
    CapabilityContacts = 128,
};

/// The bits of the mask that Api::receiveEvents takes.
enum EventType : int {
    EventContactChanges = 1,
    EventPresenceChanges = 2,
    EventCalls = 4,
    EventVoicemail = 8,
    EventLanguageChange = 16,
};

/// A counted run of bytes, NUL bytes allowed. Each object owns its own copy, which the library
/// allocates and releases.
class TOLVENAR_API String {
public:
    /// Holds the empty text.
    String();

    /// Copies `length` bytes of `text`, or with -1 the bytes before its first NUL. `text` may be
    /// null only with a length of 0 or -1, which gives the empty text. Any other negative length
    /// throws std::bad_alloc.
    String(const char* text, int length = -1);

    /// Copies all bytes of `other`.
    String(const String& other);

    /// Releases the bytes.
    ~String();

    /// Replaces the bytes by a copy of `other`'s. If memory runs out, the old bytes stay.
    String& operator=(const String& other);

    /// Tells whether `other` begins with this text, looking no further than a NUL that both hold.
    ///
    /// \warning This is not equality and it is not symmetric: "ab" == "abc" holds, "abc" == "ab"
    /// does not, and the empty text "equals" everything. To compare two whole texts, write
    /// `!(a < b) && !(b < a)`.
    bool operator==(const String& other) const;

    /// Orders whole texts by their unsigned bytes; a text comes before its own continuations.
    bool operator<(const String& other) const;

    /// Returns the number of bytes held.
    int Length() const;

    /// Returns the bytes, followed by one NUL. Valid until this object is assigned to or destroyed.
    const char* Ptr() const;

private:
    std::string* str;
};

/// How the calling program introduces itself in Api::connect. The library sends the fields as they
/// are and checks none. It can be assigned, but not copy-constructed.
struct ConnectionInfo {
    /// Empty texts, no headset, no localized strings.
    TOLVENAR_API ConnectionInfo();

    ConnectionInfo(const ConnectionInfo& other) = delete;

    /// Releases the texts and the table.
    TOLVENAR_API ~ConnectionInfo();

    /// Copies every field; the two objects share nothing afterwards.
    TOLVENAR_API ConnectionInfo& operator=(const ConnectionInfo& other);

    String uuid;             ///< Identifies the calling program.
    String version;          ///< The calling program's version.
    bool usbHeadset = false; ///< Whether the calling program stands for a USB headset.

    /// Tables of texts, whose meaning is agreed between the caller and the desktop client.
    std::map<String, std::map<String, String>> localizedStrings;
};

/// A call, as the desktop client reports it.
class TOLVENAR_API Call {
public:
    /// An incoming voice call without address or contact.
    Call();

    /// Copies every field.
    Call(const Call& other);

    /// Releases the address.
    ~Call();

    /// Copies every field.
    Call& operator=(const Call& other);

    String address;     ///< The other party's address.
    int contactId = -1; ///< The other party's contact id, or -1 when none was given.
    int outgoing = 0;   ///< 0 for a call reported as incoming, otherwise 1.
    int video = 0;      ///< 1 for a video call, otherwise 0.
};

/// A contact's presence, as the desktop client reports it.
class TOLVENAR_API Presence {
public:
    /// Stores the four values, the texts as copies.
    Presence(int contactId, PresenceState state, const String& freeText, const String& location);

    /// Copies all four values.
    Presence(const Presence& other);

    /// Releases both texts.
    ~Presence();

    /// Copies all four values.
    Presence& operator=(const Presence& other);

    /// Returns the contact's id, or -1 when none was given.
    int getContactId() const;

    /// Returns the contact's availability; one that the library does not know reads as Offline.
    PresenceState getState() const;

    /// Returns a new copy of the contact's status text.
    String getFreeText() const;

    /// Returns a new copy of the contact's location.
    String getLocation() const;

private:
    int contactId;
    PresenceState state;
    String freeText;
    String location;
};

/// The numbers of voicemail messages. A count that the desktop client did not give is -1.
struct TOLVENAR_API VoicemailData {
    /// Stores the four counts.
    VoicemailData(int newCount, int oldCount, int newUrgentCount, int oldUrgentCount);

    /// Copies the four counts.
    VoicemailData(const VoicemailData& other) = default;

    /// Copies the four counts.
    VoicemailData& operator=(const VoicemailData& other);

    int newCount;       ///< New messages.
    int oldCount;       ///< Old messages.
    int newUrgentCount; ///< New urgent messages.
    int oldUrgentCount; ///< Old urgent messages.
};

/// Hears what happens in the desktop client. Override the operations of interest; the others do
/// nothing.
///
/// Every operation runs on the caller's own thread, inside Api::connect, Api::processEvents or the
/// destructor of the Api. Arguments passed by reference belong to the library and end with the
/// call: copy what you keep. An id that the desktop client did not give is -1.
///
/// An operation may call back into the Api, but must not destroy it. An exception that it throws
/// passes out of connect or processEvents; it must not throw while the Api is being destroyed.
class ApiObserver {
public:
    /// Reports a ConnectionState: Connecting as a connect begins, Registered once the desktop
    /// client accepts the program, and Disconnected when a connect fails, the registration is
    /// refused, the connection ends or the Api is destroyed.
    virtual void onConnectionState(int /*state*/) {}

    /// Reports true at the end of a connect (a successful one too), when the connection has ended
    /// and when the Api is destroyed; false when the registration is refused.
    ///
    /// Api::connect works from here once a connection has ended, but is refused inside another
    /// connect or the destructor. So reconnecting here makes one attempt: if that fails, try again
    /// from your own loop or timer.
    virtual void onConnectAllowed(bool /*allowed*/) {}

    /// The user signed out of the desktop client.
    virtual void onSignedOut() {}

    /// Reports the language of the desktop client.
    virtual void onApplicationLanguage(const String& /*language*/) {}

    /// Reports what this session can do, as Capability bits.
    virtual void onSessionCapabilities(int /*capabilities*/) {}

    /// Reports a contact: its key-value pairs in the order received, and its Capability bits.
    virtual void onContactProperties(int /*contactId*/,
                                     const std::vector<std::pair<String, String>>& /*properties*/,
                                     int /*capabilities*/)
    {
    }

    /// Reports a group with the ids of its members.
    virtual void onGroupDetails(int /*groupId*/, const String& /*name*/,
                                const std::list<int>& /*contactIds*/)
    {
    }

    /// A contact was removed.
    virtual void onContactRemoved(int /*contactId*/) {}

    /// A group was removed.
    virtual void onGroupRemoved(int /*groupId*/) {}

    /// Reports a contact's presence.
    virtual void onPresence(const Presence& /*presence*/) {}

    /// A call began, incoming or outgoing.
    virtual void onNewCall(const Call& /*call*/) {}

    /// A call entered a CallState; one that the library does not know reads as CallClosed.
    virtual void onCallState(const Call& /*call*/, int /*state*/) {}

    /// Never called. It holds its place among the virtual operations, whose order is fixed.
    virtual void reserved() {}

    /// The call was muted or unmuted.
    virtual void onCallMuteState(bool /*muted*/) {}

    /// Reports the numbers of voicemail messages.
    virtual void onVoicemailDetails(const VoicemailData& /*voicemail*/) {}

    /// The desktop client asks the program to clear its logs.
    virtual void onClearLogs() {}

    /// The library never destroys an observer. Declared last, so that it moves no operation.
    virtual ~ApiObserver() = default;
};

class ApiPrivate;

/// A session with the desktop client.
///
/// Every operation is synchronous and runs on the thread that calls it; call one Api from one
/// thread at a time. Use one Api in a process: several work, but they share one queue of
/// notifications, and whichever calls processEvents takes them all.
///
/// \warning The HTTP requests follow libcurl's proxy variables, although they go to the same
/// machine. Where `http_proxy` or `all_proxy` is set, list 127.0.0.1 in `no_proxy`.
class TOLVENAR_API Api {
public:
    /// Prepares a session without connecting. `observer` stays the caller's and must outlive this
    /// object.
    explicit Api(ApiObserver& observer);

    /// Ends the session without waiting for the desktop client, then calls
    /// onConnectionState(Disconnected) and onConnectAllowed(true), even if it never connected.
    /// Inside those two calls, connect and the commands answer ConnectionError.
    ///
    /// This joins a thread: destroy the Api before the library is unloaded, and never in DllMain.
    ~Api();

    Api(const Api&) = delete;
    Api& operator=(const Api&) = delete;

    /// Opens a session and its notification channel. The observer hears Connecting, then
    /// Disconnected if the attempt fails, then onConnectAllowed(true); Registered follows later,
    /// through processEvents. The handshake takes at most 10 seconds, but opening the channel has
    /// no time limit.
    ///
    /// Returns Success when the channel opened, otherwise ConnectionError. While a channel is open
    /// or another connect is under way it is refused at once, with no observer call.
    ApiResult connect(const ConnectionInfo& info);

    /// Hands the notifications received so far to the observer, in order, and never waits for
    /// more. They pile up without limit in between, so call it regularly. A message that is no
    /// notification is dropped and ends the call early; the next call goes on behind it.
    ///
    /// Returns ConnectionError once for each connection that has ended, after
    /// onConnectionState(Disconnected) and onConnectAllowed(true); otherwise Success. A text
    /// message "closed" from the desktop client is reported the same way, although it leaves the
    /// channel open.
    ApiResult processEvents();

    /// \name Commands
    /// Each is one HTTP request of at most 10 seconds. It returns ConnectionError while no session
    /// is held, RequestFailed when the exchange did not complete, and otherwise Success. A session
    /// is held from the connect that obtains it, channel or not, until the answer to a later one
    /// replaces or withholds it. Which call a call command acts on is the desktop client's choice.
    ///
    /// \warning Success means only that the desktop client answered, even with 404 or 500. What
    /// came of a command shows in the notifications.
    /// @{

    /// Answers a call.
    ApiResult answerCall();

    /// Hangs up a call.
    ApiResult hangupCall();

    /// Puts a call on hold, or takes it off hold.
    ApiResult holdCall(bool hold);

    /// Mutes or unmutes a call.
    ApiResult muteCall(bool mute);

    /// Adjusts the call volume. The desktop client decides which value means louder.
    ApiResult setCallVolume(bool adjust);

    /// Sends one DTMF character, unchecked. It shows in the trace on standard error.
    ApiResult sendDTMF(char character);

    /// Subscribes to the groups of notifications in a mask of EventType bits; other bits are
    /// ignored.
    ApiResult receiveEvents(int eventTypes);

    /// Asks for a contact's presence, which ApiObserver::onPresence reports.
    ApiResult requestContactPresence(int contactId);

    /// Asks for the contact with this address, which ApiObserver::onContactProperties reports.
    ApiResult requestContactProperties(const String& address);

    /// Asks for the contact with this id, which ApiObserver::onContactProperties reports.
    ApiResult requestContactProperties(int contactId);

    /// Asks for the user's contacts.
    ApiResult requestContacts();

    /// Asks for the user's groups.
    ApiResult requestGroups();

    /// Sets the user's presence to Offline, Online, Away or Busy, with a status text. The other
    /// four states give InvalidArgument, with or without a session; a value that is no
    /// PresenceState is sent as Offline.
    ApiResult setPresence(PresenceState state, const String& freeText);

    /// Asks the desktop client to show its window.
    ApiResult showClientWindow();

    /// Starts a communication with these contacts. Name the type of a list written in place, as in
    /// `std::list<int>{7}`: bare braces can fit both overloads.
    ApiResult startCommunication(CommunicationType type, const std::list<int>& contactIds);

    /// Starts a communication with these addresses.
    ///
    /// \warning A "," inside an address is not escaped: the desktop client reads two addresses.
    ApiResult startCommunication(CommunicationType type, const std::list<String>& addresses);

    /// @}

private:
    ApiPrivate* const d;
};

} // namespace TolvenarApi
