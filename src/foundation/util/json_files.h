#pragma once

#include <string>

#include "foundation/sdk.h"
#include "platform/core/fields.h"

// Two stores of records as JSON files in the data folder. Loading throws std::runtime_error for a file that is missing
// or does not decode.

namespace vormeg::sdk {

/// Logs a failure to save and carries on.
class JsonDataService {
 public:
  template <class T>
  static T LoadData(const std::string& relativePath) {
    T data{};
    Load(relativePath, [&data](const engine::Json& json) {
      engine::FromJson(json, data);
      return engine::ToJson(data);
    });
    return data;
  }

  template <class T>
  static void SaveData(const std::string& relativePath, const T& data) {
    Save(relativePath, engine::ToJson(data));
  }

 private:
  /// `decode` gives back what it understood, for the log.
  static void Load(const std::string& relativePath, const std::function<engine::Json(const engine::Json&)>& decode);
  static void Save(const std::string& relativePath, const engine::Json& json);
};

namespace detail {
engine::Json ReadJsonFile(const std::string& fileName);
void WriteJsonFile(const std::string& fileName, const engine::Json& json);
}  // namespace detail

/// Throws a failure to save.
template <class T>
class JsonSaver {
 public:
  static void SaveToJson(const T& data, const std::string& fileName) {
    detail::WriteJsonFile(fileName, engine::ToJson(data));
  }

  static T LoadFromJson(const std::string& fileName) {
    T data{};
    engine::FromJson(detail::ReadJsonFile(fileName), data);
    return data;
  }
};

}  // namespace vormeg::sdk
