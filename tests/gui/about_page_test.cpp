// The About page shows the publisher details the program was built with.
#include "gui_support.h"

#include "about_constants.h"

namespace {

using AboutPage = WindowTest;

TEST_F(AboutPage, ShowsTheConfiguredDetails)
{
    ChooseMenu(ID_MENU_ABOUT);
    EXPECT_EQ(win->m_aboutLink->GetLabel(), wxString::FromUTF8(aboutOrganisationName));
    EXPECT_EQ(win->m_aboutLink->GetURL(), wxString::FromUTF8(aboutWebAddress));
    EXPECT_EQ(win->m_aboutPhone->GetLabel(), wxString(L"电话:") + aboutPhoneNumber);
    EXPECT_EQ(win->m_aboutQq->GetLabel(), wxString("QQ:") + aboutQqNumber);
    EXPECT_EQ(win->m_aboutQrBitmap->GetBitmap().GetSize(), wxSize(152, 152));
    EXPECT_TRUE(win->m_aboutQrBitmap->IsShownOnScreen());
    EXPECT_TRUE(win->m_aboutLink->IsShownOnScreen());
    // The phone line stands to the right of the QR code, QQ under it.
    EXPECT_GT(win->m_aboutPhone->GetPosition().x, win->m_aboutQrBitmap->GetPosition().x);
    EXPECT_GT(win->m_aboutQq->GetPosition().y, win->m_aboutPhone->GetPosition().y);
}

} // namespace
