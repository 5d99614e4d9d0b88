// The SDL host reads letters by their label and every other key by its place.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_host.h"
#include "platform/shared/key_table.h"

namespace {

SDL_Keysym Key(SDL_Scancode place, SDL_Keycode label) {
  // The braces zero the fields not set here, such as the modifiers, so rows differ only in place
  // and label.
  SDL_Keysym key{};
  key.scancode = place;
  key.sym = label;
  return key;
}

TEST(SdlKeyLabelTest, LettersGoByLabelAndTheRestByPlace) {
  struct Case {
    const char* what;
    SDL_Keysym key;
    uint8_t code;
  };
  // In the first three rows place and label disagree: place Z with label y must give kKeyY, so a
  // lookup by place alone fails. The last row is the reverse: an ampersand is no letter, so place
  // 1 decides and gives 2.
  const Case cases[] = {
      {"German Y (where a US keyboard has Z)", Key(SDL_SCANCODE_Z, SDLK_y), platform::kKeyY},
      {"German Z (where a US keyboard has Y)", Key(SDL_SCANCODE_Y, SDLK_z), 44},
      {"French A (where a US keyboard has Q)", Key(SDL_SCANCODE_Q, SDLK_a), 30},
      {"US N", Key(SDL_SCANCODE_N, SDLK_n), platform::kKeyN},
      {"Space", Key(SDL_SCANCODE_SPACE, SDLK_SPACE), platform::kKeySpace},
      {"Escape", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), platform::kKeyEscape},
      {"Up", Key(SDL_SCANCODE_UP, SDLK_UP), platform::kKeyUp},
      {"a digit by place, whatever it types", Key(SDL_SCANCODE_1, SDLK_AMPERSAND), 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::KeyCodeOf(c.key), c.code) << c.what;
  }
}

}  // namespace
