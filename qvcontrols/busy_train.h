// Busy bar: state and the motion of its train of five blocks.
#pragma once

struct QvProgressBarState {
    unsigned timerId = 0;  // 0 = stopped
    int x = 4;             // left edge of the train, client pixels
    int step = 3;          // pixels per tick
    int movingLeft = 0;
};

constexpr int kTrainBlocks = 5;
constexpr int kTrainBlockWidth = 6;
constexpr int kTrainBlockPitch = 9;
constexpr int kTrainWidth = (kTrainBlocks - 1) * kTrainBlockPitch + kTrainBlockWidth;
constexpr unsigned kTrainDefaultPeriod = 100;

// One tick inside the client span [left, right).
void TrainTick(QvProgressBarState& s, int left, int right);

// Step and period asked for by the run message's lParam (0 keeps the step,
// a period of 0 means the default).
int TrainStepOf(unsigned lParam, int currentStep);
unsigned TrainPeriodOf(unsigned lParam);
