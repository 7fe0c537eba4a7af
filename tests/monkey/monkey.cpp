// A monkey on the real Voltaro window: a seeded random sequence of real
// mouse clicks, key presses, menu choices, calculator fields' context menus
// and middle-button pastes, with every message box answered. After each
// action the window must still be sane: no toolkit assertion, no numeric
// field holding «inf» or «nan» or more than one separator from typing,
// readings in their form, the standard value page's and the op-amp page's
// results those of a search in the series shown, the op-amp page's labels
// those of its circuit, the RC and 555 pages' rows those their words give
// for the fields and their details and picture those of the chosen row,
// the title of the page shown. At the end the
// window is closed the way a window manager closes it, and the program must
// end by itself.
//
// Usage: voltaro_monkey [SEED [ACTIONS]]   (VOLTARO_MONKEY_SEED and
// VOLTARO_MONKEY_ACTIONS work too). The seed is printed so that a failing
// run can be replayed.
#include "window_under_test.h"
#include "amplifier_words.h"
#include "band_look.h"
#include "band_strip.h"
#include "hand_over.h"
#include "capacitor_codes.h"
#include "capacitor_words.h"
#include "gain_circuit.h"
#include "led_words.h"
#include "ohm_words.h"
#include "messages.h"
#include "parts_file.h"
#include "standard_messages.h"
#include "standard_words.h"
#include "timing_parts.h"
#include "timing_words.h"
#include "value_text.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <glib-object.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

int g_failures = 0;
int g_asserts = 0;
int g_messages = 0;
int g_fileDialogs = 0;
int g_keyUps = 0; // key releases the window has seen
std::map<int, int> g_buttonPresses; // button events seen, by the button's id
std::deque<std::string> g_recent; // the last actions, for the failure report

void Fail(const std::string& what)
{
    if (g_failures++ == 0) {
        std::fprintf(stderr, "monkey: FAILED: %s\nmonkey: last actions:\n", what.c_str());
        for (const std::string& a : g_recent)
            std::fprintf(stderr, "  %s\n", a.c_str());
    } else {
        std::fprintf(stderr, "monkey: FAILED: %s\n", what.c_str());
    }
    std::fflush(stderr);
}

std::string U8(const wxString& s) { return std::string(s.utf8_str().data()); }

// The sample parts list the file dialog is answered with.
wxString KitFile()
{
    return wxString::FromUTF8(VOLTARO_TEST_DATA) + "/parts/kit-e12.txt";
}

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ++g_asserts;
    Fail("toolkit assertion " + U8(file) + ":" + std::to_string(line) + " in " + U8(func) + ": " + U8(cond) + " " + U8(msg));
}

// Every message box is answered with OK at once; its caption and text must
// be the program's own.
class AnswerEveryBox : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        // The parts list's file dialog: the sample kit, or cancelled.
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            ++g_fileDialogs;
            const bool load = g_fileDialogs % 2 == 1;
            g_recent.push_back(std::string("  file dialog ") + (load ? "answered with the kit" : "cancelled"));
            if (!load)
                return wxID_CANCEL;
            files->SetPath(KitFile());
            return wxID_OK;
        }
        ++g_messages;
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box) {
            Fail("a dialog that is no message box: " + U8(dialog->GetTitle()));
            return wxID_CANCEL;
        }
        static const wxString texts[] = {
            kMsgMissingInput, kMsgWrongResistance, kMsgTotalTooLarge, kMsgVoutBelowRef, kMsgCannotCompute,
            kMsgTargetMissing, kMsgNotAResistance, kMsgResistanceRange, kMsgNotAVoltage, kMsgVoltageRange,
            kMsgUaNotBelowU, kMsgNoCombination, kMsgLedMissing, kMsgLedNotANumber, kMsgLedSupplyRange,
            kMsgLedForwardRange, kMsgLedCurrentRange, kMsgLedCountRange, kMsgLedSupplyTooLow, kMsgAdjustRange,
            kMsgRequiredRange, kMsgOhmTooFew, kMsgOhmNotAValue, kMsgOhmQuantityRange,
            kMsgOhmResistanceRange, kMsgOhmPowerTooLarge, kMsgTimeNotAValue, kMsgTimeRange, kMsgFrequencyNotAValue,
            kMsgFrequencyRange, kMsgDutyNotAValue, kMsgDutyWithoutDiode, kMsgDutyWithDiode,
            kMsgResistorRangeNotAValue, kMsgResistorRangeOutside, kMsgResistorRangeBackwards,
            kMsgCapacitorRangeNotAValue, kMsgCapacitorRangeOutside, kMsgCapacitorRangeBackwards,
            kMsgTimerBelowLeastOhms, kMsgNoResistorInRange, kMsgNoCapacitorInRange, kMsgPartsToleranceOutOfRange,
            kMsgGainNotANumber, kMsgGainNotPositive, kMsgGainBelowOne, kMsgInvertingGainTooSmall, kMsgGainTooLarge,
            kMsgRgRange, kMsgRinRange,
        };
        bool known = false;
        for (const wxString& t : texts)
            known = known || box->GetMessage() == t;
        if (!known || box->GetTitle() != kMessageCaption)
            Fail("message box «" + U8(box->GetMessage()) + "» with caption «" + U8(box->GetTitle()) + "»");
        g_recent.push_back("  box «" + U8(box->GetMessage()) + "» answered OK");
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// Texts pasted into fields: the filters never see them.
const wchar_t* const kPastes[] = {
    L"", L"nan", L"inf", L"-inf", L"NaN", L"INFINITY", L"1e999", L"-1e999", L"-0", L"0x1p4", L"1e-999",
    L"12abc", L"1.2.3", L"1e5e5", L"  7", L"总12", L"4R7", L"01A", L"96F", L"R", L"rr", L"😀", L"1😀2",
    L"e\u0301", L"1\u0308", L"\u202E123", L"\u0001\u0002\u001b", L"1\t2", L"3\r\n4", L"\u3000", L"１２３",
    L"99999999999999999999", L"0.000000001", L"-5", L"1,5", L"Ω", L"读数:",
};

// Keys typed into whatever has the focus: characters the filters take or
// refuse, control combinations and navigation keys.
struct Key
{
    int code;
    int modifiers;
    const char* name;
};
const Key kKeys[] = {
    {'0', 0, "0"}, {'1', 0, "1"}, {'2', 0, "2"}, {'4', 0, "4"}, {'5', 0, "5"}, {'7', 0, "7"}, {'9', 0, "9"},
    {'.', 0, "."}, {'e', 0, "e"}, {'E', 0, "E"}, {'+', 0, "+"}, {'-', 0, "-"}, {',', 0, ","}, {' ', 0, "space"},
    {'a', 0, "a"}, {'b', 0, "b"}, {'f', 0, "f"}, {'x', 0, "x"}, {'y', 0, "y"}, {'z', 0, "z"}, {'r', 0, "r"},
    {'R', 0, "R"}, {'A', 0, "A"}, {'F', 0, "F"}, {'H', 0, "H"}, {'S', 0, "S"}, {'Z', 0, "Z"}, {'i', 0, "i"},
    {'n', 0, "n"}, {'/', 0, "/"}, {'*', 0, "*"},
    {'A', wxMOD_CONTROL, "Ctrl+A"}, {'C', wxMOD_CONTROL, "Ctrl+C"}, {'V', wxMOD_CONTROL, "Ctrl+V"},
    {'X', wxMOD_CONTROL, "Ctrl+X"}, {'Z', wxMOD_CONTROL, "Ctrl+Z"}, {'H', wxMOD_CONTROL, "Ctrl+H"},
    {WXK_INSERT, wxMOD_SHIFT, "Shift+Insert"}, {WXK_DELETE, wxMOD_SHIFT, "Shift+Delete"},
    {WXK_LEFT, 0, "Left"}, {WXK_RIGHT, 0, "Right"}, {WXK_UP, 0, "Up"}, {WXK_DOWN, 0, "Down"},
    {WXK_HOME, 0, "Home"}, {WXK_END, 0, "End"}, {WXK_DELETE, 0, "Delete"}, {WXK_BACK, 0, "Backspace"},
    {WXK_BACK, 0, "Backspace"}, {WXK_BACK, 0, "Backspace"}, {WXK_RETURN, 0, "Enter"}, {WXK_TAB, 0, "Tab"},
    {WXK_TAB, wxMOD_SHIFT, "Shift+Tab"}, {WXK_PAGEUP, 0, "PageUp"}, {WXK_ESCAPE, 0, "Escape"},
    {WXK_LEFT, wxMOD_SHIFT, "Shift+Left"}, {WXK_HOME, wxMOD_SHIFT, "Shift+Home"},
};

const Key kFieldKeys[] = {
    {'0', 0, "0"}, {'1', 0, "1"}, {'3', 0, "3"}, {'6', 0, "6"}, {'8', 0, "8"}, {'.', 0, "."}, {'.', 0, "."},
    {'e', 0, "e"}, {'e', 0, "e"}, {'r', 0, "r"}, {'c', 0, "c"}, {WXK_BACK, 0, "Backspace"},
};

// What the standard value page's fields take: values as electronics people
// write them (4k7, 2M2, R47, 3V3), and what they refuse.
const Key kValueKeys[] = {
    {'1', 0, "1"}, {'2', 0, "2"}, {'4', 0, "4"}, {'7', 0, "7"}, {'9', 0, "9"}, {'.', 0, "."}, {'k', 0, "k"},
    {'K', 0, "K"}, {'M', 0, "M"}, {'m', 0, "m"}, {'R', 0, "R"}, {'G', 0, "G"}, {'V', 0, "V"}, {' ', 0, "space"},
    {WXK_BACK, 0, "Backspace"}, {WXK_RETURN, 0, "Enter"},
};

// What the RC and 555 pages' fields take: times, frequencies, capacitances
// and duties with their prefixes and units.
const Key kTimingKeys[] = {
    {'1', 0, "1"}, {'2', 0, "2"}, {'4', 0, "4"}, {'7', 0, "7"}, {'0', 0, "0"}, {'.', 0, "."}, {'k', 0, "k"},
    {'M', 0, "M"}, {'m', 0, "m"}, {'u', 0, "u"}, {'n', 0, "n"}, {'p', 0, "p"}, {'s', 0, "s"}, {'H', 0, "H"},
    {'z', 0, "z"}, {'F', 0, "F"}, {'%', 0, "%"}, {WXK_BACK, 0, "Backspace"}, {WXK_RETURN, 0, "Enter"},
};

// What the op-amp page's gain takes: times and decibels, and what it
// refuses.
const Key kGainKeys[] = {
    {'1', 0, "1"}, {'2', 0, "2"}, {'0', 0, "0"}, {'4', 0, "4"}, {'7', 0, "7"}, {'.', 0, "."}, {'d', 0, "d"},
    {'B', 0, "B"}, {'-', 0, "-"}, {'k', 0, "k"}, {' ', 0, "space"}, {WXK_BACK, 0, "Backspace"},
    {WXK_RETURN, 0, "Enter"},
};

// The series the standard value page offers, as its choice names them.
// «0.00%», «<1ppm», or a sign, digits and «%» or «ppm».
bool IsDeviation(const wxString& text)
{
    if (text == L"0.00%" || text == L"<1ppm")
        return true;
    wxString number;
    if (!text.EndsWith(L"%", &number) && !text.EndsWith(L"ppm", &number))
        return false;
    double value = 0;
    return (number.StartsWith(L"+") || number.StartsWith(L"-")) && number.Mid(1).ToCDouble(&value) && value > 0;
}

// What the series choice's item searches: a series by its name, or the
// sample kit once the file dialog has loaded it.
std::optional<PartSource> SeriesNamed(const wxString& name)
{
    for (ESeries series : kAllSeries)
        if (name == SeriesName(series))
            return PartSource(series);
    if (name.StartsWith(L"我的元件 (")) {
        static const PartsListReading kit = ReadPartsFile(KitFile());
        if (kit.list && name == PartsItemLabel(&*kit.list))
            return PartSource(kit.list->parts);
    }
    return std::nullopt;
}

// The calculator pages whose fields hand over to the standard value page.
const HandOverPage kHandOverPages[] = {HandOverPage::Series, HandOverPage::Parallel, HandOverPage::Regulator,
                                       HandOverPage::Node};

// Where a numeric field's text came from since it was last empty.
enum class Origin { Typed, Written, Pasted };

class Monkey
{
public:
    Monkey(WindowUnderTest* frame, unsigned seed, int actions)
        : m_frame(frame), m_book(frame->m_book), m_random(seed), m_actions(actions)
    {
        FindNewFields();
        if (m_numeric.size() != 4)
            Fail("the first page's numeric fields were not found");
        frame->Bind(wxEVT_MENU_OPEN, &Monkey::OnMenuOpen, this);
    }

    ~Monkey() { m_frame->Unbind(wxEVT_MENU_OPEN, &Monkey::OnMenuOpen, this); }

    int Done() const { return m_step; }

    void Run()
    {
        CheckInvariants("start");
        for (int step = 1; step <= m_actions && g_failures == 0; ++step) {
            m_step = step;
            const unsigned kind = Pick(100);
            const auto start = std::chrono::steady_clock::now();
            int k;
            if (kind < 8)
                MenuAction(), k = 0;
            else if (kind < 45)
                ClickButton(), k = 1;
            else if (kind < 85)
                TypeKeys(), k = 2;
            else
                Paste(), k = 3;
            m_time[k] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++m_count[k];
            CheckInvariants(m_action);
            if (step % 500 == 0) {
                std::printf("monkey: %d actions, %d message boxes answered, %d menu choices\n", step, g_messages, m_menus);
                std::fflush(stdout);
            }
        }
    }

private:
    unsigned Pick(unsigned n) { return unsigned(m_random() % n); }

    void Log(const std::string& action)
    {
        m_action = "#" + std::to_string(m_step) + " page " + std::to_string(m_book->GetSelection()) + ": " + action;
        g_recent.push_back(m_action);
        while (g_recent.size() > 30)
            g_recent.pop_front();
    }

    std::vector<wxWindow*> ShownOnPage(const std::function<bool(wxWindow*)>& wanted)
    {
        std::vector<wxWindow*> found;
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            for (wxWindow* child : w->GetChildren()) {
                if (wanted(child) && child->IsShownOnScreen() && child->IsEnabled())
                    found.push_back(child);
                walk(child);
            }
        };
        walk(m_book->GetCurrentPage());
        return found;
    }

    void MoveTo(wxWindow* w, wxPoint offset = wxPoint(-1, -1))
    {
        const wxRect r = w->GetScreenRect();
        if (offset == wxPoint(-1, -1))
            offset = wxPoint(r.width / 2, r.height / 2);
        m_sim.MouseMove(r.GetPosition() + offset);
        Settle(2);
    }

    // A page from the menu bar, or a calculator field's context menu.
    void MenuAction()
    {
        // On a page that lists rows, their table's menu or header as often
        // as the menu bar.
        if (!TablesWithRows().empty() && Pick(2) == 0) {
            TableAction();
            return;
        }
        const unsigned which = Pick(unsigned(PageCount()) + 4);
        if (int(which) < PageCount())
            ChooseMenu(int(which));
        else if (int(which) < PageCount() + 2)
            FieldMenu();
        else
            TableAction();
    }

    // True when the page was chosen.
    bool ChooseMenu(int page)
    {
        // "计算程序(C)" holds pages 0 to 5 and then our own pages, from
        // PAGE_FIRST_OWN (7) on; the About page (6) is in "帮助".
        const int id = MenuItemOfPage(page);
        ++m_menus;
        Log("menu item " + std::to_string(id));

        // A click on the first menu's title opens it; Right moves to the
        // second menu, Down walks the items, Enter chooses.
        const wxRect bar = m_frame->m_menubar->GetScreenRect();
        m_sim.MouseMove(bar.x + 25, bar.y + bar.height / 2);
        Settle(8);
        m_sim.MouseClick();
        Settle(40);
        if (id == ID_MENU_ABOUT) {
            m_sim.Char(WXK_RIGHT);
            Settle(20);
        }
        const int downs = id == ID_MENU_ABOUT ? 1 : page >= PAGE_FIRST_OWN ? page : page + 1;
        for (int i = 0; i < downs; ++i)
            m_sim.Char(WXK_DOWN);
        Settle(10);
        m_sim.Char(WXK_RETURN);
        if (WaitFor([&] { return m_book->GetSelection() == page && m_frame->GetTitle() == myWin::PageTitle(page); }, 1500)) {
            ++m_menusByMouse;
            return true;
        }
        // The menu did not answer as expected: close whatever is open.
        m_sim.Char(WXK_ESCAPE);
        m_sim.Char(WXK_ESCAPE);
        Settle(30);
        ++m_menusMissed;
        g_recent.push_back("  (the menu did not choose page " + std::to_string(page) + ")");
        return false;
    }

    // Opens a calculator field's context menu (right click, the menu key or
    // Shift+F10) and either hands the page's numbers over to the standard
    // value page with its first item or closes it with Escape.
    void FieldMenu()
    {
        int page = m_book->GetSelection();
        if (page > PAGE_NODE) {
            if (!ChooseMenu(int(Pick(4))))
                return;
            page = m_book->GetSelection();
        }
        auto fields = FieldsOnPage();
        std::sort(fields.begin(), fields.end(), [](wxWindow* a, wxWindow* b) { return a->GetId() < b->GetId(); });
        if (fields.empty())
            return;
        // The page's fields in its own order are in the order of their ids.
        const std::size_t index = Pick(unsigned(fields.size()));
        wxTextCtrl* field = fields[index];
        FieldTexts texts;
        for (wxTextCtrl* f : fields)
            texts.push_back(f->GetValue());
        const std::optional<HandOver> handOver = HandOverFrom(kHandOverPages[page], index, texts);
        static const char* const ways[] = {"right click", "Menu", "Shift+F10"};
        const unsigned way = Pick(3);
        m_handOverWanted = Pick(2) == 0;
        Log(std::string("context menu of field ") + std::to_string(field->GetId()) + " by " + ways[way] +
            (m_handOverWanted ? ", hand over" : ", Escape"));
        ++m_fieldMenus;
        RememberFields();
        m_menuOpened = false;
        m_fieldMenuAwaited = true;
        if (way == 0) {
            MoveTo(field);
            m_sim.MouseClick(wxMOUSE_BTN_RIGHT);
        } else {
            MoveTo(field);
            m_sim.MouseClick();
            Settle(10);
            m_sim.Char(way == 1 ? WXK_MENU : WXK_F10, way == 1 ? wxMOD_NONE : wxMOD_SHIFT);
        }
        // The menu runs its own loop: once this wait sees it opened, it has
        // closed again and its choice is carried out.
        const bool opened = WaitFor([this] { return m_menuOpened; }, 1500);
        m_fieldMenuAwaited = false;
        Settle(10);
        NoteChanges(nullptr);
        if (!opened) {
            ++m_fieldMenusMissed;
            g_recent.push_back("  (no menu opened)");
            return;
        }
        if (m_handOverOffered != handOver.has_value())
            Fail(std::string("the hand-over item is ") + (m_handOverOffered ? "offered" : "withheld") +
                 " for field " + std::to_string(field->GetId()));
        if (!(m_handOverWanted && m_handOverOffered)) {
            if (m_book->GetSelection() != page)
                Fail("closing a field's menu changed the page");
            return;
        }
        if (!WaitFor([this] { return m_book->GetSelection() == kStandardPage; }, 1500)) {
            Fail("the hand-over did not open the standard value page");
            return;
        }
        ++m_handOvers;
        if (handOver)
            CheckHandOver(*handOver);
    }

    // The standard value page holds what the field handed over, and has
    // searched with it where it could.
    void CheckHandOver(const HandOver& handOver)
    {
        WindowUnderTest* f = m_frame;
        const auto series = SeriesNamed(f->Standard().m_seriesChoice->GetStringSelection());
        if (!series)
            return; // reported by the page's checks
        if (handOver.target) {
            const wxString target = HandOverText(*handOver.target);
            if (f->Standard().m_targetText->GetValue() != target)
                Fail("the target field holds «" + U8(f->Standard().m_targetText->GetValue()) + "» after the hand-over of «" +
                     U8(target) + "»");
            const std::string rows = RowsDiffer(AnswerTarget(target, *series));
            if (!rows.empty())
                Fail("after the hand-over: " + rows);
        }
        if (!handOver.divider)
            return;
        if (f->Standard().m_regulatorRadio->GetValue() != (handOver.kind == DividerKind::Regulator))
            Fail("the hand-over chose the wrong divider mode");
        const auto shown = [](const std::optional<double>& v) { return v ? HandOverText(*v) : wxString(); };
        if ((handOver.input && f->Standard().m_inputText->GetValue() != shown(handOver.input))
            || f->Standard().m_outputText->GetValue() != shown(handOver.output)
            || (handOver.nearOhms && f->Standard().m_nearText->GetValue() != shown(handOver.nearOhms)))
            Fail("the divider fields do not hold what was handed over");
        if (!f->Standard().m_inputText->IsEmpty() && handOver.output) {
            const std::string pairs = PairsDiffer(AnswerDivider(handOver.kind, f->Standard().m_inputText->GetValue(),
                                                                shown(handOver.output),
                                                                f->Standard().m_nearText->GetValue(), *series, Bench()));
            if (!pairs.empty())
                Fail("after the hand-over: " + pairs);
        }
    }

    // A results table on the page, with rows: a click on a column's header,
    // or its context menu (right click or the menu key) with «复制»,
    // «复制全部» or Escape. The clipboard then holds what the table copies.
    std::vector<wxWindow*> TablesWithRows()
    {
        return ShownOnPage([](wxWindow* w) {
            auto* table = dynamic_cast<ResultsTable*>(w);
            return table && table->RowCount() > 0;
        });
    }

    void TableAction()
    {
        auto tables = TablesWithRows();
        if (tables.empty()) {
            // Random keys seldom fill a whole divider: one is typed in, so
            // that the tables are tried too.
            FillDivider();
            CheckInvariants(m_action);
            tables = TablesWithRows();
            if (tables.empty())
                return;
        }
        auto* table = static_cast<ResultsTable*>(tables[Pick(unsigned(tables.size()))]);
        const unsigned what = Pick(5);
        if (what == 0) {
            const std::size_t column = Pick(unsigned(table->Columns().size()));
            Log("click the header of column " + std::to_string(column));
            int x = 0;
            for (std::size_t c = 0; c < column; ++c)
                x += table->ColumnWidth(c);
            MoveTo(table, wxPoint(x + table->ColumnWidth(column) / 2, table->HeightForRows(0) / 2));
            m_sim.MouseClick();
            Settle(30);
            ++m_headerClicks;
            return;
        }
        m_tableItem = int(what) - 1; // 0: Escape, 1: «复制», 2: «复制全部»; 3: «按标准阻值选配» where offered
        if (m_tableItem == 3 && !TimingTableOf(table) && table != m_frame->Amplifier().m_resultTable)
            m_tableItem = 0;
        static const char* const items[] = {"Escape", "copy", "copy all", "hand over"};
        Log(std::string("table menu: ") + items[m_tableItem]);
        wxTheClipboard->Open();
        wxTheClipboard->SetData(new wxTextDataObject(L"monkey"));
        wxTheClipboard->Close();
        m_menuOpened = false;
        m_tableMenuAwaited = true;
        MoveTo(table);
        if (Pick(2) == 0) {
            m_sim.MouseClick(wxMOUSE_BTN_RIGHT);
        } else {
            m_sim.MouseClick();
            Settle(10);
            m_sim.Char(WXK_MENU);
        }
        const bool opened = WaitFor([this] { return m_menuOpened; }, 1500);
        m_tableMenuAwaited = false;
        Settle(20);
        if (!opened) {
            ++m_tableMenusMissed;
            g_recent.push_back("  (no table menu opened)");
            return;
        }
        ++m_tableMenus;
        if (m_tableItem == 3) {
            CheckRowHandOver(table);
            return;
        }
        wxTextDataObject text;
        wxTheClipboard->Open();
        wxTheClipboard->GetData(text);
        wxTheClipboard->Close();
        const wxString want = m_tableItem == 0 ? wxString(L"monkey") : table->CopiedText(m_tableItem == 2);
        if (text.GetText() != want)
            Fail("the clipboard holds «" + U8(text.GetText()) + "», not «" + U8(want) + "»");
    }

    // On the standard value page, a divider's or regulator's two voltages
    // typed in with the keys, then Enter.
    void FillDivider()
    {
        if (m_book->GetSelection() != kStandardPage && !ChooseMenu(kStandardPage))
            return;
        const bool regulator = m_frame->Standard().m_regulatorRadio->GetValue();
        Log(regulator ? "type a regulator from 1.25 V to 5 V" : "type a divider from 12 V to 3.3 V");
        RememberFields();
        const std::pair<wxTextCtrl*, const char*> fields[] = {
            {m_frame->Standard().m_inputText, regulator ? "1.25" : "12"},
            {m_frame->Standard().m_outputText, regulator ? "5" : "3.3"},
        };
        for (const auto& [field, text] : fields) {
            MoveTo(field);
            m_sim.MouseClick();
            Settle(10);
            m_sim.Char(WXK_END);
            for (std::size_t i = field->GetValue().length(); i > 0; --i)
                m_sim.Char(WXK_BACK);
            m_sim.Text(text);
            Settle(10);
        }
        m_sim.Char(WXK_RETURN);
        Settle(100);
        NoteChanges(nullptr);
        ++m_dividersTyped;
    }

    // The RC or 555 page whose table this is; null for any other.
    const TimingPageControls* TimingTableOf(const ResultsTable* table) const
    {
        for (const TimingPageControls* page : TimingPages())
            for (const ResultsTable* t : page->m_tables)
                if (t == table)
                    return page;
        return nullptr;
    }

    // The RC and 555 pages once built.
    std::vector<const TimingPageControls*> TimingPages() const
    {
        std::vector<const TimingPageControls*> pages;
        if (m_frame->Rc().m_title)
            pages.push_back(&m_frame->Rc());
        if (m_frame->Timer().m_title)
            pages.push_back(&m_frame->Timer());
        return pages;
    }

    // The standard value page after a row's «按标准阻值选配»: its target the
    // row's resistor (the RC's R, the 555's R1, the op-amp's Rf), its
    // members around it.
    void CheckRowHandOver(const ResultsTable* table)
    {
        const auto chosen = table->Chosen();
        std::optional<double> ohms;
        if (chosen && TimingTableOf(table)) {
            ohms = ReadResistanceText(table->Row(*chosen).cells[0]).value;
        } else if (chosen) {
            const std::vector<double>& rf = m_frame->AmplifierGain().RowRfOhms();
            if (*chosen < rf.size())
                ohms = rf[*chosen];
        }
        if (!ohms) {
            Fail("a hand-over from a table with no row chosen");
            return;
        }
        if (!WaitFor([this] { return m_book->GetSelection() == kStandardPage; }, 1500)) {
            Fail("the table's hand-over did not open the standard value page");
            return;
        }
        ++m_handOvers;
        ++m_rowHandOvers;
        HandOver handOver;
        handOver.target = *ohms;
        CheckHandOver(handOver);
    }

    // Once the menu opened by FieldMenu has the keys, picks its first item
    // or closes it. A context menu nobody waits for is closed too.
    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (!event.IsPopup())
            return;
        wxMenu* menu = event.GetMenu();
        if (m_tableMenuAwaited && !m_menuOpened) {
            m_menuOpened = true;
            // With «按标准阻值选配» first the copies are one further down.
            const bool handOver = menu && menu->FindItem(ID_MENU_HAND_OVER);
            const int item = m_tableItem;
            const int downs = item == 3 ? 1 : item + (handOver && item > 0 ? 1 : 0);
            m_frame->CallAfter([item, downs] {
                wxMilliSleep(100);
                wxUIActionSimulator sim;
                for (int i = 0; i < downs; ++i)
                    sim.Char(WXK_DOWN);
                sim.Char(item == 0 ? WXK_ESCAPE : WXK_RETURN);
            });
            return;
        }
        const bool awaited = m_fieldMenuAwaited && !m_menuOpened;
        m_menuOpened = true;
        m_handOverOffered = menu && menu->FindItem(ID_MENU_HAND_OVER) && menu->IsEnabled(ID_MENU_HAND_OVER);
        const bool pick = awaited && m_handOverWanted && m_handOverOffered;
        m_frame->CallAfter([pick] {
            wxMilliSleep(100);
            wxUIActionSimulator sim;
            if (pick) {
                // Down selects the first item of a menu opened with nothing
                // selected.
                sim.Char(WXK_DOWN);
                sim.Char(WXK_RETURN);
            } else {
                sim.Char(WXK_ESCAPE);
            }
        });
    }

    void ClickButton()
    {
        const auto buttons = ShownOnPage([](wxWindow* w) {
            return dynamic_cast<wxButton*>(w) || dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxChoice*>(w)
                || dynamic_cast<wxCheckBox*>(w);
        });
        if (buttons.empty()) {
            Log("no button on this page: a click on the page");
            MoveTo(m_book->GetCurrentPage(), wxPoint(5, 5));
            m_sim.MouseClick();
            Settle(15);
            return;
        }
        wxWindow* button = buttons[Pick(unsigned(buttons.size()))];
        if (auto* choice = dynamic_cast<wxChoice*>(button)) {
            ChangeSeries(choice);
            return;
        }
        const bool twice = Pick(20) == 0;
        Log(std::string(twice ? "double-click" : "click") + " «" + U8(button->GetLabel()) + "» id " + std::to_string(button->GetId()));
        RememberFields();
        m_timingRowsBefore.clear();
        for (const TimingPageControls* page : TimingPages())
            if (button == page->m_searchButton)
                m_timingRowsBefore = RowsOf(page->ShownTable());
        const int presses = g_buttonPresses[button->GetId()];
        const std::vector<wxString> gainsBefore = GainRowsShown();
        MoveTo(button);
        if (twice)
            m_sim.MouseDblClick();
        else
            m_sim.MouseClick();
        Settle(12);
        NoteChanges(nullptr);
        // A search on the standard value page shows exactly what its fields
        // ask for (or nothing, after its message); one on the op-amp page
        // too, or after its message what it showed before. A click that
        // some popup took (the series choice's list, opened by a typed key)
        // presses nothing.
        WindowUnderTest* f = m_frame;
        for (const TimingPageControls* page : TimingPages())
            if (button == page->m_searchButton) {
                CheckTimingSearch(*page, button, presses);
                return;
            }
        if (button == f->Amplifier().m_findButton) {
            if (!WaitFor([&] { return g_buttonPresses[button->GetId()] > presses; }, 300)) {
                g_recent.push_back("  (the click did not press the button)");
                return;
            }
            CheckGainSearch(gainsBefore);
            return;
        }
        if (button != f->Standard().m_findButton && button != f->Standard().m_pairsButton)
            return;
        if (!WaitFor([&] { return g_buttonPresses[button->GetId()] > presses; }, 300)) {
            g_recent.push_back("  (the click did not press the button)");
            return;
        }
        const auto series = SeriesNamed(f->Standard().m_seriesChoice->GetStringSelection());
        std::string differs, asked;
        if (button == f->Standard().m_findButton && series) {
            const TargetAnswer answer = AnswerTarget(f->Standard().m_targetText->GetValue(), *series);
            asked = "«" + U8(f->Standard().m_targetText->GetValue()) + "»";
            WaitFor([&] { return (differs = RowsDiffer(answer)).empty(); }, 1500);
        } else if (button == f->Standard().m_pairsButton && series) {
            const bool regulator = f->Standard().m_regulatorRadio->GetValue();
            const DividerAnswer answer = AnswerDivider(regulator ? DividerKind::Regulator : DividerKind::Divider,
                                                       f->Standard().m_inputText->GetValue(),
                                                       f->Standard().m_outputText->GetValue(),
                                                       f->Standard().m_nearText->GetValue(), *series, Bench());
            asked = std::string(regulator ? "regulator" : "divider") + " «" + U8(f->Standard().m_inputText->GetValue()) +
                    "» «" + U8(f->Standard().m_outputText->GetValue()) + "» near «" +
                    U8(f->Standard().m_nearText->GetValue()) + "»";
            WaitFor([&] { return (differs = PairsDiffer(answer)).empty(); }, 1500);
        }
        if (!differs.empty())
            Fail("after «" + U8(button->GetLabel()) + "» for " + asked + " in " +
                 U8(f->Standard().m_seriesChoice->GetStringSelection()) + ": " +
                 differs);
    }

    // Whether the choice's list is open (GTK's combo box popup).
    static bool ListShown(wxChoice* choice)
    {
        gboolean shown = FALSE;
        g_object_get(G_OBJECT(choice->GetHandle()), "popup-shown", &shown, nullptr);
        return shown;
    }

    // Opens the series choice's list with a click and walks it with the
    // arrow keys; Enter takes the series, Escape keeps the old one. When the
    // click leaves the list closed (it can close at once on the release),
    // the arrow keys move the focused choice itself.
    void ChangeSeries(wxChoice* choice)
    {
        const int steps = 1 + int(Pick(3));
        const bool up = Pick(2) == 0;
        const bool keep = Pick(5) == 0;
        Log("series «" + U8(choice->GetStringSelection()) + "»: " + std::to_string(steps) + (up ? " Up" : " Down") +
            (keep ? ", Escape" : ", Enter"));
        RememberFields();
        MoveTo(choice);
        m_sim.MouseClick();
        const bool listed = WaitFor([choice] { return ListShown(choice); }, 500);
        if (!listed)
            g_recent.push_back("  (the list did not open)");
        for (int i = 0; i < steps; ++i) {
            m_sim.Char(up ? WXK_UP : WXK_DOWN);
            Settle(10);
        }
        if (listed) {
            m_sim.Char(keep ? WXK_ESCAPE : WXK_RETURN);
            if (!WaitFor([choice] { return !ListShown(choice); }, 1000)) {
                g_recent.push_back("  (the list stayed open: Escape)");
                m_sim.Char(WXK_ESCAPE);
            }
        }
        Settle(50);
        NoteChanges(nullptr);
        ++m_seriesChanges;
        m_seriesLists += listed;
    }

    // Records where the fields' changes since RememberFields() came from. The
    // field that had the focus when a key was typed took the key: typing
    // keeps its origin (a pasted field stays pasted) and empties only by
    // deleting. Every other change was written or cleared by the program.
    // typedInto is null after a click, which types into no field.
    void NoteChanges(wxWindow* typedInto)
    {
        FindNewFields();
        for (wxTextCtrl* field : m_numeric) {
            const wxString now = field->GetValue();
            if (now.empty())
                m_origin[field] = Origin::Typed;
            else if (now != m_last[field] && field != typedInto)
                m_origin[field] = Origin::Written;
            m_last[field] = now;
        }
    }

    std::vector<wxTextCtrl*> FieldsOnPage()
    {
        std::vector<wxTextCtrl*> fields;
        for (wxWindow* w : ShownOnPage([](wxWindow* w) { return dynamic_cast<wxTextCtrl*>(w) != nullptr; }))
            fields.push_back(static_cast<wxTextCtrl*>(w));
        return fields;
    }

    void TypeKeys()
    {
        // Keys alone seldom make a whole gain: now and then one is typed.
        if (m_book->GetSelection() == kAmplifierPage && Pick(3) == 0) {
            TypeGain();
            return;
        }
        const auto fields = FieldsOnPage();
        std::string keys;
        // Keys on the About page could open the web link in a browser.
        if (m_book->GetSelection() == 6) {
            ClickButton();
            return;
        }
        if (!fields.empty() && Pick(4) != 0) {
            wxTextCtrl* field = fields[Pick(unsigned(fields.size()))];
            // A click somewhere in the field puts the caret there.
            const wxRect r = field->GetScreenRect();
            MoveTo(field, wxPoint(2 + int(Pick(unsigned(std::max(1, r.width - 4)))), r.height / 2));
            m_sim.MouseClick();
            Settle(10);
            keys = "in field " + std::to_string(field->GetId()) + ":";
        }
        const bool values = m_book->GetSelection() == kStandardPage;
        const bool timing = m_book->GetSelection() == kRcPage || m_book->GetSelection() == kTimerPage;
        // Random keys seldom leave a value the RC and 555 pages take: now and
        // then one of theirs, typed over a field's text.
        if (timing && Pick(3) == 0) {
            TypeTimingValue();
            return;
        }
        const int count = 1 + int(Pick(6));
        std::vector<const Key*> typed;
        const bool gains = m_book->GetSelection() == kAmplifierPage;
        for (int i = 0; i < count; ++i) {
            // Half of the keys are those a field takes: digits, "." and "e",
            // or on the standard value page the letters of written values,
            // on the RC and 555 pages those of times and frequencies, on the
            // op-amp page those of gains and values.
            if (Pick(2) != 0)
                typed.push_back(&kKeys[Pick(sizeof kKeys / sizeof kKeys[0])]);
            else if (timing)
                typed.push_back(&kTimingKeys[Pick(sizeof kTimingKeys / sizeof kTimingKeys[0])]);
            else if (gains)
                typed.push_back(Pick(2) ? &kGainKeys[Pick(sizeof kGainKeys / sizeof kGainKeys[0])]
                                        : &kValueKeys[Pick(sizeof kValueKeys / sizeof kValueKeys[0])]);
            else if (values)
                typed.push_back(&kValueKeys[Pick(sizeof kValueKeys / sizeof kValueKeys[0])]);
            else
                typed.push_back(&kFieldKeys[Pick(sizeof kFieldKeys / sizeof kFieldKeys[0])]);
            keys += std::string(" ") + typed.back()->name;
        }
        Log("type" + std::string(keys.empty() ? "" : " ") + keys);
        RememberFields();
        for (const Key* key : typed) {
            // A key types only into the field that has the focus when it is
            // pressed. Tab may have moved the focus to a button, and Space or
            // Enter then presses it: whatever that changes elsewhere was
            // written by the program.
            wxWindow* focus = wxWindow::FindFocus();
            const int ups = g_keyUps;
            m_sim.Char(key->code, key->modifiers);
            ++m_keysTyped;
            // A button pressed by Space or Enter is clicked on the release.
            if (!WaitFor([&] { return g_keyUps > ups; }, 300))
                ++m_keysUnseen;
            Settle(3);
            NoteChanges(focus);
        }
        Settle(5);
        NoteChanges(wxWindow::FindFocus());
    }

    // Types a value over one field of the RC or 555 page, or over each of
    // its fields (then Enter): values they take, mostly, and a few they
    // refuse.
    void TypeTimingValue()
    {
        const bool rc = m_book->GetSelection() == kRcPage;
        const TimingPageControls& page = rc ? static_cast<const TimingPageControls&>(m_frame->Rc()) : m_frame->Timer();
        wxTextCtrl* goal = rc ? m_frame->Rc().m_goalText : m_frame->Timer().m_goalText;
        const bool hertz = (rc ? m_frame->Rc().m_goalUnit : m_frame->Timer().m_goalUnit)->GetLabel() == L"Hz";
        using Values = std::vector<const char*>;
        std::vector<std::pair<wxTextCtrl*, Values>> fields = {
            {goal, hertz ? Values{"1k", "2.5kHz", "50", "10M", "1m", "abc"} : Values{"4.7ms", "100u", "0.5", "1n", "10000", "1Hz"}},
            {page.m_resistors.least, {"1k", "100", "10k", "2M"}},
            {page.m_resistors.most, {"1M", "100k", "10M", "1x"}},
            {page.m_capacitors.least, {"100p", "1n", "10n", "0.1p"}},
            {page.m_capacitors.most, {"1000u", "10u", "100n", "20m"}},
        };
        if (!rc && m_frame->Timer().m_dutyText->IsEnabled())
            fields.push_back({m_frame->Timer().m_dutyText, {"60", "40%", "75", "99", "50", "0"}});
        // Over each field, values they take but for one in eight; the last
        // of each list is refused.
        const bool every = Pick(2) == 0;
        std::vector<std::pair<wxTextCtrl*, const char*>> typed;
        if (every) {
            for (const auto& [field, values] : fields)
                typed.push_back({field, values[Pick(8) == 0 ? Pick(unsigned(values.size()))
                                                            : Pick(unsigned(values.size()) - 1)]});
        } else {
            const auto& [field, values] = fields[Pick(unsigned(fields.size()))];
            typed.push_back({field, values[Pick(unsigned(values.size()))]});
        }
        std::string log = every ? "type over every field:" : "type over a field:";
        for (const auto& [field, value] : typed)
            log += std::string(" «") + value + "»";
        Log(log);
        for (const auto& [field, value] : typed) {
            MoveTo(field);
            m_sim.MouseClick();
            Settle(10);
            m_sim.Char('A', wxMOD_CONTROL);
            m_sim.Text(value);
            Settle(10);
        }
        if (every || Pick(2) == 0) {
            m_sim.Char(WXK_RETURN);
            Settle(30);
        }
        ++m_timingValuesTyped;
    }

    // On the op-amp page: a whole gain, and half the time a whole Rg or
    // Rin and an accuracy asked or none, typed over the fields' texts, and
    // Enter; the page then lists what the words give for its fields.
    void TypeGain()
    {
        static const char* const gains[] = {"4.7", "20dB", "1000", "1.0001", "0.5", "1", "-6dB", "120dB", "2.2", "0dB"};
        static const char* const nears[] = {"10k", "4k7", "1k", "100", "2M2", "R47"};
        static const char* const accuracies[] = {"", "", "1", "0.5", "5"};
        const AmplifierPageControls& a = m_frame->Amplifier();
        const char* gain = gains[Pick(sizeof gains / sizeof gains[0])];
        const char* near = Pick(2) ? nears[Pick(sizeof nears / sizeof nears[0])] : nullptr;
        const char* accuracy = Pick(2) ? accuracies[Pick(sizeof accuracies / sizeof accuracies[0])] : nullptr;
        Log(std::string("gain ") + gain + (near ? std::string(" near ") + near : std::string()) +
            (accuracy ? std::string(" ±«") + accuracy + "»" : std::string()) + ", Enter");
        for (const auto& [field, text] :
             {std::pair{a.m_requiredText, accuracy}, {a.m_nearText, near}, {a.m_gainText, gain}}) {
            if (!text)
                continue;
            MoveTo(field);
            m_sim.MouseClick();
            Settle(10);
            if (wxWindow::FindFocus() != field) {
                g_recent.push_back("  (the field took no focus)");
                return;
            }
            m_sim.Char('A', wxMOD_CONTROL);
            if (*text)
                m_sim.Text(text);
            else
                m_sim.Char(WXK_DELETE);
            if (!WaitFor([&] { return field->GetValue() == wxString::FromUTF8(text); }, 1000)) {
                g_recent.push_back("  (the field holds «" + U8(field->GetValue()) + "»)");
                return;
            }
        }
        const std::vector<wxString> before = GainRowsShown();
        m_sim.Char(WXK_RETURN);
        Settle(10);
        CheckGainSearch(before);
        // Rows seldom stay long enough for a table action to find them.
        if (a.m_resultTable->RowCount() > 0 && Pick(2) == 0)
            TableAction();
    }

    void Paste()
    {
        const auto fields = FieldsOnPage();
        if (fields.empty()) {
            TypeKeys();
            return;
        }
        wxTextCtrl* field = fields[Pick(unsigned(fields.size()))];
        wxString text;
        const unsigned which = Pick(10);
        if (which < 7) {
            text = kPastes[Pick(sizeof kPastes / sizeof kPastes[0])];
        } else if (which < 8) {
            text = wxString('7', 5000); // far longer than any field
        } else {
            static const wchar_t pool[] = L"0123456789.eE+-, Rr总Ω\u0301\t😀xX";
            const int n = 1 + int(Pick(12));
            for (int i = 0; i < n; ++i)
                text += pool[Pick(sizeof pool / sizeof pool[0] - 1)];
        }
        Log("paste «" + U8(text.Left(40)) + (text.length() > 40 ? "…" : "") + "» into field " + std::to_string(field->GetId()));

        // The middle button pastes the primary selection, as on any X desktop.
        if (!wxTheClipboard->Open()) {
            Fail("the clipboard cannot be opened");
            return;
        }
        wxTheClipboard->UsePrimarySelection(true);
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
        wxTheClipboard->UsePrimarySelection(false);
        Settle(5);

        if (m_origin.count(field))
            m_origin[field] = Origin::Pasted;
        const wxString before = field->GetValue();
        const wxRect r = field->GetScreenRect();
        MoveTo(field, wxPoint(2 + int(Pick(unsigned(std::max(1, r.width - 4)))), r.height / 2));
        m_sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        if (!text.empty())
            WaitFor([&] { return field->GetValue() != before; }, 150);
        Settle(10);
        ++m_pastes;
        if (field->GetValue() != before)
            ++m_pastesArrived;
    }

    // The calculator pages' numeric fields, as their pages are built (when
    // first shown). A field that comes with a text was written by the program.
    void FindNewFields()
    {
        for (int id = ID_SERIES_U_TEXT; id <= ID_NODE_U3_TEXT; ++id)
            if (auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(id, m_frame));
                field && !m_last.count(field)) {
                m_numeric.push_back(field);
                m_origin[field] = field->GetValue().empty() ? Origin::Typed : Origin::Written;
                m_last[field] = field->GetValue();
            }
        if (m_numeric.size() > 17)
            Fail("more numeric fields than the calculator pages have");
    }

    void RememberFields()
    {
        for (wxTextCtrl* field : m_numeric)
            m_last[field] = field->GetValue();
    }

    void CheckNumericField(wxTextCtrl* field)
    {
        const wxString text = field->GetValue();
        const Origin origin = text.empty() ? Origin::Typed : m_origin[field];
        const std::string what = "field " + std::to_string(field->GetId()) + " holds «" + U8(text) + "»";
        if (origin == Origin::Pasted)
            return;
        const wxString lower = text.Lower();
        if (lower.Contains("inf") || lower.Contains("nan"))
            Fail(what + ", a number that is none");
        int separators = 0;
        for (wxUniChar c : text)
            separators += c == '.' || c == 'e';
        if (separators > 1)
            Fail(what + ", more than one separator");
        if (origin == Origin::Typed) {
            if (text.length() > 8)
                Fail(what + ", more than 8 typed characters");
            for (wxUniChar c : text)
                if (!((c >= '0' && c <= '9') || c == '.' || c == 'e'))
                    Fail(what + ", a character that typing cannot enter");
        }
    }

    void CheckReading(wxStaticText* label, const wchar_t* prefix)
    {
        const wxString text = label->GetLabel();
        if (!text.empty() && !text.StartsWith(prefix))
            Fail("a reading «" + U8(text) + "»");
        if (!wxString::FromUTF8(text.utf8_str()).IsSameAs(text))
            Fail("a reading that is no valid text");
    }

    void CheckInvariants(const std::string& after)
    {
        if (g_failures)
            return;
        if (!m_frame->IsShown())
            Fail("the window is gone after " + after);
        // The start title stays until the first menu choice, on the first page.
        const int page = m_book->GetSelection();
        const wxString title = m_frame->GetTitle();
        const bool startTitle = title == kStartTitle && page == 0 && !m_titleChanged;
        if (page < 0 || page >= PageCount() || !(startTitle || title == myWin::PageTitle(page)))
            Fail("title «" + U8(title) + "» on page " + std::to_string(page));
        m_titleChanged = m_titleChanged || title != kStartTitle;
        // A page is built when first shown: never shown empty.
        if (m_book->GetCurrentPage()->GetChildren().empty())
            Fail("page " + std::to_string(page) + " is shown without its controls");
        FindNewFields();
        for (wxTextCtrl* field : m_numeric) {
            CheckNumericField(field);
            m_last[field] = field->GetValue();
        }
        // The readings of the resistor pages.
        if (WindowUnderTest* f = m_frame; f->m_smdPrecisionText) {
            CheckReading(f->m_smdPrecisionResult, L"读数:");
            CheckReading(f->m_smdNormalResult, L"读数:");
            if (f->m_smdPrecisionText->GetValue().length() > 3 || f->m_smdNormalText->GetValue().length() > 4)
                Fail("an SMD code longer than its field allows");
        }
        if (m_frame->m_colourReading) {
            CheckReading(m_frame->m_colourReading, L"读数:");
            CheckReading(m_frame->m_colourTolerance, L"误差:");
        }
        CheckStandardPage();
        CheckLookupPages();
        for (const TimingPageControls* page : TimingPages())
            CheckTimingPage(*page);
    }

    static std::vector<wxString> RowsOf(const ResultsTable* table)
    {
        std::vector<wxString> rows;
        for (std::size_t place = 0; place < table->RowCount(); ++place)
            rows.push_back(ShownRow(table, place));
        return rows;
    }

    bool IsRcPage(const TimingPageControls& page) const { return &page == &m_frame->Rc(); }

    // The mode chosen on the page, its table's index.
    int ModeOf(const TimingPageControls& page) const
    {
        return IsRcPage(page) ? m_frame->Rc().m_cutoffRadio->GetValue() : m_frame->Timer().m_astableRadio->GetValue();
    }

    // The words for the page's fields and choices, as the monkey reads them.
    std::optional<TimingAnswer> TimingAnswerOf(const TimingPageControls& page) const
    {
        const auto series = SeriesNamed(page.m_resistors.series->GetStringSelection());
        const int capacitors = page.m_capacitors.series->GetSelection();
        if (!series || capacitors < 0)
            return std::nullopt;
        TimingPartsTexts parts;
        parts.resistors = *series;
        if (const int i = page.m_resistors.tolerance->GetSelection(); i > 0)
            parts.resistorPercent = kPartTolerances.at(std::size_t(i - 1));
        parts.leastOhms = page.m_resistors.least->GetValue();
        parts.mostOhms = page.m_resistors.most->GetValue();
        parts.capacitors = kCapacitorSeries.at(std::size_t(capacitors));
        if (const int i = page.m_capacitors.tolerance->GetSelection(); i > 0)
            parts.capacitorPercent = kCapacitorTolerances.at(std::size_t(i - 1));
        parts.leastCapacitance = page.m_capacitors.least->GetValue();
        parts.mostCapacitance = page.m_capacitors.most->GetValue();
        if (IsRcPage(page))
            return AnswerRc(RcMode(ModeOf(page)), m_frame->Rc().m_goalText->GetValue(), parts);
        const TimerPageControls& t = m_frame->Timer();
        return AnswerTimer(TimerMode(ModeOf(page)), t.m_diodeCheck->GetValue(), t.m_goalText->GetValue(),
                           t.m_dutyText->GetValue(), parts);
    }

    // After «选配»: the rows its words give for the fields, or, refused, the
    // rows of before.
    void CheckTimingSearch(const TimingPageControls& page, wxWindow* button, int presses)
    {
        if (!WaitFor([&] { return g_buttonPresses[button->GetId()] > presses; }, 300)) {
            g_recent.push_back("  (the click did not press the button)");
            return;
        }
        const std::optional<TimingAnswer> answer = TimingAnswerOf(page);
        if (!answer)
            return; // reported by the page's checks
        ++m_timingSearches;
        std::vector<wxString> want = m_timingRowsBefore;
        if (answer->message.empty()) {
            want.clear();
            for (const ResultRow& row : answer->rows)
                want.push_back(row.whole);
        }
        if (!WaitFor([&] { return RowsOf(page.ShownTable()) == want; }, 1500))
            Fail("after «选配» the timing table shows " + std::to_string(page.ShownTable()->RowCount()) +
                 " rows, the first «" + U8(ShownRow(page.ShownTable(), 0)) + "», not «" +
                 (want.empty() ? std::string() : U8(want.front())) + "»" +
                 (answer->message.empty() ? "" : " (refused: «" + U8(answer->message) + "»)"));
    }

    // The RC and 555 pages, whatever was done to them: the mode's table and
    // labels, rows of the form their columns say, sorted as their header
    // says, and the chosen row's parts and picture under them, or none.
    void CheckTimingPage(const TimingPageControls& page)
    {
        const bool rc = IsRcPage(page);
        const std::string name = rc ? "the RC page" : "the 555 page";
        const int mode = ModeOf(page);
        if (!page.m_tables[std::size_t(mode)]->IsShown() || page.m_tables[std::size_t(1 - mode)]->IsShown())
            Fail(name + " shows the other mode's table");
        const ResultsTable* table = page.ShownTable();
        const wxString goalLabel = rc ? m_frame->Rc().m_goalLabel->GetLabel() : m_frame->Timer().m_goalLabel->GetLabel();
        const wchar_t* const labels[2][2] = {{L"时间常数", L"截止频率"}, {L"脉宽", L"频率"}};
        if (goalLabel != labels[rc ? 0 : 1][mode])
            Fail(name + "'s goal is labelled «" + U8(goalLabel) + "» in mode " + std::to_string(mode));
        if (!rc) {
            const TimerPageControls& t = m_frame->Timer();
            if (t.m_dutyText->IsEnabled() != bool(mode) || t.m_diodeCheck->IsEnabled() != bool(mode))
                Fail("the 555's duty and diode are not the astable's alone");
        }
        for (const wxTextCtrl* field : {page.m_resistors.least, page.m_resistors.most, page.m_capacitors.least,
                                        page.m_capacitors.most})
            if (field->GetValue().length() > kValueFieldLength)
                Fail(name + ": a range field holds more than its length");
        if (!SeriesNamed(page.m_resistors.series->GetStringSelection()))
            Fail(name + "'s resistor series reads «" + U8(page.m_resistors.series->GetStringSelection()) + "»");

        if (table->RowCount() > kTimingRows)
            Fail(name + " lists " + std::to_string(table->RowCount()) + " rows");
        const std::size_t columns = table->Columns().size();
        for (std::size_t place = 0; place < table->RowCount(); ++place) {
            const ResultRow& r = table->Row(table->RowShownAt(place));
            const bool astable = columns == kAstableColumns.size();
            if (r.cells.size() != columns || !r.whole.StartsWith(astable ? L"R1 " : L"R ")
                || !r.whole.Contains(L"，C " + r.cells[astable ? 2 : 1] + L"：")
                || !IsDeviation(r.cells[astable ? 5 : 3]) || !r.whole.Contains(L"误差 " + r.cells[astable ? 5 : 3]))
                Fail(name + ": a row «" + U8(r.whole) + "»");
            if (const auto column = table->SortColumn(); column && place > 0) {
                const double before = table->Row(table->RowShownAt(place - 1)).sortKeys[*column];
                if (table->SortAscending() ? r.sortKeys[*column] < before : r.sortKeys[*column] > before)
                    Fail(name + "'s table is not sorted by column " + std::to_string(*column));
            }
        }
        if (page.m_noteText->GetLabel().empty() != (table->RowCount() == 0))
            Fail(name + "'s line above the table reads «" + U8(page.m_noteText->GetLabel()) + "» with " +
                 std::to_string(table->RowCount()) + " rows");

        // The details: the chosen row's parts, or nothing.
        const auto chosen = table->Chosen();
        const wxString value = page.m_partLines[0].value->GetLabel();
        const wxString capacitor = page.m_capacitorLine->GetLabel();
        const TimingPlot plots[2][2] = {{TimingPlot::Charging, TimingPlot::Response},
                                        {TimingPlot::Pulse, TimingPlot::Square}};
        if (page.m_picture->Plot() != plots[rc ? 0 : 1][mode])
            Fail(name + "'s picture is of another mode");
        if (!chosen) {
            if (!value.empty() || !capacitor.empty() || page.m_picture->Figures())
                Fail(name + " shows details with no row chosen: «" + U8(value) + "»");
            return;
        }
        const ResultRow& r = table->Row(*chosen);
        const bool astable = columns == kAstableColumns.size();
        const double ohms = ReadResistanceText(r.cells[0]).value;
        if (value != ShownPart(ohms) || capacitor != L"C " + r.cells[astable ? 2 : 1]
            || page.m_partLines[0].bands->Bands().empty() != (page.m_partLines[0].colours->GetLabel() == L"无色环"))
            Fail(name + "'s details «" + U8(value) + "», «" + U8(capacitor) + "» are not those of «" + U8(r.whole) + "»");
        if (!page.m_picture->Figures())
            Fail(name + "'s picture shows no row");
        CheckAmplifierPage();
    }

    // The capacitor page shows what its fields say, whatever was typed;
    // the LED page's results are whole or none. Until a page is first shown
    // there is nothing to check.
    void CheckLookupPages()
    {
        WindowUnderTest* f = m_frame;
        if (f->Capacitor().m_markingText)
            CheckCapacitorPage();
        if (f->Led().m_exactText)
            CheckLedPage();
    }

    void CheckCapacitorPage()
    {
        WindowUnderTest* f = m_frame;
        const wxString marking = f->Capacitor().m_markingText->GetValue();
        if (!marking.empty()) {
            const CapacitorReading r = ReadCapacitorMarking(marking);
            const wxString want = r.marking ? CapacitorReadingText(*r.marking) : r.message;
            if (f->Capacitor().m_reading->GetLabel() != want)
                Fail("the marking «" + U8(marking) + "» reads «" + U8(f->Capacitor().m_reading->GetLabel()) + "», not «" +
                     U8(want) + "»");
        } else if (!f->Capacitor().m_reading->GetLabel().empty()) {
            Fail("an empty marking reads «" + U8(f->Capacitor().m_reading->GetLabel()) + "»");
        }
        // The value's lines are what its words say for the series chosen.
        const int chosen = f->Capacitor().m_pairsChoice->GetSelection();
        if (chosen < 0 || chosen >= int(kCapacitorSeries.size())) {
            Fail("the capacitor series choice shows no series");
            return;
        }
        const wxString value = f->Capacitor().m_valueText->GetValue();
        const ValueCodeWords want = ValueCodeWordsOf(value, kCapacitorSeries[size_t(chosen)]);
        const std::pair<wxStaticText*, wxString> lines[] = {
            {f->Capacitor().m_code, want.code}, {f->Capacitor().m_nearest, want.nearest},
            {f->Capacitor().m_parallelPair, want.parallel}, {f->Capacitor().m_seriesPair, want.series},
        };
        for (const auto& [line, text] : lines)
            if (line->GetLabel() != text)
                Fail("the value «" + U8(value) + "» shows «" + U8(line->GetLabel()) + "», not «" + U8(text) + "»");
    }

    void CheckLedPage()
    {
        WindowUnderTest* f = m_frame;
        const bool exact = f->Led().m_exactText->GetValue().StartsWith(L"精确阻值 ");
        int shown = exact;
        for (wxStaticText* line : f->Led().m_results)
            shown += !line->GetLabel().empty();
        if (shown != 0 && !(exact && shown == 4))
            Fail("the LED page shows part of a result: «" + U8(f->Led().m_exactText->GetValue()) + "»");
    }

    // The drawn bands of colour names, as the colour table shows them.
    static std::vector<wxColour> BandColours(const std::vector<wxString>& names)
    {
        std::vector<wxColour> colours;
        for (const wxString& name : names)
            colours.push_back(BandLookOf(name).background);
        return colours;
    }

    // Empty when the standard value page's rows and lines show answer (all
    // empty for a refused target), else what differs.
    std::string RowsDiffer(const TargetAnswer& answer)
    {
        std::string differs;
        const auto expect = [&](const wxString& shown, const wxString& wanted, const std::string& what) {
            if (shown != wanted)
                differs += what + " «" + U8(shown) + "», not «" + U8(wanted) + "»; ";
        };
        const bool refused = !answer.message.empty();
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& row = m_frame->Standard().m_rows[i];
            const MemberAnswer none;
            const MemberAnswer& member = refused ? none : answer.members[i];
            const std::string name = "row " + std::to_string(i);
            expect(row.value->GetLabel(), member.value, name + " value");
            expect(row.deviation->GetLabel(), member.deviation, name + " deviation");
            expect(row.colours->GetLabel(), member.colours, name + " colours");
            expect(row.code->GetLabel(), member.code, name + " code");
            if (row.bands->Bands() != BandColours(member.bands))
                differs += name + " draws other bands; ";
            expect(m_frame->Standard().m_networks[i]->GetLabel(), refused ? wxString() : answer.networks[i],
                   "line " + std::to_string(i));
        }
        return differs;
    }

    // What the standard value page's bench options say, read from its
    // controls as a person reads them.
    BenchOptions Bench() const
    {
        WindowUnderTest* f = m_frame;
        BenchOptions bench;
        wxString tolerance = f->Standard().m_toleranceChoice->GetStringSelection();
        double percent = 0;
        if (tolerance.StartsWith(L"±", &tolerance) && tolerance.EndsWith(L"%", &tolerance))
            tolerance.ToCDouble(&percent);
        bench.tolerancePercent = percent;
        bench.adjustText = f->Standard().m_adjustText->GetValue();
        bench.byWorstCase = f->Standard().m_worstCaseCheck->GetValue();
        bench.requiredText = f->Standard().m_requiredText->GetValue();
        return bench;
    }

    // Empty when the divider list shows answer's rows (none when refused),
    // and the chosen row's details under it.
    std::string PairsDiffer(const DividerAnswer& answer)
    {
        const ResultsTable* table = m_frame->Standard().m_pairTable;
        std::vector<wxString> shown, want;
        for (std::size_t i = 0; i < table->RowCount(); ++i)
            shown.push_back(table->Row(i).whole);
        for (const ResultRow& row : answer.rows)
            want.push_back(row.whole);
        if (shown != want)
            return "the divider table holds " + std::to_string(shown.size()) + " rows «" +
                   U8(shown.empty() ? wxString() : shown.front()) + "»…, not " + std::to_string(want.size()) +
                   " «" + U8(want.empty() ? wxString() : want.front()) + "»…";
        wxString guarantee = m_frame->Standard().m_guaranteeText->GetLabel();
        guarantee.Replace(L"\n", L"");
        if (m_frame->Standard().m_guaranteeText->IsShown() != !answer.guarantee.empty()
            || (!answer.guarantee.empty() && guarantee != answer.guarantee))
            return "the guarantee reads «" + U8(guarantee) + "», not «" + U8(answer.guarantee) + "»";
        const auto chosen = table->Chosen();
        const wxString details = DetailsLine(m_frame->Standard());
        if (chosen) {
            const DividerDetails& d = answer.details.at(*chosen);
            wxString line = d.summary;
            line.Replace(L"\n", L"");
            for (std::size_t i = 0; i < d.parts.size(); ++i)
                line += (i == 0 ? L"。" : L"；") + d.parts[i].cells[0] + L" " + d.parts[i].cells[2] + L" "
                      + d.parts[i].cells[3] + L" " + d.parts[i].cells[4];
            if (details != line)
                return "the details read «" + U8(details) + "», not «" + U8(line) + "»";
        } else if (!details.empty()) {
            return "no row is chosen, but the details read «" + U8(details) + "»";
        }
        return "";
    }

    // The op-amp page's rows as shown, and its note last; none before the
    // page is built.
    std::vector<wxString> GainRowsShown() const
    {
        const AmplifierPageControls& a = m_frame->Amplifier();
        std::vector<wxString> rows;
        if (!a.m_title)
            return rows;
        for (std::size_t place = 0; place < a.m_resultTable->RowCount(); ++place)
            rows.push_back(ShownRow(a.m_resultTable, place));
        rows.push_back(a.m_noteText->IsShown() ? Unwrapped(a.m_noteText->GetLabel()) : wxString());
        return rows;
    }

    static wxString Unwrapped(wxString text)
    {
        text.Replace(L"\n", L"");
        text.Replace(L" ", L"");
        return text;
    }

    AmplifierCircuit GainCircuitChosen() const
    {
        return m_frame->Amplifier().m_invertingRadio->GetValue() ? AmplifierCircuit::Inverting
                                                                 : AmplifierCircuit::NonInverting;
    }

    // What the op-amp page's options say, read from its controls as a
    // person reads them.
    GainOptions GainOptionsShown() const
    {
        const AmplifierPageControls& a = m_frame->Amplifier();
        GainOptions options;
        double percent = 0;
        if (a.m_toleranceChoice->GetStringSelection().AfterFirst(L'±').BeforeFirst(L'%').ToCDouble(&percent))
            options.tolerancePercent = percent;
        options.byWorstCase = a.m_worstCaseCheck->GetValue();
        options.requiredText = a.m_requiredText->GetValue();
        return options;
    }

    // After «选配»: the rows the words give for the fields, or after a
    // refusal those shown before.
    void CheckGainSearch(const std::vector<wxString>& before)
    {
        const AmplifierPageControls& a = m_frame->Amplifier();
        const auto parts = SeriesNamed(a.m_seriesChoice->GetStringSelection());
        if (!parts)
            return; // reported by the page's checks
        const GainAnswer answer = AnswerGain(GainCircuitChosen(), a.m_gainText->GetValue(), a.m_nearText->GetValue(),
                                             *parts, GainOptionsShown());
        std::vector<wxString> want = before;
        if (answer.message.empty()) {
            want.clear();
            for (const ResultRow& row : answer.rows)
                want.push_back(row.whole);
            want.push_back(Unwrapped(answer.note));
        }
        ++m_gainSearches;
        m_gainSearchesListing += answer.message.empty() && !answer.rows.empty();
        if (!answer.message.empty())
            g_recent.push_back("  (refused: «" + U8(answer.message) + "»)");
        std::vector<wxString> shown;
        WaitFor([&] { return (shown = GainRowsShown()) == want; }, 1500);
        if (shown != want)
            Fail("after «选配» for «" + U8(a.m_gainText->GetValue()) + "» near «" + U8(a.m_nearText->GetValue()) +
                 "» in " + U8(a.m_seriesChoice->GetStringSelection()) + ": " + std::to_string(shown.size() - 1) +
                 " rows «" + U8(shown.front()) + "»…, not " + std::to_string(want.size() - 1) + " «" +
                 U8(want.front()) + "»…" + (answer.message.empty() ? "" : " (refused: «" + U8(answer.message) + "»)"));
    }

    // The op-amp page, whatever was done to it: one circuit chosen and its
    // labels, column and picture; a series; rows of the table's form,
    // sorted as the table says; the chosen row's details or none.
    void CheckAmplifierPage()
    {
        const AmplifierPageControls& a = m_frame->Amplifier();
        if (!a.m_title)
            return;
        if (a.m_invertingRadio->GetValue() == a.m_nonInvertingRadio->GetValue())
            Fail("both or neither circuits chosen");
        const AmplifierCircuit circuit = GainCircuitChosen();
        const wxString leg = GroundLegName(circuit);
        if (a.m_nearLabel->GetLabel() != NearLabel(circuit) || wxString(a.m_resultTable->Columns()[1].header) != leg
            || a.m_circuit->Circuit() != circuit)
            Fail("the op-amp page's label «" + U8(a.m_nearLabel->GetLabel()) + "», column «" +
                 U8(a.m_resultTable->Columns()[1].header) + "» or picture is not the circuit's");
        if (!SeriesNamed(a.m_seriesChoice->GetStringSelection()))
            Fail("the op-amp page's series choice shows «" + U8(a.m_seriesChoice->GetStringSelection()) + "»");
        for (wxTextCtrl* field : {a.m_gainText, a.m_nearText, a.m_requiredText})
            if (field->GetValue().length() > 16)
                Fail("an op-amp field holds more than 16 characters");
        const ResultsTable* table = a.m_resultTable;
        if (table->RowCount() > kShownPairs + kShownTriples + 1)
            Fail("the gain table shows " + std::to_string(table->RowCount()) + " rows");
        std::vector<bool> seen(table->RowCount());
        for (std::size_t place = 0; place < table->RowCount(); ++place) {
            const std::size_t index = table->RowShownAt(place);
            if (index >= seen.size() || seen[index]) {
                Fail("the gain table shows a row twice");
                continue;
            }
            seen[index] = true;
            const ResultRow& r = table->Row(index);
            if (r.cells.size() != 5 || !r.whole.StartsWith(L"Rf ") || !r.whole.Contains(L"，" + leg + L" ") || !r.whole.Contains(L"：增益 " + r.cells[2] + L"，误差 " + r.cells[3] +
                                                                                 L"，范围 " + r.cells[4])
                || !IsDeviation(r.cells[3]))
                Fail("a gain row «" + U8(r.whole) + "»");
            if (const auto column = table->SortColumn(); column && place > 0) {
                const double previous = table->Row(table->RowShownAt(place - 1)).sortKeys[*column];
                const double here = r.sortKeys[*column];
                if (table->SortAscending() ? here < previous : here > previous)
                    Fail("the gain table is not sorted by column " + std::to_string(*column));
            }
        }
        const wxString note = a.m_noteText->GetLabel();
        if (a.m_noteText->IsShown() && !note.Contains(L"保证") && !note.Contains(L"跟随器"))
            Fail("the op-amp page's note reads «" + U8(note) + "»");
        if (a.m_noteText->IsShown() && note.Contains(L"跟随器") && table->RowCount() > 0)
            Fail("the follower's note with rows");
        const auto chosen = table->Chosen();
        const std::size_t parts = a.m_partTable->RowCount();
        const wxString details = a.m_detailsText->GetLabel();
        if (!chosen && (parts > 0 || !details.empty()))
            Fail("the op-amp page shows details with no row chosen");
        if (chosen && (parts < 2 || parts > 3 || !details.StartsWith(L"输入阻抗") || !details.Contains(L"最坏 ±")
                       || !a.m_partTable->Row(0).cells[0].StartsWith(L"Rf")))
            Fail("the chosen gain row «" + U8(table->Row(*chosen).whole) + "» has the details «" + U8(details) + "»");
    }

    // The standard value page, whatever was done to it: a series chosen, the
    // labels of the mode chosen, fields within their length, and results
    // that a search in the chosen series gives or none.
    void CheckStandardPage()
    {
        WindowUnderTest* f = m_frame;
        if (!f->Standard().m_title)
            return;
        const auto series = SeriesNamed(f->Standard().m_seriesChoice->GetStringSelection());
        if (!series) {
            Fail("the series choice shows «" + U8(f->Standard().m_seriesChoice->GetStringSelection()) + "»");
            return;
        }
        const bool regulator = f->Standard().m_regulatorRadio->GetValue();
        if (regulator == f->Standard().m_dividerRadio->GetValue())
            Fail("both or neither divider modes chosen");
        const wxString labels = f->Standard().m_inputLabel->GetLabel() + "/" + f->Standard().m_outputLabel->GetLabel() + "/" +
                                f->Standard().m_nearLabel->GetLabel();
        if (labels != (regulator ? L"Ref/Vout/R1约" : L"U总/Ua/总阻值约"))
            Fail("the divider labels read «" + U8(labels) + "» in " + (regulator ? "regulator" : "divider") + " mode");
        for (wxTextCtrl* field : {f->Standard().m_targetText, f->Standard().m_nearText, f->Standard().m_inputText,
                                  f->Standard().m_outputText})
            if (field->GetValue().length() > 16)
                Fail("field " + std::to_string(field->GetId()) + " holds more than 16 characters");

        // The rows: all empty, or three members of the series around some
        // target, each with its own markings. Among owned parts the row
        // below or above may have none: «—» and nothing else.
        const auto& rows = f->Standard().m_rows;
        const auto none = [](const StandardPageControls::StandardRow& row) { return row.value->GetLabel() == L"—"; };
        int empty = 0;
        for (const auto& row : rows)
            for (wxStaticText* text : {row.value, row.deviation, row.colours, row.code})
                empty += text->GetLabel().empty() != (none(row) && text != row.value);
        for (wxStaticText* line : f->Standard().m_networks)
            empty += line->GetLabel().empty();
        if (empty == 15) {
            for (const auto& row : rows)
                if (!row.bands->Bands().empty())
                    Fail("bands drawn in an empty row");
        } else if (empty != 0) {
            Fail("the standard value page shows part of a search: " + std::to_string(empty) + " texts empty");
        } else {
            double ohms[3];
            for (std::size_t i = 0; i < 3; ++i) {
                const auto& row = rows[i];
                const std::string name = "row " + std::to_string(i) + " «" + U8(row.value->GetLabel()) + "»";
                if (none(row)) {
                    if (!series->IsOwned() || i == 1)
                        Fail(name + " in " + U8(f->Standard().m_seriesChoice->GetStringSelection()));
                    ohms[i] = i == 0 ? -HUGE_VAL : HUGE_VAL;
                    continue;
                }
                ohms[i] = ReadResistanceText(row.value->GetLabel()).value;
                // A member of the series is its own nearest member.
                const TargetAnswer itself = AnswerTarget(row.value->GetLabel(), *series);
                if (!itself.message.empty() || itself.members[1].value != row.value->GetLabel()) {
                    Fail(name + " is no member of " + U8(f->Standard().m_seriesChoice->GetStringSelection()));
                    continue;
                }
                // The shown value has every digit of the member: its markings.
                const MemberAnswer& m = itself.members[1];
                if (row.colours->GetLabel() != m.colours || row.code->GetLabel() != m.code
                    || row.bands->Bands() != BandColours(m.bands))
                    Fail(name + " carries «" + U8(row.colours->GetLabel()) + "», «" + U8(row.code->GetLabel()) +
                         "», not its own «" + U8(m.colours) + "», «" + U8(m.code) + "»");
                const wxString deviation = row.deviation->GetLabel();
                const bool wellFormed = IsDeviation(deviation);
                if (!wellFormed || (i == 0 && deviation[0] == '+') || (i == 2 && deviation[0] == '-'))
                    Fail(name + " deviates by «" + U8(deviation) + "»");
            }
            if (!(ohms[0] <= ohms[1] && ohms[1] <= ohms[2]) || (ohms[1] != ohms[0] && ohms[1] != ohms[2]))
                Fail("the rows are not below, nearest and above");
            for (wxStaticText* line : f->Standard().m_networks) {
                const wxString text = line->GetLabel();
                if (text != L"—" && !(text.Contains(L" = ") && IsDeviation(text.AfterLast(L' '))))
                    Fail("a network line «" + U8(text) + "»");
            }
        }

        const ResultsTable* table = f->Standard().m_pairTable;
        if (table->RowCount() > kShownPairs + kShownTriples + 1)
            Fail("the divider table shows " + std::to_string(table->RowCount()) + " rows");
        std::vector<bool> seen(table->RowCount());
        for (std::size_t place = 0; place < table->RowCount(); ++place) {
            const std::size_t index = table->RowShownAt(place);
            if (index >= seen.size() || seen[index])
                Fail("the divider table shows a row twice");
            else
                seen[index] = true;
            const ResultRow& r = table->Row(index);
            const wxString& row = r.whole;
            if (!row.StartsWith(L"R1 ") || !row.Contains(L"，R2 ") || !row.Contains(L"：输出 ") || !row.Contains(L"，电流 ")
                || !IsDeviation(row.AfterFirst(L'差').AfterFirst(L' ').BeforeFirst(L'，')) || r.cells.size() != 6
                || !row.Contains(L"，误差 " + r.cells[3] + L"，范围 " + r.cells[4] + L"，电流 " + r.cells[5]))
                Fail("a divider row «" + U8(row) + "»");
            // Sorted by a column, the rows follow its keys.
            if (const auto column = table->SortColumn(); column && place > 0) {
                const double before = table->Row(table->RowShownAt(place - 1)).sortKeys[*column];
                const double here = r.sortKeys[*column];
                if (table->SortAscending() ? here < before : here > before)
                    Fail("the divider table is not sorted by column " + std::to_string(*column));
            }
        }
        const wxString guarantee = f->Standard().m_guaranteeText->GetLabel();
        if (f->Standard().m_guaranteeText->IsShown() && !guarantee.Contains(L"保证"))
            Fail("the guarantee line reads «" + U8(guarantee) + "»");
        // The details are those of the chosen row, or none.
        if (!table->Chosen() && (f->Standard().m_partTable->RowCount() > 0 || !f->Standard().m_detailsText->GetLabel().empty()))
            Fail("details are shown with no row chosen");
    }

    WindowUnderTest* m_frame;
    wxSimplebook* m_book;
    std::vector<wxTextCtrl*> m_numeric;
    std::map<wxTextCtrl*, Origin> m_origin;
    std::map<wxTextCtrl*, wxString> m_last;
    std::mt19937 m_random;
    int m_actions;
    int m_step = 0;
    bool m_titleChanged = false;
    std::string m_action;
    wxUIActionSimulator m_sim;
    // The context menu that FieldMenu opens.
    bool m_fieldMenuAwaited = false;
    bool m_menuOpened = false;
    bool m_handOverWanted = false;
    bool m_handOverOffered = false;
    // The timing table's rows before its «选配» was clicked.
    std::vector<wxString> m_timingRowsBefore;
    // The context menu that TableAction opens, and the item it takes.
    bool m_tableMenuAwaited = false;
    int m_tableItem = 0;

public:
    int m_menus = 0;
    double m_time[4] = {};
    int m_count[4] = {};
    int m_menusByMouse = 0;
    int m_menusMissed = 0;
    int m_fieldMenus = 0;
    int m_fieldMenusMissed = 0;
    int m_handOvers = 0;
    int m_tableMenus = 0;
    int m_tableMenusMissed = 0;
    int m_headerClicks = 0;
    int m_dividersTyped = 0;
    int m_timingSearches = 0; // «选配» on the RC and 555 pages, checked
    int m_timingValuesTyped = 0;
    int m_rowHandOvers = 0; // of the hand-overs, from a table's row
    int m_gainSearches = 0;
    int m_gainSearchesListing = 0; // of them with rows to list
    int m_seriesChanges = 0;
    int m_seriesLists = 0; // of them with the list open
    int m_pastes = 0;
    int m_pastesArrived = 0;
    int m_keysTyped = 0;
    int m_keysUnseen = 0; // keys whose release reached no window of the program
};

// Asks the window manager's way for the window to close: WM_DELETE_WINDOW
// to the top-level window whose title starts with "Voltaro".
bool CloseLikeAWindowManager()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    const Atom name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    std::function<Window(Window)> find = [&](Window w) -> Window {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, w, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success && data) {
            const bool match = std::strncmp(reinterpret_cast<char*>(data), "Voltaro", 7) == 0;
            XFree(data);
            if (match)
                return w;
        }
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        Window found = 0;
        if (XQueryTree(d, w, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && !found; ++i)
                found = find(children[i]);
            if (children)
                XFree(children);
        }
        return found;
    };
    const Window w = find(DefaultRootWindow(d));
    if (w) {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
        XFlush(d);
    }
    XCloseDisplay(d);
    return w != 0;
}

unsigned g_seed = 0;
int g_actions = 5000;

class MonkeyApp : public wxApp
{
public:
    bool OnInit() override
    {
        m_hook.Register();
        // The window exactly as the program opens it.
        m_frame = new WindowUnderTest;
        m_frame->Show(true);
        CallAfter([this] { Drive(); });
        return true;
    }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_UP)
            ++g_keyUps;
        if (event.GetEventType() == wxEVT_BUTTON)
            ++g_buttonPresses[event.GetId()];
        return Event_Skip;
    }

    int OnRun() override
    {
        const int code = wxApp::OnRun();
        std::printf("monkey: the window closed, main loop returned %d\n", code);
        return g_failures ? 1 : code;
    }

private:
    void Drive()
    {
        if (!WaitFor([this] { return m_frame->IsShownOnScreen(); }, 5000))
            Fail("the window never appeared");
        m_frame->Raise();
        Settle(100);
        Monkey monkey(m_frame, g_seed, g_actions);
        if (!g_failures)
            monkey.Run();
        std::printf("monkey: seed %u: %s after %d actions; %d message boxes answered, %d menu choices, "
                    "(%d missed), %d pastes (%d changed a field), %d toolkit assertions\n",
                    g_seed, g_failures ? "FAILED" : "passed", monkey.Done(), g_messages, monkey.m_menus, monkey.m_menusMissed,
                    monkey.m_pastes, monkey.m_pastesArrived, g_asserts);
        std::printf("monkey: %d keys typed, %d of them not seen released by the window\n", monkey.m_keysTyped,
                    monkey.m_keysUnseen);
        std::printf("monkey: %d field context menus (%d did not open), %d hand-overs, %d series changes (%d in "
                    "the open list), %d parts list dialogs\n",
                    monkey.m_fieldMenus, monkey.m_fieldMenusMissed, monkey.m_handOvers, monkey.m_seriesChanges,
                    monkey.m_seriesLists, g_fileDialogs);
        std::printf("monkey: %d dividers typed, %d table context menus (%d did not open, %d handed a row over), %d "
                    "header clicks\n",
                    monkey.m_dividersTyped, monkey.m_tableMenus, monkey.m_tableMenusMissed, monkey.m_rowHandOvers,
                    monkey.m_headerClicks);
        std::printf("monkey: %d RC and 555 searches, %d values typed there; %d op-amp searches checked, %d of them "
                    "listing rows\n",
                    monkey.m_timingSearches, monkey.m_timingValuesTyped, monkey.m_gainSearches,
                    monkey.m_gainSearchesListing);
        static const char* const kinds[] = {"menu", "click", "type", "paste"};
        for (int k = 0; k < 4; ++k)
            std::printf("monkey: %d %s actions, %.0f ms each\n", monkey.m_count[k], kinds[k],
                        monkey.m_count[k] ? 1000 * monkey.m_time[k] / monkey.m_count[k] : 0.0);
        // The primary selection that the pastes used goes with the run.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->UsePrimarySelection(true);
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
            wxTheClipboard->UsePrimarySelection(false);
        }
        std::fflush(stdout);
        // Close the window as a user does; the program must then end by itself.
        if (!CloseLikeAWindowManager()) {
            Fail("the window could not be found to close it");
            m_frame->Destroy();
        }
    }

    AnswerEveryBox m_hook;
    WindowUnderTest* m_frame = nullptr;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(MonkeyApp);

int main(int argc, char** argv)
{
    const char* seedText = argc > 1 ? argv[1] : std::getenv("VOLTARO_MONKEY_SEED");
    const char* actionsText = argc > 2 ? argv[2] : std::getenv("VOLTARO_MONKEY_ACTIONS");
    g_seed = seedText && *seedText ? unsigned(std::strtoul(seedText, nullptr, 10))
                                   : unsigned(std::chrono::system_clock::now().time_since_epoch().count());
    if (actionsText && *actionsText)
        g_actions = std::atoi(actionsText);
    std::printf("monkey: seed %u, %d actions (replay: voltaro_monkey %u %d)\n", g_seed, g_actions, g_seed, g_actions);
    std::fflush(stdout);
    wxSetAssertHandler(OnAssert);
    int wxArgc = 1;
    return wxEntry(wxArgc, argv);
}
