// The player's settings on the page: the same model and text as the desktop's,
// kept in the browser's storage for the site. The page's Mute button, the sound
// keys and the moved keys all go through it, before and during a game.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/behaviour/layer.h"
#include "platform/shared/key_names.h"
#include "platform/shared/settings_store.h"
#include "platform/shared/sound_keys.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

EM_JS(char*, PageReadSettings, (), {
  let text = null;
  try {
    text = localStorage.getItem('vossik.settings');
  } catch (e) {
    text = null;
  }
  return text == null ? 0 : allocateUTF8(text);
});
EM_JS(int, PageWriteSettings, (const char* text), {
  try {
    localStorage.setItem('vossik.settings', UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// What the page's Mute kept before the settings did.
EM_JS(int, PageMutedBefore, (), {
  try {
    return localStorage.getItem('vossik.muted') == '1' ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
EM_JS(void, PageSetSound, (int level, int muted), { VossikPage.setSound(level, muted != 0); });

class PageStorage : public SettingsPlace {
 public:
  std::string Name() const override { return "the page's settings"; }
  std::optional<std::string> Read(std::string& error) override {
    error.clear();
    char* text = PageReadSettings();
    if (text == nullptr) return std::nullopt;
    std::string kept(text);
    std::free(text);
    return kept;
  }
  bool Write(const std::string& text, std::string& error) override {
    if (PageWriteSettings(text.c_str()) != 0) return true;
    error = "the browser keeps no storage for this page";
    return false;
  }
};

void Report(const std::string& line) {
  if (!line.empty()) std::fprintf(stderr, "vossik: %s\n", line.c_str());
}

// The page's one store, read when the page first asks.
SettingsStore& PageSettings() {
  static SettingsStore* store = [] {
    auto* made = new SettingsStore(std::make_unique<PageStorage>());
    std::string error;
    const bool stored = PageStorage().Read(error).has_value();
    Report(made->Load());
    if (!stored && PageMutedBefore() != 0) {
      Settings muted = made->Current();
      muted.mute = true;
      Report(made->Change(muted));
    }
    return made;
  }();
  return *store;
}

void ShowSound() {
  const Settings& s = PageSettings().Current();
  PageSetSound(s.volume, s.mute ? 1 : 0);
}

}  // namespace

bool PressPageSoundKey(std::string_view keyName) {
  std::string problem;
  const auto message = KeepSoundKey(PageSettings(), keyName, problem);
  if (!message) return false;
  behaviour::ShowNote(*message);  // on the picture's strip, while a game runs
  Report(problem);
  ShowSound();
  return true;
}

const Settings& PageSettingsNow() {
  return PageSettings().Current();
}

}  // namespace platform

// Called by the page: once its runtime is up, and for its Mute button.
extern "C" {
EMSCRIPTEN_KEEPALIVE void vossik_show_settings() {
  platform::ShowSound();
}
EMSCRIPTEN_KEEPALIVE void vossik_mute_button() {
  platform::PressPageSoundKey("M");
}
}
