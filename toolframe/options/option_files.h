// The option files of the printer software: config.ini (one key and value a
// line), the option-definition file vantrel.vantrel, and option lists. All
// text is code page 936; every comparison and length is in bytes.
#pragma once

#include <list>
#include <string>

struct OptionDef;

// One line of config.ini.
struct ConfigEntry {
    std::string key;    // never empty
    std::string value;  // byte for byte, trailing blanks included
    OptionDef* def = nullptr;  // not owned by the entry: by the list holding it
};

// One line of the option-definition file.
struct OptionDef {
    std::string name;         // the config.ini key it describes
    int show = 0;             // non-zero: optview shows the key
    std::string displayName;  // unescaped
    std::string options;      // option list, escaped as stored; empty: free text
};

// One allowed value of an option.
struct OptionPair {
    std::string saveValue;
    std::string displayValue;
};

using ConfigEntryList = std::list<ConfigEntry*>;
using OptionDefList = std::list<OptionDef*>;
using OptionPairList = std::list<OptionPair*>;

// --- config.ini ---
// A line to an entry: false for an empty key (line dropped).
bool ParseConfigLine(const std::string& line, ConfigEntry& entry);
// Appends key, blanks to a width of 25, " = ", value and LF, however long.
void AppendConfigLine(std::string& out, const ConfigEntry& entry);
// Appends the entries of the file at path; false only when it cannot be opened.
bool ReadConfigEntries(const char* path, ConfigEntryList& list);

// --- option-definition file ---
bool ParseOptionDefLine(const std::string& line, OptionDef& def);
// Appends name:show;displayName;options and CR LF, the display name escaped.
void AppendOptionDefLine(std::string& out, const OptionDef& def);
bool ReadOptionDefs(const char* path, OptionDefList& list);

// Gives each entry the first remaining definition of its name; destroys the
// definitions left over, so defs ends empty.
void LinkOptionDefs(ConfigEntryList& entries, OptionDefList& defs);

// --- option lists: "saved:display;" pairs ---
// A backslash before each '\', ':', ';' and blank.
std::string EscapeOptionText(const std::string& text);
void ParseOptionList(const char* options, OptionPairList& pairs);
// Appends one pair as BuildOptionList writes it.
void AppendOptionPair(std::string& options, const std::string& saveValue, const std::string& displayValue);

#ifdef _WIN32
// --- files in the program folder (Windows layer) ---
extern char g_programFolder[260];
// g_programFolder joined with "vantrel.vantrel", built on the first call;
// empty when the folder is too long for a path.
const char* GetOptionDefPath();
bool ReadConfigIni(const char* folder, ConfigEntryList& list);
// Copies config.ini to config-- and writes it anew with one write. False when
// the backup, the create or the write fails; config.ini is then as it was
// before the save.
bool WriteConfigIni(const char* folder, const ConfigEntryList& list);
// Writes the definitions linked to the entries, in entry order, CR LF, into
// a new file beside path (path + ".tmp") that replaces it once written whole;
// false when that fails, the file at path then as it was.
bool WriteOptionDefs(const char* path, const ConfigEntryList& entries);
#endif
