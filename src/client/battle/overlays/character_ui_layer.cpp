#include "client/battle/overlays/character_ui_layer.h"

#include <algorithm>

#include "client/battle/overlays/character_overlay_ui.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void CharacterUILayer::OnCreated() {
  std::scoped_lock guard(lock);
  for (Platform::Node* child : GetNode().Children())
    if (auto* ui = child->Find<CharacterOverlayUI>()) children.push_back(Platform::HandleOf(ui));
}

void CharacterUILayer::AddUI(CharacterOverlayUI& ui) {
  std::scoped_lock guard(lock);
  children.push_back(Platform::HandleOf(&ui));
}

void CharacterUILayer::RemoveUI(CharacterOverlayUI& ui) {
  std::scoped_lock guard(lock);
  auto found = std::find_if(children.begin(), children.end(), [&](const auto& h) { return h.Raw() == &ui; });
  if (found != children.end()) children.erase(found);
}

size_t CharacterUILayer::Count() const {
  std::scoped_lock guard(lock);
  return children.size();
}

void CharacterUILayer::Reorder() {
  std::scoped_lock guard(lock);
  std::vector<CharacterOverlayUI*> live;
  for (const auto& child : children)
    if (CharacterOverlayUI* ui = child.Get(); ui && ui->GetNode().Parent() == &GetNode()) live.push_back(ui);
  std::stable_sort(live.begin(), live.end(), [](CharacterOverlayUI* a, CharacterOverlayUI* b) {
    return a->GetNode().LocalPosition().Y > b->GetNode().LocalPosition().Y;
  });
  for (size_t i = 0; i < live.size(); ++i) live[i]->GetNode().SetSiblingIndex(i);
}

}  // namespace Orrindel::Client
