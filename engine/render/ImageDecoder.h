// PNG files decoded on a worker thread of their own, for textures that a
// scene about to come will ask for. Only pixels cross threads: the worker
// reads, decodes and premultiplies; uploads stay with the main thread,
// which takes each result by its key. The worker starts with the first
// request and ends with the decoder. Where the build has no threads (a
// WebAssembly page without cross-origin isolation) there is no worker: the
// owner calls decodeNext() between frames, and take() decodes what is
// still queued itself.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace eng {

class ImageDecoder {
public:
    ImageDecoder() = default;
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Queues `path` under `key` (a key already queued is left as it is).
    // `premultiply`: the file holds straight alpha.
    void request(const std::string& key, const std::string& path, bool premultiply);
    bool has(const std::string& key) const;
    // Waits for the decode of `key` and hands it over: true with the
    // premultiplied pixels, false with the reason. The key is forgotten.
    bool take(const std::string& key, Image& out, std::string& error);
    // Forgets `key` if the worker has not started it (true), so that the
    // caller decodes it itself rather than wait behind the whole queue.
    bool withdraw(const std::string& key);
    // Waits until every request is decoded (for tests and benchmarks, which
    // must not depend on how fast the worker is).
    void finishAll();
    // The key of the oldest request not yet taken, and whether it is decoded.
    bool oldest(std::string& key, bool& ready) const;
    bool empty() const;
    // False where the build has no threads: nothing is decoded unless
    // decodeNext() or take() does it.
    static bool threaded();
    // Without threads: decodes the oldest request not started, on the
    // calling thread. False when there was none (always, with a worker).
    bool decodeNext();

private:
    struct Job {
        std::string key, path;
        bool premultiply = false, done = false, ok = false;
        Image image;
        std::string error;
    };
    void work();
    // Reads, decodes and premultiplies `job` (its own fields only).
    static void decode(Job& job);

    mutable std::mutex lock_;
    std::condition_variable wake_, finished_;
    std::deque<std::shared_ptr<Job>> order_;  // every request not yet taken, oldest first
    std::deque<std::shared_ptr<Job>> todo_;   // requests the worker has not started
    std::unordered_map<std::string, std::shared_ptr<Job>> byKey_;
    std::thread worker_;
    bool stop_ = false;
};

}  // namespace eng
