#pragma once

#include <string>
#include <string_view>

/// The term table: whole phrases by their English name, from content/Terms/default.json with the file of the current
/// language laid over it.
namespace engine::terms {

/// The term in the current language; the term itself when the table lacks it.
std::string Translate(std::string_view term);

/// A language without a file has the default terms.
void SetLanguage(std::string_view code);

}  // namespace engine::terms
