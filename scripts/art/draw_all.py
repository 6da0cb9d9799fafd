#!/usr/bin/env python3
# Draws the sample world's pictures, rigs, theme and sound recipes into content/. Each module draws one family;
# the order matters where a picture is composed of others (portraits of rig parts, previews of ground layers).
# The output is deterministic: rerunning changes only what an edit changed.
import importlib, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
STEPS = [('ui', 'gen'), ('icons', None), ('effects', None), ('hero', 'build'), ('monsters', None), ('world', None),
         ('story', None), ('extras', None), ('hud', 'gen'), ('theme', None), ('sound', None)]

def main():
  for module, entry in STEPS:
    loaded = importlib.import_module(module)
    if module == 'icons': loaded.items(); loaded.resources(); loaded.skills(); loaded.emotes(); loaded.banners()
    elif module == 'effects': loaded.chests(); loaded.projectiles(); loaded.effects(); loaded.ranger_effects(); loaded.boss_effects(); loaded.markers()
    elif module == 'monsters': loaded.build_humanoids(); loaded.build_slime(); loaded.build_quadrupeds(); loaded.build_flyers()
    elif module == 'world': loaded.town(); loaded.grounds()
    elif module == 'story': loaded.stories(); loaded.splash()
    elif module == 'extras': loaded.portraits(); loaded.previews(); loaded.map_icons(); loaded.world_map(); loaded.small_icons(); loaded.customization_icons()
    elif entry: getattr(loaded, entry)()
    print('drew', module)

if __name__ == '__main__':
  main()
