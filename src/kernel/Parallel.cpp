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
    std::vector<std::thread> threads;
    for (int i = 0; i < anzahl; ++i) {
        try {
            threads.emplace_back([&, i] {
                try {
                    arbeit(i);
                } catch (...) {
                    const std::lock_guard sperre(schutz);
                    if (!fehler)
                        fehler = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            if (threads.empty())
                throw;
            break;
        }
    }
    for (std::thread& t : threads)
        t.join();
    if (fehler)
        std::rethrow_exception(fehler);
}

} // namespace lk
