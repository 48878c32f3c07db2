/*	The albedo presets of the surrounding ground that the location widgets offer: a surface
	and its albedo. The texts are untranslated; each widget translates them in its own
	context.
*/
#ifndef ZelmGUI_AlbedoPresetsH
#define ZelmGUI_AlbedoPresetsH

#include <array>

namespace ZELMGUI {

struct AlbedoPreset {
	const char *	text;
	double			value;
};

/*! The presets in the order the combo boxes list them. */
extern const std::array<AlbedoPreset, 9> ALBEDO_PRESETS;

} // namespace ZELMGUI

#endif // ZelmGUI_AlbedoPresetsH
