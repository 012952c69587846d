#pragma once
// Work shared out among threads of their own.

#include <functional>

namespace lk {

// Runs arbeit(0) on the calling thread and arbeit(1) .. arbeit(anzahl - 1) on
// threads of their own, and throws the first error once all have ended. When the
// system gives fewer threads, those it gave do the work, so arbeit(i) must take
// work until none is left, not a fixed share.
void Parallel(int anzahl, const std::function<void(int)>& arbeit);

} // namespace lk
