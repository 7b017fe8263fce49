#include "util/text_util.h"

namespace {

const char* OrEmpty(const char* text) { return text ? text : ""; }

std::string DoubleEvery(const char* text, char quote)
{
    std::string out;
    for (const char* p = OrEmpty(text); *p; ++p) {
        if (*p == quote)
            out += quote;
        out += *p;
    }
    return out;
}

}  // namespace

std::string CsvUnquote(const char* text)
{
    std::string out;
    for (const char* p = OrEmpty(text); *p; ++p) {
        if (*p != '"')
            out += *p;
        else if (p[1] == '"')
            out += *p++;
    }
    return out;
}

std::string CsvQuote(const char* text) { return DoubleEvery(text, '"'); }

std::string EscapeApostrophes(const char* text) { return DoubleEvery(text, '\''); }

std::string EscapeLikePattern(const char* text, char escape)
{
    std::string out;
    for (const char* p = OrEmpty(text); *p; ++p) {
        if (*p == '\'' || *p == escape)
            out += *p;
        else if (*p == '%' || *p == '_')
            out += escape;
        out += *p;
    }
    return out;
}
