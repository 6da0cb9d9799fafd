from lib import *
import random

W = 2048

# Whole skies by picture name, for pictures composed of a place's layers (its preview).
WHOLE_SKIES = {}

def sky(name, top, bottom, sun=None, clouds=True, stars=False, w=1024, h=576, seed=1, shown=None):
  # shown: the part of the w x h sky that a camera can see above the hills, (left, top, right, bottom) in its
  # pixels. The picture keeps only that part: the rest would be rasterised at the size it is drawn and never seen.
  s = Svg(w, h)
  s.rect(0, 0, w, h, fill=s.lin([top, bottom]), stroke=None)
  if sun:
    x, y, c = sun
    s.circle(x, y, 150, fill=s.rad([(0, c, 0.55), (1, c, 0)]), stroke=None)
    s.circle(x, y, 52, fill=s.rad(['#ffffff', c]), stroke=None)
  rnd = random.Random(seed)
  if stars:
    for _ in range(60):
      x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.6)
      s.poly(star(x, y, rnd.uniform(2, 5), 1, 4), fill='#fff8d0', stroke=None, op=rnd.uniform(0.5, 1))
  if clouds:
    for i in range(5):
      cloud(s, rnd.uniform(60, w - 60), rnd.uniform(60, h * 0.45), rnd.uniform(0.6, 1.2), op=0.9)
  WHOLE_SKIES[name] = s.text()
  x0, y0, x1, y1 = shown or (0, 0, w, h)
  part = Svg(x1 - x0, y1 - y0)
  part.defs = s.defs
  part.body = ['<g transform="translate(%s %s)">' % (f(-x0), f(-y0))] + s.body + ['</g>']
  part.save(name)

def cloud(s, x, y, k, op=1.0, c='#ffffff', shade='#dfeaf5'):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)), op=op)
  d = 'M-90 20 Q-100 -6 -70 -10 Q-66 -40 -30 -36 Q-14 -62 20 -50 Q50 -60 62 -30 Q98 -30 92 0 Q104 20 80 24 Z'
  s.path(d, fill=s.lin([c, shade]), stroke=None)
  s.close()

def hills(s, base, amp, n, c, lo, seed, w=W, h=400, outline=True, top_hi=None):
  rnd = random.Random(seed)
  pts = [(0, h)]
  xs = [i * w / n for i in range(n + 1)]
  ys = [base - rnd.uniform(0.3, 1) * amp for _ in xs]
  ys[-1] = ys[0]  # the layer repeats side by side
  d = 'M0 %s L0 %s' % (f(h), f(ys[0]))
  for i in range(n):
    x0, x1 = xs[i], xs[i + 1]
    d += ' C%s %s %s %s %s %s' % (f(x0 + (x1 - x0) * 0.4), f(ys[i] - amp * 0.25), f(x1 - (x1 - x0) * 0.4), f(ys[i + 1] - amp * 0.25), f(x1), f(ys[i + 1]))
  ridge = d.split(' L0 ')[1]
  d += ' L%s %s Z' % (f(w), f(h))
  s.path(d, fill=s.lin([top_hi or lighten(c, 0.15), c, lo]), stroke=None, op=None)
  # Only the ridge is outlined: lines down the sides would show as seams where the layer repeats.
  if outline: s.path('M0 ' + ridge, fill='none', stroke=INK, sw=4)
  return xs, ys

def tree_round(s, x, y, k=1, c='#5cbf4a', lo='#2f7a2c'):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path('M-8 0 L-6 -50 H6 L8 0 Z', fill=s.lin([P['wood'], P['wood_lo']], 0, 0, 1, 0), sw=3)
  s.path(blob(0, -80, 46, 40, 9, 0.1, int(x) % 97), fill=s.rad([lighten(c, 0.3), c, lo], cy=0.3), sw=4)
  s.ellipse(-14, -98, 14, 8, fill='#ffffff', stroke=None, op=0.25)
  s.close()

def tree_pine(s, x, y, k=1, c='#3f9a5a', lo='#1f5a34'):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path('M-6 0 V-24 H6 V0 Z', fill=P['wood_lo'], sw=3)
  for i, (w_, y_) in enumerate(((40, -20), (32, -50), (22, -78))):
    s.path('M%s %s L0 %s L%s %s Z' % (f(-w_), f(y_), f(y_ - 46), f(w_), f(y_)), fill=s.lin([lighten(c, 0.2), lo]), sw=3.5)
  s.close()

def bush(s, x, y, k=1, c='#6ccf4f', lo='#2f8f2c', flowers=None):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path('M-40 0 Q-48 -22 -26 -28 Q-18 -46 2 -40 Q20 -50 30 -30 Q48 -26 42 0 Z', fill=s.lin([lighten(c, 0.2), lo]), sw=3.5)
  if flowers:
    for fx, fy in ((-20, -20), (4, -30), (22, -14)): s.circle(fx, fy, 4, fill=flowers, sw=2)
  s.close()

def house(s, x, y, w, h, wall, roof, roof_lo, door=True, windows=2, k=1):
  s.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(k)))
  s.path(rr(-w / 2, -h, w, h, 6), fill=s.lin([lighten(wall, 0.15), darken(wall, 0.15)]), sw=4)
  s.path('M%s %s L0 %s L%s %s Z' % (f(-w / 2 - 16), f(-h + 6), f(-h - w * 0.45), f(w / 2 + 16), f(-h + 6)), fill=s.lin([lighten(roof, 0.15), roof_lo]), sw=4)
  for i in range(windows):
    wx = -w / 2 + (i + 1) * w / (windows + 1)
    s.path(rr(wx - 12, -h * 0.7, 24, 24, 4), fill=s.lin(['#fff3a0', '#ffc94a']), sw=3)
    s.path('M%s %s V%s M%s %s H%s' % (f(wx), f(-h * 0.7), f(-h * 0.7 + 24), f(wx - 12), f(-h * 0.7 + 12), f(wx + 12)), stroke=INK, sw=2)
  if door:
    s.path('M-14 0 V-34 Q0 -48 14 -34 V0 Z', fill=s.lin([P['wood'], P['wood_lo']]), sw=3)
  s.close()

# ------------------------------------------------------------------------------------------------ town layers
def town():
  # The town's sky moves with the camera (6.4 px a unit): what is seen is the camera's width around it at the widest
  # screen, above the far hills' lowest ridge and below the top of the tallest view (the squarest screen's).
  sky('town/town_sky', '#6fc3ff', '#dff4ff', sun=(820, 120, '#fff2a0'), shown=(80, 265, 228, 314))
  s = Svg(W, 300)
  rnd = random.Random(4)
  for i in range(8): cloud(s, i * 260 + rnd.uniform(0, 80), rnd.uniform(80, 200), rnd.uniform(0.6, 1.1), op=0.95)
  s.wrap_sideways(); s.save('town/town_clouds')
  s = Svg(W, 400)
  hills(s, 260, 120, 6, '#8fcf9a', '#5fa070', 11, outline=False, top_hi='#b5e3bd')
  for x in range(80, W, 240): tree_pine(s, x + 40, 300 + (x % 3) * 10, 0.6, '#6fb585', '#4a8a60')
  s.wrap_sideways(); s.save('town/town_hills_far')
  s = Svg(W, 360)
  xs, ys = hills(s, 230, 80, 5, '#76c95a', '#3f8f34', 23)
  for i, x in enumerate(range(120, W, 300)):
    # standing above the street's top edge (230 px), which the ground layer covers
    house(s, x, 226, 90, 70, '#f3dfb0', ['#d8463a', '#3f8fe0', '#e6a91c'][i % 3], ['#8a2424', '#1f4b8a', '#a06a10'][i % 3], k=0.8)
    tree_round(s, x + 140, 228, 0.7)
  s.wrap_sideways(); s.save('town/town_hills_near')
  # the walkable street: cobbles on a shallow ground, repeating sideways
  s = Svg(W, 240)
  s.rect(0, 0, W, 240, fill=s.lin(['#8fd46a', '#5fae45']), stroke=None)
  s.path('M0 30 H%d V240 H0 Z' % W, fill=s.lin(['#e8d2a6', '#c8a874']), stroke=None)
  s.path('M0 30 H%d' % W, stroke='#6e4a2a', sw=4)
  rnd = random.Random(7)
  for row in range(6):
    y = 44 + row * 34
    for i in range(32):  # a whole number of stones a row, so that the street repeats without a seam
      x = i * W / 32 + (32 if row % 2 else 0) + rnd.uniform(-6, 6)
      s.path(rr(x - 26, y - 12, 52, 26, 10), fill=s.lin(['#f0dcb4', '#c9a878']), stroke='#9a7a50', sw=2.5, op=0.9)
  for i in range(0, W, 90):
    s.path('M%d 30 Q%d 18 %d 30' % (i, i + 8, i + 16), stroke='#4f9a38', sw=3)
  s.wrap_sideways(); s.save('town/town_ground')
  s = Svg(W, 170)
  for i, x in enumerate(range(0, W, 256)):
    bush(s, x + 60, 170, 1.3, flowers=['#ff6f9a', '#fff', '#ffd23f'][i % 3])
    s.path(rr(x + 130, 90, 14, 80, 3), fill=P['wood'], sw=3)
    s.path(rr(x + 220, 90, 14, 80, 3), fill=P['wood'], sw=3)
    s.path(rr(x + 120, 104, 124, 12, 4), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=3)
    s.path(rr(x + 120, 130, 124, 12, 4), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=3)
  s.wrap_sideways(); s.save('town/town_front')
  buildings()
  props()

def sign_board(s, x, y, emblem, w=120, h=70):
  s.path('M%s %s V%s M%s %s V%s' % (f(x - w / 3), f(y - h / 2 - 16), f(y - h / 2), f(x + w / 3), f(y - h / 2 - 16), f(y - h / 2)), stroke=INK, sw=4)
  s.path(rr(x - w / 2, y - h / 2, w, h, 10), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=4)
  s.path(rr(x - w / 2 + 8, y - h / 2 + 8, w - 16, h - 16, 6), fill=s.lin([P['parch_hi'], P['parch_lo']]), stroke=P['wood_dk'], sw=2.5)
  s.open('translate(%s %s)' % (f(x), f(y)))
  emblem(s)
  s.close()

def em_coin(s):
  s.ellipse(0, 3, 20, 18, fill=P['gold_lo'], sw=3); s.ellipse(0, 0, 20, 18, fill=s.rad([P['gold_hi'], P['gold'], P['gold_lo']]), sw=3)
  s.ellipse(0, 0, 12, 10, fill=None, stroke=P['gold_lo'], sw=2)
def em_swords(s):
  for a in (-40, 40):
    s.open('rotate(%d)' % a); s.path('M0 -24 L4 -18 V10 H-4 V-18 Z', fill='#e8f0f6', sw=2.5); s.path(rr(-10, 10, 20, 5, 2), fill=P['gold'], sw=2)
    s.path(rr(-3, 15, 6, 9, 2), fill=P['wood'], sw=2); s.close()
def em_shield(s):
  s.path('M0 -22 L18 -15 V0 Q18 14 0 22 Q-18 14 -18 0 V-15 Z', fill=s.lin([P['red'], P['red_lo']]), sw=3)
  s.poly(star(0, 0, 9, 4), fill=P['gold'], sw=2)
def em_banner(s):
  s.path('M-14 -22 H14 V20 L0 12 L-14 20 Z', fill=s.lin([P['blue'], P['blue_lo']]), sw=3)
  s.poly(star(0, -4, 8, 3.5), fill=P['gold'], sw=2)
def em_map(s):
  s.path('M-26 -14 L-10 -20 L8 -12 L24 -18 V16 L8 22 L-10 14 L-26 20 Z', fill=s.lin([P['parch_hi'], P['parch_lo']]), sw=3)
  s.path('M-18 10 Q-6 -8 6 4 Q12 10 18 -8', stroke=P['red'], sw=3, extra='stroke-dasharray="4 4"')

def building(name, draw, w=480, h=520, emblem=None):
  s = Svg(w, h)
  s.ellipse(w / 2, h - 10, w * 0.45, 14, fill='#000000', stroke=None, op=0.2)
  draw(s, w, h)
  s.save('town/' + name)
  if emblem:
    t = Svg(140, 110); sign_board(t, 70, 62, emblem); t.save('town/sign_' + name.replace('building_', ''))

def door(s, x, y, w=70, h=100, c=P['wood'], lo=P['wood_lo']):
  s.path('M%s %s V%s Q%s %s %s %s V%s Z' % (f(x - w / 2), f(y), f(y - h + w / 2), f(x), f(y - h - 8), f(x + w / 2), f(y - h + w / 2), f(y)),
         fill=s.lin([lighten(c, 0.1), lo]), sw=4)
  s.path('M%s %s V%s' % (f(x), f(y - h + 4), f(y)), stroke=darken(lo, 0.3), sw=3)
  s.circle(x + w / 4, y - h / 2 + 10, 4, fill=P['gold'], sw=2)
  s.path(rr(x - w / 2 - 8, y - 6, w + 16, 10, 3), fill='#b8b0a8', sw=3)

def win(s, x, y, w=54, h=54):
  s.path(rr(x - w / 2 - 6, y - 6, w + 12, h + 12, 6), fill=P['wood_lo'], sw=3)
  s.path(rr(x - w / 2, y, w, h, 4), fill=s.lin(['#fff6c0', '#ffc94a']), sw=3)
  s.path('M%s %s V%s M%s %s H%s' % (f(x), f(y), f(y + h), f(x - w / 2), f(y + h / 2), f(x + w / 2)), stroke=INK, sw=3)

def buildings():
  def shop(s, w, h):
    base = h - 20
    s.path(rr(60, 180, 360, base - 180, 8), fill=s.lin(['#f7e6c4', '#d9bd8a']), sw=4)
    for x in (60, 412): s.path(rr(x - 4, 180, 12, base - 180, 3), fill=P['wood'], sw=3)
    s.path('M30 190 L240 60 L450 190 Z', fill=s.lin(['#5aa0e8', '#2d63a8']), sw=4)
    for i in range(6): s.path('M%d %d L240 60' % (60 + i * 72, 190), stroke='#1f4b8a', sw=2, op=0.5)
    # striped awning
    for i in range(8):
      x = 70 + i * 43
      s.path('M%d 250 H%d V280 Q%d 296 %d 280 Z' % (x, x + 43, x + 21, x), fill='#ee5a45' if i % 2 == 0 else '#fff6e8', sw=3)
    s.path(rr(66, 240, 350, 14, 4), fill=P['wood'], sw=3)
    win(s, 140, 320); win(s, 340, 320)
    door(s, 240, base)
    s.path(rr(110, 400, 60, 40, 4), fill=P['wood'], sw=3)  # crate of goods
    for i, c in enumerate(('#ee5a45', '#ffd23f', '#6ccf4f')): s.circle(124 + i * 16, 398, 8, fill=c, sw=2)
    sign_board(s, 240, 130, em_coin, 130, 76)
  def trainer(s, w, h):
    base = h - 20
    s.path(rr(70, 220, 340, base - 220, 6), fill=s.lin(['#f0d0a0', '#c89a60']), sw=4)
    s.path('M40 232 Q240 150 440 232 L420 250 Q240 180 60 250 Z', fill=s.lin(['#c84a3a', '#7a2420']), sw=4)
    s.path('M60 160 Q240 80 420 160 L400 176 Q240 110 80 176 Z', fill=s.lin(['#c84a3a', '#7a2420']), sw=4)
    s.path(rr(120, 170, 240, 60, 4), fill=s.lin(['#f0d0a0', '#c89a60']), sw=4)
    for x in (80, 400): s.path(rr(x - 10, 230, 20, base - 230, 4), fill=s.lin(['#a0442a', '#6a2a18'], 0, 0, 1, 0), sw=3)
    door(s, 240, base, 90, 120, '#7a4620', '#4e2a12')
    # a training dummy beside the door
    s.path('M370 %d V%d' % (base, base - 90), stroke=P['wood_lo'], sw=8)
    s.path('M346 %d H394' % (base - 70), stroke=P['wood_lo'], sw=7)
    s.path(blob(370, base - 80, 20, 26, 7, 0.08, 3), fill=s.lin(['#f0d890', '#c8a860']), sw=3)
    win(s, 150, 290, 48, 48)
    sign_board(s, 240, 120, em_swords, 130, 76)
  def arena(s, w, h):
    base = h - 20
    s.path('M20 %d V200 Q240 140 460 200 V%d Z' % (base, base), fill=s.lin(['#e8dcc8', '#b8a488']), sw=4)
    for i in range(7):
      x = 50 + i * 64
      s.path('M%d %d V%d Q%d %d %d %d V%d Z' % (x, base - 150, base - 230, x + 22, base - 252, x + 44, base - 230, base - 150),
             fill=s.lin(['#5a4a3a', '#3a2e24']), sw=3)
    s.path('M20 %d H460' % (base - 140), stroke='#9a8a70', sw=6)
    for x in (60, 180, 300, 420):
      s.path('M%d 200 V110' % x, stroke=INK, sw=5)
      s.path('M%d 112 H%d V150 L%d 140 L%d 150 Z' % (x, x + 44, x + 22, x), fill=['#d8463a', '#3f8fe0'][x % 2 == 0], sw=3)
    door(s, 240, base, 110, 130, '#8a6a4a', '#4e3a28')
    s.path('M180 %d Q240 %d 300 %d' % (base - 130, base - 170, base - 130), fill=None, stroke='#9a8a70', sw=8)
    sign_board(s, 240, 80, em_shield, 120, 70)
  def guild_hall(s, w, h):
    base = h - 20
    s.path(rr(50, 200, 380, base - 200, 6), fill=s.lin(['#d8d2c8', '#a8a096']), sw=4)
    for y in range(220, base, 36):
      for x in range(50 + (18 if (y // 36) % 2 else 0), 430, 54):
        s.path(rr(x, y, 50, 32, 3), fill=None, stroke='#8a8278', sw=1.5, op=0.6)
    s.path('M24 210 L240 60 L456 210 Z', fill=s.lin(['#7a5ac8', '#3f2a80']), sw=4)
    s.circle(240, 150, 30, fill=s.lin(['#fff6c0', '#ffc94a']), sw=4)
    s.path('M240 120 V180 M210 150 H270', stroke=INK, sw=3)
    for x in (110, 370):
      s.path('M%d 250 H%d V380 L%d 362 L%d 380 Z' % (x - 30, x + 30, x, x - 30), fill=s.lin([lighten(P['blue'], 0.2), P['blue_lo']]), sw=3)
      s.poly(star(x, 300, 16, 7), fill=P['gold'], sw=2)
    door(s, 240, base, 100, 140, '#6a3a20', '#3a1e10')
    for x in (60, 420): s.path(rr(x - 14, 196, 28, base - 196, 4), fill=s.lin(['#eee8de', '#b8b0a4'], 0, 0, 1, 0), sw=3)
    sign_board(s, 240, 250, em_banner, 100, 64)
  def world_map(s, w, h):
    base = h - 20
    s.path('M140 %d L160 150 H320 L340 %d Z' % (base, base), fill=s.lin(['#e8d8b8', '#b89a70']), sw=4)
    for y in (220, 300, 380): s.path('M%d %d H%d' % (150, y, 330), stroke='#9a7a50', sw=2, op=0.6)
    s.path('M130 160 L240 40 L350 160 Z', fill=s.lin(['#6ccf4f', '#2f8f2c']), sw=4)
    s.path('M240 40 V10', stroke=INK, sw=4); s.path('M240 12 H272 L262 22 L272 32 H240 Z', fill=P['red'], sw=3)
    win(s, 240, 190, 40, 40)
    door(s, 240, base, 70, 100)
    # a big map board on a stand
    s.path('M40 %d V%d M110 %d V%d' % (base, base - 120, base, base - 120), stroke=P['wood_lo'], sw=7)
    s.path(rr(20, base - 200, 110, 90, 6), fill=s.lin([P['parch_hi'], P['parch_lo']]), stroke=P['wood_dk'], sw=4)
    s.path('M32 %d Q60 %d 80 %d Q100 %d 118 %d' % (base - 130, base - 180, base - 150, base - 130, base - 180), stroke=P['red'], sw=3,
           extra='stroke-dasharray="5 5"')
    s.path('M110 %d L118 %d M118 %d L110 %d' % (base - 188, base - 180, base - 188, base - 180), stroke=P['red_lo'], sw=3)
    # signpost arrows
    s.path('M420 %d V%d' % (base, base - 160), stroke=P['wood_lo'], sw=8)
    s.path('M380 %d H450 L464 %d L450 %d H380 Z' % (base - 150, base - 140, base - 130), fill=s.lin([P['wood_hi'], P['wood']]), sw=3)
    s.path('M460 %d H390 L376 %d L390 %d H460 Z' % (base - 118, base - 108, base - 98), fill=s.lin([P['wood_hi'], P['wood']]), sw=3)
    sign_board(s, 240, 110, em_map, 110, 64)
  building('building_shop', shop, emblem=em_coin)
  building('building_trainer', trainer, emblem=em_swords)
  building('building_arena', arena, emblem=em_shield)
  building('building_guild_hall', guild_hall, emblem=em_banner)
  building('building_world_map', world_map, emblem=em_map)

def props():
  def prop(name, w, h, draw):
    s = Svg(w, h); s.ellipse(w / 2, h - 6, w * 0.4, 7, fill='#000000', stroke=None, op=0.2); draw(s, w, h); s.save('town/' + name)
  prop('prop_tree_round', 160, 200, lambda s, w, h: tree_round(s, 80, h - 6, 1.4))
  prop('prop_tree_pine', 140, 220, lambda s, w, h: tree_pine(s, 70, h - 6, 1.6))
  prop('prop_bush', 120, 80, lambda s, w, h: bush(s, 60, h - 6, 1.2, flowers='#ff6f9a'))
  def lamp(s, w, h):
    s.path(rr(w / 2 - 5, 40, 10, h - 46, 3), fill='#4a4a5a', sw=3)
    s.path(rr(w / 2 - 16, h - 14, 32, 10, 3), fill='#4a4a5a', sw=3)
    s.circle(w / 2, 30, 30, fill=s.rad([(0, '#fff3a0', 0.7), (1, '#fff3a0', 0)]), stroke=None)
    s.path('M%s 44 L%s 14 H%s L%s 44 Z' % (f(w / 2 - 14), f(w / 2 - 10), f(w / 2 + 10), f(w / 2 + 14)), fill=s.lin(['#fff6c0', '#ffc94a']), sw=3)
    s.path('M%s 14 L%s 4 L%s 14 Z' % (f(w / 2 - 14), f(w / 2), f(w / 2 + 14)), fill='#4a4a5a', sw=3)
  prop('prop_lamp_post', 64, 200, lamp)
  def well(s, w, h):
    s.path(rr(16, h - 60, w - 32, 54, 8), fill=s.lin(['#c8c0b4', '#8a8278']), sw=4)
    for x in (24, w - 32): s.path(rr(x, 30, 10, h - 90, 3), fill=P['wood'], sw=3)
    s.path('M8 40 L%s 6 L%s 40 Z' % (f(w / 2), f(w - 8)), fill=s.lin(['#d8463a', '#8a2424']), sw=4)
    s.path('M34 60 H%s' % f(w - 34), stroke=P['wood_lo'], sw=5)
    s.path(rr(w / 2 - 10, 62, 20, 18, 3), fill=P['wood'], sw=3)
  prop('prop_well', 120, 160, well)
  def crates(s, w, h):
    for x, y, k in ((10, h - 56, 50), (58, h - 56, 50), (34, h - 104, 48)):
      s.path(rr(x, y, k, k, 4), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=3)
      s.path('M%s %s L%s %s M%s %s L%s %s' % (f(x + 4), f(y + 4), f(x + k - 4), f(y + k - 4), f(x + k - 4), f(y + 4), f(x + 4), f(y + k - 4)), stroke=P['wood_dk'], sw=3)
  prop('prop_crates', 120, 160, crates)
  def barrel(s, w, h):
    s.path('M14 %s Q6 %s 14 20 H%s Q%s %s %s %s Z' % (f(h - 8), f(h / 2), f(w - 14), f(w - 6), f(h / 2), f(w - 14), f(h - 8)), fill=s.lin([P['wood_hi'], P['wood_lo']], 0, 0, 1, 0), sw=4)
    for y in (34, h - 24): s.path('M12 %s H%s' % (f(y), f(w - 12)), stroke='#5d6670', sw=5)
  prop('prop_barrel', 70, 100, barrel)
  def fountain(s, w, h):
    s.ellipse(w / 2, h - 30, w / 2 - 10, 22, fill=s.lin(['#d8d2c8', '#9a948a']), sw=4)
    s.ellipse(w / 2, h - 36, w / 2 - 24, 12, fill=s.lin(['#9fdcff', '#4fa8ee']), sw=3)
    s.path(rr(w / 2 - 10, 50, 20, h - 90, 4), fill='#c8c2b8', sw=3)
    s.ellipse(w / 2, 54, 34, 10, fill=s.lin(['#d8d2c8', '#9a948a']), sw=3)
    s.path('M%s 44 Q%s 10 %s 44 M%s 44 Q%s 14 %s 60' % (f(w / 2), f(w / 2 - 40), f(w / 2 - 50), f(w / 2), f(w / 2 + 40), f(w / 2 + 50)), stroke='#9fdcff', sw=5)
  prop('prop_fountain', 200, 180, fountain)
  def bench(s, w, h):
    s.path(rr(10, h - 50, w - 20, 12, 4), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=3)
    s.path(rr(10, h - 80, w - 20, 12, 4), fill=s.lin([P['wood_hi'], P['wood_lo']]), sw=3)
    for x in (20, w - 28): s.path(rr(x, h - 40, 8, 34, 2), fill='#4a4a5a', sw=3)
  prop('prop_bench', 140, 100, bench)
  def portal(s, w, h):
    s.ellipse(w / 2, h / 2 + 6, w / 2 - 12, h / 2 - 16, fill=s.rad(['#ffffff', '#b8f0ff', '#6a8ae0', '#3a2a80']), stroke=None)
    s.path('M16 %s V70 Q16 10 %s 10 Q%s 10 %s 70 V%s' % (f(h - 6), f(w / 2), f(w - 16), f(w - 16), f(h - 6)), fill=None, stroke=INK, sw=18)
    s.path('M16 %s V70 Q16 10 %s 10 Q%s 10 %s 70 V%s' % (f(h - 6), f(w / 2), f(w - 16), f(w - 16), f(h - 6)), fill=None, stroke='#c8c0b4', sw=11)
    for i in range(5): s.poly(star(w / 2 + (i - 2) * 20, h / 2 + (i % 2) * 30 - 10, 6, 2, 4), fill='#ffffff', stroke=None)
  prop('prop_portal', 140, 200, portal)

# ------------------------------------------------------------------------------------------------ battle grounds
def ground_layers(g, skyc, far, near, floor, front, deco):
  # A battle's sky stays in the world (12.8 px a unit): what is seen is the widest field a camera crosses, above
  # the far hills' lowest ridge and below the top of the tallest view.
  sky('grounds/%s_sky' % g, *skyc, shown=(115, 249, 781, 340))
  s = Svg(W, 400); hills(s, 250, 130, 6, far[0], far[1], 31, outline=False, top_hi=far[2]); deco['far'](s); s.wrap_sideways(); s.save('grounds/%s_far' % g)
  s = Svg(W, 360); hills(s, 240, 90, 5, near[0], near[1], 37); deco['near'](s); s.wrap_sideways(); s.save('grounds/%s_near' % g)
  s = Svg(W, 240)
  s.rect(0, 0, W, 240, fill=s.lin([floor[0], floor[1]]), stroke=None)
  s.path('M0 6 H%d' % W, stroke=darken(floor[1], 0.3), sw=5)
  deco['floor'](s)
  s.wrap_sideways(); s.save('grounds/%s_floor' % g)
  s = Svg(W, 170); deco['front'](s); s.wrap_sideways(); s.save('grounds/%s_front' % g)

def grounds():
  rnd = random.Random(9)
  def meadow_far(s):
    for x in range(60, W, 170): tree_round(s, x, 320 + (x % 5) * 6, 0.55, '#8fd49a', '#5fa070')
  def meadow_near(s):
    # trees stand above the layer's lower edge (240 px), where the floor begins
    for x in range(100, W, 260): tree_round(s, x, 236, 1.05)
    for x in range(220, W, 400): bush(s, x, 238, 0.8, flowers='#fff')
  def meadow_floor(s):
    r = random.Random(3)
    for _ in range(120):
      x, y = r.uniform(0, W), r.uniform(20, 230)
      s.path('M%s %s q4 -12 8 0 q4 -10 8 0' % (f(x), f(y)), stroke='#3f8f34', sw=2.5, op=0.7)
    for _ in range(40):
      x, y = r.uniform(0, W), r.uniform(30, 230)
      s.circle(x, y, 4, fill=r.choice(['#ffffff', '#ffd23f', '#ff8ab0']), sw=1.5)
    for _ in range(10):
      x, y = r.uniform(0, W), r.uniform(60, 220)
      s.ellipse(x, y, 26, 12, fill=s.lin(['#c8c0b4', '#8a8278']), sw=3)
  def meadow_front(s):
    for i, x in enumerate(range(0, W, 180)): bush(s, x + 40, 170, 1.4 + (i % 2) * 0.3, flowers=['#ff6f9a', '#fff'][i % 2])
  ground_layers('meadow', ('#6fc3ff', '#e6f7ff', (200, 110, '#fff2a0')), ('#9fd8a8', '#6aaa78', '#c4ecca'),
                ('#7ccf5f', '#3f8f34'), ('#86d060', '#58a840'), None,
                {'far': meadow_far, 'near': meadow_near, 'floor': meadow_floor, 'front': meadow_front})
  def forest_far(s):
    for x in range(0, W, 70): tree_pine(s, x, 360 - (x * 7 % 40), 1.1, '#3f7a6a', '#24524a')
  def forest_near(s):
    for x in range(40, W, 150): tree_pine(s, x, 330, 1.6, '#2f7a4a', '#1a4a2c')
    r = random.Random(5)
    for x in range(100, W, 300):
      s.circle(x, 300, 4, fill='#fff27a', stroke=None); s.circle(x + 12, 300, 4, fill='#fff27a', stroke=None)  # eyes in the dark
  def forest_floor(s):
    r = random.Random(8)
    for _ in range(14):
      x, y = r.uniform(0, W), r.uniform(40, 220)
      s.path('M%s %s q30 -20 60 0' % (f(x), f(y)), stroke='#6a4a2a', sw=8)  # roots
      s.path('M%s %s q30 -20 60 0' % (f(x), f(y)), stroke='#8a6a4a', sw=4)
    for _ in range(60):
      x, y = r.uniform(0, W), r.uniform(20, 230)
      s.ellipse(x, y, 10, 4, fill=r.choice(['#c8a040', '#a86a2a', '#6a8a3a']), stroke=None, op=0.8)
    for _ in range(8):
      x, y = r.uniform(0, W), r.uniform(60, 220)
      s.path('M%s %s v-14 h6 v14 z' % (f(x), f(y)), fill='#fff6e8', sw=2); s.path('M%s %s q9 -14 18 0 z' % (f(x - 6), f(y - 12)), fill=P['red'], sw=2)
  def forest_front(s):
    for x in range(0, W, 220):
      s.path('M%d 170 Q%d 60 %d 0 H%d Q%d 60 %d 170 Z' % (x + 20, x + 30, x + 40, x + 80, x + 90, x + 100), fill=s.lin(['#3a2a20', '#1a120c'], 0, 0, 1, 0), sw=4)
      bush(s, x + 150, 170, 1.5, '#2f7a4a', '#1a4a2c')
  ground_layers('forest', ('#2f5a6a', '#8fc0b0', (800, 90, '#e8f8c0')), ('#4a7a7a', '#2a5a5a', '#6a9a90'),
                ('#3f8a4a', '#1f5a2c'), ('#5a7a3a', '#3a5a24'), None,
                {'far': forest_far, 'near': forest_near, 'floor': forest_floor, 'front': forest_front})
  def crypt_far(s):
    for x in range(60, W, 260):
      s.path('M%d 400 V200 L%d 150 L%d 200 V400 Z' % (x, x + 30, x + 60), fill=s.lin(['#5a4a7a', '#3a2a5a']), sw=3)
      s.path('M%d 240 h20 v30 h-20 z' % (x + 20), fill='#fff27a', sw=2, op=0.8)
  def crypt_near(s):
    for x in range(80, W, 340):
      s.path(rr(x, 150, 40, 220, 4), fill=s.lin(['#a89cb8', '#6a5e7a'], 0, 0, 1, 0), sw=4)  # broken columns
      s.path('M%d 150 L%d 136 L%d 146 L%d 130 L%d 150 Z' % (x, x + 10, x + 20, x + 30, x + 40), fill='#a89cb8', sw=3)
      s.path('M%d 330 q10 -40 0 -90 m30 90 q10 -40 0 -70' % (x + 60), stroke='#6ab04a', sw=4)
    for x in range(250, W, 400):
      s.path('M%d 330 V280 Q%d 250 %d 280 V330 Z' % (x, x + 25, x + 50), fill=s.lin(['#b8b0c8', '#7a7090']), sw=3)  # gravestones
  def crypt_floor(s):
    r = random.Random(12)
    for row in range(5):
      for i in range(25):
        x = i * W / 25 + (41 if row % 2 else 0)
        s.path(rr(x - 38, 14 + row * 46, 76, 42, 4), fill=s.lin(['#8a809a', '#5e5470']), stroke='#3a3048', sw=3, op=0.95)
    for _ in range(10):
      x, y = r.uniform(0, W), r.uniform(30, 220)
      s.path('M%s %s l10 8 l-4 10 l12 6' % (f(x), f(y)), stroke='#2a2038', sw=2.5)
    for _ in range(6):
      x, y = r.uniform(0, W), r.uniform(40, 220)
      s.path('M%s %s q-6 -8 0 -14 q6 6 0 14 z' % (f(x), f(y)), fill='#8ae0ff', stroke=None, op=0.7)  # ghost flames
  def crypt_front(s):
    for x in range(0, W, 300):
      s.path('M%d 170 L%d 40 L%d 20 L%d 60 L%d 170 Z' % (x, x + 20, x + 50, x + 70, x + 90), fill=s.lin(['#4a3e5a', '#241c30']), sw=4)
      s.path('M%d 170 q20 -50 50 -60 q30 10 40 60 z' % (x + 150), fill=s.lin(['#5a4e6a', '#2a2238']), sw=4)
  ground_layers('crypt', ('#241c3a', '#6a4a7a', (760, 100, '#e0d8ff'), False, True), ('#4a3a6a', '#2a1e40', '#5e4e7e'),
                ('#5a4a6a', '#2e2440'), ('#7a7088', '#4a4058'), None,
                {'far': crypt_far, 'near': crypt_near, 'floor': crypt_floor, 'front': crypt_front})

if __name__ == '__main__':
  town(); grounds()
