// Field scanning shared by the readers of both option files and option lists.
#pragma once

#include "util/line_reader.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace option_scan {

inline bool IsOneOf(char c, const char* set)
{
    return std::memchr(set, c, std::strlen(set)) != nullptr;
}

inline void SkipAny(const std::string& text, size_t& pos, const char* set)
{
    while (pos < text.size() && IsOneOf(text[pos], set))
        ++pos;
}

// The bytes from pos up to the first byte of stops (or the end).
inline std::string PlainField(const std::string& text, size_t& pos, const char* stops)
{
    const size_t start = pos;
    while (pos < text.size() && !IsOneOf(text[pos], stops))
        ++pos;
    return text.substr(start, pos - start);
}

// As PlainField, but a backslash takes the byte after it literally, stop or
// not. A backslash that is the last byte is kept, so that no byte is lost.
inline std::string EscapedField(const std::string& text, size_t& pos, const char* stops)
{
    std::string field;
    while (pos < text.size() && !IsOneOf(text[pos], stops)) {
        if (text[pos] == '\\' && pos + 1 < text.size())
            ++pos;
        field += text[pos++];
    }
    return field;
}

// Calls onPair(saveValue, displayValue) for each pair of an option list.
// An unescaped blank ends a value early; the scan goes on after the next ';'.
template <class OnPair>
void ScanOptionList(const char* options, OnPair onPair)
{
    const std::string text = options ? options : "";
    size_t pos = 0;
    while (pos < text.size()) {
        std::string saveValue = EscapedField(text, pos, " ;:");
        SkipAny(text, pos, " :");
        std::string displayValue = EscapedField(text, pos, " ;");
        onPair(std::move(saveValue), std::move(displayValue));
        pos = text.find(';', pos);
        if (pos == std::string::npos)
            break;
        ++pos;
    }
}

// Appends a record per usable line of the file at path, in file order.
template <class Record>
bool ReadRecords(const char* path, std::list<Record*>& list, bool (*parse)(const std::string&, Record&))
{
    LineReader reader;
    if (!reader.Open(path, "rb"))
        return false;
    while (!reader.Eof()) {
        const std::string line = reader.ReadLine();
        if (line.empty())
            continue;
        auto record = std::make_unique<Record>();
        if (parse(line, *record))
            list.push_back(record.release());
    }
    return true;
}

}  // namespace option_scan
