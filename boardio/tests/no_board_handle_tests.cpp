// The handle of open_usb_board_seiko (all bits set) stands for no board:
// every export of the two libraries that takes a handle treats it as null,
// with the same result, callbacks and out-parameters, and without traffic.
// Each call runs in a child process of this program, so that a crash shows
// as a failure of its row. The print log is on, as the transport's command
// hook then looks at the handle too; the program runs in a folder of its own.
#include "board_fixture.h"
#include "child_process.h"
#include "fx3link.h"
#include "fx3sim_bulk.h"
#include "host_folder.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace boardtest;

constexpr const char* kChildSwitch = "--no-board-call";
constexpr size_t kOutBytes = 65536;   // room for the largest out-parameter, a command file
constexpr uint8_t kUntouched = 0xA5;

struct Row {
    const char* name;
    // The variable holding the handle, and room for out-parameters.
    std::function<int(BoardHandle*, uint8_t* out)> run;
};

// A row whose call names p, the address of the handle variable, and out.
#define ROW(name, call) \
    Row { name, [](BoardHandle* p, [[maybe_unused]] uint8_t* out) { return call; } }

CUsbDevEx* Device(BoardHandle* p) { return static_cast<CUsbDevEx*>(*p); }

template <typename T>
T* As(uint8_t* out)
{
    return reinterpret_cast<T*>(out);
}

uint8_t g_raster[4096];
uint8_t g_printStart[1] = {1};
uint8_t g_fifoReset[2] = {0x00, 0x01};
int g_register = 0x04;
uint8_t g_mask = 0x01;
const uint8_t kCommandFile[600] = {1, 2, 3};
const uint8_t kKonicaProgram[8] = {0x01, 0x02, 0x01, 0x00};   // one byte of program
const char kConfig[16] = "config";

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        // The transport's entry points.
        ROW("FxClose", FxClose(Device(p))),
        ROW("FxSendCommand", FxSendCommand(Device(p), 0xB8, 0x04, 1, out, 1)),
        ROW("FxSendCommand, print start",
            FxSendCommand(Device(p), 0xB8, 0x1005, 0, g_printStart, 1)),
        ROW("FxSendCommand, pass mark", FxSendCommand(Device(p), 0xB8, 0x40, 0, g_fifoReset, 2)),
        ROW("FxSendCommandEx3", FxSendCommandEx3(Device(p), 0xB8, 0x1101, 0x200, 1, out, 4)),
        ROW("FxSendData", FxSendData(Device(p), g_raster, sizeof g_raster)),
        ROW("FxSetParam", FxSetParam(Device(p), 0xB8, 0x10, 0)),
        ROW("FxIsUsb3", FxIsUsb3(Device(p), As<int>(out))),
        ROW("FxCheckUsbHandle", FxCheckUsbHandle(Device(p), fx3sim_driver_handle())),
        ROW("FxResetEndPoint", FxResetEndPoint(Device(p))),
        ROW("FxResetDevice", FxResetDevice(Device(p))),
        ROW("FxResetDev", FxResetDev(Device(p))),
        ROW("FxInitDev", FxInitDev(Device(p))),
        ROW("FxSendMemDataBegin", FxSendMemDataBegin(Device(p))),
        ROW("FxSendMemDataEnd", FxSendMemDataEnd(Device(p))),
        ROW("FxSendCmdFile", FxSendCmdFile(Device(p), kCommandFile, sizeof kCommandFile)),
        ROW("FxReadCmdFile", FxReadCmdFile(Device(p), out)),
        ROW("FxPrnDevInit", FxPrnDevInit(Device(p), 0, 100, 1)),

        // The board library: link, pass-throughs to the transport, a stub.
        ROW("close_usb_board", (close_usb_board(p), 0)),
        ROW("close_usb_board_errorcode", close_usb_board_errorcode(p)),
        ROW("cpu_usb_is_usb3", cpu_usb_is_usb3(p, As<int>(out))),
        ROW("cpu_usb_reset_end_point", cpu_usb_reset_end_point(p)),
        ROW("cpu_usb_reset_device", cpu_usb_reset_device(p)),
        ROW("cpu_usb_check_device", cpu_usb_check_device(p, fx3sim_driver_handle())),
        ROW("cpu_usb_get_port_version", cpu_usb_get_port_version(p)),
        ROW("cpu_usb_read_register", cpu_usb_read_register(p, 4, out)),
        ROW("cpu_usb_copy_buf_to_board", cpu_usb_copy_buf_to_board(p, g_raster, sizeof g_raster)),
        // Register commands of each family.
        ROW("cpu_usb_adjust_device_in", cpu_usb_adjust_device_in(p)),
        ROW("cpu_usb_get_board_version", cpu_usb_get_board_version(p, As<char>(out))),
        ROW("cpu_usb_get_hardware_register_data", cpu_usb_get_hardware_register_data(p, 0x04, out)),
        ROW("cpu_usb_set_request_word", cpu_usb_set_request_word(p, &g_register, &g_mask, 1)),
        ROW("cpu_usb_motor_move", cpu_usb_motor_move(p, 0, 10, 100, 0, 0)),
        ROW("cpu_usb_get_mulse_count", cpu_usb_get_mulse_count(p, As<uint32_t>(out))),
        ROW("cpu_usb_set_printer_state", cpu_usb_set_printer_state(p, 1)),
        ROW("cpu_usb_reset_fifo", cpu_usb_reset_fifo(p)),
        ROW("cpu_usb_set_screen_display_1", cpu_usb_set_screen_display_1(p, "line")),
        ROW("cpu_usb_get_key_state", cpu_usb_get_key_state(p, out)),
        ROW("cpu_usb_set_hot_singal", cpu_usb_set_hot_singal(p, 1)),
        ROW("cpu_usb_get_printhead_tempreture_48",
            cpu_usb_get_printhead_tempreture_48(p, As<int>(out))),
        ROW("cpu_usb_SetKonika_program", cpu_usb_SetKonika_program(p, kKonicaProgram)),
        ROW("cpu_usb_Wave_configure", cpu_usb_Wave_configure(p, out)),
        ROW("cpu_usb_get_temperature", cpu_usb_get_temperature(p, 0, As<uint16_t>(out))),
        ROW("cpu_usb_get_pressure", cpu_usb_get_pressure(p, 0, As<uint16_t>(out))),
        ROW("cpu_usb_get_modbus_sensor_state", cpu_usb_get_modbus_sensor_state(p, 1, As<int>(out))),
        ROW("cpu_usb_send_config_bytes", cpu_usb_send_config_bytes(p, kConfig, sizeof kConfig)),
        ROW("cpu_usb_get_config_size", cpu_usb_get_config_size(p, As<int>(out), out + 8)),
    };
    return rows;
}

#undef ROW

// What a call did: its result, what reached the board, the callbacks and
// whether it wrote to its out-parameters.
struct Report {
    int result = 0;
    int traffic = 0;
    int callbacks = 0;
    int wroteOut = 0;
    bool operator==(const Report& o) const
    {
        return result == o.result && traffic == o.traffic && callbacks == o.callbacks &&
               wroteOut == o.wroteOut;
    }
};

std::ostream& operator<<(std::ostream& os, const Report& r)
{
    return os << "result " << r.result << ", traffic " << r.traffic << ", callbacks " << r.callbacks
              << ", out-parameters " << (r.wroteOut ? "written" : "untouched");
}

// Control and bulk transfers, pipe and port resets, opens and closes.
int BoardTraffic()
{
    Fx3SimBulkCounts c;
    fx3sim_bulk_counts(&c);
    return fx3sim_log_count() + fx3sim_bulk_log_count() + c.aborts + c.pipeResets + c.portResets +
           fx3sim_open_count() + fx3sim_close_count();
}

bool RunOnce(const Row& row, BoardHandle value, bool anotherBoard, Report& report)
{
    fx3sim_reset();
    BoardHandle other = anotherBoard ? OpenSimulatedBoard() : nullptr;
    if (anotherBoard && !other)
        return false;
    Callbacks() = {};
    cpu_usb_set_error_callback(RecordCallback);
    std::vector<uint8_t> out(kOutBytes, kUntouched);
    const int before = BoardTraffic();
    BoardHandle variable = value;
    report.result = row.run(&variable, out.data());
    report.traffic = BoardTraffic() - before;
    report.callbacks = Callbacks().count;
    for (uint8_t b : out)
        report.wroteOut |= b != kUntouched;
    cpu_usb_set_error_callback(nullptr);
    if (other)
        close_usb_board(&other);
    return true;
}

// In the child: the row with a null handle, then with the seiko handle, one
// report line each.
int RunChild(size_t row, bool anotherBoard)
{
    childproc::EndOnCrash();
    if (row >= Rows().size())
        return 2;
    for (BoardHandle value : {BoardHandle(nullptr), open_usb_board_seiko()}) {
        Report r;
        if (!RunOnce(Rows()[row], value, anotherBoard, r))
            return 3;
        std::printf("%d %d %d %d\n", r.result, r.traffic, r.callbacks, r.wroteOut);
        std::fflush(stdout);
    }
    return 0;
}

void ExpectSeikoHandleActsAsNull(bool anotherBoard)
{
    ASSERT_EQ(reinterpret_cast<BoardHandle>(~static_cast<uintptr_t>(0)), open_usb_board_seiko());
    for (size_t i = 0; i < Rows().size(); ++i) {
        SCOPED_TRACE(Rows()[i].name);
        const std::string arguments =
            std::string(kChildSwitch) + " " + std::to_string(i) + (anotherBoard ? " open" : " none");
        const childproc::Outcome o = childproc::Run(childproc::Self(), arguments);
        ASSERT_TRUE(o.started);
        EXPECT_TRUE(o.ended) << "still running";
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(o.exitCode));
        Report null, seiko;
        const int n = std::sscanf(o.output.c_str(), "%d %d %d %d %d %d %d %d", &null.result,
                                  &null.traffic, &null.callbacks, &null.wroteOut, &seiko.result,
                                  &seiko.traffic, &seiko.callbacks, &seiko.wroteOut);
        if (o.exitCode != 0 || n != 8) {
            ADD_FAILURE() << "the child ended with " << code << " after: " << o.output;
            continue;
        }
        EXPECT_EQ(null, seiko);
        EXPECT_EQ(0, seiko.traffic);
    }
}

class NoBoardHandle : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemoveLogs();
        CreateDirectoryA((hostfolder::Folder() + "GeneralConfig").c_str(), nullptr);
        FILE* ini = std::fopen((hostfolder::Folder() + "GeneralConfig\\Special.ini").c_str(), "wb");
        ASSERT_NE(nullptr, ini);
        std::fputs("[DebugLog]\r\nUseLog=1\r\n", ini);
        std::fclose(ini);
    }
    void TearDown() override
    {
        RemoveLogs();
        hostfolder::RemoveTree(hostfolder::Folder() + "GeneralConfig\\");
    }
    void RemoveLogs()
    {
        for (const char* d : {"Fxdata\\", "ResetLog\\"})
            hostfolder::RemoveTree(hostfolder::Folder() + d);
    }
};

TEST_F(NoBoardHandle, SeikoHandleActsAsNullWithNoBoardOpen) { ExpectSeikoHandleActsAsNull(false); }

TEST_F(NoBoardHandle, SeikoHandleActsAsNullBesideAnOpenBoard) { ExpectSeikoHandleActsAsNull(true); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], kChildSwitch) == 0)
        return RunChild(std::strtoul(argv[2], nullptr, 10), std::strcmp(argv[3], "open") == 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
