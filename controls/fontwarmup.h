#pragma once
// Reading the font configuration and the start-up pictures ahead, on a thread of its own, while the
// application starts.

#include <QStringList>

#include <future>
#include <thread>

class QThread;

namespace controls {

// Made first thing at start, it reads the system's font configuration on a second thread while the
// main thread connects to the display, then the SVG pictures it is given (controls/picturesahead.h);
// once the application exists the same thread fills the application's font list. The first caption
// measured and the first picture set then find them ready instead of reading them themselves. The
// thread draws nothing and touches no window. In a build with DIRENC_QUICK_START off there is no
// thread and every call does nothing.
class FontWarmUp {
public:
    // `pictures`: the SVG resources the controls made on this thread will show first.
    explicit FontWarmUp(QStringList pictures = {});
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // To be called once the application exists and before the first font is used. Waits until the
    // configuration and the pictures are read, so that the main thread never reads them a second time
    // beside the warm-up thread, then lets that thread fill the font list; a font used meanwhile waits
    // for the list on the font database's own lock.
    void applicationExists();

    // Waits for the thread's end and drops the pictures read ahead that no control took; called once
    // the window is built and before the application goes. Without a call of applicationExists()
    // first, the thread ends without filling the list.
    void finish();

private:
    void run();

    bool told_ = false;
    QStringList pictures_;
    QThread* owner_ = nullptr; // the thread the pictures go to
    std::promise<void> configured_;
    std::promise<bool> application_; // true: the application exists, fill the list

    std::thread thread_; // last, so that it starts once the promises exist
};

} // namespace controls
