#include "session/Handshake.h"

#include "session/Json.h"
#include "session/Text.h"

#include <utility>

namespace TolvenarApi {

std::string connectionInfoToJson(const ConnectionInfo& info)
{
    picojson::object tables;
    for (const auto& [name, table] : info.localizedStrings) {
        tables.emplace(toStdString(name), localizedTableToJson(table));
    }

    picojson::object body;
    body.emplace("uuid", toStdString(info.uuid));
    body.emplace("version", toStdString(info.version));
    body.emplace("usb_headset", info.usbHeadset);
    body.emplace("localized_strings", std::move(tables));
    return picojson::value(std::move(body)).serialize();
}

picojson::object localizedTableToJson(const std::map<String, String>& table)
{
    picojson::object object;
    for (const auto& [key, text] : table) {
        object.emplace(toStdString(key), toStdString(text));
    }
    return object;
}

std::string parseSessionId(const std::string& body)
{
    return getString("session_id", parseJson(body));
}

} // namespace TolvenarApi
