#pragma once

#include <QString>

namespace zelva {

// Defines on the current printer a paper form of Width by Height whole
// centimetres named FormName, replacing the one of that name, and selects
// it for the next print jobs; with no printer on the system, nothing.
// A form the spooler refuses raises its reason.
void SetCustomForm(const QString& FormName, int Width, int Height);

// The named form becomes the default form of the current printer.
void SetFormToPrinter(const QString& FormName);

}  // namespace zelva
