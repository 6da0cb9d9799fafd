from riglib import *

R = 'hero'
SK = '#fff3ea'     # skin parts are drawn light and tinted by the skin tone
SK_LO = '#ead6c8'
HAIR = '#f4f0ea'   # hair likewise, tinted by the hair colour
HAIR_LO = '#cfc6bb'
SW = 2             # outline in rig units

TONES = {'tone_1': '#FFE3C8', 'tone_2': '#F6C9A0', 'tone_3': '#DDA574', 'tone_4': '#B07A4E', 'tone_5': '#7E5236'}
HAIR_COLORS = {'brown': '#8A5A34', 'black': '#4A3A38', 'blonde': '#F2C45A', 'red': '#D8663A', 'white': '#F0EEF4',
               'blue': '#5A8CE0'}
SHIRT, SHIRT_LO = '#4f86d8', '#2d5aa0'
PANTS, PANTS_LO = '#8a6a4a', '#5a4028'

# ---- body parts ---------------------------------------------------------------
def head(s, w, h):
  s.ellipse(12, 30, 7, 9, fill=SK_LO, sw=SW)                      # ear (behind, at the back of the head)
  s.path('M6 28 Q6 4 32 3 Q56 3 57 26 Q58 38 56 44 Q52 54 34 55 Q10 55 6 40 Z', fill=s.lin([SK, SK_LO]), sw=SW)
  s.path('M56 30 Q61 33 56 37', fill=SK, sw=SW)                  # nose
  s.ellipse(44, 42, 4.5, 3, fill='#ff9a8a', stroke=None, op=0.45)  # cheek
  s.ellipse(13, 30, 7, 9, fill=SK_LO, sw=SW)
  s.path('M11 27 Q14 30 11 33', stroke=INK, sw=1.2, op=0.6)

def face(kind):
  def draw(s, w, h):
    eye = lambda x, y: (s.ellipse(x, y, 3.2, 4.4, fill=INK, stroke=None), s.circle(x + 1, y - 1.6, 1.3, fill='#ffffff', stroke=None))
    if kind == 'happy':
      eye(11, 9); eye(23, 9)
      s.path('M7 3 Q11 0 15 2 M20 2 Q24 0 27 3', stroke=INK, sw=1.6)
      s.path('M13 16 Q19 21 25 15', fill='#a83a30', sw=1.6)
    elif kind == 'determined':
      eye(11, 10); eye(23, 10)
      s.path('M6 4 L15 6 M19 6 L28 3', stroke=INK, sw=2.2)
      s.path('M15 18 H24', stroke=INK, sw=1.8)
    elif kind == 'calm':
      s.path('M8 10 Q11 13 14 10 M20 10 Q23 13 26 10', stroke=INK, sw=2)
      s.path('M8 4 Q11 3 14 4 M20 4 Q23 3 26 4', stroke=INK, sw=1.4)
      s.path('M15 17 Q19 19 23 17', stroke=INK, sw=1.6)
    elif kind == 'fierce':
      eye(11, 10); eye(23, 10)
      s.path('M6 3 L15 7 M19 7 L28 2', stroke=INK, sw=2.4)
      s.path('M13 15 H25 Q24 20 19 20 Q14 20 13 15 Z', fill='#ffffff', sw=1.6)
    elif kind == 'hurt':
      s.path('M8 7 L14 12 M14 7 L8 12 M20 7 L26 12 M26 7 L20 12', stroke=INK, sw=2)
      s.path('M14 18 Q19 14 24 18', stroke=INK, sw=1.8)
  return draw

def hair(style):
  def draw(s, w, h):
    g = s.lin([HAIR, HAIR_LO])
    if style == 'short':
      s.path('M6 36 Q2 8 30 4 Q58 2 62 26 Q56 20 50 22 Q46 16 38 20 Q30 14 22 22 Q18 30 16 44 Q8 44 6 36 Z', fill=g, sw=SW)
    elif style == 'spiky':
      s.path('M6 38 L2 24 L10 22 L6 8 L18 12 L22 0 L32 8 L42 0 L46 10 L58 6 L56 18 L64 24 Q56 22 48 24 Q40 18 32 24 '
             'Q24 20 20 26 Q16 34 16 44 Q8 44 6 38 Z', fill=g, sw=SW)
    elif style == 'long':
      s.path('M4 40 Q0 6 32 4 Q60 4 62 26 Q54 18 40 20 Q28 18 22 26 Q20 40 24 60 Q22 72 10 72 Q2 64 4 40 Z', fill=g, sw=SW)
      s.path('M12 44 Q10 56 14 66', stroke=INK, sw=1.2, op=0.5)
    elif style == 'ponytail':
      s.path('M2 26 Q-2 38 2 50 Q6 58 10 60 Q8 48 12 36 Z', fill=g, sw=SW)
      s.path('M6 36 Q2 8 30 4 Q58 2 62 24 Q52 18 38 20 Q26 20 20 28 Q16 36 16 42 Q8 42 6 36 Z', fill=g, sw=SW)
      s.circle(10, 28, 4, fill='#e05a44', sw=1.5)
    elif style == 'bun':
      s.circle(16, 8, 10, fill=g, sw=SW)
      s.path('M6 36 Q2 12 30 8 Q58 6 62 28 Q54 22 46 24 Q36 20 28 24 Q20 28 16 42 Q8 42 6 36 Z', fill=g, sw=SW)
    elif style == 'mohawk':
      s.path('M14 30 Q14 6 36 2 Q52 0 58 14 Q46 10 40 18 Q30 14 24 24 Q20 28 18 34 Z', fill=g, sw=SW)
    s.path('M20 10 Q30 6 40 8', stroke='#ffffff', sw=2, op=0.5)
  return draw

def torso(color, lo, trim=None):
  def draw(s, w, h):
    s.path('M6 44 Q2 20 8 6 Q20 0 32 4 Q40 10 38 44 Z', fill=s.lin([lighten(color, 0.25), lo], 0, 0, 1, 0), sw=SW)
    s.path(rr(4, 34, 36, 8, 3), fill=s.lin(['#8a5a34', '#4e2a12']), sw=SW)
    s.path(rr(22, 33, 9, 10, 2), fill=trim or P['gold'], sw=1.5)
    s.path('M12 10 Q16 6 22 6', stroke='#ffffff', sw=1.6, op=0.4)
  return draw

def arm(color, lo):
  def draw(s, w, h):
    s.path(rr(1.5, 1.5, 13, 33, 6.5), fill=s.lin([lighten(color, 0.25), lo], 0, 0, 1, 0), sw=SW)
    s.path('M2 27 H14', stroke=darken(lo, 0.2), sw=2)
  return draw

def hand(s, w, h):
  s.circle(8, 8, 6.5, fill=s.lin([SK, SK_LO]), sw=SW)
  s.path('M11 4 Q14 7 12 11', stroke=INK, sw=1, op=0.5)

def leg(color, lo):
  def draw(s, w, h):
    s.path(rr(1.5, 1, 17, 44, 7), fill=s.lin([lighten(color, 0.2), lo], 0, 0, 1, 0), sw=SW)
  return draw

def shoe(color, lo, cuff=None):
  def draw(s, w, h):
    s.path('M3 2 H19 V8 Q27 9 28 14 V17 H2 Z', fill=s.lin([lighten(color, 0.25), lo]), sw=SW)
    if cuff: s.path(rr(1.5, 1, 19, 6, 2), fill=cuff, sw=1.6)
    s.path('M2 15 H28', stroke=darken(lo, 0.4), sw=2.4)
  return draw

# ---- equipment ------------------------------------------------------------------
from icons import MAT

def helmet(r):
  m = MAT[r]
  def draw(s, w, h):
    if r == 'starter':
      s.path('M6 36 Q4 8 34 6 Q62 6 64 30 Q66 36 60 36 Q36 26 6 36 Z', fill=s.lin([lighten(m['c'], 0.25), m['cl']]), sw=SW)
      s.path('M4 34 Q36 22 66 32 L64 38 Q36 30 6 40 Z', fill=m['cl'], sw=SW)
      s.circle(34, 6, 4, fill=m['m'], sw=1.5)
      return
    if r == 'common':
      s.path('M6 38 Q4 8 34 6 Q62 6 64 32 L58 34 Q34 24 6 38 Z', fill=s.lin(['#c08a5a', '#6e4a2a']), sw=SW)
      s.path('M4 36 Q36 24 66 34 L64 40 Q36 30 6 42 Z', fill='#5a3a20', sw=SW)
      return
    if r in ('rare', 'epic'):
      s.path('M30 6 Q18 -4 2 4 Q8 10 4 22 Q14 12 30 12 Z', fill=s.lin([lighten(m['g'], 0.3), m['gl']]), sw=SW)
    metal = s.lin([lighten(m['m'], 0.35), m['ml']])
    s.path('M6 30 L22 30 L20 46 Q12 48 8 44 Z', fill=metal, sw=SW)                # guard at the back of the head
    s.path('M3 32 Q2 4 34 3 Q64 4 66 28 L66 32 Q36 24 3 32 Z', fill=metal, sw=SW)  # dome
    s.path('M2 30 Q36 22 67 30 L66 36 Q36 28 3 37 Z', fill=darken(m['ml'], 0.15), sw=1.8)  # rim
    s.path('M56 32 L61 32 L60 44 L57 44 Z', fill=metal, sw=1.5)                  # nose guard
    s.path('M14 12 Q24 7 34 7', stroke='#ffffff', sw=2, op=0.55)
    s.circle(34, 17, 3.5, fill=m['g'], sw=1.5)
  return draw

def glove(r):
  # Worn over the hand: leather up to the uncommon, a plated gauntlet above it, with its cuff at the wrist.
  m = MAT[r]
  metal = r in ('rare', 'epic')
  def draw(s, w, h):
    top = lighten(m['m'], 0.35) if metal else lighten(m['c'], 0.25)
    bot = m['ml'] if metal else m['cl']
    s.circle(8, 9, 6.5, fill=s.lin([top, bot]), sw=SW)
    s.path(rr(2, 1, 12, 5, 2), fill=s.lin([lighten(bot, 0.15), darken(bot, 0.25)]), sw=1.6)
    if r in ('rare', 'epic', 'uncommon'): s.circle(8, 3.5, 1.6, fill=m['g'], sw=1)
    s.path('M11 7 Q13 9 12 12', stroke='#ffffff', sw=1, op=0.5)
  return draw

def armor(r):
  m = MAT[r]
  metal = r not in ('common', 'starter')
  def draw(s, w, h):
    top = lighten(m['m'], 0.35) if metal else lighten(m['c'], 0.25)
    bot = m['ml'] if metal else m['cl']
    s.path('M6 44 Q2 22 8 6 Q20 0 34 4 Q42 12 40 44 Z', fill=s.lin([top, bot], 0, 0, 1, 0), sw=SW)
    if metal:
      s.path('M10 22 Q24 26 38 20', stroke=darken(bot, 0.2), sw=1.6)
      s.circle(30, 14, 3.5 if r != 'uncommon' else 2.5, fill=m['g'], sw=1.4)
    else:
      s.path('M24 4 L28 20 L34 6', fill=None, stroke=darken(bot, 0.3), sw=1.6)
    s.path(rr(4, 34, 38, 8, 3), fill=s.lin(['#8a5a34', '#4e2a12']), sw=SW)
    s.path(rr(24, 33, 9, 10, 2), fill=P['gold'] if r == 'epic' else m['m'], sw=1.5)
    s.path('M12 10 Q16 6 22 6', stroke='#ffffff', sw=1.6, op=0.45)
  return draw

def boot(r):
  m = MAT[r]
  metal = r in ('rare', 'epic')
  top = lighten(m['m'], 0.3) if metal else lighten(m['c'], 0.25)
  bot = m['ml'] if metal else m['cl']
  return shoe(top, bot, cuff=m['g'] if r != 'common' else None)

def sword(r):  # blade up, grip at the bottom
  m = MAT.get(r, MAT['common']); wooden = r == 'simple'
  mm = MAT['common'] if wooden else m
  def draw(s, w, h):
    face = (P['wood_hi'], P['wood_lo']) if wooden else (lighten(mm['m'], 0.3), mm['ml'])
    s.path('M8 2 L13 10 V52 H3 V10 Z', fill=s.lin([face[0], face[1]], 0, 0, 1, 0), sw=1.8)
    s.path('M8 8 V50', stroke='#ffffff', sw=1.2, op=0.6)
    s.path(rr(0.5, 51, 15, 5, 2), fill=mm['m'] if not wooden else P['wood_lo'], sw=1.6)
    s.path(rr(5.5, 56, 5, 11, 2), fill='#6e4a2a', sw=1.6)
    s.circle(8, 68, 2.5, fill=mm['g'], sw=1.2)
  return draw

def shield(r):
  m = MAT.get(r, MAT['common']); wooden = r == 'simple'
  mm = MAT['common'] if wooden else m
  def draw(s, w, h):
    s.path('M4 6 Q18 0 30 6 V24 Q30 40 17 46 Q4 40 4 24 Z', fill=s.lin([lighten(mm['c'] if not wooden else P['wood'], 0.25),
           mm['cl'] if not wooden else P['wood_lo']]), sw=SW)
    s.path('M9 10 Q18 6 25 10 V24 Q25 35 17 40 Q9 35 9 24 Z', fill=None, stroke=mm['m'] if not wooden else P['wood_dk'], sw=2.4)
    s.circle(17, 22, 3.5, fill=mm['m'] if not wooden else P['wood_dk'], sw=1.4)
  return draw

def hammer(r):
  m = MAT.get(r, MAT['common']); wooden = r == 'simple'
  mm = MAT['common'] if wooden else m
  def draw(s, w, h):
    s.path(rr(12, 16, 6, 54, 3), fill=s.lin([P['wood_hi'], P['wood_lo']], 0, 0, 1, 0), sw=1.8)
    face = (P['wood_hi'], P['wood_lo']) if wooden else (lighten(mm['m'], 0.3), mm['ml'])
    s.path(rr(1, 2, 28, 18, 4), fill=s.lin([face[0], face[1]]), sw=SW)
    s.path('M4 6 H26', stroke='#ffffff', sw=1.4, op=0.5)
    if not wooden: s.circle(15, 11, 3, fill=mm['g'], sw=1.2)
  return draw

def staff(r):
  m = MAT.get(r, MAT['common']); wooden = r == 'simple'
  def draw(s, w, h):
    s.path('M6 14 Q5 50 7 88 H10 Q11 50 10 14 Z', fill=s.lin([P['wood_hi'], P['wood_lo']], 0, 0, 1, 0), sw=1.8)
    s.path('M8 18 Q0 14 1 4 Q4 10 8 9 Q12 10 15 4 Q16 14 8 18 Z', fill=P['wood'], sw=1.6)
    orb = '#9fe3ff' if wooden else m['g']
    s.circle(8, 8, 9, fill=s.rad([(0, orb, 0.6), (1, orb, 0)]), stroke=None)
    s.circle(8, 8, 5.5, fill=s.rad(['#ffffff', orb, darken(orb, 0.35)], fx=0.35, fy=0.3), sw=1.6)
  return draw

def bow(r):
  m = MAT.get(r, MAT['common']); wooden = r == 'simple'
  def draw(s, w, h):
    col = P['wood'] if wooden else m['m']
    s.path('M10 2 Q26 8 24 28 L18 40 L24 52 Q26 72 10 78', fill=None, stroke=INK, sw=5)
    s.path('M10 2 Q26 8 24 28 L18 40 L24 52 Q26 72 10 78', fill=None, stroke=col, sw=2.6)
    s.path('M10 2 V78', stroke='#f5ead0', sw=1)
    s.path(rr(15, 34, 7, 12, 2), fill=m['c'] if not wooden else P['wood_lo'], sw=1.4)
  return draw

def dagger(r):
  m = MAT.get(r, MAT['common']); wooden = r == 'simple'
  mm = MAT['common'] if wooden else m
  def draw(s, w, h):
    face = (P['wood_hi'], P['wood_lo']) if wooden else (lighten(mm['m'], 0.3), mm['ml'])
    s.path('M5 1 L9 7 V22 H1 V7 Z', fill=s.lin([face[0], face[1]], 0, 0, 1, 0), sw=1.6)
    s.path(rr(0, 21, 10, 4, 1.5), fill=mm['m'] if not wooden else P['wood_lo'], sw=1.4)
    s.path(rr(3, 25, 4, 8, 1.5), fill=mm['c'] if not wooden else P['wood_dk'], sw=1.4)
  return draw

def beard(kind):
  def draw(s, w, h):
    g = s.lin([HAIR, HAIR_LO])
    if kind == 'full':
      s.path('M4 2 Q8 10 16 10 Q24 10 30 4 Q36 2 36 8 Q36 26 22 30 Q8 30 4 18 Z', fill=g, sw=SW)
      s.path('M14 12 Q20 16 26 12', stroke=INK, sw=1.4)
    else:
      s.path('M8 6 Q14 2 20 6 Q26 2 32 6 Q30 12 20 10 Q10 12 8 6 Z', fill=g, sw=SW)
  return draw

def hat(kind):
  def draw(s, w, h):
    if kind == 'wizard':
      s.path('M4 58 Q36 48 68 58 L62 64 Q36 56 8 64 Z', fill=s.lin(['#5a7ae0', '#2a3a8a']), sw=SW)
      s.path('M12 56 Q22 30 30 14 Q36 2 50 4 Q40 10 42 22 Q46 40 60 54 Q36 48 12 56 Z', fill=s.lin(['#5a7ae0', '#2a3a8a']), sw=SW)
      for x, y in ((30, 36), (44, 44), (36, 22)): s.poly(star(x, y, 4, 1.8), fill=P['gold'], stroke=None)
    elif kind == 'feather':
      s.path('M30 30 Q14 10 2 14 Q10 20 8 30 Z', fill=s.lin(['#ffffff', '#e0483a']), sw=1.6)
      s.path('M6 44 Q4 22 34 18 Q62 18 64 38 Q66 44 60 44 Q34 36 6 48 Z', fill=s.lin(['#6ccf4f', '#2f7a2c']), sw=SW)
      s.path('M4 46 Q34 34 66 42 L64 48 Q34 40 6 52 Z', fill='#2f5a20', sw=1.6)
    elif kind == 'chef':
      s.path('M14 44 Q2 30 12 20 Q14 6 28 10 Q36 0 46 8 Q60 6 60 22 Q68 32 56 44 Z', fill=s.lin(['#ffffff', '#dcdcdc']), sw=SW)
      s.path(rr(14, 40, 44, 12, 3), fill='#f4f4f4', sw=SW)
  return draw

def robe(c, lo, trim):
  def draw(s, w, h):
    s.path('M8 4 Q20 -1 34 4 Q42 10 44 40 L50 76 H2 L6 40 Q4 16 8 4 Z', fill=s.lin([lighten(c, 0.25), lo], 0, 0, 1, 0), sw=SW)
    s.path('M3 72 H49', stroke=trim, sw=4)
    s.path('M24 4 L26 70', stroke=trim, sw=2.5)
    s.path(rr(4, 30, 44, 7, 3), fill=trim, sw=1.6)
  return draw

def apron(s, w, h):
  s.path('M8 44 Q2 20 8 6 Q20 0 32 4 Q40 12 38 44 Z', fill=s.lin(['#e8d2a6', '#b89a70'], 0, 0, 1, 0), sw=SW)
  s.path('M12 18 H40 V64 Q26 70 12 64 Z', fill=s.lin(['#fff6e8', '#e0d0b8']), sw=SW)
  s.path(rr(18, 36, 16, 12, 3), fill=None, stroke='#b89a70', sw=1.6)
  s.path('M12 18 L16 4 M40 18 L34 4', stroke='#b89a70', sw=2)

RARS = ['common', 'uncommon', 'rare', 'epic']

def build():
  # ---- skeleton: origin between the feet, facing right, about 150 units tall
  bones = [
    {'name': 'root'},
    {'name': 'hip', 'parent': 'root', 'y': 40},
    {'name': 'leg_back', 'parent': 'hip', 'x': -7},
    {'name': 'leg_front', 'parent': 'hip', 'x': 6},
    {'name': 'body', 'parent': 'hip', 'y': 2},
    {'name': 'arm_back', 'parent': 'body', 'x': -5, 'y': 32},
    {'name': 'hand_back', 'parent': 'arm_back', 'y': -27},
    {'name': 'head', 'parent': 'body', 'x': 1, 'y': 38},
    {'name': 'arm_front', 'parent': 'body', 'x': 6, 'y': 32},
    {'name': 'hand_front', 'parent': 'arm_front', 'y': -27},
  ]
  order = [('arm_back', 'arm_back', 'arm'), ('hand_back', 'hand_back', 'hand'), ('offhand', 'hand_back', None),
           ('leg_back', 'leg_back', 'leg'), ('boot_back', 'leg_back', 'boot'),
           ('leg_front', 'leg_front', 'leg'), ('boot_front', 'leg_front', 'boot'), ('body', 'body', 'body'),
           ('armor', 'body', None), ('head', 'head', 'head'), ('face', 'head', 'face'), ('hair_beard', 'head', None), ('hair', 'head', 'hair'),
           ('helmet', 'head', None), ('arm_front', 'arm_front', 'arm'),
           ('weapon', 'hand_front', None), ('hand_front', 'hand_front', 'hand')]
  slots = [dict({'name': n, 'bone': b}, **({'attachment': a} if a else {})) for n, b, a in order]
  # slots whose attachment an equipment skin fills are given their attachment name by the setup pose too, so that
  # a skin only needs pictures: empty where the worn skins have none.
  for sl in slots:
    if sl['name'] in ('offhand', 'armor', 'helmet', 'weapon', 'hair_beard'):
      sl['attachment'] = sl['name'].removeprefix('hair_')

  img = {}
  img['head'] = part(R, 'head', 74, 67, head, design=(62, 56))
  for fc in ('happy', 'determined', 'calm', 'fierce', 'hurt'): img['face_' + fc] = part(R, 'face_' + fc, 38, 29, face(fc), design=(32, 24))
  for st in ('short', 'spiky', 'long', 'ponytail', 'bun', 'mohawk'):
    img['hair_' + st] = part(R, 'hair_' + st, 79, 89 if st in ('long', 'ponytail') else 60, hair(st), design=(66, 74 if st in ('long', 'ponytail') else 50))
  img['torso'] = part(R, 'torso', 50, 44, torso(SHIRT, SHIRT_LO), design=(44, 46))
  img['arm'] = part(R, 'arm', 19, 34, arm(SHIRT, SHIRT_LO), design=(16, 36))
  img['hand'] = part(R, 'hand', 18, 18, hand, design=(16, 16))
  img['leg'] = part(R, 'leg', 23, 40, leg(PANTS, PANTS_LO), design=(20, 46))
  img['shoe'] = part(R, 'shoe', 32, 18, shoe('#8a5a34', '#4e2a12'), design=(30, 18))
  def skin_default():
    return {
      'arm_back': {'arm': pic(img['arm'], 0, -12, 19, 34)}, 'arm_front': {'arm': pic(img['arm'], 0, -12, 19, 34)},
      'hand_back': {'hand': pic(img['hand'], 0, 0, 18, 18, color=TONES['tone_2'])},
      'hand_front': {'hand': pic(img['hand'], 0, 0, 18, 18, color=TONES['tone_2'])},
      'leg_back': {'leg': pic(img['leg'], 0, -18, 23, 40)}, 'leg_front': {'leg': pic(img['leg'], 0, -18, 23, 40)},
      'boot_back': {'boot': pic(img['shoe'], 5, -33, 32, 18)}, 'boot_front': {'boot': pic(img['shoe'], 5, -33, 32, 18)},
      'body': {'body': pic(img['torso'], 0, 19, 50, 44)},
      'head': {'head': pic(img['head'], 5, 30, 74, 67, color=TONES['tone_2'])},
      'face': {'face': pic(img['face_happy'], 25, 29, 38, 29), 'face_hurt': pic(img['face_hurt'], 25, 29, 38, 29)},
      'hair': {'hair': pic(img['hair_short'], 3, 43, 79, 60, color=HAIR_COLORS['brown'])},
    }
  skins = {'default': skin_default()}
  # skin tones tint every bare part
  for tone, c in TONES.items():
    skins['skin_' + tone] = {
      'hand_back': {'hand': pic(img['hand'], 0, 0, 18, 18, color=c)}, 'hand_front': {'hand': pic(img['hand'], 0, 0, 18, 18, color=c)},
      'head': {'head': pic(img['head'], 5, 30, 74, 67, color=c)}}
  for st in ('short', 'spiky', 'long', 'ponytail', 'bun', 'mohawk'):
    tall = st in ('long', 'ponytail')
    for cn, c in HAIR_COLORS.items():
      skins['hair_%s_%s' % (st, cn)] = {'hair': {'hair': pic(img['hair_' + st], 3, 29 if tall else 43, 79, 89 if tall else 60, color=c)}}
    # uncoloured, for a hero whose hair colour is a tint of its own: a coloured picture would darken every tint
    skins['hair_' + st] = {'hair': {'hair': pic(img['hair_' + st], 3, 29 if tall else 43, 79, 89 if tall else 60)}}
  for fc in ('happy', 'determined', 'calm', 'fierce'):
    skins['face_' + fc] = {'face': {'face': pic(img['face_' + fc], 25, 29, 38, 29)}}
  # equipment: one skin a piece, filling only its own slots
  for r in RARS + ['starter']:
    tag = r if r != 'starter' else 'starter_red'
    hi = part(R, 'helmet_' + tag, 82, 65, helmet(r), design=(68, 54))
    gl = part(R, 'glove_' + tag, 18, 18, glove(r), design=(16, 16))
    ar = part(R, 'armor_' + tag, 53, 44, armor(r), design=(46, 46))
    bo = part(R, 'boot_' + tag, 32, 18, boot(r), design=(30, 18))
    skins['head_' + tag] = {'helmet': {'helmet': pic(hi, 3, 48, 82, 65)}}
    # The data's shoulders slot is the gloves slot: its pieces cover the hands.
    skins['shoulders_' + tag] = {'hand_front': {'hand': pic(gl, 0, 0, 18, 18)},
                                 'hand_back': {'hand': pic(gl, 0, 0, 18, 18)}}
    skins['chest_' + tag] = {'armor': {'armor': pic(ar, 0, 19, 53, 44)}}
    skins['feet_' + tag] = {'boot_front': {'boot': pic(bo, 5, -33, 32, 18)}, 'boot_back': {'boot': pic(bo, 5, -33, 32, 18)}}
  for r in RARS + ['simple']:
    sw_ = part(R, 'sword_' + r, 16, 70, sword(r)); shd = part(R, 'shield_' + r, 34, 48, shield(r))
    hm = part(R, 'hammer_' + r, 30, 72, hammer(r)); stf = part(R, 'staff_' + r, 16, 90, staff(r))
    bw = part(R, 'bow_' + r, 28, 80, bow(r)); dg = part(R, 'dagger_' + r, 10, 34, dagger(r))
    # grips sit in the hand; the weapon points forward and up when the arm hangs
    skins['weapon_sword_' + r] = {'weapon': {'weapon': pic(sw_, 10, 22, 16, 70, rot=-60)},
                                  'offhand': {'offhand': pic(shd, 4, 2, 34, 48)}}
    skins['weapon_hammer_' + r] = {'weapon': {'weapon': pic(hm, 12, 20, 30, 72, rot=-60)}}
    skins['weapon_staff_' + r] = {'weapon': {'weapon': pic(stf, 0, 24, 16, 90, rot=-10)}}
    skins['weapon_bow_' + r] = {'weapon': {'weapon': pic(bw, 2, 0, 28, 80, rot=-90)}}
    skins['weapon_daggers_' + r] = {'weapon': {'weapon': pic(dg, 6, 7, 10, 34, rot=-55)},
                                    'offhand': {'offhand': pic(dg, 6, 7, 10, 34, rot=-55)}}

  # the town's people wear the same body: beards, hats and clothes of their trades
  bf = part(R, 'beard_full', 40, 32, beard('full')); bm = part(R, 'beard_mustache', 40, 14, beard('mustache'))
  # a beard grows on a slot named as hair, so that the hero's hair colour tints it; the town's people wear theirs
  # already coloured
  for cn, c in HAIR_COLORS.items():
    skins['beard_full_' + cn] = {'hair_beard': {'beard': pic(bf, 24, 8, 40, 32, color=c)}}
    skins['beard_mustache_' + cn] = {'hair_beard': {'beard': pic(bm, 26, 16, 40, 14, color=c)}}
  skins['beard_full'] = {'hair_beard': {'beard': pic(bf, 24, 8, 40, 32)}}
  skins['beard_mustache'] = {'hair_beard': {'beard': pic(bm, 26, 16, 40, 14)}}
  for kind, size, at in (('wizard', (72, 66), (2, 56)), ('feather', (70, 54), (3, 50)), ('chef', (72, 54), (3, 54))):
    skins['hat_' + kind] = {'helmet': {'helmet': pic(part(R, 'hat_' + kind, size[0], size[1], hat(kind)), at[0], at[1], *size)}}
  for name, c, lo, trim in (('blue', '#4f6ad8', '#2a3a8a', P['gold']), ('red', '#c8463a', '#7a2420', P['gold']),
                            ('purple', '#8a4fc8', '#4a2478', '#e0e0f0'), ('brown', '#8a6a4a', '#5a4028', '#e8d2a6'),
                            ('green', '#4f9a48', '#2b6628', '#e8d2a6')):
    skins['outfit_robe_' + name] = {'armor': {'armor': pic(part(R, 'robe_' + name, 52, 78, robe(c, lo, trim)), 0, 4, 52, 78)}}
  skins['outfit_apron'] = {'armor': {'armor': pic(part(R, 'apron', 50, 70, apron, design=(46, 70)), 0, 10, 50, 70)}}
  doc = {'name': 'hero', 'pixelsPerUnit': 100, 'bones': bones, 'slots': slots, 'skins': skins,
         'points': [{'name': 'head', 'bone': 'head', 'x': 3, 'y': 72}, {'name': 'impact', 'bone': 'body', 'x': 4, 'y': 22},
                    {'name': 'hand', 'bone': 'hand_front', 'x': 0, 'y': 0}, {'name': 'feet', 'bone': 'root', 'x': 0, 'y': 0},
                    {'name': 'weapon_tip', 'bone': 'hand_front', 'x': 40, 'y': 24}],
         'animations': animations()}
  write_rig(R, doc)

ALL_SLOTS = ['arm_back', 'hand_back', 'offhand', 'leg_back', 'boot_back', 'leg_front', 'boot_front', 'body', 'hair_beard',
             'armor', 'head', 'face', 'hair', 'helmet', 'arm_front', 'weapon', 'hand_front']

def both(*timelines):
  out = {}
  for t in timelines: out.update(t)
  return out

def animations():
  A = {}
  A['idle'] = {'bones': merge(
    {'body': rot((0, 0, 'ease'), (0.7, 2, 'ease'), (1.4, 0))},
    {'hip': mov((0, 0, 0, 'ease'), (0.7, 0, -1.5, 'ease'), (1.4, 0, 0))},
    {'head': rot((0, 0, 'ease'), (0.7, -2, 'ease'), (1.4, 0))},
    {'arm_front': rot((0, 4, 'ease'), (0.7, 8, 'ease'), (1.4, 4))},
    {'arm_back': rot((0, -4, 'ease'), (0.7, -8, 'ease'), (1.4, -4))})}
  T = 0.5
  A['run'] = {'bones': merge(
    {'leg_front': rot((0, 35, 'ease'), (T / 2, -35, 'ease'), (T, 35))},
    {'leg_back': rot((0, -35, 'ease'), (T / 2, 35, 'ease'), (T, -35))},
    {'arm_front': rot((0, -40, 'ease'), (T / 2, 40, 'ease'), (T, -40))},
    {'arm_back': rot((0, 40, 'ease'), (T / 2, -40, 'ease'), (T, 40))},
    {'body': rot((0, -8), (T, -8))},
    {'hip': mov((0, 0, 0, 'ease'), (T / 4, 0, 4, 'ease'), (T / 2, 0, 0, 'ease'), (3 * T / 4, 0, 4, 'ease'), (T, 0, 0))})}
  def swing(wind, strike, t_wind, t_hit, t_end, lean=10, lunge=-14, step=6):
    return {'bones': merge(
      {'arm_front': rot((0, 0, 'ease'), (t_wind, wind), (t_hit, strike, 'ease'), (t_end, 0))},
      {'arm_back': rot((0, 0, 'ease'), (t_wind, -30), (t_hit, 20, 'ease'), (t_end, 0))},
      {'body': rot((0, 0, 'ease'), (t_wind, lean), (t_hit, lunge, 'ease'), (t_end, 0))},
      {'hip': mov((0, 0, 0, 'ease'), (t_wind, -3, 0), (t_hit, step, -2, 'ease'), (t_end, 0, 0))},
      {'leg_front': rot((0, 0), (t_hit, 20, 'ease'), (t_end, 0))}, {'leg_back': rot((0, 0), (t_hit, -15, 'ease'), (t_end, 0))}),
      'events': [{'time': t_hit, 'name': 'hit'}]}
  A['attack_sword'] = swing(205, 60, 0.2, 0.3, 0.6)
  A['attack'] = A['attack_sword']
  A['attack_hammer'] = swing(215, 45, 0.35, 0.45, 0.85, lean=14, lunge=-22, step=8)
  A['attack_staff'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.25, 120), (0.35, 75, 'ease'), (0.7, 0))},
    {'arm_back': rot((0, 0, 'ease'), (0.25, 60), (0.35, 30, 'ease'), (0.7, 0))},
    {'body': rot((0, 0, 'ease'), (0.25, 6), (0.35, -8, 'ease'), (0.7, 0))},
    {'head': rot((0, 0, 'ease'), (0.25, 6), (0.5, 0))}), 'events': [{'time': 0.35, 'name': 'hit'}]}
  A['attack_bow'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.15, 90), (0.6, 90, 'ease'), (0.8, 0))},
    {'arm_back': rot((0, 0, 'ease'), (0.15, 90, 'ease'), (0.45, 60, 'step'), (0.5, 100, 'ease'), (0.8, 0))},
    {'body': rot((0, 0, 'ease'), (0.15, 4), (0.45, 6, 'step'), (0.5, 0, 'ease'), (0.8, 0))}),
    'events': [{'time': 0.45, 'name': 'hit'}]}
  A['attack_daggers'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.08, -20), (0.15, 95, 'ease'), (0.3, 0))},
    {'arm_back': rot((0, 0, 'ease'), (0.2, -20), (0.28, 95, 'ease'), (0.45, 0))},
    {'body': rot((0, 0, 'ease'), (0.15, -10), (0.28, -12, 'ease'), (0.45, 0))},
    {'hip': mov((0, 0, 0, 'ease'), (0.15, 5, 0), (0.45, 0, 0))}),
    'events': [{'time': 0.15, 'name': 'hit'}, {'time': 0.28, 'name': 'hit'}]}
  A['cast'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.3, 150, 'ease'), (0.45, 100), (0.8, 0))},
    {'arm_back': rot((0, 0, 'ease'), (0.3, 165, 'ease'), (0.45, 110), (0.8, 0))},
    {'body': rot((0, 0, 'ease'), (0.3, 6, 'ease'), (0.45, -6), (0.8, 0))},
    {'head': rot((0, 0, 'ease'), (0.3, 10), (0.8, 0))},
    {'hip': mov((0, 0, 0, 'ease'), (0.3, 0, 4, 'ease'), (0.45, 0, 0))}), 'events': [{'time': 0.45, 'name': 'cast'}]}
  A['hurt'] = {'bones': merge(
    {'body': rot((0, 0), (0.06, 14, 'ease'), (0.35, 0))}, {'head': rot((0, 0), (0.06, 12, 'ease'), (0.35, 0))},
    {'hip': mov((0, 0, 0), (0.06, -6, 0, 'ease'), (0.35, 0, 0))},
    {'arm_front': rot((0, 0), (0.06, 30, 'ease'), (0.35, 0))}, {'arm_back': rot((0, 0), (0.06, 30, 'ease'), (0.35, 0))}),
    'slots': merge(flash_slots(['body', 'head', 'armor', 'arm_front', 'arm_back'], 0.05, 0.3),
                   {'face': {'attachment': [{'time': 0, 'name': 'face_hurt'}, {'time': 0.3, 'name': 'face'}]}})}
  # the hurt face is a picture of its own, in every skin's place
  def fall(t):
    return merge(
      {'hip': both(rot((0, 0, 'ease'), (t * 0.6, 40, 'ease'), (t, 84)), mov((0, 0, 0, 'ease'), (t * 0.6, -6, -16, 'ease'), (t, -10, -34)))},
      {'leg_front': rot((0, 0), (t * 0.6, 30, 'ease'), (t, 6))}, {'leg_back': rot((0, 0), (t * 0.6, 20, 'ease'), (t, -4))},
      {'arm_front': rot((0, 0), (t * 0.6, 60, 'ease'), (t, 150))}, {'arm_back': rot((0, 0), (t * 0.6, 40, 'ease'), (t, 120))},
      {'head': rot((0, 0), (t, -10))})
  def lying():
    return merge({'hip': both(rot((0, 84)), mov((0, -10, -34)))}, {'leg_front': rot((0, 6))}, {'leg_back': rot((0, -4))},
                 {'arm_front': rot((0, 150))}, {'arm_back': rot((0, 120))}, {'head': rot((0, -10))},
                 {'body': rot((0, 0, 'ease'), (1, 1.5, 'ease'), (2, 0))})
  A['faint'] = {'bones': fall(0.7), 'slots': {'face': {'attachment': [{'time': 0, 'name': 'face_hurt'}]}}}
  A['faint_idle'] = {'bones': lying(), 'slots': {'face': {'attachment': [{'time': 0, 'name': 'face_hurt'}]}}}
  A['revive'] = {'bones': merge(
    {'hip': both(rot((0, 84, 'ease'), (0.6, 0)), mov((0, -10, -34, 'ease'), (0.6, 0, 0)))},
    {'arm_front': rot((0, 150, 'ease'), (0.6, 0))}, {'arm_back': rot((0, 120, 'ease'), (0.6, 0))})}
  A['death'] = {'bones': fall(0.7), 'slots': merge(fade_slots(ALL_SLOTS, 1.2, 2.0),
                                                  {'face': {'attachment': [{'time': 0, 'name': 'face_hurt'}]}})}
  A['death_idle'] = {'bones': lying(), 'slots': merge({s: {'color': [kc(0, '#FFFFFF00')]} for s in ALL_SLOTS})}
  A['spawn'] = {'bones': {'root': scl((0, 0.2, 0.2, 'ease'), (0.25, 1.1, 1.1, 'ease'), (0.4, 1, 1))},
                'slots': {s: {'color': [kc(0, '#FFFFFF00'), kc(0.2, '#FFFFFFFF')]} for s in ALL_SLOTS}}
  def unarmed(end):
    # waving and cheering hands are empty: the weapon is put away for the emote
    return {'weapon': {'attachment': [{'time': 0.05, 'name': None}, {'time': end, 'name': 'weapon'}]}}
  wave = {'bones': merge(
    {'arm_front': both(rot((0, 0, 'ease'), (0.2, 125, 'ease'), (0.4, 100, 'ease'), (0.6, 128, 'ease'), (0.8, 100, 'ease'),
                           (1.0, 125, 'ease'), (1.2, 0)), scl((0, 1, 1, 'ease'), (0.2, 1, 1.4), (1.0, 1, 1.4, 'ease'), (1.2, 1, 1)))},
    {'hand_front': scl((0, 1, 1, 'ease'), (0.2, 1, 0.72), (1.0, 1, 0.72, 'ease'), (1.2, 1, 1))},
    {'head': rot((0, 0, 'ease'), (0.3, -6), (1.0, -6, 'ease'), (1.2, 0))}),
    'slots': unarmed(1.15)}
  A['emote'] = wave
  A['emote_wave'] = wave
  A['emote_cheer'] = {'bones': merge(
    {'arm_front': both(rot((0, 0, 'ease'), (0.2, 122), (0.6, 112), (1.0, 122, 'ease'), (1.2, 0)), scl((0, 1, 1), (0.2, 1, 1.4), (1.0, 1, 1.4), (1.2, 1, 1)))},
    {'arm_back': both(rot((0, 0, 'ease'), (0.2, 190), (1.0, 190, 'ease'), (1.2, 0)), scl((0, 1, 1), (0.2, 1, 1.4), (1.0, 1, 1.4), (1.2, 1, 1)))},
    {'hand_front': scl((0, 1, 1), (0.2, 1, 0.72), (1.0, 1, 0.72), (1.2, 1, 1))}, {'hand_back': scl((0, 1, 1), (0.2, 1, 0.72), (1.0, 1, 0.72), (1.2, 1, 1))},
    {'hip': mov((0, 0, 0, 'ease'), (0.3, 0, 14, 'ease'), (0.5, 0, 0, 'ease'), (0.7, 0, 14, 'ease'), (0.9, 0, 0))},
    {'leg_front': rot((0, 0), (0.3, 20), (0.5, 0), (0.7, 20), (0.9, 0))}), 'slots': unarmed(1.15)}
  A['emote_point'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.2, 95), (1.0, 95, 'ease'), (1.2, 0))},
    {'body': rot((0, 0, 'ease'), (0.2, -6), (1.0, -6, 'ease'), (1.2, 0))})}
  A['emote_help'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.15, 170, 'ease'), (0.35, 130, 'ease'), (0.55, 170, 'ease'), (0.75, 130, 'ease'), (1.0, 0))},
    {'arm_back': rot((0, 0, 'ease'), (0.15, 130, 'ease'), (0.35, 170, 'ease'), (0.55, 130, 'ease'), (0.75, 170, 'ease'), (1.0, 0))},
    {'hip': mov((0, 0, 0), (0.25, 0, 6), (0.5, 0, 0), (0.75, 0, 6), (1.0, 0, 0))}), 'slots': unarmed(0.95)}
  A['emote_charge'] = {'bones': merge(
    {'arm_front': rot((0, 0, 'ease'), (0.2, 175), (0.4, 95, 'ease'), (1.0, 95, 'ease'), (1.2, 0))},
    {'body': rot((0, 0, 'ease'), (0.2, 6), (0.4, -10), (1.0, -10, 'ease'), (1.2, 0))})}
  return A

if __name__ == '__main__':
  build()
