import json, os
from lib import CONTENT
ROOT = os.path.join(CONTENT, 'sound')

def save(rel, recipe):
  p = os.path.join(ROOT, rel + '.json')
  os.makedirs(os.path.dirname(p), exist_ok=True)
  # one line per track keeps recipes short and readable
  lines = ['{']
  keys = [k for k in recipe if k not in ('instruments', 'tracks')]
  for k in keys: lines.append('  %s: %s,' % (json.dumps(k), json.dumps(recipe[k])))
  lines.append('  "instruments": {')
  inst = list(recipe['instruments'].items())
  for i, (n, v) in enumerate(inst):
    lines.append('    %s: %s%s' % (json.dumps(n), json.dumps(v), ',' if i < len(inst) - 1 else ''))
  lines.append('  },')
  lines.append('  "tracks": [')
  for i, t in enumerate(recipe['tracks']):
    if isinstance(t.get('notes'), list):
      head = {k: v for k, v in t.items() if k != 'notes'}
      s = json.dumps(head)[:-1] + ', "notes": [\n' + ',\n'.join('      ' + json.dumps(b) for b in t['notes']) + '\n    ]}'
      lines.append('    ' + s + (',' if i < len(recipe['tracks']) - 1 else ''))
    else:
      lines.append('    %s%s' % (json.dumps(t), ',' if i < len(recipe['tracks']) - 1 else ''))
  lines.append('  ]')
  lines.append('}')
  with open(p, 'w') as fh: fh.write('\n'.join(lines) + '\n')

BELL = {"wave": "sine", "partials": [1, 0.35, 0.12, 0.06], "attack": 0.003, "decay": 0.25, "sustain": 0.25, "release": 0.5}
PLUCK = {"wave": "triangle", "attack": 0.004, "decay": 0.18, "sustain": 0.3, "release": 0.25, "lowpass": 3500}
PAD = {"wave": "saw", "attack": 0.35, "decay": 0.5, "sustain": 0.8, "release": 0.8, "detune": 8, "lowpass": 1100, "gain": 0.8}
SOFT = {"wave": "sine", "attack": 0.002, "decay": 0.05, "sustain": 0.2, "release": 0.05}

def fx(name, tracks, instruments, tempo=60, peak=0.35, echo=None):
  r = {"tempo": tempo, "peak": peak}
  if echo: r["echo"] = echo
  r["instruments"] = instruments
  r["tracks"] = tracks
  save('sounds/' + name, r)

def gen():
  # user interface ------------------------------------------------------------
  fx('sfx_ui_tap', [{"instrument": "tick", "notes": "E6:0.03"}],
     {"tick": dict(SOFT, glide=-4, release=0.04)}, peak=0.25)
  fx('sfx_ui_tab', [{"instrument": "tick", "notes": "A5:0.04"}],
     {"tick": dict(PLUCK, decay=0.05, sustain=0.1, release=0.06)}, peak=0.25)
  fx('sfx_ui_open', [{"instrument": "pluck", "notes": "C6:0.05 G6:0.09"}],
     {"pluck": dict(PLUCK, release=0.12)}, peak=0.28)
  fx('sfx_ui_close', [{"instrument": "pluck", "notes": "G5:0.05 C5:0.09"}],
     {"pluck": dict(PLUCK, release=0.12)}, peak=0.26)
  fx('sfx_ui_error', [{"instrument": "buzz", "notes": "E4:0.09 r:0.03 C4:0.16"}],
     {"buzz": {"wave": "square", "attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.06, "lowpass": 900}},
     peak=0.25)
  fx('sfx_ui_quest_progress', [{"instrument": "bell", "notes": "C6:0.07 E6:0.12"}], {"bell": BELL}, peak=0.3)
  fx('sfx_ui_quest_progress_reverse', [{"instrument": "bell", "notes": "E6:0.07 C6:0.12"}], {"bell": BELL}, peak=0.3)
  fx('sfx_ui_quest_complete', [
      {"instrument": "bell", "notes": "C5:0.09 E5 G5 C6:0.45"},
      {"instrument": "pad", "gain": 0.5, "notes": "r:0.27 C4+E4+G4:0.5"}],
     {"bell": BELL, "pad": dict(PAD, attack=0.08, release=0.5)}, peak=0.38,
     echo={"delay": 0.12, "feedback": 0.3, "mix": 0.25})
  fx('sfx_ui_shop_purchase_gem', [
      {"instrument": "bell", "notes": "E6:0.05 G#6 B6 E7:0.3"},
      {"instrument": "shimmer", "gain": 0.25, "notes": "x:0.3"}],
     {"bell": BELL, "shimmer": {"wave": "noise", "attack": 0.05, "decay": 0.2, "sustain": 0.1, "release": 0.2,
                                "lowpass": 9000, "lowpassEnd": 4000}},
     peak=0.32, echo={"delay": 0.09, "feedback": 0.35, "mix": 0.3})
  fx('sfx_ui_chest_ready', [{"instrument": "bell", "notes": "G5:0.09 C6 E6:0.35"}], {"bell": BELL}, peak=0.32,
     echo={"delay": 0.11, "feedback": 0.3, "mix": 0.3})
  fx('sfx_ui_chest_timer_start', [{"instrument": "block", "notes": "x:0.12 x:0.12@0.7"}],
     {"block": {"wave": "sine", "partials": [1, 0, 0.4], "attack": 0.001, "decay": 0.04, "sustain": 0, "release": 0.03,
                "pitch": "A5", "glide": -2}}, peak=0.3)
  # rewards ---------------------------------------------------------------------
  fx('sfx_reward_gold', [{"instrument": "coin", "notes": "B5:0.06 E6:0.28"}],
     {"coin": {"wave": "square", "attack": 0.002, "decay": 0.12, "sustain": 0.25, "release": 0.15, "lowpass": 3800}},
     peak=0.26)
  fx('sfx_reward_gem', [{"instrument": "bell", "notes": "A6:0.06 E7:0.3"}], {"bell": BELL}, peak=0.3,
     echo={"delay": 0.08, "feedback": 0.4, "mix": 0.3})
  fx('sfx_reward_card', [
      {"instrument": "whoosh", "notes": "x:0.22"},
      {"instrument": "bell", "gain": 0.8, "notes": "r:0.18 D6:0.08 A6:0.3"}],
     {"whoosh": {"wave": "noise", "attack": 0.12, "decay": 0.05, "sustain": 0.6, "release": 0.12, "lowpass": 500,
                 "lowpassEnd": 4000, "gain": 0.6}, "bell": BELL}, peak=0.32)
  fx('sfx_chest_open', [
      {"instrument": "creak", "notes": "D3:0.25"},
      {"instrument": "bell", "notes": "r:0.22 C6:0.06 E6 G6 C7:0.4"}],
     {"creak": {"wave": "saw", "attack": 0.03, "decay": 0.1, "sustain": 0.7, "release": 0.08, "lowpass": 700, "glide": 5,
                "vibratoRate": 22, "vibratoDepth": 0.3, "gain": 0.5}, "bell": BELL},
     peak=0.34, echo={"delay": 0.1, "feedback": 0.3, "mix": 0.25})
  fx('sfx_level_up', [
      {"instrument": "horn", "notes": "C5:1/4 E5 G5 C6:1"},
      {"instrument": "pad", "gain": 0.6, "notes": "r:3/4 C4+E4+G4+C5:1"}],
     {"horn": {"wave": "triangle", "partials": [1, 0.3], "attack": 0.01, "decay": 0.1, "sustain": 0.7, "release": 0.3},
      "pad": dict(PAD, attack=0.1)}, tempo=150, peak=0.38, echo={"delay": 0.5, "feedback": 0.25, "mix": 0.2})
  fx('sfx_victory', [
      {"instrument": "horn", "notes": "C5:1/3 C5 C5 E5:1 r:1/3 C5:1/3 G5:2"},
      {"instrument": "pad", "gain": 0.55, "notes": "C4+E4+G4:2 r:1/3 E4+G4+C5:2"},
      {"instrument": "bass", "gain": 0.5, "notes": "C3:2 r:1/3 C3:2"}],
     {"horn": {"wave": "triangle", "partials": [1, 0.35, 0.1], "attack": 0.01, "decay": 0.08, "sustain": 0.75, "release": 0.25},
      "pad": PAD, "bass": {"wave": "triangle", "attack": 0.01, "release": 0.3}}, tempo=140, peak=0.4)
  fx('sfx_defeat', [
      {"instrument": "horn", "notes": "E4:1 D4 C4 B3:2"},
      {"instrument": "pad", "gain": 0.5, "notes": "A3+C4+E4:3 E3+G#3+B3:2"}],
     {"horn": {"wave": "triangle", "attack": 0.03, "decay": 0.2, "sustain": 0.6, "release": 0.5}, "pad": PAD},
     tempo=100, peak=0.32)
  # combat ------------------------------------------------------------------------
  thump = {"wave": "sine", "attack": 0.001, "decay": 0.08, "sustain": 0, "release": 0.05, "glide": -14}
  fx('sfx_hit_sword', [
      {"instrument": "clang", "notes": "x:0.06"}, {"instrument": "thump", "notes": "A2:0.1"}],
     {"clang": {"wave": "noise", "attack": 0.001, "decay": 0.05, "sustain": 0.1, "release": 0.06, "lowpass": 6000,
                "lowpassEnd": 1500}, "thump": thump}, peak=0.4)
  fx('sfx_hit_blunt', [
      {"instrument": "thud", "notes": "x:0.09"}, {"instrument": "thump", "notes": "E2:0.14"}],
     {"thud": {"wave": "noise", "attack": 0.001, "decay": 0.06, "sustain": 0.1, "release": 0.05, "lowpass": 1200,
               "lowpassEnd": 400}, "thump": thump}, peak=0.42)
  fx('sfx_hit_arrow', [
      {"instrument": "tick", "notes": "x:0.03"}, {"instrument": "thump", "gain": 0.6, "notes": "C3:0.06"}],
     {"tick": {"wave": "noise", "attack": 0.001, "decay": 0.02, "sustain": 0, "release": 0.03, "lowpass": 3000},
      "thump": thump}, peak=0.36)
  fx('sfx_hit_magic', [{"instrument": "zing", "notes": "A5:0.12"}],
     {"zing": {"wave": "sine", "partials": [1, 0.3], "attack": 0.003, "decay": 0.08, "sustain": 0.3, "release": 0.15,
               "glide": 12, "vibratoRate": 12, "vibratoDepth": 0.4}},
     peak=0.32, echo={"delay": 0.07, "feedback": 0.3, "mix": 0.3})
  fx('sfx_swing', [{"instrument": "whoosh", "notes": "x:0.14"}],
     {"whoosh": {"wave": "noise", "attack": 0.06, "decay": 0.04, "sustain": 0.5, "release": 0.08, "lowpass": 700,
                 "lowpassEnd": 2600}}, peak=0.3)
  fx('sfx_bow_shot', [
      {"instrument": "string", "notes": "G3:0.05"}, {"instrument": "air", "notes": "x:0.12"}],
     {"string": {"wave": "triangle", "attack": 0.001, "decay": 0.08, "sustain": 0, "release": 0.08, "glide": 3},
      "air": {"wave": "noise", "attack": 0.02, "decay": 0.06, "sustain": 0.3, "release": 0.06, "lowpass": 2500,
              "lowpassEnd": 900, "gain": 0.5}}, peak=0.32)
  fx('sfx_skill_cast', [
      {"instrument": "whoosh", "notes": "x:0.2"}, {"instrument": "bell", "gain": 0.5, "notes": "r:0.12 E6:0.05 B6:0.2"}],
     {"whoosh": {"wave": "noise", "attack": 0.1, "decay": 0.05, "sustain": 0.4, "release": 0.1, "lowpass": 400,
                 "lowpassEnd": 3000}, "bell": BELL}, peak=0.3)
  fx('sfx_skill_fire', [
      {"instrument": "roar", "notes": "x:0.35"}, {"instrument": "low", "notes": "A1:0.3"}],
     {"roar": {"wave": "noise", "attack": 0.04, "decay": 0.15, "sustain": 0.5, "release": 0.25, "lowpass": 1600,
               "lowpassEnd": 300}, "low": {"wave": "sine", "attack": 0.02, "decay": 0.2, "sustain": 0.3, "release": 0.2,
                                          "glide": -5}}, peak=0.4)
  fx('sfx_skill_frost', [{"instrument": "ice", "notes": "E6+B6+F#7:0.15 r:0.02 G6+D7:0.25"}],
     {"ice": {"wave": "sine", "partials": [1, 0, 0.3, 0, 0.15], "attack": 0.002, "decay": 0.1, "sustain": 0.2,
              "release": 0.3, "glide": -1}}, peak=0.3, echo={"delay": 0.09, "feedback": 0.4, "mix": 0.35})
  fx('sfx_skill_heal', [{"instrument": "glow", "notes": "C5:0.09 E5 G5 C6:0.4"}],
     {"glow": {"wave": "sine", "partials": [1, 0.2], "attack": 0.03, "decay": 0.1, "sustain": 0.6, "release": 0.4}},
     peak=0.3, echo={"delay": 0.12, "feedback": 0.35, "mix": 0.3})
  fx('sfx_skill_lightning', [
      {"instrument": "crack", "notes": "x:0.25"}, {"instrument": "zap", "notes": "C6:0.18"}],
     {"crack": {"wave": "noise", "attack": 0.001, "decay": 0.08, "sustain": 0.2, "release": 0.2, "lowpass": 8000,
                "lowpassEnd": 1500}, "zap": {"wave": "square", "attack": 0.001, "decay": 0.1, "sustain": 0.2,
                                              "release": 0.08, "glide": -24, "lowpass": 3000, "gain": 0.5}}, peak=0.4)
  fx('sfx_skill_shield', [{"instrument": "hum", "notes": "E4+B4:0.35"}],
     {"hum": {"wave": "sine", "partials": [1, 0.4, 0.2], "attack": 0.05, "decay": 0.1, "sustain": 0.6, "release": 0.3,
              "glide": 5}}, peak=0.32)
  fx('sfx_skill_buff', [{"instrument": "rise", "notes": "G4:0.07 C5 E5 G5:0.25"}],
     {"rise": {"wave": "triangle", "partials": [1, 0.25], "attack": 0.005, "decay": 0.08, "sustain": 0.5,
               "release": 0.2}}, peak=0.3, echo={"delay": 0.08, "feedback": 0.3, "mix": 0.25})
  fx('sfx_skill_poison', [{"instrument": "bubble", "notes": "C4:0.05 r:0.03 E4:0.05 r:0.02 D4:0.06 r:0.03 G4:0.05"}],
     {"bubble": {"wave": "sine", "attack": 0.003, "decay": 0.03, "sustain": 0.4, "release": 0.03, "glide": 9}},
     peak=0.28)
  fx('sfx_faint', [{"instrument": "fall", "notes": "G4:0.1 E4 C4:0.3"}],
     {"fall": {"wave": "triangle", "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.25, "glide": -2}}, peak=0.3)
  fx('sfx_death', [{"instrument": "groan", "notes": "A2:0.4"}],
     {"groan": {"wave": "saw", "attack": 0.02, "decay": 0.2, "sustain": 0.4, "release": 0.2, "glide": -10,
                "lowpass": 700, "lowpassEnd": 250}}, peak=0.34)
  fx('sfx_emote', [{"instrument": "pop", "notes": "C6:0.05"}],
     {"pop": {"wave": "sine", "attack": 0.002, "decay": 0.04, "sustain": 0.3, "release": 0.04, "glide": 12}}, peak=0.28)
  fx('sfx_ui_toggle', [{"instrument": "tick", "notes": "D6:0.03 A6:0.04"}], {"tick": dict(SOFT, release=0.04)}, peak=0.22)
  fx('sfx_ui_shop_purchase_gold', [{"instrument": "coin", "notes": "E6:0.05 B6:0.05 E7:0.25"}],
     {"coin": {"wave": "square", "attack": 0.002, "decay": 0.1, "sustain": 0.25, "release": 0.15, "lowpass": 4200}},
     peak=0.24, echo={"delay": 0.07, "feedback": 0.3, "mix": 0.25})
  fx('sfx_ui_card_level_up', [
      {"instrument": "rise", "notes": "C5:0.06 E5 G5 C6 E6:0.3"},
      {"instrument": "shimmer", "gain": 0.2, "notes": "r:0.2 x:0.3"}],
     {"rise": {"wave": "triangle", "partials": [1, 0.3], "attack": 0.004, "decay": 0.06, "sustain": 0.5, "release": 0.25},
      "shimmer": {"wave": "noise", "attack": 0.05, "decay": 0.2, "sustain": 0.1, "release": 0.2, "lowpass": 9000,
                  "lowpassEnd": 5000}}, peak=0.32, echo={"delay": 0.09, "feedback": 0.35, "mix": 0.3})
  fx('sfx_spawn', [{"instrument": "poof", "notes": "x:0.2"}, {"instrument": "pop", "gain": 0.5, "notes": "r:0.05 G5:0.06"}],
     {"poof": {"wave": "noise", "attack": 0.01, "decay": 0.1, "sustain": 0.2, "release": 0.12, "lowpass": 2500,
               "lowpassEnd": 600}, "pop": {"wave": "sine", "attack": 0.002, "decay": 0.04, "sustain": 0.3, "release": 0.04,
                                            "glide": 10}}, peak=0.3)
  fx('sfx_revive', [{"instrument": "glow", "notes": "G4:0.1 C5 E5 G5 C6:0.45"}],
     {"glow": {"wave": "sine", "partials": [1, 0.3, 0.1], "attack": 0.02, "decay": 0.1, "sustain": 0.6, "release": 0.4}},
     peak=0.3, echo={"delay": 0.12, "feedback": 0.35, "mix": 0.3})
  fx('sfx_footstep', [{"instrument": "step", "notes": "x:0.03"}],
     {"step": {"wave": "noise", "attack": 0.002, "decay": 0.03, "sustain": 0, "release": 0.02, "lowpass": 900}}, peak=0.15)
  fx('sfx_pet_yip', [{"instrument": "yip", "notes": "A5:0.06 r:0.04 C6:0.07"}],
     {"yip": {"wave": "triangle", "attack": 0.003, "decay": 0.04, "sustain": 0.4, "release": 0.04, "glide": 5}}, peak=0.25)
  fx('sfx_boss_roar', [{"instrument": "roar", "notes": "A1:0.9"}, {"instrument": "rumble", "notes": "x:0.9"}],
     {"roar": {"wave": "saw", "attack": 0.08, "decay": 0.3, "sustain": 0.6, "release": 0.3, "lowpass": 900, "lowpassEnd": 300,
               "vibratoRate": 9, "vibratoDepth": 0.6, "glide": -3, "detune": 15},
      "rumble": {"wave": "noise", "attack": 0.1, "decay": 0.3, "sustain": 0.5, "release": 0.3, "lowpass": 500, "gain": 0.6}},
     peak=0.42)
  music()

def music():
  pad_town = ["C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4"] * 4
  bass_town = ["C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D3:2"] * 4
  melody = [
    "E5:1 G5:1/2 E5:1/2 D5:1 C5:1 | A4:1 C5:1/2 E5:1/2 D5:2",
    "C5:1 A4:1/2 C5:1/2 F5:1 E5:1 | D5:1 B4:1/2 D5:1/2 G4:2",
    "E5:1/2 F5:1/2 G5:1 A5:1 G5:1 | E5:1 C5:1 E5:1/2 D5:1/2 C5:1",
    "A4:1 C5:1 F5:1/2 E5:1/2 D5:1 | B4:1 D5:1 G5:2",
    "G4:1/2 C5:1/2 E5:1/2 G5:1/2 E5:1 C5:1 | A4:1/2 C5:1/2 E5:1/2 A5:1/2 G5:1 E5:1",
    "F4:1/2 A4:1/2 C5:1/2 F5:1/2 E5:1 C5:1 | D5:1 E5:1/2 D5:1/2 B4:2",
    "E5:1/2 F5:1/2 G5:1 A5:1 G5:1 | E5:1 C5:1 E5:1/2 D5:1/2 C5:1",
    "A4:1 C5:1 F5:1/2 E5:1/2 D5:1 | B4:1 D5:1 C5:2",
  ]
  save('music/music_town', {
    "tempo": 96, "loop": True, "beats": 64, "peak": 0.3,
    "echo": {"delay": 0.75, "feedback": 0.3, "mix": 0.2},
    "instruments": {"pluck": PLUCK, "bell": dict(BELL, gain=0.7), "pad": PAD,
                    "bass": {"wave": "triangle", "attack": 0.01, "decay": 0.3, "sustain": 0.5, "release": 0.2},
                    "shaker": {"wave": "noise", "attack": 0.005, "decay": 0.04, "sustain": 0, "release": 0.03,
                               "lowpass": 7000}},
    "tracks": [
      {"instrument": "pluck", "gain": 0.8, "notes": melody},
      {"instrument": "bell", "gain": 0.35, "notes": ["r:32"] + ["C6:1/2 r:3/2 E6:1/2 r:3/2"] * 8},
      {"instrument": "pad", "gain": 0.35, "notes": pad_town},
      {"instrument": "bass", "gain": 0.6, "notes": bass_town},
      {"instrument": "shaker", "gain": 0.12, "notes": ["x:1/2@0.8 x:1/2@0.4"] * 64},
    ]})
  lead = [
    "A4:1 C5:1/2 E5:1/2 A5:1 G5:1 | F5:1 E5:1/2 D5:1/2 C5:2",
    "E5:1 G5:1/2 E5:1/2 C5:1 E5:1 | D5:1/2 E5:1/2 D5:1/2 B4:1/2 G4:2",
    "A4:1/2 B4:1/2 C5:1/2 E5:1/2 A5:1 E5:1 | F5:1/2 G5:1/2 A5:1 G5:1 F5:1",
    "G5:1 F5:1/2 E5:1/2 D5:1 B4:1 | G#4:1 B4:1 E5:2",
  ]
  bass = ["A2:1/2 A2 A3 A2 A2 A3 A2 G2 | F2 F2 F3 F2 F2 F3 F2 E2",
          "C3 C3 C4 C3 C3 C4 C3 B2 | G2 G2 G3 G2 G2 G3 G2 G2",
          "A2 A2 A3 A2 A2 A3 A2 G2 | F2 F2 F3 F2 F2 F3 F2 E2",
          "G2 G2 G3 G2 G2 G3 G2 G2 | E2 E2 E3 E2 E2 E3 E2 E2"]
  pad = ["A3+C4+E4:4 F3+A3+C4:4 C4+E4+G4:4 G3+B3+D4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4 E3+G#3+B3:4"]
  arp = ["r:32"] + ["A5:1/2 E5 C5 E5 A5 E5 C5 E5 | F5 C5 A4 C5 F5 C5 A4 C5",
                    "G5 E5 C5 E5 G5 E5 C5 E5 | G5 D5 B4 D5 G5 D5 B4 D5",
                    "A5 E5 C5 E5 A5 E5 C5 E5 | F5 C5 A4 C5 F5 C5 A4 C5",
                    "G5 D5 B4 D5 G5 D5 B4 D5 | B5 G#5 E5 G#5 B5 G#5 E5 G#5"]
  save('music/music_battle', {
    "tempo": 132, "loop": True, "beats": 64, "peak": 0.32,
    "echo": {"delay": 0.75, "feedback": 0.25, "mix": 0.15},
    "instruments": {
      "lead": {"wave": "saw", "attack": 0.01, "decay": 0.15, "sustain": 0.6, "release": 0.15, "detune": 6,
               "lowpass": 2400, "gain": 0.7},
      "arp": dict(PLUCK, gain=0.8),
      "bass": {"wave": "square", "attack": 0.005, "decay": 0.1, "sustain": 0.6, "release": 0.06, "lowpass": 700},
      "pad": PAD,
      "kick": {"wave": "sine", "attack": 0.001, "decay": 0.12, "sustain": 0, "release": 0.05, "glide": -24,
               "pitch": "E3"},
      "snare": {"wave": "noise", "attack": 0.001, "decay": 0.09, "sustain": 0, "release": 0.06, "lowpass": 4500},
      "hat": {"wave": "noise", "attack": 0.001, "decay": 0.025, "sustain": 0, "release": 0.02, "lowpass": 9000}},
    "tracks": [
      {"instrument": "lead", "gain": 0.55, "notes": lead + lead},
      {"instrument": "arp", "gain": 0.3, "notes": arp},
      {"instrument": "bass", "gain": 0.5, "notes": bass + bass},
      {"instrument": "pad", "gain": 0.3, "notes": pad + pad},
      {"instrument": "kick", "gain": 0.7, "notes": ["x:1"] * 64},
      {"instrument": "snare", "gain": 0.35, "notes": ["r:1 x:1"] * 32},
      {"instrument": "hat", "gain": 0.15, "notes": ["x:1/2@0.6 x:1/2@1"] * 64},
    ]})
  boss_lead = [
    "D5:1 F5:1/2 A5:1/2 D6:1 C6:1 | Bb5:1 A5:1/2 G5:1/2 F5:2",
    "G5:1 Bb5:1/2 A5:1/2 G5:1 F5:1 | E5:1/2 F5:1/2 G5:1/2 E5:1/2 C#5:2"]
  save('music/music_boss', {
    "tempo": 140, "loop": True, "beats": 32, "peak": 0.33,
    "instruments": {
      "lead": {"wave": "square", "attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.1, "detune": 5,
               "lowpass": 1800, "gain": 0.6},
      "bass": {"wave": "saw", "attack": 0.005, "decay": 0.1, "sustain": 0.6, "release": 0.05, "lowpass": 600},
      "pad": PAD,
      "kick": {"wave": "sine", "attack": 0.001, "decay": 0.14, "sustain": 0, "release": 0.05, "glide": -24, "pitch": "D3"},
      "snare": {"wave": "noise", "attack": 0.001, "decay": 0.1, "sustain": 0, "release": 0.06, "lowpass": 4000},
      "tom": {"wave": "sine", "attack": 0.001, "decay": 0.15, "sustain": 0, "release": 0.05, "glide": -7, "pitch": "A2"}},
    "tracks": [
      {"instrument": "lead", "gain": 0.5, "notes": boss_lead + boss_lead},
      {"instrument": "bass", "gain": 0.5, "notes": ["D2:1/2 D2 D3 D2 D2 D3 D2 C2 | Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 A1",
                                                    "G1 G1 G2 G1 G1 G2 G1 G1 | A1 A1 A2 A1 A1 A2 A1 A1"] * 2},
      {"instrument": "pad", "gain": 0.3, "notes": ["D3+F3+A3:4 Bb2+D3+F3:4 G2+Bb2+D3:4 A2+C#3+E3:4"] * 2},
      {"instrument": "kick", "gain": 0.7, "notes": ["x:1 x:1/2 x:1/2 x:1 x:1"] * 8},
      {"instrument": "snare", "gain": 0.35, "notes": ["r:1 x:1"] * 16},
      {"instrument": "tom", "gain": 0.4, "notes": ["r:14 x:1/2 x:1/2 x:1/2 x:1/2"] * 2},
    ]})

def more_music():
  # the intro's story: slow and warm
  save('music/music_story', {
    "tempo": 72, "loop": True, "beats": 32, "peak": 0.26,
    "echo": {"delay": 1.5, "feedback": 0.35, "mix": 0.25},
    "instruments": {"bell": BELL, "pad": dict(PAD, attack=0.8, release=1.2, lowpass=900),
                    "harp": dict(PLUCK, decay=0.4, release=0.6, lowpass=2800)},
    "tracks": [
      {"instrument": "pad", "gain": 0.45, "notes": ["F3+A3+C4:4 D3+F3+A3:4 Bb2+D3+F3:4 C3+E3+G3:4"] * 2},
      {"instrument": "harp", "gain": 0.5, "notes": ["F4:1/2 A4 C5 F5 C5 A4 F4 C4 | D4 F4 A4 D5 A4 F4 D4 A3",
                                                    "Bb3 D4 F4 Bb4 F4 D4 Bb3 F3 | C4 E4 G4 C5 G4 E4 C4 G3"] * 2},
      {"instrument": "bell", "gain": 0.4, "notes": ["r:2 A5:2 | F5:4 | r:2 D5:2 | E5:4", "r:2 C6:2 | A5:4 | r:2 F5:1 G5:1 | C5:4"]},
    ]})
  # the arena: brisk and bright
  lead = ["G4:1/2 C5 E5 G5:3/2 E5:1/2 C5:1/2 | A4:1/2 C5 F5 A5:3/2 G5:1/2 F5:1/2",
          "E5:1 D5:1/2 C5:1/2 D5:1 G4:1 | C5:1/2 D5 E5 F5 G5:2"]
  save('music/music_arena', {
    "tempo": 126, "loop": True, "beats": 32, "peak": 0.3,
    "echo": {"delay": 0.75, "feedback": 0.2, "mix": 0.12},
    "instruments": {
      "horn": {"wave": "triangle", "partials": [1, 0.35, 0.15], "attack": 0.01, "decay": 0.1, "sustain": 0.7, "release": 0.15},
      "bass": {"wave": "square", "attack": 0.005, "decay": 0.1, "sustain": 0.5, "release": 0.05, "lowpass": 800},
      "pad": PAD,
      "kick": {"wave": "sine", "attack": 0.001, "decay": 0.12, "sustain": 0, "release": 0.05, "glide": -24, "pitch": "E3"},
      "snare": {"wave": "noise", "attack": 0.001, "decay": 0.08, "sustain": 0, "release": 0.05, "lowpass": 5000},
      "hat": {"wave": "noise", "attack": 0.001, "decay": 0.02, "sustain": 0, "release": 0.02, "lowpass": 9500}},
    "tracks": [
      {"instrument": "horn", "gain": 0.5, "notes": lead + lead},
      {"instrument": "bass", "gain": 0.45, "notes": ["C3:1/2 C3 G3 C3 C3 G3 C3 E3 | F2 F2 C3 F2 F2 C3 F2 A2",
                                                      "G2 G2 D3 G2 G2 D3 G2 B2 | C3 C3 G3 C3 C3 G3 C3 C3"] * 2},
      {"instrument": "pad", "gain": 0.28, "notes": ["C4+E4+G4:4 F3+A3+C4:4 G3+B3+D4:4 C4+E4+G4:4"] * 2},
      {"instrument": "kick", "gain": 0.6, "notes": ["x:1"] * 32},
      {"instrument": "snare", "gain": 0.3, "notes": ["r:1 x:1"] * 16},
      {"instrument": "hat", "gain": 0.12, "notes": ["x:1/2@0.5 x:1/2"] * 32},
    ]})

gen()
more_music()
