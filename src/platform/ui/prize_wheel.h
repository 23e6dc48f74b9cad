#pragma once

#include <string>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"
#include "platform/ui/signal.h"

namespace engine {

struct WheelPiece {
  Sprite Icon;
  /// The amount, unless it is authored.
  std::string Label;
  /// The name of one of the game's reward kinds.
  std::string rewardType;
  int Amount = 0;
  /// A weight, relative to the other pieces'.
  float Chance = 1;
  int Index = 0;

  void Describe(Fields& fields);
};

/// Turns its "disc", in real time, until a piece drawn by chance is at the top. The pieces run clockwise from the top;
/// each is shown by a copy of the hidden "piece" with its "icon" and "label", which rides round the disc upright, so
/// that no amount ever reads upside down.
class PrizeWheel : public Component {
 public:
  Signal<> onSpinStart;
  /// Each time another piece comes under the pointer.
  Signal<> onTick;
  Signal<const WheelPiece&> onSpinEnd;

  const std::vector<WheelPiece>& pieces() const { return prizes; }
  bool IsSpinning() const { return spinning; }
  /// The piece that the running spin stops at, known from its start; none between spins.
  const WheelPiece* Drawn() const { return spinning ? &prizes[drawn] : nullptr; }
  /// Does nothing during a spin.
  void Spin();

  void Describe(Fields& fields) override;
  void OnWake() override;

 private:
  const WheelPiece& DrawPiece() const;
  float PieceDegrees() const { return 360.f / static_cast<float>(prizes.size()); }
  void Turn(float degrees);
  void KeepFacesUpright();

  std::vector<WheelPiece> prizes;
  Ref<Object> disc, piece;
  std::vector<Ref<Object>> faces;
  float seconds = 4;
  int turns = 5;
  bool spinning = false;
  std::size_t drawn = 0;
};

}  // namespace engine
