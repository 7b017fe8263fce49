#include "util/text_util.h"

#include <cstring>

std::string ReplaceAll(std::string& text, const char* find, const char* replacement)
{
    const size_t findLength = std::strlen(find);
    if (findLength == 0)
        return text;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(find, 0, findLength); at != std::string::npos;
         at = text.find(find, from, findLength)) {
        result.append(text, from, at - from);
        result.append(replacement);
        from = at + findLength;
    }
    result.append(text, from, std::string::npos);
    text = result;
    return result;
}
