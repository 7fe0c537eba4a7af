#include "parts_memory.h"

#include <wx/config.h>
#include <wx/log.h>

namespace {

// The store start-up set, never one made on demand.
wxConfigBase* Store()
{
    return wxConfigBase::Get(false);
}

} // namespace

wxString RememberedPartsFile()
{
    wxConfigBase* store = Store();
    return store ? store->Read(kPartsFileEntry, wxString()) : wxString();
}

void RememberPartsFile(const wxString& path)
{
    // A store that cannot be written remembers nothing, quietly.
    wxLogNull quiet;
    if (wxConfigBase* store = Store()) {
        store->Write(kPartsFileEntry, path);
        store->Flush();
    }
}

void ForgetPartsFile()
{
    wxLogNull quiet;
    wxConfigBase* store = Store();
    if (store && store->HasEntry(kPartsFileEntry)) {
        store->DeleteEntry(kPartsFileEntry, true);
        store->Flush();
    }
}
