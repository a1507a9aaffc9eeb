/*
 * Checks a list whose entries are stepped once per frame while the steps themselves add, remove or
 * clear entries. A frame is markFrameStart, which fixes how many entries it covers, then advance,
 * which steps the live ones and drops those whose step returns true. Entries removed in between
 * keep their place until the frame is over; held() counts them as well, which is how the tests see
 * when compaction happens. The frame helpers run both calls and return the names stepped, so most
 * checks compare name lists.
 */
#include "engine/base/FrameList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests set alive only on creation; they judge a removal by the names stepped and by the
// counts.
struct Item {
    std::string name;
    bool alive = true;
};

using List = eng::FrameList<Item>;

Item item(const char* name) { return Item{name, true}; }

// Runs one frame and returns the names stepped, in order.
template <class Step>
std::vector<std::string> frame(List& list, Step step) {
    std::vector<std::string> seen;
    list.markFrameStart();
    list.advance([&](Item& e) {
        // Noted before the step runs, so an entry that removes itself or clears the list still
        // shows up as stepped.
        seen.push_back(e.name);
        return step(e);
    });
    return seen;
}

// A frame in which no step asks to be dropped, used to see what is left in the list.
std::vector<std::string> frame(List& list) {
    return frame(list, [](Item&) { return false; });
}

using Names = std::vector<std::string>;

TEST(FrameListTest, EntriesAddedDuringAFrameFirstRunInTheNext) {
    List list;
    list.add(item("a"));
    list.add(item("b"));
    bool added = false;
    EXPECT_EQ(frame(list,
                    [&](Item& e) {
                        if (e.name == "a" && !added) {
                            added = true;
                            list.add(item("late"));
                        }
                        return false;
                    }),
              (Names{"a", "b"}));
    // The new entry is in the list at once, 2 + 1 = 3, although this frame did not step it.
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(frame(list), (Names{"a", "b", "late"}));
}

TEST(FrameListTest, AStepThatReturnsDoneIsDroppedAfterTheFrame) {
    List list;
    list.add(item("once"));
    list.add(item("kept"));
    EXPECT_EQ(frame(list, [](Item& e) { return e.name == "once"; }), (Names{"once", "kept"}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.held(), 1u) << "compacted once the frame is over";
    EXPECT_EQ(frame(list), (Names{"kept"}));
}

TEST(FrameListTest, RemovingDuringAFrameSkipsTheEntryAndKeepsTheRest) {
    struct Case {
        const char* what;
        // In the second case, erasing "a" at once during the step of "c" would move "d" from index
        // 3 to 2, and a walk going on at index 3 would miss it.
        const char* removedBy;  // the entry whose step removes
        const char* removed;
        Names stepped;
    };
    const Case cases[] = {
        {"a later entry is not stepped", "a", "c", {"a", "b", "d"}},
        {"an earlier entry does not shift the rest", "c", "a", {"a", "b", "c", "d"}},
        {"an entry removes itself", "b", "b", {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List list;
        for (const char* n : {"a", "b", "c", "d"}) list.add(item(n));
        // Held as std::string so that the comparisons below look at the text and not at pointers.
        const std::string by = c.removedBy, gone = c.removed;
        EXPECT_EQ(frame(list,
                        [&](Item& e) {
                            if (e.name == by) list.removeIf([&](const Item& x) { return x.name == gone; });
                            return false;
                        }),
                  c.stepped);
        // The frame is over, so the removed entry no longer takes up a place: 4 - 1 = 3.
        EXPECT_EQ(list.held(), 3u);
        Names next;
        for (const char* n : {"a", "b", "c", "d"}) {
            if (n != gone) next.push_back(n);
        }
        EXPECT_EQ(frame(list), next);
    }
}

// Between the mark and the walk (a timer stopping tweens before the tweens
// run) nothing may shift: an entry added after the mark must not slip into
// this frame's count.
TEST(FrameListTest, NoCompactionBetweenTheMarkAndTheWalk) {
    List list;
    list.add(item("a"));
    list.add(item("b"));
    list.markFrameStart();
    list.add(item("late"));
    // The mark covers two entries. Erasing "a" now would leave "b" and "late" as the first two,
    // and "late" would run a frame early.
    list.removeIf([](const Item& e) { return e.name == "a"; });
    EXPECT_EQ(list.held(), 3u) << "the dead stay until the frame is over";
    Names seen;
    list.advance([&](Item& e) {
        seen.push_back(e.name);
        return false;
    });
    EXPECT_EQ(seen, (Names{"b"}));
    EXPECT_EQ(list.held(), 2u);
    EXPECT_EQ(frame(list), (Names{"b", "late"}));
}

TEST(FrameListTest, RemovingOutsideAFrameCompactsAtOnce) {
    List list;
    for (const char* n : {"a", "b", "c"}) list.add(item(n));
    // Drops two entries in one call. No frame is open, so the places are freed right away.
    list.removeIf([](const Item& e) { return e.name != "b"; });
    EXPECT_EQ(list.held(), 1u);
    EXPECT_EQ(list.countIf([](const Item& e) { return e.name == "b"; }), 1);
    EXPECT_EQ(frame(list), (Names{"b"}));
}

// Winding one entry down may remove another (a sequence stopping its
// steps): the outer removal must still see every entry after it.
TEST(FrameListTest, ARemovalInsideARemovalMissesNoEntry) {
    List list;
    for (const char* n : {"a", "b", "c", "d"}) list.add(item(n));
    Names picked;
    list.removeIf([&](const Item& e) {
        picked.push_back(e.name);
        // Runs inside the outer predicate, when "a" has already been looked at and kept. If this
        // call compacted the list, "c" would slide into the place of "b" and the outer pass would
        // skip it.
        if (e.name == "b") list.removeIf([](const Item& x) { return x.name == "a"; });
        return e.name == "b" || e.name == "d";
    });
    EXPECT_EQ(picked, (Names{"a", "b", "c", "d"}));
    // The inner call took "a" and the outer one "b" and "d".
    EXPECT_EQ(list.held(), 1u);
    EXPECT_EQ(frame(list), (Names{"c"}));
}

TEST(FrameListTest, ClearDuringAFrameEndsTheWalk) {
    List list;
    for (const char* n : {"a", "b", "c"}) list.add(item(n));
    EXPECT_EQ(frame(list,
                    [&](Item& e) {
                        // The step still returns normally after the list was emptied under it; "b"
                        // and "c" must not be reached.
                        if (e.name == "a") list.clear();
                        return false;
                    }),
              (Names{"a"}));
    EXPECT_EQ(list.count(), 0);
    // Clearing in mid-frame must leave the list usable: a later entry is stepped in the next frame
    // as usual.
    list.add(item("fresh"));
    EXPECT_EQ(frame(list), (Names{"fresh"}));
}

}  // namespace
