/*
 * Reads and writes JSON files under the data folder for the two templates that convert records.
 * JsonDataService comes through Load and Save, which log the outcome, while JsonSaver uses the two
 * detail functions directly. Save is built on WriteJsonFile, so both stores write the same layout.
 */
#include "foundation/util/json_files.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace vormeg::sdk {
namespace {

using engine::data_folder::PathOf;

constexpr int kIndent = 2;

std::runtime_error FileNotFound(const std::string& path) { return std::runtime_error(path + " does not exist!"); }

}  // namespace

void JsonDataService::Load(const std::string& relativePath,
                           const std::function<engine::Json(const engine::Json&)>& decode) {
  const std::string path = PathOf(relativePath);
  // Checked ahead of the try block, so that a missing file is logged once and not again as a
  // failed load.
  if (!engine::files::Exists(path)) {
    engine::LogWarning("Cannot load file at {}. File does not exist!", path);
    throw FileNotFound(path);
  }
  try {
    // The caller's record is filled inside `decode`; what comes back serves the log alone.
    const engine::Json record = decode(engine::Json::Parse(engine::files::Read(path)));
    engine::LogInfo("{} Load successful", path);
    engine::LogInfo("{}", record.Dump());
  } catch (const std::runtime_error&) {
    engine::LogWarning("Failed to load data at: {}", path);
    throw;
  }
}

void JsonDataService::Save(const std::string& relativePath, const engine::Json& json) {
  // Decides only the wording of the log line; the write follows either way.
  const bool exists = engine::files::Exists(PathOf(relativePath));
  engine::LogInfo("{}",
                  exists ? "Data exists. Deleting old file and writing new one!" : "Writing file for the first time");
  try {
    detail::WriteJsonFile(relativePath, json);
  } catch (const std::runtime_error& error) {
    engine::LogWarning("Unable to save data due to: {}", error.what());
  }
}

engine::Json detail::ReadJsonFile(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  if (!engine::files::Exists(path)) {
    engine::LogWarning("File not found at path: {}", path);
    throw FileNotFound(path);
  }
  engine::LogInfo("Load from: {}", path);
  return engine::Json::Parse(engine::files::Read(path));
}

void detail::WriteJsonFile(const std::string& fileName, const engine::Json& json) {
  engine::files::Write(PathOf(fileName), json.Dump(kIndent));
  // Reached only when the write has not thrown.
  engine::LogInfo("{}", PathOf(fileName));
}

}  // namespace vormeg::sdk
