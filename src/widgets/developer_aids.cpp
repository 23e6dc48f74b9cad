/*
 * Holds three components that act only under the developer setting: two grant currency, and the
 * third displays a smoothed frame time.
 */
#include "widgets/developer_aids.h"

#include "data/data_manager.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/text/wall_clock.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<GetPlayerPrefs, GameManager, FPSController>();

constexpr int kFortune = 5'000'000, kGems = 10'000;
constexpr float kSmoothing = 0.1f;

}  // namespace

void GetPlayerPrefs::LogAllPlayerPrefs() {
  if (!engine::settings::Developer()) return;
  DataManager::AddCoin(kFortune, 0, "buy_in_shop", true);
  DataManager::AddGem(kFortune, 0, "buy_in_shop", true);
}

void GameManager::OnWake() {
  if (engine::settings::Developer()) sdk::GameRes::AddRes(sdk::RES_type::GEM, kGems, "GEM", true);
}

void FPSController::Describe(engine::Fields& fields) { fields("readout", readout)("xShow", xShow)("yShow", yShow); }

void FPSController::OnEnable() {
  if (!engine::settings::Developer()) return object().SetActive(false);
  // Restarting the measurement here keeps the time spent disabled out of the first frame.
  lastFrameMilliseconds = engine::wall_clock::UnixMilliseconds();
  engine::Rect rect = readout->object().rect().value();
  // Equal anchors pin the readout to one point. Anchors count from the bottom and yShow from the
  // top, so a yShow of 0.25 becomes 0.75.
  rect.anchorMin = rect.anchorMax = {xShow, 1 - yShow};
  readout->object().SetRect(rect);
}

void FPSController::OnFrame() {
  const std::int64_t now = engine::wall_clock::UnixMilliseconds();
  const float frameSeconds = static_cast<float>(now - std::exchange(lastFrameMilliseconds, now)) / 1000;
  // Moves a tenth of the way to the newest frame time. Starting from 0 with steady 0.02 second
  // frames, it reads 0.002, then 0.0038, and closes in on 0.02.
  deltaTime += (frameSeconds - deltaTime) * kSmoothing;
  // The average is still 0 if no millisecond has passed yet, and 1 / deltaTime needs a positive
  // value.
  if (deltaTime > 0) readout->SetText(engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace quillmar
