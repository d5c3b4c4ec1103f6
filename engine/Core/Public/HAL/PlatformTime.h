// Wall-clock time, for progress reports and measurements only; the simulation never reads it.
#pragma once

#include "HAL/Platform.h"

#include <chrono>

struct FPlatformTime
{
    // Seconds since an arbitrary fixed point, from a monotonic clock.
    static double Seconds()
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};
