// Pause and resume.
#include "app/Unit1.h"

namespace carrots {

void TForm1::Label13Click() {}

void TForm1::Label15Click() {}

}  // namespace carrots
