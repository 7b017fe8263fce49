// A fresh simulated board opened through the transport, with an empty log.
#pragma once
#include "fx3link.h"
#include "fx3sim.h"
#include <gtest/gtest.h>

class OpenDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx3sim_reset();
        h = FxOpen(0, nullptr);
        ASSERT_NE(nullptr, h);
        fx3sim_log_clear();
    }
    void TearDown() override { FxClose(h); }
    CUsbDevEx* h = nullptr;
};
