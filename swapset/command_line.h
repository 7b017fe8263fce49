// A command line that a started program splits back into exactly the
// arguments given (the run time's rules: blanks inside quotes, backslashes
// doubled only before a quote), so no path is ever taken apart or read as
// something else. Built in UTF-16, where no character holds a backslash
// byte of its own, as the second byte of a double-byte character does in
// code page 936.
#pragma once
#include <string>
#include <vector>

std::wstring QuoteArgument(const std::wstring& argument);
// The program's path first, then each argument, joined by blanks.
std::wstring CommandLine(const std::wstring& program, const std::vector<std::wstring>& arguments);

// True for a scheme name that is one folder name: the folder built from it
// stays inside the schemes folder. Read as characters of code page 936.
bool IsSchemeName(const std::string& name);
