#pragma once

#include "ui/OtherWindows.h"

// The windows every subsystem may open from another one: the employee picker, the premium
// window, the pay ledger.
OtherWindows programWindows();
