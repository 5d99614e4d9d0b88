// The trace's field tables against the modules' own declarations: a state
// variable added to a screen and left out of the trace fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shell/trace/trace_fields.h"

namespace {

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(VOSSIK_SOURCE_DIR) + "/" + path);
  EXPECT_TRUE(in) << path;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Names of the module variables of these types that the header declares.
std::set<std::string> Declared(const std::string& header, const std::string& types) {
  const std::string text = ReadSource(header);
  const std::regex declaration("extern (" + types + ") (\\w+);");
  std::set<std::string> names;
  for (std::sregex_iterator i(text.begin(), text.end(), declaration), end; i != end; ++i) {
    names.insert((*i)[2]);
  }
  return names;
}

// Names of the members of `record`, as the header declares them.
std::set<std::string> Members(const std::string& header, const std::string& record) {
  const std::string text = ReadSource(header);
  const std::regex body("struct " + record + " \\{([^}]*)\\};");
  std::smatch found;
  EXPECT_TRUE(std::regex_search(text, found, body)) << record;
  const std::string inside = found[1];
  const std::regex member("(bool|Int16) (\\w+)");
  std::set<std::string> names;
  for (std::sregex_iterator i(inside.begin(), inside.end(), member), end; i != end; ++i) {
    names.insert((*i)[2]);
  }
  return names;
}

template <typename Rows>
std::set<std::string> Names(const Rows& rows) {
  std::set<std::string> names;
  for (const auto& row : rows) EXPECT_TRUE(names.insert(row.name).second) << row.name;
  return names;
}

std::set<std::string> Without(std::set<std::string> names, const std::set<std::string>& left) {
  for (const auto& n : left) EXPECT_EQ(names.erase(n), 1u) << n << " is no longer declared";
  return names;
}

// The screen flags are the loop's, not a screen's state; picture sizes are fixed at set-up.
TEST(TraceFieldsTest, PlayStateIsTracedWhole) {
  const std::string header = "src/screens/game/game_screen.h";
  std::set<std::string> traced = Names(trace::GameFields());
  traced.insert({"Rocks", "Buttons", "Counters"});
  const auto declared =
      Declared(header, "bool|Int16|GrowableArray<Rock>|ButtonPresses|GameCounters");
  EXPECT_EQ(Without(declared, {"GameActive", "GameLoaded"}), traced);
  EXPECT_EQ(Members(header, "Rock"), Names(trace::RockFields()));
  EXPECT_EQ(Members(header, "ButtonPresses"), Names(trace::ButtonFields()));
  EXPECT_EQ(Members(header, "GameCounters"), Names(trace::CounterFields()));
}

TEST(TraceFieldsTest, TitleAndInfoStateAreTracedWhole) {
  std::set<std::string> entry = Names(trace::EntryFields());
  entry.merge(Names(trace::EntryArrays()));
  const auto declared =
      Declared("src/screens/entry/entry_screen.h", "bool|Int16|FixedArray<Int16, \\d+>");
  EXPECT_EQ(Without(declared, {"EntryActive", "EntryLoaded", "ShovelWidth", "ShovelHeight",
                               "TitleWidth", "TitleHeight"}),
            entry);
  EXPECT_EQ(Without(Declared("src/screens/info/info_screen.h", "bool|Int16"),
                    {"InfoActive", "InfoLoaded"}),
            Names(trace::InfoFields()));
}

}  // namespace
