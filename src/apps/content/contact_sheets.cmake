# Draws a contact sheet of every picture folder and a rig sheet of every rig: cmake -DTOOL=... -DCONTENT=...
# -DOUT=... -P contact_sheets.cmake. Without OUT, the screenshot folder: ORRINDEL_SCREENSHOT_DIR or DEFAULT_OUT.
# Fails when a picture does not load or a rig does not pose.
if(NOT OUT)
  if(DEFINED ENV{ORRINDEL_SCREENSHOT_DIR} AND NOT "$ENV{ORRINDEL_SCREENSHOT_DIR}" STREQUAL "")
    set(OUT $ENV{ORRINDEL_SCREENSHOT_DIR})
  else()
    set(OUT ${DEFAULT_OUT})
  endif()
endif()
foreach(folder ui icons emotes chests effects town grounds story splash)
  execute_process(COMMAND ${TOOL} contact-sheet ${CONTENT}/art/${folder} ${OUT}/sheet_${folder}.png --cell 160 --columns 10
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The pictures of ${folder} did not draw")
  endif()
endforeach()
file(GLOB rigs ${CONTENT}/rigs/*/*.rig.json)
foreach(rig ${rigs})
  get_filename_component(folder ${rig} DIRECTORY)
  get_filename_component(name ${folder} NAME)
  execute_process(COMMAND ${TOOL} rig-sheet ${rig} ${OUT}/sheet_rig_${name}.png --cell 140 --frames 5 RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The rig ${name} did not draw")
  endif()
endforeach()
# The hero dressed: the starter set, a full set of each rarity with each kind of weapon, and the town's people.
set(looks
  "starter=skin_tone_2,hair_spiky_brown,head_starter_red,chest_starter_red,feet_starter_red,shoulders_starter_red,weapon_sword_simple"
  "common=skin_tone_1,hair_short_blonde,face_determined,head_common,chest_common,feet_common,shoulders_common,weapon_hammer_common"
  "uncommon=skin_tone_3,hair_ponytail_red,face_calm,head_uncommon,chest_uncommon,feet_uncommon,shoulders_uncommon,weapon_bow_uncommon"
  "rare=skin_tone_4,hair_long_black,face_fierce,head_rare,chest_rare,feet_rare,shoulders_rare,weapon_staff_rare"
  "epic=skin_tone_5,hair_mohawk_white,head_epic,chest_epic,feet_epic,shoulders_epic,weapon_daggers_epic"
  "shopkeeper=skin_tone_2,hair_short_brown,beard_mustache_brown,outfit_apron,hat_chef"
  "mage_trainer=skin_tone_1,hair_long_white,beard_full_white,hat_wizard,outfit_robe_blue,weapon_staff_rare"
  "guild_master=skin_tone_5,hair_short_white,beard_full_white,outfit_robe_purple")
set(look_options)
foreach(look ${looks})
  list(APPEND look_options --look ${look})
endforeach()
execute_process(COMMAND ${TOOL} rig-sheet ${CONTENT}/rigs/hero/hero.rig.json ${OUT}/sheet_hero_looks.png --cell 120 --frames 2
                --clip idle --clip run --clip cast --clip hurt ${look_options} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The hero's looks did not draw")
endif()
