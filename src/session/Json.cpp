#include "session/Json.h"

#include "platform/Trace.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

namespace TolvenarApi {
namespace {

constexpr int kMaxDepth = 100;

/// Builds values as picojson does, but counts every level. picojson's own limit misses objects
/// inside objects, so a long run of them would overflow the calling program's stack.
class BoundedContext : public picojson::default_parse_context {
public:
    using Input = picojson::input<const char*>;

    BoundedContext(picojson::value& out, const char* end, int depth)
        : default_parse_context(&out), end(end), depth(depth)
    {
    }

    bool parse_array_start()
    {
        return depth < kMaxDepth && default_parse_context::parse_array_start();
    }

    bool parse_object_start()
    {
        return depth < kMaxDepth && default_parse_context::parse_object_start();
    }

    bool parse_array_item(Input& input, std::size_t /*index*/)
    {
        return parseInner(out_->get<picojson::array>().emplace_back(), input);
    }

    bool parse_object_item(Input& input, const std::string& key)
    {
        return parseInner(out_->get<picojson::object>()[key], input);
    }

    /// Makes room up to the next quote first: grown by doubling, a long text takes three times its
    /// size in fresh memory.
    bool parse_string(Input& input)
    {
        *out_ = picojson::value(std::string());
        auto& text = out_->get<std::string>();
        const char* const start = input.cur();
        text.reserve(static_cast<std::size_t>(std::find(start, end, '"') - start));
        return picojson::_parse_string(text, input);
    }

private:
    bool parseInner(picojson::value& out, Input& input)
    {
        BoundedContext inner(out, end, depth + 1);
        return picojson::_parse(inner, input);
    }

    const char* end;
    int depth;
};

template <typename Type>
Type memberOr(const char* key, const picojson::object& object, const Type& fallback)
{
    const Type* member = findMember<Type>(key, object);
    return member != nullptr ? *member : fallback;
}

} // namespace

// Not through picojson's operator>>, which writes a process-wide error text without a lock.
picojson::value parseJson(std::string_view text)
{
    const char* const end = text.data() + text.size();
    picojson::value value;
    try {
        BoundedContext context(value, end, 0);
        picojson::_parse(context, text.data(), end, nullptr);
    } catch (const std::overflow_error&) {
        // A number such as 1e999. As after any syntax error, what came before it counts.
    }
    return value;
}

int toInt(double number)
{
    const bool fits = number > INT_MIN - 1.0 && number < INT_MAX + 1.0;
    return fits ? static_cast<int>(number) : INT_MIN;
}

bool getBool(const char* key, const picojson::object& object)
{
    return memberOr(key, object, false);
}

double getNumber(const char* key, const picojson::object& object)
{
    return memberOr(key, object, -1.0);
}

int getInt(const char* key, const picojson::object& object)
{
    return toInt(getNumber(key, object));
}

std::string getString(const char* key, const picojson::object& object)
{
    return memberOr(key, object, std::string());
}

std::string getString(const char* key, const picojson::value& value)
{
    if (!value.is<picojson::object>()) {
        return {};
    }
    platform::trace("is object");
    return getString(key, value.get<picojson::object>());
}

picojson::object getObject(const char* key, picojson::value value)
{
    if (!value.is<picojson::object>()) {
        return {};
    }
    picojson::value& member = value.get<picojson::object>()[key];
    return member.is<picojson::object>() ? std::move(member.get<picojson::object>())
                                         : picojson::object();
}

} // namespace TolvenarApi
