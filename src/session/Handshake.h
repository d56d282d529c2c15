// The two messages that open a session.

#pragma once

#include "TolvenarApi.h"

#include <picojson.h>

#include <map>
#include <string>

namespace TolvenarApi {

/// The request: compact JSON, with the members of every object in the byte order of their names.
std::string connectionInfoToJson(const ConnectionInfo& info);

picojson::object localizedTableToJson(const std::map<String, String>& table);

/// The session identifier in the answer, or the empty text.
std::string parseSessionId(const std::string& body);

} // namespace TolvenarApi
