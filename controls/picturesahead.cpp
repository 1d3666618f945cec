/*
 * Parses SVG pictures before they are needed and keeps the renderers by path in a mutex-guarded
 * map, from which pictureRenderer takes one or, finding none, parses the picture on the spot.
 */
#include "controls/picturesahead.h"

#include <QSvgRenderer>
#include <QThread>

#include <map>
#include <mutex>

namespace controls {
namespace {

std::mutex readAheadLock;

std::map<QString, std::unique_ptr<QSvgRenderer>>& readAhead() {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    return renderers;
}

} // namespace

void readPicturesAhead(const QStringList& svgResourcePaths, QThread* owner) {
    for (const QString& path : svgResourcePaths) {
        auto renderer = std::make_unique<QSvgRenderer>(path);
        // Only the thread an object lives in may push it to another, so this precedes the map
        // making it reachable.
        renderer->moveToThread(owner);
        const std::lock_guard<std::mutex> hold(readAheadLock);
        readAhead()[path] = std::move(renderer);
    }
}

std::unique_ptr<QSvgRenderer> takePictureReadAhead(const QString& svgResourcePath) {
    const std::lock_guard<std::mutex> hold(readAheadLock);
    const auto found = readAhead().find(svgResourcePath);
    if (found == readAhead().end())
        return nullptr;
    std::unique_ptr<QSvgRenderer> renderer = std::move(found->second);
    // Taking empties the entry, so a second take gets null unless the path was read again.
    readAhead().erase(found);
    return renderer;
}

std::unique_ptr<QSvgRenderer> pictureRenderer(const QString& svgResourcePath) {
    std::unique_ptr<QSvgRenderer> renderer = takePictureReadAhead(svgResourcePath);
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(svgResourcePath);
    return renderer;
}

void dropPicturesReadAhead() {
    // Declared outside the locked block, so the renderers are destroyed after the lock is
    // released.
    std::map<QString, std::unique_ptr<QSvgRenderer>> left;
    {
        const std::lock_guard<std::mutex> hold(readAheadLock);
        left.swap(readAhead());
    }
}

} // namespace controls
