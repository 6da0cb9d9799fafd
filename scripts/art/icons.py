from lib import *

# Materials per rarity: (metal face, metal shade, accent gem, accent shade, cloth)
MAT = {
  'common':   dict(m=P['iron'], ml=P['iron_lo'], g=P['common'], gl=P['common_lo'], c='#a0744a', cl='#6e4a2a'),
  'uncommon': dict(m='#c9d2d9', ml='#7d8a96', g=P['uncommon'], gl=P['uncommon_lo'], c='#4f9a48', cl='#2b6628'),
  'rare':     dict(m='#dde8f2', ml='#7f97ad', g=P['rare'], gl=P['rare_lo'], c='#3a78c8', cl='#1f4b8a'),
  'epic':     dict(m=P['gold'], ml=P['gold_lo'], g=P['epic'], gl=P['epic_lo'], c='#8a3fc8', cl='#55207e'),
  'starter':  dict(m='#d9a866', ml='#8c5a2b', g='#e05a44', gl='#9a2b20', c='#d6473a', cl='#8e2720'),
}

def glow(s, c, r=56):
  s.circle(64, 64, r, fill=s.rad([(0, c, 0.55), (1, c, 0)]), stroke=None)

def gem(s, x, y, r, m):
  s.poly([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], fill=s.lin([lighten(m['g'], 0.6), m['g'], m['gl']]), sw=3)
  s.poly([(x, y - r * 0.6), (x + r * 0.35, y - r * 0.1), (x - r * 0.2, y)], fill='#ffffff', stroke=None, op=0.6)

def blade(s, m, wooden=False):
  face, shade = (P['wood_hi'], P['wood_lo']) if wooden else (lighten(m['m'], 0.2), m['ml'])
  s.path('M64 8 L76 22 L74 86 H54 L52 22 Z', fill=s.lin([face, shade], 0, 0, 1, 0), sw=4)
  s.path('M64 14 V80', stroke='#ffffff', sw=3, op=0.5)

def sword(s, m, wooden=False, shield=True):
  if shield:
    s.open('translate(-12 14)')
    d = 'M44 50 L78 58 V82 Q78 104 44 118 Q10 104 10 82 V58 Z'
    s.path(d, fill=s.lin([lighten(m['c'], 0.25), m['cl']]), sw=4)
    s.path('M44 60 L68 66 V82 Q68 98 44 108 Q20 98 20 82 V66 Z', fill=None, stroke=m['m'], sw=5)
    s.circle(44, 84, 7, fill=m['m'], sw=3)
    s.close()
  s.open('rotate(35 64 64) translate(4 0)')
  blade(s, m, wooden)
  s.path(rr(38, 84, 52, 11, 5), fill=s.lin([lighten(m['m'], 0.3), m['ml']]), sw=4)
  s.path(rr(58, 94, 12, 22, 4), fill=s.lin(['#8a5a34', '#4e2a12'], 0, 0, 1, 0), sw=4)
  s.circle(64, 120, 6.5, fill=m['g'], sw=3)
  s.close()

def hammer(s, m, wooden=False):
  s.open('rotate(-35 64 64)')
  s.path(rr(58, 34, 12, 86, 5), fill=s.lin([P['wood_hi'], P['wood_lo']], 0, 0, 1, 0), sw=4)
  face = (P['wood_hi'], P['wood_lo']) if wooden else (lighten(m['m'], 0.25), m['ml'])
  s.path(rr(26, 12, 76, 36, 8), fill=s.lin([face[0], face[1]]), sw=4)
  s.path(rr(22, 16, 10, 28, 3), fill=face[1], sw=3)
  s.path(rr(96, 16, 10, 28, 3), fill=face[1], sw=3)
  s.path('M34 19 H94', stroke='#ffffff', sw=3, op=0.5)
  if not wooden: gem(s, 64, 30, 8, m)
  s.path(rr(56, 92, 16, 8, 3), fill=m['m'], sw=3)
  s.close()

def staff(s, m, wooden=False):
  s.open('rotate(25 64 64)')
  s.path('M60 30 Q56 80 62 122 H70 Q72 80 68 30 Z', fill=s.lin([P['wood_hi'], P['wood_lo']], 0, 0, 1, 0), sw=4)
  s.path('M64 40 Q46 30 48 14 Q54 24 64 22 Q74 24 80 14 Q82 30 64 40 Z', fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=4)
  orb = '#9fe3ff' if wooden else m['g']
  glow(s, orb, 30) if not wooden else None
  s.circle(64, 22, 13, fill=s.rad(['#ffffff', orb, darken(orb, 0.35)], fx=0.35, fy=0.3), sw=4)
  if not wooden:
    s.path(rr(57, 56, 14, 8, 3), fill=m['m'], sw=3)
    s.path(rr(58, 96, 14, 8, 3), fill=m['m'], sw=3)
  s.close()

def bow(s, m, wooden=False):
  s.open('rotate(-30 64 64)')
  s.path('M40 10 Q20 10 22 30 L34 64 L22 98 Q20 118 40 118', fill=None, stroke=INK, sw=10)
  col = P['wood'] if wooden else m['m']
  s.path('M40 10 Q20 10 22 30 L34 64 L22 98 Q20 118 40 118', fill=None, stroke=col, sw=5)
  s.path('M40 10 L40 118', stroke='#f5ead0', sw=2)
  s.path(rr(28, 56, 12, 16, 4), fill=m['c'], sw=3)
  # arrow
  s.path('M40 64 H112', stroke=INK, sw=6)
  s.path('M40 64 H112', stroke=P['wood_hi'], sw=2.5)
  s.poly([(120, 64), (106, 56), (106, 72)], fill=lighten(m['m'], 0.2), sw=3)
  s.poly([(42, 64), (32, 54), (48, 54), (56, 64), (48, 74), (32, 74)], fill=m['g'], sw=3)
  s.close()

def dagger(s, m, wooden=False, rot=40, dx=0):
  s.open('translate(%s 0) rotate(%s 64 64)' % (dx, rot))
  face, shade = (P['wood_hi'], P['wood_lo']) if wooden else (lighten(m['m'], 0.2), m['ml'])
  s.path('M64 20 L74 34 L72 76 H56 L54 34 Z', fill=s.lin([face, shade], 0, 0, 1, 0), sw=4)
  s.path(rr(44, 74, 40, 10, 4), fill=s.lin([lighten(m['m'], 0.3), m['ml']]), sw=4)
  s.path(rr(58, 84, 12, 20, 4), fill=s.lin([m['c'], m['cl']], 0, 0, 1, 0), sw=4)
  s.circle(64, 108, 5.5, fill=m['g'], sw=3)
  s.close()

def daggers(s, m, wooden=False):
  dagger(s, m, wooden, -32, -10)
  dagger(s, m, wooden, 32, 10)

def helmet(s, m, r):
  if r in ('rare', 'epic'):
    s.path('M64 18 Q90 2 104 20 Q86 16 70 28 Z', fill=s.lin([lighten(m['g'], 0.3), m['gl']]), sw=4)
  if r in ('common', 'starter'):
    s.path('M22 80 Q20 30 64 24 Q108 30 106 80 Q86 72 64 72 Q42 72 22 80 Z', fill=s.lin([lighten(m['c'], 0.3), m['cl']]), sw=4)
    s.path('M18 82 Q64 62 110 82 L106 94 Q64 78 22 94 Z', fill=s.lin([lighten(m['c'], 0.1), darken(m['cl'], 0.2)]), sw=4)
    s.path('M40 38 Q52 30 64 30', stroke='#ffffff', sw=4, op=0.45)
    if r == 'common':
      s.path('M64 26 V74', stroke=m['ml'], sw=4)
    return
  s.path('M24 92 V62 Q24 24 64 22 Q104 24 104 62 V92 L88 104 V70 H40 V104 Z', fill=s.lin([lighten(m['m'], 0.35), m['ml']]), sw=4)
  s.path('M40 70 H88 V80 H70 V104 H58 V80 H40 Z', fill=darken(m['ml'], 0.5), sw=3)
  s.path(rr(58, 20, 12, 50, 5), fill=s.lin([lighten(m['g'], 0.3), m['gl']]), sw=3)
  s.path('M36 40 Q46 30 56 28', stroke='#ffffff', sw=4, op=0.5)
  for x in (32, 96): s.circle(x, 84, 3.5, fill=m['m'], sw=2)

def glove(s, m, r='starter'):
  # Leather gloves up to the uncommon; plated gauntlets with knuckle guards above them.
  metal = r in ('rare', 'epic')
  top = lighten(m['m'], 0.3) if metal else lighten(m['c'], 0.3)
  bot = m['ml'] if metal else m['cl']
  s.path('M40 112 V82 Q30 70 32 50 Q34 38 42 40 L46 58 V26 Q46 18 53 18 Q60 18 60 26 V52 V20 Q60 12 67 12 Q74 12 74 20 V52 '
         'V24 Q74 16 81 16 Q88 16 88 24 V58 V36 Q88 30 94 30 Q100 30 100 38 V74 Q100 92 88 100 V112 Z',
         fill=s.lin([top, bot]), sw=4)
  if metal:
    for x, y, w in ((47, 32, 12), (61, 26, 12), (75, 30, 12), (89, 44, 10)):
      s.path(rr(x, y, w, 6, 2.5), fill=darken(bot, 0.15), sw=2.5)
    s.path(rr(44, 60, 56, 14, 5), fill=s.lin([lighten(m['m'], 0.4), m['ml']]), sw=3.5)
  if r == 'starter':
    s.path(rr(36, 96, 56, 20, 6), fill=s.lin([lighten(m['m'], 0.2), m['ml']]), sw=4)
  else:
    cuff = s.lin([lighten(m['m'], 0.2), m['ml']]) if metal else s.lin([lighten(m['cl'], 0.25), darken(m['cl'], 0.2)])
    s.path(rr(34, 92, 60, 24, 7), fill=cuff, sw=4)
    if r in ('rare', 'epic'): gem(s, 64, 104, 8, m)
    elif r == 'uncommon': s.circle(64, 104, 5, fill=m['g'], sw=3)
  s.path('M52 28 V44 M67 22 V40', stroke='#ffffff', sw=3, op=0.4)

def fist(s):
  # The bare hands that fight when no weapon is worn: a clenched fist over a wrapped wrist.
  skin = s.lin([lighten(P['skin'], 0.2), P['skin_lo']])
  s.path(rr(42, 90, 44, 28, 6), fill=s.lin(['#efe2c4', '#b8a27a']), sw=4)
  s.path('M50 96 L78 110 M50 108 L70 118', stroke='#8c7850', sw=2.5, op=0.7)
  s.path(rr(30, 42, 68, 56, 18), fill=skin, sw=4)
  for i in range(4):
    s.path(rr(31 + i * 16.5, 30, 17, 30, 8.5), fill=skin, sw=4)
  s.path('M30 74 Q30 62 44 62 H76 Q86 62 86 72 Q86 82 76 82 H46 Q32 82 30 74 Z', fill=skin, sw=4)
  s.path('M40 36 Q44 32 48 34', stroke='#ffffff', sw=3, op=0.5)

def chestplate(s, m, r):
  metal = r not in ('common', 'starter')
  top = lighten(m['m'], 0.3) if metal else lighten(m['c'], 0.25)
  bot = m['ml'] if metal else m['cl']
  s.path('M34 16 L50 22 Q64 30 78 22 L94 16 L118 34 L106 56 L98 52 V108 Q64 122 30 108 V52 L22 56 L10 34 Z',
         fill=s.lin([top, bot]), sw=4)
  s.path('M50 22 Q64 40 78 22', fill=None, stroke=darken(bot, 0.3), sw=4)
  s.path('M64 40 V112', stroke=darken(bot, 0.25), sw=3, op=0.7)
  s.path(rr(30, 84, 68, 12, 4), fill=s.lin(['#8a5a34', '#4e2a12']), sw=3)
  s.path(rr(56, 82, 16, 16, 3), fill=P['gold'] if r == 'epic' else m['m'], sw=3)
  s.path('M40 40 Q46 34 56 34', stroke='#ffffff', sw=4, op=0.45)
  if r in ('uncommon', 'rare', 'epic'): gem(s, 64, 60, 9, m)

def boots(s, m, r):
  metal = r in ('rare', 'epic')
  for dx, k in ((-18, 0.85), (18, 1)):
    s.open('translate(%s %s)' % (dx, 0 if k == 1 else -6))
    top = lighten(m['c'], 0.25) if not metal else lighten(m['m'], 0.3)
    bot = m['cl'] if not metal else m['ml']
    s.path('M44 18 H76 V80 Q100 82 104 100 V108 H40 Z', fill=s.lin([top, bot]), sw=4)
    s.path(rr(40, 16, 40, 14, 5), fill=s.lin([lighten(m['c'], 0.4), m['cl']]) if not metal else m['g'], sw=4)
    s.path('M40 100 H104 V110 H40 Z', fill='#4e2a12', sw=4)
    s.path('M50 36 V70', stroke='#ffffff', sw=4, op=0.4)
    s.close()

WEAPONS = {'sword': sword, 'hammer': hammer, 'staff': staff, 'bow': bow, 'daggers': daggers}

def icon_bg(s, r):
  # Item icons are drawn on clear ground; the card frame carries the rarity.
  s.ellipse(64, 116, 40, 7, fill='#000000', stroke=None, op=0.18)
  if r == 'epic': glow(s, P['epic'], 60)

def items():
  for r in RARITIES:
    m = MAT[r]
    for w, fn in WEAPONS.items():
      s = Svg(128, 128); icon_bg(s, r); fn(s, m); s.save('icons/icon_weapon_%s_%s' % (w, r))
    for slot, fn in (('head', helmet), ('shoulders', glove), ('chest', chestplate), ('feet', boots)):
      s = Svg(128, 128); icon_bg(s, r); fn(s, m, r); s.save('icons/icon_armor_%s_%s' % (slot, r))
  m = MAT['starter']
  for name, fn in (('swordshield', sword), ('hammer', hammer), ('staff', staff), ('dagger', daggers)):
    s = Svg(128, 128); icon_bg(s, 'common'); fn(s, MAT['common'], wooden=True)
    s.save('icons/icon_weapon_simple_wooden_%s_1' % name)
  s = Svg(128, 128); icon_bg(s, 'common'); bow(s, MAT['common'], wooden=True); s.save('icons/icon_weapon_simple_bow_1')
  s = Svg(128, 128); icon_bg(s, 'common'); fist(s); s.save('icons/icon_weapon_fists')
  for name, fn in (('head', lambda s: helmet(s, m, 'starter')), ('body', lambda s: chestplate(s, m, 'starter')),
                   ('boot', lambda s: boots(s, m, 'starter')), ('hand', lambda s: glove(s, m))):
    s = Svg(128, 128); icon_bg(s, 'common'); fn(s); s.save('icons/icon_armor_common_starter_red_%s' % name)

def coin(s, x, y, r):
  s.ellipse(x, y + 3, r, r * 0.92, fill=P['gold_lo'], sw=3.5)
  s.ellipse(x, y, r, r * 0.92, fill=s.rad([P['gold_hi'], P['gold'], P['gold_lo']], fx=0.35, fy=0.3), sw=3.5)
  s.ellipse(x, y, r * 0.62, r * 0.56, fill=None, stroke=P['gold_lo'], sw=2.5)
  s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.5), f(y - r * 0.35), f(x - r * 0.3), f(y - r * 0.65), f(x), f(y - r * 0.7)),
         stroke='#ffffff', sw=2.5, op=0.7)

def gem_big(s, x, y, k, c=None, lo=None, hi=None):
  c, lo, hi = c or P['gem'], lo or P['gem_lo'], hi or P['gem_hi']
  pts = [(x - 30 * k, y - 10 * k), (x - 16 * k, y - 28 * k), (x + 16 * k, y - 28 * k), (x + 30 * k, y - 10 * k), (x, y + 32 * k)]
  s.poly(pts, fill=s.lin([hi, c, lo]), sw=4)
  s.poly([(x - 30 * k, y - 10 * k), (x + 30 * k, y - 10 * k), (x, y + 32 * k)], fill=lo, stroke=None, op=0.35)
  s.poly([(x - 16 * k, y - 28 * k), (x, y - 10 * k), (x + 16 * k, y - 28 * k)], fill='#ffffff', stroke=None, op=0.35)
  s.path('M%s %s L%s %s L%s %s L%s %s' % (f(x - 30 * k), f(y - 10 * k), f(x - 10 * k), f(y - 10 * k), f(x), f(y + 32 * k), f(x + 10 * k), f(y - 10 * k)),
         stroke=darken(lo, 0.3), sw=2, op=0.6)
  s.poly(pts, fill=None, sw=4)

def quest_star(s, x, y, k):
  s.poly(star(x, y + 3 * k, 40 * k, 18 * k), fill=P['quest_lo'], sw=4)
  s.poly(star(x, y, 40 * k, 18 * k), fill=s.rad(['#ffe0a0', P['quest'], P['quest_lo']], fx=0.4, fy=0.35), sw=4)
  s.poly(star(x, y, 20 * k, 9 * k), fill='#ffffff', stroke=None, op=0.35)

def resources():
  s = Svg(128, 128)
  coin(s, 46, 84, 28); coin(s, 84, 78, 28); coin(s, 62, 50, 30)
  s.save('icons/gold')
  s = Svg(128, 128); gem_big(s, 64, 62, 1.55); s.save('icons/gem')
  s = Svg(128, 128); quest_star(s, 64, 64, 1.35); s.save('icons/quest_point')
  # bags of gold and gems for the store
  for name, fill in (('bag_gold', lambda s: [coin(s, 40, 40, 16), coin(s, 84, 34, 16), coin(s, 62, 26, 16)]),
                     ('bag_gems', lambda s: [gem_big(s, 44, 34, 0.5), gem_big(s, 84, 30, 0.55), gem_big(s, 64, 22, 0.6)])):
    s = Svg(128, 128)
    s.ellipse(64, 118, 44, 8, fill='#000000', stroke=None, op=0.2)
    s.path('M30 44 Q64 30 98 44 Q124 90 100 112 Q64 124 28 112 Q4 90 30 44 Z', fill=s.lin(['#d9a866', '#8c5a2b']), sw=4)
    fill(s)
    s.path('M34 50 Q64 58 94 50', fill=None, stroke='#6e4420', sw=7)
    s.path('M34 50 Q64 58 94 50', fill=None, stroke='#e05a44', sw=3)
    s.path('M40 70 Q36 90 44 104', stroke='#ffffff', sw=4, op=0.35)
    s.save('icons/' + name)

def skill_frame(s, cls):
  c = {'warrior': P['red'], 'mage': P['blue'], 'ranger': P['green']}[cls]
  s.path(rr(4, 6, 120, 120, 24), fill='#000000', stroke=None, op=0.25)
  s.path(rr(4, 4, 120, 120, 24), fill=s.rad([lighten(c, 0.45), c, darken(c, 0.45)], cy=0.35, r=0.7), sw=4)
  s.path(rr(12, 12, 104, 104, 18), fill=None, stroke='#ffffff', sw=2, op=0.3)

def skills():
  def cleave(s):
    s.path('M20 92 Q40 24 110 22 Q62 40 44 104 Z', fill=s.lin(['#ffffff', '#bfe6ff']), sw=4)
    s.open('rotate(40 64 64)'); blade(s, MAT['rare']); s.close()
  def shield_bash(s):
    d = 'M64 14 L100 26 V56 Q100 90 64 112 Q28 90 28 56 V26 Z'
    s.path(d, fill=s.lin(['#e7eef5', '#8ea2b6']), sw=4)
    s.path('M64 28 L88 36 V56 Q88 80 64 96 Q40 80 40 56 V36 Z', fill=s.lin([P['red'], P['red_lo']]), sw=3)
    for a in (-30, 0, 30):
      s.path('M%s %s L%s %s' % (f(64 + 52 * math.sin(math.radians(a))), f(64 - 52 * math.cos(math.radians(a)) + 2),
             f(64 + 62 * math.sin(math.radians(a))), f(64 - 62 * math.cos(math.radians(a)) + 2)), stroke='#fff3a0', sw=6)
  def war_cry(s):
    s.path('M30 48 L58 40 L96 18 V106 L58 84 L30 76 Z', fill=s.lin([P['gold_hi'], P['gold_lo']]), sw=4)
    s.path(rr(20, 44, 20, 36, 6), fill=P['wood'], sw=4)
    for i, r in enumerate((14, 24)):
      s.path('M%s 42 Q%s 62 %s 82' % (104 + i * 8, 112 + i * 10, 104 + i * 8), stroke='#ffffff', sw=5)
  def whirlwind(s):
    for i in range(3):
      s.open('rotate(%d 64 64)' % (i * 120))
      d = 'M64 18 Q104 20 108 58 Q96 34 64 32 Z'
      s.path(d, fill=s.lin(['#ffffff', '#bfe6ff']), sw=3.5)
      s.close()
    s.circle(64, 64, 22, fill=s.rad(['#ffffff', '#d7efff', '#8fc8f0']), sw=4)
    s.open('rotate(-45 64 64) translate(32 22) scale(0.5)'); blade(s, MAT['rare']); s.close()
  def fireball(s):
    s.path('M22 106 Q20 60 60 40 Q52 20 74 10 Q72 30 92 34 Q112 46 108 72 Q104 104 66 110 Q40 114 22 106 Z',
           fill=s.lin(['#ffe066', '#ff8a2a', '#d9361a']), sw=4)
    s.path('M44 96 Q40 72 62 58 Q62 72 78 74 Q90 80 84 94 Q70 106 44 96 Z', fill=s.lin(['#fff8c0', '#ffd23f']), stroke=None)
  def frost_nova(s):
    for a in range(0, 360, 60):
      s.open('rotate(%d 64 64)' % a)
      s.poly([(64, 10), (72, 40), (64, 64), (56, 40)], fill=s.lin(['#ffffff', '#9fdcff']), sw=3.5)
      s.path('M64 28 L74 20 M64 28 L54 20', stroke='#ffffff', sw=3)
      s.close()
    s.circle(64, 64, 12, fill='#e9f8ff', sw=3.5)
  def lightning(s):
    s.poly([(74, 8), (34, 68), (60, 68), (46, 120), (96, 52), (68, 52), (86, 8)], fill=s.lin(['#ffffff', '#fff27a', '#ffc21a']), sw=4)
  def heal(s):
    s.path('M64 108 Q16 76 18 46 Q20 20 44 20 Q58 20 64 34 Q70 20 84 20 Q108 20 110 46 Q112 76 64 108 Z',
           fill=s.rad(['#ffd0e0', '#ff6f9a', '#d0305f'], fx=0.4, fy=0.3), sw=4)
    s.path('M64 42 V84 M43 63 H85', stroke=INK, sw=14); s.path('M64 42 V84 M43 63 H85', stroke='#ffffff', sw=8)
  def power_shot(s):
    s.path('M14 64 H100', stroke=INK, sw=9); s.path('M14 64 H100', stroke=P['wood_hi'], sw=4)
    s.poly([(118, 64), (96, 50), (96, 78)], fill='#e9f2f8', sw=4)
    s.poly([(16, 64), (6, 50), (26, 50), (36, 64), (26, 78), (6, 78)], fill=P['red'], sw=3)
    for y in (40, 88):
      s.path('M30 %d H80' % y, stroke='#ffffff', sw=5, op=0.8)
  def arrow_rain(s):
    for x, y in ((34, 20), (64, 34), (94, 16), (48, 64), (82, 60)):
      s.open('translate(%d %d) rotate(160)' % (x, y))
      s.path('M0 -4 V-40', stroke=INK, sw=7); s.path('M0 -4 V-40', stroke=P['wood_hi'], sw=3)
      s.poly([(0, 8), (-8, -6), (8, -6)], fill='#e9f2f8', sw=3)
      s.close()
    s.ellipse(64, 104, 44, 10, fill=None, stroke='#ffffff', sw=4, op=0.7)
  def poison_trap(s):
    s.path('M18 84 L40 66 L52 84 L64 62 L76 84 L88 66 L110 84 V100 H18 Z', fill=s.lin(['#c9d2d9', '#6d7a86']), sw=4)
    for x, y, r in ((50, 44, 14), (76, 34, 18), (62, 20, 10)):
      s.circle(x, y, r, fill=s.rad(['#e2ff9a', '#8fd14a', '#4f8a2a'], fx=0.35, fy=0.3), sw=3.5, op=0.95)
  def dash(s):
    for i, y in enumerate((40, 64, 88)):
      s.path('M%d %d H%d' % (14 + i * 6, y, 64 + i * 4), stroke='#ffffff', sw=7, op=0.85)
    s.path('M60 22 L110 64 L60 106 L72 64 Z', fill=s.lin(['#ffffff', '#c6f0b0']), sw=4)
  table = [('warrior', 'cleave', cleave), ('warrior', 'shield_bash', shield_bash), ('warrior', 'war_cry', war_cry),
           ('warrior', 'whirlwind', whirlwind), ('mage', 'fireball', fireball), ('mage', 'frost_nova', frost_nova),
           ('mage', 'lightning', lightning), ('mage', 'heal', heal), ('ranger', 'power_shot', power_shot),
           ('ranger', 'arrow_rain', arrow_rain), ('ranger', 'poison_trap', poison_trap), ('ranger', 'dash', dash)]
  for cls, name, fn in table:
    s = Svg(128, 128); skill_frame(s, cls); fn(s); s.save('icons/skill_%s' % name)
  # class tags
  for cls, fn in (('warrior', lambda s: sword(s, MAT['rare'], shield=False)), ('mage', lambda s: staff(s, MAT['rare'])),
                  ('ranger', lambda s: bow(s, MAT['uncommon']))):
    s = Svg(128, 128)
    c = {'warrior': P['red'], 'mage': P['blue'], 'ranger': P['green']}[cls]
    s.circle(64, 66, 58, fill='#000000', stroke=None, op=0.25)
    s.circle(64, 64, 58, fill=s.rad([lighten(c, 0.4), c, darken(c, 0.4)], cy=0.35), sw=4)
    s.open('translate(14 14) scale(0.78)'); fn(s); s.close()
    s.save('icons/class_%s' % cls)

EMOTE_BG = '#fffaf0'
def emotes():
  def face(s, c=P['gold']):
    s.circle(48, 50, 34, fill=s.rad(['#fff5b0', c, P['gold_lo']], fx=0.38, fy=0.3), sw=4)
  def over_here(s):
    s.ellipse(48, 80, 26, 8, fill=P['blue'], sw=3, op=0.9)
    s.path('M48 74 L30 48 H40 V14 H56 V48 H66 Z', fill=s.lin(['#bfe3ff', P['blue'], P['blue_lo']]), sw=4)
  def charge(s):
    for a in (-40, 40):
      s.open('rotate(%d 48 48) translate(16 6) scale(0.5)' % a); blade(s, MAT['rare'])
      s.path(rr(38, 84, 52, 11, 5), fill=P['gold'], sw=4); s.path(rr(58, 94, 12, 20, 4), fill=P['wood'], sw=4); s.close()
  def help_(s):
    s.circle(48, 48, 34, fill=s.rad(['#ffb4a6', P['red'], P['red_lo']], fx=0.38, fy=0.3), sw=4)
    s.path('M48 30 V62 M32 46 H64', stroke=INK, sw=14); s.path('M48 30 V62 M32 46 H64', stroke='#ffffff', sw=8)
  def map_(s):
    s.path('M14 24 L36 16 L60 26 L82 18 V74 L60 82 L36 72 L14 80 Z', fill=s.lin([P['parch_hi'], P['parch_lo']]), sw=4)
    s.path('M36 16 V72 M60 26 V82', stroke=P['parch_dk'], sw=3)
    s.path('M22 64 Q34 44 48 52 Q60 58 70 34', stroke=P['red'], sw=4, extra='stroke-dasharray="5 5"')
    s.path('M64 30 L76 42 M76 30 L64 42', stroke=P['red_lo'], sw=5)
  def wave(s):
    s.path('M30 86 V56 Q22 46 24 36 L32 34 L36 46 V20 Q36 14 42 14 Q48 14 48 20 V40 V14 Q48 8 54 8 Q60 8 60 14 V40 '
           'V18 Q60 12 66 12 Q72 12 72 18 V46 V32 Q72 26 77 26 Q82 26 82 32 V62 Q82 80 70 86 Z',
           fill=s.lin([P['skin'], P['skin_lo']]), sw=4)
    for i in range(3): s.path('M%d %d Q%d %d %d %d' % (12, 40 + i * 10, 6, 46 + i * 10, 12, 52 + i * 10), stroke=P['blue'], sw=3)
  def laugh(s):
    face(s)
    s.path('M30 40 Q36 34 42 40 M54 40 Q60 34 66 40', stroke=INK, sw=4)
    s.path('M28 54 Q48 52 68 54 Q64 76 48 76 Q32 76 28 54 Z', fill='#8a2a22', sw=4)
    s.path('M34 66 Q48 62 62 66 Q58 74 48 74 Q38 74 34 66 Z', fill='#ff8a8a', stroke=None)
  def cheer(s):
    s.poly(star(48, 48, 38, 16), fill=s.rad([P['gold_hi'], P['gold'], P['gold_lo']]), sw=4)
    for x, y in ((14, 14), (84, 20), (80, 80)): s.poly(star(x, y, 8, 3, 4), fill='#ffffff', stroke=INK, sw=2)
  def thumbs_up(s):
    s.path('M28 84 V46 L42 44 L50 16 Q62 14 60 30 L58 42 H76 Q86 44 82 56 Q88 62 82 68 Q86 76 78 80 Q80 88 70 88 H40 Z',
           fill=s.lin([P['skin'], P['skin_lo']]), sw=4)
    s.path(rr(12, 44, 18, 44, 4), fill=P['blue'], sw=4)
  def sad(s):
    face(s, '#9fd0ff')
    s.path('M30 44 Q36 40 42 44 M54 44 Q60 40 66 44', stroke=INK, sw=4)
    s.path('M34 68 Q48 56 62 68', stroke=INK, sw=4)
    s.path('M36 50 Q32 60 36 62 Q40 60 36 50 Z', fill='#4fa8ee', sw=2)
  def victory(s):
    s.path('M26 16 H70 V34 Q70 58 48 62 Q26 58 26 34 Z', fill=s.lin([P['gold_hi'], P['gold'], P['gold_lo']]), sw=4)
    s.path('M26 22 Q10 22 12 34 Q14 44 28 46 M70 22 Q86 22 84 34 Q82 44 68 46', stroke=INK, sw=4)
    s.path(rr(42, 60, 12, 12, 2), fill=P['gold_lo'], sw=4)
    s.path(rr(30, 70, 36, 12, 4), fill=P['wood'], sw=4)
    s.path('M36 24 Q38 40 46 48', stroke='#ffffff', sw=4, op=0.5)
  for name, fn in (('over_here', over_here), ('charge', charge), ('help', help_), ('map', map_), ('wave', wave),
                   ('laugh', laugh), ('cheer', cheer), ('thumbs_up', thumbs_up), ('sad', sad), ('victory', victory)):
    s = Svg(96, 96); fn(s); s.save('emotes/%s' % name)

BANNERS = [('crimson_sword', '#d8463a', 'sword'), ('azure_star', '#3f8fe0', 'star'), ('emerald_tree', '#3fae4f', 'tree'),
           ('gold_crown', '#e6a91c', 'crown'), ('violet_moon', '#8e4fd0', 'moon'), ('orange_flame', '#f07c2a', 'flame'),
           ('teal_wave', '#24a8a0', 'wave'), ('silver_shield', '#8f9ba8', 'shield')]
def banners():
  for name, c, emblem in BANNERS:
    s = Svg(96, 128)
    s.path(rr(10, 6, 76, 10, 5), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=4)
    s.path('M16 14 H80 V112 L48 96 L16 112 Z', fill=s.lin([lighten(c, 0.3), c, darken(c, 0.35)]), sw=4)
    s.path('M22 20 H74 V102 L48 89 L22 102 Z', fill=None, stroke=P['gold'], sw=3)
    W = '#fff6dc'
    if emblem == 'sword':
      s.path('M48 28 L54 36 V68 H42 V36 Z', fill=W, sw=3); s.path(rr(34, 66, 28, 7, 3), fill=P['gold'], sw=3)
      s.path(rr(44, 72, 8, 12, 2), fill=P['wood'], sw=3)
    elif emblem == 'star': s.poly(star(48, 56, 22, 9), fill=W, sw=3)
    elif emblem == 'tree':
      s.path(rr(44, 62, 8, 20, 2), fill=P['wood'], sw=3); s.path(blob(48, 50, 20, 17, 7, 0.1, 3), fill=W, sw=3)
    elif emblem == 'crown': s.path('M28 44 L36 54 L48 36 L60 54 L68 44 L64 72 H32 Z', fill=W, sw=3)
    elif emblem == 'moon': s.path('M58 34 Q30 34 30 58 Q30 82 58 82 Q40 74 40 58 Q40 42 58 34 Z', fill=W, sw=3)
    elif emblem == 'flame': s.path('M48 30 Q66 50 62 66 Q58 82 48 82 Q34 82 32 68 Q30 54 42 46 Q40 58 48 60 Q50 44 48 30 Z', fill=W, sw=3)
    elif emblem == 'wave': s.path('M26 62 Q36 46 46 58 Q56 70 70 52 V70 Q56 86 46 74 Q36 62 26 78 Z', fill=W, sw=3)
    elif emblem == 'shield': s.path('M48 32 L66 38 V54 Q66 72 48 82 Q30 72 30 54 V38 Z', fill=W, sw=3)
    s.save('icons/banner_%s' % name)

if __name__ == '__main__':
  items(); resources(); skills(); emotes(); banners()
