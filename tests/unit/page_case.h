// A table row for the calculator pages: field texts in page order, the
// field solved, and what the page must do.
#pragma once

#include "solve.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

struct PageCase
{
    std::size_t target;
    std::vector<const char*> texts;
    const char* result;      // written into the target, or nullptr
    const wchar_t* message;  // shown, or nullptr
    bool clears = false;
};

inline std::ostream& operator<<(std::ostream& os, const PageCase& c)
{
    os << "target " << c.target << " texts";
    for (const char* t : c.texts)
        os << " «" << t << "»";
    return os;
}

inline FieldTexts TextsOf(const PageCase& c)
{
    FieldTexts texts;
    for (const char* t : c.texts)
        texts.emplace_back(t);
    return texts;
}

inline void ExpectDecision(const SolveDecision& d, const PageCase& c)
{
    EXPECT_EQ(d.writeResult, c.result != nullptr);
    if (c.result) {
        EXPECT_EQ(d.resultText, c.result);
    }
    EXPECT_EQ(d.message, c.message ? wxString(c.message) : wxString());
    EXPECT_EQ(d.clearFields, c.clears);
}
