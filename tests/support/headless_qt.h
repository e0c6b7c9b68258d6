#pragma once

namespace kelvane::test {

// Qt on its offscreen platform, unless the environment asks for another (a real display, to look
// at a test): called before the application is made by every program but the planner itself that
// makes one (the Qt test programs, the scenario runner, the benchmarks, the picture generator).
void useOffscreenPlatformUnlessAsked();

}  // namespace kelvane::test
