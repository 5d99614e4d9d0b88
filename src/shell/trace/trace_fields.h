// The state each trace line shows, as tables: one row per variable, its name as
// the trace spells it and where it lives. The trace is written from these tables
// alone, and a test holds them against the modules' declarations, so a state
// variable cannot be left out unnoticed.
#pragma once

#include <span>
#include <variant>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/int16.h"
#include "screens/game/game_screen.h"

namespace trace {

using platform::Int16;

struct Field {
  const char* name;
  std::variant<const bool*, const Int16*> value;
};

struct ArrayField {
  const char* name;
  const platform::FixedArray<Int16, 12>* values;
};

template <typename Record>
struct MemberField {
  const char* name;
  std::variant<bool Record::*, Int16 Record::*> member;
};

// The title screen: its numbers, then its shovel positions.
std::span<const Field> EntryFields();
std::span<const ArrayField> EntryArrays();

std::span<const Field> InfoFields();

// Play: the single variables, then the parts of each rock, of `Buttons` and of `Counters`.
std::span<const Field> GameFields();
std::span<const MemberField<GameScreen::Rock>> RockFields();
std::span<const MemberField<GameScreen::ButtonPresses>> ButtonFields();
std::span<const MemberField<GameScreen::GameCounters>> CounterFields();

}  // namespace trace
