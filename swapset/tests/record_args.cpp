// Stand-in for the comparison program: writes its arguments, one a line, to
// compare-args.txt beside itself, then holds until compare-release appears
// there (at most 10 s), so a test can see its starter wait.
#include <windows.h>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(NULL, path, sizeof path);
    std::string folder = path;
    folder.erase(folder.find_last_of('\\') + 1);
    std::string lines;
    for (int i = 1; i < argc; ++i)
        lines += std::string(argv[i]) + "\n";
    const std::string partial = folder + "compare-args.tmp";
    if (FILE* out = std::fopen(partial.c_str(), "wb")) {
        std::fwrite(lines.data(), 1, lines.size(), out);
        std::fclose(out);
    }
    MoveFileExA(partial.c_str(), (folder + "compare-args.txt").c_str(), MOVEFILE_REPLACE_EXISTING);
    const std::string release = folder + "compare-release";
    for (int i = 0; i < 200 && GetFileAttributesA(release.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    return 0;
}
