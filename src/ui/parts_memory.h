// The one thing Voltaro remembers: the path of the last parts list loaded,
// in the toolkit's configuration store (wxConfigBase::Get(), which start-up
// points at the registry on Windows and at a file in the user's config
// folder elsewhere). Without a store nothing is remembered.
#pragma once

#include <wx/string.h>

// The entry's path within the store.
inline constexpr wchar_t kPartsFileEntry[] = L"/PartsList/File";

wxString RememberedPartsFile();
void RememberPartsFile(const wxString& path);
// Removes the entry, and its group when that is left empty.
void ForgetPartsFile();
