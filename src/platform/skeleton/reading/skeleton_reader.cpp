/*
 * Builds the SkeletonData of a figure from its file. ReadSkeleton sorts the slots into drawing
 * order, and Build then adds bones, slots and skins, solves the rest pose into the setup, and
 * bakes the clips. The order matters, since each stage looks up what earlier ones added: slots
 * need bones, skins need slots, and clips need the rig and the setup.
 */
#include "platform/skeleton/reading/skeleton_reader.h"

#include "platform/skeleton/reading/clip_baker.h"

namespace engine {
namespace {

using skeleton_file::At;
using skeleton_file::File;
using skeleton_file::Need;

bool ChangesSides(const File& file, const std::string& slot) {
  return file.sides && std::ranges::count(file.sides->slots, slot) > 0;
}

void AddBones(const File& file, SkeletonData& data) {
  for (const auto& [name, bone] : file.bones) {
    // Only bones already added can be found, so a parent always comes before its children. The
    // passes over bones in index order rely on that.
    const int parent =
        bone.parent.empty() ? SkeletonData::kNoParent : Need(data.FindBone(bone.parent), "earlier bone", bone.parent);
    data.bones.push_back({name, parent});
  }
}

void AddSlots(const File& file, SkeletonData& data) {
  for (const auto& [name, slot] : file.slots) {
    // A slot that changes sides may start with its recoloured attachment, whose name has the
    // prefix in front.
    const bool startsRecoloured = ChangesSides(file, name) && file.sides->startsRecoloured;
    data.slots.push_back({name, Need(data.FindBone(slot.bone), "bone", slot.bone), slot.color,
                          startsRecoloured ? file.sides->prefix + name : name, slot.halo});
  }
  if (file.sides) data.leadingSlot = Need(data.FindSlot(file.sides->leader), "slot", file.sides->leader);
}

/// `key` is "slot", for the attachment of the slot's own name, or "slot:attachment".
void AddAttachment(const File& file, const SkeletonData& data, const std::string& key, const std::string& picture,
                   SkeletonSkin& skin) {
  const std::size_t colon = key.find(':');
  const std::string slotName = key.substr(0, colon);
  // "Hand:Axe" is the attachment "Axe" in the slot "Hand"; plain "Hand" names both.
  const std::string name = colon == std::string::npos ? key : key.substr(colon + 1);
  const int slot = Need(data.FindSlot(slotName), "slot", slotName);
  // The index from `data` is used on the file's list, so both must hold the slots in the same
  // order.
  const Affine place = file.slots.entries[slot].value.at.pose.Matrix();
  const Sprite own = Sprite::Load(picture);
  const Sprite recoloured = file.sides ? Sprite::Load(picture + "@" + file.sides->palette) : own;
  const Sprite shape = own.Silhouette();
  // Such a slot gets two attachments with one picture each, so its look depends on which is
  // attached. Other slots get one attachment with both pictures, and the leader's side picks
  // between them when drawing.
  if (ChangesSides(file, slotName)) {
    skin.attachments.push_back({slot, name, own, own, shape, place, false});
    skin.attachments.push_back({slot, file.sides->prefix + name, recoloured, recoloured, shape, place, true});
  } else {
    skin.attachments.push_back({slot, name, own, recoloured, shape, place, false});
  }
}

void AddSkins(const File& file, SkeletonData& data) {
  for (const auto& written : file.skins) {
    SkeletonSkin skin{written.name};
    for (const auto& picture : written.value)
      At(written.name, [&] { AddAttachment(file, data, picture.name, picture.value, skin); });
    data.skins.push_back(std::move(skin));
  }
  for (const auto& [name, pieces] : file.outfits) {
    SkeletonSkin outfit{name};
    for (const Name piece : pieces) {
      const SkeletonSkin skin = Need(data.FindSkin(piece), "skin", piece.str());
      // Put in front, so that a later piece wins: lookups take the first attachment that fits, and
      // pieces A and B are stored as B, then A.
      outfit.attachments.insert(outfit.attachments.begin(), skin.attachments.begin(), skin.attachments.end());
    }
    data.skins.push_back(std::move(outfit));
  }
  // Only checks the names. It follows the outfits, so a figure can wear one of them too.
  for (const Name name : file.wears) Need(data.FindSkin(name), "skin", name.str());
  data.wears = file.wears;
}

SkeletonData Build(const std::string& path, const File& file) {
  if (file.scale <= 0 || file.height <= 0) throw ContentError("scale and height must be above 0");
  SkeletonData data{.path = path, .unit = file.scale / kPictureUnitsPerWorldUnit, .height = file.height};
  data.rim = file.rim.value_or(kWhite);
  // Without a rim of its own, the other side uses the common one.
  data.otherSideRim = file.sides && file.sides->rim ? *file.sides->rim : data.rim;
  At("bones", [&] { AddBones(file, data); });
  At("slots", [&] { AddSlots(file, data); });
  At("skins", [&] { AddSkins(file, data); });
  const Rig rig(file, data);
  // Must come before the clips, because baking compares their slots with this pose.
  data.setup = rig.Solve(rig.rest());
  for (const auto& clip : file.clips)
    data.clips.push_back(At("clips." + clip.name, [&] { return BakeClip(clip.name, clip.value, rig, data); }));
  return data;
}

}  // namespace

SkeletonData ReadSkeleton(const std::string& path) {
  File file = skeleton_file::Read(path);
  // Slots are drawn in index order, so a higher layer covers a lower one. The stable sort keeps
  // the written order within a layer.
  std::ranges::stable_sort(file.slots.entries, {}, [](const auto& slot) { return slot.value.layer; });
  return At(path + ".json", [&] { return Build(path, file); });
}

}  // namespace engine
