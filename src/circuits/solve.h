// The solve pattern shared by the numeric pages: a quantity button solves
// its own field from all the page's other fields.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

// What one quantity's formula makes of its inputs: a value, or a refusal
// with the message to show.
struct Outcome
{
    bool refused = false;
    double value = 0.0;
    wxString message;
    bool clearFields = false; // the refusal also empties every field

    static Outcome Of(double value);
    static Outcome Refuse(const wxString& message, bool clearFields = false);
};

// What a page does after a quantity button press. An empty message shows
// no box; the fields are changed before the box appears.
struct SolveDecision
{
    bool writeResult = false;
    wxString resultText;
    bool clearFields = false;
    wxString message;
};

using FieldTexts = std::vector<wxString>;
using FieldValues = std::vector<double>;
using Formula = std::function<Outcome(const FieldValues&)>;

// texts are all of the page's fields as read before anything is written;
// target is the field being solved. The formula gets every other field's
// value (the target's slot holds NaN) and runs only when none is empty.
// A result that is not a finite number is never written.
SolveDecision DecideSolve(const FieldTexts& texts, std::size_t target,
                          const Formula& formula, int decimals);
