// The SMD code reader, typed into with real keys.
#include "gui_support.h"

#include <wx/uiaction.h>

namespace {

class SmdPage : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ChooseMenu(ID_MENU_SMD);
    }
    wxString Precision() { return win->m_smdPrecisionResult->GetLabel(); }
    wxString Normal() { return win->m_smdNormalResult->GetLabel(); }
};

TEST_F(SmdPage, PrecisionCodesAreReadWhileTyped)
{
    Type(win->m_smdPrecisionText, "01A", "01A");
    EXPECT_EQ(Precision(), wxString(L"读数: 100.00Ω"));
    Key(WXK_BACK);
    ASSERT_TRUE(WaitFor([this] { return win->m_smdPrecisionText->GetValue() == "01"; }));
    Type(win->m_smdPrecisionText, "F", "01F");
    EXPECT_EQ(Precision(), wxString(L"读数: 10.00MΩ"));
    // Without its letter the code belongs to no reading.
    Key(WXK_BACK);
    EXPECT_TRUE(WaitFor([this] { return Precision().empty(); }));
    EXPECT_EQ(win->m_smdPrecisionText->GetValue(), "01");
    Erase(win->m_smdPrecisionText);
    Type(win->m_smdPrecisionText, "97A", "97A");
    EXPECT_TRUE(Precision().empty());
}

TEST_F(SmdPage, PrecisionFieldTakesOnlyTheCodeShape)
{
    // Letters refused at the start, digits refused at the letter, and only
    // the eight multiplier letters pass.
    Type(win->m_smdPrecisionText, "a0zR6 Hx", "06x");
    EXPECT_EQ(Precision(), wxString(L"读数: 11.30Ω"));
}

TEST_F(SmdPage, NormalCodesFollowEveryChange)
{
    Type(win->m_smdNormalText, "4", "4");
    EXPECT_EQ(Normal(), wxString(L"读数: 0.00Ω"));
    Type(win->m_smdNormalText, "72", "472");
    EXPECT_EQ(Normal(), wxString(L"读数: 4.70KΩ"));
    Type(win->m_smdNormalText, "2", "4722");
    EXPECT_EQ(Normal(), wxString(L"读数: 47.20KΩ"));
    Erase(win->m_smdNormalText);
    EXPECT_EQ(Normal(), wxString(L"读数: 0.00Ω"));
    Type(win->m_smdNormalText, "R4rR7", "4r7");
    EXPECT_EQ(Normal(), wxString(L"读数: 4.7Ω"));
}

TEST_F(SmdPage, EditingKeysOtherThanBackspaceDoNothing)
{
    Type(win->m_smdNormalText, "12", "12");
    for (int key : {WXK_LEFT, WXK_HOME, WXK_DELETE})
        Key(key);
    Key('V', wxMOD_CONTROL);
    Type(win->m_smdNormalText, "3", "123");
    EXPECT_EQ(Normal(), wxString(L"读数: 12.00KΩ"));
}

TEST_F(SmdPage, ReleasingTheMouseOverOneRowEmptiesTheOther)
{
    Type(win->m_smdNormalText, "103", "103");
    Type(win->m_smdPrecisionText, "01A", "01A");
    Click(win->m_smdPrecisionText);
    EXPECT_TRUE(WaitFor([this] { return win->m_smdNormalText->IsEmpty(); }));
    EXPECT_EQ(Normal(), wxString(L"读数: 0.00Ω"));
    EXPECT_EQ(Precision(), wxString(L"读数: 100.00Ω"));

    Click(win->m_smdNormalText);
    EXPECT_TRUE(WaitFor([this] { return win->m_smdPrecisionText->IsEmpty(); }));
    EXPECT_TRUE(Precision().empty());
}

} // namespace
