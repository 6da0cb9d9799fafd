from lib import *
from icons import coin, gem_big, MAT, sword, staff, bow
W = '#fff6dc'

def hud(name, c, lo, draw):
  # a round HUD button face: coloured disc, the symbol, a highlight
  s = Svg(96, 96)
  s.circle(48, 52, 42, fill='#000000', stroke=None, op=0.25)
  s.circle(48, 48, 42, fill=s.rad([lighten(c, 0.45), c, lo], cy=0.35, r=0.65), sw=5)
  s.ellipse(48, 24, 24, 10, fill='#ffffff', stroke=None, op=0.3)
  draw(s)
  s.save('ui/' + name)

def gen():
  hud('hud_shop', P['gold'], P['gold_lo'], lambda s: (s.path('M26 40 H70 L66 72 H30 Z', fill=s.lin(['#e05a44', '#a82a22']), sw=4),
                                                     s.path('M36 40 Q36 24 48 24 Q60 24 60 40', fill=None, stroke=INK, sw=5),
                                                     coin(s, 48, 56, 9)))
  hud('hud_inventory', P['wood_hi'], P['wood_lo'], lambda s: (s.path('M24 44 Q24 30 48 30 Q72 30 72 44 V72 Q72 76 68 76 H28 Q24 76 24 72 Z',
                                                              fill=s.lin(['#d9a866', '#8c5a2b']), sw=4),
                                                              s.path('M36 30 Q36 18 48 18 Q60 18 60 30', fill=None, stroke=INK, sw=5),
                                                              s.path(rr(40, 46, 16, 12, 3), fill=P['gold'], sw=3)))
  hud('hud_skills', P['blue'], P['blue_lo'], lambda s: (s.path('M20 30 Q34 24 48 32 Q62 24 76 30 V72 Q62 66 48 74 Q34 66 20 72 Z', fill=W, sw=4),
                                                       s.path('M48 32 V74', stroke=INK, sw=3),
                                                       s.poly(star(34, 50, 8, 3.5), fill=P['blue'], sw=2), s.poly(star(62, 50, 8, 3.5), fill=P['red'], sw=2)))
  hud('hud_quests', P['green'], P['green_lo'], lambda s: (s.path(rr(28, 20, 40, 56, 6), fill=W, sw=4),
                                                         s.path('M36 34 H60 M36 46 H60 M36 58 H52', stroke=P['wood_lo'], sw=4),
                                                         s.path('M58 62 L64 68 L74 54', stroke=INK, sw=8), s.path('M58 62 L64 68 L74 54', stroke=P['green'], sw=4)))
  hud('hud_guild', P['epic'], P['epic_lo'], lambda s: (s.path('M30 20 H66 V74 L48 62 L30 74 Z', fill=s.lin(['#ff7a6a', '#a82a22']), sw=4),
                                                      s.poly(star(48, 40, 11, 5), fill=P['gold'], sw=2.5)))
  hud('hud_map', '#3fb8b0', '#1f6a66', lambda s: (s.path('M20 30 L36 24 L60 32 L76 26 V68 L60 74 L36 66 L20 72 Z', fill=s.lin([P['parch_hi'], P['parch_lo']]), sw=4),
                                                 s.path('M28 60 Q40 40 50 50 Q58 56 66 36', stroke=P['red'], sw=3, extra='stroke-dasharray="4 4"')))
  hud('hud_arena', P['red'], P['red_lo'], crossed_swords)
  hud('hud_mail', P['wood_hi'], P['wood_lo'], lambda s: (s.path(rr(20, 30, 56, 38, 5), fill=W, sw=4),
                                                        s.path('M22 32 L48 52 L74 32', fill=None, stroke=INK, sw=4),
                                                        s.circle(48, 56, 6, fill=P['red'], sw=2.5)))
  hud('hud_chat', P['blue'], P['blue_lo'], lambda s: (s.path('M22 26 H74 Q78 26 78 30 V58 Q78 62 74 62 H44 L32 74 L34 62 H22 Q18 62 18 58 V30 Q18 26 22 26 Z', fill=W, sw=4),
                                                     [s.circle(x, 44, 4, fill=INK, stroke=None) for x in (36, 48, 60)]))
  hud('hud_profile', P['gold'], P['gold_lo'], lambda s: (s.circle(48, 38, 14, fill=s.lin([P['skin'], P['skin_lo']]), sw=4),
                                                        s.path('M24 74 Q24 54 48 54 Q72 54 72 74 Z', fill=s.lin([P['blue'], P['blue_lo']]), sw=4)))
  hud('hud_chests', '#8a5ad8', '#4a2a8a', lambda s: (s.path('M24 46 Q24 26 48 26 Q72 26 72 46 Z', fill=s.lin([P['wood_hi'], P['wood']]), sw=4),
                                                    s.path(rr(24, 46, 48, 26, 4), fill=s.lin([P['wood'], P['wood_lo']]), sw=4),
                                                    s.path(rr(42, 40, 12, 14, 3), fill=P['gold'], sw=3)))
  hud('hud_emotes', P['gold'], P['gold_lo'], lambda s: (s.circle(48, 48, 24, fill=s.rad(['#fff5b0', P['gold'], P['gold_lo']]), sw=4),
                                                       s.path('M36 42 Q40 38 44 42 M52 42 Q56 38 60 42', stroke=INK, sw=3.5),
                                                       s.path('M36 54 Q48 66 60 54', stroke=INK, sw=3.5)))
  hud('hud_auto', P['green'], P['green_lo'], lambda s: (s.path('M30 48 A18 18 0 1 1 48 66', fill=None, stroke=INK, sw=9),
                                                       s.path('M30 48 A18 18 0 1 1 48 66', fill=None, stroke=W, sw=5),
                                                       s.poly([(22, 44), (38, 44), (30, 58)], fill=W, sw=3)))
  hud('hud_leaderboard', P['gold'], P['gold_lo'], lambda s: (s.path(rr(22, 50, 16, 24, 2), fill='#c8c8d0', sw=3), s.path(rr(40, 36, 16, 38, 2), fill=P['gold'], sw=3),
                                                            s.path(rr(58, 56, 16, 18, 2), fill='#d08a4a', sw=3)))
  # medals and the arenas' badges
  for name, c, lo in (('medal_gold', P['gold'], P['gold_lo']), ('medal_silver', '#e0e4ea', '#8a94a0'), ('medal_bronze', '#e09a5a', '#8a5020')):
    s = Svg(64, 80)
    s.path('M20 4 L30 30 H34 L44 4 Z', fill=s.lin([P['blue'], P['blue_lo']]), sw=3)
    s.circle(32, 50, 24, fill=s.rad(['#ffffff', c, lo], fx=0.35, fy=0.3), sw=4)
    s.poly(star(32, 50, 12, 5), fill=lighten(c, 0.4), stroke=lo, sw=2)
    s.save('icons/' + name)
  for i, (c, lo, gemc) in enumerate(((P['wood_hi'], P['wood_lo'], P['common']), ('#e09a5a', '#8a5020', P['uncommon']),
                                     ('#e0e4ea', '#8a94a0', P['rare']), (P['gold'], P['gold_lo'], P['epic'])), 1):
    s = Svg(128, 140)
    s.path('M64 6 L116 24 V66 Q116 110 64 134 Q12 110 12 66 V24 Z', fill=s.lin([lighten(c, 0.3), c, lo]), sw=5)
    s.path('M64 20 L102 33 V66 Q102 98 64 118 Q26 98 26 66 V33 Z', fill=s.lin([lighten(lo, 0.1), darken(lo, 0.3)]), stroke=darken(lo, 0.4), sw=3)
    for k in range(i):
      x = 64 + (k - (i - 1) / 2) * 22
      s.poly(star(x, 40, 9, 4), fill=P['gold'], stroke=INK, sw=2)
    s.poly([(64, 56), (84, 76), (64, 100), (44, 76)], fill=s.lin([lighten(gemc, 0.5), gemc, darken(gemc, 0.3)]), sw=4)
    s.save('icons/arena_%d' % i)
  # tutorial pointers and the loading wheel
  s = Svg(80, 96)
  s.path('M40 92 L8 52 H26 V6 H54 V52 H72 Z', fill=s.lin(['#fff3a0', P['gold'], P['gold_lo']]), sw=5)
  s.path('M32 14 V50', stroke='#ffffff', sw=4, op=0.6)
  s.save('ui/ui_tutorial_arrow')
  s = Svg(96, 96)
  s.path('M40 92 V62 Q30 54 30 42 Q30 34 38 36 L40 50 V16 Q40 8 47 8 Q54 8 54 16 V44 V36 Q54 30 60 30 Q66 30 66 36 V46 V40 Q66 34 72 34 Q78 34 78 40 V66 Q78 84 66 92 Z',
         fill=s.lin(['#ffffff', '#f0e8dc']), sw=4)
  s.path('M47 16 V30', stroke=INK, sw=2, op=0.4)
  s.save('ui/ui_tutorial_hand')
  s = Svg(96, 96)
  for i in range(8):
    a = math.radians(i * 45 - 90)
    s.circle(48 + 30 * math.cos(a), 48 + 30 * math.sin(a), 4 + i * 0.9, fill=mix(P['gold'], P['wood'], i / 8), sw=2.5, op=0.4 + i * 0.075)
  s.save('ui/ui_loading_spinner')
  s = Svg(128, 128)  # a player's portrait frame
  s.circle(64, 66, 58, fill='#000000', stroke=None, op=0.25)
  s.circle(64, 64, 58, fill=None, stroke=INK, sw=16)
  s.circle(64, 64, 58, fill=None, stroke=s.lin([P['gold_hi'], P['gold'], P['gold_lo']]), sw=10)
  s.circle(64, 64, 50, fill=None, stroke=INK, sw=2.5)
  for a in range(0, 360, 90):
    x, y = 64 + 58 * math.cos(math.radians(a)), 64 + 58 * math.sin(math.radians(a))
    s.poly([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)], fill=P['rare'], sw=2.5)
  s.save('ui/ui_avatar_frame')
  for name, full in (('ui_star_full', True), ('ui_star_empty', False)):
    s = Svg(64, 64)
    s.poly(star(32, 34, 28, 12), fill='#000000', stroke=None, op=0.25)
    s.poly(star(32, 32, 28, 12), fill=s.rad([P['gold_hi'], P['gold'], P['gold_lo']]) if full else s.lin(['#8a7a6a', '#5a4a3a']), sw=4)
    s.save('ui/' + name)

if __name__ == '__main__':
  gen()
