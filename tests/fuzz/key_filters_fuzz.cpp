// The key filters of the numeric fields and of the two SMD code fields,
// driven by random key sequences from an empty field. A model field applies
// what a filter lets through the way the text control does: Backspace
// deletes the character before the caret, Enter and Tab insert nothing, a
// printable character is inserted at the caret while the field is below its
// maximum length. After every key the text must still obey the field's rule.
#include "fuzz_input.h"
#include "number_keys.h"
#include "smd_codes.h"

#include <wx/defs.h>

namespace {

// Keys the toolkit reports as character events besides printable ones.
const int kSpecialKeys[] = {
    WXK_DELETE, WXK_LEFT, WXK_RIGHT, WXK_UP, WXK_DOWN, WXK_HOME, WXK_END, WXK_INSERT,
    WXK_PAGEUP, WXK_PAGEDOWN, WXK_ESCAPE, WXK_F1, WXK_F10, WXK_NUMPAD0, WXK_NUMPAD9,
    WXK_NUMPAD_DECIMAL, WXK_NUMPAD_ENTER, WXK_NUMPAD_TAB, WXK_NUMPAD_DELETE, WXK_NUMPAD_SUBTRACT,
    WXK_CONTROL_A, WXK_CONTROL_C, WXK_CONTROL_V, WXK_CONTROL_X, WXK_CONTROL_Z, WXK_MENU,
    WXK_SHIFT, WXK_CONTROL, WXK_ALT, WXK_WINDOWS_LEFT, WXK_NONE, WXK_SPECIAL1,
};

// A key code: mostly ASCII (control characters included), sometimes one of
// the special keys, sometimes any code at all.
int NextKey(FuzzInput& in)
{
    const uint8_t b = in.Byte();
    if (b < 0x80)
        return b;
    if (b < 0xC0)
        return kSpecialKeys[(b - 0x80) % (sizeof kSpecialKeys / sizeof kSpecialKeys[0])];
    return int(in.U32());
}

bool IsDigit(int k) { return k >= '0' && k <= '9'; }
bool IsPrintableAscii(int k) { return k >= 32 && k < 127; }
bool IsMultiplier(int k) { return k > 0 && k < 128 && wxString("ABCDEFXYabcdefxy").Find(wxUniChar(k)) != wxNOT_FOUND; }
bool IsR(int k) { return k == 'R' || k == 'r'; }

wxString Describe(const wxString& text, int key, const wxString& keys)
{
    return wxString::Format(L"text «%s» after key %d; keys so far: %s", text, key, keys);
}

struct ModelField
{
    wxString text;
    size_t caret = 0;
    size_t maxLength;

    // Applies a key that the filter let through; false for a key that a
    // field must never take.
    bool Apply(int key)
    {
        if (key == WXK_BACK) {
            if (caret > 0) {
                text.erase(caret - 1, 1);
                --caret;
            }
            return true;
        }
        if (key == WXK_RETURN || key == WXK_TAB)
            return true;
        if (!IsPrintableAscii(key))
            return false;
        if (text.length() < maxLength) {
            text.insert(caret, 1, wxUniChar(key));
            ++caret;
        }
        return true;
    }
};

// Digits and at most one "." or one "e", at most 8 characters.
bool NumberRuleHolds(const wxString& text)
{
    int separators = 0;
    for (wxUniChar c : text) {
        if (c == '.' || c == 'e')
            ++separators;
        else if (!(c >= '0' && c <= '9'))
            return false;
    }
    return separators <= 1 && text.length() <= 8;
}

void NumberField(FuzzInput& in)
{
    ModelField field{wxString(), 0, 8};
    wxString keys;
    while (!in.AtEnd()) {
        // Now and then the caret is put somewhere else with the mouse.
        if (in.Byte() % 8 == 0) {
            field.caret = in.Byte() % (field.text.length() + 1);
            continue;
        }
        const int key = NextKey(in);
        keys << key << ' ';
        const bool hasSeparator = field.text.Contains(".") || field.text.Contains("e");
        const bool accepted = AcceptNumberKey(key, field.text);

        // What the filter must decide. Tab may pass or not: it moves the focus.
        if (IsDigit(key) || key == WXK_BACK || key == WXK_RETURN)
            FUZZ_CHECK(accepted, Describe(field.text, key, keys));
        else if (key == '.' || key == 'e')
            FUZZ_CHECK(accepted == !hasSeparator, Describe(field.text, key, keys));
        else if (key != WXK_TAB)
            FUZZ_CHECK(!accepted, Describe(field.text, key, keys));

        if (accepted)
            FUZZ_CHECK(field.Apply(key), Describe(field.text, key, keys));
        FUZZ_CHECK(NumberRuleHolds(field.text), Describe(field.text, key, keys));
    }
}

// Keys that fit the code at position n of each row (typing at the end).
bool FitsPrecision(size_t n, int key) { return n <= 1 ? IsDigit(key) : n == 2 ? IsMultiplier(key) : IsDigit(key); }
bool FitsNormal(size_t n, int key, const wxString& text)
{
    if (n == 0 || n >= 4)
        return IsDigit(key);
    const bool hasR = text.Contains("R") || text.Contains("r");
    return IsDigit(key) || (IsR(key) && !hasR);
}

bool PrecisionRuleHolds(const wxString& text)
{
    if (text.length() > 3)
        return false;
    for (size_t i = 0; i < text.length(); ++i) {
        const int c = int(text[i].GetValue());
        if (i < 2 ? !IsDigit(c) : !IsMultiplier(c))
            return false;
    }
    return true;
}

bool NormalRuleHolds(const wxString& text)
{
    if (text.length() > 4)
        return false;
    int rs = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        const int c = int(text[i].GetValue());
        if (IsR(c) && i > 0)
            ++rs;
        else if (!IsDigit(c))
            return false;
    }
    return rs <= 1;
}

void SmdField(FuzzInput& in, SmdRow row)
{
    ModelField field{wxString(), 0, size_t(row == SmdRow::Precision ? 3 : 4)};
    wxString keys;
    while (!in.AtEnd()) {
        const int key = NextKey(in);
        keys << key << ' ';
        const size_t n = field.text.length();
        const bool accepted = AcceptSmdKey(row, key, field.text);

        if (key == WXK_BACK || key == WXK_RETURN)
            FUZZ_CHECK(accepted, Describe(field.text, key, keys));
        else if (key != WXK_TAB && n < field.maxLength) {
            const bool fits = row == SmdRow::Precision ? FitsPrecision(n, key) : FitsNormal(n, key, field.text);
            FUZZ_CHECK(accepted == fits, Describe(field.text, key, keys));
        }

        // A full field takes no further character whatever the filter says.
        if (accepted)
            FUZZ_CHECK(field.Apply(key), Describe(field.text, key, keys));

        const bool holds = row == SmdRow::Precision ? PrecisionRuleHolds(field.text) : NormalRuleHolds(field.text);
        FUZZ_CHECK(holds, Describe(field.text, key, keys));
        field.caret = field.text.length();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    switch (in.Byte() % 3) {
    case 0: NumberField(in); break;
    case 1: SmdField(in, SmdRow::Precision); break;
    default: SmdField(in, SmdRow::Normal); break;
    }
    return 0;
}
