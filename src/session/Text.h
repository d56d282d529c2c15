// Conversions between the session's texts and String, numbers and lists.

#pragma once

#include "TolvenarApi.h"

#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace TolvenarApi {

/// These three carry every byte, NUL bytes included.
std::string toStdString(const String& text);
String toApiString(const std::string& text);
std::ostream& operator<<(std::ostream& stream, const String& text);

/// The items with `separator` between them. A separator inside an item is not escaped.
template <typename Iterator>
std::string join(Iterator first, Iterator last, const std::string& separator)
{
    std::ostringstream out;
    out.imbue(std::locale::classic()); // The calling program's locale might write 12000 as 12,000.
    out.exceptions(std::ios::badbit);  // Or a lack of memory would cut the list short in silence.
    for (Iterator item = first; item != last; ++item) {
        if (item != first) {
            out << separator;
        }
        out << *item;
    }
    return out.str();
}

/// Plain decimal, in any locale.
std::string intToString(int value);

/// The pieces between the delimiters, empty ones included. A delimiter at the end adds no piece.
std::vector<std::string> split(const std::string& text, char delimiter);

/// Appends the pieces to `pieces` and returns it.
std::vector<std::string>& split(const std::string& text, char delimiter,
                                std::vector<std::string>& pieces);

} // namespace TolvenarApi
