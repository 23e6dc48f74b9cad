#pragma once

namespace quillmar {

/// The slots in which a unit wears skins. The roster stores these numbers.
enum class EquipmentType { HEAD, LEFTHAND, RIGHTHAND };

}  // namespace quillmar
