#pragma once
// The pictures the main window shows at start, read on the warm-up thread while the application
// starts, for the controls that draw them.

#include <QString>
#include <QStringList>

#include <memory>

class QSvgRenderer;
class QThread;

namespace controls {

// Reads each SVG into a renderer on the calling thread and gives the renderer to `owner`, the thread
// of the controls that will draw it. The renderers wait in a list until they are taken or dropped.
void readPicturesAhead(const QStringList& svgResourcePaths, QThread* owner);

// The renderer read ahead for the picture, taken out of the list (each is handed out once); none when
// the picture was not read ahead.
std::unique_ptr<QSvgRenderer> takePictureReadAhead(const QString& svgResourcePath);

// The picture's renderer: the one read ahead if it is waiting, otherwise one read now.
std::unique_ptr<QSvgRenderer> pictureRenderer(const QString& svgResourcePath);

// Deletes the renderers nobody took.
void dropPicturesReadAhead();

} // namespace controls
