/*
 * Lays out a wheel of prizes and spins it to one drawn by chance. Describe numbers the prizes, and
 * OnWake clones a face for each around the hub, so both must have run before a spin. Spin draws
 * the prize first and then only animates towards it; Turn moves the disc, keeps the faces upright
 * and fires the ticks.
 */
#include "platform/ui/prize_wheel.h"

#include "platform/core/random.h"
#include "platform/scene/prefab.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

const bool kRegistered = Register<PrizeWheel>();

constexpr float kFullTurn = 360;
/// How far from a piece's middle the wheel may stop, in pieces: never so near an edge that the prize is in doubt.
constexpr float kScatter = 0.3f;

void Dress(Object& face, const WheelPiece& prize) {
  if (const Object* icon = face.Find("icon")) icon->Require<Image>().sprite = prize.Icon;
  if (const Object* label = face.Find("label")) label->Require<Text>().SetText(prize.Label);
}

}  // namespace

void WheelPiece::Describe(Fields& fields) {
  fields("icon", Icon)("label", Label)("rewardType", rewardType)("amount", Amount)("chance", Chance);
  if (Label.empty()) Label = std::to_string(Amount);
  if (Chance < 0) fields.Fail("a chance cannot be negative");
}

void PrizeWheel::Spin() {
  if (spinning || prizes.empty()) return;
  spinning = true;
  const WheelPiece& prize = DrawPiece();
  drawn = static_cast<std::size_t>(prize.Index);
  // The scatter changes only where within the piece the wheel stops, as the prize is already
  // drawn.
  const float place = static_cast<float>(prize.Index) + Random::Cosmetic().Range(-kScatter, kScatter);
  // Turning the disc anticlockwise by a piece's angle brings that piece to the top; it gets there the other way round.
  const float from = std::fmod(disc->localRotation(), kFullTurn);
  // With pieces of 45 degrees, 4 turns and no scatter, piece 2 gives 90 - 1800 = -1710, which
  // shows the same as 90.
  const float to = place * PieceDegrees() - kFullTurn * static_cast<float>(turns + 1);
  disc->SetLocalRotation(from);
  tween::Value(*this, from, to, seconds, [this](float degrees) { Turn(degrees); })
      .SetEase(Ease::kOutCubic)
      .SetClock(Clock::kReal)
      .OnComplete([this, prize] {
        // Cleared before the signal, so that a listener may start the next spin. The prize it
        // receives is a copy taken when the spin began.
        spinning = false;
        onSpinEnd.Fire(object(), prize);
      });
  onSpinStart.Fire(object());
}

const WheelPiece& PrizeWheel::DrawPiece() const {
  float total = 0;
  for (const WheelPiece& prize : prizes) total += prize.Chance;
  // The last piece reached with `left` not yet negative wins. With chances 1, 0 and 3, a draw of
  // 2.5 passes the first with 1.5 left, skips the second for its zero chance and takes the third;
  // 0.5 stops at the first. If all chances are zero, the first piece is taken.
  float left = Random::Value() * total;
  const WheelPiece* drawn = &prizes.front();
  for (const WheelPiece& prize : prizes) {
    if (prize.Chance > 0 && left >= 0) drawn = &prize;
    left -= prize.Chance;
  }
  return *drawn;
}

void PrizeWheel::Turn(float degrees) {
  // Has to be worked out before the disc is turned. Rounding puts the edges halfway between
  // pieces: at 45 degrees each, going from 20 to 25 ticks. A step over several edges ticks once.
  const bool crossed = RoundToInt(degrees / PieceDegrees()) != RoundToInt(disc->localRotation() / PieceDegrees());
  disc->SetLocalRotation(degrees);
  KeepFacesUpright();
  if (crossed) onTick.Fire(object());
}

void PrizeWheel::KeepFacesUpright() {
  for (const Ref<Object>& face : faces)
    if (face) face->SetLocalRotation(-disc->localRotation());
}

void PrizeWheel::Describe(Fields& fields) {
  fields("pieces", prizes)("disc", disc)("piece", piece)("seconds", seconds)("turns", turns);
  fields("onSpinStart", onSpinStart)("onTick", onTick)("onSpinEnd", onSpinEnd);
  int index = 0;
  for (WheelPiece& prize : prizes) prize.Index = index++;
}

void PrizeWheel::OnWake() {
  piece->SetActive(false);
  const Vec2 hub = piece->parent()->LocalBox().centre();
  for (const WheelPiece& prize : prizes) {
    Object& face = Clone(*piece, piece->parent());
    // Negative angles run clockwise, matching the positive ones by which Spin brings a piece to
    // the top.
    const float degrees = -PieceDegrees() * static_cast<float>(prize.Index);
    face.SetLocalPosition(Affine::From(hub, degrees) * (face.localPosition().xy() - hub));
    Dress(face, prize);
    faces.emplace_back(&face);
  }
  KeepFacesUpright();
}

}  // namespace engine
