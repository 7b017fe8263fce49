// The dialog's commands on schemes: list, switch, refresh, compare, import.
#include <new>
#include "command_line.h"
#include "pack_files.h"
#include "run_program.h"
#include "swapset_dlg.h"
#include "swapset_ids.h"

// Takes folder with its last backslash. Each subfolder is one scheme and the first becomes the
// selection; with none found, nothing is selected and SelectedScheme returns false.
void CSwapsetDlg::FillSchemeList(const std::string& folder)
{
    CFileFind find;
    BOOL more = find.FindFile(folder + "*");
    while (more) {
        // FindNextFile loads the current entry and tells whether another follows, so the last
        // entry is still handled after it gives FALSE.
        more = find.FindNextFile();
        if (!find.IsDots() && find.MatchesMask(FILE_ATTRIBUTE_DIRECTORY))
            m_schemeCombo.InsertString(-1, find.GetFileName());
    }
    find.Close();
    m_schemeCombo.SetCurSel(0);
}

bool CSwapsetDlg::SelectedScheme(std::string* name) const
{
    const int selected = m_schemeCombo.GetCurSel();
    if (selected < 0)
        return false;
    m_schemeCombo.GetLBText(selected, *name);
    return true;
}

void CSwapsetDlg::SwitchToScheme(const std::string& name)
{
    // The copy adds and overwrites but deletes nothing, so files that the new scheme lacks stay in
    // the program folder. /y matters because the program runs without a window, where nobody could
    // answer a question about overwriting.
    RunAndWait(SystemXcopy(), {"/c", "/h", "/e", "/r", "/k", "/y", m_schemesFolder + name, m_programFolder});
    WritePrivateProfileStringA("Param", "Curpath", name.c_str(), SettingsFile().c_str());
    AfxMessageBox("配置文件切换成功！", MB_OK);
}

void CSwapsetDlg::OnSwitch()
{
    std::string name;
    if (!SelectedScheme(&name))
        return;
    SwitchToScheme(name);
    OnOK();
}

void CSwapsetDlg::OnUpdateBackup()
{
    const std::string current = ReadSetting("Curpath");
    if (current.empty())
        return;
    // Curpath is edited by hand: it may only name a folder inside config\.
    if (!IsSchemeName(current)) {
        AfxMessageBox("当前方案名称无效，未更新备份！", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Set before the walk, since RefreshBackup measures relative paths from it at every depth.
    m_backupFolder = m_programFolder + "config\\" + current;
    RefreshBackup(m_backupFolder);
    AfxMessageBox("更新备份成功！", MB_OK);
}

// Walks the files the scheme already has and fetches the program folder's copy of each, so files
// found only in the program folder are not added. Calls itself for subfolders.
void CSwapsetDlg::RefreshBackup(const std::string& folder)
{
    CFileFind find;
    BOOL more = find.FindFile(folder + "\\*.*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        const std::string path = find.GetFilePath();
        if (find.MatchesMask(FILE_ATTRIBUTE_DIRECTORY)) {
            RefreshBackup(path);
            continue;
        }
        const std::string relative = path.substr(m_backupFolder.size() + 1);
        CopyFileA((m_programFolder + relative).c_str(), path.c_str(), FALSE);
    }
    find.Close();
}

// Does nothing when BCPath is not set; otherwise the dialog waits until the comparing program
// ends.
void CSwapsetDlg::Compare(const std::string& first, const std::string& second)
{
    const std::string program = ReadSetting("BCPath");
    if (!program.empty())
        RunAndWait(program, {first, second});
}

void CSwapsetDlg::OnCompareIni()
{
    std::string name;
    if (SelectedScheme(&name))
        Compare(m_programFolder + "config.ini", m_schemesFolder + name + "\\config.ini");
}

void CSwapsetDlg::OnCompareFolders()
{
    std::string name;
    if (SelectedScheme(&name))
        Compare(m_programFolder, m_schemesFolder + name);
}

void CSwapsetDlg::OnImportPack()
{
    std::string name = GetDlgItemText(IDC_NEW_NAME);
    if (name.empty())
        name = "temp";
    // The name becomes a folder under Config\: one that would leave it is refused.
    if (!IsSchemeName(name)) {
        AfxMessageBox("方案名称无效！", MB_OK);
        return;
    }
    // Extract joins folder and entry name directly, so the last backslash is needed.
    const std::string target = m_schemesFolder + name + "\\";
    CreateDirectoryA(target.c_str(), NULL);
    const std::string packPath = GetDlgItemText(IDC_PACK_PATH);
    pack::Outcome outcome;
    // Both handlers return before SwitchToScheme, so an error here leaves the program folder's
    // configuration as it was.
    try {
        outcome = ExtractPack(packPath, target);
    } catch (const CFileException& error) {
        error.ReportError();
        return;
    } catch (const std::bad_alloc&) {
        CFileException(ERROR_NOT_ENOUGH_MEMORY, packPath).ReportError();
        return;
    }
    // The entries before the damage stay in the scheme, but a cut pack is no scheme to switch to.
    if (outcome.damaged) {
        AfxMessageBox("方案包已损坏，未切换配置文件！", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SwitchToScheme(name);
    OnOK();
}
