// What a calculator page hands to the standard value page from a field's
// context menu.
#pragma once

#include "combination_search.h"
#include "solve.h"

#include <wx/string.h>

#include <optional>

enum class HandOverPage { Series, Parallel, Regulator, Node };

struct HandOver
{
    wxString target;    // for the target field; empty: nothing
    bool divider = false;
    DividerKind kind = DividerKind::Divider;
    wxString input;     // U总 or Ref
    wxString output;    // Ua or Vout
    wxString nearOhms;      // R1 + R2 or R1; empty: the page keeps its own
};

// From the field at index field (in page order) of a page whose fields hold
// texts: a resistance field's value becomes the target (on the parallel
// page R总 when the field is empty); the divider page hands U总, Ua and
// R1 + R2, the regulator page Vout, Ref and R1. Nothing when there is
// nothing to hand over.
std::optional<HandOver> HandOverFrom(HandOverPage page, std::size_t field, const FieldTexts& texts);
