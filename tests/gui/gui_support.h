// Driving the real main window: real keys and clicks through the X server,
// message boxes caught and checked.
#pragma once

#include <gtest/gtest.h>

#include <wx/testing.h>

#include "window_under_test.h"

// Reports what wxTEST_DIALOG finds wrong as a test failure, never as a box.
class GTestModalHook : public wxTestingModalHook
{
public:
    GTestModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func), m_file(file), m_line(line) {}

protected:
    void ReportFailure(const wxString& msg) override
    {
        ADD_FAILURE_AT(m_file, m_line) << msg.utf8_str().data();
    }

private:
    const char* m_file;
    int m_line;
};

#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook

// A message box of the calculator pages with exactly this text; answers OK.
class ExpectMessage : public wxExpectModal<wxMessageDialog>
{
public:
    explicit ExpectMessage(const wxString& text);

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;
    wxString GetDefaultDescription() const override;

private:
    wxString m_text;
};

// How many message boxes the tests have seen so far.
int MessagesSeen();


// Each test gets a freshly opened window and a clean X input state.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses a menu item the way a user does, through the menu bar's event.
    void ChooseMenu(int id);

    // Focuses the field and types the text with real key presses; waits until
    // the field shows expected, which must end with a key it accepts.
    void Type(wxTextCtrl* field, const wxString& keys, const wxString& expected);
    // Sends one special key (WXK_LEFT, WXK_BACK, ...) to the focused field.
    void Key(int keyCode, int modifiers = wxMOD_NONE);
    // Clicks the middle of a window with the real mouse.
    void Click(wxWindow* window);
    // Clicks a calculator button that must show exactly this message.
    void ClickExpectingMessage(wxWindow* button, const wxString& message);
    // Clicks a button that must show no message; waits for changed to hold.
    void ClickExpectingNoMessage(wxWindow* button, const std::function<bool()>& changed = {});
    // Empties a field by keyboard: select-all is refused there, so Backspace.
    void Erase(wxTextCtrl* field);
    // Clicks the header of a results table's column with the real mouse.
    void ClickHeader(ResultsTable* table, std::size_t column);
    // The text on the clipboard; empty when there is none.
    static wxString ClipboardText();

    WindowUnderTest* win = nullptr;
};

class wxMenuEvent;

// A window test that hands a calculator field over to the standard value
// page through the field's context menu.
class HandOverTest : public WindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a field's context menu (right click, or a key with the field
    // focused) and, once it shows, picks its first item with the keyboard.
    void HandOverFrom(wxTextCtrl* field, int key = 0, int modifiers = wxMOD_NONE);
    // Right-clicks the middle of a window and, once its context menu shows,
    // picks its item-th item (from 1) with the keyboard.
    void PickFromContextMenu(wxWindow* window, int item);

    int m_menusOpened = 0;

private:
    void OnMenuOpen(wxMenuEvent& event);

    int m_pickItem = 0; // the item the next menu opened takes; 0: none
};
