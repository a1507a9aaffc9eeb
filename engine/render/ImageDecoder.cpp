#include "engine/render/ImageDecoder.h"

#include <algorithm>

namespace eng {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool ImageDecoder::threaded() { return false; }
#else
bool ImageDecoder::threaded() { return true; }
#endif

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
        // Work not yet begun is dropped; an image being decoded is finished before the worker sees
        // stop_ and the join returns.
        todo_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ImageDecoder::request(const std::string& key, const std::string& path, bool premultiply) {
    std::lock_guard<std::mutex> guard(lock_);
    if (byKey_.count(key)) return;
    auto job = std::make_shared<Job>();
    job->key = key;
    job->path = path;
    job->premultiply = premultiply;
    byKey_[key] = job;
    order_.push_back(job);
    todo_.push_back(job);
    if (!threaded()) return;
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

bool ImageDecoder::has(const std::string& key) const {
    std::lock_guard<std::mutex> guard(lock_);
    return byKey_.count(key) != 0;
}

bool ImageDecoder::empty() const {
    std::lock_guard<std::mutex> guard(lock_);
    return order_.empty();
}

bool ImageDecoder::oldest(std::string& key, bool& ready) const {
    std::lock_guard<std::mutex> guard(lock_);
    if (order_.empty()) return false;
    key = order_.front()->key;
    ready = order_.front()->done;
    return true;
}

bool ImageDecoder::take(const std::string& key, Image& out, std::string& error) {
    std::unique_lock<std::mutex> guard(lock_);
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        error = "not requested";
        return false;
    }
    std::shared_ptr<Job> job = found->second;
    if (!threaded() && !job->done) {
        todo_.erase(std::find(todo_.begin(), todo_.end(), job));
        decode(*job);
    }
    finished_.wait(guard, [&] { return job->done; });
    byKey_.erase(found);
    order_.erase(std::find(order_.begin(), order_.end(), job));
    out = std::move(job->image);
    error = job->error;
    return job->ok;
}

bool ImageDecoder::withdraw(const std::string& key) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return false;
    const auto queued = std::find(todo_.begin(), todo_.end(), found->second);
    if (queued == todo_.end()) return false;
    todo_.erase(queued);
    order_.erase(std::find(order_.begin(), order_.end(), found->second));
    byKey_.erase(found);
    return true;
}

void ImageDecoder::finishAll() {
    while (decodeNext()) {
    }
    std::unique_lock<std::mutex> guard(lock_);
    finished_.wait(guard, [&] {
        return std::all_of(order_.begin(), order_.end(), [](const std::shared_ptr<Job>& job) { return job->done; });
    });
}

bool ImageDecoder::decodeNext() {
    if (threaded()) return false;
    std::lock_guard<std::mutex> guard(lock_);
    if (todo_.empty()) return false;
    std::shared_ptr<Job> job = todo_.front();
    todo_.pop_front();
    decode(*job);
    return true;
}

void ImageDecoder::decode(Job& job) {
    Image image;
    std::string error;
    job.ok = loadPng(job.path, image, &error);
    if (job.ok && job.premultiply) premultiplyInPlace(image.rgba);
    job.image = std::move(image);
    job.error = std::move(error);
    job.done = true;
}

void ImageDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> guard(lock_);
            wake_.wait(guard, [&] { return stop_ || !todo_.empty(); });
            if (stop_) return;
            job = todo_.front();
            todo_.pop_front();
        }
        // Decoded outside the lock, into a job of the worker's own.
        Job result;
        result.path = job->path;
        result.premultiply = job->premultiply;
        decode(result);
        {
            std::lock_guard<std::mutex> guard(lock_);
            job->image = std::move(result.image);
            job->error = std::move(result.error);
            job->ok = result.ok;
            job->done = true;
        }
        finished_.notify_all();
    }
}

}  // namespace eng
