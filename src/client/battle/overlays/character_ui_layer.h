// The parent of every character overlay and loot spark of a place, part of the place's world HUD. It keeps the
// list of overlays and, after every frame's steps, draws those lower on the screen (nearer the viewer) over
// those above them. The world controller adds and removes overlays as character views come and go.
#pragma once

#include <mutex>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

class CharacterOverlayUI;

class CharacterUILayer : public Platform::Component {
 public:
  void AddUI(CharacterOverlayUI& ui);
  void RemoveUI(CharacterOverlayUI& ui);
  size_t Count() const;

  // Orders the live overlays by height, highest first; the frame does it after its other steps.
  void Reorder();

 protected:
  void OnCreated() override;
  void OnLateFrame() override { Reorder(); }

 private:
  // Only the main thread uses the list; the lock keeps it whole should a change ever come during a reorder.
  mutable std::recursive_mutex lock;
  std::vector<Platform::Handle<CharacterOverlayUI>> children;
};

}  // namespace Orrindel::Client
