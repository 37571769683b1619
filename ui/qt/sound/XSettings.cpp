// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/XSettings.h"

namespace ui::qt {
namespace {

// The property is a header (byte order, serial, count of settings) and the settings, each
// a type, a name padded to 4 bytes, a serial and a value. Numbers are in the byte order the
// first byte names, whatever the reader's own.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool setByteOrder() {
    std::uint8_t order = 0;
    if (!byte(order) || order > 1 || !skip(3)) return false;
    mostSignificantFirst_ = order == 1;
    return true;
  }
  bool byte(std::uint8_t& out) {
    if (left() < 1) return false;
    out = bytes_[at_++];
    return true;
  }
  bool card16(std::uint16_t& out) {
    std::uint32_t value = 0;
    if (!number(2, value)) return false;
    out = static_cast<std::uint16_t>(value);
    return true;
  }
  bool card32(std::uint32_t& out) { return number(4, out); }
  // A string of the given length, then padding to the next multiple of 4.
  bool padded(std::size_t length, std::string& out) {
    const std::size_t withPadding = (length + 3) / 4 * 4;
    if (length > left() || withPadding > left()) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += withPadding;
    return true;
  }
  bool skip(std::size_t n) {
    if (n > left()) return false;
    at_ += n;
    return true;
  }

 private:
  std::size_t left() const { return bytes_.size() - at_; }
  bool number(std::size_t size, std::uint32_t& out) {
    if (left() < size) return false;
    out = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t index = mostSignificantFirst_ ? i : size - 1 - i;
      out = (out << 8) | bytes_[at_ + index];
    }
    at_ += size;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool mostSignificantFirst_ = false;
};

enum SettingType : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };

}  // namespace

std::optional<XSettings> parseXSettings(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  std::uint32_t serial = 0, count = 0;
  if (!in.setByteOrder() || !in.card32(serial) || !in.card32(count)) return std::nullopt;
  XSettings settings;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::uint16_t nameLength = 0;
    std::string name;
    std::uint32_t lastChanged = 0;
    if (!in.byte(type) || !in.skip(1) || !in.card16(nameLength) || !in.padded(nameLength, name) ||
        !in.card32(lastChanged))
      return std::nullopt;
    switch (type) {
      case kInteger: {
        std::uint32_t value = 0;
        if (!in.card32(value)) return std::nullopt;
        settings.integers[name] = static_cast<std::int32_t>(value);
        break;
      }
      case kString: {
        std::uint32_t length = 0;
        std::string value;
        if (!in.card32(length) || !in.padded(length, value)) return std::nullopt;
        settings.strings[name] = std::move(value);
        break;
      }
      case kColour:
        if (!in.skip(8)) return std::nullopt;  // red, green, blue, alpha
        break;
      default:
        return std::nullopt;
    }
  }
  return settings;
}

}  // namespace ui::qt
