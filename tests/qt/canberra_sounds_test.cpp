// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bell's sounds through libcanberra on ALSA, as on a machine with no sound server, where
// the sound device cannot be opened: the bell falls back on the X bell, and standard error
// stays silent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ui/qt/sound/CanberraSounds.h"

namespace {

using ui::qt::CanberraSounds;
using Result = ui::qt::EventSounds::Result;

// What the code run writes to standard error (file descriptor 2, where C libraries write).
std::string standardErrorOf(const std::function<void()>& run) {
  std::FILE* captured = std::tmpfile();
  std::fflush(stderr);
  const int own = dup(2);
  dup2(fileno(captured), 2);
  run();
  std::fflush(stderr);
  dup2(own, 2);
  close(own);
  std::string text;
  std::rewind(captured);
  for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured))
    text += static_cast<char>(c);
  std::fclose(captured);
  return text;
}

TEST(CanberraOnAlsa, ASoundDeviceThatCannotBeOpenedFailsTheSoundSilently) {
  // ALSA's configuration, this test's own: the default device names one that does not exist,
  // which ALSA's library reports on standard error each time a sound would play.
  const auto config = std::filesystem::temp_directory_path() /
                      ("carrots-alsa-" + std::to_string(getpid()) + ".conf");
  std::ofstream(config) << "pcm.!default { type plug slave.pcm \"nosuchdevice\" }\n";
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  setenv("CANBERRA_DRIVER", "alsa", 1);

  CanberraSounds sounds;
  Result first = Result::Started;
  Result second = Result::Started;
  const std::string written = standardErrorOf([&] {
    first = sounds.play("bell-window-system", "freedesktop");
    second = sounds.play("bell", "freedesktop");
  });
  std::filesystem::remove(config);

  // Not played, nor switched off: the bell rings the X bell instead.
  for (const Result result : {first, second})
    EXPECT_TRUE(result == Result::NotInTheme || result == Result::Failed);
  EXPECT_EQ(written, "");
}

}  // namespace
