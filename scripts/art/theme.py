import json
from lib import P
colours = {
  'ink': P['ink'], 'text': '#3A2414', 'text_light': '#FFF6DC', 'text_outline': P['ink'], 'text_muted': '#8A6A4A',
  'wood': P['wood'], 'wood_light': P['wood_hi'], 'wood_dark': P['wood_lo'],
  'parchment': P['parch'], 'parchment_light': P['parch_hi'], 'parchment_dark': P['parch_lo'],
  'common': P['common'], 'uncommon': P['uncommon'], 'rare': P['rare'], 'epic': P['epic'],
  'common_dark': P['common_lo'], 'uncommon_dark': P['uncommon_lo'], 'rare_dark': P['rare_lo'], 'epic_dark': P['epic_lo'],
  'gold': P['gold'], 'gold_dark': P['gold_lo'], 'gems': P['gem'], 'gems_dark': P['gem_lo'],
  'quest_point': P['quest'], 'positive': P['green'], 'negative': P['red'], 'health': '#E8483A', 'health_ally': P['green'],
  'mana': P['blue'], 'experience': P['epic'], 'disabled': '#9A9A9A', 'highlight': '#FFF3A0',
  'warrior': P['red'], 'mage': P['blue'], 'ranger': P['green'],
  'scrim': '#0B0710A0', 'shadow': '#00000040', 'white': '#FFFFFF',
}
colours = {k: v.upper() for k, v in colours.items()}
frames = {}
def fr(name, sprite, l, b, r, t): frames[name] = {'sprite': 'ui/' + sprite, 'border': [l, b, r, t]}
fr('panel', 'ui_panel_wood', 28, 32, 28, 28)
fr('panel_parchment', 'ui_panel_parchment', 24, 28, 24, 24)
fr('panel_dark', 'ui_panel_dark', 20, 22, 20, 20)
fr('panel_inset', 'ui_panel_inset', 20, 22, 20, 20)
for c in ('green', 'blue', 'yellow', 'red', 'wood', 'grey', 'purple'):
  fr('button_' + c, 'ui_button_' + c, 24, 24, 24, 24)
  fr('button_%s_pressed' % c, 'ui_button_%s_pressed' % c, 24, 24, 24, 24)
fr('tab_active', 'ui_tab_active', 24, 8, 24, 24)
fr('tab_inactive', 'ui_tab_inactive', 24, 8, 24, 24)
fr('bar_track', 'ui_bar_track', 12, 12, 12, 12)
for c in ('green', 'red', 'blue', 'gold', 'purple'): fr('bar_fill_' + c, 'ui_bar_fill_' + c, 12, 12, 12, 12)
fr('badge_count', 'ui_badge_count', 16, 16, 16, 16)
for r in ('common', 'uncommon', 'rare', 'epic', 'gold', 'gems'): fr('counter_' + r, 'counter_' + r, 16, 16, 16, 16)
fr('speech_bubble', 'ui_speech_bubble', 22, 30, 22, 20)
fr('ribbon', 'ui_ribbon', 48, 0, 48, 0)
fr('divider', 'ui_divider', 48, 0, 48, 0)
fr('slot', 'ui_slot_empty', 20, 20, 20, 20)
fr('scrim', 'ui_scrim', 0, 0, 0, 0)
theme = {'colours': colours, 'fonts': {'display': 'Display', 'body': 'Body'}, 'frames': frames}
lines = ['{', '  "colours": {']
items = list(colours.items())
for i, (k, v) in enumerate(items): lines.append('    %s: %s%s' % (json.dumps(k), json.dumps(v), ',' if i < len(items) - 1 else ''))
lines += ['  },', '  "fonts": {"display": "Display", "body": "Body"},', '  "frames": {']
items = list(frames.items())
for i, (k, v) in enumerate(items): lines.append('    %s: %s%s' % (json.dumps(k), json.dumps(v), ',' if i < len(items) - 1 else ''))
lines += ['  }', '}']
import os
from lib import CONTENT
os.makedirs(os.path.join(CONTENT, 'themes'), exist_ok=True)
open(os.path.join(CONTENT, 'themes', 'default.json'), 'w').write('\n'.join(lines) + '\n')
