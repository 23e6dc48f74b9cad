#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

/// A command that could not do what the script asked.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One line of a script, taken word by word. A word in double quotes may hold spaces and JSON escapes. Whatever is
/// missing or malformed throws Failure.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const { return rest.empty(); }
  bool NextIsNumber() const;
  bool NextIsQuoted() const { return rest.starts_with('"'); }

  std::string Word();
  double Number();
  /// A number that is not negative; `otherwise` at the end of the line.
  float Seconds(std::optional<float> otherwise = std::nullopt);
  /// The rest of the line as it is written.
  std::string Rest();
  /// One quoted word, or else the rest of the line.
  std::string Text() { return NextIsQuoted() ? Word() : Rest(); }
  /// Fails if anything is left.
  void Finish() const;

 private:
  std::size_t WordLength() const;

  std::string rest;
};

}  // namespace playtest
