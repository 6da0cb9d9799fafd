# Writes rig documents (docs/content.md "Rigs") and their part pictures.
import json, os
from lib import *

RIGS = os.path.join(CONTENT, 'rigs')

def part(rig, name, w, h, draw, scale=2, design=None):
  """A picture of w x h rig units, drawn at `scale` pixels a unit; draw(s, w, h) works in rig units."""
  s = Svg(int(round(w * scale)), int(round(h * scale)))
  dw, dh = design or (w, h)
  s.open('scale(%s %s)' % (f(scale * w / dw), f(scale * h / dh)))
  draw(s, dw, dh)  # in the design's rig units
  s.close()
  p = os.path.join(RIGS, rig, name + '.svg')
  os.makedirs(os.path.dirname(p), exist_ok=True)
  with open(p, 'w') as fh: fh.write(s.text())
  return name + '.svg'

def pic(image, x, y, w, h, rot=0, color=None):
  d = {'image': image, 'x': x, 'y': y, 'width': w, 'height': h}
  if rot: d['rotation'] = rot
  if color: d['color'] = color
  return d

def k(t, v, curve=None):
  d = {'time': round(t, 3), 'value': v}
  if curve: d['curve'] = curve
  return d

def kxy(t, x, y, curve=None):
  d = {'time': round(t, 3), 'x': x, 'y': y}
  if curve: d['curve'] = curve
  return d

def kc(t, color, curve=None):
  d = {'time': round(t, 3), 'color': color}
  if curve: d['curve'] = curve
  return d

def rot(*keys): return {'rotate': [k(*a) for a in keys]}
def mov(*keys): return {'translate': [kxy(*a) for a in keys]}
def scl(*keys): return {'scale': [kxy(*a) for a in keys]}

def merge(*dicts):
  out = {}
  for d in dicts:
    for bone, tl in d.items():
      out.setdefault(bone, {}).update(tl)
  return out

def write_rig(rig, doc):
  p = os.path.join(RIGS, rig, rig + '.rig.json')
  os.makedirs(os.path.dirname(p), exist_ok=True)
  text = json.dumps(doc, indent=1)
  # keep keys short on a line: collapse keyframe objects
  import re
  text = re.sub(r'\{\n\s+("time"[^{}]*?)\n\s+\}', lambda m: '{' + ' '.join(m.group(1).split()) + '}', text)
  text = re.sub(r'\{\n\s+("image"[^{}]*?)\n\s+\}', lambda m: '{' + ' '.join(m.group(1).split()) + '}', text)
  text = re.sub(r'\{\n\s+("name"[^{}\[\]]*?)\n\s+\}', lambda m: '{' + ' '.join(m.group(1).split()) + '}', text)
  with open(p, 'w') as fh: fh.write(text + '\n')

def fade_slots(slots, t0, t1):
  return {s: {'color': [kc(t0, '#FFFFFFFF'), kc(t1, '#FFFFFF00')]} for s in slots}

def flash_slots(slots, t0, t1, color='#FF9090'):
  return {s: {'color': [kc(0, '#FFFFFF'), kc(t0, color), kc(t1, '#FFFFFF')]} for s in slots}
