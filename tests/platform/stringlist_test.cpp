/*
 * Checks SortedStringList: Add keeps entries in collation order with case ignored, refuses a text
 * equal to one already present and destroys the object handed in with it, and Sort after Append
 * drops later duplicates. Tracked counts live instances so the fate of owned objects shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/StringList.h"

using plat::SortedStringList;

namespace {

// Counts live instances, so a refused object is seen to be destroyed.
struct Tracked {
  // Shared by all tests, so each test that uses it resets it first.
  static int alive;
  int id;
  explicit Tracked(int i) : id(i) { ++alive; }
  ~Tracked() { --alive; }
};
int Tracked::alive = 0;

}  // namespace

TEST(SortedStringList, DuplicateAddKeepsExistingEntryAndDestroysTheNewObject) {
  Tracked::alive = 0;
  {
    SortedStringList<Tracked> list;
    bool added = false;
    // Add returns the entry's index and reports through the last argument whether a new entry was
    // made.
    EXPECT_EQ(list.Add("Kowal", std::make_unique<Tracked>(1), &added), 0);
    EXPECT_TRUE(added);
    // Differs only in case from the first text, so it is a duplicate and the index returned is the
    // existing entry's.
    int at = list.Add("KOWAL", std::make_unique<Tracked>(2), &added);
    EXPECT_FALSE(added);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), "Kowal");
    EXPECT_EQ(list.Objects(0)->id, 1);
    // The refused object is already gone; only the first is alive.
    EXPECT_EQ(Tracked::alive, 1);
  }
  // Leaving the scope destroys the list and the object it owns.
  EXPECT_EQ(Tracked::alive, 0);
}

TEST(SortedStringList, OrdersByCollationAndShiftsPositions) {
  SortedStringList<int> list;
  // Added out of order; a national letter sorts after its base letter, so the a ogonek word falls
  // between "ab" and "b" and the z dot word after "zebra".
  for (const char* s : {"\xBF" "aba", "zebra", "\xB9" "b", "ab", "b"}) list.Add(s);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Strings(0), "ab");
  EXPECT_EQ(list.Strings(1), "\xB9" "b");
  EXPECT_EQ(list.Strings(2), "b");
  EXPECT_EQ(list.Strings(3), "zebra");
  EXPECT_EQ(list.Strings(4), "\xBF" "aba");
  int i = -1;
  EXPECT_TRUE(list.Find("ZEBRA", i));
  EXPECT_EQ(i, 3);
  // On a miss, Find still sets i to where the text would be inserted, which is where Add then puts
  // it.
  EXPECT_FALSE(list.Find("c", i));
  EXPECT_EQ(i, 3);  // where it would go
  EXPECT_EQ(list.Add("c"), 3);
  // Inserting "c" at 3 moved "zebra" to 4.
  EXPECT_EQ(list.IndexOf("zebra"), 4);
  EXPECT_EQ(list.IndexOf("nothing"), -1);
}

TEST(SortedStringList, BulkSortKeepsTheFirstOfEqualTexts) {
  SortedStringList<int> list;
  list.Append("b", std::make_unique<int>(1));
  list.Append("A", std::make_unique<int>(2));
  list.Append("B", std::make_unique<int>(3));
  list.Append("a", std::make_unique<int>(4));
  // Of texts equal but for case, the one appended first stays, each with its own object: "b"
  // before "B", "A" before "a".
  list.Sort();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(0), "A");
  EXPECT_EQ(*list.Objects(0), 2);
  EXPECT_EQ(list.Strings(1), "b");
  EXPECT_EQ(*list.Objects(1), 1);
}
