// The bunnies' movement.
#include "app/Unit1.h"

namespace carrots {

void TForm1::Timergegner1Timer() {}
void TForm1::Timergegner2Timer() {}
void TForm1::Timergegner3Timer() {}
void TForm1::Timergegner4Timer() {}
void TForm1::Timergegner11Timer() {}
void TForm1::Timergegner21Timer() {}
void TForm1::Timergegner31Timer() {}
void TForm1::Timergegner41Timer() {}

}  // namespace carrots
