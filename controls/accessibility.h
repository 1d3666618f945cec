#pragma once

namespace controls {

// Controls painted from scratch have no accessible interface of their own; this installs, once per
// process, the factory that gives them their role. A caller's setAccessibleName() names them.
void installAccessibleFactory();

} // namespace controls
