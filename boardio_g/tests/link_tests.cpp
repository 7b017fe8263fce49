// Opening and closing, the request record, the hardware gate, the failure
// path of a transfer, the DMA requests and the mapped data buffer.
#include "legacy_fixture.h"
#include <atomic>
#include <cstring>
#include <thread>

using namespace legacytest;

namespace {

std::vector<uint8_t> Record(const EzusbSimRequest& r) { return {r.in, r.in + r.inLength}; }

TEST(Open, ReadsTheHardwareRegisterWithAPlainVendorRecord)
{
    ezusbsim_reset();
    // Windows maps nothing at this low address, so open would fault if it read through its
    // argument.
    BoardHandle h = open_usb_board(reinterpret_cast<void*>(0x1234));
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(1, ezusbsim_is_open());
    std::vector<EzusbSimRequest> log = ezusbsim::Requests();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(EZUSB_IOCTL_VENDOR_REQUEST, log[0].code);
    // Byte 0 is 1 for a read, and bytes 6 and 7 hold the register, low byte first. The length is
    // not in the record; it is the size of the output buffer, here 2.
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 0, 0, 0xB8, 0, 0x00, 0x00, 0, 0}), Record(log[0]));
    EXPECT_EQ(2u, log[0].outLength);
    EXPECT_EQ(1, close_usb_board(&h));
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(0, ezusbsim_is_open());
    EXPECT_EQ(0, close_usb_board(&h)) << "nothing left to close";
    EXPECT_EQ(nullptr, h);
}

// The payload of a write travels in the output buffer too, so outLength is 1 and the record
// differs from a read only in byte 0 and the register. Entry 0 of the log is the driver's own DMA
// request.
TEST(Open, WriteRecordCarriesTheRegisterInTheValueField)
{
    ezusbsim_reset();
    BoardHandle h = open_usb_board(nullptr);
    ezusbsim_log_clear();
    cpu_usb_board_dma_end(&h);   // with the gate at 1: writes 0 to 0x0A
    std::vector<EzusbSimRequest> log = ezusbsim::Requests();
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ((std::vector<uint8_t>{0, 2, 0, 0, 0xB8, 0, 0x0A, 0x00, 0, 0}), Record(log[1]));
    EXPECT_EQ(1u, log[1].outLength);
    EXPECT_EQ(0u, log[1].data[0]);
    close_usb_board(&h);
}

TEST(Open, NoDeviceOrNoAnswerGivesNullAndKeepsTheGate)
{
    OpenWithGate(0);
    ezusbsim_log_clear();
    ezusbsim_fail_open(1);
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    EXPECT_EQ(0, ezusbsim_log_count()) << "an invalid handle reaches no board";

    ezusbsim_fail_open(0);
    ezusbsim_fail_register(0x00, 1);
    EXPECT_EQ(nullptr, open_usb_board(nullptr));
    // The two are the open in OpenWithGate and the one whose read failed; the refused open does
    // not count.
    EXPECT_EQ(2, ezusbsim_open_count());
    EXPECT_EQ(2, ezusbsim_close_count()) << "the failed read closed the device";
    EXPECT_EQ(0, ezusbsim_is_open());

    // Still gated shut from the first open: the end of DMA writes nothing.
    ezusbsim_fail_register(0x00, 0);
    ezusbsim_preset(0x00, "\x05\x01", 2);
    ezusbsim_fail_open(1);
    BoardHandle none = nullptr;
    ezusbsim_log_clear();
    EXPECT_EQ(0, cpu_usb_board_dma_end(&none));
    EXPECT_EQ(0, ezusbsim_log_count());
    ezusbsim_fail_open(0);
    OpenWithGate(1);
}

// The gate must equal 1; 2 counts as closed, like 0. A closed gate drops only the register write:
// the driver request still goes out and the call still gives 1.
TEST(Open, TheGateIsByteOneOfTheHardwareRegister)
{
    const struct { uint8_t gate; std::vector<std::string> dmaEnd; } cases[] = {
        {1, {"DMA end", W(0x0A, {0x00})}},
        {0, {"DMA end"}},
        {2, {"DMA end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gate);
        ezusbsim_reset();
        ezusbsim::Preset(0x00, {0x05, c.gate});
        BoardHandle h = open_usb_board(nullptr);
        ASSERT_NE(nullptr, h);
        ezusbsim_log_clear();
        EXPECT_EQ(1, cpu_usb_board_dma_end(&h));
        EXPECT_EQ(c.dmaEnd, Wire());
        close_usb_board(&h);
    }
}

// The overridden read shows the host a gate of 0, while the library keeps the one it took at open,
// so the end of DMA still writes register 0x0A.
TEST_F(OpenBoard, HostsHardwareVersionReadFillsItsBytesOnly)
{
    ezusbsim_override_read(0x00, "\x05\x00", 2);
    uint8_t version = 0xEE, gate = 0xEE;
    EXPECT_EQ(1, cpu_usb_get_hardware_version(&h, &version, &gate));
    EXPECT_EQ(5, version);
    EXPECT_EQ(0, gate);
    ezusbsim_log_clear();
    cpu_usb_board_dma_end(&h);
    EXPECT_EQ((std::vector<std::string>{"DMA end", W(0x0A, {0x00})}), Wire())
        << "the library's gate is still 1";
}

TEST_F(OpenBoard, FailedTransferClosesTheHandleAndClearsTheVariable)
{
    ezusbsim_fail_nth_request(1);
    uint8_t version = 0xEE, gate = 0xEE;
    EXPECT_EQ(0, cpu_usb_get_hardware_version(&h, &version, &gate));
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(0, ezusbsim_is_open());
    EXPECT_EQ(1, ezusbsim_close_count());
    EXPECT_EQ(0xEE, version) << "outputs untouched";
    EXPECT_EQ(0xEE, gate);

    ezusbsim_log_clear();
    EXPECT_EQ(0, cpu_usb_get_hardware_version(&h, &version, &gate)) << "closed: fails at once";
    EXPECT_EQ(0, ezusbsim_log_count());
    EXPECT_EQ(nullptr, h);
    BoardHandle* nowhere = nullptr;
    EXPECT_EQ(0, cpu_usb_get_hardware_version(nowhere, &version, &gate));
}

// The input is four zero bytes instead of the ten-byte vendor record. A refused DMA request gives
// 0 but leaves the handle open, unlike a failed register transfer.
TEST_F(OpenBoard, DmaBeginSendsAFourByteZero)
{
    EXPECT_EQ(1, cpu_usb_board_dma_begin(&h));
    std::vector<EzusbSimRequest> log = ezusbsim::Requests();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(EZUSB_IOCTL_DMA_BEGIN, log[0].code);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), Record(log[0]));
    EXPECT_EQ(1, ezusbsim_dma_begin_count());

    ezusbsim_fail_code(EZUSB_IOCTL_DMA_BEGIN, 1);
    EXPECT_EQ(0, cpu_usb_board_dma_begin(&h));
    EXPECT_NE(nullptr, h) << "the driver's requests never close the board";
    close_usb_board(&h);
    EXPECT_EQ(0, cpu_usb_board_dma_begin(&h));
}

// The two steps fail differently. When the driver refuses the end of DMA, the register write is
// still sent and the board stays open, but the result is 0. When only the write fails, the result
// is also 0 and the board is closed.
TEST_F(OpenBoard, DmaEndGivesTheDriversResultAndClosesOnlyOnTheWrite)
{
    ezusbsim_fail_code(EZUSB_IOCTL_DMA_END, 1);
    EXPECT_EQ(0, cpu_usb_board_dma_end(&h));
    EXPECT_NE(nullptr, h);
    EXPECT_EQ((std::vector<std::string>{"DMA end", W(0x0A, {0x00})}), Wire());

    ezusbsim_fail_code(EZUSB_IOCTL_DMA_END, 0);
    ezusbsim_fail_register(0x0A, 1);
    EXPECT_EQ(0, cpu_usb_board_dma_end(&h));
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(1, ezusbsim_dma_end_count()) << "the one the driver took";
}

// The inherited TearDown only closes the board, so a test that maps a buffer ends with
// ezusbsim_map_buffer(0).
class MappedBuffer : public OpenBoard {
protected:
    static constexpr uint32_t kSize = 64 * 1024;   // whole pages: the capacity is exact
};

// Both calls ask the driver for the buffer themselves; having none gives null or 0 and, unlike a
// failed register transfer, leaves the board open.
TEST_F(MappedBuffer, NoBufferMeansNullAndNothingCopied)
{
    const char data[] = "raster";
    EXPECT_EQ(nullptr, cpu_usb_get_buf_to_board(&h));
    EXPECT_EQ(0, cpu_usb_copy_buf_to_board(&h, data, sizeof data));
    EXPECT_EQ((std::vector<std::string>{"buffer", "buffer"}), Wire());
    EXPECT_NE(nullptr, h);
}

TEST_F(MappedBuffer, CopiesToTheStartOfTheDriversBuffer)
{
    auto* buffer = static_cast<uint8_t*>(ezusbsim_map_buffer(kSize));
    ASSERT_NE(nullptr, buffer);
    ASSERT_EQ(kSize, ezusbsim_buffer_size());
    EXPECT_EQ(buffer, cpu_usb_get_buf_to_board(&h));

    std::vector<uint8_t> data(kSize);
    // The pattern repeats only after 256 bytes, because 7 and 256 share no factor, so a copy
    // shifted by fewer bytes would not match.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7 + 1);
    EXPECT_EQ(1, cpu_usb_copy_buf_to_board(&h, data.data(), static_cast<int>(kSize)));
    EXPECT_EQ(0, std::memcmp(buffer, data.data(), kSize)) << "the whole buffer";

    const uint8_t again[] = {0xA1, 0xA2, 0xA3};
    EXPECT_EQ(1, cpu_usb_copy_buf_to_board(&h, again, sizeof again));
    EXPECT_EQ(0, std::memcmp(buffer, again, sizeof again)) << "each call starts at the start";
    // Byte 3 is still 3 * 7 + 1 = 22 from the first copy, so the short one stopped after its three
    // bytes.
    EXPECT_EQ(data[3], buffer[3]);
    EXPECT_EQ(1, cpu_usb_copy_buf_to_board(&h, nullptr, 0));
    ezusbsim_map_buffer(0);
}

TEST_F(MappedBuffer, RefusesSizesTheBufferCannotHold)
{
    auto* buffer = static_cast<uint8_t*>(ezusbsim_map_buffer(kSize));
    ASSERT_NE(nullptr, buffer);
    std::memset(buffer, 0x5A, kSize);
    // The source really has the extra byte, so the 65537-byte copy is refused for the buffer's
    // capacity and not for want of data.
    std::vector<uint8_t> data(kSize + 1, 0x11);
    const struct { const char* what; const void* data; int size; } refused[] = {
        {"one byte more than it holds", data.data(), static_cast<int>(kSize + 1)},
        {"a negative size", data.data(), -1},
        {"no data", nullptr, 16},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(0, cpu_usb_copy_buf_to_board(&h, c.data, c.size));
        EXPECT_EQ(0x5A, buffer[0]) << "nothing copied";
    }
    EXPECT_NE(nullptr, h);

    // The buffer is still mapped and one byte would fit, so the closed handle is what makes these
    // calls fail.
    close_usb_board(&h);
    EXPECT_EQ(0, cpu_usb_copy_buf_to_board(&h, data.data(), 1)) << "closed: no buffer";
    EXPECT_EQ(nullptr, cpu_usb_get_buf_to_board(&h));
    ezusbsim_map_buffer(0);
}

TEST_F(MappedBuffer, RegisterRequestsGoOneAtATimeWhileDataIsCopied)
{
    ASSERT_NE(nullptr, ezusbsim_map_buffer(kSize));
    std::vector<uint8_t> data(kSize, 0x3C);
    constexpr int kCalls = 5000;
    std::atomic<int> failures{0}, ready{0};
    const auto count = [&failures](int r) { failures += r != 1; };
    // Holds the writer and the reader until both have started, so that their requests really
    // compete. The 2 is the number of threads that call this; the copier does not, and a larger
    // number would spin forever.
    const auto together = [&ready] {
        ++ready;
        while (ready.load() < 2) {
        }
    };
    std::thread writer([&] {
        together();
        for (int i = 0; i < kCalls; ++i)
            count(cpu_usb_set_pic_begin(&h, i));
    });
    std::thread reader([&] {
        together();
        for (int i = 0; i < kCalls; ++i) {
            uint32_t pulses;
            count(cpu_usb_get_mulse_count(&h, &pulses));
        }
    });
    std::thread copier([&] {
        for (int i = 0; i < kCalls / 10; ++i)
            count(cpu_usb_copy_buf_to_board(&h, data.data(), static_cast<int>(kSize)));
    });
    writer.join();
    reader.join();
    copier.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(1, ezusbsim_max_overlapping_requests());
    EXPECT_NE(nullptr, h);
    ezusbsim_map_buffer(0);
}

// Neither query needs a board: one is given a null handle, the other takes none, and no request is
// sent.
TEST(LinkQueries, ConstantsThatTellTheLibrariesApart)
{
    ezusbsim_reset();
    ezusbsim_log_clear();
    EXPECT_EQ(20130201, cpu_usb_get_port_version(nullptr));
    EXPECT_EQ(2, cpu_usb_get_boardio_link_type());
    EXPECT_EQ(0, ezusbsim_log_count());
}

}  // namespace
