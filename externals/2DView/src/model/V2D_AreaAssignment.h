/*	Records of the areas drawn over the material areas: the area of one condition or
	output assignment, and a named cell range that a report wants marked.
*/
#ifndef V2D_AreaAssignmentH
#define V2D_AreaAssignmentH

#include <QString>

#include "V2D_AreaStyle.h"

namespace V2D {

/*! One condition or output area in grid indices (inclusive). */
struct AreaAssignment {
	QString	m_name;
	int		m_type = 6;		///< VALLORN::Assignment::type_t
	int		m_location = 8;	///< VALLORN::Assignment::location_t
	int		m_xStart = -1;
	int		m_yStart = -1;
	int		m_xEnd = -1;
	int		m_yEnd = -1;
	bool	m_valid = false;

	/*! Number of cells of the range. */
	long long cellCount() const { return (long long)(m_yEnd - m_yStart + 1) * (m_xEnd - m_xStart + 1); }
};

/*! A named cell range marked in a report sketch with its own style. */
struct HighlightArea {
	QString		m_name;
	int			m_xStart = -1;
	int			m_yStart = -1;
	int			m_xEnd = -1;
	int			m_yEnd = -1;
	AreaStyle	m_style;
};

} // namespace V2D

#endif // V2D_AreaAssignmentH
