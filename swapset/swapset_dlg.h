// The scheme dialog: keeps named configuration sets as folders under "Config"
// and makes one current by copying it over the program folder.
#pragma once
#include <string>
#include <vector>
#include "mfc.h"

class CSwapsetDlg : public CDialog {
public:
    CSwapsetDlg();

    HICON m_hIcon;
    std::string m_programFolder;   // with its last backslash
    std::string m_schemesFolder;   // program folder + "Config\"
    std::string m_backupFolder;    // the scheme folder a refresh walks
    std::string m_packPath;
    CComboBox m_schemeCombo;
    int m_dblClickCount = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    const MessageMapEntry* GetMessageMap() const override;

private:
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnSwitch();
    void OnUpdateBackup();
    void OnSchemeLabelDblClk();
    void OnCompareIni();
    void OnCompareFolders();
    void OnBrowsePack();
    void OnImportPack();
    void OnDropFiles(HDROP drop);

    void FillSchemeList(const std::string& folder);
    void SwitchToScheme(const std::string& name);
    void RefreshBackup(const std::string& folder);
    // The selected scheme's name; false when nothing is selected.
    bool SelectedScheme(std::string* name) const;
    void Compare(const std::string& first, const std::string& second);

    std::string SettingsFile() const { return m_programFolder + "config\\Swapset.ini"; }
    std::string ReadSetting(const char* key) const;
    int ReadSetting(const char* key, int fallback) const;
};
