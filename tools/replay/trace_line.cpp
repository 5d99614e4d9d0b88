/*
 * Writes the trace as text, one JSON object per frame and a closing object for the end of the run.
 * TraceLine reads the screens' own variables at the moment it is called, so a line shows the state
 * as it stands then. Fields common to all screens come first, then one object for the current
 * screen if it is entry, info or game, then the draws if asked for. The text is put together by
 * Json, which places the commas, while the callers must pair the brackets themselves.
 */
#include "replay/trace_line.h"

#include <cstring>

#include "media/cursor.h"
#include "media/dsound.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "screens/info/info_screen.h"

namespace replay {
namespace {

// Builds JSON by appending. `fresh_` is true at the start, after an opening bracket and after a
// key, where no comma may come. Open('{'), Key("a"), a 1, Key("b"), a 2 and Close('}') give {"a":
// 1, "b": 2}. Nesting is not checked.
class Json {
 public:
  // The name is written unescaped, so it must hold no quote or backslash. Setting `fresh_` keeps a
  // comma from coming between the key and its value.
  Json& Key(const char* name) {
    Separator();
    out_ += '"';
    out_ += name;
    out_ += "\": ";
    fresh_ = true;
    return *this;
  }
  Json& Null() { return Raw("null"); }
  // A plain C string would pick this overload, since a pointer converts to bool before it converts
  // to std::string. Callers therefore wrap such text in std::string.
  Json& Value(bool v) { return Raw(v ? "true" : "false"); }
  Json& Value(int64_t v) { return Raw(std::to_string(v)); }
  Json& Value(platform::Int16 v) { return Value(int64_t{v.value()}); }
  Json& Value(const std::string& s) {
    Separator();
    out_ += '"';
    for (const char c : s) {
      // A quote or backslash gets a backslash before it; other characters are copied as they are.
      if (c == '"' || c == '\\') out_ += '\\';
      out_ += c;
    }
    out_ += '"';
    fresh_ = false;
    return *this;
  }
  Json& Open(char bracket) {
    Separator();
    out_ += bracket;
    fresh_ = true;
    return *this;
  }
  // Takes no separator, so an empty list comes out as []. Clearing `fresh_` gives whatever follows
  // the bracket its comma.
  Json& Close(char bracket) {
    out_ += bracket;
    fresh_ = false;
    return *this;
  }
  // Moves the text out, so it is the last call on a builder.
  std::string Take() { return std::move(out_); }

 private:
  Json& Raw(const std::string& text) {
    Separator();
    out_ += text;
    fresh_ = false;
    return *this;
  }
  void Separator() {
    if (!fresh_) out_ += ", ";
    fresh_ = false;
  }
  std::string out_;
  bool fresh_ = true;
};

// Takes anything a range-for can walk whose elements have a Value overload.
template <typename Array>
void Numbers(Json& j, const char* name, const Array& values) {
  j.Key(name).Open('[');
  for (const auto& v : values) j.Value(v);
  j.Close(']');
}

// Must be called inside an open object, as it adds a key with a nested object to it; InfoState and
// GameState work the same way.
void EntryState(Json& j) {
  using namespace EntryScreen;
  j.Key("entry").Open('{');
  j.Key("EntryCountdown").Value(EntryCountdown);
  j.Key("TitleFrame").Value(TitleFrame);
  j.Key("DogJumpFrame").Value(DogJumpFrame);
  Numbers(j, "ShovelX", ShovelX);
  Numbers(j, "ShovelY", ShovelY);
  j.Close('}');
}

void InfoState(Json& j) {
  j.Key("info").Open('{');
  j.Key("InfoButtonPressed").Value(InfoScreen::InfoButtonPressed);
  j.Close('}');
}

void GameState(Json& j) {
  using namespace GameScreen;
  j.Key("game").Open('{');
  j.Key("Won").Value(Won);
  j.Key("WinTicks").Value(WinTicks);
  j.Key("Lost").Value(Lost);
  j.Key("LoseTicks").Value(LoseTicks);
  j.Key("ManHurt").Value(ManHurt);
  j.Key("ManHurtTicks").Value(ManHurtTicks);
  j.Key("ManFrame").Value(ManFrame);
  j.Key("ManX").Value(ManX);
  j.Key("AimLevel").Value(AimLevel);
  j.Key("BoyShooting").Value(BoyShooting);
  j.Key("BoyShootTicks").Value(BoyShootTicks);
  j.Key("DogFrame").Value(DogFrame);
  j.Key("DogYapping").Value(DogYapping);
  j.Key("DogBites").Value(DogBites);
  j.Key("DogHurt").Value(DogHurt);
  j.Key("DogHurtTicks").Value(DogHurtTicks);
  j.Key("DogDead").Value(DogDead);
  j.Key("Paused").Value(Paused);
  j.Key("ShotPower").Value(ShotPower);
  // Each rock is [X, Y, SpeedX, SpeedY, Active]. Inactive ones are written too, so a rock keeps
  // its place in the list from line to line.
  j.Key("Rocks").Open('[');
  for (const Rock& r : Rocks) {
    j.Open('[').Value(r.X).Value(r.Y).Value(r.SpeedX).Value(r.SpeedY).Value(r.Active).Close(']');
  }
  j.Close(']');
  j.Key("Buttons").Open('{');
  j.Key("ExitPressed").Value(Buttons.ExitPressed);
  j.Key("MenuPressed").Value(Buttons.MenuPressed);
  j.Key("PausePressed").Value(Buttons.PausePressed);
  j.Close('}');
  j.Key("Counters").Open('{');
  j.Key("UpHeld").Value(Counters.UpHeld);
  j.Key("DownHeld").Value(Counters.DownHeld);
  j.Key("SpaceHeld").Value(Counters.SpaceHeld);
  j.Key("ManAnimTick").Value(Counters.ManAnimTick);
  j.Key("ManStepTick").Value(Counters.ManStepTick);
  j.Key("DogFrameTick").Value(Counters.DogFrameTick);
  j.Key("YapTick").Value(Counters.YapTick);
  j.Close('}');
  j.Close('}');
}

}  // namespace

// The result has no line ending. A null `screen` is written as null and brings no state object. A
// null `draws` leaves the key out, while an empty list gives "draws": [].
std::string TraceLine(long frame, const char* screen, const std::vector<int32_t>& sounds,
                      const std::vector<platform::HeadlessHost::DrawRecord>* draws) {
  Json j;
  j.Open('{');
  j.Key("frame").Value(int64_t{frame});
  j.Key("screen");
  if (screen != nullptr) {
    j.Value(std::string(screen));
  } else {
    j.Null();
  }
  j.Key("sounds").Open('[');
  // Sounds are written by name, in the order of `sounds`, and one that occurs twice is listed
  // twice.
  for (const int32_t slot : sounds) j.Value(std::string(DSound::SoundName(platform::Int16(slot))));
  j.Close(']');
  j.Key("CursorShown").Value(Cursor::CursorShown);
  if (screen != nullptr && std::strcmp(screen, "entry") == 0) EntryState(j);
  if (screen != nullptr && std::strcmp(screen, "info") == 0) InfoState(j);
  if (screen != nullptr && std::strcmp(screen, "game") == 0) GameState(j);
  if (draws != nullptr) {
    j.Key("draws").Open('[');
    // A draw is a flat list of ten: the picture, "fast" or "keyed", then left, top, right and
    // bottom of the destination and the same four of the source.
    for (const auto& d : *draws) {
      j.Open('[').Value(d.picture).Value(std::string(d.fast ? "fast" : "keyed"));
      for (const int32_t v :
           {d.destination.left, d.destination.top, d.destination.right, d.destination.bottom,
            d.source.left, d.source.top, d.source.right, d.source.bottom}) {
        // The widening to int64_t is needed: a bare int32_t fits the bool and int64_t overloads
        // equally well and would not compile.
        j.Value(int64_t{v});
      }
      j.Close(']');
    }
    j.Close(']');
  }
  j.Close('}');
  return j.Take();
}

// `status` counts only for an exit: (true, 120, 0) gives {"end": "exit", "frame": 120, "status":
// 0}, while a stopped run has no status to report and leaves the key out.
std::string EndLine(bool exited, long frame, int status) {
  if (!exited) return "{\"end\": \"stopped\", \"frame\": " + std::to_string(frame) + "}";
  return "{\"end\": \"exit\", \"frame\": " + std::to_string(frame) +
         ", \"status\": " + std::to_string(status) + "}";
}

}  // namespace replay
