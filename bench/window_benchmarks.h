#pragma once

namespace kelvane::bench {

// Destroys the windows that the window benchmarks keep between runs; call before the
// QApplication goes.
void releaseWindowPlans();

}  // namespace kelvane::bench
