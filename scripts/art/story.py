from lib import *
from world import sky as _sky, cloud, hills, tree_round, tree_pine, bush, house
import random

SW_, SH_ = 1024, 576
# Each story picture is its 16:9 subject inside margins that the screen's cover fit crops into: a 4:3 screen cuts
# the side margins away and a 20:9 one the top and bottom, so every shape shows the subject whole. Drawing is in
# the subject's coordinates; what reaches the edges reaches past them into the margins.
MX, MY = 128, 96
L_, R_, B_ = -MX, SW_ + MX, SH_ + MY  # the picture's left, right and bottom edges
E_ = 8  # how far an outlined shape reaches past an edge, so that its outline does not show along it

def figure(s, x, y, k=1, shirt='#4f86d8', hair='#8a5a34', skin='#f6c9a0', weapon=None, flip=False, arm_up=False, cape=None):
  """A chibi hero seen from the side, standing at (x, y), facing right unless flipped."""
  s.open('translate(%s %s) scale(%s %s)' % (f(x), f(y), f(-k if flip else k), f(k)))
  if cape: s.path('M-16 -78 Q-30 -40 -24 -10 L-4 -14 Z', fill=s.lin([lighten(cape, 0.2), darken(cape, 0.3)]), sw=3)
  s.path(rr(-12, -38, 10, 36, 5), fill='#8a6a4a', sw=3); s.path(rr(2, -38, 10, 36, 5), fill='#7a5a3a', sw=3)
  s.path('M-14 -4 H-1 V2 H-16 Z M0 -4 H14 Q18 -2 18 2 H0 Z', fill='#4e2a12', sw=2.5)
  s.path('M-18 -40 Q-20 -72 -2 -76 Q16 -76 18 -40 Z', fill=s.lin([lighten(shirt, 0.2), darken(shirt, 0.25)]), sw=3)
  s.path(rr(-19, -48, 38, 7, 3), fill='#5a3a20', sw=2.5)
  if weapon == 'sword':
    s.open('rotate(%d 12 -56)' % (-150 if arm_up else -40))
    s.path('M12 -56 V-110', stroke=INK, sw=8); s.path('M12 -60 V-108', stroke='#e8f0f6', sw=4)
    s.path('M4 -60 H20', stroke=INK, sw=6); s.path('M5 -60 H19', stroke=P['gold'], sw=3)
    s.close()
  elif weapon == 'staff':
    s.path('M14 -10 V-120', stroke=INK, sw=7); s.path('M14 -12 V-118', stroke=P['wood'], sw=3.5)
    s.circle(14, -122, 8, fill=s.rad(['#ffffff', '#9fdcff', '#4fa8ee']), sw=2.5)
  elif weapon == 'bow':
    s.path('M20 -96 Q40 -62 20 -28', stroke=INK, sw=7); s.path('M20 -96 Q40 -62 20 -28', stroke=P['wood'], sw=3.5)
    s.path('M20 -96 V-28', stroke='#f5ead0', sw=1.5)
  elif weapon == 'torch':
    s.path('M14 -50 V-96', stroke=INK, sw=7); s.path('M14 -52 V-94', stroke=P['wood'], sw=3.5)
    s.circle(14, -104, 24, fill=s.rad([(0, '#fff3a0', 0.8), (1, '#ff8a2a', 0)]), stroke=None)
    s.path('M14 -94 Q2 -104 14 -124 Q26 -104 14 -94 Z', fill=s.lin(['#ffe066', '#ff8a2a']), sw=2.5)
  arm_rot = -150 if arm_up else -20
  s.open('rotate(%d 6 -70)' % arm_rot); s.path(rr(1, -70, 10, 28, 5), fill=shirt, sw=3); s.circle(6, -42, 6, fill=skin, sw=2.5); s.close()
  s.ellipse(-14, -98, 7, 9, fill=darken(skin, 0.1), sw=2.5)
  s.path('M-22 -96 Q-22 -124 2 -126 Q26 -124 26 -100 Q26 -78 4 -76 Q-22 -76 -22 -96 Z', fill=s.lin([skin, darken(skin, 0.1)]), sw=3)
  s.ellipse(12, -100, 3, 4, fill=INK, stroke=None); s.path('M6 -88 Q11 -84 16 -88', stroke=INK, sw=2)
  s.path('M-24 -94 Q-28 -128 2 -130 Q30 -130 28 -106 Q18 -112 10 -110 Q0 -116 -10 -108 Q-14 -100 -14 -90 Z', fill=s.lin([lighten(hair, 0.2), darken(hair, 0.2)]), sw=3)
  s.close()

def slime(s, x, y, k=1, c='#7ce06a'):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path('M-34 0 Q-38 -30 -14 -46 Q0 -54 14 -46 Q38 -30 34 0 Z', fill=s.lin([lighten(c, 0.3), darken(c, 0.2)]), sw=3)
  s.ellipse(-2, -26, 3.5, 5, fill=INK, stroke=None); s.ellipse(12, -26, 3.5, 5, fill=INK, stroke=None)
  s.ellipse(-14, -36, 7, 4, fill='#ffffff', stroke=None, op=0.6)
  s.close()

def goblin(s, x, y, k=1, flip=False):
  s.open('translate(%s %s) scale(%s %s)' % (f(x), f(y), f(-k if flip else k), f(k)))
  s.path(rr(-10, -30, 8, 30, 4), fill='#6e4a2a', sw=3); s.path(rr(2, -30, 8, 30, 4), fill='#6e4a2a', sw=3)
  s.path('M-14 -30 Q-16 -58 0 -60 Q16 -58 14 -30 Z', fill='#b08a5a', sw=3)
  s.path('M-20 -76 L-34 -90 L-18 -84 Z', fill='#8fd05a', sw=2.5)
  s.path('M-18 -70 Q-18 -96 2 -96 Q24 -94 22 -72 Q20 -58 2 -58 Q-16 -58 -18 -70 Z', fill=s.lin(['#8fd05a', '#4f8a2a']), sw=3)
  s.path('M20 -76 Q32 -74 26 -68', fill='#8fd05a', sw=2.5)
  s.ellipse(12, -78, 4, 4.5, fill='#fff7c0', sw=1.5); s.circle(13, -78, 2, fill=INK, stroke=None)
  s.path('M14 -50 L30 -96', stroke=INK, sw=8); s.path('M14 -50 L30 -96', stroke=P['wood'], sw=4)
  s.close()

def dragon(s, x, y, k=1, c='#d84a4a', lo='#8a2424'):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path('M-20 -20 Q-60 -120 -140 -110 Q-110 -80 -120 -50 Q-90 -60 -80 -30 Q-60 -40 -50 -14 Z', fill=s.lin([lighten(c, 0.1), lo]), sw=4)
  s.path('M-80 0 Q-120 10 -170 -10 Q-130 20 -80 20 Z', fill=lo, sw=4)
  s.path('M-90 0 Q-90 -36 -40 -36 H20 Q60 -34 60 -6 Q60 20 20 22 H-40 Q-90 22 -90 0 Z', fill=s.lin([lighten(c, 0.2), lo]), sw=4)
  s.path('M40 -24 Q60 -60 90 -64 L120 -58 Q128 -50 120 -44 L96 -40 Q80 -30 60 -6 Z', fill=s.lin([lighten(c, 0.25), lo]), sw=4)
  s.path('M86 -64 L80 -84 L96 -66 Z', fill='#ffd08a', sw=2.5)
  s.ellipse(100, -54, 4, 3, fill='#fff27a', sw=1.5)
  s.path('M-10 -26 Q20 -110 90 -120 Q70 -90 80 -60 Q50 -70 40 -40 Q20 -50 10 -24 Z', fill=s.lin([lighten(c, 0.15), lo]), sw=4)
  s.close()

def castle(s, x, y, k=1, c='#d8d2c8', lo='#9a948a', roof='#3f8fe0'):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path(rr(-80, -90, 160, 90, 4), fill=s.lin([c, lo]), sw=4)
  for tx in (-90, 70):
    s.path(rr(tx, -150, 24, 150, 3), fill=s.lin([c, lo]), sw=4)
    s.path('M%d -150 L%d -190 L%d -150 Z' % (tx - 6, tx + 12, tx + 30), fill=s.lin([lighten(roof, 0.2), darken(roof, 0.3)]), sw=4)
  s.path(rr(-20, -170, 40, 80, 3), fill=s.lin([c, lo]), sw=4)
  s.path('M-28 -170 L0 -220 L28 -170 Z', fill=s.lin([lighten(roof, 0.2), darken(roof, 0.3)]), sw=4)
  s.path('M0 -220 V-240 H20 L14 -234 L20 -228 H0', fill=P['red'], sw=2.5)
  s.path('M-16 0 V-30 Q0 -46 16 -30 V0 Z', fill=P['wood_lo'], sw=3)
  for wx in (-50, 40): s.path(rr(wx, -70, 12, 18, 3), fill='#fff3a0', sw=2.5)
  s.close()

def mountain(s, x, y, w, h, c='#8a8aa0', lo='#4a4a60', snow=True):
  s.path('M%s %s L%s %s L%s %s Z' % (f(x - w / 2), f(y), f(x), f(y - h), f(x + w / 2), f(y)), fill=s.lin([lighten(c, 0.15), lo]), sw=4)
  if snow:
    s.path('M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % (f(x - w * 0.12), f(y - h * 0.76), f(x), f(y - h), f(x + w * 0.12), f(y - h * 0.76),
           f(x + w * 0.05), f(y - h * 0.7), f(x), f(y - h * 0.78), f(x - w * 0.06), f(y - h * 0.7)), fill='#ffffff', sw=3)

def band(s, y, amp, n, c, lo, seed):
  """Hills across the whole picture: the subject's width of them, repeated seamlessly into both side margins."""
  start = len(s.body)
  hills(s, y, amp, n, c, lo, seed, w=SW_, h=B_)
  drawn = s.body[start:]
  for dx in (-SW_, SW_): s.body += ['<g transform="translate(%d 0)">' % dx] + drawn + ['</g>']

def ground(s, y, fill, line=INK):
  """A flat ground from y down to the picture's bottom edge, across its whole width."""
  s.rect(L_, y, R_ - L_, B_ - y, fill=fill, stroke=None); s.path('M%d %d H%d' % (L_, y, R_), stroke=line, sw=4)

def base(sky_top, sky_bottom, sun=None, stars=False, clouds=True, seed=1):
  s = Svg(SW_ + 2 * MX, SH_ + 2 * MY)
  s.open('translate(%d %d)' % (MX, MY))
  s.rect(L_, -MY, R_ - L_, B_ + MY, fill=s.lin([sky_top, sky_bottom]), stroke=None)
  if sun:
    x, y, c = sun
    s.circle(x, y, 140, fill=s.rad([(0, c, 0.6), (1, c, 0)]), stroke=None); s.circle(x, y, 46, fill=s.rad(['#ffffff', c]), stroke=None)
  rnd = random.Random(seed)
  if stars:
    for _ in range(60): s.poly(star(rnd.uniform(L_, R_), rnd.uniform(-MY, SH_ * 0.5), rnd.uniform(2, 4), 1, 4), fill='#fff8d0', stroke=None)
  if clouds:
    for _ in range(3): cloud(s, rnd.uniform(80, SW_ - 80), rnd.uniform(50, 180), rnd.uniform(0.6, 1), op=0.9)
  return s

def frame(s):
  # a soft vignette so every picture reads as a page of the same book
  s.rect(L_, -MY, R_ - L_, B_ + MY, fill=s.rad([(0, '#000000', 0), (0.7, '#000000', 0.05), (1, '#000000', 0.45)], r=0.75), stroke=None)
  s.close()

def stories():
  # 1: the valley at dawn
  s = base('#ffb47a', '#fff0c8', sun=(760, 300, '#fff2a0'))
  band(s, 320, 80, 5, '#a8d8a0', '#6aa870', 3)
  band(s, 400, 50, 4, '#7ccf5f', '#3f8f34', 5)
  for i, x in enumerate((260, 380, 520, 640)):
    house(s, x, 420 + (i % 2) * 10, 90, 70, '#f3dfb0', ['#d8463a', '#3f8fe0', '#e6a91c', '#6ccf4f'][i], '#5a2a20', k=0.9)
  s.path('M%d 510 Q-60 524 0 520 Q300 470 520 500 Q760 530 1024 480 Q1090 468 %d 474 V%d H%d Z' % (L_ - E_, R_ + E_, B_ + E_, L_ - E_), fill=s.lin(['#9fdcff', '#4fa8ee']), sw=4)
  for x in (-40, 120, 860, 940, 1100): tree_round(s, x, 470, 1)
  frame(s); s.save('story/story_01')
  # 2: the hero in the village square
  s = base('#7fd0ff', '#e6f7ff', sun=(880, 90, '#fff2a0'), seed=2)
  for i, x in enumerate((-90, 120, 330, 720, 920, 1130)):
    house(s, x, 400, 160, 130, '#f3dfb0', ['#6ccf4f', '#d8463a', '#3f8fe0', '#e6a91c', '#7a5ac8', '#d8463a'][i], '#5a2a20', windows=2)
  ground(s, 400, s.lin(['#e8d2a6', '#c8a874']), '#6e4a2a')
  figure(s, 512, 500, 1.6, arm_up=True)
  figure(s, 300, 480, 1.1, shirt='#d8663a', hair='#4a3a38', skin='#d9a06e', flip=True)
  figure(s, 720, 486, 1.1, shirt='#6ccf4f', hair='#f2c45a', flip=True)
  frame(s); s.save('story/story_02')
  # 3: a storm over the far mountain
  s = base('#4a4a6a', '#b89ab0', clouds=False, seed=3)
  mountain(s, 700, 420, 520, 330, '#6a6a80', '#3a3a50')
  s.circle(700, 110, 120, fill=s.rad([(0, '#ff6a3a', 0.7), (1, '#ff6a3a', 0)]), stroke=None)
  for i in range(5): cloud(s, 500 + i * 110, 90 + (i % 2) * 30, 1.1, op=0.95, c='#5a5a70', shade='#3a3a50')
  s.poly([(760, 120), (730, 200), (756, 200), (720, 290), (790, 180), (762, 180), (790, 120)], fill='#fff27a', stroke='#ffffff', sw=2)
  band(s, 470, 40, 4, '#5f8f54', '#3a5a34', 7)
  figure(s, 200, 540, 1.4, arm_up=True); figure(s, 110, 540, 1.1, shirt='#d8663a', hair='#4a3a38')
  frame(s); s.save('story/story_03')
  # 4: monsters raid the fields at night
  s = base('#1e2a4a', '#4a5a8a', sun=(840, 100, '#e8f0ff'), stars=True, clouds=False, seed=4)
  band(s, 360, 60, 4, '#3a5a4a', '#1e3a2c', 9)
  house(s, 780, 380, 150, 120, '#c8b8a0', '#8a2424', '#4a1414')
  ground(s, 420, s.lin(['#4a6a3a', '#2a4a24']), INK)
  for x in range(-100, 600, 70):
    s.path('M%d 440 V400 M%d 410 H%d M%d 428 H%d' % (x, x, x + 70, x, x + 70), stroke=P['wood'], sw=6)
  for x, y, c in ((200, 520, '#7ce06a'), (330, 540, '#6ab8f0'), (460, 510, '#7ce06a')): slime(s, x, y, 1.2, c)
  goblin(s, 600, 540, 1.5); goblin(s, 140, 500, 1.1)
  frame(s); s.save('story/story_04')
  # 5: the old trainer hands over a wooden sword
  s = base('#8fd4ff', '#e6f7ff', seed=5)
  ground(s, 380, s.lin(['#d8b88a', '#a8885a']), INK)
  s.path(rr(600, 120, 360, 262, 6), fill=s.lin(['#f0d0a0', '#c89a60']), sw=4)
  s.path('M570 130 Q780 40 990 130 L970 150 Q780 80 590 150 Z', fill=s.lin(['#c84a3a', '#7a2420']), sw=4)
  figure(s, 380, 520, 1.8)
  figure(s, 640, 520, 1.9, shirt='#8a3a2a', hair='#f0eef4', skin='#e8b890', flip=True, cape='#5a2a20')
  s.open('translate(500 380) rotate(-20)')
  s.path('M0 0 V-90', stroke=INK, sw=12); s.path('M0 -4 V-88', stroke=P['wood_hi'], sw=7); s.path('M-14 -4 H14', stroke=INK, sw=8)
  s.close()
  for x, y in ((470, 280), (540, 300), (500, 250)): s.poly(star(x, y, 12, 4, 4), fill='#ffffff', stroke=P['gold'], sw=2)
  frame(s); s.save('story/story_05')
  # 6: training with the dummy
  s = base('#8fd4ff', '#e6f7ff', sun=(140, 90, '#fff2a0'), seed=6)
  band(s, 360, 50, 4, '#8fd49a', '#5fa070', 11)
  ground(s, 420, s.lin(['#86d060', '#58a840']), INK)
  s.path('M640 540 V380', stroke=P['wood_lo'], sw=12); s.path('M600 410 H680', stroke=P['wood_lo'], sw=10)
  s.path(blob(640, 390, 30, 40, 7, 0.08, 2), fill=s.lin(['#f0d890', '#c8a860']), sw=4)
  s.poly(star(610, 380, 40, 16, 8), fill='#fff3a0', stroke=P['gold'], sw=3)
  figure(s, 460, 540, 1.9, weapon='sword', arm_up=True)
  s.path('M520 300 Q600 320 620 400', fill=None, stroke='#ffffff', sw=8, op=0.8)
  frame(s); s.save('story/story_06')
  # 7: setting out on the road
  s = base('#7fd0ff', '#e6f7ff', sun=(820, 110, '#fff2a0'), seed=7)
  band(s, 300, 60, 5, '#a8d8a0', '#6aa870', 13)
  for x in range(600, R_ + 60, 60): tree_pine(s, x, 330 + (x % 7), 1.1, '#3f7a5a', '#24523a')
  band(s, 420, 40, 4, '#7ccf5f', '#3f8f34', 15)
  s.path('M%d 596 Q-60 578 0 560 Q400 470 700 420 Q800 400 900 380 L960 384 Q820 430 760 460 Q500 540 240 576 Q160 604 110 %d H%d Z' % (L_ - E_, B_ + E_, L_ - E_),
         fill=s.lin(['#e8d2a6', '#c8a874']), sw=4)
  s.path('M560 470 V360', stroke=P['wood_lo'], sw=10)
  s.path('M520 370 H620 L640 386 L620 402 H520 Z', fill=s.lin([P['wood_hi'], P['wood']]), sw=3)
  figure(s, 380, 530, 1.7, weapon='sword')
  frame(s); s.save('story/story_07')
  # 8: the dark forest
  s = base('#1a2e30', '#3a5a50', clouds=False, seed=8)
  for x in range(L_ - 60, R_ + 60, 60): tree_pine(s, x, 420, 2.2, '#24524a', '#12302a')
  ground(s, 420, s.lin(['#3a4a2a', '#1a2a14']), INK)
  for x, y in ((700, 330), (820, 360), (600, 380), (900, 310)):
    s.ellipse(x, y, 9, 6, fill='#fff27a', stroke=None); s.ellipse(x + 28, y, 9, 6, fill='#fff27a', stroke=None)
  s.circle(320, 420, 200, fill=s.rad([(0, '#ffb04a', 0.45), (1, '#ffb04a', 0)]), stroke=None)
  figure(s, 320, 540, 1.8, weapon='torch')
  frame(s); s.save('story/story_08')
  # 9: the crypt, and the stone that wakes
  s = base('#241c3a', '#6a4a7a', sun=(180, 100, '#e0d8ff'), stars=True, clouds=False, seed=9)
  ground(s, 430, s.lin(['#7a7088', '#4a4058']), INK)
  s.path('M520 430 V200 Q640 100 760 200 V430 Z', fill=s.lin(['#6a5e7a', '#3a3048']), sw=4)
  s.path('M560 430 V240 Q640 170 720 240 V430 Z', fill='#140e20', sw=3)
  s.path('M600 300 h20 v12 h-20 z M660 300 h20 v12 h-20 z', fill='#7ff0ff', stroke=None)
  s.circle(640, 306, 90, fill=s.rad([(0, '#7ff0ff', 0.35), (1, '#7ff0ff', 0)]), stroke=None)
  for x in (420, 860): s.path('M%d 430 V380 Q%d 350 %d 380 V430 Z' % (x, x + 25, x + 50), fill=s.lin(['#b8b0c8', '#7a7090']), sw=3)
  figure(s, 260, 540, 1.8, weapon='sword')
  frame(s); s.save('story/story_09')
  # 10: the dragon over the castle
  s = base('#ff9a6a', '#ffe0b0', sun=(200, 380, '#ffe080'), seed=10)
  mountain(s, 820, 440, 500, 300, '#8a7090', '#4a3a58')
  castle(s, 420, 440, 1.2)
  band(s, 440, 30, 4, '#7aaa5a', '#4a7a34', 17)
  dragon(s, 640, 190, 1.2)
  s.path('M790 150 Q860 170 900 220 Q870 200 840 210 Q850 180 790 160 Z', fill=s.lin(['#ffe066', '#ff6a2a']), sw=3)
  frame(s); s.save('story/story_10')
  # 11: friends gather under the banners
  s = base('#7fd0ff', '#e6f7ff', sun=(860, 90, '#fff2a0'), seed=11)
  ground(s, 420, s.lin(['#e8d2a6', '#c8a874']), INK)
  for x, c in ((180, '#d8463a'), (840, '#3f8fe0')):
    s.path('M%d 440 V140' % x, stroke=INK, sw=8); s.path('M%d 440 V140' % x, stroke=P['wood'], sw=4)
    s.path('M%d 150 H%d V330 L%d 300 L%d 330 Z' % (x, x + 90, x + 45, x), fill=s.lin([lighten(c, 0.2), darken(c, 0.3)]), sw=4)
    s.poly(star(x + 45, 220, 24, 10), fill=P['gold'], sw=3)
  figure(s, 380, 540, 1.7, weapon='sword', shirt='#d8463a', hair='#8a5a34')
  figure(s, 520, 530, 1.7, weapon='staff', shirt='#4f86d8', hair='#f0eef4', skin='#e8c8a8')
  figure(s, 660, 540, 1.7, weapon='bow', shirt='#4f9a48', hair='#d8663a', skin='#b07a4e')
  frame(s); s.save('story/story_11')
  # 12: facing the mountain at sunrise
  s = base('#ffb47a', '#fff0c8', sun=(780, 260, '#fff2a0'), seed=12)
  mountain(s, 780, 420, 560, 300, '#9a7aa0', '#5a4a68')
  dragon(s, 800, 110, 0.5)
  band(s, 440, 30, 4, '#a8cf7a', '#5f8f44', 19)
  s.path('M%d %d V452 Q-60 436 0 440 Q200 380 420 420 Q520 440 560 576 L590 %d Z' % (L_ - E_, B_ + E_, B_ + E_), fill=s.lin(['#7ccf5f', '#3f8f34']), sw=4)
  figure(s, 220, 440, 1.5, weapon='sword', arm_up=True, shirt='#d8463a')
  figure(s, 320, 450, 1.4, weapon='staff', shirt='#4f86d8', hair='#f0eef4')
  figure(s, 120, 450, 1.4, weapon='bow', shirt='#4f9a48', hair='#d8663a', skin='#b07a4e')
  s.path('M420 440 V260', stroke=INK, sw=7); s.path('M420 440 V260', stroke=P['wood'], sw=3)
  s.path('M420 266 H500 V360 L460 340 L420 360 Z', fill=s.lin(['#ff7a6a', '#a82a22']), sw=4); s.poly(star(460, 300, 18, 8), fill=P['gold'], sw=2.5)
  frame(s); s.save('story/story_12')

# ------------------------------------------------------------------------------------------------ the logo
LETTERS = {
  'O': 'M5 1 C9.4 1 10 4 10 7 C10 10 9.4 13 5 13 C0.6 13 0 10 0 7 C0 4 0.6 1 5 1 Z',
  'R': 'M1 13 V1 H5.5 C9 1 10 2.6 10 4.5 C10 6.6 8.4 8 5.5 8 H1 M5.5 8 L10 13',
  'I': 'M5 1 V13 M2.5 1 H7.5 M2.5 13 H7.5',
  'N': 'M1 13 V1 L9 13 V1',
  'D': 'M1 1 V13 H4.5 C8.6 13 10 10.6 10 7 C10 3.4 8.6 1 4.5 1 Z',
  'E': 'M9 1 H1 V13 H9 M1 7 H7',
  'L': 'M1 1 V13 H9',
}

def logo(s, x, y, k):
  word = 'ORRINDEL'
  step = 11.5
  width = step * len(word) - 1.5
  s.open('translate(%s %s) scale(%s)' % (f(x - width * k / 2), f(y - 7 * k), f(k)))
  for i, ch in enumerate(word):
    s.open('translate(%s %s)' % (f(i * step), f(0.5 if i % 2 else -0.5)))
    s.path(LETTERS[ch], fill=None, stroke='#000000', sw=5.6, op=0.35, extra='transform="translate(0.3 0.9)"')
    s.path(LETTERS[ch], fill=None, stroke=INK, sw=5.4)
    s.path(LETTERS[ch], fill=None, stroke=s.lin(['#fff6b0', '#ffd23f', '#e08a16']), sw=3.2)
    s.path(LETTERS[ch], fill=None, stroke='#ffffff', sw=0.8, op=0.55, extra='transform="translate(-0.4 -0.6)"')
    s.close()
  s.close()

def splash():
  s = Svg(1280, 720)
  s.rect(0, 0, 1280, 720, fill=s.lin(['#5ab8ff', '#bfe8ff', '#fff4d8']), stroke=None)
  s.circle(1000, 170, 200, fill=s.rad([(0, '#fff2a0', 0.7), (1, '#fff2a0', 0)]), stroke=None)
  for x, y, k in ((180, 120, 1.2), (520, 80, 0.9), (860, 150, 1.0), (1160, 90, 0.8)): cloud(s, x, y, k)
  mountain(s, 300, 470, 520, 300, '#9ab0d0', '#5a7098'); mountain(s, 980, 470, 600, 340, '#8aa0c8', '#4a6088')
  hills(s, 470, 80, 5, '#8fd49a', '#5fa070', 21, w=1280, h=720)
  castle(s, 640, 470, 1.3)
  hills(s, 560, 60, 5, '#7ccf5f', '#3f8f34', 25, w=1280, h=720)
  for x in (90, 230, 1080, 1200): tree_round(s, x, 600, 1.3)
  s.path('M0 720 V640 Q640 600 1280 640 V720 Z', fill=s.lin(['#6ccf4f', '#2f8f2c']), sw=4)
  # the scene alone, behind screens that put their own title over it
  s.save('splash/splash_scene')
  # the logo on a ribbon
  s.path('M260 150 H1020 L990 200 L1020 250 H260 L290 200 Z', fill=s.lin(['#ff7a6a', '#d8463a', '#8a2424']), sw=6, op=0.95)
  logo(s, 640, 200, 7.4)
  for x, y in ((300, 130), (980, 130), (360, 280), (930, 280)): s.poly(star(x, y, 16, 5, 4), fill='#ffffff', stroke=P['gold'], sw=2.5)
  s.save('splash/splash')
  s = Svg(900, 240)
  s.path('M30 60 H870 L840 120 L870 180 H30 L60 120 Z', fill=s.lin(['#ff7a6a', '#d8463a', '#8a2424']), sw=6)
  logo(s, 450, 120, 7.4)
  s.save('splash/ui_logo')

if __name__ == '__main__':
  stories(); splash()
