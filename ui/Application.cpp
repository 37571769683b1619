// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Application.h"

#include "ui/Errors.h"
#include "ui/Windows1252.h"

namespace ui {

namespace {

std::string programFileName(const std::string& programPath) {
  // The folder goes first, since its name may hold a full stop too: "/a.b/Tom.x.exe" gives
  // "Tom.x.exe", then "Tom".
  const auto slash = programPath.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  return name.substr(0, name.find('.'));
}

std::string titleOf(std::string name) {
  // Starting at 1 keeps the first character as it is. Text must already be Windows-1252, one byte
  // per character.
  for (std::size_t i = 1; i < name.size(); ++i) name[i] = lowerWindows1252(name[i]);
  return name;
}

}  // namespace

std::string applicationTitle(const std::string& programPath) {
  return titleOf(windows1252FromSystemText(programFileName(programPath)));
}

std::string applicationTitle(const std::string& programPath, const char* encoding) {
  return titleOf(windows1252FromEncoding(programFileName(programPath), encoding));
}

std::string errorDisplayText(const std::string& message) {
  // The cast keeps letters above 0x7F, negative in a signed char, greater than '.'. "Done!" stays
  // as it is; "Why?" becomes "Why?.".
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void Application::dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const Error& error) {
    showError(error);
  }
}

void Application::showError(const Error& error) {
  // Counted before the box opens, so that Form::keyPress ignores keys meanwhile.
  const OpenBox open(*this);
  backend_.messageBox(title_, errorDisplayText(error.what()), MessageIcon::Error);
}

}  // namespace ui
