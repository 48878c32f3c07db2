/*	Version numbers of foreign project files: the numeric parts of a version text, compared
	part by part.
*/
#ifndef VlrVersionNumberH
#define VlrVersionNumberH

#include <cstdint>
#include <vector>

#include <QString>

struct VlrVersionNumber {
	/*! Parts of the trimmed text split at every run of non-digits ("v3.4-beta2" gives 3, 4, 2);
		a part too large for 32 bits gives 0.
	*/
	static VlrVersionNumber fromString(const QString & text);
	/*! -1, 0 or 1; a missing part counts as 0, so 3.4 equals 3.4.0. */
	static int compare(const VlrVersionNumber & a, const VlrVersionNumber & b);
	/*! False when this, min or max has no parts; else min <= this <= max. */
	bool isInRange(const VlrVersionNumber & min, const VlrVersionNumber & max) const;

	std::vector<std::uint32_t>	m_parts;
	QString						m_text;
};

#endif // VlrVersionNumberH
