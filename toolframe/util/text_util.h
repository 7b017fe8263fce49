// Text functions over 8-bit (code page 936) strings; every length is in bytes.
#pragma once

#include <string>
#include <vector>

// Replaces every occurrence of find (not empty) in text, left to right without
// overlap; text receives the result and a copy is returned.
std::string ReplaceAll(std::string& text, const char* find, const char* replacement);

std::string CsvUnquote(const char* text);
std::string CsvQuote(const char* text);
std::string EscapeApostrophes(const char* text);
std::string EscapeLikePattern(const char* text, char escape);

std::string UrlEncode(const char* text, const char* keep);
std::string HexEncode(const unsigned char* data, unsigned length);
void HexDecode(const char* text, std::vector<unsigned char>& out);
unsigned char HexDigitValue(char c);

bool SplitCsvLine(char* line, std::vector<std::string>& fields, char separator);
void SplitString(std::vector<std::string>& pieces, const char* text, const char* delimiter);
bool GetField(std::string& out, const char* text, int index, char separator);
