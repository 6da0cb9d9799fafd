from lib import *

def panel(name, w, h, r, fill_stops, rim, groove, nails=False, inner=None):
  s = Svg(w, h)
  # drop shadow, outer rim, face
  s.path(rr(2, 5, w - 4, h - 6, r), fill='#000000', stroke=None, op=0.25)
  s.path(rr(2, 2, w - 4, h - 6, r), fill=s.lin(rim), sw=4)
  face = inner or 9
  s.path(rr(face, face, w - 2 * face, h - 2 * face - 3, r - 6), fill=s.lin(fill_stops), stroke=groove, sw=3)
  # top bevel highlight along the rim (uniform along the edge so it slices)
  s.path('M%s 6 H%s' % (f(r), f(w - r)), stroke='#ffffff', sw=2, op=0.35)
  if nails:
    for x, y in ((face + 1, face + 1), (w - face - 1, face + 1), (face + 1, h - face - 4), (w - face - 1, h - face - 4)):
      s.circle(x, y, 3.2, fill=s.rad(['#fff1b8', P['gold_lo']], fx=0.35, fy=0.3), sw=1.5)
  s.save('ui/' + name)

def button(name, base, lo, w=96, h=64, pressed=False):
  s = Svg(w, h)
  lip = 3 if pressed else 7
  top = 6 if pressed else 2
  s.path(rr(2, 6, w - 4, h - 8, 16), fill='#000000', stroke=None, op=0.25)
  s.path(rr(2, top, w - 4, h - 4 - top, 16), fill=darken(lo, 0.25), sw=4)  # the lip
  s.path(rr(4, top + 1, w - 8, h - 6 - top - lip, 14), fill=s.lin([lighten(base, 0.45), lighten(base, 0.1), mix(base, lo, 0.55)]), stroke=None)
  s.path(rr(10, top + 5, w - 20, (h - top - lip) * 0.32, 8), fill='#ffffff', stroke=None, op=0.35)
  s.path(rr(2, top, w - 4, h - 4 - top, 16), fill=None, sw=4)
  s.save('ui/' + name)

def shop_tile(name, c, lo, burst=True):
  w, h = 180, 220
  s = Svg(w, h)
  s.path(rr(3, 6, w - 6, h - 8, 18), fill='#000000', stroke=None, op=0.25)
  s.path(rr(3, 3, w - 6, h - 8, 18), fill=s.lin([P['wood_hi'], P['wood'], P['wood_lo']]), sw=4)
  s.path(rr(11, 11, w - 22, h - 26, 12), fill=s.rad([lighten(c, 0.55), c, lo], cy=0.42, r=0.65), stroke=darken(lo, 0.3), sw=3)
  if burst:
    cx, cy = w / 2, 92
    for i in range(12):
      a0 = math.radians(i * 30); a1 = math.radians(i * 30 + 12)
      R = 120
      s.poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))],
             fill='#ffffff', stroke=None, op=0.12)
    s.path(rr(11, 11, w - 22, h - 26, 12), fill=None, stroke=darken(lo, 0.3), sw=3)
  # name plate at the bottom
  s.path(rr(18, h - 58, w - 36, 34, 10), fill=s.lin([lighten(lo, 0.1), darken(lo, 0.35)]), stroke=darken(lo, 0.5), sw=3, op=0.85)
  s.path('M24 17 H%s' % f(w - 24), stroke='#ffffff', sw=3, op=0.35)
  s.save('ui/' + name)

def card_bg(name, c, lo, w, h, gem=True):
  s = Svg(w, h)
  k = w / 128
  s.path(rr(2, 4, w - 4, h - 5, 14 * k), fill='#000000', stroke=None, op=0.25)
  s.path(rr(2, 2, w - 4, h - 6, 14 * k), fill=s.lin([lighten(c, 0.35), c, lo]), sw=4)
  s.path(rr(9 * k, 9 * k, w - 18 * k, h - 24 * k, 9 * k), fill=s.rad([P['parch_hi'], P['parch'], P['parch_lo']], cy=0.4, r=0.7),
         stroke=darken(lo, 0.3), sw=3)
  # a faint rays pattern behind the picture
  cx, cy = w / 2, h * 0.42
  for i in range(10):
    a0 = math.radians(i * 36); a1 = math.radians(i * 36 + 14)
    R = h * 0.6
    s.poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))],
           fill=c, stroke=None, op=0.12)
  s.path(rr(9 * k, 9 * k, w - 18 * k, h - 24 * k, 9 * k), fill=None, stroke=darken(lo, 0.3), sw=3)
  s.path('M%s %s H%s' % (f(16 * k), f(5.5), f(w - 16 * k)), stroke='#ffffff', sw=2, op=0.5)
  if gem:
    s.poly([(w / 2, h - 22 * k), (w / 2 + 11 * k, h - 11 * k), (w / 2, h - 1 * k), (w / 2 - 11 * k, h - 11 * k)],
           fill=s.lin([lighten(c, 0.6), c, lo]), sw=3)
  s.save('ui/' + name)

def gen():
  P_ = P
  wood = [P_['wood_hi'], P_['wood'], P_['wood_lo']]
  panel('ui_panel_wood', 96, 96, 22, wood, [P_['wood_lo'], P_['wood_dk']], P_['wood_dk'], nails=True, inner=11)
  panel('ui_panel_parchment', 96, 96, 20, [P_['parch_hi'], P_['parch'], P_['parch_lo']],
        [P_['parch_lo'], P_['parch_dk']], P_['parch_dk'], inner=7)
  panel('ui_panel_dark', 64, 64, 16, ['#4a3a52', '#2f2538'], ['#2a2030', '#19131e'], '#19131e', inner=6)
  panel('ui_panel_inset', 64, 64, 14, [P_['parch_lo'], P_['parch']], [P_['parch_dk'], P_['parch_lo']], P_['wood_lo'], inner=5)
  for name, base, lo in (('green', P_['green'], P_['green_lo']), ('blue', P_['blue'], P_['blue_lo']),
                         ('yellow', '#ffd84a', '#e09a1c'), ('red', P_['red'], P_['red_lo']),
                         ('wood', P_['wood_hi'], P_['wood_lo']), ('grey', '#b7b7b7', '#737373'),
                         ('purple', P_['epic'], P_['epic_lo'])):
    button('ui_button_' + name, base, lo)
    button('ui_button_%s_pressed' % name, base, lo, pressed=True)
  for r in RARITIES:
    shop_tile('ui_shop_%s_button' % r, P_[r], P_[r + '_lo'])
  shop_tile('ui_shop_gold_button', P_['gold'], P_['gold_lo'])
  shop_tile('ui_shop_gems_button', P_['gem'], P_['gem_lo'])
  shop_tile('ui_shop_free_button', P_['green'], P_['green_lo'])
  for r in RARITIES:
    card_bg('card_small_bg_%s' % r, P_[r], P_[r + '_lo'], 128, 168)
    card_bg('card_large_bg_%s' % r, P_[r], P_[r + '_lo'], 256, 344)
    tiny_card(r)
    counter(r)
  counter_named('counter_gold', P_['gold'], P_['gold_lo'])
  counter_named('counter_gems', P_['gem'], P_['gem_lo'])
  pattern_card()
  tabs(); badges(); bars(); round_buttons(); misc(); band_posts()

def tiny_card(r):
  s = Svg(48, 60)
  c, lo = P[r], P[r + '_lo']
  s.path(rr(8, 5, 34, 48, 6), fill=darken(lo, 0.2), sw=3, extra='transform="rotate(10 25 29)"')
  s.path(rr(5, 6, 34, 48, 6), fill=s.lin([lighten(c, 0.4), c, lo]), sw=3)
  s.path(rr(10, 11, 24, 30, 4), fill=P['parch'], stroke=darken(lo, 0.3), sw=2)
  s.poly(star(22, 26, 9, 4), fill=c, stroke=darken(lo, 0.3), sw=2)
  s.save('ui/card_tiny_%s' % r)

def counter_named(name, c, lo):
  s = Svg(56, 32)
  s.path(rr(2, 3, 52, 27, 13), fill='#000000', stroke=None, op=0.25)
  s.path(rr(2, 2, 52, 26, 13), fill=s.lin([lighten(c, 0.35), c, lo]), sw=3)
  s.path(rr(8, 5, 40, 7, 4), fill='#ffffff', stroke=None, op=0.35)
  s.save('ui/' + name)

def counter(r): counter_named('counter_%s' % r, P[r], P[r + '_lo'])

def pattern_card():
  s = Svg(128, 168)
  s.path(rr(2, 4, 124, 163, 14), fill='#000000', stroke=None, op=0.25)
  s.path(rr(2, 2, 124, 162, 14), fill=s.lin(['#6d5aa8', '#3f2f78']), sw=4)
  s.path(rr(10, 10, 108, 146, 9), fill=s.lin(['#54438e', '#2d2160']), stroke='#1d1440', sw=3)
  for i in range(-4, 8):
    s.path('M%s 10 L%s 156' % (f(10 + i * 22), f(10 + i * 22 + 60)), stroke='#ffffff', sw=5, op=0.07)
  s.circle(64, 80, 30, fill=s.rad(['#fff4b0', P['gold'], P['gold_lo']], fx=0.35, fy=0.3), sw=4)
  s.poly(star(64, 80, 22, 9), fill='#ffffff', stroke=P['gold_lo'], sw=2, op=0.9)
  s.save('ui/ui_icon_pattern_card')

def tabs():
  for name, stops, rim in (('ui_tab_active', [P['parch_hi'], P['parch']], P['parch_dk']),
                           ('ui_tab_inactive', [P['wood'], P['wood_lo']], P['wood_dk'])):
    s = Svg(96, 56)
    s.path('M4 56 V20 Q4 4 20 4 H76 Q92 4 92 20 V56', fill=s.lin(stops), stroke=INK, sw=4)
    s.path('M16 10 H80', stroke='#ffffff', sw=3, op=0.4)
    s.save('ui/' + name)

def badges():
  s = Svg(32, 32)
  s.circle(16, 17, 13, fill='#000000', stroke=None, op=0.25)
  s.circle(16, 16, 12, fill=s.rad(['#ff9a86', P['red'], P['red_lo']], fx=0.35, fy=0.3), sw=3)
  s.ellipse(12, 11, 5, 3, fill='#ffffff', stroke=None, op=0.6)
  s.save('ui/ui_badge_dot')
  s = Svg(48, 32)
  s.path(rr(2, 2, 44, 27, 13), fill=s.lin(['#ff8a76', P['red'], P['red_lo']]), sw=3)
  s.path(rr(8, 5, 32, 7, 4), fill='#ffffff', stroke=None, op=0.35)
  s.save('ui/ui_badge_count')
  s = Svg(56, 56)
  s.poly(star(28, 29, 26, 19, 12), fill='#000000', stroke=None, op=0.25)
  s.poly(star(28, 27, 26, 19, 12), fill=s.rad([P['gold_hi'], P['gold'], P['gold_lo']]), sw=3)
  s.save('ui/ui_badge_new')
  s = Svg(56, 60)  # level shield
  d = 'M28 4 L52 12 V30 Q52 48 28 57 Q4 48 4 30 V12 Z'
  s.path(d, fill=s.lin([lighten(P['blue'], 0.3), P['blue'], P['blue_lo']]), sw=4)
  s.path('M28 11 L45 17 V30 Q45 43 28 50 Q11 43 11 30 V17 Z', fill=None, stroke='#ffffff', sw=2, op=0.4)
  s.save('ui/ui_badge_level')

def bars():
  s = Svg(64, 24)
  s.path(rr(2, 2, 60, 20, 10), fill=s.lin(['#22160e', '#4a3424']), sw=3)
  s.save('ui/ui_bar_track')
  for name, c in (('green', P['green']), ('red', P['red']), ('blue', P['blue']), ('gold', P['gold']),
                  ('purple', P['epic'])):
    s = Svg(64, 24)
    s.path(rr(4, 4, 56, 16, 8), fill=s.lin([lighten(c, 0.4), c, darken(c, 0.3)]), stroke=None)
    s.path(rr(9, 6, 46, 4, 2), fill='#ffffff', stroke=None, op=0.45)
    s.save('ui/ui_bar_fill_' + name)

def round_button(name, c, lo, draw):
  s = Svg(64, 64)
  s.circle(32, 35, 28, fill='#000000', stroke=None, op=0.25)
  s.circle(32, 32, 27, fill=s.rad([lighten(c, 0.4), c, lo], cy=0.35, r=0.65), sw=4)
  s.ellipse(32, 17, 15, 7, fill='#ffffff', stroke=None, op=0.3)
  draw(s)
  s.save('ui/' + name)

def round_buttons():
  def cross(s):
    s.path('M21 21 L43 43 M43 21 L21 43', stroke=INK, sw=13)
    s.path('M21 21 L43 43 M43 21 L21 43', stroke='#ffffff', sw=7)
  round_button('ui_button_close', P['red'], P['red_lo'], cross)
  def back(s):
    d = 'M17 32 L31 18 V26 H46 V38 H31 V46 Z'
    s.path(d, fill='#ffffff', stroke=INK, sw=4)
  round_button('ui_button_back', P['wood_hi'], P['wood_lo'], back)
  def plus(s):
    s.path('M32 18 V46 M18 32 H46', stroke=INK, sw=13)
    s.path('M32 18 V46 M18 32 H46', stroke='#ffffff', sw=7)
  round_button('ui_button_plus', P['green'], P['green_lo'], plus)
  def info(s):
    s.circle(32, 19, 5, fill='#ffffff', sw=3)
    s.path(rr(27, 28, 10, 20, 4), fill='#ffffff', sw=3)
  round_button('ui_button_info', P['blue'], P['blue_lo'], info)
  def gear(s):
    pts = []
    for i in range(16):
      a = math.radians(i * 22.5); r = 19 if i % 2 == 0 else 14
      pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    s.poly(pts, fill='#ffffff', sw=3)
    s.circle(32, 32, 6, fill=P['wood_lo'], sw=3)
  round_button('ui_button_settings', P['wood_hi'], P['wood_lo'], gear)

def misc():
  s = Svg(16, 16); s.rect(0, 0, 16, 16, fill='#0b0710', stroke=None, op=0.62); s.save('ui/ui_scrim')
  s = Svg(256, 144)
  s.rect(0, 0, 256, 144, fill=s.rad([(0, '#000000', 0), (0.6, '#000000', 0.15), (1, '#000000', 0.7)], r=0.75), stroke=None)
  s.save('ui/ui_vignette')
  # ribbon title banner: slices between x 44 and 116
  s = Svg(160, 64)
  for sx in (1, -1):
    tr = '' if sx == 1 else 'translate(160 0) scale(-1 1)'
    s.open(tr)
    s.path('M4 22 H34 V56 H4 L14 39 Z', fill=P['red_lo'], sw=4)
    s.path('M26 48 L40 56 V44 Z', fill=darken(P['red_lo'], 0.4), sw=3)
    s.close()
  s.path(rr(24, 8, 112, 40, 6), fill=s.lin([lighten(P['red'], 0.25), P['red'], P['red_lo']]), sw=4)
  s.path('M30 14 H130', stroke='#ffffff', sw=3, op=0.35)
  s.save('ui/ui_ribbon')
  # speech bubble, slices 20
  s = Svg(72, 72)
  s.path('M18 4 H54 Q68 4 68 18 V42 Q68 56 54 56 H22 L9 68 L12 55 Q4 52 4 42 V18 Q4 4 18 4 Z',
         fill=s.lin(['#ffffff', '#f1ead8']), sw=4)
  s.save('ui/ui_speech_bubble')
  # empty equipment slot
  s = Svg(96, 96)
  s.path(rr(4, 4, 88, 88, 16), fill=s.lin([P['parch_lo'], P['parch_dk']]), stroke=P['wood_lo'], sw=4)
  s.path(rr(12, 12, 72, 72, 10), fill=None, stroke='#ffffff', sw=2, op=0.35, extra='stroke-dasharray="8 6"')
  s.save('ui/ui_slot_empty')
  # divider: slices between x 40 and 88
  s = Svg(128, 24)
  s.path('M8 12 H120', stroke=P['wood_dk'], sw=5)
  s.path('M8 11 H120', stroke=P['wood_hi'], sw=2)
  s.poly([(64, 2), (74, 12), (64, 22), (54, 12)], fill=s.lin([P['gold_hi'], P['gold_lo']]), sw=3)
  s.save('ui/ui_divider')
  # timer, lock, check
  s = Svg(64, 64)
  s.path('M18 6 H46 M18 58 H46', stroke=P['wood_dk'], sw=8)
  s.path('M20 8 Q20 26 32 32 Q20 38 20 56 H44 Q44 38 32 32 Q44 26 44 8 Z', fill=s.lin(['#e8f6ff', '#a9d4ee']), sw=4)
  s.path('M25 50 Q32 40 39 50 Z M27 16 H37 Q35 24 32 26 Q29 24 27 16 Z', fill=P['gold'], stroke=None)
  s.path('M18 6 H46 M18 58 H46', stroke=P['wood'], sw=4)
  s.save('ui/ui_icon_timer')
  s = Svg(64, 64)
  s.path('M20 30 V22 Q20 8 32 8 Q44 8 44 22 V30', fill=None, stroke=INK, sw=11)
  s.path('M20 30 V22 Q20 8 32 8 Q44 8 44 22 V30', fill=None, stroke=P['iron'], sw=5)
  s.path(rr(12, 28, 40, 30, 7), fill=s.lin([P['gold_hi'], P['gold'], P['gold_lo']]), sw=4)
  s.path('M32 38 V48', stroke=INK, sw=6)
  s.save('ui/ui_icon_lock')
  s = Svg(64, 64)
  s.path('M12 34 L26 48 L52 16', stroke=INK, sw=15)
  s.path('M12 34 L26 48 L52 16', stroke=P['green'], sw=8)
  s.save('ui/ui_icon_check')
  # guild ranks
  s = Svg(64, 64)
  s.path('M8 22 L20 34 L32 12 L44 34 L56 22 L50 52 H14 Z', fill=s.lin([P['gold_hi'], P['gold'], P['gold_lo']]), sw=4)
  for x, c in ((20, P['rare']), (32, P['gem']), (44, P['uncommon'])): s.circle(x, 44, 4, fill=c, sw=2)
  s.save('ui/guild_leader_icon')
  s = Svg(64, 64)
  s.path('M32 5 L54 13 V30 Q54 48 32 59 Q10 48 10 30 V13 Z', fill=s.lin([lighten(P['steel'], 0.3), P['steel'], P['steel_lo']]), sw=4)
  s.poly(star(32, 31, 15, 6.5), fill=P['gold'], stroke=INK, sw=3)
  s.save('ui/guild_officer_icon')
  # movement cursor: four arrows around a ring on the ground
  s = Svg(128, 64)
  s.ellipse(64, 32, 40, 16, fill=None, stroke=INK, sw=8, op=0.8)
  s.ellipse(64, 32, 40, 16, fill=None, stroke='#fff3a0', sw=4)
  for (x, y, rot) in ((64, 6, 180), (64, 58, 0), (14, 32, 90), (114, 32, 270)):
    s.open('translate(%s %s) rotate(%s)' % (x, y, rot))
    s.poly([(0, 6), (-9, -6), (9, -6)], fill=P['gold'], stroke=INK, sw=3)
    s.close()
  s.save('ui/fx_cursor_arrows')

def band_posts():
  # The wooden post beside a battle band on a screen wider than it, drawn for the left side at the shape of a
  # 20:9 screen's side (1 : 4.5); the right post is the same picture mirrored. Three planks held by two iron
  # straps, and a carved rail with a gold trim along the battle's edge.
  import random
  rnd = random.Random(7)
  w, h, rail = 128, 576, 24
  s = Svg(w, h)
  s.rect(0, 0, w, h, fill=P['wood_dk'], stroke=None)
  planks = [(0, 36), (36, 70), (70, w - rail)]
  for i, (x0, x1) in enumerate(planks):
    tone = (P['wood_hi'], P['wood'], P['wood_lo']) if i != 1 else (lighten(P['wood'], 0.25), mix(P['wood'], P['wood_lo'], 0.3), P['wood_lo'])
    s.rect(x0 + 1.5, -4, x1 - x0 - 3, h + 8, rx=3, fill=s.lin([tone[2], tone[0], tone[1], tone[2]], x2=1, y2=0), sw=3)
    for k in range(3):  # grain
      gx = x0 + (x1 - x0) * (k + 1) / 4 + rnd.uniform(-2, 2)
      d = 'M%s -4' % f(gx)
      for y in range(0, h + 48, 48):
        d += ' Q%s %s %s %s' % (f(gx + rnd.uniform(-3, 3)), f(y + 24), f(gx + rnd.uniform(-1.5, 1.5)), f(y + 48))
      s.path(d, stroke=P['wood_dk'], sw=1.6, op=0.35)
    for y in (rnd.uniform(150, 230), rnd.uniform(330, 420)):  # a knot or two
      kx = (x0 + x1) / 2 + rnd.uniform(-5, 5)
      s.ellipse(kx, y, 5, 11, fill=P['wood_lo'], stroke=P['wood_dk'], sw=2)
      s.ellipse(kx, y, 9, 19, fill=None, stroke=P['wood_dk'], sw=1.4, op=0.45)
    s.path('M%s -4 V%s' % (f(x0 + 5), f(h + 4)), stroke='#ffffff', sw=2, op=0.18)
  for y in (84, h - 114):  # iron straps with rivets
    s.rect(-4, y, w - rail + 6, 30, rx=4, fill=s.lin([lighten(P['iron'], 0.35), P['iron'], P['iron_lo']]), sw=3.5)
    s.path('M0 %s H%s' % (f(y + 5), f(w - rail)), stroke='#ffffff', sw=2, op=0.4)
    for x in (12, 44, 78):
      s.circle(x, y + 15, 4.5, fill=s.rad([P['steel'], P['iron_lo']], fx=0.35, fy=0.3), sw=1.8)
  x = w - rail
  s.rect(x, -4, rail + 4, h + 8, fill=s.lin([P['wood_lo'], P['wood'], P['wood_dk']], x2=1, y2=0), sw=3.5)
  s.path('M%s -4 V%s' % (f(x + 7), f(h + 4)), stroke=P['gold_lo'], sw=4)
  s.path('M%s -4 V%s' % (f(x + 6), f(h + 4)), stroke=P['gold_hi'], sw=1.5, op=0.8)
  s.path('M%s -4 V%s' % (f(w - 2), f(h + 4)), stroke=INK, sw=4)
  s.rect(0, 0, w, h, fill=s.lin([(0, '#000000', 0.35), (0.18, '#000000', 0), (0.82, '#000000', 0), (1, '#000000', 0.4)]), stroke=None)
  s.save('ui/ui_band_post')
  # The emblem on each post, drawn round whatever the post's shape.
  s = Svg(96, 96)
  s.circle(48, 51, 40, fill='#000000', stroke=None, op=0.3)
  s.circle(48, 48, 40, fill=s.rad([P['gold_hi'], P['gold'], P['gold_lo']], fx=0.35, fy=0.3), sw=4.5)
  s.circle(48, 48, 30, fill=s.rad([P['red'], P['red_lo']], fx=0.4, fy=0.35), stroke=darken(P['gold_lo'], 0.3), sw=3)
  for a in (-40, 40):
    s.open('rotate(%d 48 48)' % a)
    s.path('M48 20 L53 27 V60 H43 V27 Z', fill='#e8f0f6', sw=3)
    s.path(rr(37, 58, 22, 6, 2), fill=P['gold'], sw=2.5)
    s.path(rr(45, 64, 6, 11, 2), fill=P['wood'], sw=2.5)
    s.close()
  for a in range(0, 360, 45):
    s.circle(48 + 35 * math.cos(math.radians(a)), 48 + 35 * math.sin(math.radians(a)), 2.2, fill=P['gold_hi'], stroke=None)
  s.ellipse(40, 22, 16, 6, fill='#ffffff', stroke=None, op=0.3)
  s.save('ui/ui_band_emblem')
  # The soft shadow a post casts on the battle beside it, darkest at the post.
  s = Svg(32, 8)
  s.rect(0, 0, 32, 8, fill=s.lin([(0, '#000000', 0.45), (1, '#000000', 0)], x2=1, y2=0), stroke=None)
  s.save('ui/ui_band_shade')

if __name__ == '__main__':
  gen()
