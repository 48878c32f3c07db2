/*
 * Turns a version text into a list of numbers and orders such lists part by part, so that a file's
 * version can be tested against a supported range.
 */
#include "VlrVersionNumber.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

VlrVersionNumber VlrVersionNumber::fromString(const QString & text) {
	VlrVersionNumber v;
	v.m_text = text.trimmed();
	if (v.m_text.isEmpty())
		return v;
	const QStringList pieces = v.m_text.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
	for (const QString & p : pieces) {
		bool ok = false;
		const uint n = p.toUInt(&ok, 10);
		// A part that cannot be read still takes its place, so that the parts behind it keep their
		// rank.
		v.m_parts.push_back(ok ? std::uint32_t(n) : 0u);
	}
	return v;
}


int VlrVersionNumber::compare(const VlrVersionNumber & a, const VlrVersionNumber & b) {
	const std::size_t n = std::max(a.m_parts.size(), b.m_parts.size());
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint32_t pa = i < a.m_parts.size() ? a.m_parts[i] : 0;
		const std::uint32_t pb = i < b.m_parts.size() ? b.m_parts[i] : 0;
		// The first difference decides, by number and not by text: 3.10 is above 3.9.
		if (pa != pb)
			return pa < pb ? -1 : 1;
	}
	return 0;
}


bool VlrVersionNumber::isInRange(const VlrVersionNumber & min, const VlrVersionNumber & max) const {
	if (m_parts.empty() || min.m_parts.empty() || max.m_parts.empty())
		return false;
	// The upper limit is exact: 3.5.0 lies within 3.4 to 3.5, but 3.5.1 does not.
	return compare(*this, min) >= 0 && compare(*this, max) <= 0;
}
