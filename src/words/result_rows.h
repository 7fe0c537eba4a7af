// A results table in words: its columns, and for each row the cells as they
// are shown and copied, the whole row in a sentence (its tooltip, and what a
// screen reader describes it by), and the numbers its columns sort by.
#pragma once

#include <wx/string.h>

#include <vector>

struct ResultColumn
{
    const wchar_t* header;
    bool sorts; // a click on the header sorts the rows by this column
};

struct ResultRow
{
    std::vector<wxString> cells;  // one for each column
    wxString whole;
    std::vector<double> sortKeys; // one for each column; read where it sorts
};

// A row's details under its table: its parts as the rows of a small table,
// and beside them a summary of a few short lines.
struct RowDetails
{
    std::vector<ResultRow> parts;
    wxString summary;
};
