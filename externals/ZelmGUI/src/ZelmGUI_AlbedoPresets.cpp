/*
 * Holds the fixed list of ground surfaces with their albedo, each value given both in the text and
 * as a number.
 */
#include "ZelmGUI_AlbedoPresets.h"

#include <QtGlobal>

namespace ZELMGUI {

// QT_TRANSLATE_NOOP only marks a text for extraction under the named context, so its lookup must
// use that context. Change the number in a text and its value together.
const std::array<AlbedoPreset, 9> ALBEDO_PRESETS = {{
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Dry leveled soil - 0.2"), 0.2},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Clay soil - 0.23"), 0.23},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Light sand - 0.37"), 0.37},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Coniferous forest - 0.12"), 0.12},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Deciduous forest - 0.2"), 0.2},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Pavement - 0.15"), 0.15},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Red tiles - 0.33"), 0.33},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Wet medium grained snow - 0.64"), 0.64},
	{QT_TRANSLATE_NOOP("ZELMGUI::ClimateLocationWidget", "Dry new fallen snow - 0.82"), 0.82}
}};

} // namespace ZELMGUI
