// Asks the top-level window whose title starts with the given text to close,
// as its title bar's close button does (WM_SYSCOMMAND SC_CLOSE). Exits 0 when
// the request was sent, 1 when no such window exists yet.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search
{
    std::wstring prefix;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[512];
    const int length = GetWindowTextW(window, title, 512);
    if (IsWindowVisible(window) && length >= 0 &&
        std::wstring(title, length).compare(0, search->prefix.size(), search->prefix) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TITLE-PREFIX (UTF-8)\n", argv[0]);
        return 2;
    }
    Search search;
    const int size = MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0);
    search.prefix.resize(size > 0 ? size - 1 : 0);
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, search.prefix.data(), size);
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    PostMessageW(search.found, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}
