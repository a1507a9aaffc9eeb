// Persistent key-value store on SQLite (WAL, synchronous=FULL) in the
// writable directory. A key never written reads as false, 0, 0.0 or "".
// Every set is written at once; flush() is kept for callers that mark the
// points where a value must be on disk (it checkpoints nothing extra).
// A corrupt or unreadable store file is moved aside with one log line and a
// fresh store is started.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class KeyStore {
public:
    struct Entry { std::string key, type, value; };  // type: bool/int/float/string

    KeyStore();
    ~KeyStore();
    // Opens (or creates) the store file at `path`. Returns false only when no
    // store could be opened at all; the store then works in memory.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    const std::string& path() const;

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);   // stored exactly (bit pattern)
    void setString(const std::string& key, const std::string& v);
    void flush();

    // Groups writes: all of them reach the file, or none (a crash inside).
    void beginBatch();
    void commitBatch();

    std::vector<Entry> entries() const;  // sorted by key

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The game's store: opened at writableDir + "tarvelle.sqlite" on first use.
KeyStore& keyStore();
void resetKeyStore();  // closes it; the next keyStore() reopens (tests)

}  // namespace eng
