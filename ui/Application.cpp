// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Application.h"

#include <cctype>

#include "ui/Errors.h"

namespace ui {

std::string applicationTitle(const std::string& programPath) {
  const auto slash = programPath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  for (std::size_t i = 1; i < name.size(); ++i)
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return name;
}

std::string errorDisplayText(const std::string& message) {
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
  backend_.messageBox(title_, errorDisplayText(error.what()), MessageIcon::Error);
}

}  // namespace ui
