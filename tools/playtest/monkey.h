#pragma once

namespace playtest {

class Session;

/// One random tap, drag or key, and a short pause. Most are taps on controls that can be reached.
void MonkeyStep(Session& session);

}  // namespace playtest
