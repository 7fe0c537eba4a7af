#include "parts_files.h"

#include "number_text.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <cmath>
#include <random>
#include <set>

wxString WriteManyParts(std::size_t count)
{
    const wxString path = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/voltaro-parts") + ".txt";
    std::mt19937 random(7);
    std::set<long> mantissas;
    while (mantissas.size() < count)
        mantissas.insert(1000 + long(random() % 9000) + 10000 * long(random() % 6));
    wxString text;
    for (long m : mantissas)
        text += FormatFixed((m % 10000) * std::pow(10.0, double(m / 10000) - 1), 1) + "\n";
    wxFile file(path, wxFile::write);
    if (!file.IsOpened() || !file.Write(text, wxConvUTF8))
        return wxString();
    return path;
}
