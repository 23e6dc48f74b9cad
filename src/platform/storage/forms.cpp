#include "platform/storage/forms.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/wall_clock.h"

namespace engine::prefs {
namespace {

constexpr std::string_view kBrokenSuffix = ".broken";

struct Matching {
  std::function<bool(std::string_view)> matches;
  Form form;
  std::string sample;
  /// Makes the form of each key, when it depends on the key; each is made once and kept.
  std::function<Form(const std::string&)> formOf;
  mutable std::map<std::string, Form, std::less<>> made;

  const Form& FormOf(std::string_view key) const {
    if (!formOf) return form;
    if (const auto found = made.find(key); found != made.end()) return found->second;
    return made.emplace(std::string(key), formOf(std::string(key))).first->second;
  }
};

struct Forms {
  std::map<std::string, Form, std::less<>> byKey;
  std::vector<std::pair<std::string, Form>> byPrefix;
  std::vector<Matching> byMatch;
  std::vector<std::pair<std::function<std::string()>, Form>> byName;
};

/// Declared once, while the program is set up, and kept for the whole run: the tests clear the scene, not the forms.
Forms& TheForms() {
  static Forms forms;
  return forms;
}

/// A second declaration of the same entries: two owners would each take it for theirs, and one of their forms would
/// hold in silence. It is a fault of the program, so it stops the program as it is set up.
[[noreturn]] void DeclaredTwice(std::string_view what) {
  throw std::logic_error("the form of " + std::string(what) + " is declared twice: give it one owner");
}

void Put(const std::string& key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return SetInt(key, *number);
  if (const float* fraction = std::get_if<float>(&value)) return SetFloat(key, *fraction);
  SetString(key, std::get<std::string>(value));
}

/// The first start's mark as it is stored, when it reads: milliseconds since 1970 as decimal text, neither before the
/// first release nor ahead of the clock.
std::optional<DateTime> StoredFirstStart(const Value& value) {
  const std::string* text = std::get_if<std::string>(&value);
  if (!text) return std::nullopt;
  const std::optional<std::int64_t> milliseconds = ParseLong(*text);
  if (!milliseconds) return std::nullopt;
  const DateTime moment = DateTime::FromUnixMilliseconds(*milliseconds);
  if (moment.UnixMilliseconds() != *milliseconds) return std::nullopt;
  if (moment < FirstReleaseDay() || moment > wall_clock::UtcNow() + kClockSlack) return std::nullopt;
  return moment;
}

const bool kFirstStartDeclared =
    Declare(std::string(kFirstStartKey),
            Form{Form::Kind::kText, [](const Value& value) { return StoredFirstStart(value).has_value(); }});

}  // namespace

bool Form::Accepts(const Value& value) const {
  switch (kind) {
    case Kind::kWholeNumber:
      if (!std::holds_alternative<int>(value)) return false;
      break;
    case Kind::kFraction:
      if (!std::holds_alternative<float>(value) || !std::isfinite(std::get<float>(value))) return false;
      break;
    case Kind::kText:
      if (!std::holds_alternative<std::string>(value)) return false;
      break;
  }
  return !holds || holds(value);
}

Form WholeNumber() { return {Form::Kind::kWholeNumber, {}}; }

Form WholeNumberIn(int least, int most) {
  return {Form::Kind::kWholeNumber, [least, most](const Value& value) {
            const int number = std::get<int>(value);
            return number >= least && number <= most;
          }};
}

Form Count() {
  return {Form::Kind::kWholeNumber, [](const Value& value) { return std::get<int>(value) >= 0; }};
}

Form Flag() {
  return {Form::Kind::kWholeNumber, [](const Value& value) {
            const int number = std::get<int>(value);
            return number == 0 || number == 1;
          }};
}

Form Fraction() { return {Form::Kind::kFraction, {}}; }

Form Text(std::function<bool(std::string_view text)> shape) {
  return {Form::Kind::kText,
          [shape = std::move(shape)](const Value& value) { return shape(std::get<std::string>(value)); }};
}

Form AnyText() { return {Form::Kind::kText, {}}; }

DateTime FirstReleaseDay() { return DateTime(2025, 1, 1); }

bool InPlayTime(DateTime moment, TimeSpan reachBack) {
  // Read as it is stored, never mended here: the forms ask this while the store is being looked over.
  DateTime earliest = FirstReleaseDay();
  if (const auto mark = All().find(kFirstStartKey); mark != All().end()) {
    if (const std::optional<DateTime> firstStart = StoredFirstStart(mark->second)) earliest = *firstStart;
  }
  // The slack holds on both sides: a clock set back after the first start has the game write moments before it.
  return moment >= earliest - kClockSlack - reachBack && moment <= wall_clock::UtcNow() + kClockSlack;
}

void MarkFirstStart() {
  if (!All().empty()) return;
  // In whole seconds, as the game reads its moments back: one written in this same second still reads.
  const std::int64_t now = wall_clock::UtcNow().UnixMilliseconds();
  SetString(kFirstStartKey, std::to_string(now - now % TimeSpan::kSecond));
}

bool Declare(std::string key, Form form) {
  if (!TheForms().byKey.try_emplace(key, std::move(form)).second) DeclaredTwice("the entry \"" + key + "\"");
  return true;
}

bool DeclareEach(std::initializer_list<std::string_view> keys, const Form& form) {
  for (const std::string_view key : keys) Declare(std::string(key), form);
  return true;
}

bool DeclarePrefix(std::string prefix, Form form) {
  if (std::ranges::any_of(TheForms().byPrefix, [&prefix](const auto& declared) { return declared.first == prefix; })) {
    DeclaredTwice("the entries \"" + prefix + "...\"");
  }
  TheForms().byPrefix.emplace_back(std::move(prefix), std::move(form));
  return true;
}

bool DeclareMatching(std::function<bool(std::string_view key)> matches, Form form, std::string sample) {
  for (const Matching& declared : TheForms().byMatch) {
    if (declared.matches(sample) || matches(declared.sample)) {
      DeclaredTwice("the entries such as \"" + sample + "\" and \"" + declared.sample + "\"");
    }
  }
  TheForms().byMatch.push_back({std::move(matches), std::move(form), std::move(sample), {}, {}});
  return true;
}

bool DeclareMatching(std::function<bool(std::string_view key)> matches,
                     std::function<Form(const std::string& key)> formOf, std::string sample) {
  Form sampleForm = formOf(sample);
  DeclareMatching(std::move(matches), std::move(sampleForm), std::move(sample));
  TheForms().byMatch.back().formOf = std::move(formOf);
  return true;
}

bool Declare(std::function<std::string()> name, Form form) {
  TheForms().byName.emplace_back(std::move(name), std::move(form));
  return true;
}

const Form* FormOf(std::string_view key, bool named) {
  const Forms& forms = TheForms();
  if (const auto form = forms.byKey.find(key); form != forms.byKey.end()) return &form->second;
  if (key.ends_with(kBrokenSuffix)) return nullptr;
  const Form* longest = nullptr;
  std::size_t length = 0;
  for (const auto& [prefix, form] : forms.byPrefix) {
    if (key.starts_with(prefix) && prefix.size() >= length) {
      longest = &form;
      length = prefix.size();
    }
  }
  if (longest) return longest;
  for (const Matching& matching : forms.byMatch) {
    if (matching.matches(key)) return &matching.FormOf(key);
  }
  if (named) {
    for (const auto& [name, form] : forms.byName) {
      if (name() == key) return &form;
    }
  }
  return nullptr;
}

bool Reads(std::string_view key, const Value& value) {
  const Form* form = FormOf(key);
  return !form || form->Accepts(value);
}

std::vector<Declared> AllDeclared() {
  const Forms& forms = TheForms();
  std::vector<Declared> declared;
  for (const auto& [key, form] : forms.byKey) declared.push_back({Declared::By::kKey, key, form.kind});
  for (const auto& [prefix, form] : forms.byPrefix) declared.push_back({Declared::By::kPrefix, prefix, form.kind});
  for (const Matching& matching : forms.byMatch) {
    declared.push_back({Declared::By::kMatching, matching.sample, matching.form.kind});
  }
  for (const auto& [name, form] : forms.byName) declared.push_back({Declared::By::kNamed, name(), form.kind});
  return declared;
}

std::string TextOf(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* fraction = std::get_if<float>(&value)) return FloatText(*fraction);
  return std::get<std::string>(value);
}

std::string BrokenKey(std::string_view key) { return std::string(key) + std::string(kBrokenSuffix); }

std::optional<Value> Mend(std::string_view key, std::string_view problem,
                          const std::function<bool(const Value& copy)>& accepts, std::string_view shownAs) {
  const auto entry = All().find(key);
  if (entry == All().end()) return std::nullopt;
  const std::string name(key);  // `key` may be the name of the very entry that is deleted
  const Value damaged = entry->second;
  const std::string brokenKey = BrokenKey(shownAs.empty() ? key : shownAs);
  LogWarning("The saved entry \"{}\" cannot be read ({}); it is kept as \"{}\"", shownAs.empty() ? key : shownAs,
             problem, brokenKey);
  SetString(brokenKey, TextOf(damaged));
  if (const std::optional<Value> copy = FromBackup(name); copy && *copy != damaged && accepts(*copy)) {
    Put(name, *copy);
    Report(Notice::EntryRestored);
    LogWarning("The saved entry \"{}\" was taken from the backup", name);
    return copy;
  }
  LogWarning("Nor does the backup's \"{}\" read; it starts again", name);
  DeleteKey(name);
  Report(Notice::EntryReset);
  return std::nullopt;
}

}  // namespace engine::prefs
