#include "MyApp.h"

#include "myWin.h"
#include "parts_file.h"
#include "parts_memory.h"
#include "start_options.h"
#include "start_up.h"

#include <wx/config.h>
#include <wx/filename.h>

#include <optional>

namespace {

// What the command line asks that needs no window, answered: the exit
// status. A parts list to start with is read into parts.
std::optional<int> AnswerWithoutWindow(const StartOptions& options, PartsListReading& parts)
{
    switch (options.action) {
    case StartOptions::Action::Help:
        PrintText(kStartHelp, false);
        return 0;
    case StartOptions::Action::Forget:
        UseConfigStore();
        ForgetPartsFile();
        delete wxConfigBase::Set(nullptr);
        PrintText(L"已忘记上次读入的元件清单。\n", false);
        return 0;
    case StartOptions::Action::Refuse:
        PrintText(options.message + L"\n", true);
        return kExitRefused;
    case StartOptions::Action::Run:
        if (options.partsFile.empty())
            return std::nullopt;
        parts = ReadPartsFile(options.partsFile);
        if (!parts.list) {
            PrintText(parts.message + L"\n", true);
            return kExitRefused;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The command line as start-up first read it, with the parts list it named:
// main reads it before the toolkit starts (not on Windows, where the toolkit
// does not need a display), OnInit uses it.
struct CommandLine
{
    StartOptions options;
    PartsListReading parts;
};
std::optional<CommandLine> g_commandLine;

// Reads the command line unless main did; the exit status when it is
// answered without a window.
std::optional<int> ReadCommandLine(const wxArrayString& arguments)
{
    if (g_commandLine)
        return std::nullopt;
    g_commandLine.emplace();
    g_commandLine->options = ReadStartOptions(arguments);
    return AnswerWithoutWindow(g_commandLine->options, g_commandLine->parts);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(MyApp);

#ifdef __WXMSW__
wxIMPLEMENT_WXWIN_MAIN
#else
// The command line is answered before the toolkit starts, which wants a
// display: «voltaro --help» works in any terminal.
int main(int argc, char** argv)
{
    wxArrayString arguments;
    for (int i = 1; i < argc; ++i)
        arguments.Add(wxString(argv[i], *wxConvFileName));
    if (const auto status = ReadCommandLine(arguments))
        return *status;
    return wxEntry(argc, argv);
}
#endif

bool MyApp::OnInit()
{
#ifdef NDEBUG
    // A release build: the toolkit's internal checks never interrupt the user.
    wxSetAssertHandler(nullptr);
#endif
    // The command line is read here or before (main), once; the base
    // class's parser would answer in its own words, in a message box on
    // Windows.
    wxArrayString arguments = argv.GetArguments();
    arguments.RemoveAt(0); // the program's name
    if (const auto status = ReadCommandLine(arguments)) {
        m_exitStatus = *status;
        return true;
    }
    const CommandLine& commandLine = *g_commandLine;
    UseConfigStore();
    auto* frame = new myWin();
#ifdef VOLTARO_BUILD_EVERY_PAGE_AT_START
    // The start-up benchmark's comparison: the window with the pages that
    // wait until first shown built at start.
    frame->BuildEveryPage();
#endif
    if (commandLine.parts.list)
        frame->StartWithPartsList(wxFileName(commandLine.options.partsFile).GetAbsolutePath(),
                                  *commandLine.parts.list);
    frame->Show(true);
    return true;
}

int MyApp::OnRun()
{
    return m_exitStatus >= 0 ? m_exitStatus : wxApp::OnRun();
}
