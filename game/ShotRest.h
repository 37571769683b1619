#pragma once

namespace carrots {

constexpr int kShotRestLeft = 200;  // px, where a shot waits for its cannon to fire

}  // namespace carrots
