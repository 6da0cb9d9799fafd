# Composes whole scenes from the layer pictures, for looking at only (written to the build folder).
import re, os, sys
from lib import CONTENT
ART = os.path.join(CONTENT, 'art')
OUT = sys.argv[1] if len(sys.argv) > 1 else 'previews'  # a folder in the build

def inline(name, transform, n):
  text = open(os.path.join(ART, name + '.svg')).read()
  body = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
  body = re.sub(r'id="(\w+)"', lambda m: 'id="p%d_%s"' % (n, m.group(1)), body)
  body = re.sub(r'url\(#(\w+)\)', lambda m: 'url(#p%d_%s)' % (n, m.group(1)), body)
  defs = ''.join(re.findall(r'<defs>(.*?)</defs>', body, re.S))
  body = re.sub(r'<defs>.*?</defs>', '', body, flags=re.S)
  return defs, '<g transform="%s">%s</g>' % (transform, body)

def scene(name, layers, w=1280, h=720):
  defs, body = [], []
  for i, (pic, tr) in enumerate(layers):
    d, b = inline(pic, tr, i); defs.append(d); body.append(b)
  os.makedirs(OUT, exist_ok=True)
  with open(os.path.join(OUT, name + '.svg'), 'w') as fh:
    fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>' % (
      w, h, w, h, ''.join(defs), ''.join(body)))

def town():
  L = [('town/town_sky', 'scale(1.25)'), ('town/town_clouds', 'translate(-200 0)'), ('town/town_hills_far', 'translate(-300 140)'),
       ('town/town_hills_near', 'translate(-500 250)'), ('town/town_ground', 'translate(0 480)')]
  for i, (b, x) in enumerate((('building_trainer', -60), ('building_shop', 250), ('building_guild_hall', 560), ('building_arena', 880))):
    L.append(('town/' + b, 'translate(%d 100) scale(0.8)' % x))
  L += [('town/prop_lamp_post', 'translate(230 350) scale(0.8)'), ('town/prop_tree_round', 'translate(1160 340)'),
        ('town/prop_fountain', 'translate(540 400) scale(0.7)'), ('town/prop_crates', 'translate(470 420) scale(0.6)'),
        ('town/town_front', 'translate(-100 560)')]
  scene('town', L)
  L = [('town/town_sky', 'scale(1.25)'), ('town/town_hills_far', 'translate(-900 140)'), ('town/town_hills_near', 'translate(-1100 250)'),
       ('town/town_ground', 'translate(-600 480)'), ('town/building_world_map', 'translate(100 100) scale(0.8)'),
       ('town/prop_portal', 'translate(560 290) scale(1.1)'), ('town/prop_well', 'translate(800 380) scale(0.9)'),
       ('town/prop_tree_pine', 'translate(960 300)'), ('town/prop_bench', 'translate(1080 440)'), ('town/town_front', 'translate(-700 560)')]
  scene('town_west', L)

def grounds():
  for g in ('meadow', 'forest', 'crypt'):
    scene('ground_' + g, [('grounds/%s_sky' % g, 'scale(1.25)'), ('grounds/%s_far' % g, 'translate(-100 150)'),
                          ('grounds/%s_near' % g, 'translate(-300 240)'), ('grounds/%s_floor' % g, 'translate(0 480)'),
                          ('effects/marker_area_enemy', 'translate(700 560)'), ('chests/chest_rare_closed', 'translate(300 500)'),
                          ('grounds/%s_front' % g, 'translate(-200 560)')])

if __name__ == '__main__':
  town(); grounds()
