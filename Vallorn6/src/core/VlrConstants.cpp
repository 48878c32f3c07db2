/*
 * Defines the program-wide constants. The header must stay included: its extern declarations give
 * these const objects external linkage, which they would otherwise lack.
 */
#include "VlrConstants.h"

#include <VALLORN_ProjectVersion.h>

const char * const VERSION = VALLORN_PROJECT_VERSION;

const QList<QColor> DefaultColorList = {
	QColor("#FF0000"), QColor("#00FF00"), QColor("#0000FF"), QColor("#FF00FF"), QColor("#00FFFF"),
	QColor("#FFA500"), QColor("#9ACD32"), QColor("#CD5C5C"), QColor("#800080"), QColor("#D2691E")
};

const QColor ColorBrightRed("#e00000");
const QColor ColorSkyBlue("#5e8deb");
const QColor ColorLeafGreen("#3bd700");
const QColor ColorYellow("#ffee00");
const QColor ColorPurple("#8c0098");
const QColor ColorDeepBlue("#0000d5");
const QColor ColorPaleTeal("#aecccc");
const QColor ColorDarkBrown("#442222");
const QColor ColorGrey("#aaaaaa");

// The order carries meaning: index i from 0 to 4 stands for 2^i days, so index 3 is 8 days, and
// index 5 is the limit.
const QStringList MouldIsoplethLabels = {
	"Germination within 1 day with heavily polluted surface",
	"Germination within 2 days with heavily polluted surface",
	"Germination within 4 days with heavily polluted surface",
	"Germination within 8 days with heavily polluted surface",
	"Germination within 16 days with heavily polluted surface",
	"Limit for germination with heavily polluted surface"
};
