#include "solve.h"

#include "messages.h"
#include "number_text.h"

#include <cmath>
#include <limits>

Outcome Outcome::Of(double value)
{
    Outcome o;
    o.value = value;
    return o;
}

Outcome Outcome::Refuse(const wxString& message, bool clearFields)
{
    Outcome o;
    o.refused = true;
    o.message = message;
    o.clearFields = clearFields;
    return o;
}

SolveDecision DecideSolve(const FieldTexts& texts, std::size_t target,
                          const Formula& formula, int decimals)
{
    SolveDecision decision;

    bool sourceMissing = false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (i != target && texts[i].empty())
            sourceMissing = true;

    if (!sourceMissing) {
        FieldValues values(texts.size(), std::numeric_limits<double>::quiet_NaN());
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (i != target)
                values[i] = StrToDouble(texts[i]);

        const Outcome outcome = formula(values);
        if (outcome.refused) {
            decision.message = outcome.message;
            decision.clearFields = outcome.clearFields;
        } else if (!std::isfinite(outcome.value)) {
            // A zero divisor or an undefined result: nothing sensible to show.
            decision.message = kMsgCannotCompute;
        } else {
            decision.writeResult = true;
            decision.resultText = FormatFixed(outcome.value, decimals);
        }
    }

    // Judged on the texts as read: a target that already holds text is left
    // alone without a word.
    if (sourceMissing && texts[target].empty())
        decision.message = kMsgMissingInput;

    return decision;
}
