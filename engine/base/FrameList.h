// A list of per-frame work (the tween runner's, the timer queue's) that may
// grow and shrink while it is walked.
//
// A frame walks only the entries present when it was marked
// (markFrameStart()); those added during the frame (by a timer, by another
// tween) first run in the next one. Removing only marks an entry dead; the
// dead are dropped once no frame is open (neither between markFrameStart()
// and advance() nor inside advance()) and no removal is still walking the
// list (a tween stopped on removal may stop others), so neither the frame's
// count nor a walk's index ever shifts. Entries live in a deque: a reference
// to one stays valid while the list grows.
//
// Entry needs a `bool alive`; add() takes it alive.
#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

namespace eng {

template <class Entry>
class FrameList {
public:
    void add(Entry entry) {
        entry.alive = true;
        entries_.push_back(std::move(entry));
    }

    // Takes out every live entry `pick` returns true for; `pick` may wind the
    // entry down before it goes (it may also add entries).
    template <class Pick>
    void removeIf(Pick pick) {
        ++walks_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].alive) continue;
            const bool gone = pick(entries_[i]);
            if (gone && i < entries_.size()) entries_[i].alive = false;  // clear() may have run
        }
        --walks_;
        if (!open()) compact();
    }

    template <class Pred>
    int countIf(Pred pred) const {
        int n = 0;
        for (const Entry& e : entries_) n += e.alive && pred(e) ? 1 : 0;
        return n;
    }
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Entry& e : entries_)
            if (e.alive) visit(e);
    }
    int count() const {
        return countIf([](const Entry&) { return true; });
    }

    void markFrameStart() { limit_ = entries_.size(); }

    // Calls `step(entry)` on every live entry present at the mark; an entry
    // whose step returns true is done and goes. `step` may add and remove
    // entries, its own included.
    template <class Step>
    void advance(Step step) {
        advancing_ = true;
        for (size_t i = 0; i < limit_ && i < entries_.size(); ++i) {
            if (!entries_[i].alive) continue;
            const bool done = step(entries_[i]);
            if (done && i < entries_.size()) entries_[i].alive = false;
        }
        advancing_ = false;
        limit_ = 0;
        if (!open()) compact();
    }

    // Empties the list. The entries are let go once it is empty: what they
    // hold (closures holding nodes) may call back into it as it goes.
    void clear() {
        std::deque<Entry> gone;
        gone.swap(entries_);
        limit_ = 0;
    }

    // Entries held, the dead not yet dropped included.
    size_t held() const { return entries_.size(); }

private:
    bool open() const { return advancing_ || walks_ != 0 || limit_ != 0; }
    void compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                       entries_.end());
    }

    std::deque<Entry> entries_;
    size_t limit_ = 0;
    int walks_ = 0;  // removals in progress
    bool advancing_ = false;
};

}  // namespace eng
