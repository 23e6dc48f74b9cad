/*
 * Draws a random bracket backwards from its winner, the player: each pass gives every winner of a
 * round a loser, until one place has grown to 16. The player's opponents are contenders of set
 * tiers; the other losers come from a list headed by four rivals. Load must have filled the
 * personas first.
 */
#include <algorithm>

#include "data/tournament/tournament_data.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using Tier = PersonalityRecord::Tier;
using Type = PersonalityRecord::Type;

/// The player's opponents, from the final back to the first round.
constexpr std::array kOpponentTiers{Tier::TOP, Tier::MID, Tier::MID, Tier::BOTTOM};
/// The contenders that take the first places elsewhere in the bracket, ahead of the fillers.
constexpr std::array kRivalTiers{Tier::BOTTOM, Tier::MID, Tier::MID, Tier::TOP};

template <class T>
void InsertAnywhere(std::vector<T>& list, T item) {
  // Counts on Range leaving out its upper bound, so size + 1 lets the item also go to the end.
  list.insert(list.begin() + engine::Random::Range(0, static_cast<int>(list.size()) + 1), std::move(item));
}

Type TypeOf(const Persona& persona) {
  if (persona) return persona->type;
  // Reached when a tier or the list of others has run out; the draw goes on with a filler.
  engine::LogError("There are too few personas to fill the tournament's bracket");
  return Type::FILLER;
}

/// Deals out the personas, each once.
class Draw {
 public:
  Draw() {
    for (const auto& [type, persona] : TournamentData::data.personalities) {
      if (type != Type::PLAYER)
        InsertAnywhere(engine::EnumName(type).starts_with("FILLER") ? others : contenders, persona);
    }
    auto place = others.begin();
    // Stepping past each inserted item keeps the rivals in order. They and the player's opponents
    // together use up two BOTTOM, four MID and two TOP contenders.
    for (const Tier tier : kRivalTiers) place = others.insert(place, TakeContender(tier)) + 1;
  }

  /// The round whose matches the given places have won.
  std::vector<Type> RoundBefore(const std::vector<Type>& winners, Tier opponentTier) {
    std::vector<Type> places;
    for (const Type winner : winners) {
      const Type loser = TypeOf(winner == Type::PLAYER ? TakeContender(opponentTier) : TakeOther());
      const bool winnerFirst = engine::Random::Value() < 0.5f;
      places.push_back(winnerFirst ? winner : loser);
      places.push_back(winnerFirst ? loser : winner);
    }
    return places;
  }

 private:
  Persona TakeContender(Tier tier) { return TournamentData::GetAndRemovePersonalityOfTier(tier, contenders); }
  // The four rounds take 0 + 1 + 3 + 7 = 11 from here, the rivals first.
  Persona TakeOther() { return dealt < others.size() ? others[dealt++] : Persona(); }

  std::vector<Persona> contenders, others;
  std::size_t dealt = 0;
};

}  // namespace

void TournamentData::GenerateTournament() {
  tier = NUM_ROUNDS - 1;
  roundLevels.clear();
  for (const LevelData& level : data.levels) InsertAnywhere(roundLevels, level.levelName);
  // The names are already shuffled, so cutting the list leaves a random choice.
  if (roundLevels.size() > NUM_ROUNDS) roundLevels.resize(NUM_ROUNDS);

  Draw draw;
  tournamentTree = {{Type::PLAYER}};
  for (const Tier opponentTier : kOpponentTiers)
    tournamentTree.push_back(draw.RoundBefore(tournamentTree.back(), opponentTier));
  // Stores the standing as well, so callers set their fields before the draw.
  Save();
}

Persona TournamentData::GetAndRemovePersonalityOfTier(Tier wanted, std::vector<Persona>& personas) {
  const auto found = std::ranges::find_if(personas, [wanted](const Persona& each) { return each->tier == wanted; });
  if (found == personas.end()) return {};
  // Copied before erase, which makes `found` invalid.
  const Persona persona = *found;
  personas.erase(found);
  return persona;
}

}  // namespace quillmar
