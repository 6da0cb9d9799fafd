from lib import *
from world import tree_round, tree_pine, hills, cloud, WHOLE_SKIES
from story import castle, mountain, dragon
import json, re, os, random

RIGS = os.path.join(CONTENT, 'rigs')
ART = os.path.join(CONTENT, 'art')

def inline_file(path, transform, tag):
  return inline_text(open(path).read(), transform, tag)

def inline_text(text, transform, tag):
  body = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
  body = re.sub(r'id="(\w+)"', lambda m: 'id="%s_%s"' % (tag, m.group(1)), body)
  body = re.sub(r'url\(#(\w+)\)', lambda m: 'url(#%s_%s)' % (tag, m.group(1)), body)
  defs = ''.join(re.findall(r'<defs>(.*?)</defs>', body, re.S))
  body = re.sub(r'<defs>.*?</defs>', '', body, flags=re.S)
  return defs, '<g transform="%s">%s</g>' % (transform, body)

def portraits():
  # IconSmall: a monster's head in a round frame, for the encounter lists
  table = [('goblin', 'head', 'translate(6 14) scale(0.72)', None),
           ('wolf', 'head', 'translate(4 26) scale(0.62)', None), ('skeleton', 'skull', 'translate(10 14) scale(0.72)', None),
           ('bat', 'body', 'translate(14 14) scale(0.8)', None), ('shroomling', 'cap', 'translate(2 16) scale(0.55)', None),
           ('golem', 'head', 'translate(10 18) scale(0.7)', None), ('dragon', 'head', 'translate(-4 8) scale(0.5)', None),
           ('fox', 'head', 'translate(6 20) scale(0.68)', None)]
  for rig, piece, tr, tint in table:
    s = Svg(96, 96)
    boss = rig in ('golem', 'dragon')
    ring = P['gold'] if boss else P['wood_hi']
    s.circle(48, 50, 44, fill='#000000', stroke=None, op=0.25)
    s.circle(48, 48, 44, fill=s.rad(['#fff6dc', '#e8c890', '#b88a50'] if not boss else ['#ffe0d0', '#e08a6a', '#8a2a2a'], cy=0.35), stroke=ring, sw=6)
    defs, body = inline_file(os.path.join(RIGS, rig, piece + '.svg'), tr, rig)
    s.defs.append(defs)
    s.raw(body)
    s.circle(48, 48, 44, fill=None, stroke=INK, sw=3)
    s.circle(48, 48, 47, fill=None, stroke=INK, sw=2)
    s.save('icons/portrait_' + rig)
  from story import slime
  s = Svg(96, 96)
  s.circle(48, 50, 44, fill='#000000', stroke=None, op=0.25)
  s.circle(48, 48, 44, fill=s.rad(['#fff6dc', '#e8c890', '#b88a50'], cy=0.35), stroke=P['wood_hi'], sw=6)
  slime(s, 46, 74, 1.05)
  s.circle(48, 48, 44, fill=None, stroke=INK, sw=3)
  s.circle(48, 48, 47, fill=None, stroke=INK, sw=2)
  s.save('icons/portrait_slime')

def previews():
  # PreviewBackground: each battle ground's layers composed into one picture
  for g in ('meadow', 'forest', 'crypt'):
    s = Svg(1024, 576)
    for i, (layer, tr) in enumerate((('sky', 'scale(1)'), ('far', 'translate(-80 120) scale(0.8)'), ('near', 'translate(-200 190) scale(0.8)'),
                                     ('floor', 'translate(0 384) scale(0.8)'), ('front', 'translate(-100 440) scale(0.8)'))):
      name = 'grounds/%s_%s' % (g, layer)
      # The whole sky: the sky picture keeps only the part a battle's camera sees.
      if name in WHOLE_SKIES: defs, body = inline_text(WHOLE_SKIES[name], tr, 'L%d' % i)
      else: defs, body = inline_file(os.path.join(ART, name + '.svg'), tr, 'L%d' % i)
      s.defs.append(defs); s.raw(body)
    s.save('grounds/preview_' + g)

def map_icons():
  def pin(name, c, lo, draw):
    s = Svg(80, 96)
    s.ellipse(40, 88, 18, 6, fill='#000000', stroke=None, op=0.3)
    s.path('M40 90 Q10 56 10 36 Q10 6 40 6 Q70 6 70 36 Q70 56 40 90 Z', fill=s.lin([lighten(c, 0.35), c, lo]), sw=4)
    s.circle(40, 36, 22, fill=s.lin(['#fff6dc', '#e8d2a6']), sw=3)
    s.open('translate(40 36)'); draw(s); s.close()
    s.save('icons/' + name)
  pin('map_icon_meadow', P['green'], P['green_lo'], lambda s: tree_round(s, 0, 16, 0.3))
  pin('map_icon_forest', '#3f8a5a', '#1f5a34', lambda s: tree_pine(s, 0, 16, 0.36))
  def skull(s):
    s.path('M-12 2 Q-14 -14 0 -15 Q14 -14 12 2 Q12 8 6 9 V14 H-6 V9 Q-12 8 -12 2 Z', fill='#f4efe0', sw=2.5)
    s.circle(-5, -2, 3.5, fill=INK, stroke=None); s.circle(5, -2, 3.5, fill=INK, stroke=None)
  pin('map_icon_crypt', '#7a5ac8', '#3f2a80', skull)
  def flame(s): s.path('M0 -16 Q14 0 10 8 Q6 16 0 16 Q-10 16 -11 8 Q-12 -2 -4 -6 Q-4 2 0 4 Q2 -6 0 -16 Z', fill=s.lin(['#ffe066', '#ff6a2a']), sw=2.5)
  pin('map_icon_boss', P['red'], P['red_lo'], flame)
  def swords(s):
    for a in (-40, 40):
      s.open('rotate(%d)' % a); s.path('M0 -16 L3 -12 V6 H-3 V-12 Z', fill='#e8f0f6', sw=2); s.path('M-7 6 H7', stroke=P['gold'], sw=3); s.close()
  pin('map_icon_arena', P['blue'], P['blue_lo'], swords)
  pin('map_icon_tutorial', P['gold'], P['gold_lo'], lambda s: s.poly(star(0, 0, 14, 6), fill=P['gold'], sw=2.5))
  pin('map_icon_locked', '#9a9a9a', '#5a5a5a', lambda s: (s.path('M-8 -2 V-7 Q-8 -15 0 -15 Q8 -15 8 -7 V-2', fill=None, stroke=INK, sw=4),
                                                          s.path(rr(-11, -3, 22, 16, 3), fill=P['gold'], sw=2.5)))
  s = Svg(64, 64)  # a cleared encounter
  s.circle(32, 32, 26, fill=s.rad(['#b6ff9a', P['green'], P['green_lo']]), sw=4)
  s.path('M20 33 L28 41 L44 23', stroke='#ffffff', sw=7)
  s.save('icons/map_icon_cleared')

def world_map():
  s = Svg(2048, 1152)
  s.rect(0, 0, 2048, 1152, fill=s.lin(['#bfe8ff', '#8fd0f0']), stroke=None)  # the sea
  for i in range(40):
    r = random.Random(i)
    x, y = r.uniform(0, 2048), r.uniform(0, 1152)
    s.path('M%s %s q10 -6 20 0 q10 6 20 0' % (f(x), f(y)), stroke='#ffffff', sw=3, op=0.6)
  land = blob(1024, 600, 900, 480, 14, 0.12, 41)
  s.path(land, fill=s.lin(['#f3e2b8', '#dcc08a']), sw=8)
  s.path(blob(640, 700, 380, 260, 9, 0.15, 43), fill=s.rad(['#a8e08a', '#7ccf5f', '#5fae45']), stroke='#3f8f34', sw=4)   # meadows
  s.path(blob(1180, 520, 340, 250, 9, 0.15, 47), fill=s.rad(['#6aa86a', '#3f8a4a', '#2a6a34']), stroke='#1f5a2c', sw=4)  # forest
  s.path(blob(1560, 760, 300, 220, 8, 0.15, 53), fill=s.rad(['#a89cb8', '#7a6e8a', '#5a4e6a']), stroke='#3a3048', sw=4)  # crypt lands
  for x, y in ((1000, 420), (1120, 380), (1260, 440), (1180, 600), (1320, 560), (1060, 560)): tree_pine(s, x, y, 0.9)
  for x, y in ((460, 640), (560, 800), (760, 620), (680, 860)): tree_round(s, x, y, 0.8)
  mountain(s, 1700, 420, 420, 340, '#9a8aa8', '#5a4a68'); mountain(s, 1560, 440, 300, 240, '#8a7a98', '#4a3a58')
  dragon(s, 1720, 180, 0.5)
  castle(s, 520, 560, 0.9)
  # the road between the encounters
  s.path('M520 580 Q700 700 880 640 Q1040 580 1160 660 Q1300 760 1480 760 Q1600 760 1700 620 Q1740 520 1700 430', fill=None,
         stroke=P['wood_dk'], sw=10, extra='stroke-dasharray="22 16"', op=0.85)
  for x, y, k in ((300, 160, 1.3), (900, 120, 1.0), (1400, 200, 1.2), (1900, 900, 1.0), (200, 980, 1.1)): cloud(s, x, y, k, op=0.85)
  # a compass rose
  s.open('translate(1850 1000)')
  s.circle(0, 0, 70, fill=s.lin([P['parch_hi'], P['parch_lo']]), sw=5)
  s.poly([(0, -60), (12, 0), (0, 60), (-12, 0)], fill=P['red'], sw=3)
  s.poly([(-60, 0), (0, 12), (60, 0), (0, -12)], fill=P['wood'], sw=3)
  s.close()
  s.rect(0, 0, 2048, 1152, fill=s.rad([(0, '#000000', 0), (0.8, '#3a2414', 0.1), (1, '#3a2414', 0.45)], r=0.72), stroke=None)
  s.save('town/map_world')

def small_icons():
  def tile(name, draw, c=P['parch']):
    s = Svg(64, 64)
    s.circle(32, 34, 28, fill='#000000', stroke=None, op=0.2)
    s.circle(32, 32, 28, fill=s.rad([lighten(c, 0.5), c, darken(c, 0.2)], cy=0.35), sw=3.5)
    draw(s); s.save('icons/' + name)
  W = '#fff6dc'
  # the kinds of item, for slot tags
  tile('slot_icon_head', lambda s: (s.path('M14 40 Q12 14 32 12 Q52 14 50 40 Q32 34 14 40 Z', fill=P['wood'], sw=3),
                                    s.path('M12 40 Q32 32 52 40 L50 46 Q32 40 14 46 Z', fill=P['wood_lo'], sw=3)))
  def glove(s):
    # The gloves slot (kept under the name of the shoulders in the data): the item icons' glove, made small.
    s.open('translate(8.2 9.7) scale(0.36)')
    s.path('M40 112 V82 Q30 70 32 50 Q34 38 42 40 L46 58 V26 Q46 18 53 18 Q60 18 60 26 V52 V20 Q60 12 67 12 Q74 12 74 20 V52 '
           'V24 Q74 16 81 16 Q88 16 88 24 V58 V36 Q88 30 94 30 Q100 30 100 38 V74 Q100 92 88 100 V112 Z', fill=P['wood'], sw=8)
    s.path(rr(36, 96, 56, 20, 6), fill=P['wood_lo'], sw=8)
    s.close()
  tile('slot_icon_shoulders', glove)
  tile('slot_icon_chest', lambda s: s.path('M20 14 L26 18 Q32 22 38 18 L44 14 L54 22 L48 32 L44 30 V52 H20 V30 L16 32 L10 22 Z', fill=P['wood'], sw=3))
  tile('slot_icon_feet', lambda s: s.path('M22 14 H36 V38 Q50 40 50 48 V52 H20 Z', fill=P['wood'], sw=3))
  tile('slot_icon_main_hand', lambda s: (s.path('M32 8 L37 14 V42 H27 V14 Z', fill='#e8f0f6', sw=3), s.path(rr(20, 40, 24, 6, 2), fill=P['gold'], sw=2.5),
                                         s.path(rr(29, 46, 6, 10, 2), fill=P['wood'], sw=2.5)))
  # stats
  tile('stat_attack', lambda s: (s.path('M32 8 L37 14 V42 H27 V14 Z', fill='#e8f0f6', sw=3), s.path(rr(20, 40, 24, 6, 2), fill=P['gold'], sw=2.5),
                                 s.path(rr(29, 46, 6, 10, 2), fill=P['wood'], sw=2.5)), P['red'])
  tile('stat_defense', lambda s: s.path('M32 10 L50 16 V30 Q50 46 32 54 Q14 46 14 30 V16 Z', fill='#e8f0f6', sw=3), P['blue'])
  tile('stat_health', lambda s: s.path('M32 50 Q10 36 12 24 Q14 12 24 12 Q30 12 32 18 Q34 12 40 12 Q50 12 52 24 Q54 36 32 50 Z', fill=P['red'], sw=3), P['green'])
  tile('stat_speed', lambda s: (s.path('M16 44 L30 14 H40 L34 30 H46 L26 54 L30 38 H18 Z', fill=P['gold'], sw=3)), P['blue'])
  tile('stat_critical', lambda s: s.poly(star(32, 32, 20, 8, 6), fill=P['gold'], sw=3), P['red'])
  # quests
  tile('quest_daily', lambda s: (s.circle(32, 32, 16, fill=P['gold'], sw=3), [s.path('M%s %s L%s %s' % (f(32 + 20 * math.cos(a)), f(32 + 20 * math.sin(a)),
                                 f(32 + 25 * math.cos(a)), f(32 + 25 * math.sin(a))), stroke=INK, sw=4) for a in [i * math.pi / 4 for i in range(8)]]), P['blue'])
  tile('quest_campaign', lambda s: (s.path('M14 18 L26 14 L38 20 L50 16 V46 L38 50 L26 44 L14 48 Z', fill=W, sw=3),
                                    s.path('M20 40 Q28 26 36 32 Q42 36 46 22', stroke=P['red'], sw=3)), P['green'])
  tile('quest_main', lambda s: s.poly(star(32, 33, 20, 9), fill=P['quest'], sw=3), P['epic'])
  tile('notify_battle', lambda s: crossed_swords(s, 32, 32, 0.84), P['red'])
  tile('notify_guild', lambda s: (s.path('M20 12 H44 V50 L32 42 L20 50 Z', fill=P['blue'], sw=3), s.poly(star(32, 26, 8, 3.5), fill=P['gold'], sw=2)), P['gold'])
  s = Svg(200, 240)  # a day of the daily rewards
  s.path(rr(4, 6, 192, 232, 18), fill='#000000', stroke=None, op=0.25)
  s.path(rr(4, 4, 192, 230, 18), fill=s.lin([P['parch_hi'], P['parch'], P['parch_lo']]), stroke=P['wood_lo'], sw=5)
  s.path(rr(4, 4, 192, 46, 18), fill=s.lin([P['wood_hi'], P['wood']]), sw=4)
  s.path(rr(20, 64, 160, 150, 14), fill=s.rad(['#ffffff', P['parch']]), stroke=P['parch_dk'], sw=3)
  s.save('ui/ui_daily_reward_bg')
  s = Svg(200, 240)
  s.path(rr(4, 6, 192, 232, 18), fill='#000000', stroke=None, op=0.25)
  s.path(rr(4, 4, 192, 230, 18), fill=s.lin(['#fff3a0', P['gold'], P['gold_lo']]), stroke=P['wood_lo'], sw=5)
  s.path(rr(4, 4, 192, 46, 18), fill=s.lin([P['green'], P['green_lo']]), sw=4)
  s.path(rr(20, 64, 160, 150, 14), fill=s.rad(['#ffffff', '#fff3a0']), stroke=P['gold_lo'], sw=3)
  s.save('ui/ui_daily_reward_bg_today')

if __name__ == '__main__':
  portraits(); previews(); map_icons(); world_map(); small_icons()

def _tinted(defs, body, tint):
  # The rig's tintable parts are drawn pale and multiplied by their colour in the game; an icon bakes that in.
  def mul(m):
    a, b = m.group(1), tint.lstrip('#')
    return '#' + ''.join('%02x' % (int(a[i:i + 2], 16) * int(b[i:i + 2], 16) // 255) for i in (0, 2, 4))
  return re.sub(r'#([0-9a-fA-F]{6})\b', mul, defs), re.sub(r'#([0-9a-fA-F]{6})\b', mul, body)

def customization_icons():
  # Each hair style, face and beard of the hero shown on the hero's own head, cut from the rig's parts where
  # the rig places them, for the options of the hero screen.
  rig = json.load(open(os.path.join(RIGS, 'hero', 'hero.rig.json')))
  skins = rig['skins']
  def part(skin, slot, attachment=None):
    a = skins[skin][slot][attachment or slot]
    return a['image'], a['x'], a['y'], a['width'], a['height'], a.get('color')
  def icon(name, pieces):
    s = Svg(96, 96)
    s.circle(48, 50, 44, fill='#000000', stroke=None, op=0.25)
    s.circle(48, 48, 44, fill=s.rad(['#fff6dc', '#e8c890', '#b88a50'], cy=0.35), stroke=P['wood_hi'], sw=6)
    k, ox, oy = 1.0, 48 - 3 * 1.0, 50 + 34 * 1.0  # rig units to icon pixels; y grows upwards in the rig
    for i, (image, x, y, w, h, tint) in enumerate(pieces):
      text = open(os.path.join(RIGS, 'hero', image)).read()
      pw, ph = (float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text).groups())
      cx, cy = ox + x * k, oy - y * k
      tr = 'translate(%s %s) scale(%s %s)' % (f(cx - w * k / 2), f(cy - h * k / 2), f(w * k / pw), f(h * k / ph))
      defs, body = inline_file(os.path.join(RIGS, 'hero', image), tr, 'p%d' % i)
      if tint: defs, body = _tinted(defs, body, tint)
      s.defs.append(defs)
      s.raw(body)
    s.circle(48, 48, 44, fill=None, stroke=INK, sw=3)
    s.circle(48, 48, 47, fill=None, stroke=INK, sw=2)
    s.save('icons/' + name)
  head = part('skin_tone_2', 'head')
  def hair(style): return part('hair_%s_brown' % style, 'hair')
  def face(kind): return part('face_' + kind, 'face')
  for style in ('short', 'spiky', 'long', 'ponytail', 'bun', 'mohawk'):
    icon('custom_hair_' + style, [head, face('calm'), hair(style)])
  for kind in ('happy', 'determined', 'calm', 'fierce'):
    icon('custom_face_' + kind, [head, face(kind), hair('short')])
  icon('custom_beard_none', [head, face('calm'), hair('short')])
  for beard in ('full', 'mustache'):
    icon('custom_beard_' + beard, [head, face('calm'), part('beard_%s_brown' % beard, 'hair_beard', 'beard'),
                                    hair('short')])
