// A command line that a started program splits back into exactly the
// arguments given (the run time's rules: blanks inside quotes, backslashes
// doubled only before a quote), so no path is ever taken apart or read as
// something else.
#pragma once
#include <string>
#include <vector>

std::string QuoteArgument(const std::string& argument);
// The program's path first, then each argument, joined by blanks.
std::string CommandLine(const std::string& program, const std::vector<std::string>& arguments);

// True for a scheme name that is one folder name: the folder built from it
// stays inside the schemes folder.
bool IsSchemeName(const std::string& name);
