#include "platform/physics/body.h"

namespace engine {

/// Pushes its object's body in every physics step.
class ConstantForce : public Component {
 public:
  void Describe(Fields& fields) override { fields("force", force); }
  void OnWake() override { body = &object().Require<Body>(); }
  void OnPhysicsStep() override { body->AddForce(force); }

 private:
  Ref<Body> body;
  Vec2 force;
};

namespace {

const bool kRegistered = Register<ConstantForce>();

}  // namespace
}  // namespace engine
