#pragma once
// Work shared out among threads of their own.

#include <functional>

namespace lk {

// Runs arbeit(0) .. arbeit(anzahl - 1) on threads of their own and throws the
// first error. When the system gives fewer threads, those it gave do the work.
void Parallel(int anzahl, const std::function<void(int)>& arbeit);

} // namespace lk
