/*
 * Shares work among the calling thread and as many extra threads as will start, keeping the first
 * exception under a mutex and rethrowing it once all have joined.
 */
#include "Parallel.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace lk {

void Parallel(int anzahl, const std::function<void(int)>& arbeit)
{
    std::mutex schutz;
    std::exception_ptr fehler;
    const auto abfangen = [&](int i) {
        try {
            arbeit(i);
        } catch (...) {
            const std::lock_guard sperre(schutz);
            if (!fehler)
                fehler = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < anzahl; ++i) {
        try {
            threads.emplace_back(abfangen, i);
        } catch (const std::system_error&) {
            // No memory left for another stack, say: those started do the work.
            break;
        }
    }
    // Index 0 runs here; for anzahl of 1 or less it is the only call.
    abfangen(0);
    for (std::thread& t : threads)
        t.join();
    if (fehler)
        std::rethrow_exception(fehler);
}

} // namespace lk
