/*	The analysis of a project for its reports, made once per report and read by all its
	frames and option pages: whether the construction is one-dimensional along x or y or
	two-dimensional, the assignments by kind, the materials, the layers of a 1D
	construction with its thermal resistance and the surface resistances of its two
	interfaces, the materials a 2D construction uses, and a sketch colour for every
	interface, condition and output.
*/
#ifndef VlrReportProjectHelperH
#define VlrReportProjectHelperH

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

#include <KOR_UnitVector.h>
#include <MM_Material.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_ClimateCond.h>
#include <ZELM_ClimateDataLoader.h>

namespace VALLORN {
	class Project;
}

/*! A range along a 1D construction (inclusive grid indices). */
struct VlrReportRange1D {
	std::string	name;
	int			first = 0;
	int			last = 0;
};

/*! A range of a 2D construction (inclusive grid indices). */
struct VlrReportRange2D {
	std::string	name;
	int			xFirst = 0;
	int			xLast = 0;
	int			yFirst = 0;
	int			yLast = 0;
};

/*! One layer of a 1D construction: material name (empty for elements without material), thickness in m. */
struct VlrReportLayer {
	std::string	name;
	double		thickness = 0;
};

/*! The analysis; all members public, the helper owns everything except the project. */
class VlrReportProjectHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportProjectHelper)
public:
	enum projectType_t { PT_1DX = 0, PT_1DY = 1, PT_2D = 2, PT_Invalid = 3 };
	/*! The name the report frame functions use. */
	typedef projectType_t ProjectType;
	/*! Sides of an interface at an end of a 1D construction. */
	enum side_t { S_Indoor = 0, S_Outdoor = 1, S_Ground = 2, S_Other = 3 };
	/*! Surface resistance of a side without interface (m2K/W). */
	static constexpr double NO_RESISTANCE = 1e25;

	VlrReportProjectHelper();

	/*! Analyses the project (must not be null). */
	void setProject(const VALLORN::Project * project);

	/*! The element widths in m along a 1D construction; empty for other project types. */
	KOR::UnitVector constructionSteps1D() const;

	/*! True when the layers of a 1D construction are counted from its last (right, top) end:
		that end is outdoors and the first is not.
	*/
	bool layersFromLastEnd() const { return m_rightInterfaceSide == S_Outdoor && m_leftInterfaceSide != S_Outdoor; }
	/*! The number the reports show for the layer of an index of m_layers (the solver's layer
		index): counted from 0 from the outside end, from the first end when that is not known.
	*/
	int layerNumber(int layerIndex) const {
		return layersFromLastEnd() ? int(m_layers.size()) - 1 - layerIndex : layerIndex;
	}

	const VALLORN::Project *						m_project = nullptr;
	/*! Assignments by Assignment::type_t, in project order; materials merged. */
	std::vector<VALLORN::Assignment>				m_assignments[VALLORN::Assignment::NUM_AT];
	/*! The location climate file of the project. */
	ZELM::ClimateDataLoader							m_climateData;
	/*! Location climate conditions made from m_climateData, by ClimateCond::condition_t. */
	std::map<int, VALLORN::ClimateCond>				m_climateConditions;
	std::set<std::string>							m_usedMaterials;
	/*! Every project material whose file could be read, by reference name. */
	std::map<std::string, MM::Material>				m_materials;
	std::vector<std::string>						m_woodMaterials;
	std::vector<std::string>						m_woodBasedMaterials;
	std::map<QString, QColor>						m_interfaceColors;
	std::map<QString, QColor>						m_contactConditionColors;
	std::map<QString, QColor>						m_fieldConditionColors;
	std::map<QString, QColor>						m_initialConditionColors;
	std::map<QString, QColor>						m_outputColors;
	QStringList										m_errors;
	QStringList										m_warnings;
	std::vector<VlrReportRange1D>					m_materialRanges1D;
	/*! 1D: material name of every element along the construction after trimming. */
	std::vector<std::string>						m_elementMaterials;
	std::vector<VlrReportLayer>						m_layers;
	std::string										m_leftInterface;
	std::string										m_rightInterface;
	int												m_leftInterfaceSide = S_Other;
	int												m_rightInterfaceSide = S_Other;
	/*! 1D: sum of thickness / conductivity over the layers (m2K/W); 0 when not valid. */
	double											m_thermalResistance = 0;
	/*! False when a layer's material is missing or unreadable: R (and U) cannot be given. */
	bool											m_thermalResistanceValid = false;
	/*! Layer materials whose file is missing or could not be read, in layer order, once each. */
	std::vector<std::string>						m_missingMaterials;
	double											m_leftSurfaceResistance = NO_RESISTANCE;
	double											m_rightSurfaceResistance = NO_RESISTANCE;
	std::vector<VlrReportRange2D>					m_materialRanges2D;
	std::vector<VlrReportRange2D>					m_interfaceRanges2D;
	std::vector<VlrReportRange2D>					m_contactConditionRanges2D;
	std::vector<VlrReportRange2D>					m_fieldConditionRanges2D;
	std::vector<VlrReportRange2D>					m_initialConditionRanges2D;
	int												m_projectType = PT_Invalid;

private:
	void readMaterials();
	void setColors();
	void analyse1D();
	void thermalResistance1D();
	void surfaceResistances1D();
	void analyse2D();
	void readLocationClimate();
};

/*! The project's type from its numbers of x, y and z steps. */
int reportProjectType(std::size_t nx, std::size_t ny, std::size_t nz);

#endif // VlrReportProjectHelperH
