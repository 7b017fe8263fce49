// Device object of the FX3 board: one per open board.
#pragma once
#include <windows.h>

#ifdef FX3LINK_BUILD
#define FX3LINK_API __declspec(dllexport)
#else
#define FX3LINK_API __declspec(dllimport)
#endif

class CCyUSBDevice;

class FX3LINK_API CUsbDevEx {
public:
    explicit CUsbDevEx(HWND hwnd);
    explicit CUsbDevEx(CCyUSBDevice* device);
    CUsbDevEx(const CUsbDevEx& other);
    CUsbDevEx& operator=(const CUsbDevEx& other);
    virtual ~CUsbDevEx();

    int Open(unsigned char index);
    int Close();
    int InitDev();
    int ResetDev();
    int SetParam(unsigned char request, unsigned short value, unsigned short index);

    int SendCmd(unsigned char* buffer, int length);
    int Recv(unsigned char* buffer, int length);

    unsigned char ReadCmdBYTE(int request, int reg);
    unsigned short ReadCmdWORD(int request, int reg);
    unsigned int ReadCmdDWORD(int request, int reg);
    int ReadCmdArray(int request, int reg, unsigned char* buffer, int length);
    int WriteCmdBYTE(int request, int reg, unsigned char value);
    int WriteCmdWORD(int request, int reg, unsigned short value);
    int WriteCmdDWORD(int request, int reg, unsigned int value);
    int WriteCmdArray(int request, int reg, unsigned char* buffer, int length);

    int CheckCanSend();
    int IsUsb3();
    CCyUSBDevice* GetDeviceHandle();
    int GetErrorCode();
    int SetTimeOut(int timeOut);
    int SendMemDataBegin();
    int SendMemDataEnd();

    // Bulk data path: blocks of GetMaxBufSize bytes, with recovery.
    unsigned int GetMaxBufSize();
    int SendData(unsigned char* data, int length);
    // The board's DMA counters (register 0x1206); all 0 when the read fails.
    int getDMAActualSize(unsigned int& p, unsigned int& c, unsigned int& s);
    // Pipe abort and port reset; from mode 2 on also close and reopen.
    void resetDevice(int mode);
    void resetBulkEndpoint();

protected:
    int Send(unsigned char* buffer, int length);
    int SetErrorCode(int code);
    // One block; length becomes the bytes moved when it fails.
    int SendDataSyn(unsigned char* data, int& length);
    int SendData5(unsigned char* data, int& length);
    int SendData001(unsigned char* data, int length);

private:
    // Replaces length by the step that resumes at the board's DMA position.
    void resetDMAChannel(int total, int sent, int left, int& length);

public:
    int m_endpointResetCount;
    int m_deviceResetCount;
    unsigned char m_request;
    unsigned short m_value;
    unsigned short m_index;
    int m_opened;
    CCyUSBDevice* m_device;
    int m_unused1;
    int m_unused2;
    int m_paramMode;
    int m_memDataMode;
    char m_text[260];
    int m_errorCode;
    int m_timeOut;
    OVERLAPPED m_overlapped;
};
