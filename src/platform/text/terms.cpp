/*
 * Looks phrases up in one table that is built at the first lookup and dropped when the scene is
 * cleared, after which a language has to be set again.
 */
#include "platform/text/terms.h"

#include "platform/core/fields.h"
#include "platform/scene/scene.h"

namespace engine::terms {
namespace {

using Table = std::map<std::string, std::string>;

const bool kChecked = RegisterTable<Table>("Terms/*");

constexpr std::string_view kDefaultLanguage = "default";

std::optional<Table> current;
const bool kCleared = Scene::WhenCleared([] { current.reset(); });  // the content may differ next time

}  // namespace

std::string Translate(std::string_view term) {
  if (!current) SetLanguage(kDefaultLanguage);
  const auto entry = current->find(std::string(term));
  return entry == current->end() ? std::string(term) : entry->second;
}

void SetLanguage(std::string_view code) {
  current.emplace();
  for (const std::string_view language : {code, kDefaultLanguage}) {
    const std::string path = "Terms/" + std::string(language);
    // merge() keeps the entries already there, so the language goes first and the default file
    // only fills its gaps.
    if (FindContent(path + ".json")) current->merge(LoadTable<Table>(path));
  }
}

}  // namespace engine::terms
