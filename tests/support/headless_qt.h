#pragma once

namespace kelvane::test {

// Qt on its offscreen platform, unless the environment asks for another (a real display, to look
// at a test): called by every test program that makes a QApplication, before making it.
void useOffscreenPlatformUnlessAsked();

}  // namespace kelvane::test
