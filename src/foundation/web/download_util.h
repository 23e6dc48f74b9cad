#pragma once

#include <deque>
#include <functional>
#include <string>

#include "foundation/scene/singleton.h"

namespace vormeg::sdk {

/// Downloads to files, one transfer at a time, in order of arrival.
class DownLoadUtil : public FirstInstance<DownLoadUtil> {
 public:
  /// The kinds of data, which choose a cache file's extension.
  static constexpr int kText = 0, kImage = 1, kData = 2;
  /// The states that a callback gets.
  static constexpr int kInPlace = 1, kFailed = -1;
  using onDownloadFile = std::function<void(int state)>;

  /// With a `path` of at most 2 characters the file goes to the cache, and one that is there already is not fetched
  /// again. While the scene has no DownLoadUtil nothing happens, and `cb` is not called.
  static void downloadText(const std::string& url, const std::string& path = {}, onDownloadFile cb = {});
  static void downloadImg(const std::string& url, const std::string& path = {}, onDownloadFile cb = {});
  static void downloadData(const std::string& url, const std::string& path = {}, onDownloadFile cb = {});

  /// The download cache's folder, without a trailing slash.
  static std::string pathCache();
  /// Creates that folder if need be.
  static void checkDirecCache();

 private:
  struct Object4DownloadUtil {
    std::string url, path;
    int typeData;
    onDownloadFile cb;
  };

  static void Request(Object4DownloadUtil request);
  static bool Save(const Object4DownloadUtil& request, const std::string& body);
  void doDownloadData(Object4DownloadUtil request);
  engine::Routine coDownload();

  /// The first is under way.
  std::deque<Object4DownloadUtil> listLoad;
};

/// Whole-file operations that throw std::runtime_error when they fail.
class FileHandler {
 public:
  static std::string readBytes(const std::string& path);
  static void writeBytes(const std::string& path, std::string_view data);
  static bool isExist(const std::string& path);
  static void Delete(const std::string& path);
};

}  // namespace vormeg::sdk
