/*
 * Checks the table that ties each key code to a USB usage and a DOM name, and the latch that keeps
 * a short tap from being lost between two reads. Latch cases are written as strings of events,
 * which ReadsOf plays into a new KeyLatch, noting one letter for each read. In a KeyboardState a
 * key that is down has 0x80 at the index of its code.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/shared/key_latch.h"
#include "platform/shared/key_table.h"

namespace {

using platform::KeyboardState;
using platform::KeyLatch;

TEST(KeyTableTest, EveryKeyHasOneCodeOneUsageAndOneDomName) {
  std::set<int> codes, usages;
  std::set<std::string_view> names;
  // insert reports false in second when the value was already there, so a duplicate fails at the
  // later entry. Looking the key up again by usage and by name shows that both searches lead back
  // to the same entry.
  for (const auto& key : platform::KeyTable()) {
    // The cast prints the code as a number; a byte-sized code would come out as a character.
    EXPECT_TRUE(codes.insert(key.code).second) << "code " << int(key.code);
    EXPECT_TRUE(usages.insert(key.usbUsage).second) << key.dom;
    EXPECT_TRUE(names.insert(key.dom).second) << key.dom;
    EXPECT_EQ(platform::KeyCodeFromUsbUsage(key.usbUsage), key.code) << key.dom;
    EXPECT_EQ(platform::KeyCodeFromDomCode(key.dom), key.code) << key.dom;
  }
}

TEST(KeyTableTest, TheGamesKeysByEachHostsName) {
  struct Case {
    uint8_t code;
    uint32_t usbUsage;
    const char* dom;
  };
  // These numbers are written out apart from the table. The round trip above would pass with a
  // wrong usage in the table, since it searches for the same wrong number.
  const Case cases[] = {{platform::kKeyEscape, 41, "Escape"}, {platform::kKeyY, 28, "KeyY"},
                        {platform::kKeyN, 17, "KeyN"},        {platform::kKeySpace, 44, "Space"},
                        {platform::kKeyF1, 58, "F1"},         {platform::kKeyUp, 82, "ArrowUp"},
                        {platform::kKeyDown, 81, "ArrowDown"}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::KeyCodeFromUsbUsage(c.usbUsage), c.code) << c.dom;
    EXPECT_EQ(platform::KeyCodeFromDomCode(c.dom), c.code) << c.dom;
  }
  // Both lookups answer 0 for a key they do not know. The usage 100000 also catches a lookup that
  // uses the number as an index without checking it.
  EXPECT_EQ(platform::KeyCodeFromDomCode("NoSuchKey"), 0);
  EXPECT_EQ(platform::KeyCodeFromUsbUsage(0), 0);
  EXPECT_EQ(platform::KeyCodeFromUsbUsage(100000), 0);
}

struct LatchCase {
  const char* name;
  const char* events;  // p = press, r = release, x = focus lost, | = a read, / = a frame ends
  const char* seen;    // what each read saw: D down, u up
};

// One key through a sequence of events and reads; each read's result in order.
std::string ReadsOf(const char* events) {
  KeyLatch latch;
  // One state serves all the reads, so Read must also clear a key that has gone up, or an earlier
  // 'D' would repeat.
  KeyboardState state{};
  std::string seen;
  for (const char* e = events; *e != '\0'; ++e) {
    if (*e == 'p') latch.Press(57);
    if (*e == 'r') latch.Release(57);
    if (*e == 'x') latch.ReleaseAll();
    if (*e == '/') latch.EndFrame();
    if (*e == '|') {
      latch.Read(state);
      seen += state[57] == 0x80 ? 'D' : 'u';
    }
  }
  return seen;
}

TEST(KeyLatchTest, APressIsSeenByTheNextReadOrForgottenAfterTheNextFrame) {
  // A read hands over a tap once, and an unread tap lasts through one EndFrame but not two: "pr/|"
  // gives D, "pr//|" gives u. That limit does not touch a key still held, so "p///|" gives D.
  const LatchCase cases[] = {
      {"a tap between two reads is seen once", "|pr||", "uDu"},
      {"a held key stays down", "p|||", "DDD"},
      {"a release after the read is up at the next", "p|r|", "Du"},
      {"two taps between reads are one press", "|prpr||", "uDu"},
      {"focus loss releases a held key", "p|x|", "Du"},
      {"a tap before focus loss is still reported", "prx||", "Du"},
      // Play reads once a frame, before the frame ends; the title and info screens never read.
      {"a tap in play is seen by the next frame's read", "|/pr|/|/", "uDu"},
      {"a tap just before a frame ends is seen by the next read", "|pr/|/", "uD"},
      {"a tap outlives one frame end unread", "pr/|", "D"},
      {"a tap no screen read is gone after the next frame", "pr//|", "u"},
      {"an unread tap is gone however many frames pass", "pr/////|", "u"},
      {"a key held through unread frames is still down", "p///|", "D"},
      {"a held key released after unread frames is up", "p///r|", "u"},
      {"a tap again after a forgotten one is seen", "pr//pr/|", "D"},
  };
  for (const LatchCase& c : cases) EXPECT_EQ(ReadsOf(c.events), c.seen) << c.name;
}

TEST(KeyLatchTest, KeysAreLatchedOneByOne) {
  KeyLatch latch;
  KeyboardState state{};
  // Key 200 is tapped and key 57 is held. The first read shows both, and the second must drop the
  // tap without losing the held key; 208 was never pressed and stays 0.
  latch.Press(200);
  latch.Release(200);
  latch.Press(57);
  latch.Read(state);
  EXPECT_EQ(state[200], 0x80);
  EXPECT_EQ(state[57], 0x80);
  EXPECT_EQ(state[208], 0);
  latch.Read(state);
  EXPECT_EQ(state[200], 0);
  EXPECT_EQ(state[57], 0x80);
}

}  // namespace
