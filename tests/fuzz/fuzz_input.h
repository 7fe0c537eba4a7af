// Turns a fuzzer's bytes into the inputs of Voltaro's plain functions:
// numbers, key codes and texts that a text control can hold.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }
    size_t Remaining() const { return m_size - m_pos; }

    // Past the end every read gives 0.
    uint8_t Byte() { return AtEnd() ? 0 : m_data[m_pos++]; }
    uint32_t U32();

    // Up to maxChars characters, every one a valid Unicode code point: ASCII
    // as it is (control characters included), then characters that users
    // meet in Chinese text and in numbers (总, Ω, full-width digits, the
    // ideographic space, combining marks, emoji), then any code point.
    wxString Text(size_t maxChars);

    // The rest of the input read as UTF-8; bytes that are not UTF-8 are
    // read as Latin-1, as a paste from an 8-bit source arrives.
    wxString RawText();

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// Fails the run with a message naming the input that broke a property.
[[noreturn]] void FuzzFail(const char* what, const wxString& detail);

#define FUZZ_CHECK(cond, detail)                                                \
    do {                                                                       \
        if (!(cond))                                                           \
            FuzzFail(#cond, (detail));                                         \
    } while (0)
