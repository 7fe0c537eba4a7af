// What a calculator page hands to the standard value page from a field's
// context menu: the numbers as the calculator page itself reads its fields.
#pragma once

#include "combination_search.h"
#include "solve.h"

#include <wx/string.h>

#include <optional>

enum class HandOverPage { Series, Parallel, Regulator, Node };

struct HandOver
{
    std::optional<double> target; // for the target field
    bool divider = false;
    DividerKind kind = DividerKind::Divider;
    std::optional<double> input;    // U总 or Ref
    std::optional<double> output;   // Ua or Vout
    std::optional<double> nearOhms; // R1 + R2 or R1
};

// From the field at index field (in page order: the page's SeriesField,
// ParallelField, RegulatorField or NodeField) of a page whose fields hold
// texts, each read as the calculator pages read them (StrToDouble; an empty
// field hands nothing): a resistance field's value becomes the target (on
// the parallel page R总 when the field is empty); the divider page hands U总,
// Ua and R1 + R2, the regulator page Ref, Vout and R1. Nothing when there is
// nothing to hand over.
std::optional<HandOver> HandOverFrom(HandOverPage page, std::size_t field, const FieldTexts& texts);

// A handed-over number as the standard value page's fields take it: plain
// decimals without an exponent, up to 15 significant digits and as many as
// fit in the field, no trailing zeros («13793.1», «0.0004», «4»). A number
// too large or too small to be written there at all becomes one that the
// page refuses as out of range, as it would the number itself
// («9999999999999999», «0»).
wxString HandOverText(double value);
