// Files of the MFC stand-in: a file with errors thrown as CFileException,
// the directory search, and the common open-file dialog.
#pragma once
#include <windows.h>
#include <string>

class CWnd;

// A failed file operation: the system's error code and the file's name.
class CFileException {
public:
    CFileException(DWORD osError, const std::string& fileName) : m_lOsError(osError), m_strFileName(fileName) {}
    // The standard file-error box: the file's name and the system's text for the error.
    void ReportError() const;

    DWORD m_lOsError;
    std::string m_strFileName;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        shareDenyWrite = 0x0020,
        modeCreate = 0x1000,
    };

    CFile() = default;
    // Opens or throws CFileException.
    CFile(const std::string& path, UINT flags);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False when the file cannot be opened.
    BOOL Open(const std::string& path, UINT flags);
    // Bytes read, fewer at the end of the file; throws on a read error.
    UINT Read(void* buffer, UINT count);
    // Throws unless everything is written.
    void Write(const void* buffer, UINT count);
    void Close();

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
    std::string m_path;
};

class CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() { Close(); }
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // True when anything matches; FindNextFile then steps onto each entry in
    // turn and is false when it stepped onto the last one.
    BOOL FindFile(const std::string& pattern);
    BOOL FindNextFile();
    BOOL IsDots() const;
    BOOL MatchesMask(DWORD attributes) const { return (m_current.dwFileAttributes & attributes) != 0; }
    std::string GetFileName() const { return m_current.cFileName; }
    // The search root, one backslash and the entry's name.
    std::string GetFilePath() const { return m_root + "\\" + m_current.cFileName; }
    void Close();

private:
    HANDLE m_find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA m_next = {};
    WIN32_FIND_DATAA m_current = {};
    bool m_more = false;
    std::string m_root;
};

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
    INT_PTR DoModal();
    std::string GetPathName() const { return m_file; }

    OPENFILENAMEA m_ofn = {};

private:
    BOOL m_open;
    char m_file[MAX_PATH] = "";
};
