// The parent of every character overlay and loot spark of a place, part of the place's world HUD. It keeps the
// list of overlays and, after every frame's steps, keeps a crowd readable: those lower on the screen (nearer the
// viewer) are drawn over those above them and the local hero's over all; other characters' bars that cross the
// hero's picture are drawn faint; and a new floating word that would cover another, or the hero's picture, bar
// or name, is raised above it. The
// world controller adds and removes overlays as character views come and go.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace Orrindel::Client {

class CharacterOverlayUI;

class CharacterUILayer : public Platform::Component {
 public:
  // The least room between two floating words, in pixels.
  static constexpr double WordGap = 2;

  void AddUI(CharacterOverlayUI& ui);
  void RemoveUI(CharacterOverlayUI& ui);
  size_t Count() const;

  // Orders the live overlays by height, highest first, with the local hero's last; the frame does it after its
  // other steps.
  void Reorder();

 protected:
  void OnCreated() override;
  void OnLateFrame() override;

 private:
  std::vector<CharacterOverlayUI*> LiveOverlays() const;
  static void FadeBarsOverTheHero(const std::vector<CharacterOverlayUI*>& live, std::optional<Platform::Rect> hero);
  static void SpreadWords(const std::vector<CharacterOverlayUI*>& live, std::vector<Platform::Rect> taken);

  // Only the main thread uses the list; the lock keeps it whole should a change ever come during a reorder.
  mutable std::recursive_mutex lock;
  std::vector<Platform::Handle<CharacterOverlayUI>> children;
};

}  // namespace Orrindel::Client
