// Operator panel: logs the text lines the board takes; the lines and the key
// byte themselves stay in the plain register store.
#include "board.h"
#include "board_registers.h"
#include "fx3sim_panel.h"
#include <algorithm>
#include <chrono>
#include <cstring>

namespace sim {
namespace {

// Zero doubles as "not a panel line": the panel counts its lines from 1, so Write can use the
// result directly as its condition.
int LineOf(uint16_t reg)
{
    switch (reg) {
    case reg::kPanelLine1: return 1;
    case reg::kPanelLine2: return 2;
    case reg::kPanelLine3: return 3;
    case reg::kPanelLine4: return 4;
    default: return 0;
    }
}

double NowMs()
{
    using namespace std::chrono;
    // Steady clock, so stamps order and space the entries but say nothing of the time of day.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

class PanelLines : public RegisterHandler {
public:
    bool Write(uint16_t reg, uint16_t, const uint8_t* data, size_t length, int&) override
    {
        if (const int line = LineOf(reg)) {
            Fx3SimPanelLine entry{line, {}, NowMs()};
            // The entry's text starts zeroed, so a short write stays padded with zeros and a long
            // one is cut at the line width.
            std::memcpy(entry.text, data, std::min(length, static_cast<size_t>(width::kPanelLine)));
            // Once the limit is reached the earliest entries stay and later ones are not logged.
            if (log.size() < kLogLimit)
                log.push_back(entry);
        }
        return false;
    }

    bool Read(uint16_t, uint16_t, uint8_t*, size_t, int&) override { return false; }

    void Reset() override { log.clear(); }

    std::vector<Fx3SimPanelLine> log;
};

PanelLines& Panel()
{
    static PanelLines panel;
    return panel;
}

// Registers the handler during static initialization; the function-local static in Panel is built
// on first use, whatever the order between source files.
const bool registered = (AddRegisterHandler(&Panel()), true);

}  // namespace
}  // namespace sim

extern "C" {

int fx3sim_panel_line_count(void) { return static_cast<int>(sim::Panel().log.size()); }

int fx3sim_panel_line_get(int i, Fx3SimPanelLine* out)
{
    const auto& log = sim::Panel().log;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!out || i < 0 || static_cast<size_t>(i) >= log.size())
        return 0;
    *out = log[static_cast<size_t>(i)];
    return 1;
}

void fx3sim_panel_line_clear(void) { sim::Panel().log.clear(); }

void fx3sim_press_key(uint8_t key) { sim::TheBoard().store.Write(reg::kPanelKeys, &key, 1); }

}  // extern "C"
