#pragma once

#include <span>
#include <vector>

#include "platform/draw/graphic.h"
#include "platform/scene/prefab.h"

namespace engine {
class LineRenderer;
}

namespace quillmar {

/// One segment of a bolt.
struct ListLineSubLightning {
  engine::Vec3 startP, endP;
  /// The weight: 1 on the main line, less on each generation of branches.
  float a = 1;
  float widthLightning = 0, widthLightning_glow = 0;
};

/// One line of a bolt, with its glow and their caps. It fades, and then destroys itself.
class LineSubLightning : public engine::Component {
 public:
  /// A lighter line (a smaller `a`) is fainter and fades sooner.
  void CreateSubLightning(std::span<const engine::Vec2> points, engine::Color colour, float a, float sizeLine,
                          float sizeLine_glow, float maxTimeLife, engine::SortingLayer nameLayer, int sortLayer);
  void SetColor();

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;

 private:
  /// A line through the points, and a cap on either end.
  struct Stroke {
    engine::Ref<engine::LineRenderer> startRend, centerRend, endRend;

    void Lay(std::span<const engine::Vec2> points, float width, engine::SortingLayer layer, int order) const;
    void Tint(engine::Color colour) const;
  };

  Stroke core, glow;
  engine::Color color_glow, color_center;
  bool isStart = false, IsEnd = false;
  float MaxTimeLife = 0.6f;
  float t = 0;
  float start_a = 1;
};

/// Draws one forked bolt after another between two points of its own space, and destroys its object when it is over.
class Lightning : public engine::Component {
 public:
  /// Whether a bolt strays only within the picture or also in depth.
  enum class TypeMode { _2D, _3D };

  void Create(engine::Vec3 start, engine::Vec3 end);
  /// Builds and draws one bolt.
  void CreateM(engine::Vec3 start, engine::Vec3 end);
  void SetStartPos(engine::Vec3 p) { StartPos = p; }
  void SetEndPos(engine::Vec3 p) { EndPos = p; }

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  using Line = std::vector<ListLineSubLightning>;

  /// Halves every segment, pushing its middle aside by up to `range`; new branches go to `molniya2`.
  Line Subdivided(Line line, float range);
  engine::Vec3 Displacement(engine::Vec3 along, float range) const;
  ListLineSubLightning BranchFrom(const ListLineSubLightning& stem) const;
  void Draw(const Line& line);

  /// The template of one line.
  engine::Prefab MolniyaLych;
  TypeMode TypeModeLightning = TypeMode::_2D;
  engine::SortingLayer SortingLayer = engine::SortingLayer::kDefault;
  int OrderLayer = 0;
  float MaxTimeLifeLightning = 1;
  float DeltaTimeNextSubLightning = 0.11f;
  float MaxTimeLifeSubLightning = 0.6f;
  bool HasLoop = false;
  engine::Color ColorLightning{0, 0, 1, 1};
  int QuantityIterations = 5;
  float OffsetLine = 0.8f, OffsetPlusDistanseLine = 0;
  float AngleAdditionalLightning = 10;
  float LengthScaleAdditionalLightning = 0.7f;
  float ProbabilityAdditionalLightning = 0.25f;
  float WidthLightning = 0.148f, WidthLightningGlow = 0.148f;

  bool HasStart = false;
  float time = 0;
  /// Since the last bolt.
  float deltaTime = 0;
  engine::Vec3 StartPos, EndPos;
  /// The current bolt: its main line, then its branches.
  std::vector<Line> molniya2;
};

}  // namespace quillmar
