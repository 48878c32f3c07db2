/*	Input of a two-dimensional construction sketch: what a sketch needs of a project (grid
	steps, material colours, the assignments by kind), the colours of the conditions that
	the creator gives, and what report sketches read (options, height, highlight areas).
*/
#ifndef V2D_ConstructionViewSetup2DH
#define V2D_ConstructionViewSetup2DH

#include <array>
#include <map>
#include <vector>

#include <QColor>
#include <QString>

#include <VALLORN_Assignment.h>

#include "V2D_AreaAssignment.h"
#include "V2D_ConstructionViewSettings.h"

namespace VALLORN {
class Project;
}

namespace V2D {

typedef std::map<QString, QColor> ColorMap;

/*! Plain value type, copied into the sketch widget or read by the report item. */
class ConstructionViewSetup2D {
public:
	ConstructionViewSetup2D() = default;
	/*! Filled from the project (setProjectData()). */
	ConstructionViewSetup2D(const VALLORN::Project * project, bool mergeMaterialAssignments);

	/*! setProjectData() with merging. */
	void setProject(const VALLORN::Project * project);
	/*! Copies steps, material colours and assignments of the project (not cleared first).
		Material colours are built from the colour's components: alpha 16..255 as given,
		alpha 0..15 opaque. With merging, the material assignments are joined into fewer
		rectangles; material assignments whose range is unset or lies outside the grid are
		left out first (with a warning), since merging cannot place them.
		\param project Not null.
	*/
	void setProjectData(const VALLORN::Project * project, bool mergeMaterialAssignments);

	void setInterfaceColors(const ColorMap & colors) { m_interfaceColors = colors; }
	void setContactConditionColors(const ColorMap & colors) { m_contactConditionColors = colors; }
	void setInitialConditionColors(const ColorMap & colors) { m_initialConditionColors = colors; }
	void setFieldConditionColors(const ColorMap & colors) { m_fieldConditionColors = colors; }
	void setOutputColors(const ColorMap & colors) { m_outputColors = colors; }

	/*! The assignments of one kind. */
	const std::vector<VALLORN::Assignment> & assignments(VALLORN::Assignment::type_t t) const { return m_assignments[t]; }

	std::vector<double>		m_xSteps;	///< m
	std::vector<double>		m_ySteps;	///< m
	std::vector<double>		m_zSteps;	///< m, not drawn
	ColorMap				m_materialColors;
	ColorMap				m_interfaceColors;
	ColorMap				m_contactConditionColors;
	ColorMap				m_initialConditionColors;
	ColorMap				m_fieldConditionColors;
	ColorMap				m_outputColors;
	/*! Output name to the name of its quantity as a reader knows it (shown by the area style editing). */
	std::map<QString, QString>	m_outputQuantityTexts;
	/*! Output name to the unit name of its values ("C", "kg/m3"); shown as display unit ("°C", "kg/m³"). */
	std::map<QString, QString>	m_outputUnitTexts;
	/*! The project's assignments in project order, by VALLORN::Assignment::type_t. */
	std::array<std::vector<VALLORN::Assignment>, VALLORN::Assignment::NUM_AT>	m_assignments;

	// read by the report sketch item
	/*! Options of the sketch. */
	ConstructionViewSettings	m_viewSettings;
	/*! Height of a report sketch in device pixels; not positive: half the width. */
	double						m_reportHeight = -1;
	/*! Scale value of the report pages (carried). */
	double						m_scale = 1.0;
	/*! Named cell ranges a report marks. */
	std::vector<HighlightArea>	m_highlightAreas;
};

/*! The QColor of a project colour's components: alpha 16..255 as given, 0..15 opaque
	(a material reference read without colour has alpha 1).
*/
QColor colorFromComponents(int red, int green, int blue, int alpha);

} // namespace V2D

#endif // V2D_ConstructionViewSetup2DH
