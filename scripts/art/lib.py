# Writing SVG for the art scripts. Output stays within the loader's subset:
# paths, basic shapes, fills, strokes, linear/radial gradients, opacity, transforms.
import os, math

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content'))
ROOT = os.path.join(CONTENT, 'art')
INK = '#2b1a10'

P = {
  'ink': INK,
  'wood_hi': '#e0a464', 'wood': '#b5733a', 'wood_lo': '#7a4620', 'wood_dk': '#4e2a12',
  'parch_hi': '#fff6dc', 'parch': '#f3dfb0', 'parch_lo': '#dcbd82', 'parch_dk': '#b8955a',
  'common': '#b9c2cb', 'common_lo': '#7d8893',
  'uncommon': '#62c95a', 'uncommon_lo': '#2f8a33',
  'rare': '#43a0f0', 'rare_lo': '#1f5fb8',
  'epic': '#b464ee', 'epic_lo': '#6e2fb0',
  'gold': '#ffd23f', 'gold_lo': '#d98e16', 'gold_hi': '#fff2a8',
  'gem': '#ff5aa5', 'gem_lo': '#c21f6a', 'gem_hi': '#ffc2de',
  'quest': '#ff9a3c', 'quest_lo': '#d0581a',
  'green': '#6ccf4f', 'green_lo': '#2f8f2c', 'red': '#ee5a45', 'red_lo': '#a82a22',
  'blue': '#4fa8ee', 'blue_lo': '#2163b5', 'steel': '#cfd8e0', 'steel_lo': '#7c8a98',
  'iron': '#9aa4ad', 'iron_lo': '#5d6670', 'skin': '#f6c9a0', 'skin_lo': '#d89a6e',
  'white': '#ffffff', 'shadow': '#000000',
}
RARITIES = ['common', 'uncommon', 'rare', 'epic']

def mix(a, b, t):
  a = [int(a[i:i+2], 16) for i in (1, 3, 5)]; b = [int(b[i:i+2], 16) for i in (1, 3, 5)]
  return '#%02x%02x%02x' % tuple(round(x + (y - x) * t) for x, y in zip(a, b))

def lighten(c, t=0.35): return mix(c, '#ffffff', t)
def darken(c, t=0.35): return mix(c, '#000000', t)

def f(v):
  s = ('%.2f' % v).rstrip('0').rstrip('.')
  return '0' if s == '-0' else s

def pc(v):
  """Box fractions as percentages: the loader reads bare numbers as user-space pixels even in box units."""
  return f(v * 100) + '%'

class Svg:
  def __init__(self, w, h):
    self.w, self.h = w, h
    self.defs, self.body, self.n = [], [], 0

  def _id(self, kind):
    self.n += 1
    return '%s%d' % (kind, self.n)

  def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
    """Linear gradient in the shape's box. stops: list of colours or (offset, colour[, opacity])."""
    gid = self._id('l')
    self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
      gid, pc(x1), pc(y1), pc(x2), pc(y2), self._stops(stops)))
    return 'url(#%s)' % gid

  def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    gid = self._id('r')
    self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>' % (
      gid, pc(cx), pc(cy), pc(r), pc(cx if fx is None else fx), pc(cy if fy is None else fy), self._stops(stops)))
    return 'url(#%s)' % gid

  def _stops(self, stops):
    out = []
    for i, s in enumerate(stops):
      if isinstance(s, str): s = (i / max(1, len(stops) - 1), s)
      op = '' if len(s) < 3 else ' stop-opacity="%s"' % f(s[2])
      out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(s[0]), s[1], op))
    return ''.join(out)

  @staticmethod
  def _paint(fill, stroke, sw, op, extra):
    a = ' fill="%s"' % (fill or 'none')
    if stroke: a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    if op is not None and op < 1: a += ' opacity="%s"' % f(op)
    return a + (' ' + extra if extra else '')

  def path(self, d, fill=None, stroke=INK, sw=4, op=None, extra=''):
    self.body.append('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, op, extra)))

  def rect(self, x, y, w, h, rx=0, fill=None, stroke=INK, sw=4, op=None, extra=''):
    r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ''
    self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
      f(x), f(y), f(w), f(h), r, self._paint(fill, stroke, sw, op, extra)))

  def circle(self, cx, cy, r, fill=None, stroke=INK, sw=4, op=None, extra=''):
    self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._paint(fill, stroke, sw, op, extra)))

  def ellipse(self, cx, cy, rx, ry, fill=None, stroke=INK, sw=4, op=None, extra=''):
    self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
      f(cx), f(cy), f(rx), f(ry), self._paint(fill, stroke, sw, op, extra)))

  def poly(self, pts, fill=None, stroke=INK, sw=4, op=None, extra='', closed=True):
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + (' Z' if closed else '')
    self.path(d, fill, stroke, sw, op, extra)

  def open(self, transform='', op=None):
    a = ' transform="%s"' % transform if transform else ''
    if op is not None: a += ' opacity="%s"' % f(op)
    self.body.append('<g%s>' % a)

  def close(self): self.body.append('</g>')

  def raw(self, s): self.body.append(s)

  def wrap_sideways(self):
    """Makes a layer that repeats side by side seamless: what crosses one side is drawn again on the other."""
    # The copies go over the picture: under it, its own fills would hide what reaches in from beside.
    body = self.body
    self.body = body + ['<g transform="translate(%d 0)">' % -self.w] + body + ['</g>'] + \
                ['<g transform="translate(%d 0)">' % self.w] + body + ['</g>']

  def text(self):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
      self.w, self.h, self.w, self.h) + ('<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' if self.defs else '') +
      '\n'.join(self.body) + '\n</svg>\n')

  def save(self, rel):
    p = os.path.join(ROOT, rel + '.svg')
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as fh: fh.write(self.text())

# Shapes ---------------------------------------------------------------------------

def rr(x, y, w, h, r):
  """A rounded-rectangle path."""
  return ('M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %s Z' % tuple(map(f, (
    x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h, x + r, x, y + h, x,
    y + h - r, y + r, x, y, x + r, y))))

def star(cx, cy, ro, ri, n=5, rot=-90):
  pts = []
  for i in range(2 * n):
    a = math.radians(rot + i * 180 / n)
    r = ro if i % 2 == 0 else ri
    pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
  return pts

def crossed_swords(s, cx=48, cy=48, k=1):
  """Two swords crossed about (cx, cy), drawn 96 units tall at k = 1: blades with guards and grips, so that a
  call to battle never reads as a close button's cross."""
  s.open('translate(%s %s) scale(%s) translate(-48 -48)' % (f(cx), f(cy), f(k)))
  for a in (-40, 40):
    s.open('rotate(%d 48 48)' % a)
    s.path('M48 16 L54 24 V60 H42 V24 Z', fill='#e8f0f6', sw=3); s.path(rr(36, 58, 24, 6, 2), fill=P['gold'], sw=2.5)
    s.path(rr(45, 64, 6, 12, 2), fill=P['wood'], sw=2.5)
    s.close()
  s.close()

def blob(cx, cy, rx, ry, n=8, wobble=0.12, seed=1, rot=0):
  """A smooth closed organic outline through n points (quadratic midpoints)."""
  import random
  rnd = random.Random(seed)
  pts = []
  for i in range(n):
    a = 2 * math.pi * i / n + rot
    k = 1 + rnd.uniform(-wobble, wobble)
    pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
  return smooth(pts)

def smooth(pts, closed=True):
  """Closed curve through the midpoints with the points as controls."""
  n = len(pts)
  mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
  d = 'M%s %s' % (f(mids[-1][0]), f(mids[-1][1]))
  for i in range(n):
    d += ' Q%s %s %s %s' % (f(pts[i][0]), f(pts[i][1]), f(mids[i][0]), f(mids[i][1]))
  return d + ' Z'

def shine(s, x, y, w, h, op=0.45):
  """A soft highlight ellipse."""
  s.ellipse(x, y, w, h, fill='#ffffff', stroke=None, op=op)
