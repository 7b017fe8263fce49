// Extracting a scheme pack on disk. A pack that cannot be opened extracts
// nothing; a file error leaves as CFileException after what was written.
#pragma once
#include <string>
#include "pack/scheme_pack.h"

pack::Outcome ExtractPack(const std::string& packPath, const std::string& targetFolder);
