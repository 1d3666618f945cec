#pragma once
// Reading the font configuration ahead, on a thread of its own, while the application starts.

#include <future>
#include <thread>

namespace controls {

// Made first thing at start, it reads the system's font configuration on a second thread while the
// main thread connects to the display; once the application exists the same thread fills the
// application's font list. The first caption measured then finds both ready instead of reading
// them itself. The thread draws nothing and touches no window. In a build with DIRENC_QUICK_START
// off there is no thread and every call does nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // To be called once the application exists and before the first font is used. Waits until the
    // configuration is read, so that the main thread never reads it a second time beside the warm-up
    // thread, then lets that thread fill the font list; a font used meanwhile waits for the list on
    // the font database's own lock.
    void applicationExists();

    // Waits for the thread's end; called before the application goes. Without a call of
    // applicationExists() first, the thread ends without filling the list.
    void finish();

private:
    void run();

    bool told_ = false;
    std::promise<void> configured_;
    std::promise<bool> application_; // true: the application exists, fill the list

    std::thread thread_; // last, so that it starts once the promises exist
};

} // namespace controls
