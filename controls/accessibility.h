#pragma once

namespace controls {

// Controls painted from scratch have no accessible interface of their own, and Qt's would name an
// unnamed control after the frame it stands in. This installs, once per process, the factory that
// gives this layer's controls and windows their roles and their own names only. A caller's
// setAccessibleName() names them; a label without one is named by its caption, a frame by its
// caption, a shape, a line or a picture by nothing.
void installAccessibleFactory();

} // namespace controls
