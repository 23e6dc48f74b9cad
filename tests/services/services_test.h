#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/web.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"
#include "services/ads_seam.h"
#include "standins/stand_ins.h"
#include "support/log_capture.h"

namespace vormeg::sdk {

/// An ads controller that answers as it is told, and keeps what it is given.
class FakeAds : public AdsSeam, public engine::Tracked {
 public:
  // Makes the fake the current controller on construction, so a test creates it before the launch
  // that is to use it.
  FakeAds() { current = {this, *this}; }

  const ObjectAdsCf& Config() const override { return config; }
  Regions& AllRegions() override { return regions; }
  void configWithRegion() override {}
  void checkChangeSpecialCon() override {}
  void SetUnitId(Network network, UnitKind kind, const std::string& id) override { unitIds[{network, kind}] = id; }
  bool IsAdShowing() const override { return false; }
  bool HasShownFull() const override { return hasShownFull; }
  bool isFull4Show(bool, bool, bool) override { return hasFull; }
  void loadFull4ThisTurn(bool, int, bool, AdCallBack) override {}
  bool showFull(bool, int, bool, bool, const std::string&, bool, bool, AdCallBack cb) override {
    // The callback is kept only when an ad is shown; a test then plays the ad's end by calling it,
    // for example with AD_CLOSE.
    if (hasFull) shown = std::move(cb);
    return hasFull;
  }
  int isShowOpenAds(bool) override { return config.OpenAdIsShowFirstOpen; }
  bool showOpenAd(AdCallBack) override { return false; }
  void loadOpenAd() override {}
  bool HasHouseAds() const override { return true; }
  void SetHouseAds(const std::vector<HouseAd>& ads) override { houseAds = ads; }

  ObjectAdsCf config{"default"};
  Regions regions;
  std::map<std::pair<Network, UnitKind>, std::string> unitIds;
  std::vector<HouseAd> houseAds;
  bool hasFull = false, hasShownFull = false;
  AdCallBack shown;
};

/// The shipped services over their stand-ins.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() {
    // Noon keeps the short runs of a test well away from a change of date.
    engine::wall_clock::Set(engine::DateTime(2026, 3, 2, 12));
    engine::Prefab::Load("Managers/Foundation").Instantiate();
    quillmar::InstallServiceStandIns();
  }

  /// Ends the services of the last launch, if any, and starts them on the same saves.
  void Launch(float seconds = 3.5f) {
    // The old services go first, so that two sets never run side by side. Before the first launch
    // the reference is empty and there is nothing to end.
    if (services) services->Destroy();
    services = &engine::Prefab::Load("Managers/Services").Instantiate();
    engine::Scene::RunFor(seconds);
  }

  // Fractions and negative values work too: 1.1 days is 95,040 seconds, and -1 sets the clock back
  // a day.
  static void PassDays(double days) { engine::wall_clock::Advance(days * 24 * 60 * 60); }

  static void WriteData(const std::string& file, std::string_view text) {
    engine::files::CreateFolder(engine::data_folder::PathOf("files"));
    engine::files::Write(engine::data_folder::PathOf(file), text);
  }

  /// A service's lines of the event file: each name, followed by its parameters if it has any.
  static std::vector<std::string> Events(std::string_view service = "analytics") {
    // The whole file is read each time, so the list holds the events of earlier launches in the
    // test as well.
    std::vector<std::string> events;
    for (const auto& line :
         engine::SplitSkippingEmpty(engine::files::Read(engine::data_folder::PathOf("events.jsonl")), "\n")) {
      const engine::Json event = engine::Json::Parse(line);
      const engine::Json& parameters = event["parameters"];
      if (event["service"].AsText() == service)
        events.push_back(event["name"].AsText() + (parameters.members().empty() ? "" : parameters.Dump()));
    }
    return events;
  }

  // As a member it is constructed before the fixture's constructor body runs, so it also catches
  // what loading the foundation logs.
  testing_support::LogCapture log;
  engine::Ref<engine::Object> services;
};

}  // namespace vormeg::sdk
