#include "Arguments.h"

#include <windows.h>

#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    return converted;
}

}  // namespace

// Windows keeps the command line in UTF-16 and makes `argv` from it in the
// ANSI code page, which turns what that lacks into look-alikes: a full-width
// "７" would become a 7. The manifest asks for UTF-8 as that code page, but
// Windows 10 heeds it only from version 1903 on; the command line itself is
// right on every version.
std::vector<std::string> ProgramArguments(int, char *[])
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}
