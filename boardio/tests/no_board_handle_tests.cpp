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

CUsbDevEx* Device(BoardHandle* p) { return static_cast<CUsbDevEx*>(*p); }

uint8_t g_raster[4096];
const uint8_t kCommandFile[600] = {1, 2, 3};
const uint8_t kKonicaProgram[8] = {0x01, 0x02, 0x01, 0x00};   // one byte of program
const char kConfig[16] = "config";

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        // The transport's entry points.
        {"FxClose", [](BoardHandle* p, uint8_t*) { return FxClose(Device(p)); }},
        {"FxSendCommand", [](BoardHandle* p, uint8_t* out) { return FxSendCommand(Device(p), 0xB8, 0x04, 1, out, 1); }},
        {"FxSendCommand, print start",
         [](BoardHandle* p, uint8_t*) {
             uint8_t start = 1;
             return FxSendCommand(Device(p), 0xB8, 0x1005, 0, &start, 1);
         }},
        {"FxSendCommand, pass mark",
         [](BoardHandle* p, uint8_t*) {
             uint8_t fifoReset[2] = {0x00, 0x01};
             return FxSendCommand(Device(p), 0xB8, 0x40, 0, fifoReset, 2);
         }},
        {"FxSendCommandEx3",
         [](BoardHandle* p, uint8_t* out) { return FxSendCommandEx3(Device(p), 0xB8, 0x1101, 0x200, 1, out, 4); }},
        {"FxSendData", [](BoardHandle* p, uint8_t*) { return FxSendData(Device(p), g_raster, sizeof g_raster); }},
        {"FxSetParam", [](BoardHandle* p, uint8_t*) { return FxSetParam(Device(p), 0xB8, 0x10, 0); }},
        {"FxIsUsb3", [](BoardHandle* p, uint8_t* out) { return FxIsUsb3(Device(p), reinterpret_cast<int*>(out)); }},
        {"FxCheckUsbHandle",
         [](BoardHandle* p, uint8_t*) { return FxCheckUsbHandle(Device(p), fx3sim_driver_handle()); }},
        {"FxResetEndPoint", [](BoardHandle* p, uint8_t*) { return FxResetEndPoint(Device(p)); }},
        {"FxResetDevice", [](BoardHandle* p, uint8_t*) { return FxResetDevice(Device(p)); }},
        {"FxResetDev", [](BoardHandle* p, uint8_t*) { return FxResetDev(Device(p)); }},
        {"FxInitDev", [](BoardHandle* p, uint8_t*) { return FxInitDev(Device(p)); }},
        {"FxSendMemDataBegin", [](BoardHandle* p, uint8_t*) { return FxSendMemDataBegin(Device(p)); }},
        {"FxSendMemDataEnd", [](BoardHandle* p, uint8_t*) { return FxSendMemDataEnd(Device(p)); }},
        {"FxSendCmdFile",
         [](BoardHandle* p, uint8_t*) { return FxSendCmdFile(Device(p), kCommandFile, sizeof kCommandFile); }},
        {"FxReadCmdFile", [](BoardHandle* p, uint8_t* out) { return FxReadCmdFile(Device(p), out); }},
        {"FxPrnDevInit", [](BoardHandle* p, uint8_t*) { return FxPrnDevInit(Device(p), 0, 100, 1); }},

        // The board library: link, pass-throughs to the transport, stubs.
        {"close_usb_board", [](BoardHandle* p, uint8_t*) { return close_usb_board(p), 0; }},
        {"close_usb_board_errorcode", [](BoardHandle* p, uint8_t*) { return close_usb_board_errorcode(p); }},
        {"cpu_usb_is_usb3", [](BoardHandle* p, uint8_t* out) { return cpu_usb_is_usb3(p, reinterpret_cast<int*>(out)); }},
        {"cpu_usb_reset_end_point", [](BoardHandle* p, uint8_t*) { return cpu_usb_reset_end_point(p); }},
        {"cpu_usb_reset_device", [](BoardHandle* p, uint8_t*) { return cpu_usb_reset_device(p); }},
        {"cpu_usb_check_device",
         [](BoardHandle* p, uint8_t*) { return cpu_usb_check_device(p, fx3sim_driver_handle()); }},
        {"cpu_usb_get_port_version", [](BoardHandle* p, uint8_t*) { return cpu_usb_get_port_version(p); }},
        {"cpu_usb_read_register", [](BoardHandle* p, uint8_t* out) { return cpu_usb_read_register(p, 4, out); }},
        {"cpu_usb_copy_buf_to_board",
         [](BoardHandle* p, uint8_t*) { return cpu_usb_copy_buf_to_board(p, g_raster, sizeof g_raster); }},
        // Register commands of each family.
        {"cpu_usb_adjust_device_in", [](BoardHandle* p, uint8_t*) { return cpu_usb_adjust_device_in(p); }},
        {"cpu_usb_get_board_version",
         [](BoardHandle* p, uint8_t* out) { return cpu_usb_get_board_version(p, reinterpret_cast<char*>(out)); }},
        {"cpu_usb_get_hardware_register_data",
         [](BoardHandle* p, uint8_t* out) { return cpu_usb_get_hardware_register_data(p, 0x04, out); }},
        {"cpu_usb_set_request_word",
         [](BoardHandle* p, uint8_t*) {
             int reg = 0x04;
             uint8_t mask = 0x01;
             return cpu_usb_set_request_word(p, &reg, &mask, 1);
         }},
        {"cpu_usb_motor_move", [](BoardHandle* p, uint8_t*) { return cpu_usb_motor_move(p, 0, 10, 100, 0, 0); }},
        {"cpu_usb_get_mulse_count",
         [](BoardHandle* p, uint8_t* out) { return cpu_usb_get_mulse_count(p, reinterpret_cast<uint32_t*>(out)); }},
        {"cpu_usb_set_printer_state", [](BoardHandle* p, uint8_t*) { return cpu_usb_set_printer_state(p, 1); }},
        {"cpu_usb_reset_fifo", [](BoardHandle* p, uint8_t*) { return cpu_usb_reset_fifo(p); }},
        {"cpu_usb_set_screen_display_1",
         [](BoardHandle* p, uint8_t*) { return cpu_usb_set_screen_display_1(p, "line"); }},
        {"cpu_usb_get_key_state", [](BoardHandle* p, uint8_t* out) { return cpu_usb_get_key_state(p, out); }},
        {"cpu_usb_set_hot_singal", [](BoardHandle* p, uint8_t*) { return cpu_usb_set_hot_singal(p, 1); }},
        {"cpu_usb_get_printhead_tempreture_48",
         [](BoardHandle* p, uint8_t* out) {
             return cpu_usb_get_printhead_tempreture_48(p, reinterpret_cast<int*>(out));
         }},
        {"cpu_usb_SetKonika_program",
         [](BoardHandle* p, uint8_t*) { return cpu_usb_SetKonika_program(p, kKonicaProgram); }},
        {"cpu_usb_Wave_configure", [](BoardHandle* p, uint8_t* out) { return cpu_usb_Wave_configure(p, out); }},
        {"cpu_usb_get_temperature",
         [](BoardHandle* p, uint8_t* out) { return cpu_usb_get_temperature(p, 0, reinterpret_cast<uint16_t*>(out)); }},
        {"cpu_usb_get_pressure",
         [](BoardHandle* p, uint8_t* out) { return cpu_usb_get_pressure(p, 0, reinterpret_cast<uint16_t*>(out)); }},
        {"cpu_usb_get_modbus_sensor_state",
         [](BoardHandle* p, uint8_t* out) {
             return cpu_usb_get_modbus_sensor_state(p, 1, reinterpret_cast<int*>(out));
         }},
        {"cpu_usb_send_config_bytes",
         [](BoardHandle* p, uint8_t*) { return cpu_usb_send_config_bytes(p, kConfig, sizeof kConfig); }},
        {"cpu_usb_get_config_size",
         [](BoardHandle* p, uint8_t* out) {
             return cpu_usb_get_config_size(p, reinterpret_cast<int*>(out), out + 8);
         }},
    };
    return rows;
}

// What a call did: its result, what reached the board, the callbacks and
// whether it wrote to its out-parameters.
struct Report {
    int result = 0;
    int traffic = 0;
    int callbacks = 0;
    int wroteOut = 0;
    bool operator==(const Report& o) const
    {
        return result == o.result && traffic == o.traffic && callbacks == o.callbacks && wroteOut == o.wroteOut;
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
        const childproc::Outcome o = childproc::Run(
            childproc::Self(), std::string(kChildSwitch) + " " + std::to_string(i) + (anotherBoard ? " open" : " none"));
        ASSERT_TRUE(o.started);
        EXPECT_TRUE(o.ended) << "still running";
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(o.exitCode));
        Report null, seiko;
        const int n = std::sscanf(o.output.c_str(), "%d %d %d %d %d %d %d %d", &null.result, &null.traffic,
                                  &null.callbacks, &null.wroteOut, &seiko.result, &seiko.traffic,
                                  &seiko.callbacks, &seiko.wroteOut);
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
