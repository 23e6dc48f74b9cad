#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/ads_config/show_conditions.h"

namespace vormeg::sdk {

/// The ads configuration of one country. The values written here are those of a blank record; the playable defaults
/// come with loadFromPlayerPrefs. A step text names networks by id: "cir:6,3#re:0" takes turns between 6 and 3, and
/// falls back on 0.
class ObjectAdsCf {
 public:
  explicit ObjectAdsCf(std::string code) : countrycode(std::move(code)) {}

  void loadFromPlayerPrefs();
  void saveAllConfig() const;
  void saveBNConfig() const;
  void saveFullConfig() const;
  void saveGiftConfig() const;
  /// Leaves out the country, `verShowBanner` and the four hold-back values.
  void coppyFromOther(const ObjectAdsCf& other);

  // Each fills its lists and leaves the record's own text alone. An empty text changes nothing.
  void parSerStepBN(std::string_view text);
  void parSerStepFull(std::string_view text);
  void parSerStepGift(std::string_view text);
  void parSerStepFull2(std::string_view text);
  void parSerStepNative(std::string_view text);
  void parSerExcluseFull(std::string_view text);

  /// Replaces the interval rows by those of "1,10,2;11,20,3".
  void parserIntervalnumoverfull(std::string_view text);
  std::string listIntervaltoString() const;

  /// Reads the remote form {"type": 0, "data": [rows]}. Throws JsonError for a row that is no object.
  void parSerSpecial(const engine::Json& object);
  /// Rebuilds the special rows from `specialData`.
  void parSerSpecialStep();

  /// Whether this device is so short of memory that banners come from the plugin's network alone.
  bool changeTypeBanner() const;

  std::string countrycode;

  // App-open ads.
  int OpenAdShowtype = 4;
  int OpenAdShowat = 0;  ///< -1 switches them off.
  int OpenAdIsShowFirstOpen = 0;
  int OpenAdDelTimeOpen = 0;
  int OpenadLvshow = 0;
  int OpenAdTimeWaitShowFirst = 0;
  int cfLvStaticAds = 0;
  int typeMyopenAd = 0;  ///< A house ad at every so many opportunities; 0 for none.

  // Banners and native ads.
  int isChangeBNStatic = 0;
  int verShowBanner = 0;
  std::string stepShowBanner, stepFloorECPMBanner;
  std::vector<int> bnStepShowCircle, bnStepShowRe, nativeStepShow;

  // Interstitials. Times are milliseconds.
  int fullTotalOfday = 0;
  int fullLevelStart = 0;
  int fullSessionStart = 0;
  int full2LevelStart = 0;
  int fullTimeStart = 0;
  int fullDeltatime = 0;
  int full2Deltatime = 0;
  int fullShowPlaying = 0;
  int fullLoadAdsMobStatic = 0;
  int fullDefaultNumover = 2;
  int full2Numover = 2;
  std::string stepShowFull, stepShowFull2, intervalnumoverfull, stepFloorECPMFull, stepFloorECPMGift;
  std::string excluseFullrunning;
  std::vector<IntervalLevelShowfull> listIntervalShow;
  std::vector<int> fullStepShowCircle, fullStepShowRe, fullExcluseShowRunning, full2StepShowCircle;
  int isLoadMaxLow = 0;
  int maskAdsStatus = 15;  ///< Switches on banners (1), interstitials (2) and rewarded ads (4).

  // Rewarded ads.
  int giftTotalOfday = 0;
  int giftDeltatime = 0;  ///< Milliseconds.
  std::string stepShowGift;
  std::vector<int> giftStepShowCircle, giftStepShowRe;

  // The hold-back of the mediation service's own network at low levels.
  int stateShowAppLlovin = 0;
  int levelShowAppLovin = 0;
  int tryloadApplovin = 0;
  int loadOtherWhenLoadedApplovinButNotReady = 0;

  int specialType = 0;  ///< The special rows measure sessions (0) or play time.
  std::string specialData;
  std::vector<SpecialConditionShow> listSpecialShow;
  int typeLoadStart = 1;

 private:
  /// Rebuilds every list from its text; a format left without networks gets its default order.
  void ParseTexts();
};

}  // namespace vormeg::sdk
