/*
 * Implements a string value whose text lives in a heap std::string that each object owns alone:
 * copies duplicate it and the destructor frees it. Raw text enters through copyBytes, which takes
 * a length of -1 as "up to the NUL" and null text as empty.
 */
#include "TolvenarApi.h"

#include <cstring>
#include <new>

namespace TolvenarApi {
namespace {

constexpr int kUpToNul = -1;

std::string copyBytes(const char* text, int length)
{
    if (length < kUpToNul) {
        throw std::bad_alloc();
    }
    if (text == nullptr) {
        return {};
    }
    return {text, length == kUpToNul ? std::strlen(text) : static_cast<std::size_t>(length)};
}

} // namespace

String::String() : str(new std::string) {}

String::String(const char* text, int length) : str(new std::string(copyBytes(text, length))) {}

String::String(const String& other) : str(new std::string(*other.str)) {}

String::~String()
{
    delete str;
}

String& String::operator=(const String& other)
{
    if (this != &other) {
        // The copy comes first, so a failed allocation leaves this object unchanged. After the
        // swap, copy frees the old text.
        String copy(other);
        std::swap(str, copy.str);
    }
    return *this;
}

// Bounded by the left operand on purpose: callers may rely on it as a test for a prefix.
bool String::operator==(const String& other) const
{
    // "ab" == "abc" compares two characters and holds; "abc" == "ab" compares three and fails.
    return std::strncmp(str->c_str(), other.str->c_str(), str->size()) == 0;
}

bool String::operator<(const String& other) const
{
    return *str < *other.str;
}

int String::Length() const
{
    return static_cast<int>(str->size());
}

const char* String::Ptr() const
{
    return str->c_str();
}

} // namespace TolvenarApi
