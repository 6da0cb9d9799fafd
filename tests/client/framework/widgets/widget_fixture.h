// A headless application on the game's content with a silent audio system, a UI canvas, an audio manager and
// a folder of generated sound files ahead of the content, so that the sounds the widgets ask for exist.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "client/framework/audio/audio_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/framework_components.h"
#include "platform/audio/audio_system.h"
#include "platform/graphics/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

// A mono 16-bit WAV file of silence lasting `seconds`.
inline void WriteWav(const std::filesystem::path& file, double seconds) {
  std::filesystem::create_directories(file.parent_path());
  const uint32_t rate = 44100, frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);        // format chunk size
  u16(1);         // PCM
  u16(1);         // mono
  u32(rate);      // frames per second
  u32(rate * 2);  // bytes per second
  u16(2);         // bytes per frame
  u16(16);        // bits per sample
  out.write("data", 4);
  u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), bytes);
}

inline std::filesystem::path GeneratedSounds() {
  auto folder = std::filesystem::temp_directory_path() / ("orrindel_widget_sounds_" + std::to_string(getpid()));
  if (!std::filesystem::exists(folder)) {
    WriteWav(folder / "sound/sounds/sfx_ui_quest_progress.wav", 0.05);
    WriteWav(folder / "sound/sounds/sfx_ui_quest_progress_reverse.wav", 0.05);
    WriteWav(folder / "sound/sounds/sfx_ui_quest_complete.wav", 3);
    WriteWav(folder / "sound/sounds/sfx_ui_tap.wav", 0.2);
    WriteWav(folder / "sound/sounds/long.wav", 5);
    WriteWav(folder / "sound/music/track_a.wav", 4);
    WriteWav(folder / "sound/music/track_b.wav", 4);
  }
  return folder;
}

struct SilentAudio {
  SilentAudio() {
    Platform::AudioSystem::Instance().Close();
    Platform::AudioSystem::Instance().Open("no-such-driver");
  }
};

struct WidgetFixture : ::testing::Test {
  SilentAudio silent;
  Orrindel::Testing::TestApp app{{.Width = 1280,
                                  .Height = 720,
                                  .Resources = {GeneratedSounds(), std::filesystem::path(ORRINDEL_PROJECT_CONTENT)}}};
  Platform::Scene& scene = app.GetScene();
  Platform::Node* canvas = nullptr;
  AudioManager* audio = nullptr;

  void SetUp() override {
    RegisterFrameworkComponents();
    app.GetAssets().SetTheme("default");
    Platform::Node& root = scene.CreateNode("MainCanvas");
    root.SetLayer(Platform::Layers::kUi);
    auto& main = root.AddComponent<Platform::Canvas>();
    main.ReferenceSize = {1920, 1080};
    // As the game's UI manager scales its canvas: by the height on wide screens.
    if (DeviceUtils::IsWideAspect(double(Platform::Screen::Width()) / Platform::Screen::Height())) main.MatchHeight = 1;
    root.AddComponent<Platform::UiRect>();
    canvas = &root;
    audio = &scene.CreateNode("Audio").AddComponent<AudioManager>();
  }

  // Effect players of the pool now playing a clip whose file name holds `part`.
  int PlayingEffects(std::string_view part) const {
    int count = 0;
    for (size_t i = 0; i < AudioManager::PoolSize; ++i) {
      const auto& player = audio->EffectPlayer(i);
      if (player.IsPlaying() && player.Clip() && player.Clip()->Name().find(part) != std::string::npos) ++count;
    }
    return count;
  }
};

}  // namespace Orrindel::Client::Testing
