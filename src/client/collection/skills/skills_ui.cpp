/*
 * Lets the player rearrange the skill bar locally and sends the result to the server once, when
 * the screen is destroyed. OnFirstFrame takes two lists of the equipped skills: oldEquippedSkills
 * stays as it was, while SetSkillSlot edits equippedSkills. A tap on a slot opens the card picker,
 * a picked card opens the info overlay, and the overlay's promise brings the choice back here.
 * BarChanged compares the two lists at the end to decide whether there is anything to send.
 */
#include "client/collection/skills/skills_ui.h"

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/cards/card_picker.h"
#include "client/collection/collection_links.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void SkillsUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  auto player = CollectionLinks::Player();
  // The property builds a new list on each read, so the two bars never share entries' places.
  oldEquippedSkills = player ? player->EquippedSkills() : SkillList{};
  equippedSkills = player ? player->EquippedSkills() : SkillList{};
  started = true;
  UpdateEquippedSkills();
}

// Icons beyond the end of the bar are given null and so show as empty.
void SkillsUI::UpdateEquippedSkills() {
  for (size_t i = 0; i < skillIcons.size(); ++i)
    if (skillIcons[i]) skillIcons[i]->Init(i < equippedSkills.size() ? equippedSkills[i] : nullptr);
  UpdateNotificationDot();
}

void SkillsUI::UpdateNotificationDot() {
  auto player = CollectionLinks::Player();
  if (!notificationDot) return;
  // New skills take precedence: a player with both new and upgradable skills sees only "NEW".
  if (player && player->HasNewSkills())
    notificationDot->SetText("NEW");
  else if (player && player->HasNewlyUpgradableSkills())
    notificationDot->SetText("UPGRADE");
  else
    notificationDot->SetText("");
}

void SkillsUI::OnSkillSlotClicked(int slot, Common::SkillCategory category) {
  auto player = CollectionLinks::Player();
  UIManager* ui = UIManager::Instance();
  if (!player || !ui) return;
  auto& picker = ui->SpawnPopup<CardPicker>(CardPicker::Template, true);
  auto pickerHandle = Platform::HandleOf(&picker);
  auto self = Platform::HandleOf(this);
  picker.PopulateSkills(
      slot, player->Skills.value_or(SkillList{}), category, equippedSkillCardPrefab,
      [self, slot, pickerHandle](const std::shared_ptr<Common::SkillInstance>& chosen) {
        if (!self) return;
        // A null choice means the slot is to be emptied, with no info overlay in between.
        if (!chosen) {
          self->SetSkillSlot(slot, nullptr);
          if (pickerHandle) pickerHandle->Close();
          self->UpdateEquippedSkills();
          return;
        }
        UIManager* manager = UIManager::Instance();
        if (!manager || !self->skillInfoPopupPrefab) return;
        const auto& bar = self->equippedSkills;
        // Compared by Id, so the overlay disables its equip button only when this very slot
        // already holds the chosen skill.
        bool isEquipped = slot >= 0 && slot < static_cast<int>(bar.size()) && bar[slot] && bar[slot]->Id == chosen->Id;
        auto& overlay = manager->SpawnOverlay<SkillInfoOverlay>(*self->skillInfoPopupPrefab);
        overlay.Init(chosen, isEquipped)
            .Then([self, slot, pickerHandle](const std::shared_ptr<Common::SkillDefinition>& definition) {
              auto owner = CollectionLinks::Player();
              // The promise carries a definition, while the bar holds the player's instances, so
              // the owned one is looked up again. If there is none, the bar and the picker stay as
              // they are.
              auto card = owner && definition ? owner->SkillFromDefinition(*definition) : nullptr;
              if (!self || !card) return;
              self->SetSkillSlot(slot, card);
              if (pickerHandle) pickerHandle->Close();
              Common::GlobalEventManager::Instance().SendEvent(SkillUpdatedEvent, self.Get(), card);
              // The handle is tested again because a listener of the event may have removed the
              // screen.
              if (self) self->UpdateEquippedSkills();
            })
            .Catch([](std::exception_ptr error) { Log::Error("Choosing a skill failed: {0}", ErrorText(error)); });
      });
}

// Puts a skill in a slot, swapping if its base skill is already in the bar. With A, B, C and C
// chosen for slot 0, place is 2: A moves to slot 2, C to slot 0, giving C, B, A. If the skill is
// not in the bar, or is null, place stays -1 and the replaced skill's EquippedSlot becomes -1.
void SkillsUI::SetSkillSlot(int slot, const std::shared_ptr<Common::SkillInstance>& skill) {
  if (slot < 0 || slot >= static_cast<int>(equippedSkills.size())) {
    Log::Warning("The skill bar has no slot {0}", slot);
    return;
  }
  auto previous = equippedSkills[slot];
  int place = -1;
  if (skill) {
    auto base = skill->BaseSkill();
    for (size_t p = 0; p < equippedSkills.size(); ++p) {
      const auto& entry = equippedSkills[p];
      if (entry && base && entry->BaseSkill() == base) {
        place = static_cast<int>(p);
        break;
      }
    }
  }
  if (place >= 0) equippedSkills[place] = previous;
  if (previous) previous->EquippedSlot = place;
  // Written last, so choosing the skill already in this slot (place equals slot) still ends with
  // it here and its EquippedSlot right.
  equippedSkills[slot] = skill;
  if (skill) skill->EquippedSlot = slot;
  UpdateEquippedSkills();
}

// Compared place by place, so order counts as well as content.
bool SkillsUI::BarChanged(const SkillList& before, const SkillList& after) {
  if (before.size() != after.size()) return true;
  for (size_t i = 0; i < before.size(); ++i)
    if (!Common::SkillInstance::Equals(before[i], after[i])) return true;
  return false;
}

void SkillsUI::OnDestroyed() {
  UIScreen::OnDestroyed();
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  if (!server) return;
  // A screen destroyed before its first frame never loaded the bar, so it must not send one.
  if (started && BarChanged(oldEquippedSkills, equippedSkills)) {
    // The replies may come after the screen is gone, so both callbacks capture the player and not
    // this.
    server->EquipSkills(equippedSkills, [player](const SkillList& skills) {
      if (player) player->Skills = skills;
    });
  }
  // Sent whether or not the bar changed. The event waits for the reply so that listeners find the
  // player's tracking already updated, and its sender is null because the screen no longer exists.
  server->UpdateNewStateTracking(Common::NewStateTrackingType::Skills, [player](const NewStateTrackingResponse& reply) {
    if (player) player->SetNewStateTracking(reply.NewStateTracking);
    Common::GlobalEventManager::Instance().SendEvent(SkillsChangedEvent, nullptr);
  });
}

}  // namespace Orrindel::Client
