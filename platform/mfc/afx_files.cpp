/*
 * Wraps file handles, directory searches and the common file dialogs. CFile throws CFileException
 * with the system's error when reading, writing or its opening constructor fails, while a direct
 * Open returns false. CFileFind holds one entry in advance, so FindFile comes first and
 * FindNextFile must run before an entry's name or attributes are read.
 */
#include "afx_files.h"

#include <commdlg.h>
#include "afx_app.h"
#include "afx_dialog.h"

void CFileException::ReportError() const
{
    char* system = nullptr;
    // The system allocates the text and stores its address in the pointer, to be released with
    // LocalFree. If that fails, the pointer stays null and the box shows the name alone.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   NULL, m_lOsError, 0, reinterpret_cast<char*>(&system), 0, NULL);
    std::string text = m_strFileName + "\n" + (system ? system : "");
    if (system)
        LocalFree(system);
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

CFile::CFile(const std::string& path, UINT flags)
{
    if (!Open(path, flags))
        throw CFileException(GetLastError(), path);
}

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(const std::string& path, UINT flags)
{
    Close();
    const DWORD access = (flags & modeWrite) ? GENERIC_WRITE : GENERIC_READ;
    // shareDenyWrite takes precedence over modeCreate. For example, modeCreate | modeWrite
    // (0x1001) opens for writing with no sharing and empties an existing file.
    const DWORD share = (flags & shareDenyWrite) ? FILE_SHARE_READ : (flags & modeCreate) ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
    m_file = CreateFileA(path.c_str(), access, share, NULL, disposition, FILE_ATTRIBUTE_NORMAL, NULL);
    m_path = path;
    return m_file != INVALID_HANDLE_VALUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD read = 0;
    if (!ReadFile(m_file, buffer, count, &read, NULL))
        throw CFileException(GetLastError(), m_path);
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    DWORD written = 0;
    if (!WriteFile(m_file, buffer, count, &written, NULL))
        throw CFileException(GetLastError(), m_path);
    // A write can succeed and still store fewer bytes; that is reported as a full disk.
    if (written != count)
        throw CFileException(ERROR_DISK_FULL, m_path);
}

void CFile::Close()
{
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    // Lets Close run again, as the destructor does after an explicit call.
    m_file = INVALID_HANDLE_VALUE;
}

BOOL CFileFind::FindFile(const std::string& pattern)
{
    Close();
    const size_t slash = pattern.find_last_of('\\');
    // "C:\data\*.bin" gives "C:\data"; found entries carry no directory, so GetFilePath needs
    // this.
    m_root = slash == std::string::npos ? std::string() : pattern.substr(0, slash);
    m_find = FindFirstFileA(pattern.c_str(), &m_next);
    m_more = m_find != INVALID_HANDLE_VALUE;
    return m_more;
}

BOOL CFileFind::FindNextFile()
{
    if (!m_more)
        return FALSE;
    // With matches a and b, the first call makes a current and returns true, the second makes b
    // current and returns false. A caller must therefore still use the entry after a false result.
    m_current = m_next;
    m_more = ::FindNextFileA(m_find, &m_next) != FALSE;
    return m_more;
}

BOOL CFileFind::IsDots() const
{
    const std::string name = m_current.cFileName;
    return name == "." || name == "..";
}

void CFileFind::Close()
{
    if (m_find != INVALID_HANDLE_VALUE)
        FindClose(m_find);
    m_find = INVALID_HANDLE_VALUE;
    m_more = false;
}

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent, DWORD, BOOL)
    : m_open(openFileDialog)
{
    // Copies at most MAX_PATH - 1 characters and always ends the text with a zero.
    if (fileName)
        lstrcpynA(m_file, fileName, sizeof m_file);
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = parent ? parent->m_hWnd : NULL;
    m_ofn.hInstance = AfxGetInstanceHandle();
    m_ofn.lpstrFilter = filter;
    // The dialog reads the suggested name from this buffer and writes the chosen path back into
    // it.
    m_ofn.lpstrFile = m_file;
    m_ofn.nMaxFile = sizeof m_file;
    m_ofn.lpstrDefExt = defaultExtension;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal()
{
    const BOOL chosen = m_open ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    // After a cancel or an error GetPathName returns an empty string, not the suggested name.
    if (!chosen)
        m_file[0] = '\0';
    return chosen ? IDOK : IDCANCEL;
}
