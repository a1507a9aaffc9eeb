/*
 * Passes work from other threads to the main loop through one queue under one mutex.
 * runOnMainThread() runs the work at once or queues it, and runHandedOver() takes the whole queue
 * and runs it. Work runs after the mutex is released, because it may call these functions again
 * and a std::mutex must not be locked twice by the same thread.
 */
#include "engine/base/MainThread.h"

#include <deque>
#include <mutex>

namespace eng {
namespace {

struct HandOver {
    std::mutex lock;
    std::thread::id main;  // default: none
    std::deque<std::function<void()>> queued;
};

HandOver& handOver() {
    static HandOver h;
    return h;
}

}  // namespace

void setMainThread(std::thread::id id) {
    std::lock_guard<std::mutex> guard(handOver().lock);
    handOver().main = id;
}

void clearMainThread() {
    // Declared outside the locked block, so the dropped closures are destroyed after the lock is
    // released; their destructors may run code that needs it.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> guard(handOver().lock);
        handOver().main = std::thread::id();
        dropped.swap(handOver().queued);
    }
}

bool onMainThread() {
    std::lock_guard<std::mutex> guard(handOver().lock);
    return handOver().main == std::thread::id() || handOver().main == std::this_thread::get_id();
}

void runOnMainThread(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard<std::mutex> guard(handOver().lock);
        const std::thread::id main = handOver().main;
        if (main != std::thread::id() && main != std::this_thread::get_id()) {
            handOver().queued.push_back(std::move(work));
            return;
        }
    }
    work();
}

int runHandedOver() {
    std::deque<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> guard(handOver().lock);
        due.swap(handOver().queued);
    }
    for (auto& work : due) work();
    return static_cast<int>(due.size());
}

}  // namespace eng
