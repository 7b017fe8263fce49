/*
 * Sets the dialog up and routes window messages to its handlers. OnInitDialog must find the
 * program folder first, because the schemes folder and the settings file behind every ReadSetting
 * call are built from it. The control IDC_PACK_PATH gathers the pack path: the start value, a
 * browsed file and a dropped file all land there, and OnImportPack reads it back.
 */
#include "swapset_dlg.h"

#include "swapset_ids.h"

CSwapsetDlg::CSwapsetDlg() : CDialog(IDD_SWAPSET)
{
    m_hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
}

const MessageMapEntry* CSwapsetDlg::GetMessageMap() const
{
    // Static, as the returned pointer is used after this call ends. The entry of zeros ends the
    // table. IDOK goes to OnSwitch, which calls OnOK only after a switch.
    static const MessageMapEntry map[] = {
        MapPaint(&CSwapsetDlg::OnPaint),
        MapQueryDragIcon(&CSwapsetDlg::OnQueryDragIcon),
        MapCommand(IDOK, BN_CLICKED, &CSwapsetDlg::OnSwitch),
        MapCommand(IDC_UPDATE, BN_CLICKED, &CSwapsetDlg::OnUpdateBackup),
        MapCommand(IDC_CURRENT, STN_DBLCLK, &CSwapsetDlg::OnSchemeLabelDblClk),
        MapCommand(IDC_COMPARE_INI, BN_CLICKED, &CSwapsetDlg::OnCompareIni),
        MapCommand(IDC_COMPARE_FOLDERS, BN_CLICKED, &CSwapsetDlg::OnCompareFolders),
        MapCommand(IDC_BROWSE, BN_CLICKED, &CSwapsetDlg::OnBrowsePack),
        MapCommand(IDC_IMPORT, BN_CLICKED, &CSwapsetDlg::OnImportPack),
        MapDropFiles(&CSwapsetDlg::OnDropFiles),
        {0, 0, 0, nullptr, nullptr, nullptr},
    };
    return map;
}

void CSwapsetDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SCHEMES, m_schemeCombo);
    DDX_Text(dx, IDC_PACK_PATH, m_packPath);
}

std::string CSwapsetDlg::ReadSetting(const char* key) const
{
    char value[199] = "";
    GetPrivateProfileStringA("Param", key, "", value, sizeof value, SettingsFile().c_str());
    return value;
}

int CSwapsetDlg::ReadSetting(const char* key, int fallback) const
{
    return static_cast<int>(GetPrivateProfileIntA("Param", key, fallback, SettingsFile().c_str()));
}

BOOL CSwapsetDlg::OnInitDialog()
{
    // Comes first: the base class runs DoDataExchange, which ties m_schemeCombo to its control
    // before FillSchemeList uses it.
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    char path[260] = "";
    GetModuleFileNameA(NULL, path, sizeof path);
    // Character by character, so a trail byte is never taken for a backslash.
    const char* cut = path;
    for (const char* at = path; *at; at = CharNextA(at))
        if (*at == '\\')
            cut = at + 1;
    // For D:\App\x.exe, cut points at the x, so the folder keeps its last backslash: D:\App\.
    m_programFolder.assign(path, static_cast<size_t>(cut - path));
    m_schemesFolder = m_programFolder + "Config\\";
    CreateDirectoryA(m_schemesFolder.c_str(), NULL);
    FillSchemeList(m_schemesFolder);

    const std::string current = ReadSetting("Curpath");
    SetDlgItemText(IDC_CURRENT, current);
    // Without a BC key the fallback 1 hides both compare buttons; BC=0 leaves them as they are.
    if (ReadSetting("BC", 1)) {
        GetDlgItem(IDC_COMPARE_INI).ShowWindow(SW_HIDE);
        GetDlgItem(IDC_COMPARE_FOLDERS).ShowWindow(SW_HIDE);
    }
    // Without an exact match, case included, the first scheme from FillSchemeList stays selected.
    for (int i = 0; i < m_schemeCombo.GetCount(); ++i) {
        std::string name;
        m_schemeCombo.GetLBText(i, name);
        if (name == current) {
            m_schemeCombo.SetCurSel(i);
            break;
        }
    }
    if (ReadSetting("Wnd", 1)) {
        RECT rect;
        GetWindowRect(&rect);
        // Takes 150 pixels off the bottom: a height of 500 becomes 350, with the top left corner
        // unmoved.
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top - 150, TRUE);
    }
    return TRUE;
}

void CSwapsetDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // Centres the icon; the added 1 rounds an odd gap up, so a width of 37 with a 32 pixel icon
    // gives 3.
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
    EndPaint(m_hWnd, &paint);
}

HCURSOR CSwapsetDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CSwapsetDlg::OnSchemeLabelDblClk()
{
    // The sixth double-click on the label shows the update button; the count is not reset.
    if (++m_dblClickCount > 5)
        GetDlgItem(IDC_UPDATE).ShowWindow(SW_SHOWNORMAL);
}

void CSwapsetDlg::OnBrowsePack()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
    dialog.DoModal();
    SetDlgItemText(IDC_PACK_PATH, dialog.GetPathName());
}

void CSwapsetDlg::OnDropFiles(HDROP drop)
{
    char path[260] = "";
    // Index 0 takes only the first of several dropped files. DragFinish frees the drop, so it must
    // come after this.
    DragQueryFileA(drop, 0, path, sizeof path);
    SetDlgItemText(IDC_PACK_PATH, path);
    DragFinish(drop);
    Default();
}
