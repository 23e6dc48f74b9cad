/*
 * Runs script lines by looking up their first word in a table of commands. RunLine starts the game
 * if the table's row asks for it, then passes the session and the unread arguments to the row's
 * function, which takes the words it needs. Words left over make the line fail. The help text is
 * built from the same table, so a new command needs a function and a row.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <cstdio>

#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/wall_clock.h"
#include "playtest/arguments.h"
#include "playtest/autoplay.h"
#include "playtest/battle.h"
#include "playtest/expectation.h"
#include "playtest/monkey.h"
#include "playtest/session.h"
#include "playtest/state.h"
#include "playtest/targets.h"

namespace playtest {
namespace {

using namespace engine;

// In seconds: the first is the default for "until" and the limit for the splash, the second the
// default for "autoplay".
constexpr float kUsualPatience = 30, kLongestBattle = 900;

Vec2 TakePixel(const Session& session, Arguments& arguments) {
  // Values in braces are evaluated from left to right, so X is read before Y. Arguments of an
  // ordinary call would have no such order.
  return session.FromPixel({static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())});
}

// The way the value is written decides its stored type: 3 becomes an int, 3.5 a float and "3" in
// quotes a string.
void StorePreference(Session& session, Arguments& arguments) {
  if (session.started()) throw Failure("pref must come before the game starts");
  const std::string key = arguments.Word();
  // This has to be asked before Word, which strips the quotes.
  if (arguments.NextIsQuoted()) return prefs::SetString(key, arguments.Word());
  const std::string value = arguments.Word();
  if (const std::optional<int> whole = ParseInt(value)) return prefs::SetInt(key, *whole);
  if (const std::optional<float> real = ParseFloat(value)) return prefs::SetFloat(key, *real);
  throw Failure("a preference is a number, or text in quotes");
}

void Allow(Session& session, Arguments& arguments) { session.Allow(arguments.Text()); }
void Wait(Session& session, Arguments& arguments) { session.Wait(arguments.Seconds()); }

// The result is ignored: if the splash is still there after 30 seconds, the calling command goes
// on regardless.
void WaitOutSplash(Session& session) {
  session.WaitUntil(kUsualPatience, [] { return !Splash(); });
}

void Until(Session& session, Arguments& arguments) {
  const std::string name = arguments.Word();
  const float seconds = arguments.Seconds(kUsualPatience);
  if (session.WaitUntil(seconds, [&] { return IsPresent(name); })) return;
  // If TapPoint finds the name after all and does not throw, the command passes.
  TapPoint(name);  // says why not
}

void Tap(Session& session, Arguments& arguments) {
  // A tap by coordinates does not wait, so it can land on the splash itself.
  if (!arguments.NextIsNumber()) WaitOutSplash(session);
  session.Tap(arguments.NextIsNumber() ? TakePixel(session, arguments) : TapPoint(arguments.Word()));
}

void Hold(Session& session, Arguments& arguments) {
  const Vec2 point = TapPoint(arguments.Word());
  session.Tap(point, arguments.Seconds());
}

// Two separate statements keep the start point ahead of the end point in the line.
void Drag(Session& session, Arguments& arguments) {
  const Vec2 from = TakePixel(session, arguments);
  const Vec2 to = TakePixel(session, arguments);
  session.Drag(from, to, arguments.Seconds());
}

void PressKey(Session& session, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw Failure(fmt::format("no key is called \"{}\"", name));
  session.Press(*key, arguments.Seconds(0));
}

void Type(Session& session, Arguments& arguments) { session.Type(arguments.Text()); }
void MoveClock(Session&, Arguments& arguments) { wall_clock::Advance(arguments.Number()); }
void Minimise(Session&, Arguments& arguments) {
  engine::Scene::SetApplicationPaused(true);
  // The clock moves while the application is paused, so the time has already gone by when it
  // resumes.
  wall_clock::Advance(arguments.Number());
  engine::Scene::SetApplicationPaused(false);
}
void Shot(Session& session, Arguments& arguments) { session.Shot(arguments.Text()); }
void Leave(Session& session, Arguments&) { session.AskToLeave(); }

void PrintState(Session& session, Arguments&) {
  fmt::print("{}\n", DescribeState(session).Dump());
  std::fflush(stdout);  // a program at the other end of a pipe waits for it
}

void PrintForms(Session&, Arguments&) {
  fmt::print("{}\n", DescribeForms().Dump());
  std::fflush(stdout);
}

void ExpectState(Session& session, Arguments& arguments) {
  const std::string pointer = arguments.Word();
  const std::string operation = arguments.Word();
  const std::string value = arguments.Rest();
  // A value that is valid JSON is used as such, and anything else as plain text: 5 is a number,
  // "5" in quotes is text, and a bare idle is text too. Rest keeps the quotes that make this
  // distinction possible.
  Expect(DescribeState(session), pointer, operation, Json::TryParse(value).value_or(value));
}

void Monkey(Session& session, Arguments& arguments) {
  // Zero or fewer steps do nothing.
  for (int steps = RoundToInt(arguments.Number()); steps > 0; --steps) MonkeyStep(session);
}

void Battle(Session& session, Arguments& arguments) {
  WaitOutSplash(session);
  OpenBattle(session, arguments.Word());
}

void TapKind(Session& session, Arguments& arguments) { TapUnit(session, arguments.Word()); }
void Play(Session& session, Arguments& arguments) { Autoplay(session, arguments.Seconds(kLongestBattle)); }
// The result is dropped on purpose: unlike "autoplay", running out of time is not a failure here.
void PlayAWhile(Session& session, Arguments& arguments) { PlayFor(session, static_cast<float>(arguments.Number())); }

struct Command {
  std::string_view name, usage;
  void (*run)(Session&, Arguments&);
  // Cleared for "pref", which refuses a session that has started, and for "allow". RunLine would
  // otherwise start the game before calling them.
  bool startsGame = true;
};

constexpr Command kCommands[] = {
    {"pref", "KEY VALUE", StorePreference, false},
    {"allow", "TEXT", Allow, false},
    {"wait", "SECONDS", Wait},
    {"until", "NAME [SECONDS]", Until},
    {"tap", "NAME | X Y", Tap},
    {"tap-unit", "TYPE", TapKind},
    {"hold", "NAME SECONDS", Hold},
    {"drag", "X1 Y1 X2 Y2 SECONDS", Drag},
    {"key", "NAME [SECONDS]", PressKey},
    {"type", "TEXT", Type},
    {"clock", "SECONDS", MoveClock},
    {"minimise", "SECONDS", Minimise},
    {"quit", "", Leave},
    {"shot", "FILE.png", Shot},
    {"state", "", PrintState},
    {"forms", "", PrintForms},
    {"expect", "POINTER OP VALUE", ExpectState},
    {"battle", "LEVEL | ranked | survival | tournament | Tournament/NAME", Battle},
    {"autoplay", "[SECONDS]", Play},
    {"play", "SECONDS", PlayAWhile},
    {"monkey", "STEPS", Monkey},
};

}  // namespace

void RunLine(Session& session, std::string_view line) {
  Arguments arguments(line);
  if (arguments.empty()) return;
  const std::string name = arguments.Word();
  if (name.starts_with('#')) return;
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Failure("no such command");
  if (session.closed()) throw Failure("the game has closed");
  // This is reached for every command that needs the game, not just the first.
  if (command->startsGame) session.Start();
  command->run(session, arguments);
  // Surplus words are noticed only after the command has run, so "wait 1 2" waits a second and
  // then fails.
  arguments.Finish();
}

std::string CommandHelp() {
  std::string help = "Commands (see docs/playtest.md):";
  for (const Command& command : kCommands) help += fmt::format("\n  {} {}", command.name, command.usage);
  return help;
}

}  // namespace playtest
