#include "controls/fontwarmup.h"

#include "controls/picturesahead.h"

#include <QFontDatabase>
#include <QStringList>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <utility>

namespace controls {

#if DIRENC_QUICK_START

namespace {

// Keeps the calling thread off the processor `busy`, when there is another one to run on. A new
// thread starts on its parent's processor, and the scheduler may take several milliseconds to move
// one of the two away; meanwhile they share it, and the warm-up slows the main thread down by as
// much as it saves.
void avoidProcessor(int busy) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (busy < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2 ||
        !CPU_ISSET(busy, &allowed))
        return;
    CPU_CLR(busy, &allowed);
    pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
}

} // namespace

// The pictures are renderers, objects of the toolkit: asking for the current thread here makes this
// thread the toolkit's main thread before the warm-up thread makes any of them.
FontWarmUp::FontWarmUp(QStringList pictures)
    : pictures_(std::move(pictures)), owner_(pictures_.isEmpty() ? nullptr : QThread::currentThread()),
      thread_([this, mainProcessor = sched_getcpu()] {
          avoidProcessor(mainProcessor);
          run();
      }) {}

void FontWarmUp::run() {
    FcInit();
    readPicturesAhead(pictures_, owner_);
    configured_.set_value();
    // Every function of QFontDatabase may be called from any thread; the first fills the list.
    if (application_.get_future().get())
        QFontDatabase::families();
}

void FontWarmUp::applicationExists() {
    configured_.get_future().wait();
    application_.set_value(true);
    told_ = true;
}

void FontWarmUp::finish() {
    if (!thread_.joinable())
        return;
    if (!told_)
        application_.set_value(false);
    told_ = true;
    thread_.join();
    dropPicturesReadAhead();
}

#else

FontWarmUp::FontWarmUp(QStringList) {}
void FontWarmUp::run() {}
void FontWarmUp::applicationExists() {}
void FontWarmUp::finish() {}

#endif

FontWarmUp::~FontWarmUp() {
    finish();
}

} // namespace controls
