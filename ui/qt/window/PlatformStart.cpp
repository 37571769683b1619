// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window/PlatformStart.h"

#include <unistd.h>

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "ui/TerminalText.h"

namespace ui::qt {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// The handler is a plain function, so what it needs lives here, for the one start at a time.
std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
std::string askedPlatform;
std::string askedDisplay;  // -display, where given

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  std::string platform = askedPlatform;
  if (platform.empty()) {
    // Qt names the plugin it tried: 'Could not load the Qt platform plugin "xcb" ...'.
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]*)\""));
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& message : held)
      if (const auto match = named.match(message.text); match.hasMatch())
        platform = match.captured(1).toStdString();
  }
  const std::string line = cannotOpenDisplayLine(platform, askedDisplay, std::getenv("DISPLAY"),
                                                 std::getenv("WAYLAND_DISPLAY"));
  std::fflush(stdout);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Nothing of the half-made application may run its destructors now.
  _exit(1);
}

// The value of Qt's option `name` on the command line, empty where it is not given; the
// last one counts, as in Qt.
std::string optionValue(int argc, char** argv, std::string_view name) {
  std::string value;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument.starts_with("-") && argument.substr(1) == name) value = argv[++i];
  }
  return value;
}

std::string shownVariable(const char* name, const char* value) {
  if (!value || !*value) return std::string(name) + " unset";
  return std::string(name) + "='" + terminalSafe(value) + "'";
}

}  // namespace

std::string cannotOpenDisplayLine(const std::string& platform, const std::string& displayOption,
                                  const char* display, const char* waylandDisplay) {
  const std::string shownPlatform =
      platform.empty() ? "Qt's default platform" : "platform '" + terminalSafe(platform) + "'";
  const std::string shownOption =
      displayOption.empty() ? "" : "-display '" + terminalSafe(displayOption) + "', ";
  return "carrots: cannot open the display (" + shownPlatform + ", " + shownOption +
         shownVariable("DISPLAY", display) + ", " +
         shownVariable("WAYLAND_DISPLAY", waylandDisplay) + ")\n";
}

PlatformStart::PlatformStart(int argc, char** argv) {
  askedPlatform = optionValue(argc, argv, "platform");
  if (askedPlatform.empty())
    if (const char* variable = std::getenv("QT_QPA_PLATFORM")) askedPlatform = variable;
  askedDisplay = optionValue(argc, argv, "display");
  previousHandler = qInstallMessageHandler(holdOrFail);
}

PlatformStart::~PlatformStart() {
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldMutex);
    messages.swap(held);
  }
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previousHandler(message.type, context, message.text);
  }
}

}  // namespace ui::qt
