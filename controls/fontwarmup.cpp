#include "controls/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace controls {

#if DIRENC_QUICK_START

FontWarmUp::FontWarmUp() : thread_([this] { run(); }) {}

void FontWarmUp::run() {
    FcInit();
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
}

#else

FontWarmUp::FontWarmUp() = default;
void FontWarmUp::run() {}
void FontWarmUp::applicationExists() {}
void FontWarmUp::finish() {}

#endif

FontWarmUp::~FontWarmUp() {
    finish();
}

} // namespace controls
