// A program of its own, because it replaces operator new. On Windows that would not reach the DLL.

#include "standin/Frames.h"
#include "support/SessionTest.h"

#include <atomic>
#include <cstdlib>
#include <new>

using namespace support;
using namespace standin;

namespace {

constexpr std::size_t kLimit = 500'000;

std::atomic<bool> g_shortage{false};

/// Makes the next allocation over kLimit fail. Only that one, so that no later failure can cover
/// for one that was swallowed.
struct Shortage {
    Shortage() { g_shortage = true; }
    ~Shortage() { g_shortage = false; }
};

class OutOfMemory : public SessionTest {
protected:
    const std::string large = std::string(2 * kLimit, 'x');
};

} // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return size > kLimit && g_shortage.exchange(false) ? nullptr : std::malloc(size);
}

void* operator new(std::size_t size)
{
    void* block = operator new(size, std::nothrow);
    return block != nullptr ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    std::free(block);
}

TEST_F(OutOfMemory, AFailedAssignmentKeepsTheOldBytes)
{
    const String source(large.c_str());
    String target("old");
    const Shortage shortage;
    EXPECT_THROW(target = source, std::bad_alloc);
    EXPECT_EQ(bytesOf(target), "old");
}

TEST_F(OutOfMemory, AListThatDoesNotFitIsNeverSentInPart)
{
    connect();
    const std::list<String> addresses(1000, String(large.c_str(), 1000));
    const Shortage shortage;
    EXPECT_THROW(api->startCommunication(IM, addresses), std::bad_alloc);
    EXPECT_THAT(desktop->takeRequests(), testing::IsEmpty());
}

TEST_F(OutOfMemory, AnAnswerThatDoesNotFitThrowsAndTheNextRequestWorks)
{
    connect();
    desktop->answer(Service::Command, Reply::http(200, large));
    const Shortage shortage;
    EXPECT_THROW(api->answerCall(), std::bad_alloc);

    desktop->answer(Service::Command, std::nullopt);
    EXPECT_EQ(api->answerCall(), Success);
}

TEST_F(OutOfMemory, AFrameThatDoesNotFitEndsTheChannel)
{
    connect();
    const std::string bytes = frame(kText, large);
    const Shortage shortage;
    desktop->sendRaw(bytes);
    EXPECT_EQ(awaitEnd(), kDisconnected);
    connect();
}
