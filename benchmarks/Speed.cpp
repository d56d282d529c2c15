// What the library costs, each figure beside its floor. The two are measured in turns, so that a
// change in the machine's load meets both. Linux only.

#include "standin/DesktopClient.h"
#include "standin/Frames.h"
#include "support/Eventually.h"
#include "support/System.h"

#include <TolvenarApi.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <picojson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unistd.h>

using namespace TolvenarApi;
using namespace standin;
using namespace std::chrono_literals;

namespace {

// Ends the whole run on a failed step instead of letting a wrong figure through: the exception
// leaves the benchmark and main turns it into a message and a failing exit code.
void require(bool condition, const char* what)
{
    if (!condition) {
        throw std::runtime_error(what);
    }
}

/// A number of measurements of one piece of work.
class Timings {
public:
    // Work that throws leaves no sample, because the sample is added only after it returns.
    template <typename Work>
    void measure(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples.emplace_back(std::chrono::steady_clock::now() - start);
    }

    // Needs at least one sample. It sorts the samples in place, so their order of arrival is lost.
    // Nine samples give index 4, the true middle; 3000 give index 1500, the upper of the two
    // middle ones.
    double medianMilliseconds()
    {
        std::sort(samples.begin(), samples.end());
        return samples[samples.size() / 2].count();
    }

private:
    std::vector<std::chrono::duration<double, std::milli>> samples;
};

// A ratio of 1 means that the library costs no more than the floor: 3 ms beside a floor of 2 ms
// gives 1.5.
void reportBesideFloor(benchmark::State& state, double milliseconds, double floorMilliseconds)
{
    state.counters["ms"] = milliseconds;
    state.counters["floor_ms"] = floorMilliseconds;
    state.counters["ratio"] = milliseconds / floorMilliseconds;
}

// The status text goes into the JSON unescaped, so it must hold no quotes, backslashes or control
// characters.
std::string presenceText(int id, const std::string& statusText)
{
    return notification("Presence", R"({"id":)" + std::to_string(id) +
                                        R"(,"PresenceStatus":"away","StatusText":")" + statusText +
                                        R"(","Location":"Oslo"})");
}

/// A connected Api with its stand-in.
struct Session : ApiObserver {
    Session() { connect(); }

    void connect() { require(api->connect(ConnectionInfo()) == Success, "The connect failed."); }

    /// Sends frames that hold the presences 0 to count - 1, and waits for the observer to hear all.
    void deliver(const std::string& frames, int count)
    {
        // Each delivery numbers its presences from 0, so the count must restart before the first
        // frame goes out.
        heard = 0;
        // Sending on a second thread lets this one process events while bytes are still going out.
        // The future's destructor waits for that thread, so `frames` outlives its use even when
        // the require below throws.
        const auto sending = std::async(std::launch::async, [&] { desktop.sendRaw(frames); });
        const auto allHeard = [&] { return api->processEvents() == Success && heard == count; };
        require(support::eventually(allHeard, 50us), "A notification was lost.");
    }

    void onPresence(const Presence& presence) override
    {
        // Comparing with the count so far catches loss, repetition and reordering at once: the
        // third presence must carry id 2. It runs inside processEvents on the polling thread, so
        // `heard` needs no lock.
        require(presence.getContactId() == heard++, "A notification came out of order.");
    }

    int heard = 0;
    DesktopClient desktop;
    std::optional<Api> api{std::in_place, *this};
};

// The handle lives for one call, so no connection is reused and each request pays for its own
// setup.
void bareGet(const char* url)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    // Without a callback libcurl would print the body to standard output, amid the report.
    // Returning less than the full size would make the transfer fail.
    const curl_write_callback discard = [](char*, std::size_t size, std::size_t count, void*) {
        return size * count;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, url);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discard);
    require(curl_easy_perform(curl.get()) == CURLE_OK, "The bare request failed.");
}

/// Floor: a bare libcurl GET on a new handle.
void oneCommand(benchmark::State& state)
{
    Session session;
    Timings library;
    Timings floor;
    for ([[maybe_unused]] auto round : state) {
        library.measure([&] { require(session.api->holdCall(true) == Success, "It failed."); });
        floor.measure(
            [] { bareGet("http://127.0.0.1:5505/api?cmd=CallHold&hold=1&session_id=secret-1"); });
    }
    reportBesideFloor(state, library.medianMilliseconds(), floor.medianMilliseconds());
}

/// Floor: one picojson parse and four short writes to standard error for each.
void hundredThousandNotifications(benchmark::State& state)
{
    constexpr int kCount = 100'000;
    std::vector<std::string> texts;
    std::string frames;
    for (int id = 0; id < kCount; ++id) {
        // The text is kept for the floor's parse, and its frame is appended to one long run of
        // bytes. All this is built before any timing starts.
        frames += frame(kText, texts.emplace_back(presenceText(id, "At lunch")));
    }

    Session session;
    Timings library;
    Timings floor;
    for ([[maybe_unused]] auto round : state) {
        library.measure([&] { session.deliver(frames, kCount); });
        // One round makes 400,000 writes of 11 bytes, which main has sent to the null device.
        floor.measure([&] {
            for (const std::string& text : texts) {
                picojson::value value;
                require(picojson::parse(value, text).empty(), "The text is not JSON.");
                for (int line = 0; line < 4; ++line) {
                    require(write(STDERR_FILENO, "short line\n", 11) == 11, "The write failed.");
                }
            }
        });
    }
    reportBesideFloor(state, library.medianMilliseconds(), floor.medianMilliseconds());
}

/// Floor: sixteen times the time of one notification of 1 MiB. On a new channel the receive buffer
/// has yet to grow.
void notificationOf16MiB(benchmark::State& state, bool onANewChannel)
{
    const std::string large = frame(kText, presenceText(0, std::string(16 << 20, 'x')));
    const std::string small = frame(kText, presenceText(0, std::string(1 << 20, 'x')));

    std::optional<Session> session;
    const auto measure = [&](Timings& timings, const std::string& frames) {
        // Reached before the timing starts, so connecting is never counted. Without
        // `onANewChannel` the first call creates the session that all later ones share; with it,
        // emplace destroys the old session before building the next.
        if (!session || onANewChannel) {
            session.emplace();
        }
        timings.measure([&] { session->deliver(frames, 1); });
    };
    Timings library;
    Timings floor;
    for ([[maybe_unused]] auto round : state) {
        measure(library, large);
        measure(floor, small);
    }
    // If the small notification takes 2 ms, the floor is 32 ms, and 48 ms for the large one gives
    // a ratio of 1.5.
    reportBesideFloor(state, library.medianMilliseconds(), 16 * floor.medianMilliseconds());
}

/// The processor time of all threads but this one, over a second.
void idleChannel(benchmark::State& state)
{
    const auto othersMicroseconds = [] {
        const auto read = [](clockid_t clock) {
            timespec time{};
            clock_gettime(clock, &time);
            return 1e6 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e3;
        };
        // The process clock covers every thread, so taking away the calling thread's share leaves
        // the others. Both readings must therefore come from the same thread.
        return read(CLOCK_PROCESS_CPUTIME_ID) - read(CLOCK_THREAD_CPUTIME_ID);
    };

    const Session session;
    std::this_thread::sleep_for(100ms); // The connect's last steps are not idleness.
    const double before = othersMicroseconds();
    for ([[maybe_unused]] auto round : state) {
        std::this_thread::sleep_for(1s);
    }
    // This is a total over all rounds, and a figure for one second only because the benchmark is
    // registered with one iteration.
    state.counters["cpu_us"] = othersMicroseconds() - before;
}

void teardownAgainstASilentPeer(benchmark::State& state)
{
    Timings teardown;
    for ([[maybe_unused]] auto round : state) {
        Session session;
        session.deliver(frame(kText, presenceText(0, "")), 1);
        teardown.measure([&] { session.api.reset(); });
    }
    state.counters["ms"] = teardown.medianMilliseconds();
}

// The file counts in pages, and its first number is read only to reach the second. With pages of
// 4096 bytes, 500 resident pages give 2000 KiB.
double residentKiB()
{
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

/// Floor: the handles and the memory after the first ten.
void thousandReconnects(benchmark::State& state)
{
    Session session;
    const auto reconnect = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // A connect is refused while a channel is open, so the loop waits until processEvents
            // has reported the end before it connects again.
            session.desktop.dropChannel();
            const auto ended = [&] { return session.api->processEvents() == ConnectionError; };
            require(support::eventually(ended, 50us), "The end was not reported.");
            session.connect();
            session.desktop.takeRequests(); // Its records are not the library's memory.
        }
    };
    for ([[maybe_unused]] auto round : state) {
        // What is set up once falls into these ten rounds and not into the growth. Both readings
        // follow a completed connect, so they compare like with like. A growth of 495 KiB would be
        // half a KiB for each of the 990 reconnects.
        reconnect(10);
        state.counters["floor_handles"] = static_cast<double>(support::openHandleCount());
        const double before = residentKiB();
        reconnect(990);
        state.counters["handles"] = static_cast<double>(support::openHandleCount());
        state.counters["growth_KiB"] = residentKiB() - before;
    }
}

} // namespace

// The reconnects come first: memory that the others have freed could hide a leak.
BENCHMARK(thousandReconnects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(oneCommand)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(hundredThousandNotifications)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notificationOf16MiB, again, false)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(notificationOf16MiB, first, true)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(idleChannel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(teardownAgainstASilentPeer)->Iterations(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    try {
        // Must precede the first request, since libcurl follows the proxy variables even for this
        // machine.
        support::bypassProxies();
        // The library's trace goes to standard error, and a terminal there would slow what is
        // measured. Errors are therefore printed to standard output below.
        require(std::freopen("/dev/null", "w", stderr) != nullptr, "There is no null device.");
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
