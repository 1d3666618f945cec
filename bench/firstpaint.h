#pragma once
// How every program of the start-up benchmark ends: right after its window's first paint, or a while
// after it.

#include <chrono>

namespace bench {

// Ends the process once a window of the application has been painted for the first time and the
// picture has reached the display server. To be called once the application exists. It ends at once,
// without running any destructor, so that neither the peak memory nor the instruction count of a run
// holds shut-down work (an application that has not used its fonts yet would start the font
// configuration on its way out). With `settle`, the process goes on that long after the paint, so that
// its peak memory holds the idle work that follows the first paint too.
void exitAfterFirstPaint(std::chrono::milliseconds settle = {});

} // namespace bench
