/*
 * Writes both files first and reports afterwards: MessageBoxA blocks until it is answered, so
 * neither write waits on the user, and two failures give two boxes in turn.
 */
#include "option_save_box.h"

bool SaveOptionFilesWithBoxes(HWND owner, const char* defPath, const ConfigEntryList& entries)
{
    // Both files are attempted even when the first fails.
    const bool configSaved = WriteConfigIni(g_programFolder, entries);
    const bool defsSaved = WriteOptionDefs(defPath, entries);
    if (!configSaved)
        MessageBoxA(owner, "保存Config.ini失败,检查文件", "错误", MB_ICONHAND);
    if (!defsSaved)
        MessageBoxA(owner, "保存vantrel.vantrel失败,检查文件", "错误", MB_ICONHAND);
    return configSaved && defsSaved;
}
