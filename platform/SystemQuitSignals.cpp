#include "platform/SystemQuitSignals.h"

#include <signal.h>

#include <atomic>

namespace {
// Written by the handler, read by the loops: a lock-free atomic is safe to set from a signal.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteQuitRequest(int) {
    quitRequested.store(true);
}

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
}  // namespace

void SystemQuitSignals::Catch() {
    struct sigaction action {};
    action.sa_handler = NoteQuitRequest;
    sigemptyset(&action.sa_mask);
    // A read or write the signal falls into goes on: the loops see the request at their next
    // tick, and a file being saved is not cut short.
    action.sa_flags = SA_RESTART;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

bool SystemQuitSignals::Requested() const {
    return quitRequested.load();
}
