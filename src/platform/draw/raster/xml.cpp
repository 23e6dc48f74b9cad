/*
 * Turns XML text into a tree of XmlElement by recursive descent. The parser holds just the unread
 * text and the current line number. Each step cuts a piece off the front through Take, which
 * counts the line breaks in it, so that errors can name their line. Element calls itself for its
 * children, and the first thing out of place throws, so that no half-built tree is returned.
 */
#include "platform/draw/raster/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kNameEnd = " \t\r\n=/<>\"'";

class XmlParser {
 public:
  explicit XmlParser(std::string_view text) : rest(text) {}

  XmlElement Document() {
    SkipToTag();
    return Element();
  }

 private:
  XmlElement Element() {
    Expect("<");
    XmlElement element{.name = Name(), .line = line};
    for (SkipSpace(); !Accept(">"); SkipSpace()) {
      if (Accept("/>")) return element;
      element.attributes.push_back(Attribute());
    }
    // SkipToTag stops at a < that opens either a child or the closing tag, so what does not start
    // with </ is parsed as a child.
    for (SkipToTag(); !Accept("</"); SkipToTag()) element.children.push_back(Element());
    if (Name() != element.name) Fail(fmt::format("<{}> of line {} is not closed", element.name, element.line));
    SkipSpace();
    Expect(">");
    return element;
  }

  std::pair<std::string, std::string> Attribute() {
    std::string key = Name();
    SkipSpace();
    Expect("=");
    SkipSpace();
    const std::string_view quote = rest.starts_with('\'') ? "'" : "\"";
    Expect(quote);
    std::string value(TakeUntil(quote));
    Expect(quote);
    return {std::move(key), std::move(value)};
  }

  std::string Name() {
    const std::string_view name = Take(rest.find_first_of(kNameEnd));
    if (name.empty()) Fail("expected a name");
    return std::string(name);
  }

  /// Skips text, comments and declarations.
  void SkipToTag() {
    for (TakeUntil("<"); rest.starts_with("<!") || rest.starts_with("<?"); TakeUntil("<")) {
      // A comment runs to --> because it may hold < and > of its own. The mark itself stays
      // unread, and the loop's next TakeUntil passes over it.
      TakeUntil(rest.starts_with("<!--") ? "-->" : ">");
    }
  }

  void SkipSpace() { Take(rest.find_first_not_of(kSpace)); }

  std::string_view TakeUntil(std::string_view mark) {
    const std::size_t found = rest.find(mark);
    if (found == std::string_view::npos) Fail("the file ends too early");
    return Take(found);
  }

  std::string_view Take(std::size_t count) {
    // substr cuts the count down to what is left, so npos from a search without a match takes the
    // whole rest. The prefix to remove is therefore measured by the piece taken.
    const std::string_view taken = rest.substr(0, count);
    line += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
    rest.remove_prefix(taken.size());
    return taken;
  }

  bool Accept(std::string_view token) {
    if (!rest.starts_with(token)) return false;
    Take(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(fmt::format("expected {}", token));
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("line {}: {}", line, what));
  }

  std::string_view rest;
  int line = 1;
};

}  // namespace

std::string_view XmlElement::Attribute(std::string_view key) const {
  for (const auto& [name, value] : attributes) {
    if (name == key) return value;
  }
  return {};
}

XmlElement ParseXml(std::string_view text) { return XmlParser(text).Document(); }

}  // namespace engine
