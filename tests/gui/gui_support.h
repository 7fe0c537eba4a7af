// Driving the real main window: real keys and clicks through the X server,
// message boxes caught and checked.
#pragma once

#include <gtest/gtest.h>

#include <wx/testing.h>

#include "myWin.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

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

// Polls, processing events, until the predicate holds or the time is up.
bool WaitFor(const std::function<bool()>& predicate, int milliseconds = 3000);
// Processes events for a while, for checks that something did not happen.
void Settle(int milliseconds = 150);

// The real window with its controls opened up for the tests.
class WindowUnderTest : public myWin
{
public:
    WindowUnderTest();

    using MyCalculate::m_book;
    using MyCalculate::m_seriesUText;
    using MyCalculate::m_seriesR1Text;
    using MyCalculate::m_seriesR2Text;
    using MyCalculate::m_seriesUaText;
    using MyCalculate::m_seriesUButton;
    using MyCalculate::m_seriesR1Button;
    using MyCalculate::m_seriesR2Button;
    using MyCalculate::m_seriesUaButton;
    using MyCalculate::m_seriesResetButton;
    using MyCalculate::m_seriesTitle;
    using MyCalculate::m_seriesBitmap;
    using MyCalculate::m_parallelR1Text;
    using MyCalculate::m_parallelR2Text;
    using MyCalculate::m_parallelRTotalText;
    using MyCalculate::m_parallelR1Button;
    using MyCalculate::m_parallelR2Button;
    using MyCalculate::m_parallelRTotalButton;
    using MyCalculate::m_parallelResetButton;
    using MyCalculate::m_regulatorR1Text;
    using MyCalculate::m_regulatorR2Text;
    using MyCalculate::m_regulatorVoutText;
    using MyCalculate::m_regulatorRefText;
    using MyCalculate::m_regulatorR1Button;
    using MyCalculate::m_regulatorR2Button;
    using MyCalculate::m_regulatorVoutButton;
    using MyCalculate::m_regulatorRefButton;
    using MyCalculate::m_regulatorResetButton;
    using MyCalculate::m_nodeU1Text;
    using MyCalculate::m_nodeU2Text;
    using MyCalculate::m_nodeR1Text;
    using MyCalculate::m_nodeR2Text;
    using MyCalculate::m_nodeR3Text;
    using MyCalculate::m_nodeU3Text;
    using MyCalculate::m_nodeU1Button;
    using MyCalculate::m_nodeU2Button;
    using MyCalculate::m_nodeR1Button;
    using MyCalculate::m_nodeR2Button;
    using MyCalculate::m_nodeR3Button;
    using MyCalculate::m_nodeU3Button;
    using MyCalculate::m_nodeResetButton;
    using MyCalculate::m_radioFourBand;
    using MyCalculate::m_radioFiveBand;
    using MyCalculate::m_bandTitle5;
    using MyCalculate::m_bandColour1;
    using MyCalculate::m_bandColour2;
    using MyCalculate::m_bandColour3;
    using MyCalculate::m_bandColour4;
    using MyCalculate::m_bandColour5;
    using MyCalculate::m_band1Buttons;
    using MyCalculate::m_band2Buttons;
    using MyCalculate::m_band3Buttons;
    using MyCalculate::m_band4Buttons;
    using MyCalculate::m_band5Buttons;
    using MyCalculate::m_colourReading;
    using MyCalculate::m_colourTolerance;
    using MyCalculate::m_smdPrecisionText;
    using MyCalculate::m_smdNormalText;
    using MyCalculate::m_smdPrecisionResult;
    using MyCalculate::m_smdNormalResult;
    using MyCalculate::m_aboutLink;
    using MyCalculate::m_aboutQrBitmap;
    using MyCalculate::m_aboutPhone;
    using MyCalculate::m_aboutQq;
    using MyCalculate::m_menubar;
    using MyCalculate::AccessibleControls;
};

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

    WindowUnderTest* win = nullptr;
};
