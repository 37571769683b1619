#include "scores/ScoreFile.h"
