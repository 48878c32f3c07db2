/*	Shared colours. */
#include "Wendle_Style.h"

namespace Wendle {

// Defines the shared colours in one place, field backgrounds as hex text and process colours as
// QColor objects, so widgets can use the same values.
const char * const Style::ErrorEditFieldBackground = "#ff7777";
const char * const Style::EditFieldBackground = "#fff4b8";
const char * const Style::ReadOnlyEditFieldBackground = "#e8e8e8";

const QColor ColorHeat(220, 40, 30);
const QColor ColorWater(20, 70, 200);
const QColor ColorVapor(80, 170, 230);
const QColor ColorAir(150, 150, 150);
const QColor ColorSalt(230, 170, 20);
const QColor ColorVOC(130, 60, 170);

} // namespace Wendle
