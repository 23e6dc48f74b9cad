#pragma once

#include <vector>

namespace quillmar {

class Archer;
class Team;

/// The four archers of a side's wall. They are no part of its army: one steps up for every three garrisoned units.
class CastleArchers {
 public:
  static constexpr int NUM_CASTLE_ARCHERS = 4;

  explicit CastleArchers(Team& team);
  /// One physics step.
  void Update();

  /// By row, the nearest first.
  std::vector<Archer*> archers;

 private:
  bool IsOutOfTheBattle() const;
  int ActiveCount() const;

  Team& team;
};

}  // namespace quillmar
