// Taking the values of a config.ini read afresh, matched by key, so that a
// file changed meanwhile by another program puts no value on another key.
#pragma once

#include "options/option_files.h"

// The n-th entry of a key takes the value of the n-th entry of that key in
// fresh; an entry without such a counterpart keeps its value.
void TakeValuesByKey(ConfigEntryList& entries, const ConfigEntryList& fresh);

// Deletes the entries with their linked definitions and empties the list.
void FreeEntries(ConfigEntryList& entries);
