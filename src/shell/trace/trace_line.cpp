/*
 * Builds one line of JSON from the game's live state and from the sounds and draws handed in.
 * TraceLine writes the shared keys in a fixed order and adds a state block when the screen's name
 * calls for one. The helpers walk field tables, so a value's name and place in the line come from
 * its table. They all write into the caller's Json and close what they open, since the text is
 * taken once the outer brace is closed.
 */
#include "shell/trace/trace_line.h"

#include <cstring>

#include "media/cursor.h"
#include "media/dsound.h"
#include "shell/trace/json_text.h"
#include "shell/trace/trace_fields.h"

namespace trace {
namespace {

void Fields(Json& j, std::span<const Field> fields) {
  for (const Field& f : fields) {
    j.Key(f.name);
    // The table holds pointers, so the value written is the one the variable has at this moment.
    // The generic visitor lets each pointer type pick its own Value overload.
    std::visit([&](const auto* value) { j.Value(*value); }, f.value);
  }
}

// Walks member pointers, so one table serves every record of a type. With `named` false the values
// stand in table order without keys, and the caller must have opened an array, not an object.
template <typename Record>
void Members(Json& j, const Record& record, std::span<const MemberField<Record>> fields,
             bool named) {
  for (const MemberField<Record>& f : fields) {
    if (named) j.Key(f.name);
    std::visit([&](auto member) { j.Value(record.*member); }, f.member);
  }
}

void EntryState(Json& j) {
  j.Key("entry").Open('{');
  Fields(j, EntryFields());
  for (const ArrayField& f : EntryArrays()) {
    j.Key(f.name).Open('[');
    for (const Int16 v : *f.values) j.Value(v);
    j.Close(']');
  }
  j.Close('}');
}

void InfoState(Json& j) {
  j.Key("info").Open('{');
  Fields(j, InfoFields());
  j.Close('}');
}

void GameState(Json& j) {
  j.Key("game").Open('{');
  Fields(j, GameFields());
  j.Key("Rocks").Open('[');
  for (const GameScreen::Rock& rock : GameScreen::Rocks) {
    j.Open('[');
    Members(j, rock, RockFields(), false);
    j.Close(']');
  }
  j.Close(']');
  j.Key("Buttons").Open('{');
  Members(j, GameScreen::Buttons, ButtonFields(), true);
  j.Close('}');
  j.Key("Counters").Open('{');
  Members(j, GameScreen::Counters, CounterFields(), true);
  j.Close('}');
  j.Close('}');
}

}  // namespace

std::string TraceLine(long frame, const char* screen, const std::vector<int32_t>& sounds,
                      const std::vector<DrawNote>* draws) {
  Json j;
  j.Open('{');
  j.Key("frame").Value(int64_t{frame});
  j.Key("screen");
  if (screen != nullptr) {
    j.Value(screen);
  } else {
    j.Null();
  }
  j.Key("sounds").Open('[');
  for (const int32_t slot : sounds) j.Value(DSound::SoundName(platform::Int16(slot)));
  j.Close(']');
  j.Key("CursorShown").Value(Cursor::CursorShown);
  // The null test has to come first, as strcmp may not be given null. A name that matches none of
  // the three leaves just the shared keys.
  if (screen != nullptr && std::strcmp(screen, "entry") == 0) EntryState(j);
  if (screen != nullptr && std::strcmp(screen, "info") == 0) InfoState(j);
  if (screen != nullptr && std::strcmp(screen, "game") == 0) GameState(j);
  if (draws != nullptr) {
    j.Key("draws").Open('[');
    for (const DrawNote& d : *draws) {
      j.Open('[').Value(d.picture).Value(d.fast ? "fast" : "keyed");
      // A reader tells these eight numbers apart by position alone: destination first, then
      // source.
      for (const int32_t v :
           {d.destination.left, d.destination.top, d.destination.right, d.destination.bottom,
            d.source.left, d.source.top, d.source.right, d.source.bottom}) {
        j.Value(int64_t{v});
      }
      j.Close(']');
    }
    j.Close(']');
  }
  j.Close('}');
  return j.Take();
}

std::string EndLine(bool exited, long frame, int status) {
  Json j;
  j.Open('{');
  j.Key("end").Value(exited ? "exit" : "stopped");
  j.Key("frame").Value(int64_t{frame});
  if (exited) j.Key("status").Value(int64_t{status});
  j.Close('}');
  return j.Take();
}

}  // namespace trace
