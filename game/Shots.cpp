// Cannons, shots and kills.
#include "app/Unit1.h"

namespace carrots {

void TForm1::button1Click() {}
void TForm1::button2Click() {}
void TForm1::button3Click() {}
void TForm1::button4Click() {}
void TForm1::Timershoot1Timer() {}
void TForm1::Timershoot2Timer() {}
void TForm1::Timershoot3Timer() {}
void TForm1::Timershoot4Timer() {}

}  // namespace carrots
