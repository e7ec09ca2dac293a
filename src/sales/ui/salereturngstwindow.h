#pragma once
// The GST sale return window is declared with the plain one, over their shared base.
#include "sales/ui/salereturnwindow.h"
