// Setting the title screen up and letting it go: its 29 pictures, their order, and
// what a missing one leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/dsound.h"
#include "platform/runtime/runtime_error.h"
#include "screens/entry/entry_screen.h"
#include "support/headless_game.h"

namespace {

using namespace EntryScreen;

struct Picture {
  std::string name;
  int width, height;
  bool keyed;
};

// Every picture of the title screen in the order it loads.
std::vector<Picture> LoadOrder() {
  // The order fixes each picture's index: the background is 0, the dog 1 to 5, the shovels 6 to 17
  // and the titles 18 to 28. The missing-picture cases below rely on these numbers.
  std::vector<Picture> p{{"background_entry.bmp", 800, 600, false}};
  for (int n = 1; n <= 5; ++n)
    p.push_back({"dogjump" + std::to_string(n) + ".bmp", 150, 250, true});
  // The sizes repeat after six, so shovels n and n + 6 have the same size.
  const int shovel[12][2] = {{100, 300}, {237, 310}, {310, 237}, {300, 100},
                             {310, 237}, {237, 310}, {100, 300}, {237, 310},
                             {310, 237}, {300, 100}, {310, 237}, {237, 310}};
  for (int n = 1; n <= 12; ++n) {
    p.push_back({"shovel" + std::to_string(n) + ".bmp", shovel[n - 1][0], shovel[n - 1][1], true});
  }
  const int title[11][2] = {{40, 30},   {80, 60},   {100, 75},  {200, 150}, {240, 180}, {280, 210},
                            {300, 225}, {400, 300}, {600, 450}, {640, 480}, {720, 540}};
  for (int n = 1; n <= 11; ++n) {
    p.push_back({"title" + std::to_string(n) + ".bmp", title[n - 1][0], title[n - 1][1], true});
  }
  return p;
}

// The module's picture references in the same order.
std::vector<SurfaceRef*> References() {
  // These point at the module's own references, so a list shows whatever they hold when it is
  // read, before or after a load. The order has to match LoadOrder, as the tests pair the two by
  // index.
  std::vector<SurfaceRef*> refs{&EntryBackground};
  for (auto& s : DogJumpFrames) refs.push_back(&s);
  for (auto& s : ShovelFrames) refs.push_back(&s);
  for (auto& s : TitleFrames) refs.push_back(&s);
  return refs;
}

using EntrySetUpTest = test_support::HeadlessGame;

TEST_F(EntrySetUpTest, HidesThePointerLoadsEveryPictureAtItsSizeAndPlaysTheIntro) {
  StartMedia();
  // StartMedia has already made a pointer call, which is dropped here so that only the one from
  // InitEntry is left to check.
  host.pointerCalls.clear();
  InitEntry();
  EXPECT_TRUE(EntryActive);
  EXPECT_TRUE(EntryLoaded);
  EXPECT_EQ(DogJumpFrame.value(), 0);
  EXPECT_EQ(EntryCountdown.value(), 32);
  // -1 stands for no title yet; the countdown of 32 leads to the first title on frame 32.
  EXPECT_EQ(TitleFrame.value(), -1);
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{false}));
  EXPECT_EQ(host.slotsPlayed, (std::vector<int32_t>{DSound::Sounds.Intro.value()}));

  const auto expected = LoadOrder();
  const auto refs = References();
  ASSERT_EQ(refs.size(), 29u);
  // Weak pointers watch the pictures without keeping them alive. A shared copy here would stop
  // them from expiring after UnloadEntry.
  std::vector<std::weak_ptr<platform::Surface>> held;
  for (std::size_t k = 0; k < refs.size(); ++k) {
    SCOPED_TRACE(expected[k].name);
    const SurfaceRef& s = *refs[k];
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, expected[k].name);
    EXPECT_EQ(s->width, expected[k].width);
    EXPECT_EQ(s->height, expected[k].height);
    EXPECT_EQ(s->colourKeyed, expected[k].keyed);
    held.push_back(s);
  }

  UnloadEntry();
  EXPECT_FALSE(EntryActive);
  EXPECT_FALSE(EntryLoaded);
  for (const auto& h : held) EXPECT_TRUE(h.expired()) << "nothing else holds the pictures";
}

struct Missing {
  const char* file;
  std::size_t index;  // its place in the load order
};
// GoogleTest finds this by argument type and uses it to print the parameter in its messages, so it
// has to stay in the namespace of Missing.
void PrintTo(const Missing& m, std::ostream* os) {
  *os << m.file;
}

class MissingEntryPictureTest : public EntrySetUpTest,
                                public ::testing::WithParamInterface<Missing> {};

TEST_P(MissingEntryPictureTest, StopsTheLoadsThereBeforeTheIntro) {
  UseDataWithout({GetParam().file});
  StartMedia();
  EXPECT_THROW(InitEntry(), platform::RuntimeError);
  const auto refs = References();
  for (std::size_t k = 0; k < refs.size(); ++k) {
    // Pictures loaded before the missing one stay held and the rest are empty. With shovel1.bmp
    // missing, index 6, the background and the five dog pictures are held and the other 23 are
    // not.
    EXPECT_EQ(static_cast<bool>(*refs[k]), k < GetParam().index) << "picture " << k;
  }
  EXPECT_TRUE(host.slotsPlayed.empty()) << "the intro waits for all the pictures";
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{true, false}))
      << "the pointer was hidden before the loads";
}

// These are the first picture of each group and the very last one. With title11.bmp missing, 28
// pictures have loaded and the intro must still not play.
INSTANTIATE_TEST_SUITE_P(Entry, MissingEntryPictureTest,
                         ::testing::Values(Missing{"background_entry.bmp", 0},
                                           Missing{"dogjump1.bmp", 1}, Missing{"shovel1.bmp", 6},
                                           Missing{"title1.bmp", 18}, Missing{"title11.bmp", 28}));

}  // namespace
