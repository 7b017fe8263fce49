// Starts a program with an argument list (each argument one, nothing read by a
// command shell) and waits until it ends. The exit status is not wanted.
#pragma once
#include <string>
#include <vector>

void RunAndWait(const std::string& program, const std::vector<std::string>& arguments);

// The system's copy program, from the system folder rather than a search path.
std::string SystemXcopy();
