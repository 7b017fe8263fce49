#include "util/text_util.h"

#include <cstring>

namespace {

// The closing quote of a quoted field that opens at open: the next quote that
// is not one of a doubled pair; null when the line ends first.
const char* ClosingQuote(const char* open)
{
    for (const char* p = open + 1; *p; ++p) {
        if (*p != '"')
            continue;
        if (p[1] != '"')
            return p;
        ++p;
    }
    return nullptr;
}

// strchr that never takes the terminating zero for a separator.
const char* FindSeparator(const char* from, char separator)
{
    return separator ? std::strchr(from, separator) : nullptr;
}

}  // namespace

// The line is only read: fields are cut out as copies, so it needs no restoring.
bool SplitCsvLine(char* line, std::vector<std::string>& fields, char separator)
{
    const char* p = line;
    while (p && *p) {
        const char* end;
        const char* next;
        if (*p == '"') {
            const char* close = ClosingQuote(p);
            if (!close)
                return false;
            fields.push_back(CsvUnquote(std::string(p + 1, close).c_str()));
            end = FindSeparator(close + 1, separator);
            next = end ? end + 1 : nullptr;
        } else {
            end = FindSeparator(p, separator);
            const char* stop = end ? end : p + std::strlen(p);
            fields.push_back(CsvUnquote(std::string(p, stop).c_str()));
            next = end ? end + 1 : stop;
        }
        p = next;
    }
    return true;
}

void SplitString(std::vector<std::string>& pieces, const char* text, const char* delimiter)
{
    if (!text)
        return;
    const size_t delimiterLength = delimiter ? std::strlen(delimiter) : 0;
    if (delimiterLength == 0) {
        pieces.push_back(text);
        return;
    }
    const char* from = text;
    for (const char* at = std::strstr(from, delimiter); at; at = std::strstr(from, delimiter)) {
        pieces.emplace_back(from, at);
        from = at + delimiterLength;
    }
    pieces.push_back(from);
}

bool GetField(std::string& out, const char* text, int index, char separator)
{
    if (!text)
        return false;
    const char* p = text;
    for (int i = 0; i < index; ++i) {
        p = FindSeparator(p, separator);
        if (!p) {
            out.clear();
            return false;
        }
        ++p;
    }
    const char* end = FindSeparator(p, separator);
    out.append(p, end ? end : p + std::strlen(p));
    return true;
}
