#pragma once

#include <string>
#include <vector>

#include "data/economy/res_info.h"

namespace quillmar {

/// One letter of the mailbox. Its read flag is stored under its id.
struct Mail {
  /// An authored mail brings its own id, which stays the same however often it is loaded.
  Mail() = default;
  /// Takes the next number as its id.
  Mail(std::string title, std::string content, std::vector<ResInfo> list)
      : id(std::to_string(++countInit)),
        title(std::move(title)),
        content(std::move(content)),
        listGift(std::move(list)) {}

  static inline int countInit = 0;

  std::string id;
  /// Text keys, or else the words themselves.
  std::string title, content;
  std::vector<ResInfo> listGift;

  void Describe(engine::Fields& fields) { fields("id", id)("title", title)("content", content)("listGift", listGift); }
};

}  // namespace quillmar
