// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Windows1252.h"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>

namespace ui {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 marks the five bytes that Windows-1252 leaves unused.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    const char32_t cp = kHighControls[byte - 0x80];
    return cp != 0 ? cp : byte;  // unused bytes pass through as C1 controls
  }
  return byte;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char byteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  if (cp >= 0x80 && cp < 0xA0 && kHighControls[cp - 0x80] == 0) return static_cast<char>(cp);
  return '?';
}

}  // namespace

std::string utf8FromWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

char16_t utf16FromWindows1252(char byte) {
  return static_cast<char16_t>(codePointOf(static_cast<unsigned char>(byte)));
}

std::string windows1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out += '?';  // a broken sequence is one unknown character
      ++i;
      continue;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += byteOf(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

namespace {

bool isUtf8(const char* encoding) {
  return strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0;
}

// The text as UTF-8 through iconv, with "?" for each byte iconv cannot take; nothing when
// iconv does not know the encoding.
std::optional<std::string> utf8FromEncoding(std::string_view text, const char* encoding) {
  const iconv_t converter = iconv_open("UTF-8", encoding);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's own failure value
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const std::unique_ptr<void, int (*)(iconv_t)> closing(converter, iconv_close);
  std::string in(text);
  std::string out;
  std::array<char, 256> chunk{};
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  while (inLeft > 0) {
    char* outPtr = chunk.data();
    std::size_t outLeft = chunk.size();
    const std::size_t done = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(chunk.data(), chunk.size() - outLeft);
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out += '?';  // not text in this encoding, or cut short at the end
      ++inPtr;
      --inLeft;
    }
  }
  return out;
}

}  // namespace

std::string windows1252FromEncoding(std::string_view text, const char* encoding) {
  if (isUtf8(encoding)) return windows1252FromUtf8(text);
  const std::optional<std::string> utf8 = utf8FromEncoding(text, encoding);
  return windows1252FromUtf8(utf8 ? *utf8 : std::string(text));
}

// The C locale names plain ASCII only because it names nothing: file names are then taken
// as UTF-8, as Qt and GLib take them.
std::string windows1252FromSystemText(std::string_view text) {
  const char* encoding = nl_langinfo(CODESET);
  if (std::string_view(encoding) == "ANSI_X3.4-1968") encoding = "UTF-8";
  return windows1252FromEncoding(text, encoding);
}

// Windows-1252's own upper-case letters: A to Z, À to Þ but for ×, and Š, Œ, Ž, Ÿ.
char lowerWindows1252(char c) {
  const auto code = static_cast<unsigned char>(c);
  if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
    return static_cast<char>(code + 0x20);
  switch (code) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
      return static_cast<char>(code + 0x10);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

}  // namespace ui
