#include "session/Text.h"

#include <algorithm>
#include <string_view>

namespace TolvenarApi {
namespace {

std::string_view bytesOf(const String& text)
{
    return {text.Ptr(), static_cast<std::size_t>(text.Length())};
}

} // namespace

std::string toStdString(const String& text)
{
    return std::string(bytesOf(text));
}

String toApiString(const std::string& text)
{
    return {text.data(), static_cast<int>(text.size())};
}

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    return stream << bytesOf(text);
}

std::string intToString(int value)
{
    return std::to_string(value);
}

std::vector<std::string> split(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::vector<std::string>& split(const std::string& text, char delimiter,
                                std::vector<std::string>& pieces)
{
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace TolvenarApi
