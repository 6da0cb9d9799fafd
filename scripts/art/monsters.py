from riglib import *

SW = 2

def both(*t):
  o = {}
  for x in t: o.update(x)
  return o

def common_clips(slots, A, body='body', hurt_bone='body', death_fall=True):
  A['hurt'] = {'bones': {hurt_bone: both(rot((0, 0), (0.06, 12, 'ease'), (0.35, 0)), mov((0, 0, 0), (0.06, -6, 0, 'ease'), (0.35, 0, 0)))},
               'slots': flash_slots(slots, 0.05, 0.3)}
  fall = {'root': both(rot((0, 0, 'ease'), (0.5, 80 if death_fall else 0)), scl((0, 1, 1), (0.5, 1, 1 if death_fall else 0.2)))}
  A['death'] = {'bones': fall, 'slots': fade_slots(slots, 0.6, 1.2)}
  A['death_idle'] = {'bones': {'root': both(rot((0, 80 if death_fall else 0)), scl((0, 1, 1 if death_fall else 0.2)))},
                     'slots': {s: {'color': [kc(0, '#FFFFFF00')]} for s in slots}}
  A['spawn'] = {'bones': {'root': scl((0, 0.2, 0.2, 'ease'), (0.3, 1.12, 1.12, 'ease'), (0.45, 1, 1))},
                'slots': {s: {'color': [kc(0, '#FFFFFF00'), kc(0.25, '#FFFFFFFF')]} for s in slots}}
  return A

# ---------------------------------------------------------------------------------------------------- humanoids
def humanoid(name, parts, dims, extra_clips=None, scale=1.0):
  """parts: image names by role; dims: geometry in rig units."""
  d = dims
  bones = [{'name': 'root'}, {'name': 'hip', 'parent': 'root', 'y': d['hip']},
           {'name': 'leg_back', 'parent': 'hip', 'x': -d['legx']}, {'name': 'leg_front', 'parent': 'hip', 'x': d['legx']},
           {'name': 'body', 'parent': 'hip', 'y': 2},
           {'name': 'arm_back', 'parent': 'body', 'x': -d['armx'], 'y': d['shoulder']},
           {'name': 'hand_back', 'parent': 'arm_back', 'y': -d['arm'][1] + 6},
           {'name': 'head', 'parent': 'body', 'x': d.get('headx', 0), 'y': d['neck']},
           {'name': 'arm_front', 'parent': 'body', 'x': d['armx'], 'y': d['shoulder']},
           {'name': 'hand_front', 'parent': 'arm_front', 'y': -d['arm'][1] + 6}]
  order = ['arm_back', 'offhand', 'leg_back', 'leg_front', 'body', 'head', 'arm_front', 'weapon']
  bone_of = {'arm_back': 'arm_back', 'offhand': 'hand_back', 'leg_back': 'leg_back', 'leg_front': 'leg_front', 'body': 'body',
             'head': 'head', 'arm_front': 'arm_front', 'weapon': 'hand_front'}
  slots = [{'name': s, 'bone': bone_of[s], 'attachment': s if not s.startswith('arm') and not s.startswith('leg') else s.split('_')[0]}
           for s in order if s in parts or s.split('_')[0] in parts]
  aw, ah = d['arm']; lw, lh = d['leg']
  skin = {}
  if 'arm' in parts:
    for s in ('arm_back', 'arm_front'): skin[s] = {'arm': pic(parts['arm'], 0, -ah / 2 + 4, aw, ah)}
  if 'leg' in parts:
    for s in ('leg_back', 'leg_front'): skin[s] = {'leg': pic(parts['leg'], d.get('footx', 0), -lh / 2 + 3, lw, lh)}
  skin['body'] = {'body': pic(parts['body'], 0, d['torso'][1] / 2, *d['torso'])}
  skin['head'] = {'head': pic(parts['head'], d['headpic'][0], d['headpic'][1], *d['headsize'])}
  if 'weapon' in parts: skin['weapon'] = {'weapon': pic(parts['weapon'], *d['weaponpic'])}
  if 'offhand' in parts: skin['offhand'] = {'offhand': pic(parts['offhand'], *d['offhandpic'])}
  names = [s['name'] for s in slots]
  A = {}
  A['idle'] = {'bones': merge({'body': rot((0, 0, 'ease'), (0.7, 2.5, 'ease'), (1.4, 0))},
                              {'hip': mov((0, 0, 0, 'ease'), (0.7, 0, -2 * scale, 'ease'), (1.4, 0, 0))},
                              {'head': rot((0, 0, 'ease'), (0.7, -3, 'ease'), (1.4, 0))},
                              {'arm_front': rot((0, 4, 'ease'), (0.7, 10, 'ease'), (1.4, 4))},
                              {'arm_back': rot((0, -4, 'ease'), (0.7, -10, 'ease'), (1.4, -4))})}
  T = d.get('stride', 0.55)
  A['run'] = {'bones': merge(
    {'leg_front': rot((0, 30, 'ease'), (T / 2, -30, 'ease'), (T, 30))}, {'leg_back': rot((0, -30, 'ease'), (T / 2, 30, 'ease'), (T, -30))},
    {'arm_front': rot((0, -35, 'ease'), (T / 2, 35, 'ease'), (T, -35))}, {'arm_back': rot((0, 35, 'ease'), (T / 2, -35, 'ease'), (T, 35))},
    {'body': rot((0, -8), (T, -8))},
    {'hip': mov((0, 0, 0, 'ease'), (T / 4, 0, 4 * scale, 'ease'), (T / 2, 0, 0, 'ease'), (3 * T / 4, 0, 4 * scale, 'ease'), (T, 0, 0))})}
  w, h, e = d.get('swing', (205, 55, (0.25, 0.35, 0.7)))
  A['attack'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (e[0], w), (e[1], h, 'ease'), (e[2], 0))},
    {'arm_back': rot((0, 0, 'ease'), (e[0], -30), (e[1], 20, 'ease'), (e[2], 0))},
    {'body': rot((0, 0, 'ease'), (e[0], 10), (e[1], -14, 'ease'), (e[2], 0))},
    {'hip': mov((0, 0, 0, 'ease'), (e[0], -3 * scale, 0), (e[1], 6 * scale, -2, 'ease'), (e[2], 0, 0))}),
    'events': [{'time': e[1], 'name': 'hit'}]}
  A['cast'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.3, 160, 'ease'), (0.45, 100), (0.8, 0))},
    {'arm_back': rot((0, 0, 'ease'), (0.3, 170, 'ease'), (0.45, 110), (0.8, 0))},
    {'body': rot((0, 0, 'ease'), (0.3, 6, 'ease'), (0.45, -6), (0.8, 0))},
    {'hip': mov((0, 0, 0, 'ease'), (0.3, 0, 5 * scale, 'ease'), (0.45, 0, 0))}), 'events': [{'time': 0.45, 'name': 'cast'}]}
  common_clips(names, A)
  if extra_clips: extra_clips(A)
  return bones, slots, skin, A

# ---------------------------------------------------------------------------------------------------- drawings
GOB, GOB_LO = '#8fd05a', '#4f8a2a'
def gob_head(s, w, h):
  s.path('M8 30 L-2 14 L16 22 Z', fill=s.lin([GOB, GOB_LO]), sw=SW)  # ear (back)
  s.path('M8 30 Q6 6 32 5 Q56 5 58 28 Q60 44 48 50 Q32 56 18 50 Q8 44 8 30 Z', fill=s.lin([GOB, GOB_LO]), sw=SW)
  s.path('M54 28 Q68 30 62 38 Q58 40 54 36', fill=GOB, sw=SW)     # long nose
  s.ellipse(42, 24, 6, 7, fill='#fff7c0', sw=1.6); s.circle(44, 25, 3, fill=INK, stroke=None)
  s.path('M34 14 L50 18', stroke=INK, sw=2.4)
  s.path('M36 42 Q44 46 52 42', stroke=INK, sw=2)
  s.path('M40 43 L42 47 L44 43', fill='#ffffff', sw=1)
def gob_body(s, w, h):
  s.path('M6 40 Q2 18 8 4 Q20 -1 32 4 Q38 14 36 40 Z', fill=s.lin(['#b08a5a', '#6e4a2a']), sw=SW)
  s.path('M6 30 L12 36 L18 30 L24 36 L30 30 L36 36 V42 H6 Z', fill='#8a6a4a', sw=1.6)
  s.path(rr(4, 22, 34, 6, 2), fill='#4e2a12', sw=1.5)
def limb(c, lo, rounded=7):
  def draw(s, w, h):
    s.path(rr(1.5, 1.5, w - 3, h - 3, min(rounded, (w - 3) / 2)), fill=s.lin([lighten(c, 0.2), lo], 0, 0, 1, 0), sw=SW)
  return draw
def foot_limb(c, lo, foot='#4e2a12'):
  def draw(s, w, h):
    s.path(rr(2, 1.5, w - 5, h - 6, (w - 5) / 2), fill=s.lin([lighten(c, 0.2), lo], 0, 0, 1, 0), sw=SW)
    s.path('M1 %s H%s Q%s %s %s %s V%s H1 Z' % (f(h - 10), f(w - 4), f(w + 4), f(h - 9), f(w + 4), f(h - 3), f(h - 1.5)),
           fill=foot, sw=SW)
  return draw
def club(s, w, h):
  s.path('M5 70 Q3 40 6 20 Q4 4 12 2 Q22 2 20 20 Q18 40 11 70 Z', fill=s.lin([P['wood_hi'], P['wood_lo']], 0, 0, 1, 0), sw=SW)
  for y in (12, 24): s.poly([(18, y), (24, y + 3), (18, y + 6)], fill='#d8d8d8', sw=1.4)

BONE, BONE_LO = '#f4efe0', '#c2b89c'
def skull(s, w, h):
  s.path('M6 28 Q4 4 30 3 Q56 3 56 28 Q56 38 50 42 V52 H20 V44 Q6 40 6 28 Z', fill=s.lin([BONE, BONE_LO]), sw=SW)
  s.ellipse(40, 26, 7, 8, fill='#3a2a3a', sw=1.6); s.circle(41, 27, 2.5, fill='#ff6a4a', stroke=None)
  s.ellipse(20, 26, 5, 7, fill='#3a2a3a', sw=1.6, op=0.9)
  s.path('M50 34 L54 40 L48 40 Z', fill='#3a2a3a', stroke=None)
  s.path('M24 46 V52 M30 46 V52 M36 46 V52 M42 46 V52', stroke=INK, sw=1.4)
def ribs(s, w, h):
  s.path(rr(16, 0, 8, 44, 3), fill=BONE, sw=SW)
  for y in (8, 16, 24):
    s.path('M6 %d Q20 %d 34 %d' % (y + 4, y - 2, y + 4), fill=None, stroke=INK, sw=6)
    s.path('M6 %d Q20 %d 34 %d' % (y + 4, y - 2, y + 4), fill=None, stroke=BONE, sw=3)
  s.path('M6 40 Q20 32 34 40 L30 46 H10 Z', fill=s.lin([BONE, BONE_LO]), sw=SW)
def bone_limb(s, w, h):
  s.path('M%s 4 V%s' % (f(w / 2), f(h - 4)), stroke=INK, sw=7); s.path('M%s 4 V%s' % (f(w / 2), f(h - 4)), stroke=BONE, sw=4)
  for y in (4, h - 4): s.circle(w / 2, y, 4.5, fill=BONE, sw=1.6)
def bone_leg(s, w, h):
  bone_limb(s, w, h - 6)
  s.path('M1 %s H%s Q%s %s %s %s V%s H1 Z' % (f(h - 9), f(w - 2), f(w + 3), f(h - 8), f(w + 3), f(h - 2), f(h - 1)), fill=BONE, sw=SW)
def rusty_sword(s, w, h):
  s.path('M8 2 L13 10 V52 H3 V10 Z', fill=s.lin(['#c8b8a0', '#8a6a4a'], 0, 0, 1, 0), sw=1.8)
  s.path('M5 24 L9 28 M7 38 L11 40', stroke='#8a4a2a', sw=1.6)
  s.path(rr(0.5, 51, 15, 5, 2), fill='#6e5a4a', sw=1.6); s.path(rr(5.5, 56, 5, 11, 2), fill='#4e2a12', sw=1.6)
def round_shield(s, w, h):
  s.circle(20, 20, 18, fill=s.rad(['#b08a5a', '#6e4a2a']), sw=SW)
  s.circle(20, 20, 12, fill=None, stroke='#8a8a8a', sw=3)
  s.circle(20, 20, 5, fill='#a0a0a0', sw=1.6)

SHROOM_CAP, SHROOM_CAP_LO = '#ee5a45', '#a82a22'
def cap(s, w, h):
  s.path('M2 40 Q0 6 40 4 Q80 6 78 40 Q60 48 40 48 Q20 48 2 40 Z', fill=s.rad(['#ff9a7a', SHROOM_CAP, SHROOM_CAP_LO], cy=0.3), sw=SW)
  for x, y, r in ((20, 20, 6), (44, 14, 7), (62, 28, 5), (34, 34, 4)): s.ellipse(x, y, r, r * 0.8, fill='#fff6e8', sw=1.4)
def stem(s, w, h):
  s.path('M8 44 Q2 24 10 4 H34 Q42 24 36 44 Z', fill=s.lin(['#fff6e8', '#e0d0b8'], 0, 0, 1, 0), sw=SW)
  s.ellipse(28, 26, 4, 5, fill=INK, stroke=None); s.circle(29, 24, 1.5, fill='#ffffff', stroke=None)
  s.ellipse(16, 26, 3, 4.5, fill=INK, stroke=None, op=0.9)
  s.path('M18 36 Q23 40 28 36', stroke=INK, sw=1.8)
  s.ellipse(32, 32, 3, 2, fill='#ff8a8a', stroke=None, op=0.6)

ROCK, ROCK_LO, MOSS = '#a89c8c', '#6a6054', '#6ab04a'
def golem_head(s, w, h):
  SW = 3
  s.path('M4 10 L14 2 H44 L54 12 V36 L44 44 H14 L4 34 Z', fill=s.lin([lighten(ROCK, 0.2), ROCK_LO]), sw=SW)
  s.path('M8 8 Q20 0 34 4 L30 10 Q18 8 8 14 Z', fill=MOSS, sw=1.4)
  for x in (22, 40): s.path(rr(x - 5, 20, 10, 6, 2), fill='#7ff0ff', sw=1.4)
  s.path('M20 34 H40', stroke=INK, sw=2.2)
def golem_body(s, w, h):
  SW = 3
  s.path('M6 10 L18 0 H74 L88 12 L84 60 L70 74 H22 L6 58 Z', fill=s.lin([lighten(ROCK, 0.2), ROCK_LO]), sw=SW)
  s.path('M10 12 Q30 0 54 4 L48 14 Q30 10 12 22 Z', fill=MOSS, sw=1.4)
  s.path('M30 30 L46 40 L62 28 M46 40 V58', stroke='#7ff0ff', sw=3)
  s.path('M20 50 L30 56 M66 50 L74 46', stroke=ROCK_LO, sw=2)
def golem_arm(s, w, h):
  SW = 3
  s.path('M6 2 H30 L34 40 L28 60 H8 L2 40 Z', fill=s.lin([lighten(ROCK, 0.15), ROCK_LO], 0, 0, 1, 0), sw=SW)
  s.path('M0 58 Q0 50 8 50 H30 Q38 50 38 58 V78 Q38 86 30 86 H8 Q0 86 0 78 Z', fill=s.lin([lighten(ROCK, 0.2), ROCK_LO]), sw=SW)
  s.path('M8 66 H30 M8 74 H30', stroke=ROCK_LO, sw=2)
def golem_leg(s, w, h):
  SW = 3
  s.path('M4 2 H28 L30 30 H34 Q38 40 34 44 H0 Q-2 36 2 30 Z', fill=s.lin([lighten(ROCK, 0.15), ROCK_LO], 0, 0, 1, 0), sw=SW)

def build_humanoids():
  # goblin: small, quick, with a spiked club
  p = {'head': part('goblin', 'head', 62, 56, gob_head), 'body': part('goblin', 'body', 42, 42, gob_body),
       'arm': part('goblin', 'arm', 14, 30, limb(GOB, GOB_LO)), 'leg': part('goblin', 'leg', 18, 32, foot_limb('#8a6a4a', '#5a4028')),
       'weapon': part('goblin', 'club', 24, 72, club)}
  dims = {'hip': 30, 'legx': 6, 'armx': 6, 'shoulder': 30, 'arm': (14, 30), 'leg': (18, 32), 'neck': 34, 'torso': (42, 42),
          'headpic': (4, 22), 'headsize': (62, 56), 'weaponpic': (10, 22, 24, 72, -60), 'footx': 2, 'stride': 0.4}
  dims['weaponpic'] = (10, 22, 24, 72)
  b, sl, sk, A = humanoid('goblin', p, dims)
  # the club hangs forward and down, clear of the big head
  sk['weapon']['weapon'].update({'x': 26, 'y': -10, 'rotation': -115})
  skins = {'default': sk,
           'goblin_scout': {'head': {'head': pic(p['head'], 4, 22, 62, 56, color='#B8E0FF')}},
           'goblin_chief': {'head': {'head': pic(p['head'], 4, 22, 62, 56, color='#FFC0A0')}}}
  write_rig('goblin', rig_doc('goblin', b, sl, skins, A, head=(2, 54), impact=(0, 20)))

  p = {'head': part('skeleton', 'skull', 60, 54, skull), 'body': part('skeleton', 'ribs', 40, 46, ribs),
       'arm': part('skeleton', 'arm', 12, 34, bone_limb), 'leg': part('skeleton', 'leg', 16, 44, bone_leg),
       'weapon': part('skeleton', 'sword', 16, 70, rusty_sword), 'offhand': part('skeleton', 'shield', 40, 40, round_shield)}
  dims = {'hip': 42, 'legx': 6, 'armx': 6, 'shoulder': 36, 'arm': (12, 34), 'leg': (16, 44), 'neck': 42, 'torso': (40, 46),
          'headpic': (4, 24), 'headsize': (60, 54), 'weaponpic': (10, 22, 16, 70), 'offhandpic': (2, 0, 40, 40), 'footx': 2}
  b, sl, sk, A = humanoid('skeleton', p, dims)
  sk['weapon']['weapon']['rotation'] = -60
  skins = {'default': sk, 'skeleton_dark': {'head': {'head': pic(p['head'], 4, 24, 60, 54, color='#B8A8D8')},
                                            'body': {'body': pic(p['body'], 0, 23, 40, 46, color='#B8A8D8')}}}
  write_rig('skeleton', rig_doc('skeleton', b, sl, skins, A, head=(2, 58), impact=(0, 22)))

  p = {'head': part('shroomling', 'cap', 80, 50, cap), 'body': part('shroomling', 'stem', 44, 46, stem),
       'arm': part('shroomling', 'arm', 10, 18, limb('#fff6e8', '#d8c8b0', 5)),
       'leg': part('shroomling', 'leg', 14, 16, foot_limb('#fff6e8', '#d8c8b0', '#c8a878'))}
  dims = {'hip': 12, 'legx': 8, 'armx': 14, 'shoulder': 24, 'arm': (10, 18), 'leg': (14, 16), 'neck': 40, 'torso': (44, 46),
          'headpic': (0, 16), 'headsize': (80, 50), 'stride': 0.35, 'swing': (60, 140, (0.2, 0.3, 0.6))}
  def shroom_clips(A):
    A['attack'] = {'bones': merge({'body': rot((0, 0, 'ease'), (0.2, 14), (0.3, -26, 'ease'), (0.6, 0))},
                                  {'head': rot((0, 0, 'ease'), (0.2, 8), (0.3, -16, 'ease'), (0.6, 0))},
                                  {'hip': mov((0, 0, 0, 'ease'), (0.2, -4, 0), (0.3, 10, 0, 'ease'), (0.6, 0, 0))}),
                   'events': [{'time': 0.3, 'name': 'hit'}]}
  b, sl, sk, A = humanoid('shroomling', p, dims, shroom_clips)
  skins = {'default': sk, 'shroomling_blue': {'head': {'head': pic(p['head'], 0, 16, 80, 50, color='#9FB8FF')}},
           'shroomling_gold': {'head': {'head': pic(p['head'], 0, 16, 80, 50, color='#FFE08A')}}}
  write_rig('shroomling', rig_doc('shroomling', b, sl, skins, A, head=(0, 56), impact=(0, 22)))

  # boss: the stone golem, wide and slow, slamming with both fists
  p = {'head': part('golem', 'head', 58, 46, golem_head), 'body': part('golem', 'body', 92, 76, golem_body),
       'arm': part('golem', 'arm', 38, 88, golem_arm), 'leg': part('golem', 'leg', 36, 46, golem_leg)}
  dims = {'hip': 40, 'legx': 18, 'armx': 36, 'shoulder': 62, 'arm': (38, 88), 'leg': (36, 46), 'neck': 72, 'torso': (92, 76),
          'headpic': (6, 18), 'headsize': (58, 46), 'stride': 0.8, 'swing': (200, 40, (0.45, 0.6, 1.1))}
  def golem_clips(A):
    A['attack_slam'] = {'bones': merge(
      {'arm_front': rot((0, 0, 'ease'), (0.5, 190), (0.65, 20, 'ease'), (1.2, 0))},
      {'arm_back': rot((0, 0, 'ease'), (0.5, 185), (0.65, 25, 'ease'), (1.2, 0))},
      {'body': rot((0, 0, 'ease'), (0.5, 12), (0.65, -18, 'ease'), (1.2, 0))},
      {'hip': mov((0, 0, 0, 'ease'), (0.5, 0, 10), (0.65, 6, -8, 'ease'), (1.2, 0, 0))}),
      'events': [{'time': 0.65, 'name': 'hit'}]}
  b, sl, sk, A = humanoid('golem', p, dims, golem_clips, scale=2)
  frost = '#B8E0FF'
  skins = {'default': sk, 'golem_frost': {'body': {'body': pic(p['body'], 0, 38, 92, 76, color=frost)},
                                          'head': {'head': pic(p['head'], 6, 18, 58, 46, color=frost)}}}
  for n in ('arm_back', 'arm_front'): skins['golem_frost'][n] = {'arm': pic(p['arm'], 0, -40, 38, 88, color=frost)}
  for n in ('leg_back', 'leg_front'): skins['golem_frost'][n] = {'leg': pic(p['leg'], 0, -20, 36, 46, color=frost)}
  write_rig('golem', rig_doc('golem', b, sl, skins, A, head=(4, 56), impact=(0, 38)))

def rig_doc(name, bones, slots, skins, A, head, impact, ppu=100):
  return {'name': name, 'pixelsPerUnit': ppu, 'bones': bones, 'slots': slots, 'skins': skins,
          'points': [{'name': 'head', 'bone': 'head', 'x': head[0], 'y': head[1]},
                     {'name': 'impact', 'bone': 'body', 'x': impact[0], 'y': impact[1]}],
          'animations': A}

# ---------------------------------------------------------------------------------------------------- slime
def slime_body(s, w, h):
  s.path('M4 54 Q0 30 18 14 Q30 2 38 4 Q48 6 58 18 Q72 34 68 54 Q36 60 4 54 Z', fill=s.lin(['#ffffff', '#d8d8d8']), sw=SW)
  s.ellipse(22, 20, 7, 5, fill='#ffffff', stroke=None, op=0.8)
def slime_face(s, w, h):
  s.ellipse(8, 10, 4.5, 6, fill=INK, stroke=None); s.ellipse(22, 10, 4.5, 6, fill=INK, stroke=None)
  s.circle(9.5, 7.5, 1.8, fill='#ffffff', stroke=None); s.circle(23.5, 7.5, 1.8, fill='#ffffff', stroke=None)
  s.path('M11 18 Q15 22 19 18', stroke=INK, sw=1.8)

def build_slime():
  R = 'slime'
  body = part(R, 'body', 72, 58, slime_body); face = part(R, 'face', 30, 24, slime_face)
  bones = [{'name': 'root'}, {'name': 'body', 'parent': 'root'}, {'name': 'head', 'parent': 'body', 'x': 8, 'y': 28}]
  slots = [{'name': 'body', 'bone': 'body', 'attachment': 'body'}, {'name': 'face', 'bone': 'head', 'attachment': 'face'}]
  colours = {'default': '#7CE06A', 'slime_blue': '#6AB8F0', 'slime_red': '#F07A6A', 'slime_purple': '#B87AF0'}
  skins = {}
  for n, c in colours.items():
    skins[n] = {'body': {'body': pic(body, 0, 29, 72, 58, color=c)}}
  skins['default']['face'] = {'face': pic(face, 0, 0, 30, 24)}
  A = {}
  A['idle'] = {'bones': {'body': scl((0, 1, 1, 'ease'), (0.5, 1.08, 0.92, 'ease'), (1.0, 1, 1))}}
  A['run'] = {'bones': {'body': both(scl((0, 1.15, 0.85, 'ease'), (0.15, 0.92, 1.1, 'ease'), (0.3, 1, 1, 'ease'), (0.45, 1.15, 0.85)),
                                     mov((0, 0, 0, 'ease'), (0.15, 0, 18, 'ease'), (0.3, 0, 0), (0.45, 0, 0)))}}
  A['attack'] = {'bones': {'body': both(scl((0, 1, 1, 'ease'), (0.2, 1.2, 0.8, 'ease'), (0.3, 0.85, 1.2, 'ease'), (0.6, 1, 1)),
                                        mov((0, 0, 0, 'ease'), (0.2, -6, 0, 'ease'), (0.3, 22, 10, 'ease'), (0.6, 0, 0)))},
                 'events': [{'time': 0.3, 'name': 'hit'}]}
  common_clips(['body', 'face'], A, death_fall=False)
  write_rig(R, rig_doc(R, bones, slots, skins, A, head=(-8, 32), impact=(0, 26)))

# ---------------------------------------------------------------------------------------------------- quadrupeds
def quadruped(R, parts, d, colours=None):
  bones = [{'name': 'root'}, {'name': 'body', 'parent': 'root', 'y': d['hip']},
           {'name': 'leg_bl', 'parent': 'body', 'x': -d['legx'], 'y': -4}, {'name': 'leg_fl', 'parent': 'body', 'x': d['legx'], 'y': -4},
           {'name': 'tail', 'parent': 'body', 'x': -d['tailx'], 'y': d['taily']},
           {'name': 'leg_br', 'parent': 'body', 'x': -d['legx'] + 4, 'y': -6}, {'name': 'leg_fr', 'parent': 'body', 'x': d['legx'] + 4, 'y': -6},
           {'name': 'head', 'parent': 'body', 'x': d['headx'], 'y': d['heady']}]
  slots = [{'name': n, 'bone': n, 'attachment': a} for n, a in
           (('leg_bl', 'leg'), ('leg_fl', 'leg'), ('tail', 'tail'), ('body', 'body'), ('leg_br', 'leg'), ('leg_fr', 'leg'), ('head', 'head'))]
  lw, lh = d['leg']
  sk = {n: {'leg': pic(parts['leg'], 0, -lh / 2 + 4, lw, lh, color='#C8C0B8' if n in ('leg_bl', 'leg_fl') else None)}
        for n in ('leg_bl', 'leg_fl', 'leg_br', 'leg_fr')}
  sk['body'] = {'body': pic(parts['body'], 0, 0, *d['bodysize'])}
  sk['head'] = {'head': pic(parts['head'], d['headpic'][0], d['headpic'][1], *d['headsize'])}
  sk['tail'] = {'tail': pic(parts['tail'], -d['tailsize'][0] / 2 + 4, d['tailsize'][1] / 4, *d['tailsize'])}
  T = d.get('stride', 0.45)
  A = {}
  A['idle'] = {'bones': merge({'body': mov((0, 0, 0, 'ease'), (0.6, 0, -1.5, 'ease'), (1.2, 0, 0))},
                              {'head': rot((0, 0, 'ease'), (0.6, 4, 'ease'), (1.2, 0))},
                              {'tail': rot((0, 0, 'ease'), (0.3, 12, 'ease'), (0.6, -4, 'ease'), (0.9, 12, 'ease'), (1.2, 0))})}
  A['run'] = {'bones': merge(
    {'leg_fl': rot((0, 40, 'ease'), (T / 2, -35, 'ease'), (T, 40))}, {'leg_fr': rot((0, 25, 'ease'), (T / 2, -45, 'ease'), (T, 25))},
    {'leg_bl': rot((0, -35, 'ease'), (T / 2, 40, 'ease'), (T, -35))}, {'leg_br': rot((0, -45, 'ease'), (T / 2, 25, 'ease'), (T, -45))},
    {'body': both(rot((0, 3, 'ease'), (T / 2, -3, 'ease'), (T, 3)), mov((0, 0, 0, 'ease'), (T / 2, 0, 6, 'ease'), (T, 0, 0)))},
    {'tail': rot((0, 20, 'ease'), (T / 2, 5, 'ease'), (T, 20))})}
  A['attack'] = {'bones': merge(
    {'body': both(rot((0, 0, 'ease'), (0.2, 10), (0.3, -10, 'ease'), (0.6, 0)), mov((0, 0, 0, 'ease'), (0.2, -8, 0), (0.3, 16, 4, 'ease'), (0.6, 0, 0)))},
    {'head': rot((0, 0, 'ease'), (0.2, 14), (0.3, -18, 'ease'), (0.6, 0))},
    {'leg_fl': rot((0, 0), (0.3, 40, 'ease'), (0.6, 0))}, {'leg_fr': rot((0, 0), (0.3, 30, 'ease'), (0.6, 0))}),
    'events': [{'time': 0.3, 'name': 'hit'}]}
  common_clips([s['name'] for s in slots], A)
  # a four-legged beast slumps where it stands, legs folded
  slump = lambda t, h=d['hip']: merge({'body': mov((0, 0, 0, 'ease'), (t, 0, -h * 0.55))},
                                      {n: rot((0, 0, 'ease'), (t, 80 if n.endswith('l') or n.endswith('r') else 0)) for n in ('leg_fl', 'leg_fr')},
                                      {n: rot((0, 0, 'ease'), (t, -80)) for n in ('leg_bl', 'leg_br')},
                                      {'head': rot((0, 0, 'ease'), (t, -20))})
  A['death']['bones'] = slump(0.5)
  A['death_idle']['bones'] = slump(0)
  A['death_idle']['bones'] = merge({'body': mov((0, 0, -d['hip'] * 0.55))}, {n: rot((0, 80)) for n in ('leg_fl', 'leg_fr')},
                                   {n: rot((0, -80)) for n in ('leg_bl', 'leg_br')}, {'head': rot((0, -20))})
  skins = {'default': sk}
  for n, c in (colours or {}).items():
    skins[n] = {'body': {'body': pic(parts['body'], 0, 0, *d['bodysize'], color=c)},
                'head': {'head': pic(parts['head'], d['headpic'][0], d['headpic'][1], *d['headsize'], color=c)},
                'tail': {'tail': pic(parts['tail'], -d['tailsize'][0] / 2 + 4, d['tailsize'][1] / 4, *d['tailsize'], color=c)}}
  return bones, slots, skins, A

WOLF, WOLF_LO = '#9aa4b8', '#5a6478'
def wolf_body(s, w, h):
  s.path('M6 20 Q4 4 30 4 H70 Q90 6 92 22 Q90 38 70 38 H28 Q8 38 6 20 Z', fill=s.lin([lighten(WOLF, 0.2), WOLF_LO]), sw=SW)
  s.path('M60 6 Q74 2 84 12 L76 14 Z', fill=WOLF_LO, stroke=None)
  s.path('M30 34 Q50 40 70 34 Q60 30 50 32 Q40 30 30 34 Z', fill='#e8ecf2', stroke=None)
def wolf_head(s, w, h):
  s.path('M8 18 L12 0 L22 12 Z', fill=WOLF_LO, sw=SW)
  s.path('M4 24 Q4 8 22 8 Q36 8 42 16 L56 20 Q60 26 54 30 L40 32 Q30 40 16 38 Q4 34 4 24 Z', fill=s.lin([lighten(WOLF, 0.2), WOLF_LO]), sw=SW)
  s.ellipse(55, 22, 3.5, 3, fill=INK, stroke=None)
  s.path('M26 18 L36 20', stroke=INK, sw=2.4); s.ellipse(31, 22, 3, 2.5, fill='#ffd23f', sw=1.2)
  s.path('M40 31 L44 35 L47 31', fill='#ffffff', sw=1.2)
def wolf_leg(s, w, h):
  s.path(rr(2, 1, w - 4, h - 4, (w - 4) / 2), fill=s.lin([lighten(WOLF, 0.15), WOLF_LO], 0, 0, 1, 0), sw=SW)
  s.ellipse(w / 2 + 1, h - 4, w / 2, 3.5, fill=WOLF_LO, sw=1.6)
def wolf_tail(s, w, h):
  s.path('M46 12 Q30 2 10 4 Q0 8 4 14 Q16 12 26 18 Q38 22 46 18 Z', fill=s.lin([lighten(WOLF, 0.2), WOLF_LO]), sw=SW)
  s.path('M4 14 Q2 8 10 4 Q8 10 12 12 Z', fill='#e8ecf2', stroke=None)

FOX, FOX_LO = '#ff9a3c', '#c85a1a'
def fox_body(s, w, h):
  s.path('M6 16 Q4 4 22 4 H42 Q56 6 56 18 Q54 30 40 30 H20 Q6 30 6 16 Z', fill=s.lin([lighten(FOX, 0.2), FOX_LO]), sw=SW)
  s.path('M22 26 Q32 32 42 26 Q32 22 22 26 Z', fill='#fff6e8', stroke=None)
def fox_head(s, w, h):
  s.path('M8 18 L8 0 L20 10 Z M18 14 L24 0 L30 12 Z', fill=FOX_LO, sw=SW)
  s.path('M4 22 Q4 8 20 8 Q32 8 36 14 L48 20 Q50 24 46 26 L34 28 Q26 36 14 34 Q4 30 4 22 Z', fill=s.lin([lighten(FOX, 0.25), FOX_LO]), sw=SW)
  s.path('M34 28 L46 26 Q40 34 28 32 Z', fill='#fff6e8', stroke=None)
  s.ellipse(47, 22, 2.5, 2.5, fill=INK, stroke=None)
  s.ellipse(26, 18, 3.5, 4.2, fill=INK, stroke=None); s.circle(27, 16.5, 1.4, fill='#ffffff', stroke=None)
def fox_leg(s, w, h):
  s.path(rr(2, 1, w - 4, h - 4, (w - 4) / 2), fill=s.lin([FOX, FOX_LO], 0, 0, 1, 0), sw=SW)
  s.ellipse(w / 2 + 1, h - 4, w / 2, 3, fill='#4e2a12', sw=1.4)
def fox_tail(s, w, h):
  s.path('M50 20 Q40 2 16 4 Q0 8 2 20 Q4 30 16 30 Q36 32 50 26 Z', fill=s.lin([lighten(FOX, 0.25), FOX_LO]), sw=SW)
  s.path('M2 20 Q4 8 16 4 Q10 14 14 26 Q6 28 2 20 Z', fill='#fff6e8', stroke=None)

def build_quadrupeds():
  R = 'wolf'
  p = {'body': part(R, 'body', 96, 42, wolf_body), 'head': part(R, 'head', 60, 40, wolf_head), 'leg': part(R, 'leg', 12, 34, wolf_leg),
       'tail': part(R, 'tail', 48, 24, wolf_tail)}
  d = {'hip': 38, 'legx': 28, 'tailx': 42, 'taily': 8, 'headx': 42, 'heady': 12, 'leg': (12, 34), 'bodysize': (96, 42),
       'headpic': (18, 10), 'headsize': (60, 40), 'tailsize': (48, 24)}
  b, sl, sk, A = quadruped(R, p, d, {'wolf_dire': '#E09080', 'wolf_frost': '#A8C8FF'})
  write_rig(R, rig_doc(R, b, sl, sk, A, head=(20, 36), impact=(0, 4)))
  R = 'fox'
  p = {'body': part(R, 'body', 60, 34, fox_body), 'head': part(R, 'head', 52, 38, fox_head), 'leg': part(R, 'leg', 9, 20, fox_leg),
       'tail': part(R, 'tail', 52, 34, fox_tail)}
  d = {'hip': 22, 'legx': 16, 'tailx': 26, 'taily': 6, 'headx': 26, 'heady': 10, 'leg': (9, 20), 'bodysize': (60, 34),
       'headpic': (14, 10), 'headsize': (52, 38), 'tailsize': (52, 34), 'stride': 0.35}
  b, sl, sk, A = quadruped(R, p, d, {'fox_ember': '#FF9070', 'fox_shadow': '#A090C0'})
  A['emote'] = {'bones': {'body': mov((0, 0, 0, 'ease'), (0.2, 0, 14, 'ease'), (0.4, 0, 0, 'ease'), (0.6, 0, 14, 'ease'), (0.8, 0, 0)),
                          'tail': rot((0, 0, 'ease'), (0.2, 30, 'ease'), (0.4, 0, 'ease'), (0.6, 30, 'ease'), (0.8, 0))}}
  write_rig(R, rig_doc(R, b, sl, sk, A, head=(14, 34), impact=(0, 4)))

# ---------------------------------------------------------------------------------------------------- flyers
BAT, BAT_LO = '#8a6ab8', '#4a3478'
def bat_body(s, w, h):
  s.path('M6 20 Q6 2 22 2 Q38 2 38 20 Q38 36 22 38 Q6 36 6 20 Z', fill=s.lin([lighten(BAT, 0.2), BAT_LO]), sw=SW)
  s.path('M10 6 L8 -4 L16 4 Z M28 4 L36 -4 L34 6 Z', fill=BAT_LO, sw=1.6)
  s.ellipse(28, 16, 4, 5, fill='#fff27a', sw=1.4); s.circle(29, 16, 2, fill=INK, stroke=None)
  s.ellipse(16, 16, 3.5, 4.5, fill='#fff27a', sw=1.4, op=0.9)
  s.path('M20 28 L22 32 L24 28', fill='#ffffff', sw=1.2)
def bat_wing(s, w, h):
  s.path('M4 8 Q20 0 46 4 Q56 6 60 16 Q50 14 46 22 Q38 16 32 24 Q24 18 18 26 Q10 20 4 20 Z', fill=s.lin([lighten(BAT, 0.15), BAT_LO]), sw=SW)
  s.path('M6 10 L30 8 M30 8 L46 22 M30 8 L32 24 M30 8 L18 26', stroke=darken(BAT_LO, 0.3), sw=1.4)

DRAGON, DRAGON_LO, BELLY = '#d84a4a', '#8a2424', '#ffd08a'
def dragon_body(s, w, h):
  SW = 3
  s.path('M8 30 Q6 8 40 6 H80 Q110 10 112 36 Q110 60 80 62 H40 Q8 60 8 30 Z', fill=s.lin([lighten(DRAGON, 0.2), DRAGON_LO]), sw=SW)
  s.path('M40 56 Q60 64 86 56 Q90 44 86 40 Q60 48 40 44 Z', fill=s.lin([BELLY, '#e0a050']), sw=1.6)
  for x in (30, 50, 70, 90): s.poly([(x, 8), (x + 6, -4), (x + 12, 7)], fill=BELLY, sw=1.6)
def dragon_neck_head(s, w, h):
  SW = 3
  s.path('M4 50 Q10 30 26 22 L30 10 L38 20 Q50 12 64 16 L84 24 Q90 30 84 36 L66 40 Q52 48 40 44 Q26 56 20 70 Z',
         fill=s.lin([lighten(DRAGON, 0.25), DRAGON_LO]), sw=SW)
  s.path('M24 12 L20 0 L32 10 Z M36 12 L38 0 L44 12 Z', fill=BELLY, sw=1.6)
  s.ellipse(52, 24, 5, 4, fill='#fff27a', sw=1.4); s.ellipse(53, 24, 1.6, 3.2, fill=INK, stroke=None)
  s.path('M44 18 L60 20', stroke=INK, sw=2.4)
  s.path('M66 38 L70 44 L72 38 M76 36 L79 41 L81 35', fill='#ffffff', sw=1.2)
  s.circle(80, 28, 1.6, fill=INK, stroke=None)
def dragon_wing(s, w, h):
  SW = 3
  s.path('M6 70 Q10 30 40 8 Q70 0 96 6 Q86 20 90 34 Q76 30 72 46 Q60 40 54 56 Q40 50 34 66 Q20 62 6 70 Z',
         fill=s.lin([lighten(DRAGON, 0.1), darken(DRAGON_LO, 0.1)]), sw=SW)
  s.path('M8 68 L40 8 M40 8 L90 34 M40 8 L72 46 M40 8 L54 56 M40 8 L34 66', stroke=darken(DRAGON_LO, 0.3), sw=1.6)
def dragon_tail(s, w, h):
  SW = 3
  s.path('M80 20 Q50 6 20 18 Q8 22 2 14 L0 30 Q10 24 22 30 Q50 38 80 34 Z', fill=s.lin([lighten(DRAGON, 0.2), DRAGON_LO]), sw=SW)
  s.poly([(0, 30), (-2, 8), (12, 22)], fill=BELLY, sw=1.6)
def dragon_leg(s, w, h):
  SW = 3
  s.path('M2 10 Q2 0 16 0 Q30 0 28 14 L24 30 Q34 34 34 42 H4 Q2 36 8 30 Z', fill=s.lin([lighten(DRAGON, 0.15), DRAGON_LO], 0, 0, 1, 0), sw=SW)
  s.path('M30 42 L34 46 M22 42 L24 46', stroke=INK, sw=2)

def build_flyers():
  R = 'bat'
  body = part(R, 'body', 44, 40, bat_body); wing = part(R, 'wing', 62, 30, bat_wing)
  bones = [{'name': 'root'}, {'name': 'body', 'parent': 'root', 'y': 80},
           {'name': 'wing_back', 'parent': 'body', 'x': -10, 'y': 8}, {'name': 'head', 'parent': 'body', 'x': 4, 'y': 4},
           {'name': 'wing_front', 'parent': 'body', 'x': -4, 'y': 4}]
  # both wings behind the body, so that the face always shows
  slots = [{'name': 'wing_back', 'bone': 'wing_back', 'attachment': 'wing', 'color': '#B0A0C8'},
           {'name': 'wing_front', 'bone': 'wing_front', 'attachment': 'wing'}, {'name': 'body', 'bone': 'body', 'attachment': 'body'}]
  sk = {'default': {'body': {'body': pic(body, 0, 0, 44, 40)},
                    'wing_back': {'wing': pic(wing, -30, 20, 82, 40, rot=150)}, 'wing_front': {'wing': pic(wing, -30, 20, 82, 40, rot=150)}},
        'bat_vampire': {'body': {'body': pic(body, 0, 0, 44, 40, color='#E08080')}}}
  flap = lambda T: merge({'wing_front': rot((0, -35, 'ease'), (T / 2, 55, 'ease'), (T, -35))},
                         {'wing_back': rot((0, -25, 'ease'), (T / 2, 45, 'ease'), (T, -25))})
  A = {'idle': {'bones': merge(flap(0.3), {'body': mov((0, 0, 0, 'ease'), (0.15, 0, 5, 'ease'), (0.3, 0, 0))})},
       'run': {'bones': merge(flap(0.2), {'body': both(rot((0, -12), (0.2, -12)), mov((0, 0, 0, 'ease'), (0.1, 0, 4, 'ease'), (0.2, 0, 0)))})},
       'attack': {'bones': merge(flap(0.2), {'body': both(rot((0, 0, 'ease'), (0.2, 15), (0.3, -30, 'ease'), (0.6, 0)),
                                                          mov((0, 0, 0, 'ease'), (0.2, -10, 10), (0.3, 24, -30, 'ease'), (0.6, 0, 0)))}),
                  'events': [{'time': 0.3, 'name': 'hit'}]}}
  common_clips(['wing_back', 'wing_front', 'body'], A)
  A['death']['bones']['body'] = mov((0, 0, 0), (0.5, 0, -70, 'ease'))
  write_rig(R, rig_doc(R, bones, slots, sk, A, head=(0, 30), impact=(0, 0)))

  R = 'dragon'
  body = part(R, 'body', 116, 66, dragon_body); head = part(R, 'head', 90, 72, dragon_neck_head)
  wing = part(R, 'wing', 140, 104, dragon_wing, design=(98, 72)); tail = part(R, 'tail', 82, 40, dragon_tail); leg = part(R, 'leg', 34, 48, dragon_leg)
  bones = [{'name': 'root'}, {'name': 'body', 'parent': 'root', 'y': 70},
           {'name': 'wing_back', 'parent': 'body', 'x': -6, 'y': 26}, {'name': 'leg_back', 'parent': 'body', 'x': -26, 'y': -16},
           {'name': 'tail', 'parent': 'body', 'x': -50, 'y': 0}, {'name': 'leg_front', 'parent': 'body', 'x': 24, 'y': -18},
           {'name': 'head', 'parent': 'body', 'x': 44, 'y': 16}, {'name': 'wing_front', 'parent': 'body', 'x': 0, 'y': 24}]
  slots = [{'name': 'wing_back', 'bone': 'wing_back', 'attachment': 'wing', 'color': '#C09090'},
           {'name': 'leg_back', 'bone': 'leg_back', 'attachment': 'leg', 'color': '#C8B0B0'},
           {'name': 'tail', 'bone': 'tail', 'attachment': 'tail'}, {'name': 'body', 'bone': 'body', 'attachment': 'body'},
           {'name': 'leg_front', 'bone': 'leg_front', 'attachment': 'leg'}, {'name': 'head', 'bone': 'head', 'attachment': 'head'},
           {'name': 'wing_front', 'bone': 'wing_front', 'attachment': 'wing'}]
  sk = {'default': {'wing_back': {'wing': pic(wing, -40, 46, 140, 104)}, 'wing_front': {'wing': pic(wing, -40, 46, 140, 104)},
                    'leg_back': {'leg': pic(leg, 4, -18, 34, 48)}, 'leg_front': {'leg': pic(leg, 4, -18, 34, 48)},
                    'tail': {'tail': pic(tail, -36, 2, 82, 40)}, 'body': {'body': pic(body, 0, 6, 116, 66)},
                    'head': {'head': pic(head, 30, 24, 90, 72)}},
        'dragon_shadow': {'body': {'body': pic(body, 0, 6, 116, 66, color='#9080C0')}, 'head': {'head': pic(head, 30, 24, 90, 72, color='#9080C0')},
                          'tail': {'tail': pic(tail, -36, 2, 82, 40, color='#9080C0')}}}
  wings = lambda T, a=20: merge({'wing_front': rot((0, a, 'ease'), (T / 2, -a, 'ease'), (T, a))},
                                {'wing_back': rot((0, a + 6, 'ease'), (T / 2, -a + 6, 'ease'), (T, a + 6))})
  A = {'idle': {'bones': merge(wings(1.4, 10), {'body': mov((0, 0, 0, 'ease'), (0.7, 0, -3, 'ease'), (1.4, 0, 0))},
                               {'head': rot((0, 0, 'ease'), (0.7, 5, 'ease'), (1.4, 0))},
                               {'tail': rot((0, 0, 'ease'), (0.7, -8, 'ease'), (1.4, 0))})},
       'run': {'bones': merge(wings(0.6, 25), {'leg_front': rot((0, 25, 'ease'), (0.3, -25, 'ease'), (0.6, 25))},
                              {'leg_back': rot((0, -25, 'ease'), (0.3, 25, 'ease'), (0.6, -25))},
                              {'body': mov((0, 0, 0, 'ease'), (0.15, 0, 5, 'ease'), (0.3, 0, 0, 'ease'), (0.45, 0, 5, 'ease'), (0.6, 0, 0))})},
       'attack': {'bones': merge({'head': rot((0, 0, 'ease'), (0.3, 25), (0.4, -25, 'ease'), (0.8, 0))},
                                 {'body': both(rot((0, 0, 'ease'), (0.3, 6), (0.4, -8, 'ease'), (0.8, 0)), mov((0, 0, 0, 'ease'), (0.3, -8, 0), (0.4, 14, 0, 'ease'), (0.8, 0, 0)))}),
                  'events': [{'time': 0.4, 'name': 'hit'}]},
       'cast': {'bones': merge(wings(0.5, 35), {'head': rot((0, 0, 'ease'), (0.4, 30), (0.55, -10, 'ease'), (1.2, -10, 'ease'), (1.4, 0))},
                               {'body': rot((0, 0, 'ease'), (0.4, 8), (0.55, -4, 'ease'), (1.4, 0))}),
                'events': [{'time': 0.55, 'name': 'cast'}]}}
  common_clips([s['name'] for s in slots], A)
  write_rig(R, rig_doc(R, bones, slots, sk, A, head=(40, 40), impact=(0, 6)))

if __name__ == '__main__':
  build_humanoids(); build_slime(); build_quadrupeds(); build_flyers()
