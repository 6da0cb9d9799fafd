#!/usr/bin/env python3
"""Writes the sample world's tuning document into content/tuning/, one JSON file a sheet.

The sheets are built here so that their many cross-references stay consistent; the output is
deterministic text. Run from the repository root: python3 scripts/tuning/write_tuning.py
"""
import json
import os
import re

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tuning")

RARITIES = ["common", "uncommon", "rare", "epic"]
WEAPONS = ["sword", "bow", "staff", "hammer", "daggers"]
ARMOR = ["head", "shoulders", "chest", "feet"]
LEVELS = 15
sheets = {}


def keyed(rows):
    return {row["Id"]: row for row in rows}


def stat(name, lo, hi, curve="card_level"):
    return {"Stat": name, "Min": lo, "Max": hi, "curve": curve}


# ---- Curves ----
sheets["Curves"] = {
    "flat": {"Values": [1]},
    "card_level": {"Values": [round(i / 9, 4) for i in range(10)]},
    "player_level": {"Values": [round(i / (LEVELS - 1), 4) for i in range(LEVELS)]},
    "monster_level": {"Values": [round(i / 9, 4) for i in range(10)]},
    "skill_level": {"Values": [round(i / 9, 4) for i in range(10)]},
}

# ---- Resources ----
sheets["Resource Definitions"] = keyed([
    {"Id": "gold", "Name": "Gold", "Icon": "gold", "MapIcon": "gold", "PreviewIcon": "bag_gold",
     "LootCard": "ui_shop_gold_button", "MaxPlayerAmount": 9999999},
    {"Id": "gem", "Name": "Gems", "Icon": "gem", "MapIcon": "gem", "PreviewIcon": "bag_gems",
     "LootCard": "ui_shop_gems_button", "MaxPlayerAmount": 999999},
    {"Id": "quest_point", "Name": "Quest Points", "Icon": "quest_point", "MapIcon": "quest_point",
     "PreviewIcon": "quest_point", "LootCard": "ui_shop_free_button", "MaxPlayerAmount": 99999},
])
sheets["Resource Tables"] = keyed(
    [{"Id": f"dismantle_{r}", "Resources": [{"Id": "gold", "Quantity": q}]}
     for r, q in zip(RARITIES, [10, 40, 150, 600])]
    + [{"Id": f"evolve_{r}", "Resources": [{"Id": "gold", "Quantity": q}]}
       for r, q in zip(RARITIES, [200, 800, 3000, 10000])])

# ---- Rarities, progression, stacking ----
COLOURS = {"common": "#b9c2cb", "uncommon": "#62c95a", "rare": "#43a0f0", "epic": "#b464ee"}
SHADES = {"common": "#7d8893", "uncommon": "#2f8a33", "rare": "#1f5fb8", "epic": "#6e2fb0"}
sheets["Item Rarities"] = keyed([
    {"Id": r, "Name": r.capitalize(), "IconOutlineColor": SHADES[r], "TextColor": COLOURS[r],
     "PerkTextColor": COLOURS[r], "CardLargeBgSprite": f"card_large_bg_{r}", "CardSmallBgSprite": f"card_small_bg_{r}",
     "TinyCardIconSprite": f"card_tiny_{r}", "DailyRewardBgSprite": "ui_daily_reward_bg", "MaxLevel": 10,
     "experienceTable": f"xp_{r}", "levelCostTable": f"cost_{r}", "SortOrder": i}
    for i, r in enumerate(RARITIES)])
sheets["Item Progression"] = keyed(
    [{"Id": f"xp_{r}", "Values": [m * (l + 1) for l in range(10)]} for r, m in zip(RARITIES, [4, 10, 25, 60])]
    + [{"Id": f"cost_{r}", "Values": [m * (l + 1) * (l + 1) for l in range(10)]}
       for r, m in zip(RARITIES, [5, 20, 80, 300])])

# Per level: cards to upgrade, gold to upgrade, experience from the upgrade. Epic cards top out earlier.
CARDS = {"common": [2, 4, 10, 20, 50, 100, 200, 400, 800], "uncommon": [2, 4, 10, 20, 50, 100, 200, 400],
         "rare": [2, 4, 10, 20, 50, 100, 200], "epic": [2, 4, 10, 20, 50]}
GOLD = [5, 20, 50, 150, 400, 1000, 2000, 4000, 8000]
XP = [4, 5, 6, 10, 25, 50, 100, 200, 400]
MULT = {"common": 1, "uncommon": 2, "rare": 5, "epic": 20}
stacking = [{"Level": 0}]
for level in range(1, 10):
    row = [{}, {}, {}]
    for r in RARITIES:
        has = level - 1 < len(CARDS[r])
        row[0][r.capitalize()] = CARDS[r][level - 1] if has else -1
        row[1][r.capitalize()] = GOLD[level - 1] * MULT[r] if has else -1
        row[2][r.capitalize()] = XP[level - 1] * MULT[r] if has else -1
    stacking.append({"Level": level, "stat": row})
stacking.append({"Level": 10, "stat": [{r.capitalize(): -1 for r in RARITIES} for _ in range(3)]})
sheets["Item Stacking"] = stacking
sheets["Item Gate Definitions"] = {}
sheets["Overworld Map"] = {}

# ---- Animations and animation sets ----
anims = []


def anim(id, clip, startup, total, effects=(), sounds=(), **extra):
    row = {"Id": id, "SkeletonAnimation": clip, "StartupTime": startup, "TotalTime": total,
           "Effects": [dict(e) for e in effects], "Sounds": [dict(s) for s in sounds]}
    row.update(extra)
    anims.append(row)
    return id


WEAPON_SOUND = {"sword": "sfx_hit_sword", "bow": "sfx_bow_shot", "staff": "sfx_hit_magic", "hammer": "sfx_hit_blunt",
                "daggers": "sfx_hit_sword"}
for w in WEAPONS:
    anim(f"attack_{w}", f"attack_{w}", 0.25, 0.6, [{"Id": "vfx_slash", "Attachment": "weapon_tip", "Delay": 0.2}],
         [{"Id": "sfx_swing", "Delay": 0}, {"Id": WEAPON_SOUND[w], "Delay": 0.25}])
    anim(f"attack_{w}_critical", f"attack_{w}", 0.25, 0.7, [{"Id": "vfx_hit_spark", "Attachment": "weapon_tip",
                                                              "Delay": 0.25}],
         [{"Id": WEAPON_SOUND[w], "Delay": 0.25}], ShakeScreen=True, ShakeDelay=0.25)
anim("impact", "hurt", 0, 0.3, [{"Id": "vfx_impact", "Attachment": "impact"}], [{"Id": "sfx_hit_blunt"}])
anim("impact_critical", "hurt", 0, 0.4, [{"Id": "vfx_hit_spark", "Attachment": "impact"}], [{"Id": "sfx_hit_sword"}])
anim("death", "death", 0, 1.0, [{"Id": "vfx_smoke_puff", "Attachment": "feet", "Delay": 0.6}], [{"Id": "sfx_death"}])
anim("spawn", "spawn", 0, 0.8, [{"Id": "vfx_smoke_puff", "Attachment": "feet"}], [{"Id": "sfx_spawn"}])
anim("spawn_defender", "spawn", 0, 0.8, [{"Id": "vfx_shield", "Attachment": "impact"}], [{"Id": "sfx_spawn"}])
anim("celebrate", "emote_cheer", 0, 1.2, [], [{"Id": "sfx_victory"}])
anim("cast", "cast", 0.4, 0.8, [{"Id": "vfx_sparkle", "Attachment": "hand"}], [{"Id": "sfx_skill_cast"}])
anim("cast_attack", "", 0.3, 0.6, UseAttackAnimation=True)
anim("faint", "faint", 0, 0.8, [], [{"Id": "sfx_faint"}])
anim("revive", "revive", 0.5, 1.0, [{"Id": "vfx_heal", "Attachment": "impact"}], [{"Id": "sfx_revive"}])
anim("emote_wave", "emote_wave", 0, 1.0, [], [{"Id": "sfx_emote"}])
anim("emote_point", "emote_point", 0, 1.0, [], [{"Id": "sfx_emote"}])
anim("emote_help", "emote_help", 0, 1.0, [], [{"Id": "sfx_emote"}])
anim("emote_charge", "emote_charge", 0, 1.0, [], [{"Id": "sfx_emote"}])
anim("emote_cheer", "emote_cheer", 0, 1.0, [], [{"Id": "sfx_emote"}])
anim("monster_attack", "attack", 0.3, 0.7, [{"Id": "vfx_impact", "Attachment": "impact", "Delay": 0.3}],
     [{"Id": "sfx_hit_blunt", "Delay": 0.3}])
anim("monster_spawn", "spawn", 0, 0.8, [{"Id": "vfx_smoke_puff", "Attachment": "feet"}], [{"Id": "sfx_spawn"}])
anim("boss_spawn", "spawn", 0, 1.5, [{"Id": "vfx_ground_slam", "Attachment": "feet", "Delay": 0.8}],
     [{"Id": "sfx_boss_roar", "Delay": 0.2}], ShakeScreen=True, ShakeDelay=0.8, DarkenEnvironment=True,
     DarkenDelay=0.2)
anim("golem_slam", "attack_slam", 0.6, 1.2, [{"Id": "vfx_ground_slam", "Attachment": "feet", "Delay": 0.6}],
     [{"Id": "sfx_hit_blunt", "Delay": 0.6}], ShakeScreen=True, ShakeDelay=0.6)
anim("dragon_breath", "cast", 0.6, 1.4, [{"Id": "vfx_fire_breath", "Attachment": "head", "Delay": 0.5}],
     [{"Id": "sfx_skill_fire", "Delay": 0.5}], DarkenEnvironment=True, DarkenDelay=0)
anim("fox_yip", "emote", 0, 0.8, [], [{"Id": "sfx_pet_yip"}])
# Skill effects at the caster and at the target.
for fx, sound in [("fireball", "fire"), ("frost_nova", "frost"), ("lightning_bolt", "lightning"), ("heal", "heal"),
                  ("shield", "shield"), ("war_cry", "buff"), ("whirlwind", "cast"), ("poison_cloud", "poison"),
                  ("arrow_rain", "cast"), ("poison_trap", "poison"), ("dash_trail", "cast"), ("stun_stars", "cast"),
                  ("fire_burst", "fire"), ("buff_aura", "buff"), ("levelup_burst", "buff")]:
    anim(f"fx_{fx}", "", 0, 0.6, [{"Id": f"vfx_{fx}", "Attachment": "impact"}], [{"Id": f"sfx_skill_{sound}"}])
sheets["Animations"] = keyed(anims)

sets = [{"Id": "anims_default", "Idle": "idle", "CombatIdle": "idle", "Run": "run", "CombatRun": "run",
         "ConditionIdles": {"Stun": "hurt", "Faint": "faint_idle", "Panic": "run"},
         "ConditionRuns": {"Panic": "run"}, "Spawns": ["spawn"], "DefenderSpawn": "spawn_defender",
         "Attacks": ["attack_sword"], "CriticalAttack": "attack_sword_critical", "Impact": "impact",
         "CriticalImpact": "impact_critical", "Death": "death", "Celebrate": "celebrate"}]
for w in WEAPONS:
    s = dict(sets[0], Id=f"anims_{w}", Attacks=[f"attack_{w}"], CriticalAttack=f"attack_{w}_critical")
    sets.append(s)
sets.append({"Id": "anims_monster", "Idle": "idle", "CombatIdle": "idle", "Run": "run", "CombatRun": "run",
             "ConditionIdles": {"Stun": "hurt", "Faint": "death_idle"}, "Spawns": ["monster_spawn"],
             "Attacks": ["monster_attack"], "CriticalAttack": "monster_attack", "Impact": "impact",
             "CriticalImpact": "impact_critical", "Death": "death", "Celebrate": "monster_attack"})
sets.append(dict(sets[-1], Id="anims_boss", Spawns=["boss_spawn"]))
sets.append(dict(sets[-2], Id="anims_fox", Celebrate="fox_yip"))
sheets["Animation Sets"] = keyed(sets)

# ---- Projectiles ----
sheets["Projectiles"] = keyed([
    {"Id": p, "Asset": f"projectile_{p}", "Attachment": "weapon_tip" if p in ("arrow", "magic_bolt") else "hand",
     "Speed": sp}
    for p, sp in [("arrow", 18), ("fireball", 12), ("magic_bolt", 14), ("poison_glob", 10), ("shadow_orb", 9),
                  ("ice_shard", 15), ("rock", 10), ("dagger", 16), ("bone", 12)]])

# ---- Item types and visuals ----
item_types = [{"Id": f"type_{w}", "Name": w.capitalize(), "RewardIcon": f"icon_weapon_{w}_common",
               "MapIcon": "slot_icon_main_hand", "ItemStateTrackingType": 0} for w in WEAPONS]
item_types += [{"Id": f"type_{a}", "Name": "Gloves" if a == "shoulders" else a.capitalize(), "RewardIcon": f"icon_armor_{a}_common",
                "MapIcon": f"slot_icon_{a}", "ItemStateTrackingType": 0} for a in ARMOR]
item_types += [{"Id": "type_pet", "Name": "Pet", "RewardIcon": "portrait_fox", "MapIcon": "portrait_fox",
                "ItemStateTrackingType": 0}]
sheets["Item Types"] = keyed(item_types)

visuals, items = [], []
W_NAMES = {"sword": ["Iron Sword", "Knight's Blade", "Runed Sabre", "Sunforged Sword"],
           "bow": ["Hunting Bow", "Yew Longbow", "Windstring Bow", "Starfall Bow"],
           "staff": ["Oak Staff", "Crystal Staff", "Stormcaller", "Staff of Embers"],
           "hammer": ["Mallet", "War Hammer", "Thunder Maul", "Mountain Breaker"],
           "daggers": ["Twin Knives", "Fang Daggers", "Shadow Blades", "Viper's Kiss"]}
# The shoulders slot of the data is the interface's gloves slot: its pieces are gloves, plated from the rare on.
A_NAMES = {"head": "Helm", "shoulders": "Gloves", "chest": "Chestplate", "feet": "Boots"}
A_PLATED = {"shoulders": "Gauntlets"}
A_PREFIX = ["Leather", "Scout's", "Knight's", "Dragonscale"]
SLOT = {"head": "Head", "shoulders": "Shoulders", "chest": "Chest", "feet": "Feet"}
RANGE = {"sword": "Melee", "bow": "Ranged", "staff": "Ranged", "hammer": "Melee", "daggers": "Melee"}
PROJ = {"bow": "arrow", "staff": "magic_bolt"}
WSTATS = {"sword": (30, 6, 100), "bow": (24, 8, 110), "staff": (22, 4, 90), "hammer": (40, 5, 80),
          "daggers": (18, 12, 140)}
TRAINER_OF = {"sword": "trainer_warrior", "hammer": "trainer_warrior", "bow": "trainer_ranger",
              "daggers": "trainer_ranger", "staff": "trainer_mage"}


def weapon_visual(vid, name, w, skin, icon):
    v = {"Id": vid, "Name": name, "SkinId": skin, "Icon": icon, "TypeIcon": "slot_icon_main_hand",
         "Animations": f"anims_{w}"}
    if w in PROJ:
        v["Projectile"] = PROJ[w]
    visuals.append(v)


for w in WEAPONS:
    dmg, crit, speed = WSTATS[w]
    for i, r in enumerate(RARITIES):
        iid = f"weapon_{w}_{r}"
        weapon_visual(f"vis_{iid}", W_NAMES[w][i], w, f"weapon_{w}_{r}", f"icon_weapon_{w}_{r}")
        m = [1, 1.5, 2.3, 3.5][i]
        row = {"Id": iid, "BaseId": f"weapon_{w}_common", "visualsId": f"vis_{iid}", "SortOrder": 10 + i,
               "rarity": r, "ArenaUnlock": [0, 0, 1, 2][i], "trainer": TRAINER_OF[w], "Slot": "MainHand",
               "Range": RANGE[w], "Tags": [w, "weapon"], "type": f"type_{w}", "experienceTable": f"xp_{r}",
               "StatRanges": [stat("Damage", round(dmg * m), round(dmg * m * 3)),
                              stat("CriticalHitChance", crit, crit + 4 * i + 4),
                              stat("AttackSpeed", speed, speed + 10)],
               "Evolutions": ([{"definitionId": f"weapon_{w}_{RARITIES[i + 1]}", "recipeId": f"evolve_{r}"}]
                              if i < 3 else []),
               "levelToEvolve": 5, "dismantleTable": f"dismantle_{r}", "DismantleGold": [10, 40, 150, 600][i],
               "VisiblePerkSlots": i, "Rating": 10 * (i + 1)}
        if w == "hammer":
            row["SplashRadius"] = 1.5
            row["SplashDamagePercentage"] = 0.3
        if i >= 2:
            row["perks"] = ["perk_keen_edge" if w in ("sword", "daggers") else
                            "perk_heavy_blows" if w == "hammer" else "perk_focus"]
        items.append(row)

for a in ARMOR:
    for i, r in enumerate(RARITIES):
        iid = f"armor_{a}_{r}"
        piece = A_PLATED.get(a, A_NAMES[a]) if i >= 2 else A_NAMES[a]
        visuals.append({"Id": f"vis_{iid}", "Name": f"{A_PREFIX[i]} {piece}", "SkinId": f"{a}_{r}",
                        "Icon": f"icon_armor_{a}_{r}", "TypeIcon": f"slot_icon_{a}"})
        m = [1, 1.6, 2.5, 4][i]
        ranges = [stat("Health", round(60 * m), round(180 * m))]
        if a == "feet":
            ranges.append(stat("MoveSpeed", 10 * (i + 1), 20 * (i + 1)))
        if a == "shoulders":
            ranges.append(stat("BlockChance", 0.02 * (i + 1), 0.04 * (i + 1)))
        if a == "head":
            ranges.append(stat("Arcane", 4 * (i + 1), 12 * (i + 1)))
        row = {"Id": iid, "BaseId": f"armor_{a}_common", "visualsId": f"vis_{iid}", "SortOrder": 30 + i, "rarity": r,
               "ArenaUnlock": [0, 0, 1, 2][i], "Slot": SLOT[a], "Tags": [a, "armor"], "type": f"type_{a}",
               "experienceTable": f"xp_{r}", "StatRanges": ranges,
               "Evolutions": ([{"definitionId": f"armor_{a}_{RARITIES[i + 1]}", "recipeId": f"evolve_{r}"}]
                              if i < 3 else []),
               "levelToEvolve": 5, "dismantleTable": f"dismantle_{r}", "DismantleGold": [10, 40, 150, 600][i],
               "Rating": 8 * (i + 1)}
        if i == 3:
            row["perks"] = ["perk_stalwart"]
        items.append(row)

# Starter gear: fists, the simple weapons and the red starter armour.
weapon_visual("vis_fists", "Fists", "sword", "", "icon_weapon_fists")
items.insert(0, {"Id": "fists", "BaseId": "fists", "visualsId": "vis_fists", "rarity": "common", "Slot": "MainHand",
                 "Range": "Melee", "Tags": ["fists"], "type": "type_sword", "Locked": True,
                 "StatRanges": [stat("Damage", 8, 8, "flat"), stat("AttackSpeed", 100, 100, "flat")],
                 "Evolutions": []})
SIMPLE_ICON = {"sword": "icon_weapon_simple_wooden_swordshield_1", "hammer": "icon_weapon_simple_wooden_hammer_1",
               "staff": "icon_weapon_simple_wooden_staff_1", "daggers": "icon_weapon_simple_wooden_dagger_1",
               "bow": "icon_weapon_simple_bow_1"}
for w in WEAPONS:
    dmg, crit, speed = WSTATS[w]
    iid = f"item_starter_{w}"
    weapon_visual(f"vis_{iid}", f"Wooden {w.capitalize()}", w, f"weapon_{w}_simple", SIMPLE_ICON[w])
    items.append({"Id": iid, "BaseId": iid, "visualsId": f"vis_{iid}", "SortOrder": 1, "rarity": "common",
                  "Slot": "MainHand", "Range": RANGE[w], "Tags": [w, "weapon"], "type": f"type_{w}",
                  "trainer": TRAINER_OF[w], "experienceTable": "xp_common",
                  "StatRanges": [stat("Damage", round(dmg * 0.8), round(dmg * 2.4)),
                                 stat("CriticalHitChance", crit, crit + 2), stat("AttackSpeed", speed, speed)],
                  "Evolutions": [{"definitionId": f"weapon_{w}_uncommon", "recipeId": "evolve_common"}],
                  "levelToEvolve": 5, "dismantleTable": "dismantle_common", "DismantleGold": 5})
STARTER_ICON = {"head": "head", "shoulders": "hand", "chest": "body", "feet": "boot"}
# The red starter pieces are cloth: a cap and a tunic, drawn so on their icons and on the hero.
STARTER_NAME = {"head": "Red Cap", "shoulders": "Red Gloves", "chest": "Red Tunic", "feet": "Red Boots"}
for a in ARMOR:
    iid = "item_starter_pvp_body_1" if a == "chest" else f"item_starter_pvp_{a}_1"
    visuals.append({"Id": f"vis_{iid}", "Name": STARTER_NAME[a], "SkinId": f"{a}_starter_red",
                    "Icon": f"icon_armor_common_starter_red_{STARTER_ICON[a]}", "TypeIcon": f"slot_icon_{a}"})
    items.append({"Id": iid, "BaseId": iid, "visualsId": f"vis_{iid}", "SortOrder": 1, "rarity": "common",
                  "Slot": SLOT[a], "Tags": [a, "armor"], "type": f"type_{a}", "experienceTable": "xp_common",
                  "StatRanges": [stat("Health", 40, 120)],
                  "Evolutions": [{"definitionId": f"armor_{a}_uncommon", "recipeId": "evolve_common"}],
                  "levelToEvolve": 5, "dismantleTable": "dismantle_common", "DismantleGold": 5})
visuals.append({"Id": "vis_pet_fox", "Name": "Fox", "SkinId": "fox_ember", "Icon": "portrait_fox",
                "TypeIcon": "portrait_fox", "Animations": "anims_fox"})
items.append({"Id": "item_pet_fox", "BaseId": "item_pet_fox", "visualsId": "vis_pet_fox", "rarity": "rare",
              "Slot": "Pet", "Tags": ["pet"], "type": "type_pet", "ArenaUnlock": 1, "experienceTable": "xp_rare",
              "StatRanges": [stat("Damage", 4, 20)], "Evolutions": [], "perks": ["perk_loyal_companion"]})
sheets["Item Visuals"] = keyed(visuals)
sheets["Item Definitions"] = keyed(items)

# ---- Status effects, perks ----
sheets["Status Effects"] = keyed([
    {"Id": "status_stun", "Conditions": ["Stun"], "Tags": ["stunned"], "OverlayEffectAnimation": {"Id": "vfx_stun_stars", "Attachment": "head"}},
    {"Id": "status_frozen", "Conditions": ["Immobilized"], "Stats": [{"stat": "AttackSpeed", "value": -0.3}],
     "Tags": ["frozen"], "OverlayEffectAnimation": {"Id": "vfx_frost_nova", "Attachment": "head"}},
    {"Id": "status_burning", "Tags": ["burning"], "OverlayEffectAnimation": {"Id": "vfx_fire_burst", "Attachment": "head"}},
    {"Id": "status_poisoned", "Stats": [{"stat": "HealthRegen", "value": -0.5}], "Tags": ["poisoned"],
     "OverlayEffectAnimation": {"Id": "vfx_poison_cloud", "Attachment": "head"}},
    {"Id": "status_war_cry", "Stats": [{"stat": "Damage", "value": 0.25}, {"stat": "AttackSpeed", "value": 0.15}],
     "Tags": ["rallied"], "OverlayEffectAnimation": {"Id": "vfx_buff_aura", "Attachment": "head"}},
    {"Id": "status_shielded", "Conditions": ["Armored"], "Stats": [{"stat": "DamageMultiplier", "value": -0.4}],
     "Tags": ["shielded"], "OverlayEffectAnimation": {"Id": "vfx_shield", "Attachment": "head"}, "CounterCondition": "None"},
    {"Id": "status_silenced", "Conditions": ["Silence"], "Tags": ["silenced"]},
    {"Id": "status_blinded", "Conditions": ["Blind"], "Tags": ["blinded"], "OverlayEffectAnimation": {"Id": "vfx_smoke_puff", "Attachment": "head"}},
    {"Id": "status_hidden", "Conditions": ["Hidden"], "Stats": [{"stat": "MoveSpeed", "value": 0.5}],
     "Tags": ["hidden"], "OverlayEffectAnimation": {"Id": "vfx_dash_trail", "Attachment": "head"}},
    {"Id": "status_enraged", "Stats": [{"stat": "Damage", "value": 0.5}, {"stat": "AttackSpeed", "value": 0.3}],
     "Tags": ["enraged"], "OverlayEffectAnimation": {"Id": "vfx_fire_burst", "Attachment": "head"}},
    {"Id": "status_defender", "Stats": [{"stat": "Health", "value": 0.2}, {"stat": "DamageMultiplier",
                                                                            "value": -0.1}],
     "Tags": ["defender"], "OverlayEffectAnimation": {"Id": "vfx_shield", "Attachment": "head"}},
    {"Id": "status_polymorphed", "Conditions": ["Polymorphed"], "Tags": ["polymorphed"],
     "OverlayEffectAnimation": {"Id": "vfx_smoke_puff", "Attachment": "head"}},
])
sheets["Perks"] = keyed([
    {"Id": "perk_keen_edge", "Name": "Keen Edge", "Icon": "stat_critical", "Condition": "Always",
     "Stats": [{"stat": "CriticalHitChance", "value": 0.1}]},
    {"Id": "perk_heavy_blows", "Name": "Heavy Blows", "Icon": "stat_attack", "Condition": "Critical",
     "SkillId": "shield_bash_strike", "SkillChance": 0.25},
    {"Id": "perk_focus", "Name": "Focus", "Icon": "stat_attack", "Condition": "Always",
     "Stats": [{"stat": "ActiveCooldown", "value": 0.1}]},
    {"Id": "perk_stalwart", "Name": "Stalwart", "Icon": "stat_defense", "Condition": "Always",
     "HealthRequirement": {"Min": 0, "Max": 0.5}, "Stats": [{"stat": "DamageMultiplier", "value": -0.2}]},
    {"Id": "perk_loyal_companion", "Name": "Loyal Companion", "Icon": "portrait_fox", "Condition": "Kill",
     "Stats": [{"stat": "MoveSpeed", "value": 0.1}], "SkillId": "fox_pounce", "SkillChance": 0.5},
    {"Id": "perk_shield_bash", "Name": "Shield Bash", "Icon": "skill_shield_bash", "Condition": "Counter",
     "SkillId": "shield_bash_strike", "SkillChance": 0.3},
    {"Id": "perk_lightning", "Name": "Chain Lightning", "Icon": "skill_lightning", "Condition": "Attack",
     "SkillId": "lightning_strike", "SkillChance": 0.2},
    {"Id": "perk_dash", "Name": "Evasion", "Icon": "skill_dash", "Condition": "Hurt",
     "HealthRequirement": {"Min": 0, "Max": 0.6}, "SkillId": "dash_away", "SkillChance": 0.25},
    {"Id": "perk_undead_bane", "Name": "Undead Bane", "Icon": "stat_attack", "Condition": "Attack",
     "TargetTagRequirements": ["undead"], "Stats": [{"stat": "Damage", "value": 0.25}]},
    {"Id": "perk_boss_rage", "Name": "Rage", "Icon": "stat_attack", "Condition": "Always",
     "HealthRequirement": {"Min": 0, "Max": 0.3}, "statusEffects": ["status_enraged"]},
])

# ---- Skill areas and skill actions ----
sheets["Skill Areas"] = keyed([
    {"Id": "area_poison_trap", "TargetType": "Enemy", "AllyAsset": "vfx_poison_trap", "EnemyAsset": "vfx_poison_trap",
     "Overlay": "marker_area_enemy", "Radius": {"Min": 1.5, "Max": 2.5, "curve": "skill_level"},
     "StaySkillFrequency": 1, "EnterSkill": "poison_trap_snap", "StaySkill": "poison_trap_tick"},
    {"Id": "area_spores", "TargetType": "Enemy", "AllyAsset": "vfx_poison_cloud", "EnemyAsset": "vfx_poison_cloud",
     "Overlay": "marker_area_warning", "Radius": {"Min": 1.5, "Max": 2, "curve": "monster_level"},
     "StaySkillFrequency": 1.5, "StaySkill": "poison_trap_tick", "ExitSkill": "spore_fade"},
])


def action(id, **kw):
    row = {"Id": id}
    row.update(kw)
    return row


def potency(lo, hi, curve="skill_level"):
    # Potencies and durations are plain numbers; the range documents the intended spread over card levels.
    del hi, curve
    return lo


actions = [
    # Cleave strikes its target first: a skill whose first step is an area around the target has no target of its
    # own to be cast at, so it would never be ready.
    action("act_cleave_strike", TargetType="Enemy", RangeType="Melee", Type="Damage", PrimaryStat="Damage",
           Potency=potency(1.2, 2.4), Threat=2, CasterAnimation="attack_sword", ImpactAnimation="impact"),
    action("act_cleave", TargetType="Enemy, AOE", RangeType="Melee", AOECenter="Target", AOERange=1.5,
           Type="Damage", PrimaryStat="Damage", Potency=potency(1.2, 2.4), Threat=2, ImpactAnimation="impact"),
    action("act_shield_bash", TargetType="Enemy", RangeType="Melee", Type="Damage", PrimaryStat="Damage",
           Potency=potency(0.6, 1.2), Duration=potency(1.5, 2.5), statusEffects=["status_stun"],
           CasterAnimation="attack_sword", ImpactAnimation="impact"),
    action("act_war_cry", TargetType="Self, Friendly, AOE", RangeType="Infinite", AOECenter="Caster", AOERange=6,
           Type="Heal", Duration=potency(6, 10), statusEffects=["status_war_cry"], Threat=3,
           CasterAnimation="emote_charge", TargetAnimation="fx_war_cry"),
    action("act_whirlwind", TargetType="Enemy, AOE", RangeType="Melee", AOECenter="Caster", AOERange=2.5,
           ShowWarning=True, Type="Damage", PrimaryStat="Damage", Potency=potency(0.8, 1.6),
           CasterAnimation="fx_whirlwind", ImpactAnimation="impact"),
    action("act_fireball", TargetType="Enemy", RangeType="Ranged", Type="Damage", PrimaryStat="Arcane",
           Potency=potency(2, 4), PeriodicPotency=potency(0.2, 0.4), Frequency=1, Duration=potency(3, 3),
           statusEffects=["status_burning"], CasterAnimation="cast", Projectile="fireball",
           ImpactAnimation="fx_fire_burst"),
    action("act_frost_nova", TargetType="Enemy, AOE", RangeType="Infinite", AOECenter="Caster", AOERange=3,
           ShowWarning=True, Type="Damage", PrimaryStat="Arcane", Potency=potency(0.8, 1.6),
           Duration=potency(2, 3), statusEffects=["status_frozen"], CasterAnimation="cast",
           TargetAnimation="fx_frost_nova"),
    action("act_lightning", TargetType="Enemy, Line", RangeType="Ranged", AOECenter="Caster", AOERange=8,
           Type="Damage", PrimaryStat="Arcane", Potency=potency(1.0, 2.0), CasterAnimation="cast_attack",
           TargetAnimation="fx_lightning_bolt"),
    action("act_heal", TargetType="Self, Friendly", TargetPreference="Weakest", RangeType="Ranged", Type="Heal",
           PrimaryStat="Arcane", Potency=potency(2, 4), CasterAnimation="cast", TargetAnimation="fx_heal"),
    action("act_revive", TargetType="Downed, Friendly", RangeType="Ranged", Type="Heal", ReviveTarget=True,
           PrimaryStat="Arcane", Potency=potency(1, 2), CasterAnimation="revive", TargetAnimation="fx_heal"),
    action("act_power_shot", TargetType="Enemy", RangeType="Ranged", Type="Damage", PrimaryStat="Damage",
           Potency=potency(2.0, 3.5), CasterAnimation="attack_bow", Projectile="arrow", ImpactAnimation="impact"),
    # Arrow Rain, like Cleave, needs a first step with a target to aim at: a shot, then the volley around it.
    action("act_arrow_rain_shot", TargetType="Enemy", RangeType="Ranged", Type="Damage", PrimaryStat="Damage",
           Potency=potency(0.7, 1.4), CasterAnimation="attack_bow", ImpactAnimation="impact"),
    action("act_arrow_rain", TargetType="Enemy, AOE", RangeType="Ranged", AOECenter="Target", AOERange=2.5,
           ShowWarning=True, Type="Damage", PrimaryStat="Damage", Potency=potency(0.7, 1.4),
           TargetAnimation="fx_arrow_rain"),
    action("act_poison_trap", TargetType="Enemy", RangeType="Ranged", Type="Damage",
           area="area_poison_trap", Duration=potency(6, 9), CasterAnimation="cast"),
    action("act_poison_tick", TargetType="Enemy", RangeType="Infinite", Type="Damage", PrimaryStat="Damage",
           Potency=potency(0.15, 0.3), Duration=potency(2, 2), statusEffects=["status_poisoned"]),
    action("act_snap", TargetType="Enemy", RangeType="Infinite", Type="Damage", PrimaryStat="Damage",
           Potency=potency(0.5, 1.0), Duration=potency(1, 1.5), statusEffects=["status_frozen"]),
    action("act_spore_fade", TargetType="Enemy", RangeType="Infinite", Type="Damage", Duration=potency(2, 2),
           statusEffects=["status_blinded"]),
    action("act_dash", TargetType="Self", RangeType="Infinite", Type="Heal", HasMovement=True, DropTarget=True,
           Duration=potency(1.5, 2.5), statusEffects=["status_hidden"], CasterAnimation="fx_dash_trail"),
    action("act_shield_self", TargetType="Self", RangeType="Infinite", Type="Heal", Duration=potency(3, 5),
           statusEffects=["status_shielded"], CasterAnimation="fx_shield"),
    action("act_taunt", TargetType="Enemy, AOE", RangeType="Infinite", AOECenter="Caster", AOERange=4, Type="Damage",
           Threat=10, statusEffects=["status_silenced"], Duration=potency(1, 2), CasterAnimation="emote_charge"),
    action("act_fox_pounce", TargetType="Enemy", RangeType="Melee", Type="Damage", PrimaryStat="Damage",
           Potency=potency(1, 2), CasterAnimation="fox_yip", ImpactAnimation="impact"),
    action("act_summon_slime", TargetType="Self", RangeType="Infinite", AOECenter="Caster", Type="Damage",
           summon="slime_minion", CasterAnimation="cast"),
    action("act_golem_slam", TargetType="Enemy, AOE", RangeType="Melee", AOECenter="Caster", AOERange=3,
           ShowWarning=True, Type="Damage", PrimaryStat="Damage", Potency=potency(1.5, 2.5, "monster_level"),
           Duration=potency(1, 1.5, "monster_level"), statusEffects=["status_stun"], CasterAnimation="golem_slam"),
    action("act_dragon_breath", TargetType="Enemy, Line", RangeType="Ranged", AOECenter="Caster", AOERange=7,
           ShowWarning=True, Type="Damage", PrimaryStat="Arcane", Potency=potency(1.5, 3, "monster_level"),
           PeriodicPotency=potency(0.2, 0.4, "monster_level"), Frequency=1, Duration=potency(3, 3, "monster_level"),
           statusEffects=["status_burning"], CasterAnimation="dragon_breath"),
    action("act_bone_throw", TargetType="Enemy", RangeType="Ranged", Type="Damage", PrimaryStat="Damage",
           Potency=potency(1.0, 1.5, "monster_level"), CasterAnimation="monster_attack", Projectile="bone"),
    action("act_goblin_rally", TargetType="Self, Friendly, AOE", RangeType="Infinite", AOECenter="Caster",
           AOERange=5, Type="Heal", Duration=potency(5, 8, "monster_level"), statusEffects=["status_war_cry"],
           CasterAnimation="monster_attack"),
    action("act_bat_bite", TargetType="Enemy", RangeType="Melee", Type="Damage", PrimaryStat="Damage",
           Potency=potency(1.2, 1.8, "monster_level"), CasterAnimation="monster_attack",
           ImpactAnimation="impact_critical"),
]
sheets["Skill Actions"] = keyed(actions)

# ---- Skills, classes, trainers ----
CLASS_OF = {}
skills = []


def skill(id, name, cls, rarity, acts, cooldown, description, icon=None, **kw):
    row = {"Id": id, "BaseId": id, "SortOrder": len(skills), "rarity": rarity, "Icon": icon or f"skill_{id}",
           "IconBattle": icon or f"skill_{id}", "IconLarge": icon or f"skill_{id}", "Name": name, "Level": 1,
           "classId": cls, "Cooldown": cooldown, "InitialCooldown": round(cooldown / 2, 2),
           "Description": description, "Actions": [{"id": a} if isinstance(a, str) else a for a in acts]}
    if cls:
        row["trainer"] = f"trainer_{cls}"
    row.update(kw)
    skills.append(row)


skill("cleave", "Cleave", "warrior", "common", ["act_cleave_strike", {"id": "act_cleave", "Blocking": "Impact"}], 8,
      "Strike the target and those beside it.")
skill("shield_bash", "Shield Bash", "warrior", "uncommon", ["act_shield_bash"], 0,
      "Passive: when struck, may bash back and stun the attacker.", perks=["perk_shield_bash"])
skill("war_cry", "War Cry", "warrior", "rare", ["act_war_cry", {"id": "act_taunt", "Blocking": "Impact"}], 18,
      "Rally your allies and draw the enemy's anger.", arenaUnlock=1, AIType="HealthyOnly")
skill("whirlwind", "Whirlwind", "warrior", "epic", ["act_whirlwind", {"id": "act_whirlwind", "Blocking": "Full"}],
      14, "Spin with your weapon, hitting everyone around you twice.", arenaUnlock=2, IgnoresSilence=True)
skill("fireball", "Fireball", "mage", "common", ["act_fireball"], 7, "Hurl a ball of fire that sets the target ablaze.")
skill("frost_nova", "Frost Nova", "mage", "uncommon", ["act_frost_nova"], 15, "Freeze every nearby enemy in place.")
skill("lightning", "Lightning", "mage", "rare", ["act_lightning"], 0,
      "Passive: your attacks may call down a bolt of lightning.", perks=["perk_lightning"], arenaUnlock=1)
skill("heal", "Heal", "mage", "epic", ["act_heal", {"id": "act_revive", "Chance": 0.5, "Retarget": True}], 12,
      "Mend an ally's wounds; may lift a fallen ally back up.", arenaUnlock=2, AIType="WoundedOnly",
      IgnoresResistance=True)
skill("power_shot", "Power Shot", "ranger", "common", ["act_power_shot"], 6, "A drawn-out shot that hits hard.")
skill("arrow_rain", "Arrow Rain", "ranger", "uncommon",
      ["act_arrow_rain_shot", {"id": "act_arrow_rain", "Blocking": "Impact"}], 12,
      "Loose a volley on the target and all around it.")
skill("poison_trap", "Poison Trap", "ranger", "rare", ["act_poison_trap"], 16,
      "Set a trap that snares and poisons the enemies who cross it.", arenaUnlock=1, ResetChance=0.1)
skill("dash", "Dash", "ranger", "epic", ["act_dash"], 0, "Passive: when badly hurt, may dash away unseen.",
      perks=["perk_dash"], arenaUnlock=2)
# Skills fired by perks, areas and monsters; no card is made of them.
skill("shield_bash_strike", "Shield Bash", None, "common", ["act_shield_bash"], 0, "Stuns the attacker.",
      icon="skill_shield_bash", Tags=["triggered"])
skill("lightning_strike", "Lightning", None, "common", ["act_lightning"], 0, "A bolt from the sky.",
      icon="skill_lightning", Tags=["triggered"])
skill("dash_away", "Dash", None, "common", ["act_dash"], 0, "Out of reach.", icon="skill_dash", Tags=["triggered"])
skill("poison_trap_snap", "Snap", None, "common", ["act_snap"], 0, "The trap bites.", icon="skill_poison_trap")
skill("poison_trap_tick", "Poison", None, "common", ["act_poison_tick"], 0, "Poison seeps in.",
      icon="skill_poison_trap")
skill("spore_fade", "Spores", None, "common", ["act_spore_fade"], 0, "Blinding spores.", icon="skill_poison_trap")
skill("fox_pounce", "Pounce", None, "common", ["act_fox_pounce"], 4, "The fox leaps at its prey.",
      icon="portrait_fox")
skill("golem_slam", "Ground Slam", None, "common", ["act_golem_slam"], 9, "The golem shakes the ground.",
      icon="portrait_golem")
skill("golem_guard", "Stone Skin", None, "common", ["act_shield_self"], 14, "The golem hardens.",
      icon="portrait_golem", AIType="WoundedOnly")
skill("dragon_breath", "Fire Breath", None, "common", ["act_dragon_breath"], 10, "A torrent of flame.",
      icon="portrait_dragon")
skill("dragon_brood", "Brood", None, "common", ["act_summon_slime"], 20, "The dragon calls its slimes.",
      icon="portrait_dragon")
skill("skeleton_bone_throw", "Bone Throw", None, "common", ["act_bone_throw"], 6, "A hurled bone.",
      icon="portrait_skeleton")
skill("goblin_rally", "Rally", None, "common", ["act_goblin_rally"], 15, "The chief spurs the goblins on.",
      icon="portrait_goblin")
skill("bat_bite", "Bite", None, "common", ["act_bat_bite"], 5, "A draining bite.", icon="portrait_bat")
skill("shroomling_spores", "Spores", None, "common", ["act_poison_trap"], 12, "A cloud of spores.",
      icon="portrait_shroomling")
sheets["Skills"] = keyed(skills)
sheets["Skills"]["shroomling_spores"]["Actions"] = [{"id": "act_spores"}]
actions.append(action("act_spores", TargetType="Self", RangeType="Infinite", AOECenter="Caster", Type="Damage",
                      area="area_spores", Duration=potency(5, 5, "monster_level"), CasterAnimation="monster_attack"))
sheets["Skill Actions"] = keyed(actions)

sheets["Skill Classes"] = keyed([
    {"Id": c, "SortOrder": i, "Name": c.capitalize(), "Icon": f"class_{c}", "AttackTypeIcon": icon,
     "FeatureId": f"class_{c}", "trainer": f"trainer_{c}"}
    for i, (c, icon) in enumerate([("warrior", "stat_attack"), ("ranger", "stat_speed"), ("mage", "stat_critical")])])

# ---- Characters: trainers and allies, monsters and bosses ----
TRAINER = {"warrior": ("Brannoc", "sword", ["cleave", "war_cry"], "hair_short_brown", "beard_full_brown"),
           "ranger": ("Wren", "bow", ["power_shot", "arrow_rain"], "hair_ponytail_red", "hat_feather"),
           "mage": ("Olwen", "staff", ["fireball", "heal"], "hair_long_white", "hat_wizard")}


def stats(health, damage, speed=100, move=250, arcane=0, crit=5, curve="monster_level"):
    out = [stat("Health", health, health * 4, curve), stat("Damage", damage, damage * 4, curve),
           stat("AttackSpeed", speed, speed, "flat"), stat("MoveSpeed", move, move, "flat"),
           stat("CriticalHitChance", crit, crit, "flat")]
    if arcane:
        out.append(stat("Arcane", arcane, arcane * 4, curve))
    return out


allies = []
for cls, (name, weapon, sk, hair, extra) in TRAINER.items():
    for level in (1, 2, 3):
        allies.append({"Id": f"trainer_{cls}_{level}", "Type": "Trainer", "Name": name, "TrainerId": f"trainer_{cls}",
                       "Rig": "hero", "Skins": ["skin_tone_2", hair, extra, f"weapon_{weapon}_{RARITIES[level]}",
                                                f"chest_{RARITIES[level]}"],
                       "Footprint": 0.5, "AttackRange": RANGE[weapon], "Animations": f"anims_{weapon}",
                       "Projectile": PROJ.get(weapon), "skills": sk[:level if level < 3 else 2],
                       "inventory": [f"weapon_{weapon}_{RARITIES[level]}"], "Icon": f"class_{cls}",
                       "IconSmall": f"class_{cls}",
                       "StatRanges": stats(300 * level, 20 * level, 100, 250, 15 * level, 8, "player_level")})
allies.append({"Id": "ally_fox", "Type": "Summon", "Name": "Fox", "Rig": "fox", "Skins": ["fox_ember"],
               "SkinVariants": ["fox_shadow"], "Footprint": 0.35, "Scale": 0.8, "AttackRange": "Melee",
               "Animations": "anims_fox", "skills": ["fox_pounce"], "Icon": "portrait_fox", "IconSmall": "portrait_fox",
               "StatRanges": stats(120, 10, 120, 320, 0, 10, "card_level")})
allies.append({"Id": "ally_frog", "Type": "Summon", "Name": "Slime", "Rig": "slime", "Skins": ["slime_blue"],
               "Footprint": 0.3, "Scale": 0.6, "AttackRange": "Melee", "Animations": "anims_monster",
               "Icon": "portrait_slime", "IconSmall": "portrait_slime",
               "StatRanges": stats(50, 1, 50, 100, 0, 0, "flat")})
for a in allies:
    if a.get("Projectile") is None:
        a.pop("Projectile", None)
# The townsfolk who are not trainers: the quest giver (also the face of the tutorial's messages), the smith and
# the guild's quartermaster, who keeps the news.
for ally_id, name, skins in [("quest_giver", "Elder Maren", ["skin_tone_3", "hair_long_white", "hat_wizard", "chest_rare"]),
                             ("quest_giver_ui", "Elder Maren", ["skin_tone_3", "hair_long_white", "hat_wizard", "chest_rare"]),
                             ("blacksmith", "Torvald", ["skin_tone_4", "hair_short_brown", "beard_full_brown",
                                                        "weapon_hammer_common", "outfit_apron"]),
                             ("quartermaster", "Quartermaster Bryn", ["skin_tone_2", "hair_ponytail_red", "hat_feather",
                                                                      "chest_uncommon", "feet_uncommon"])]:
    allies.append({"Id": ally_id, "Type": "NPC", "Name": name, "Rig": "hero", "Skins": skins, "Footprint": 0.5,
                   "AttackRange": "Melee", "Animations": "anims_sword", "Icon": "hud_profile", "IconSmall": "hud_profile",
                   "StatRanges": stats(100, 1, 100, 0, 0, 0, "flat")})
sheets["Ally Definitions"] = keyed(allies)
sheets["Trainer Definitions"] = keyed([
    {"Id": f"trainer_{c}", "Name": TRAINER[c][0], "Description": f"The {c}s' trainer.",
     "customizations": ["skin_2", "face_determined"], "skins": [],
     "definitions": [f"trainer_{c}_{lv}" for lv in (1, 2, 3)]} for c in TRAINER])
for t in sheets["Trainer Definitions"].values():
    del t["skins"]

MONSTERS = [
    # id, name, variants, health, damage, speed, move, range, tags, skills, projectile, cost, xp
    ("slime", "Slime", ["slime_blue", "slime_red", "slime_purple"], 60, 6, 80, 150, "Melee", ["slime"], [], None, 1, 4),
    ("goblin", "Goblin", ["goblin_scout"], 90, 9, 110, 260, "Melee", ["goblin"], [], None, 2, 6),
    ("goblin_chief", "Goblin Chief", ["goblin_chief"], 180, 12, 100, 220, "Melee", ["goblin"], ["goblin_rally"], None,
     4, 12),
    ("wolf", "Wolf", ["wolf_dire"], 110, 12, 130, 380, "Melee", ["beast"], [], None, 3, 8),
    ("skeleton", "Skeleton", ["skeleton_dark"], 130, 10, 90, 200, "Ranged", ["undead"], ["skeleton_bone_throw"],
     "bone", 3, 9),
    ("bat", "Bat", ["bat_vampire"], 70, 8, 150, 420, "Melee", ["beast", "flying"], ["bat_bite"], None, 2, 6),
    ("shroomling", "Shroomling", ["shroomling_blue", "shroomling_gold"], 100, 7, 90, 180, "Ranged", ["plant"],
     ["shroomling_spores"], "poison_glob", 3, 8),
]
monsters = []
for mid, name, skins, hp, dmg, spd, move, rng, tags, sk, proj, cost, xp in MONSTERS:
    rig = mid.split("_")[0]
    row = {"Id": mid, "Type": "Monster", "Name": name, "Description": f"A {name.lower()} of the wilds.",
           "Rig": rig, "Skins": [skins[0]], "SkinVariants": skins[1:] or None, "Footprint": 0.5,
           "AttackRange": rng, "Animations": "anims_monster", "Tags": tags, "skills": sk, "Cost": cost,
           "Experience": xp, "Icon": f"portrait_{rig}", "IconSmall": f"portrait_{rig}", "InitialSkillCooldown": {"Min": 1, "Max": 3},
           "StatRanges": stats(hp, dmg, spd, move)}
    if proj:
        row["Projectile"] = proj
    if row["SkinVariants"] is None:
        del row["SkinVariants"]
    if mid == "skeleton":
        row["perks"] = []
        row["StatusResistances"] = {"Blind": 1}
    monsters.append(row)
monsters.append({"Id": "slime_minion", "Type": "Summon", "Name": "Slimeling", "Rig": "slime", "Skins": ["slime_red"],
                 "Scale": 0.6, "Footprint": 0.3, "AttackRange": "Melee", "Animations": "anims_monster",
                 "Tags": ["slime"], "Icon": "portrait_slime", "IconSmall": "portrait_slime", "Experience": 1,
                 "StatRanges": stats(30, 4, 80, 150)})
# The Slime King blocks the farm road: the campaign's first boss, slow and soft, who splits into slimelings when he
# falls.
monsters.append({"Id": "slime_king", "Type": "Boss", "IsBoss": True, "Name": "Slime King",
                 "Description": "The biggest slime the meadow has seen.", "Rig": "slime", "Skins": ["slime_purple"],
                 "Footprint": 0.9, "Scale": 1.8, "AttackRange": "Melee", "Animations": "anims_monster",
                 "Tags": ["slime", "boss"], "Cost": 10, "Experience": 30, "Icon": "portrait_slime",
                 "IconSmall": "portrait_slime", "deathSpawn": "slime_minion", "DeathSpawnCount": 3,
                 "DeathSpawnRadius": 1.5, "StatRanges": stats(800, 12, 70, 130)})
monsters.append({"Id": "golem", "Type": "Boss", "IsBoss": True, "Name": "Stone Golem",
                 "Description": "A guardian of the old crypt.", "Rig": "golem", "Skins": ["golem"],
                 "SkinVariants": ["golem_frost"], "Footprint": 1.2, "Scale": 1.0, "AttackRange": "Melee",
                 "Animations": "anims_boss", "Tags": ["boss", "stone"], "skills": ["golem_slam", "golem_guard"],
                 "perks": ["perk_boss_rage"], "introInteraction": "boss_intro", "IntroDelay": 1.0, "Cost": 20,
                 "Experience": 60, "Icon": "portrait_golem", "IconSmall": "portrait_golem",
                 "SplashRadius": 1.5, "SplashDamagePercentage": 0.5, "AttackLimit": 2,
                 "StatusResistances": {"Stun": 0.5, "Immobilized": 1},
                 "StatRanges": stats(1400, 28, 70, 150)})
monsters.append({"Id": "dragon", "Type": "Boss", "IsBoss": True, "Name": "Ember Dragon",
                 "Description": "It sleeps on the arena's prize hoard.", "Rig": "dragon", "Skins": ["dragon"],
                 "SkinVariants": ["dragon_shadow"], "Footprint": 1.5, "AttackRange": "Ranged",
                 "Animations": "anims_boss", "Projectile": "fireball", "Tags": ["boss", "dragon"],
                 "skills": ["dragon_breath", "dragon_brood"], "perks": ["perk_boss_rage"],
                 "introInteraction": "boss_intro", "IntroDelay": 1.5, "Cost": 30, "Experience": 120,
                 "Icon": "portrait_dragon", "IconSmall": "portrait_dragon", "deathSpawn": "slime_minion",
                 "DeathSpawnCount": 3, "DeathSpawnRadius": 2,
                 "StatRanges": stats(2200, 34, 80, 180, 30)})
sheets["Monster Definitions"] = keyed(monsters)
sheets["Pets"] = keyed([{"Id": "pet_fox", "ally": "ally_fox", "item": "item_pet_fox"}])
sheets["Interactions"] = keyed([
    {"Id": "revive", "Duration": 3, "Type": "Revive", "StartAnimation": "revive", "LoopAnimation": "cast",
     "FinishAnimation": "revive"},
    {"Id": "boss_intro", "Duration": 2, "Type": "Rest", "StartAnimation": "boss_spawn", "LoopAnimation": "idle"},
    {"Id": "sit_bench", "Duration": 0, "Type": "Rest", "LoopAnimation": "idle"},
    {"Id": "greet", "Duration": 1.5, "Type": "Social", "StartAnimation": "emote_wave", "LoopAnimation": "idle"},
])

# ---- Waves, encounters, dungeons, map ----
waves = []


def wave(id, difficulty, level, slots, max_enemies=0):
    waves.append({"Id": id, "Difficulty": difficulty, "MonsterLevel": level,
                  "Slots": [dict({"monster": m, "SpawnDelay": d, "Position": p},
                                 **({"MaxEnemyCount": max_enemies} if max_enemies else {}))
                            for m, d, p in slots]})


wave("wave_tutorial", 1, 1, [("slime", 0, 0), ("slime", 1.0, 1)])
wave("wave_slimes", 1, 1, [("slime", 0, 0), ("slime", 0.5, 1), ("slime", 1.0, 2), ("slime", 6.0, 0)])
wave("wave_goblins", 2, 2, [("goblin", 0, 0), ("goblin", 0.8, 1), ("slime", 1.2, 2), ("goblin", 6.0, 0)])
wave("wave_wolves", 3, 2, [("wolf", 0, 0), ("wolf", 0.6, 1), ("goblin", 1.0, 2)])
# The chief of the goblin camp is the encounter's boss and comes with this wave.
wave("wave_goblin_camp", 4, 2, [("goblin", 0.4, 1), ("goblin", 0.8, 2), ("wolf", 1.2, 3)])
wave("wave_shrooms", 4, 4, [("shroomling", 0, 0), ("shroomling", 0.6, 1), ("bat", 1.0, 2)])
wave("wave_bats", 5, 5, [("bat", 0, 0), ("bat", 0.3, 1), ("bat", 0.6, 2), ("skeleton", 1.0, 3)])
wave("wave_crypt", 6, 6, [("skeleton", 0, 0), ("skeleton", 0.5, 1), ("bat", 1.0, 2), ("shroomling", 1.5, 3)])
wave("wave_crypt_deep", 7, 7, [("skeleton", 0, 0), ("skeleton", 0.4, 1), ("wolf", 0.8, 2), ("bat", 1.2, 3)], 6)
for w in waves:
    del w["Id"]
sheets["Wave Templates"] = {wid: w for wid, w in zip(
    ["wave_tutorial", "wave_slimes", "wave_goblins", "wave_wolves", "wave_goblin_camp", "wave_shrooms", "wave_bats",
     "wave_crypt", "wave_crypt_deep"], waves)}

encounters = [
    {"Id": "enc_tutorial", "Name": "First Steps", "Description": "Slimes on the meadow path.", "IsTutorial": True,
     "MapIcon": "map_icon_tutorial", "MaxPlayerCount": 1, "TimeLimit": 300, "PlayerLevel": 1, "WaveCount": 1,
     "Difficulty": {"Min": 1, "Max": 1}, "waves": ["wave_tutorial"], "TrainerAllowed": False},
    {"Id": "enc_meadow_1", "Name": "Meadow Path", "Description": "Slimes and goblins.", "MapIcon": "map_icon_meadow",
     "MaxPlayerCount": 3, "TimeLimit": 300, "PlayerLevel": 1, "WaveCount": 2, "Difficulty": {"Min": 1, "Max": 2},
     "waves": ["wave_slimes", "wave_goblins"], "TrainerAllowed": True},
    {"Id": "enc_meadow_2", "Name": "Goblin Camp", "Description": "The goblins' chief holds the camp.",
     "MapIcon": "map_icon_meadow", "MaxPlayerCount": 3, "TimeLimit": 300, "PlayerLevel": 3, "WaveCount": 2,
     "Difficulty": {"Min": 3, "Max": 4}, "waves": ["wave_wolves", "wave_goblin_camp"], "bosses": ["goblin_chief"],
     "BossLevel": 2, "TrainerAllowed": True},
    {"Id": "enc_farm_road", "Name": "The Slime King", "Description": "The Slime King sits across the farm road.",
     "MapIcon": "map_icon_boss", "MaxPlayerCount": 3, "TimeLimit": 300, "PlayerLevel": 2, "WaveCount": 1,
     "Difficulty": {"Min": 2, "Max": 2}, "waves": ["wave_slimes"], "bosses": ["slime_king"], "BossLevel": 2,
     "TrainerAllowed": True},
    {"Id": "enc_forest_random", "Name": "Forest Patrol", "Description": "Whatever roams the forest today.",
     "MapIcon": "map_icon_forest", "MaxPlayerCount": 3, "TimeLimit": 300, "PlayerLevel": 4, "WaveCount": 2,
     "Difficulty": {"Min": 3, "Max": 5}, "TrainerAllowed": True},
    {"Id": "enc_forest_1", "Name": "Spore Hollow", "Description": "Shroomlings and bats.",
     "MapIcon": "map_icon_forest", "MaxPlayerCount": 3, "TimeLimit": 300, "PlayerLevel": 5, "WaveCount": 2,
     "Difficulty": {"Min": 4, "Max": 5}, "waves": ["wave_shrooms", "wave_bats"], "TrainerAllowed": True},
    {"Id": "enc_golem", "Name": "The Stone Golem", "Description": "The crypt's guardian wakes.",
     "MapIcon": "map_icon_boss", "MaxPlayerCount": 3, "TimeLimit": 420, "PlayerLevel": 6, "WaveCount": 1,
     "Difficulty": {"Min": 6, "Max": 6}, "waves": ["wave_crypt"], "bosses": ["golem"], "BossLevel": 6,
     "TrainerAllowed": True},
    {"Id": "enc_crypt_random", "Name": "Crypt Depths", "Description": "The restless dead.",
     "MapIcon": "map_icon_crypt", "MaxPlayerCount": 3, "TimeLimit": 300, "PlayerLevel": 8, "WaveCount": 2,
     "Difficulty": {"Min": 6, "Max": 7}, "TrainerAllowed": True},
    {"Id": "enc_dragon", "Name": "The Ember Dragon", "Description": "The hoard's keeper.", "MapIcon": "map_icon_boss",
     "MaxPlayerCount": 3, "TimeLimit": 480, "PlayerLevel": 10, "WaveCount": 1, "Difficulty": {"Min": 7, "Max": 7},
     "waves": ["wave_crypt_deep"], "bosses": ["dragon"], "BossLevel": 9, "TrainerAllowed": True},
    {"Id": "enc_arena", "Name": "Arena Bout", "Description": "Hero against hero.", "MapIcon": "map_icon_arena",
     "MaxPlayerCount": 2, "TimeLimit": 180, "PlayerLevel": 1, "WaveCount": 0, "Difficulty": {"Min": 1, "Max": 1},
     "waves": [], "TrainerAllowed": True},
]
sheets["Encounters"] = keyed(encounters)
sheets["Encounter Tables"] = keyed([
    {"Id": "table_forest", "Encounters": [{"Id": "enc_forest_random", "Weight": 3}, {"Id": "enc_forest_1",
                                                                                     "Weight": 1}]},
    {"Id": "table_crypt", "Encounters": [{"Id": "enc_crypt_random", "Weight": 1}]},
])
sheets["Camera Parameters"] = keyed([
    {"Id": "camera_battle", "Zoom": 1.3, "HorizonOffset": {"Min": 0.1, "Max": 0.3}, "Deadzone": {"X": 2, "Y": 0.5},
     "Speed": {"Min": 2, "Max": 8}, "EaseMultiplier": 1.5},
    # A screen wider than 16:9 shows the town's height at 16:9 and more of its street, so that the roofs and the
    # buildings' markers stay whole.
    {"Id": "camera_town", "Zoom": 1.45, "HorizonOffset": {"Min": 2.8, "Max": 2.8}, "Deadzone": {"X": 1.5, "Y": 1},
     "Speed": {"Min": 1.5, "Max": 6}, "EaseMultiplier": 1, "WidestAspect": 16 / 9},
    {"Id": "camera_boss", "Zoom": 1.45, "HorizonOffset": {"Min": 0.1, "Max": 0.2}, "Deadzone": {"X": 3, "Y": 0.5},
     "Speed": {"Min": 2, "Max": 6}, "EaseMultiplier": 2},
])
for c in sheets["Camera Parameters"].values():
    del c["Id"]

sheets["Map Areas"] = keyed([
    {"Id": "area_town", "Name": "Orrindel", "Arena": 0, "UnlockTip": ""},
    {"Id": "area_meadow", "Name": "Sunny Meadow", "Arena": 0, "UnlockTip": ""},
    {"Id": "area_forest", "Name": "Whispering Forest", "Arena": 1, "UnlockTip": "Reach the Forest Arena to explore."},
    {"Id": "area_crypt", "Name": "Old Crypt", "Arena": 2, "UnlockTip": "Reach the Crypt Arena to explore."},
    # The arena map shows one area an arena.
    {"Id": "area_dragon_peak", "Name": "Dragon's Peak", "Arena": 3, "UnlockTip": "Reach the Dragon Arena to explore."},
])


def dungeon(id, name, type, ground, music, width, area, **kw):
    row = {"Id": id, "Name": name, "Type": type, "Environment": ground, "PreviewBackground": f"preview_{ground}",
           "Music": music, "Width": {"Min": 0, "Max": width}, "Height": {"Min": 0, "Max": 4},
           # The box the camera's view stays inside: the whole ground, some sky above it and the front below.
           "CameraWidth": {"Min": 0, "Max": width}, "CameraHeight": {"Min": -1.5, "Max": 6.5},
           "CameraHeightWideAspect": {"Min": -1, "Max": 6}, "SpawnPosition": {"X": 3, "Y": 2}, "area": area,
           "cameraParameters": "camera_battle", "KillLootChance": 0.1}
    row.update(kw)
    return row


# The street ends where the square's props stand, or a hero walking further back would stand in the fountain, and
# in front where the HUD's bottom row begins, or a hero there would be hidden behind the chest deck.
TOWN_BOUNDS = {"CameraHeight": {"Min": -0.6, "Max": 9.4}, "CameraHeightWideAspect": {"Min": -0.8, "Max": 9.4},
               "Height": {"Min": 1.5, "Max": 3}}
dungeons = [
    # The town is one environment of two areas: the square, and the academy behind the portal.
    # Its camera stands further back and higher than a battle's, so that the buildings show whole behind the street.
    dungeon("town_hall", "Orrindel", "Social", "town_hall", "music_town", 60, "area_town", cameraParameters="camera_town",
            SpawnPosition={"X": 30, "Y": 2.2}, KillLootChance=0, PreviewBackground="preview_meadow", **TOWN_BOUNDS),
    dungeon("town_academy", "Academy", "Social", "town_hall", "music_town", 60, "area_town",
            cameraParameters="camera_town", Width={"Min": 72, "Max": 110}, CameraWidth={"Min": 70, "Max": 112},
            SpawnPosition={"X": 76, "Y": 2.2}, KillLootChance=0, PreviewBackground="preview_meadow", **TOWN_BOUNDS),
    dungeon("tutorial_intro", "First Steps", "Story", "meadow", "music_battle", 30, "area_meadow",
            defaultEncounter="enc_tutorial", WavePositions=[12], BattleAreaWidth=14, mainMonster="slime",
            KillLootChance=0),
    dungeon("meadow_path", "Meadow Path", "Story", "meadow", "music_battle", 50, "area_meadow",
            defaultEncounter="enc_meadow_1", WavePositions=[14, 32], BattleAreaWidth=14, mainMonster="goblin",
            SortOrder=1, ShowNotification=True, NotificationIcon="notify_battle"),
    dungeon("farm_road", "Farm Road", "Story", "meadow", "music_boss", 40, "area_meadow",
            defaultEncounter="enc_farm_road", WavePositions=[12], BattleAreaWidth=14, mainMonster="slime_king",
            SortOrder=1),
    dungeon("goblin_camp", "Goblin Camp", "Story", "meadow", "music_battle", 50, "area_meadow",
            defaultEncounter="enc_meadow_2", WavePositions=[14, 32], BattleAreaWidth=14, mainMonster="goblin_chief",
            SortOrder=2),
    dungeon("forest_patrol", "Forest Patrol", "Patrol", "forest", "music_battle", 50, "area_forest",
            encounterTable="table_forest", defaultEncounter="enc_forest_1", WavePositions=[14, 32],
            BattleAreaWidth=14, mainMonster="shroomling", SortOrder=3),
    dungeon("golem_lair", "Golem's Lair", "BossGeneric", "crypt", "music_boss", 40, "area_crypt",
            defaultEncounter="enc_golem", WavePositions=[12, 26], BattleAreaWidth=16, mainMonster="golem",
            cameraParameters="camera_boss", SortOrder=4, GatePosition={"X": 20, "Y": 2}),
    dungeon("crypt_depths", "Crypt Depths", "Patrol", "crypt", "music_battle", 50, "area_crypt",
            encounterTable="table_crypt", defaultEncounter="enc_crypt_random", WavePositions=[14, 32],
            BattleAreaWidth=14, mainMonster="skeleton", SortOrder=5),
    dungeon("dragon_hoard", "Dragon's Hoard", "BossRage", "crypt", "music_boss", 40, "area_crypt",
            defaultEncounter="enc_dragon", WavePositions=[12, 26], BattleAreaWidth=16, mainMonster="dragon",
            cameraParameters="camera_boss", SortOrder=6),
]
for a in range(4):
    ground = ["meadow", "forest", "crypt", "crypt"][a]
    # An arena is as wide as the battle camera's view, so that the rivals, who spawn at its two ends, stand in it.
    dungeons.append(dungeon(f"arena_{a}", f"Arena {a + 1}", "PvPSolo", ground, "music_arena", 15,
                            ["area_meadow", "area_forest", "area_crypt", "area_crypt"][a],
                            defaultEncounter="enc_arena", BattleAreaWidth=14, KillLootChance=0))
sheets["Dungeon Definitions"] = keyed(dungeons)

# ---- Arenas ----
ARENA_NAMES = ["Meadow Arena", "Forest Arena", "Crypt Arena", "Dragon Arena"]
RANKS = [(0, 399), (400, 999), (1000, 1799), (1800, 99999)]
sheets["Arenas"] = keyed([
    {"Id": str(a), "Name": ARENA_NAMES[a], "RankMin": RANKS[a][0], "RankMax": RANKS[a][1],
     "RankToDropBackTo": RANKS[a][0], "Icon": f"arena_{a + 1}", "PrizeChest": f"chest_prize_{a}",
     "VictoryGold": [5, 10, 15, 25][a], "MatchmakingTimeout": 20,
     "Trainers": [f"trainer_{c}" for c in TRAINER]} for a in range(4)])

# ---- Player progression ----
levels = []
for lv in range(1, LEVELS + 1):
    row = {"Level": lv, "ExperienceToNext": 0 if lv == LEVELS else 20 * lv * lv + 30 * lv,
           "DailyQuestLimit": 2 if lv < 5 else 3, "QuestExperience": 10 + 5 * lv, "DailyDealsLimit": 2 + lv // 5,
           "DailyBonusExperienceLimit": 100 * lv, "MonsterCostLimit": 6 + 2 * lv,
           "UnlockedText": ["", "", "Guilds are open to you!", "", "Quests refresh daily.", "", "", "", "",
                            "The forest awaits.", "", "", "", "", "You are a legend."][lv - 1],
           "Stats": [{"stat": "Health", "value": 300 + 60 * (lv - 1)}, {"stat": "Damage", "value": 20 + 4 * (lv - 1)},
                     {"stat": "Arcane", "value": 15 + 3 * (lv - 1)}, {"stat": "AttackSpeed", "value": 100},
                     {"stat": "MoveSpeed", "value": 250}, {"stat": "CriticalHitChance", "value": 5},
                     {"stat": "HealthRegen", "value": 0.005}],
           "Rewards": {} if lv == 1 else {"gold": str(50 * lv), "gem": str(5 if lv % 3 == 0 else 0)}}
    if lv > 1 and lv % 3 != 0:
        del row["Rewards"]["gem"]
    levels.append(row)
sheets["Player Progression"] = levels

# ---- Stat rules ----
rules = {}
for s in ["Damage", "Arcane", "Health", "AttackSpeed", "MoveSpeed", "CriticalHitChance", "ActiveCooldown",
          "SkillDurationMultiplier", "DamageMultiplier", "HealMultiplier", "BlockChance", "DamageReflectPercentage",
          "LifeLeechPercentage", "SkillResetChance", "SkillResistance", "HealthRegen"]:
    r = {"DefaultMultiplier": 1}
    if s in ("SkillDurationMultiplier", "DamageMultiplier", "HealMultiplier"):
        r["DefaultValue"] = 1
    if s in ("DamageMultiplier",):
        r["MultiplierLimit"] = {"Min": 0.2, "Max": 3}
    if s in ("AttackSpeed", "MoveSpeed"):
        r["MultiplierLimit"] = {"Min": 0.3, "Max": 2.5}
    rules[s] = r
sheets["Stat Rules"] = rules

# ---- Chests ----
chests, tables, summaries, vsets = [], [], [], []
for r in RARITIES:
    vsets.append({"Id": f"vs_{r}", "Icon": f"chest_{r}_closed", "IconOpen": f"chest_{r}_open",
                  "IconOpenLarge": f"chest_{r}_open", "Animation": f"chest_open_{r}", "scaleAmount": 1, "rarity": r})
vsets.append({"Id": "vs_gold", "Icon": "bag_gold", "IconOpen": "bag_gold", "IconOpenLarge": "bag_gold",
              "Animation": "chest_open_bag", "scaleAmount": 0.75, "rarity": "gold"})
vsets.append({"Id": "vs_gems", "Icon": "bag_gems", "IconOpen": "bag_gems", "IconOpenLarge": "bag_gems",
              "Animation": "chest_open_bag", "scaleAmount": 0.75, "rarity": "gems"})
sheets["Chest Visual Sets"] = keyed(vsets)

for a in range(4):
    # The arena map's rewards list six kinds by these names in every arena.
    for kind, rarity, gold, gems, cost, cards, shown in [
            ("daily", "common", 20, 0, 10, 3, "Free Chest"), ("arena", "uncommon", 40, 2, 30, 5, "Uncommon Chest"),
            ("prize", "rare", 80, 5, 60, 8, "Prize Chest"), ("epic", "epic", 200, 20, 150, 12, "Epic Chest"),
            ("common", "common", 30, 0, 15, 4, "Common Chest"), ("rare", "rare", 100, 8, 80, 9, "Rare Chest")]:
        cid = f"chest_{kind}_{a}"
        m = a + 1
        # The arena's own chest is named once: "Meadow Arena Chest", not "Meadow Arena Arena Chest".
        kind_name = "" if kind == "arena" else f" {kind.capitalize()}"
        chests.append({"Id": cid, "Name": f"{ARENA_NAMES[a]}{kind_name} Chest",
                       "Description": f"Holds {cards * m} cards from the {ARENA_NAMES[a]}.",
                       "gold": {"Chance": 1, "Min": gold * m, "Max": gold * m * 2},
                       "gems": {"Chance": 0.25 if gems else 0, "Min": gems * m, "Max": gems * m * 2},
                       "rarity": rarity, "visualSet": f"vs_{rarity}"})
        # A table is sold for gems alone: a price in both currencies shows one and checks the other.
        tables.append({"Id": cid, "GemCost": cost * m, "GoldCost": 0, "visualSet": f"vs_{rarity}"})
        # What the server rolls from a summary: its guaranteed cards, the least numbers it names, commons up to
        # its count, and one more card for each extra-card chance that comes up. The guaranteed lines add up to
        # the count; a chest of rare or epic rarity promises one card of it; and "Chance of" lists the very
        # cards that the extra-card chances may add, so the preview promises nothing that cannot come.
        count = cards * m
        uncommon = max(1, count * 3 // 10)
        at_least = [{"rarity": rarity, "Quantity": 1}] if rarity in ("rare", "epic") else []
        contains = [{"rarity": "common", "Quantity": count - uncommon - len(at_least)},
                    {"rarity": "uncommon", "Quantity": uncommon}]
        extra = [{"rarity": "rare", "Chance": 0.125}]
        if kind in ("prize", "rare", "epic"):
            extra.append({"rarity": "epic", "Chance": 0.25 if kind == "epic" else 0.05})
        summaries.append({"Id": cid, "Name": shown, "Arena": a,
                          "GoldMin": gold * m, "GoldMax": gold * m * 2, "CardsQuantity": count,
                          "Contains": contains, "AtLeast": at_least,
                          "ChanceOf": [{"rarity": e["rarity"], "Quantity": 1} for e in extra],
                          "ExtraCard": extra})
for bag, vs in [("gold", "vs_gold"), ("gems", "vs_gems")]:
    chests.append({"Id": f"bag_{bag}", "Name": f"Bag of {bag.capitalize()}", "Description": f"A bag of {bag}.",
                   bag: {"Chance": 1, "Min": 100 if bag == "gold" else 10, "Max": 500 if bag == "gold" else 50},
                   "rarity": bag, "visualSet": vs})
# What the town reveals for each level gained; the server names it on every pending level reward.
chests.append({"Id": "chest_level_up", "Name": "Level-Up Reward", "Description": "The town's gift for a level gained.",
               "gold": {"Chance": 1, "Min": 0, "Max": 0}, "rarity": "gold", "visualSet": "vs_gold"})
sheets["Chests"] = keyed(chests)
sheets["Chest Tables"] = keyed(tables)
sheets["Chest Table Summaries"] = keyed(summaries)
sheets["Timed Rewards"] = keyed([
    {"Id": "timed_daily", "Name": "Free Chest", "Timer": 4 * 3600, "arenas": [f"chest_daily_{a}" for a in range(4)]},
    {"Id": "timed_arena", "Name": "Arena Chest", "Timer": 8 * 3600, "arenas": [f"chest_arena_{a}" for a in range(4)]},
    # The prize chest: granted again this long after a claim, then filled by won rounds.
    {"Id": "timed_prize", "Name": "Prize Chest", "Timer": 12 * 3600, "arenas": [f"chest_prize_{a}" for a in range(4)]},
])

# ---- Shop ----
products = []
for a in range(4):
    products.append({"Id": f"product_chest_arena_{a}", "Name": "Arena Chest", "GemCost": 30 * (a + 1),
                     "subtitle": "Arena [arena] cards", "chestId": f"chest_arena_{a}",
                     "Description": "Cards from your arena.", "rewardAnimation": "chest_open_uncommon"})
products.append({"Id": "product_chest_arena", "Name": "Arena Chest", "GemCost": 30,
                 "subtitle": "Arena [arena] cards", "chestTables": [f"chest_arena_{a}" for a in range(4)],
                 "Description": "Cards from your arena.", "BannerText": "Popular"})
products.append({"Id": "product_chest_epic", "Name": "Epic Chest", "GemCost": 150,
                 "subtitle": "Arena [arena] cards", "chestTables": [f"chest_epic_{a}" for a in range(4)],
                 "Description": "At least one epic card.", "BannerText": "Best value"})
for w in WEAPONS[:3]:
    products.append({"Id": f"product_cards_{w}", "Name": f"{w.capitalize()} Cards", "GoldCost": 200,
                     "subtitle": "[quantity] cards", "itemOrSkillId": f"weapon_{w}_common",
                     "itemOrSkillQuantity": 5, "Description": f"Five common {w} cards."})
products.append({"Id": "product_cards_fireball", "Name": "Fireball Cards", "GoldCost": 300,
                 "subtitle": "[quantity] cards", "itemOrSkillId": "fireball", "itemOrSkillQuantity": 3,
                 "Description": "Three Fireball cards."})
products.append({"Id": "product_gold_bag", "Name": "Bag of Gold", "GemCost": 20, "chestId": "bag_gold",
                 "Description": "Gold for your upgrades.", "rewardAnimation": "chest_open_bag"})
products.append({"Id": "product_main_quest", "Name": "Champion's Chest",
                 "chestTables": [f"chest_epic_{a}" for a in range(4)], "Description": "The main quest's reward."})
products.append({"Id": "product_quest_reward", "Name": "Quest Chest", "chestId": "chest_daily_0",
                 "Description": "A quest's reward.", "BannerText": ""})
sheets["Vendor Products"] = keyed(products)
sheets["Vendor Deals"] = keyed([
    {"Id": "deal_starter", "Title": "Starter Pack", "Subtitle": "A chest and gems to begin with", "DealValue": 5,
     "StorePrefab": "ui/vendors/deal_store", "PopupPrefab": "deal_popup", "RequiredLevel": 2, "RequiredArena": 0,
     "TimeLimit": 72 * 3600, "IAPId": "com.orrindel.deal_starter",
     "SKUs": {"ios": "deal_starter_ios", "android": "deal_starter_android"}, "chestId": ["chest_arena_0", "bag_gems"],
     "chestTable": ["chest_arena_0"], "visualSet": "vs_uncommon"},
    {"Id": "deal_epic", "Title": "Hero's Hoard", "Subtitle": "An epic chest for every arena", "DealValue": 8,
     "StorePrefab": "ui/vendors/deal_store", "PopupPrefab": "deal_popup", "RequiredLevel": 5, "RequiredArena": 1,
     "TimeLimit": 48 * 3600, "IAPId": "com.orrindel.deal_epic",
     "SKUs": {"ios": "deal_epic_ios", "android": "deal_epic_android"}, "chestId": ["chest_epic_1"],
     "chestTable": [f"chest_epic_{a}" for a in range(4)], "visualSet": "vs_epic"},
])
sheets["IAP"] = {f"gems_{n}": {"ID": f"com.orrindel.gems_{n}", "BannerText": banner, "Count": count,
                               "Icon": "bag_gems", "SKUs": {"ios": f"gems_{n}_ios", "android": f"gems_{n}_android"}}
                 for n, count, banner in [("small", 80, None), ("medium", 500, "Popular"), ("large", 1200, "Best value")]}
for row in sheets["IAP"].values():
    if row["BannerText"] is None:
        del row["BannerText"]

# ---- Quests ----
quests, objectives = [], []
objectives += [
    {"Id": "qo_defeat_bot", "Description": "Defeat your rival in the arena.", "Event": "special_bot.victory"},
    {"Id": "qo_defeat_boss", "Description": "Defeat the boss.", "Event": "dungeon.victory",
     "Params": [{"Key": "type", "Value": "boss"}]},
    {"Id": "qo_win_dungeon", "Description": "Win a battle.", "Event": "dungeon.victory"},
    {"Id": "qo_kill_slimes", "Description": "Defeat slimes.", "Event": "dungeon.kill",
     "Params": [{"Key": "target", "Value": "slime"}]},
    {"Id": "qo_kill_undead", "Description": "Defeat undead.", "Event": "dungeon.kill",
     "Params": [{"Key": "target_tags", "Value": "undead"}]},
    {"Id": "qo_use_skill", "Description": "Use skills in battle.", "Event": "dungeon.use_skill"},
    {"Id": "qo_win_arena", "Description": "Win arena battles.", "Event": "pvp.victory"},
    {"Id": "qo_open_chest", "Description": "Open chests.", "Event": "player.open_chest"},
    {"Id": "qo_upgrade_item", "Description": "Upgrade cards.", "Event": "player.upgrade_item"},
    {"Id": "qo_collect_gold", "Description": "Collect gold.", "Event": "player.collect_resource",
     "Params": [{"Key": "id", "Value": "gold"}]},
    {"Id": "qo_critical_hits", "Description": "Land critical hits.", "Event": "dungeon.attack", "EventChance": 1,
     "Params": [{"Key": "critical", "Value": True}]},
    {"Id": "qo_reach_level", "Description": "Reach a new level.", "Event": "player.level_up"},
    # The main quest's count: the server adds the points of every other quest collected; the game keeps no tracker
    # for a main quest.
    {"Id": "qo_quest_points", "Description": "Earn quest points.", "Event": "player.collect_resource",
     "Params": [{"Key": "id", "Value": "quest_point"}]},
]
sheets["Quest Objectives"] = keyed(objectives)
# Each step: id, name, dungeon, objective, rival bot, what the quest says, the line before and the line after.
CAMPAIGN = [("campaign_arena_0_bot_1", "A Friendly Rival", "arena_0", "qo_defeat_bot", "bot_arena_0_1",
             "Pip has been boasting all week. Meet him in the Meadow Arena and show him how it is done.",
             "Pip the Eager: Ha! Brannoc says you're good. We'll see about that!", "Pip the Eager: Ow! Fine, fine, you win this time."),
            ("campaign_arena_0_bot_2", "The Meadow Champion", "arena_0", "qo_defeat_bot", "bot_arena_0_2",
             "Marigold has held the Meadow Arena for a season. Take the title from her.",
             "Marigold: My arrows never miss. Are you sure about this?", "Marigold: The meadow is yours. Well shot."),
            ("campaign_meadow_path", "The Meadow Path", "farm_road", "qo_defeat_boss", None,
             "The Slime King sits across the road to the farms. Clear the way for the carts.",
             "The road is thick with slimes, and the king is the biggest of them. Don't get surrounded.",
             "The carts can roll again. The farmers will be glad."),
            ("campaign_goblin_camp", "Goblin Trouble", "goblin_camp", "qo_defeat_boss", None,
             "Goblins raid the forest road by night. Find their camp and topple their chief.",
             "Drums in the trees... the goblin chief is near.", "The chief has fled into the hills. The road is safe."),
            ("campaign_arena_1_bot_1", "Forest Duel", "arena_1", "qo_defeat_bot", "bot_arena_1_1",
             "Thorne Ashgrove, mage of the Forest Arena, has challenged every newcomer. You are next.",
             "Thorne Ashgrove: Fire and frost, newcomer. Choose which one beats you.", "Thorne Ashgrove: Remarkable. The forest bows."),
            ("campaign_golem", "The Stone Golem", "golem_lair", "qo_defeat_boss", None,
             "Something huge stirs in the old quarry. Wake it, and put it back to sleep.",
             "The ground shakes. Whatever sleeps here is made of stone.", "The golem crumbles. The quarry is quiet."),
            ("campaign_arena_2_bot_1", "Crypt Duel", "arena_2", "qo_defeat_bot", "bot_arena_2_1",
             "Vesper Dusk guards the way to the crypt. Only a champion passes her.",
             "Vesper Dusk: Few come this far. Fewer go further.", "Vesper Dusk: Go, then. The dragon waits below."),
            ("campaign_dragon", "The Ember Dragon", "dragon_hoard", "qo_defeat_boss", None,
             "The Ember Dragon has woken beneath the crypt. End its shadow over Velmorrow.",
             "Heat rolls up from the dark. The Ember Dragon is awake.",
             "The dragon falls! Velmorrow is free again, hero.")]
for i, (qid, name, dungeon_id, objective, bot, description, _, _) in enumerate(CAMPAIGN):
    q = {"Id": qid, "Type": "Campaign", "Name": name, "Description": description,
         "IntroSequence": f"dialog_{qid}_intro", "VictorySequence": f"dialog_{qid}_victory", "Count": 1,
         "objective": objective, "questPoints": 10 + 5 * i, "gold": 50 + 25 * i, "gems": 5 if i % 2 else 0,
         "contents": {"rarity": RARITIES[min(3, i // 2)], "Quantity": 2 + i // 2},
         "playerLevel": {"min": 1 + i, "max": LEVELS}, "dungeon": dungeon_id, "RewardIcon": "quest_campaign"}
    if bot:
        q["ExtraParam"] = bot
    quests.append(q)
DAILY = [("daily_slimes", "Slime Sweep", "qo_kill_slimes", 10, "meadow_path", "Defeat {} slimes in the meadow."),
         ("daily_undead", "Lay Them to Rest", "qo_kill_undead", 10, "crypt_depths", "Defeat {} of the crypt's undead."),
         ("daily_skills", "Practice Makes Perfect", "qo_use_skill", 15, "meadow_path", "Use your skills {} times."),
         ("daily_arena", "Arena Regular", "qo_win_arena", 3, "arena_0", "Win {} arena battles."),
         ("daily_chests", "Treasure Hunter", "qo_open_chest", 2, "town_hall", "Open {} chests."),
         ("daily_upgrade", "Smith's Helper", "qo_upgrade_item", 2, "town_hall", "Upgrade {} items."),
         ("daily_gold", "Coin Collector", "qo_collect_gold", 500, "meadow_path", "Collect {} gold."),
         ("daily_critical", "Precision", "qo_critical_hits", 20, "forest_patrol", "Land {} critical hits.")]
for qid, name, objective, count, dungeon_id, task in DAILY:
    quests.append({"Id": qid, "Type": "Daily", "Name": name, "Description": task.format(count),
                   "Count": count, "objective": objective, "questPoints": 10, "gold": 60,
                   "vendorProductId": "product_quest_reward", "playerTrophies": {"min": 0, "max": 99999},
                   "playerLevel": {"min": 1, "max": LEVELS}, "dungeon": dungeon_id, "RewardIcon": "quest_daily",
                   "ResetEvents": []})
quests.append({"Id": "main_quest", "Type": "Main", "Name": "The Dragon's Shadow",
               "Description": "Grow strong enough to face the Ember Dragon.", "IntroSequence": "tutorial_intro",
               "Count": 50, "objective": "qo_quest_points", "questPoints": 100, "gold": 1000, "gems": 50,
               "contents": {"rarity": "epic", "Quantity": 1}, "playerLevel": {"min": 1, "max": LEVELS},
               "dungeon": "dragon_hoard", "RewardIcon": "quest_main",
               "vendorProductId": "product_main_quest"})
quests.append({"Id": "pve_golem_hunt", "Type": "PVE", "Name": "Golem Hunt", "Description": "Topple the golem.",
               "Count": 1, "objective": "qo_defeat_boss", "questPoints": 20, "gold": 200,
               "playerLevel": {"min": 5, "max": LEVELS}, "dungeon": "golem_lair", "RewardIcon": "map_icon_boss",
               "isHidden": True})
sheets["Quests"] = keyed(quests)

# ---- Dialogs ----
dialogs = []


def say(seq, speaker, text, participants):
    row = {"SequenceId": seq, "Text": text, "Participants": participants}
    if speaker:
        row["Speaker"] = speaker
    dialogs.append(row)


PLAYER = {"Character": "$player", "Animation": "idle", "FaceLeft": False, "Position": -2}
# The tutorial battle plays its sequence when it ends; the main quest opens with it too.
TRAINER = {"Character": "trainer_warrior_1", "Animation": "emote_cheer", "FaceLeft": True, "Position": 2}
say("tutorial_intro", "Brannoc", "Well fought! The slimes won't trouble the meadow path again.",
    [dict(PLAYER, Animation="emote_cheer"), TRAINER])
say("tutorial_intro", "Brannoc", "But worse than slimes stirs in the crypt. Come to town: you have much to learn.",
    [PLAYER, dict(TRAINER, Animation="emote_point")])
for qid, name, dungeon_id, objective, bot, _, before, after in CAMPAIGN:
    other = ({"Character": f"${bot}", "Animation": "idle", "FaceLeft": True, "Position": 2} if bot else
             {"Character": sheets["Dungeon Definitions"][dungeon_id]["mainMonster"], "Animation": "idle",
              "FaceLeft": True, "Position": 2})
    speaker, _, line = before.partition(": ") if bot else (None, "", before)
    say(f"dialog_{qid}_intro", speaker or None, line, [PLAYER, other])
    speaker, _, line = after.partition(": ") if bot else (None, "", after)
    say(f"dialog_{qid}_victory", speaker or None, line, [dict(PLAYER, Animation="emote_cheer"), other])
sheets["Dialog Sequences"] = dialogs

# ---- Emotes, banners, customizations, starter sets ----
EMOTES = [("over_here", "Combat", "GoToDestination", "emote_point"), ("charge", "Combat", "AttackTarget",
                                                                        "emote_charge"),
          ("help", "Combat", "Revive", "emote_help"), ("map", "Combat", "GoToDestination", "emote_point"),
          ("wave", "Social", "None", "emote_wave"), ("laugh", "Social", "None", "emote_cheer"),
          ("cheer", "Victory", "None", "emote_cheer"), ("thumbs_up", "Social", "None", "emote_wave"),
          ("sad", "Social", "None", "emote_help"), ("victory", "Victory", "None", "emote_cheer"),
          # The townsfolk's own, offered in no tray.
          ("npc_trainer_wave", "None", "None", "emote_wave"), ("npc_quest_new", "None", "None", "emote_wave"),
          ("npc_quest_reward", "None", "None", "emote_cheer"), ("hello", "None", "None", "emote_wave"),
          ("good_game", "None", "None", "emote_cheer"), ("me_gusta", "None", "None", "emote_cheer")]
sheets["Emotes"] = keyed([
    {"Id": e, "SortOrder": i, "Group": g, "Action": act, "SpeechBubbleIcon": e, "IconDuration": 2.5,
     "CharacterAnimation": anim_, "DisplayOffscreen": g == "Combat"} for i, (e, g, act, anim_) in enumerate(EMOTES)])
# The townsfolk's emotes show the bubbles of the players' own, or one of their own.
for e, icon in [("npc_trainer_wave", "wave"), ("hello", "wave"), ("good_game", "thumbs_up"), ("me_gusta", "cheer"),
                ("npc_quest_new", "quest_new"), ("npc_quest_reward", "quest_reward")]:
    sheets["Emotes"][e]["SpeechBubbleIcon"] = icon
sheets["Guild Banners"] = keyed([{"Id": f"banner_{b}", "Icon": f"banner_{b}"} for b in
                                 ["crimson_sword", "azure_star", "emerald_tree", "gold_crown", "violet_moon",
                                  "orange_flame", "teal_wave", "silver_shield"]])
customs = []
TONES = ["#f6d7b8", "#e8b68c", "#c98e5f", "#9b6640", "#6b4328"]
for i in range(1, 6):
    customs.append({"Id": f"skin_tone_{i}", "Category": "SkinColor", "Skin": f"skin_tone_{i}",
                    "Tint": {"Color": TONES[i - 1], "Prefix": "skin"}, "Icon": ""})
HAIR_COLOURS = {"brown": "#6b3e1f", "black": "#2a2220", "blonde": "#e8c35a", "red": "#b8442a", "white": "#e8e4dc",
                "blue": "#3f6fd0"}
for c, hex_ in HAIR_COLOURS.items():
    # A swatch shows its tint: an option with an icon shows the icon instead.
    customs.append({"Id": f"hair_colour_{c}", "Category": "HairColor", "Tint": {"Color": hex_, "Prefix": "hair"},
                    "Icon": "", "Hidden": c == "blue"})
for s in ["short", "spiky", "long", "ponytail", "bun", "mohawk"]:
    customs.append({"Id": f"hair_{s}", "Category": "HairStyle", "Skin": f"hair_{s}", "Icon": f"custom_hair_{s}"})
for f in ["happy", "determined", "calm", "fierce"]:
    customs.append({"Id": f"face_{f}", "Category": "Face", "Skin": f"face_{f}", "Icon": f"custom_face_{f}"})
customs.append({"Id": "accessory_none", "Category": "FaceAccessory", "Icon": "custom_beard_none"})
for b in ["full", "mustache"]:
    customs.append({"Id": f"beard_{b}", "Category": "FaceAccessory", "Skin": f"beard_{b}",
                    "Icon": f"custom_beard_{b}"})
sheets["Character Customizations"] = keyed(customs)
for t in sheets["Trainer Definitions"].values():
    t["customizations"] = ["skin_tone_2", "face_determined"]

STARTERS = [("starter_warrior", "Warrior", "sword", "class_warrior", ["skin_tone_2", "hair_short", "hair_colour_brown",
                                                                       "face_determined", "accessory_none"]),
            ("starter_ranger", "Ranger", "bow", "class_ranger", ["skin_tone_3", "hair_ponytail", "hair_colour_red",
                                                                 "face_calm", "accessory_none"]),
            ("starter_mage", "Mage", "staff", "class_mage", ["skin_tone_1", "hair_long", "hair_colour_white",
                                                             "face_happy", "accessory_none"])]
sheets["Starter Sets"] = keyed([
    {"Id": sid, "Name": name, "ButtonIcon": icon, "AvatarBackground": "ui_avatar_frame",
     "Description": f"Begin as a {name.lower()} with a wooden {w} and red starter gear.",
     "items": [{"Id": f"item_starter_{w}", "Equipped": True, "Quantity": 1},
               {"Id": "item_starter_pvp_body_1", "Equipped": True, "Quantity": 1},
               {"Id": "item_starter_pvp_head_1", "Equipped": True, "Quantity": 1},
               {"Id": "item_starter_pvp_feet_1", "Equipped": True, "Quantity": 1}],
     "customizations": cz} for sid, name, w, icon, cz in STARTERS])
# The first rival of the campaign is a beginner who has not yet earned a helmet or boots: a new hero's first duel
# is one it can win.
sheets["Starter Sets"]["starter_novice"] = {
    "Id": "starter_novice", "Name": "Novice", "ButtonIcon": "class_warrior", "AvatarBackground": "ui_avatar_frame",
    "Description": "Begin as a novice with a wooden sword and a red starter tunic.",
    "items": [{"Id": "item_starter_sword", "Equipped": True, "Quantity": 1},
              {"Id": "item_starter_pvp_body_1", "Equipped": True, "Quantity": 1}],
    "customizations": ["skin_tone_4", "hair_spiky", "hair_colour_black", "face_happy", "accessory_none"]}

# ---- Tutorial ----
# The tutorial runs in the town, after the intro battle. A step without an end event is ended by its popup's
# button; a step with one points its arrow at the control whose use ends it, and the HUD's buttons that no step
# permits stay off. Consecutive steps share one popup. A checkpoint stores the steps done so far, so a game
# started again resumes after the last one: each stored step leaves the town as the next one expects it.
STEPS = [
    {"Id": "tutorial_step_welcome", "Title": "Welcome to Velmorrow",
     "Message": "This is the town, where heroes meet between battles. Your trainer, the shops and the arena are all "
                "here.", "Checkpoint": True},
    {"Id": "tutorial_step_gear", "Title": "Your Gear", "EndEvent": "tutorial_inventory_open",
     "ArrowTarget": "hud_gear", "PermittedActions": ["open_gear"],
     "Message": "Every battle brings cards. Tap Gear to see yours."},
    {"Id": "tutorial_step_cards", "Title": "Cards and Gear", "EndEvent": "UIManager:UIClosed",
     "ArrowTarget": "inventory_close", "PermittedActions": ["open_gear"],
     "Message": "Level your cards up here and equip the best ones to grow stronger. Close the bag when you are "
                "ready.", "Checkpoint": True},
    {"Id": "tutorial_step_arena", "Title": "Adventure Awaits", "EndEvent": "tutorial_map_open",
     "ArrowTarget": "hud_arena", "PermittedActions": ["open_arena"],
     "Message": "Now for your next battle! Tap Arena to open the map."},
    {"Id": "tutorial_step_adventure", "Title": "The Map",
     "Message": "Each flag on the map is a battle. Win them to climb the ranks. Good luck, hero!",
     "PermittedActions": ["open_arena"], "Checkpoint": True},
]
sheets["Tutorial Steps"] = keyed([{"Id": step["Id"], "Order": i + 1, "Checkpoint": False, **step}
                                  for i, step in enumerate(STEPS)])
sheets["Tutorial Tips"] = keyed([
    {"Id": "tutorial_tip_join_guild", "LevelRequirement": 3, "StartEvent": "player.level_up",
     "EndEvent": "Guild:Joined", "Title": "Guilds", "Message": "Join a guild to trade cards and chat with friends."},
    {"Id": "tutorial_tip_push_notifications", "LevelRequirement": 2, "StartEvent": "player.open_chest",
     "EndEvent": "Notifications:Answered", "Title": "Stay in touch",
     "Message": "Allow notifications to hear when your chests are ready."},
    # Shown by the academy's teleporter itself, so it has no start event of its own.
    {"Id": "tip_enter_academy", "LevelRequirement": 1, "Title": "Academy",
     "Message": "Welcome to the academy! Here the trainers teach new skills: tap one to meet them."},
    {"Id": "tutorial_tip_arena", "LevelRequirement": 2, "StartEvent": "player.level_up", "EndEvent": "pvp.join_battle",
     "Title": "The Arena", "Message": "Test your hero against other players in the arena."},
])

# ---- General tuning ----
sheets["General Tuning"] = [{
    "AutoPlayCooldown": 3, "RespawnTime": 8, "RespawnCooldownReduction": 2, "ThreatExpireTime": 4,
    "TauntExpireTime": 6, "ThreatLockMultiplier": 1.5, "PlayerFootprint": 0.5, "CharacterMinimumFootprint": 0.3,
    "CharacterFlipDeadzone": 0.05, "OutOfCombatMoveSpeed": 400, "ReverseDamagePercentage": 0.5,
    "ArmorReductionFactor": 0.5, "BlindMissChance": 0.5, "PetTetherRange": 4, "EngageRange": 6, "EngageThreat": True,
    "RangedWeaponRange": 6, "ReviveHealthPercentage": 0.4, "AISkillFrequency": {"Min": 1.5, "Max": 4},
    "GlobalSkillCooldown": 1, "ActiveSkillSlots": 3, "PassiveSkillSlots": 2, "GuildResourceDonationInterval": 28800,
    "GuildMaxMembers": 30, "CreateGuildResources": [{"id": "gold", "Quantity": 1000}], "CreateGuildGemCost": 100,
    "ScoutMapGemCost": 10, "SkillRespecCost": 50, "RateDialogLevel": 6, "RateDialogTitle": "Enjoying Orrindel?",
    "RateDialogMessage": "Tell us what you think!", "RateDialogRateButtonText": "Rate",
    "RateDialogLaterButtonText": "Later", "RateDialogNeverButtonText": "Never", "GuildChangeLevel": 3,
    "GuildChangeMessage": "You can join a guild from level 3.",
    "JoinGuildPushNotificationsMessage": "Hear when your guild needs you.",
    "RequestInvitePushNotificationsMessage": "Hear when a guild answers.",
    "TimedRewardsPushNotificationsMessage": "Hear when your free chest is ready.",
    "FacebookAppInviteUrl": "https://play.orrindel.example/invite",
    "FacebookAppInviteImageUrl": "https://play.orrindel.example/invite.png", "PrizeChestRoundRequirement": 10,
    "VictoryGoldLimit": 200, "PolymorphDefinitions": ["ally_frog"], "DefenderBuff": "status_defender",
    "randomQuestSlots": 3, "QuestRefreshCost": 10,
    "News": "Welcome to Orrindel! The Ember Dragon stirs in the crypt.", "DefaultAnimations": "anims_default"}]


# ---- Writing ----
def file_name(sheet):
    return re.sub(r"[^a-z0-9]+", "_", sheet.lower()).strip("_") + ".json"


def main():
    os.makedirs(OUT, exist_ok=True)
    assert len(sheets) == 52, sorted(sheets)
    for sheet, value in sheets.items():
        with open(os.path.join(OUT, file_name(sheet)), "w", encoding="utf-8") as out:
            json.dump(value, out, indent=1, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()
