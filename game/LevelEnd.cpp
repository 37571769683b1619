// Level completion, life loss and game over.
#include "game/LevelEnd.h"

#include "app/Unit1.h"

namespace carrots {

void CompleteLevel(TForm1&, const std::string&) {}

void CarrotsReached(TForm1&, ui::TImage&) {}

}  // namespace carrots
