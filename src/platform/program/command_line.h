#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace engine {

struct PixelSize;

/// Thrown by CommandLine::Parse once it has answered --help or --version: the program is done.
struct HelpShown {};

/// A program's options, each bound to a variable that holds its default. A name without dashes is an argument that
/// must be given.
class CommandLine {
 public:
  CommandLine(const std::string& description, const std::string& footer = {});
  ~CommandLine();

  void Version(const std::string& text);
  void Add(const std::string& name, bool& flag, const std::string& help);
  void Add(const std::string& name, int& value, const std::string& help);
  void Add(const std::string& name, std::uint64_t& value, const std::string& help);
  void Add(const std::string& name, float& value, const std::string& help);
  void Add(const std::string& name, std::string& value, const std::string& help);
  void Add(const std::string& name, PixelSize& value, const std::string& help);

  /// Throws std::runtime_error with one line that names a bad option.
  void Parse(std::vector<std::string> arguments);

 private:
  template <class T>
  void AddOption(const std::string& name, T& value, const std::string& help);

  std::unique_ptr<CLI::App> parser;
};

}  // namespace engine
