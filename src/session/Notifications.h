// What notifications look like and what each means to the observer.

#pragma once

#include "TolvenarApi.h"

#include <picojson.h>

#include <istream>
#include <string>
#include <string_view>

namespace TolvenarApi {

/// Reads {"notification": {"event": NAME, "parameters": {...}}} and returns the parameters.
/// `event`, passed empty, receives the name and stays empty when there is none. A stream is read to
/// its end.
picojson::object parseNotification(const std::string& text, std::string& event);
picojson::object parseNotification(std::istream& stream, std::string& event);

/// Tells the observer of one event. No parameter is required: each has a default.
using EventHandler = void (*)(ApiObserver& observer, const picojson::object& parameters);

/// Null for an unknown event.
EventHandler findEventHandler(std::string_view event);

} // namespace TolvenarApi
