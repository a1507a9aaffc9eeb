// Persistent key-value store on SQLite (WAL, synchronous=NORMAL) in the
// writable directory. A key never written reads as false, 0, 0.0 or "".
// Every value is held in memory and read from there; every set is written
// to the file at once. A write the file does not take (read-only, full, a
// lock held elsewhere: a lock is waited for about a frame at most) keeps
// the value in memory, says so once, and is written again at the next set,
// flush() (the game calls it on going to the background) and close; what
// close cannot write either is lost, and it says so (close(), lostAtClose()).
// Only a file SQLite reports as damaged is moved aside (one log line) and a
// fresh store started; a file that cannot be read for any other reason is
// left as it is and the run keeps its values in memory.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class KeyStore {
public:
    struct Entry {
        std::string key, type, value;
    };  // type: bool/int/float/string

    KeyStore();
    ~KeyStore();
    // Opens (or creates) the store file at `path` and reads it whole.
    // Returns whether the file can be written; otherwise the store works
    // in memory (with what the file held, when it could be read).
    bool open(const std::string& path);
    // Writes what the file does not hold yet and closes it. False when
    // values it could not take are lost (one error line says how many).
    bool close();
    // Values lost at the last close (0 after open).
    int lostAtClose() const;
    bool isOpen() const;
    // Whether memory started from what the file holds (read with its WAL,
    // or known new or empty). False when the file is there but could not
    // be read: what memory holds then is not the player's.
    bool contentsKnown() const;
    const std::string& path() const;

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);  // stored exactly (bit pattern)
    void setString(const std::string& key, const std::string& v);
    // Writes what the file does not hold yet; true when nothing is left.
    bool flush();
    bool allWritten() const;

    // Groups writes: all of them reach the file in one commit, or none
    // (a crash inside); until then they are held in memory.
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
