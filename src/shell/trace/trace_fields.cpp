/*
 * Pairs the name of each traced variable with the place its value is read from. Field and
 * ArrayField rows point at the module variables themselves, so a reader sees the values of the
 * moment. MemberField rows hold only a pointer to member and need a record to be applied to, so
 * one set of rows serves any number of rocks. The functions hand out spans over static arrays, and
 * building a table reads no game state.
 */
#include "shell/trace/trace_fields.h"

#include "screens/entry/entry_screen.h"
#include "screens/info/info_screen.h"

// The name is made from the variable itself, so the two cannot disagree.
#define TRACE_FIELD(module, variable) \
  Field {                             \
#variable, &module::variable      \
  }
// The row's type fixes the array at 12 Int16 values; a variable of another length does not compile
// here.
#define TRACE_ARRAY(module, variable) \
  ArrayField {                        \
#variable, &module::variable      \
  }
// `#member` takes the spelling as written: TRACE_MEMBER(Rock, X) becomes {"X",
// &GameScreen::Rock::X}. Renaming a member therefore renames it in the trace too.
#define TRACE_MEMBER(record, member)     \
  MemberField<GameScreen::record> {      \
#member, &GameScreen::record::member \
  }

namespace trace {

std::span<const Field> EntryFields() {
  // Static because a span owns nothing: over a plain local array it would dangle as soon as the
  // function returned.
  static const Field fields[] = {
      TRACE_FIELD(EntryScreen, EntryCountdown),
      TRACE_FIELD(EntryScreen, TitleFrame),
      TRACE_FIELD(EntryScreen, DogJumpFrame),
  };
  return fields;
}

std::span<const ArrayField> EntryArrays() {
  // Each row stands for a whole array, not for one shovel's position.
  static const ArrayField fields[] = {
      TRACE_ARRAY(EntryScreen, ShovelX),
      TRACE_ARRAY(EntryScreen, ShovelY),
  };
  return fields;
}

std::span<const Field> InfoFields() {
  // A table of one row, still returned as a span so that it is read like the longer ones.
  static const Field fields[] = {TRACE_FIELD(InfoScreen, InfoButtonPressed)};
  return fields;
}

std::span<const Field> GameFields() {
  // Flags and numbers can stand side by side: the type of the address picks the bool or the Int16
  // side of the variant. A variable of any other type does not compile until Field learns of it.
  static const Field fields[] = {
      TRACE_FIELD(GameScreen, Won),           TRACE_FIELD(GameScreen, WinTicks),
      TRACE_FIELD(GameScreen, Lost),          TRACE_FIELD(GameScreen, LoseTicks),
      TRACE_FIELD(GameScreen, ManHurt),       TRACE_FIELD(GameScreen, ManHurtTicks),
      TRACE_FIELD(GameScreen, ManFrame),      TRACE_FIELD(GameScreen, ManX),
      TRACE_FIELD(GameScreen, AimLevel),      TRACE_FIELD(GameScreen, BoyShooting),
      TRACE_FIELD(GameScreen, BoyShootTicks), TRACE_FIELD(GameScreen, DogFrame),
      TRACE_FIELD(GameScreen, DogYapping),    TRACE_FIELD(GameScreen, DogBites),
      TRACE_FIELD(GameScreen, DogHurt),       TRACE_FIELD(GameScreen, DogHurtTicks),
      TRACE_FIELD(GameScreen, DogDead),       TRACE_FIELD(GameScreen, Paused),
      TRACE_FIELD(GameScreen, ShotPower),
  };
  return fields;
}

std::span<const MemberField<GameScreen::Rock>> RockFields() {
  // No rock is named here; the reader applies each row to the rock in hand, as in `rock.*member`.
  static const MemberField<GameScreen::Rock> fields[] = {
      TRACE_MEMBER(Rock, X),      TRACE_MEMBER(Rock, Y),      TRACE_MEMBER(Rock, SpeedX),
      TRACE_MEMBER(Rock, SpeedY), TRACE_MEMBER(Rock, Active),
  };
  return fields;
}

std::span<const MemberField<GameScreen::ButtonPresses>> ButtonFields() {
  static const MemberField<GameScreen::ButtonPresses> fields[] = {
      TRACE_MEMBER(ButtonPresses, ExitPressed),
      TRACE_MEMBER(ButtonPresses, MenuPressed),
      TRACE_MEMBER(ButtonPresses, PausePressed),
  };
  return fields;
}

std::span<const MemberField<GameScreen::GameCounters>> CounterFields() {
  // Like the rock rows, these need a GameCounters object to read from; a new counter needs its own
  // row here to have one in the table.
  static const MemberField<GameScreen::GameCounters> fields[] = {
      TRACE_MEMBER(GameCounters, UpHeld),      TRACE_MEMBER(GameCounters, DownHeld),
      TRACE_MEMBER(GameCounters, SpaceHeld),   TRACE_MEMBER(GameCounters, ManAnimTick),
      TRACE_MEMBER(GameCounters, ManStepTick), TRACE_MEMBER(GameCounters, DogFrameTick),
      TRACE_MEMBER(GameCounters, YapTick),
  };
  return fields;
}

}  // namespace trace
