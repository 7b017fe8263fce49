// Joins a folder and a file name with PathAppendA within the platform's path
// limit, so that a long folder can never overrun the buffer.
#pragma once

#include <cstddef>

const size_t kPathLimit = 260;  // MAX_PATH

// out holds kPathLimit bytes; false, with out empty, when the path would not fit.
bool JoinPath(char* out, const char* folder, const char* name);
