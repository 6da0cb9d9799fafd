from lib import *

BANDS = {'common': (P['iron'], P['iron_lo'], P['wood'], P['wood_lo']),
         'uncommon': ('#9fe08f', P['uncommon_lo'], P['wood'], P['wood_lo']),
         'rare': ('#dde8f2', '#7f97ad', '#4a86d0', '#1f4b8a'),
         'epic': (P['gold'], P['gold_lo'], '#9a4fd8', '#55207e')}

def chest(r, open_):
  band, band_lo, wood, wood_lo = BANDS[r]
  s = Svg(128, 128)
  s.ellipse(64, 116, 50, 9, fill='#000000', stroke=None, op=0.25)
  if open_:
    c = P[r]
    s.circle(64, 58, 62, fill=s.rad([(0, '#fff8d0', 1), (0.5, lighten(c, 0.5), 0.6), (1, c, 0)]), stroke=None)
    for i in range(9):
      a = math.radians(-170 + i * 20)
      s.poly([(64, 70), (64 + 66 * math.cos(a - 0.06), 70 + 66 * math.sin(a - 0.06)),
              (64 + 66 * math.cos(a + 0.06), 70 + 66 * math.sin(a + 0.06))], fill='#ffffff', stroke=None, op=0.55)
    # the lid, thrown back: its inner face shows
    s.path('M22 66 L14 18 Q64 2 114 18 L106 66 Z', fill=s.lin([lighten(wood, 0.15), wood_lo]), sw=4)
    s.path('M26 60 L20 24 Q64 12 108 24 L102 60 Z', fill=s.lin([darken(wood_lo, 0.2), darken(wood_lo, 0.5)]), stroke=None)
    s.path('M17 30 Q64 16 111 30', stroke=band, sw=6)
    s.path('M34 20 L38 64 M94 20 L90 64', stroke=band, sw=6)
    # the treasure heap, glowing
    s.path('M18 72 Q64 46 110 72 Z', fill=s.rad(['#fffbe0', P['gold'], P['gold_lo']], cy=0.9, r=0.7), sw=4)
    for x, y in ((40, 66), (58, 58), (78, 60), (92, 68)): s.ellipse(x, y, 7, 4, fill=P['gold_hi'], stroke=P['gold_lo'], sw=2)
    s.poly([(66, 50), (73, 57), (66, 66), (59, 57)], fill=c, stroke=INK, sw=2.5)
    for x, y in ((44, 44), (86, 40), (64, 30)): s.poly(star(x, y, 8, 3, 4), fill='#ffffff', stroke=None)
  else:
    s.path('M16 60 Q16 24 64 22 Q112 24 112 60 Z', fill=s.lin([lighten(wood, 0.25), wood, wood_lo]), sw=4)
    s.path('M34 26 V60 M94 26 V60', stroke=band, sw=8)
    s.path('M34 26 V60 M94 26 V60', stroke=INK, sw=1.5, op=0.5)
    s.path('M26 34 Q64 24 102 34', stroke='#ffffff', sw=4, op=0.35)
  body_top = 60 if not open_ else 70
  s.path(rr(14, body_top, 100, 112 - body_top, 6), fill=s.lin([wood, wood_lo]), sw=4)
  for x in (34, 94): s.path('M%d %d V110' % (x, body_top + 2), stroke=band, sw=8)
  s.path('M14 %d H114' % (body_top + 4), stroke=band, sw=6)
  s.path(rr(14, body_top, 100, 112 - body_top, 6), fill=None, sw=4)
  if not open_:
    s.path(rr(52, 52, 24, 28, 5), fill=s.lin([lighten(band, 0.3), band_lo]), sw=4)
    s.path('M64 62 V70', stroke=INK, sw=5)
  if r == 'epic':
    for x, y in ((24, 80), (104, 86)): s.circle(x, y, 5, fill=P['epic'], sw=2.5)
  s.save('chests/chest_%s_%s' % (r, 'open' if open_ else 'closed'))

def chests():
  for r in RARITIES:
    chest(r, False); chest(r, True)

def projectiles():
  s = Svg(96, 24)
  s.path('M10 12 H74', stroke=INK, sw=7); s.path('M10 12 H74', stroke=P['wood_hi'], sw=3)
  s.poly([(92, 12), (72, 4), (76, 12), (72, 20)], fill='#e9f2f8', sw=3)
  s.poly([(4, 4), (18, 4), (26, 12), (18, 20), (4, 20), (12, 12)], fill=P['red'], sw=3)
  s.save('effects/proj_arrow')
  def orb(name, c, lo, hi, w=96, h=48, tail=True):
    s = Svg(w, h)
    cy = h / 2
    if tail:
      s.path('M%s %s Q%s %s 4 %s Q%s %s %s %s Z' % (f(w - 30), f(cy - 16), f(w * 0.4), f(cy - 10), f(cy), f(w * 0.4), f(cy + 10),
             f(w - 30), f(cy + 16)), fill=s.lin([(0, c, 0), (1, c, 0.85)], 0, 0, 1, 0), stroke=None)
    s.circle(w - 26, cy, 22, fill=s.rad([(0, hi, 0.8), (1, c, 0)]), stroke=None)
    s.circle(w - 26, cy, 13, fill=s.rad(['#ffffff', hi, c, lo], fx=0.4, fy=0.35), sw=3.5)
    s.save('effects/' + name)
  orb('proj_fireball', '#ff8a2a', '#c8321a', '#ffe066')
  orb('proj_magic_bolt', '#b464ee', '#6e2fb0', '#f0d0ff')
  orb('proj_poison_glob', '#8fd14a', '#3f7a20', '#e2ff9a')
  orb('proj_shadow_orb', '#5a3d8a', '#24163e', '#c8a8ff')
  s = Svg(80, 32)
  s.poly([(78, 16), (56, 4), (14, 10), (4, 16), (14, 22), (56, 28)], fill=s.lin(['#ffffff', '#9fdcff', '#4fa8ee']), sw=3.5)
  s.path('M20 16 H64', stroke='#ffffff', sw=3, op=0.8)
  s.save('effects/proj_ice_shard')
  s = Svg(56, 56)
  s.path(blob(28, 28, 22, 20, 7, 0.18, 5), fill=s.rad(['#b9a58c', '#8a7660', '#54473a'], fx=0.35, fy=0.3), sw=4)
  s.path('M18 20 L26 28 M34 34 L40 38', stroke='#3a2f26', sw=3)
  s.save('effects/proj_rock')
  s = Svg(72, 24)
  s.path('M8 12 H28', stroke=INK, sw=8); s.path('M8 12 H28', stroke=P['wood'], sw=4)
  s.path(rr(26, 4, 6, 16, 2), fill=P['gold'], sw=2.5)
  s.poly([(32, 6), (68, 12), (32, 18)], fill=s.lin(['#ffffff', '#9aa4ad']), sw=3)
  s.save('effects/proj_dagger')
  s = Svg(64, 32)
  s.path('M12 12 Q6 6 12 4 Q18 4 18 10 L46 20 Q50 14 56 16 Q60 22 54 26 Q58 30 52 30 Q46 30 46 24 L18 14 Q14 20 8 18 Q4 14 12 12 Z',
         fill=s.lin(['#fffbe8', '#d8ccb0']), sw=3)
  s.save('effects/proj_bone')

def burst(s, cx, cy, ro, ri, n, c, hi):
  s.poly(star(cx, cy, ro, ri, n), fill=s.rad([hi, c]), sw=4)

def effects():
  # slash arc (to the right)
  s = Svg(160, 160)
  s.path('M30 30 Q150 40 130 140 Q126 70 30 30 Z', fill=s.lin([(0, '#ffffff', 0.2), (0.6, '#ffffff', 0.95), (1, '#cfefff', 1)]), stroke=None)
  s.path('M46 38 Q132 56 128 124', fill=None, stroke='#ffffff', sw=4, op=0.9)
  s.save('effects/fx_slash')
  s = Svg(128, 128)
  s.circle(64, 64, 58, fill=s.rad([(0, '#fff6b0', 0.9), (1, '#ffb02a', 0)]), stroke=None)
  burst(s, 64, 64, 46, 18, 8, '#ffd23f', '#ffffff')
  s.save('effects/fx_impact')
  s = Svg(96, 96)
  burst(s, 48, 48, 40, 12, 6, '#ffffff', '#ffffff')
  s.poly(star(48, 48, 28, 8, 6), fill='#fff3a0', stroke=None)
  s.save('effects/fx_hit_spark')
  # heal: rising sparkles and crosses
  s = Svg(128, 160)
  s.ellipse(64, 140, 52, 14, fill=s.rad([(0, '#b6ff9a', 0.8), (1, '#6ccf4f', 0)]), stroke=None)
  for x, y, k in ((40, 110, 1), (84, 90, 1.2), (56, 56, 0.9), (92, 36, 0.7), (30, 60, 0.6)):
    s.path('M%s %s V%s M%s %s H%s' % (f(x), f(y - 12 * k), f(y + 12 * k), f(x - 12 * k), f(y), f(x + 12 * k)), stroke=INK, sw=10 * k)
    s.path('M%s %s V%s M%s %s H%s' % (f(x), f(y - 12 * k), f(y + 12 * k), f(x - 12 * k), f(y), f(x + 12 * k)), stroke='#9dff7a', sw=5 * k)
  s.save('effects/fx_heal')
  s = Svg(160, 200)
  s.ellipse(80, 100, 72, 92, fill=s.rad([(0, '#9fdcff', 0.05), (0.8, '#9fdcff', 0.35), (1, '#e0f6ff', 0.8)]), stroke='#e8f8ff', sw=4)
  s.path('M40 40 Q60 20 90 22', stroke='#ffffff', sw=6, op=0.7)
  s.save('effects/fx_shield')
  s = Svg(160, 160)
  s.circle(80, 86, 70, fill=s.rad([(0, '#fff3a0', 0.9), (0.5, '#ff8a2a', 0.6), (1, '#d9361a', 0)]), stroke=None)
  for i in range(9):
    a = -90 + (i - 4) * 20
    s.open('rotate(%d 80 120)' % (a + 90))
    s.path('M80 120 Q66 80 80 %d Q94 80 80 120 Z' % (28 + (i % 2) * 20), fill=s.lin(['#ffe066', '#ff8a2a', '#d9361a']), sw=3)
    s.close()
  s.save('effects/fx_fire_burst')
  s = Svg(240, 96)
  s.ellipse(120, 56, 112, 34, fill=s.rad([(0, '#dff6ff', 0), (0.75, '#9fdcff', 0.3), (1, '#ffffff', 0.9)]), stroke='#e9f8ff', sw=4)
  for i in range(10):
    a = math.radians(i * 36)
    x, y = 120 + 100 * math.cos(a), 56 + 30 * math.sin(a)
    s.poly([(x, y - 26), (x + 7, y), (x, y + 4), (x - 7, y)], fill=s.lin(['#ffffff', '#9fdcff']), sw=3)
  s.save('effects/fx_frost_nova')
  s = Svg(80, 240)
  pts = [(44, 0), (30, 60), (50, 70), (24, 140), (46, 150), (30, 240), (62, 130), (42, 120), (64, 58), (46, 50), (58, 0)]
  s.poly(pts, fill='#fff27a', stroke='#ffffff', sw=3)
  s.poly([(x, y) for x, y in pts], fill=None, stroke='#ffd23f', sw=8, op=0.4)
  s.save('effects/fx_lightning_bolt')
  s = Svg(200, 120)
  for x, y, r, o in ((60, 70, 40, 0.6), (110, 56, 48, 0.65), (150, 76, 36, 0.55), (90, 84, 34, 0.6)):
    s.circle(x, y, r, fill=s.rad([(0, '#d8ff8a', o), (1, '#5f9a2a', 0)]), stroke=None)
  for x, y in ((70, 60), (120, 44), (140, 80)): s.circle(x, y, 7, fill='#c8f07a', sw=2.5)
  s.save('effects/fx_poison_cloud')
  s = Svg(160, 200)
  s.ellipse(80, 176, 70, 18, fill=None, stroke='#ffe066', sw=6, op=0.9)
  s.path('M10 176 V60 Q80 20 150 60 V176', fill=s.lin([(0, '#ffe066', 0), (1, '#ffe066', 0.45)]), stroke=None)
  for x, y in ((40, 120), (110, 90), (70, 60), (130, 140)):
    s.path('M%d %d V%d' % (x, y, y - 30), stroke='#ffffff', sw=4, op=0.8)
    s.poly([(x, y - 40), (x - 7, y - 28), (x + 7, y - 28)], fill='#fff3a0', stroke=None)
  s.save('effects/fx_buff_aura')
  s = Svg(120, 48)
  s.ellipse(60, 26, 48, 14, fill=None, stroke='#ffffff', sw=3, op=0.6)
  for x, y in ((20, 26), (60, 12), (100, 26), (60, 40)): s.poly(star(x, y, 10, 4.5), fill=P['gold'], stroke=INK, sw=2.5)
  s.save('effects/fx_stun_stars')
  s = Svg(200, 200)
  for i, r in enumerate((90, 70, 50)):
    s.ellipse(100, 120, r, r * 0.45, fill=None, stroke=['#ffffff', '#d7efff', '#a9d8ff'][i], sw=10 - i * 2, op=0.85)
  for i in range(3):
    s.open('rotate(%d 100 120)' % (i * 120))
    s.path('M100 60 Q160 70 170 110 Q150 84 100 78 Z', fill='#ffffff', stroke=None, op=0.8)
    s.close()
  s.save('effects/fx_whirlwind')
  s = Svg(200, 120)
  for i, r in enumerate((90, 64, 40)):
    s.ellipse(100, 70, r, r * 0.5, fill=None, stroke=P['gold'], sw=8 - i * 2, op=0.5 + i * 0.2)
  s.save('effects/fx_war_cry')
  s = Svg(200, 60)
  s.path('M4 30 Q100 6 196 22 V38 Q100 54 4 30 Z', fill=s.lin([(0, '#ffffff', 0), (1, '#d7ffc8', 0.85)], 0, 0, 1, 0), stroke=None)
  for y in (20, 40): s.path('M60 %d H180' % y, stroke='#ffffff', sw=3, op=0.7)
  s.save('effects/fx_dash_trail')
  s = Svg(160, 160)
  s.circle(80, 80, 74, fill=s.rad([(0, '#ffffff', 0.9), (0.4, '#fff3a0', 0.6), (1, '#ffd23f', 0)]), stroke=None)
  for i in range(12):
    a = math.radians(i * 30)
    s.path('M%s %s L%s %s' % (f(80 + 30 * math.cos(a)), f(80 + 30 * math.sin(a)), f(80 + 70 * math.cos(a)), f(80 + 70 * math.sin(a))),
           stroke='#ffffff', sw=5, op=0.8)
  s.poly(star(80, 80, 30, 13), fill='#ffffff', stroke=P['gold'], sw=3)
  s.save('effects/fx_levelup_burst')
  s = Svg(160, 120)
  for x, y, r in ((50, 70, 30), (90, 56, 36), (120, 78, 28), (80, 88, 30)):
    s.circle(x, y, r, fill=s.rad(['#ffffff', '#e6e0ea', '#b8b0c0'], fx=0.35, fy=0.3), sw=3.5, op=0.92)
  s.save('effects/fx_smoke_puff')
  s = Svg(96, 96)
  for x, y, k in ((30, 30, 1), (66, 46, 1.3), (40, 70, 0.8)): s.poly(star(x, y, 12 * k, 3 * k, 4), fill='#ffffff', stroke=P['gold'], sw=2)
  s.save('effects/fx_sparkle')

def ranger_effects():
  s = Svg(240, 240)  # a volley falling onto its area
  for x, y in ((50, 60), (100, 30), (150, 70), (200, 40), (80, 120), (170, 130), (125, 100)):
    s.open('translate(%d %d) rotate(-15)' % (x, y + 60))
    s.path('M0 -4 V-56', stroke=INK, sw=7); s.path('M0 -4 V-56', stroke=P['wood_hi'], sw=3)
    s.poly([(0, 10), (-8, -6), (8, -6)], fill='#e9f2f8', sw=3)
    s.poly([(0, -56), (-7, -66), (-7, -52), (0, -46), (7, -52), (7, -66)], fill=P['red'], sw=2)
    s.close()
  s.ellipse(120, 212, 100, 20, fill=None, stroke='#ffffff', sw=4, op=0.6)
  s.save('effects/fx_arrow_rain')
  s = Svg(128, 64)  # the poison trap, set on the ground
  s.ellipse(64, 44, 56, 16, fill=s.rad([(0, '#8fd14a', 0.6), (1, '#3f7a20', 0)]), stroke=None)
  s.path('M14 46 L28 24 L40 44 L52 20 L64 44 L76 20 L88 44 L100 24 L114 46 Z', fill=s.lin(['#e9f2f8', '#8a94a0']), sw=3.5)
  s.path(rr(10, 42, 108, 12, 5), fill=s.lin([P['wood'], P['wood_lo']]), sw=3.5)
  for x in (34, 64, 94): s.circle(x, 36, 4, fill='#b6f05a', sw=1.5)
  s.save('effects/fx_poison_trap')

def boss_effects():
  s = Svg(320, 160)  # the dragon's breath, from its mouth at the left to the right
  s.path('M6 80 Q120 20 300 24 Q320 80 300 136 Q120 140 6 80 Z', fill=s.lin([(0, '#fff3a0', 0.95), (0.5, '#ff8a2a', 0.85), (1, '#d9361a', 0.2)], 0, 0, 1, 0), stroke=None)
  s.path('M10 80 Q110 50 240 56 Q260 80 240 104 Q110 110 10 80 Z', fill=s.lin([(0, '#ffffff', 0.9), (1, '#ffe066', 0.3)], 0, 0, 1, 0), stroke=None)
  for x, y, r in ((200, 50, 10), (250, 110, 12), (150, 106, 8), (280, 70, 9)):
    s.circle(x, y, r, fill=s.rad(['#fff3a0', '#ff8a2a']), stroke='#d9361a', sw=2.5, op=0.9)
  s.save('effects/fx_fire_breath')
  s = Svg(320, 120)  # the golem's slam: a ring on the ground and thrown rocks
  s.ellipse(160, 84, 150, 30, fill=s.rad([(0, '#c8b8a0', 0), (0.7, '#c8b8a0', 0.35), (1, '#8a7a60', 0.9)]), stroke='#6a5a44', sw=4)
  for x, y, k in ((60, 50, 10), (110, 30, 13), (200, 26, 12), (260, 48, 9), (160, 14, 8)):
    s.path(blob(x, y, k, k * 0.85, 6, 0.2, x), fill=s.lin(['#b9a58c', '#6a5e50']), sw=3)
  for x in (40, 90, 230, 280): s.path('M%d 84 l-10 -20 M%d 84 l10 -22' % (x, x + 10), stroke='#8a7a60', sw=4)
  s.save('effects/fx_ground_slam')

def markers():
  def ring(name, c, w=240, h=80, fill_op=0.25, dashed=False):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, fill=s.rad([(0, c, fill_op * 0.4), (1, c, fill_op)]), stroke=c, sw=5,
              extra='stroke-dasharray="18 10"' if dashed else '')
    s.ellipse(w / 2, h / 2, w / 2 - 16, h / 2 - 14, fill=None, stroke='#ffffff', sw=2, op=0.5)
    s.save('effects/' + name)
  ring('marker_area_enemy', '#ff4a3a')
  ring('marker_area_ally', '#4fb4ff')
  ring('marker_area_warning', '#ffb02a', dashed=True)
  s = Svg(240, 120)  # a cone opening to the right, as seen on the shallow ground
  s.path('M20 60 L230 14 Q244 60 230 106 Z', fill=s.lin([(0, '#ff4a3a', 0.1), (1, '#ff4a3a', 0.4)], 0, 0, 1, 0), stroke='#ff4a3a', sw=5)
  s.save('effects/marker_cone_enemy')
  s = Svg(320, 60)
  s.path(rr(6, 10, 308, 40, 20), fill=s.lin([(0, '#ff4a3a', 0.35), (1, '#ff4a3a', 0.1)], 0, 0, 1, 0), stroke='#ff4a3a', sw=5)
  for x in (80, 150, 220): s.poly([(x, 18), (x + 20, 30), (x, 42)], fill='#ffffff', stroke=None, op=0.6)
  s.save('effects/marker_line_enemy')
  for name, c in (('marker_target_enemy', '#ff4a3a'), ('marker_target_ally', '#6ccf4f'), ('marker_select', '#ffd23f')):
    s = Svg(128, 48)
    s.ellipse(64, 24, 56, 17, fill=None, stroke=INK, sw=9, op=0.6)
    s.ellipse(64, 24, 56, 17, fill=None, stroke=c, sw=5)
    for x in (8, 120): s.poly([(x, 24), (x + (10 if x < 64 else -10), 16), (x + (10 if x < 64 else -10), 32)], fill=c, stroke=INK, sw=2)
    s.save('effects/' + name)
  s = Svg(64, 96)
  s.ellipse(32, 86, 20, 7, fill='#000000', stroke=None, op=0.3)
  s.path('M32 84 Q6 50 6 30 Q6 6 32 6 Q58 6 58 30 Q58 50 32 84 Z', fill=s.lin(['#fff3a0', P['gold'], P['gold_lo']]), sw=4)
  s.circle(32, 30, 10, fill='#ffffff', sw=3)
  s.save('effects/marker_destination')

if __name__ == '__main__':
  chests(); projectiles(); effects(); ranger_effects(); boss_effects(); markers()
