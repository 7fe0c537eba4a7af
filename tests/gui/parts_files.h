// The parts list's file in the window tests: the file dialog answered, and
// a list of thousands written for the searches that run beside the window.
#pragma once

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/string.h>
#include <wx/testing.h>

#include <cstddef>

// The file dialog, answered with a path (OK) or cancelled; Count() says how
// many were answered.
class ExpectPartsFile : public wxExpectModal<wxFileDialog>
{
public:
    explicit ExpectPartsFile(const wxString& path, int id = wxID_OK) : wxExpectModal<wxFileDialog>(path, id) {}

    static int& Count()
    {
        static int count = 0;
        return count;
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        ++Count();
        EXPECT_EQ(dialog->GetMessage(), L"选择元件清单");
        EXPECT_TRUE(dialog->GetWindowStyle() & wxFD_OPEN);
        return wxExpectModal<wxFileDialog>::OnInvoked(dialog);
    }
};

// A temporary list of count values of four significant digits over six
// decades, each once, the same every run; empty when it cannot be written.
wxString WriteManyParts(std::size_t count);
