#include "gui_support.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "messages.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

int g_messagesSeen = 0;

} // namespace

ExpectMessage::ExpectMessage(const wxString& text)
    : wxExpectModal<wxMessageDialog>(wxID_OK), m_text(text)
{
}

int ExpectMessage::OnInvoked(wxMessageDialog* dialog) const
{
    ++g_messagesSeen;
    EXPECT_EQ(dialog->GetMessage(), m_text);
    EXPECT_EQ(dialog->GetTitle(), wxString(kMessageCaption));
    const long style = dialog->GetMessageDialogStyle();
    EXPECT_TRUE(style & wxOK);
    EXPECT_FALSE(style & (wxCANCEL | wxYES_NO));
    return wxID_OK;
}

wxString ExpectMessage::GetDefaultDescription() const
{
    return "message box \"" + m_text + "\"";
}

int MessagesSeen() { return g_messagesSeen; }


void WindowTest::SetUp()
{
    win = new WindowUnderTest;
    win->Show();
    ASSERT_TRUE(WaitFor([this] { return win->IsShownOnScreen(); }));
    win->Raise();
    Settle(50);
}

void WindowTest::TearDown()
{
    win->Destroy();
    // Deleting happens at idle time; let it run before the next window.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessIdle();
        wxYield();
    }
    win = nullptr;
}

void WindowTest::ChooseMenu(int id)
{
    ASSERT_TRUE(win->ProcessCommand(id)) << "menu item " << id;
    wxYield();
}

void WindowTest::Type(wxTextCtrl* field, const wxString& keys, const wxString& expected)
{
    field->SetFocus();
    ASSERT_TRUE(WaitFor([field] { return wxWindow::FindFocus() == field; })) << "no focus";
    field->SetInsertionPointEnd();
    wxUIActionSimulator sim;
    sim.Text(keys.utf8_str());
    EXPECT_TRUE(WaitFor([&] { return field->GetValue() == expected; }))
        << "typed «" << keys << "», field shows «" << field->GetValue() << "», expected «" << expected << "»";
}

void WindowTest::Key(int keyCode, int modifiers)
{
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
}

void WindowTest::Click(wxWindow* window)
{
    ASSERT_TRUE(window->IsShownOnScreen());
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    Settle(20);
    sim.MouseClick();
}

void WindowTest::ClickExpectingMessage(wxWindow* button, const wxString& message)
{
    const int before = MessagesSeen();
    wxTEST_DIALOG(
        {
            Click(button);
            EXPECT_TRUE(WaitFor([before] { return MessagesSeen() > before; }))
                << "no message box after clicking «" << button->GetLabel() << "»";
        },
        ExpectMessage(message));
}

void WindowTest::ClickExpectingNoMessage(wxWindow* button, const std::function<bool()>& changed)
{
    // Any box that opens now is caught and failed by the runner's own hook.
    Click(button);
    if (changed) {
        EXPECT_TRUE(WaitFor(changed)) << "clicking «" << button->GetLabel() << "» changed nothing";
    }
    Settle(200);
}

void WindowTest::Erase(wxTextCtrl* field)
{
    field->SetFocus();
    ASSERT_TRUE(WaitFor([field] { return wxWindow::FindFocus() == field; }));
    field->SetInsertionPointEnd();
    wxUIActionSimulator sim;
    for (size_t i = field->GetValue().length(); i > 0; --i)
        sim.Char(WXK_BACK);
    EXPECT_TRUE(WaitFor([field] { return field->GetValue().empty(); }));
}

void WindowTest::ClickHeader(ResultsTable* table, std::size_t column)
{
    int x = 0;
    for (std::size_t c = 0; c < column; ++c)
        x += table->ColumnWidth(c);
    const wxRect rect = table->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetPosition() + wxPoint(x + table->ColumnWidth(column) / 2, table->HeightForRows(0) / 2));
    Settle(20);
    sim.MouseClick();
    // A second click soon after would be a double click, which Windows'
    // header takes for no click.
    Settle(700);
}

wxString WindowTest::ClipboardText()
{
    wxTextDataObject text;
    if (!wxTheClipboard->Open())
        return wxString();
    const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return got ? text.GetText() : wxString();
}

void HandOverTest::SetUp()
{
    WindowTest::SetUp();
    win->Bind(wxEVT_MENU_OPEN, &HandOverTest::OnMenuOpen, this);
}

void HandOverTest::TearDown()
{
    win->Unbind(wxEVT_MENU_OPEN, &HandOverTest::OnMenuOpen, this);
    WindowTest::TearDown();
}

void HandOverTest::HandOverFrom(wxTextCtrl* field, int key, int modifiers)
{
    m_menusOpened = 0;
    m_pickItem = 1;
    wxUIActionSimulator sim;
    if (key == 0) {
        const wxRect rect = field->GetScreenRect();
        sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        Settle(20);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    } else {
        field->SetFocus();
        ASSERT_TRUE(WaitFor([field] { return wxWindow::FindFocus() == field; }));
        sim.Char(key, modifiers);
    }
    ASSERT_TRUE(WaitFor([this] { return m_menusOpened > 0; })) << "no context menu";
    ASSERT_TRUE(WaitFor([this] { return win->m_book->GetSelection() == kStandardPage; }))
        << "the standard value page did not open";
}

void HandOverTest::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    ++m_menusOpened;
    if (m_pickItem == 0)
        return;
    const int item = m_pickItem;
    m_pickItem = 0;
    // Down selects the first item of a menu opened with nothing
    // selected; the keys go to the menu once it has the grab.
    win->CallAfter([item] {
        wxUIActionSimulator sim;
        wxMilliSleep(100);
        for (int i = 0; i < item; ++i)
            sim.Char(WXK_DOWN);
        sim.Char(WXK_RETURN);
    });
}

void HandOverTest::PickFromContextMenu(wxWindow* window, int item)
{
    m_menusOpened = 0;
    m_pickItem = item;
    wxUIActionSimulator sim;
    const wxRect rect = window->GetScreenRect();
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    Settle(20);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([this] { return m_menusOpened > 0; })) << "no context menu";
    Settle(300);
}
