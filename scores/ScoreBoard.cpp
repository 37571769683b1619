// The score board and the clearing of the scores.
#include "app/Unit1.h"

namespace carrots {

void TForm1::Label1Click() {}
void TForm1::Label6Click() {}
void TForm1::Label11Click() {}
void TForm1::Label12Click() {}

}  // namespace carrots
