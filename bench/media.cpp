// How long the platform's text and rigs take on the main thread: laying out a screenful of marked-up text,
// shrinking a long name to fit, and posing a dressed hero rig. Glyphs are rasterised once before timing, as a
// running game has them. With --figures prints "name value" lines only.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/animation/rig_tracks.h"
#include "platform/text/font_library.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_material.h"

namespace {

using namespace Orrindel::Platform;

// Gives the least of the runs rather than their mean, since other work on the machine can only
// make a run longer.
template <class F>
double BestSeconds(int runs, F&& body) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    body();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  bool figures = argc > 1 && std::strcmp(argv[1], "--figures") == 0;
  FontLibrary& fonts = FontLibrary::Default();
  std::string paragraph;
  for (int i = 0; i < 8; ++i)
    paragraph +=
        "Defeat the <color=orange><b>Goblin Chief</b></color> in the <material=Display Brown Outline>"
        "Whispering Woods</material> and claim <sprite name=\"gem\"> 25 <size=-4>x</size> gems. ";
  MarkupText text = Markup::Parse(paragraph);
  TextLayoutSettings page{.Width = 900, .Height = 700, .FontSize = 30};
  // Every sprite is taken as square, so the gem in the text needs no picture to be loaded.
  SpriteAspect aspect = [](const std::string&) { return std::optional<float>(1.0f); };
  LayOutText(text, page, fonts, TextMaterials::Default(), aspect);
  double layout = BestSeconds(20, [&] { LayOutText(text, page, fonts, TextMaterials::Default(), aspect); });

  MarkupText name =
      Markup::Parse("<material=Display Purple Outline>Sir Reginald the Unbelievably Long-Named</material>");
  // With BestFit the layout looks for a size between 12 and 60 at which the name fits 300 by 80,
  // so this times the search as well as the layout.
  TextLayoutSettings button{.Width = 300, .Height = 80, .FontSize = 60, .BestFit = true, .MinFontSize = 12};
  LayOutText(name, button, fonts, TextMaterials::Default(), aspect);
  double fit = BestSeconds(20, [&] { LayOutText(name, button, fonts, TextMaterials::Default(), aspect); });

  // Stays 0 when the rig cannot be loaded: the catch below reports it on standard error and the
  // text figures are still printed.
  double pose = 0;
  try {
    auto rig = RigData::Load(ORRINDEL_CONTENT_DIR "/rigs/hero/hero.rig.json");
    RigPose posed(rig);
    RigSkin skin;
    // A part that the rig does not have is left out of the skin without a message.
    for (const char* part : {"skin_tone_2", "hair_short_brown", "chest_rare", "feet_rare", "weapon_sword_rare"})
      if (const RigSkin* s = rig->FindSkin(part)) skin.Append(*s);
    posed.SetSkin(&skin);
    RigTracks tracks(rig);
    tracks.Set(0, "run", true);
    size_t items = 0;
    pose = BestSeconds(20,
                       [&] {
                         // One run is 100 frames of 1/60 s, about 1.67 s of animation, so the best
                         // time is divided by 100 to give one frame.
                         for (int frame = 0; frame < 100; ++frame) {
                           tracks.Update(1.0f / 60);
                           tracks.Apply(posed);
                           items += posed.DrawItems().size();
                         }
                       }) /
           100;
    // 20 runs of 100 frames add to the count, hence 2000: a rig of 30 pictures sums to 60000 and
    // prints 30.
    if (!figures) std::printf("hero rig: %zu pictures a frame\n", items / 2000);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "no hero rig: %s\n", error.what());
  }

  std::printf("text_layout_page_ms %.3f\n", layout * 1e3);
  std::printf("text_best_fit_ms %.3f\n", fit * 1e3);
  std::printf("rig_pose_us %.2f\n", pose * 1e6);
  return 0;
}
