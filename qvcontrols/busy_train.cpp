/*
 * Moves the train back and forth inside the client span and unpacks its step and period from the
 * two halves of lParam.
 */
#include "busy_train.h"

void TrainTick(QvProgressBarState& s, int left, int right)
{
    const int leftLimit = left + 4;
    const int rightLimit = right - 4 - kTrainWidth;
    if (s.movingLeft) {
        s.x -= s.step;
        if (s.x < leftLimit) {
            s.x = leftLimit;
            s.movingLeft = 0;
        }
    } else {
        s.x += s.step;
        // With right = 100 the limit is 100 - 4 - 42 = 54: from x = 53 a step of 3 gives 56, so
        // the train stops at 54 and turns.
        if (s.x > rightLimit) {
            s.x = rightLimit;
            s.movingLeft = 1;
        }
    }
}

int TrainStepOf(unsigned lParam, int currentStep)
{
    const int step = static_cast<int>(lParam & 0xFFFF);
    return step > 0 ? step : currentStep;
}

unsigned TrainPeriodOf(unsigned lParam)
{
    const unsigned period = lParam >> 16;
    return period ? period : kTrainDefaultPeriod;
}
