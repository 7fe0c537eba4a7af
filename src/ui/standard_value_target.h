// What the window hands to the standard value page: the numbers of a
// calculator page or a page of our own, and a parts list from the command
// line. The window knows the page by this alone.
#pragma once

#include <wx/string.h>

struct HandOver;
struct PartsList;

class StandardValueTarget
{
public:
    // Takes over what is handed over and searches with it; the page is
    // shown first.
    virtual void TakeHandOver(const HandOver& handOver) = 0;
    // Makes the list read from path the searches' parts, and the one
    // remembered.
    virtual void UsePartsList(const wxString& path, const PartsList& list) = 0;
    // The path of the list loaded, or remembered from before; empty: none.
    virtual wxString PartsListPath() const = 0;

protected:
    ~StandardValueTarget() = default;
};
