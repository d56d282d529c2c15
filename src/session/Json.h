// The one place where JSON is read. Nothing that the desktop client sends makes these fail: a
// member that is missing or of another type gives a default.

#pragma once

#include <picojson.h>

#include <string>
#include <string_view>

namespace TolvenarApi {

/// Reads one value. After a syntax error it holds what was read before, or null; a number too
/// large for a double and nesting beyond 100 levels count as syntax errors.
picojson::value parseJson(std::string_view text);

/// The member `key` if it has the type `Type`, otherwise null.
template <typename Type>
const Type* findMember(const char* key, const picojson::object& object)
{
    const auto member = object.find(key);
    const bool found = member != object.end() && member->second.is<Type>();
    return found ? &member->second.get<Type>() : nullptr;
}

/// Truncates toward zero. A number beyond an int, on either side, gives the smallest int.
int toInt(double number);

/// False by default.
bool getBool(const char* key, const picojson::object& object);

/// -1 by default.
double getNumber(const char* key, const picojson::object& object);
int getInt(const char* key, const picojson::object& object);

/// Empty by default. The second form traces "is object" when `value` is one.
std::string getString(const char* key, const picojson::object& object);
std::string getString(const char* key, const picojson::value& value);

/// Empty by default. Move `value` in, and the member is not copied.
picojson::object getObject(const char* key, picojson::value value);

} // namespace TolvenarApi
