// Extracting a scheme pack on disk. A pack that cannot be opened extracts
// nothing; a file error leaves as CFileException after what was written.
#pragma once
#include <string>

void ExtractPack(const std::string& packPath, const std::string& targetFolder);
