#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Myapi {

enum class MyEventLog { login, logLevel, logInApp, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };
enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class TypeDif { Easy, Normal, Hard };
enum class AdsTypeLog { Interstitial, Reward };

/// An event that waits for delivery: one line of the queue file.
struct ObjectLog {
  /// None for a malformed line.
  static std::optional<ObjectLog> fromData(std::string_view sdata);
  std::string toString() const;

  std::int64_t logId = 0;  ///< When it was queued, in milliseconds since 1970 UTC.
  std::string url;
  std::string jsonData;
  int tryCount = 0;
};

/// The log of game events for the maker's own server. New events are built and dropped; those that earlier versions
/// left in the queue file are still delivered.
class LogEventApi {
 public:
  /// Loads the queue on first use.
  static LogEventApi& Instance();

  void logLogin();
  void logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                std::string_view where);
  /// The token never enters the event.
  void logInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                std::string_view currencyCode, float price, std::string_view where);
  void logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid, std::string_view currency,
                   int amount, int vaB, int vaA, std::string_view des);
  void logSessionMode(int lv, std::string_view mode, std::int64_t startTime, std::int64_t endTime, int duration);
  /// Also raises the stored count of ads.
  void LogAds(AdsTypeLog typeLog, std::string_view where);

  /// Where every new event ends: it is written to the debug log, and neither sent nor queued.
  void LogEvent(MyEventLog eventLog, std::string_view jsonData);

  /// Sends the queued events, oldest first, until one is not accepted.
  void pushMemLog();

  /// The address that an event of this kind is posted to.
  std::string getbaseParam(MyEventLog eventlog) const;

  /// Appends an event to the queue and its file.
  ObjectLog saveLog(std::string url, std::string jsonData);

 private:
  LogEventApi() { readLog(); }

  void readLog();
  void saveListLog() const;
  void LogEvent(const ObjectLog& oblog);
  void removeLogwhenLogOkOrOvertime(const ObjectLog& log);

  std::vector<ObjectLog> listQueueLog;
};

}  // namespace Myapi
